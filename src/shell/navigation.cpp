/*
 * Builds the fixed lists of commands that the shell offers, as trees of text, command, picture and
 * children. A caller gets a reference to a list that is built at the first call and stays
 * unchanged until the program ends. A leaf ties its words to a command string, and that string is
 * what matters to the code, since the same command goes under different words in different lists.
 * The lists are written out independently, so a new, renamed or dropped command has to be followed
 * through all four.
 */
#include "shell/navigation.h"

#include "shell/commands.h"

namespace korvel {
namespace {

// All four fields stay empty, and the empty text is what marks the line. The pop-up list takes
// copies of this object, so one serves for every gap.
const Entry separator;

// Puts a heading above its children. The command stays empty, so a branch made here names no gate.
// An entry that needs both a command and children has to be written out in braces, as korvelzcd()
// does once.
Entry branch(const QString& text, const QString& picture, const Entries& children)
{
    return {text, {}, picture, children};
}

// For headings without a picture. The empty braces become an empty QString, and the third argument
// selects the overload above, so this does not call itself.
Entry branch(const QString& text, const Entries& children)
{
    return branch(text, {}, children);
}

} // namespace

// clang-format off
const Entries& tree_entries()
{
    // The leaves inside the branches carry no picture, while the calculator and quit entries at
    // the end do. The language builds a local static once, even when several threads call, and
    // keeps it at one address, so a reference to an entry stays valid after the call.
    static const Entries entries{
        branch("编辑工资", {
            {"按员工编辑工资", "tianjiagz"},
            {"按工资项目编辑工资", "gzfxmbj"},
            {"按需计算的工资项目编辑工资", "gzjsxmbj"},
            {"计算代扣个人所得税", "grsdsjs"},
            {"编辑计算绩效工资", "jx_gzjscx"},
            {"日常考勤资料管理", "kq_gzjscx"},
        }),
        branch("浏览及打印工资", {
            {"浏览及打印表格", "gzdyqbu"},
            {"工资分类汇总资料打印", "gzdyhuiz"},
            {"银行信息资料打印", "gzdyyhzh"},
            {"代扣代缴个人所得税打印", "gzsdsbbdy"},
            {"单个员工浏览打印", "gzaryll"},
            {"浏览全部工资表", "qbgzsjll"},
            {"浏览打印绩效工资表", "jx_yjllcx"},
            {"浏览打印考勤资料表", "kq_jgllcx"},
            {"综合浏览打印工资表", "gz_tydycx"},
        }),
        branch("工资发放统计", {
            {"工资发放管理", "gzfafang"},
            {"工资资料统计", "gztongji"},
            {"全年工资资料统计汇总", "qbgzsjtj"},
        }),
        branch("员工资料管理", {
            {"添加员工资料", "tianjiary"},
            {"修改员工资料", "xiugairy"},
            {"删除员工资料", "shanqury"},
            {"打印员工资料", "ygzldycx"},
        }),
        branch("工资项目管理", {
            {"新建工资项目", "gzxmzdxz"},
            {"删除工资项目", "gzzdxmxc"},
            {"从Excel文件导入工资资料", "drexcwj"},
            {"修改个人所得税税率表", "grsdsslxg"},
        }),
        branch("基础数据管理", {
            {"工资报表格式设定", "gzdygsxz"},
            {"绩效工资基础资料设定", "jx_jcqlsd"},
            {"考勤核算基础资料设定", "kq_jcsjsd"},
        }),
        branch("系统数据管理", {
            {"数据保存与恢复", "gzsjzlbc"},
            {"整理工资字库", "gzsjkzlcx"},
            {"清理系统存在的数据", "gzxtsjqli"},
            {"登录密码设定", "dlmashed"},
            {"单位基本资料设定", "danweizl"},
        }),
        branch("关于...", {
            {"简要操作说明", "caozshm"},
            {"关于本系统", "guanyubxt"},
            {"联系我们", "lianxiwm"},
        }),
        {"计算器.", "calculator", "jisuan.ico"},
        {"退出本系统", quit_command, "tuqu.ico"},
    };
    return entries;
}

// Offers the same commands as tree_entries(), partly in another order and under other words:
// gzdyhuiz is "工资分类汇总资料打印" there and "打印分类汇总报表" here. A change of wording touches one list, a
// change of a command string both.
const Entries& korvelzcd()
{
    // The tax entry grsdsjs has a command and a child as well. As a branch it runs nothing but
    // takes that command's gate, and the child of the same name is what runs it. Of the five plain
    // entries at the end, three repeat commands from the branches (tianjiagz, kq_gzjscx,
    // gz_tydycx); calculator and quit_command appear only there.
    static const Entries entries{
        branch("编辑工资", {
            {"按员工编辑工资", "tianjiagz", "bianji.gif"},
            {"按工资项目编辑工资", "gzfxmbj", "bianji.gif"},
            {"按需计算的工资项目编辑工资", "gzjsxmbj", "bianji.gif"},
            {"计算代扣个人所得税", "grsdsjs", "jisun.gif", {{"计算代扣个人所得税", "grsdsjs"}}},
            {"编辑绩效工资", "jx_gzjscx", "rygli.ico"},
            {"日常考勤资料管理", "kq_gzjscx", "gzriqi.ico"},
        }),
        branch("浏览及打印工资", {
            {"浏览及打印表格", "gzdyqbu", "dayin.gif"},
            {"打印分类汇总报表", "gzdyhuiz", "dayin.gif"},
            {"打印银行信息资料", "gzdyyhzh", "dayin.gif"},
            {"打印代扣代缴个人所得税", "gzsdsbbdy", "dayin.ico"},
            {"单个员工浏览打印", "gzaryll", "chazhao.gif"},
            {"浏览全部工资", "qbgzsjll", "chazhao.gif"},
            {"浏览打印绩效工资", "jx_yjllcx", "crdfle04.ico"},
            {"浏览打印考勤资料", "kq_jgllcx", "crdfle04.ico"},
            {"综合浏览打印工资表", "gz_tydycx", "dayin.ico"},
        }),
        branch("工资发放统计", {
            {"工资发放管理", "gzfafang", "fafang.gif"},
            {"工资资料统计", "gztongji", "jisun.gif"},
            {"全年工资资料统计汇总", "qbgzsjtj", "liulan1.ico"},
        }),
        branch("员工资料管理", {
            {"添加员工资料", "tianjiary", "lianxi.gif"},
            {"修改员工资料", "xiugairy", "face03.ico"},
            {"删除员工资料", "shanqury", "tubiao1.ico"},
            {"打印员工资料", "ygzldycx", "dayin.gif"},
        }),
        branch("工资项目管理", {
            {"新建工资项目", "gzxmzdxz", "xingmu.gif"},
            {"删除工资项目", "gzzdxmxc", "xingmu.gif"},
            {"从Excel文件导入工资资料", "drexcwj", "fangx2.ico"},
            {"修改个人所得税税率表", "grsdsslxg", "tubiao3.ico"},
        }),
        branch("基础资料管理", {
            {"工资报表格式设定", "gzdygsxz", "dayin.ico"},
            {"考勤核算资料设定", "kq_jcsjsd", "face03.ico"},
            {"绩效工资基础资料设定", "jx_jcqlsd", "rygli.ico"},
        }),
        branch("系统资料管理", {
            {"资料转存与恢复", "gzsjzlbc", "baocun.gif"},
            {"整理工资字库", "gzsjkzlcx", "tubiao3.ico"},
            {"清理工资资料", "gzxtsjqli", "shezhi.ico"},
            {"登录密码设定", "dlmashed", "mima.gif"},
            {"单位基本资料设定", "danweizl", "xiangmu.ico"},
        }),
        branch("关于...", {
            {"操作说明", "caozshm", "banzhu.gif"},
            {"关于本系统", "guanyubxt", "help.ico"},
            {"联系我们", "lianxiwm", "lianxi.gif"},
        }),
        {"添加工资", "tianjiagz"},
        {"日常考勤资料管理", "kq_gzjscx"},
        {"打印工资", "gz_tydycx"},
        {"计算器", "calculator"},
        {"退出本系统", quit_command},
    };
    return entries;
}

// A shorter choice than the main menu: it has, for example, no statistics (gztongji), no import
// from Excel (drexcwj) and no password setting (dlmashed).
const Entries& zhuomkjcd()
{
    // Separators divide the groups, so entries without one between them belong together, such as
    // the branch for salary items and gzsjkzlcx after it. The command gz_tydycx is listed twice on
    // purpose of reach: inside the printing branch and again at the top level. The branches use
    // the overload with a picture.
    static const Entries entries{
        branch("编辑工资", "bianji.gif", {
            {"按员工编辑工资", "tianjiagz", "lianxi.gif"},
            {"按工资项目编辑工资", "gzfxmbj", "xingmu.gif"},
            {"按需计算的工资项目编辑工资", "gzjsxmbj", "liulan1.ico"},
            {"编辑绩效工资", "jx_gzjscx", "rygli.ico"},
            {"日常考勤资料管理", "kq_gzjscx", "djs_ico.ico"},
        }),
        separator,
        branch("浏览及打印工资", "dayin.gif", {
            {"浏览及打印表格", "gzdyqbu", "dayin.gif"},
            {"打印分类汇总表", "gzdyhuiz", "dayin.gif"},
            {"打印银行信息资料", "gzdyyhzh", "dayin.ico"},
            {"单个员工浏览打印", "gzaryll", "chazhao.gif"},
            {"浏览全部工资", "qbgzsjll", "liulan.gif"},
            {"浏览打印绩效工资", "jx_yjllcx", "dayin.ico"},
            {"浏览打印考勤资料", "kq_jgllcx", "crdfle04.ico"},
            {"综合浏览打印工资表", "gz_tydycx", "dayin.ico"},
        }),
        separator,
        {"工资发放管理", "gzfafang", "fafang.gif"},
        separator,
        branch("员工资料管理", "face03.ico", {
            {"添加员工资料", "tianjiary", "lianxi.gif"},
            {"修改员工资料", "xiugairy", "lianxi.gif"},
            {"删除员工资料", "shanqury", "tuqu.ico"},
            {"打印员工资料", "ygzldycx", "dayin.ico"},
        }),
        separator,
        branch("工资项目管理", "xingmu.gif", {
            {"新建工资项目", "gzxmzdxz", "xingmu.gif"},
            {"删除工资项目", "gzzdxmxc", "xiangmu1.ico"},
        }),
        {"整理工资字库", "gzsjkzlcx", "xiangmu.ico"},
        separator,
        {"资料转存与恢复", "gzsjzlbc", "baocun.gif"},
        {"修改个人所得税税率", "grsdsslxg", "tubiao3.ico"},
        separator,
        {"计算器", "calculator", "jisun.gif"},
        separator,
        {"综合浏览打印工资表", "gz_tydycx", "crdfle04.ico"},
        separator,
        {"退出本系统", quit_command, "tuqu.ico"},
    };
    return entries;
}

// The order is the order of work, and tips_page() numbers the entries by their position.
const Entries& first_steps()
{
    // tips_page() has four ordinals, so a fifth entry here would read past the end of that list.
    // It also keeps references to these entries in its button handlers, which is why they must
    // live in a static and not in a temporary.
    static const Entries entries{
        {"添加工资项目", "gzxmzdxz"},
        {"添加员工", "tianjiary"},
        {"编辑员工工资", "tianjiagz"},
        {"浏览及打印员工工资", "gz_tydycx"},
    };
    return entries;
}
// clang-format on

} // namespace korvel
