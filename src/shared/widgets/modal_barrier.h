#pragma once

#include "shared/widgets/glass_backdrop.h"
#include "shared/widgets/window_overlay.h"

#include <QImage>
#include <QPointer>
#include <QVariant>

namespace velmora {

class AppModal;

// The layer a modal dialog sits on: it dims the window with black (72 % unless the dialog asks
// otherwise), keeps input and keyboard focus inside the dialog, and finishes once, with the
// dialog's result or with nothing (a tap on the barrier, Esc, the close button, the window going
// away). It deletes itself then. The dialog follows its content: one that loads more (a statement)
// grows, up to the window. While a dialog saves (FormSubmission) it is not dismissible: a tap on
// the barrier, Esc, the close button and AppModal::dismiss do nothing, so that a save that succeeds
// is never lost with its dialog.
class ModalBarrier final : public WindowOverlay, public GlassBackdrop {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModalBarrier)

public:
    // The usual dimming; a dialog may ask for its own (AppModalContent::barrierOpacity).
    static constexpr qreal kBarrierOpacity = 0.72;
    static constexpr int kInsetH = 18;
    static constexpr int kInsetV = 24;
    // How long after the first frame, which dims the window's last frame where it lies, the page
    // under the barrier is painted again with what it changed while the dialog opened.
    static constexpr int kPageRepaintDelayMs = 150;

    // Takes ownership of `dialog` and shows it centred over the anchor's window.
    ModalBarrier(QWidget* anchor, AppModal* dialog);
    ~ModalBarrier() override;

    AppModal* dialog() const { return m_dialog; }
    // Ends the dialog with `result`; an invalid QVariant means no result. Later calls do nothing.
    void finish(const QVariant& result = {});
    // Whether a tap on the barrier or Esc ends the dialog without a result (they do by default).
    // The dialog's own actions and the window going away end it either way.
    void setDismissible(bool dismissible) { m_dismissible = dismissible; }
    bool isDismissible() const { return m_dismissible; }

    // Lays out at once what the next turns of the event loop would (the dialog's content grown or
    // shrunk, the dialog sized and placed for it), for a question about what is in view now.
    void layOutNow();

    // The barrier a widget inside a modal dialog belongs to, or none.
    static ModalBarrier* containing(const QWidget* widget);

    // The window under the barrier, as its glass would blur it. The picture is taken when first
    // asked for (the dialog itself is solid and never asks) and kept while the window keeps its
    // size: placement passes of an unchanged window reuse it.
    void paintBackdrop(QPainter& painter, const QRectF& area) const override;
    quint64 backdropGeneration() const override { return m_generation; }
    // How often the window has been captured: rendering a whole page is the dearest thing a
    // dialog's opening could do.
    int captureCount() const { return m_captureCount; }

signals:
    void finished(const QVariant& result);

protected:
    void placeInWindow(const QSize& windowSize) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Whether the window's backing store holds the frame last shown, so that the first paint can
    // dim it in place.
    bool windowShowsItsLastFrame() const;
    // The window's background and every child below the barrier, without the barrier.
    void paintWindowBelow(QPainter& painter) const;
    void captureWindow() const;
    // Sizes and centres the dialog for its content, within the window.
    void placeDialog(const QSize& windowSize);

    AppModal* m_dialog;
    QPointer<QWidget> m_previousFocus;
    mutable QImage m_windowPicture;
    mutable int m_captureCount = 0;
    QSize m_placedSize;
    quint64 m_generation = 0;
    bool m_dimInPlace = false;
    bool m_pressedOnBarrier = false;
    bool m_finished = false;
    bool m_dismissible = true;
};

} // namespace velmora
