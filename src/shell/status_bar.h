#pragma once

#include "model/session.h"

#include <QWidget>

#include <array>

class QLabel;

namespace korvel {

/// The ten panels along the bottom of the main window, numbered from 1.
class StatusBar : public QWidget {
public:
    explicit StatusBar(const Session& session);

    void show_month(const QString& month);
    /// Once a second: the time of day and the rotating message.
    void tick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum PanelNumber { employer = 2, address = 3, month = 5, message = 6, time = 10 };

    QLabel* panel(PanelNumber number) const { return panels_.at(number - 1); }
    QString rotating_message(int second) const;

    const Session& session_;
    std::array<QLabel*, 10> panels_{};
    int seconds_worked_ = 0;
};

} // namespace korvel
