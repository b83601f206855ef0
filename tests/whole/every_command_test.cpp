/*
 * Opens every payroll command in turn on an empty installation, on one with items but no staff,
 * and on one with full data, and checks each time that a window opens exactly when it should.
 */
#include "shell/commands.h"
#include "whole/office.h"

namespace korvel {
namespace {

/// Says Yes to whatever a window asks before it opens.
class Agreeing : public ScriptedDialogs {
public:
    using ScriptedDialogs::ScriptedDialogs;

    bool ask(const Message&) override { return true; }
};

class EveryCommand : public OfficeTest {
protected:
    /// All windows stay open side by side.
    void give_all()
    {
        start({2014, 10}, answers);
        for (const QString& name : payroll_commands()) {
            const Command& command = find_command(name);
            const bool opened = open(name).is_open();
            // A command that is not offered in this state, or that stands for a program, must
            // leave no window open.
            EXPECT_EQ(opened, command.is_offered(session()) && !command.program) << name.toStdString();
        }
    }

    Agreeing answers{session()};
};

TEST_F(EveryCommand, OnAnEmptyInstallation)
{
    switch_on({true, true, true});
    give_all();
}

TEST_F(EveryCommand, WithItemsButNoStaff)
{
    furnish_items();
    give_all();
}

TEST_F(EveryCommand, WithFullData)
{
    furnish_items();
    furnish_staff();
    give_all();
    // With full data no command has anything to complain about.
    EXPECT_THAT(answers.take(), IsEmpty());
    // No button was pressed, so one of the commands prints as soon as it is given.
    EXPECT_TRUE(answers.take_print().text().contains("欧阳晓梅"));
    EXPECT_TRUE(window("gzdrexwj").is_open());
}

} // namespace
} // namespace korvel
