#include "model/data_folder.h"

#include "model/items.h"
#include "model/names.h"
#include "model/schema.h"
#include "platform/base/refusal.h"

#include <algorithm>
#include <utility>

namespace korvel {
namespace {

using Kind = StoredTable::Kind;
using DeclaredColumn = StoredTable::DeclaredColumn;

/// Every number form that the program gives a column, as width and decimals: those of its tables, of the
/// standard earnings and their helpers, and the amount that each item of the clerk's is.
const QList<std::pair<int, int>>& number_forms()
{
    static const QList<std::pair<int, int>> forms = [] {
        Columns made{Column::amount({}), attendance_days_column()};
        for (const QString& table : tables::in_data_folder)
            made << fixed_columns(table);
        for (const StandardEarning& earning : standard_earnings())
            made << earning.salary_columns();
        QList<std::pair<int, int>> found;
        for (const Column& column : made) {
            if (const std::pair form{column.width, column.decimals};
                column.is_number() && !found.contains(form))
                found << form;
        }
        return found;
    }();
    return forms;
}

[[noreturn]] void refuse(const QString& table, const QString& fault, const QString& remedy)
{
    throw Refusal(QString("数据表【%1】%2，不能使用这些数据！\n%3").arg(table, fault, remedy));
}

bool is_hand_made(const QString& table)
{
    return table == tables::yglbbjzk;
}

bool is_made_form(const DeclaredColumn& declared)
{
    const Column& column = declared.column;
    return declared.made_here &&
           (!column.is_number() || number_forms().contains(std::pair{column.width, column.decimals}));
}

/// Texts of either kind serve alike; a number must have its width and its decimals.
bool same_kind(const Column& stored, const Column& wanted)
{
    if (stored.is_text() && wanted.is_text())
        return true;
    return stored.type == wanted.type &&
           (!wanted.is_number() || (stored.width == wanted.width && stored.decimals == wanted.decimals));
}

[[noreturn]] void refuse_type(const QString& table, const DeclaredColumn& declared)
{
    const QString type = declared.declared_type.isEmpty() ? "未声明" : declared.declared_type;
    refuse(table, QString("中列【%1】的类型【%2】不是本系统建立的类型").arg(declared.column.name, type),
           "请改正该列的类型后再试。");
}

void check_storage(const QString& table, const StoredTable& stored)
{
    static const QString remedy = "其他程序改变了该表，请改正后再试。";
    if (stored.kind == Kind::view)
        refuse(table, "是一个视图，不是本系统建立的数据表", remedy);
    if (stored.kind == Kind::virtual_table)
        refuse(table, "是一个虚拟表，不是本系统建立的数据表", remedy);
    if (stored.kind == Kind::without_rowid)
        refuse(table, "没有行号（WITHOUT ROWID），不是本系统建立的数据表", remedy);
    // A trigger would change or silently drop what a step writes.
    if (!stored.triggers.isEmpty()) {
        refuse(table, QString("上有触发器【%1】，它不是本系统建立的").arg(stored.triggers.first()),
               "触发器会改变或拦下本系统保存的数据。请删除该触发器后再试。");
    }
    if (is_hand_made(table))
        return;
    if (!stored.has_row_id)
        refuse(table, "的列【_id】不是行号，不是本系统建立的数据表", remedy);
    if (!stored.has_position)
        refuse(table, "缺少本系统需要的列【_pos】", "请补上该列后再试。");
}

void check_names_and_types(const QString& table, const StoredTable& stored)
{
    for (const DeclaredColumn& declared : stored.columns) {
        if (!is_valid_column_name(declared.column.name)) {
            throw Refusal(
                QString("数据表【%1】中的列名【%2】不是本系统能够使用的名称，不能使用这些数据！\n"
                        "列名只能使用汉字、字母、数字和下划线，不能以数字开头。请改正或删除该列后再试。")
                    .arg(table, declared.column.name));
        }
        // The category order is the clerk's own table; only its one column is read.
        if (!is_hand_made(table) && !is_made_form(declared))
            refuse_type(table, declared);
    }
}

const DeclaredColumn* find(const StoredTable& stored, const QString& name)
{
    const auto found = std::ranges::find_if(
        stored.columns, [&](const DeclaredColumn& declared) { return declared.column.is_named(name); });
    return found == stored.columns.end() ? nullptr : &*found;
}

bool has_any(const StoredTable& stored, const Columns& columns)
{
    return std::ranges::any_of(columns, [&](const Column& column) { return find(stored, column.name); });
}

/// The items that a switched-on feature adds by itself, before any item is created: they come without the
/// totals.
bool is_feature_item(const QString& column)
{
    static const QStringList added{col::base_pay, col::performance_pay, col::attendance_deduction,
                                   col::post_pay, col::overtime_pay};
    return added.contains(column, Qt::CaseInsensitive);
}

/// The salary columns that go with those present: a standard earning with its helpers, and, once an item
/// has been created, the totals and the tail. Each item is an amount.
Columns salary_columns_needed(const StoredTable& stored)
{
    Columns needed;
    for (const StandardEarning& earning : standard_earnings()) {
        if (has_any(stored, earning.salary_columns()))
            needed << earning.salary_columns();
    }
    const Columns totals_and_tail = Columns{Column::amount(col::gross_pay), Column::amount(col::deductions),
                                            Column::amount(col::net_pay)} +
                                    tail_columns();
    Columns present;
    for (const DeclaredColumn& declared : stored.columns)
        present << declared.column;
    const Columns items = items_of(present);
    const bool created =
        std::ranges::any_of(items, [](const Column& item) { return !is_feature_item(item.name); });
    if (created || has_any(stored, totals_and_tail))
        needed << totals_and_tail;
    for (const Column& item : items)
        needed << Column::amount(item.name);
    return needed;
}

void check_needed_columns(const QString& table, const StoredTable& stored)
{
    Columns needed = fixed_columns(table);
    if (table == tables::korvelgz)
        needed << salary_columns_needed(stored);
    for (const Column& wanted : needed) {
        const DeclaredColumn* present = find(stored, wanted.name);
        if (!present)
            refuse(table, QString("缺少本系统需要的列【%1】").arg(wanted.name), "请补上该列后再试。");
        if (!same_kind(present->column, wanted))
            refuse_type(table, *present);
    }
}

/// Every cell as the step that reads it would judge it.
void check_cells(const Database& database)
{
    for (const QString& table : tables::in_data_folder) {
        if (database.has_table(table))
            database.check_numbers(table);
    }
}

} // namespace

void check_data_folder(Database& database, Checked depth)
{
    database.name_rows_by({col::name, col::number});
    for (const QString& table : tables::in_data_folder) {
        const std::optional<StoredTable> stored = database.stored_table(table);
        if (!stored)
            continue;
        check_storage(table, *stored);
        check_names_and_types(table, *stored);
        check_needed_columns(table, *stored);
    }
    if (depth == Checked::cells)
        check_cells(database);
}

} // namespace korvel
