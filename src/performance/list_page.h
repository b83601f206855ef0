#pragma once

#include "performance/performance_entry.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace korvel {

/// What a page shows of a memo list: a grid of its first columns, and how many entries it has.
class ListPage {
public:
    ListPage(const MemoList& kind, const QString& grid_name, int shown_columns);

    /// The heading and the count above the grid.
    QLayout* lay_out(const QString& title) const;

    void show(Table list) const;
    void show_count(Decimal entries) const;
    /// An empty list, with this text in place of the count.
    void clear(const QString& count_text = {}) const;
    /// The list stays as it is; only its count goes.
    void clear_count() const { count_->clear(); }

    const MemoList& kind;
    Grid* const grid;

private:
    int shown_columns_;
    QLabel* count_ = label();
};

} // namespace korvel
