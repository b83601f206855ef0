/*
 * Turns one worksheet of an Excel 5.0 to 2003 workbook into a `SheetValues`. `read_xls` loads the
 * file and hands its bytes to `parse_xls`, which takes the workbook stream out of them for a
 * `Workbook`. Its constructor goes once through the records of the workbook part and gathers
 * formats, texts and sheet offsets; only then can `sheet` read cells, which refer to formats and
 * shared texts by index. Readers advance with each field taken, so the order of the reads must be
 * the order of the bytes.
 */
#include "platform/workbooks/xls_reader.h"

#include "platform/workbooks/biff_records.h"
#include "platform/workbooks/compound_file.h"
#include "platform/workbooks/xls_numbers.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace korvel {
namespace {

using biff::Records;
using biff::Type;

[[noreturn]] void refuse_foreign_file()
{
    throw Refusal("该文件不是Excel 97-2003格式（.xls）的工作簿，无法读取！\n"
                  "请在Excel中将它另存为“Excel 97-2003 工作簿”后再导入。");
}

/// Indexes come from the file, so they are checked.
template <class T>
const T& listed(const QList<T>& list, qint64 index)
{
    // An unsigned 32-bit index fits a qint64 without turning negative, so the upper end is the one
    // to test: with 10 entries, 9 passes and 10 is refused.
    if (index >= list.size())
        refuse_damaged_workbook();
    return list[index];
}

/// Where a value belongs, and its format: the first fields of every cell record.
struct CellHead {
    explicit CellHead(ByteReader& fields) : row(fields.u16()), column(fields.u16()), format(fields.u16()) {}

    // Members are initialised in the order of their declaration, and each takes the next two
    // bytes, so these three must stay in the order of the record.
    int row;
    int column;
    int format;
};

/// The records of the whole workbook, and with their help those of a sheet.
class Workbook {
public:
    explicit Workbook(QByteArrayView stream) : stream_(stream)
    {
        Records records(stream);
        if (records.next() != Type::begin)
            refuse_foreign_file();
        version_ = records.fields().u16();
        if ((version_ != biff::version_5 && version_ != biff::version_8) ||
            records.fields().u16() != biff::workbook_part)
            refuse_foreign_file();
        for (Type type = records.next(); type != Type::end; type = records.next())
            read_workbook_record(type, records);
    }

    SheetValues sheet(const QString& name) const
    {
        // A reader of its own, set to the sheet's begin mark, so the lookup of the name comes
        // first and refuses an unknown sheet.
        Records records(stream_, sheet_offset(name));
        if (records.next() != Type::begin)
            refuse_damaged_workbook();
        SheetValues values;
        // A chart on the sheet has its own begin and end, and number records that are no cells.
        for (int depth = 1; depth > 0;) {
            // A chart's begin raises the depth from 1 to 2, where its records are passed over; its
            // end brings back 1, and the sheet's own end gives 0 and stops the loop.
            const Type type = records.next();
            if (type == Type::begin)
                ++depth;
            else if (type == Type::end)
                --depth;
            else if (depth == 1)
                read_sheet_record(type, records, values);
        }
        return values;
    }

private:
    struct SheetEntry {
        QString name;
        quint32 offset = 0;
    };

    void read_workbook_record(Type type, Records& records)
    {
        switch (type) {
        // The records after this one are encrypted, so reading has to stop before their contents
        // are taken for formats or texts.
        case Type::file_password:
            throw Refusal("该Excel文件已经加密，无法读取！\n请在Excel中取消它的密码后再导入。");
        // BIFF5 texts are decoded as they are read, so this page applies to the records after it;
        // earlier ones get the default.
        case Type::code_page:
            code_page_ = records.fields().u16();
            break;
        case Type::date_mode:
            counts_from_1904_ = records.fields().u16() != 0;
            break;
        case Type::number_format:
            read_number_format(records);
            break;
        case Type::cell_format:
            records.fields().skip(2); // the font
            // Cells name their format by its position in this list, so a repeated format must be
            // added again.
            number_formats_ << records.fields().u16();
            break;
        case Type::sheet:
            read_sheet_entry(records);
            break;
        case Type::shared_strings:
            read_shared_strings(records);
            break;
        default:
            break;
        }
    }

    void read_number_format(Records& records)
    {
        const int number = records.fields().u16();
        // The length takes two bytes in BIFF8 and one in BIFF5; the wrong width would shift the
        // text behind it.
        const int length = version_ == biff::version_8 ? records.fields().u16() : records.fields().u8();
        shows_date_[number] = is_date_format(text(records, length));
    }

    void read_sheet_entry(Records& records)
    {
        const quint32 offset = records.fields().u32();
        records.fields().skip(1);                             // whether it is hidden
        const bool is_worksheet = records.fields().u8() == 0; // and no chart or macro
        const QString name = text(records, records.fields().u8());
        // Charts and macros stay out of the list, so an empty name cannot pick one and the refusal
        // in `sheet_offset` does not offer them.
        if (is_worksheet)
            sheets_.append({name, offset});
    }

    void read_shared_strings(Records& records)
    {
        records.fields().skip(4); // how often they are used
        // Cells refer to these texts by position, so duplicates are kept as well.
        for (quint32 count = records.fields().u32(); count > 0; --count)
            shared_strings_ << records.unicode_text(records.fields().u16());
    }

    quint32 sheet_offset(const QString& name) const
    {
        QStringList names;
        for (const SheetEntry& sheet : sheets_) {
            // The first match wins, and an empty name matches at once. Blanks around either name
            // do not count: " sheet1" finds "Sheet1".
            if (name.isEmpty() || sheet.name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return sheet.offset;
            names << sheet.name;
        }
        if (names.isEmpty())
            throw Refusal("该Excel文件中没有工作表！");
        throw Refusal("该Excel文件中没有名为【" + name + "】的工作表！\n现有的工作表：" + names.join("、"));
    }

    void read_sheet_record(Type type, Records& records, SheetValues& values) const
    {
        switch (type) {
        case Type::rk_numbers:
            read_rk_numbers(records.fields(), values);
            break;
        case Type::number:
        case Type::rk_number:
        case Type::label:
        case Type::rich_label:
        case Type::shared_label:
        case Type::logical_or_error:
        case Type::formula: {
            // Taking the head leaves the reader at the value, where `cell_value` expects it. The
            // head is a copy, so it outlasts the move to another record that a formula with a text
            // makes.
            const CellHead cell(records.fields());
            values.set(cell.row, cell.column, cell_value(type, cell.format, records));
            break;
        }
        default:
            break;
        }
    }

    /// Neighbouring cells in one record, which ends with the number of its last column.
    void read_rk_numbers(ByteReader& fields, SheetValues& values) const
    {
        const int row = fields.u16();
        // A cell takes six bytes. With three cells from column 4 on, 20 bytes remain at first,
        // then 14, 8 and 2, which ends the loop after columns 4, 5 and 6.
        for (int column = fields.u16(); fields.remaining() > 2; ++column) {
            // Taken in a statement of its own, because C++ does not fix the order in which the
            // arguments of a call are evaluated.
            const int format = fields.u16();
            values.set(row, column, number(unpack_rk(fields.u32()), format));
        }
    }

    Value cell_value(Type type, int format, Records& records) const
    {
        ByteReader& fields = records.fields();
        switch (type) {
        case Type::number:
            return number(fields.f64(), format);
        case Type::rk_number:
            return number(unpack_rk(fields.u32()), format);
        case Type::shared_label:
            return listed(shared_strings_, fields.u32());
        case Type::logical_or_error: {
            // The value comes before the flag that tells whether it is an error code, so both are
            // read before either is used.
            const bool ticked = fields.u8() != 0;
            const bool is_error = fields.u8() != 0;
            return is_error ? Value() : Value(ticked);
        }
        case Type::formula:
            return formula_result(format, records);
        default:
            return text(records, fields.u16());
        }
    }

    /// Eight bytes that are a number, or else end in FFFF and begin with the kind of the result.
    Value formula_result(int format, Records& records) const
    {
        enum Kind : quint8 { text_result = 0, logical_result = 1 };
        const QByteArrayView result = records.fields().bytes(8);
        // A little-endian double that ends in FFFF has its whole exponent set and is a NaN, so no
        // finite number is mistaken for a mark.
        if (!result.endsWith("\xFF\xFF"))
            return number(ByteReader(result).f64(), format);
        if (result[0] == logical_result)
            return result[2] != 0;
        // `formula_text` moves the records on, so nothing more of the formula can be read after
        // it. Errors and other kinds become an empty text.
        return result[0] == text_result ? formula_text(records) : QString();
    }

    /// It has a record of its own, after those that may still belong to the formula.
    QString formula_text(Records& records) const
    {
        for (Type type = records.next(); type != Type::formula_text; type = records.next())
            if (type != Type::shared_formula && type != Type::array_formula && type != Type::table_formula &&
                type != Type::continuation)
                refuse_damaged_workbook();
        return text(records, records.fields().u16());
    }

    Value number(double stored, int cell_format) const
    {
        // An index beyond the list gives format 0, which is not a built-in date format.
        const int format = number_formats_.value(cell_format);
        // What the file spells out goes before the built-in meaning: format 14 is a date by
        // default, but a number if the file defines it as "0.00".
        if (shows_date_.value(format, is_built_in_date_format(format)))
            return date_of_serial(stored, counts_from_1904_);
        return shown_decimal(stored);
    }

    /// BIFF5 counts the bytes of a code page, BIFF8 Unicode characters.
    QString text(Records& records, int length) const
    {
        if (length == 0)
            return {};
        if (version_ == biff::version_8)
            return records.unicode_text(length);
        const QByteArray name = "windows-" + QByteArray::number(code_page_);
        QStringDecoder decoder(code_page_ == biff::chinese_code_page ? "GB18030" : name.constData());
        // Which code pages the decoder knows depends on the Qt build; an unknown one is refused,
        // since guessed characters would look like real data.
        if (!decoder.isValid())
            refuse_foreign_file();
        return decoder.decode(records.fields().bytes(length));
    }

    // Only a view: the bytes must outlive the `Workbook`.
    QByteArrayView stream_;
    quint16 version_ = 0;
    quint16 code_page_ = biff::chinese_code_page;
    bool counts_from_1904_ = false;
    QHash<int, bool> shows_date_; ///< of the number formats that the file spells out
    QList<int> number_formats_;   ///< of each cell format
    QList<SheetEntry> sheets_;
    QStringList shared_strings_;
};

} // namespace

void SheetValues::set(int row, int column, Value value)
{
    if (column >= biff::max_columns)
        refuse_damaged_workbook();
    // Empty values do not extend the sheet, so a blank or an error below the last filled row adds
    // no rows.
    if (value == Value())
        return;
    // A second value for the same cell replaces the first.
    values_.emplace({row, column}, std::move(value));
    // Counts are one more than the highest index: a lone value at row 4, column 2 makes 5 rows and
    // 3 columns.
    row_count_ = qMax(row_count_, row + 1);
    column_count_ = qMax(column_count_, column + 1);
}

SheetValues read_xls(const QString& path, const QString& sheet_name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal("无法打开文件【" + QDir::toNativeSeparators(path) +
                      "】！\n请检查该文件是否存在、是否正被其他程序打开。");
    return parse_xls(file.readAll(), sheet_name);
}

SheetValues parse_xls(QByteArrayView file, const QString& sheet_name)
{
    const auto stream = compound_stream(file, {"Workbook", "Book"}); // BIFF8 and BIFF5
    if (!stream)
        refuse_foreign_file();
    // `stream` is a local that lives until the return, as the view inside the `Workbook` needs.
    return Workbook(*stream).sheet(sheet_name);
}

} // namespace korvel
