#pragma once

#include "printing/salary_ranges.h"
#include "ui/panels.h"
#include "ui/window.h"

class QButtonGroup;
class QDoubleSpinBox;

namespace korvel {

/// Asks with which amounts a total is to be compared. It keeps the answer from one use to the next.
class AmountPanel : public Panel {
public:
    AmountPanel(Window* window, const std::function<void(const SalaryRange&)>& on_confirmed);

    void open(const TestedTotal& total);

private:
    AmountTest test() const;
    void follow_comparison();

    TestedTotal total_;
    QLabel* title_;
    QDoubleSpinBox* first_;
    QDoubleSpinBox* second_;
    QButtonGroup* comparisons_;
};

} // namespace korvel
