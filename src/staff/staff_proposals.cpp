#include "staff/staff_proposals.h"

#include "model/names.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

QStringList each_once(QStringList texts)
{
    texts.removeDuplicates();
    return texts;
}

/// Trimmed and each once; none when the operator has not created the column.
QStringList used_values(const Database& database, const QString& table, const QString& column)
{
    if (!database.has_column(table, column))
        return {};
    QStringList values = database.distinct(table, column);
    for (QString& value : values)
        value = value.trimmed();
    values.removeAll("");
    return each_once(values);
}

} // namespace

QStringList category_choices(const Database& database)
{
    return used_values(database, tables::korvelgz, col::category) +
           QStringList{"高层管理人员", "中层管理人员", "后勤工作人员", "一线工作人员", "借调人员"};
}

QStringList title_choices(const Database& database)
{
    return used_values(database, tables::korvelgz, col::title) +
           QStringList{"董事长",     "总裁",   "总经理",   "经理",    "厂长",   "办公室主任",
                       "车间主任",   "主任",   "工段长",   "副经理",  "副厂长", "董事",
                       "车间副主任", "副主任", "财务总监", "总工程师"};
}

QStringList post_choices(const Session& session)
{
    const QStringList ruled =
        session.features.sfyhsjxgz1 ? post_categories(session.database()) : QStringList();
    return each_once(ruled + used_values(session.database(), tables::korvelgz, col::post));
}

QStringList education_choices(const Database& database)
{
    const QStringList usual{"博士研究生", "硕士研究生", "本科", "专科", "中专（职业中专、技校）",
                            "高中",       "初中",       "小学"};
    return each_once(usual + used_values(database, tables::korvelry, col::education));
}

QStringList seniority_choices()
{
    QStringList years;
    for (int year = 1; year <= 60; ++year)
        years << QString::number(year);
    return years;
}

QStringList grade_choices()
{
    return {"一",   "二",   "三",   "四",   "五",   "六",   "七",   "八",   "九",   "十",
            "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十"};
}

QStringList numbers_of_all_months(const Database& database)
{
    QStringList numbers = database.texts_in_order(tables::korvelgz, col::number);
    for (QString& number : numbers)
        number = number.trimmed();
    return numbers;
}

QStringList post_categories(const Database& database)
{
    return used_values(database, tables::jx_jcsj, col::jx::post_category);
}

std::optional<QString> next_staff_number(const Database& database)
{
    const QStringList numbers = sorted_distinct(used_values(database, tables::korvelry, col::number));
    if (numbers.isEmpty())
        return std::nullopt;
    const qint64 next = Decimal::leading(numbers.last()).whole_part() + 1;
    return QString::number(next).rightJustified(first_staff_number.size(), u'0');
}

std::optional<Decimal> colleagues_rate(const Database& database, const QString& basis, const QString& typed,
                                       const QString& rate)
{
    const Table staff = database.load(tables::korvelry);
    if (!staff.has_column(basis) || !staff.has_column(rate))
        return std::nullopt;
    const auto colleague = staff.find([&](ConstRow row) {
        return staff.column(basis).is_number() ? row.number(basis) == Decimal::leading(typed)
                                               : row.text(basis).trimmed() == typed;
    });
    return colleague ? std::optional(staff[*colleague].number(rate)) : std::nullopt;
}

QString first_bank_account(const Database& database)
{
    return used_values(database, tables::korvelry, col::bank_account).value(0);
}

} // namespace korvel
