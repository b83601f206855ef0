#pragma once

#include "staff/staff_editor.h"

namespace korvel {

/// Adding an employee, or overwriting one of the same name and number.
class tianjiary : public StaffEditor {
public:
    explicit tianjiary(const Context& context);

    bool opening() override;

private:
    void choose(const ShownRow& line) override;
    void act() override;
    void piece_mode_chosen(PieceMode mode) override;
    void ask_and_add();
    void propose_number();
};

} // namespace korvel
