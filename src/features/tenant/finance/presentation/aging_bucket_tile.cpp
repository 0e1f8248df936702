/*
 * Draws a fixed-width rounded tile with a muted label above a bold amount. The constructor formats
 * the amount once, and the two labels then hold the texts that the accessors read back. The
 * highlight flag is fixed at construction too: it picks the amount's colour there and the fill and
 * border at paint time.
 */
#include "features/tenant/finance/presentation/aging_bucket_tile.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

AgingBucketTile::AgingBucketTile(const QString& label, Money amount, bool highlighted,
                                 QWidget* parent)
    : QWidget(parent)
    , m_highlighted(highlighted)
{
    setFixedWidth(kWidth);
    m_label = new TokenLabel(label, TokenLabel::Role::Muted, 12, QFont::Medium, this);
    m_label->setObjectName(u"bucketLabel"_s);
    m_amount = new TokenLabel(amount.toDisplayText(),
                              highlighted ? TokenLabel::Role::Accent : TokenLabel::Role::Primary,
                              15, QFont::Bold, this);
    m_amount->setObjectName(u"bucketAmount"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(4);
    column->addWidget(m_label);
    column->addWidget(m_amount);
    setAccessibleName(label + u": " + m_amount->text());
}

QString AgingBucketTile::label() const
{
    return m_label->text();
}

QString AgingBucketTile::amount() const
{
    return m_amount->text();
}

void AgingBucketTile::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The one-pixel pen is centred on its path, so the half-pixel inset keeps the whole border
    // inside the widget. At width 150 the path runs from 0.5 to 149.5 and the stroke covers 0 to
    // 150.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, 14, 14);
    painter.fillPath(shape, m_highlighted ? withOpacity(tokens.accent, 0.08) : tokens.accentFaint);
    painter.setPen(QPen(m_highlighted ? withOpacity(tokens.accent, 0.35) : tokens.glassBorder, 1));
    painter.drawPath(shape);
}

} // namespace velmora

#include "moc_aging_bucket_tile.cpp"
