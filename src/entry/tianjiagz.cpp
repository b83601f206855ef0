/*
 * Lets the operator choose an employee's salary row, edit its items and save them. Choosing a row
 * in the list runs show_employee(), which loads the row into the boxes and remembers its id in
 * shown_row_ for the tax and for saving. From then on the rules set in connect_rules() propose
 * calculated earnings and the income tax and refresh the totals as the cursor enters and leaves
 * boxes. save() takes its figures from the boxes, so whatever changes an amount has to be followed
 * by jgjs1() before the totals are right.
 */
#include "entry/tianjiagz.h"

#include "entry/calculated_items.h"
#include "entry/withholding.h"
#include "model/items.h"
#include "model/names.h"
#include "pay/income_tax.h"

#include <QScrollArea>

namespace korvel {
namespace {

constexpr int list_width = 164;

const QString standards_text =
    "  说明：修改【职务工资标准】、【每天工资标准】等工资标准，请运行【修改员工资料】或【按计算的项目编辑工资】模块，对标准进行修改。";
const QString performance_text =
    "说明：【底薪】和【绩效工资】是核算绩效工资用的。在此输入数据后，如果与系统计算的结果不一样，系统将按照计算的结果显示。";
const QString capacity_text =
    "  提示：如果有本模块不能编辑的工资项目，请运行【按工资项目编辑工资】模块进行工资编辑。";
const QString tax_tip =
    "计算所得税是根据目前已经填写的工资数值计算的。为避免计算误差，请在各个项目都填写完毕再单击此栏。（免交所得税的项目和人员请在【计算个人所得税】模块中设定）";

/// The earnings that are a quantity times a rate.
QStringList counted_earnings()
{
    return {col::seniority_pay, col::piece_pay, col::overtime_pay};
}

QStringList total_columns()
{
    return {col::gross_pay, col::deductions, col::net_pay};
}

} // namespace

tianjiagz::tianjiagz(const Context& context) : Window(context, "tianjiagz", "编辑工资")
{
    // The piece panel, the notes and the save button must exist before the builders run, since
    // these place or hide them.
    pieces_ = new PieceQuantities(*this, [this](const auto& sums) { show_piece_sums(sums); });
    standards_note_ = named("Label85", note(standards_text));
    capacity_note_ = named("Label_czts1", note(capacity_text));
    save_ = button({"Command1", "保存", "将资料保存到系统中", "baocun.gif"}, [this] { save(); });
    save_->setEnabled(false);

    QLayout* page = vbox({build_employee(), grow(build_sheet()), build_totals()});
    set_content(vbox({heading("员工工资资料【编辑】"), grow(hbox({build_list(), grow(page)})),
                      standards_note_, capacity_note_}));
    prefer_size(largest);
    // Comes last: the rules are tied to boxes that the builders have added.
    connect_rules();
}

bool tianjiagz::opening()
{
    drop_blank_brackets(database());
    // The first entry stands for everyone; list_employees() tells it by its index 0 and not by its
    // text.
    category_->set_entries(QStringList{"全部人员"} +
                           session().salary_rows({col::category}).distinct(col::category));
    category_->setCurrentIndex(0);
    // Setting the index in code does not emit activated(), so the list has to be filled here
    // explicitly.
    list_employees();
    return true;
}

QLayout* tianjiagz::build_list()
{
    on(category_, &QComboBox::activated, [this] {
        standards_note_->hide();
        list_employees();
    });
    on(list_, &Grid::row_chosen, [this](int row) { show_employee(row); });
    list_->setFixedWidth(list_width);
    return vbox({"人员类别：", category_, grow(list_), count_});
}

QLayout* tianjiagz::build_employee()
{
    for (TextBox* box : {name_, number_, own_category_, account_})
        set_typable(box, false);
    return hbox({"姓  名：", grow(name_), "员工编号：", grow(number_), "员工类别：", grow(own_category_),
                 "银行账号：", grow(account_, 2)});
}

QWidget* tianjiagz::build_sheet()
{
    const Columns columns = session().salary_columns();
    const SheetSide earnings = earnings_side(columns);
    const SheetSide deductions = deductions_side(columns);
    // The note on items that find no room shows only when at least one side is full.
    if (!earnings.is_full() && !deductions.is_full())
        capacity_note_->hide();

    const QHash<QString, QWidget*> lines_below{{col::piece_pay, SheetBoxes::line({}, pieces_)},
                                               {col::overtime_pay, SheetBoxes::line("倍数：", multiplier_)}};
    QWidget* sheet = container(
        {}, hbox({grow(boxes_.add(earnings, {"应发项目", 3, "yf1", "更多的自定义应发项目", lines_below}), 3),
                  grow(boxes_.add(deductions, {"扣发项目", 1, "kf1"}))}));
    // The lines of items that the table lacks stay with the window, unseen.
    for (QWidget* line : lines_below) {
        // A line gets a parent only when its item was placed. Without one it would have no owner,
        // yet the piece options and the multiplier are still used by the other methods.
        if (!line->parent()) {
            line->setParent(this);
            line->hide();
        }
    }

    // Only long item names, which take several lines, make it scroll.
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(sheet);
    return area;
}

QLayout* tianjiagz::build_totals()
{
    LayoutItems line;
    if (session().features.sfycqtsjl1) {
        QWidget* days =
            boxes_.add({col::attendance_days, "出勤天数：", "Text1", SheetField::quantity, "天", 7, 1},
                       SheetBoxes::in_totals);
        line.push_back(grow(named("Cont_qcts1", days)));
    }
    const SheetField totals[] = {{col::gross_pay, "应发工资小计：", "Text40", SheetField::derived},
                                 {col::deductions, "扣发工资小计：", "Text41", SheetField::derived},
                                 {col::net_pay, "本期实发工资：", "Text42", SheetField::derived}};
    for (const SheetField& total : totals)
        line.push_back(grow(boxes_.add(total, SheetBoxes::in_totals)));
    line.emplace_back(save_);
    return hbox(line);
}

void tianjiagz::connect_rules()
{
    // Rules are set only for the standard earnings that have a box on this sheet.
    for (const StandardEarning& earning : standard_earnings()) {
        if (QLineEdit* box = boxes_.box(earning.column))
            on_enter(box, [this, &earning] { propose(earning.column); });
    }
    for (const QString& earning : counted_earnings()) {
        // The first helper of a counted earning is its quantity. The result of the search is used
        // unchecked, so each name in counted_earnings() needs a standard earning with at least one
        // helper.
        if (QLineEdit* quantity = boxes_.box(find_standard_earning(earning)->helpers.first().name))
            on_leave(quantity, [this, earning] { propose(earning); });
    }
    for (const QString& column : boxes_.entered().keys()) {
        // The days of attendance are a quantity like the others in entered(), but leaving them
        // sets off no new totals.
        if (column != col::attendance_days)
            on_leave(boxes_.box(column), [this] { jgjs1(); });
    }
    for (const QString& total : total_columns())
        on_enter(boxes_.box(total), [this] { jgjs1(); });
    // This signal also comes when the multiplier is changed in code, as may happen in
    // show_employee().
    on(multiplier_, &QComboBox::currentTextChanged, [this] {
        propose(col::overtime_pay);
        jgjs1();
    });
    if (QLineEdit* tax = boxes_.box(col::income_tax)) {
        tax->setToolTip(tax_tip);
        on_enter(tax, [this] {
            // The net pay is read from its box. When it is 0 or less no tax is proposed and the
            // box is set to 0.
            if (boxes_.value(col::net_pay) > 0)
                grsds_js();
            else
                boxes_.set(col::income_tax, 0);
        });
    }
}

void tianjiagz::list_employees()
{
    const CategoryChoice category =
        category_->currentIndex() > 0 ? CategoryChoice(category_->value()) : std::nullopt;
    list_->show_table(entered_rows(session(), tables::korvelgz, {}, category), {{col::name}, {col::number}});
    count_->setText(QString("（共%1人）").arg(list_->table().size()));
}

void tianjiagz::show_employee(int row)
{
    standards_note_->setText(performance_text);
    standards_note_->setVisible(session().features.sfyhsjxgz1);
    capacity_note_->hide();
    // Has to come before show_row(): a changed multiplier proposes overtime pay and new totals,
    // and the stored figures must then overwrite them, not the other way round.
    multiplier_->follow_rule(database(), category_->value());

    shown_row_ = list_->table()[row].id();
    const Table sheet = load_sheet(session(), EmployeeKey::of(list_->table()[row]), shown_row_);
    name_->setText(sheet[0].text(col::name));
    number_->setText(sheet[0].text(col::number));
    own_category_->setText(sheet[0].text(col::category));
    account_->setText(sheet[0].text_or_empty(col::bank_account));
    boxes_.show_row(sheet[0]);
    save_->setEnabled(true);
    count_->setText(QString("【%1/%2】").arg(row + 1).arg(list_->table().size()));

    if (boxes_.box(col::piece_pay)) {
        pieces_->load(shown_employee(), is_first_row(session(), shown_employee(), shown_row_));
        // With several products the quantity and the pay come from the panel, so both boxes are
        // closed to typing. For the next employee without product lines they open again.
        for (const QString& column : {col::pieces, col::piece_pay})
            set_typable(boxes_.box(column), !pieces_->has_products());
    }
}

void tianjiagz::show_piece_sums(const std::optional<PieceSums>& sums)
{
    // Without sums the boxes keep what they show, and just the totals are worked out again.
    if (sums) {
        boxes_.set(col::piece_pay, sums->pay);
        // Only the shown quantity is rounded; the rate comes from the exact one. For 100.00 paid
        // over 12.4 hours the boxes show 12 and 8.06, where dividing by 12 would give 8.33.
        boxes_.set(col::pieces, sums->quantity.rounded(0));
        boxes_.set(col::piece_rate, sums->average_rate());
    }
    jgjs1();
}

std::optional<Decimal> tianjiagz::computed(const QString& earning) const
{
    if (earning == col::grade_pay)
        return rate_of_grade(database(), boxes_.box(col::grade)->text().trimmed());
    if (find_standard_earning(earning)->helpers.isEmpty())
        return std::nullopt;
    // The rate of several products is a rounded average, which would spoil their exact sum.
    if (earning == col::piece_pay && pieces_->has_products())
        return std::nullopt;
    const auto value_of = [this](const QString& helper) { return boxes_.value(helper); };
    return calculated_earning(earning, value_of, multiplier_->multiple());
}

// An earning that cannot be computed keeps the amount in its box.
void tianjiagz::propose(const QString& earning)
{
    if (const std::optional<Decimal> amount = computed(earning))
        boxes_.set(earning, *amount);
}

// The totals are derived fields and so not part of entered(); writing them here cannot feed back
// into the next sum.
void tianjiagz::jgjs1()
{
    const SheetTotals totals = sheet_totals(boxes_.entered());
    boxes_.set(col::gross_pay, totals.gross);
    boxes_.set(col::deductions, totals.deductions);
    boxes_.set(col::net_pay, totals.net());
}

// Leaves the box alone when no tax is proposed. The totals are not refreshed here.
void tianjiagz::grsds_js()
{
    if (const std::optional<Decimal> tax =
            proposed_income_tax(session(), shown_employee(), shown_row_, boxes_.entered()))
        boxes_.set(col::income_tax, *tax);
}

void tianjiagz::pass_over_deleted_items()
{
    // The boxes were made when the window was built, but the columns are read again now. An item
    // dropped from the table since then is set to 0, and the totals are redone so that they no
    // longer contain it.
    const QStringList stored = names_of(session().salary_columns());
    for (const QString& column : boxes_.entered().keys()) {
        if (!stored.contains(column) && !boxes_.value(column).is_zero()) {
            boxes_.set(column, 0);
            jgjs1();
        }
    }
}

void tianjiagz::save()
{
    // Must precede the reading of the values, as it may change both an item and the totals.
    pass_over_deleted_items();
    // A quantity whose product was refused as it was typed is refused here again.
    for (const QString& earning : counted_earnings())
        computed(earning);

    EntryValues values = boxes_.entered();
    // entered() holds only what can be typed, so the three totals are added from their boxes.
    for (const QString& total : total_columns())
        values.insert(total, boxes_.value(total));
    save_sheet(session(), shown_employee(), shown_row_, values);
    // The focus moves to the list before the button is disabled; otherwise Qt would pass it on and
    // could enter a box whose rule changes the sheet just saved. The button is enabled again when
    // a row is shown. If saving throws, it stays enabled for another try.
    list_->setFocus();
    save_->setEnabled(false);
}

} // namespace korvel
