/*
 * Shows a model in rows of one height and manages the column widths in two steps. `measureColumns`
 * stores what each column needs, and `fitColumns` spreads those widths over the viewport. A change
 * in the model or font runs both steps, a resize only the second. The size hints build on the same
 * stored widths. The hovered row is tracked from mouse moves and forgotten when the pointer leaves
 * or the rows change.
 */
#include "shared/kit/tenant_table_view.h"

#include "shared/kit/tenant_table_delegate.h"
#include "shared/kit/tenant_table_header.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace velmora {

TenantTableView::TenantTableView(QList<TenantTableColumn> columns, QWidget* parent)
    : QTableView(parent)
    , m_columns(std::move(columns))
{
    setObjectName(u"tenantTableView"_s);
    setHorizontalHeader(new TenantTableHeader(this));
    setItemDelegate(new TenantTableDelegate(this));
    // Every row has the same height whatever its cells hold, so the view lays out only what
    // is visible.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setWordWrap(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without tracking, moves arrive only while a button is held, and the hovered row would not
    // follow the pointer.
    setMouseTracking(true);
    // The delegate tints a selected row itself; the style would first fill it with the full
    // highlight (the accent), under text in the accent. Only this role is set here, so the
    // others still follow the theme.
    QPalette noHighlight;
    noHighlight.setBrush(QPalette::All, QPalette::Highlight, Qt::transparent);
    setPalette(noHighlight);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Where the two scroll bars meet the panel shows through.
    auto* corner = new QWidget(this);
    corner->setAutoFillBackground(false);
    setCornerWidget(corner);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // `sizeHint` adds the scroll bar's height once there is something to scroll, so a new range
    // means the layout must ask again.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

void TenantTableView::setModel(QAbstractItemModel* model)
{
    // The base class goes first: measuring needs the header and the view to know the new model. It
    // also connects its own slots before `watchModel` does, and Qt calls slots in connection
    // order, so the view has handled a change before the columns are refitted.
    QTableView::setModel(model);
    watchModel(model);
    measureColumns();
    updateGeometry();
}

void TenantTableView::watchModel(QAbstractItemModel* model)
{
    if (!model)
        return;
    const auto refit = [this] {
        // After a reset, sort, insertion or removal the old number may point at another row, so
        // the hover is dropped until the next mouse move.
        setHoveredRow(-1);
        measureColumns();
        updateGeometry();
    };
    connect(model, &QAbstractItemModel::modelReset, this, refit);
    connect(model, &QAbstractItemModel::layoutChanged, this, refit);
    connect(model, &QAbstractItemModel::rowsInserted, this, refit);
    connect(model, &QAbstractItemModel::rowsRemoved, this, refit);
    // Changed data leaves the rows where they are, so the hovered row stays valid and only the
    // widths are measured again.
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { measureColumns(); });
}

void TenantTableView::setMaximumVisibleRows(int rows)
{
    // A negative count becomes 0, which means no limit.
    m_maximumVisibleRows = qMax(0, rows);
    updateGeometry();
}

int TenantTableView::naturalColumnWidth(int column) const
{
    // Gives 0 for a column that has not been measured or does not exist.
    return m_naturalWidths.value(column);
}

void TenantTableView::measureColumns()
{
    // Measuring reads the cells, so it happens once per change of the rows, not per layout pass.
    const int count = model() ? model()->columnCount() : 0;
    m_naturalWidths.resize(count);
    for (int column = 0; column < count; ++column) {
        // A fixed width wins over the contents. Otherwise the wider of header and cells counts: a
        // header of 94 over cells of 120 gives 120. The model may have more columns than the
        // configured list; the extra ones fit their contents.
        m_naturalWidths[column] =
            column < m_columns.size() && m_columns.at(column).width > 0
                ? m_columns.at(column).width
                : qMax(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
    }
    fitColumns();
}

void TenantTableView::fitColumns()
{
    // Resizing sections can show or hide a scroll bar, which resizes the viewport and leads back
    // here through `viewportEvent`. The flag turns that nested call away while the widths are
    // being applied.
    if (m_fitting || !model())
        return;
    m_fitting = true;
    const int count = model()->columnCount();
    QList<int> widths(count);
    int total = 0;
    for (int column = 0; column < count; ++column) {
        widths[column] = naturalColumnWidth(column);
        total += widths.at(column);
    }
    // Room to spare goes to the columns that fit their contents, so the rows span the panel;
    // columns that need more than the view keep their widths and the view scrolls.
    QList<int> flexible;
    for (int column = 0; column < count; ++column) {
        if (column >= m_columns.size() || m_columns.at(column).width <= 0)
            flexible.append(column);
    }
    const int spare = viewport()->width() - total;
    if (spare > 0 && !flexible.isEmpty()) {
        // Integer division leaves a remainder, which goes to the last flexible column. For a
        // viewport of 1000, a fixed column of 150 and flexible ones of 200, 240 and 310 leave 100
        // to spare: each flexible column gets 33 and the last one 1 more, so the total is exactly
        // 1000.
        const int share = spare / int(flexible.size());
        for (int column : flexible)
            widths[column] += share;
        widths[flexible.last()] += spare - share * int(flexible.size());
    }
    for (int column = 0; column < count; ++column) {
        if (horizontalHeader()->sectionSize(column) != widths.at(column))
            horizontalHeader()->resizeSection(column, widths.at(column));
    }
    m_fitting = false;
}

QSize TenantTableView::sizeHint() const
{
    int width = 0;
    const int columns = model() ? model()->columnCount() : 0;
    for (int column = 0; column < columns; ++column)
        width += naturalColumnWidth(column);
    const int rows = model() ? model()->rowCount() : 0;
    // With 25 rows and a limit of 10, the height is 56 for the header plus 10 × 48, or 536, before
    // any scroll bar.
    const int shown = m_maximumVisibleRows > 0 ? qMin(rows, m_maximumVisibleRows) : rows;
    int height = horizontalHeader()->height() + shown * kRowHeight + 2 * frameWidth();
    if (horizontalScrollBar()->maximum() > 0)
        height += horizontalScrollBar()->sizeHint().height();
    return {width + 2 * frameWidth(), height};
}

QSize TenantTableView::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    const int rows = model() ? model()->rowCount() : 0;
    const int shown = qMin(rows, 3);
    const int height =
        horizontalHeader()->height() + shown * kRowHeight + 2 * frameWidth()
        + (horizontalScrollBar()->maximum() > 0 ? horizontalScrollBar()->sizeHint().height() : 0);
    // Asks for at most three rows and a width of 160, and never for more than the preferred size.
    // With a limit of 2 and ten rows, the three-row height of 200 gives way to the hint's 152.
    return {qMin(hint.width(), 160), qMin(hint.height(), height)};
}

bool TenantTableView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // The contents are unchanged, so the stored widths are spread again without reading the
        // cells.
        fitColumns();
        break;
    case QEvent::Leave:
        setHoveredRow(-1);
        break;
    default:
        break;
    }
    return QTableView::viewportEvent(event);
}

void TenantTableView::mouseMoveEvent(QMouseEvent* event)
{
    // Below the last row `rowAt` gives -1, the same value as no hover.
    setHoveredRow(rowAt(event->position().toPoint().y()));
    QTableView::mouseMoveEvent(event);
}

void TenantTableView::setHoveredRow(int row)
{
    // Moves within one row stop here, so the viewport is repainted only when the hover reaches
    // another row.
    if (m_hoveredRow == row)
        return;
    m_hoveredRow = row;
    viewport()->update();
}

void TenantTableView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        viewport()->update();
    // The stored widths were measured in the old font.
    if (event->type() == QEvent::FontChange)
        measureColumns();
    QTableView::changeEvent(event);
}

} // namespace velmora

#include "moc_tenant_table_view.cpp"
