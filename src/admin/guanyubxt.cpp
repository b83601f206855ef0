/*
 * Builds a window that does not change after construction: one tab with four lines of text, and
 * below it a picture with the version.
 */
#include "admin/guanyubxt.h"

#include <QTabWidget>

namespace korvel {

guanyubxt::guanyubxt(const Context& context) : Window(context, "guanyubxt", "关于...")
{
    LayoutItems lines;
    for (
        const char* text :
        {"1、本系统用于各企事业单位的人员的工资核算。",
         "2、本系统具有界面简洁、设计合理、操作简单、核算准确、浏览方便等特点。",
         "3、本系统设立了全面的输出系统，即可以进行打印、也可以形成编辑用文件。",
         "4、本系统在编辑有关资料时，可以使用复制、剪贴、粘贴、选择等命令，为快速编辑有关资料提供了方便。"}) {
        QLabel* line = label(text);
        // An unwrapped label asks for the width of its whole text, and the longest line would then
        // widen the window.
        line->setWordWrap(true);
        lines.emplace_back(line);
    }
    lines.push_back(spring());
    auto* pages = new QTabWidget;
    pages->addTab(tab_page(vbox(lines)), "关于本系统");

    set_content(vbox({pages, hbox({picture_label("zhutu.ico", 32), "版本：《Korvel》V7.0", spring()})}));
    prefer_size({540, 270});
    forbid_maximising();
}

} // namespace korvel
