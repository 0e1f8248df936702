#include "app/pointer_entry_hold.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QWidget>
#include <QWindow>

namespace velmora {

PointerEntryHold::PointerEntryHold(QWidget* root)
    : QObject(root)
    , m_root(root)
{
    // The window exists once the root is first shown, before the server can say it was entered.
    root->installEventFilter(this);
    watchWindow();
}

PointerEntryHold::~PointerEntryHold() = default;

void PointerEntryHold::watchWindow()
{
    QWindow* window = m_root->window()->windowHandle();
    if (!window || window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_window->installEventFilter(this);
}

void PointerEntryHold::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    m_root->removeEventFilter(this);
    if (m_window)
        m_window->removeEventFilter(this);
    // Given now, the widgets under the pointer learn of it as Qt would have told them of a show.
    if (const std::unique_ptr<QEnterEvent> entry = std::move(m_entry); entry && m_window)
        QCoreApplication::sendEvent(m_window, entry.get());
}

bool PointerEntryHold::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_root) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            watchWindow();
        return false;
    }
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        m_entry.reset(static_cast<QEnterEvent*>(event)->clone());
        return true;
    case QEvent::Leave:
        // Left before any widget knew it was entered: nothing to tell them.
        if (!m_entry)
            return false;
        m_entry.reset();
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        // The pointer is in use: its widgets take it from here, the entry first.
        release();
        return false;
    default:
        return false;
    }
}

} // namespace velmora

#include "moc_pointer_entry_hold.cpp"
