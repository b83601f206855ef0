/*
 * Adds an employee from the form, or overwrites a known one after a second question. `act` checks
 * the entries, `ask_and_add` asks and stores, and the window then starts afresh with a new number
 * proposed. Choosing a listed employee fills the form from his staff row.
 */
#include "staff/tianjiary.h"

#include "model/names.h"
#include "staff/staff_proposals.h"

namespace korvel {

tianjiary::tianjiary(const Context& context)
    : StaffEditor(context,
                  {StaffForm::adding,
                   "tianjiary",
                   "添加人员",
                   "员工资料【添加】",
                   {"Command1", "保存", "将以上资料添加到系统中", "baocun.gif"}},
                  "添加员工资料")
{
    learn_typed_entries(col::category);
}

bool tianjiary::opening()
{
    if (!StaffEditor::opening())
        return false;
    if (session().features.sfyhsjxgz1) {
        footnote().setText(
            "   特别提示：您已设定核算绩效工资！请在【岗位名称】栏设置员工的岗位，以正确核算绩效工资。");
    }
    const Table month = session().salary_rows({col::number});
    if (month.empty())
        combo(col::number).addItem(first_staff_number);
    else
        combo(col::number).set_entries(month.distinct(col::number));
    propose_number();
    return true;
}

void tianjiary::choose(const ShownRow& line)
{
    form().clear();
    if (const Table staff = rows_of_employee(session(), tables::korvelry, line.employee); !staff.empty())
        form().show_row(staff[0]);
    else
        combo(col::seniority).set_value("0");
    show_piece_state(line.employee);
}

void tianjiary::piece_mode_chosen(PieceMode mode)
{
    // Without a chosen line there is no key to load piece-rate lines for, so the pages stay as
    // they are.
    if (const auto key = chosen())
        pages().load(mode, *key);
}

void tianjiary::act()
{
    if (typed_key().name.isEmpty() || combo(col::category).value().isEmpty())
        return;
    ask_and_add();
    // The reset follows whether the record was stored or a question was answered with no. The
    // number is proposed after it, because the reset empties the form.
    reset();
    propose_number();
}

void tianjiary::ask_and_add()
{
    const QString who = described(typed_key());
    if (!confirm("您确定将" + who + "的员工资料添加到本系统中吗？", title::kind))
        return;
    const StaffRecord added = record();
    // Known means having a staff row. Someone with a staff row but no salary row this month still
    // brings up the second question.
    const bool known = !rows_of_employee(session(), tables::korvelry, added.key()).empty();
    if (known && !confirm(who + "的员工资料本系统已经存在，覆盖吗？", title::kind))
        return;
    add_employee(session(), added);
    inform(who + "的员工资料已经添加到本系统中！");
}

void tianjiary::propose_number()
{
    if (const auto next = next_staff_number(database())) {
        combo(col::number).addItem(*next);
        combo(col::number).set_value(*next);
    }
}

} // namespace korvel
