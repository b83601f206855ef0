/*
 * Changes the login password in three steps: the present password unlocks the boxes for the new
 * one, leaving the last box compares the two entries, and store() saves them if they agree. The
 * present password is checked again at each edit, so altering it locks the boxes once more.
 */
#include "admin/dlmashed.h"

#include <QTimer>

namespace korvel {

dlmashed::dlmashed(const Context& context) : Window(context, "dlmashed", "设定登录密码")
{
    set_content(vbox({heading("登录密码设定"),
                      form({{"原 登 录 密 码：", present_},
                            {"请输入新登录密码：", new_},
                            {"再一次输入新密码：", repeated_}}),
                      spring(), hbox({spring(), button({.caption = "确定"}, [this] { store(); })})}));
    prefer_size({400, 200});
    forbid_maximising();
    mismatch_note_->set_content(vbox({"您两次输入的密码不一致！"}));

    unlock(false);
    on(present_, &QLineEdit::textEdited, [this] { unlock(password_matches(database(), present_->text())); });
    on_leave(repeated_, [this] { compare_entries(); });
}

void dlmashed::unlock(bool unlocked)
{
    new_->setReadOnly(!unlocked);
    repeated_->setReadOnly(!unlocked);
}

void dlmashed::compare_entries()
{
    if (new_->value() == repeated_->value())
        return;
    mismatch_note_->show();
    // The note is also the timer's context, so the call is dropped if the note is destroyed first.
    QTimer::singleShot(std::chrono::seconds(2), mismatch_note_, &QWidget::hide);
}

void dlmashed::store()
{
    if (!confirm("您确定您设定的登录密码保存到系统中吗？", title::kind))
        return;
    if (new_->value().isEmpty())
        return inform("您没有进行登录密码设置！", title::kind);

    // Must be settled before the boxes are emptied, since two empty boxes would always agree.
    const bool alike = new_->value() == repeated_->value();
    if (alike)
        store_password(database(), new_->value());
    // Not clear(), which Ctrl+Z could undo.
    for (TextBox* box : {present_, new_, repeated_})
        box->setText({});
    // setText does not emit textEdited, so emptying the first box does not lock the others by
    // itself.
    unlock(false);
    if (alike)
        inform("登录密码设置完成！\n特别提示：请一定要记住本次设置的登录密码！", title::kind);
}

} // namespace korvel
