/*
 * Drives the payment declaration dialog as a resident would, against a scripted service, and
 * checks both what is sent and what stays on screen. Each test scripts its routes, opens the form
 * through open(), changes fields or receipts and submits with press(). The dialog's result arrives
 * in m_outcome, which stays unfinished while the form is open. Without a payment in its inputs the
 * form declares a new one, and with one it sends an edit request. The window and page context are
 * shared by the tests, while the service bench is new for each, so cleanup has to close the form
 * before it drops the bench.
 */
#include "../data/resident_fixtures.h"
#include "await.h"
#include "core/files/file_size_limits.h"
#include "fake_file_dialogs.h"
#include "features/resident/portal/presentation/declare_payment_form.h"
#include "page_context_fixture.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/snack_bar.h"
#include "test_registry.h"
#include "test_values.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::resident_fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// 14 December 2025, as microseconds since the epoch: 1765700000000000.
const QDateTime kDeclareNow = QDateTime::fromMSecsSinceEpoch(1765700000000);

// A real encoded image of 4 by 4 pixels, made in memory so that no image file is needed on disk.
QByteArray declarePng()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before save() can put the PNG's bytes into the array.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The balance is taken as a JSON value, so a test can send it as text ("1250.00") or as a number
// (1250.5).
ResidentUnitModel declareUnit(const QString& id, const QJsonValue& balance)
{
    return ResidentUnitModel::fromJson(with(residentUnit(id), u"balance"_s, balance));
}

// Reads the type of the first part in a multipart body that states one, so the body must contain
// such a header.
QByteArray declareFilePart(const devservice::RecordedRequest& request)
{
    const qsizetype at = request.body.indexOf("Content-Type: ");
    // 14 is the length of "Content-Type: ". With the header at 100 and "image/png" as its value,
    // the line ends at 123, and 123 - 100 - 14 leaves the 9 characters of the type.
    return request.body.mid(at + 14, request.body.indexOf("\r\n", at) - at - 14);
}

} // namespace

// The members are shared by the slots, so a slot must put back what it changes in m_pages or
// m_window; m_bench is replaced by init() and cleanup().
class TestDeclarePaymentForm : public QObject {
    Q_OBJECT

private:
    // Owns the scripted service and the client that the form's repository points to, so it has to
    // outlive an open form.
    std::unique_ptr<RepositoryFixture> m_bench;
    PageContextFixture m_pages;
    QWidget m_window;
    // Set by open(). Tests await it for the result, or check that it is unfinished to show that
    // the dialog stayed open.
    QFuture<DeclarePaymentOutcome> m_outcome;

    // The payment decides the mode: left out, the form declares a payment, and given, it edits
    // that one. The names are fixed, so the tests can expect Mehmet Demir without typing it.
    DeclarePaymentInputs inputs(QList<ResidentUnitModel> units,
                                std::optional<ResidentPaymentModel> payment = std::nullopt)
    {
        return {.repository = ResidentRepository({.client = &m_bench->client(), .company = {}}),
                .units = std::move(units),
                .tenantId = kMarmara,
                .firstName = u"Mehmet"_s,
                .lastName = u"Demir"_s,
                .payment = std::move(payment)};
    }

    DeclarePaymentForm* open(const DeclarePaymentInputs& given)
    {
        m_outcome = showDeclarePaymentDialog(&m_window,
                                             m_pages.context(m_bench->client(), &m_window), given);
        // The form is looked up in the shared window, so one left by an earlier test could be
        // found instead of the new one. The result is null when no form opened.
        auto* form = m_window.findChild<DeclarePaymentForm*>();
        return form;
    }

    // Submits directly instead of clicking the button, so the tests do not depend on where the
    // button is or what its text says.
    void press(DeclarePaymentForm* form) { form->submission()->submit(); }

private slots:
    void initTestCase()
    {
        QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR")));
        // The form's "now": its key, its days and the declaration's time.
        m_pages.now = kDeclareNow;
        // One visible window hosts the dialog, the snack bars and the forms of all tests.
        m_window.resize(1200, 1000);
        m_window.show();
    }
    void init() { m_bench = std::make_unique<RepositoryFixture>(); }
    void cleanup()
    {
        // Tests about validation or a held request end with the form still open. Closing it with
        // an empty outcome keeps it out of the next test's lookup and away from the bench that is
        // about to go.
        for (auto* form : m_window.findChildren<DeclarePaymentForm*>())
            AppModal::close(form, DeclarePaymentOutcome());
        QVERIFY(m_bench->delivered());
        m_bench.reset();
    }

    // Covers the whole path of a new declaration: one post creates the payment, then each receipt
    // is uploaded under the id that came back.
    void declaration_withAPdfAndAPng_declaresOnceThenUploadsEach()
    {
        m_bench->answer("POST", u"/resident/payments"_s, QJsonObject{{u"payment_id"_s, u"pay-1"_s}},
                        201);
        m_bench->answer("POST", u"/finance/payments/{payment}/receipt"_s, residentMedia(), 201);
        DeclarePaymentForm* form = open(inputs({declareUnit(u"u-lale-a-5"_s, u"1250.00"_s)}));
        QVERIFY(form);
        // The key joins the unit's id with the form's time in microseconds, so 1765700000000 ms
        // becomes 1765700000000000. Fixing the clock in initTestCase is what makes it predictable.
        QCOMPARE(form->idempotencyKey(), u"resident-u-lale-a-5-1765700000000000"_s);
        // Days from 1 January five years back up to today.
        QCOMPARE(form->dateField()->firstDate(), QDate(kDeclareNow.date().year() - 5, 1, 1));
        QCOMPARE(form->dateField()->lastDate(), kDeclareNow.date());
        form->addReceipts(
            {{QByteArray("%PDF-1.4 a"), u"dekont.pdf"_s}, {declarePng(), u"ekran.png"_s}});
        QCOMPARE(form->mediaCount(), 2);
        press(form);

        const DeclarePaymentOutcome outcome = await(m_outcome);
        const auto* record = std::get_if<DeclaredPaymentRedirect>(&outcome);
        // Two things are checked here: that the outcome is a redirect, and that the redirect
        // carries a record that can be read below.
        QVERIFY(record && *record);
        QCOMPARE((*record)->tenantId, kMarmara);
        QCOMPARE((*record)->payerFirstName, u"Mehmet"_s);
        QCOMPARE((*record)->payerLastName, u"Demir"_s);
        QCOMPARE((*record)->unitLabel, u"Lale Bahçesi Sitesi · A Blok · No 5"_s);
        QCOMPARE((*record)->amount, lira(125000));
        // The clock stands 20 seconds past a minute. The payment time drops the seconds, while
        // declaredAt below keeps the exact moment.
        QCOMPARE((*record)->paidAt,
                 QDateTime(kDeclareNow.date(),
                           QTime(kDeclareNow.time().hour(), kDeclareNow.time().minute())));
        QCOMPARE((*record)->declaredAt, kDeclareNow);

        const auto& requests = m_bench->service().requests();
        // One declaration and two uploads. The exact count comes first, since a failure here stops
        // the slot before at() reads the list.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(0).path, u"/api/v1/resident/payments"_s);
        QCOMPARE(bodyOf(requests.at(0)).value(u"idempotency_key"_s).toString(),
                 u"resident-u-lale-a-5-1765700000000000"_s);
        QCOMPARE(bodyOf(requests.at(0)).value(u"amount"_s).toString(), u"1250.00"_s);
        QCOMPARE(requests.at(1).path, u"/api/v1/finance/payments/pay-1/receipt"_s);
        // The parts are told apart by their type, which shows that the uploads keep the order in
        // which the receipts were added.
        QCOMPARE(declareFilePart(requests.at(1)), QByteArray("application/pdf"));
        QCOMPARE(requests.at(2).path, u"/api/v1/finance/payments/pay-1/receipt"_s);
        QCOMPARE(declareFilePart(requests.at(2)), QByteArray("image/png"));
    }

    // A receipt above its limit is refused unread and says so, once however many were refused;
    // the receipts picked before and after it stay attached, in the picked order.
    void receiptAboveItsLimit_isRefusedWithItsMessageOnce_andTheOthersStay_data()
    {
        // The plus sign marks a file for the test alone and is cut off before the file is created,
        // so names in the attached column carry none.
        QTest::addColumn<QStringList>("picked"); // "+": a file above the limit
        QTest::addColumn<QStringList>("attached");
        QTest::newRow("small, then too large")
            << QStringList{u"dekont.png"_s, u"+buyuk.pdf"_s} << QStringList{u"dekont.png"_s};
        QTest::newRow("too large, then small")
            << QStringList{u"+buyuk.pdf"_s, u"dekont.png"_s} << QStringList{u"dekont.png"_s};
        // Two refusals in one pick check both that the message appears once and that the kept
        // files close the gaps in order.
        QTest::newRow("two refused among three kept")
            << QStringList{u"a.png"_s, u"+b.pdf"_s, u"c.png"_s, u"+d.pdf"_s, u"e.png"_s}
            << QStringList{u"a.png"_s, u"c.png"_s, u"e.png"_s};
        QTest::newRow("only too large") << QStringList{u"+buyuk.pdf"_s} << QStringList{};
        QTest::newRow("none too large")
            << QStringList{u"a.png"_s, u"b.png"_s} << QStringList{u"a.png"_s, u"b.png"_s};
    }
    void receiptAboveItsLimit_isRefusedWithItsMessageOnce_andTheOthersStay()
    {
        QFETCH(QStringList, picked);
        QFETCH(QStringList, attached);
        auto dialogs = std::make_shared<FakeFileDialogs>();
        // The fake picker must be in the platform before the media button is clicked, since the
        // click is what opens it.
        m_pages.platform.provide<FilePickerPlatform>(dialogs);
        QTemporaryDir folder;
        QStringList paths;
        bool refused = false;
        for (const QString& entry : picked) {
            const bool large = entry.startsWith(u'+');
            refused = refused || large;
            // The QFile lives for one pass of the loop, so its contents are flushed and the file
            // is closed before the form reads it.
            QFile file(folder.filePath(large ? entry.mid(1) : entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte above the limit is the smallest size that must be refused. Resizing sets
            // that length without the test having to write the bytes.
            if (large)
                QVERIFY(file.resize(file_size_limits::kReceiptBytes + 1));
            else
                file.write(declarePng());
            paths.append(file.fileName());
        }

        // Snack bars belong to the shared window and can outlast the row that raised them.
        // Removing them first lets the count below speak for this row alone.
        for (auto* snack : m_window.findChildren<SnackBar*>())
            delete snack;
        DeclarePaymentForm* form = open(inputs({declareUnit(u"u-1"_s, u"1250.00"_s)}));
        QVERIFY(form);
        // Beside the form's own primary action, the media button is outlined.
        QCOMPARE(form->findChild<AppButton*>(u"declareAddMedia"_s)->look(),
                 ActionButton::Look::Outlined);
        form->findChild<AppButton*>(u"declareAddMedia"_s)->click();
        QTRY_VERIFY(dialogs->isOpen());
        dialogs->choose(paths);
        // The refusal is said after every file was read; without one the files arrive together.
        if (refused)
            QTRY_VERIFY(m_window.findChild<SnackBar*>());
        // When only a large file is picked, the expected count is 0, which is also what the form
        // starts with. This check would then pass at once, so the refusal is awaited first.
        QTRY_COMPARE(form->mediaCount(), int(attached.size()));
        QStringList names;
        for (auto* name : form->findChildren<QLabel*>(u"declareMediaName"_s))
            names.append(name->text());
        // Comparing the lists, and not just their sizes, also proves the order in which the names
        // are shown.
        QCOMPARE(names, attached);
        QStringList snacks;
        for (auto* snack : m_window.findChildren<SnackBar*>())
            snacks.append(snack->text());
        QCOMPARE(snacks, refused ? QStringList{u"Dosya çok büyük. En fazla 10 MB boyutunda bir "
                                               u"dosya seçin."_s}
                                 : QStringList{});
        for (auto* snack : m_window.findChildren<SnackBar*>())
            delete snack;
        // The page context outlives this test, so the fake picker is taken out again.
        m_pages.platform.provide<FilePickerPlatform>(nullptr);
    }

    // The form has to remember how far it came: the declaration and the first receipt are done, so
    // a second press continues at the receipt that failed.
    void failedSecondUpload_showsTheMessage_andTheResendUploadsOnlyTheRest()
    {
        m_bench->answer("POST", u"/resident/payments"_s, QJsonObject{{u"payment_id"_s, u"pay-1"_s}},
                        201);
        int uploads = 0;
        m_bench->service().handle(
            "POST", u"/finance/payments/{payment}/receipt"_s,
            [&uploads](const devservice::RecordedRequest&, devservice::Responder responder) {
                // The second upload is refused and the later ones succeed, so the first press
                // fails halfway and the next one goes through.
                if (++uploads == 2)
                    responder.json(QJsonObject{{u"detail"_s, u"Dosya çok büyük."_s}}, 422);
                else
                    responder.json(residentMedia(), 201);
            });
        DeclarePaymentForm* form = open(inputs({declareUnit(u"u-lale-a-5"_s, u"1250.00"_s)}));
        form->addReceipts(
            {{QByteArray("%PDF-1.4 a"), u"dekont.pdf"_s}, {declarePng(), u"ekran.png"_s}});
        press(form);
        QTRY_VERIFY(!form->submission()->isRunning());
        QCOMPARE(form->submission()->errorLine()->message(),
                 std::optional<QString>(u"Dosya çok büyük."_s));
        // A failed upload keeps the dialog open, although the payment itself already exists.
        QVERIFY(!m_outcome.isFinished());

        press(form);
        QVERIFY(std::holds_alternative<DeclaredPaymentRedirect>(await(m_outcome)));
        QCOMPARE(m_bench->service().requestsTo("POST", u"/resident/payments"_s).size(), 1);
        const auto receipts =
            m_bench->service().requestsTo("POST", u"/finance/payments/pay-1/receipt"_s);
        // Three uploads in all: the PDF, the refused PNG and the PNG again. A fourth would mean
        // that the PDF was sent twice.
        QCOMPARE(receipts.size(), 3);
        QCOMPARE(declareFilePart(receipts.at(2)), QByteArray("image/png"));
    }

    // An idempotency key lets a server recognise a repeated request. The resend must therefore
    // carry the first key and not one made for the second press.
    void failedDeclaration_isSentAgainWithTheSameKey()
    {
        int declarations = 0;
        m_bench->service().handle(
            "POST", u"/resident/payments"_s,
            [&declarations](const devservice::RecordedRequest&, devservice::Responder responder) {
                if (++declarations == 1)
                    responder.detail(503, u"Servis bakımda."_s);
                else
                    responder.json(QJsonObject{{u"payment_id"_s, u"pay-1"_s}}, 201);
            });
        DeclarePaymentForm* form = open(inputs({declareUnit(u"u-lale-a-5"_s, u"1250.00"_s)}));
        press(form);
        QTRY_VERIFY(form->submission()->errorLine()->message().has_value());
        // The message alone is not enough to go on: the submission must have stopped running
        // before it is pressed again.
        QTRY_VERIFY(!form->submission()->isRunning());
        press(form);
        QVERIFY(std::holds_alternative<DeclaredPaymentRedirect>(await(m_outcome)));
        const auto sent = m_bench->service().requestsTo("POST", u"/resident/payments"_s);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(bodyOf(sent.at(0)).value(u"idempotency_key"_s),
                 bodyOf(sent.at(1)).value(u"idempotency_key"_s));
    }

    // The errors column holds three texts in the order first name, last name, amount. A null
    // string stands for a field without an error.
    void validation_namesEachFieldsRule_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("blank names")
            << u"  "_s << u""_s << u"100"_s
            << QStringList{u"Sakin adı zorunludur."_s, u"Sakin soyadı zorunludur."_s, QString()};
        // Trimming whitespace does not remove these characters, so a name made of them looks empty
        // but has a length. The form must treat it like a blank one.
        QTest::newRow("names of invisible characters")
            << u"\u200B\u200B"_s << u"\uFEFF\u3164"_s << u"100"_s
            << QStringList{u"Sakin adı zorunludur."_s, u"Sakin soyadı zorunludur."_s, QString()};
        QTest::newRow("empty amount") << u"A"_s << u"B"_s << u""_s
                                      << QStringList{QString(), QString(), u"Tutar zorunludur"_s};
        // Zero is a readable number but not a payable amount, so its message differs from the one
        // for an empty field.
        QTest::newRow("zero amount")
            << u"A"_s << u"B"_s << u"0"_s
            << QStringList{QString(), QString(), u"Geçerli bir tutar girin."_s};
    }
    void validation_namesEachFieldsRule()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, amount);
        QFETCH(QStringList, errors);
        // The unit's balance is zero and the three fields are overwritten below, so the row alone
        // decides which rules fail.
        DeclarePaymentForm* form = open(inputs({declareUnit(u"u-1"_s, u"0.00"_s)}));
        form->firstNameField()->setText(first);
        form->lastNameField()->setText(last);
        form->amountField()->setText(amount);
        press(form);
        // A field without an error gives an empty optional, which value_or turns into the null
        // string used in the table.
        QCOMPARE(form->firstNameField()->errorText().value_or(QString()), errors.at(0));
        QCOMPARE(form->lastNameField()->errorText().value_or(QString()), errors.at(1));
        QCOMPARE(form->amountField()->errorText().value_or(QString()), errors.at(2));
        // The bench is given time to settle first, so that a request sent by mistake would be seen
        // by the check after it.
        QVERIFY(m_bench->settle());
        QVERIFY(m_bench->service().requests().isEmpty());
    }

    // The same balance is written in two ways, and the form must read both back as one amount:
    // "1250.50" on opening and "1.250,50" after a unit is chosen.
    void balance_opensInPointForm_andAChosenUnitWritesItTheTurkishWay()
    {
        m_bench->answer("POST", u"/resident/payments"_s, QJsonObject{{u"payment_id"_s, u"pay-1"_s}},
                        201);
        DeclarePaymentForm* form =
            open(inputs({declareUnit(u"u-1"_s, 1250.5), declareUnit(u"u-2"_s, 1250.5)}));
        QCOMPARE(form->amountField()->text(), u"1250.50"_s);
        form->chooseUnit(u"u-2"_s);
        QCOMPARE(form->amountField()->text(), u"1.250,50"_s);
        press(form);
        await(m_outcome);
        const auto sent = bodyOf(m_bench->service().last());
        // The point in "1.250,50" separates thousands and the comma decimals. The service gets the
        // point form, whatever the field shows.
        QCOMPARE(sent.value(u"amount"_s).toString(), u"1250.50"_s);
        QCOMPARE(sent.value(u"unit_id"_s).toString(), u"u-2"_s);
    }

    // Follows an edit through a failed upload: the edit request is made on the first press, and
    // the second press must reuse it and send just the file.
    void editMode_removedReceipts_andAFailedUpload_makeOneEditRequest()
    {
        QJsonObject payment = residentPayment();
        // No unit given to the form has this id, which sets up the case of a resident who no
        // longer sees the unit paid for.
        payment.insert(u"unit_id"_s, u"u-gone"_s);
        payment.insert(u"receipts"_s,
                       QJsonArray{residentMedia(u"rc-1"_s), residentMedia(u"rc-2"_s)});
        m_bench->answer("POST", u"/finance/payments/{payment}/edit-requests"_s,
                        residentEditRequest(), 201);
        int uploads = 0;
        m_bench->service().handle(
            "POST", u"/finance/payments/{payment}/edit-requests/{r}/media"_s,
            [&uploads](const devservice::RecordedRequest&, devservice::Responder responder) {
                // The first upload fails and the next one succeeds, so the edit request already
                // exists when the form reports the error.
                if (++uploads == 1)
                    responder.detail(503, u"Servis bakımda."_s);
                else
                    responder.json(residentMedia(u"em-1"_s), 201);
            });
        DeclarePaymentForm* form =
            open(inputs({declareUnit(u"u-1"_s, u"0.00"_s), declareUnit(u"u-2"_s, u"0.00"_s)},
                        ResidentPaymentModel::fromJson(payment, kNow)));
        // The payment's unit is no longer listed: the picker shows the first, the payment's
        // unit is what is sent.
        QCOMPARE(form->unitPicker()->currentIndex(), 0);
        QCOMPARE(form->selectedUnit(), u"u-gone"_s);
        // The receipts already on the payment count as media, before a new file is added.
        QCOMPARE(form->mediaCount(), 2);
        // Both old receipts are taken off, so the new image is the one file left to send.
        form->removeKeptReceipt(u"rc-1"_s);
        form->removeKeptReceipt(u"rc-2"_s);
        form->addReceipts({{declarePng(), u"yeni.png"_s}});
        press(form);
        QTRY_VERIFY(form->submission()->errorLine()->message().has_value());
        QTRY_VERIFY(!form->submission()->isRunning());
        press(form);
        QVERIFY(std::holds_alternative<EditRequestSent>(await(m_outcome)));
        const auto requests =
            m_bench->service().requestsTo("POST", u"/finance/payments/pay-1/edit-requests"_s);
        QCOMPARE(requests.size(), 1);
        // An empty list must be sent as such. A field left out would read as undefined here and
        // fail the comparison.
        QCOMPARE(bodyOf(requests.first()).value(u"kept_receipt_ids"_s), QJsonValue(QJsonArray()));
        QCOMPARE(bodyOf(requests.first()).value(u"proposed_unit_id"_s).toString(), u"u-gone"_s);
        // Two uploads are the refused one and its repeat; the edit request itself was counted once
        // above.
        QCOMPARE(uploads, 2);
    }

    void clickOutside_whileSending_isIgnored()
    {
        // The route takes the post but does not answer, which keeps the submission running for the
        // rest of the test.
        m_bench->service().hang("POST", u"/resident/payments"_s);
        DeclarePaymentForm* form = open(inputs({declareUnit(u"u-1"_s, u"100.00"_s)}));
        press(form);
        // Proves that the submission is under way before the dialog is dismissed, since an idle
        // form would make the checks below meaningless.
        QVERIFY(form->submission()->isRunning());
        AppModal::dismiss(form);
        QVERIFY(m_bench->delivered()); // the post is out and held
        // An unfinished outcome and a form still in the window together show that the dismissal
        // had no effect.
        QVERIFY(!m_outcome.isFinished());
        QVERIFY(m_window.findChild<DeclarePaymentForm*>());
    }
};

VELMORA_TEST(TestDeclarePaymentForm)

#include "tst_declare_payment_form.moc"
