#pragma once

#include "ui/window.h"

#include <QMdiArea>
#include <QPointer>

#include <memory>

namespace korvel {

/// The part of the main window in which the other windows lie, over the background picture.
class Workspace : public QMdiArea {
public:
    explicit Workspace(Desktop& desktop);

    /// Shows a window whose opening step has run.
    void add(std::unique_ptr<Window> window);
    /// False when no window of this name is open.
    bool bring_to_front(const QString& name);

    void show_waiting_note(const QString& text);

    /// Runs at a right click on the picture itself.
    std::function<void(QPoint)> on_right_click;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void note_activation(QMdiSubWindow* frame);
    QPoint free_place(QSize size) const;

    Desktop& desktop_;
    QPixmap picture_;
    QPixmap stretched_picture_;
    QLabel* waiting_note_;
    QPointer<QMdiSubWindow> last_active_;
};

} // namespace korvel
