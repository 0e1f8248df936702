/*
 * Drives the update dialog through real clicks and key presses against a test server, and checks
 * what the user sees at each stage from offer to download to started installer or error. Each test
 * opens the dialog over a fresh window, then reads three sources: the widgets found by object
 * name, the future that finishes when the dialog closes, and the launcher's record of started
 * installers. Routes on the server decide how a download goes, so a test must set one before the
 * click that starts it. Most checks right after a click run without waiting, while download
 * results are polled.
 */
#include "await.h"
#include "features/app_update/presentation/app_update_dialog.h"
#include "features/app_update/presentation/update_progress_bar.h"
#include "named_widget.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/modal_barrier.h"
#include "test_registry.h"
#include "themed_application.h"
#include "update_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The bytes of the installer every test's release describes. At 64 KiB they are large enough to be
// sent in several slices, so a test can catch a download halfway.
const QByteArray kAppUpdateDialogInstaller = installerBytes(64 * 1024);
// Compared as a whole list with the launcher's arguments, so a changed order fails just as a
// missing switch does.
const QStringList kSilentSwitches{u"/SP-"_s, u"/SILENT"_s, u"/CLOSEAPPLICATIONS"_s,
                                  u"/NORESTART"_s};

} // namespace

class TestAppUpdateDialog : public QObject {
    Q_OBJECT

private:
    // Declared in dependency order: the dialog inside the window uses the service, and the service
    // comes from the fixture.
    std::unique_ptr<UpdateFixture> m_fixture;
    std::unique_ptr<AppUpdateService> m_service;
    std::unique_ptr<QWidget> m_window;
    // Replaced by each open(). Tests read it to tell whether the dialog has closed, separately
    // from whether its widget is already gone.
    QFuture<void> m_closed;

    // Shows release 1.0.5 with number 6, the same number the tests pass to installerUrl() and
    // serveInstaller(). The release is always built from the good installer, so a route that
    // serves other bytes contradicts it. The dialog must exist as soon as the call returns; the
    // lookups that follow don't wait for it.
    void open(bool mandatory)
    {
        m_closed = showAppUpdateDialog(
            m_window.get(), m_fixture->release(u"1.0.5"_s, 6, kAppUpdateDialogInstaller, mandatory),
            *m_service);
        QVERIFY(dialog());
    }
    AppUpdateDialog* dialog() const { return m_window->findChild<AppUpdateDialog*>(); }
    ModalBarrier* barrier() const { return m_window->findChild<ModalBarrier*>(); }
    // Gives an empty string both for a missing label and for a hidden one, including a label whose
    // parent is hidden. A test can therefore expect an empty string to mean that the user sees no
    // such text.
    QString text(const QString& name) const
    {
        auto* label = m_window->findChild<QLabel*>(name);
        return label && label->isVisible() ? label->text() : QString();
    }
    // The labels of the footer's buttons as the user sees them.
    QStringList visibleActions() const
    {
        // The buttons come in child order, and callers compare the whole list, so the order counts
        // too. Hidden buttons are left out; disabled ones stay in, which is why tests check
        // isEnabled() separately. A dialog must be open, since the footer is used without a null
        // check.
        QStringList labels;
        for (auto* button : m_window->findChild<QWidget*>(u"appModalActions"_s)
                                ->findChildren<QAbstractButton*>()) {
            if (button->isVisible())
                labels.append(button->text());
        }
        return labels;
    }
    // Installs from a server that sends the installer in slices, slowly enough to watch.
    void serveSlowly(const QByteArray& bytes)
    {
        // The handler runs when the request arrives, after this function has returned, so it keeps
        // its own copy of the bytes. 65536 bytes in slices of 4096 make 16 slices, 15 ms apart:
        // roughly a quarter of a second in which progress can be seen.
        m_fixture->server.route(
            "GET", m_fixture->installerUrl(6).path(),
            [bytes](const devservice::RecordedRequest&, devservice::Responder responder) {
                responder.drip(bytes, std::chrono::milliseconds(15), 200, 4096);
            });
    }
    void pressEscape() { QTest::keyClick(barrier(), Qt::Key_Escape); }

private slots:
    void initTestCase() { applyThemeForTest(); }

    // Qt Test runs this before every data row, so no row sees another's routes, requests or
    // launcher starts. The window has to be shown, because isVisible() is false for every child of
    // a hidden window.
    void init()
    {
        m_fixture = std::make_unique<UpdateFixture>();
        m_service = m_fixture->makeService();
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 760);
        m_window->show();
    }
    void cleanup()
    {
        // The window goes first and takes the dialog with it, while the service the dialog refers
        // to still exists; the fixture that made the service goes last.
        m_window.reset();
        m_service.reset();
        m_fixture.reset();
    }

    void idleDialog_showsTheReleaseWithTheActionsOfItsKind_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("optional") << false << QStringList{u"Daha sonra"_s, u"Şimdi güncelle"_s};
        QTest::newRow("mandatory") << true << QStringList{u"Şimdi güncelle"_s};
    }

    void idleDialog_showsTheReleaseWithTheActionsOfItsKind()
    {
        QFETCH(bool, mandatory);
        QFETCH(QStringList, actions);
        open(mandatory);
        QCOMPARE(text(u"appModalTitle"_s), u"Yeni güncelleme var"_s);
        QCOMPARE(text(u"updateVersion"_s), u"Velmora 1.0.5"_s);
        // For an optional release the label has to be hidden, which text() reports as an empty
        // string.
        QCOMPARE(text(u"updateMandatory"_s),
                 mandatory ? u"Bu sürüm güvenli çalışmaya devam etmek için zorunludur."_s
                           : QString());
        QCOMPARE(text(u"updateNotes"_s), u"Hata düzeltmeleri."_s);
        QVERIFY(!findNamed(m_window.get(), u"updateProgress"_s)->isVisible());
        QCOMPARE(visibleActions(), actions);
        QCOMPARE(findNamed<ActionButton>(m_window.get(), u"updateInstallButton"_s)->iconName(),
                 u"download"_s);
        QCOMPARE(barrier()->dialog()->width(), AppUpdateDialog::kWidth);
    }

    // A tap beside the dialog never closes it; Esc closes an optional release's dialog only.
    void dismissal_followsTheRelease_data()
    {
        // When `escape` is false the row taps beside the dialog instead. The four rows pair both
        // kinds of release with both gestures, and only Esc on an optional release closes.
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("closes");
        QTest::newRow("optional, tap outside") << false << false << false;
        QTest::newRow("optional, escape") << false << true << true;
        QTest::newRow("mandatory, tap outside") << true << false << false;
        QTest::newRow("mandatory, escape") << true << true << false;
    }

    void dismissal_followsTheRelease()
    {
        QFETCH(bool, mandatory);
        QFETCH(bool, escape);
        QFETCH(bool, closes);
        open(mandatory);
        if (escape)
            pressEscape();
        else
            QTest::mouseClick(barrier(), Qt::LeftButton, {}, QPoint(5, 5));
        // Lets a queued close take effect before the future is read, so the rows that expect an
        // open dialog can't pass merely because the close was still pending.
        QCoreApplication::processEvents();
        QCOMPARE(m_closed.isFinished(), closes);
        if (closes)
            QTRY_VERIFY(!dialog());
    }

    void later_closesTheOptionalDialogWithoutInstalling()
    {
        open(false);
        QTest::mouseClick(findNamed(m_window.get(), u"updateLaterButton"_s), Qt::LeftButton);
        await(m_closed);
        QTRY_VERIFY(!dialog());
        // Neither showing the release nor declining it may contact the server.
        QVERIFY(m_fixture->server.requests().isEmpty());
    }

    void install_showsProgressThenTheStartedInstaller_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QStringList>("startedActions");
        QTest::newRow("optional") << false << QStringList{u"Tamam"_s};
        QTest::newRow("mandatory") << true << QStringList{u"Kurulumu tekrar aç"_s};
    }

    void install_showsProgressThenTheStartedInstaller()
    {
        QFETCH(bool, mandatory);
        QFETCH(QStringList, startedActions);
        serveSlowly(kAppUpdateDialogInstaller);
        open(mandatory);
        QTest::mouseClick(findNamed(m_window.get(), u"updateInstallButton"_s), Qt::LeftButton);

        // Before the first byte: the waiting bar and the preparing text; nothing closes it.
        QVERIFY(findNamed(m_window.get(), u"updateProgress"_s)->isVisible());
        // Checked straight after the click with no event loop in between, so no byte can have been
        // handled yet.
        QVERIFY(findNamed(m_window.get(), u"updateProgressWaiting"_s)->isVisible());
        QCOMPARE(text(u"updateProgressText"_s), u"Güncelleme hazırlanıyor…"_s);
        QCOMPARE(visibleActions(), QStringList{u"Şimdi güncelle"_s});
        QVERIFY(!findNamed(m_window.get(), u"updateInstallButton"_s)->isEnabled());
        // The result of both attempts is read further down, at the check that m_closed is
        // unfinished. By then the wait for a percentage has run the event loop, so a delayed close
        // would show as well.
        pressEscape();
        QTest::mouseClick(barrier(), Qt::LeftButton, {}, QPoint(5, 5));

        // While bytes arrive: the share in whole per cent.
        static const QRegularExpression percent(u"^İndiriliyor: %([0-9]{1,3})$"_s);
        QTRY_VERIFY(percent.match(text(u"updateProgressText"_s)).hasMatch());
        // No events are processed between the match above and the bar check below, so the text and
        // the bar belong to the same moment of the download.
        const int shown = percent.match(text(u"updateProgressText"_s)).captured(1).toInt();
        QVERIFY(shown >= 0 && shown <= 100);
        auto* bar = findNamed<UpdateProgressBar>(m_window.get(), u"updateProgressBar"_s);
        QVERIFY(bar->isVisible());
        // The bar counts in its own steps, so its value is turned into a rounded percentage first:
        // a bar at half of kSteps has to stand beside the text "%50".
        QCOMPARE(qRound(bar->value() * 100.0 / UpdateProgressBar::kSteps), shown);
        QVERIFY(!m_closed.isFinished());

        QTRY_VERIFY_WITH_TIMEOUT(findNamed(m_window.get(), u"updateStarted"_s)->isVisible(), 15000);
        QCOMPARE(text(u"updateStarted"_s),
                 u"Kurulum başlatıldı. Gerekirse uygulamayı kapatmanız istenecek; kurulumdan "
                 u"sonra yeniden açılır."_s);
        QVERIFY(!findNamed(m_window.get(), u"updateProgress"_s)->isVisible());
        QCOMPARE(visibleActions(), startedActions);
        // The dialog grew with its note instead of hiding it below the fold.
        QTRY_COMPARE(findNamed<QScrollArea>(m_window.get(), u"appModalBody"_s)
                         ->verticalScrollBar()
                         ->maximum(),
                     0);
        // Exactly one start, so neither the Esc nor the tap during the download led to a second
        // one.
        QCOMPARE(m_fixture->launcher->starts.size(), 1);
        QCOMPARE(m_fixture->launcher->starts.first().arguments, kSilentSwitches);

        // Escape now closes an optional release's dialog; a mandatory one stays and offers the
        // installer again.
        pressEscape();
        QCoreApplication::processEvents();
        QCOMPARE(m_closed.isFinished(), !mandatory);
        if (mandatory) {
            // Takes over from the slow route on the same path; the tests rely on the latest
            // registration winning.
            m_fixture->serveInstaller(6, kAppUpdateDialogInstaller);
            QTest::mouseClick(findNamed(m_window.get(), u"updateReopenButton"_s), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(m_fixture->launcher->starts.size(), 2, 15000);
            // The launcher's count can rise before the dialog has caught up, so the button's
            // return to enabled is awaited separately.
            QTRY_VERIFY(findNamed(m_window.get(), u"updateReopenButton"_s)->isEnabled());
            QVERIFY(!m_closed.isFinished());
        }
    }

    // "Kurulumu tekrar aç" downloads again: meanwhile the footer is a download's (the install
    // button without an action) and the started note is gone, and stays gone after a failure.
    void mandatoryReopen_showsADownloadsFooterUntilItEnds_data()
    {
        QTest::addColumn<int>("secondStatus");
        QTest::addColumn<QStringList>("endActions");
        QTest::newRow("second download succeeds") << 200 << QStringList{u"Kurulumu tekrar aç"_s};
        QTest::newRow("second download fails") << 503 << QStringList{u"Şimdi güncelle"_s};
    }

    void mandatoryReopen_showsADownloadsFooterUntilItEnds()
    {
        QFETCH(int, secondStatus);
        QFETCH(QStringList, endActions);
        m_fixture->serveInstaller(6, kAppUpdateDialogInstaller);
        open(true);
        QTest::mouseClick(findNamed(m_window.get(), u"updateInstallButton"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(findNamed(m_window.get(), u"updateStarted"_s)->isVisible(), 15000);

        // The second download: slow, then an answer of `secondStatus`.
        const QByteArray installer = kAppUpdateDialogInstaller;
        m_fixture->server.route("GET", m_fixture->installerUrl(6).path(),
                                [installer, secondStatus](const devservice::RecordedRequest&,
                                                          devservice::Responder responder) {
                                    if (secondStatus == 200)
                                        responder.drip(installer, std::chrono::milliseconds(15),
                                                       200, 4096);
                                    else
                                        responder.detail(secondStatus, u"bakımda"_s);
                                });
        QTest::mouseClick(findNamed(m_window.get(), u"updateReopenButton"_s), Qt::LeftButton);
        // These four checks don't wait: the footer and the note must switch within the click
        // itself. As the note is hidden here, its later return proves that the second download
        // ended, not the first.
        QCOMPARE(visibleActions(), QStringList{u"Şimdi güncelle"_s});
        QVERIFY(!findNamed(m_window.get(), u"updateInstallButton"_s)->isEnabled());
        QVERIFY(!findNamed(m_window.get(), u"updateStarted"_s)->isVisible());
        QVERIFY(findNamed(m_window.get(), u"updateProgress"_s)->isVisible());

        if (secondStatus == 200) {
            QTRY_COMPARE_WITH_TIMEOUT(m_fixture->launcher->starts.size(), 2, 15000);
            QTRY_VERIFY(findNamed(m_window.get(), u"updateStarted"_s)->isVisible());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(findNamed(m_window.get(), u"updateError"_s)->isVisible(),
                                     15000);
            QVERIFY(!findNamed(m_window.get(), u"updateStarted"_s)->isVisible());
            QVERIFY(findNamed(m_window.get(), u"updateInstallButton"_s)->isEnabled());
            // The one start is from the first download; the failed second one must add none.
            QCOMPARE(m_fixture->launcher->starts.size(), 1);
        }
        QCOMPARE(visibleActions(), endActions);
        QVERIFY(!m_closed.isFinished());
    }

    // Whatever went wrong, the user sees one sentence and can try again; nothing unverified
    // is started.
    void failedInstall_showsTheFixedTextAndAllowsAnotherTry_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<int>("status");
        QByteArray changed = kAppUpdateDialogInstaller;
        // Flips the lowest bit of one byte, so 0x41 would become 0x40. The length stays right and
        // only the digest can expose the change. The shared constant is untouched, because writing
        // to a QByteArray copy detaches it.
        changed[7] = char(changed[7] ^ 0x01);
        QTest::newRow("digest mismatch") << changed << 200;
        // 1000 of the 65536 bytes, sent with a successful status, so the transfer itself gives no
        // sign of an error.
        QTest::newRow("size mismatch") << kAppUpdateDialogInstaller.left(1000) << 200;
        QTest::newRow("server error") << QByteArray("{\"detail\":\"bakım\"}") << 500;
    }

    void failedInstall_showsTheFixedTextAndAllowsAnotherTry()
    {
        QFETCH(QByteArray, served);
        QFETCH(int, status);
        m_fixture->server.route(
            "GET", m_fixture->installerUrl(6).path(),
            [served, status](const devservice::RecordedRequest&, devservice::Responder responder) {
                responder.raw(served, status, "application/octet-stream");
            });
        open(false);
        QTest::mouseClick(findNamed(m_window.get(), u"updateInstallButton"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(findNamed(m_window.get(), u"updateError"_s)->isVisible(), 15000);
        QCOMPARE(text(u"updateError"_s),
                 u"Güncelleme tamamlanamadı. İnternet bağlantınızı ve boş depolama alanını kontrol "
                 u"edip tekrar deneyin."_s);
        QVERIFY(m_fixture->launcher->starts.isEmpty());
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(visibleActions(), (QStringList{u"Daha sonra"_s, u"Şimdi güncelle"_s}));
        QVERIFY(findNamed(m_window.get(), u"updateInstallButton"_s)->isEnabled());

        // From here the server sends the right bytes, and the same dialog has to recover without
        // being reopened. The old error must vanish on the click, and the final count of one shows
        // that only this second try started an installer.
        m_fixture->serveInstaller(6, kAppUpdateDialogInstaller);
        QTest::mouseClick(findNamed(m_window.get(), u"updateInstallButton"_s), Qt::LeftButton);
        QVERIFY(!findNamed(m_window.get(), u"updateError"_s)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(findNamed(m_window.get(), u"updateStarted"_s)->isVisible(), 15000);
        QCOMPARE(m_fixture->launcher->starts.size(), 1);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so moc's output has to be included after it;
// without that its meta-object would be undefined and linking would fail.
VELMORA_TEST(TestAppUpdateDialog)
#include "tst_app_update_dialog.moc"
