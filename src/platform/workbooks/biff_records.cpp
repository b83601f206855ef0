/*
 * Walks a stream record by record and hides the seams between a long record and its continuations.
 * Reads go through fields(), which steps into the next record once the current one is used up and
 * refuses the workbook unless that record is a continuation.
 */
#include "platform/workbooks/biff_records.h"

namespace korvel::biff {
namespace {

// The flags of a text
constexpr quint8 two_byte_characters = 0x01;
constexpr quint8 has_phonetics = 0x04;
constexpr quint8 has_font_runs = 0x08;

constexpr qint64 font_run_size = 4;

} // namespace

Type Records::next()
{
    const Type type{stream_.u16()};
    fields_ = ByteReader(stream_.bytes(stream_.u16()));
    return type;
}

ByteReader& Records::fields()
{
    if (fields_.at_end())
        continue_record();
    return fields_;
}

QString Records::unicode_text(int length)
{
    quint8 flags = fields().u8();
    const int font_runs = flags & has_font_runs ? fields().u16() : 0;
    const qint64 phonetics_size = flags & has_phonetics ? fields().u32() : 0;

    QString text;
    while (text.size() < length) {
        // Each continuation says anew how wide its characters are.
        if (fields_.at_end())
            flags = fields().u8();
        else
            text += QChar(flags & two_byte_characters ? fields_.u16() : quint16{fields_.u8()});
    }
    // Font runs and phonetics are counted before the characters but lie behind them. Passing over
    // them, across continuations if need be, leaves the reader at whatever follows the text.
    skip(font_runs * font_run_size + phonetics_size);
    return text;
}

void Records::skip(qint64 count)
{
    while (count > 0) {
        const qint64 here = qMin<qint64>(count, fields().remaining());
        fields_.skip(here);
        count -= here;
    }
}

void Records::continue_record()
{
    if (next() != Type::continuation)
        refuse_damaged_workbook();
}

} // namespace korvel::biff
