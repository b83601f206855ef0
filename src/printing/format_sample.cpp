/*
 * Draws a miniature of a salary table: its title line, its headings in two rows and one row of
 * sample values. The texts are constant data, as lists of column groups that the formats share
 * where they can. paintEvent takes the sample by the format's number, and draw_table spreads its
 * columns over the width of the widget in proportion to what their texts need.
 */
#include "printing/format_sample.h"

#include <QPainter>

namespace korvel {
namespace {

// In pixels.
constexpr int margin = 4;
constexpr int table_top = 31;
constexpr int heading_row = 20;
constexpr int sample_row = 16;
constexpr int line_pitch = 12;

struct SampleColumn {
    QString heading;
    QString sample;
};

/// Columns under a common heading, or without one.
struct SampleGroup {
    // Where it is empty, the column headings of the group take the height of both heading rows.
    QString heading;
    QList<SampleColumn> columns;
};

using Sample = QList<SampleGroup>;

const SampleGroup employee{{}, {{"序号", "1"}, {"姓名", "王小明"}}};
const SampleGroup category{{}, {{"员工\n类别", "经理"}}};
const SampleGroup days{{}, {{"出勤\n天数\n（天）", "22.0"}}};
const SampleGroup net_pay{{}, {{"实发工资", "3000.00"}}};
const SampleGroup in_own_order{{},
                               {{"出勤天数", "22.0"},
                                {"基础工资", "2600.00"},
                                {"按工资项目先后排列........", "800.00"},
                                {"按工资项目先后排列........", "400.00"}}};

SampleGroup earnings(const QString& heading)
{
    return {"应发工资", {{heading, "2600.00"}, {heading, "800.00"}, {"应发小计", "3400.00"}}};
}

SampleGroup deductions(const QString& heading)
{
    return {"扣发工资", {{heading, "280.00"}, {heading, "120.00"}, {"扣发小计", "400.00"}}};
}

// Taken with the format's number less one, so the order here is that of the formats, and a
// FormatSample needs a number from 1 to 5.
const Sample samples[] = {
    {employee, earnings("按应发值大小排列"), deductions("按扣发值大小排列"), net_pay},
    {employee, category, earnings("按大小排5"), deductions("按扣发值大小排列"), net_pay},
    {employee, category, days, earnings("按大小排5"), deductions("按大小排5"), net_pay},
    {employee, category, days, earnings("按大小排10"), deductions("按大小排10"), net_pay},
    {employee, in_own_order, net_pay},
};

QFont sized(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

/// Its lines stand closer than the font would set them.
void draw_cell(QPainter& painter, const QRect& cell, const QString& text)
{
    painter.drawRect(cell);
    const QStringList lines = text.split(u'\n');
    // Centres the block of lines on the cell: two lines are drawn at -6 and 6, three at -12, 0 and
    // 12, a single one at 0.
    int shift = -line_pitch * (static_cast<int>(lines.size()) - 1) / 2;
    for (const QString& line : lines) {
        // Without TextDontClip, a text that is larger than its shifted rectangle would lose its
        // edges.
        painter.drawText(cell.translated(0, shift), Qt::AlignCenter | Qt::TextDontClip, line);
        shift += line_pitch;
    }
}

void draw_table(QPainter& painter, const Sample& sample, int left, int width)
{
    // The line break puts the heading and the sample under each other, so the width is that of the
    // widest line of either.
    const auto needed = [metrics = painter.fontMetrics()](const SampleColumn& column) {
        return metrics.size(0, column.heading + u'\n' + column.sample).width() + margin;
    };
    int all_needed = 0;
    for (const SampleGroup& group : sample) {
        for (const SampleColumn& column : group.columns)
            all_needed += needed(column);
    }

    constexpr int sample_top = table_top + 2 * heading_row;
    int taken = 0;
    // Each edge is worked out from the running sum, not by adding rounded widths, so neighbours
    // share their edge and the last one ends exactly at left + width. With needs of 30 and 50,
    // left 4 and width 592, the edges are 4, 226 and 596.
    const auto edge = [&] { return left + taken * width / all_needed; };
    for (const SampleGroup& group : sample) {
        const int group_left = edge();
        const int top = group.heading.isEmpty() ? table_top : table_top + heading_row;
        for (const SampleColumn& column : group.columns) {
            const int x = edge();
            // Must stand between the two uses of edge(): before it the result is the left side of
            // the column, after it the right side.
            taken += needed(column);
            draw_cell(painter, {x, top, edge() - x, sample_top - top}, column.heading);
            draw_cell(painter, {x, sample_top, edge() - x, sample_row}, column.sample);
        }
        // Drawn after its columns, since the right edge of the group is known only when all of
        // them are counted in.
        if (!group.heading.isEmpty())
            draw_cell(painter, {group_left, table_top, edge() - group_left, heading_row}, group.heading);
    }
}

} // namespace

FormatSample::FormatSample(int format) : format_(format) {}

QSize FormatSample::sizeHint() const
{
    // The height is 31 + 40 + 16 + 4 = 91 pixels, the last 4 being free space below the sample
    // row.
    return {600, table_top + 2 * heading_row + sample_row + margin};
}

void FormatSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(0x44, 0x4c, 0x58));
    const QRect head(margin, 0, width() - 2 * margin, table_top - 1);
    painter.setFont(sized(font(), 13, true));
    painter.drawText(head, Qt::AlignCenter, "报表标题");
    painter.setFont(sized(font(), 11));
    painter.drawText(head, Qt::AlignLeft | Qt::AlignBottom, "单位");
    painter.drawText(head, Qt::AlignRight | Qt::AlignBottom, "金额单位：元");
    draw_table(painter, samples[format_ - 1], head.left(), head.width());
}

} // namespace korvel
