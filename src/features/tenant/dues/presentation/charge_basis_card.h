#pragma once

#include <QAbstractButton>

namespace velmora {

class TokenLabel;

// One way a charge run may split its amount, as an option card: a radio mark, the label in bold
// and its explanation below, in a box of radius 14 outlined 2 wide in the accent while chosen and
// 1 wide in the glass border colour otherwise. The cards of one form are exclusive.
class ChargeBasisCard final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChargeBasisCard)

public:
    static constexpr qreal kRadius = 14;

    ChargeBasisCard(const QString& basis, const QString& label, const QString& description,
                    QWidget* parent = nullptr);

    const QString& basis() const { return m_basis; }

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_basis;
    TokenLabel* m_label;
    TokenLabel* m_description;
};

} // namespace velmora
