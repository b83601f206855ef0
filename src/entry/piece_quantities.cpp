/*
 * Tells whether the chosen employee has product lines and takes his quantities in a panel with one
 * tab for each kind of piece work. load() fills both grids and enables an option only where its
 * grid has products. Pressing an option runs open(); the button on the tab runs confirm(), which
 * stores the quantities and hands the new sums to the owner's callback. The employee that load()
 * keeps decides whose lines are read and stored.
 */
#include "entry/piece_quantities.h"

#include "model/names.h"

#include <QButtonGroup>
#include <QTabWidget>

namespace korvel {

namespace piece = col::piece;

PieceQuantities::PieceQuantities(Window& window, std::function<void(std::optional<PieceSums>)> confirmed)
    : window_(window),
      confirmed_(std::move(confirmed)),
      pages_{
          {{PieceMode::by_product,
            "产品",
            {{piece::pay_per_piece, "单位产品工资额"}, {piece::good_pieces, "实际完成合格产品数量", true}}},
           {PieceMode::by_hours,
            "工时",
            {{piece::hours_rating, "单位产品定额工时"},
             {piece::pay_per_hour},
             {piece::hours_done, "实际完成工时数", true}}}}},
      options_(new QButtonGroup(this)),
      panel_(new Panel({}, &window)),
      tabs_(named("Pageframe1", new QTabWidget))
{
    // The button handlers keep the address of their page and open() tells pages apart by it, so
    // the elements of pages_ must not move. open() also relies on the tabs being added in the
    // order of pages_.
    for (Page& page : pages_)
        build(page);
    panel_->set_content(vbox({tabs_}));
    panel_->setMinimumSize(750, 340);

    // The tick only tells; the operator cannot change it.
    several_->setAttribute(Qt::WA_TransparentForMouseEvents);
    several_->setFocusPolicy(Qt::NoFocus);
    choice_ = container("Optiongroup1", hbox({pages_[0].option, pages_[1].option}));
    choice_->setEnabled(false);
    setLayout(hbox({several_, choice_}));
    layout()->setContentsMargins({});
}

void PieceQuantities::build(Page& page)
{
    page.option = option({}, "按" + page.kind);
    page.grid = new Grid("Grid1");
    options_->addButton(page.option);
    window_.on_press(page.option, [this, &page] { open(page); });

    QPushButton* done = window_.button({{}, "确定", "执行后将返回"}, [this, &page] { confirm(page); });
    QLabel* how =
        note("说明：按【确定】键返回后才能保存本工资资料。输入完后用键盘方向键或用鼠标移到下一单元格。");
    tabs_->addTab(tab_page(vbox({grow(page.grid), hbox({grow(how), done})})),
                  "按【" + page.kind + "】添加计件工资");
}

void PieceQuantities::load(const EmployeeKey& employee, bool first_row)
{
    employee_ = employee;
    first_row_ = first_row;
    panel_->hide();
    clear_choice(*options_);
    bool offered = false;
    for (const Page& page : pages_) {
        const bool has_rows = load(page);
        page.option->setEnabled(has_rows);
        offered |= has_rows;
    }
    choice_->setEnabled(offered);
    several_->setChecked(offered);
}

bool PieceQuantities::load(const Page& page)
{
    // For a later salary row the filter lets nothing through, so both options are disabled and
    // has_products() is false.
    const Table rows = piece_work_of(window_.session(), page.mode, employee_).filtered([this](ConstRow) {
        return first_row_;
    });
    std::vector<GridColumn> columns{{piece::product}, {piece::size}, {piece::unit}};
    columns.insert(columns.end(), page.figures.begin(), page.figures.end());
    page.grid->show_table(rows, columns);
    return !rows.distinct(piece::product).isEmpty();
}

void PieceQuantities::open(const Page& page)
{
    for (int index = 0; index < tabs_->count(); ++index)
        tabs_->setTabEnabled(index, &pages_.at(index) == &page);
    tabs_->setCurrentWidget(page.grid->parentWidget());
    panel_->show();
    page.grid->setFocus();
}

void PieceQuantities::confirm(const Page& page)
{
    confirmed_(store_employee_quantities(window_.session(), page.mode, employee_, page.grid->table()));
    // Reached only when storing did not throw; otherwise the panel stays open. The focus leaves
    // the panel before it is hidden, so Qt need not choose where it goes.
    page.option->setFocus();
    panel_->hide();
}

} // namespace korvel
