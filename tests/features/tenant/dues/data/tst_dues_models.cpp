/*
 * Checks how JSON records for dues and payments decode into their models. Each data slot fills a
 * table with named rows, and the slot of the same name then runs the shared decode check on them.
 * Rows start from a complete fixture record, change or drop a key or two with the with and without
 * helpers, and state either that decoding fails or what one field or derived value must read.
 * Identity keys, counts, flags, dates and nested records are strict and fail the record when
 * malformed, whereas money is lenient and falls back to zero. Models whose decoder takes a clock
 * receive kNow, so fields that default to the present moment have an exact expected value.
 */
#include "dues_fixtures.h"
#include "features/tenant/dues/data/charge_batch_model.h"
#include "features/tenant/dues/data/charge_run_preview_model.h"
#include "features/tenant/dues/data/collection_result_model.h"
#include "features/tenant/dues/data/dues_summary_model.h"
#include "features/tenant/dues/data/unit_balance_model.h"
#include "features/tenant/dues/data/unit_statement_model.h"
#include "features/tenant/payments/data/payment_declaration_summary_model.h"
#include "features/tenant/payments/data/payment_review_detail_model.h"
#include "model_table.h"
#include "test_registry.h"
#include "test_values.h"

#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

using OptionalText = std::optional<QString>;
using OptionalInstant = std::optional<QDateTime>;

namespace {

using namespace velmora::test_values;

// A fixed moment standing in for "now" when a record leaves an instant out.

// The model's table, reading with the fixed clock where the model takes one.
template <typename T> ModelTable<T> table(const QString& model)
{
    // The requires expression depends on T, so a model without a two-argument fromJson makes it
    // false instead of breaking the build, and the else branch leaves decoding to ModelTable
    // itself. Rows that expect kNow for a missing instant rely on the first branch; with a running
    // clock their expected value could not be written down.
    if constexpr (requires(const QJsonObject& json) { T::fromJson(json, kNow); })
        return ModelTable<T>(model,
                             [](const QJsonObject& json) { return T::fromJson(json, kNow); });
    else
        return ModelTable<T>(model);
}

// The dues key rules: a required key fails the record when it is missing or of another type,
// an optional one may be missing or null.
template <typename T>
void keyRules(const QString& model, const QJsonObject& valid, const QStringList& required,
              const QStringList& optional)
{
    // The complete record goes first, because the later rows only mean something if the unchanged
    // record decodes. The wrong-type value for required keys is the flag true, which is wrong for
    // the texts, counts and lists passed here; a required boolean key could not go through this
    // helper, as true would be a valid value for it. A key named in neither list gets no row of
    // its own, so a new model key has to be added to one of them.
    table<T>(model)
        .decodes(u"complete"_s, valid)
        .failsWithout(valid, required)
        .failsWith(valid, required, true)
        .decodesWithout(valid, optional)
        .decodesWith(valid, optional, kNull);
}

} // namespace

// Qt Test finds the private slots through moc and pairs each one with the slot whose name adds
// _data. That slot runs first to build the table, then the plain slot runs once per row, which is
// why the plain slots hold nothing but the decode check. Renaming one of a pair without the other
// cuts the link between them.
class TestDuesModels : public QObject {
    Q_OBJECT

private slots:
    // Covers whether a record decodes at all, not what its fields then hold. The first part goes
    // through the missing, wrong-type and null cases of each model's keys; the second adds
    // malformed values that those generic rows can't express, such as a fraction in a count or a
    // broken item inside a list.
    void recordRules_data()
    {
        // Qt Test needs the columns of a table in place before its first row, so this call comes
        // ahead of the table building in every data slot.
        addDecodeColumn();
        keyRules<UnitBalanceModel>(u"UnitBalanceModel"_s, unitBalance(),
                                   {u"unit_id"_s, u"unit_number"_s, u"block_id"_s, u"block_name"_s,
                                    u"property_id"_s, u"property_name"_s},
                                   {u"owner_names"_s, u"occupant_names"_s, u"balance"_s,
                                    u"overdue_amount"_s, u"oldest_due_at"_s});
        // No key is required, so the two rules for required keys have nothing to go through. A
        // summary may arrive with any one of its figures missing or null and still decode.
        keyRules<DuesSummaryModel>(u"DuesSummaryModel"_s, duesSummary(), {},
                                   {u"unit_count"_s, u"debtor_unit_count"_s, u"total_receivable"_s,
                                    u"total_advance"_s, u"overdue_amount"_s,
                                    u"collected_this_month"_s, u"charged_this_month"_s,
                                    u"pending_payment_count"_s});

        // Both lists are required here, so a statement that leaves out its charges or lines is
        // refused and not shown as an empty account. An empty list is a different matter and
        // decodes, as the field rows of statements show.
        keyRules<UnitStatementModel>(u"UnitStatementModel"_s, unitStatement(),
                                     {u"unit_id"_s, u"unit_number"_s, u"block_name"_s,
                                      u"property_id"_s, u"property_name"_s, u"open_charges"_s,
                                      u"lines"_s},
                                     {u"balance"_s, u"overdue_amount"_s, u"visibility_start_at"_s,
                                      u"prior_balance"_s, u"privacy_note"_s});
        // A missing or null occurred_at is accepted and read as the current moment, but a
        // malformed one is refused. Optional therefore covers absence only, not bad content.
        keyRules<StatementLineModel>(u"StatementLineModel"_s, statementLine(),
                                     {u"id"_s, u"entry_type"_s, u"description"_s},
                                     {u"amount"_s, u"running_balance"_s, u"occurred_at"_s});
        keyRules<OpenChargeModel>(
            u"OpenChargeModel"_s, openCharge(), {u"id"_s, u"description"_s, u"charge_type"_s},
            {u"amount"_s, u"paid_amount"_s, u"open_amount"_s, u"due_at"_s, u"is_overdue"_s});
        // The period keys are optional, so a batch without a month or year still decodes; its
        // period label then shows a dash.
        keyRules<ChargeBatchModel>(u"ChargeBatchModel"_s, chargeBatch(),
                                   {u"id"_s, u"property_id"_s, u"property_name"_s, u"title"_s,
                                    u"charge_type"_s, u"basis"_s, u"audience"_s, u"status"_s},
                                   {u"period_year"_s, u"period_month"_s, u"input_amount"_s,
                                    u"total_amount"_s, u"unit_count"_s, u"due_at"_s, u"posted_at"_s,
                                    u"reversal_reason"_s});
        // The count and both lists must be present while the total may be left out, so a preview
        // without total_amount still decodes, with its lines available.
        keyRules<ChargeRunPreviewModel>(u"ChargeRunPreviewModel"_s, chargeRunPreview(),
                                        {u"unit_count"_s, u"lines"_s, u"warnings"_s},
                                        {u"total_amount"_s});
        keyRules<ChargeRunLineModel>(u"ChargeRunLineModel"_s, chargeRunLine(),
                                     {u"unit_id"_s, u"unit_number"_s, u"block_name"_s},
                                     {u"dues_plan_name"_s, u"amount"_s, u"is_overridden"_s});
        keyRules<CollectionResultModel>(
            u"CollectionResultModel"_s, collectionResult(), {u"payment_id"_s},
            {u"settled_amount"_s, u"advance_amount"_s, u"balance_after"_s});
        // The nested edit requests, receipts and archived versions may be absent or null. When one
        // is present it has to be a valid record in its own right, because a fault inside it fails
        // the whole payment, as the malformed rows further down show.
        keyRules<PaymentReviewModel>(u"PaymentReviewModel"_s, paymentReview(),
                                     {u"id"_s, u"unit_id"_s, u"unit_label"_s, u"property_name"_s,
                                      u"method"_s, u"status"_s, u"submitted_by"_s},
                                     {u"tenant_id"_s,
                                      u"property_id"_s,
                                      u"unit_number"_s,
                                      u"block_name"_s,
                                      u"amount"_s,
                                      u"paid_at"_s,
                                      u"bank_reference"_s,
                                      u"payer_first_name"_s,
                                      u"payer_last_name"_s,
                                      u"submitter_user_id"_s,
                                      u"person_id"_s,
                                      u"submitter_role"_s,
                                      u"submitter_email"_s,
                                      u"submitter_phone"_s,
                                      u"has_receipt"_s,
                                      u"receipt_filename"_s,
                                      u"receipt_content_type"_s,
                                      u"receipt_size_bytes"_s,
                                      u"receipts"_s,
                                      u"rejection_reason"_s,
                                      u"reviewed_by_name"_s,
                                      u"reviewed_at"_s,
                                      u"unit_balance"_s,
                                      u"unit_overdue_amount"_s,
                                      u"related_charge_summary"_s,
                                      u"settled_amount"_s,
                                      u"advance_amount"_s,
                                      u"has_pending_edit_request"_s,
                                      u"pending_edit_request"_s,
                                      u"latest_edit_request"_s,
                                      u"archived_versions"_s,
                                      u"created_at"_s});
        // The seven required keys are those of PaymentReviewModel, repeated to prove that the
        // detail still enforces its base's rules. The optional list names only what the detail
        // adds. Its open_charges may be missing, unlike the key of the same name in a unit
        // statement.
        keyRules<PaymentReviewDetailModel>(
            u"PaymentReviewDetailModel"_s, paymentDetail(),
            {u"id"_s, u"unit_id"_s, u"unit_label"_s, u"property_name"_s, u"method"_s, u"status"_s,
             u"submitted_by"_s},
            {u"open_charges"_s, u"allocations"_s, u"history"_s, u"edit_requests"_s});
        // The request's own id, its payment, tenant and proposed unit and its status must be
        // there; the proposed values themselves may be absent.
        keyRules<PaymentEditRequestModel>(
            u"PaymentEditRequestModel"_s, editRequest(),
            {u"id"_s, u"payment_id"_s, u"tenant_id"_s, u"proposed_unit_id"_s, u"status"_s},
            {u"requested_by_user_id"_s, u"proposed_unit_label"_s, u"proposed_amount"_s,
             u"proposed_paid_at"_s, u"proposed_bank_reference"_s, u"proposed_payer_first_name"_s,
             u"proposed_payer_last_name"_s, u"note"_s, u"reviewed_by_id"_s, u"reviewed_by_name"_s,
             u"reviewed_at"_s, u"rejection_reason"_s, u"media"_s, u"created_at"_s});
        keyRules<PaymentMediaModel>(u"PaymentMediaModel"_s, paymentMedia(),
                                    {u"id"_s, u"original_filename"_s, u"content_type"_s},
                                    {u"size_bytes"_s, u"created_at"_s});
        // version_number is optional and falls back to 1, and the two instants fall back to the
        // current moment, so an archive entry needs only its identity, its unit and its submitter.
        keyRules<PaymentVersionArchiveModel>(
            u"PaymentVersionArchiveModel"_s, archivedVersion(),
            {u"id"_s, u"payment_id"_s, u"unit_id"_s, u"unit_label"_s, u"submitted_by"_s},
            {u"edit_request_id"_s, u"version_number"_s, u"amount"_s, u"paid_at"_s,
             u"bank_reference"_s, u"payer_first_name"_s, u"payer_last_name"_s,
             u"original_created_at"_s, u"archived_at"_s, u"media"_s});
        keyRules<PaymentHistoryItemModel>(u"PaymentHistoryItemModel"_s, historyItem(),
                                          {u"action"_s},
                                          {u"actor_name"_s, u"occurred_at"_s, u"note"_s});
        keyRules<PaymentAllocationItemModel>(
            u"PaymentAllocationItemModel"_s, allocation(),
            {u"charge_id"_s, u"charge_description"_s, u"charge_type"_s},
            {u"charge_amount"_s, u"allocated_amount"_s, u"due_at"_s});
        // As with the dues summary, nothing is required, and an entirely empty object decodes to
        // zero counts.
        keyRules<PaymentDeclarationSummaryModel>(
            u"PaymentDeclarationSummaryModel"_s, declarationSummary(), {},
            {u"pending_count"_s, u"pending_amount"_s, u"pending_receipt_count"_s,
             u"pending_receipt_amount"_s, u"approved_count"_s, u"approved_amount"_s,
             u"rejected_count"_s, u"rejected_amount"_s, u"pending_edit_request_count"_s});

        // Lists: a statement and a preview require theirs; items must be records.
        table<UnitStatementModel>(u"UnitStatementModel"_s)
            .fails(u"lines as an object"_s, with(unitStatement(), u"lines"_s, statementLine()))
            .fails(u"a line that is a text"_s,
                   with(unitStatement(), u"lines"_s, QJsonArray{statementLine(), u"le-2"_s}))
            .fails(u"a line without its description"_s,
                   with(unitStatement(), u"lines"_s,
                        QJsonArray{without(statementLine(), u"description"_s)}))
            .fails(u"a line dated 01.03.2026 fails the whole statement"_s,
                   with(unitStatement(), u"lines"_s,
                        QJsonArray{with(statementLine(), u"occurred_at"_s, u"01.03.2026"_s)}))
            .fails(u"a broken open charge"_s,
                   with(unitStatement(), u"open_charges"_s,
                        QJsonArray{with(openCharge(), u"is_overdue"_s, u"evet"_s)}));
        // Counts are not rounded: 2.5 units fails the record where an unreadable amount would only
        // read 0. In the warnings list a single item of another type, here the 3 after a valid
        // text, is enough to refuse the preview, so no warning is dropped silently.
        table<ChargeRunPreviewModel>(u"ChargeRunPreviewModel"_s)
            .fails(u"unit count with a fraction"_s, with(chargeRunPreview(), u"unit_count"_s, 2.5))
            .fails(u"a warning that is no text"_s,
                   with(chargeRunPreview(), u"warnings"_s, QJsonArray{u"a"_s, 3}))
            .fails(u"warnings as a text"_s,
                   with(chargeRunPreview(), u"warnings"_s, u"Uyarı yok"_s));
        // Whole-number fields accept JSON numbers without a fraction, so the text 11 fails
        // although it could be parsed. Instants are the other way round: they are read from text,
        // and a number in posted_at fails even though leaving the key out is fine.
        table<ChargeBatchModel>(u"ChargeBatchModel"_s)
            .fails(u"period month as text"_s, with(chargeBatch(), u"period_month"_s, u"11"_s))
            .fails(u"period year with a fraction"_s, with(chargeBatch(), u"period_year"_s, 2026.5))
            .fails(u"unit count with a fraction"_s, with(chargeBatch(), u"unit_count"_s, 3.5))
            .fails(u"posted at as a number"_s, with(chargeBatch(), u"posted_at"_s, 1785000000));
        // Strictness reaches into nested records. A pending edit request without its status, or an
        // archived version without its submitter, fails the payment that holds it, although the
        // outer key could have been left out altogether. The flag given as the text true fails
        // too, since no conversion from text is made.
        table<PaymentReviewModel>(u"PaymentReviewModel"_s)
            .fails(u"a receipt that is a text"_s,
                   with(paymentReview(), u"receipts"_s, QJsonArray{u"rc-1"_s}))
            .fails(u"a pending edit request as a text"_s,
                   with(paymentReview(), u"pending_edit_request"_s, u"er-1"_s))
            .fails(u"a pending edit request without its status"_s,
                   with(paymentReview(), u"pending_edit_request"_s,
                        without(editRequest(), u"status"_s)))
            .fails(u"an archived version without its submitter"_s,
                   with(paymentReview(), u"archived_versions"_s,
                        QJsonArray{without(archivedVersion(), u"submitted_by"_s)}))
            .fails(u"receipt size with a fraction"_s,
                   with(paymentReview(), u"receipt_size_bytes"_s, 10.5))
            .fails(u"receipt flag as text"_s, with(paymentReview(), u"has_receipt"_s, u"true"_s));
        // The status row breaks a key that belongs to the base model and expects the detail to
        // fail with it. The others break the detail's own lists, once through an item lacking its
        // required key and once through an object in the place of an array.
        table<PaymentReviewDetailModel>(u"PaymentReviewDetailModel"_s)
            .fails(u"a broken base key"_s, with(paymentDetail(), u"status"_s, 3))
            .fails(u"a history item without its action"_s,
                   with(paymentDetail(), u"history"_s,
                        QJsonArray{without(historyItem(), u"action"_s)}))
            .fails(u"allocations as an object"_s,
                   with(paymentDetail(), u"allocations"_s, allocation()));
        // The text 48213 is refused although it holds only digits; numeric text is accepted for
        // money, not for counts and sizes.
        table<PaymentMediaModel>(u"PaymentMediaModel"_s)
            .fails(u"size as text"_s, with(paymentMedia(), u"size_bytes"_s, u"48213"_s));
        // A missing version number becomes 1, but 1.5 is neither rounded nor replaced by that
        // default.
        table<PaymentVersionArchiveModel>(u"PaymentVersionArchiveModel"_s)
            .fails(u"version number with a fraction"_s,
                   with(archivedVersion(), u"version_number"_s, 1.5));

        // These rows use ModelTable directly, as none of their outcomes depends on the clock. The
        // due date must be ISO text: 10.07.2026 fails and is not taken for an absent date, which
        // would hide an overdue balance.
        ModelTable<UnitBalanceModel>(u"UnitBalanceModel"_s)
            .fails(u"owner names as a list"_s,
                   with(unitBalance(), u"owner_names"_s, QJsonArray{u"Hakan Yıldız"_s}))
            .fails(u"oldest due date in Turkish notation"_s,
                   with(unitBalance(), u"oldest_due_at"_s, u"10.07.2026"_s))
            .fails(u"oldest due date as a number"_s,
                   with(unitBalance(), u"oldest_due_at"_s, 1783641600));
        // All keys of the summary are optional, yet a value of the wrong kind in a count still
        // fails it. That sets counts apart from the amounts in the same record, which read 0 when
        // they are unreadable.
        ModelTable<DuesSummaryModel>(u"DuesSummaryModel"_s)
            .fails(u"unit count as text"_s, with(duesSummary(), u"unit_count"_s, u"53"_s))
            .fails(u"debtor count with a fraction"_s,
                   with(duesSummary(), u"debtor_unit_count"_s, 27.5))
            .fails(u"pending count as a flag"_s,
                   with(duesSummary(), u"pending_payment_count"_s, true));
    }
    void recordRules() { runDecodeCheck(); }

    // Money never fails the record: what is not a number or a numeric text with a point is 0.
    void balance_readsLeniently_data()
    {
        addDecodeColumn();
        ModelTable<UnitBalanceModel> balances(u"UnitBalanceModel"_s);
        // Changes the balance alone and leaves the rest of the record valid, so the value read can
        // only be due to the balance given.
        const auto balanceOf = [](const QJsonValue& value) {
            return with(unitBalance(), u"balance"_s, value);
        };
        // Expected amounts are in kuruş: 1250.5 as a number and 1250.50 as text both give 125050,
        // and the padded text -400.00 gives -40000. The Turkish form 1.250,50 must read 0 as a
        // whole; stopping at the comma would turn it into 1.25 lira, a wrong figure that looks
        // plausible. Missing, null, flag and object values take the same fallback.
        balances
            .reads(u"whole number 1250"_s, balanceOf(1250), &UnitBalanceModel::balance,
                   lira(125000))
            .reads(u"number 1250.5"_s, balanceOf(1250.5), &UnitBalanceModel::balance, lira(125050))
            .reads(u"text 1250.50"_s, balanceOf(u"1250.50"_s), &UnitBalanceModel::balance,
                   lira(125050))
            .reads(u"text with spaces and sign"_s, balanceOf(u" -400.00 "_s),
                   &UnitBalanceModel::balance, lira(-40000))
            .reads(u"Turkish notation 1.250,50 reads 0"_s, balanceOf(u"1.250,50"_s),
                   &UnitBalanceModel::balance, Money())
            .reads(u"null reads 0"_s, balanceOf(kNull), &UnitBalanceModel::balance, Money())
            .reads(u"missing reads 0"_s, without(unitBalance(), u"balance"_s),
                   &UnitBalanceModel::balance, Money())
            .reads(u"flag reads 0"_s, balanceOf(true), &UnitBalanceModel::balance, Money())
            .reads(u"object reads 0"_s, balanceOf(QJsonObject{{u"amount"_s, 5}}),
                   &UnitBalanceModel::balance, Money())
            .reads(u"overdue amount as a number"_s, unitBalance(), &UnitBalanceModel::overdueAmount,
                   lira(425000));
        // The limit is 10000000000000 lira, which makes kLimitKurus 1000000000000000. The advance
        // of 92233720368547757 lira comes to 9223372036854775700 kuruş, just 107 below the largest
        // qint64, so it would still fit the integer; it reads 0 because the limit, not overflow,
        // is what bounds an amount.
        ModelTable<DuesSummaryModel> summaries(u"DuesSummaryModel"_s);
        // Text and number are both accepted within one record: the receivable is 67026.50 lira and
        // the overdue amount 41250.50. An amount written out in words reads 0 and leaves the rest
        // of the summary usable.
        summaries
            .reads(u"receivable from text"_s, duesSummary(), &DuesSummaryModel::totalReceivable,
                   lira(6702650))
            .reads(u"overdue from a number"_s, duesSummary(), &DuesSummaryModel::overdueAmount,
                   lira(4125050))
            .reads(u"unreadable collections read 0"_s,
                   with(duesSummary(), u"collected_this_month"_s, u"on sekiz bin"_s),
                   &DuesSummaryModel::collectedThisMonth, Money());
        // The bound of every amount: at it a figure reads, a kuruş beyond it reads 0.
        summaries
            .reads(u"receivable at the limit"_s,
                   with(duesSummary(), u"total_receivable"_s, u"10000000000000.00"_s),
                   &DuesSummaryModel::totalReceivable, lira(Money::kLimitKurus))
            .reads(u"receivable a kuruş beyond the limit reads 0"_s,
                   with(duesSummary(), u"total_receivable"_s, u"10000000000000.01"_s),
                   &DuesSummaryModel::totalReceivable, Money())
            .reads(u"advance at the qint64 edge reads 0"_s,
                   with(duesSummary(), u"total_advance"_s, u"92233720368547757"_s),
                   &DuesSummaryModel::totalAdvance, Money());
        // The same bound checked through JSON numbers and with a minus sign. -1e13 lira lands
        // exactly on the negative limit and is kept, so the bound is inclusive on both sides. 1e17
        // lira would be 1e19 kuruş, more than a qint64 can hold, and must read 0 before any such
        // conversion can spoil it.
        table<ChargeRunPreviewModel>(u"ChargeRunPreviewModel"_s)
            .reads(u"total at the limit"_s, with(chargeRunPreview(), u"total_amount"_s, -1e13),
                   &ChargeRunPreviewModel::totalAmount, lira(-Money::kLimitKurus))
            .reads(u"total beyond the limit reads 0"_s,
                   with(chargeRunPreview(), u"total_amount"_s, 1e17),
                   &ChargeRunPreviewModel::totalAmount, Money());
    }
    void balance_readsLeniently() { runDecodeCheck(); }

    void balanceFields_data()
    {
        addDecodeColumn();
        using Row = UnitBalanceModel;
        // Takes the occupants first and the owners second, the order in which displayName prefers
        // them. Passing kNull keeps the key in the record with a null value.
        const auto names = [](const QJsonValue& occupants, const QJsonValue& owners) {
            return with(with(unitBalance(), u"occupant_names"_s, occupants), u"owner_names"_s,
                        owners);
        };
        // displayName takes the occupants if anything is left after trimming, then the owners,
        // then nothing: three blanks with a padded owner give the trimmed owner, and two blanks
        // give an empty optional, not an empty text. A due date without a time means midnight in
        // local time, whereas one ending in Z is a UTC moment turned into local time. The explicit
        // QString return type makes the joined text a real string even where Qt builds
        // concatenations lazily.
        ModelTable<Row>(u"UnitBalanceModel"_s)
            .reads(u"unit number"_s, unitBalance(), &Row::unitNumber, u"4"_s)
            .reads(
                u"block and property"_s, unitBalance(),
                [](const Row& r) -> QString { return r.blockName + u" · " + r.propertyName; },
                u"B Blok · Lale Bahçesi Sitesi"_s)
            .reads(u"a date alone is local midnight"_s, unitBalance(), &Row::oldestDueAt,
                   OptionalInstant(QDateTime(QDate(2026, 7, 10), QTime(0, 0))))
            .reads(u"an instant with Z in local time"_s,
                   with(unitBalance(), u"oldest_due_at"_s, u"2026-07-10T09:30:00Z"_s),
                   &Row::oldestDueAt,
                   OptionalInstant(
                       QDateTime(QDate(2026, 7, 10), QTime(9, 30), QTimeZone::utc()).toLocalTime()))
            .reads(u"display name: the occupants"_s, unitBalance(), &Row::displayName,
                   OptionalText(u"Derya Aksoy, Emre Aksoy"_s))
            .reads(u"display name: blank occupants give the trimmed owners"_s,
                   names(u"   "_s, u"  Ayşe Kaya  "_s), &Row::displayName,
                   OptionalText(u"Ayşe Kaya"_s))
            .reads(u"display name: no occupants give the owners"_s, names(kNull, u"Ayşe Kaya"_s),
                   &Row::displayName, OptionalText(u"Ayşe Kaya"_s))
            .reads(u"display name: trimmed occupants"_s, names(u" Ali Veli "_s, kNull),
                   &Row::displayName, OptionalText(u"Ali Veli"_s))
            .reads(u"display name: neither is none"_s, names(kNull, kNull), &Row::displayName,
                   OptionalText())
            .reads(u"display name: both blank is none"_s, names(u" "_s, u""_s), &Row::displayName,
                   OptionalText());
    }
    void balanceFields() { runDecodeCheck(); }

    void statementAndRunFields_data()
    {
        addDecodeColumn();
        // Kept in UTC on purpose. QDateTime equality compares the moment and not the time
        // specification, so this value matches the decoded local time on a machine in any zone; a
        // separate row checks that the result really is in local time.
        const QDateTime nineThirtyUtc(QDate(2026, 3, 1), QTime(9, 30), QTimeZone::utc());
        using Statement = UnitStatementModel;
        auto statements = table<Statement>(u"UnitStatementModel"_s);
        // List items are fetched with value(), which returns a default item when the index is out
        // of range, so a list that came out too short shows up as a mismatch and not as a crash.
        // The due date row expects 21:00 UTC on 9 November, the same moment as midnight on 10
        // November at +03:00, which proves that the offset is applied and not cut off. A line
        // without occurred_at reads kNow, while a charge without its flag counts as not overdue.
        statements
            .reads(
                u"lines in the order sent"_s, unitStatement(),
                [](const Statement& s) { return s.lines.value(1).id; }, u"le-2"_s)
            .reads(
                u"occurred at with Z is that instant"_s, unitStatement(),
                [](const Statement& s) { return s.lines.value(0).occurredAt; }, nineThirtyUtc)
            .reads(
                u"occurred at in local time"_s, unitStatement(),
                [](const Statement& s) { return s.lines.value(0).occurredAt.timeSpec(); },
                Qt::LocalTime)
            .reads(
                u"a line without occurred at reads now"_s,
                with(unitStatement(), u"lines"_s,
                     QJsonArray{without(statementLine(), u"occurred_at"_s)}),
                [](const Statement& s) { return s.lines.value(0).occurredAt; }, kNow)
            .reads(
                u"running balance"_s, unitStatement(),
                [](const Statement& s) { return s.lines.value(0).runningBalance; }, lira(170000))
            .reads(
                u"open charge amounts"_s, unitStatement(),
                [](const Statement& s) {
                    // value() returns a copy; binding it to a const reference keeps that copy
                    // alive until the lambda ends.
                    const auto& c = s.openCharges.value(0);
                    return std::pair(c.paidAmount, c.openAmount);
                },
                std::pair(lira(20000), lira(65000)))
            .reads(
                u"open charge overdue"_s, unitStatement(),
                [](const Statement& s) { return s.openCharges.value(0).isOverdue; }, true)
            .reads(
                u"open charge due at with an offset"_s, unitStatement(),
                [](const Statement& s) { return s.openCharges.value(0).dueAt; },
                OptionalInstant(QDateTime(QDate(2026, 11, 9), QTime(21, 0), QTimeZone::utc())))
            .reads(
                u"an open charge without the overdue flag is not overdue"_s,
                with(unitStatement(), u"open_charges"_s,
                     QJsonArray{without(openCharge(), u"is_overdue"_s)}),
                [](const Statement& s) { return s.openCharges.value(0).isOverdue; }, false)
            .reads(
                u"empty lists are lists"_s,
                with(with(unitStatement(), u"lines"_s, QJsonArray{}), u"open_charges"_s,
                     QJsonArray{}),
                [](const Statement& s) { return s.lines.size() + s.openCharges.size(); },
                qsizetype(0))
            .reads(u"privacy note"_s, unitStatement(), &Statement::privacyNote,
                   OptionalText(u"Önceki malikin hareketleri gösterilmez."_s));

        using Run = ChargeBatchModel;
        // Builds a batch in which the year and the month each take one of three states: a value,
        // null, or no key at all.
        const auto period = [](const QJsonValue& year, const QJsonValue& month) {
            QJsonObject json = chargeBatch();
            for (const auto& [key, value] :
                 {std::pair(u"period_year"_s, year), std::pair(u"period_month"_s, month)}) {
                // An undefined value stands for a missing key, so the fixture's own entry has to
                // go; otherwise its complete period would remain and the row would test nothing.
                if (value.isUndefined())
                    json.remove(key);
                else
                    json.insert(key, value);
            }
            return json;
        };
        // Differs from kNull, which leaves the key in place. Both must lead to the same dash in
        // the period label.
        const QJsonValue missing(QJsonValue::Undefined);
        // The label pads the month to two digits, so month 3 of 2026 gives 03/2026, and it becomes
        // a dash as soon as either half is absent. isReversed compares the status exactly:
        // REVERSED counts, reversed in lower case does not. A missing count reads 0 and a missing
        // posting time reads kNow.
        table<Run>(u"ChargeBatchModel"_s)
            .reads(u"period 11/2026"_s, chargeBatch(), &Run::periodLabel, u"11/2026"_s)
            .reads(u"period month with a leading zero"_s, period(2026, 3), &Run::periodLabel,
                   u"03/2026"_s)
            .reads(u"period without a month"_s, period(2026, missing), &Run::periodLabel, u"—"_s)
            .reads(u"period without a year"_s, period(kNull, 3), &Run::periodLabel, u"—"_s)
            .reads(u"posted, not reversed"_s, chargeBatch(), &Run::isReversed, false)
            .reads(u"reversed"_s, with(chargeBatch(), u"status"_s, u"REVERSED"_s), &Run::isReversed,
                   true)
            .reads(u"reversed in lower case is not"_s,
                   with(chargeBatch(), u"status"_s, u"reversed"_s), &Run::isReversed, false)
            .reads(u"unit count missing reads 0"_s, without(chargeBatch(), u"unit_count"_s),
                   &Run::unitCount, 0)
            .reads(u"posted at missing reads now"_s, without(chargeBatch(), u"posted_at"_s),
                   &Run::postedAt, kNow)
            .reads(u"total"_s, chargeBatch(), &Run::totalAmount, lira(2040000));

        table<ChargeRunPreviewModel>(u"ChargeRunPreviewModel"_s)
            .reads(
                u"lines and total"_s, chargeRunPreview(),
                [](const ChargeRunPreviewModel& p) {
                    // Pairing the number of lines with the total checks both in one row. The
                    // expected count is written as qsizetype so that the two pairs have the same
                    // type.
                    return std::pair(p.lines.size(), p.totalAmount);
                },
                std::pair(qsizetype(2), lira(170000)))
            .reads(u"warnings"_s, chargeRunPreview(), &ChargeRunPreviewModel::warnings,
                   QStringList{u"2 bölümde oturan kaydı yok."_s})
            .reads(
                u"a line's dues group"_s, chargeRunPreview(),
                [](const ChargeRunPreviewModel& p) { return p.lines.value(0).duesPlanName; },
                OptionalText(u"Standart daire"_s));
        // The balance after a collection may be negative, here -150 lira, and the sign must
        // survive decoding.
        table<CollectionResultModel>(u"CollectionResultModel"_s)
            .reads(u"balance after"_s, collectionResult(), &CollectionResultModel::balanceAfter,
                   lira(-15000));
    }
    void statementAndRunFields() { runDecodeCheck(); }

    // Covers the values and derived answers of the payment models: what each status means, how
    // roles and names are shown, and which defaults stand in for missing keys.
    void paymentFields_data()
    {
        addDecodeColumn();
        using Payment = PaymentReviewModel;
        const auto inStatus = [](const QString& status) {
            return with(paymentReview(), u"status"_s, status);
        };
        // isPending, awaitsReceipt, needsReview, isRejected of each status.
        const auto flags = [](const Payment& p) {
            // Returning the four answers as one list makes each status a single row that also pins
            // down the answers which must be false.
            return QList<bool>{p.isPending(), p.awaitsReceipt(), p.needsReview(), p.isRejected()};
        };
        auto payments = table<Payment>(u"PaymentReviewModel"_s);
        // Both pending statuses count as pending, and they split on the next step: PENDING_REVIEW
        // needs a review, PENDING_RECEIPT waits for the receipt, and neither does both. APPROVED
        // and REVERSED answer false to all four, so a payment that isn't pending or rejected can't
        // be assumed approved.
        payments
            .reads(u"pending review"_s, inStatus(u"PENDING_REVIEW"_s), flags,
                   QList<bool>{true, false, true, false})
            .reads(u"pending receipt"_s, inStatus(u"PENDING_RECEIPT"_s), flags,
                   QList<bool>{true, true, false, false})
            .reads(u"approved"_s, inStatus(u"APPROVED"_s), flags,
                   QList<bool>{false, false, false, false})
            .reads(u"rejected"_s, inStatus(u"REJECTED"_s), flags,
                   QList<bool>{false, false, false, true})
            .reads(u"reversed"_s, inStatus(u"REVERSED"_s), flags,
                   QList<bool>{false, false, false, false});

        // Accepts any JSON value, not just text, so that the null role can go through the same
        // helper.
        const auto asRole = [](const QJsonValue& role) {
            return with(paymentReview(), u"submitter_role"_s, role);
        };
        // Known roles map to Turkish labels. No role at all gives the same label as RESIDENT,
        // whereas a role outside the table is shown as it was sent, so AUDITOR stays visible and
        // is not passed off as a resident.
        payments.reads(u"role tenant"_s, asRole(u"TENANT"_s), &Payment::roleDisplay, u"Kiracı"_s)
            .reads(u"role owner"_s, asRole(u"OWNER"_s), &Payment::roleDisplay, u"Ev Sahibi"_s)
            .reads(u"role owner occupying"_s, asRole(u"OWNER_OCCUPIED"_s), &Payment::roleDisplay,
                   u"Ev Sahibi · Oturan"_s)
            .reads(u"role management"_s, asRole(u"MANAGEMENT"_s), &Payment::roleDisplay,
                   u"Yönetim"_s)
            .reads(u"role resident"_s, asRole(u"RESIDENT"_s), &Payment::roleDisplay, u"Sakin"_s)
            .reads(u"no role"_s, asRole(kNull), &Payment::roleDisplay, u"Sakin"_s)
            .reads(u"role outside the table"_s, asRole(u"AUDITOR"_s), &Payment::roleDisplay,
                   u"AUDITOR"_s);

        // Missing lists become empty ones, and a null edit request becomes an absent value. The
        // receipt size is an optional integer, so an unknown size stays distinct from a size of 0,
        // unlike the size of a media item, which falls back to 0.
        payments
            .reads(
                u"without receipts the list is empty"_s, without(paymentReview(), u"receipts"_s),
                [](const Payment& p) { return p.receipts.size(); }, qsizetype(0))
            .reads(
                u"without archived versions the list is empty"_s,
                without(paymentReview(), u"archived_versions"_s),
                [](const Payment& p) { return p.archivedVersions.size(); }, qsizetype(0))
            .reads(
                u"the receipt"_s, paymentReview(),
                [](const Payment& p) { return p.receipts.value(0).originalFilename; },
                u"dekont-kasim.pdf"_s)
            .reads(u"receipt size"_s, paymentReview(), &Payment::receiptSizeBytes,
                   std::optional<int>(48213))
            .reads(
                u"the pending edit request"_s, paymentReview(),
                [](const Payment& p) {
                    // The check comes before the access because the request may be absent. An
                    // absent one yields an empty text, which can't match the expected id, so the
                    // row fails cleanly.
                    return p.pendingEditRequest ? p.pendingEditRequest->id : QString();
                },
                u"er-1"_s)
            .reads(
                u"no pending edit request"_s,
                with(paymentReview(), u"pending_edit_request"_s, kNull),
                [](const Payment& p) { return p.pendingEditRequest.has_value(); }, false)
            .reads(u"paid at missing reads now"_s, without(paymentReview(), u"paid_at"_s),
                   &Payment::paidAt, kNow)
            .reads(u"created at missing reads now"_s, without(paymentReview(), u"created_at"_s),
                   &Payment::createdAt, kNow)
            .reads(u"amount"_s, paymentReview(), &Payment::amount, lira(125000))
            .reads(u"overdue amount"_s, paymentReview(), &Payment::unitOverdueAmount, lira(40000));

        using Detail = PaymentReviewDetailModel;
        // The first row reads a base field and calls the base's role label on a detail, showing
        // that the base part is filled in as well as the added lists. A history item without a
        // time reads kNow, so the clock is handed on to nested items too.
        table<Detail>(u"PaymentReviewDetailModel"_s)
            .reads(
                u"the base fields"_s, paymentDetail(),
                [](const Detail& d) -> QString { return d.unitLabel + u" · " + d.roleDisplay(); },
                u"A Blok / 5 · Ev Sahibi · Oturan"_s)
            .reads(
                u"its lists"_s, paymentDetail(),
                [](const Detail& d) {
                    // The order here matches the expected list: open charges, allocations,
                    // history, edit requests, receipts. The fourth figure is 2, so edit requests
                    // can't be mixed up with the others unnoticed.
                    return QList<qsizetype>{d.openCharges.size(), d.allocations.size(),
                                            d.history.size(), d.editRequests.size(),
                                            d.receipts.size()};
                },
                QList<qsizetype>{1, 1, 1, 2, 1})
            .reads(
                u"missing lists are empty"_s, paymentReview(),
                [](const Detail& d) {
                    // Sizes are never negative, so a sum of 0 proves that each of the four lists
                    // is empty. The input is a plain payment record, which decodes as a detail
                    // because the added lists are optional.
                    return d.openCharges.size() + d.allocations.size() + d.history.size()
                           + d.editRequests.size();
                },
                qsizetype(0))
            .reads(
                u"allocated amount"_s, paymentDetail(),
                [](const Detail& d) { return d.allocations.value(0).allocatedAmount; }, lira(85000))
            .reads(
                u"history without a time reads now"_s,
                with(paymentDetail(), u"history"_s,
                     QJsonArray{without(historyItem(), u"occurred_at"_s)}),
                [](const Detail& d) { return d.history.value(0).occurredAt; }, kNow);

        using Version = PaymentVersionArchiveModel;
        // Missing and null both give version 1, not 0, since an archived version always has a
        // place in the sequence; the fixture's own number is 2, which shows that a number sent
        // does win over the default.
        table<Version>(u"PaymentVersionArchiveModel"_s)
            .reads(u"version number"_s, archivedVersion(), &Version::versionNumber, 2)
            .reads(u"version number missing reads 1"_s,
                   without(archivedVersion(), u"version_number"_s), &Version::versionNumber, 1)
            .reads(u"version number null reads 1"_s,
                   with(archivedVersion(), u"version_number"_s, kNull), &Version::versionNumber, 1)
            .reads(u"archived at missing reads now"_s, without(archivedVersion(), u"archived_at"_s),
                   &Version::archivedAt, kNow)
            .reads(
                u"its media"_s, archivedVersion(),
                [](const Version& v) { return v.media.value(0).id; }, u"am-1"_s);

        using Media = PaymentMediaModel;
        const auto typed = [](const QString& type) {
            return with(paymentMedia(), u"content_type"_s, type);
        };
        // The content type is compared without regard to case, so application/PDF and
        // application/pdf are both recognised. A missing size reads 0 and does not fail the
        // record.
        table<Media>(u"PaymentMediaModel"_s)
            .reads(u"size missing reads 0"_s, without(paymentMedia(), u"size_bytes"_s),
                   &Media::sizeBytes, 0)
            .reads(u"application/PDF is a PDF"_s, typed(u"application/PDF"_s), &Media::isPdf, true)
            .reads(u"application/pdf is a PDF"_s, paymentMedia(), &Media::isPdf, true)
            .reads(u"image/png is not"_s, typed(u"image/png"_s), &Media::isPdf, false);

        using Edit = PaymentEditRequestModel;
        // Sets both halves of the proposed name together, since the full name depends on the two
        // of them.
        const auto names = [](const QJsonValue& first, const QJsonValue& last) {
            return with(with(editRequest(), u"proposed_payer_first_name"_s, first),
                        u"proposed_payer_last_name"_s, last);
        };
        // Each half of the name is trimmed and a blank one is left out together with its
        // separating space: two blanks plus a padded Kaya give Kaya, with no space in front.
        // Unlike a unit's display name, the result with no names is an empty text and not an
        // absent value. The approved and rejected answers are read as a pair because a pending
        // request must be neither.
        table<Edit>(u"PaymentEditRequestModel"_s)
            .reads(u"full name"_s, editRequest(), &Edit::proposedFullName, u"Mehmet Demir"_s)
            .reads(u"first name alone, trimmed"_s, names(u"  Ali "_s, kNull),
                   &Edit::proposedFullName, u"Ali"_s)
            .reads(u"blank first name"_s, names(u"  "_s, u" Kaya"_s), &Edit::proposedFullName,
                   u"Kaya"_s)
            .reads(u"no names"_s, names(kNull, kNull), &Edit::proposedFullName, QString())
            .reads(
                u"pending is neither"_s, editRequest(),
                [](const Edit& e) { return std::pair(e.isApproved(), e.isRejected()); },
                std::pair(false, false))
            .reads(
                u"approved"_s, with(editRequest(), u"status"_s, u"APPROVED"_s),
                [](const Edit& e) { return std::pair(e.isApproved(), e.isRejected()); },
                std::pair(true, false))
            .reads(
                u"rejected"_s, with(editRequest(), u"status"_s, u"REJECTED"_s),
                [](const Edit& e) { return std::pair(e.isApproved(), e.isRejected()); },
                std::pair(false, true))
            .reads(u"proposed amount"_s, editRequest(), &Edit::proposedAmount, lira(170000))
            .reads(u"proposed paid at missing reads now"_s,
                   without(editRequest(), u"proposed_paid_at"_s), &Edit::proposedPaidAt, kNow);

        table<PaymentDeclarationSummaryModel>(u"PaymentDeclarationSummaryModel"_s)
            .reads(
                u"counts and totals"_s, declarationSummary(),
                [](const PaymentDeclarationSummaryModel& s) {
                    // Amounts are turned into kuruş so that counts and money fit one list of
                    // qint64. The 510000 is therefore 5100 lira, and 1465050 is 14650.50 lira,
                    // while the other entries are plain counts.
                    return QList<qint64>{s.pendingCount,           s.pendingAmount.kurus(),
                                         s.pendingReceiptCount,    s.approvedCount,
                                         s.approvedAmount.kurus(), s.rejectedCount,
                                         s.pendingEditRequestCount};
                },
                QList<qint64>{4, 510000, 1, 12, 1465050, 2, 1})
            .reads(
                u"nothing reads 0"_s, QJsonObject{},
                [](const PaymentDeclarationSummaryModel& s) {
                    return s.pendingCount + s.approvedCount;
                },
                0);
    }
    void paymentFields() { runDecodeCheck(); }

    // Has no data slot, so it runs once. It holds the two ways of getting an empty summary,
    // construction without a record and decoding of an empty object, to the same zeros.
    void emptySummary_hasEveryFigureZero()
    {
        const DuesSummaryModel empty;
        QCOMPARE(empty.unitCount, 0);
        QCOMPARE(empty.debtorUnitCount, 0);
        QCOMPARE(empty.pendingPaymentCount, 0);
        // The loop copies the five amounts and tests each for zero; QVERIFY leaves the slot at the
        // first one that isn't, so the decoding checks below run only when the defaults hold.
        for (const Money figure : {empty.totalReceivable, empty.totalAdvance, empty.overdueAmount,
                                   empty.collectedThisMonth, empty.chargedThisMonth})
            QVERIFY(figure.isZero());
        // The braces stand for an empty JSON object. It decodes because the summary requires no
        // key, and its figures must match the defaults checked above, so callers need not tell an
        // empty answer from a summary not loaded yet.
        const auto fromNothing = DuesSummaryModel::fromJson({});
        QCOMPARE(fromNothing.unitCount, 0);
        QVERIFY(fromNothing.totalReceivable.isZero());
    }
};

// The .moc include that follows has to stay: the class carries Q_OBJECT inside a .cpp file, so the
// code moc generates for it must be compiled in this same source, after the class definition.
VELMORA_GUILESS_TEST(TestDuesModels)
#include "tst_dues_models.moc"
