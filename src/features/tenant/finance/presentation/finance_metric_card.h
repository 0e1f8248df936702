#pragma once

#include "features/tenant/finance/domain/finance_rules.h"
#include "shared/widgets/glass_surface.h"

namespace velmora {

class MetricChangeLineView;
class TokenLabel;

// One figure of the finance centre, 250 pixels wide: its label, the period's amount large and
// the change against the comparison period below it.
class FinanceMetricCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinanceMetricCard)

public:
    static constexpr int kWidth = 250;

    FinanceMetricCard(const QString& label, const FinanceMetricModel& metric, bool lowerIsBetter,
                      QWidget* parent = nullptr);

    QString label() const;
    QString value() const;
    MetricChangeLineView* changeLine() const { return m_change; }

private:
    TokenLabel* m_label;
    TokenLabel* m_value;
    MetricChangeLineView* m_change;
};

} // namespace velmora
