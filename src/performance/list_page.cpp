/*
 * Lays out and fills one list page: the first columns go to the grid, the number of entries to the
 * label above it.
 */
#include "performance/list_page.h"

#include "ui/layout.h"

namespace korvel {

ListPage::ListPage(const MemoList& kind, const QString& grid_name, int shown_columns)
    : kind(kind), grid(new Grid(grid_name, Grid::list)), shown_columns_(shown_columns)
{
}

QLayout* ListPage::lay_out(const QString& title) const
{
    return vbox({hbox({title, spring(), count_}), grow(grid)});
}

void ListPage::show(Table list) const
{
    std::vector<GridColumn> columns;
    for (const Column& column : list.columns().first(shown_columns_))
        columns.push_back({.field = column.name, .width = column.name == col::serial ? 30 : 110});
    // Must come before the next line, which moves the list away.
    show_count(list.size());
    grid->show_table(std::move(list), columns);
}

void ListPage::show_count(Decimal entries) const
{
    count_->setText("【共" + entries.text() + "位】");
}

void ListPage::clear(const QString& count_text) const
{
    // show() writes a count for the empty list, so the wanted text has to be set after it.
    show(kind.read({}));
    count_->setText(count_text);
}

} // namespace korvel
