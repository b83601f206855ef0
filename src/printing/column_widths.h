#pragma once

#include "ui/grid_model.h"

namespace korvel {

/// The least widths of a grid's columns, in pixels.
struct ColumnWidths {
    int first;
    int others;

    /// All columns of the table.
    std::vector<GridColumn> of(const Table& table) const
    {
        std::vector<GridColumn> columns;
        for (const Column& column : table.columns())
            columns.push_back({.field = column.name, .width = columns.empty() ? first : others});
        return columns;
    }
};

} // namespace korvel
