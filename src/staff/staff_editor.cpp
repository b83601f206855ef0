#include "staff/staff_editor.h"

#include "model/names.h"
#include "staff/piece_lines.h"
#include "staff/staff_proposals.h"

namespace korvel {

StaffEditor::StaffEditor(const Context& context, const Face& face, QString command)
    : StaffWindow(context, face),
      command_(std::move(command)),
      pages_(new PiecePages(*this, &form(), face.purpose == StaffForm::adding,
                            [this] { return chosen().value_or(EmployeeKey()); }))
{
    add_piece_controls();
    add_prefills();
    for (const QString& column : {col::title, col::post, col::seniority, col::grade, col::education})
        learn_typed_entries(column);
}

void StaffEditor::add_piece_controls()
{
    options_->addButton(option({}, "按产品"), static_cast<int>(PieceMode::by_product));
    options_->addButton(option({}, "按工时"), static_cast<int>(PieceMode::by_hours));
    option_group_ = container(
        "Optiongroup1", hbox({&piece_option(PieceMode::by_product), &piece_option(PieceMode::by_hours)}));
    form().add_piece_controls({many_products_, option_group_});
    set_many_products(false);

    on_press(many_products_, [this] { set_many_products(many_products_->isChecked()); });
    for (const PieceMode mode : piece_modes) {
        on_press(&piece_option(mode), [this, mode] {
            if (std::exchange(piece_mode_, mode) != mode)
                piece_mode_chosen(mode);
            pages_->open(mode);
        });
    }
}

void StaffEditor::add_prefills()
{
    const std::pair<QString, QString> rates[]{{col::title, col::title_rate},
                                              {col::post, col::post_rate},
                                              {col::seniority, col::seniority_rate},
                                              {col::grade, col::grade_rate}};
    for (const auto& [basis, rate] : rates) {
        auto* box = form().box<NumberBox>(rate);
        on_enter(box, [=, this] {
            if (const auto usual = colleagues_rate(database(), basis, combo(basis).value(), rate))
                box->set_value(*usual);
        });
    }
    auto* account = form().box<AccountBoxes>(col::bank_account);
    on_enter(account->first_box(),
             [=, this] { account->propose_beginning_of(first_bank_account(database())); });
}

void StaffEditor::learn_typed_entries(const QString& column)
{
    ComboBox* box = &combo(column);
    on_leave(box, [box] {
        if (!box->value().isEmpty() && box->findText(box->value()) < 0)
            box->set_entries(box->entries() << box->value());
    });
}

bool StaffEditor::opening()
{
    if (session().features.sfyhsjxgz1 && post_categories(database()).isEmpty() &&
        !confirm("对不起，您已经设置计算绩效工资！\n"
                 "为了能正确计算绩效工资，请首先运行【基础资料管理】-【绩效工资基础资料设定】模块，"
                 "对【岗位类别】进行设置后，再运行本模块！\n"
                 "您确定要运行本模块【" +
                     command_ + "】吗？",
                 title::special))
        return false;
    StaffWindow::opening();
    many_products_->setEnabled(piece_rate().isEnabled());
    fill_lists();
    return true;
}

void StaffEditor::fill_lists()
{
    combo(col::category).set_entries(category_choices(database()));
    combo(col::sex).set_entries({"男", "女"});
    combo(col::title).set_entries(title_choices(database()));
    combo(col::post).set_entries(post_choices(session()));
    combo(col::seniority).set_entries(seniority_choices());
    combo(col::seniority).set_value("10");
    combo(col::grade).set_entries(grade_choices());
    combo(col::grade).set_value("五");
    combo(col::education).set_entries(education_choices(database()));
}

void StaffEditor::reset()
{
    StaffWindow::reset();
    set_many_products(false);
    pages_->put_away();
    for (const PieceMode mode : piece_modes)
        pages_->clear(mode);
}

StaffRecord StaffEditor::record()
{
    std::optional<PieceLines> lines;
    if (piece_mode_) {
        lines = pages_->counted_lines(*piece_mode_);
        if (const auto mean = mean_piece_rate(*lines))
            piece_rate().set_value(*mean);
    }
    return {form().values(), lines};
}

EmployeeKey StaffEditor::typed_key() const
{
    return StaffRecord{form().values()}.key();
}

QList<PieceMode> StaffEditor::show_piece_state(const EmployeeKey& key)
{
    QList<PieceMode> used;
    for (const PieceMode mode : piece_modes) {
        if (!rows_of_employee(session(), piece_table(mode), key).empty())
            used << mode;
    }
    set_many_products(!used.isEmpty());
    if (!used.isEmpty())
        piece_rate().set_value(0);
    pages_->put_away();
    return used;
}

void StaffEditor::set_many_products(bool many)
{
    many_products_->setEnabled(piece_rate().isEnabled());
    many_products_->setChecked(many);
    piece_rate().setReadOnly(many);
    option_group_->setVisible(many);

    piece_mode_.reset();
    clear_choice(*options_);
    for (QAbstractButton* option : options_->buttons())
        option->setEnabled(true);
}

NumberBox& StaffEditor::piece_rate() const
{
    return *form().box<NumberBox>(col::piece_rate);
}

} // namespace korvel
