/*
 * Builds the payment card, the payment detail view and its dialog from JSON payments, then checks
 * the texts, tones, frames, buttons and file requests that result. CardFixture is the common path:
 * it scripts the service's file answers, parses the JSON into a model, works out which decisions
 * are on offer, and puts the card on a shown window. The tests then look widgets up by object
 * name, click them, and read back either the window's modals or the last request the scripted
 * service recorded. Many tests are data driven, and QtTest runs the function once per row with its
 * fixture built anew.
 */
#include "await.h"
#include "features/tenant/payments/presentation/payment_card.h"
#include "features/tenant/payments/presentation/payment_detail_dialog.h"
#include "features/tenant/payments/presentation/payment_file_chip.h"
#include "filled_reading.h"
#include "machine_zone.h"
#include "named_widget.h"
#include "payment_review_fixtures.h"
#include "repository_fixture.h"
#include "shared/kit/status_chip.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shown_contrast.h"
#include "test_registry.h"
#include "test_values.h"
#include "themed_application.h"

#include <cmath>
#include <QAbstractButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// A card of `json` on a window, against the scripted service for its files.
struct CardFixture {
    // Members are destroyed in reverse order, so the window and the card inside it go first, while
    // the service and the PDF recorder they work with are still alive. Keep these two above the
    // window.
    RepositoryFixture repo;
    RecordingPdfViews pdfViews;
    QWidget window;
    // Owned by the window, which is its parent widget; nothing here deletes it.
    PaymentCard* card = nullptr;

    // With the defaults the card shows the plain fixture payment and is not busy. Tests change
    // single JSON keys through with() or insert() and leave the rest as it is.
    explicit CardFixture(const QJsonObject& json = paymentReview(), bool busy = false)
    {
        // The same tenant id goes into the card's DuesRepository below; keep the two equal.
        repo.activeTenant().set(u"t-marmara"_s);
        // The four places a file can come from: the payment's own receipt, one receipt of its
        // list, a medium of an edit request and a medium of an archived version. Each answers 200
        // with a short PDF body, which is what lets the viewer reach its Pdf state later on.
        for (const QString& route :
             {u"/finance/payments/{p}/receipt/file"_s, u"/finance/payments/{p}/receipts/{r}/file"_s,
              u"/finance/payments/{p}/edit-requests/{e}/media/{m}/file"_s,
              u"/finance/payments/{p}/archives/{a}/media/{m}/file"_s})
            repo.answerRaw("GET", route, "%PDF-1.4 demo", 200, "application/pdf");
        const PaymentReviewModel payment = PaymentReviewModel::fromJson(json, kNow);
        window.resize(1100, 800);
        // The busy flag goes in twice: once to work out the offer of decisions, once to the card
        // itself. setReviewState() takes the same pair, so a change of state has to pass both
        // again.
        card = new PaymentCard(
            payment, PaymentDocuments(DuesRepository({&repo.client(), u"t-marmara"_s}), pdfViews),
            paymentReviewOffer(payment, busy), busy, &window);
        // No layout places the card, so its size is set by hand at a width of 1000.
        // heightForWidth() gives -1 for a widget whose height does not depend on its width, and
        // then the size hint's height is used.
        card->setGeometry(10, 10, 1000,
                          card->heightForWidth(1000) > 0 ? card->heightForWidth(1000)
                                                         : card->sizeHint().height());
        window.show();
    }

    // False both for a widget that does not exist and for one that was hidden. isHidden() looks at
    // the widget's own state rather than at its ancestors', so the answer does not depend on the
    // window having reached the screen.
    bool shows(const QString& name) const
    {
        auto* widget = card->findChild<QWidget*>(name);
        return widget && !widget->isHidden();
    }
    // Presses a file chip or button of the card and waits for its file to be asked for.
    QString open(const QString& name)
    {
        // Problems come back as text in place of the path, so the caller's QCOMPARE prints what
        // went wrong beside the path it expected.
        auto* button = findNamed<QAbstractButton>(card, name);
        if (!button)
            return u"no "_s + name;
        // Counted before the click, because the request may be recorded at once or only after the
        // event loop has run; the wait below is for growth beyond this count.
        const auto before = repo.service().requests().size();
        button->click();
        if (!QTest::qWaitFor([&] { return repo.service().requests().size() > before; },
                             stretched(3000)))
            return u"nothing was asked"_s;
        return QString::fromUtf8(repo.service().last().rawPath);
    }
};

// The payment with its receipts replaced by `count` files, numbered from 1: withReceipts(3) holds
// rc-1, rc-2 and rc-3. Chips are named after these ids, as in receiptFile-rc-2. A count of 0 gives
// an empty list.
QJsonObject withReceipts(int count)
{
    QJsonArray receipts;
    for (int i = 1; i <= count; ++i)
        receipts.append(paymentMedia(u"rc-"_s + QString::number(i)));
    return with(paymentReview(), u"receipts"_s, receipts);
}

} // namespace

class TestPaymentCard : public QObject {
    Q_OBJECT

    // The texts below are of Istanbul's wall clock: the machine is set to it for this object.
    std::optional<MachineZone> m_zone;

private slots:
    void initTestCase()
    {
        // Held in an optional so that the zone begins with the first test rather than when the
        // test object is constructed, and ends in cleanupTestCase() rather than with the object.
        m_zone.emplace(kIstanbulMachineZone);
        applyThemeForTest();
    }
    void cleanupTestCase() { m_zone.reset(); }

    void header_andMeta_showThePayment()
    {
        CardFixture f;
        QCOMPARE(labelText(f.card, u"submittedBy"_s), u"Mehmet Demir"_s);
        QCOMPARE(labelText(f.card, u"roleText"_s), u"Ev Sahibi · Oturan"_s);
        QCOMPARE(findNamed<StatusChip>(f.card, u"statusChip"_s)->label(), u"İnceleme bekliyor"_s);
        QCOMPARE(findNamed<StatusChip>(f.card, u"statusChip"_s)->tone(), StatusTone::warning);
        QCOMPARE(labelText(f.card, u"amount"_s), u"₺1.250,00"_s);
        QCOMPARE(labelText(f.card, u"payer"_s), u"Sakin Adı: Mehmet · Soyadı: Demir"_s);
        QCOMPARE(labelText(f.card, u"unitLine"_s), u"Lale Bahçesi Sitesi · A Blok / 5"_s);
        // Only the day is compared; the time of day follows after the space.
        QVERIFY(labelText(f.card, u"paidAt"_s).startsWith(u"Ödeme Tarihi/Saati: 01.12.2026 "_s));
        QCOMPARE(labelText(f.card, u"method"_s), u"Havale / FAST"_s);
        QCOMPARE(labelText(f.card, u"reference"_s), u"Ref: FAST-88231"_s);
        QCOMPARE(labelText(f.card, u"unitBalance"_s), u"Güncel borç: ₺1.250,00"_s);
        QCOMPARE(labelText(f.card, u"relatedCharges"_s), u"İlişkili borç: Kasım 2026 aidatı"_s);
        // The box must be missing from the card altogether, which is stricter than shows() being
        // false.
        QVERIFY(!f.card->findChild<QWidget*>(u"rejectionBox"_s));
    }

    // A null surname keeps its label and gets a dash, so the line has the same two parts as for a
    // full name.
    void payer_withAFirstNameOnly_showsADashForTheSurname()
    {
        CardFixture f(with(paymentReview(), u"payer_last_name"_s, kNull));
        QCOMPARE(labelText(f.card, u"payer"_s), u"Sakin Adı: Mehmet · Soyadı: —"_s);
    }

    // Rows cover both conditions, the flag alone and the request alone. With the flag true and the
    // request null, for example, there is no warning, the decision chip shows, and the frame has
    // the theme's glass border at width 1.0.
    void warning_showsOnlyWithTheFlagAndTheRequest_data()
    {
        QTest::addColumn<QJsonValue>("flag");
        QTest::addColumn<QJsonValue>("request");
        QTest::addColumn<bool>("warning");
        QTest::newRow("flag and request") << QJsonValue(true) << QJsonValue(editRequest()) << true;
        QTest::newRow("flag, no request") << QJsonValue(true) << kNull << false;
        QTest::newRow("request, no flag")
            << QJsonValue(false) << QJsonValue(editRequest()) << false;
    }
    void warning_showsOnlyWithTheFlagAndTheRequest()
    {
        QFETCH(QJsonValue, flag);
        QFETCH(QJsonValue, request);
        QFETCH(bool, warning);
        QJsonObject json = with(paymentReview(), u"has_pending_edit_request"_s, flag);
        json.insert(u"pending_edit_request"_s, request);
        // An approved latest request is present in every row. Without it the decision chip would
        // have nothing to show, and the rows without a warning could not tell "hidden by the
        // warning" from "no decision".
        json.insert(u"latest_edit_request"_s, with(editRequest(), u"status"_s, u"APPROVED"_s));
        CardFixture f(json);
        QCOMPARE(f.shows(u"editRequestWarning"_s), warning);
        QCOMPARE(f.shows(u"acceptEditRequest"_s), warning);
        // The latest decision shows only without the warning.
        QCOMPARE(f.shows(u"editDecisionChip"_s), !warning);
        // The warning also takes over the card's frame: red and 1.8 wide in place of the theme's
        // border at 1.0.
        QCOMPARE(f.card->frameBorder(),
                 warning ? QColor(0xFFDC2626) : velmoraTokens(f.card).glassBorder);
        QCOMPARE(f.card->frameBorderWidth(), warning ? 1.8 : 1.0);
    }

    // The decisions' buttons, read from their pixels in both themes: "Kabul Et" and "Ödemeyi
    // Onayla" white on a green that carries white, "Ödemeyi Reddet" and "Reddet" in the red's
    // shade that reads on their pale fills; each with its icon in its label's ink.
    void decisions_iconAndLabelShareAReadableInk_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("white");
        // Two themes by four buttons give eight rows. The theme's name is a C string because
        // addRow() formats its row name printf style.
        for (const auto& [theme, mode] :
             {std::pair{"light", ThemeMode::Light}, std::pair{"dark", ThemeMode::Dark}}) {
            QTest::addRow("%s, Kabul Et", theme) << mode << u"acceptEditRequest"_s << true;
            QTest::addRow("%s, Ödemeyi Onayla", theme) << mode << u"approvePayment"_s << true;
            QTest::addRow("%s, Ödemeyi Reddet", theme) << mode << u"rejectPayment"_s << false;
            QTest::addRow("%s, Reddet", theme) << mode << u"refuseEditRequest"_s << false;
        }
    }
    void decisions_iconAndLabelShareAReadableInk()
    {
        QFETCH(ThemeMode, mode);
        QFETCH(QString, button);
        QFETCH(bool, white);
        // The theme is set before the card is built, so the card is made under the theme whose
        // pixels are read.
        applyThemeForTest(mode);
        // Both the flag and the request are needed, or the two buttons of the edit request would
        // not be there to read.
        QJsonObject json = with(paymentReview(), u"has_pending_edit_request"_s, true);
        json.insert(u"pending_edit_request"_s, editRequest());
        CardFixture f(json);
        // The colours come from painted pixels, so the window has to be exposed first; shows()
        // gets by without this.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // A control with the focus may paint itself differently, which would mix other colours
        // into the reading.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        auto* decision = findNamed<QAbstractButton>(f.card, button);
        QVERIFY(decision && decision->isVisible());
        const FilledReading read = readPaintedControl(decision);
        // Both parts are optional results: a label or an icon that could not be read must stop the
        // test here, before they are dereferenced.
        QVERIFY(read.label && read.icon);
        QVERIFY2(read.label->ratio >= kReadableContrast,
                 qPrintable(read.label->ink.name() + u" on "_s + read.label->ground.name()));
        QVERIFY2(sameColour(read.label->ink, read.icon->ink),
                 qPrintable(read.label->ink.name() + u" beside "_s + read.icon->ink.name()));
        // White inks must match exactly. The others are checked by HSL saturation, which runs from
        // 0 to 255: a grey or black ink has 0, so more than 120 means a distinctly coloured one.
        if (white)
            QCOMPARE(read.label->ink.name(), QColor(Qt::white).name());
        else
            QVERIFY2(read.label->ink.hslSaturation() > 120, qPrintable(read.label->ink.name()));
        // The same call as in initTestCase(), so the functions after this one meet the theme they
        // compare against.
        applyThemeForTest();
    }

    void warning_listsTheProposedValues()
    {
        QJsonObject request = editRequest();
        // One name is blank and the other null, and both count as not given. If either were taken
        // literally, the proposed name below would lose a part.
        request.insert(u"proposed_payer_first_name"_s, u" "_s);
        request.insert(u"proposed_payer_last_name"_s, kNull);
        CardFixture f(with(paymentReview(), u"pending_edit_request"_s, request));
        // The sentence is checked by its start and its end, since the payment's time of day stands
        // between them.
        QVERIFY(labelText(f.card, u"editRequestText"_s)
                    .startsWith(u"DÜZENLEME TALEBİ UYARISI — Bu talep, Mehmet Demir (A Blok / 5) "
                                u"sakininin 01.12.2026 "_s));
        QVERIFY(labelText(f.card, u"editRequestText"_s)
                    .endsWith(u" ödeme tarihli (₺1.250,00) ödeme bildirimi kaydı için "
                              u"gönderilmiştir."_s));
        // Blank proposed names: who submitted the payment.
        QCOMPARE(labelText(f.card, u"proposedName"_s), u"Yeni Sakin Ad Soyad: Mehmet Demir"_s);
        QCOMPARE(labelText(f.card, u"proposedAmount"_s), u"Yeni Tutar: ₺1.700,00"_s);
        QCOMPARE(labelText(f.card, u"proposedUnit"_s), u"Yeni Bölüm: A Blok / 5"_s);
        QCOMPARE(labelText(f.card, u"proposedReference"_s), u"Yeni Ref: FAST-88231"_s);
        QCOMPARE(labelText(f.card, u"residentNote"_s),
                 u"Sakin Açıklaması: Tutarı yanlış yazmışım."_s);
        QCOMPARE(findNamed<QAbstractButton>(f.card, u"editRequestFile-em-1"_s)->text(),
                 u"Yeni Medya: dekont-kasim.pdf"_s);
    }

    // The label turns on the number of files: one reads "Dekont", three read "Medyalar (3)".
    void receiptButton_readsMedyalarForSeveralFiles_andOpensTheMainReceipt_data()
    {
        QTest::addColumn<int>("receipts");
        QTest::addColumn<QString>("label");
        QTest::newRow("one") << 1 << u"Dekont"_s;
        QTest::newRow("three") << 3 << u"Medyalar (3)"_s;
    }
    void receiptButton_readsMedyalarForSeveralFiles_andOpensTheMainReceipt()
    {
        QFETCH(int, receipts);
        QFETCH(QString, label);
        CardFixture f(withReceipts(receipts));
        QCOMPARE(findNamed<QAbstractButton>(f.card, u"viewReceipt"_s)->text(), label);
        // Chips are counted by the start of their object name, so the single viewReceipt button is
        // not among them.
        QCOMPARE(
            f.card->findChildren<PaymentFileChip*>(QRegularExpression(u"^receiptFile-"_s)).size(),
            receipts);
        // This button reports through a signal that the card's user has to answer, while a file
        // chip leads to a request with no listener connected, as open() shows. The spy has to
        // exist before the click to catch it.
        QSignalSpy asked(f.card, &PaymentCard::receiptRequested);
        findNamed<QAbstractButton>(f.card, u"viewReceipt"_s)->click();
        QCOMPARE(asked.size(), 1);
    }

    // The has_receipt flag and the list of files are separate inputs. The flag decides the receipt
    // button and whether approving is offered; the list decides the chips. Rejecting stays
    // possible without a receipt.
    void noReceipt_showsNoReceiptButton_evenWithFilesListed()
    {
        CardFixture f(with(withReceipts(2), u"has_receipt"_s, false));
        QVERIFY(!f.shows(u"viewReceipt"_s));
        QVERIFY(!f.shows(u"approvePayment"_s));
        QVERIFY(f.shows(u"rejectPayment"_s));
        QVERIFY(f.shows(u"receiptFile-rc-2"_s));
    }

    // Each row follows one kind of file from its chip to its route and its viewer title. The route
    // carries the ids of everything above the file: em-1 is asked for under request er-1 of
    // payment pay-1.
    void files_openInTheViewerWithTheirTitles_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("receipt") << u"receiptFile-rc-1"_s
                                 << u"/api/v1/finance/payments/pay-1/receipts/rc-1/file"_s
                                 << u"A Blok / 5 · dekont-kasim.pdf"_s;
        QTest::newRow("edit request")
            << u"editRequestFile-em-1"_s
            << u"/api/v1/finance/payments/pay-1/edit-requests/er-1/media/em-1/file"_s
            << u"Düzenleme Talebi Medyası · dekont-kasim.pdf"_s;
        QTest::newRow("archived version")
            << u"archivedFile-am-1"_s
            << u"/api/v1/finance/payments/pay-1/archives/av-1/media/am-1/file"_s
            << u"Arşiv Sürüm #2 · dekont-kasim.pdf"_s;
    }
    void files_openInTheViewerWithTheirTitles()
    {
        QFETCH(QString, chip);
        QFETCH(QString, path);
        QFETCH(QString, title);
        CardFixture f;
        QVERIFY(f.repo.service().requests().isEmpty()); // nothing before the user asks
        QCOMPARE(f.open(chip), path);
        QCOMPARE(modalTitles(f.window), QStringList{title});
        auto* body = f.window.findChild<SecureDocumentBody*>();
        // The viewer opens before its file has arrived, so its state is polled until the answer
        // has been taken in.
        QTRY_COMPARE(body->state(), SecureDocumentBody::State::Pdf);
        QCOMPARE(f.pdfViews.shown.size(), 1);
    }

    void rejected_showsTheReasonInARedFrame()
    {
        QJsonObject json = with(paymentReview(), u"status"_s, u"REJECTED"_s);
        json.insert(u"rejection_reason"_s, u"Dekont okunamıyor."_s);
        // A pending edit request would colour the frame with its own warning red, so it is
        // switched off to see the rejection's border.
        json.insert(u"has_pending_edit_request"_s, false);
        CardFixture f(json);
        QCOMPARE(labelText(f.card, u"rejectionReason"_s), u"Red Gerekçesi: Dekont okunamıyor."_s);
        QCOMPARE(findNamed<StatusChip>(f.card, u"statusChip"_s)->tone(), StatusTone::danger);
        // The amount in the red's hue, at 4.5:1 on the card's light red.
        const QColor amount =
            findNamed<QLabel>(f.card, u"amount"_s)->palette().color(QPalette::WindowText);
        // Only the hue is compared, because the shade may be darkened to reach the contrast
        // checked next. The ground used there is the same colour that frameFill() must return
        // further down.
        QCOMPARE(amount.hslHue(), QColor(0xFFDC2626).hslHue());
        QVERIFY(contrastRatio(amount, QColor(0xFFFEF2F2)) >= kReadableContrast);
        QCOMPARE(f.card->frameBorder(), QColor(0xFFFCA5A5));
        QCOMPARE(f.card->frameFill(velmoraTokens(f.card)), QColor(0xFFFEF2F2));
        QVERIFY(!f.shows(u"approvePayment"_s));
        QVERIFY(!f.shows(u"rejectPayment"_s));
    }

    // Two outcomes share the neutral tone: REVERSED has a label of its own, while a status that is
    // not known, such as ON_HOLD, shows its raw text.
    void statuses_outsideTheTable_showAsTheyCame_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::newRow("reversed") << u"REVERSED"_s << u"İptal edildi"_s;
        QTest::newRow("unknown") << u"ON_HOLD"_s << u"ON_HOLD"_s;
    }
    void statuses_outsideTheTable_showAsTheyCame()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        CardFixture f(with(paymentReview(), u"status"_s, status));
        QCOMPARE(findNamed<StatusChip>(f.card, u"statusChip"_s)->label(), label);
        QCOMPARE(findNamed<StatusChip>(f.card, u"statusChip"_s)->tone(), StatusTone::neutral);
    }

    // Being busy acts differently on the two pairs of buttons: approve and reject disappear, while
    // accept and refuse stay in place, disabled.
    void busy_hidesThePaymentsDecisions_andDisablesTheEditRequests()
    {
        CardFixture f(paymentReview(), true);
        QVERIFY(f.card->isBusy());
        QVERIFY(!f.shows(u"approvePayment"_s));
        QVERIFY(!f.shows(u"rejectPayment"_s));
        for (const QString& name : {u"acceptEditRequest"_s, u"refuseEditRequest"_s}) {
            QVERIFY(f.shows(name));
            QVERIFY(!findNamed(f.card, name)->isEnabled());
        }
        // The same card is brought back from busy with a freshly worked out offer, which proves
        // that the state can change without building a new card.
        f.card->setReviewState(paymentReviewOffer(f.card->payment(), false), false);
        QVERIFY(f.shows(u"approvePayment"_s));
        QVERIFY(findNamed(f.card, u"acceptEditRequest"_s)->isEnabled());
    }

    // Optional rows are left out when their value is null, so these checks look for a missing
    // label rather than an empty one. The moment of review is null here while the reviewer's name
    // is given, to show that the two rows are independent.
    void detail_showsItsRows_optionalOnesOnlyWhenGiven()
    {
        QJsonObject json = paymentDetail();
        json.insert(u"reviewed_by_name"_s, u"Ayşe Yılmaz"_s);
        json.insert(u"reviewed_at"_s, kNull);
        json.insert(u"submitter_email"_s, kNull);
        json.insert(u"rejection_reason"_s, u"Tutar eksik."_s);
        const auto detail = PaymentReviewDetailModel::fromJson(json, kNow);
        RepositoryFixture repo;
        RecordingPdfViews pdfViews;
        PaymentDetailView view(
            detail, PaymentDocuments(DuesRepository({&repo.client(), u"t"_s}), pdfViews));
        QCOMPARE(labelText(&view, u"submittedBy"_s), u"Mehmet Demir"_s);
        QCOMPARE(labelText(&view, u"payerFirstName"_s), u"Mehmet"_s);
        QVERIFY(!view.findChild<QLabel*>(u"submitterEmail"_s));
        QCOMPARE(labelText(&view, u"submitterPhone"_s), u"+905339998877"_s);
        QCOMPARE(labelText(&view, u"reviewedBy"_s), u"Ayşe Yılmaz"_s);
        QVERIFY(!view.findChild<QLabel*>(u"reviewedAt"_s));
        // The reason in the red's hue, at 4.5:1 on what lies behind it.
        auto* reason = view.findChild<QLabel*>(u"rejectionReason"_s);
        // The view stands alone without a window around it, so it needs a size and has to be shown
        // before its colours can be read.
        view.resize(680, 900);
        view.show();
        const testing::ShownContrast seen = testing::shownContrast(reason);
        // The ink is measured from the shown label, so a difference of up to two degrees of hue is
        // accepted; the card's test reads its palette and can ask for equality.
        QVERIFY(std::abs(seen.ink.hslHue() - QColor(0xFFDC2626).hslHue()) <= 2);
        QVERIFY2(seen.ratio >= kReadableContrast,
                 qPrintable(seen.ink.name() + u" on "_s + seen.ground.name()));
        QCOMPARE(labelText(&view, u"unitOverdue"_s), u"₺400,00"_s);
        QVERIFY(view.findChild<QWidget*>(u"receiptFile-rc-1"_s));
        QVERIFY(view.findChild<QWidget*>(u"archivedVersion-av-1"_s));
        // Searched inside the named row, because the labels within a row are named for their role
        // and not for the record they belong to.
        QCOMPARE(labelText(view.findChild<QWidget*>(u"allocation-ch-1"_s), u"allocatedAmount"_s),
                 u"₺850,00"_s);
        QCOMPARE(labelText(view.findChild<QWidget*>(u"historyEntry-0"_s), u"historyAction"_s),
                 u"SUBMITTED · Mehmet Demir"_s);
        QVERIFY(
            !view.findChild<QWidget*>(u"historyEntry-0"_s)->findChild<QLabel*>(u"historyNote"_s));

        // The same payment with its receipts, allocations and archived versions emptied: missing
        // receipts get a sentence, the other two simply have no rows.
        const auto bare = PaymentReviewDetailModel::fromJson(
            with(with(with(paymentDetail(), u"receipts"_s, QJsonArray{}), u"allocations"_s,
                      QJsonArray{}),
                 u"archived_versions"_s, QJsonArray{}),
            kNow);
        PaymentDetailView empty(
            bare, PaymentDocuments(DuesRepository({&repo.client(), u"t"_s}), pdfViews));
        QCOMPARE(labelText(&empty, u"noReceipts"_s), u"Medya eklenmemiş"_s);
        QVERIFY(!empty.findChild<QWidget*>(u"allocation-ch-1"_s));
        QVERIFY(!empty.findChild<QWidget*>(u"archivedVersion-av-1"_s));
    }

    void detailDialog_offersTheReceiptOnlyWhenThereIsOne_data()
    {
        QTest::addColumn<bool>("hasReceipt");
        QTest::newRow("with a receipt") << true;
        QTest::newRow("without") << false;
    }
    void detailDialog_offersTheReceiptOnlyWhenThereIsOne()
    {
        QFETCH(bool, hasReceipt);
        CardFixture f;
        // The future is kept but not waited for, since the dialog is still open while the checks
        // run.
        QFuture<void> closed = showPaymentDetailDialog(
            &f.window,
            PaymentReviewDetailModel::fromJson(with(paymentDetail(), u"has_receipt"_s, hasReceipt),
                                               kNow),
            PaymentDocuments(DuesRepository({&f.repo.client(), u"t-marmara"_s}), f.pdfViews));
        AppModal* dialog = modalTitled(f.window, u"Ödeme Bildirimi Detayı"_s);
        QVERIFY(dialog);
        QCOMPARE(dialog->maxWidth(), 680);
        QCOMPARE(labelText(dialog, u"appModalSubtitle"_s).isEmpty(), false);
        auto* receipt = dialog->findChild<QAbstractButton*>(u"detailViewReceipt"_s);
        // Without a receipt the button is not created at all, so the pointer itself is the answer.
        QCOMPARE(receipt != nullptr, hasReceipt);
        if (receipt) {
            receipt->click();
            // The viewer opens on top of the detail dialog, which stays open: two titles, the
            // viewer's last.
            QTRY_COMPARE(modalTitles(f.window).size(), 2);
            QCOMPARE(modalTitles(f.window).last(), u"A Blok / 5 · Dekont"_s);
            QTRY_VERIFY(!f.repo.service().requests().isEmpty());
            // The main receipt has a route of its own without a receipt id, unlike the files of
            // the list under receipts/rc-1.
            QCOMPARE(QString::fromUtf8(f.repo.service().last().rawPath),
                     u"/api/v1/finance/payments/pay-1/receipt/file"_s);
        }
    }
};

// Registered as a test that needs widgets. The include after it brings in the meta-object code,
// which a Q_OBJECT class defined in a .cpp file has to include itself.
VELMORA_TEST(TestPaymentCard)
#include "tst_payment_card.moc"
