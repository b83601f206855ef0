/*
 * Browses, prints and exports piece wages by a tree of branches, categories and products. Each
 * node that stands for a list carries a PieceSelection, from which choose_node gets the list, the
 * grid's columns and the title. The outputs take what the grid and the title box hold at that
 * moment, and shown_ tells them whether there is a list and of which branch.
 */
#include "printing/jjgzlldy.h"

#include "model/output/print_layout.h"
#include "ui/export_steps.h"
#include "ui/look.h"
#include "ui/print_report.h"

namespace korvel {
namespace {

QString node_text(const QString& category_or_product)
{
    return "按【" + category_or_product + "】浏览打印工资";
}

std::vector<GridColumn> grid_columns(const Table& list, const PieceBranch& branch)
{
    std::vector<GridColumn> columns;
    for (const Column& column : list.columns())
        columns.push_back({column.name});
    // Such a branch has its amount in the last column, so the list must have at least one column
    // here.
    if (branch.mode)
        columns.back().header = "计件工资额";
    return columns;
}

} // namespace

jjgzlldy::jjgzlldy(const Context& context) : Window(context, "jjgzlldy", "计件工资浏览打印")
{
    QPushButton* print =
        button({"Command1", "打印工资表", "打印工资表", "dayin.ico"}, [this] { print_list(); });
    QPushButton* excel = button({"Command2", "形成Excel编辑表格", "形成Excel编辑表格", "xiangmu.ico"},
                                [this] { export_list(); });
    on(tree_, &Tree::chosen, [this] { choose_node(); });
    tree_->setFixedWidth(320);
    grid_->lock_columns(2);

    set_content(vbox({heading("打印计件工资表"), grow(hbox({tree_, grow(grid_)})),
                      hbox({"标题：", grow(title_), print, excel})}));
    prefer_size({1080, 560});
    setWindowIcon(picture("dayin.ico"));
}

bool jjgzlldy::opening()
{
    const QStringList categories = piece_categories(session());
    for (const PieceBranch& branch : piece_branches())
        add_branch(branch, categories);
    return true;
}

// Repeats all products of the branch under every category. Two categories and three products make
// 1 + 2 + 6 = 9 nodes, and a branch without a mode has one more, for all employees.
void jjgzlldy::add_branch(const PieceBranch& branch, const QStringList& categories)
{
    Tree::Node* root = tree_->add(nullptr, branch.heading);
    if (!branch.mode)
        tree_->add(root, "浏览打印计件工资（全部员工）", PieceSelection{branch});
    // Fetched once for each branch, as the products depend on it, while the categories are shared
    // by all branches.
    const QStringList products = piece_products(session(), branch);
    for (const QString& category : categories) {
        Tree::Node* node = tree_->add(root, node_text(category), PieceSelection{branch, category});
        for (const QString& product : products)
            tree_->add(node, node_text(product), PieceSelection{branch, category, product});
    }
}

void jjgzlldy::choose_node()
{
    // Cleared before the selection is looked at, so that after a click on a branch heading, which
    // carries none, printing and export do nothing.
    shown_.reset();
    grid_->show_table({});
    const auto* selection = tree_->current<PieceSelection>();
    if (!selection)
        return title_->setText(session().gz_qjbl1 + "计件工资表");

    const Table list = piece_list(session(), *selection);
    shown_ = selection->branch;
    grid_->show_table(list, grid_columns(list, *shown_));
    title_->setText(piece_list_title(session().gz_qjbl1, *selection));
}

void jjgzlldy::print_list()
{
    if (!shown_)
        return;
    ReportVariables variables = titled(session(), title_->value());
    // Added to the variables that titled supplies, because this text depends on the branch and not
    // on the session or the title.
    variables.insert("dy_fw", shown_->jllfw1);
    print_report(context(), {shown_->report, grid_->table(), variables});
}

void jjgzlldy::export_list()
{
    if (shown_)
        export_plain_copy(context(), grid_->table(), title_->value());
}

} // namespace korvel
