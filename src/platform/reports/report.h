#pragma once

#include "platform/tables/table.h"

#include <QHash>

namespace korvel {

/// Texts that a definition reads by name. An element of an array is named like "dy_yf(1)".
using ReportVariables = QHash<QString, QString>;

/// The variables `name(1)`, `name(2)` and so on.
inline ReportVariables report_array(const QString& name, const QStringList& elements)
{
    ReportVariables variables;
    for (int number = 1; const QString& element : elements)
        variables.insert(name + "(" + QString::number(number++) + ")", element);
    return variables;
}

/// What is to be printed.
struct Report {
    QString name; ///< of its definition in `frxs`
    Table rows;
    ReportVariables variables;
};

} // namespace korvel
