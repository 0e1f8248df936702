/*
 * Sizes and paints a table's horizontal column titles, reading text and alignment from the
 * attached model on each call. Measuring and painting share `titleFont` and the delegate's cell
 * padding, so a section given its measured width has room for its title. The sections resize only
 * through code, which lets the table own the widths.
 */
#include "shared/kit/tenant_table_header.h"

#include "shared/kit/tenant_table_delegate.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace velmora {

TenantTableHeader::TenantTableHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(u"tenantTableHeader"_s);
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(24);
    setFixedHeight(kHeight);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // `paintSection` fills no background, so with auto-fill off whatever lies behind the header
    // shows through.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

QFont TenantTableHeader::titleFont(const QFont& base)
{
    return fontWithPixelSize(base, kTitlePixelSize, QFont::ExtraBold);
}

void TenantTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid() || !model())
        return;
    const auto& tokens = velmoraTokens(this);
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    // The divider takes the last pixel row of the section: with the top at 0 and a height of 56
    // that is y = 55.
    painter->fillRect(
        QRect(rect.left(), rect.bottom(), rect.width(), 1),
        TenantTableDelegate::dividerColor(this, TenantTableDelegate::kHeaderDividerOpacity));
    const QString title =
        model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QVariant alignmentData =
        model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole);
    // A model that gives no alignment falls back to the header's default.
    const auto alignment =
        Qt::Alignment(alignmentData.isValid() ? alignmentData.toInt() : int(defaultAlignment()));
    const QFont font = titleFont(this->font());
    const QRect inner = rect.adjusted(TenantTableDelegate::kCellPaddingH, 0,
                                      -TenantTableDelegate::kCellPaddingH, 0);
    painter->setFont(font);
    painter->setPen(tokens.textPrimary);
    // Only the horizontal part of the alignment counts. A section 100 wide leaves 68 for the
    // title, and a longer one ends in an ellipsis.
    painter->drawText(inner, int((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                      QFontMetrics(font).elidedText(title, Qt::ElideRight, inner.width()));
    painter->restore();
}

QSize TenantTableHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QString title =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                : QString();
    // Rounds up so a fractional advance is not cut short: 61.2 becomes 62, and the padding makes
    // the section 94 wide.
    const int width = qCeil(QFontMetricsF(titleFont(font())).horizontalAdvance(title));
    return {width + 2 * TenantTableDelegate::kCellPaddingH, kHeight};
}

void TenantTableHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        viewport()->update();
    QHeaderView::changeEvent(event);
}

} // namespace velmora

#include "moc_tenant_table_header.cpp"
