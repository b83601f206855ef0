#include "staff/staff_form.h"

#include "model/employee_key.h"
#include "model/names.h"
#include "platform/base/clock.h"
#include "ui/controls.h"

namespace korvel {
namespace {

void show_text(TextBox& box, const QString& text)
{
    box.setText(text);
}

void show_text(NumberBox& box, const QString& text)
{
    box.set_value(Decimal::leading(text));
}

void show_text(auto& box, const QString& text)
{
    box.set_value(text.trimmed());
}

void make_read_only(QWidget& form)
{
    for (QLineEdit* box : form.findChildren<QLineEdit*>())
        box->setReadOnly(true);
    for (QSpinBox* box : form.findChildren<QSpinBox*>())
        box->setReadOnly(true);
}

/// The units have one width, so that the boxes before them line up.
QLayout* with_unit(QWidget* box, const QString& unit = {})
{
    QLabel* behind = label(unit);
    behind->setFixedWidth(behind->fontMetrics().horizontalAdvance("元/件") + 2);
    return hbox({grow(box), behind});
}

/// The same for the captions of the three parts.
QGridLayout* aligned_form(const std::vector<FormLine>& lines, int pairs_across)
{
    QGridLayout* grid = form(lines, pairs_across);
    grid->setVerticalSpacing(4);
    for (int pair = 0; pair < pairs_across; ++pair)
        grid->setColumnMinimumWidth(2 * pair, 146);
    return grid;
}

} // namespace

StaffForm::StaffForm(Purpose purpose) : purpose_(purpose), post_caption_(label("岗位名称："))
{
    setLayout(vbox({personal_part(), pay_part(), payment_part()}));
    layout()->setContentsMargins({});
    layout()->setSpacing(4);
    box<ComboBox>(col::sex)->set_value("男");
    if (purpose == deleting)
        make_read_only(*this);
}

QGroupBox* StaffForm::personal_part()
{
    std::vector<FormLine> lines{
        {"姓  名：", text("Text1", col::name, name_width)},
        {"员工编号：", combo("Combo1", col::number, number_width)},
        {"员工类别：", combo("Combo5", col::category, category_width)},
        {"性  别：", combo("Combo2", col::sex, 2)},
        {"出生日期：", date(1, col::born)},
        {"参加工作时间：", date(4, col::started_work)},
        {"籍  贯：", text("Text2", col::native_place, 60)},
    };
    if (purpose_ != deleting) {
        lines.insert(lines.end(), {{"身份证号：", text("Text19", col::identity_card, 40)},
                                   {"学  历：", combo("Combo8", col::education, 40)},
                                   {"联系电话：", text("Text20", col::telephone, 50)},
                                   {"通讯号码：", text("Text21", col::messaging, 50)}});
        auto* days = add(col::attendance_days, new NumberBox("Text1", 7, 1), {});
        attendance_days_ = container("Cont_qcts1", hbox({grow(days), "天"}));
        days->setAccessibleName("出勤天数：");
        attendance_caption_ = label("出勤天数：");
        lines.push_back({attendance_caption_, attendance_days_});
    }
    return group("基本资料", aligned_form(lines, 2));
}

QGroupBox* StaffForm::pay_part()
{
    std::vector<FormLine> lines{
        {"职务名称：", with_unit(choice("Combo3", "Text9", col::title, 20))},
        {"职务工资标准：", with_unit(rate("Text10", col::title_rate, col::title, 7), "元")},
        {post_caption_, with_unit(choice("Combo4", "Text3", col::post, 40))},
        {"岗位工资标准：", with_unit(rate("Text11", col::post_rate, col::post, 7), "元")},
        {"工    龄：", with_unit(seniority(), "年")},
        {"工龄工资标准：", with_unit(rate("Text13", col::seniority_rate, col::seniority, 7), "元/年")},
        {"级    别：", with_unit(choice("Combo7", "Text14", col::grade, 20), "级")},
        {"级别工资标准：", with_unit(rate("Text15", col::grade_rate, col::grade, 7), "元")},
        {purpose_ == deleting ? "每件工资标准：" : "每件工资标准（单件）：",
         with_unit(rate("Text16", col::piece_rate, col::piece_rate, 9), "元/件")},
        {"每天工资标准：", with_unit(rate("Text17", col::daily_rate, col::daily_rate, 9), "元/天")},
    };
    if (purpose_ == adding) {
        lines.insert(lines.end(), {{"（计算计件工资用）", piece_controls_}, {"（计算加班工资用）", {}}});
    } else {
        lines.push_back({{}, piece_controls_});
    }
    return group("工资标准", aligned_form(lines, 2));
}

QGroupBox* StaffForm::payment_part()
{
    return group("其他资料",
                 aligned_form({{"银行账号：", add(col::bank_account, new AccountBoxes, col::bank_account)},
                               {"说  明：", remark()}},
                              1));
}

template <class Box>
Box* StaffForm::add(const QString& column, Box* box, const QString& enabled_by)
{
    inputs_[column] = {box, enabled_by, [box](const QString& text) { show_text(*box, text); },
                       [box]() -> Value { return box->value(); }};
    return box;
}

QWidget* StaffForm::text(const QString& name, const QString& column, int width)
{
    return add(column, new TextBox(name, width), column);
}

QWidget* StaffForm::combo(const QString& name, const QString& column, int width)
{
    return add(column, new ComboBox(name, ComboBox::typed_or_chosen, width), column);
}

QWidget* StaffForm::choice(const QString& combo_name, const QString& text_name, const QString& column,
                           int width)
{
    return purpose_ == deleting ? text(text_name, column, width) : combo(combo_name, column, width);
}

QWidget* StaffForm::seniority()
{
    QWidget* box = choice("Combo6", "Text12", col::seniority, 6);
    Input& years = inputs_[col::seniority];
    years.show = [show = years.show](const QString& text) {
        show(text.isEmpty() ? text : Decimal::leading(text).text(0));
    };
    years.read = [read = years.read] { return Decimal(Decimal::leading(display_text(read())).whole_part()); };
    return box;
}

QWidget* StaffForm::remark()
{
    TextBox* box = add(col::remark, new TextBox("Text18", 80), col::remark);
    inputs_[col::remark].read = [box] { return box->text(); }; // not trimmed
    return box;
}

QWidget* StaffForm::date(int first_spinner, const QString& column)
{
    return add(column, new DateSpinners(first_spinner), {});
}

QWidget* StaffForm::rate(const QString& name, const QString& column, const QString& enabled_by, int digits)
{
    return add(column, new NumberBox(name, digits, 2), enabled_by);
}

void StaffForm::add_piece_controls(const QWidgetList& controls)
{
    QWidget* previous = inputs_[col::piece_rate].control;
    for (QWidget* control : controls) {
        piece_controls_->addWidget(control);
        for (QWidget* stop : QWidgetList{control} + control->findChildren<QWidget*>()) {
            if (stop->focusPolicy() != Qt::NoFocus)
                setTabOrder(std::exchange(previous, stop), stop);
        }
    }
    piece_controls_->addStretch();
}

void StaffForm::adapt_to(const Session& session)
{
    const QStringList present = names_of(session.database().columns(tables::korvelry));
    for (const Input& input : std::as_const(inputs_))
        input.control->setEnabled(input.enabled_by.isEmpty() || present.contains(input.enabled_by));
    if (purpose_ == deleting)
        return;

    const Features& on = session.features;
    inputs_[col::attendance_days].control->setEnabled(on.sfycqtsjl1);
    attendance_caption_->setVisible(on.sfycqtsjl1);
    attendance_days_->setVisible(on.sfycqtsjl1);
    QFont font = post_caption_->font();
    font.setBold(on.sfyhsjxgz1);
    post_caption_->setFont(font);
}

void StaffForm::show_row(ConstRow row, const QStringList& columns)
{
    for (const auto& [column, input] : inputs_.asKeyValueRange()) {
        if (input.control->isEnabled() && (columns.isEmpty() || columns.contains(column)))
            input.show(row.text_or_empty(column));
    }
}

void StaffForm::clear()
{
    for (const Input& input : std::as_const(inputs_))
        input.show({});
}

void StaffForm::reset()
{
    clear();
    for (const QString& column : {col::born, col::started_work})
        inputs_[column].show(CnDate::of(today()).text());
}

QMap<QString, Value> StaffForm::values() const
{
    QMap<QString, Value> values;
    for (const auto& [column, input] : inputs_.asKeyValueRange()) {
        if (input.control->isEnabled())
            values[column] = input.read();
    }
    return values;
}

} // namespace korvel
