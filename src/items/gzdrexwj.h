/*
 * Declares the window that imports a worksheet into the salary month, and the command that leads
 * to it. Its fields carry the state from button to button: the snapshot and the mapping are made
 * at the start, read_sheet adds the sheet, and run_import combines them under the chosen mode.
 */
#pragma once

#include "items/lockable_box.h"
#include "items/salary_import.h"
#include "ui/boxes.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace korvel {

/// The import command: asks, then opens the window.
void drexcwj(const Context& context);

/// Filling the salary month from a worksheet.
class gzdrexwj : public Window {
public:
    explicit gzdrexwj(const Context& context);

    bool opening() override;

private:
    QLayout* file_part();
    QWidget* mode_part();

    void start_afresh();
    void choose_file();
    void read_sheet();
    void show_mapping();
    void empty_views();
    void take_edit(int row, const QString& column);
    void click_mode(LockableBox* box);
    void set_mode(const LockableBox* ticked);
    void run_import();
    void show_result(const Table& imported, int first_row);

    QLabel* heading_ = heading({});
    TextBox* file_ = new TextBox("Text1");
    TextBox* sheet_name_ = new TextBox("Text2");
    QPushButton* choose_ =
        button({"Command1", "选择文件", "选择Excel文件", "folder.ico"}, [this] { choose_file(); });
    QPushButton* relate_ =
        button({"Command2", "建立关系", "执行后将显示目标数据库字段和Excel表格列的内容，为您提供选择用。",
                "xiangmu.ico"},
               [this] { read_sheet(); });
    QPushButton* import_ =
        button({"Command3", "执行导入", "执行后将根据您选择的导入方式导入Excel数据资料。", "baocun.gif"},
               [this] { run_import(); });
    QPushButton* again_ = button({"Command4", "重新导入", "执行后再导入一次Excel表格。", "fangx2.ico"},
                                 [this] { start_afresh(); });
    Grid* mapping_grid_ = new Grid("Grid_mbk1");
    Grid* copy_view_ = new Grid("Grid2");
    Grid* sheet_view_ = new Grid("Grid3");
    // Null until the constructor builds them; later steps just show and hide these parts.
    QWidget* mapping_part_ = nullptr;
    QWidget* mode_part_ = nullptr;
    QWidget* sheet_part_ = nullptr;
    QLabel* hint_ = note("操作提示：请在下表中[该字段是否选择导入]进行选择。");
    QLabel* mode_note_ = named("Label7", note({}));
    // In the order of the table of modes, on which set_mode relies.
    QList<LockableBox*> mode_boxes_;
    QCheckBox* typed_letters_ = check_box("Check4", "人工输入Excel列号");

    Table gz_excwj_; ///< the month's rows as they were when this import began
    SheetValues sheet_;
    // Follows the grid through take_edit; run_import takes its column pairs from here, not from
    // the grid.
    Table mapping_;
    int jlxh1_ = 0; ///< the last import number given
    // Empty while no mode is chosen; run_import dereferences it without a check.
    std::optional<ImportMode> mode_;
};

} // namespace korvel
