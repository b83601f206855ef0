#pragma once

#include "platform/tables/database.h"

#include <vector>

namespace korvel {

struct TaxBracket {
    Decimal lower_bound; ///< included
    Decimal upper_bound; ///< not included; 0 for the open top bracket
    Decimal rate;        ///< percent
    Decimal quick_deduction;
};

/// The table `gr_sds` as the tax rule reads it.
struct TaxRates {
    Decimal allowance; ///< the last one in the table that is not 0
    std::vector<TaxBracket> brackets;

    /// Rows without a rate are no brackets and play no part.
    static TaxRates of(const Table& gr_sds);
};

struct Tax {
    Decimal amount;       ///< to the cent; negative for a base below every bracket
    bool matched = false; ///< a bracket holds the base; if not, the last one was applied

    /// What the entry window proposes.
    Decimal never_negative() const { return amount < 0 ? 0 : amount; }
    /// What the batch withholds: the amount of a matched bracket stands, even when it is negative.
    Decimal withheld() const { return matched ? amount : never_negative(); }
};

/// The tax on a base, which is the income less the allowance. Without any bracket it is 0.
Tax tax_for_base(Decimal base, const TaxRates& rates);

TaxRates load_tax_rates(const Database& database);

/// Deletes the stored rows whose rate is 0.
void drop_blank_brackets(Database& database);

} // namespace korvel
