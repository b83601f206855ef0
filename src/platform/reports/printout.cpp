/*
 * Lays a report out on A4 pages, measured in points, and paints single pages on request.
 * Construction measures the rows and records the first row of each page; the page count, painting
 * and printing rest on that list. Painting works by a moving origin: each band, table head and row
 * is painted at the origin, which then moves down by its height. Pagination adds up the same
 * heights, so a change to what an entry paints must be made in both places, or rows run into the
 * footer.
 */
#include "platform/reports/printout.h"

#include "platform/base/clock.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace korvel {
namespace {

using Style = BandLine::Style;

// A point is 1/72 inch and an inch is 25.4 mm, so the 6 mm cut gap comes to about 17 points.
constexpr double millimetre = 72 / 25.4;
constexpr double title_size = 16;
constexpr double rule_width = 0.5;
/// Between two slips; the cut line runs through its middle.
constexpr double cut_gap = 6 * millimetre;

QMarginsF margins(QPageLayout::Orientation orientation)
{
    // Left, top, right, bottom. Upright A4 is 210 mm wide, which leaves a body of 174 mm.
    return (orientation == QPageLayout::Landscape ? QMarginsF(8, 12, 8, 9) : QMarginsF(18, 18, 18, 14)) *
           millimetre;
}

/// Above and below a line's text together, as a part of the size of its letters.
double leading(Style style)
{
    // A plain line in 9-point letters gets 9.9 points on top of its text's height.
    return style == Style::boxed || style == Style::plain ? 1.1 : 0.6;
}

double padding_of(const BandLine& line)
{
    return line.style == Style::boxed ? 2 * millimetre : 0;
}

Qt::Alignment alignment_of(const BandLine& line, int index)
{
    if (line.style == Style::title)
        return Qt::AlignHCenter;
    // The first text is tested before the last, so a lone spread text stands left; two stand left
    // and right, and of three the middle one is centred.
    if (line.style != Style::spread || index == 0)
        return Qt::AlignLeft;
    return index == line.texts.size() - 1 ? Qt::AlignRight : Qt::AlignHCenter;
}

void paint_cut_line(QPainter& painter, double width)
{
    painter.save();
    QPen dashed(Qt::darkGray, rule_width);
    dashed.setDashPattern({8, 6});
    painter.setPen(dashed);
    painter.drawLine(QLineF(0, cut_gap / 2, width, cut_gap / 2));
    painter.restore();
    // Comes after the restore, which would otherwise undo the move.
    painter.translate(0, cut_gap);
}

} // namespace

// The table's width comes from the body, which reads the orientation from `definition_`; that
// member must therefore stay declared before the letterings and the table. The parameter has been
// moved from by then.
Printout::Printout(ReportDefinition definition, const Report& report)
    : definition_(std::move(definition)),
      report_(report),
      text_(Lettering::Face::song, definition_.font_size),
      title_(Lettering::Face::hei, title_size),
      table_(definition_, report, body().width())
{
    // Set before paginating, because band heights are measured with the variables filled in.
    report_.variables.insert("today", today().toString("yyyy年MM月dd日"));
    paginate();
}

Printout::Printout(const QDir& folder, const Report& report)
    : Printout(load_report_definition(folder, report.name), report)
{
}

QPageLayout Printout::page_layout() const
{
    return {QPageSize(QPageSize::A4), definition_.orientation, {}};
}

QRectF Printout::body() const
{
    return QRectF({}, page_size()).marginsRemoved(margins(definition_.orientation));
}

void Printout::paginate()
{
    // What header and footer leave for rows on each page. Without slips the table head is also
    // taken off once per page; with slips, every entry carries its own head and is charged for it
    // below.
    const double room = body().height() - band_height(definition_.header) - band_height(definition_.footer) -
                        (has_slips() ? 0 : table_.head_height());
    const double slip_frame =
        has_slips() ? band_height(definition_.slip) + table_.head_height() + cut_gap : 0;
    // Starting with row 0 gives a report without rows one page too.
    page_starts_ = {0};
    double used = 0;
    for (int row = 0; row < table_.row_count(); ++row) {
        double height = table_.row_height(row) + slip_frame;
        // The closing lines never stand on a page alone.
        if (row == table_.row_count() - 1)
            height += band_height(definition_.closing);
        // With room for 500, two rows of 200 and closing lines of 150, the last row counts as 350;
        // 200 + 350 is too much, so it moves to page two together with the closing lines. A row
        // higher than the room does not leave an empty page before it, since nothing is used yet.
        if (used > 0 && used + height > room) {
            page_starts_.push_back(row);
            used = 0;
        }
        used += height;
    }
}

const Lettering& Printout::lettering_of(const BandLine& line) const
{
    return line.style == Style::title ? title_ : text_;
}

QList<Printout::Cell> Printout::cells_of(const BandLine& line, int page) const
{
    ReportVariables variables = report_.variables;
    variables.insert("page", QString::number(page + 1));
    variables.insert("pages", QString::number(page_count()));

    const Lettering& lettering = lettering_of(line);
    QList<Cell> cells;
    double natural = 0;
    for (int index = 0; index < line.texts.size(); ++index) {
        cells << Cell{.text = filled(line.texts[index], variables), .alignment = alignment_of(line, index)};
        natural += lettering.width(cells.last().text);
    }

    // Spread texts share the room that is left over, so that a long one need not be broken.
    const double count = static_cast<double>(cells.size());
    const double width = body().width();
    // In a body 500 wide, spread texts of 100 and 200 leave 200 over; each gets half of it, making
    // shares of 200 and 300. Texts too long for one line, and the other styles, get equal shares
    // and are broken within them.
    const bool by_content = line.style == Style::spread && natural <= width;
    double left = 0;
    for (Cell& cell : cells) {
        const double share =
            by_content ? lettering.width(cell.text) + (width - natural) / count : width / count;
        cell.box = {left, 0, share, 0};
        left += share;
    }
    return cells;
}

double Printout::line_height(const BandLine& line) const
{
    const Lettering& lettering = lettering_of(line);
    double height = 0;
    // The tallest cell sets the height, broken to the same padded width in which it is painted.
    // Page 0 supplies the variables whichever page is painted, so a band keeps one height from
    // page to page.
    for (const Cell& cell : cells_of(line, 0))
        height = std::max(height, lettering.height(cell.text, cell.box.width() - 2 * padding_of(line)));
    return height + lettering.size() * leading(line.style);
}

double Printout::band_height(const Band& band) const
{
    return std::accumulate(band.begin(), band.end(), 0.0,
                           [&](double sum, const BandLine& line) { return sum + line_height(line); });
}

void Printout::paint(QPainter& painter, int page) const
{
    const bool last_page = page == page_count() - 1;
    painter.save();
    painter.setPen(QPen(Qt::black, rule_width));
    painter.setBrush(Qt::NoBrush);
    painter.translate(body().topLeft());
    // Kept because the bands and rows below move the origin; the footer is placed from here, at
    // the bottom of the body however few rows the page has.
    const QTransform top = painter.transform();

    paint_band(painter, definition_.header, page);
    if (!has_slips())
        paint_head(painter);
    // A page ends where the next begins. The last page has no next entry in the list, so the row
    // count must be chosen before that entry is read.
    for (int row = page_starts_[page]; row < (last_page ? table_.row_count() : page_starts_[page + 1]); ++row)
        paint_entry(painter, row, page);
    if (last_page)
        paint_band(painter, definition_.closing, page);

    painter.setTransform(top);
    painter.translate(0, body().height() - band_height(definition_.footer));
    paint_band(painter, definition_.footer, page);
    painter.restore();
}

void Printout::paint_band(QPainter& painter, const Band& band, int page) const
{
    for (const BandLine& line : band) {
        const double height = line_height(line);
        const double padding = padding_of(line);
        for (Cell& cell : cells_of(line, page)) {
            // Cells come without a height; giving each the whole line's height makes the frames of
            // boxed cells meet.
            cell.box.setHeight(height);
            if (line.style == Style::boxed)
                painter.drawRect(cell.box);
            lettering_of(line).draw(painter, cell.box.adjusted(padding, 0, -padding, 0), cell.text,
                                    cell.alignment);
        }
        painter.translate(0, height);
    }
}

void Printout::paint_head(QPainter& painter) const
{
    table_.paint_head(painter);
    painter.translate(0, table_.head_height());
}

// Slip lines, head, row and cut gap are what pagination charges for an entry; with no slip lines,
// only the row is painted.
void Printout::paint_entry(QPainter& painter, int row, int page) const
{
    if (has_slips()) {
        paint_band(painter, definition_.slip, page);
        paint_head(painter);
    }
    table_.paint_row(painter, row);
    painter.translate(0, table_.row_height(row));
    if (has_slips())
        paint_cut_line(painter, body().width());
}

bool Printout::print(QPagedPaintDevice& device, const QList<int>& pages) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Device pixels per point. A device of 2480 by 3508 pixels for a page of 595 by 842 points
    // gives about 4.17; where the two ratios differ, the smaller keeps the whole page on the paper
    // undistorted.
    const double scale =
        std::min(device.width() / page_size().width(), device.height() / page_size().height());
    painter.scale(scale, scale);
    for (int index = 0; index < pages.size(); ++index) {
        // Beginning to paint has already opened the first page, so a new one is asked for only
        // from the second on. The scale set above still holds there, since painting a page
        // restores the painter's state.
        if (index > 0 && !device.newPage())
            return false;
        paint(painter, pages[index]);
    }
    return painter.end();
}

bool Printout::print(QPagedPaintDevice& device) const
{
    QList<int> pages(page_count());
    std::iota(pages.begin(), pages.end(), 0);
    return print(device, pages);
}

} // namespace korvel
