#include "shared/widgets/modal_barrier.h"

#include "shared/widgets/app_modal.h"
#include "shared/widgets/keyboard_focus.h"
#include "shared/widgets/pending_layouts.h"

#include <algorithm>
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace velmora {

ModalBarrier::ModalBarrier(QWidget* anchor, AppModal* dialog)
    : WindowOverlay(anchor)
    , m_dialog(dialog)
    , m_previousFocus(QApplication::focusWidget())
{
    setObjectName(QStringLiteral("appModalBarrier"));
    setFocusPolicy(Qt::StrongFocus);
    dialog->setParent(this);
    // A body that grows or shrinks (a section shown, an error line) gives the dialog new height.
    dialog->installEventFilter(this);
    m_dimInPlace = windowShowsItsLastFrame();
    if (m_dimInPlace) {
        // The window's last frame is still in its backing store: the first paint dims it where it
        // lies instead of repainting the whole page underneath, which costs as much as showing the
        // page did, and the dialog shows that much sooner; the page is painted under the barrier
        // again a moment later (paintEvent). Updates still pending are painted first, so that
        // what gets dimmed is current.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(parentWidget(), &request);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    show();
    dialog->show();
    // The barrier holds the focus until the user moves into the dialog, so Esc reaches it and no
    // control under it stays focused.
    setFocus(Qt::OtherFocusReason);
}

ModalBarrier::~ModalBarrier()
{
    if (!m_finished) {
        m_finished = true;
        emit finished(QVariant());
    }
}

ModalBarrier* ModalBarrier::containing(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* barrier = qobject_cast<ModalBarrier*>(const_cast<QWidget*>(w)))
            return barrier;
    }
    return nullptr;
}

void ModalBarrier::finish(const QVariant& result)
{
    if (m_finished)
        return;
    m_finished = true;
    // The focus goes back to where it was when the dialog opened (the control that opened it)
    // before the barrier hides, or, where that is gone, nowhere: never on to the window's next
    // control as a Tab would take it.
    const bool canReturn = m_previousFocus && m_previousFocus != this
                           && !isAncestorOf(m_previousFocus) && m_previousFocus->isVisible()
                           && m_previousFocus->isEnabled();
    handFocusBeforeHiding(this, canReturn ? m_previousFocus.data() : nullptr);
    hide();
    emit finished(result);
    deleteLater();
}

bool ModalBarrier::windowShowsItsLastFrame() const
{
    const QWidget* window = parentWidget();
    if (!window || !window->isVisible() || window->isMinimized()
        || window->testAttribute(Qt::WA_TranslucentBackground))
        return false;
    const QWindow* handle = window->windowHandle();
    const QBackingStore* store = window->backingStore();
    return handle && handle->isExposed() && store && store->size() == window->size();
}

void ModalBarrier::paintWindowBelow(QPainter& painter) const
{
    const QWidget* window = parentWidget();
    if (!window)
        return;
    painter.fillRect(window->rect(), window->palette().color(QPalette::Window));
    for (QObject* object : window->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == this)
            break; // children above the barrier are not behind the dialog
        if (!child || !child->isVisible() || child->isWindow())
            continue;
        // grab(), not render() onto this painter: rendered onto a painter, a widget with a
        // graphics effect (every glass panel's shadow) lands shifted by its own offset once
        // more, and the dialog blurs a displaced copy of the page.
        painter.drawPixmap(child->pos(), child->grab());
    }
}

void ModalBarrier::captureWindow() const
{
    // What the window shows below the barrier, for the glass of the dialog to blur, rendered
    // without the barrier itself.
    QWidget* window = parentWidget();
    if (!window)
        return;
    const qreal dpr = window->devicePixelRatioF();
    QImage picture(window->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    {
        QPainter painter(&picture);
        paintWindowBelow(painter);
    }
    m_windowPicture = picture;
    ++m_captureCount;
}

void ModalBarrier::paintBackdrop(QPainter& painter, const QRectF& area) const
{
    painter.save();
    painter.translate(-area.topLeft());
    if (m_windowPicture.isNull())
        captureWindow();
    if (!m_windowPicture.isNull())
        painter.drawImage(QPointF(0, 0), m_windowPicture);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())),
                     QColor::fromRgbF(0, 0, 0, m_dialog->barrierOpacity()));
    painter.restore();
}

void ModalBarrier::placeInWindow(const QSize& windowSize)
{
    WindowOverlay::placeInWindow(windowSize);
    placeDialog(windowSize);
    if (windowSize == m_placedSize)
        return;
    // A new size lays the window out anew: the picture is taken again when next asked for, by
    // then from the new layout.
    m_placedSize = windowSize;
    m_windowPicture = QImage();
    ++m_generation;
    m_dialog->update();
}

void ModalBarrier::placeDialog(const QSize& windowSize)
{
    const int availableWidth = qMax(0, windowSize.width() - 2 * kInsetH);
    const int availableHeight = qMax(0, windowSize.height() - 2 * kInsetV);
    const int width = qMin(m_dialog->maxWidth(), availableWidth);
    const int preferred = m_dialog->hasHeightForWidth() ? m_dialog->heightForWidth(width)
                                                        : m_dialog->sizeHint().height();
    int height = std::min({preferred, qRound(windowSize.height() * 0.9), availableHeight});
    if (m_dialog->maxHeight() > 0)
        height = qMin(height, m_dialog->maxHeight());
    m_dialog->setGeometry((windowSize.width() - width) / 2, (windowSize.height() - height) / 2,
                          width, height);
}

void ModalBarrier::layOutNow()
{
    // The change passes out through the form, the dialog's scrolled body and the dialog.
    settlePendingLayouts();
    if (!m_finished)
        placeDialog(size());
}

bool ModalBarrier::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_dialog && event->type() == QEvent::LayoutRequest && !m_finished) {
        // After the dialog has laid itself out for the request.
        QMetaObject::invokeMethod(
            this, [this] { placeDialog(size()); }, Qt::QueuedConnection);
    }
    return WindowOverlay::eventFilter(watched, event);
}

void ModalBarrier::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_dimInPlace) {
        // Only the first paint may dim what is already there; a second would dim it twice. The
        // page below was left out of this paint (the barrier said it was opaque).
        m_dimInPlace = false;
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        QBackingStore* store = window()->backingStore();
        if (!store || painter.paintEngine()->paintDevice() != store->paintDevice()) {
            // A picture of the window (grab, render) starts empty: draw the page into it.
            paintWindowBelow(painter);
        } else {
            // What the page changed while the dialog opened (the hover and the focus it lost)
            // was left out of this frame. Painting the whole page again under the dim costs as
            // much as showing it did, and the dialog's next frames (its content, its answer)
            // matter more: the page is repainted once those are out, a moment later.
            const QRegion missed = QRegion(rect()) - event->region();
            if (!missed.isEmpty())
                update(missed);
            QTimer::singleShot(kPageRepaintDelayMs, this, qOverload<>(&QWidget::update));
        }
    }
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, m_dialog->barrierOpacity()));
}

void ModalBarrier::mousePressEvent(QMouseEvent* event)
{
    m_pressedOnBarrier = !m_dialog->geometry().contains(event->position().toPoint());
    event->accept();
}

void ModalBarrier::mouseReleaseEvent(QMouseEvent* event)
{
    const bool onBarrier = !m_dialog->geometry().contains(event->position().toPoint());
    if (m_pressedOnBarrier && onBarrier && event->button() == Qt::LeftButton && m_dismissible
        && m_dialog->closesOnBarrier())
        finish();
    m_pressedOnBarrier = false;
    event->accept();
}

void ModalBarrier::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_dismissible && m_dialog->closesOnEscape())
            finish();
        event->accept();
        return;
    }
    WindowOverlay::keyPressEvent(event);
}

bool ModalBarrier::focusNextPrevChild(bool next)
{
    // Tab cycles through the dialog only; the page under the barrier is out of reach.
    return moveFocusWithin(next);
}

} // namespace velmora

#include "moc_modal_barrier.cpp"
