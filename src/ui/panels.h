#pragma once

#include <QElapsedTimer>
#include <QFrame>

#include <functional>

class QLabel;
class QProgressBar;

namespace korvel {

/// A framed panel that floats over the middle of its window. It starts hidden.
class Panel : public QFrame {
public:
    Panel(const QString& name, QWidget* window);

    void set_content(QLayout* layout);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();
};

/// The progress panel. It paints at once and takes no input, so it is safe inside a transaction.
class Cont_jindut1 : public Panel {
public:
    explicit Cont_jindut1(QWidget* window);

    /// Shows the panel until the step ends, also when that throws.
    void during(const QString& caption, const std::function<void()>& step);

    void advance(int done, int total);
    void set_caption(const QString& caption);

    /// `advance`, for handing to a function that knows no widgets.
    std::function<void(int, int)> reporter();

private:
    QLabel* caption_;
    QProgressBar* bar_;
    QElapsedTimer since_painted_;
};

} // namespace korvel
