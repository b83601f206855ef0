/*
 * Reads the tax brackets from `gr_sds` and works out the tax on a base from the one that holds it.
 * The brackets keep the table's row order, which matters because the last one is the fallback.
 */
#include "pay/income_tax.h"

#include "model/names.h"
#include "platform/base/rational.h"

#include <algorithm>

namespace korvel {

TaxRates TaxRates::of(const Table& gr_sds)
{
    namespace tax = col::tax;
    TaxRates rates;
    for (const ConstRow row : gr_sds) {
        if (row.number(tax::rate).is_zero())
            continue;
        // Reached only for rows with a rate, so an allowance on a row without one is ignored.
        if (const Decimal allowance = row.number(tax::allowance); !allowance.is_zero())
            rates.allowance = allowance;
        rates.brackets.push_back({row.number(tax::lower_bound), row.number(tax::upper_bound),
                                  row.number(tax::rate), row.number(tax::quick_deduction)});
    }
    return rates;
}

Tax tax_for_base(Decimal base, const TaxRates& rates)
{
    if (rates.brackets.empty())
        return {};
    // An upper bound of 0 matches no base from 0 up, so the open top bracket is reached through
    // the fallback to the last row.
    const auto found = std::ranges::find_if(rates.brackets, [base](const TaxBracket& bracket) {
        return bracket.lower_bound <= base && base < bracket.upper_bound;
    });
    const bool matched = found != rates.brackets.end();
    const TaxBracket& bracket = matched ? *found : rates.brackets.back();
    // Rounded once, at the end: base 5000, rate 10 and quick deduction 210 give 290.
    return {rounded(exact(base) * exact(bracket.rate) / 100 - exact(bracket.quick_deduction), 2), matched};
}

TaxRates load_tax_rates(const Database& database)
{
    return TaxRates::of(database.load(tables::gr_sds));
}

void drop_blank_brackets(Database& database)
{
    database.erase(tables::gr_sds, where(col::tax::rate, Decimal()));
}

} // namespace korvel
