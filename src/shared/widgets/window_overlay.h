#pragma once

#include <QPointer>
#include <QWidget>

namespace velmora {

// A layer over a window's content (a modal barrier, a menu, a snack bar): a child of the anchor's
// top-level window that follows the window's size and stays above its other children.
class WindowOverlay : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowOverlay)

public:
    explicit WindowOverlay(QWidget* anchor);

protected:
    // Places the overlay for a window of `windowSize`; by default it covers the whole window.
    virtual void placeInWindow(const QSize& windowSize);
    // Moves focus to the next (or previous) control inside the overlay, wrapping around, so Tab
    // never reaches what lies under it. For overlays that trap the keyboard.
    bool moveFocusWithin(bool next);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace velmora
