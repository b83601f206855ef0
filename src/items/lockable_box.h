#pragma once

#include <QCheckBox>

namespace korvel {

/// A check box that can be made read-only. Unlike a disabled one it still reports a click, so that its window
/// can say why nothing changes.
class LockableBox : public QCheckBox {
public:
    LockableBox(const QString& name, const QString& caption) : QCheckBox(caption) { setObjectName(name); }

    bool is_locked() const { return locked_; }
    void set_locked(bool locked) { locked_ = locked; }

protected:
    void nextCheckState() override
    {
        if (!locked_)
            QCheckBox::nextCheckState();
    }

private:
    bool locked_ = false;
};

} // namespace korvel
