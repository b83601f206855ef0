#include "model/settings.h"

#include "model/names.h"
#include "platform/base/password.h"
#include "platform/base/refusal.h"

#include <QFile>
#include <QSettings>

#include <array>
#include <stdexcept>

namespace korvel {
namespace {

constexpr int unit_row = 0;
constexpr int flag_row = 1;
constexpr int first_remembered_row = 2;

const QString password_column = "密码";
const QString user_column = "用户名";

struct UnitField {
    const char* column;
    int width;
    QString UnitRecord::*member;
};

constexpr std::array unit_fields{
    UnitField{"单位名称", 100, &UnitRecord::name},     UnitField{"单位地址", 100, &UnitRecord::address},
    UnitField{"联系电话", 50, &UnitRecord::telephone}, UnitField{"用户名", 60, &UnitRecord::operator_name},
    UnitField{"开户银行", 100, &UnitRecord::bank},     UnitField{"职务", 40, &UnitRecord::operator_title},
};

struct Switch {
    bool Features::*flag;
    const char* column;
    const char* mark;
    bool any_text_counts = false;

    bool is_on(ConstRow record) const
    {
        const QString text = record.text(column).trimmed();
        return any_text_counts ? !text.isEmpty() : text == mark;
    }
};

constexpr std::array switches{
    Switch{&Features::sfycqtsjl1, "用户名", "有出勤天数"},
    Switch{&Features::sfyhsjxgz1, "单位名称", "核算绩效工资"},
    Switch{&Features::sfyhskqzl1, "单位地址", "核算考勤工资", true},
};

/// The settings table has lost a row or a value that only a damage of its file takes away.
[[noreturn]] void refuse_damaged_settings(const Database& database)
{
    throw DamagedFile({database.file_of(tables::dengluma)});
}

Table load_settings(const Database& database)
{
    Table settings = database.load(tables::dengluma);
    if (settings.empty())
        refuse_damaged_settings(database);
    return settings;
}

Table load_with_flag_record(const Database& database)
{
    Table settings = load_settings(database);
    if (settings.size() <= flag_row)
        settings.append();
    return settings;
}

std::optional<int> find_remembered(const Table& settings, const QString& display_name)
{
    const QString key = settings.column(user_column).fitted(display_name.trimmed());
    return settings.find([&](ConstRow row) {
        return row.index() >= first_remembered_row && row.text(user_column).trimmed() == key;
    });
}

} // namespace

Columns settings_layout()
{
    Columns columns{Column::text(password_column, password_hash_width)};
    for (const UnitField& field : unit_fields)
        columns << Column::text(field.column, field.width);
    return columns;
}

Table new_settings_table(const QString& initial_password)
{
    Table settings(settings_layout());
    settings.append({hash_password(initial_password.trimmed())});
    return settings;
}

UnitRecord unit_record(const Database& database)
{
    const Table settings = load_settings(database);
    UnitRecord unit;
    for (const UnitField& field : unit_fields)
        unit.*field.member = settings[unit_row].text(field.column).trimmed();
    return unit;
}

void store_unit_record(Database& database, const UnitRecord& unit)
{
    Table settings = load_settings(database);
    for (const UnitField& field : unit_fields)
        settings[unit_row].set(field.column, (unit.*field.member).trimmed());
    database.save(settings);
}

bool password_matches(const Database& database, const QString& entry)
{
    const QString stored = load_settings(database)[unit_row].text(password_column).trimmed();
    // Else the operator would be told that his password is wrong.
    if (!is_whole_hash(stored))
        refuse_damaged_settings(database);
    return verify_password(entry.trimmed(), stored);
}

void store_password(Database& database, const QString& password)
{
    Table settings = load_settings(database);
    const QString hash = hash_password(password.trimmed());
    // A hash that was cut short would lock the operator out.
    if (settings.column(password_column).fitted(hash) != hash)
        throw Refusal("设置表的【密码】字段太短，不能保存新的登录密码！");
    settings[unit_row].set(password_column, hash);
    database.save(settings);
}

Features flag_record(const Database& database)
{
    const Table settings = load_with_flag_record(database);
    Features on;
    for (const Switch& each : switches)
        on.*each.flag = each.is_on(settings[flag_row]);
    return on;
}

void store_flag_record(Database& database, const Features& on)
{
    if (on == flag_record(database))
        return;
    Table settings = load_with_flag_record(database);
    for (const Switch& each : switches) {
        if (each.is_on(settings[flag_row]) != on.*each.flag)
            settings[flag_row].set(each.column, on.*each.flag ? each.mark : "");
    }
    database.save(settings);
}

Decimal remembered_value(const Database& database, const QString& display_name)
{
    const Table settings = load_settings(database);
    const auto row = find_remembered(settings, display_name);
    return row ? Decimal::leading(settings[*row].text(password_column)) : 0;
}

void remember_value(Database& database, const QString& display_name, Decimal value)
{
    Table settings = load_with_flag_record(database);
    const auto found = find_remembered(settings, display_name);
    const Row row = found ? settings[*found] : settings.append();
    row.set(user_column, display_name.trimmed());
    row.set(password_column, value.text(0));
    database.save(settings);
}

QString installation_setting(const QDir& program_folder, const QString& key)
{
    const QString file = program_folder.filePath("korvel.ini");
    if (QFile::copy(":/delivered/korvel.ini", file))
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    // QSettings splits a value at its commas.
    return QSettings(file, QSettings::IniFormat).value(key).toStringList().join(u',').trimmed();
}

QString initial_password(const QDir& program_folder)
{
    return installation_setting(program_folder, "login/initial_password");
}

QString print_format_file(const QDir& program_folder)
{
    return program_folder.filePath(tables::gzxmgsxz + ".db");
}

StoredPrintFormats read_print_formats(const QDir& program_folder)
{
    const QString file = print_format_file(program_folder);
    if (!QFile::exists(file))
        return {};
    try {
        const Database formats(file);
        if (!formats.has_table(tables::gzxmgsxz))
            return {};
        if (!formats.has_column(tables::gzxmgsxz, col::format::mark))
            return {.damaged = true};
        return {.found = true,
                .marks = formats.load(tables::gzxmgsxz, {}, {col::format::mark}).distinct(col::format::mark)};
    } catch (const DamagedFile&) {
        return {.damaged = true};
    } catch (const Refusal&) {
        // A file that another program holds is no damaged one, and must not be replaced.
        throw;
    } catch (const std::exception&) {
        return {.damaged = true};
    }
}

QString stored_print_format(const QDir& program_folder)
{
    return read_print_formats(program_folder).marks.value(0, "003");
}

} // namespace korvel
