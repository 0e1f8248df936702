#pragma once

#include <QObject>
#include <QString>
#include <QThread>

namespace velmora {

// A thread of its own for one object and everything it parents: the object moves there as the
// thread starts, and is deleted there once the thread's loop has stopped, as this ends (which
// waits for it). Work reaches the object queued (QMetaObject::invokeMethod); what asked must
// outlive this, or be told by the object's own means.
class ResidentThread final {
public:
    ResidentThread(const QString& name, QObject* resident)
    {
        m_thread.setObjectName(name);
        resident->moveToThread(&m_thread);
        // The loop has stopped when this is emitted, on the thread itself: the resident goes there.
        QObject::connect(
            &m_thread, &QThread::finished, resident, [resident] { delete resident; },
            Qt::DirectConnection);
        m_thread.start();
    }
    ~ResidentThread()
    {
        m_thread.quit();
        m_thread.wait();
    }
    Q_DISABLE_COPY_MOVE(ResidentThread)

private:
    QThread m_thread;
};

} // namespace velmora
