/*
 * Writes a compound file with one stream and reads named top-level streams out of existing files.
 * Writing settles the layout in a Plan first, because the header names sectors that come later;
 * header, stream, directory, FAT and DIFAT must then go out in exactly that order. Reading follows
 * the header to the FAT, the FAT to the directory, and the directory to the chain of the stream,
 * which for a short stream runs through the mini sectors. Damage met on the way ends in
 * refuse_damaged_workbook().
 */
#include "platform/workbooks/compound_file.h"

#include "platform/workbooks/bytes.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace korvel {
namespace {

constexpr QByteArrayView signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");

// The allocation table (FAT) names the successor of each sector, or holds one of these marks. The sectors
// of the FAT itself are listed in the DIFAT, which begins in the header.
constexpr quint32 difat_mark = 0xFFFFFFFC;
constexpr quint32 fat_mark = 0xFFFFFFFD;
constexpr quint32 end_of_chain = 0xFFFFFFFE;
constexpr quint32 nothing = 0xFFFFFFFF;
constexpr int header_difat_count = 109;
constexpr int link_size = 4;

constexpr int usual_sector_shift = 9;
constexpr int large_sector_shift = 12;
constexpr int mini_sector_shift = 6;
/// Shorter streams lie in the mini sectors, which together form the root entry's stream.
constexpr int mini_stream_limit = 4096;

constexpr int entry_size = 128;
constexpr int entry_name_size = 64;

enum class EntryType : quint8 { unused = 0, stream = 2, root = 5 };

/// Of the directory. The children of an entry form a binary tree.
struct Entry {
    QString name;
    EntryType type = EntryType::unused;
    quint32 left = nothing;
    quint32 right = nothing;
    quint32 child = nothing;
    quint32 start = 0;
    quint32 size = 0;
};

// Writing

constexpr int sector_size = 1 << usual_sector_shift;
constexpr int links_per_sector = sector_size / link_size;

// Rounds up: 513 bytes need (513 + 511) / 512 = 2 sectors, and 0 bytes need none.
constexpr qint64 units_for(qint64 count, qint64 per_unit)
{
    return (count + per_unit - 1) / per_unit;
}

/// The sectors of a new file, in their order: the stream, one for the directory, the FAT and the DIFAT.
struct Plan {
    explicit Plan(qint64 stream_size) : directory(units_for(stream_size, sector_size))
    {
        // The FAT must also cover its own sectors and those of the DIFAT, so each one added moves
        // the end that it has to reach. A stream of 4096 bytes takes 8 sectors and the directory
        // one; with one FAT sector the end is 10, which its 128 links cover.
        while (fat_count * links_per_sector < end()) {
            ++fat_count;
            // The header lists the first 109 FAT sectors. A DIFAT sector lists 127 more, as its
            // last link is kept for the next DIFAT sector.
            difat_count = units_for(qMax<qint64>(fat_count - header_difat_count, 0), links_per_sector - 1);
        }
    }

    qint64 first_fat() const { return directory + 1; }
    qint64 first_difat() const { return first_fat() + fat_count; }
    qint64 end() const { return first_difat() + difat_count; }

    qint64 difat_entry(qint64 index) const { return index < fat_count ? first_fat() + index : nothing; }
    qint64 difat_sector(qint64 index) const
    {
        return index < difat_count ? first_difat() + index : end_of_chain;
    }
    qint64 fat_entry(qint64 sector) const
    {
        // The stream is one unbroken run from sector 0. Its last sector ends the chain, and so
        // does the directory, which has a single sector.
        if (sector < first_fat())
            return sector + 1 < directory ? sector + 1 : end_of_chain;
        if (sector < first_difat())
            return fat_mark;
        return sector < end() ? difat_mark : nothing;
    }

    // Its sector number, and thereby also the number of sectors that the stream before it fills.
    qint64 directory;
    qint64 fat_count = 0;
    qint64 difat_count = 0;
};

void write_header(ByteWriter& out, const Plan& plan)
{
    out.bytes(signature).zeros(16).u16(0x3E).u16(3).u16(0xFFFE); // version 3.62, little-endian
    out.u16(usual_sector_shift).u16(mini_sector_shift).zeros(10);
    out.u32(plan.fat_count).u32(plan.directory).zeros(4);
    out.u32(mini_stream_limit).u32(end_of_chain).u32(0); // no mini sectors
    out.u32(plan.difat_sector(0)).u32(plan.difat_count);
    // These links bring the header to 76 + 109 * 4 = 512 bytes, one whole sector, so that all that
    // follows lies on sector boundaries.
    for (int index = 0; index < header_difat_count; ++index)
        out.u32(plan.difat_entry(index));
}

void write_entry(ByteWriter& out, const Entry& entry)
{
    const bool used = entry.type != EntryType::unused;
    // leftJustified() pads but does not cut, so a name may have at most 31 characters: a longer
    // one loses its closing zero and, beyond 32, makes the entry longer than entry_size.
    for (const QChar character : entry.name.leftJustified(entry_name_size / 2, u'\0'))
        out.u16(character.unicode());
    // The size of the name is in bytes and includes the closing zero: "Book" gives (4 + 1) * 2 =
    // 10.
    out.u16(used ? (entry.name.size() + 1) * 2 : 0).u8(static_cast<int>(entry.type));
    out.u8(used ? 1 : 0); // black, in the red-black tree
    out.u32(entry.left).u32(entry.right).u32(entry.child).zeros(36).u32(entry.start).u32(entry.size).zeros(4);
}

void write_allocation(ByteWriter& out, const Plan& plan)
{
    // Goes on past the last sector of the file until the FAT's own sectors are full; fat_entry()
    // marks the surplus as nothing.
    for (qint64 sector = 0; sector < plan.fat_count * links_per_sector; ++sector)
        out.u32(plan.fat_entry(sector));
    qint64 listed = header_difat_count;
    for (qint64 index = 0; index < plan.difat_count; ++index) {
        for (int slot = 0; slot < links_per_sector - 1; ++slot)
            out.u32(plan.difat_entry(listed++));
        out.u32(plan.difat_sector(index + 1));
    }
}

// Reading

/// Sectors of one size, and the table that chains them.
struct Sectors {
    // Not owned: the bytes must outlive this object, which is why compound_stream() keeps the mini
    // area in a variable. What chain() and stream() return are copies.
    QByteArrayView area;
    int shift = 0;
    QByteArray links;

    /// Some programs do not fill up the last sector of a file.
    QByteArrayView at(quint32 sector) const
    {
        ByteReader reader(area, qint64{sector} << shift);
        // The lower bound of 1 has a sector that begins right at the end of the area refused
        // instead of read as empty. chain() depends on it: as each step adds at least one byte, a
        // circle is sure to outgrow the area.
        return reader.bytes(std::clamp<qint64>(reader.remaining(), 1, qint64{1} << shift));
    }

    QByteArray chain(quint32 sector) const
    {
        QByteArray content;
        while (sector != end_of_chain) {
            content.append(at(sector));
            if (content.size() > area.size()) // the chain runs in a circle
                refuse_damaged_workbook();
            sector = ByteReader(links, qint64{sector} * link_size).u32();
        }
        return content;
    }

    QByteArray stream(const Entry& entry) const
    {
        // A chain gives whole sectors, so the entry's size cuts off the filling. A chain shorter
        // than that size is refused.
        return ByteReader(chain(entry.start)).bytes(entry.size).toByteArray();
    }
};

struct Header {
    explicit Header(QByteArrayView file)
        : sector_shift(ByteReader(file, 0x1E).u16()),
          fat_count(ByteReader(file, 0x2C).u32()),
          directory(ByteReader(file, 0x30).u32()),
          mini_fat(ByteReader(file, 0x3C).u32()),
          next_difat(ByteReader(file, 0x44).u32()),
          difat(ByteReader(file, 0x4C).bytes(qint64{header_difat_count} * link_size))
    {
        // The shift is checked first, since the second condition already uses it. A FAT cannot
        // have more sectors than the file, and this bounds the loop in read_sectors().
        if ((sector_shift != usual_sector_shift && sector_shift != large_sector_shift) ||
            fat_count > file.size() >> sector_shift)
            refuse_damaged_workbook();
    }

    int sector_shift;
    quint32 fat_count;
    quint32 directory;
    quint32 mini_fat;
    quint32 next_difat;
    QByteArrayView difat;
};

Sectors read_sectors(QByteArrayView file, const Header& header)
{
    // The header takes up one sector, whether of 512 or 4096 bytes, and sector 0 begins behind it.
    ByteReader body(file, qint64{1} << header.sector_shift);
    Sectors sectors{body.bytes(body.remaining()), header.sector_shift};
    ByteReader difat(header.difat);
    quint32 next_difat = header.next_difat;
    for (quint32 count = 0; count < header.fat_count; ++count) {
        // The list in the header is used up after 109 links and goes on in a DIFAT sector, whose
        // last four bytes name the next one. next_difat is followed only here, so with fewer FAT
        // sectors it may well be end_of_chain.
        if (difat.at_end()) {
            ByteReader sector(sectors.at(next_difat));
            difat = ByteReader(sector.bytes(sector.remaining() - link_size));
            next_difat = sector.u32();
        }
        sectors.links.append(sectors.at(difat.u32()));
    }
    return sectors;
}

Entry read_entry(QByteArrayView directory, quint32 index)
{
    ByteReader in(directory, qint64{index} * entry_size);
    Entry entry;
    ByteReader name(in.bytes(entry_name_size));
    // The inverse of write_entry(): a size of 10 gives 10 / 2 - 1 = 4 characters. A size of 0
    // gives no name, and one that is too large stops at the end of the name field.
    for (int length = in.u16() / 2 - 1; length > 0 && !name.at_end(); --length)
        entry.name += QChar(name.u16());
    entry.type = EntryType{in.u8()};
    in.skip(1);
    entry.left = in.u32();
    entry.right = in.u32();
    entry.child = in.u32();
    in.skip(36);
    entry.start = in.u32();
    entry.size = in.u32();
    return entry;
}

/// By names in folded case. Streams further down belong to embedded objects, other workbooks among them.
QHash<QString, Entry> top_level_streams(QByteArrayView directory)
{
    QHash<QString, Entry> streams;
    std::vector<quint32> pending{read_entry(directory, 0).child};
    // The stack is a vector, so a deep tree costs no call depth. Each entry may be visited once: a
    // directory of 512 bytes has 4 entries, and a fifth visit means that one came up again.
    for (qint64 unvisited = directory.size() / entry_size; !pending.empty();) {
        const quint32 index = pending.back();
        pending.pop_back();
        if (index == nothing)
            continue;
        if (--unvisited < 0) // the tree runs in a circle
            refuse_damaged_workbook();
        const Entry entry = read_entry(directory, index);
        if (entry.type == EntryType::stream)
            streams.insert(entry.name.toCaseFolded(), entry);
        pending.insert(pending.end(), {entry.left, entry.right});
    }
    return streams;
}

} // namespace

QByteArray compound_file(const QString& stream_name, QByteArray stream)
{
    // Filled up to whole sectors, and so far that it needs no mini sectors.
    const Plan plan(qMax<qint64>(stream.size(), mini_stream_limit));
    stream.resize(plan.directory * sector_size, '\0');

    ByteWriter out;
    write_header(out, plan);
    out.bytes(stream);
    write_entry(out, {.name = "Root Entry", .type = EntryType::root, .child = 1, .start = end_of_chain});
    // The start is left at 0, the first sector. The size is that of the filled-up stream, so its
    // zeros belong to what a reader gets back.
    write_entry(
        out, {.name = stream_name, .type = EntryType::stream, .size = static_cast<quint32>(stream.size())});
    // Root and stream take 256 bytes; two unused entries complete the one sector that the Plan
    // gives the directory.
    while (out.size() % sector_size != 0)
        write_entry(out, {});
    write_allocation(out, plan);
    return out.written();
}

std::optional<QByteArray> compound_stream(QByteArrayView file, const QStringList& names)
{
    if (!file.startsWith(signature))
        return std::nullopt;
    const Header header(file);
    const Sectors sectors = read_sectors(file, header);
    const QByteArray directory = sectors.chain(header.directory);
    const QHash<QString, Entry> streams = top_level_streams(directory);
    for (const QString& name : names) {
        const auto entry = streams.constFind(name.toCaseFolded());
        if (entry == streams.cend())
            continue;
        if (entry->size >= mini_stream_limit)
            return sectors.stream(*entry);
        // The root entry, at index 0, tells where the mini sectors lie. The same chain code then
        // runs over them with the mini FAT as its links and 64 bytes to a sector: mini sector 3
        // begins at byte 192.
        const QByteArray mini_area = sectors.stream(read_entry(directory, 0));
        return Sectors{mini_area, mini_sector_shift, sectors.chain(header.mini_fat)}.stream(*entry);
    }
    return std::nullopt;
}

} // namespace korvel
