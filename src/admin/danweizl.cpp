/*
 * Edits the unit record through a table that ties each caption to a field. The constructor makes a
 * box for each entry, opening() fills the boxes from the database, and store() writes them back
 * and closes the window.
 */
#include "admin/danweizl.h"

#include <array>

namespace korvel {
namespace {

// A further entry here is enough to show, load and store another text field of the record.
constexpr std::array details{
    std::pair{"单位名称：", &UnitRecord::name},      std::pair{"单位地址：", &UnitRecord::address},
    std::pair{"联系电话：", &UnitRecord::telephone}, std::pair{"操作者姓名：", &UnitRecord::operator_name},
    std::pair{"开户银行：", &UnitRecord::bank},      std::pair{"操作者职务：", &UnitRecord::operator_title},
};

} // namespace

danweizl::danweizl(const Context& context) : Window(context, "danweizl", "单位基本资料")
{
    std::vector<FormLine> lines;
    for (const auto& [caption, detail] : details) {
        auto* box = new TextBox({});
        boxes_.emplace_back(box, detail);
        lines.push_back({caption, box});
    }
    set_content(vbox({heading("单位基本资料设定"), form(lines), spring(),
                      hbox({spring(), button({.caption = "确定"}, [this] { store(); })})}));
    prefer_size({480, 290});
}

bool danweizl::opening()
{
    const UnitRecord unit = unit_record(database());
    for (const auto& [box, detail] : boxes_)
        box->setText(unit.*detail);
    return true;
}

void danweizl::store()
{
    // Starts from a new record, not from the stored one: a field without an entry in the table
    // above would be saved with its default value.
    UnitRecord unit;
    for (const auto& [box, detail] : boxes_)
        unit.*detail = box->value();
    store_unit_record(database(), unit);
    inform("资料保存完毕！", title::kind);
    close_window();
}

} // namespace korvel
