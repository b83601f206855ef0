/*
 * Stands in for the user: dialogs are recorded in shown_ and answered from two queues, one for
 * questions and one for choosers, each in the order in which the test filled it. Previews are
 * printed to PDF and kept apart from the messages. Replies are queued before the step that asks
 * for them, and what is left over fails the test in the destructor.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

template <class Reply>
Reply next_of(std::deque<Reply>& script, const QString& asked)
{
    // The failure does not stop the test, so the caller still gets a reply: No for a question, no
    // path for a chooser.
    if (script.empty()) {
        ADD_FAILURE() << "no reply for: " << asked.toStdString();
        return {};
    }
    Reply reply = script.front();
    script.pop_front();
    return reply;
}

/// The error handler speaks while the exception is being handled.
std::string cause_of_error()
{
    try {
        // Rethrowing is the way to reach the message of the current exception. With none being
        // handled the result is empty.
        if (const auto error = std::current_exception())
            std::rethrow_exception(error);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

} // namespace

void PrintTo(const Message& message, std::ostream* out)
{
    *out << '[' << message.title.toStdString() << ", icon " << static_cast<int>(message.icon) << "] "
         << message.text.toStdString();
}

ScriptedDialogs::~ScriptedDialogs()
{
    EXPECT_TRUE(answers_.empty() && paths_.empty()) << "a scripted reply was never asked for";
}

std::vector<Message> ScriptedDialogs::take()
{
    return std::exchange(shown_, {});
}

QStringList ScriptedDialogs::take_texts()
{
    QStringList texts;
    for (const Message& message : take())
        texts << message.text;
    return texts;
}

std::vector<Printed> ScriptedDialogs::take_prints()
{
    return std::exchange(prints_, {});
}

Printed ScriptedDialogs::take_print()
{
    const std::vector<Printed> prints = take_prints();
    // shown_ has not been taken yet, so a failure can print the messages that came instead of the
    // preview.
    EXPECT_EQ(prints.size(), 1U) << "previews; messages: " << testing::PrintToString(shown_);
    return prints.empty() ? Printed() : prints.back();
}

void ScriptedDialogs::tell(const Message& message)
{
    if (!message.text.startsWith("很遗憾，您操作出现错误！"))
        return record(message);
    // This message does not go through record, so it is accepted while a transaction is open.
    EXPECT_TRUE(fatal_error_expected_) << "fatal error: " << cause_of_error();
    shown_.push_back(message);
}

bool ScriptedDialogs::ask(const Message& question)
{
    // Recorded before the reply is looked up, so that a question without an answer is kept as
    // well.
    record(question);
    return next_of(answers_, question.text) == Yes;
}

std::optional<QString> ScriptedDialogs::choose_folder(const QString& prompt, const QString& title)
{
    record({prompt, title});
    return next_of(paths_, prompt);
}

std::optional<QString> ScriptedDialogs::choose_file(const QString& title, const QString& name_filter)
{
    // The name filter takes the place of the text, so take_texts gives the filter for a file
    // chooser.
    record({name_filter, title});
    return next_of(paths_, title);
}

void ScriptedDialogs::preview(const Printout& printout)
{
    EXPECT_FALSE(session_.database().in_transaction()) << "a preview inside a transaction";
    prints_.push_back(print_to_pdf(printout));
}

void ScriptedDialogs::record(const Message& message)
{
    EXPECT_FALSE(session_.database().in_transaction())
        << "inside a transaction: " << message.text.toStdString();
    shown_.push_back(message);
}

} // namespace korvel
