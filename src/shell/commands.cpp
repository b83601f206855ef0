/*
 * Holds the fixed table that links command names to what they start. An entry carries a factory
 * for a window or a function to run, and a gate that ties it to a switch of the session. The tree
 * and the menus know a command only by its name; the main window looks that name up, asks whether
 * the command is offered and then calls the function pointer. The table itself never changes, so
 * references into it stay valid for the whole run.
 */
#include "shell/commands.h"

#include "admin/caozshm.h"
#include "admin/danweizl.h"
#include "admin/dlmashed.h"
#include "admin/guanyubxt.h"
#include "admin/gzsjkzlcx.h"
#include "admin/gzsjzlbc.h"
#include "admin/gzxtsjqli.h"
#include "admin/lianxiwm.h"
#include "attendance/kq_gzjscx.h"
#include "attendance/kq_jcsjsd.h"
#include "attendance/kq_jgllcx.h"
#include "entry/grsdsjs.h"
#include "entry/grsdsslxg.h"
#include "entry/gzfxmbj.h"
#include "entry/gzjsxmbj.h"
#include "entry/tianjiagz.h"
#include "items/gzdrexwj.h"
#include "items/gzxmzdxz.h"
#include "items/gzzdxmxc.h"
#include "performance/jx_gzjscx.h"
#include "performance/jx_jcqlsd.h"
#include "performance/jx_yjllcx.h"
#include "platform/base/system.h"
#include "printing/gzdygsxz.h"
#include "printing/gzdyhuiz.h"
#include "printing/gzdyqbu.h"
#include "printing/gzdyyhzh.h"
#include "printing/gzsdsbbdy.h"
#include "printing/jjgzlldy.h"
#include "query/gz_tydycx.h"
#include "query/gzaryll.h"
#include "staff/shanqury.h"
#include "staff/tianjiary.h"
#include "staff/xiugairy.h"
#include "staff/ygzldycx.h"
#include "summary/gzfafang.h"
#include "summary/gztongji.h"
#include "summary/period_browser.h"

#include <algorithm>
#include <stdexcept>

namespace korvel {
namespace {

// The lambda captures nothing, so it converts to the plain function pointer that Command holds and
// the table can be constexpr. No window is built until that pointer is called with a context.
template <class Opened>
constexpr Command window(const char* name, Gate gate = Gate::none)
{
    return {name, gate, [](const Context& context) -> std::unique_ptr<Window> {
                return std::make_unique<Opened>(context);
            }};
}

// The same entry with the pop-up flag set. The main window calls withhold_bjykjcd on windows whose
// entry leaves the flag false.
template <class Opened>
constexpr Command editing_window(const char* name, Gate gate = Gate::none)
{
    Command command = window<Opened>(name, gate);
    command.edit_popup = true;
    return command;
}

// make_window stays null, so a caller must test `program` before it reaches for the factory.
constexpr Command program(const char* name, void (*run)(const Context&))
{
    return {.name = name, .program = run};
}

void calculator(const Context& context)
{
    if (!start_calculator())
        context.dialogs.tell({"没有找到可以启动的计算器程序！"});
}

// A lookup takes the first match, so a name may stand here only once; the order serves the reader
// alone. An entry needs a factory or a program, except quit_command, which has neither and must be
// handled by the main window before it calls one of them.
constexpr Command commands[] = {
    // Salary entry
    editing_window<tianjiagz>("tianjiagz"),
    editing_window<gzfxmbj>("gzfxmbj"),
    editing_window<gzjsxmbj>("gzjsxmbj"),
    window<grsdsjs>("grsdsjs", Gate::income_tax),
    window<grsdsslxg>("grsdsslxg", Gate::income_tax),

    // Printing
    window<gzdyqbu>("gzdyqbu"),
    window<gzdyhuiz>("gzdyhuiz"),
    editing_window<gzdyyhzh>("gzdyyhzh"),
    editing_window<gzsdsbbdy>("gzsdsbbdy", Gate::income_tax),
    window<gzdygsxz>("gzdygsxz"),
    window<jjgzlldy>("jjgzlldy"),

    // Query
    editing_window<gzaryll>("gzaryll"),
    editing_window<gz_tydycx>("gz_tydycx"),

    // Summary
    window<qbgzsjll>("qbgzsjll"),
    window<qbgzsjtj>("qbgzsjtj"),
    editing_window<gzfafang>("gzfafang"),
    editing_window<gztongji>("gztongji"),

    // Staff
    editing_window<tianjiary>("tianjiary"),
    editing_window<xiugairy>("xiugairy"),
    editing_window<shanqury>("shanqury"),
    program("ygzldycx", ygzldycx),

    // Items
    editing_window<gzxmzdxz>("gzxmzdxz"),
    editing_window<gzzdxmxc>("gzzdxmxc"),
    program("drexcwj", drexcwj),
    window<gzdrexwj>("gzdrexwj"),

    // Performance
    editing_window<jx_jcqlsd>("jx_jcqlsd", Gate::performance),
    editing_window<jx_gzjscx>("jx_gzjscx", Gate::performance),
    editing_window<jx_yjllcx>("jx_yjllcx", Gate::performance),

    // Attendance
    editing_window<kq_jcsjsd>("kq_jcsjsd", Gate::attendance),
    editing_window<kq_gzjscx>("kq_gzjscx", Gate::attendance),
    editing_window<kq_jgllcx>("kq_jgllcx", Gate::attendance),

    // Settings, data and help
    window<gzsjzlbc>("gzsjzlbc"),
    window<gzsjkzlcx>("gzsjkzlcx"),
    window<gzxtsjqli>("gzxtsjqli"),
    editing_window<dlmashed>("dlmashed"),
    editing_window<danweizl>("danweizl"),
    editing_window<caozshm>("caozshm"),
    window<guanyubxt>("guanyubxt"),
    window<lianxiwm>("lianxiwm"),

    // The shell's own
    program("calculator", calculator),
    {quit_command},
};

} // namespace

bool Command::is_offered(const Session& session) const
{
    // The switches are read at each call, so the answer can change during a run. With gz_qjblsds
    // false, grsdsjs is not offered, while gzdyqbu, which has no gate, still is.
    switch (gate) {
    case Gate::income_tax:
        return session.gz_qjblsds;
    case Gate::performance:
        return session.features.sfyhsjxgz1;
    case Gate::attendance:
        return session.features.sfyhskqzl1;
    case Gate::none:
        break;
    }
    return true;
}

std::span<const Command> all_commands()
{
    return commands;
}

const Command& find_command(const QString& name)
{
    const auto* found =
        std::ranges::find_if(commands, [&](const Command& each) { return name == each.name; });
    // An unknown name is a mistake in the program and not in the data. Under gzzcd::run this
    // exception ends the program with the general error message, so a new menu or tree entry needs
    // its line in the table first.
    if (found == std::end(commands))
        throw std::out_of_range("no command " + name.toStdString());
    return *found;
}

} // namespace korvel
