#pragma once

#include "platform/workbooks/sheet.h"
#include "printing/column_widths.h"
#include "ui/bjykjcd.h"
#include "ui/boxes.h"
#include "ui/grid.h"
#include "ui/panels.h"
#include "ui/window.h"

namespace korvel {

/// Shows, prints and exports a list of the month's pay, for all staff or one category. Remarks typed into it
/// last until the list is built again.
class PayListWindow : public Window {
public:
    struct Description {
        QString name;
        QString caption;
        QString heading;
        QString title; ///< stands between the month and the category
        QString report;
        QString export_question;
        Table (*make_list)(const Table& salary_rows);
        Sheet (*make_sheet)(const Table& list, const QString& title);
        ColumnWidths widths;
        int window_width;
    };

    bool opening() override;

protected:
    PayListWindow(const Context& context, Description description);

private:
    void xs_llsj1(); ///< builds the list for the chosen category
    void print_list();
    void export_list();

    Description description_;
    ComboBox* category_ = new ComboBox("Combo1", ComboBox::chosen);
    QCheckBox* edit_remarks_ = check_box("Check1", "编辑备注内容");
    Grid* grid_ = new Grid("Grid1", Grid::striped);
    TextBox* title_ = without_bjykjcd(new TextBox("Text1"));
    QPushButton* print_;
    QPushButton* export_;
    Cont_jindut1* progress_;
};

} // namespace korvel
