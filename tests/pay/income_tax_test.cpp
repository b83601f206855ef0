/*
 * Checks the bracket lookup and rounding of the income tax, with the preset tables and with a
 * stored table edited by hand.
 */
#include "pay/income_tax.h"

#include "model/tax_table.h"
#include "support/data_fixture.h"

namespace korvel {
namespace {

Decimal tax_on(Decimal income, const Table& table)
{
    const TaxRates rates = TaxRates::of(table);
    return tax_for_base(income - rates.allowance, rates).withheld();
}

TEST(TaxRule, FollowsThePresets)
{
    // The base is what exceeds the allowance: 0.50 at 3% is 0.015, rounded up to 0.02. 4500.05 is
    // just past a bracket limit: 20% less 555 is 345.01.
    const std::pair<Decimal, Decimal> cases[] = {
        {3000, 0}, {3500, 0}, {3500.5_d, 0.02_d}, {5000, 45}, {8000.05_d, 345.01_d}, {100000, 29920}};
    for (const auto& [income, tax] : cases)
        EXPECT_EQ(tax_on(income, seven_level_tax_table()), tax);
    EXPECT_EQ(tax_on(2600, nine_level_tax_table()), 35);
    EXPECT_EQ(tax_on(9000, Table(seven_level_tax_table().columns())), 0);
}

using TaxTable = DataTest;

TEST_F(TaxTable, AnEditedTableIsReadInItsOrderWithoutRatelessRows)
{
    database().erase(tables::gr_sds);
    add_rows(tables::gr_sds, "个税起征点|工资下限|工资上限|适应税率|速算扣除数",
             {"800|0|100|10|5", "1000|50|200|20|0", "0|0|1|50|0", "9|0|999|0|0"});
    const TaxRates rates = load_tax_rates(database());

    EXPECT_EQ(rates.allowance, 1000);
    // Brackets overlap here and the first that fits wins: 60 × 10% - 5 = 1. An upper limit is
    // outside its bracket, so 100 falls to the second row, and 200, beyond every limit, to the
    // last one with a rate.
    EXPECT_EQ(tax_for_base(60, rates).amount, 1);
    EXPECT_EQ(tax_for_base(100, rates).amount, 20);
    EXPECT_EQ(tax_for_base(200, rates).amount, 100);
    EXPECT_EQ(tax_for_base(10, rates).withheld(), -4);
    EXPECT_EQ(tax_for_base(10, rates).never_negative(), 0);

    drop_blank_brackets(database());
    EXPECT_THAT(stored(tables::gr_sds, "适应税率"), ElementsAre("10.00", "20.00", "50.00"));
}

} // namespace
} // namespace korvel
