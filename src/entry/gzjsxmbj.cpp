/*
 * Edits the inputs from which calculated earnings such as piece pay and overtime pay are worked
 * out. Choosing a child node of the tree sets jlmc1 and shows either a grid of the item's inputs
 * or, for piece pay under a session setting, two tabs of product pages. pages_shown() tells which
 * view is active and steers assigning and saving to the matching method. A uniform value changes
 * only the rows on view until they are saved. The input box for it is rebuilt to fit each chosen
 * column.
 */
#include "entry/gzjsxmbj.h"

#include "model/items.h"
#include "model/names.h"

#include <QTabWidget>

namespace korvel {
namespace {

constexpr int uniform_box_width = 150;
constexpr int figure_width = 140;

std::vector<GridColumn> employee_columns()
{
    return {{.field = col::name, .header = "姓    名", .width = 120}, {.field = col::number, .width = 75}};
}

QString kind_of(PieceMode mode)
{
    return mode == PieceMode::by_product ? "产品" : "工时";
}

void give_everyone(Table& rows, const QString& column, const Value& value)
{
    for (const Row row : rows)
        row.set(column, value);
}

} // namespace

gzjsxmbj::gzjsxmbj(const Context& context) : Window(context, "gzjsxmbj", "计算项目编辑")
{
    save_ = button({"Command1", "保存", "保存本资料", "baocun.gif"},
                   [this] { pages_shown() ? save_product() : save_items(); });
    note_ = named("Label1", note("操作说明：\n 操作完表格内容，必须按【保存本系统】系统才能将资料保存。"));
    multiplier_line_ = container({}, hbox({"工资倍数：", multiplier_}));
    // A new category does not reload the rows. choose_node() reads it, so the view keeps the
    // former category's rows until a node is chosen again, and saving is disabled meanwhile.
    on(category_, &QComboBox::currentIndexChanged, [this] { save_->setEnabled(false); });
    on(tree_, &Tree::chosen, [this] { choose_node(); });
    grid_->lock_columns(2);

    set_content(
        vbox({heading("需要计算的工资项目编辑"),
              grow(hbox({vbox({hbox({"员工类别", grow(category_)}), grow(tree_)}),
                         grow(vbox({grow(grid_), grow(build_pages()), note_,
                                    hbox({build_uniform(), multiplier_line_, spring(), save_})}))}))}));
    prefer_size({1020, 580});
}

bool gzjsxmbj::opening()
{
    category_->fill(session());
    for (const CalculatedItem* item : calculated_items_of(session().salary_columns())) {
        Tree::Node* branch = tree_->add(nullptr, zhuhuan_ziduan(item->earning) + "项目编辑");
        // Only child nodes carry a Node. It points into the calculated items, which must therefore
        // outlive the tree and jlmc1.
        for (const CalculatedInput& input : item->inputs)
            tree_->add(branch, input.node_text, Node{item, &input});
    }
    tree_->expandAll();
    clear_view();
    set_uniform_mode(false);
    return true;
}

QWidget* gzjsxmbj::build_uniform()
{
    on_press(uniform_mode_, [this] {
        set_uniform_mode(uniform_mode_->isChecked());
        // Ticking the mode disables saving until the value is assigned. Unticking enables it again
        // only if there are rows to save.
        save_->setEnabled(!uniform_mode_->isChecked() && has_rows());
    });
    assign_ = button({{}, "确定赋值"}, [this] {
        if (!has_rows())
            return;
        save_->setEnabled(true);
        pages_shown() ? assign_to_product() : assign_to_items();
    });
    uniform_box_->setFixedWidth(uniform_box_width);
    return container("Container2", hbox({uniform_mode_, "请输入统一赋的值：", uniform_box_, unit_, assign_}));
}

QWidget* gzjsxmbj::build_pages()
{
    tabs_ = named("Cont_jj1", new QTabWidget);
    for (ProductPage* page : pages_) {
        tabs_->addTab(page, "按【" + kind_of(page->mode()) + "】计算计件工资");
        on(page->products(), &ListBox::chosen, [this, page](int row) { choose_product(*page, row); });
    }
    // Clicking or changing a tab clears that page's product selection, so that picking the same
    // product again counts as a new choice. The index is checked because Qt reports -1 when there
    // is no current tab.
    const auto unselect = [this](int page) {
        if (page >= 0)
            pages_.at(page)->products()->selectionModel()->clear();
    };
    on(tabs_, &QTabWidget::tabBarClicked, unselect);
    on(tabs_, &QTabWidget::currentChanged, unselect);
    return tabs_;
}

void gzjsxmbj::choose_node()
{
    // Clears everything first, so a branch node or an item without a column in the salary table
    // leaves an empty view and no chosen input.
    clear_view();
    multiplier_->follow_rule(database(), category_->value());
    const Node* node = tree_->current<Node>();
    if (!node || !database().has_column(tables::korvelgz, node->item->earning))
        return set_uniform_mode(false);

    jlmc1 = *node;
    const auto& [earning, inputs] = *node->item;
    // Both inputs of the item are loaded, since the grid shows them side by side, though only the
    // chosen one is edited.
    const Table rows =
        entered_rows(session(), tables::korvelgz, {inputs[0].column, inputs[1].column}, category_->choice());
    prepare_uniform(rows.column(node->input->column), node->input->unit, node->input->uniform_decimals);
    uniform_mode_->setEnabled(true);
    note_->setVisible(earning == col::piece_pay);
    multiplier_line_->setVisible(earning == col::overtime_pay);
    // Piece pay is entered by product only if the session says so; otherwise it uses the plain
    // grid like the other items.
    if (earning == col::piece_pay && sfjsdj_gz1(session()))
        show_pages();
    else
        show_item_grid(rows);
}

void gzjsxmbj::clear_view()
{
    jlmc1.reset();
    std::vector<GridColumn> columns = employee_columns();
    columns.push_back({.field = "项目名称", .width = figure_width});
    columns.push_back({.field = "工资标准", .width = figure_width});
    // An empty table with matching columns, so the grid shows its headers before anything is
    // chosen.
    Table nothing;
    for (const GridColumn& column : columns)
        nothing.add_column(Column::long_text(column.field));
    grid_->show_table(nothing, columns);
    tabs_->hide();
    grid_->show();
    note_->hide();
    multiplier_line_->hide();
    uniform_mode_->setEnabled(false);
    save_->setEnabled(false);
}

void gzjsxmbj::show_item_grid(const Table& rows)
{
    std::vector<GridColumn> columns = employee_columns();
    for (const CalculatedInput& input : jlmc1->item->inputs) {
        // Comparing addresses works because jlmc1->input points into this same list of inputs. The
        // chosen input is white and editable, the other cyan and locked.
        const bool edited = &input == jlmc1->input;
        columns.push_back({.field = input.column,
                           .header = zhuhuan_ziduan(input.column),
                           .editable = edited,
                           .width = figure_width,
                           .edit_popup = true,
                           .background = edited ? Qt::white : Qt::cyan});
    }
    grid_->show_table(rows, columns);
    save_->setEnabled(true);
}

void gzjsxmbj::show_pages()
{
    // Both pages are filled whichever tab is in front, and the flag tells them whether the piece
    // rate is the input being entered.
    for (ProductPage* page : pages_)
        page->fill(session(), category_->choice(), jlmc1->input->column == col::piece_rate);
    grid_->hide();
    tabs_->show();
}

void gzjsxmbj::choose_product(ProductPage& page, int row)
{
    // Hides the rows of both pages, not only the other one, before the chosen product is loaded.
    for (ProductPage* each : pages_)
        each->hide_rows();
    page.choose(session(), page.products()->datum(row).toString());
    prepare_uniform(page.rows()->column(page.uniform_figure().column), page.uniform_unit());
    save_->setEnabled(true);
}

bool gzjsxmbj::pages_shown() const
{
    // Asks for the explicit hidden state. isVisible() would also be false while the window itself
    // is not on screen, and the wrong view would then be taken for active.
    return !tabs_->isHidden();
}

ProductPage& gzjsxmbj::active_page() const
{
    return *pages_.at(tabs_->currentIndex());
}

bool gzjsxmbj::has_rows() const
{
    return pages_shown() ? pages_[0]->rows() || pages_[1]->rows() : jlmc1.has_value();
}

QString gzjsxmbj::display_name() const
{
    // Needs a chosen input; jlmc1 is dereferenced without a check.
    return zhuhuan_ziduan(jlmc1->input->column);
}

void gzjsxmbj::prepare_uniform(const Column& column, const QString& unit, int most_decimals)
{
    QLineEdit* box = nullptr;
    // The box takes no more decimals than the column keeps or the caller permits: a column with 4
    // decimals and a limit of 2 gives 2, and a limit of 0 gives whole numbers. Text columns limit
    // the length instead.
    if (column.is_number())
        box = new NumberBox("Text1", column.whole_digits(), std::min(column.decimals, most_decimals));
    else
        box = new TextBox("Text1", column.width);
    box->setFixedWidth(uniform_box_width);
    box->setAccessibleName(uniform_box_->accessibleName());
    box->setEnabled(uniform_mode_->isChecked());
    // replaceWidget() hands back the old layout item, which the caller must delete. The old box is
    // not deleted with it, so the next line does that while already pointing uniform_box_ at the
    // new one.
    delete uniform_box_->parentWidget()->layout()->replaceWidget(uniform_box_, box);
    delete std::exchange(uniform_box_, box);
    // The new box would otherwise come last in the tab order.
    setTabOrder(uniform_mode_, box);
    unit_->setText(unit);
}

void gzjsxmbj::set_uniform_mode(bool on)
{
    uniform_mode_->setChecked(on);
    uniform_box_->setEnabled(on);
    assign_->setEnabled(on);
}

Value gzjsxmbj::uniform_value() const
{
    // The box may be of either kind, as prepare_uniform() picks it by the column, so its type
    // decides whether a number or trimmed text is returned.
    if (const auto* number = dynamic_cast<const NumberBox*>(uniform_box_))
        return number->value();
    return uniform_box_->text().trimmed();
}

void gzjsxmbj::assign_to_items()
{
    if (!confirm_uniform_value(*this, display_name()))
        return;
    grid_->change([this](Table& rows) { give_everyone(rows, jlmc1->input->column, uniform_value()); });
    if (auto* number = dynamic_cast<NumberBox*>(uniform_box_))
        number->set_value(0);
    else
        uniform_box_->clear();
    set_uniform_mode(false);
    tell_assigned(*this, display_name());
}

void gzjsxmbj::assign_to_product()
{
    ProductPage& page = active_page();
    std::optional<Table> rows = page.rows();
    if (!rows || !confirm_uniform_value(*this, page.uniform_figure().display_name))
        return;
    // Works on a copy of the page's rows, so the result has to be handed back with show_rows() to
    // be seen.
    give_everyone(*rows, page.uniform_figure().column, uniform_value());
    page.show_rows(*rows);
}

void gzjsxmbj::save_items()
{
    progress_->during(assigning_caption, [this] {
        // The whole item goes along with the edited column and the multiplier, because the earning
        // depends on more than the one input.
        save_calculated_input(session(), *jlmc1->item, jlmc1->input->column, grid_->table(),
                              multiplier_->multiple(), progress_->reporter());
    });
    save_->setEnabled(false);
    uniform_mode_->setEnabled(false);
    inform("【" + display_name() + "】的值保存完毕！");
    tax_reminder_.show_at_first();
}

void gzjsxmbj::save_product()
{
    ProductPage& page = active_page();
    // The active tab may have no rows although has_rows() is true, as that accepts rows on either
    // page.
    const std::optional<Table> rows = page.rows();
    if (!rows)
        return;
    progress_->during(assigning_caption, [&] {
        store_product_values(session(), page.mode(), *rows, page.edited_columns(), progress_->reporter());
    });
    page.show_rows(*rows);
    uniform_mode_->setEnabled(false);
    inform("您统一赋值的【计件工资】项目（按" + kind_of(page.mode()) + "）保存完毕！");
    if (page.mode() == PieceMode::by_product)
        tax_reminder_.show();
    else
        tax_reminder_.show_at_first();
}

} // namespace korvel
