/*
 * Starts the program for a test, leads it to the wanted window and checks the open windows at the
 * end. Opening a window starts the program if none runs, starting it launches and logs in, and
 * launching first ends a program that still runs. The teardown measures and pictures the windows
 * before it quits, since they go with the program.
 */
#include "support/window_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace korvel {
namespace {

/// A maximised window on the screen, under the desktop's own title bar and task bar.
constexpr QSize main_window_size(1366, 708);

} // namespace

void WindowTest::TearDown()
{
    if (!program_)
        return;
    const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const QMdiArea& workspace = *program_->findChild<QMdiArea*>();
    for (const QMdiSubWindow* frame : workspace.subWindowList()) {
        const QString name = frame->widget()->objectName();
        const QSize least = frame->minimumSizeHint();
        // boundedTo takes the smaller of each side, so both width and height must fit: 1400×600 in
        // a workspace of 1366×650 becomes 1366×600, which differs.
        EXPECT_EQ(least.boundedTo(workspace.size()), least)
            << name.toStdString() << " needs " << least.width() << "×" << least.height();
        const Driver window(frame->widget());
        EXPECT_THAT(window.cut_figures(), IsEmpty()) << name.toStdString();
        window.picture(name + "." + test);
    }
    quit();
}

Driver WindowTest::launch(Dialogs& answering)
{
    // The old program is ended before the data is reopened for the new one.
    if (program_) {
        quit();
        reopen();
    }
    program_ = std::make_unique<gzzcd>(session(), answering);
    program_->resize(main_window_size);
    program_->show();
    program_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(program_.get()));
    return main_window();
}

Driver WindowTest::start(SalaryMonth month, Dialogs& answering)
{
    const Driver main = launch(answering);
    main.type("Text1", "592");
    main.press("登录");
    main.type("Spinner1", QString::number(month.year));
    main.type("Spinner2", QString::number(month.month));
    main.press("确定");
    return main;
}

void WindowTest::quit()
{
    program_->close();
    settle();
    program_.reset();
}

Driver WindowTest::open(const QString& name)
{
    // Logs in with the default month, 2014-10; a test that needs another calls start itself
    // beforehand.
    if (!program_)
        start();
    program_->run([&] { program_->open(name); });
    settle();
    return window(name);
}

Driver WindowTest::window(const QString& name) const
{
    return Driver(program_->findChild<QWidget*>(name));
}

} // namespace korvel
