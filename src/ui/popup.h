#pragma once

#include "ui/panels.h"

namespace korvel {

/// A small second window that floats over its owner and closes with it. It starts in the lower left corner,
/// over the list or tree, and can be dragged. "×" and "确定" hide it.
class Popup : public Panel {
public:
    Popup(const QString& name, const QString& caption, QWidget* window);

    void set_body(QLayout* body);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint grip_;
};

} // namespace korvel
