#include "entry/tax_brackets.h"

#include "model/tax_table.h"
#include "support/data_fixture.h"

namespace korvel {
namespace {

using TaxBrackets = DataTest;

TEST_F(TaxBrackets, AChangeReachesOnlyABracketThatIsStillStored)
{
    store_preset_brackets(database(), nine_level_tax_table());
    EXPECT_EQ(stored(tables::gr_sds, "级别").size(), 9);
    store_preset_brackets(database(), seven_level_tax_table());
    const Table shown = load_tax_brackets(database());
    ASSERT_EQ(shown.size(), 7);

    delete_tax_bracket(database(), shown[0].id());
    store_bracket_value(database(), shown[1].id(), "适应税率", Decimal::from_units(1500, 2));
    // What the editor still shows of the deleted bracket changes nothing.
    store_bracket_value(database(), shown[0].id(), "适应税率", Decimal::from_units(900, 2));
    delete_tax_bracket(database(), shown[0].id());
    add_tax_bracket(database());
    EXPECT_THAT(stored(tables::gr_sds, "适应税率"),
                ElementsAre("15.00", "20.00", "25.00", "30.00", "35.00", "45.00", "0.00"));
}

} // namespace
} // namespace korvel
