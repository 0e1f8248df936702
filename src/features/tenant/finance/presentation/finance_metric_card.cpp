/*
 * Stacks a label, a large amount and a change line on a fixed-width glass card. The texts are set
 * in the constructor, and the accessors read them back from the labels.
 */
#include "features/tenant/finance/presentation/finance_metric_card.h"

#include "features/tenant/finance/presentation/metric_change_line_view.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

FinanceMetricCard::FinanceMetricCard(const QString& label, const FinanceMetricModel& metric,
                                     bool lowerIsBetter, QWidget* parent)
    : GlassSurface(16, 18, parent)
{
    setFixedWidth(kWidth);
    m_label = new TokenLabel(label, TokenLabel::Role::Muted, 12.5, QFont::Medium, this);
    m_label->setObjectName(u"metricLabel"_s);
    m_label->setWordWrap(true);
    m_value = new TokenLabel(metric.current.toDisplayText(), TokenLabel::Role::Primary, 22,
                             QFont::Bold, this);
    m_value->setObjectName(u"metricValue"_s);
    // Lets the user select the amount with the mouse to copy it.
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // lowerIsBetter affects the tone, not the arrow: a 12.3 percent rise in an expense still
    // points up but counts as unfavourable.
    m_change = new MetricChangeLineView(metricChangeLine(metric, lowerIsBetter), this);
    m_change->setObjectName(u"metricChange"_s);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(6);
    column->addWidget(m_label);
    column->addWidget(m_value);
    column->addWidget(m_change);
    // Uses the amount exactly as displayed; the change line is not part of this name.
    setAccessibleName(label + u": "_s + m_value->text());
}

QString FinanceMetricCard::label() const
{
    return m_label->text();
}

QString FinanceMetricCard::value() const
{
    return m_value->text();
}

} // namespace velmora

#include "moc_finance_metric_card.cpp"
