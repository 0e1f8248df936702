#include "shared/widgets/sideways_scroll_row.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/transparent_scroll_page.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace velmora {

// The edge's hint: the row fades out under a chevron pointing at what is beyond. It looks like
// a control, so it is one: a click on it scrolls the row a screenful that way (a choice half
// hidden under it is not chosen by that click). Keyboard and screen reader users reach every
// choice directly, so it takes no focus.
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
        const QColor page = shownOnWindow(this);
        QLinearGradient fade(before ? width() : 0, 0, before ? 0 : width(), 0);
        fade.setColorAt(0, withOpacity(page, 0));
        fade.setColorAt(0.6, withOpacity(page, 0.9));
        fade.setColorAt(1, page);
        painter.fillRect(rect(), fade);
        const qreal size = 18;
        const QRectF glyph(before ? 2 : width() - size - 2, (height() - size) / 2, size, size);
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
    return {2 * kHintWidth, m_row->sizeHint().height()};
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
            // Clear of the edge's hint, which would cover the chosen control's end.
            ensureWidgetVisible(button, kHintWidth, 0);
            return;
        }
    }
}

void SidewaysScrollRow::scrollByScreenful(int direction)
{
    // A screenful less the two hints, so the choice that was half hidden under one comes whole.
    QScrollBar* bar = horizontalScrollBar();
    const int step = qMax(kHintWidth, viewport()->width() - 2 * kHintWidth);
    bar->setValue(bar->value() + direction * step);
}

void SidewaysScrollRow::updateHints()
{
    m_before->setVisible(hasMoreBefore());
    m_after->setVisible(hasMoreAfter());
    m_before->raise();
    m_after->raise();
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
    const QRect area = viewport()->geometry();
    m_before->setGeometry(area.left(), area.top(), kHintWidth, area.height());
    m_after->setGeometry(area.right() - kHintWidth + 1, area.top(), kHintWidth, area.height());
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
