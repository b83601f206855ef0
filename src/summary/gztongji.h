/*
 * Declares the statistics window, which holds one set of figures and a list that ties each box to
 * its string in that set.
 */
#pragma once

#include "summary/statistics.h"
#include "ui/boxes.h"
#include "ui/panels.h"
#include "ui/window.h"
#include "ui/year_month_tree.h"

namespace korvel {

/// The statistics of a month or a year.
class gztongji : public Window {
public:
    explicit gztongji(const Context& context);

    bool opening() override;

private:
    /// A box and the member of `figures_` that it shows.
    struct FigureBox {
        TextBox* box;
        // Not owned. It stays valid because new statistics are assigned into `figures_`, which
        // itself never moves.
        const QString* figure;
    };

    FormLine figure_line(const QString& name, const QString& caption, const QString& figure,
                         const QString& unit = {});
    QLayout* figure_boxes();
    QWidget* earner_boxes(const QString& name, const QString& title, const QString& caption,
                          const Statistics::Earner& earner);

    void choose_node();
    void show_figures();
    void enable_outputs(bool enabled);
    void print();
    void export_workbook();

    // Whether `days` holds a value is settled in the constructor, before the boxes are made, and
    // has to stay that way for as long as `boxes_` points into it.
    Statistics figures_;
    std::vector<FigureBox> boxes_;

    year_month_tree* periods_ = new year_month_tree;
    QLabel* hint_ = note(year_hint);
    QPushButton* print_ = nullptr;
    QPushButton* export_ = nullptr;
    Cont_jindut1* progress_ = new Cont_jindut1(this);
};

} // namespace korvel
