#pragma once

#include <QList>
#include <QScrollArea>

class QVBoxLayout;

namespace velmora {

// A tab's list of cards: a scroll area without a frame over a transparent column, the cards
// `spacing` apart at its top. The scroll area goes to the tab's CommunicationTabArea, which
// takes ownership.
class ScrolledCardColumn {
public:
    explicit ScrolledCardColumn(int spacing);

    QScrollArea* scrollArea() const { return m_scroll; }
    // What the cards are made in.
    QWidget* column() const { return m_column; }
    // Deletes the cards shown and shows `cards` in their place, in order.
    void setCards(const QList<QWidget*>& cards);

private:
    QScrollArea* m_scroll;
    QWidget* m_column;
    QVBoxLayout* m_layout;
};

} // namespace velmora
