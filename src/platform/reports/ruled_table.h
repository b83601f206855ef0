#pragma once

#include "platform/reports/definition.h"
#include "platform/reports/lettering.h"

#include <optional>
#include <vector>

namespace korvel {

/// The columns of a report, fitted to their content and to the width of the page. Where room is short, texts
/// and headings are broken into lines first; then all letters become narrower, and at last smaller.
class RuledTable {
public:
    /// Throws when the table lacks a field that is not optional.
    RuledTable(const ReportDefinition& definition, const Report& report, double width);

    /// A report of slips has no totals row, and one without columns has no rows at all.
    int row_count() const { return columns_.empty() ? 0 : rows_.size(); }
    double head_height() const;
    double row_height(int row) const;

    // Both paint from the painter's origin.
    void paint_head(QPainter& painter) const;
    void paint_row(QPainter& painter, int row) const;

private:
    struct Placed {
        std::optional<int> field; ///< none in a blank column
        QString heading;
        QString group;
        Qt::Alignment alignment;
        bool numeric = false;
        double least = 0;
        double wanted = 0;
        double left = 0;
        double width = 0;
    };

    void take_rows(const ReportDefinition& definition);
    Placed measured(const ReportColumn& column, const ReportVariables& variables) const;
    void fit_to(double width);
    void shrink_letters(double factor);

    QString cell_text(const Placed& column, int row) const;
    const Lettering& lettering_of(int row) const { return row == totals_row_ ? strong_ : plain_; }
    double group_height() const { return strong_.line_height() + leading_; }
    QRectF inside(const QRectF& cell) const { return cell.adjusted(padding_, 0, -padding_, 0); }

    Table rows_;
    std::optional<int> totals_row_;
    std::vector<Placed> columns_;
    Lettering plain_;
    Lettering strong_;
    double padding_; ///< on each side of a cell's text
    double leading_; ///< above and below it, together
};

} // namespace korvel
