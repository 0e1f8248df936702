/*
 * Opens a DeclaredPaymentsView on a scripted service and checks what it sends, and what its cards,
 * chips, dialogs and snack bars then show. The helpers build the JSON that ViewFixture scripts
 * before it opens the view, so a test starts with one load already made. A test then presses
 * buttons by object name, waits for the request or text this should bring, and compares recorded
 * queries and bodies with the expected ones. Counts of list requests run through the tests as
 * proof that something did or did not reload. Queries are compared as ordered pairs, so the order
 * of parameters matters too.
 */
#include "await.h"
#include "dialog_probe.h"
#include "features/tenant/payments/presentation/declared_payments_view.h"
#include "features/tenant/payments/presentation/payment_card.h"
#include "features/tenant/payments/presentation/reject_payment_dialog.h"
#include "machine_zone.h"
#include "page_fixture.h"
#include "payment_review_fixtures.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "snack_recorder.h"
#include "test_registry.h"
#include "test_values.h"
#include "themed_application.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// Scripted as the active company, put first in the expected queries and written into the redirect
// record. A test that needs another company passes its own id to setArguments.
const QString kDeclaredPaymentsViewCompany = u"t-marmara"_s;
const QString kDeclaredPaymentsViewList = u"/dues/payments"_s;
// Apart from the list path, so that loads() counts list requests alone although a load asks for
// both.
const QString kDeclaredPaymentsViewSummary = u"/dues/payments/summary"_s;

// A payment of `id` in `status`, with its receipt or without, with a pending edit request or not.
QJsonObject payment(const QString& id, const QString& status = u"PENDING_REVIEW"_s,
                    bool receipt = true, bool editRequestPending = false)
{
    // Starts from the shared review JSON and overrides the parts that decide which buttons and
    // panels a card gets.
    QJsonObject json = paymentReview(id);
    json.insert(u"status"_s, status);
    json.insert(u"has_receipt"_s, receipt);
    // The array follows has_receipt, so the flag and the files never contradict each other: one
    // file with a receipt, none without.
    json.insert(u"receipts"_s, receipt ? QJsonArray{paymentMedia()} : QJsonArray{});
    json.insert(u"has_pending_edit_request"_s, editRequestPending);
    // The request goes in together with its flag; without one the key stays present and holds JSON
    // null.
    json.insert(u"pending_edit_request"_s, editRequestPending ? QJsonValue(editRequest()) : kNull);
    // Emptied so that the archive panel stays away unless a test puts versions in itself.
    json.insert(u"archived_versions"_s, QJsonArray{});
    return json;
}

// The edit request and rejection counts decide whether their summary parts appear. The other
// figures stay those of declarationSummary(), which is where the 4 pending and 12 approved in the
// chip texts come from.
QJsonObject summaryWith(int editRequests, int rejected = 2)
{
    QJsonObject json = declarationSummary();
    json.insert(u"pending_edit_request_count"_s, editRequests);
    json.insert(u"rejected_count"_s, rejected);
    return json;
}

// Takes its pairs by value because it changes them. The company goes to the front, so a filter's
// own parameters begin at index 1, which the tests reading at(1) and at(2) rely on.
QueryPairs listQuery(QueryPairs own)
{
    own.prepend({u"tenant_id"_s, kDeclaredPaymentsViewCompany});
    return own;
}

// Built at start-up from the company constant, so it has to stay below that constant in this file.
// It is the expected query of the first load, of the edit request filter and of a blank search.
const QueryPairs kAllQuery = listQuery(
    {{u"only_declared"_s, u"true"_s}, {u"pending_only"_s, u"false"_s}, {u"limit"_s, u"100"_s}});

// Makes a new record on each call. The redirect test keeps one to hand it over twice, and calls
// again with another first name when it needs a different record.
DeclaredPaymentRedirect redirect(const QString& first)
{
    auto record = std::make_shared<DeclaredPaymentRedirectInfo>();
    record->tenantId = kDeclaredPaymentsViewCompany;
    record->payerFirstName = first;
    record->payerLastName = u"Demir"_s;
    record->unitLabel = u"Lale Bahçesi Sitesi · A Blok / 5"_s;
    // The amount is in kurus: 125000 / 100 is 1250, which the banner shows as ₺1.250,00.
    record->amount = Money::fromKurus(125000);
    // Without a zone given, QDateTime takes these as local time; the banner is expected to show
    // them as 11.12.2026 09:42 and 10:05.
    record->paidAt = QDateTime(QDate(2026, 12, 11), QTime(9, 42));
    record->declaredAt = QDateTime(QDate(2026, 12, 11), QTime(10, 5));
    return record;
}

// The view on its own window, in a scrolling area as the finance centre holds it, against the
// scripted service.
struct ViewFixture : PageFixture<DeclaredPaymentsView> {
    RecordingPdfViews pdfViews;
    // A reference to the base's pointer and not a copy of it, so it follows whatever page is set
    // to when the fixture opens.
    DeclaredPaymentsView*& view = page;

    // By default pay-1 awaits review with an edit request and pay-2 is approved, and the summary's
    // one edit request agrees with that list. An empty record means no redirect, hence no banner.
    explicit ViewFixture(QJsonArray payments = {payment(u"pay-1"_s, u"PENDING_REVIEW"_s, true,
                                                        true),
                                                payment(u"pay-2"_s, u"APPROVED"_s)},
                         QJsonObject summary = summaryWith(1), DeclaredPaymentRedirect record = {})
    {
        // The company and both answers are set before open(), because the view loads as it opens
        // and would otherwise ask for paths that have no answer yet.
        repo.activeTenant().set(kDeclaredPaymentsViewCompany);
        repo.answer("GET", kDeclaredPaymentsViewList, payments);
        repo.answer("GET", kDeclaredPaymentsViewSummary, summary);
        window.resize(1200, 860);
        PageFixture::open({{&repo.client(), kDeclaredPaymentsViewCompany}, std::move(record)},
                          pdfViews, context().clock());
    }

    // Includes the load made on opening: 1 right after construction, 2 after one filter change. It
    // rises when a request is recorded, not when its answer has been shown, so tests that read
    // cards also wait for the load to end.
    qsizetype loads() { return repo.service().requestsTo("GET", kDeclaredPaymentsViewList).size(); }
    QueryPairs lastListQuery()
    {
        // Needs at least one recorded list request, since last() on an empty list is not allowed;
        // the opening load provides it.
        return repo.service().requestsTo("GET", kDeclaredPaymentsViewList).last().query;
    }
    // False for a missing parent or widget as well as for a hidden one, so a negative check
    // accepts either way of leaving a button out. isHidden() looks at the widget's own state, so a
    // hidden ancestor does not count.
    bool shows(QWidget* parent, const QString& name) const
    {
        auto* widget = parent ? parent->findChild<QWidget*>(name) : nullptr;
        return widget && !widget->isHidden();
    }
    void click(QWidget* parent, const QString& name) const { testing::pressButton(parent, name); }
    // Chooses a filter and waits for its load.
    void choose(const QString& chip)
    {
        // Counted before the press, so the wait cannot be met by an earlier load. Both conditions
        // are needed: the new request must have gone out, and its loading must have ended before
        // the cards are read. A chip that is already chosen sends nothing, so this would time out
        // on it.
        const qsizetype before = loads();
        click(view, chip);
        waitUntil([&] { return loads() > before && !view->load().isLoading(); },
                  "the filter did not load");
    }
    // The chip texts with a tick after the checked one, so a single comparison covers order,
    // counts, missing chips and the choice.
    QStringList chips() const
    {
        QStringList names;
        for (auto* chip : view->findChildren<ChoicePill*>())
            names.append(chip->text() + (chip->isChecked() ? u" ✓"_s : QString()));
        return names;
    }
    QStringList cardIds() const
    {
        QStringList ids;
        for (PaymentCard* card : view->cards())
            ids.append(card->payment().id);
        return ids;
    }
    // An empty object when nothing was posted, so that a test fails in its comparison and does not
    // read past an empty list.
    QJsonObject lastBody(const QString& path)
    {
        const auto posts = repo.service().requestsTo("POST", path);
        return posts.isEmpty() ? QJsonObject() : posts.last().json().toObject();
    }
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Tests build their own ViewFixture, so scripted
// answers and request counts do not carry over from one to the next.
class TestDeclaredPaymentsView : public QObject {
    Q_OBJECT

    // The texts below are of Istanbul's wall clock: the machine is set to it for this object.
    std::optional<MachineZone> m_zone;

private slots:
    // Runs once before the tests, so the zone and theme are in place before a view is built. The
    // optional lets cleanupTestCase end the zone at a set moment, without waiting for this object
    // to be destroyed.
    void initTestCase()
    {
        m_zone.emplace(kIstanbulMachineZone);
        applyThemeForTest();
    }
    void cleanupTestCase() { m_zone.reset(); }

    void load_asksForFiguresAndListTogether_andShowsThem()
    {
        ViewFixture f;
        QCOMPARE(f.lastListQuery(), kAllQuery);
        // The summary gets neither pending_only nor limit: its figures cover all declared
        // payments, whatever the list is narrowed to.
        QCOMPARE(f.repo.service().requestsTo("GET", kDeclaredPaymentsViewSummary).last().query,
                 listQuery({{u"only_declared"_s, u"true"_s}}));
        QCOMPARE(f.cardIds(), (QStringList{u"pay-1"_s, u"pay-2"_s}));
        // The chip for all payments carries no count; the others take theirs from the summary and
        // not from the two listed payments.
        QCOMPARE(f.chips(),
                 (QStringList{u"Tümü ✓"_s, u"Bekleyenler (4)"_s, u"Düzenleme Talepleri (1)"_s,
                              u"Onaylananlar (12)"_s, u"Reddedilenler (2)"_s}));
        QWidget* pending = findNamed(&f.window, u"pendingSummary"_s);
        QCOMPARE(labelText(pending, u"summaryAmount"_s), u"₺5.100,00"_s);
        QCOMPARE(labelText(pending, u"summaryCount"_s), u"4 bildirim"_s);
        QCOMPARE(labelText(pending, u"summaryCaption"_s), u"1 dekont bekleniyor"_s);
        QCOMPARE(labelText(findNamed(&f.window, u"editRequestSummary"_s), u"summaryCount"_s),
                 u"1 talep"_s);
        QVERIFY(labelText(findNamed(&f.window, u"rejectedNotice"_s), u"noticeText"_s)
                    .startsWith(u"2 adet ödeme bildirimi reddedilmiş durumda."_s));
        // The banner must not exist at all without a record, whereas the empty state exists and is
        // merely hidden.
        QVERIFY(!f.window.findChild<QWidget*>(u"paymentRedirectBanner"_s));
        QVERIFY(findNamed(&f.window, u"paymentsEmptyState"_s)->isHidden());
    }

    void summary_withoutEditRequestsOrRejections_leavesTheirPartsOut()
    {
        QJsonObject summary = summaryWith(0, 0);
        // With receipts awaited, the caption gives their number, as in "1 dekont bekleniyor"; at
        // zero it falls back to the plain text checked below.
        summary.insert(u"pending_receipt_count"_s, 0);
        ViewFixture f({payment(u"pay-1"_s)}, summary);
        // These parts are looked up as missing and not as hidden, so the view has to leave them
        // unbuilt when their count is zero.
        QVERIFY(!f.window.findChild<QWidget*>(u"editRequestSummary"_s));
        QVERIFY(!f.window.findChild<QWidget*>(u"rejectedNotice"_s));
        QVERIFY(!f.window.findChild<QWidget*>(u"filterChip-editRequests"_s));
        QCOMPARE(labelText(findNamed(&f.window, u"pendingSummary"_s), u"summaryCaption"_s),
                 u"İnceleme bekliyor"_s);
    }

    void filters_sendPendingOnlyAndStatusAsTheySay_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QueryPairs>("query");
        QTest::newRow("Bekleyenler") << u"filterChip-pending"_s
                                     << listQuery({{u"only_declared"_s, u"true"_s},
                                                   {u"pending_only"_s, u"true"_s},
                                                   {u"limit"_s, u"100"_s}});
        // The service is asked for the same list as with no filter; the flagged payments are
        // picked out of the answer by the view.
        QTest::newRow("Düzenleme Talepleri") << u"filterChip-editRequests"_s << kAllQuery;
        // The status goes straight after the company, and pending_only is still sent, as false.
        QTest::newRow("Onaylananlar") << u"filterChip-approved"_s
                                      << listQuery({{u"status"_s, u"APPROVED"_s},
                                                    {u"only_declared"_s, u"true"_s},
                                                    {u"pending_only"_s, u"false"_s},
                                                    {u"limit"_s, u"100"_s}});
        QTest::newRow("Reddedilenler") << u"filterChip-rejected"_s
                                       << listQuery({{u"status"_s, u"REJECTED"_s},
                                                     {u"only_declared"_s, u"true"_s},
                                                     {u"pending_only"_s, u"false"_s},
                                                     {u"limit"_s, u"100"_s}});
    }
    void filters_sendPendingOnlyAndStatusAsTheySay()
    {
        QFETCH(QString, chip);
        QFETCH(QueryPairs, query);
        ViewFixture f;
        f.choose(chip);
        // One load on opening and one for the filter.
        QCOMPARE(f.loads(), 2);
        QCOMPARE(f.lastListQuery(), query);
        QVERIFY(findNamed<ChoicePill>(&f.window, chip)->isChecked());
        QVERIFY(!findNamed<ChoicePill>(&f.window, u"filterChip-all"_s)->isChecked());
        // Pressing the chosen chip again changes nothing.
        f.click(f.view, chip);
        // Pressed with click() and not choose(), which would wait for a load that must not come.
        // The count is read after settling, so that a stray request has had time to show up.
        QVERIFY(f.repo.settle());
        QCOMPARE(f.loads(), 2);
    }

    void editRequestFilter_keepsOnlyFlaggedPayments()
    {
        // The answer holds all three payments. pay-1 and pay-3 differ in status but both carry an
        // edit request, so the flag decides and the status does not.
        ViewFixture f({payment(u"pay-1"_s, u"PENDING_REVIEW"_s, true, true),
                       payment(u"pay-2"_s, u"APPROVED"_s),
                       payment(u"pay-3"_s, u"REJECTED"_s, true, true)});
        f.choose(u"filterChip-editRequests"_s);
        QCOMPARE(f.cardIds(), (QStringList{u"pay-1"_s, u"pay-3"_s}));
        QCOMPARE(f.view->filter(), DeclaredPaymentFilter::EditRequests);
    }

    void search_goesOnEnter_trimmed_andSpacesSendNone()
    {
        ViewFixture f;
        auto* field = findNamed<AppTextField>(&f.window, u"paymentSearchField"_s);
        auto* clear = findNamed<QWidget>(&f.window, u"clearPaymentSearch"_s);
        QVERIFY(clear->isHidden());
        // Three spaces are enough to bring up the clear button, which goes by the raw text, while
        // the query goes by the trimmed text and so carries no search at all.
        QTest::keyClicks(field->editor(), u"   "_s);
        QVERIFY(f.repo.settle());
        QCOMPARE(f.loads(), 1); // typing alone sends nothing
        QVERIFY(!clear->isHidden());
        QTest::keyClick(field->editor(), Qt::Key_Return);
        // Enter loads again even though the trimmed search is empty; only the search parameter is
        // left out.
        QTRY_COMPARE(f.loads(), 2);
        QCOMPARE(f.lastListQuery(), kAllQuery);
        QVERIFY(f.loadSettled());

        // The spaces around the word must be gone from the query: " Demir " is sent as "Demir".
        field->setText(u" Demir "_s);
        QTest::keyClick(field->editor(), Qt::Key_Return);
        QTRY_COMPARE(f.loads(), 3);
        QCOMPARE(f.lastListQuery(), listQuery({{u"search"_s, u"Demir"_s},
                                               {u"only_declared"_s, u"true"_s},
                                               {u"pending_only"_s, u"false"_s},
                                               {u"limit"_s, u"100"_s}}));
        QVERIFY(f.loadSettled());

        // The search stays with another filter, and the clear button empties it and loads.
        f.choose(u"filterChip-pending"_s);
        // The pending filter sends no status, so the search follows the company directly. With a
        // status it moves to index 2, as in the redirect test.
        QCOMPARE(f.lastListQuery().at(1), (std::pair{u"search"_s, u"Demir"_s}));
        f.click(field, u"clearPaymentSearch"_s);
        // The fifth load: opening, blank Enter, "Demir", the pending filter and now the clear
        // button, which loads without Enter.
        QTRY_COMPARE(f.loads(), 5);
        QCOMPARE(field->text(), QString());
        QVERIFY(clear->isHidden());
        QVERIFY(!f.lastListQuery().contains(std::pair{u"search"_s, u"Demir"_s}));
    }

    void emptyState_saysWhatTheFilterFound_data()
    {
        // The title is the same under both filters; only the message depends on the chip.
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("message");
        QTest::newRow("Bekleyenler") << u"filterChip-pending"_s
                                     << u"İnceleme bekleyen yeni bir ödeme bildirimi bulunmuyor."_s;
        QTest::newRow("Onaylananlar")
            << u"filterChip-approved"_s << u"Seçili filtreye uygun ödeme bildirimi kaydı yok."_s;
    }
    void emptyState_saysWhatTheFilterFound()
    {
        QFETCH(QString, chip);
        QFETCH(QString, message);
        ViewFixture f;
        // Replaces the list answer after the opening load, so the two cards shown first must also
        // disappear when the filter finds nothing.
        f.repo.answer("GET", kDeclaredPaymentsViewList, QJsonArray{});
        f.choose(chip);
        auto* empty = findNamed<TenantEmptyState>(&f.window, u"paymentsEmptyState"_s);
        QVERIFY(!empty->isHidden());
        QCOMPARE(empty->title(), u"Ödeme bildirimi bulunamadı"_s);
        QCOMPARE(empty->message(), message);
        QVERIFY(f.view->cards().isEmpty());
    }

    void approval_isOfferedOnlyWithAReceipt()
    {
        // Both payments have the same status and differ in the receipt alone, so that is what
        // decides about approval. Rejecting stays possible without one.
        ViewFixture f({payment(u"pay-1"_s, u"PENDING_RECEIPT"_s, true),
                       payment(u"pay-2"_s, u"PENDING_RECEIPT"_s, false)});
        QVERIFY(f.shows(f.view->card(u"pay-1"_s), u"approvePayment"_s));
        QVERIFY(f.shows(f.view->card(u"pay-1"_s), u"rejectPayment"_s));
        QVERIFY(!f.shows(f.view->card(u"pay-2"_s), u"approvePayment"_s));
        QVERIFY(f.shows(f.view->card(u"pay-2"_s), u"rejectPayment"_s));
        QVERIFY(!f.shows(f.view->card(u"pay-2"_s), u"viewReceipt"_s));
    }

    void approve_asksFirst_thenSendsSaysAndReloads_data()
    {
        // Confirming gives one review and a second load; cancelling gives no review and leaves the
        // opening load as the only one.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("reviews");
        QTest::addColumn<int>("loads");
        QTest::newRow("Onayla ve Borçtan Düş") << u"confirmApproval"_s << 1 << 2;
        QTest::newRow("Vazgeç") << u"cancelPrompt"_s << 0 << 1;
    }
    void approve_asksFirst_thenSendsSaysAndReloads()
    {
        QFETCH(QString, answer);
        QFETCH(int, reviews);
        QFETCH(int, loads);
        ViewFixture f;
        const QString review = u"/finance/payments/pay-1/review"_s;
        f.repo.answer("POST", review, paymentReview());
        f.click(f.view->card(u"pay-1"_s), u"approvePayment"_s);
        AppModal* prompt = modalTitled(f.window, u"Ödemeyi Onayla"_s);
        QVERIFY(prompt);
        QCOMPARE(labelText(prompt, u"promptText"_s),
                 u"Mehmet Demir (A Blok / 5) sakinine ait ₺1.250,00 tutarındaki ödemeyi onaylamak "
                 u"istiyor musunuz?\n\nOnaylanan ödeme açık borçlara mahsup edilecek, borç "
                 u"bakiyesi düşecek ve sakine bildirim iletilecektir."_s);
        f.click(prompt, answer);
        // For the cancelled prompt this holds at once, so it proves little there. The settling
        // below gives a wrongly sent review time to arrive before the reviews are counted.
        QTRY_COMPARE(f.loads(), loads);
        QVERIFY(f.loadSettled());
        QVERIFY(f.repo.settle());
        QCOMPARE(f.repo.service().requestsTo("POST", review).size(), reviews);
        if (reviews) {
            // The whole body is compared, so an approval must not carry a rejection reason, not
            // even an empty one.
            QCOMPARE(f.lastBody(review), (QJsonObject{{u"approve"_s, true}}));
            QCOMPARE(f.repo.service().requestsTo("POST", review).last().hasQuery(u"tenant_id"_s),
                     false);
            QCOMPARE(f.snacks.last(), u"A Blok / 5 ödemesi onaylandı ve borçtan düşüldü."_s);
        }
        QTRY_VERIFY(!f.view->isBusy(u"pay-1"_s));
        // The scripted list still gives pay-1 as awaiting review, so once the payment is released
        // and reloaded its approve button has to be back.
        QVERIFY(f.shows(f.view->card(u"pay-1"_s), u"approvePayment"_s));
    }

    void reject_refusesABlankReason_thenSendsTheTrimmedOne()
    {
        ViewFixture f;
        const QString review = u"/finance/payments/pay-1/review"_s;
        f.repo.answer("POST", review, paymentReview());
        f.click(f.view->card(u"pay-1"_s), u"rejectPayment"_s);
        auto* form = findNamed<RejectPaymentForm>(&f.window, u"rejectPaymentForm"_s);
        QVERIFY(form);
        AppModal* dialog = modalTitled(f.window, u"Ödeme Bildirimini Reddet"_s);
        QCOMPARE(dialog->maxWidth(), 520);
        QVERIFY(!form->reasonField()->errorText()); // checked only when "Reddet" is pressed
        // Spaces count as no reason: the error appears, the form stays open and nothing is posted.
        form->reasonField()->setText(u"   "_s);
        form->rejectButton()->click();
        QCOMPARE(form->reasonField()->errorText(),
                 std::optional(u"Lütfen bir red gerekçesi giriniz."_s));
        QVERIFY(f.repo.settle());
        // Looked up again before the form is used further, because the pointer would dangle had
        // the dialog closed on the refused attempt.
        QVERIFY(f.window.findChild<RejectPaymentForm*>(u"rejectPaymentForm"_s));
        QVERIFY(f.repo.service().requestsTo("POST", review).isEmpty());

        form->reasonField()->setText(u"  Dekont okunamıyor. "_s);
        form->rejectButton()->click();
        QTRY_COMPARE(f.repo.service().requestsTo("POST", review).size(), 1);
        // The reason arrives trimmed: "  Dekont okunamıyor. " becomes "Dekont okunamıyor."
        QCOMPARE(
            f.lastBody(review),
            (QJsonObject{{u"approve"_s, false}, {u"rejection_reason"_s, u"Dekont okunamıyor."_s}}));
        QTRY_COMPARE(f.snacks.last(),
                     u"A Blok / 5 ödeme bildirimi reddedildi ve sakine iletildi."_s);
        QTRY_COMPARE(f.loads(), 2);
    }

    void reject_leftWithoutAReason_sendsNothing()
    {
        ViewFixture f;
        f.click(f.view->card(u"pay-1"_s), u"rejectPayment"_s);
        // Searched from the form's window and not from the form, so the button is found even if it
        // lies in the dialog outside the form.
        f.click(findNamed(&f.window, u"rejectPaymentForm"_s)->window(), u"cancelRejection"_s);
        // Waited for because the form may go only after the event loop has run; then the absence
        // of a review and of a reload is checked.
        QTRY_VERIFY(!f.window.findChild<QWidget*>(u"rejectPaymentForm"_s));
        QVERIFY(f.repo.settle());
        QVERIFY(f.repo.service().requestsTo("POST", u"/finance/payments/pay-1/review"_s).isEmpty());
        QCOMPARE(f.loads(), 1);
    }

    void editRequestDecisions_sendTheirBodies_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("snack");
        QTest::newRow("accept")
            << u"acceptEditRequest"_s << u"Düzenleme Talebini Kabul Et"_s << QString()
            << u"confirmEditAcceptance"_s << QJsonObject{{u"approve"_s, true}}
            << u"Düzenleme talebi kabul edildi. Eski kayıt arşivlendi ve bildirim güncellendi."_s;
        // Unlike the rejection of a payment, a blank explanation does not stop the refusal: two
        // spaces are replaced by a fixed reason, so the body always has one in the refusing rows.
        QTest::newRow("refuse without an explanation")
            << u"refuseEditRequest"_s << u"Düzenleme Talebini Reddet"_s << u"  "_s
            << u"confirmEditRefusal"_s
            << QJsonObject{{u"approve"_s, false},
                           {u"rejection_reason"_s, u"Yönetim tarafından reddedildi."_s}}
            << u"Düzenleme talebi reddedildi. Mevcut ödeme bildirimi korundu."_s;
        QTest::newRow("refuse with an explanation")
            << u"refuseEditRequest"_s << u"Düzenleme Talebini Reddet"_s
            << u" Dekont tarihi tutmuyor. "_s << u"confirmEditRefusal"_s
            << QJsonObject{{u"approve"_s, false},
                           {u"rejection_reason"_s, u"Dekont tarihi tutmuyor."_s}}
            << u"Düzenleme talebi reddedildi. Mevcut ödeme bildirimi korundu."_s;
    }
    void editRequestDecisions_sendTheirBodies()
    {
        QFETCH(QString, button);
        QFETCH(QString, prompt);
        QFETCH(QString, typed);
        QFETCH(QString, confirm);
        QFETCH(QJsonObject, body);
        QFETCH(QString, snack);
        ViewFixture f;
        const QString review = u"/finance/payments/pay-1/edit-requests/er-1/review"_s;
        f.repo.answer("POST", review, editRequest());
        f.click(f.view->card(u"pay-1"_s), button);
        AppModal* dialog = modalTitled(f.window, prompt);
        QVERIFY(dialog);
        // The acceptance prompt has no such field, so the typed text is used for the refusing rows
        // alone.
        if (auto* explanation = dialog->findChild<AppTextField*>(u"refusalExplanation"_s))
            explanation->setText(typed);
        f.click(dialog, confirm);
        QTRY_COMPARE(f.repo.service().requestsTo("POST", review).size(), 1);
        QCOMPARE(f.lastBody(review), body);
        QTRY_COMPARE(f.snacks.last(), snack);
        // The list loads again after either decision, since both change what the cards should
        // show.
        QTRY_COMPARE(f.loads(), 2);
        QTRY_VERIFY(!f.view->isBusy(u"pay-1"_s));
    }

    void acceptPrompt_saysWhatWillHappen()
    {
        ViewFixture f;
        f.click(f.view->card(u"pay-1"_s), u"acceptEditRequest"_s);
        AppModal* dialog = modalTitled(f.window, u"Düzenleme Talebini Kabul Et"_s);
        const QString text = labelText(dialog, u"promptText"_s);
        // Two amounts appear: ₺1.250,00 is the payment as it stands, ₺1.700,00 the one asked for.
        // Start and end are checked separately, which leaves the time of day between them
        // unchecked.
        QVERIFY(text.startsWith(u"Mehmet Demir (A Blok / 5) sakinine ait ödeme bildirimi "
                                u"düzenleme talebini kabul etmek istiyor musunuz?\n\n"
                                u"• Mevcut ödeme bildirimi (₺1.250,00) ve eski medyaları tam "
                                u"kopya olarak arşivlenecektir.\n• Kayıt, yeni bilgiler "
                                u"(₺1.700,00 · 01.12.2026 "_s));
        QVERIFY(text.endsWith(u") ve yeni medyalarla güncellenecektir.\n• Talep durumu "
                              u"\"Kabul Edildi\" olarak kaydedilecektir."_s));
        f.click(dialog, u"cancelPrompt"_s);
        QTRY_VERIFY(modalTitles(f.window).isEmpty());
    }

    void busyPayment_hidesApproveAndReject_andDisablesItsEditRequest()
    {
        ViewFixture f({payment(u"pay-1"_s, u"PENDING_REVIEW"_s, true, true),
                       payment(u"pay-2"_s, u"PENDING_REVIEW"_s)});
        const QString review = u"/finance/payments/pay-1/review"_s;
        // The review gets no answer, so the payment stays in its busy state for as long as the
        // test looks at it.
        f.repo.service().hang("POST", review);
        f.click(f.view->card(u"pay-1"_s), u"approvePayment"_s);
        f.click(modalTitled(f.window, u"Ödemeyi Onayla"_s), u"confirmApproval"_s);
        // Waits until the review has gone out; from here to the end the decision is under way.
        QTRY_COMPARE(f.repo.service().requestsTo("POST", review).size(), 1);
        QVERIFY(f.view->isBusy(u"pay-1"_s));
        PaymentCard* busy = f.view->card(u"pay-1"_s);
        QVERIFY(!f.shows(busy, u"approvePayment"_s));
        QVERIFY(!f.shows(busy, u"rejectPayment"_s));
        // The two kinds of button behave differently while busy: approve and reject disappear, the
        // edit request's buttons stay in place but cannot be pressed.
        QVERIFY(f.shows(busy, u"acceptEditRequest"_s));
        QVERIFY(!busy->findChild<QWidget*>(u"acceptEditRequest"_s)->isEnabled());
        QVERIFY(!busy->findChild<QWidget*>(u"refuseEditRequest"_s)->isEnabled());
        // Only its own payment is held.
        QVERIFY(f.shows(f.view->card(u"pay-2"_s), u"approvePayment"_s));
    }

    void failedDecision_saysWhyInASnackBar_andReleasesThePayment()
    {
        ViewFixture f;
        const QString review = u"/finance/payments/pay-1/review"_s;
        // The snack bar must show the service's own detail text, not a general message.
        f.repo.answer("POST", review,
                      QJsonObject{{u"detail"_s, u"Bu ödeme bildirimi zaten sonuçlandırılmış."_s}},
                      422);
        f.click(f.view->card(u"pay-1"_s), u"approvePayment"_s);
        f.click(modalTitled(f.window, u"Ödemeyi Onayla"_s), u"confirmApproval"_s);
        QTRY_COMPARE(f.snacks.last(), u"Bu ödeme bildirimi zaten sonuçlandırılmış."_s);
        // Checked without waiting: by the time the message is out, the payment must already be
        // free for another try.
        QVERIFY(!f.view->isBusy(u"pay-1"_s));
        QVERIFY(f.shows(f.view->card(u"pay-1"_s), u"approvePayment"_s));
        QCOMPARE(f.loads(), 1); // nothing reloaded
    }

    void staleListAnswer_isDropped()
    {
        ViewFixture f;
        // The pending list answers late, after the approved one asked for later.
        auto held = std::make_shared<std::optional<devservice::Responder>>();
        // The handler keeps a pending request's responder for later and answers every other list
        // request at once with pay-9. The holder is shared between the handler, which fills it,
        // and the test, which uses it to answer.
        f.repo.service().handle(
            "GET", kDeclaredPaymentsViewList,
            [held](const devservice::RecordedRequest& request, devservice::Responder responder) {
                if (request.queryValue(u"pending_only"_s) == u"true") {
                    held->emplace(std::move(responder));
                    return;
                }
                responder.json(QJsonArray{payment(u"pay-9"_s, u"APPROVED"_s)});
            });
        // Pressed with click(), since choose() would wait for this load to end and it is being
        // held back.
        f.click(f.view, u"filterChip-pending"_s);
        // The pending request must have reached the service before the next chip is pressed, or
        // the order of the two would not be certain.
        QTRY_VERIFY(held->has_value());
        f.click(f.view, u"filterChip-approved"_s);
        // Loading must end with the newest answer although the older request is still out.
        QTRY_VERIFY(!f.view->load().isLoading());
        QCOMPARE(f.cardIds(), QStringList{u"pay-9"_s});

        (*held)->json(QJsonArray{payment(u"pay-old"_s)});
        // Lets the late answer for pay-old come in. The cards must stay at pay-9, and the loading
        // state and filter must not move either.
        QVERIFY(f.repo.settle());
        QCOMPARE(f.cardIds(), QStringList{u"pay-9"_s});
        QVERIFY(!f.view->load().isLoading());
        QCOMPARE(f.view->filter(), DeclaredPaymentFilter::Approved);
    }

    void failedLoad_keepsTheCardsUnderTheErrorLine()
    {
        ViewFixture f;
        // The summary fails while the list still answers, which is enough for the load as a whole
        // to show an error. The cards of the load before stay, so the empty state must not appear
        // beside the error.
        f.repo.answer("GET", kDeclaredPaymentsViewSummary,
                      QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 503);
        f.view->reload();
        QVERIFY(f.loadSettled());
        QCOMPARE(findNamed<TenantErrorText>(&f.window, u"paymentsErrorText"_s)->message(),
                 std::optional(u"Servis bakımda."_s));
        QCOMPARE(f.cardIds(), (QStringList{u"pay-1"_s, u"pay-2"_s}));
        QVERIFY(!findNamed(&f.window, u"paymentCards"_s)->isHidden());
        QVERIFY(findNamed(&f.window, u"paymentsEmptyState"_s)->isHidden());
    }

    void lastEditRequestDecided_underItsFilter_leavesNoChipChosen()
    {
        ViewFixture f({payment(u"pay-1"_s, u"PENDING_REVIEW"_s, true, true)}, summaryWith(1));
        f.choose(u"filterChip-editRequests"_s);
        QCOMPARE(f.cardIds(), QStringList{u"pay-1"_s});
        f.repo.answer("POST", u"/finance/payments/pay-1/edit-requests/er-1/review"_s,
                      editRequest());
        // From here the service gives pay-1 without an edit request and a summary count of zero,
        // as it would after the decision.
        f.repo.answer("GET", kDeclaredPaymentsViewList, QJsonArray{payment(u"pay-1"_s)});
        f.repo.answer("GET", kDeclaredPaymentsViewSummary, summaryWith(0));
        f.click(f.view->card(u"pay-1"_s), u"acceptEditRequest"_s);
        f.click(modalTitled(f.window, u"Düzenleme Talebini Kabul Et"_s),
                u"confirmEditAcceptance"_s);
        // Opening, filter, and the reload after the decision. The count rises when the request
        // goes out, so the next line waits for the payment to be released before the chips are
        // read.
        QTRY_COMPARE(f.loads(), 3);
        QTRY_VERIFY(!f.view->isBusy(u"pay-1"_s));
        // The filter stays in force though its chip is gone for want of edit requests, so no chip
        // has a tick. pay-1 is in the answer but no longer flagged, which leaves the list empty.
        QCOMPARE(f.view->filter(), DeclaredPaymentFilter::EditRequests);
        QCOMPARE(f.chips(), (QStringList{u"Tümü"_s, u"Bekleyenler (4)"_s, u"Onaylananlar (12)"_s,
                                         u"Reddedilenler (2)"_s}));
        QVERIFY(f.view->cards().isEmpty());
        QVERIFY(!findNamed(&f.window, u"paymentsEmptyState"_s)->isHidden());
    }

    void redirect_showsItsRecord_andANewRecordReloadsKeepingFilterAndSearch()
    {
        const DeclaredPaymentRedirect first = redirect(u"Mehmet"_s);
        ViewFixture f({payment(u"pay-1"_s)}, summaryWith(1), first);
        QWidget* banner = findNamed(&f.window, u"paymentRedirectBanner"_s);
        QVERIFY(banner);
        QCOMPARE(labelText(banner, u"bannerTitle"_s),
                 u"Yeni Ödeme Bildirimi Kaydedildi · Tenant Shell Görünümü"_s);
        QCOMPARE(labelText(banner, u"bannerFirstName"_s), u"Sakin Adı: Mehmet"_s);
        QCOMPARE(labelText(banner, u"bannerUnit"_s), u"Bölüm: Lale Bahçesi Sitesi · A Blok / 5"_s);
        QCOMPARE(labelText(banner, u"bannerAmount"_s), u"Tutar: ₺1.250,00"_s);
        QCOMPARE(labelText(banner, u"bannerPaidAt"_s),
                 u"Ödeme Tarihi ve Saati: 11.12.2026 09:42"_s);
        QCOMPARE(labelText(banner, u"bannerDeclaredAt"_s),
                 u"Bildirim Oluşturulma Tarihi ve Saati: 11.12.2026 10:05"_s);

        f.choose(u"filterChip-approved"_s);
        // Set without pressing Enter, so it sends nothing yet; the load brought on by the next
        // record must pick it up.
        findNamed<AppTextField>(&f.window, u"paymentSearchField"_s)->setText(u"Demir"_s);
        f.view->setArguments(
            {{&f.repo.client(), kDeclaredPaymentsViewCompany}, first}); // the same record
        QVERIFY(f.repo.settle());
        // Opening and filter only: the same record for the same company must not load again.
        QCOMPARE(f.loads(), 2);

        f.view->setArguments(
            {{&f.repo.client(), kDeclaredPaymentsViewCompany}, redirect(u"Ayşe"_s)});
        // A different record loads again although company, filter and search text are unchanged.
        QTRY_COMPARE(f.loads(), 3);
        QTRY_COMPARE(
            labelText(findNamed(&f.window, u"paymentRedirectBanner"_s), u"bannerFirstName"_s),
            u"Sakin Adı: Ayşe"_s);
        QCOMPARE(f.view->filter(), DeclaredPaymentFilter::Approved);
        QCOMPARE(f.lastListQuery().at(1), (std::pair{u"status"_s, u"APPROVED"_s}));
        QCOMPARE(f.lastListQuery().at(2), (std::pair{u"search"_s, u"Demir"_s}));
    }

    void anotherCompany_loadsForIt()
    {
        ViewFixture f;
        f.view->setArguments({{&f.repo.client(), u"t-bogazici"_s}, {}});
        QTRY_COMPARE(f.loads(), 2);
        // The company comes from the arguments alone here; the fixture's active one is left as it
        // was.
        QCOMPARE(f.lastListQuery().first(), (std::pair{u"tenant_id"_s, u"t-bogazici"_s}));
    }

    // Nothing of the company before stays to be approved or rejected under the new one, whether
    // its first load is out or failed.
    void anotherCompany_dropsTheCardsOfTheOneBefore_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("its first load is out") << false;
        QTest::newRow("its first load failed") << true;
    }
    void anotherCompany_dropsTheCardsOfTheOneBefore()
    {
        QFETCH(bool, fails);
        ViewFixture f;
        QCOMPARE(f.cardIds(), (QStringList{u"pay-1"_s, u"pay-2"_s}));
        // Only the list is made to fail or hang; the summary keeps its good answer. The figures
        // must stay hidden all the same.
        if (fails)
            f.repo.answer("GET", kDeclaredPaymentsViewList,
                          QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 503);
        else
            f.repo.service().hang("GET", kDeclaredPaymentsViewList);
        f.view->setArguments({{&f.repo.client(), u"t-bogazici"_s}, {}});
        // Read straight after setArguments, with no events run between, so the old cards have to
        // be dropped at once and not when the new answer comes.
        QVERIFY(f.view->cards().isEmpty());
        QVERIFY(findNamed(&f.window, u"summaryCards"_s)->isHidden());
        QVERIFY(findNamed(&f.window, u"paymentsEmptyState"_s)->isHidden());
        if (fails) {
            QVERIFY(f.loadSettled());
            QCOMPARE(findNamed<TenantErrorText>(&f.window, u"paymentsErrorText"_s)->message(),
                     std::optional(u"Servis bakımda."_s));
        } else {
            QVERIFY(f.view->load().isLoading());
        }
        // Widgets given to deleteLater() remain children until their deferred delete is handled.
        // Sending those events now lets the next check show that the old cards are really gone,
        // not just out of the view's list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.window.findChildren<PaymentCard*>().isEmpty());
        QVERIFY(findNamed(&f.window, u"summaryCards"_s)->isHidden());
    }

    void archivedPanel_listsTheVersionsOfTheListedPayments()
    {
        QJsonObject withVersions = payment(u"pay-1"_s);
        QJsonObject nameless = archivedVersion(u"av-2"_s);
        // A first name of one space and a null last name count as no name, so the entry falls back
        // to the submitter and its label changes from "Sakin Adı Soyadı" to "Sakin".
        nameless.insert(u"payer_first_name"_s, u" "_s);
        nameless.insert(u"payer_last_name"_s, kNull);
        nameless.insert(u"submitted_by"_s, u"Yasemin Kurt"_s);
        withVersions.insert(u"archived_versions"_s, QJsonArray{archivedVersion(), nameless});
        ViewFixture f({withVersions, payment(u"pay-2"_s)});
        // The path is a pattern, so it answers for any ids; the check after the press is what pins
        // down payment, version and file.
        f.repo.answerRaw("GET", u"/finance/payments/{p}/archives/{a}/media/{m}/file"_s, "%PDF-1.4",
                         200, "application/pdf");
        QWidget* panel = findNamed(&f.window, u"archivedVersionsPanel"_s);
        QVERIFY(panel && panel->isVisibleTo(&f.window));
        QWidget* entry = panel->findChild<QWidget*>(u"archivedEntry-av-1"_s);
        QCOMPARE(labelText(entry, u"entryTitle"_s), u"Sürüm #2 · Mehmet Demir (A Blok / 5)"_s);
        QCOMPARE(labelText(entry, u"entryPayer"_s), u"Sakin Adı Soyadı: Mehmet Demir"_s);
        QCOMPARE(labelText(panel->findChild<QWidget*>(u"archivedEntry-av-2"_s), u"entryPayer"_s),
                 u"Sakin: Yasemin Kurt"_s);
        f.click(entry, u"oldFile-am-1"_s);
        QTRY_VERIFY(
            !f.repo.service()
                 .requestsTo("GET", u"/finance/payments/pay-1/archives/av-1/media/am-1/file"_s)
                 .isEmpty());
        // The title joins the version number and the file name, so it also shows that the right
        // entry was opened.
        QCOMPARE(modalTitles(f.window), QStringList{u"Arşiv Sürüm #2 · dekont-kasim.pdf"_s});
    }

    void archivedPanel_isLeftOutWithoutVersions()
    {
        ViewFixture f({payment(u"pay-1"_s)});
        QVERIFY(!f.window.findChild<QWidget*>(u"archivedVersionsPanel"_s));
    }

    void receiptButton_withThreeFiles_opensTheMainReceipt()
    {
        QJsonObject three = payment(u"pay-1"_s);
        // The button counts the files, but pressing it asks for the payment's own receipt path,
        // which names none of the three.
        three.insert(u"receipts"_s, QJsonArray{paymentMedia(u"rc-1"_s), paymentMedia(u"rc-2"_s),
                                               paymentMedia(u"rc-3"_s)});
        ViewFixture f({three});
        f.repo.answerRaw("GET", u"/finance/payments/pay-1/receipt/file"_s, "%PDF-1.4", 200,
                         "application/pdf");
        auto* button = f.view->card(u"pay-1"_s)->findChild<QAbstractButton*>(u"viewReceipt"_s);
        QCOMPARE(button->text(), u"Medyalar (3)"_s);
        button->click();
        QCOMPARE(modalTitles(f.window), QStringList{u"A Blok / 5 · Dekont"_s});
        QTRY_COMPARE(
            f.repo.service().requestsTo("GET", u"/finance/payments/pay-1/receipt/file"_s).size(),
            1);
        // Waits for the document to reach its PDF state, as a recorded request alone would not
        // show that the answer was accepted.
        QTRY_COMPARE(f.window.findChild<SecureDocumentBody*>()->state(),
                     SecureDocumentBody::State::Pdf);
    }

    void detail_loadsThePayment_andShowsIt_orSaysWhyNot()
    {
        ViewFixture f;
        f.repo.answer("GET", u"/dues/payments/pay-1"_s, paymentDetail());
        f.click(f.view->card(u"pay-1"_s), u"showDetail"_s);
        QTRY_VERIFY(modalTitled(f.window, u"Ödeme Bildirimi Detayı"_s));
        QCOMPARE(f.repo.service().requestsTo("GET", u"/dues/payments/pay-1"_s).last().query,
                 (QueryPairs{{u"tenant_id"_s, kDeclaredPaymentsViewCompany}}));
        // Checks that there is a subtitle without fixing its wording.
        QCOMPARE(
            labelText(modalTitled(f.window, u"Ödeme Bildirimi Detayı"_s), u"appModalSubtitle"_s)
                .isEmpty(),
            false);
        // Its footer closes it with "Kapat", beside the receipt's button; the frame has no
        // close button of its own.
        QVERIFY(!modalTitled(f.window, u"Ödeme Bildirimi Detayı"_s)
                     ->findChild<QAbstractButton*>(u"appModalClose"_s));
        auto* close = modalTitled(f.window, u"Ödeme Bildirimi Detayı"_s)
                          ->findChild<QAbstractButton*>(u"detailClose"_s);
        QVERIFY(close);
        QCOMPARE(close->text(), u"Kapat"_s);
        QVERIFY(close->isVisible());
        close->click();
        QTRY_VERIFY(modalTitles(f.window).isEmpty());
        QCOMPARE(f.loads(), 1); // closing it leaves the list as it is

        // The second half covers a failed load: the reason appears in a snack bar and no dialog
        // opens, not even an empty one.
        f.repo.answer("GET", u"/dues/payments/pay-2"_s,
                      QJsonObject{{u"detail"_s, u"Ödeme bildirimi bulunamadı."_s}}, 404);
        f.click(f.view->card(u"pay-2"_s), u"showDetail"_s);
        QTRY_COMPARE(f.snacks.last(), u"Ödeme bildirimi bulunamadı."_s);
        QVERIFY(modalTitles(f.window).isEmpty());
    }
};

// Registers the class with the test run. Because it is declared in a .cpp file, the moc output
// included below is needed too: it supplies the meta-object through which Qt Test finds the slots.
VELMORA_TEST(TestDeclaredPaymentsView)
#include "tst_declared_payments_view.moc"
