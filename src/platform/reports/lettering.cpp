#include "platform/reports/lettering.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace korvel {
namespace {

/// Fonts are measured at this size and scaled when drawn, which keeps a device's pixels out of the layout.
constexpr int design_size = 100;
/// How far the baseline of Chinese characters lies below their middle, as a part of the size.
constexpr double baseline_drop = 0.37;
constexpr double rounding_slack = 0.01;

/// Where Windows' faces are missing, Debian's. Each gives a dictionary radical a glyph of its own: in a face
/// where ⼯ and 工 share one, the PDF writer names that glyph ⼯, and a reader's search for 工资 finds
/// nothing.
QFont font_of(Lettering::Face face)
{
    QFont font(face == Lettering::Face::song ? QStringList{"宋体", "SimSun", "AR PL UMing CN"}
                                             : QStringList{"黑体", "SimHei", "WenQuanYi Zen Hei"});
    font.setPixelSize(design_size);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping); // each character is as wide as it is alone
    return font;
}

} // namespace

Lettering::Lettering(Face face, double size, double stretch)
    : font_(font_of(face)), size_(size), stretch_(stretch)
{
}

double Lettering::width(const QString& text) const
{
    double total = 0;
    for (const char32_t character : text.toStdU32String())
        total += advance(character);
    return total;
}

double Lettering::height(const QString& text, double width) const
{
    return line_height() * static_cast<double>(broken(text, width).size());
}

void Lettering::draw(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment alignment) const
{
    const QStringList lines = broken(text, box.width());
    QRectF line_box(box.left(), box.center().y() - line_height() * static_cast<double>(lines.size()) / 2,
                    box.width(), line_height());
    for (const QString& line : lines) {
        draw_line(painter, line_box, line, alignment);
        line_box.translate(0, line_height());
    }
}

void Lettering::draw_line(QPainter& painter, const QRectF& box, const QString& text,
                          Qt::Alignment alignment) const
{
    const double natural = width(text);
    if (natural <= 0)
        return;
    const double drawn = std::min(natural, box.width());
    double left = box.left();
    if (alignment & Qt::AlignRight)
        left = box.right() - drawn;
    else if (alignment & Qt::AlignHCenter)
        left = box.center().x() - drawn / 2;

    const QTransform page = painter.transform();
    painter.translate(left, box.center().y() + size_ * baseline_drop);
    painter.scale(size_ / design_size * stretch_ * drawn / natural, size_ / design_size);
    painter.setFont(font_);
    painter.drawText(QPointF(), text);
    painter.setTransform(page);
}

double Lettering::advance(char32_t character) const
{
    auto known = advances_.constFind(character);
    if (known == advances_.cend()) {
        const double designed = QFontMetricsF(font_).horizontalAdvance(QString::fromUcs4(&character, 1));
        known = advances_.insert(character, designed / design_size * size_ * stretch_);
    }
    return *known;
}

QStringList Lettering::broken(const QString& text, double width) const
{
    const double whole = this->width(text);
    const double room = width + rounding_slack;
    if (whole <= room)
        return {text};

    // Lines of about equal length: 职务/工资 reads better than 职务工/资.
    const double even = whole / std::ceil(whole / room) - rounding_slack;
    QStringList lines{QString()};
    double used = 0;
    for (const char32_t character : text.toStdU32String()) {
        if (used > 0 && (used >= even || used + advance(character) > room)) {
            lines << QString();
            used = 0;
        }
        lines.last() += QString::fromUcs4(&character, 1);
        used += advance(character);
    }
    return lines;
}

} // namespace korvel
