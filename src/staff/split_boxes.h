#pragma once

#include "model/salary_month.h"
#include "ui/boxes.h"

#include <QSpinBox>

#include <array>

// Two stored texts that the staff form shows in several boxes.
namespace korvel {

/// A `cn_date_text` as year, month and day. A part that the stored text lacks is shown as 0.
class DateSpinners : public QWidget {
public:
    /// The spinners are named "Spinner" and their numbers.
    explicit DateSpinners(int first_number);

    /// The text that was shown, for as long as the operator has not changed it.
    QString value() const;
    void set_value(const QString& text);

private:
    CnDate date() const;

    std::array<QSpinBox*, 3> parts_{};
    QString shown_text_;
    CnDate shown_date_;
};

/// A bank account in four groups of four characters and a fifth with all the rest.
class AccountBoxes : public QWidget {
public:
    AccountBoxes();

    QString value() const;
    void set_value(const QString& account);
    /// Takes the first three groups, which colleagues usually share, unless one of them holds something.
    void propose_beginning_of(const QString& account);

    TextBox* first_box() const { return groups_.first(); }

private:
    QList<TextBox*> groups_;
};

} // namespace korvel
