/*
 * Paints and measures table cells from the roles of the model. For each cell, paint fills the
 * row's background and divider, then draws either a status pill or an elided line of text with an
 * optional icon. sizeHint takes the same choice between pill and text and measures with the same
 * fonts, so a change to the fonts, padding or icon room of one must be made in the other. The
 * hovered row comes from the view, since a cell alone cannot know it.
 */
#include "shared/kit/tenant_table_delegate.h"

#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_table_model.h"
#include "shared/kit/tenant_table_view.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/text_measure.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {

// No value means the cell has no tone or holds a number outside the enum's range. The callers
// differ in what they do then: a pill falls back to neutral, while text takes the ordinary text
// colour.
std::optional<StatusTone> toneOf(const QModelIndex& index)
{
    const QVariant tone = index.data(TenantTableModel::ToneRole);
    if (!tone.isValid())
        return std::nullopt;
    const int value = tone.toInt();
    if (value < int(StatusTone::neutral) || value > int(StatusTone::danger))
        return std::nullopt;
    return StatusTone(value);
}

Qt::Alignment horizontalAlignment(const QModelIndex& index)
{
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    const auto flags = Qt::Alignment(alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft));
    // Drops the vertical part, so AlignRight | AlignVCenter comes back as AlignRight. A value with
    // no horizontal flag comes back as zero, which paint places at the left.
    return flags & Qt::AlignHorizontal_Mask;
}

// The cell font at the weight the cell asks for.
QFont fontOf(const QFont& base, const QModelIndex& index)
{
    QFont font = TenantTableDelegate::cellFont(base);
    const QVariant weight = index.data(TenantTableModel::WeightRole);
    if (weight.isValid())
        font.setWeight(QFont::Weight(weight.toInt()));
    return font;
}

} // namespace

TenantTableDelegate::TenantTableDelegate(TenantTableView* view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

QColor TenantTableDelegate::dividerColor(const QWidget* context, qreal opacity)
{
    // The glass border vanishes on the light theme's white glass; the muted text colour, faded,
    // reads as a hairline in both themes.
    return withOpacity(velmoraTokens(context).textMuted, opacity);
}

QFont TenantTableDelegate::cellFont(const QFont& base)
{
    return fontWithPixelSize(base, kTextPixelSize, QFont::Medium);
}

void TenantTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    const auto& tokens = velmoraTokens(m_view);
    // The view hands one painter from cell to cell, so font, pen and render hints must be put
    // back. Each way out of this method needs its own restore, the early return after a pill
    // included.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QRectF cell = QRectF(option.rect);

    // Selection wins over hover. The hover test compares rows, not cells, so every cell of the row
    // is tinted although each is painted by itself.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(cell, tokens.accentSoft);
    else if (m_view->hoveredRow() == index.row())
        painter->fillRect(cell, tokens.accentFaint);
    // Drawn after the fill, which would otherwise cover it. QRect::bottom() is the last pixel row
    // inside the cell: for a cell at 100 that is 40 high, the line lies at 139.
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                      dividerColor(m_view, kRowDividerOpacity));

    const QRectF inner = cell.adjusted(kCellPaddingH, 0, -kCellPaddingH, 0);
    const QString text = index.data(Qt::DisplayRole).toString();
    const std::optional<StatusTone> tone = toneOf(index);
    const QString icon = index.data(TenantTableModel::IconRole).toString();
    const Qt::Alignment alignment = horizontalAlignment(index);

    // A chip cell without text takes the text path below, so no empty pill is drawn; sizeHint
    // makes the same test.
    if (index.data(TenantTableModel::ChipRole).toBool() && !text.isEmpty()) {
        const TextMeasure label = StatusChip::pillLabel(option.font, text);
        const QSize natural = StatusChip::pillSize(label, !icon.isEmpty());
        // In a narrow column the pill shrinks to the room between the paddings: a natural 120 in
        // an inner width of 90 is painted 90 wide.
        QRectF pill(0, 0, qMin<qreal>(natural.width(), inner.width()), natural.height());
        pill.moveTop(cell.center().y() - pill.height() / 2);
        if (alignment & Qt::AlignRight)
            pill.moveRight(inner.right());
        else if (alignment & Qt::AlignHCenter)
            pill.moveLeft(inner.center().x() - pill.width() / 2);
        else
            pill.moveLeft(inner.left());
        StatusChip::paintPill(*painter, pill, label, icon,
                              statusToneColor(m_view, tone.value_or(StatusTone::neutral)), m_view);
        painter->restore();
        return;
    }

    const bool action = index.data(TenantTableModel::ActionRole).toBool();
    const bool enabled = index.flags() & Qt::ItemIsEnabled;
    QColor color = tone ? readableOn(statusToneColor(m_view, *tone), m_view) : tokens.textSecondary;
    // An action's colour replaces that of a tone, so a disabled action looks faded whatever its
    // tone.
    if (action)
        color = enabled ? readableOn(tokens.accent, m_view) : withOpacity(tokens.textMuted, 0.55);
    const QFont font = fontOf(option.font, index);
    const QFontMetricsF metrics(font);
    const qreal leading = icon.isEmpty() ? 0 : kIconSize + kIconGap;
    // Stays at zero when the column is narrower than the paddings and the icon together.
    const qreal available = qMax<qreal>(0, inner.width() - leading);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, available);
    // Icon and text are aligned as one group. With 20 for the icon and its gap, 80 available and a
    // text of 50, the group is 70 wide, and right alignment starts it 70 before the inner edge.
    const qreal contentWidth = leading + qMin(metrics.horizontalAdvance(shown), available);
    qreal x = inner.left();
    if (alignment & Qt::AlignRight)
        x = inner.right() - contentWidth;
    else if (alignment & Qt::AlignHCenter)
        x = inner.center().x() - contentWidth / 2;
    if (!icon.isEmpty()) {
        paintMaterialIcon(*painter,
                          QRectF(x, cell.center().y() - kIconSize / 2.0, kIconSize, kIconSize),
                          icon, tone || action ? color : tokens.textMuted, kIconSize);
        x += leading;
    }
    painter->setFont(font);
    painter->setPen(color);
    // x already holds the alignment, so the text is drawn from the left. The extra pixel is slack
    // for a text that fills the available width.
    painter->drawText(QRectF(x, cell.top(), available + 1, cell.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter->restore();
}

QSize TenantTableDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool withIcon = index.data(TenantTableModel::IconRole).isValid();
    int width = 0;
    if (index.data(TenantTableModel::ChipRole).toBool() && !text.isEmpty()) {
        width = StatusChip::pillSize(StatusChip::pillLabel(option.font, text), withIcon).width();
    } else {
        // Rounded up, since a column cut to 57 for a text of 57.3 would elide it.
        width = qCeil(QFontMetricsF(fontOf(option.font, index)).horizontalAdvance(text));
        if (withIcon)
            width += kIconSize + kIconGap;
    }
    // Adds back the padding that paint takes off both sides. The height is the same for every
    // cell, whatever it holds.
    return {width + 2 * kCellPaddingH, TenantTableView::kRowHeight};
}

} // namespace velmora

#include "moc_tenant_table_delegate.cpp"
