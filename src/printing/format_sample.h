#pragma once

#include <QWidget>

namespace korvel {

/// A drawing of the head of a print format's salary table, with one sample row.
class FormatSample : public QWidget {
public:
    explicit FormatSample(int format);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int format_;
};

} // namespace korvel
