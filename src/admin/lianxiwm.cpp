/*
 * Shows the contact details of the installation as a form of captions and selectable texts, one
 * for each entry of contact_lines.
 */
#include "admin/lianxiwm.h"

#include <array>

namespace korvel {
namespace {

constexpr std::array contact_lines{
    std::pair{"名称：", "name"},          std::pair{"通信地址：", "address"},
    std::pair{"联系电话：", "telephone"}, std::pair{"电子邮箱：", "email"},
    std::pair{"即时通讯：", "messaging"}, std::pair{"手机号码：", "mobile"},
    std::pair{"日期：", "month"},
};

} // namespace

lianxiwm::lianxiwm(const Context& context) : Window(context, "lianxiwm", "联系我们")
{
    std::vector<FormLine> lines;
    for (const auto& [caption, key] : contact_lines) {
        // The key serves twice: "email" is read from contact/email and also names the label. An
        // empty value keeps its line and shows 未提供.
        const QString value = installation_setting(session().program_folder(), QString("contact/") + key);
        QLabel* line = named(key, label(value.isEmpty() ? "未提供" : value));
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lines.push_back({caption, line});
    }
    set_content(vbox({heading("联系我们"), form(lines), spring()}));
    prefer_size({420, 250});
    forbid_maximising();
}

} // namespace korvel
