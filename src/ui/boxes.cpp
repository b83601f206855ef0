#include "ui/boxes.h"

#include "platform/base/text.h"
#include "ui/bjykjcd.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QListView>
#include <QRegularExpressionValidator>
#include <QStringListModel>
#include <QWheelEvent>

#include <algorithm>

namespace korvel {
namespace {

class WidthValidator : public QValidator {
public:
    WidthValidator(int width, QObject* parent) : QValidator(parent), width_(width) {}

    State validate(QString& text, int& cursor) const override
    {
        // What was just typed or pasted lies before the cursor: that is what gives way. Where the program
        // has set a longer text, the cursor is at its end.
        const QString behind = text.mid(cursor);
        const int room = width_ - byte_width(behind);
        if (room < 0)
            return Invalid;
        const QString front = cut_to_width(text.left(cursor), room);
        text = front + behind;
        cursor = static_cast<int>(front.size());
        return Acceptable;
    }

private:
    int width_;
};

class NumberValidator : public QRegularExpressionValidator {
public:
    NumberValidator(int whole_digits, int decimals, QObject* parent) : QRegularExpressionValidator(parent)
    {
        const QString whole = QString("(-[0-9]{0,%1}|[0-9]{0,%2})").arg(whole_digits - 1).arg(whole_digits);
        const QString fraction = decimals > 0 ? QString(R"((\.[0-9]{0,%1})?)").arg(decimals) : QString();
        setRegularExpression(QRegularExpression(whole + fraction));
    }

    State validate(QString& text, int& cursor) const override
    {
        // A Chinese input method types full-width digits, and 。 for the point.
        QString plain = text.normalized(QString::NormalizationForm_KC).replace(u'。', u'.');
        const State state = QRegularExpressionValidator::validate(plain, cursor);
        if (state != Invalid)
            text = plain;
        return state;
    }
};

} // namespace

int width_for_characters(const QLineEdit& box, int characters)
{
    // The frame, the margins round the text and the cursor.
    constexpr int padding = 12;
    return box.fontMetrics().horizontalAdvance(u'0') * characters + padding;
}

TextBox::TextBox(const QString& name, int width)
{
    setObjectName(name);
    offer_bjykjcd(this);
    if (width != any_width)
        setValidator(new WidthValidator(width, this));
}

TextBox* password_box(const QString& name)
{
    auto* box = new TextBox(name);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QString("QLineEdit { lineedit-password-character: %1 }").arg(int{'#'}));
    return box;
}

NumberBox::NumberBox(const QString& name, int whole_digits, int decimals)
    : whole_digits_(whole_digits), decimals_(decimals)
{
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new NumberValidator(whole_digits, decimals, this));
    offer_bjykjcd(this);
    set_value(0);
}

Decimal NumberBox::value() const
{
    return Decimal::parse(text()).value_or(0).rounded(decimals_);
}

void NumberBox::set_value(Decimal value)
{
    const bool selected = hasSelectedText();
    setText(value.text(decimals_));
    // A value that a rule puts in as the cursor arrives is typed over like any other.
    if (selected)
        selectAll();
}

QSize NumberBox::sizeHint() const
{
    return {width_for_characters(*this, whole_digits_ + decimals_ + 1), QLineEdit::sizeHint().height()};
}

QSize NumberBox::minimumSizeHint() const
{
    return sizeHint();
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    entered_by_click_ = event->reason() == Qt::MouseFocusReason;
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    const bool for_a_moment =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (!for_a_moment && text() != value().text())
        set_value(value());
    QLineEdit::focusOutEvent(event);
}

void NumberBox::mousePressEvent(QMouseEvent* event)
{
    if (!std::exchange(entered_by_click_, false))
        QLineEdit::mousePressEvent(event);
}

ComboBox::ComboBox(const QString& name, Input input, int width)
{
    setObjectName(name);
    setMaxVisibleItems(16);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(6);
    // Or the text of every entry would be laid out to find its height.
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    offer_bjykjcd(this);
    if (input == chosen)
        return;
    setEditable(true);
    setInsertPolicy(NoInsert);
    // Completion would turn a typed 经理 into the listed 经理助理.
    setCompleter(nullptr);
    if (width != any_width)
        setValidator(new WidthValidator(width, this));
}

void ComboBox::set_value(const QString& text)
{
    const QStringListModel* list = entry_list();
    setCurrentIndex(list ? static_cast<int>(list->stringList().indexOf(text)) : findText(text));
    if (isEditable())
        setEditText(text);
}

void ComboBox::set_entries(const QStringList& entries)
{
    pending_entries_ = {};
    const QString kept = currentText();
    // Plain texts, since a list can hold the staff numbers of all months: many thousands.
    if (!entry_list())
        setModel(new QStringListModel(this));
    entry_list()->setStringList(entries);
    set_value(kept);
}

void ComboBox::set_entries_when_needed(std::function<QStringList()> entries)
{
    set_entries({});
    pending_entries_ = std::move(entries);
}

void ComboBox::take_pending_entries() const
{
    // The list is the box's own part, which the operator sees as always there.
    if (const auto entries = std::exchange(pending_entries_, {}))
        const_cast<ComboBox*>(this)->set_entries(entries());
}

void ComboBox::showPopup()
{
    take_pending_entries();
    QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    static constexpr int stepping_keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                            Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    if (std::ranges::find(stepping_keys, event->key()) != std::end(stepping_keys))
        take_pending_entries();
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    take_pending_entries();
    QComboBox::wheelEvent(event);
}

QStringList ComboBox::entries() const
{
    take_pending_entries();
    QStringList texts;
    for (int index = 0; index < count(); ++index)
        texts << itemText(index);
    return texts;
}

QStringListModel* ComboBox::entry_list() const
{
    return qobject_cast<QStringListModel*>(model());
}

} // namespace korvel
