/*
 * Changes an employee picked from the month's list. `choose` remembers the rows behind the line
 * and fills the form, and `act` rewrites those remembered rows. The name and number can therefore
 * be changed too, since the rows are not looked up by what was typed.
 */
#include "staff/xiugairy.h"

#include "model/names.h"
#include "staff/staff_proposals.h"

namespace korvel {

xiugairy::xiugairy(const Context& context)
    : StaffEditor(context,
                  {StaffForm::modifying,
                   "xiugairy",
                   "修改人员",
                   "员工资料【修改】",
                   {"Command1", "保存", "将以上修改的资料保存到系统中", "baocun.gif"}},
                  "修改员工资料")
{
    action().setEnabled(false);
}

bool xiugairy::opening()
{
    if (!StaffEditor::opening())
        return false;
    if (database().count(tables::korvelgz) == 0)
        combo(col::number).addItem(first_staff_number);
    else
        combo(col::number).set_entries_when_needed([this] { return numbers_of_all_months(database()); });
    return true;
}

void xiugairy::choose(const ShownRow& line)
{
    chosen_rows_ = chosen_rows(session(), line);
    show_stored(line);
    const QList<PieceMode> used = show_piece_state(line.employee);
    for (const PieceMode mode : piece_modes) {
        pages().load(mode, line.employee);
        // An employee with lines in one mode can only stay in that mode; one with no lines may
        // take any.
        piece_option(mode).setEnabled(used.isEmpty() || used.contains(mode));
    }
    action().setEnabled(true);
}

void xiugairy::act()
{
    const QString who = described(typed_key());
    if (!confirm("您确定将" + who + "的员工的修改资料保存到本系统中吗？", title::kind))
        return;
    modify_employee(session(), chosen_rows_, record());
    inform(who + "员工的修改资料已经保存到本系统中！");
    reset();
    // `chosen_rows_` still holds the saved employee's rows, so saving stays off until another line
    // is chosen.
    action().setEnabled(false);
}

} // namespace korvel
