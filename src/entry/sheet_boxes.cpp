/*
 * Builds the boxes of the entry sheet from field descriptions and gives access to their values by
 * salary column. Each add() of a field registers its box in boxes_, and value(), set(), show_row()
 * and entered() work through that hash, so they know only what was added before. A side is laid
 * out by Flow, block by block, and its surplus fields go to a second page that a button swaps in
 * for part of the first. Stored figures are shown unrounded until the operator edits them.
 */
#include "entry/sheet_boxes.h"

#include "model/items.h"

namespace korvel {
namespace {

constexpr int caption_width = 92;
/// Such as 9999999.99 for an item, and 99999999.99 for a total.
constexpr int item_characters = 10;
constexpr int total_characters = 11;

/// Shows a stored value whole, also when it has more decimals than can be typed, such as 2.5 years of
/// service.
class StoredNumberBox : public NumberBox {
public:
    using NumberBox::NumberBox;

    // When set_value() cannot hold the number, as with 2.5 in a box without decimals, value()
    // differs from it and the full text is put in instead. QLineEdit::setText() also clears the
    // modified flag, on which focusOutEvent() depends.
    void show_stored(Decimal stored)
    {
        set_value(stored);
        if (value() != stored)
            setText(stored.text());
    }

protected:
    // Typing sets the modified flag, and only then does the number box handle the leaving. Merely
    // passing through leaves a stored 2.5 as it is.
    void focusOutEvent(QFocusEvent* event) override
    {
        if (isModified())
            NumberBox::focusOutEvent(event);
        else
            QLineEdit::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call): it must not round
    }
};

/// Places fields from left to right, line by line.
class Flow {
public:
    // The count of columns must be above 0, as places are found by dividing by it.
    explicit Flow(int across) : across_(across)
    {
        grid_->setVerticalSpacing(5);
        grid_->setHorizontalSpacing(2);
        for (int column = 0; column < across; ++column)
            grid_->setColumnStretch(column, 1);
    }

    QGridLayout* layout() const { return grid_; }

    void add(QWidget* field)
    {
        grid_->addWidget(field, placed_ / across_, placed_ % across_);
        ++placed_;
    }

    // Fills the line up with empty places. With 3 across and 4 placed it adds 2 and the next field
    // starts at 6; at 3 placed it adds 0, so a full line is not followed by a blank one.
    void end_line() { placed_ += (across_ - placed_ % across_) % across_; }

    void add_line(QWidget* line)
    {
        end_line();
        grid_->addWidget(line, placed_ / across_, 0, 1, across_);
        placed_ += across_;
    }

private:
    QGridLayout* grid_ = new QGridLayout;
    int across_;
    int placed_ = 0;
};

QLabel* caption_label(const QString& text)
{
    QLabel* caption = label(text);
    caption->setFixedWidth(caption_width);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An item's bare name ends where the words before a colon do.
    const QFontMetrics metrics = caption->fontMetrics();
    caption->setIndent(text.endsWith(u'：') ? 0 : metrics.horizontalAdvance(u'：'));
    // The indent takes room too: a text of 84 pixels with an indent of 12 needs 96, more than the
    // 92 there are, and is wrapped.
    caption->setWordWrap(metrics.horizontalAdvance(text) + caption->indent() > caption_width);
    return caption;
}

QWidget* tight(const QString& name, QLayout* layout)
{
    layout->setSpacing(4);
    return container(name, layout);
}

} // namespace

void set_typable(QLineEdit* box, bool typable)
{
    box->setReadOnly(!typable);
    // By a click a read-only box can still be entered, so rules tied to entering it, such as those
    // of the totals, can still run.
    box->setFocusPolicy(typable ? Qt::StrongFocus : Qt::ClickFocus);
    box->setStyleSheet(typable ? "" : "QLineEdit { background: #ebeef2 }");
}

QWidget* SheetBoxes::add(const SheetField& field, Place place)
{
    QLineEdit* edit = nullptr;
    if (field.kind == SheetField::name)
        edit = new TextBox(field.box_name);
    else
        edit = new StoredNumberBox(field.box_name, field.whole_digits, field.decimals);
    set_typable(edit, field.kind == SheetField::amount || field.kind == SheetField::quantity);
    edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const bool is_total = place == in_totals && field.kind == SheetField::derived;
    edit->setMinimumWidth(width_for_characters(*edit, is_total ? total_characters : item_characters));
    // A column has one box here: adding it a second time would replace the first entry, and only
    // the newer box would be found.
    boxes_.insert(field.column, {edit, field});

    QLabel* unit = named(field.frame_name.isEmpty() ? "" : "Label2", label(field.unit));
    QLabel* caption = named(field.caption_name, caption_label(field.caption));
    if (place == in_totals) {
        caption->setFixedWidth(caption->fontMetrics().horizontalAdvance(field.caption));
        unit->setFixedWidth(unit->fontMetrics().horizontalAdvance(field.unit));
    } else {
        // Units in columns share one width, so that the boxes beside them end at the same place.
        unit->setFixedWidth(unit->fontMetrics().horizontalAdvance("元/年"));
    }
    return tight(field.frame_name, hbox({caption, grow(edit), unit}));
}

QWidget* SheetBoxes::add(const SheetSide& side, const SideLook& look)
{
    Flow flow(look.fields_across);
    for (const SheetBlock& block : side.blocks) {
        // A block of several fields belongs together and gets lines of its own, while single
        // fields follow one another. The control below is looked up by the last field of the
        // block, so a block must not be empty.
        const bool has_own_line = block.size() > 1;
        if (has_own_line)
            flow.end_line();
        for (const SheetField& field : block)
            flow.add(add(field));
        if (has_own_line)
            flow.end_line();
        if (QWidget* below = look.lines_below.value(block.back().column))
            flow.add_line(below);
    }
    QWidgetList first_page;
    for (const SheetField& field : side.first_page)
        flow.add(first_page.emplaceBack(add(field)));
    return group(look.title, vbox({flow.layout(), add_next_page(side, look, first_page), spring()}));
}

QWidget* SheetBoxes::add_next_page(const SheetSide& side, const SideLook& look, const QWidgetList& first_page)
{
    Flow flow(look.fields_across);
    for (const SheetField& field : side.next_page)
        flow.add(add(field));
    QPushButton* next = push_button({"Command_" + look.page_suffix, "下页", look.next_tooltip});
    QPushButton* back = push_button({{}, "返回", "返回前6个自定义项目"});
    QWidget* page = container("Container_" + look.page_suffix, vbox({flow.layout(), hbox({spring(), back})}));
    QWidget* pages = container({}, vbox({hbox({spring(), next}), page}));
    page->hide();
    // Without further fields the pair is still returned, hidden, and its buttons get no handlers.
    // The return also guards front() below against an empty list.
    if (side.next_page.empty()) {
        next->setEnabled(false);
        pages->hide();
        return pages;
    }

    // The next page takes the room of the first. The cursor moves before what it leaves is taken away, so
    // that it does not stray into a box and set off its rule.
    const auto show_first_page = [first_page](bool shown) {
        for (QWidget* field : first_page)
            field->setVisible(shown);
    };
    // The first box is looked up now, which works because the loop above has already added the
    // fields of this page.
    window_.on_press(next, [=, first = box(side.next_page.front().column)] {
        page->show();
        first->setFocus(Qt::TabFocusReason);
        next->setEnabled(false);
        show_first_page(false);
    });
    window_.on_press(back, [=] {
        // The button is enabled first because a disabled one cannot take the focus.
        next->setEnabled(true);
        next->setFocus();
        page->hide();
        show_first_page(true);
    });
    return pages;
}

QWidget* SheetBoxes::line(const QString& caption, QWidget* control)
{
    return tight({}, hbox({caption_label(caption), control, spring()}));
}

// A missing box and a text that is no number both count as 0, so rules can ask for columns that
// the sheet may lack.
Decimal SheetBoxes::value(const QString& column) const
{
    const QLineEdit* edit = box(column);
    return edit ? Decimal::parse(edit->text()).value_or(0) : 0;
}

void SheetBoxes::set(const QString& column, Decimal value) const
{
    // A missing box or a text box is passed over. The value is fitted before the box is touched,
    // so a refusal leaves the old figure in it.
    if (auto* number = dynamic_cast<NumberBox*>(box(column)))
        number->set_value(Column::amount(zhuhuan_ziduan(column)).fitted(value));
}

void SheetBoxes::show_row(ConstRow row) const
{
    for (const auto& [edit, field] : boxes_) {
        if (auto* number = dynamic_cast<StoredNumberBox*>(edit))
            number->show_stored(row.number_or_zero(field.column));
        else
            edit->setText(row.text_or_empty(field.column));
    }
}

// Derived figures are left out. A caller that stores the sheet has to add the totals itself.
EntryValues SheetBoxes::entered() const
{
    EntryValues values;
    for (const auto& [edit, field] : boxes_) {
        if (field.kind == SheetField::amount || field.kind == SheetField::quantity)
            values.insert(field.column, value(field.column));
    }
    return values;
}

} // namespace korvel
