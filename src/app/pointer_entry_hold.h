#pragma once

#include <memory>
#include <QObject>
#include <QPointer>

class QEnterEvent;
class QWidget;
class QWindow;

namespace velmora {

// Keeps the pointer's entry into the root's window from its widgets until release(), then hands
// it on: while the splash shows, nothing in it reacts to the pointer.
//
// Once the pointer has entered a window, Qt asks the X server where the pointer is whenever a
// widget in it is shown or hidden, to tell the widgets under it that they were entered or left.
// That round trip waits behind whatever the server is still doing, and replacing the splash comes
// while the server copies the splash's first frame: the UI thread waited there 10 to 16 ms.
// Until a widget has been entered Qt asks nothing. A mouse event or release() hands the entry on
// (a mouse event before itself), a leave drops it with the leave.
class PointerEntryHold final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PointerEntryHold)

public:
    // Holds the entries into `root`'s window from the time it is shown.
    explicit PointerEntryHold(QWidget* root);
    ~PointerEntryHold() override;

    bool isHolding() const { return m_holding; }
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow();

    QWidget* const m_root; // our parent
    QPointer<QWindow> m_window;
    std::unique_ptr<QEnterEvent> m_entry;
    bool m_holding = true;
};

} // namespace velmora
