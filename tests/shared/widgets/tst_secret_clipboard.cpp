/*
 * Checks the clipboard helpers for secrets: the mime data carries a password manager hint beside
 * the text, and a copied secret is wiped after sixty seconds unless the clipboard has changed by
 * then. Time moves only when a test advances its own timer factory, while the clipboard is the
 * application's, so each timed test begins by copying a secret over whatever was left there.
 */
#include "core/time/manual_timer_factory.h"
#include "shared/widgets/secret_clipboard.h"
#include "test_registry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;
using std::chrono::seconds;

class TestSecretClipboard : public QObject {
    Q_OBJECT

private slots:
    void theData_isMarkedAsAPassword()
    {
        std::unique_ptr<QMimeData> data(secretMimeData(u"Gizli-123"_s));
        QCOMPARE(data->text(), u"Gizli-123"_s);
        QCOMPARE(data->data(u"x-kde-passwordManagerHint"_s), QByteArray("secret"));
    }

    void aSecretStillThere_isClearedAfterAMinute()
    {
        ManualTimerFactory timers;
        copySecretToClipboard(u"Gizli-123"_s, &timers);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Gizli-123"_s);
        timers.advance(seconds(59));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Gizli-123"_s);
        timers.advance(seconds(1));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    void whatTheUserCopiedSince_staysOnTheClipboard()
    {
        ManualTimerFactory timers;
        copySecretToClipboard(u"Gizli-123"_s, &timers);
        QGuiApplication::clipboard()->setText(u"Toplantı notu"_s);
        timers.advance(seconds(60));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Toplantı notu"_s);
    }

    void aNewerSecret_replacesTheEarlierWait()
    {
        ManualTimerFactory timers;
        copySecretToClipboard(u"Birinci"_s, &timers);
        timers.advance(seconds(40));
        copySecretToClipboard(u"İkinci"_s, &timers);
        timers.advance(seconds(20)); // the first one's minute is over
        QCOMPARE(QGuiApplication::clipboard()->text(), u"İkinci"_s);
        // The second copy replaced the first wait instead of adding one. Its own minute began at
        // 40 s, so 20 s have passed here and the next 40 s end it.
        QCOMPARE(timers.pendingTimers(), 1);
        timers.advance(seconds(40));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }
};

VELMORA_TEST(TestSecretClipboard)
#include "tst_secret_clipboard.moc"
