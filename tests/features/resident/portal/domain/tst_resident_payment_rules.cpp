/*
 * Checks the texts, chips and buttons that a resident's payment tile shows, and the content type a
 * receipt gets from its name. The tile cases change the JSON of a seeded payment, parse it into a
 * ResidentPaymentModel and compare what the rule functions return with the full Turkish text. The
 * helpers build on each other: one clears the edit-request fields, and the next puts a single
 * latest request on top of that. Table cases come in pairs, where the _data slot fills the rows
 * and Qt Test runs the slot of the same name once for each row.
 */
#include "../data/resident_fixtures.h"
#include "features/resident/portal/domain/receipt_content_type.h"
#include "features/resident/portal/domain/resident_payment_rules.h"
#include "machine_zone.h"
#include "model_table.h"
#include "test_registry.h"
#include "test_values.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::resident_payment_rules;
using namespace velmora::testing;
using namespace velmora::testing::resident_fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

using OptionalPaymentChip = std::optional<PaymentChip>;

// A payment as the tiles see it: `json` changed from the seeded one under review.
ResidentPaymentModel tilePayment(const QJsonObject& json)
{
    return ResidentPaymentModel::fromJson(json, kNow);
}

// The seeded payment carries a pending edit request, so the flag and both records are cleared
// together. One left behind would decide a chip or a box in a case that is about something else.
QJsonObject tileWithoutEdits()
{
    QJsonObject json = residentPayment();
    json.insert(u"has_pending_edit_request"_s, false);
    json.insert(u"pending_edit_request"_s, kNull);
    json.insert(u"latest_edit_request"_s, kNull);
    return json;
}

// Starts from tileWithoutEdits, so the pending flag stays false and the latest request alone
// decides the result.
QJsonObject tileWithLatest(const QString& status, const QJsonValue& reason = kMissing)
{
    QJsonObject latest = residentEditRequest(status);
    // An undefined reason leaves the field as the fixture has it, while a given one, blanks
    // included, overwrites it.
    if (!reason.isUndefined())
        latest.insert(u"rejection_reason"_s, reason);
    return with(tileWithoutEdits(), u"latest_edit_request"_s, latest);
}

} // namespace

class TestResidentPaymentRules : public QObject {
    Q_OBJECT

    // The texts below are of Istanbul's wall clock: the machine is set to it for this object.
    std::optional<MachineZone> m_zone;

private slots:
    // The zone has to be in place before a case formats a time, because the payment times are
    // expected as local ones, such as 09:42 and 10:05.
    void initTestCase() { m_zone.emplace(kIstanbulMachineZone); }
    void cleanupTestCase() { m_zone.reset(); }

    void statusChip_followsTheReviewTable_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<StatusTone>("tone");
        QTest::newRow("waiting for a receipt")
            << u"PENDING_RECEIPT"_s << u"Dekont bekleniyor"_s << StatusTone::neutral;
        QTest::newRow("under review")
            << u"PENDING_REVIEW"_s << u"İnceleme bekliyor"_s << StatusTone::warning;
        QTest::newRow("approved") << u"APPROVED"_s << u"Onaylandı"_s << StatusTone::positive;
        QTest::newRow("rejected") << u"REJECTED"_s << u"Reddedildi"_s << StatusTone::danger;
        QTest::newRow("reversed") << u"REVERSED"_s << u"İptal edildi"_s << StatusTone::neutral;
        // A status outside the table is shown as its raw code in a neutral tone, so a new server
        // status still gives a readable chip.
        QTest::newRow("unknown as it came") << u"ON_HOLD"_s << u"ON_HOLD"_s << StatusTone::neutral;
    }
    void statusChip_followsTheReviewTable()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(StatusTone, tone);
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(statusChip(status), (PaymentChip{label, tone}));
    }

    // Each row gives one payment and the four answers that must agree on it: frame, chip, button
    // and box. The frame, chip and button follow the pending flag, while the box also needs the
    // pending record.
    void editState_framesChipsAndButton_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("amber");
        QTest::addColumn<OptionalPaymentChip>("chip");
        QTest::addColumn<EditButton>("button");
        QTest::addColumn<bool>("pendingBox");
        const EditButton editable{u"Düzenle"_s, true};
        const EditButton waiting{u"Düzenleme İncelemede"_s, false};
        const PaymentChip pending{u"Düzenleme Talebi İncelemede"_s, StatusTone::warning};
        QTest::newRow("pending flag with its record")
            << residentPayment() << true << OptionalPaymentChip(pending) << waiting << true;
        // The latest request is approved here, yet the chip still speaks of the pending one: the
        // flag goes before the latest status.
        QTest::newRow("pending flag without a record: no box")
            << with(with(tileWithoutEdits(), u"has_pending_edit_request"_s, true),
                    u"latest_edit_request"_s, residentEditRequest(u"APPROVED"_s))
            << true << OptionalPaymentChip(pending) << waiting << false;
        QTest::newRow("approved latest")
            << tileWithLatest(u"APPROVED"_s) << false
            << OptionalPaymentChip(PaymentChip{u"Düzenleme: Kabul Edildi"_s, StatusTone::positive})
            << editable << false;
        QTest::newRow("rejected latest")
            << tileWithLatest(u"REJECTED"_s) << false
            << OptionalPaymentChip(PaymentChip{u"Düzenleme: Reddedildi"_s, StatusTone::danger})
            << editable << false;
        // With neither a pending nor a latest request the chip is an empty optional, and the
        // button stays enabled.
        QTest::newRow("no edit request")
            << tileWithoutEdits() << false << OptionalPaymentChip() << editable << false;
    }
    void editState_framesChipsAndButton()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, amber);
        QFETCH(OptionalPaymentChip, chip);
        QFETCH(EditButton, button);
        QFETCH(bool, pendingBox);
        const ResidentPaymentModel payment = tilePayment(json);
        QCOMPARE(hasAmberFrame(payment), amber);
        QCOMPARE(editChip(payment), chip);
        QCOMPARE(editButton(payment), button);
        // Whether there is a box is all that is compared here; its text is checked in
        // pendingSummary_namesTheProposal.
        QCOMPARE(pendingEditSummary(payment).has_value(), pendingBox);
    }

    void rejectedEditLine_endsWithTheReasonOrAPoint_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<std::optional<QString>>("line");
        QTest::newRow("with a reason")
            << tileWithLatest(u"REJECTED"_s, u"Dekont okunmuyor."_s)
            << std::optional<QString>(u"Son düzenleme talebiniz reddedildi: Dekont okunmuyor."_s);
        QTest::newRow("without a reason")
            << tileWithLatest(u"REJECTED"_s)
            << std::optional<QString>(u"Son düzenleme talebiniz reddedildi."_s);
        // Three blanks count as no reason, so the sentence ends in a point instead of a colon with
        // nothing after it.
        QTest::newRow("a reason of blanks is none")
            << tileWithLatest(u"REJECTED"_s, u"   "_s)
            << std::optional<QString>(u"Son düzenleme talebiniz reddedildi."_s);
        // An approved request gives an empty optional rather than an empty string, so the tile has
        // no line to lay out.
        QTest::newRow("approved: no line")
            << tileWithLatest(u"APPROVED"_s) << std::optional<QString>();
    }
    void rejectedEditLine_endsWithTheReasonOrAPoint()
    {
        QFETCH(QJsonObject, json);
        QFETCH(std::optional<QString>, line);
        QCOMPARE(rejectedEditLine(tilePayment(json)), line);
    }

    // Blank values are treated differently by the two functions: facts drops a blank bank
    // reference, while managementNote keeps a blank reason.
    void factsAndNote_showWhatIsThere()
    {
        QJsonObject json = tileWithoutEdits();
        json.insert(u"bank_reference"_s, u"  "_s);
        json.insert(u"rejection_reason"_s, u"  "_s);
        ResidentPaymentModel payment = tilePayment(json);
        const QStringList lines = facts(payment);
        // The size is checked first, since QCOMPARE leaves the slot on failure and at() needs a
        // valid index. Four lines remain because the blank reference gives none.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), u"Sakin Adı Soyadı: Mehmet Demir"_s);
        QCOMPARE(lines.at(1), u"Bölüm: A Blok / 5"_s);
        QCOMPARE(lines.at(2), u"Ödeme Tarihi/Saati: 11.12.2026 09:42"_s);
        QCOMPARE(lines.at(3), u"Bildirim Oluşturulma: 11.12.2026 10:05"_s);
        // A reason of blanks is still the management's note.
        QCOMPARE(managementNote(payment), std::optional<QString>(u"Yönetim notu:   "_s));

        payment = tilePayment(tileWithoutEdits());
        // The seeded reference survives in this payment, so its line comes back, and it comes
        // last.
        QCOMPARE(facts(payment).last(), u"Referans: FAST-40918236"_s);
        QCOMPARE(managementNote(payment), std::optional<QString>());
    }

    void pendingSummary_namesTheProposal()
    {
        QJsonObject request = residentEditRequest();
        // The blanks around the first name must go: " Mehmet " and "Demir" are joined as "Mehmet
        // Demir".
        request.insert(u"proposed_payer_first_name"_s, u" Mehmet "_s);
        request.insert(u"proposed_payer_last_name"_s, u"Demir"_s);
        request.insert(u"proposed_bank_reference"_s, u"FAST-1"_s);
        const auto summary = pendingEditSummary(
            tilePayment(with(residentPayment(), u"pending_edit_request"_s, request)));
        // A failed check leaves the slot here, before the optional is dereferenced.
        QVERIFY(summary);
        // The time is the proposal's 09:12 and not the payment's own 09:42, which shows that the
        // summary reads the request.
        QCOMPARE(*summary, u"Talep Edilen: ₺1.250,00 · Ödeme Tarihi/Saati: 11.12.2026 09:12 · "
                           u"Sakin: Mehmet Demir · Ref: FAST-1"_s);
    }

    // The extension is matched without regard to case, and whatever is not listed, a missing
    // extension included, is sent as image/jpeg.
    void receiptContentType_byExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::newRow("pdf in capitals") << u"A.PDF"_s << u"application/pdf"_s;
        QTest::newRow("webp") << u"x.webp"_s << u"image/webp"_s;
        QTest::newRow("png") << u"ekran.Png"_s << u"image/png"_s;
        QTest::newRow("jpeg") << u"x.jpeg"_s << u"image/jpeg"_s;
        QTest::newRow("gif falls back to jpeg") << u"x.gif"_s << u"image/jpeg"_s;
        QTest::newRow("no extension") << u"dekont"_s << u"image/jpeg"_s;
    }
    void receiptContentType_byExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QCOMPARE(receiptContentType(name), type);
    }

    // Zero has no wording of its own: the count goes into the same sentence as it is.
    void attachedFilesText_countsTheUploads()
    {
        QCOMPARE(attachedFilesText(0), u"0 medya dosyası yüklendi, incelemeye alındı."_s);
        QCOMPARE(attachedFilesText(2), u"2 medya dosyası yüklendi, incelemeye alındı."_s);
    }
};

VELMORA_GUILESS_TEST(TestResidentPaymentRules)

#include "tst_resident_payment_rules.moc"
