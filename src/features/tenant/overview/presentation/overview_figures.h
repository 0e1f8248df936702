#pragma once

#include <array>
#include <QWidget>

namespace velmora {

class TenantMetricCard;

// The overview's six figure cards, in as many columns as the width allows (6, 3, 2 or 1), each
// as wide as its share, 12 pixels apart in both directions.
class OverviewFigures final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OverviewFigures)

public:
    static constexpr int kCount = 6;
    static constexpr int kGap = 12;

    // `icons` are the cards' Material icon names, in order.
    explicit OverviewFigures(const std::array<QString, kCount>& icons, QWidget* parent = nullptr);

    // Label and value of each card, in order.
    struct Figure {
        QString label;
        QString value;
    };
    void setFigures(const std::array<Figure, kCount>& figures);

    TenantMetricCard* card(int index) const { return m_cards.at(std::size_t(index)); }
    int columns() const { return m_columns; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int rowHeight(int cardWidth) const;
    void place();

    std::array<TenantMetricCard*, kCount> m_cards{};
    int m_columns = 1;
};

} // namespace velmora
