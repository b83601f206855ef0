#pragma once

#include "platform/tables/table.h"

#include <vector>

// The mapping table `drxz_xczk1`. A salary column and a worksheet column form a pair when they carry the same
// import number, in whichever rows they stand.
namespace korvel {

namespace col::mapping {
inline const QString target = "目标字段";
inline const QString ticked = "是否导入";
inline const QString target_number = "目标序号";
inline const QString letters = "Excel列号";
inline const QString letters_number = "导入序号";
} // namespace col::mapping

struct ColumnPair {
    QString target;
    QString letters; ///< of the worksheet column
};

/// One row for each salary column.
Table drxz_xczk1(const Columns& salary_columns);

/// Puts the letters of the worksheet's columns into the rows in order, adding rows as needed.
void name_sheet_columns(Table& mapping, int count);

/// Gives a row that was just ticked the next import number, or takes it back from one just unticked.
void follow_tick(Row row, int& jlxh1);

/// In the order of their numbers. None when the two sides do not begin with the same number.
std::vector<ColumnPair> column_pairs(const Table& mapping);

} // namespace korvel
