#pragma once

#include "model/salary_period.h"
#include "model/session.h"
#include "platform/reports/report.h"
#include "platform/workbooks/sheet.h"

namespace korvel {

/// The key figures of a period as they are shown. One that does not exist is empty.
struct Statistics {
    struct Share {
        QString count;
        QString amount;
    };

    struct Earner {
        QString name;
        QString net_pay;
        QString category;
    };

    QString period;
    QString employees;
    std::optional<QString> days; ///< only while attendance days are recorded
    QString total;
    QString annual_average;
    QString monthly_average;
    Share paid;
    Share unpaid;
    Earner highest;
    Earner lowest;

    QString title() const { return period + "工资资料统计情况"; }
    /// The fifteen lines of the print and the workbook.
    QStringList lines() const;
};

/// Here a row counts as paid by its date of receipt alone.
Statistics statistics_of(const Database& database, const SalaryPeriod& period, bool with_days);

/// The report of the statistics.
Report tjzl_dy(const Session& session, const Statistics& figures);
Sheet statistics_sheet(const Statistics& figures, const QString& employer);

} // namespace korvel
