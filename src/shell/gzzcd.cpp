/*
 * Runs the main window from login through the choice of the month to the daily work. Each stage is
 * a panel on the workspace background whose callback brings up the next, and menus and tree become
 * usable only once a month is confirmed. Clicks and timer ticks go through run, which turns
 * exceptions into messages and closes the window after a fatal one. Commands are then opened by
 * name: brought to the front if already there, otherwise run or built and added to the workspace.
 */
#include "shell/gzzcd.h"

#include "platform/base/refusal.h"
#include "shell/commands.h"
#include "shell/desktop_clock.h"
#include "shell/gz_main.h"
#include "shell/month_confirmation.h"
#include "shell/start_panels.h"
#include "shell/status_bar.h"
#include "shell/workspace.h"
#include "ui/bjykjcd.h"
#include "ui/lists.h"
#include "ui/look.h"

#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace korvel {
namespace {

void add_nodes(Tree& tree, Tree::Node* parent, const Entries& entries)
{
    for (const Entry& entry : entries) {
        // Only a leaf carries its command. A branch gets an empty value, so choosing it opens
        // nothing.
        Tree::Node* node = tree.add(parent, entry.text, entry.children.empty() ? entry.command : std::any());
        if (!entry.picture.isEmpty())
            node->setIcon(0, picture(entry.picture));
        add_nodes(tree, node, entry.children);
    }
}

} // namespace

gzzcd::gzzcd(Session& session, Dialogs& dialogs) : context_{session, dialogs, *this}, timer_(new QTimer(this))
{
    use_pictures_of(session.program_folder());
    setObjectName("gzzcd");
    setWindowTitle("Korvel（V7.0）");
    setWindowIcon(picture("zhutu.ico"));

    status_bar_ = new StatusBar(session);
    workspace_ = new Workspace(*this);
    workspace_->viewport()->setLayout(new QGridLayout);
    navigation_ = make_navigation();
    navigation_->hide();
    QHBoxLayout* body = hbox({navigation_, grow(workspace_)});
    body->setSpacing(0);
    setCentralWidget(container({}, vbox({grow(body), status_bar_})));
    centralWidget()->layout()->setSpacing(0);
    clock_ = new DesktopClock(this, status_bar_);

    // The month panel is made inside the login callback, so it does not exist before the login is
    // through.
    show_panel(login_panel(context_, [this] {
        show_panel(month_panel(context_, [this](SalaryMonth month) { confirm_month(month); }));
    }));

    timer_->setObjectName("Timer1");
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, [this] {
        run([this] {
            status_bar_->tick();
            clock_->tick();
        });
    });
    timer_->start(std::chrono::seconds(1));

    // The exchange empties the notice, so it is told only once.
    if (!session.start_notice.isEmpty())
        dialogs.tell({std::exchange(session.start_notice, {}), title::sincere, Icon::exclamation});
}

gzzcd::~gzzcd()
{
    // While this is still the desktop that their windows know.
    workspace_->disconnect(workspace_);
    // Left to QWidget's destructor, the children would go only after this class's own members, and
    // their windows would outlive context_.
    delete centralWidget();
    context_.session.delete_bak_files();
}

void gzzcd::show_centred()
{
    const QRect available = screen()->availableGeometry();
    QRect place({}, QSize(1366, 728).boundedTo(available.size()));
    // On a screen 1920 wide the window is 1366 wide and centred. At 1366 or less it fills the
    // available width and is maximized instead.
    place.moveCenter(available.center());
    setGeometry(place);
    if (place.width() < available.width())
        show();
    else
        showMaximized();
}

void gzzcd::open(const QString& name)
{
    // A command whose gate is closed is passed over without a message.
    if (find_command(name).is_offered(context_.session))
        open_regardless_of_switches(name);
}

void gzzcd::open_regardless_of_switches(const QString& name)
{
    const Command& command = find_command(name);
    if (workspace_->bring_to_front(name))
        return;
    // The quit entry has neither program nor factory, so it must be caught before the branches
    // below.
    if (name == quit_command) {
        close();
    } else if (command.program) {
        command.program(context_);
    } else if (auto window = command.make_window(context_); window->opening()) {
        if (!command.edit_popup)
            withhold_bjykjcd(*window);
        workspace_->add(std::move(window));
    }
}

void gzzcd::run(const std::function<void()>& step)
{
    // After a fatal error nothing more is run, timer ticks included. The flag is set before the
    // message is shown, so a step that arrives meanwhile returns here.
    if (failed_)
        return;
    try {
        step();
    } catch (const FinalRefusal& refusal) {
        failed_ = true;
        context_.dialogs.tell({refusal.message() + start_refused, title::sincere, Icon::stop});
        close();
    } catch (const Refusal& refusal) {
        // An ordinary refusal ends just this step; the program goes on.
        context_.dialogs.tell({refusal.message()});
    } catch (const std::exception&) {
        if (!std::exchange(failed_, true))
            cuowuts(context_.dialogs);
        close();
    }
    // A step may have changed the session's switches. The timer also comes through here, so the
    // menus follow within a second.
    refresh_gates();
}

void gzzcd::show_waiting_note(const QString& text)
{
    workspace_->show_waiting_note(text);
}

void gzzcd::closeEvent(QCloseEvent* event)
{
    // No tick may touch the status bar or the clock while the windows are being closed.
    timer_->stop();
    workspace_->closeAllSubWindows();
    QMainWindow::closeEvent(event);
}

void gzzcd::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The clock's place depends on the window's size, and waiting for the timer would leave it
    // astray for up to a second.
    clock_->tick();
}

QWidget* gzzcd::make_navigation()
{
    auto* tree = new Tree("Olecontrol1");
    tree->setFrameShape(QFrame::NoFrame);
    add_nodes(*tree, nullptr, tree_entries());
    connect(tree, &Tree::chosen, this, [this, tree] {
        if (const auto* command = tree->current<QString>())
            run([&] { open(*command); });
    });

    QPushButton* calculator = push_button({"Command1", {}, "打开系统计算器", "jisuan.ico"});
    calculator->setIconSize({32, 32});
    connect(calculator, &QPushButton::clicked, this, [this] { run([this] { open("calculator"); }); });
    // The room beside the button is the clock's.
    QHBoxLayout* foot = hbox({spring(), calculator});
    foot->setContentsMargins(8, 0, 8, 8);

    QWidget* side = container({}, vbox({grow(tree), foot}));
    side->setFixedWidth(236);
    return side;
}

void gzzcd::show_panel(QWidget* panel)
{
    // The old panel is hidden and not deleted, because this can be called from that panel's own
    // callback.
    if (panel_)
        panel_->hide();
    panel_ = panel;
    static_cast<QGridLayout*>(workspace_->viewport()->layout())->addWidget(panel, 0, 0, Qt::AlignCenter);
    panel->show();
    panel->setFocus();
}

void gzzcd::confirm_month(SalaryMonth month)
{
    Session& session = context_.session;
    // This comes first: an exception that leaves the call skips all that follows, so the month
    // panel stays and no menu is built.
    session.add_or_remove_months([&] { prepare_month(session.database(), month, session.features); });
    session.gz_qjbl1 = month.text();

    for (const Entry& pad : korvelzcd())
        add_menu_entry(*menuBar(), pad);
    auto* popup = named("zhuomkjcd", new QMenu(this));
    for (const Entry& bar : zhuomkjcd())
        add_menu_entry(*popup, bar);
    workspace_->on_right_click = [popup](QPoint position) { popup->popup(position); };

    navigation_->show();
    show_panel(tips_page(context_));
    status_bar_->show_month(session.gz_qjbl1);
    setWindowTitle("KorvelV7.0  （当前工资月份：" + session.gz_qjbl1 + "）");
}

void gzzcd::add_menu_entry(QWidget& menu, const Entry& entry)
{
    auto* action = new QAction(picture(entry.picture), entry.text, &menu);
    action->setSeparator(entry.text.isEmpty());
    menu.addAction(action);
    // The command is looked up while the menu is built, so a name that is not in the table throws
    // here and not at the first click.
    if (!entry.command.isEmpty())
        gated_.emplace_back(action, &find_command(entry.command));
    if (entry.children.empty()) {
        // The handler keeps a reference to the entry, so the entry lists must live as long as the
        // menus.
        connect(action, &QAction::triggered, this, [this, &entry] { run([&] { open(entry.command); }); });
        return;
    }
    auto* submenu = new QMenu(&menu);
    for (const Entry& child : entry.children) {
        // Separators go between children only: three children get two.
        if (!submenu->isEmpty())
            submenu->addSeparator();
        add_menu_entry(*submenu, child);
    }
    action->setMenu(submenu);
}

void gzzcd::refresh_gates()
{
    for (const auto& [action, command] : gated_)
        action->setEnabled(command->is_offered(context_.session));
}

} // namespace korvel
