/*
 * Takes an Excel worksheet into the month's salary rows, step by step, with the buttons enabled in
 * turn. start_afresh keeps a snapshot of the month, choose_file and read_sheet bring in the sheet,
 * take_edit records which fields are wanted, and set_mode settles how the rows are combined.
 * run_import merges the sheet into the snapshot and stores the result, which show_result displays
 * in place of the mapping.
 */
#include "items/gzdrexwj.h"

#include <QDir>

namespace korvel {
namespace {

// One import mode and the texts of its tick box. Plain character pointers let the table below be
// constexpr.
struct ModeFace {
    ImportMode mode;
    const char* name;
    const char* caption;
    const char* explanation; ///< trimmed, it is the tooltip
};

// mode_part creates the boxes in this order and set_mode finds a mode by the index of its box, so
// both depend on the order here.
constexpr ModeFace mode_faces[]{
    {ImportMode::overwrite_columns, "Check1", "覆盖一",
     "执行后目标字库本列内容被Excel表格相同列内容覆盖，目标数据库原该列内容将消失且不能恢复。"},
    {ImportMode::replace_rows, "Check2", "覆盖二",
     "  执行后目标字库数据所有内容被Excel表格内容覆盖，目标数据库所有内容将消失且不能恢复。"},
    {ImportMode::append_rows, "Check3", "追加",
     "  执行后将Excel表格内容追加到目标字库数据后面，目标数据库原来内容仍保留。"},
};

} // namespace

void drexcwj(const Context& context)
{
    const QString question =
        "您确定要从Excel文件中导入员工工资资料吗？\n"
        "说明：导入的Excel文件格式没有标题和合并单元格的，且各列的资料和系统要求的格式一样；"
        "日期格式必须是文本格式：例如2011年09月。\n"
        "如果是本系统导出的Excel格式的文件，请将Excel格式文件的第一行删除；"
        "如果有纵向合计项目，请合计栏删除，然后再进行本操作。\n"
        "操作建议：导入后请运行【修改员工资料】模块，对员工编号修改成系统要求的格式，对员工类别等有关资料进行整理；"
        "系统如存在员工编号和员工姓名都相同的资料，在浏览资料时将出错。";
    if (context.dialogs.ask({question, title::sincere, Icon::question}))
        context.desktop.open("gzdrexwj");
}

gzdrexwj::gzdrexwj(const Context& context) : Window(context, "gzdrexwj", "导入Excel文件")
{
    file_->setReadOnly(true);
    sheet_name_->setReadOnly(true);
    mapping_grid_->lock_columns(3);
    hint_->setWordWrap(false);
    // mode_part also fills mode_boxes_, and its widget must exist before the layout below takes it
    // in.
    mode_part_ = mode_part();
    mapping_part_ = container(
        {}, hbox({grow(vbox({hbox({"导入字段选择：", hint_, spring()}), grow(mapping_grid_)})), mode_part_}));
    sheet_part_ = container({}, vbox({"Excel数据表格式列示：", grow(sheet_view_)}));
    set_content(
        vbox({heading_, file_part(), grow(mapping_part_, 3),
              grow(hbox({grow(vbox({"目标数据库格式列示：", grow(copy_view_)})), grow(sheet_part_)}), 2),
              hbox({spring(), import_, again_})}));
    prefer_size(largest);

    on(mapping_grid_, &Grid::cell_edited,
       [this](int row, const QString& column, const Value&) { take_edit(row, column); });
    // show_mapping reads this box when it lays out the grid, so a press lays it out again. While
    // the grid is empty no mapping is on display, and a press must not bring it up.
    on_press(typed_letters_, [this] {
        if (!mapping_grid_->table().empty())
            show_mapping();
    });
}

QLayout* gzdrexwj::file_part()
{
    return vbox({hbox({"导入的Excel文件名称：", grow(file_), choose_}),
                 hbox({"请输入导入Excel工作表名称（如不输入将导入Excel工作簿中第一个工作表中的内容）：",
                       grow(sheet_name_), relate_})});
}

QWidget* gzdrexwj::mode_part()
{
    LayoutItems boxes;
    for (const ModeFace& face : mode_faces) {
        auto* box = new LockableBox(face.name, face.caption);
        box->setToolTip(QString(face.explanation).trimmed());
        on_press(box, [this, box] { click_mode(box); });
        mode_boxes_ << box;
        boxes.emplace_back(box);
    }
    typed_letters_->setToolTip("人工输入Excel表格列号。");
    QWidget* part = container({}, vbox({group("请选择导入方式：", vbox({hbox(boxes), typed_letters_})),
                                        grow(group("说明：", vbox({mode_note_, spring()})))}));
    part->setFixedWidth(290);
    return part;
}

bool gzdrexwj::opening()
{
    start_afresh();
    return true;
}

// Serves the opening of the window as well as a repeated import, so it also shows the parts that
// show_result hid. The snapshot, the mapping made from its columns and the number counter have to
// be renewed together.
void gzdrexwj::start_afresh()
{
    gz_excwj_ = session().salary_rows();
    mapping_ = drxz_xczk1(gz_excwj_.columns());
    sheet_ = {};
    jlxh1_ = 0;

    heading_->setText("Excel文件导入");
    file_->clear();
    empty_views();
    mapping_part_->show();
    sheet_part_->show();
    hint_->hide();
    mode_part_->hide();
    for (LockableBox* box : std::as_const(mode_boxes_))
        box->set_locked(true);
    set_mode(nullptr);
    typed_letters_->setChecked(false);
    choose_->setEnabled(true);
    relate_->setEnabled(false);
    again_->setEnabled(false);
}

void gzdrexwj::choose_file()
{
    const auto path = context().dialogs.choose_file("选择Excel文件", "Excel文件 (*.xls)");
    if (!path)
        return;
    file_->setText(QDir::toNativeSeparators(*path));
    sheet_name_->setReadOnly(false);
    sheet_name_->setFocus();
    choose_->setEnabled(false);
    relate_->setEnabled(true);
}

void gzdrexwj::read_sheet()
{
    // Should this file be refused, another can be chosen.
    choose_->setEnabled(true);
    // If reading throws, the lines below are skipped and relate_ stays enabled.
    sheet_ = read_xls(file_->text(), sheet_name_->value());
    choose_->setEnabled(false);
    relate_->setEnabled(false);
    sheet_name_->setReadOnly(true);

    name_sheet_columns(mapping_, sheet_.column_count());
    hint_->show();
    mode_part_->show();
    show_mapping();
    copy_view_->show_table(gz_excwj_);
    sheet_view_->show_table(worksheet_table(sheet_));
}

void gzdrexwj::show_mapping()
{
    using namespace col::mapping;
    mapping_grid_->show_table(mapping_, {{target, "目标库字段名称"},
                                         {ticked, "该字段是否需要导入", true},
                                         {target_number, "目标库导入序号"},
                                         {letters, "Excel表格对应的列号", typed_letters_->isChecked()},
                                         {letters_number, "Excel表格导入序号", true}});
}

void gzdrexwj::empty_views()
{
    for (Grid* view : {mapping_grid_, copy_view_, sheet_view_})
        view->show_table({});
}

// The grid holds the user's edits, so its whole table is copied back after an edit; letters typed
// by hand reach mapping_ this way. A changed tick can also alter the import numbers, which are
// then written back to the grid.
void gzdrexwj::take_edit(int row, const QString& column)
{
    using namespace col::mapping;
    mapping_ = mapping_grid_->table();
    if (column != ticked)
        return;
    follow_tick(mapping_[row], jlxh1_);
    for (const QString& number : {target_number, letters_number})
        mapping_grid_->set(row, number, mapping_[row].value(number));
    // A new tick unlocks the modes and clears the chosen one, so the mode has to be picked again
    // after the last field is ticked. Removing a tick leaves both as they are.
    if (mapping_[row].flag(ticked)) {
        for (LockableBox* box : std::as_const(mode_boxes_))
            box->set_locked(false);
        set_mode(nullptr);
    }
}

// A locked box still reports presses, which is how the user learns that a field must be ticked
// first. Pressing the ticked box again leaves no mode chosen.
void gzdrexwj::click_mode(LockableBox* box)
{
    if (box->is_locked())
        inform("请选择导入的字段！");
    else
        set_mode(box->isChecked() ? box : nullptr);
}

// Keeps the ticks, mode_, the note and import_ in step. With Check1 ticked, pressing Check3
// unticks Check1, index 2 gives append_rows, and import_ is enabled; nullptr clears the mode and
// disables import_.
void gzdrexwj::set_mode(const LockableBox* ticked)
{
    for (LockableBox* box : std::as_const(mode_boxes_))
        box->setChecked(box == ticked);
    const ModeFace* face = ticked ? &mode_faces[mode_boxes_.indexOf(ticked)] : nullptr;
    mode_ = face ? std::optional(face->mode) : std::nullopt;
    mode_note_->setText(
        face
            ? face->explanation
            : "  【执行导入】后，系统将按照[目标库导入序号]和相同的[Excel表格导入序号]各自对应的字段进行导入。");
    QFont font = mode_note_->font();
    font.setBold(mode_.has_value());
    mode_note_->setFont(font);
    import_->setEnabled(mode_.has_value());
}

void gzdrexwj::run_import()
{
    if (!confirm("您确定想将【" + file_->text() + "】Excel表格中的内容导入到【员工工资资料】目标数据库中吗？",
                 title::sincere))
        return;
    // Ticked fields may still form no pair; then nothing is stored and the user goes back to
    // choosing a file.
    const std::vector<ColumnPair> pairs = column_pairs(mapping_);
    if (pairs.empty()) {
        inform("您选择导入的EXCEL文件格式不是系统要求的格式！");
        choose_->setEnabled(true);
        set_mode(nullptr);
        empty_views();
        return;
    }
    // The new month is built from the snapshot, so storing it after another change to the month
    // would overwrite that change.
    if (!month_is_unchanged(session(), gz_excwj_)) {
        inform(
            "本次导入开始后，本月的工资资料或工资项目已经改变，没有导入任何内容！\n请重新选择文件，再导入一次。");
        start_afresh();
        return;
    }
    // mode_ has a value here, because import_ is enabled by set_mode alone, and only with a mode.
    const Table imported =
        store_imported_month(session(), with_sheet_values(gz_excwj_, sheet_, pairs, *mode_));
    import_->setEnabled(false);
    again_->setEnabled(true);
    inform("您选择的【" + file_->text() + "】文件内容已经导入到【员工工资资料】数据库中！");
    // Appended rows follow the earlier ones: with 40 rows before, row 40, counted from 0, is the
    // first new one.
    show_result(imported, mode_ == ImportMode::append_rows ? gz_excwj_.size() : 0);
}

void gzdrexwj::show_result(const Table& imported, int first_row)
{
    heading_->setText("【员工工资资料】数据库导入结果显示");
    choose_->setEnabled(false);
    empty_views();
    mapping_part_->hide();
    sheet_part_->hide();
    copy_view_->show_table(imported);
    copy_view_->set_current_row(first_row);
}

} // namespace korvel
