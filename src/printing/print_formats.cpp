#include "printing/print_formats.h"

#include "model/names.h"
#include "platform/base/drafts.h"
#include "platform/workbooks/files.h"

namespace korvel {
namespace {

constexpr int default_format = 3;

const QString descriptions[print_format_count] = {
    "固定格式1：应发工资项目6个、扣发工资项目6个，没有员工分类和出勤天数",
    "固定格式2：应发工资项目5个、扣发工资项目6个，有员工分类，无出勤天数",
    "固定格式3：应发工资项目5个、扣发工资项目5个，有员工分类和出勤天数",
    "固定格式4：应发工资项目10个、扣发工资项目10个，有员工分类和出勤天数",
    "原来格式：、应发工资项目和扣发工资项目有系统根据你设定的顺序确定。项目如果超过系统默认数（26个）可人工选择",
};

QString code_of(int format)
{
    return "00" + QString::number(format);
}

/// A table without a mark stands for the default. A damaged file is replaced as a whole.
void store_mark(Session& session, std::optional<int> marked)
{
    Table formats({Column::text(col::format::description, 150), Column::text(col::format::mark, 3)});
    for (int format = 1; format <= print_format_count; ++format)
        formats.append({descriptions[format - 1], format == marked ? code_of(format) : QString()});
    const QDir folder = session.program_folder();
    const QString file = print_format_file(folder);
    if (QFile::exists(file) && !read_print_formats(folder).damaged) {
        Database(file).replace(tables::gzxmgsxz, formats);
    } else {
        // A new file, or one in place of a damaged one, appears only whole.
        const QString name = QFileInfo(file).fileName();
        Drafts drafts(folder, {name}, companion_suffixes);
        Database(drafts.path_of(name), Database::Open::or_create).replace(tables::gzxmgsxz, formats);
        if (!drafts.put_in_place({name}).done())
            refuse_unwritable(file);
    }
    session.gzdygsxzbl1 = code_of(marked.value_or(default_format));
}

} // namespace

int open_print_formats(Session& session)
{
    const StoredPrintFormats stored = read_print_formats(session.program_folder());
    // A damaged file reads as a missing one, but only a choice replaces it.
    if (stored.damaged)
        session.gzdygsxzbl1 = code_of(default_format);
    else if (!stored.found)
        store_mark(session, default_format);
    return session.gzdygsxzbl1.right(1).toInt();
}

void choose_print_format(Session& session, int format)
{
    store_mark(session, format);
}

void give_up_print_format(Session& session, int format)
{
    store_mark(session, format == default_format ? std::nullopt : std::optional(default_format));
}

bool prints_attendance_days(int format)
{
    return format == 3 || format == 4;
}

} // namespace korvel
