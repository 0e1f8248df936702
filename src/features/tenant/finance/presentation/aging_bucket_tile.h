#pragma once

#include "core/money/money.h"

#include <QWidget>

namespace velmora {

class TokenLabel;

// One due-date bucket of an ageing: its label and amount on a tile. The oldest bucket is
// highlighted (a faint accent fill and border, the amount in the accent colour).
class AgingBucketTile final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AgingBucketTile)

public:
    static constexpr int kWidth = 150;

    AgingBucketTile(const QString& label, Money amount, bool highlighted,
                    QWidget* parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    QString label() const;
    QString amount() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_highlighted;
    TokenLabel* m_label;
    TokenLabel* m_amount;
};

} // namespace velmora
