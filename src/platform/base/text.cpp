/*
 * Measures, cuts and sorts texts by their GB18030 bytes. Measuring and cutting walk the text one
 * whole character at a time, so a surrogate pair is counted once and never split. Sorting compares
 * the encoded bytes themselves.
 */
#include "platform/base/text.h"

#include <QStringEncoder>

#include <algorithm>
#include <stdexcept>

namespace korvel {
namespace {

constexpr int widest_character = 4;

/// The first character of the text: one code unit, or a surrogate pair.
QStringView first_character(QStringView text)
{
    return text.first(text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1);
}

int character_width(QStringView character)
{
    const char16_t code = character.front().unicode();
    if (code < 0x80)
        return 1;
    // These characters take two bytes each, so the common case skips the encoder.
    if (code >= u'一' && code <= u'龥')
        return 2;
    return static_cast<int>(gbk_bytes(character).size());
}

} // namespace

QByteArray gbk_bytes(QStringView text)
{
    // One encoder per thread, so threads share none; stateless, so nothing carries over from one
    // call to the next.
    thread_local QStringEncoder encoder("GB18030", QStringEncoder::Flag::Stateless);
    if (!encoder.isValid())
        throw std::runtime_error("Qt was built without the GB18030 code page");
    return text.isEmpty() ? QByteArray() : encoder.encode(text);
}

int byte_width(QStringView text)
{
    int width = 0;
    while (!text.isEmpty()) {
        const QStringView character = first_character(text);
        width += character_width(character);
        text = text.sliced(character.size());
    }
    return width;
}

QString cut_to_width(const QString& text, int width)
{
    // No code unit needs more than four bytes, so five units surely fit a width of 20 and need no
    // measuring.
    if (text.size() * widest_character <= width)
        return text;
    qsizetype kept = 0;
    while (kept < text.size()) {
        const QStringView character = first_character(QStringView(text).sliced(kept));
        width -= character_width(character);
        // The character that overruns is left out whole: with width 3, two Chinese characters of
        // two bytes each are cut to one.
        if (width < 0)
            break;
        kept += character.size();
    }
    return text.left(kept);
}

QStringList sorted_distinct(QStringList texts)
{
    texts.removeDuplicates();
    std::sort(texts.begin(), texts.end(),
              [](const QString& left, const QString& right) { return gbk_bytes(left) < gbk_bytes(right); });
    return texts;
}

} // namespace korvel
