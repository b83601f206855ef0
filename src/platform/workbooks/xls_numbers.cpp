#include "platform/workbooks/xls_numbers.h"

#include "platform/workbooks/bytes.h"
#include "platform/workbooks/sheet.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace korvel {

double unpack_rk(quint32 packed)
{
    // Thirty bits are a whole number or the head of a double; two more say which, and if it counts cents.
    const double number =
        packed & 2 ? static_cast<qint32>(packed) >> 2 : std::bit_cast<double>(quint64{packed & ~3U} << 32);
    return packed & 1 ? number / 100 : number;
}

Decimal shown_decimal(double number)
{
    if (!std::isfinite(number))
        refuse_damaged_workbook();
    // "-2.67500000000000e+00" is -267500000000000 with 14 decimals.
    const QByteArrayList parts = QByteArray::number(number, 'e', spreadsheet_digits - 1).split('e');
    qint64 units = QByteArray(parts[0]).replace(".", "").toLongLong();
    int decimals = spreadsheet_digits - 1 - parts[1].toInt();
    for (; decimals > Decimal::max_decimals || (decimals > 0 && units % 10 == 0); --decimals)
        units /= 10;
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    for (; decimals < 0; ++decimals)
        if (qMulOverflow<qint64>(units, 10, &units))
            return number < 0 ? -largest : largest;
    return Decimal::from_units(units, decimals);
}

Value date_of_serial(double days, bool counts_from_1904)
{
    constexpr double year_10000 = 2'958'466;
    constexpr int seconds_per_day = 24 * 60 * 60;
    if (!(days >= 0 && days < year_10000))
        return QDate();
    // Day 1 is 1900.01.01, but the count includes a 29th of February that the year 1900 did not have.
    const QDate day_zero = counts_from_1904 ? QDate(1904, 1, 1) : QDate(1899, 12, days < 60 ? 31 : 30);
    const qint64 seconds = std::llround(days * seconds_per_day);
    const QDate date = day_zero.addDays(seconds / seconds_per_day);
    const auto time_of_day = static_cast<int>(seconds % seconds_per_day);
    if (time_of_day == 0)
        return date;
    return QDateTime(date, QTime(0, 0).addSecs(time_of_day));
}

bool is_built_in_date_format(int number)
{
    const auto within = [=](int first, int last) { return number >= first && number <= last; };
    return within(14, 22) || within(45, 47) || within(27, 36) || within(50, 58); // the last two: East Asian
}

bool is_date_format(const QString& format)
{
    // Quoted and escaped characters, paddings, and brackets such as [Red] say nothing of the value.
    static const QRegularExpression literal(R"("[^"]*"|[\\_*].|\[(?![hms]+\])[^\]]*\])",
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression date_code("[ymdhs]", QRegularExpression::CaseInsensitiveOption);
    constexpr int longest_format = 255;
    return format.left(longest_format).remove(literal).contains(date_code);
}

} // namespace korvel
