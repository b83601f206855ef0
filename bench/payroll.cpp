/*
 * Makes the data in two stages. The first uses the program's own database calls in one
 * transaction: settings, items and rules, then one month of rows, which is recalculated. The
 * second opens the same file with plain SQL and copies that month to each month of the history,
 * which spares a recalculation for every one of them. The order matters, since the generator fills
 * the columns that it finds in the tables, and the copies take the figures as they stand.
 */
#include "payroll.h"

#include "model/attendance.h"
#include "model/items.h"
#include "model/performance.h"
#include "model/schema.h"
#include "pay/recalc.h"
#include "plain_sqlite.h"
#include "shell/month_confirmation.h"

#include <QRandomGenerator>

namespace korvel {
namespace {

constexpr int attendance_months = 13;
// A team is a manager and the up to 19 sellers who follow him in the staff table.
constexpr int team_size = 20;
constexpr Features all_on{true, true, true};

const QStringList categories{"管理人员", "技术人员", "销售人员", "一车间",
                             "二车间",   "三车间",   "后勤人员", "临时人员"};
const QString manager = "经理";
const QString seller = "业务员";

/// With the 14 standard items and the 3 of the modules they make 30.
const QStringList other_earnings{"交通补贴ZY", "通讯补贴ZY", "午餐补贴ZY", "住房补贴ZY",
                                 "高温补贴ZY", "夜班津贴ZY", "技术津贴ZY", "全勤奖ZY"};
const QStringList other_deductions{"房租ZK", "水电费ZK", "借款ZK", "伙食费ZK", "互助金ZK"};

void create_items(Session& session)
{
    Database& database = session.database();
    // Each name is added by a call of its own, in a set order: the earnings, gross pay, the
    // deductions, their total and net pay, then the tail columns.
    const auto add_amounts = [&](const QStringList& names) {
        for (const QString& name : names)
            add_declared_columns(database, tables::korvelgz, {name});
    };
    for (const StandardEarning& earning : standard_earnings())
        add_standard_earning(database, earning.column);
    add_amounts(other_earnings + QStringList{col::gross_pay});
    add_amounts(standard_deductions() + other_deductions + QStringList{col::deductions, col::net_pay});
    add_declared_columns(database, tables::korvelgz, names_of(tail_columns()));
    session.gz_qjblsds = true;
}

/// Managers are paid by growth and sellers by sales, and sellers are under the stop rule.
void create_performance_rules(Database& database)
{
    namespace jx = col::jx;
    Table rules = database.load(tables::jx_jcsj);
    for (const QString& post : {manager, seller}) {
        const Row rule = rules.append();
        rule.set(jx::post_category, post);
        rule.set(jx::base_pay, Decimal(1500));
        rule.set(jx::base_by_sales, true);
        rule.set(jx::base_threshold, Decimal(5000));
        rule.set(post == manager ? jx::pay_by_growth : jx::pay_by_sales, true);
        // 250 units with two decimals are 2.50.
        rule.set(jx::commission, Decimal::from_units(250, 2));
        rule.set(jx::idle_months, Decimal(post == seller ? 3 : 0));
    }
    database.save(rules);
}

void create_attendance_rules(Database& database)
{
    namespace kq = col::kq;
    Table rules = database.load(tables::kq_jcsj);
    for (const QString& category : categories) {
        const Row rule = rules.append({category});
        // 2,175 units with two decimals are 21.75 days.
        rule.set(kq::full_days, Decimal::from_units(2175, 2));
        rule.set(kq::daily_hours, Decimal(8));
        rule.set(kq::overtime_percent, Decimal(150));
        rule.set(kq::sick_leave_percent, Decimal(60));
        for (const Offence& offence : offences()) {
            rule.set(offence.fine, Decimal(20));
            rule.set(offence.limit, Decimal(2));
            rule.set(offence.item, zhuhuan_ziduan(col::bonus));
            rule.set(offence.percent_kept, Decimal(50));
        }
    }
    database.save(rules);
}

/// Makes up the rows of the current month.
class Generator {
public:
    explicit Generator(Database& database) : database_(database) {}

    // The staff come first, because the rows of the other three tables are projected from them and
    // take over name and number. An employee's place in the staff table also decides his number,
    // team and post.
    void create_month(int employees)
    {
        Table staff = database_.load(tables::korvelry);
        while (staff.size() < employees)
            fill_employee(staff.append());
        database_.save(staff);
        create_rows(tables::korvelgz, staff, &Generator::fill_salary);
        create_rows(tables::jx_gzzk, staff, &Generator::fill_performance);
        create_rows(tables::kq_gzzk, staff, &Generator::fill_attendance);
    }

private:
    int below(int limit) { return random_.bounded(limit); }
    // Works in hundredths: a limit of 150 draws from 0 to 14,999 units, which gives 0.00 to
    // 149.99.
    Decimal amount_below(int yuan) { return Decimal::from_units(below(yuan * 100), 2); }
    QChar one_of(QStringView characters) { return characters[below(static_cast<int>(characters.size()))]; }

    void create_rows(const QString& table, const Table& staff, void (Generator::*fill)(Row))
    {
        // The rows keep the order of the staff, which fill_performance needs to find a manager by
        // his place.
        Table rows = staff.projected(database_.columns(table));
        for (const Row row : rows) {
            row.set(col::month, current_month.text());
            (this->*fill)(row);
        }
        database_.append(table, rows);
    }

    void fill_employee(Row row)
    {
        const QStringView given = u"伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华建文";
        row.set(col::name,
                QString(one_of(u"王李张刘陈杨黄赵吴周徐孙马朱胡郭")) + one_of(given) + one_of(given));
        // The first employee gets 100001, the number by which the floors pick out a single row.
        row.set(col::number, QString::number(100'001 + row.index()));
        row.set(col::serial, QString::number(row.index() + 1));
        // A whole team shares a category. Index 45 is in team 2 and gets the third category; team
        // 8 starts again with the first.
        row.set(col::category, categories[row.index() / team_size % categories.size()]);
        row.set(col::sex, QString(one_of(u"男女")));
        // Days stop at 28, so the date exists in every month.
        row.set(col::born, CnDate{1965 + below(35), 1 + below(12), 1 + below(28)}.text());
        row.set(col::post, row.index() % team_size == 0 ? manager : seller);
        row.set(col::title, QString("职员"));
        row.set(col::grade, QString("%1级").arg(1 + below(9)));
    }

    void fill_salary(Row row)
    {
        // The index must also move past the columns without numbers, or the amounts would land in
        // the wrong ones. Totals get a made-up amount too, until the month is recalculated.
        for (int index = 0; const Column& column : row.table().columns()) {
            if (column.is_number())
                row.set(index, amount_below(is_deduction(column) ? 150 : 900));
            ++index;
        }
        row.set(col::bank_account, "6222020200" + row.text(col::number) + "018");
    }

    /// Each team follows its manager. One seller in 50 has sold nothing.
    void fill_performance(Row row)
    {
        // Index 45 has place 5, so its manager is in row 40. A manager has place 0, gets no
        // superior and always has sales.
        if (const int place = row.index() % team_size; place > 0) {
            row.set(superior_column(manager).name,
                    superior_key(EmployeeKey::of(row.table()[row.index() - place])));
            // This seller keeps his superior, but his sales and customer stay as the projection
            // left them.
            if (below(50) == 0)
                return;
        }
        const Decimal sales = amount_below(60'000);
        row.set(col::jx::own_sales, sales);
        row.set(col::jx::customer_count, Decimal(1));
        row.set(col::jx::customers,
                jx_memo_line({{"华丰商贸公司", "建设路18号", "日用百货", "85550123"}, sales}));
    }

    void fill_attendance(Row row)
    {
        // Days 1 to 19 only, which leaves the 20th free for the step that records a day.
        const auto some_day = [this](const DayGroup& group) { return group.day_name(1 + below(19)); };
        for (const DayGroup& group : number_day_groups()) {
            // A group gets up to two draws. When both hit the same day, the second replaces the
            // first.
            for (int times = below(3); times > 0; --times)
                row.set(some_day(group), Decimal(group.cell.decimals > 0 ? 1 + below(8) : 1));
        }
        if (below(10) == 0)
            row.set(some_day(day_group::attendance), absent_hours_code(4));
    }

    Database& database_;
    // The fixed seed repeats the same draws in each run. A draw that is added or moved changes the
    // values made after it.
    QRandomGenerator random_{1};
};

/// As years of use leave them: the oldest month was written first, and the latest stands first.
void create_history(PlainSqlite& sqlite, const QString& table, int employees, int months)
{
    // Holds the current month at least, even when fewer than one is asked for.
    QList<SalaryMonth> history{current_month};
    while (history.size() < months)
        history.prepend(history.first().previous());

    const SalaryMonth model{};
    // The table holds a single month here, so the update needs no condition. Its rows become a
    // pattern under a month outside the history, so that the current month too is written in its
    // turn, as the last.
    sqlite.execute(QString("UPDATE %1 SET %2 = '%3'").arg(table, col::month, model.text()));
    // The shift falls before each copy. With 2,000 employees and 120 months, the oldest month
    // moves by -2,000 and the latest by -240,000, which gives the latest the lowest positions.
    for (int shift = 0; const SalaryMonth month : history)
        sqlite.copy_month(table, sqlite.columns(table), model, month, shift -= employees);
    sqlite.execute(QString("DELETE FROM %1 WHERE %2").arg(table, is_month(model)));
}

} // namespace

// The session is opened on the folder's path, so folder_ has to be declared before session_; it is
// then also removed after the session is gone.
Payroll::Payroll(int employees, int months) : session_(folder_.path())
{
    for (const QString& shipped : QStringList{"pics", "frxs"})
        QFile::link(KORVEL_SOURCE_DIR "/" + shipped, folder_.filePath(shipped));
    session_.gz_qjbl1 = current_month.text();
    session_.features = all_on;

    database().transaction([&] {
        store_flag_record(database(), all_on);
        create_items(session_);
        create_performance_rules(database());
        upgrade_schema_at_login(database(), all_on);
        create_attendance_rules(database());
        Generator(database()).create_month(employees);
        // Done before the copying, so that every month of the history carries calculated figures.
        kq_hjyjlcs1(session_);
        recalc_month(session_);
    });

    // Opened only after the first transaction has ended, because SQLite lets one connection write
    // at a time.
    PlainSqlite sqlite(container());
    sqlite.transaction([&] {
        create_history(sqlite, tables::korvelgz, employees, months);
        create_history(sqlite, tables::jx_gzzk, employees, months);
        create_history(sqlite, tables::kq_gzzk, employees, qMin(months, attendance_months));
    });
    prepare_month(database(), current_month, all_on);
}

// Each call uses the same path, so it also empties the folder that an earlier caller still holds.
// The mkpath call makes the folder itself again after its removal.
QDir Payroll::empty_folder() const
{
    QDir exports(folder_.filePath("exports"));
    exports.removeRecursively();
    exports.mkpath(".");
    return exports;
}

} // namespace korvel
