/*
 * Runs the pay programs in fixed sequences on a month held in memory: load, run the steps, save,
 * inside one transaction. The steps share one `Month`, so later ones see what earlier ones wrote,
 * and their order decides the result. Sequences that compute totals first check that the salary
 * table has the total columns. The day sums work on the attendance rows alone, without loading a
 * month.
 */
#include "pay/recalc.h"

#include "model/names.h"
#include "pay/month_store.h"
#include "pay/programs.h"
#include "platform/base/clock.h"

#include <array>
#include <span>

namespace korvel {
namespace {

struct Step {
    void (*program)(Month&);
    // Null for a step that runs whatever is switched on.
    bool Features::*needs = nullptr;
};

constexpr Step totals{gzxmhzjscx};
constexpr Step performance{jx_gzjs, &Features::sfyhsjxgz1};
constexpr Step stop_rule{wyj_3tfgz, &Features::sfyhsjxgz1};
constexpr Step attendance{kq_gzzljs1, &Features::sfyhskqzl1};

bool has_totals(const Session& session)
{
    const QStringList names = names_of(session.salary_columns());
    return names.contains(col::gross_pay) && names.contains(col::deductions) && names.contains(col::net_pay);
}

/// Attendance pay is based on gross pay, which performance pay changes, so both run twice. The last totals
/// replace the stop rule's net pay of 0: a stopped employee loses only base and performance pay.
constexpr Step month_recalculation[] = {totals,      performance, attendance, totals,
                                        performance, attendance,  stop_rule,  totals};
// The stop rule comes last here, so its net pay of 0 is what `withhold` finds in the salary rows.
constexpr Step before_tax[] = {performance, attendance, totals, stop_rule};

void run_steps(Month& month, std::span<const Step> steps)
{
    for (const Step& step : steps) {
        if (!step.needs || month.on.*step.needs)
            step.program(month);
    }
}

void run(Session& session, const Features& on, std::span<const Step> steps)
{
    Database& database = session.database();
    database.transaction([&] {
        Month month = load_month(database, session.gz_qjbl1, on);
        run_steps(month, steps);
        save_month(database, month);
    });
}

} // namespace

void recalc_month(Session& session)
{
    if (has_totals(session))
        run(session, session.features, month_recalculation);
}

void gzxmhzjscx(Session& session)
{
    if (has_totals(session))
        run(session, {}, std::array{totals});
}

void jx_gzjs(Session& session)
{
    // The switch is set here regardless of the session, since `run_steps` would otherwise skip the
    // only step.
    run(session, {.sfyhsjxgz1 = true}, std::array{performance});
}

void kq_hjyjlcs1(Session& session)
{
    EmployeeRows rows(session.month_rows(tables::kq_gzzk));
    kq_hjyjlcs1(rows, SalaryMonth::of(session.gz_qjbl1), today());
    rows.save(session.database());
}

void recalc_with_tax(Session& session, const std::function<bool(EmployeeRows& salary)>& withhold)
{
    Database& database = session.database();
    database.transaction([&] {
        if (!has_totals(session)) {
            EmployeeRows salary(session.salary_rows());
            withhold(salary);
            salary.save(database);
            return;
        }
        Month month = load_month(database, session.gz_qjbl1, session.features);
        run_steps(month, before_tax);
        // If `withhold` returns false, the results of `before_tax` are still saved, with the stop
        // rule's zeros.
        if (withhold(month.salary))
            run_steps(month, month_recalculation);
        save_month(database, month);
    });
}

void recalc_after_attendance(Session& session)
{
    const Features on{.sfycqtsjl1 = session.features.sfycqtsjl1, .sfyhskqzl1 = true};
    session.database().transaction([&] {
        // Saved first, because `run` loads the month afresh from the database and attendance pay
        // needs the new day sums.
        kq_hjyjlcs1(session);
        if (has_totals(session))
            run(session, on, std::array{totals, attendance, totals});
    });
}

} // namespace korvel
