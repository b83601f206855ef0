#pragma once

#include "model/salary_month.h"
#include "model/session.h"

#include <QTemporaryDir>

namespace korvel {

/// The last month of every generated payroll, and the one that is worked on.
inline constexpr SalaryMonth current_month{2024, 12};

/// An installation in a temporary folder, with 30 items and both modules on. Every month has salary and
/// performance rows, and the last 13 have attendance rows. Equal sizes give equal data.
class Payroll {
public:
    Payroll(int employees, int months);

    Session& session() { return session_; }
    Database& database() { return session_.database(); }
    QString container() const { return session_.data_folder().filePath(container_file); }

    /// A folder for exports, emptied at each call.
    QDir empty_folder() const;

private:
    QTemporaryDir folder_;
    Session session_;
};

} // namespace korvel
