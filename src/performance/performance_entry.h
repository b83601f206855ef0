#pragma once

#include "model/names.h"
#include "model/performance.h"
#include "model/session.h"
#include "pay/performance_rule.h"

// Entering an employee's customers and managed staff for the salary month.
namespace korvel {

/// The employee's performance rows of the salary month: one as a rule, none when he has been removed.
Table performance_rows(const Session& session, const EmployeeKey& employee);
/// Those of everyone who holds the post, with the named columns or with all.
Table post_holders(const Session& session, const QString& post, const QStringList& columns = {});

/// One of the two memo lists of a performance row.
struct MemoList {
    QString memo;
    Table (*read)(const QString& memo);
    int key_texts; ///< so many leading texts identify an entry

    /// The lists of these performance rows, one after another.
    Table of(const Table& performance) const;

    /// An entry without its identifying texts is neither added nor stored.
    bool is_complete(const MemoEntry& entry) const;
    bool contains(const Table& list, const MemoEntry& entry) const;
    /// Replaces the entry of the same identity, or adds it at the end.
    void put(Table& list, const MemoEntry& entry) const;
};

inline const MemoList customer_list{col::jx::customers, jx_khzl_1, 1};
inline const MemoList managed_staff_list{col::jx::managed_staff, jx_khzl_2, 2};

MemoEntry entry_of(ConstRow list_row);

/// How the first employee of the month with this name, or this number, would be listed as managed staff.
std::optional<MemoEntry> staff_entry(const Session& session, const QString& column, const QString& text);

struct Sales {
    Decimal own;
    Decimal staff;
};

/// The shown row of the employee, alone, while it is still his.
Table shown_performance_row(const Session& session, const ShownRow& shown);

/// Stores the list with its sum and count in the shown row, unless it is empty. Gives the row's sales as they
/// now stand.
Sales store_customers(Session& session, const ShownRow& shown, const Table& list);
/// The same for the managed staff, each of whom is linked to this manager in place of any other of his post.
Sales store_managed_staff(Session& session, const ShownRow& manager, const QString& post, const Table& list);

/// What the rule of the post pays for the shown row, without the rows of the staff, beside its partner of the
/// month before.
std::optional<PerformancePay> preview_pay(const Session& session, const ShownRow& shown, const QString& post);

/// Stores the figures in the shown row and computes the month's performance pay.
void save_performance(Session& session, const ShownRow& shown, const Sales& sales, const PerformancePay& pay);

} // namespace korvel
