#pragma once

#include "model/session.h"
#include "support/printed.h"
#include "ui/dialogs.h"

#include <deque>
#include <ostream>
#include <vector>

namespace korvel {

void PrintTo(const Message& message, std::ostream* out);

enum Answer { No, Yes };

/// A Yes/No question, to compare with what was shown.
inline Message question(const QString& text, const QString& title)
{
    return {text, title, Icon::question};
}

/// Answers as the test has said beforehand, and keeps what was shown. The test fails on a question without
/// an answer, on an answer left over, on a dialog inside a transaction and on the fatal error message.
class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(const Session& session) : session_(session) {}
    ~ScriptedDialogs() override;

    void will_answer(Answer answer) { answers_.push_back(answer); }
    /// For the next folder or file chooser; nothing cancels it.
    void will_choose(const std::optional<QString>& path) { paths_.push_back(path); }
    void expect_fatal_error() { fatal_error_expected_ = true; }

    /// The messages and questions since the last call. A chooser is kept as its prompt and title.
    std::vector<Message> take();
    /// Only their texts.
    QStringList take_texts();

    /// What was previewed since the last call, as it comes out on paper.
    std::vector<Printed> take_prints();
    /// The test fails unless there was exactly one.
    Printed take_print();

    void tell(const Message& message) override;
    bool ask(const Message& question) override;
    std::optional<QString> choose_folder(const QString& prompt, const QString& title) override;
    std::optional<QString> choose_file(const QString& title, const QString& name_filter) override;
    void preview(const Printout& printout) override;

private:
    void record(const Message& message);

    const Session& session_;
    std::deque<Answer> answers_;
    std::deque<std::optional<QString>> paths_;
    std::vector<Message> shown_;
    std::vector<Printed> prints_;
    bool fatal_error_expected_ = false;
};

} // namespace korvel
