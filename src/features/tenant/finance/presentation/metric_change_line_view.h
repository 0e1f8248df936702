#pragma once

#include "features/tenant/finance/domain/finance_rules.h"
#include "shared/theme/hues.h"

#include <QWidget>

namespace velmora {

// The line under a finance figure: an arrow and the change, or the previous period's amount,
// painted in the colour its tone asks for (green for good news, the accent colour for bad, muted
// without a change), so that it follows the theme: the arrow in the colour itself, the text in its
// shade that reads at 4.5:1 on the panel. Screen readers read its text.
class MetricChangeLineView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MetricChangeLineView)

public:
    static constexpr QRgb kFavourable = hues::kForest600;

    explicit MetricChangeLineView(MetricChangeLine line, QWidget* parent = nullptr);

    const MetricChangeLine& line() const { return m_line; }
    // The colour of the line's tone in the current theme (the arrow's; the text takes its readable
    // shade).
    QColor color() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;

    MetricChangeLine m_line;
};

} // namespace velmora
