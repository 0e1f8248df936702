#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QBoxLayout;

namespace velmora {

// A row of a console form's fields side by side, those without a fixed width of their own (a
// currency drop-down's) sharing the row evenly, that stands them one under the other where the
// row is too narrow for every field's label to show whole once floated onto its outline (a label
// cut with "…" hides what the field asks for). A field's label is what screen readers read as
// its name.
class ConsoleFieldRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleFieldRow)

public:
    explicit ConsoleFieldRow(const QList<QWidget*>& fields, QWidget* parent = nullptr);

    bool isStacked() const;
    // The width a field needs for its label to show whole on its outline.
    int labelRoom(const QWidget* field) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A field shown or hidden (a discount for a yearly cycle only) changes what the row holds.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(int width);

    QList<QWidget*> m_fields;
    QBoxLayout* m_layout;
};

} // namespace velmora
