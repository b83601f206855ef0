/*
 * Fits the columns of a printed table to a given width and paints its head and rows. Construction
 * settles the rows first, then measures the columns against their content, and at last shares out
 * the width, shrinking the letters if need be. Heights and painting then work from these widths
 * and letterings, and both sort figures from breakable text by the same test, so that a row is as
 * tall as what is drawn in it.
 */
#include "platform/reports/ruled_table.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

constexpr double narrowest_stretch = 0.75;
/// The totals are the longest figures. They are narrowed to this before all other rows have to shrink.
constexpr double totals_stretch = 0.85;

// In characters: what a column keeps when room is short.
constexpr double least_heading = 2;
constexpr double least_text = 4;
constexpr double most_lines = 4;

/// A serial, an account, a telephone number: something that must not be read in two pieces.
bool is_figure(const QString& text)
{
    // An empty text passes too, so an empty cell counts as a figure of one line.
    constexpr int longest = 30;
    return text.size() <= longest && std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

RuledTable::RuledTable(const ReportDefinition& definition, const Report& report, double width)
    : rows_(report.rows),
      plain_(Lettering::Face::song, definition.font_size),
      strong_(Lettering::Face::hei, definition.font_size),
      padding_(definition.font_size * 0.25),
      leading_(definition.font_size * 0.8)
{
    // Comes before measuring, which runs over the rows that remain and picks each row's lettering
    // by `totals_row_`.
    take_rows(definition);
    for (const ReportColumn& column : definition.columns) {
        const bool in_use =
            rows_.has_column(column.field) && !filled(column.heading, report.variables).isEmpty();
        if (in_use || !column.optional)
            columns_.push_back(measured(column, report.variables));
    }
    fit_to(width);
}

void RuledTable::take_rows(const ReportDefinition& definition)
{
    using enum ReportDefinition::Totals;
    // Without rows, the index of a last totals row would be -1.
    if (definition.totals == none || rows_.empty())
        return;
    const int totals = definition.totals == first ? 0 : rows_.size() - 1;
    if (definition.slip.isEmpty())
        totals_row_ = totals;
    else
        rows_.remove(totals);
}

RuledTable::Placed RuledTable::measured(const ReportColumn& column, const ReportVariables& variables) const
{
    Placed placed{.heading = filled(column.heading, variables).trimmed(),
                  .group = filled(column.group, variables)};
    // A column without a field or a heading stays blank: its cells are empty, and it is not looked
    // up in the table.
    if (!column.field.isEmpty() && !placed.heading.isEmpty()) {
        placed.field = rows_.index_of(column.field);
        placed.numeric = rows_.column(*placed.field).is_number();
    }
    placed.alignment = column.centred ? Qt::AlignHCenter : placed.numeric ? Qt::AlignRight : Qt::AlignLeft;

    const double character = plain_.size();
    // Raises both widths to the largest need seen so far. A text 40 characters wide with a `least`
    // of 4 still keeps 10, as it may not break into more than about four lines.
    const auto make_room = [&](double whole, double least) {
        placed.wanted = std::max(placed.wanted, whole);
        placed.least = std::max({placed.least, std::min(whole, least), whole / most_lines});
    };
    const double demanded = std::max(column.least_width, 1.0) * character;
    make_room(demanded, demanded);
    make_room(strong_.width(placed.heading), least_heading * character);
    for (int row = 0; placed.field && row < rows_.size(); ++row) {
        const QString text = cell_text(placed, row);
        const double whole = lettering_of(row).width(text);
        // Only the least width counts on narrowed totals: a figure 100 wide wants 100 but settles
        // for 85.
        const double as_figure = row == totals_row_ ? whole * totals_stretch : whole;
        make_room(whole, is_figure(text) ? as_figure : least_text * character);
    }
    return placed;
}

// Three cases, with the padding left aside, for columns that want 50 and 100 and need 30 and 60. A
// width of 200 leaves 50 over, 25 for each. A width of 120 lies halfway between 90 and 150, which
// gives 40 and 80; the divisor cannot be zero there, as `wanted` exceeds the width and `least`
// does not. A width of 45 halves the least widths to 15 and 30.
void RuledTable::fit_to(double width)
{
    double least = 0;
    double wanted = 0;
    for (const Placed& column : columns_) {
        least += column.least + 2 * padding_;
        wanted += column.wanted + 2 * padding_;
    }

    double left = 0;
    for (Placed& column : columns_) {
        if (wanted <= width)
            column.width = column.wanted + 2 * padding_ + (width - wanted) / double(columns_.size());
        else if (least <= width)
            column.width =
                std::lerp(column.least, column.wanted, (width - least) / (wanted - least)) + 2 * padding_;
        else
            column.width = (column.least + 2 * padding_) * width / least;
        column.left = left;
        left += column.width;
    }
    if (least > width)
        shrink_letters(width / least);
}

// Narrowing and size together make up the factor: 0.9 only narrows, while 0.6 narrows to 0.75 and
// takes 0.8 of the size. The padding shrinks alike, because the column widths were scaled with
// their padding included.
void RuledTable::shrink_letters(double factor)
{
    const double stretch = std::max(factor, narrowest_stretch);
    const double size = plain_.size() * factor / stretch;
    plain_ = Lettering(Lettering::Face::song, size, stretch);
    strong_ = Lettering(Lettering::Face::hei, size, stretch);
    padding_ *= factor;
}

QString RuledTable::cell_text(const Placed& column, int row) const
{
    if (!column.field)
        return {};
    const QString text = rows_[row].text(*column.field);
    // Leading blanks survive only in left-aligned cells outside the totals row. Elsewhere they
    // would push the text off its alignment.
    return column.alignment == Qt::AlignLeft && row != totals_row_ ? text : text.trimmed();
}

double RuledTable::head_height() const
{
    double height = 0;
    for (const Placed& column : columns_) {
        const double own = strong_.height(column.heading, column.width - 2 * padding_) + leading_;
        // The tallest column decides, where a grouped one needs its own heading plus the line of
        // the group above it.
        height = std::max(height, column.group.isEmpty() ? own : own + group_height());
    }
    return height;
}

double RuledTable::row_height(int row) const
{
    const Lettering& lettering = lettering_of(row);
    double height = lettering.line_height();
    for (const Placed& column : columns_) {
        if (column.numeric)
            continue;
        // Figures are drawn on one line, which the starting height already covers.
        if (const QString text = cell_text(column, row); !is_figure(text))
            height = std::max(height, lettering.height(text, column.width - 2 * padding_));
    }
    return height + leading_;
}

void RuledTable::paint_head(QPainter& painter) const
{
    const double height = head_height();
    const auto paint_cell = [&](const QRectF& cell, const QString& text) {
        painter.drawRect(cell);
        strong_.draw(painter, inside(cell), text, Qt::AlignHCenter);
    };

    // Each pass takes a run of neighbours with the same group and paints one cell across them,
    // then their headings below. Columns without a group form a run with `top` at 0, so their
    // headings fill the whole height. A group interrupted by another column is painted twice.
    for (auto first = columns_.begin(); first != columns_.end();) {
        const auto end = std::find_if(first, columns_.end(),
                                      [&](const Placed& column) { return column.group != first->group; });
        const double top = first->group.isEmpty() ? 0 : group_height();
        const Placed& last = *std::prev(end);
        if (top > 0)
            paint_cell({first->left, 0, last.left + last.width - first->left, top}, first->group);
        for (; first != end; ++first)
            paint_cell({first->left, top, first->width, height - top}, first->heading);
    }
}

void RuledTable::paint_row(QPainter& painter, int row) const
{
    const double height = row_height(row);
    for (const Placed& column : columns_) {
        const QRectF cell(column.left, 0, column.width, height);
        painter.drawRect(cell);
        if (const QString text = cell_text(column, row); is_figure(text))
            lettering_of(row).draw_line(painter, inside(cell), text, column.alignment);
        else
            lettering_of(row).draw(painter, inside(cell), text, column.alignment);
    }
}

} // namespace korvel
