/*
 * Paints and sizes a read-only list of dues lines. The view hands new lines to its model, whose
 * reset drops the old rows, and then asks its layout to read the size hint again, since the height
 * follows the number of lines. The delegate takes the whole line struct straight from the model,
 * so the model's data roles serve only the title, tooltip and accessible text. Colours are looked
 * up while painting, which is why a palette change needs no more than a repaint.
 */
#include "features/tenant/dues/presentation/dues_line_list.h"

#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_table_delegate.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/text_measure.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kDuesLineListPaddingH = 14;
constexpr int kDuesLineListIconSize = 20;
// The space kept after the icon, left of the value and left of the pill.
constexpr int kDuesLineListGap = 12;
constexpr qreal kSmallPixelSize = 12;

// Resolves the colour at paint time, so a line stores a colour role and never a fixed colour that
// a theme change would leave stale.
QColor colorOf(const QWidget* context, DuesLineColor color)
{
    const auto& tokens = velmoraTokens(context);
    switch (color) {
    case DuesLineColor::Primary:
        return tokens.textPrimary;
    case DuesLineColor::Secondary:
        return tokens.textSecondary;
    case DuesLineColor::Muted:
        return tokens.textMuted;
    case DuesLineColor::Accent:
        return tokens.accent;
    case DuesLineColor::Positive:
        return statusToneColor(context, StatusTone::positive);
    case DuesLineColor::Warning:
        return statusToneColor(context, StatusTone::warning);
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new colour is not handled.
    return tokens.textPrimary;
}

// Draws a line: icon, title over its small line, then at the right the pill and the value over
// its small line. Texts never wrap; what does not fit is cut with "…".
class DuesLineDelegate final : public QStyledItemDelegate {
public:
    explicit DuesLineDelegate(DuesLineList* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    // Works from both edges towards the middle: the icon moves the left edge in, the value and
    // then the pill move the right edge in, and the title gets what is left. In a cell 400 wide
    // the padding leaves 14 to 386; an icon moves the left edge to 46, a value 80 wide moves the
    // right edge to 294, a pill 60 wide moves it to 222, and the title has 176.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The cast holds because the list's constructor sets a DuesLineModel directly. With a
        // proxy model in between, index.model() would be the proxy and the cast would be invalid.
        const auto* model = static_cast<const DuesLineModel*>(index.model());
        const DuesLine& line = model->line(index.row());
        // The view paints its rows with one painter, so the font, pen and hints set here must not
        // leak into the next row.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        const QRectF cell(option.rect);
        if (index.row() + 1 < model->rowCount()) {
            painter->fillRect(
                QRectF(cell.left(), cell.bottom(), cell.width(), 1),
                TenantTableDelegate::dividerColor(m_view, TenantTableDelegate::kRowDividerOpacity));
        }
        QRectF inner = cell.adjusted(kDuesLineListPaddingH, 0, -kDuesLineListPaddingH, 0);
        if (!line.icon.isEmpty()) {
            paintMaterialIcon(*painter,
                              QRectF(inner.left(), cell.center().y() - kDuesLineListIconSize / 2.0,
                                     kDuesLineListIconSize, kDuesLineListIconSize),
                              line.icon, colorOf(m_view, line.iconColor), kDuesLineListIconSize);
            inner.setLeft(inner.left() + kDuesLineListIconSize + kDuesLineListGap);
        }

        const QFont base = option.font;
        const QFont titleFont = fontWithPixelSize(base, line.titleSize, line.titleWeight);
        const QFont smallFont = fontWithPixelSize(base, kSmallPixelSize);
        const QFont valueFont = fontWithPixelSize(base, 14, line.valueWeight);
        const QFontMetricsF titleMetrics(titleFont);
        const QFontMetricsF smallMetrics(smallFont);
        const QFontMetricsF valueMetrics(valueFont);

        // The right side first: it is never cut.
        qreal right = inner.right();
        // The wider of the two texts sets the width of both boxes, so they share a right edge. It
        // is 0 when both are empty, and then no gap is taken either.
        const qreal valueWidth = qMax(valueMetrics.horizontalAdvance(line.value),
                                      smallMetrics.horizontalAdvance(line.valueSubtitle));
        const bool valueTwoLines = !line.valueSubtitle.isEmpty();
        if (valueWidth > 0) {
            // Centres the two texts as one block with 2 pixels between them: heights 17 and 15
            // give a block of 34, which starts 17 above the middle of the row.
            const qreal top =
                valueTwoLines
                    ? cell.center().y() - (valueMetrics.height() + 2 + smallMetrics.height()) / 2
                    : cell.center().y() - valueMetrics.height() / 2;
            const QRectF valueRect(right - valueWidth, top, valueWidth, valueMetrics.height());
            painter->setFont(valueFont);
            painter->setPen(colorOf(m_view, line.valueColor));
            painter->drawText(valueRect, Qt::AlignRight | Qt::AlignVCenter, line.value);
            if (valueTwoLines) {
                painter->setFont(smallFont);
                painter->setPen(colorOf(m_view, DuesLineColor::Muted));
                painter->drawText(QRectF(right - valueWidth, valueRect.bottom() + 2, valueWidth,
                                         smallMetrics.height()),
                                  Qt::AlignRight | Qt::AlignVCenter, line.valueSubtitle);
            }
            right -= valueWidth + kDuesLineListGap;
        }
        // Without a value the right edge has not moved yet, so the pill sits at the padding.
        if (!line.chip.isEmpty()) {
            const TextMeasure label = StatusChip::pillLabel(base, line.chip);
            const QSize pill = StatusChip::pillSize(label, false);
            const QRectF pillRect(right - pill.width(), cell.center().y() - pill.height() / 2.0,
                                  pill.width(), pill.height());
            StatusChip::paintPill(*painter, pillRect, label, {},
                                  statusToneColor(m_view, line.chipTone), m_view);
            right -= pill.width() + kDuesLineListGap;
        }

        // A wide value and pill can use up the row; the width then stays at 0 instead of turning
        // negative.
        const qreal available = qMax<qreal>(0, right - inner.left());
        const bool titleTwoLines = !line.subtitle.isEmpty();
        const qreal top =
            titleTwoLines
                ? cell.center().y() - (titleMetrics.height() + 2 + smallMetrics.height()) / 2
                : cell.center().y() - titleMetrics.height() / 2;
        painter->setFont(titleFont);
        painter->setPen(colorOf(m_view, line.titleColor));
        painter->drawText(QRectF(inner.left(), top, available, titleMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          titleMetrics.elidedText(line.title, Qt::ElideRight, available));
        if (titleTwoLines) {
            painter->setFont(smallFont);
            painter->setPen(colorOf(m_view, DuesLineColor::Muted));
            painter->drawText(QRectF(inner.left(), top + titleMetrics.height() + 2, available,
                                     smallMetrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              smallMetrics.elidedText(line.subtitle, Qt::ElideRight, available));
        }
        painter->restore();
    }

    // Must return the row height that the list's own sizeHint() multiplies by, or the list would
    // be taller or shorter than its rows.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {0, m_view->rowHeight()};
    }

private:
    DuesLineList* m_view;
};

} // namespace

// Empty texts are left out, so no stray commas are read: a title "Daire 5" with only the value
// "100" gives "Daire 5, 100".
QString DuesLine::accessibleText() const
{
    QStringList parts;
    for (const QString& part : {title, subtitle, chip, value, valueSubtitle}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(u", "_s);
}

DuesLineModel::DuesLineModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

// The swap has to stay between the two reset calls, which tell the view to forget indexes into the
// old lines.
void DuesLineModel::setLines(QList<DuesLine> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

// The list is flat: a valid parent is a line, and lines have no children.
int DuesLineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant DuesLineModel::data(const QModelIndex& index, int role) const
{
    // Rejects an index that is invalid, out of range or from another model, so at() below gets an
    // existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DuesLine& line = m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return line.title;
    // The tooltip carries every text of the line in full, including what painting cut with "…".
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return line.accessibleText();
    default:
        return {};
    }
}

DuesLineList::DuesLineList(int maxHeight, int rowHeight, QWidget* parent)
    : QListView(parent)
    , m_model(new DuesLineModel(this))
    , m_maxHeight(maxHeight)
    , m_rowHeight(rowHeight)
{
    setObjectName(u"duesLineList"_s);
    setModel(m_model);
    setItemDelegate(new DuesLineDelegate(this));
    // Lets the view measure one row for all, which holds because the delegate returns the same
    // height for each index.
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The Tab key reaches the list so that it can be scrolled from the keyboard; a click does not
    // take the focus.
    setFocusPolicy(Qt::TabFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both the view and its viewport leave their background unfilled, so the surface behind the
    // list shows through.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // With a fixed vertical policy the height is exactly that of sizeHint().
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The model comes first, because the layout's next call of sizeHint() counts the model's rows.
void DuesLineList::setLines(QList<DuesLine> lines)
{
    m_model->setLines(std::move(lines));
    updateGeometry();
}

// Three rows of 58 ask for 174; with a maximum of 150 the list stays at 150 and scrolls. A maximum
// of 0 sets no limit, and no lines ask for no row height.
QSize DuesLineList::sizeHint() const
{
    int height = int(m_model->rowCount()) * m_rowHeight + 2 * frameWidth();
    if (m_maxHeight > 0)
        height = qMin(height, m_maxHeight);
    return {200, height};
}

// The minimum height equals the preferred one, so a tight layout cannot squeeze the list below it.
QSize DuesLineList::minimumSizeHint() const
{
    return {120, sizeHint().height()};
}

// Rows are drawn on the viewport, a widget of its own, so that is the one to repaint.
void DuesLineList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        viewport()->update();
    QListView::changeEvent(event);
}

} // namespace velmora

#include "moc_dues_line_list.cpp"
