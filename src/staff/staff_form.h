#pragma once

#include "model/session.h"
#include "staff/split_boxes.h"
#include "ui/layout.h"

#include <QLabel>
#include <QMap>

namespace korvel {

/// The boxes of one employee's record, each standing for a column. All three staff windows show them.
class StaffForm : public QWidget {
public:
    enum Purpose { adding, modifying, deleting };

    explicit StaffForm(Purpose purpose);

    /// Enables the boxes whose columns the staff table has. Only those are shown into and read.
    void adapt_to(const Session& session);

    /// Shows the row's values of these columns, or of all.
    void show_row(ConstRow row, const QStringList& columns = {});
    /// Empty texts, rates of 0 and empty dates.
    void clear();
    /// As `clear`, with today's dates.
    void reset();
    QMap<QString, Value> values() const;

    template <class Box>
    Box* box(const QString& column) const
    {
        return &dynamic_cast<Box&>(*inputs_.value(column).control);
    }

    /// Puts controls of the piece-rate pay under its rate.
    void add_piece_controls(const QWidgetList& controls);

private:
    struct Input {
        QWidget* control = nullptr;
        QString enabled_by; ///< a staff column; empty for a box that depends on none
        std::function<void(const QString&)> show;
        std::function<Value()> read;
    };

    QGroupBox* personal_part();
    QGroupBox* pay_part();
    QGroupBox* payment_part();

    template <class Box>
    Box* add(const QString& column, Box* box, const QString& enabled_by);
    QWidget* text(const QString& name, const QString& column, int width);
    QWidget* combo(const QString& name, const QString& column, int width);
    QWidget* choice(const QString& combo_name, const QString& text_name, const QString& column, int width);
    QWidget* seniority();
    QWidget* remark();
    QWidget* date(int first_spinner, const QString& column);
    QWidget* rate(const QString& name, const QString& column, const QString& enabled_by, int digits);

    Purpose purpose_;
    QMap<QString, Input> inputs_;
    QLabel* post_caption_;
    QHBoxLayout* piece_controls_ = hbox({});
    QLabel* attendance_caption_ = nullptr;
    QWidget* attendance_days_ = nullptr;
};

} // namespace korvel
