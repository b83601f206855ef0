/*
 * Declares a window whose saving and restoring pages share one structure of controls, one layout
 * function and one copying routine, and differ in their texts and in the step they run.
 */
#pragma once

#include "admin/saved_set.h"
#include "ui/boxes.h"
#include "ui/window.h"

class QProgressBar;

namespace korvel {

/// Saves the data folder, and restores it.
class gzsjzlbc : public Window {
public:
    explicit gzsjzlbc(const Context& context);

    bool opening() override;

private:
    // Defined in the source file; static members may be declared with a type that is still
    // incomplete.
    struct Texts;

    /// The controls of either page.
    struct Page {
        TextBox* folder;
        QProgressBar* bar;
        QLabel* progress;
    };

    static QWidget* lay_out(Page& page, const Texts& texts, QPushButton* browse, QPushButton* start);
    void browse_for_saving();
    void browse_for_restoring();
    void save();
    void restore();
    void copy(const Page& page, const Texts& texts, const std::function<void(const FileProgress&)>& step);

    static const Texts saving_texts;
    static const Texts restoring_texts;
    // The pointers in both pages are null until the constructor has called lay_out().
    Page saving_{};
    Page restoring_{};
};

} // namespace korvel
