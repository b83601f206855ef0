#pragma once

#include "query/salary_query.h"
#include "ui/boxes.h"
#include "ui/two_list_chooser.h"

// The panels of the general query. Each hides itself on its own 确定, and then runs `on_confirmed`.
namespace korvel {

/// The month range.
class Cont_sjsd1 : public Panel {
public:
    Cont_sjsd1(Window* window, const Window::Step& on_confirmed);

    void offer(const QStringList& months);
    /// Nothing until both ends are chosen.
    std::optional<QueryPeriod> range() const;

private:
    ComboBox* one_end_ = new ComboBox("one_end", ComboBox::chosen);
    ComboBox* other_end_ = new ComboBox("other_end", ComboBox::chosen);
};

/// The employee chooser.
class Cont_ygsd1 : public two_list_chooser {
public:
    explicit Cont_ygsd1(Window* window);
};

/// The item chooser, with its two options.
class Cont_xmsd1 : public two_list_chooser {
public:
    Cont_xmsd1(Window* window, const Window::Step& on_changed);

    void offer(const QStringList& items);
    /// These columns with the options as they stand.
    SalaryQuery::Items with_options(const QStringList& columns) const;

private:
    Cont_xmsd1(Window* window, const Window::Step& on_changed, QCheckBox* with_totals,
               QCheckBox* without_days);

    void show_options();

    QCheckBox* with_totals_;
    QCheckBox* without_days_;
};

/// The value condition.
class Cont_szfwsd1 : public Panel {
public:
    Cont_szfwsd1(Window* window, const Window::Step& on_confirmed);

    /// Shows the panel with none of these columns chosen. Operator and value stay as they were.
    void offer(const QStringList& columns);
    /// On the net pay until a column is chosen.
    ValueCondition condition() const;

private:
    QStringList columns_;
    ComboBox* item_ = new ComboBox("item", ComboBox::chosen);
    ComboBox* comparison_ = new ComboBox("comparison", ComboBox::chosen);
    NumberBox* value_ = new NumberBox("value", 13, 2);
    QLabel* unit_ = named("unit", label("元"));
    QPushButton* confirm_;
};

/// The detail sheet of one row.
class Cont_xssj1 : public Panel {
public:
    Cont_xssj1(Window* window, const Window::Step& on_confirmed);

    void show_row(ConstRow row, const QString& period);

private:
    void print(const Window& window) const;

    QString title_;
    LabelledSheet zhdy_dgry1_; ///< the lines that are listed and printed
    QLabel* period_ = named("Label_rq1", label());
    QLabel* name_ = named("Label_xm1", label());
    QLabel* number_ = named("Label_bh1", label());
    Grid* list_ = new Grid("List1", Grid::list);
};

} // namespace korvel
