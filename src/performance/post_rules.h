#pragma once

#include "pay/performance_rule.h"
#include "platform/reports/report.h"
#include "platform/tables/database.h"

#include <array>

// Keeping and printing the performance rule of a post category.
namespace korvel {

/// One way to measure: its flags in `jx_jcsj`, and how windows and the label word it.
struct MeasureChoice {
    Measure measure;
    QString base_flag;
    QString pay_flag;
    QString caption;
    QString reached; ///< on the label, before the threshold
    QString unit;    ///< of the threshold
    QString pay_caption;
    QString pay_unit;
};

/// By customers, by sales and by growth.
const std::array<MeasureChoice, 3>& measure_choices();
/// A rule without a flag is worded like one by sales.
const MeasureChoice& choice_of(Measure measure);

/// Refuses a category from which no superior column can be named.
void check_post_category(const QString& post);

/// Also gives the performance table the category's superior column.
void store_post_rule(Database& database, ConstRow rule);
/// Also drops the superior column, and with it the category's links of every month, unless a category that
/// stays names the same column.
void erase_post_rule(Database& database, const QString& post);

/// The label of a rule, saved or not.
Report jx_csdy1(ConstRow rule);

} // namespace korvel
