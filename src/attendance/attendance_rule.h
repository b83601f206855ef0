#pragma once

#include "model/attendance.h"
#include "platform/reports/report.h"

// The attendance rule of an employee category, as the sentences in which it is typed and printed.
namespace korvel {

/// A figure of `kq_jcsj` between its two captions.
struct RuleSentence {
    QString before;
    QString column;
    QString after;
    QString printed_before;       ///< where the label words it otherwise
    const Offence* cut = nullptr; ///< the sentence goes on with the item that this offence cuts
};

const std::vector<RuleSentence>& rule_sentences();

/// Refuses a category that its column would cut short: the rule would then apply to other people.
void check_employee_category(const QString& category);

/// The label of a rule, saved or not.
Report kq_csdy1(ConstRow rule);

} // namespace korvel
