#pragma once

#include <QDateTime>

namespace korvel {

/// The local time. Nothing else in the program reads the system's clock.
QDateTime now();

inline QDate today()
{
    return now().date();
}

/// Stops the clock at a chosen moment for as long as it lives.
class FixedClock {
public:
    explicit FixedClock(QDateTime moment);
    ~FixedClock();
    Q_DISABLE_COPY_MOVE(FixedClock)

    void set(const QDateTime& moment) { moment_ = moment; }

private:
    QDateTime moment_;
    const QDateTime* replaced_;
};

} // namespace korvel
