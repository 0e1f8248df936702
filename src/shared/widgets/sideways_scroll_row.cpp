#include "shared/widgets/sideways_scroll_row.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/transparent_scroll_page.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace velmora {

// The edge's hint: a chevron pointing at what is beyond, in room of its own beside the choices
// (the row is inset on that side), never over one. It looks like a control, so it is one: a click
// on it scrolls the row a screenful that way. Keyboard and screen reader users reach every choice
// directly, so it takes no focus.
class SidewaysScrollRow::EdgeHint final : public QWidget {
public:
    EdgeHint(Qt::Edge edge, SidewaysScrollRow* row)
        : QWidget(row)
        , m_edge(edge)
        , m_row(row)
    {
        setObjectName(edge == Qt::LeftEdge ? QStringLiteral("edgeHintBefore")
                                           : QStringLiteral("edgeHintAfter"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
            return;
        m_row->scrollByScreenful(m_edge == Qt::LeftEdge ? -1 : 1);
        event->accept();
    }

    void paintEvent(QPaintEvent*) override
    {
        const auto& tokens = velmoraTokens(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool before = m_edge == Qt::LeftEdge;
        const qreal size = 18;
        const QRectF glyph((width() - size) / 2, (height() - size) / 2, size, size);
        paintMaterialIcon(painter, glyph, before ? u"chevron_left" : u"chevron_right",
                          tokens.textSecondary, size);
    }

private:
    Qt::Edge m_edge;
    SidewaysScrollRow* m_row;
};

SidewaysScrollRow::SidewaysScrollRow(QWidget* row, QWidget* parent)
    : QScrollArea(parent)
    , m_row(row)
    , m_before(new EdgeHint(Qt::LeftEdge, this))
    , m_after(new EdgeHint(Qt::RightEdge, this))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setWidgetResizable(true);
    setTransparentScrollPage(this, row);
    row->installEventFilter(this);
    for (auto* button : row->findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked)
                showChosen();
        });
    }
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &SidewaysScrollRow::updateHints);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &SidewaysScrollRow::updateHints);
    fitRow();
}

bool SidewaysScrollRow::hasMoreBefore() const
{
    return horizontalScrollBar()->value() > horizontalScrollBar()->minimum();
}

bool SidewaysScrollRow::hasMoreAfter() const
{
    return horizontalScrollBar()->value() < horizontalScrollBar()->maximum();
}

QSize SidewaysScrollRow::sizeHint() const
{
    return m_row->sizeHint();
}

QSize SidewaysScrollRow::minimumSizeHint() const
{
    // Both chevrons and some of the row between them.
    return {3 * kHintWidth, m_row->sizeHint().height()};
}

void SidewaysScrollRow::fitRow()
{
    // The row keeps its natural width: narrower than it, the row scrolls; wider, the choices
    // keep their own widths at the start.
    const QSize natural = m_row->sizeHint();
    m_row->setFixedWidth(natural.width());
    setFixedHeight(natural.height());
}

void SidewaysScrollRow::showChosen()
{
    for (auto* button : m_row->findChildren<QAbstractButton*>()) {
        if (button->isCheckable() && button->isChecked() && button->isVisibleTo(m_row)) {
            // With some of its neighbour beside it, so that the row shows there is more.
            ensureWidgetVisible(button, kHintWidth, 0);
            return;
        }
    }
}

void SidewaysScrollRow::scrollByScreenful(int direction)
{
    // A screenful less the two hints' width, so the choice cut at the edge comes whole.
    QScrollBar* bar = horizontalScrollBar();
    const int step = qMax(kHintWidth, viewport()->width() - 2 * kHintWidth);
    bar->setValue(bar->value() + direction * step);
}

void SidewaysScrollRow::updateHints()
{
    // Insetting the row changes its range, which calls here again: the outer call settles it.
    if (m_insetting)
        return;
    m_insetting = true;
    // A chevron shows only on a side with choices beyond it, and the row gives it room there.
    // Each inset can only add room for the other chevron, so this settles within a few turns.
    for (int turn = 0; turn < 3; ++turn) {
        const QMargins inset(hasMoreBefore() ? kHintWidth : 0, 0, hasMoreAfter() ? kHintWidth : 0,
                             0);
        if (viewportMargins() == inset)
            break;
        setViewportMargins(inset);
    }
    m_insetting = false;
    m_before->setVisible(hasMoreBefore());
    m_after->setVisible(hasMoreAfter());
    placeHints();
}

void SidewaysScrollRow::placeHints()
{
    const QRect area = viewport()->geometry();
    m_before->setGeometry(area.left() - kHintWidth, area.top(), kHintWidth, area.height());
    m_after->setGeometry(area.right() + 1, area.top(), kHintWidth, area.height());
}

bool SidewaysScrollRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_row) {
        // A new label or font changes the row's natural size; the layout has placed the
        // choices by the time their row's resize arrives.
        if (event->type() == QEvent::LayoutRequest)
            fitRow();
        else if (event->type() == QEvent::Resize)
            showChosen();
    }
    return QScrollArea::eventFilter(watched, event);
}

void SidewaysScrollRow::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The row's own inset for a chevron resizes its viewport too: that keeps where the row was
    // scrolled to, a chevron's click among others.
    if (m_insetting)
        return;
    showChosen();
    updateHints();
}

void SidewaysScrollRow::wheelEvent(QWheelEvent* event)
{
    // A mouse has only the vertical wheel; here it moves the row sideways.
    const QPoint delta = event->angleDelta();
    const int step = delta.x() != 0 ? delta.x() : delta.y();
    QScrollBar* bar = horizontalScrollBar();
    if (bar->maximum() == 0 || step == 0) {
        event->ignore();
        return;
    }
    bar->setValue(bar->value() - step);
    event->accept();
}

} // namespace velmora

#include "moc_sideways_scroll_row.cpp"
