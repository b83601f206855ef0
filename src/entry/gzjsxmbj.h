#pragma once

#include "entry/calculated_items.h"
#include "entry/entry_controls.h"
#include "entry/product_page.h"
#include "ui/panels.h"

class QTabWidget;

namespace korvel {

/// Enters the quantities, names and rates from which standard earnings are computed, for everyone at once.
class gzjsxmbj : public Window {
public:
    explicit gzjsxmbj(const Context& context);

    bool opening() override;

private:
    /// What a child node of the tree stands for.
    struct Node {
        const CalculatedItem* item;
        const CalculatedInput* input;
    };

    QWidget* build_uniform();
    QWidget* build_pages();

    void choose_node();
    void clear_view();
    void show_item_grid(const Table& rows);
    void show_pages();
    void choose_product(ProductPage& page, int row);
    bool pages_shown() const;
    ProductPage& active_page() const;
    bool has_rows() const;
    QString display_name() const;

    /// Puts an empty box that takes what the column can keep in the place of the last one.
    void prepare_uniform(const Column& column, const QString& unit, int most_decimals = 2);
    void set_uniform_mode(bool on);
    Value uniform_value() const;
    void assign_to_items();
    void assign_to_product();

    void save_items();
    void save_product();

    std::optional<Node> jlmc1; ///< the chosen input
    TaxReminder tax_reminder_{*this};

    EntryCategoryBox* category_ = new EntryCategoryBox;
    Tree* tree_ = new Tree("Olecontrol1");
    Grid* grid_ = new Grid("Grid1");
    QTabWidget* tabs_ = nullptr;
    std::array<ProductPage*, 2> pages_{new ProductPage(PieceMode::by_product),
                                       new ProductPage(PieceMode::by_hours)};
    MultiplierBox* multiplier_ = new MultiplierBox;
    QWidget* multiplier_line_;
    QLabel* note_;
    QPushButton* save_;
    Cont_jindut1* progress_ = new Cont_jindut1(this);

    QCheckBox* uniform_mode_ = check_box({}, "统一赋值");
    QLineEdit* uniform_box_ = new NumberBox("Text1", 1, 2);
    QLabel* unit_ = named("Label2", label("元"));
    QPushButton* assign_ = nullptr;
};

} // namespace korvel
