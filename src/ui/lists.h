#pragma once

#include <QListWidget>
#include <QTreeWidget>

#include <any>
#include <functional>

namespace korvel {

struct ShownRow;
class Table;

/// A list of one column whose entries carry a datum, such as the column that they stand for.
/// For several columns, see `Grid`.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(const QString& name);

    QListWidgetItem* add(const QString& text, const QVariant& datum = {});
    QVariant datum(int row) const { return item(row)->data(Qt::UserRole); }

signals:
    /// The operator clicked an entry, or moved to it with the keys.
    void chosen(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// A tree whose nodes carry data of any type.
class Tree : public QTreeWidget {
    Q_OBJECT

public:
    using Node = QTreeWidgetItem;

    explicit Tree(const QString& name);

    /// A null parent adds a root.
    Node* add(Node* parent, const QString& text, std::any datum = {});

    struct Entry {
        QString text;
        std::any datum;
    };

    /// A root for each text of the column, in ascending order, and under it a node for each of its rows,
    /// which stands for that row of the employee.
    void add_employees_by(const Table& rows, const QString& column,
                          const std::function<Entry(const QString& text)>& root_of,
                          const std::function<Entry(const ShownRow& row)>& node_of);

    /// The datum of the current node if it is a `Datum`, or else null.
    template <class Datum>
    const Datum* current() const
    {
        return std::any_cast<Datum>(current_datum());
    }

    QSize sizeHint() const override;

signals:
    /// The operator clicked the current node, or pressed Enter on it.
    void chosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const std::any* current_datum() const;
    void choose(Node* node);

    QIcon branch_icon_;
    QIcon leaf_icon_;
};

} // namespace korvel
