/*
 * Draws a selectable option card whose look follows its checked state in two places. The
 * constructor stacks label and explanation and listens to toggled, which swaps the panel's tint
 * and outline; paintEvent reads isChecked() afresh and draws the radio mark over the panel. The
 * size constants tie the two together, because the texts must leave the room the mark is painted
 * in.
 */
#include "features/tenant/dues/presentation/charge_basis_card.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr int kChargeBasisCardPadding = 14;
constexpr int kMarkSize = 18;
// The texts start at 14 + 18 + 12 = 44: the mark spans 14 to 32 and this gap follows.
constexpr int kMarkGap = 12;
constexpr qreal kChosenBorderWidth = 2;

// The chosen card's outline: the accent, half as strong while the card cannot be chosen.
QColor chargeBasisOutline(const QWidget* card)
{
    const QColor accent = velmoraTokens(card).accent;
    return card->isEnabled() ? accent : withOpacity(accent, 0.5);
}
} // namespace

ChargeBasisCard::ChargeBasisCard(const QString& basis, const QString& label,
                                 const QString& description, QWidget* parent)
    : TappableSurface(kChargeBasisCardPadding, kRadius, parent)
    , m_basis(basis)
    , m_label(new TokenLabel(label, TokenLabel::Role::Primary, 14, QFont::Bold, this))
{
    setObjectName(u"basisCard-"_s + basis);
    setCheckable(true);
    setAccessibleName(label);
    setAccessibleDescription(description);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The radio mark stands in the room left of the texts.
    layout()->setContentsMargins(kChargeBasisCardPadding + kMarkSize + kMarkGap,
                                 kChargeBasisCardPadding, kChargeBasisCardPadding,
                                 kChargeBasisCardPadding);
    layout()->setSpacing(3);
    auto* explanation =
        new TokenLabel(description, TokenLabel::Role::Muted, 12.5, QFont::Normal, this);
    for (TokenLabel* text : {m_label, explanation}) {
        text->setWordWrap(true);
        layout()->addWidget(text);
    }
    // toggled fires on a change, so a new, unchecked card has had no setTint() call until it is
    // first chosen.
    connect(this, &TappableSurface::toggled, this, [this](bool chosen) {
        if (chosen)
            setTint([](const QWidget* card) { return velmoraTokens(card).accentFaint; },
                    chargeBasisOutline, kChosenBorderWidth);
        else
            setTint(Ink(), Ink());
    });
}

void ChargeBasisCard::paintEvent(QPaintEvent* event)
{
    // The base paints first; painted after the mark, its panel would cover it.
    TappableSurface::paintEvent(event);
    // The radio mark beside the label's first line.
    const auto& tokens = velmoraTokens(this);
    const bool chosen = isChecked();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF mark(kChargeBasisCardPadding, m_label->geometry().center().y() - kMarkSize / 2.0,
                      kMarkSize, kMarkSize);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(chosen ? tokens.accent : tokens.textMuted, 2));
    // The pen of 2 is centred on the outline, so an inset of 1 keeps the ring within the 18
    // square.
    painter.drawEllipse(mark.adjusted(1, 1, -1, -1));
    if (chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(tokens.accent);
        // 18 less 5 on each side leaves a dot 8 across inside the ring.
        painter.drawEllipse(mark.adjusted(5, 5, -5, -5));
    }
}

} // namespace velmora

#include "moc_charge_basis_card.cpp"
