#pragma once

#include "model/employee_key.h"

#include <array>

// What the rows of the performance table `jx_gzzk` hold beside plain amounts.
namespace korvel {

/// An employee's sales: his own and those of his staff as they were listed.
Decimal sales_figure(ConstRow performance);

/// `sales_figure` for the rows of one table, whose columns it finds once.
class SalesReader {
public:
    explicit SalesReader(const Table& performance);
    Decimal operator()(ConstRow performance) const
    {
        return performance.number(staff_sales_) + performance.number(own_sales_);
    }

private:
    Field staff_sales_;
    Field own_sales_;
};

/// The column that names an employee's manager in a post category. Not every category gives a valid
/// column name.
Column superior_column(const QString& post_category);
bool is_superior_column(const Column& column);

/// How a superior column names a manager.
QString superior_key(const EmployeeKey& manager);

/// One customer (name, address, trade, telephone) or one managed employee (name, number, category, post).
struct MemoEntry {
    std::array<QString, 4> texts;
    Decimal sales;
};

/// The entry as one line of a memo. A line break or a separator within a text becomes a blank.
QString jx_memo_line(const MemoEntry& entry);

/// A `customer_list_memo` as a grid: 序号, 客户名称, 客户地址, 经营范围, 联系电话, 销售额.
Table jx_khzl_1(const QString& memo = {});
/// A `managed_staff_memo` as a grid: 序号, 姓名, 员工编号, 员工类别, 工作岗位, 销售额.
Table jx_khzl_2(const QString& memo = {});

/// The memo of all rows of either grid.
QString memo_of(const Table& grid);

} // namespace korvel
