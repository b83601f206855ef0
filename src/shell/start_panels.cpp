/*
 * Builds the panels for login, choice of month and first steps, and passes the operator's answers
 * on through callbacks. Button presses go through Desktop::run, which receives the step to carry
 * out. The login and month panels share one frame that holds a question, its boxes and a single
 * button; the caller supplies what happens after a correct password or a confirmed month. The
 * panels are returned without a parent, so the caller has to place them in a widget that owns
 * them.
 */
#include "shell/start_panels.h"

#include "model/names.h"
#include "model/schema.h"
#include "platform/base/clock.h"
#include "shell/commands.h"
#include "shell/navigation.h"
#include "ui/bjykjcd.h"
#include "ui/boxes.h"

#include <QKeyEvent>
#include <QTabWidget>

namespace korvel {
namespace {

// The button is also the context object of the connection, so the handler goes when the button is
// destroyed. The step is moved into the handler, but the desktop is held by reference and must
// outlive the button.
void on_press(QPushButton* button, Desktop& desktop, std::function<void()> step)
{
    QObject::connect(button, &QPushButton::clicked, button,
                     [&desktop, step = std::move(step)] { desktop.run(step); });
}

/// A picture, a question, its boxes and one button, which Enter presses too.
class QuestionPanel : public QFrame {
public:
    // Only the button exists after construction. The boxes belong to the particular panel, so
    // set_content() has to be called once they have been made.
    QuestionPanel(const QString& name, const ButtonFace& face) : button_(push_button(face))
    {
        setObjectName(name);
        setProperty("role", "panel");
    }

    QPushButton* button() const { return button_; }

    // The boxes are taken by value because the button is appended to them as the last item of the
    // row.
    void set_content(const QString& picture, const QString& question, LayoutItems boxes)
    {
        boxes.emplace_back(button_);
        setLayout(hbox({named("Image1", picture_label(picture, 48)),
                        vbox({named("Label1", heading(question)), hbox(boxes)})}));
        // layout() is null until setLayout() has run, so the margins and spacing can only be set
        // after it.
        layout()->setContentsMargins(32, 26, 32, 30);
        layout()->setSpacing(20);
    }

protected:
    // Qt passes a key that a focused box ignores up to its parent, so Enter typed in a box arrives
    // here. click() does nothing while the button is disabled; other keys keep their usual
    // handling.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (is_enter(*event))
            button_->click();
        else
            QFrame::keyPressEvent(event);
    }

private:
    QPushButton* button_;
};

class LoginPanel : public QuestionPanel {
public:
    LoginPanel(const Context& context, std::function<void()> admitted)
        : QuestionPanel("Cont_dl", {"Command1", "登录", "登录本系统"}),
          context_(context),
          admitted_(std::move(admitted)),
          password_(without_bjykjcd(password_box("Text1")))
    {
        const QString initial = initial_password(context.session.program_folder());
        if (password_matches(context.session.database(), initial))
            password_->setToolTip("系统默认密码为：" + initial);
        password_->setMinimumWidth(180);
        set_content("suoma.ico", "请输入登录密码：", {password_});
        // Giving the panel the focus puts the cursor in the password box.
        setFocusProxy(password_);
        on_press(button(), context.desktop, [this] { log_in(); });
    }

private:
    static constexpr int allowed_tries = 6;

    // The schema is upgraded before the password is compared, and again at each press, wrong ones
    // included. The waiting note must go up first, since the upgrade holds up the window; a
    // missing kq_gzzk table is the sign that it is wanted.
    void log_in()
    {
        Database& database = context_.session.database();
        if (!database.has_table(tables::kq_gzzk))
            context_.desktop.show_waiting_note("正在整理数据库资料！请不要关机，等待一会..........");
        upgrade_schema_at_login(database, context_.session.features);

        // dl_js starts at 1 and each wrong password adds one, so after six it is 7. At the next
        // press 7 > 6 holds, and the program quits before the password is looked at, even if it is
        // right.
        if (dl_js > allowed_tries) {
            context_.dialogs.tell({"对不起，您不是本系统的登录用户！\n【确定】后系统将退出！"});
            context_.desktop.open(quit_command);
        } else if (password_matches(database, password_->text())) {
            password_->clear();
            admitted_();
        } else {
            context_.dialogs.tell({"您输入的登录密码错误！\n请重新输入登录密码！"});
            ++dl_js;
            password_->clear();
            password_->setFocus();
        }
    }

    // A copy, because the panel lives on after the call that passed the context in.
    Context context_;
    std::function<void()> admitted_;
    TextBox* password_;
    int dl_js = 1; ///< the number of this try
};

} // namespace

QWidget* login_panel(const Context& context, std::function<void()> admitted)
{
    return new LoginPanel(context, std::move(admitted));
}

QWidget* month_panel(const Context& context, std::function<void(SalaryMonth)> confirmed)
{
    auto* panel = new QuestionPanel("Container_rqxz", {"Command1", "确定", "运行本系统"});
    QSpinBox* year = spinner("Spinner1", 2000, 3000, today().year());
    QSpinBox* month = spinner("Spinner2", 1, SalaryMonth::extra, today().month());
    panel->set_content("djs_ico.ico", "请选择或输入工资日期：",
                       {grow(year), named("Label2", label("年")), grow(month), named("Label3", label("月"))});
    // The button takes the focus, so Enter at once confirms the current month, which both spinners
    // start with.
    panel->setFocusProxy(panel->button());
    // The values are read at the press, not when the panel is built. The spinners and the button
    // lie in the same panel, so the captured pointers last as long as the handler.
    on_press(panel->button(), context.desktop, [year, month, confirmed = std::move(confirmed)] {
        confirmed({year->value(), month->value()});
    });
    return panel;
}

QWidget* tips_page(const Context& context)
{
    auto* pages = named("Pageframe1", new QTabWidget);
    Desktop& desktop = context.desktop;

    const QStringList ordinals{"第一步：", "第二步：", "第三步：", "第四步："};
    std::vector<FormLine> steps;
    for (const Entry& step : first_steps()) {
        QPushButton* button = push_button({.caption = step.text, .tooltip = "单击运行该模块"});
        // The reference to step points into the static list behind first_steps() and so stays
        // valid after this loop.
        on_press(button, desktop, [&desktop, &step] { desktop.open(step.command); });
        // The size is read before the line is added: the first step finds 0 and gets "第一步：".
        steps.push_back({ordinals.at(std::ssize(steps)), button});
    }
    QPushButton* close = push_button({.caption = "关闭", .tooltip = "关闭本提示", .picture = "tuqu.ico"});
    // Closing only hides and disables the pages; the widget still exists and belongs to its
    // parent.
    on_press(close, desktop, [pages] {
        pages->hide();
        pages->setEnabled(false);
    });

    QWidget* page = container({}, vbox({heading("谢谢您选择并使用本《Korvel》。"),
                                        "本提示帮您顺利使用本系统。", form(steps), hbox({spring(), close})}));
    page->layout()->setContentsMargins(28, 20, 28, 18);
    page->layout()->setSpacing(14);
    pages->addTab(page, "起始操作小提示");
    return pages;
}

} // namespace korvel
