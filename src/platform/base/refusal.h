#pragma once

#include <QString>

#include <stdexcept>

namespace korvel {

/// A step cannot be done with what the operator gave it. The step is rolled back, the message is shown as
/// it stands, and the program goes on. Every other exception ends the program.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace korvel
