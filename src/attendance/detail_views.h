#pragma once

#include "model/employee_key.h"
#include "model/session.h"

namespace korvel {

/// The days behind one of the monthly sums of an employee's attendance row.
struct DetailView {
    QString title;
    Table days;
    int column_width = 0;
    int first_column_width = column_width;
};

/// `sum` names one of the eight sum columns of `kq_gzzk`.
DetailView mxzl_xszk(const Session& session, const ShownRow& shown, const QString& sum);

} // namespace korvel
