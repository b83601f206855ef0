/*
 * Lets the operator edit an employee's piece-rate lines on two pages, one for pay by product and
 * one by hours, with only one page usable at a time. Lines reach a grid through show_lines(), from
 * the stored rows in load() or blank from clear(). The owner calls open(), reads the result with
 * counted_lines() and ends with put_away(). A chooser over the pages copies the lines of another
 * employee into the product page.
 */
#include "staff/piece_pages.h"

#include "staff/piece_lines.h"

namespace korvel {

PiecePages::PiecePages(Window& window, QWidget* over, bool enter_moves_down,
                       std::function<EmployeeKey()> own_key)
    : Panel("piece_pages", over),
      window_(window),
      enter_moves_down_(enter_moves_down),
      own_key_(std::move(own_key))
{
    QPushButton* copy = window.button(
        {{}, "从其他员工取得资料", "执行后将将从系统已经存在的员工中，取得计件工资有关资料。", "chazhao.gif"},
        [this] { offer_others(); });
    // The tabs must be added in the order of the PieceMode values, because open() uses the value
    // as the tab's index. Only the product page gets the copy button, as the chooser lists and
    // loads rows by product.
    add_page(PieceMode::by_product, "按【产品】计算计件工资", copy);
    add_page(PieceMode::by_hours, "按【工时】计算计件工资", spring());
    set_content(vbox({frame_}));
    build_chooser();
}

void PiecePages::add_page(PieceMode mode, const QString& title, const LayoutItem& further_action)
{
    Page& page = pages_[static_cast<int>(mode)];
    page.grid = new Grid(mode == PieceMode::by_product ? "cplsgzzk" : "gslsgzzk");
    page.clear = window_.button({{}, "清空本表", "执行后将该表清空"}, [this, mode] {
        if (window_.confirm("您确定要将本表内容全部清空吗？", title::sincere))
            clear(mode);
    });
    page.clear->setEnabled(false);
    // Hides the pages but leaves the lines in the grid, where counted_lines() still finds them.
    QPushButton* back = window_.button({{}, "确定", "执行后将返回"}, [this] { hide(); });
    frame_->addTab(
        tab_page(
            vbox({grow(page.grid),
                  note("说明：产品名称必须填写，否则系统将不能录入数据资料。按【确定】键返回后才能保存。"),
                  hbox({further_action, spring(), page.clear, back})})),
        title);
    // Fills the grid with blank lines before row_chosen is connected, so this first filling does
    // not reach note_cursor().
    clear(mode);
    window_.on(page.grid, &Grid::row_chosen, [this, mode](int row) { note_cursor(mode, row); });
}

void PiecePages::build_chooser()
{
    const auto close = [this] { chooser_->hide(); };
    chooser_->set_content(
        vbox({hbox({"请选择您想取得资料的员工", spring(), window_.button({{}, "×", "关闭本窗口"}, close)}),
              grow(others_), note("说明："),
              note("  选择员工后，将在按【产品】计算计件工资页面中显示该员工的有关资料。"),
              hbox({spring(), window_.button({{}, "确定", " 执行后将退出本模块"}, close)})}));
    chooser_->setMinimumWidth(380);
    others_->setMaximumHeight(170);
    // Choosing a row loads that employee's lines at once and replaces what the product page held.
    // The buttons of the chooser merely close it.
    window_.on(others_, &Grid::row_chosen,
               [this](int row) { load(PieceMode::by_product, EmployeeKey::of(others_->table()[row])); });
}

void PiecePages::open(PieceMode mode)
{
    const int shown = static_cast<int>(mode);
    // Enables the wanted tab and disables the other, so the operator cannot switch to the other
    // way of paying.
    for (int index = 0; index < frame_->count(); ++index)
        frame_->setTabEnabled(index, index == shown);
    frame_->setCurrentIndex(shown);
    chooser_->hide();
    show();
    page(mode).grid->setFocus();
}

void PiecePages::put_away()
{
    hide();
    // The clear buttons start disabled again at the next opening, until the cursor meets a line
    // with a product.
    for (const Page& page : pages_)
        page.clear->setEnabled(false);
}

void PiecePages::load(PieceMode mode, const EmployeeKey& key)
{
    show_lines(mode, piece_form_lines(mode, rows_of_employee(window_.session(), piece_table(mode), key)));
}

void PiecePages::clear(PieceMode mode)
{
    show_lines(mode, piece_form_lines(mode));
}

PieceLines PiecePages::counted_lines(PieceMode mode) const
{
    // The blank filling lines are dropped. The mode goes along because it tells mean_piece_rate()
    // which columns to read.
    return {mode, page(mode).grid->table().filtered(names_product)};
}

void PiecePages::show_lines(PieceMode mode, const Table& lines)
{
    std::vector<GridColumn> columns;
    for (const Column& column : lines.columns())
        columns.push_back(
            {.field = column.name, .editable = true, .enter_moves_right = true, .edit_popup = true});
    // The last column has nothing to its right, so here the flag given at construction decides
    // what Enter does. back() relies on piece_form_lines() giving at least one column.
    columns.back().enter_moves_right = !enter_moves_down_;
    page(mode).grid->show_table(lines, columns);
}

void PiecePages::note_cursor(PieceMode mode, int row)
{
    // On a blank line both the clear button and the chooser stay as they are.
    if (!names_product(page(mode).grid->table()[row]))
        return;
    page(mode).clear->setEnabled(true);
    chooser_->hide();
}

void PiecePages::offer_others()
{
    if (!window_.confirm("您确定要要从其他员工中取得计件工资的有关资料吗？", title::sincere))
        return;
    // The key is asked for at the press, so it is that of the employee then in the form and not
    // the one at construction.
    others_->show_table(others_with_products(window_.session(), own_key_()));
    // With nobody else to copy from, the chooser is not shown.
    chooser_->setVisible(!others_->table().empty());
}

} // namespace korvel
