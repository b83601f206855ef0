#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace korvel {

/// A typeface at one size. All lengths are points and the same on every device, so that the preview breaks
/// lines and pages where the printer does.
class Lettering {
public:
    enum class Face { song, hei }; ///< 宋体 for text, 黑体 for titles, headings and totals

    /// A `stretch` below 1 makes the letters narrower.
    Lettering(Face face, double size, double stretch = 1);

    double size() const { return size_; }
    double width(const QString& text) const;

    /// The height of the text when it is broken to the width.
    double height(const QString& text, double width) const;
    double line_height() const { return size_ * 1.25; }

    /// In the middle of the box's height, on as many lines as it needs.
    void draw(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment alignment) const;
    /// On one line, narrowed where the box asks for it: a figure is neither broken nor cut.
    void draw_line(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment alignment) const;

private:
    double advance(char32_t character) const;
    QStringList broken(const QString& text, double width) const;

    QFont font_;
    double size_;
    double stretch_;
    mutable QHash<char32_t, double> advances_;
};

} // namespace korvel
