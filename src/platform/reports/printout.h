#pragma once

#include "platform/reports/ruled_table.h"

class QPagedPaintDevice;

namespace korvel {

/// A report laid out on A4 pages. Making it only measures the rows; a page is painted when it is asked for,
/// so that a preview of any length opens at once.
class Printout {
public:
    Printout(ReportDefinition definition, const Report& report);
    /// With the report's own definition from the folder.
    Printout(const QDir& folder, const Report& report);

    const Report& report() const { return report_; }
    bool is_label() const { return definition_.label; }
    QPageLayout page_layout() const;
    /// In points.
    QSizeF page_size() const { return page_layout().fullRect().size(); }
    /// At least one.
    int page_count() const { return static_cast<int>(page_starts_.size()); }

    /// Pages count from 0, and the painter's unit is the point.
    void paint(QPainter& painter, int page) const;

    /// Prints these pages, each scaled to the device's paper, which should be `page_layout()`.
    /// False when the device fails.
    [[nodiscard]] bool print(QPagedPaintDevice& device, const QList<int>& pages) const;
    /// All pages.
    [[nodiscard]] bool print(QPagedPaintDevice& device) const;

private:
    bool has_slips() const { return !definition_.slip.isEmpty(); }
    QRectF body() const;
    void paginate();

    double line_height(const BandLine& line) const;
    double band_height(const Band& band) const;

    // These paint from the painter's origin and move it below what they painted.
    void paint_band(QPainter& painter, const Band& band, int page) const;
    void paint_head(QPainter& painter) const;
    void paint_entry(QPainter& painter, int row, int page) const;

    struct Cell {
        QString text;
        QRectF box; ///< without a height
        Qt::Alignment alignment;
    };
    QList<Cell> cells_of(const BandLine& line, int page) const;
    const Lettering& lettering_of(const BandLine& line) const;

    ReportDefinition definition_;
    Report report_;
    Lettering text_;
    Lettering title_;
    RuledTable table_;
    std::vector<int> page_starts_; ///< the first row of each page
};

} // namespace korvel
