/*
 * Pins down the rules of the declared payments list: the filter chips and the query behind each,
 * which decisions a payment offers, and the texts and tones it is shown with. Most tests take a
 * complete JSON fixture, replace the few fields a rule depends on, parse it into the model and
 * compare the rule's result with a table row. The inputs thus pass through the real parsing,
 * including null and blank values. Expected names and counts that no row sets come from those
 * shared fixtures.
 */
#include "../../dues/data/dues_fixtures.h"
#include "features/tenant/payments/domain/declared_payment_rules.h"
#include "test_registry.h"
#include "test_values.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

using Chips = QList<DeclaredPaymentFilterChip>;
using Filter = DeclaredPaymentFilter;
using OptionalChip = std::optional<EditDecisionChip>;
// Lets the enum and the offer serve as column types in the tables below.
Q_DECLARE_METATYPE(velmora::DeclaredPaymentFilter)
Q_DECLARE_METATYPE(velmora::PaymentReviewOffer)

namespace {

using namespace velmora::test_values;

// Parses against the fixed `kNow` instead of the clock, so results do not depend on the day of the
// run.
PaymentReviewModel payment(const QJsonObject& json = paymentReview())
{
    return PaymentReviewModel::fromJson(json, kNow);
}

// A payment in `status`, with or without receipts and a pending edit request.
PaymentReviewModel payment(const QString& status, bool receipt, bool pendingRequest = false)
{
    // The receipt flag changes together with the receipt list, and the request flag together with
    // the request, so this helper builds only payments whose fields agree. The test of the edit
    // request warning sets them apart on purpose and builds its own JSON.
    QJsonObject json = with(paymentReview(), u"status"_s, status);
    json.insert(u"has_receipt"_s, receipt);
    json.insert(u"receipts"_s, receipt ? QJsonArray{paymentMedia()} : QJsonArray{});
    json.insert(u"has_pending_edit_request"_s, pendingRequest);
    json.insert(u"pending_edit_request"_s, pendingRequest ? QJsonValue(editRequest()) : kNull);
    return payment(json);
}

// Only the edit request count varies; the 4, 12 and 2 in the expected chips come from the shared
// summary.
PaymentDeclarationSummaryModel summary(int editRequests)
{
    return PaymentDeclarationSummaryModel::fromJson(
        with(declarationSummary(), u"pending_edit_request_count"_s, editRequests));
}

} // namespace

class TestDeclaredPaymentRules : public QObject {
    Q_OBJECT

private slots:
    void chips_showEditRequestsOnlyWhilePending_data()
    {
        QTest::addColumn<int>("editRequests");
        QTest::addColumn<Chips>("chips");
        // The list fixes order, text and count together. "Tümü" carries no count, the others show
        // theirs in brackets.
        QTest::newRow("two pending edit requests")
            << 2
            << Chips{{Filter::All, u"Tümü"_s},
                     {Filter::Pending, u"Bekleyenler (4)"_s},
                     {Filter::EditRequests, u"Düzenleme Talepleri (2)"_s},
                     {Filter::Approved, u"Onaylananlar (12)"_s},
                     {Filter::Rejected, u"Reddedilenler (2)"_s}};
        // At zero the chip disappears instead of showing "(0)", and the remaining ones keep their
        // order. The rejected count stays at 2, so it does not hang on the edit requests.
        QTest::newRow("none pending") << 0
                                      << Chips{{Filter::All, u"Tümü"_s},
                                               {Filter::Pending, u"Bekleyenler (4)"_s},
                                               {Filter::Approved, u"Onaylananlar (12)"_s},
                                               {Filter::Rejected, u"Reddedilenler (2)"_s}};
    }
    void chips_showEditRequestsOnlyWhilePending()
    {
        QFETCH(int, editRequests);
        QFETCH(Chips, chips);
        QCOMPARE(declaredPaymentFilterChips(summary(editRequests)), chips);
    }

    void listFilter_asksAsEachFilterSays_data()
    {
        QTest::addColumn<Filter>("filter");
        QTest::addColumn<bool>("pendingOnly");
        QTest::addColumn<std::optional<QString>>("status");
        QTest::newRow("Tümü") << Filter::All << false << std::optional<QString>();
        // The waiting payments are asked for by the flag alone; the status stays unset, which
        // differs from an empty string.
        QTest::newRow("Bekleyenler") << Filter::Pending << true << std::optional<QString>();
        // This filter asks for the same as "Tümü", with neither flag nor status. The narrowing
        // happens afterwards in `keptForFilter`, on the payments that came back.
        QTest::newRow("Düzenleme Talepleri")
            << Filter::EditRequests << false << std::optional<QString>();
        QTest::newRow("Onaylananlar") << Filter::Approved << false << std::optional(u"APPROVED"_s);
        QTest::newRow("Reddedilenler") << Filter::Rejected << false << std::optional(u"REJECTED"_s);
    }
    void listFilter_asksAsEachFilterSays()
    {
        QFETCH(Filter, filter);
        QFETCH(bool, pendingOnly);
        QFETCH(std::optional<QString>, status);
        // The typed text has blanks at both ends on purpose: the rule has to pass it on unchanged.
        const PaymentListFilter query = paymentListFilter(filter, u" Demir "_s);
        QCOMPARE(query.pendingOnly, pendingOnly);
        QCOMPARE(query.status, status);
        QCOMPARE(query.search, u" Demir "_s); // trimmed, or left out, by the repository
    }

    void keptForFilter_keepsOnlyFlaggedPaymentsForEditRequests()
    {
        const QList<PaymentReviewModel> payments{payment(u"PENDING_REVIEW"_s, true, true),
                                                 payment(u"APPROVED"_s, true, false),
                                                 payment(u"REJECTED"_s, true, true)};
        // For these filters the answer is taken as it is. Even "Pending" keeps the approved and
        // the rejected payment, since the query has already done the choosing.
        QCOMPARE(keptForFilter(Filter::All, payments).size(), 3);
        QCOMPARE(keptForFilter(Filter::Pending, payments).size(), 3);
        const auto flagged = keptForFilter(Filter::EditRequests, payments);
        // The status plays no part: the waiting and the rejected payment are both kept because
        // each carries a pending edit request, and the approved one without it drops out.
        QCOMPARE(flagged.size(), 2);
        QCOMPARE(flagged.at(1).status, u"REJECTED"_s); // in the order of the answer
    }

    void emptyMessage_ofEachFilter()
    {
        QCOMPARE(declaredPaymentsEmptyMessage(Filter::Pending),
                 u"İnceleme bekleyen yeni bir ödeme bildirimi bulunmuyor."_s);
        // Lists the other four filters, which share one sentence; a new filter has to be added
        // here to be covered.
        for (const Filter filter :
             {Filter::All, Filter::EditRequests, Filter::Approved, Filter::Rejected})
            QCOMPARE(declaredPaymentsEmptyMessage(filter),
                     u"Seçili filtreye uygun ödeme bildirimi kaydı yok."_s);
    }

    void offer_approvalNeedsAWaitingPaymentWithAReceipt_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<bool>("editRequest");
        QTest::addColumn<bool>("busy");
        // The four values mean, in order: the receipt can be opened, the payment can be approved,
        // it can be rejected, and an edit request can be decided.
        QTest::addColumn<PaymentReviewOffer>("offer");
        QTest::newRow("in review with a receipt") << u"PENDING_REVIEW"_s << true << false << false
                                                  << PaymentReviewOffer{true, true, true, false};
        // The status alone does not block approval. Once a receipt is there, a payment still
        // marked as waiting for one is offered the same as one in review.
        QTest::newRow("waiting for a receipt that has one")
            << u"PENDING_RECEIPT"_s << true << false << false
            << PaymentReviewOffer{true, true, true, false};
        QTest::newRow("waiting for a receipt without one: only rejection")
            << u"PENDING_RECEIPT"_s << false << false << false
            << PaymentReviewOffer{false, false, true, false};
        // Approval needs the receipt, rejection does not, so a payment without one can still be
        // turned down.
        QTest::newRow("in review without a receipt: only rejection")
            << u"PENDING_REVIEW"_s << false << false << false
            << PaymentReviewOffer{false, false, true, false};
        QTest::newRow("approved: the receipt only")
            << u"APPROVED"_s << true << false << false
            << PaymentReviewOffer{true, false, false, false};
        // The edit request is decided independently of the payment: the payment is already
        // rejected and offers no decision of its own, but its request does.
        QTest::newRow("rejected with an edit request")
            << u"REJECTED"_s << true << true << false
            << PaymentReviewOffer{true, false, false, true};
        // This payment would offer everything. Being busy takes away all three decisions,
        // including the one on the edit request, and leaves the receipt.
        QTest::newRow("busy: no decision at all") << u"PENDING_REVIEW"_s << true << true << true
                                                  << PaymentReviewOffer{true, false, false, false};
    }
    void offer_approvalNeedsAWaitingPaymentWithAReceipt()
    {
        QFETCH(QString, status);
        QFETCH(bool, receipt);
        QFETCH(bool, editRequest);
        QFETCH(bool, busy);
        QFETCH(PaymentReviewOffer, offer);
        // The whole offer is compared at once, so a decision offered by mistake fails as surely as
        // a missing one.
        QCOMPARE(paymentReviewOffer(payment(status, receipt, editRequest), busy), offer);
    }

    void editRequestWarning_needsTheFlagAndTheRequest_data()
    {
        QTest::addColumn<QJsonValue>("flag");
        QTest::addColumn<QJsonValue>("request");
        QTest::addColumn<QString>("latestStatus");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<OptionalChip>("chip");
        const QJsonValue pending(editRequest());
        // The latest request is approved here, yet no chip appears: while a request is pending,
        // the warning takes the place of the earlier decision.
        QTest::newRow("flag and request: the warning, no chip")
            << QJsonValue(true) << pending << u"APPROVED"_s << true << OptionalChip();
        // The flag alone is not enough. Without the request itself the payment counts as having
        // none pending, so the latest decision is shown again.
        QTest::newRow("flag without the request: the latest decision shows")
            << QJsonValue(true) << kNull << u"APPROVED"_s << false
            << OptionalChip(EditDecisionChip{u"Düzenleme: Kabul Edildi"_s, StatusTone::positive});
        // The opposite half is missing here: a request is present, but the flag is false, and
        // again the chip wins over the warning.
        QTest::newRow("a request without the flag")
            << QJsonValue(false) << pending << u"REJECTED"_s << false
            << OptionalChip(EditDecisionChip{u"Düzenleme: Reddedildi"_s, StatusTone::danger});
        // A latest request that is still undecided has no outcome to show, so warning and chip may
        // both be absent.
        QTest::newRow("latest still pending: no chip")
            << QJsonValue(false) << kNull << u"PENDING"_s << false << OptionalChip();
    }
    void editRequestWarning_needsTheFlagAndTheRequest()
    {
        QFETCH(QJsonValue, flag);
        QFETCH(QJsonValue, request);
        QFETCH(QString, latestStatus);
        QFETCH(bool, warning);
        QFETCH(OptionalChip, chip);
        // All three fields are replaced in every row, so nothing from the shared payment can
        // influence the result.
        QJsonObject json = with(paymentReview(), u"has_pending_edit_request"_s, flag);
        json.insert(u"pending_edit_request"_s, request);
        json.insert(u"latest_edit_request"_s, with(editRequest(), u"status"_s, latestStatus));
        const PaymentReviewModel model = payment(json);
        QCOMPARE(showsEditRequestWarning(model), warning);
        QCOMPARE(latestEditDecisionChip(model), chip);
    }

    void statusTone_ofEachStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<StatusTone>("tone");
        QTest::newRow("in review") << u"PENDING_REVIEW"_s << StatusTone::warning;
        QTest::newRow("approved") << u"APPROVED"_s << StatusTone::positive;
        QTest::newRow("rejected") << u"REJECTED"_s << StatusTone::danger;
        QTest::newRow("reversed") << u"REVERSED"_s << StatusTone::neutral;
        // Only the review status gets the warning tone; waiting for a receipt stays neutral
        // although the payment is undecided too.
        QTest::newRow("waiting for a receipt") << u"PENDING_RECEIPT"_s << StatusTone::neutral;
        // A status the rule does not know falls back to neutral instead of failing.
        QTest::newRow("unknown") << u"ON_HOLD"_s << StatusTone::neutral;
    }
    void statusTone_ofEachStatus()
    {
        QFETCH(QString, status);
        QFETCH(StatusTone, tone);
        QCOMPARE(paymentStatusTone(status), tone);
    }

    void receiptLabel_countsOnlyMoreThanOneFile_data()
    {
        QTest::addColumn<QJsonArray>("receipts");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << QJsonArray{} << u"Dekont"_s;
        // One file reads the same as none; the count appears from two files on, and the word
        // changes with it.
        QTest::newRow("one") << QJsonArray{paymentMedia()} << u"Dekont"_s;
        QTest::newRow("three") << QJsonArray{paymentMedia(), paymentMedia(u"rc-2"_s),
                                             paymentMedia(u"rc-3"_s)}
                               << u"Medyalar (3)"_s;
    }
    void receiptLabel_countsOnlyMoreThanOneFile()
    {
        QFETCH(QJsonArray, receipts);
        QFETCH(QString, label);
        // Only the list is replaced here, so the label has to follow the number of receipts in it.
        QCOMPARE(receiptButtonLabel(payment(with(paymentReview(), u"receipts"_s, receipts))),
                 label);
    }

    void payer_showsMissingPartsAsADash_data()
    {
        QTest::addColumn<QJsonValue>("first");
        QTest::addColumn<QJsonValue>("last");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << QJsonValue(u"Mehmet"_s) << QJsonValue(u"Demir"_s)
                              << u"Sakin Adı: Mehmet · Soyadı: Demir"_s;
        // If at least one name is there, both parts are shown and the missing one becomes a dash.
        QTest::newRow("first name only")
            << QJsonValue(u"Mehmet"_s) << kNull << u"Sakin Adı: Mehmet · Soyadı: —"_s;
        QTest::newRow("last name only")
            << kNull << QJsonValue(u"Demir"_s) << u"Sakin Adı: — · Soyadı: Demir"_s;
        // With both names missing, the dashes give way to the submitter's name from the shared
        // payment, under a combined heading.
        QTest::newRow("neither: who submitted it")
            << kNull << kNull << u"Sakin Adı Soyadı: Mehmet Demir"_s;
        // A name of blanks or an empty string counts like null, so it leads to the submitter and
        // not to an empty place in the text.
        QTest::newRow("blank names count as none")
            << QJsonValue(u" "_s) << QJsonValue(u""_s) << u"Sakin Adı Soyadı: Mehmet Demir"_s;
    }
    void payer_showsMissingPartsAsADash()
    {
        QFETCH(QJsonValue, first);
        QFETCH(QJsonValue, last);
        QFETCH(QString, text);
        QJsonObject json = with(paymentReview(), u"payer_first_name"_s, first);
        json.insert(u"payer_last_name"_s, last);
        QCOMPARE(payerText(payment(json)), text);
    }

    void archivedPayer_fallsBackToTheSubmitter_data()
    {
        QTest::addColumn<QJsonValue>("first");
        QTest::addColumn<QJsonValue>("last");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << QJsonValue(u"Mehmet"_s) << QJsonValue(u"Demir"_s)
                              << u"Sakin Adı Soyadı: Mehmet Demir"_s;
        QTest::newRow("first only")
            << QJsonValue(u"Mehmet"_s) << kNull << u"Sakin Adı Soyadı: Mehmet "_s;
        // With no usable name the text changes to the submitter under the shorter heading
        // "Sakin:". Unlike the current payment's text, the archived one uses no dashes.
        QTest::newRow("blank names") << QJsonValue(u"  "_s) << kNull << u"Sakin: Mehmet Demir"_s;
    }
    void archivedPayer_fallsBackToTheSubmitter()
    {
        QFETCH(QJsonValue, first);
        QFETCH(QJsonValue, last);
        QFETCH(QString, text);
        // The archived version has its own model and fixture, so the same two name fields are
        // replaced in another JSON object.
        QJsonObject json = with(archivedVersion(), u"payer_first_name"_s, first);
        json.insert(u"payer_last_name"_s, last);
        QCOMPARE(archivedPayerText(PaymentVersionArchiveModel::fromJson(json, kNow)), text);
    }

    void refusalReason_fallsBackToTheStandardSentence_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing") << QString() << u"Yönetim tarafından reddedildi."_s;
        // A line break counts as blank too, so text of whitespace alone gets the standard sentence
        // and a refusal never goes out without a reason.
        QTest::newRow("blanks") << u" \n "_s << u"Yönetim tarafından reddedildi."_s;
        // A real explanation is kept, without the blanks around it.
        QTest::newRow("an explanation") << u" Dekont eşleşmiyor. "_s << u"Dekont eşleşmiyor."_s;
    }
    void refusalReason_fallsBackToTheStandardSentence()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QCOMPARE(editRequestRefusalReason(typed), reason);
    }
};

// As the Q_OBJECT class lives in this .cpp, the moc include has to follow its definition.
VELMORA_TEST(TestDeclaredPaymentRules)
#include "tst_declared_payment_rules.moc"
