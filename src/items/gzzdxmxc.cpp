/*
 * Lists the deletable salary items and drops the chosen one after a confirmation. Each refresh
 * goes through list_items(), which ends by clearing the choice, so that chosen_, the name box and
 * the button stay in step.
 */
#include "items/gzzdxmxc.h"

#include "items/item_deletion.h"
#include "model/items.h"

namespace korvel {

gzzdxmxc::gzzdxmxc(const Context& context) : Window(context, "gzzdxmxc", "删除工资项目")
{
    chosen_name_->setReadOnly(true);
    QGroupBox* notes = group(
        "说明", vbox({count_, note("2、在删除工资项目时，会造成工资项目数据资料丢失，请慎重操作该模块。")}));
    set_content(
        vbox({heading("工资项目删除"), grow(hbox({grow(vbox({"系统已有的工资项目列表", grow(items_)})),
                                                  grow(vbox({notes, "您删除的工资项目为：", chosen_name_,
                                                             spring(), hbox({spring(), delete_})}))}))}));
    prefer_size({600, 440});

    on(items_, &ListBox::chosen, [this](int row) { choose(items_->datum(row).toString()); });
}

bool gzzdxmxc::opening()
{
    // Declining ends the opening before any list is built.
    if (!confirm("您确定需要【删除】系统已经存在的工资项目吗？\n"
                 "提示：删除工资项目【一定】会造成所删除项目的工资资料丢失，请慎重操作！",
                 title::kind))
        return false;
    list_items();
    return true;
}

void gzzdxmxc::reactivated()
{
    // Rebuilding discards the operator's choice, so it is done only when the deletable columns
    // differ from those last listed.
    if (deletable_columns(session().salary_columns()) != listed_)
        list_items();
}

void gzzdxmxc::list_items()
{
    const Columns columns = session().salary_columns();
    listed_ = deletable_columns(columns);
    items_->clear();
    // The placeholder has no column behind it, whereas the lines below carry their column as the
    // datum that the constructor's handler reads back.
    if (columns.size() <= fixed_column_count)
        items_->add("本系统无工资项目");
    // The tooltip tells two items of one display name apart.
    for (const QString& column : std::as_const(listed_))
        items_->add(zhuhuan_ziduan(column), column)->setToolTip(column);
    count_->setText(QString("1、本系统有【%1】个可删除的工资项目。").arg(listed_.size()));
    // The previous choice may name a column that is gone. An empty one keeps the button disabled.
    choose({});
}

void gzzdxmxc::choose(const QString& column)
{
    chosen_ = column;
    chosen_name_->setText(zhuhuan_ziduan(column));
    delete_->setEnabled(!column.isEmpty());
}

void gzzdxmxc::delete_chosen()
{
    // Taken now because list_items() empties chosen_, and the closing message still needs the
    // name.
    const QString name = zhuhuan_ziduan(chosen_);
    if (!confirm(QString("您确定想删除名称为【%1】的工资项目吗？\n"
                         "特别提示：工资项目一旦删除，不仅不能恢复，而且会造成【%1】"
                         "项目所有员工的工资资料丢失，请慎重操作！")
                     .arg(name),
                 title::sincere))
        return;
    // Items that a feature needs are listed like the others; the operator learns the reason here,
    // and nothing is dropped.
    if (const auto reason = reason_to_keep(chosen_, session().features)) {
        inform(*reason, "特别提示", Icon::stop);
        list_items();
        return;
    }
    delete_item(session(), chosen_);
    list_items();
    inform("名称为【" + name + "】的工资项目已经从系统中删除！", title::kind);
}

} // namespace korvel
