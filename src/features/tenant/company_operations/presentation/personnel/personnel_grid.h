#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;

namespace velmora {

// The cards of the personnel page in rows: one column per 300 pixels of its width, one to four,
// 18 apart both ways, every card as wide as the others and as high as the tallest of its row.
class PersonnelGrid final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonnelGrid)

public:
    explicit PersonnelGrid(QWidget* parent = nullptr);

    // Replaces the cards; the grid takes ownership.
    void setCards(const QList<QWidget*>& cards);
    int columns() const { return m_columns; }

    // As narrow as its widest card: the columns follow the width it is given, so the columns of
    // a wide window never hold a narrower one (nor a stack it is hidden in) wide.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QGridLayout* m_layout;
    QList<QWidget*> m_cards;
    int m_columns = 0;
};

} // namespace velmora
