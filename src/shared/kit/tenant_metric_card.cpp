/*
 * Builds a fixed-width card, an icon tile beside a figure with its caption below, and keeps the
 * caption cut to the room it has. The whole caption stays in m_fullLabel, because the label widget
 * may hold only a shortened text, and each cut starts again from the whole one. Resize and font
 * events of the label reach the card through an event filter and lead to a new cut. A new caption
 * or figure also refreshes the name and description that assistive technology reads.
 */
#include "shared/kit/tenant_metric_card.h"

#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QtMath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

TenantMetricCard::TenantMetricCard(const QString& label, const QString& value, const QString& icon,
                                   qreal width, QWidget* parent)
    : GlassSurface(kPadding, kRadius, parent)
    , m_fullLabel(label)
{
    // Comes before the names are set below: Qt keeps an accessible interface once made, so a
    // factory installed later would not change its role.
    installTenantKitAccessibleRoles();
    setObjectName(u"tenantMetricCard"_s);
    setFixedWidth(qRound(width));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    auto* tile = new AccentIconTile(icon,
                                    {TenantMetricCard::kTileSize, TenantMetricCard::kTileRadius,
                                     TenantMetricCard::kIconSize, /* outlined */ false},
                                    body);
    tile->setObjectName(u"tenantMetricIcon"_s);
    row->addWidget(tile, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    m_value = new TokenLabel(value, TokenLabel::Role::Primary, kValuePixelSize, QFont::Black, body);
    m_value->setObjectName(u"tenantMetricValue"_s);
    m_value->setWordWrap(true);
    // Empty, a wrapped label is a pixel shorter than a line of text in its font. A card shown
    // before its figure arrives keeps the line's height, so that the figure moves nothing below.
    m_value->setMinimumHeight(qCeil(QFontMetricsF(m_value->font()).height()));
    column->addWidget(m_value);
    m_label = new TokenLabel(label, TokenLabel::Role::Muted, kLabelPixelSize, QFont::Normal, body);
    m_label->setObjectName(u"tenantMetricLabel"_s);
    // One line that takes the width it is given; the text is cut to fit it.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_label->setMinimumWidth(0);
    // The whole caption, so that a screen reader is not given the text cut with an ellipsis.
    m_label->setAccessibleName(label);
    // The layout sets the label's width only later, so the first cut waits for the label's resize
    // event.
    m_label->installEventFilter(this);
    column->addWidget(m_label);
    row->addLayout(column, 1);
    setContent(body);
    updateAccessibleText();
}

void TenantMetricCard::setLabel(const QString& label)
{
    m_fullLabel = label;
    m_label->setAccessibleName(label);
    elideLabel();
    updateAccessibleText();
}

QString TenantMetricCard::value() const
{
    return m_value->text();
}

void TenantMetricCard::setValue(const QString& value)
{
    m_value->setText(value);
    updateAccessibleText();
}

void TenantMetricCard::updateAccessibleText()
{
    setAccessibleName(m_fullLabel);
    // Read back from the figure's label, so setValue stores the new text before calling this.
    setAccessibleDescription(m_value->text());
}

void TenantMetricCard::elideLabel()
{
    const QFontMetrics metrics(m_label->font());
    const QString shown = metrics.elidedText(m_fullLabel, Qt::ElideRight, m_label->width());
    // An unchanged text is not set again, which spares a needless layout pass during resizing.
    if (shown != m_label->text())
        m_label->setText(shown);
}

bool TenantMetricCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label
        && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        elideLabel();
    // The event is only observed above; the base class still decides whether it goes on to the
    // label.
    return GlassSurface::eventFilter(watched, event);
}

} // namespace velmora

#include "moc_tenant_metric_card.cpp"
