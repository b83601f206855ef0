#pragma once

#include "model/salary_month.h"
#include "shell/gzzcd.h"
#include "support/data_fixture.h"
#include "support/driver.h"
#include "support/scripted_dialogs.h"

namespace korvel {

/// The whole program on a 1366×768 screen. A test lays out its data, opens a window and works it:
///
///     const Driver window = open("danweizl");
///     window.type("单位名称：", "东方机械厂");
///     window.press("保存");
///     EXPECT_THAT(dialogs.take(), ElementsAre(Message{"资料保存完毕！", title::kind}));
///
/// Every window that is open at the end of a test must fit the screen, and its picture is saved when
/// KORVEL_PICTURES names a folder.
class WindowTest : public DataTest {
protected:
    void TearDown() override;

    /// Starts the program and stops at the login.
    Driver launch() { return launch(dialogs); }
    Driver launch(Dialogs& answering);
    /// Starts the program, logs in and confirms the month. A running program is ended first.
    Driver start(SalaryMonth month = {2014, 10}) { return start(month, dialogs); }
    Driver start(SalaryMonth month, Dialogs& answering);
    void quit();

    /// Gives the command, after `start` if need be.
    Driver open(const QString& name);
    /// A window that something else has opened; `is_open` tells whether it has.
    Driver window(const QString& name) const;
    Driver main_window() const { return Driver(program_.get()); }
    gzzcd& program() const { return *program_; }

    ScriptedDialogs dialogs{session()};

private:
    std::unique_ptr<gzzcd> program_;
};

} // namespace korvel
