#pragma once

#include "entry/entered_rows.h"
#include "ui/boxes.h"
#include "ui/window.h"

// Controls and dialogs that several entry windows have.
namespace korvel {

inline const QString assigning_caption = "正在赋值并计算工资资料，请等待...........";

/// 全部员工, then the categories of the month.
class EntryCategoryBox : public ComboBox {
public:
    EntryCategoryBox() : ComboBox("Combo1", chosen) {}

    void fill(const Session& session);
    CategoryChoice choice() const { return currentIndex() > 0 ? CategoryChoice(value()) : std::nullopt; }
};

/// How many daily rates a day of overtime earns.
class MultiplierBox : public ComboBox {
public:
    MultiplierBox();

    /// Empty is 0.
    Decimal multiple() const { return Decimal::leading(value()); }
    /// Takes the multiple of the category's attendance rule, if it has one. No signal is sent.
    void follow_rule(const Database& database, const QString& category);
};

/// Says that saving an item leaves the income tax as it was, if there is such an item.
class TaxReminder {
public:
    explicit TaxReminder(const Window& window) : window_(window) {}

    void show() const;
    /// Only the first two times.
    void show_at_first();

private:
    const Window& window_;
    int times_left_ = 2;
};

bool confirm_uniform_value(const Window& window, const QString& display_name);
void tell_assigned(const Window& window, const QString& display_name);

} // namespace korvel
