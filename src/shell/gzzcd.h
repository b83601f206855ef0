#pragma once

#include "model/salary_month.h"
#include "shell/navigation.h"
#include "ui/context.h"

#include <QMainWindow>

class QTimer;

namespace korvel {

class DesktopClock;
class StatusBar;
class Workspace;
struct Command;

/// The main window: login, then the choice of the month, then the work. No step goes back.
class gzzcd : public QMainWindow, public Desktop {
public:
    gzzcd(Session& session, Dialogs& dialogs);
    ~gzzcd() override;

    void show_centred();
    const Context& context() const { return context_; }
    /// The run was ended by the error handler.
    bool has_failed() const { return failed_; }

    void open(const QString& name) override;
    void open_regardless_of_switches(const QString& name) override;
    void run(const std::function<void()>& step) override;
    void show_waiting_note(const QString& text) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* make_navigation();
    void show_panel(QWidget* panel);
    void confirm_month(SalaryMonth month);
    void add_menu_entry(QWidget& menu, const Entry& entry);
    void refresh_gates();

    Context context_;
    Workspace* workspace_;
    StatusBar* status_bar_;
    DesktopClock* clock_ = nullptr;
    QWidget* navigation_;
    QWidget* panel_ = nullptr; ///< the one that lies on the background
    QTimer* timer_;
    std::vector<std::pair<QAction*, const Command*>> gated_;
    bool failed_ = false;
};

} // namespace korvel
