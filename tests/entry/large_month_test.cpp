#include "entry/item_values.h"
#include "entry/withholding.h"
#include "support/data_fixture.h"

namespace korvel {
namespace {

using LargeMonth = DataTest;

TEST_F(LargeMonth, AnItemAndTheTaxReachEveryoneWithoutAWindow)
{
    create_items({col::bonus, col::income_tax});
    QStringList staff;
    for (int number = 1; number <= 2000; ++number)
        staff << QString("张三|%1").arg(number);
    add_employees("姓名|员工编号", staff);

    // Employee n earns 3500 + n, and the entered rows stand in another order than the stored ones.
    Table values = load_item_values(session(), col::bonus);
    for (const Row row : values)
        row.set(item_value_column, Decimal(3501 + row.index()));
    values.sort({{item_value_column, Qt::DescendingOrder}});
    save_item_values(session(), col::bonus, values);
    EXPECT_TRUE(withhold_income_tax(session(), taxable_item_list(session()), taxed_employee_list(session())));

    const QStringList paid = stored(tables::korvelgz, "个人所得税K|实发工资");
    EXPECT_EQ(paid.first(), "0.03|3500.97");
    EXPECT_EQ(paid.last(), "95.00|5405.00");
}

} // namespace
} // namespace korvel
