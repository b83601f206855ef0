#pragma once

#include "platform/base/decimal.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

class QStringListModel;

// Boxes that take only what fits. `textEdited` and `activated` tell of the operator's changes alone.
namespace korvel {

/// No limit to the width of a text.
inline constexpr int any_width = 0;

class TextBox : public QLineEdit {
public:
    /// `width` is in bytes of the code page; what is typed beyond it is left out.
    explicit TextBox(const QString& name, int width = any_width);

    QString value() const { return text().trimmed(); }
};

/// Shows "#" for every character.
TextBox* password_box(const QString& name);

/// The width of a box that shows this many digits, signs and points whole.
int width_for_characters(const QLineEdit& box, int characters);

class NumberBox : public QLineEdit {
public:
    /// A minus sign takes the place of one of the digits before the point.
    NumberBox(const QString& name, int whole_digits, int decimals);

    /// What the box holds at this moment, also while it is being typed. Empty is 0.
    Decimal value() const;
    /// Rounded to the box's decimals. A value with more digits than can be typed is shown whole.
    void set_value(Decimal value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int whole_digits_;
    int decimals_;
    bool entered_by_click_ = false;
};

class ComboBox : public QComboBox {
public:
    enum Input { chosen, typed_or_chosen };

    ComboBox(const QString& name, Input input, int width = any_width);

    QString value() const { return currentText().trimmed(); }
    /// A text that the list lacks is shown by a box that takes typing, and leaves any other box empty.
    void set_value(const QString& text);

    /// Replaces the list by one of plain texts and keeps the value, as `set_value` would.
    void set_entries(const QStringList& entries);
    /// The same, but the texts are read only when the list is first opened, stepped through or read: for a
    /// list so long that reading it would slow the opening of its window, and that a typed value can do
    /// without.
    void set_entries_when_needed(std::function<QStringList()> entries);
    QStringList entries() const;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// None until the first `set_entries`, and while the box shows a model of its window's.
    QStringListModel* entry_list() const;
    void take_pending_entries() const;

    mutable std::function<QStringList()> pending_entries_;
};

} // namespace korvel
