#pragma once

#include <QList>
#include <QWidget>

namespace velmora {

// The contracts page's cards in rows: as many columns of at least 320 as fit (one to four), the
// cards sharing the width with 14 between them in both directions.
class ServiceContractGrid final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceContractGrid)

public:
    explicit ServiceContractGrid(QWidget* parent = nullptr);

    // Replaces the cards (the grid takes ownership; the old ones are deleted).
    void setCards(const QList<QWidget*>& cards);
    const QList<QWidget*>& cards() const { return m_cards; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QList<QWidget*> m_cards;
};

} // namespace velmora
