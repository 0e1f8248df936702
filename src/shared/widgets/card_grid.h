#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;

namespace velmora {

// Cards in rows of equal columns: one column per `minimumColumnWidth` pixels of the grid's own
// width (never the window's), one to `maximumColumns`, `gap` apart both ways; every card as wide
// as the others and as high as the tallest of its row.
class CardGrid final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CardGrid)

public:
    CardGrid(int minimumColumnWidth, int maximumColumns, int gap, QWidget* parent = nullptr);

    // The columns a grid `width` pixels wide shows.
    static int columnsFor(int width, int minimumColumnWidth, int maximumColumns);

    // Replaces the cards; the grid takes ownership and deletes the ones it held.
    void setCards(const QList<QWidget*>& cards);
    QList<QWidget*> cards() const { return m_cards; }
    int columns() const { return m_columns; }

    // As narrow as its widest card: the columns follow the width it is given, so the columns of
    // a wide window never hold a narrower one (nor a stack it is hidden in) wide.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QGridLayout* m_layout;
    int m_minimumColumnWidth;
    int m_maximumColumns;
    QList<QWidget*> m_cards;
    int m_columns = 0;
};

} // namespace velmora
