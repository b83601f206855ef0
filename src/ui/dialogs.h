#pragma once

#include <QString>

#include <optional>

namespace korvel {

class Printout;

enum class Icon { information, exclamation, question, stop };

/// The usual titles of message boxes.
namespace title {
inline const QString sincere = "真情提示：";
inline const QString kind = "温馨提示：";
inline const QString special = "特别提示：";
inline const QString plain = "提示：";
} // namespace title

struct Message {
    QString text;
    QString title = title::sincere;
    Icon icon = Icon::information;

    bool operator==(const Message&) const = default;
};

/// Everything that waits for the operator. Tests put a script in its place.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void tell(const Message& message) = 0;
    /// True for Yes.
    virtual bool ask(const Message& question) = 0;

    /// Nothing when the operator cancels.
    virtual std::optional<QString> choose_folder(const QString& prompt, const QString& title) = 0;
    virtual std::optional<QString> choose_file(const QString& title, const QString& name_filter) = 0;

    /// The print preview, from which the operator prints or not. Windows call `print_report`.
    virtual void preview(const Printout& printout) = 0;
};

/// The real boxes and choosers, shown over the active window.
class QtDialogs : public Dialogs {
public:
    void tell(const Message& message) override;
    bool ask(const Message& question) override;
    std::optional<QString> choose_folder(const QString& prompt, const QString& title) override;
    std::optional<QString> choose_file(const QString& title, const QString& name_filter) override;
    void preview(const Printout& printout) override;
};

} // namespace korvel
