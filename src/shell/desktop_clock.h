#pragma once

#include <QWidget>

class QLabel;

namespace korvel {

/// Time, date and weekday in the main window's lower-left corner. A middle click sends it to the middle of
/// the window and back; a double click puts it away.
class DesktopClock : public QWidget {
public:
    DesktopClock(QWidget* main_window, const QWidget* status_bar);

    void tick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const QWidget* status_bar_;
    QLabel* time_;
    QLabel* date_;
    QLabel* weekday_;
    bool in_the_middle_ = false;
};

} // namespace korvel
