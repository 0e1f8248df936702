#include "features/tenant/property_hub/presentation/hub_tile_grid.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/rounded_shadow_effect.h"
#include "shared/widgets/scroll_sight.h"

#include <algorithm>
#include <cmath>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <utility>

namespace velmora {

namespace {

// Rows built beyond those in sight, so that a short scroll shows tiles already laid out. They
// are built once the grid has painted its items, so that a new set of items paints sooner.
constexpr int kRowsAhead = 1;

} // namespace

HubTileGrid::HubTileGrid(QWidget* parent)
    : QWidget(parent)
    , m_sight(std::make_unique<ScrollSight>(this, [this] { arrange(); }))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

HubTileGrid::~HubTileGrid() = default;

void HubTileGrid::setTiles(int count, int minTileWidth, TileHeight tileHeight, TileFor tileFor)
{
    m_count = std::max(0, count);
    m_minTileWidth = std::max(1, minTileWidth);
    m_tileHeight = std::move(tileHeight);
    m_tileFor = std::move(tileFor);
    // Every tile shows another item now (or the same item afresh). They leave the records
    // before they are hidden: hiding the tile that has the focus (the one just clicked) moves the
    // focus on, which may scroll and so arrange the grid again meanwhile.
    holdFocusFrom(m_built.values());
    const QHash<int, QWidget*> built = std::exchange(m_built, {});
    m_builtRange = {0, -1};
    m_rowsAheadDue = false;
    ++m_arrangeRound;
    for (QWidget* tile : built) {
        tile->hide();
        m_spare.append(tile);
    }
    fitHeight();
    arrange();
    m_sight->arrangeLater();
    update();
}

void HubTileGrid::fitHeight()
{
    // The height follows from the width; the layouts above are told so directly rather than
    // through height-for-width, which a scroll area's column does not always ask again.
    const int wanted = heightForWidth(width());
    if (minimumHeight() != wanted || maximumHeight() != wanted)
        setFixedHeight(wanted);
}

void HubTileGrid::clear()
{
    // Out of the records first: deleting the focused tile moves the focus on (see setTiles).
    holdFocusFrom(m_built.values());
    const QHash<int, QWidget*> built = std::exchange(m_built, {});
    const QList<QWidget*> spare = std::exchange(m_spare, {});
    m_builtRange = {0, -1};
    m_count = 0;
    m_tileFor = {};
    ++m_arrangeRound;
    // Deleted later, not now: the tile whose click led here may still be handling it.
    for (QWidget* tile : built) {
        tile->hide();
        tile->deleteLater();
    }
    for (QWidget* tile : spare)
        tile->deleteLater();
    fitHeight();
}

void HubTileGrid::holdFocusFrom(const QList<QWidget*>& leaving)
{
    // Hidden with the focus, a tile would hand it on to the window's next widget (a button of a
    // new tile, or the sidebar's logo), which then shows it. The grid keeps it instead: it draws
    // nothing for it, and Tab goes on from here.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused == this || !isAncestorOf(focused))
        return;
    const bool leaves = std::any_of(leaving.begin(), leaving.end(), [focused](QWidget* tile) {
        return tile == focused || tile->isAncestorOf(focused);
    });
    if (leaves)
        setFocus(Qt::OtherFocusReason);
}

int HubTileGrid::shadowRoom()
{
    // Switching themes then needs no new layout.
    static const int room = [] {
        qreal below = 0;
        for (const VelmoraTokens* tokens : {&VelmoraTokens::light(), &VelmoraTokens::dark()}) {
            for (const BoxShadow& shadow : tokens->shadows)
                below = std::max(below, RoundedShadowEffect::extentBelow(shadow));
        }
        return int(std::ceil(below));
    }();
    return room;
}

int HubTileGrid::tileHeight() const
{
    return tileHeightAt(width());
}

int HubTileGrid::tileHeightAt(int width) const
{
    return m_tileHeight ? m_tileHeight(hub_rules::gridShape(width, m_minTileWidth).tileWidth) : 0;
}

hub_rules::GridShape HubTileGrid::shape() const
{
    return hub_rules::gridShape(width(), m_minTileWidth);
}

QList<QWidget*> HubTileGrid::builtTiles() const
{
    QList<int> indices = m_built.keys();
    std::sort(indices.begin(), indices.end());
    QList<QWidget*> tiles;
    for (int index : indices)
        tiles.append(m_built.value(index));
    return tiles;
}

int HubTileGrid::heightForWidth(int width) const
{
    if (m_count == 0)
        return 0;
    const int columns = hub_rules::gridShape(width, m_minTileWidth).columns;
    const int rows = (m_count + columns - 1) / columns;
    return rows * tileHeightAt(width) + (rows - 1) * hub_rules::kGridGap + shadowRoom();
}

QSize HubTileGrid::sizeHint() const
{
    const int width = std::max(this->width(), m_minTileWidth);
    return {m_minTileWidth, heightForWidth(width)};
}

QSize HubTileGrid::minimumSizeHint() const
{
    return {0, 0};
}

void HubTileGrid::ensureVisible(int index)
{
    if (!m_sight->area() || index < 0 || index >= m_count)
        return;
    const int columns = shape().columns;
    const int height = tileHeight();
    const int top = (index / columns) * (height + hub_rules::kGridGap);
    QWidget* viewport = m_sight->area()->viewport();
    const int shownTop = mapTo(viewport, QPoint(0, top)).y();
    QScrollBar* bar = m_sight->area()->verticalScrollBar();
    if (shownTop < 0 || shownTop + height > viewport->height())
        bar->setValue(bar->value() + shownTop);
}

void HubTileGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        fitHeight();
    arrange();
    m_sight->arrangeLater();
}

void HubTileGrid::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_sight->follow();
    arrange();
}

void HubTileGrid::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    arrange();
    m_sight->arrangeLater();
}

QRect HubTileGrid::shownArea() const
{
    if (!isVisible())
        return {};
    return m_sight->areaInSight();
}

std::pair<int, int> HubTileGrid::rangeInSight() const
{
    return rangeInSight(m_rowsAheadDue ? kRowsAhead : 0);
}

std::pair<int, int> HubTileGrid::rangeInSight(int rowsAhead) const
{
    const hub_rules::GridShape grid = shape();
    const int pitch = tileHeight() + hub_rules::kGridGap;
    const int rows = (m_count + grid.columns - 1) / grid.columns;
    const QRect shown = shownArea();
    if (shown.isEmpty() || m_count == 0)
        return {0, -1};
    const int firstRow = std::max(0, shown.top() / pitch - rowsAhead);
    const int lastRow = std::min(rows - 1, shown.bottom() / pitch + rowsAhead);
    return {firstRow * grid.columns, std::min(m_count - 1, (lastRow + 1) * grid.columns - 1)};
}

void HubTileGrid::paintEvent(QPaintEvent*)
{
    // Painted with other rows in sight than those built (the page moved the grid without a
    // resize or a scroll reaching it), or before the rows ahead were built: build them right
    // after this frame.
    m_rowsAheadDue = true;
    if (m_tileFor && rangeInSight() != m_builtRange)
        m_sight->arrangeLater();
}

void HubTileGrid::arrange()
{
    // A hidden grid builds nothing; it is arranged when it is shown.
    if (!m_tileFor || m_count == 0 || width() <= 0 || !isVisible())
        return;
    m_sight->follow();
    const hub_rules::GridShape grid = shape();
    const int height = tileHeight();
    const int pitch = height + hub_rules::kGridGap;
    const auto [first, last] = rangeInSight();
    m_builtRange = {first, last};

    // Tiles of items out of sight become spares for the items coming into sight. They leave
    // the records before they are hidden (see setTiles); an arrangement made meanwhile stands.
    const quint64 round = ++m_arrangeRound;
    QList<QWidget*> leaving;
    for (auto it = m_built.begin(); it != m_built.end();) {
        if (it.key() < first || it.key() > last) {
            leaving.append(it.value());
            it = m_built.erase(it);
        } else {
            ++it;
        }
    }
    holdFocusFrom(leaving);
    for (QWidget* tile : std::as_const(leaving)) {
        tile->hide();
        m_spare.append(tile);
    }
    if (round != m_arrangeRound)
        return;
    for (int index = first; index <= last; ++index) {
        QWidget* tile = m_built.value(index);
        if (!tile) {
            QWidget* reused = m_spare.isEmpty() ? nullptr : m_spare.takeLast();
            tile = m_tileFor(index, reused);
            // A spare of another kind may be the tile whose click brought this level up, still
            // inside that click: it goes once the click is over.
            if (reused && reused != tile)
                reused->deleteLater();
            tile->setParent(this);
            m_built.insert(index, tile);
        }
        const int row = index / grid.columns;
        const int column = index % grid.columns;
        tile->setGeometry(column * (grid.tileWidth + hub_rules::kGridGap), row * pitch,
                          grid.tileWidth, height);
        tile->show();
    }
}

} // namespace velmora

#include "moc_hub_tile_grid.cpp"
