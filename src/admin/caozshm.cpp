/*
 * Shows help topics in a list beside a read-only text, which starts with the welcome page.
 * Choosing a row looks up the topic at the same index, reads its file from the Qt resources and
 * replaces the text. The spin box changes only the size of the font.
 */
#include "admin/caozshm.h"

#include "ui/bjykjcd.h"
#include "ui/lists.h"
#include "ui/look.h"

#include <QFile>
#include <QPlainTextEdit>

#include <array>
#include <stdexcept>

namespace korvel {
namespace {

struct Topic {
    const char* entry;
    const char* file;
};

// The list is filled in this order and its row is used as the index here, counted from 0: row 2
// opens :/help/staff.txt. Reordering is harmless as long as nothing else is put into the list.
constexpr std::array topics{
    Topic{"概述", "overview"},
    Topic{"1、工资项目管理", "items"},
    Topic{"2、员工资料管理", "staff"},
    Topic{"3、编辑工资", "entry"},
    Topic{"4、浏览及打印工资", "printing"},
    Topic{"5、基础资料管理", "rules"},
    Topic{"6、工资发放统计", "summary"},
    Topic{"7、系统资料管理", "system"},
    Topic{"8、关于本系统", "about"},
};

// The file is read anew at each call. A topic without its resource raises an exception, and a
// missing welcome text does so while the window is being built.
QString help_text(const QString& name)
{
    QFile file(":/help/" + name + ".txt");
    if (!file.open(QFile::ReadOnly | QFile::Text))
        throw std::runtime_error("no help text " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace

caozshm::caozshm(const Context& context) : Window(context, "caozshm", "简要操作说明")
{
    auto* list = new ListBox("List1");
    list->setFixedWidth(180);
    for (const Topic& topic : topics)
        list->add(topic.entry)->setIcon(picture("help.ico"));

    auto* text = named("Edit1", new QPlainTextEdit(help_text("welcome")));
    text->setReadOnly(true);
    text->document()->setDocumentMargin(12);
    offer_bjykjcd(text);

    QSpinBox* size = spinner("Spinner1", 8, 126, 10);
    size->setToolTip("改变字体大小");
    // Typing 127 passes through 12, which is not meant.
    size->setKeyboardTracking(false);

    set_content(vbox({hbox({heading("简要操作说明"), spring(), "字号：", size}), hbox({list, grow(text)})}));
    prefer_size({900, 580});
    on(list, &ListBox::chosen, [text](int row) { text->setPlainText(help_text(topics.at(row).file)); });
    // Changes a copy of the present font, so that family and style stay as they are.
    on(size, &QSpinBox::valueChanged, [text](int points) {
        QFont font = text->font();
        font.setPointSize(points);
        text->setFont(font);
    });
}

} // namespace korvel
