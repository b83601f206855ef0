#pragma once

#include "platform/reports/printout.h"

#include <QDialog>

class QComboBox;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace korvel {

/// Shows a printout page by page. Its 打印 asks for the printer, or, for a label, takes the default one.
class PrintPreview : public QDialog {
public:
    explicit PrintPreview(const Printout& printout, QWidget* parent = nullptr);

    /// Prints the pages and copies for which the printer is set up.
    [[nodiscard]] bool print_on(QPrinter& printer) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* make_tools();
    QPushButton* make_turning_button(const QString& text, const QKeySequence& key, int pages);
    void show_page();
    void zoom();
    void paint_paper();
    void print();

    const Printout& printout_;
    QScrollArea* desk_;
    QWidget* paper_;
    QSpinBox* page_;
    QComboBox* zoom_;
};

} // namespace korvel
