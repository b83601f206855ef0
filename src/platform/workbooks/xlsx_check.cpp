#include "platform/workbooks/xlsx_check.h"

#include "platform/workbooks/bytes.h"

#include <QRegularExpression>

#define ZLIB_CONST
#include <zlib.h>

namespace korvel {
namespace {

// An .xlsx file is a zip archive: the parts, each behind a header, then their directory.
constexpr quint32 part_signature = 0x04034B50;
constexpr quint32 directory_signature = 0x02014B50;

/// Empty when the bytes do not unpack to that size.
QByteArray inflated(QByteArrayView packed, quint32 size)
{
    QByteArray content(size, Qt::Uninitialized);
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(packed.data()),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = reinterpret_cast<Bytef*>(content.data()),
                    .avail_out = size};
    const bool whole =
        inflateInit2(&stream, -MAX_WBITS) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    return whole && stream.avail_out == 0 ? content : QByteArray();
}

QByteArray next_part(ByteReader& archive)
{
    archive.skip(14); // version, flags, method, time and checksum
    const quint32 packed_size = archive.u32();
    const quint32 size = archive.u32();
    const int name_size = archive.u16();
    const int extra_size = archive.u16();
    archive.skip(name_size + extra_size);
    return inflated(archive.bytes(packed_size), size);
}

bool closes_its_root(const QByteArray& xml)
{
    static const QRegularExpression first_tag(R"(<([\w:]+))");
    const QString root = first_tag.match(QString::fromLatin1(xml.left(200))).captured(1);
    return !root.isEmpty() && QByteArrayView(xml).trimmed().endsWith("</" + root.toLatin1() + ">");
}

} // namespace

bool is_complete_xlsx(QByteArrayView file)
{
    try {
        ByteReader archive(file);
        quint32 signature = archive.u32();
        for (; signature == part_signature; signature = archive.u32())
            if (!closes_its_root(next_part(archive)))
                return false;
        return signature == directory_signature;
    } catch (const Refusal&) { // the archive itself is cut short
        return false;
    }
}

} // namespace korvel
