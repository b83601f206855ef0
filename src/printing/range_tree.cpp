/*
 * Fills a tree with the ranges for which the salary table can be printed. The salary rows are read
 * once and passed to the branches that list values, so these agree with each other. A node that
 * can be chosen carries a SalaryRange, a TestedTotal or a RangeTreeAction, while a heading carries
 * nothing; whoever handles a choice has to tell these types apart.
 */
#include "printing/range_tree.h"

#include "model/salary_month.h"
#include "printing/salary_ranges.h"
#include "ui/look.h"

namespace korvel {
namespace {

/// A column by whose values the staff can be divided.
struct Division {
    QString column;
    // Goes into the texts of the range, while `column` is what the rows are tested by.
    QString word;
    QString heading;
    QString node; ///< "%1" stands for the value
};

// A grade of 3 shows as "打印级别为【3级】人员工资表". The 级 belongs to the node's text; the range still
// compares with "3".
const Division divisions[] = {
    {col::title, "职务", "按职务打印工资表", "打印职务为【%1】人员工资表"},
    {col::post, "岗位", "按岗位打印工资表", "打印岗位为【%1】人员工资表"},
    {col::grade, "级别", "按级别打印工资表", "打印级别为【%1级】人员工资表"},
};

void add_categories(Tree& tree, const Table& rows)
{
    Tree::Node* branch = tree.add(nullptr, "打印工资表（按员工类别）");
    // Stands outside the loop, so it is offered even when the rows have no category.
    tree.add(branch, "打印全部人员工资表", all_staff_range());
    for (const QString& category : values_in(rows, col::category))
        tree.add(branch, "打印【" + category + "】人员工资表", category_range(category));
    branch->setExpanded(true);
}

void add_division(Tree& tree, Tree::Node* parent, const Division& division, const Table& rows)
{
    Tree::Node* branch = tree.add(parent, division.heading);
    for (const QString& value : values_in(rows, division.column))
        tree.add(branch, division.node.arg(value), value_range(division.column, division.word, value));
}

bool has_piece_rows(const Session& session)
{
    // One row in either table is enough, and the second table is asked only when the first has
    // none for the month.
    return session.database().any(tables::cpjjgzzk, session.in_salary_month(tables::cpjjgzzk)) ||
           session.database().any(tables::gsjjgzzk, session.in_salary_month(tables::gsjjgzzk));
}

void add_other_divisions(Tree& tree, const Session& session, const Table& rows)
{
    Tree::Node* branch = tree.add(nullptr, "打印工资表（按其他分类）");
    // The outer loop runs over the table's columns, so the divisions follow their order and not
    // that of `divisions`. A division whose column is absent gets no heading at all.
    for (const Column& column : rows.columns()) {
        for (const Division& division : divisions) {
            if (column.is_named(division.column))
                add_division(tree, branch, division, rows);
        }
        // The column alone is not enough: without piece rows in the month there would be nothing
        // to browse.
        if (column.is_named(col::piece_pay) && has_piece_rows(session))
            tree.add(branch, "按计件工资打印工资表", RangeTreeAction::browse_piece_pay);
    }
    branch->setExpanded(true);
}

void add_amounts(Tree& tree)
{
    // These nodes carry a total and not yet a range; `amount_range` also needs an `AmountTest` to
    // make one.
    Tree::Node* branch = tree.add(nullptr, "打印工资表（按工资数额）");
    tree.add(branch, "按实发工资数打印工资表", TestedTotal{col::net_pay, "实发工资"});
    tree.add(branch, "按应发工资数打印工资表", TestedTotal{col::gross_pay, "应发工资"});
    tree.add(branch, "按扣发工资数打印工资表", TestedTotal{col::deductions, "扣发工资"});
    branch->setExpanded(true);
}

} // namespace

void fill_range_tree(Tree& tree, const Session& session)
{
    const Table rows = session.salary_rows();
    tree.add(nullptr, "打印工资项目选择")->setIcon(0, picture("dayin.ico"));
    add_categories(tree, rows);
    add_other_divisions(tree, session, rows);
    add_amounts(tree);
    tree.add(nullptr, "退出本模块", RangeTreeAction::leave)->setIcon(0, picture("tuqu.ico"));
}

} // namespace korvel
