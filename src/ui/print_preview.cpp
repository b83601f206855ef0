/*
 * Shows one page of a printout on a scrollable desk and sends chosen pages to a printer. The page
 * box holds the current page, and the buttons and shortcuts work by changing its value, which
 * triggers the repaint. The dialog filters the events of two plain widgets: a resize of the desk
 * recalculates the size of the paper, and a paint event of the paper draws the page. Printing goes
 * through `print_on`, which takes all its choices from the printer it is given.
 */
#include "ui/print_preview.h"

#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>

#include <algorithm>

namespace korvel {
namespace {

// The zoom box holds percentages, and these two.
constexpr int whole_page = -1;
// Both are negative, so they cannot collide with a percentage in the item data.
constexpr int page_width = -2;

/// Pixels of desk that stay visible round a fitted page.
constexpr int desk_margin = 12;

QPushButton* make_button(const QString& text, const QString& picture = {})
{
    QPushButton* button = push_button({{}, text, {}, picture});
    button->setAutoDefault(false); // Enter in the page box must not print
    return button;
}

/// In the order of printing, with the copies that the printer cannot make itself.
QList<int> chosen_pages(const QPrinter& printer, int count, int shown)
{
    // Pages count from 0 here, as does `shown`, while the printer's ranges count from 1.
    QList<int> pages;
    for (int page = 0; page < count; ++page) {
        if (printer.printRange() == QPrinter::CurrentPage ? page == shown
            : printer.printRange() == QPrinter::PageRange ? printer.pageRanges().contains(page + 1)
                                                          : true)
            pages << page;
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);

    QList<int> copies = pages;
    // Repeats the whole sequence, so copies come out collated: pages 0 and 1 with three copies
    // give 0, 1, 0, 1, 0, 1. A printer that makes copies itself gets the sequence once.
    for (int copy = 1; copy < printer.copyCount() && !printer.supportsMultipleCopies(); ++copy)
        copies += pages;
    return copies;
}

} // namespace

// The printout is held by reference, so it must outlive the dialog.
PrintPreview::PrintPreview(const Printout& printout, QWidget* parent)
    : QDialog(parent),
      printout_(printout),
      desk_(new QScrollArea),
      paper_(new QWidget),
      page_(new QSpinBox),
      zoom_(new QComboBox)
{
    setWindowTitle("打印预览");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(screen()->availableSize() * 0.9);

    desk_->setWidget(paper_);
    desk_->setAlignment(Qt::AlignCenter);
    desk_->setBackgroundRole(QPalette::Dark);
    desk_->installEventFilter(this);
    paper_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(make_tools());
    layout->addWidget(desk_);
    desk_->setFocus();
}

QLayout* PrintPreview::make_tools()
{
    const int count = printout_.page_count();
    page_->setRange(1, count);
    page_->setPrefix("第 ");
    page_->setSuffix(QString(" 页 / 共 %1 页").arg(count));
    page_->setButtonSymbols(QSpinBox::NoButtons);
    page_->setAlignment(Qt::AlignCenter);
    // Connected after `setRange`, which lifts the value from 0 to 1 and would otherwise call
    // `show_page` during the setup.
    connect(page_, &QSpinBox::valueChanged, this, &PrintPreview::show_page);

    zoom_->addItem("页宽", page_width);
    zoom_->addItem("整页", whole_page);
    for (const int percent : {75, 100, 150, 200})
        zoom_->addItem(QString("%1%").arg(percent), percent);
    // Landscape pages start fitted to the width, others at 100 percent.
    zoom_->setCurrentIndex(printout_.page_layout().orientation() == QPageLayout::Landscape
                               ? zoom_->findData(page_width)
                               : zoom_->findData(100));
    connect(zoom_, &QComboBox::currentIndexChanged, this, &PrintPreview::zoom);

    QPushButton* print = make_button("打印", "dayin.ico");
    print->setShortcut(QKeySequence::Print);
    connect(print, &QPushButton::clicked, this, &PrintPreview::print);
    QPushButton* close = make_button("关闭", "tuqu.ico");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* tools = new QHBoxLayout;
    // A step of `count` pages overshoots on purpose, because the page box clamps it. From page 3
    // of 5, 3 - 5 = -2 becomes page 1, and 3 + 5 = 8 becomes page 5. The range must therefore be
    // set before these buttons are used.
    tools->addWidget(make_turning_button("首页", Qt::CTRL | Qt::Key_Home, -count));
    tools->addWidget(make_turning_button("上一页", Qt::Key_PageUp, -1));
    tools->addWidget(page_);
    tools->addWidget(make_turning_button("下一页", Qt::Key_PageDown, 1));
    tools->addWidget(make_turning_button("末页", Qt::CTRL | Qt::Key_End, count));
    tools->addSpacing(2 * desk_margin);
    tools->addWidget(zoom_);
    tools->addStretch();
    tools->addWidget(print);
    tools->addWidget(close);
    return tools;
}

QPushButton* PrintPreview::make_turning_button(const QString& text, const QKeySequence& key, int pages)
{
    QPushButton* button = make_button(text);
    // The shortcut clicks the button instead of turning the page itself, so it does nothing while
    // the button is disabled.
    connect(new QShortcut(key, this), &QShortcut::activated, button, &QPushButton::click);
    button->setFocusPolicy(Qt::NoFocus);
    const auto enable = [=, this] {
        // The sign of `pages` tells which end of the range stops this button.
        button->setEnabled(page_->value() != (pages < 0 ? page_->minimum() : page_->maximum()));
    };
    // Sets the first state, since no change of the value has reached this button yet.
    enable();
    connect(page_, &QSpinBox::valueChanged, button, enable);
    connect(button, &QPushButton::clicked, page_, [=, this] { page_->setValue(page_->value() + pages); });
    return button;
}

bool PrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == desk_ && event->type() == QEvent::Resize)
        zoom();
    // Qt lets a widget be painted only during its paint event, so the drawing happens here. The
    // event then goes on to the paper, whose plain `QWidget` handler draws nothing over it.
    if (watched == paper_ && event->type() == QEvent::Paint)
        paint_paper();
    return QDialog::eventFilter(watched, event);
}

void PrintPreview::show_page()
{
    desk_->verticalScrollBar()->setValue(0);
    paper_->update();
}

void PrintPreview::zoom()
{
    const QSizeF page = printout_.page_size();
    // `desk_` is measured as a whole, not its viewport, so the result does not depend on whether
    // scroll bars are showing.
    const QSizeF room = desk_->size() - QSize(2 * desk_margin, 2 * desk_margin);
    const int choice = zoom_->currentData().toInt();
    if (choice == whole_page)
        paper_->resize(page.scaled(room, Qt::KeepAspectRatio).toSize());
    else if (choice == page_width)
        paper_->resize((page * (room.width() - 2 * desk_margin) / page.width()).toSize());
    else
        paper_->resize((page * logicalDpiX() / 72 * choice / 100).toSize());
}

void PrintPreview::paint_paper()
{
    QPainter painter(paper_);
    painter.fillRect(paper_->rect(), Qt::white);
    // The scale comes from the paper's actual width, so the printout paints in its own units at
    // any zoom.
    const double scale = paper_->width() / printout_.page_size().width();
    painter.scale(scale, scale);
    printout_.paint(painter, page_->value() - 1);
}

void PrintPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printout_.report().variables.value("dy_bt", printout_.report().name));
    printer.setPageLayout(printout_.page_layout());
    // A label skips the prompt and goes to the printer that `QPrinter` picks by default.
    if (!printout_.is_label()) {
        QPrintDialog prompt(&printer, this);
        prompt.setMinMax(1, printout_.page_count());
        prompt.setOption(QPrintDialog::PrintCurrentPage);
        if (prompt.exec() != Accepted)
            return;
    }
    if (print_on(printer))
        accept();
    else
        QtDialogs().tell({"没有能够打印，请检查打印机的设置！", title::sincere, Icon::exclamation});
}

bool PrintPreview::print_on(QPrinter& printer) const
{
    printer.setFullPage(true); // the printout keeps its own margins
    const QList<int> pages = chosen_pages(printer, printout_.page_count(), page_->value() - 1);
    // An empty choice, such as a range without an existing page, counts as a failure and starts no
    // print job.
    return !pages.isEmpty() && printout_.print(printer, pages);
}

} // namespace korvel
