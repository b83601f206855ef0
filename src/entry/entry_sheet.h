#pragma once

#include "entry/entered_rows.h"

// The sheet on which one employee's pay is entered: which boxes it has, and how its values are stored.
namespace korvel {

/// A box of the sheet and the salary column behind it.
struct SheetField {
    enum Kind {
        amount,   ///< an item, which counts in the totals
        quantity, ///< typed and saved, but never summed
        derived,  ///< a rate or a total, which is not typed
        name,     ///< a text that is only shown
    };

    QString column;
    QString caption;
    QString box_name;
    Kind kind = amount;
    QString unit = "元";
    int whole_digits = 6;
    int decimals = 2;
    QString caption_name;
    QString frame_name; ///< of a slot that covers the place of a missing standard item
};

/// Fields that stand together, such as a quantity, its rate and their product.
using SheetBlock = std::vector<SheetField>;

/// The earnings or the deductions of the sheet.
struct SheetSide {
    static constexpr std::size_t page_size = 6;

    /// The standard items and, in the places of those that are missing, the first other items.
    std::vector<SheetBlock> blocks;
    std::vector<SheetField> first_page;
    std::vector<SheetField> next_page;

    bool is_full() const { return next_page.size() == page_size; }
};

/// Other items for which no slot is left are not on the sheet.
SheetSide earnings_side(const Columns& salary_columns);
SheetSide deductions_side(const Columns& salary_columns);

/// Values by salary column.
using EntryValues = QHash<QString, Decimal>;

struct SheetTotals {
    Decimal gross;
    Decimal deductions;
    Decimal net() const { return gross - deductions; }
};

/// The sums of the earnings and of the deductions among the values.
SheetTotals sheet_totals(const EntryValues& values);

/// The employee's salary row of the month as the only row of a table; blank when he has none. Of two rows of
/// his, it is the listed one, so that each line of a list shows its own row.
Table load_sheet(const Session& session, const EmployeeKey& employee, RowId listed);

/// Whether the listed row is the employee's first salary row of the month, with which his staff record and
/// his product lines go.
bool is_first_row(const Session& session, const EmployeeKey& employee, RowId listed);

/// Writes the values into the employee's salary row, the listed one of his rows, and the attendance days into
/// his staff row as well.
void save_sheet(Session& session, const EmployeeKey& employee, RowId listed, const EntryValues& values);

/// The rate in the first salary row of this grade, whatever its month and employee.
std::optional<Decimal> rate_of_grade(const Database& database, const QString& grade);

} // namespace korvel
