#include "staff/shanqury.h"

#include "staff/staff_records.h"

namespace korvel {

shanqury::shanqury(const Context& context)
    : StaffWindow(context, {StaffForm::deleting,
                            "shanqury",
                            "删除人员",
                            "员工资料【删除】",
                            {"Command1", "将该员工的资料从本系统中【删除】", {}, "rygli.ico"}})
{
    action().setEnabled(false);
}

void shanqury::choose(const ShownRow& line)
{
    show_stored(line);
    action().setEnabled(true);
}

void shanqury::act()
{
    const EmployeeKey key = chosen().value();
    if (!confirm("您确定将" + described(key) + "的员工的资料从本系统中删除吗？", title::kind))
        return;
    delete_employee(session(), key);
    inform(described(key) + "员工的资料已经从本系统删除！");
    reset();
    action().setEnabled(false);
}

} // namespace korvel
