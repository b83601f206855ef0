#include "pay/recalc.h"

#include "model/names.h"
#include "pay/month_store.h"
#include "pay/programs.h"
#include "platform/base/clock.h"

namespace korvel {
namespace {

struct Step {
    void (*program)(Month&);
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

void run(Session& session, const Features& on, std::initializer_list<Step> steps)
{
    Database& database = session.database();
    database.transaction([&] {
        Month month = load_month(database, session.gz_qjbl1, on);
        for (const Step& step : steps) {
            if (!step.needs || on.*step.needs)
                step.program(month);
        }
        save_month(database, month);
    });
}

} // namespace

void recalc_month(Session& session)
{
    // Attendance pay is based on gross pay, which performance pay changes, so both run twice. The last totals
    // replace the stop rule's net pay of 0: a stopped employee loses only base and performance pay.
    if (has_totals(session)) {
        run(session, session.features,
            {totals, performance, attendance, totals, performance, attendance, stop_rule, totals});
    }
}

void gzxmhzjscx(Session& session)
{
    if (has_totals(session))
        run(session, {}, {totals});
}

void jx_gzjs(Session& session)
{
    run(session, {.sfyhsjxgz1 = true}, {performance});
}

void kq_hjyjlcs1(Session& session)
{
    EmployeeRows rows(session.month_rows(tables::kq_gzzk));
    kq_hjyjlcs1(rows, SalaryMonth::of(session.gz_qjbl1), today());
    rows.save(session.database());
}

void recalc_before_tax(Session& session)
{
    if (has_totals(session))
        run(session, session.features, {performance, attendance, totals, stop_rule});
}

void recalc_after_attendance(Session& session)
{
    const Features on{.sfycqtsjl1 = session.features.sfycqtsjl1, .sfyhskqzl1 = true};
    session.database().transaction([&] {
        kq_hjyjlcs1(session);
        if (has_totals(session))
            run(session, on, {totals, attendance, totals});
    });
}

} // namespace korvel
