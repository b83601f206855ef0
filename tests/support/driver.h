#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <stdexcept>

namespace korvel {

/// Works a window with real clicks and keys, and reads it, as the clerk does.
///
/// A control is named by its `objectName`, its caption, the label before it or its tooltip; a path such as
/// "Container2/Text1" looks inside a part of the window. Among several, the visible one is meant. Naming
/// none or several, or working a hidden or disabled control, throws and so fails the test.
class Driver {
public:
    explicit Driver(QWidget* window) : window_(window) {}

    bool is_open() const { return window_ && window_->isVisible(); }
    QString title() const { return window().windowTitle(); }
    void close() const;

    // Acting

    /// A button, check box or option.
    void press(const QString& name) const;
    /// Clicks a check box unless it is as wanted already.
    void tick(const QString& name, bool ticked = true) const;
    /// Moves into the control.
    void enter(const QString& name) const;
    /// Moves into a box and types over what it holds. The cursor stays there.
    void type(const QString& name, const QString& text) const;
    /// To whatever has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    /// The entry of a combo box or list, or the tab of a page frame, with this text.
    void choose(const QString& name, const QString& entry) const;
    /// The entry or grid row with this index.
    void choose(const QString& name, int index) const;
    /// The node that these texts lead to from a root, in the window's only tree.
    void click_node(const QStringList& path) const;
    void click_cell(const QString& grid, int row, const QString& header) const;
    /// Leaves the value being typed; Enter or a button takes it.
    void type_cell(const QString& grid, int row, const QString& header, const QString& text) const;

    // Reading

    /// Of a box, label, button or text area; of a page frame, its current tab.
    QString text(const QString& name) const;
    bool enabled(const QString& name) const { return find(name).isEnabled(); }
    bool visible(const QString& name) const { return find(name).isVisible(); }
    bool ticked(const QString& name) const;
    /// Whether a visible label has exactly this text.
    bool shows(const QString& text) const;
    /// Of a combo box or list; of a grid, each row with its cells joined by "|" and √ for a tick.
    QStringList entries(const QString& name) const;
    QStringList headers(const QString& grid) const;
    /// The children of the node that the path leads to; without a path, the roots.
    QStringList nodes(const QStringList& path = {}) const;
    /// The visible boxes of right-aligned figures that are too narrow for what they show.
    QStringList cut_figures() const;

    template <class Control = QWidget>
    Control& find(const QString& name) const
    {
        auto* control = dynamic_cast<Control*>(&find_widget(name));
        if (!control)
            throw std::logic_error("another kind of control: " + name.toStdString());
        return *control;
    }
    QWidget& window() const;

    /// Saves NAME.png when the environment variable KORVEL_PICTURES names a folder.
    void picture(const QString& name) const;

private:
    QWidget& find_widget(const QString& path) const;
    /// The control, with its window in front; throws unless the clerk could work it.
    QWidget& reach(const QString& name) const;
    void come_to_front() const;

    QPointer<QWidget> window_;
};

/// Lets Qt finish what the last action began.
void settle();

} // namespace korvel
