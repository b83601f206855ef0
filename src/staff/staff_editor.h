#pragma once

#include "staff/piece_pages.h"
#include "staff/staff_window.h"

#include <QButtonGroup>

namespace korvel {

inline constexpr std::array piece_modes{PieceMode::by_product, PieceMode::by_hours};

/// What adding and modifying share beyond the form: its lists, the prefills and the piece-rate pages.
class StaffEditor : public StaffWindow {
public:
    bool opening() override;

protected:
    /// `command` is the window's name in the menus.
    StaffEditor(const Context& context, const Face& face, QString command);

    /// The operator turned to the other way of paying piece work, or to the first.
    virtual void piece_mode_chosen(PieceMode) {}

    void reset() override;
    /// The form's content, its per-piece rate first set from the chosen page.
    StaffRecord record();
    EmployeeKey typed_key() const;

    /// Ticks 多产品 for an employee with piece-rate rows, and returns the ways in which he has them.
    QList<PieceMode> show_piece_state(const EmployeeKey& key);
    QAbstractButton& piece_option(PieceMode mode) const { return *options_->button(static_cast<int>(mode)); }
    PiecePages& pages() const { return *pages_; }

    ComboBox& combo(const QString& column) const { return *form().box<ComboBox>(column); }
    /// What the operator types into the box joins its list.
    void learn_typed_entries(const QString& column);

private:
    void add_piece_controls();
    void add_prefills();
    void fill_lists();
    void set_many_products(bool many);
    NumberBox& piece_rate() const;

    QString command_;
    QCheckBox* many_products_ = check_box("Check1", "多产品");
    QButtonGroup* options_ = new QButtonGroup(this);
    QWidget* option_group_ = nullptr;
    std::optional<PieceMode> piece_mode_;
    PiecePages* pages_;
};

} // namespace korvel
