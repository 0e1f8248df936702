/*
 * Puts a secret on the clipboard and takes it off again after a given time. Each copy removes the
 * guard of the one before, sets the data and starts a new guard, which is a child of the clipboard
 * and is found there by its name. When the time is up, the guard compares digests, so other text
 * copied since stays.
 */
#include "shared/widgets/secret_clipboard.h"

#include "core/time/timer_factory.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kGuardName = u"secretClipboardGuard"_s;

QByteArray digestOf(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

// Waits on the clipboard for the time a secret may stay there, knowing it only by its digest.
class SecretClipboardGuard final : public QObject {
public:
    SecretClipboardGuard(QClipboard* clipboard, QByteArray digest)
        : QObject(clipboard)
        , m_clipboard(clipboard)
        , m_digest(std::move(digest))
    {
        setObjectName(kGuardName);
    }

    void start(TimerFactory* timers, std::chrono::milliseconds keepFor)
    {
        // Without a factory the guard is the timer's context object, so deleting the guard also
        // cancels the pending call.
        if (timers)
            m_timer = timers->singleShot(keepFor, [this] { expire(); });
        else
            QTimer::singleShot(keepFor, this, [this] { expire(); });
    }

private:
    void expire()
    {
        if (digestOf(m_clipboard->text()) == m_digest)
            m_clipboard->clear();
        // Deferred because this runs inside the guard's own timer callback; the guard is finished
        // whether or not it cleared anything.
        deleteLater();
    }

    QClipboard* m_clipboard;
    QByteArray m_digest;
    TimerHandle m_timer;
};

} // namespace

// The caller owns the result until QClipboard::setMimeData takes it over.
QMimeData* secretMimeData(const QString& secret)
{
    auto* data = new QMimeData;
    data->setText(secret);
    data->setData(u"x-kde-passwordManagerHint"_s, QByteArrayLiteral("secret"));
#ifdef Q_OS_WIN
    // Raw clipboard formats: kept out of the clipboard history, cloud sync and monitors.
    const QByteArray no(4, '\0'); // a DWORD 0
    data->setData(u"application/x-qt-windows-mime;value=\"CanIncludeInClipboardHistory\""_s, no);
    data->setData(u"application/x-qt-windows-mime;value=\"CanUploadToCloudClipboard\""_s, no);
    data->setData(
        u"application/x-qt-windows-mime;value=\"ExcludeClipboardContentFromMonitorProcessing\""_s,
        no);
#endif
    return data;
}

void copySecretToClipboard(const QString& secret, TimerFactory* timers,
                           std::chrono::milliseconds keepFor)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Copying the same secret again 20 s into a 30 s wait would otherwise let the old guard match
    // its digest and clear it 10 s later. With no earlier guard this deletes null, which does
    // nothing.
    delete clipboard->findChild<QObject*>(kGuardName, Qt::FindDirectChildrenOnly);
    clipboard->setMimeData(secretMimeData(secret));
    auto* guard = new SecretClipboardGuard(clipboard, digestOf(secret));
    guard->start(timers, keepFor);
}

} // namespace velmora
