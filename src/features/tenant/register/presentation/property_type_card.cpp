/*
 * Paints a selectable card for one property type and sizes it to its text. descriptionRect fixes
 * the text column between the icon tile and the check circle; heightForWidth wraps the description
 * in that column to find the height, and paintEvent draws in the same column, so measuring and
 * painting must keep sharing it and the font. The checked state drives the look in two places: the
 * toggled handler swaps the surface's tint, and paintEvent picks the tile and circle colours from
 * isChecked.
 */
#include "features/tenant/register/presentation/property_type_card.h"

#include "features/tenant/register/domain/property_labels.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr int kPropertyTypeCardPadding = 14;
constexpr int kPropertyTypeCardGap = 12;
constexpr int kCheckSize = 22;
constexpr int kLabelHeight = 20;
} // namespace

PropertyTypeCard::PropertyTypeCard(register_rules::PropertyTypeOption option, QWidget* parent)
    : TappableSurface(0, kRadius, parent)
    , m_option(std::move(option))
{
    // Read from m_option, since the constructor's argument has been moved from by now.
    setAccessibleName(m_option.label);
    setAccessibleDescription(m_option.description);
    setCheckable(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const auto faint = [](const QWidget* card) {
        return withOpacity(velmoraTokens(card).accentFaint, 0.5);
    };
    // The handler below covers later changes only, so the unchecked look has to be set once here.
    setTint(faint, Ink());
    connect(this, &TappableSurface::toggled, this, [this, faint](bool chosen) {
        if (chosen)
            setTint(
                [](const QWidget* card) { return withOpacity(velmoraTokens(card).accent, 0.12); },
                [](const QWidget* card) { return velmoraTokens(card).accent; }, 1.6);
        else
            setTint(faint, Ink());
    });
}

QFont PropertyTypeCard::labelFont() const
{
    return fontWithPixelSize(font(), 15, QFont::Black);
}

QFont PropertyTypeCard::descriptionFont() const
{
    return fontWithPixelSize(font(), 11.5);
}

// At a width of 300 the column starts at 14 + 42 + 12 = 68 and ends at 300 - 14 - 22 - 12 = 252,
// so it is 184 wide. Below a width of 156 the floor of 40 keeps the wrap width positive. The
// height is left at 0 for the callers to work out.
QRectF PropertyTypeCard::descriptionRect(int width) const
{
    const qreal left = kPropertyTypeCardPadding + kTileSize + kPropertyTypeCardGap;
    const qreal right = width - kPropertyTypeCardPadding - kCheckSize - kPropertyTypeCardGap;
    return {left, qreal(kPropertyTypeCardPadding + kLabelHeight + 2), qMax(40.0, right - left), 0};
}

int PropertyTypeCard::heightForWidth(int width) const
{
    const QRectF area = descriptionRect(width);
    const QRect text = QFontMetrics(descriptionFont())
                           .boundingRect(QRect(0, 0, int(area.width()), 1000), Qt::TextWordWrap,
                                         m_option.description);
    // A text 30 high gives 36 + 30 + 14 = 80; one 14 high gives 64, so the tile with its padding,
    // 42 + 28 = 70, wins.
    return qMax(kTileSize + 2 * kPropertyTypeCardPadding,
                int(area.top()) + text.height() + kPropertyTypeCardPadding);
}

QSize PropertyTypeCard::sizeHint() const
{
    return {300, heightForWidth(300)};
}

QSize PropertyTypeCard::minimumSizeHint() const
{
    return {200, kTileSize + 2 * kPropertyTypeCardPadding};
}

void PropertyTypeCard::paintEvent(QPaintEvent* event)
{
    TappableSurface::paintEvent(event);
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool chosen = isChecked();

    const QRectF tile(kPropertyTypeCardPadding, kPropertyTypeCardPadding, kTileSize, kTileSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(chosen ? tokens.accent : tokens.accentSoft);
    painter.drawRoundedRect(tile, 13, 13);
    paintMaterialIcon(painter, tile.adjusted(9, 9, -9, -9), propertyTypeIconName(m_option.wire),
                      chosen ? filledInk(tokens.accent) : tokens.accent, 24);

    const QRectF description = descriptionRect(width());
    painter.setPen(tokens.textPrimary);
    painter.setFont(labelFont());
    painter.drawText(
        QRectF(description.left(), kPropertyTypeCardPadding, description.width(), kLabelHeight),
        Qt::AlignLeft | Qt::AlignVCenter, m_option.label);
    painter.setPen(tokens.textSecondary);
    painter.setFont(descriptionFont());
    // Ends 7 pixels above the card's bottom, while heightForWidth reserved 14, which leaves the
    // last line some slack.
    painter.drawText(QRectF(description.left(), description.top(), description.width(),
                            height() - description.top() - kPropertyTypeCardPadding / 2.0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_option.description);

    // Centred on the full height, while the tile stays at the top when a long description makes
    // the card taller.
    const QRectF check(width() - kPropertyTypeCardPadding - kCheckSize,
                       (height() - kCheckSize) / 2.0, kCheckSize, kCheckSize);
    paintMaterialIcon(painter, check, chosen ? u"check_circle" : u"radio_button_unchecked",
                      chosen ? tokens.accent : tokens.textMuted, kCheckSize);
}

} // namespace velmora

#include "moc_property_type_card.cpp"
