#include "platform/workbooks/xlsx_writer.h"

#include "platform/base/drafts.h"
#include "platform/base/refusal.h"
#include "platform/base/system.h"
#include "platform/workbooks/files.h"
#include "platform/workbooks/xlsx_check.h"

#include <xlsxwriter.h>

#include <array>
#include <clocale>
#include <memory>

namespace korvel {
namespace {

// The progress of a save: the cells are handed to the library, which then packs the file.
constexpr int cells_written = 90;
constexpr int file_written = 100;

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw Refusal("表格的内容超出了Excel文件能够容纳的范围！");
}

/// All that makes one cell format differ from another.
struct Look {
    CellStyle style;
    bool text_format = false;
    bool several_lines = false;
    std::optional<int> decimals;

    bool operator==(const Look&) const = default;
};

Look look_of(const Sheet::Cell& cell)
{
    Look look{cell.style.value(), cell.text_format};
    if (const auto* number = std::get_if<Decimal>(&cell.content))
        look.decimals = number->decimals();
    else if (const auto* text = std::get_if<QString>(&cell.content))
        look.several_lines = text->contains(u'\n');
    return look;
}

void apply(const Look& look, lxw_format* format)
{
    static constexpr std::array alignments{LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    constexpr int chinese_charset = 134;
    const CellStyle& style = look.style;
    const bool framed = style.border == CellStyle::Border::frame;

    format_set_font_name(format, style.font == CellStyle::Font::hei ? "黑体" : "宋体");
    format_set_font_charset(format, chinese_charset);
    format_set_font_size(format, style.size);
    format_set_align(format, alignments.at(static_cast<std::size_t>(style.align)));
    format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    if (framed)
        format_set_border(format, LXW_BORDER_THIN);
    if (style.border == CellStyle::Border::medium_bottom)
        format_set_bottom(format, LXW_BORDER_MEDIUM);
    if (look.text_format)
        format_set_num_format(format, "@");
    if (look.decimals)
        format_set_num_format(format, number_format(*look.decimals).constData());
    // What is too long for its column gets smaller type, where it would be cut off or shown as "####".
    if (look.several_lines)
        format_set_text_wrap(format);
    else if (framed || look.decimals)
        format_set_shrink(format);
}

/// A workbook of one sheet, on its way through libxlsxwriter.
class XlsxFile {
public:
    /// Written into the draft of the file.
    XlsxFile(const Draft& draft, const QString& file, const QString& sheet_name)
        : workbook_(workbook_new(draft.path().toUtf8().constData()), lxw_workbook_free)
    {
        if (workbook_)
            sheet_ = workbook_add_worksheet(workbook_.get(), sheet_name.toUtf8().constData());
        if (!sheet_)
            refuse_unwritable(file);
    }

    void write(const Sheet& sheet, const SaveProgress& progress)
    {
        // Merging blanks the cells of the range, so it comes first.
        for (const CellRange& range : sheet.merges())
            check(worksheet_merge_range(sheet_, range.top - 1, range.left - 1, range.bottom - 1,
                                        range.right - 1, "", nullptr));
        const auto& rows = sheet.rows();
        for (lxw_row_t row = 0; row < rows.size(); ++row) {
            for (lxw_col_t column = 0; const auto& cell : rows[row])
                write_cell(row, column++, cell);
            if (progress)
                progress(static_cast<int>((row + 1) * cells_written / rows.size()), file_written);
        }
        for (const auto& [row, points] : sheet.heights())
            check(worksheet_set_row(sheet_, row - 1, points, nullptr));
        for (lxw_col_t column = 0; const double width : sheet.widths()) {
            check(worksheet_set_column(sheet_, column, column, width, nullptr));
            ++column;
        }
    }

    /// Writes the file. False when that failed.
    bool close()
    {
        std::setlocale(LC_NUMERIC, "C"); // or the library would write 12,5 on some desktops
        return workbook_close(workbook_.release()) == LXW_NO_ERROR;
    }

private:
    void write_cell(lxw_row_t row, lxw_col_t column, const Sheet::Cell& cell)
    {
        if (!cell.style)
            return;
        lxw_format* format = format_for(look_of(cell));
        if (const auto* number = std::get_if<Decimal>(&cell.content))
            check(worksheet_write_number(sheet_, row, column, spreadsheet_number(*number), format));
        else if (const auto* text = std::get_if<QString>(&cell.content))
            check(worksheet_write_string(sheet_, row, column, text->toUtf8().constData(), format));
        else
            check(worksheet_write_blank(sheet_, row, column, format));
    }

    lxw_format* format_for(const Look& look)
    {
        for (const auto& [known, format] : formats_)
            if (known == look)
                return format;
        lxw_format* format = workbook_add_format(workbook_.get());
        apply(look, format);
        formats_.emplace_back(look, format);
        return format;
    }

    std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> workbook_;
    lxw_worksheet* sheet_ = nullptr;
    std::vector<std::pair<Look, lxw_format*>> formats_;
};

/// `replaces` tells whether an older workbook of another extension gives way to it. Gives whether its name
/// is on the disk already.
bool save_xlsx(const Sheet& sheet, const QString& path, bool replaces, const SaveProgress& progress)
{
    Draft draft(path);
    XlsxFile file(draft, path, clean_sheet_name(sheet.name()));
    file.write(sheet, progress);
    QFile written(draft.path());
    if (!file.close() || !written.open(QIODevice::ReadOnly) || !is_complete_xlsx(written.readAll()))
        refuse_unwritable(path);
    written.close();

    // Only where there is an older file to lose is it worth waiting for the disk.
    const bool lasting = replaces || QFileInfo::exists(path);
    if (!draft.put_in_place(lasting))
        refuse_unwritable(path);
    return lasting;
}

} // namespace

WorkbookFolder::WorkbookFolder(const QDir& folder) : folder_(folder.absolutePath())
{
    for (const QString& file : folder_.entryList({"*.xls"}, QDir::Files, QDir::Unsorted))
        xls_files_.insert(file.toCaseFolded(), file);
}

WorkbookFolder::~WorkbookFolder()
{
    if (named_)
        sync_folder(folder_);
}

QString WorkbookFolder::save(const Sheet& sheet, const QString& name, const SaveProgress& progress)
{
    const QString file_name = unused_name(clean_file_name(name));
    const QString path = folder_.filePath(file_name);
    const QStringList predecessors = xls_files_.values(file_name.toCaseFolded() + ".xls");
    // An .xls goes only once the name of its successor is on the disk, so that a power cut leaves one of
    // them.
    named_ = !save_xlsx(sheet, path + ".xlsx", !predecessors.isEmpty(), progress) || named_;
    QStringList kept;
    for (const QString& predecessor : predecessors) {
        if (!folder_.remove(predecessor))
            kept << predecessor;
    }
    if (!predecessors.isEmpty())
        sync_folder(folder_);
    if (!kept.isEmpty())
        throw Refusal("Excel文件【" + QDir::toNativeSeparators(path + ".xlsx") +
                      "】已经形成，但是不能删除旧的" + file_names(kept) +
                      "！\n请检查该文件是否正被其他程序打开，然后删除它。");
    if (progress)
        progress(file_written, file_written);
    return path;
}

QString WorkbookFolder::unused_name(const QString& name)
{
    QString candidate = name;
    for (int count = 2; used_names_.contains(candidate.toCaseFolded()); ++count)
        candidate = name + u'(' + QString::number(count) + u')';
    used_names_ << candidate.toCaseFolded();
    return candidate;
}

} // namespace korvel
