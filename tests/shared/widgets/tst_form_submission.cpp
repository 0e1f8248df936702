/*
 * Drives a form in a modal dialog through its save cycle and checks what the user can do at each
 * point. A press runs the form's handler, which returns either no request or a future; while that
 * future is open the form is locked and the dialog cannot be left, and its outcome closes the
 * dialog with a value or gives the form back. SavingDialog keeps the open promises, so a test
 * decides when and how a request ends. It must press first and settle afterwards, as settling acts
 * on the latest request. Outcomes are awaited or retried, not assumed to arrive at once.
 */
#include "../../support/await.h"
#include "core/network/http_error.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"
#include "themed_application.h"

#include <memory>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPromise>
#include <QPushButton>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// A form with one field in a dialog whose save the test answers: each press that sends takes a
// new request, which stays open until the test settles it.
struct SavingDialog {
    // Declared first and so destroyed last: a request the test left open is cancelled by its
    // promise's destructor while the window and its widgets still exist.
    QWidget window;
    QWidget* form = nullptr;
    AppTextField* name = nullptr;
    FormSubmission* submission = nullptr;
    QFuture<std::optional<QString>> result;
    // QPromise cannot be copied, hence the shared pointers. The size of the list is the number of
    // presses that really sent something, which many tests count.
    QList<std::shared_ptr<QPromise<QString>>> requests;
    // Whether a press finds the form complete.
    bool complete = true;

    // `content.actions` are footer actions of the form's own, after cancel and the primary one.
    // `formHeight` puts that much form above the error line, so that the dialog scrolls.
    explicit SavingDialog(AppModalContent content = {}, QAbstractButton* ownSubmit = nullptr,
                          const QString& failurePrefix = {}, int formHeight = 0)
    {
        window.resize(1100, 760);
        window.show();
        // Focus moves as it does for a user.
        QApplication::setActiveWindow(&window);
        // Made without a parent, since it is handed to the dialog as the body further down.
        form = new QWidget;
        auto* column = new QVBoxLayout(form);
        name = makeFormField({.name = u"nameField"_s, .config = {.label = u"Ad"_s}}, form);
        column->addWidget(name);
        if (formHeight > 0) {
            auto* more = new QWidget(form);
            more->setMinimumHeight(formHeight);
            column->addWidget(more);
        }
        // The handler captures this, so a SavingDialog must stay where it was constructed; moving
        // it would leave the handler with a stale pointer.
        submission =
            new FormSubmission(form, {.submitButton = ownSubmit, .failurePrefix = failurePrefix},
                               [this] { return send(); });
        // Last in the form's column, below the optional filler. With a filler of 3000 in a window
        // 760 high the line lies outside the part of the body that is in view.
        column->addWidget(submission->errorLine());
        content.icon = u"check"_s;
        content.title = u"Kaydet"_s;
        content.body = form;
        // The submission's own widgets go first, so a form's extra actions follow cancel and the
        // primary button.
        content.actions = submission->actions() + content.actions;
        result = AppModal::show<QString>(&window, std::move(content));
    }

    // Returns nullopt when the form is incomplete, which sends nothing and leaves the list
    // untouched. Otherwise it opens a promise, keeps it for the test and returns its future with
    // the mapping to the closing value.
    FormSubmission::Request send()
    {
        if (!complete)
            return std::nullopt;
        auto request = std::make_shared<QPromise<QString>>();
        // Started here but not finished, so the future stays running until succeed() or fail() is
        // called.
        request->start();
        requests.append(request);
        // A string expression, as callers write them: the dialog still closes with a QString.
        return closingWith(request->future(),
                           [](const QString& saved) { return u"kaydedildi: "_s + saved; });
    }

    // Searched anew on each call, so the result is null once the barrier has been deleted. Tests
    // that watch the dialog go away take a QPointer from it beforehand.
    ModalBarrier* barrier() const { return window.findChild<ModalBarrier*>(); }
    AppModal* dialog() const { return window.findChild<AppModal*>(); }
    // Goes through the button, and Qt ignores click() on a disabled one. Tests that want to reach
    // the submission's own guard call submit() directly.
    void press() const { submission->submitButton()->click(); }
    // Needs at least one sent request, since constLast() must not be called on an empty list. The
    // result is added before finish(), as a finished promise takes no more results.
    void succeed(const QString& value) const
    {
        requests.constLast()->addResult(value);
        requests.constLast()->finish();
    }
    void fail(const HttpError& error) const
    {
        // The future carries the exception as an HttpError, so the code that consumes it can catch
        // that type. finish() is still needed afterwards to end the request.
        requests.constLast()->setException(std::make_exception_ptr(error));
        requests.constLast()->finish();
    }
};

} // namespace

// Tests build their windows afresh, so they can run in any order; what they share is the theme set
// once at the start.
class TestFormSubmission : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void opened_showsTheFooterItWasGiven()
    {
        SavingDialog dialog;
        const QList<QWidget*> actions = dialog.submission->actions();
        // The hidden error line of the footer counts as one of the three, which is why cancel
        // stands at index 1 and not at the front.
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions.first(), dialog.submission->footerErrorLine());
        QVERIFY(!dialog.submission->footerErrorLine()->isVisible());
        QCOMPARE(actions.at(1), dialog.submission->cancelButton());
        // SavingDialog passes no button texts, so the captions checked here are the defaults;
        // other tests replace them through cancelText and submitText.
        QCOMPARE(dialog.submission->cancelButton()->text(), u"Vazgeç"_s);
        QCOMPARE(dialog.submission->cancelButton()->objectName(), u"cancelButton"_s);
        QCOMPARE(dialog.submission->submitButton()->text(), u"Kaydet"_s);
        QCOMPARE(dialog.submission->submitButton()->objectName(), u"saveButton"_s);
        QCOMPARE(dialog.submission->errorLine()->objectName(), u"dialogErrorText"_s);
        QVERIFY(dialog.submission->submitButton()->isEnabled());
        QVERIFY(!dialog.submission->errorLine()->isVisible());
    }

    // Whatever the user tries while the request runs, the dialog stays and the success that
    // follows reaches the caller.
    void running_dismissalAttempts_changeNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("escape") << u"escape"_s;
        QTest::newRow("tap on the barrier") << u"barrier"_s;
        QTest::newRow("close icon") << u"close"_s;
        QTest::newRow("reject") << u"reject"_s;
        QTest::newRow("cancel button") << u"cancel"_s;
    }

    // Each row tries one way out while the request is open, then lets the request succeed, so the
    // test shows both that the attempt failed and that it did no harm to the result.
    void running_dismissalAttempts_changeNothing()
    {
        QFETCH(QString, how);
        SavingDialog dialog;
        // A QPointer turns null when the barrier is deleted, which serves twice: it must still be
        // set after the attempt and must clear once the success has closed the dialog.
        QPointer<ModalBarrier> barrier = dialog.barrier();
        auto* close = dialog.dialog()->findChild<ActionButton*>(u"appModalClose"_s);
        QVERIFY(close);
        QVERIFY(close->isVisible());
        dialog.press();
        QCOMPARE(dialog.requests.size(), 1);
        QVERIFY(dialog.submission->isRunning());
        QVERIFY(!close->isVisible());

        if (how == u"escape") {
            QTest::keyClick(barrier, Qt::Key_Escape);
        } else if (how == u"barrier") {
            // A point 6 pixels from the corner of the barrier, clear of the dialog it surrounds.
            QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(6, 6));
        } else if (how == u"close") {
            close->click(); // hidden, but its action must not close the dialog either
        } else if (how == u"reject") {
            // Takes the form, not the dialog: a widget inside the dialog is enough to name the one
            // to dismiss.
            AppModal::dismiss(dialog.form);
        } else {
            dialog.submission->cancelButton()->click();
        }
        // Lets posted events run before the checks, so that a close that was merely queued would
        // show up.
        QCoreApplication::processEvents();
        QVERIFY(barrier);
        QVERIFY(barrier->isVisible());
        QVERIFY(!dialog.result.isFinished());
        QVERIFY(dialog.submission->isRunning());

        dialog.succeed(u"Ayşe"_s);
        // The promise got only the name; the prefix comes from the mapping in send(), so this also
        // proves that the mapped value is what reaches the caller.
        QCOMPARE(testing::await(dialog.result), std::optional(u"kaydedildi: Ayşe"_s));
        QTRY_VERIFY(!barrier);
    }

    void running_showsTheBusyState()
    {
        SavingDialog dialog;
        QSignalSpy running(dialog.submission, &FormSubmission::runningChanged);
        // Puts the focus inside the form first, so that finding it on the barrier at the end shows
        // a real move.
        dialog.name->setFocusToEditor();
        dialog.press();
        QCOMPARE(running.size(), 1);
        QCOMPARE(running.first().first().toBool(), true);
        QVERIFY(dialog.submission->appButton()->isLoading());
        QVERIFY(!dialog.submission->cancelButton()->isEnabled());
        QVERIFY(!dialog.form->isEnabled());
        // The field is a child of the form, and a Qt widget counts as disabled as soon as its
        // parent is.
        QVERIFY(!dialog.name->isEnabled());
        // The barrier holds the focus, so that Esc reaches it and the body does not scroll.
        QCOMPARE(QApplication::focusWidget(), dialog.barrier());
    }

    void pressWhileRunning_sendsNothing()
    {
        SavingDialog dialog;
        dialog.press();
        dialog.press();
        // The second press is already stopped by the disabled button. This call and the next skip
        // the button and meet the check inside submit() itself.
        dialog.submission->submit();
        int otherActions = 0;
        // Counts its own calls, to show that a handler refused during a run is not even invoked,
        // as opposed to invoked with its answer dropped.
        dialog.submission->submit([&otherActions]() -> FormSubmission::Request {
            ++otherActions;
            return std::nullopt;
        });
        QCOMPARE(dialog.requests.size(), 1);
        QCOMPARE(otherActions, 0);
    }

    void formRefusing_sendsNothingAndStaysOpen()
    {
        SavingDialog dialog;
        // Makes send() return nullopt, the way a form says that it is not ready to be sent.
        dialog.complete = false;
        dialog.press();
        QVERIFY(dialog.requests.isEmpty());
        QVERIFY(!dialog.submission->isRunning());
        QVERIFY(dialog.form->isEnabled());
        QVERIFY(!dialog.result.isFinished());
        // A refused press does not use up the form: the next one sends.
        dialog.complete = true;
        dialog.press();
        QCOMPARE(dialog.requests.size(), 1);
    }

    void notReady_pressSendsNothing()
    {
        SavingDialog dialog;
        dialog.submission->setReady(false);
        QVERIFY(!dialog.submission->submitButton()->isEnabled());
        // Called past the disabled button, so being not ready has to hold in submit() as well as
        // in the button's look.
        dialog.submission->submit();
        QVERIFY(dialog.requests.isEmpty());
        dialog.submission->setReady(true);
        QVERIFY(dialog.submission->submitButton()->isEnabled());
        dialog.press();
        QCOMPARE(dialog.requests.size(), 1);
    }

    // Follows one dialog through two failures and a dismissal: a message from the service, a
    // second press that clears it, a failed connection with the fallback text, and at last Esc,
    // which works again.
    void failure_showsTheMessageAndGivesTheFormBack()
    {
        SavingDialog dialog;
        QPointer<ModalBarrier> barrier = dialog.barrier();
        dialog.name->setFocusToEditor();
        // Kept so that the focus can be compared later: running moves it to the barrier, and a
        // failure must return it to the editor that had it.
        QWidget* editor = dialog.name->editor();
        dialog.press();
        dialog.fail(HttpError::badResponse(422, R"({"detail":"Bu ad kullanılıyor."})"));
        QTRY_VERIFY(!dialog.submission->isRunning());
        QCOMPARE(dialog.submission->errorLine()->message(),
                 std::optional(u"Bu ad kullanılıyor."_s));
        QVERIFY(dialog.submission->errorLine()->isVisible());
        // Said once: the form's line is in view.
        QVERIFY(!dialog.submission->footerErrorLine()->message());
        QVERIFY(!dialog.submission->footerErrorLine()->isVisible());
        QVERIFY(dialog.form->isEnabled());
        QVERIFY(dialog.name->isEnabled());
        QVERIFY(dialog.submission->cancelButton()->isEnabled());
        QVERIFY(!dialog.submission->appButton()->isLoading());
        QVERIFY(dialog.submission->submitButton()->isEnabled());
        QVERIFY(dialog.dialog()->findChild<ActionButton*>(u"appModalClose"_s)->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor);
        QVERIFY(!dialog.result.isFinished());

        // The next press sends again and clears the old message.
        dialog.press();
        // The second request is still open here, so the old message must have gone at the press
        // and not with the next answer.
        QCOMPARE(dialog.requests.size(), 2);
        QVERIFY(!dialog.submission->errorLine()->message());
        QVERIFY(!dialog.submission->footerErrorLine()->message());
        // There is no response body to take a text from. The general message is shown, and the
        // error's own "refused" does not reach the user.
        dialog.fail(HttpError(HttpErrorKind::ConnectionError, u"refused"_s));
        QTRY_VERIFY(!dialog.submission->isRunning());
        QCOMPARE(dialog.submission->errorLine()->message(),
                 std::optional(u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s));

        // Dismissible again.
        QTest::keyClick(barrier, Qt::Key_Escape);
        // An empty optional means that the dialog closed without a value, which tells a dismissal
        // apart from a save.
        QCOMPARE(testing::await(dialog.result), std::optional<QString>());
    }

    // The line a failure shows: the form's prefix, then the shared mapping of the service's
    // answer (its message, its validation list, or the fallback of a failed connection).
    void failure_showsThePrefixBeforeTheMessage_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("status"); // 0: the connection failed
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        const QString fallback = u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s;
        const QByteArray message = R"({"detail":"Bu ad kullanılıyor."})";
        // Two entries, one with a location and one without. The location is not shown; the two msg
        // texts are joined by a line break, and a prefix stands once, before the first of them.
        const QByteArray list =
            R"({"detail":[{"loc":["body","email"],"msg":"E-posta geçersiz"},{"msg":"Ad zorunlu"}]})";
        QTest::newRow("service message, no prefix")
            << QString() << 422 << message << u"Bu ad kullanılıyor."_s;
        QTest::newRow("service message, prefix") << u"Kayıt başarısız: "_s << 409 << message
                                                 << u"Kayıt başarısız: Bu ad kullanılıyor."_s;
        QTest::newRow("validation list, no prefix")
            << QString() << 422 << list << u"E-posta geçersiz\nAd zorunlu"_s;
        QTest::newRow("validation list, prefix")
            << u"Hesap açılamadı: "_s << 422 << list
            << u"Hesap açılamadı: E-posta geçersiz\nAd zorunlu"_s;
        QTest::newRow("network failure, no prefix") << QString() << 0 << QByteArray() << fallback;
        QTest::newRow("network failure, prefix")
            << u"Müşteri oluşturulamadı: "_s << 0 << QByteArray()
            << u"Müşteri oluşturulamadı: "_s + fallback;
    }

    // A long form scrolled to its top: the message also stands beside the footer's buttons.
    void failure_lineOutOfView_showsTheMessageBesideTheFooter()
    {
        SavingDialog dialog({}, nullptr, {}, 3000);
        dialog.press();
        dialog.fail(HttpError::badResponse(422, R"({"detail":"Bu ad kullanılıyor."})"));
        QTRY_VERIFY(!dialog.submission->isRunning());
        QCOMPARE(dialog.submission->errorLine()->message(),
                 std::optional(u"Bu ad kullanılıyor."_s));
        // isVisible() would not do here: a widget scrolled out of view still counts as visible,
        // while its visible region is empty because the scrolled area clips it.
        QVERIFY(dialog.submission->errorLine()->visibleRegion().isEmpty());
        QCOMPARE(dialog.submission->footerErrorLine()->message(),
                 std::optional(u"Bu ad kullanılıyor."_s));
        QVERIFY(dialog.submission->footerErrorLine()->isVisible());
        QVERIFY(!dialog.submission->footerErrorLine()->visibleRegion().isEmpty());
    }

    // The message in the footer is read at a glance: it spans the footer above the buttons, as
    // wide as the dialog leaves it, and wraps only when it must.
    void failure_lineOutOfView_footerMessageSpansTheDialog_data()
    {
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lines"); // at most
        const QString payroll =
            u"Kayıt başarısız: Bu dönemin bordrosu onaylandığı için satır değiştirilemez."_s;
        QTest::newRow("wide dialog, one line") << 760 << payroll << 1;
        QTest::newRow("form dialog, one line") << 620 << payroll << 1;
        QTest::newRow("long message, a few lines")
            << 620
            << u"White-label yapılandırması güncellenemedi: Özel alan adı başka bir firmaya "
               u"bağlı; alan adını değiştirip yeniden deneyin ya da bağlı firmanın "
               u"yapılandırmasından kaldırın."_s
            << 2;
    }
    // Forces the message into the footer with a form 3000 high, then measures the line against the
    // footer and the cancel button.
    void failure_lineOutOfView_footerMessageSpansTheDialog()
    {
        QFETCH(int, maxWidth);
        QFETCH(QString, message);
        QFETCH(int, lines);
        SavingDialog dialog({.maxWidth = maxWidth}, nullptr, {}, 3000);
        dialog.press();
        // The message varies by row, so the body is built with QJsonDocument, which takes care of
        // quoting and escaping.
        dialog.fail(HttpError::badResponse(
            422, QJsonDocument(QJsonObject{{u"detail"_s, message}}).toJson()));
        QTRY_VERIFY(!dialog.submission->isRunning());
        TenantErrorText* beside = dialog.submission->footerErrorLine();
        QTRY_VERIFY(beside->isVisible());
        QCOMPARE(beside->message(), std::optional(message));
        auto* footer = dialog.dialog()->findChild<QWidget*>(u"appModalActions"_s);
        QVERIFY(footer);
        // Laid out as the dialog shows it: the whole footer's width, above the buttons.
        QTRY_COMPARE(beside->width(), footer->width() - 48);
        // Positions are relative to a widget's own parent, so both the line and the cancel button
        // are mapped to the footer before they are compared. The left edge of 24 is half of the 48
        // by which the line is narrower than the footer.
        const QRect line(beside->mapTo(footer, QPoint()), beside->size());
        QCOMPARE(line.left(), 24);
        auto* cancel = dialog.submission->cancelButton();
        QVERIFY(line.bottom() < cancel->mapTo(footer, QPoint()).y());
        auto* text = beside->findChild<QLabel*>(u"tenantErrorMessage"_s);
        QVERIFY(text);
        const int lineHeight = text->fontMetrics().lineSpacing();
        // The height must stay below one line more than allowed, which leaves room for padding.
        // With a spacing of 20 and 2 lines the text has to be under 60 pixels high, so a third
        // line fails.
        QVERIFY2(text->height() < (lines + 1) * lineHeight,
                 qPrintable(u"%1 px for lines of %2 px"_s.arg(text->height()).arg(lineHeight)));
    }

    void failure_showsThePrefixBeforeTheMessage()
    {
        QFETCH(QString, prefix);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        SavingDialog dialog({}, nullptr, prefix);
        QSignalSpy failed(dialog.submission, &FormSubmission::failed);
        QTest::keyClicks(dialog.name->editor(), u"Deniz"_s);
        dialog.press();
        // Status 0 is the table's mark for a request that got no response, so it becomes a
        // connection error and the body column is unused.
        dialog.fail(status == 0 ? HttpError(HttpErrorKind::ConnectionError, u"refused"_s)
                                : HttpError::badResponse(status, body));
        QTRY_VERIFY(!dialog.submission->isRunning());
        QCOMPARE(dialog.submission->errorLine()->message(), std::optional(shown));
        QCOMPARE(failed.size(), 1);
        // The signal names the button whose action failed and carries the same text as the error
        // line, prefix included.
        QCOMPARE(failed.first().at(0).value<QAbstractButton*>(), dialog.submission->submitButton());
        QCOMPARE(failed.first().at(1).toString(), shown);
        // The form is given back with what was typed.
        QVERIFY(dialog.form->isEnabled());
        QCOMPARE(dialog.name->text(), u"Deniz"_s);
        QVERIFY(!dialog.result.isFinished());
    }

    // A form with several actions on the same piece: whichever runs, it alone shows its loading
    // state, no other press sends, and the dialog cannot be left; its failure reads its own prefix.
    void severalActions_oneRunning_othersSendNothingAndDismissalIsRefused_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("primary") << u"primary"_s << u"Kayıt başarısız: "_s;
        QTest::newRow("footer action of its own look") << u"reject"_s << u"Reddedilemedi: "_s;
        // Registered without a prefix of its own, so its failure is expected to read with the
        // form's.
        QTest::newRow("action inside the form") << u"reply"_s << u"Kayıt başarısız: "_s;
    }

    void severalActions_oneRunning_othersSendNothingAndDismissalIsRefused()
    {
        QFETCH(QString, pressed);
        QFETCH(QString, prefix);
        // Made before the dialog because it goes into the footer through the content's actions.
        // The reply button is added to the form's layout after the dialog is open, so both places
        // are covered.
        auto* reject = new OutlinedButton(u"Reddet"_s, u"block"_s);
        SavingDialog dialog({.actions = {reject}}, nullptr, u"Kayıt başarısız: "_s);
        auto* reply = new ActionButton(u"Gönder"_s);
        dialog.form->layout()->addWidget(reply);
        // The third argument replaces the form's prefix for this button's failures.
        dialog.submission->addAction(
            reject, [&dialog] { return dialog.send(); }, u"Reddedilemedi: "_s);
        dialog.submission->addAction(reply, [&dialog] { return dialog.send(); });
        QPointer<ModalBarrier> barrier = dialog.barrier();
        QAbstractButton* primary = dialog.submission->submitButton();
        const QList<QAbstractButton*> buttons{primary, reject, reply};
        // The reply button was built without an action, so it is addAction() that makes it
        // available.
        for (QAbstractButton* button : buttons)
            QVERIFY(button->isEnabled());
        QAbstractButton* action = pressed == u"primary"  ? primary
                                  : pressed == u"reject" ? static_cast<QAbstractButton*>(reject)
                                                         : reply;
        QSignalSpy failed(dialog.submission, &FormSubmission::failed);

        QTest::mouseClick(action, Qt::LeftButton);
        QCOMPARE(dialog.requests.size(), 1);
        QVERIFY(dialog.submission->isRunning());
        // Compares each button with the one pressed, so a single set of lines checks all three
        // rows: the pressed button shows loading and the other two do not.
        QCOMPARE(dialog.submission->appButton()->isLoading(), action == primary);
        QCOMPARE(reject->isLoading(), action == reject);
        QCOMPARE(reply->isLoading(), action == reply);
        QVERIFY(!dialog.submission->cancelButton()->isEnabled());
        QVERIFY(!dialog.form->isEnabled());
        for (QAbstractButton* button : buttons) {
            QVERIFY(!button->isEnabled());
            button->click();
        }
        dialog.submission->submit();
        // Tries the other action past its disabled button. The count on the next line stays at 1
        // only if one run blocks every action of the submission.
        dialog.submission->submit(reject, [&dialog] { return dialog.send(); });
        QCOMPARE(dialog.requests.size(), 1);

        QTest::keyClick(barrier, Qt::Key_Escape);
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(6, 6));
        dialog.submission->cancelButton()->click();
        AppModal::dismiss(dialog.form);
        QCoreApplication::processEvents();
        QVERIFY(barrier);
        QVERIFY(!dialog.result.isFinished());

        dialog.fail(HttpError::badResponse(409, R"({"detail":"Talep değişti."})"));
        QTRY_VERIFY(!dialog.submission->isRunning());
        QCOMPARE(dialog.submission->errorLine()->message(),
                 std::optional(prefix + u"Talep değişti."_s));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).value<QAbstractButton*>(), action);
        for (QAbstractButton* button : buttons)
            QVERIFY(button->isEnabled());
        QVERIFY(!reject->isLoading() && !reply->isLoading());

        // An action the piece does not offer now stays unavailable, running or not.
        dialog.submission->setActionReady(reject, false);
        QVERIFY(!reject->isEnabled());
        reject->click();
        // Still the one request from the first press, so the click on the unavailable button sent
        // nothing.
        QCOMPARE(dialog.requests.size(), 1);
        QTest::mouseClick(reply, Qt::LeftButton);
        QCOMPARE(dialog.requests.size(), 2);
        dialog.fail(HttpError::badResponse(500, {}));
        QTRY_VERIFY(!dialog.submission->isRunning());
        QVERIFY(!reject->isEnabled());
        dialog.submission->setActionReady(reject, true);
        QVERIFY(reject->isEnabled());

        // A success of any of them closes the dialog with its value.
        QTest::mouseClick(action, Qt::LeftButton);
        dialog.succeed(u"Can"_s);
        QCOMPARE(testing::await(dialog.result), std::optional(u"kaydedildi: Can"_s));
    }

    // A dialog that reports what it changed closes through its cancel with that, not with none;
    // never while a request runs.
    void cancelValue_closesWithTheReportedValue()
    {
        // Set up by hand, as SavingDialog has no way to pass a cancel value.
        QWidget window;
        window.resize(900, 700);
        window.show();
        auto* body = new QWidget;
        auto pending = std::make_shared<QPromise<QString>>();
        pending->start();
        auto* submission = new FormSubmission(
            body, {.cancelText = u"Kapat"_s, .cancelValue = [] { return QVariant(u"değişti"_s); }},
            [pending] {
                // An empty optional maps the finished step to no closing value, so the dialog
                // stays open and cancel becomes usable again.
                return steppingWith(pending->future(),
                                    [](const QString&) { return std::optional<QVariant>(); });
            });
        const auto result = AppModal::show<QString>(
            &window, {.title = u"Talep"_s, .body = body, .actions = submission->actions()});
        submission->submitButton()->click();
        // Pressed while the request is open, when even a cancel that has a value to report must
        // not close the dialog.
        submission->cancelButton()->click();
        QCoreApplication::processEvents();
        QVERIFY(!result.isFinished());
        pending->addResult(u"tamam"_s);
        pending->finish();
        QTRY_VERIFY(!submission->isRunning());
        QTest::mouseClick(submission->cancelButton(), Qt::LeftButton);
        // The value comes from the cancelValue callback; the step's own result is not what the
        // caller gets.
        QCOMPARE(testing::await(result), std::optional(u"değişti"_s));
    }

    void failure_ofADialogThatIsNeverDismissible_keepsItSo()
    {
        SavingDialog dialog({.closeButton = false, .dismissible = false});
        QPointer<ModalBarrier> barrier = dialog.barrier();
        dialog.press();
        dialog.fail(HttpError::badResponse(500, {}));
        QTRY_VERIFY(!dialog.submission->isRunning());
        // A run blocks dismissal for a while, and giving the form back must restore what was set
        // before instead of simply switching dismissal on.
        QVERIFY(!barrier->isDismissible());
        QTest::keyClick(barrier, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(barrier);
        QVERIFY(!dialog.result.isFinished());
    }

    void otherAction_sendsUnderTheSameRules()
    {
        SavingDialog dialog;
        auto ending = std::make_shared<QPromise<void>>();
        ending->start();
        // A handler passed to submit() runs in place of the form's own but takes the same running
        // state, so the press that follows leaves the list of requests empty.
        dialog.submission->submit([ending]() -> FormSubmission::Request {
            return closingWith(ending->future(), [] { return u"sona erdi"_s; });
        });
        QVERIFY(dialog.submission->isRunning());
        dialog.press();
        QVERIFY(dialog.requests.isEmpty());
        QTest::keyClick(dialog.barrier(), Qt::Key_Escape);
        // A promise of void has no result to add; finishing it is enough, and the mapping without
        // parameters supplies the closing value.
        ending->finish();
        QCOMPARE(testing::await(dialog.result), std::optional(u"sona erdi"_s));
    }

    // A step (a preview) that maps to no value gives the form back and keeps the dialog; the
    // next step's value closes it.
    void step_withoutAValue_keepsTheDialogAndGivesTheFormBack()
    {
        SavingDialog dialog;
        auto preview = std::make_shared<QPromise<int>>();
        preview->start();
        dialog.submission->submit([preview]() -> FormSubmission::Request {
            // The mapping decides whether the dialog closes: a count of 3 gives no value and keeps
            // it open, while 0 would close it with the text.
            return steppingWith(preview->future(), [](int count) -> std::optional<QVariant> {
                return count > 0 ? std::optional<QVariant>() : std::optional(QVariant(u"boş"_s));
            });
        });
        QVERIFY(dialog.submission->isRunning());
        QTest::keyClick(dialog.barrier(), Qt::Key_Escape);
        QVERIFY(dialog.barrier()->isVisible());
        preview->addResult(3);
        preview->finish();
        QTRY_VERIFY(!dialog.submission->isRunning());
        QVERIFY(!dialog.result.isFinished());
        QVERIFY(dialog.form->isEnabled());
        QVERIFY(dialog.submission->submitButton()->isEnabled());

        // The finished step must not have used up the submission, so the ordinary save is sent
        // from the same dialog and closes it.
        dialog.press();
        dialog.succeed(u"Ada"_s);
        QCOMPARE(testing::await(dialog.result), std::optional(u"kaydedildi: Ada"_s));
    }

    void answer_closesAtOnceWithTheValue()
    {
        QWidget window;
        window.resize(900, 700);
        window.show();
        auto* body = new QWidget;
        // The handler answers with a ready value and no promise is involved, so the press alone
        // closes the dialog.
        auto* submission = new FormSubmission(body, {.submitText = u"Onayla"_s},
                                              [] { return FormSubmission::answer(u"evet"_s); });
        const auto result = AppModal::show<QString>(
            &window, {.title = u"Soru"_s, .body = body, .actions = submission->actions()});
        submission->submitButton()->click();
        QCOMPARE(testing::await(result), std::optional(u"evet"_s));
    }

    // A primary action of the dialog's own look is taken over: disabled while the request runs.
    void ownSubmitButton_isPressedAndDisabledWhileRunning()
    {
        // Handed to the submission in place of the button it would make. There is then no app
        // button to ask for a loading state, and being disabled is what shows the run.
        auto* own = new QPushButton(u"Reddet"_s);
        SavingDialog dialog({}, own);
        QCOMPARE(dialog.submission->submitButton(), own);
        QVERIFY(!dialog.submission->appButton());
        // The replaced button takes the same object name as the default one, so a lookup by that
        // name finds either.
        QCOMPARE(own->objectName(), u"saveButton"_s);
        own->click();
        QCOMPARE(dialog.requests.size(), 1);
        QVERIFY(!own->isEnabled());
        // The button is disabled by now, so the click has no effect and the count stays at 1.
        own->click();
        QCOMPARE(dialog.requests.size(), 1);
        dialog.fail(HttpError::badResponse(500, {}));
        QTRY_VERIFY(own->isEnabled());
    }

    void formField_makesTheDescribedField()
    {
        QWidget parent;
        AppTextField* field = makeFormField({.name = u"ibanField"_s,
                                             .config = {.label = u"IBAN"_s, .maxLength = 34},
                                             .text = u"TR12"_s},
                                            &parent);
        QCOMPARE(field->parentWidget(), &parent);
        QCOMPARE(field->objectName(), u"ibanField"_s);
        QCOMPARE(field->text(), u"TR12"_s);
        // The configuration reached the field: its length limit holds what is typed.
        QTest::keyClicks(field->editor(), QString(40, u'3'));
        // The field starts with the 4 characters of "TR12", so of the 40 typed digits 30 fit
        // before the limit of 34 is reached.
        QCOMPARE(field->text().size(), 34);
    }
};

#include "tst_form_submission.moc"
VELMORA_TEST(TestFormSubmission)
