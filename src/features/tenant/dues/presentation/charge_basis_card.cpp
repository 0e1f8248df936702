#include "features/tenant/dues/presentation/charge_basis_card.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr int kChargeBasisCardPadding = 14;
constexpr int kMarkSize = 18;
constexpr int kMarkGap = 12;
} // namespace

ChargeBasisCard::ChargeBasisCard(const QString& basis, const QString& label,
                                 const QString& description, QWidget* parent)
    : QAbstractButton(parent)
    , m_basis(basis)
    , m_label(new TokenLabel(label, TokenLabel::Role::Primary, 14, QFont::Bold, this))
    , m_description(new TokenLabel(description, TokenLabel::Role::Muted, 12.5, QFont::Normal, this))
{
    setObjectName(u"basisCard-"_s + basis);
    setCheckable(true);
    setAutoExclusive(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setText(label);
    setAccessibleName(label);
    setAccessibleDescription(description);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kChargeBasisCardPadding + kMarkSize + kMarkGap, kChargeBasisCardPadding,
                            kChargeBasisCardPadding, kChargeBasisCardPadding);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(3);
    for (TokenLabel* text : {m_label, m_description}) {
        text->setWordWrap(true);
        // The card takes the clicks, wherever on it they land.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(text);
    }
    row->addLayout(texts, 1);
    connect(this, &QAbstractButton::toggled, this, [this] { update(); });
}

bool ChargeBasisCard::hasHeightForWidth() const
{
    return true;
}

int ChargeBasisCard::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

QSize ChargeBasisCard::sizeHint() const
{
    return layout()->totalSizeHint();
}

void ChargeBasisCard::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool chosen = isChecked();
    const qreal border = chosen ? 2 : 1;
    QColor outline = chosen ? tokens.accent : tokens.glassBorder;
    if (!isEnabled())
        outline = withOpacity(outline, 0.5);
    if (chosen)
        painter.setBrush(tokens.accentFaint);
    else
        painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, border));
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    painter.drawRoundedRect(box, kRadius, kRadius);
    if (hasFocus() && !chosen) {
        painter.setPen(QPen(withOpacity(tokens.accent, 0.6), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, kRadius, kRadius);
    }

    // The radio mark beside the label's first line.
    const QRectF mark(kChargeBasisCardPadding, m_label->geometry().center().y() - kMarkSize / 2.0,
                      kMarkSize, kMarkSize);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(chosen ? tokens.accent : tokens.textMuted, 2));
    painter.drawEllipse(mark.adjusted(1, 1, -1, -1));
    if (chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(tokens.accent);
        painter.drawEllipse(mark.adjusted(5, 5, -5, -5));
    }
}

void ChargeBasisCard::keyPressEvent(QKeyEvent* event)
{
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void ChargeBasisCard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace velmora

#include "moc_charge_basis_card.cpp"
