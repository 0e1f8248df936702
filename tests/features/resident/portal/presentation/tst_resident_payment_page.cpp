/*
 * Runs a resident's payment page against a scripted service and checks what it shows, what it
 * requests and which records it hands on. Each test makes its own PaymentFixture, so no answers,
 * files or records pass from one test to the next. Answers set before the page is opened or built
 * shape the first load, and those set later shape reloads. Where the state during a load or the
 * order of answers matters, a test lets a request hang or keeps its responder and answers it by
 * hand.
 */
#include "../data/resident_fixtures.h"
#include "await.h"
#include "fake_file_dialogs.h"
#include "features/resident/portal/presentation/declare_payment_form.h"
#include "features/resident/portal/presentation/resident_iban_card.h"
#include "features/resident/portal/presentation/resident_payment_page.h"
#include "features/resident/portal/presentation/resident_payment_tile.h"
#include "laid_out_sizes.h"
#include "long_lists.h"
#include "resident_page_fixture.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/item_grid.h"
#include "test_registry.h"
#include "test_values.h"
#include "unit_action_rows.h"

#include <deque>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::resident_fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// The list holds the same fixture unit repeated, so 0 gives a resident without units. The bank
// account is there whatever the count, which lets a test see the account card while declaring is
// off.
ResidentPaymentArguments paymentArguments(const CompanyScope& scope, int units = 1)
{
    QList<ResidentUnitModel> list;
    for (int i = 0; i < units; ++i)
        list.append(ResidentUnitModel::fromJson(residentUnit()));
    return {.scope = scope,
            .company = std::nullopt,
            .units = list,
            .bankAccounts = {BankAccountModel::fromJson(residentBankAccount())},
            .tenantId = kMarmara,
            .firstName = u"Mehmet"_s,
            .lastName = u"Demir"_s};
}

// The payment page on its fixture: the resident's two declarations, the file dialogs, and the
// records the page hands on through the portal.
struct PaymentFixture : ResidentPageFixture<ResidentPaymentPage> {
    // Shared with the page's platform, so a choice or a cancel made here reaches the very dialog
    // the page opened.
    std::shared_ptr<FakeFileDialogs> dialogs = std::make_shared<FakeFileDialogs>();
    // Holds the files that tests upload; the directory is removed together with the fixture.
    QTemporaryDir files;
    QList<DeclaredPaymentRedirect> declared;

    // Runs before any page exists, so a test can still replace the window size or the list answer
    // set here before it calls open or build.
    PaymentFixture()
    {
        window.resize(1200, 1000);
        // Must come before the page is opened, so that attaching a file finds the fake dialogs.
        pages.platform.provide<FilePickerPlatform>(dialogs);
        // Keeps each record in the order it was handed on, so tests can check both the number and
        // the moment. The window is the connection's context: a test may delete the page and still
        // see whether a record arrives.
        QObject::connect(
            &portal, &ResidentPortal::paymentDeclared, &window,
            [this](const DeclaredPaymentRedirect& record) { declared.append(record); });
        // Tests rely on this order: index 0 keeps its pending edit request and so cannot be
        // edited, index 1 has the flag cleared and the request set to null and can be edited.
        repo.answer("GET", u"/resident/payments"_s,
                    QJsonArray{residentPayment(), with(with(residentPayment(u"pay-2"_s),
                                                            u"has_pending_edit_request"_s, false),
                                                       u"pending_edit_request"_s, kNull)});
    }

    ResidentPaymentArguments arguments(int units = 1) { return paymentArguments(scope(), units); }

    // Returns the full path for the fake dialog to hand over. The file is closed when the local
    // QFile goes out of scope, so its bytes are written before the page reads it. Empty bytes
    // still create a file, of length zero.
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile out(files.filePath(name));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return out.fileName();
    }

    // Counts every list request so far, including the first load. Tests therefore take the number
    // before an action and compare the difference after it.
    qsizetype paymentLoads() const
    {
        return repo.service().requestsTo("GET", u"/resident/payments"_s).size();
    }
    // Finds the tile widgets that exist now, not the payments in the list: with a long list only
    // those near sight are built.
    QList<ResidentPaymentTile*> tiles() const { return page->findChildren<ResidentPaymentTile*>(); }
    // Searched from the window rather than the page. Null means no form is open, which tests use
    // to wait for it to close.
    DeclarePaymentForm* form() const { return window.findChild<DeclarePaymentForm*>(); }
    AppButton* declareButton() const { return page->frame()->header()->actionButton(); }
};

} // namespace

class TestResidentPaymentPage : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. The size and position checks depend on text widths, so the fonts
    // must be in place first; if this fails, Qt Test runs none of the tests.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    // Compares the two fixture payments side by side, so that each sign of a pending edit is seen
    // both present and absent.
    void tiles_showTheirEditState()
    {
        PaymentFixture f;
        QVERIFY(f.open(f.arguments()));
        const auto tiles = f.tiles();
        QCOMPARE(tiles.size(), 2);
        QVERIFY(tiles.at(0)->isAmberFramed());
        QCOMPARE(tiles.at(0)->editChip()->label(), u"Düzenleme Talebi İncelemede"_s);
        QVERIFY(!tiles.at(0)->editButton()->isEnabled());
        QCOMPARE(tiles.at(0)->editButton()->text(), u"Düzenleme İncelemede"_s);
        QVERIFY(tiles.at(0)->findChild<QWidget*>(u"residentPendingEdit"_s));
        QVERIFY(!tiles.at(1)->isAmberFramed());
        QVERIFY(tiles.at(1)->editButton()->isEnabled());
        // The payment's own status stays visible next to the edit chip; neither replaces the
        // other.
        QCOMPARE(tiles.at(0)->statusChip()->label(), u"İnceleme bekliyor"_s);
        QVERIFY(f.declareButton()->isEnabled());
    }

    void withoutUnits_declaringIsOff_butAccountsAndPaymentsShow()
    {
        PaymentFixture f;
        QVERIFY(f.open(f.arguments(0)));
        QVERIFY(!f.declareButton()->isEnabled());
        QCOMPARE(f.page->findChildren<ResidentIbanCard*>().size(), 1);
        // Both tiles are listed although there is no unit: missing units switch off actions, not
        // content.
        QCOMPARE(f.tiles().size(), 2);
        // An edit is asked for one of the resident's units: "Düzenle" waits for one too.
        ResidentPaymentTile* editable = f.tiles().at(1);
        QCOMPARE(editable->editButton()->text(), u"Düzenle"_s);
        QVERIFY(!editable->editButton()->isEnabled());
        QTest::mouseClick(editable->editButton(), Qt::LeftButton);
        QVERIFY(!f.form());

        // The units arrive: both actions come back, on the tiles already shown.
        f.page->setArguments(f.arguments(1));
        // The pointer taken before the units arrived is used again here, so this checks that the
        // existing tile was updated and not replaced by a new one.
        QVERIFY(f.declareButton()->isEnabled());
        QVERIFY(editable->editButton()->isEnabled());
        // A unit alone is not enough: the tile with a pending edit stays locked.
        QVERIFY(!f.tiles().at(0)->editButton()->isEnabled());
    }

    // "Medya Ekle" is outlined and stands on the right with the filled edit button, after the
    // amount and its chips.
    void tile_putsMediaOutlined_besideEdit_onTheRight()
    {
        PaymentFixture f;
        QVERIFY(f.open(f.arguments()));
        for (ResidentPaymentTile* tile : f.tiles()) {
            AppButton* attach = tile->attachButton();
            AppButton* edit = tile->editButton();
            QCOMPARE(attach->look(), ActionButton::Look::Outlined);
            QCOMPARE(edit->look(), ActionButton::Look::Filled);
            QCOMPARE(attach->text(), u"Medya Ekle"_s);
            QCOMPARE(attach->iconName(), u"attach_file"_s);
            // Both boxes are mapped to the tile's coordinates, as positions relative to different
            // parents could not be compared.
            const QRect attachBox(attach->mapTo(tile, QPoint(0, 0)), attach->size());
            const QRect editBox(edit->mapTo(tile, QPoint(0, 0)), edit->size());
            // One row, "Medya Ekle" first, the pair against the tile's right padding.
            QCOMPARE(attachBox.center().y(), editBox.center().y());
            QVERIFY(attachBox.right() < editBox.left());
            // Up to 40 pixels are allowed between the edit button and the tile's edge; a failure
            // prints the actual gap.
            QVERIFY2(tile->width() - editBox.right() <= 40,
                     qPrintable(QString::number(tile->width() - editBox.right())));
            for (QWidget* chip : {static_cast<QWidget*>(tile->statusChip()),
                                  static_cast<QWidget*>(tile->editChip())}) {
                // A tile without a pending edit may have no edit chip, so a null entry is passed
                // over.
                if (!chip)
                    continue;
                const QRect chipBox(chip->mapTo(tile, QPoint(0, 0)), chip->size());
                // The chips must end more than 40 pixels before the buttons: with "Medya Ekle"
                // starting at 800, a chip's right edge has to be below 760.
                QVERIFY(chipBox.right() < attachBox.left() - 40);
            }
        }
    }

    // Declaring needs a unit, not the list: a list that failed or is still on its way leaves
    // "Ödeme bildir" as the units say, and a press opens the declaration.
    void declare_followsTheUnits_whateverTheListDoes_data() { testing::addUnitActionRows(); }
    void declare_followsTheUnits_whateverTheListDoes()
    {
        QFETCH(int, units);
        QFETCH(int, listStatus);
        QFETCH(bool, enabled);
        PaymentFixture f;
        // The row's status picks the service's behaviour: 0 never answers, 200 keeps the fixture's
        // list, anything else answers with an error.
        if (listStatus == 0)
            f.repo.service().hang("GET", u"/resident/payments"_s);
        else if (listStatus != 200)
            f.repo.answer("GET", u"/resident/payments"_s,
                          QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, listStatus);
        f.build(f.arguments(units));
        // A hanging load never settles, so that case waits only until the request has been
        // delivered.
        if (listStatus == 0)
            QVERIFY(f.repo.delivered());
        else
            QVERIFY(f.firstLoadSettled());
        // An error is expected only for a real failure; a load still on its way has none yet.
        QCOMPARE(f.page->load().error().has_value(), listStatus != 200 && listStatus != 0);

        QCOMPARE(f.declareButton()->isEnabled(), enabled);
        // Pressed in every row, so a disabled button is also shown to open nothing.
        QTest::mouseClick(f.declareButton(), Qt::LeftButton);
        QCOMPARE(f.form() != nullptr, enabled);
        if (f.form())
            AppModal::dismiss(f.form());
        // Closing may take a few turns of the event loop, hence the retry. Where no form was
        // opened it passes at once.
        QTRY_VERIFY(!f.form());
    }

    void copy_putsTheStoredIbanOnTheClipboard()
    {
        PaymentFixture f;
        QVERIFY(f.open(f.arguments()));
        auto* card = f.page->findChild<ResidentIbanCard*>();
        // The card shows the IBAN in groups of four, while the clipboard must get it without
        // spaces, ready to paste.
        QCOMPARE(card->iban(), u"TR83 0001 0009 1234 5678 0150 01"_s);
        QTest::mouseClick(card->copyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"TR830001000912345678015001"_s);
        QTRY_COMPARE(f.snacks.texts(), QStringList{u"IBAN kopyalandı."_s});
    }

    void declaration_reloadsFirst_thenHandsTheRecordOnOnce()
    {
        PaymentFixture f;
        f.repo.answer("POST", u"/resident/payments"_s, QJsonObject{{u"payment_id"_s, u"pay-9"_s}},
                      201);
        QVERIFY(f.open(f.arguments()));
        const qsizetype loads = f.paymentLoads();
        QTest::mouseClick(f.declareButton(), Qt::LeftButton);
        QVERIFY(f.form());
        // Submits the form as it opened; no field is filled in first.
        f.form()->submission()->submit();
        QTRY_COMPARE(f.declared.size(), 1);
        // Checked as soon as the record has arrived: the extra list request was already made by
        // then, and it was a single one.
        QCOMPARE(f.paymentLoads(), loads + 1);
        QCOMPARE(f.declared.first()->unitLabel, u"Lale Bahçesi Sitesi · A Blok · No 5"_s);
        // Lets outstanding work finish before counting again, so a record handed on twice would be
        // noticed.
        QVERIFY(f.repo.settle());
        QCOMPARE(f.declared.size(), 1);
        // No snack bar says it: the record is handed on.
        QVERIFY(f.snacks.texts().isEmpty());
    }

    void declaration_withThePageGoneBeforeItsReload_handsNothingOn()
    {
        PaymentFixture f;
        f.repo.answer("POST", u"/resident/payments"_s, QJsonObject{{u"payment_id"_s, u"pay-9"_s}},
                      201);
        QVERIFY(f.open(f.arguments()));
        // Set after the page has opened, so the first load succeeds and only the reload following
        // the declaration hangs.
        f.repo.service().hang("GET", u"/resident/payments"_s);
        QTest::mouseClick(f.declareButton(), Qt::LeftButton);
        f.form()->submission()->submit();
        QTRY_VERIFY(!f.form());
        // The page must be deleted in the middle of the reload; deleting it sooner would test a
        // different moment.
        QTRY_VERIFY(f.page->load().isLoading());
        // The fixture's pointer is set to null as the page is deleted, so nothing later follows it
        // to a destroyed object.
        delete std::exchange(f.page, nullptr);
        QVERIFY(f.repo.delivered());
        QVERIFY(f.declared.isEmpty());
    }

    // A second declaration while the first one's reload still runs: each record is handed on
    // once, after the reload, none lost.
    void twoDeclarations_duringOneReload_handBothRecordsOn()
    {
        PaymentFixture f;
        f.repo.answer("POST", u"/resident/payments"_s, QJsonObject{{u"payment_id"_s, u"pay-9"_s}},
                      201);
        QVERIFY(f.open(f.arguments()));
        // Keeps the unanswered requests in order of arrival: front is the older reload, back the
        // newer.
        std::deque<devservice::Responder> held;
        f.repo.service().handle(
            "GET", u"/resident/payments"_s,
            [&held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held.push_back(std::move(responder));
            });
        for (int declaration = 1; declaration <= 2; ++declaration) {
            QTest::mouseClick(f.declareButton(), Qt::LeftButton);
            QVERIFY(f.form());
            f.form()->submission()->submit();
            QTRY_VERIFY(!f.form());
            // Waits for this declaration's own reload to arrive. On the second pass the first is
            // still unanswered, so two are held at once.
            QTRY_COMPARE(held.size(), std::size_t(declaration));
        }
        // Both declarations were accepted, yet neither record may go out while no reload has been
        // answered.
        QVERIFY(f.declared.isEmpty());
        // The newer reload answers first; the older one's answer comes too late to count.
        held.back().json(QJsonArray{residentPayment()});
        QTRY_COMPARE(f.declared.size(), 2);
        held.front().json(QJsonArray{});
        QVERIFY(f.repo.settle());
        QCOMPARE(f.declared.size(), 2);
        // One tile comes from the newer answer. Had the older, empty answer been applied, there
        // would be none.
        QCOMPARE(f.tiles().size(), 1);
    }

    void noPayments_isSaidOnlyWhileNoLoadRuns()
    {
        PaymentFixture f;
        f.repo.answer("GET", u"/resident/payments"_s, QJsonArray{});
        QVERIFY(f.open(f.arguments()));
        // The label is looked up once and kept, since later only its visibility should change.
        auto* none = f.page->findChild<QLabel*>(u"residentNoPayments"_s);
        QVERIFY(none);
        QVERIFY(none->isVisible());
        // From here on list requests get no answer, which freezes the page in its loading state
        // for the checks below.
        f.repo.service().hang("GET", u"/resident/payments"_s);
        QTest::mouseClick(f.page->frame()->header()->refreshButton(), Qt::LeftButton);
        QVERIFY(f.page->load().isLoading());
        QVERIFY(f.page->frame()->isLoadingLineShown());
        QVERIFY(!none->isVisible());
    }

    // The list starts empty: a failed first load leaves it so, the panel saying no payment was
    // declared under the error line; a retry keeps the panel without that line while it runs,
    // and brings the tiles.
    void failedFirstLoad_showsTheEmptyListUnderTheError()
    {
        PaymentFixture f;
        f.repo.answer("GET", u"/resident/payments"_s,
                      QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 503);
        QVERIFY(f.open(f.arguments()));
        TenantPageFrame* frame = f.page->frame();
        auto* none = f.page->findChild<QLabel*>(u"residentNoPayments"_s);
        QVERIFY(frame->errorText()->isVisible());
        QCOMPARE(frame->errorText()->message(), std::optional(u"Servis bakımda."_s));
        // A failed load does not hide the content: the error line and the empty list are visible
        // together.
        QVERIFY(frame->content()->isVisible());
        QVERIFY(none->isVisible());
        QCOMPARE(none->text(), u"Henüz ödeme bildirmediniz."_s);
        QVERIFY(f.tiles().isEmpty());
        QVERIFY(f.declareButton()->isEnabled());

        // The retry is made to hang first, so the state between the press and the answer can be
        // examined.
        f.repo.service().hang("GET", u"/resident/payments"_s);
        QTest::mouseClick(frame->header()->refreshButton(), Qt::LeftButton);
        QVERIFY(f.page->load().isLoading());
        QVERIFY(frame->isLoadingLineShown());
        QVERIFY(!frame->errorText()->isVisible());
        QVERIFY(frame->content()->isVisible());
        QVERIFY(!none->isVisible());

        // The hanging retry is never answered. The second press starts another load, and that one
        // brings the tile.
        f.repo.answer("GET", u"/resident/payments"_s, QJsonArray{residentPayment()});
        QTest::mouseClick(frame->header()->refreshButton(), Qt::LeftButton);
        QVERIFY(f.loadSettled());
        QTRY_COMPARE(f.tiles().size(), 1);
        QVERIFY(!none->isVisible());
    }

    // Before the first load has ended there is only the loading line.
    void firstLoad_showsOnlyTheLoadingLine()
    {
        PaymentFixture f;
        f.repo.service().hang("GET", u"/resident/payments"_s);
        // Only builds the page, because its first load is not going to end in this test.
        f.build(f.arguments());
        QVERIFY(f.repo.delivered());
        QVERIFY(f.page->frame()->isLoadingLineShown());
        QVERIFY(!f.page->frame()->content()->isVisible());
    }

    // A refresh pressed while a load runs starts a newer one; the newest answer is the one shown.
    void refresh_duringALoad_startsANewerOne_theNewestWins()
    {
        PaymentFixture f;
        QVERIFY(f.open(f.arguments()));
        std::deque<devservice::Responder> held;
        f.repo.service().handle(
            "GET", u"/resident/payments"_s,
            [&held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held.push_back(std::move(responder));
            });
        ActionButton* refresh = f.page->frame()->header()->refreshButton();
        QTest::mouseClick(refresh, Qt::LeftButton);
        QTRY_COMPARE(held.size(), std::size_t(1));
        QVERIFY(f.page->load().isLoading());
        // The button has to stay enabled during a load, or the second press would start nothing.
        QVERIFY(refresh->isEnabled());
        QTest::mouseClick(refresh, Qt::LeftButton);
        QTRY_COMPARE(held.size(), std::size_t(2));
        held.back().json(QJsonArray{residentPayment(u"pay-new"_s)});
        QVERIFY(f.loadSettled());
        // The older answer arrives last and is empty; applying it would remove the "pay-new" tile.
        held.front().json(QJsonArray{});
        QVERIFY(f.repo.settle());
        const auto tiles = f.tiles();
        QCOMPARE(tiles.size(), 1);
        QCOMPARE(tiles.first()->payment().id, u"pay-new"_s);
    }

    void editRequest_reloadsFirst_thenSaysItWasSent()
    {
        PaymentFixture f;
        f.repo.answer("POST", u"/finance/payments/{payment}/edit-requests"_s, residentEditRequest(),
                      201);
        QVERIFY(f.open(f.arguments()));
        const qsizetype loads = f.paymentLoads();
        // Calls the page directly and so goes round the disabled button, showing that the page
        // itself also refuses a payment under review.
        f.page->editPayment(f.tiles().at(0)->payment()); // under review: nothing opens
        QVERIFY(!f.form());
        QTest::mouseClick(f.tiles().at(1)->editButton(), Qt::LeftButton);
        // The null check comes first, so a form that failed to open fails the test instead of
        // crashing it.
        QVERIFY(f.form() && f.form()->isEditMode());
        f.form()->submission()->submit();
        QTRY_VERIFY(f.snacks.texts().contains(
            u"Düzenleme talebiniz yönetime iletildi ve incelemeye alındı."_s));
        // The message is already there and the reload has been requested exactly once, which fixes
        // their order.
        QCOMPARE(f.paymentLoads(), loads + 1);
    }

    // Thousands of payments of every shape (a pending edit with its files, receipts, archived
    // versions, the management's note of every length, amounts of every length), at a wide and a
    // narrow width: tiles only for those in and near sight, each as high as it asks, and a tile
    // far down the list attaches its files to its own payment.
    void longList_buildsTilesOnlyInSight_eachAtItsHeight_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1200;
        QTest::newRow("narrow") << 700;
    }
    void longList_buildsTilesOnlyInSight_eachAtItsHeight()
    {
        QFETCH(int, width);
        const QJsonObject archived{{u"id"_s, u"av-1"_s},
                                   {u"payment_id"_s, u"pay-1"_s},
                                   {u"unit_id"_s, u"u-lale-a-5"_s},
                                   {u"unit_label"_s, u"A Blok / 5"_s},
                                   {u"version_number"_s, 1},
                                   {u"amount"_s, u"1200.00"_s},
                                   {u"paid_at"_s, u"2026-10-23T07:50:00Z"_s},
                                   {u"submitted_by"_s, u"Mehmet Demir"_s},
                                   {u"original_created_at"_s, u"2026-10-23T08:05:00Z"_s},
                                   {u"archived_at"_s, u"2026-10-23T09:51:00Z"_s},
                                   {u"media"_s, QJsonArray{residentMedia(u"am-1"_s)}}};
        QJsonArray list;
        // The remainder of i by 4 picks the shape: 0 keeps the pending edit, 1 is approved with
        // four receipts and two archived versions, 2 is rejected with a reason, 3 waits for a
        // receipt. Neighbouring tiles thus differ in height.
        for (int i = 0; i < 2'000; ++i) {
            QJsonObject payment = residentPayment(u"pay-%1"_s.arg(i));
            // Every seventh amount is long: i = 7 gives 125007.00, while i = 8 gives 508.00.
            payment.insert(u"amount"_s, u"%1.00"_s.arg(i % 7 == 0 ? 125'000 + i : 500 + i));
            if (i % 4 != 0) {
                payment.insert(u"has_pending_edit_request"_s, false);
                payment.insert(u"pending_edit_request"_s, kNull);
                payment.insert(u"latest_edit_request"_s, kNull);
            }
            if (i % 4 == 1) {
                payment.insert(u"status"_s, u"APPROVED"_s);
                payment.insert(u"receipts"_s,
                               QJsonArray{residentMedia(u"rc-a"_s), residentMedia(u"rc-b"_s),
                                          residentMedia(u"rc-c"_s), residentMedia(u"rc-d"_s)});
                payment.insert(u"archived_versions"_s, QJsonArray{archived, archived});
            } else if (i % 4 == 2) {
                payment.insert(u"status"_s, u"REJECTED"_s);
                // Reasons vary in length within the rejected ones: i = 6 is divisible by 3 and
                // gets the short text, i = 2 the long one that has to wrap.
                payment.insert(u"rejection_reason"_s,
                               i % 3 == 0 ? u"Tutar eksik."_s
                                          : u"Dekonttaki alıcı hesap sitenin hesabı değil. Lütfen "
                                            u"site hesabına yapılan ödemenin dekontunu yükleyin; "
                                            u"aksi halde ödemeniz işleme alınamaz."_s);
            } else if (i % 4 == 3) {
                payment.insert(u"status"_s, u"PENDING_RECEIPT"_s);
                payment.insert(u"receipts"_s, QJsonArray{});
                payment.insert(u"bank_reference"_s, kNull);
            }
            list.append(payment);
        }
        PaymentFixture f;
        // Replaces the fixture's default size before the page is built, so the tiles are laid out
        // at the row's width from the start.
        f.window.resize(width, 1000);
        f.repo.answer("GET", u"/resident/payments"_s, list);
        QVERIFY(f.open(f.arguments()));
        ItemGrid* tiles = f.page->tiles();
        QCOMPARE(tiles->count(), 2'000);
        QTRY_VERIFY(tiles->builtItems().size() >= 2);
        // The grid counts all 2,000 payments but may have at most 30 items built at this point.
        QVERIFY2(tiles->builtItems().size() <= 30,
                 qPrintable(QString::number(tiles->builtItems().size())));
        QVERIFY(f.tiles().size() <= tiles->builtItems().size() + 12);
        QTRY_COMPARE(itemsNotAtTheirHeight(tiles), QStringList());

        scrollListTo(tiles, 0.5);
        // Gives the last tile wholly in sight, or null while none is there or its index is 800 or
        // less, so callers can poll it. The index follows the four characters of "pay-":
        // "pay-1003" gives 1003.
        const auto farTile = [tiles]() -> ResidentPaymentTile* {
            const QList<QWidget*> seen = itemsWhollyInSight(tiles);
            auto* tile = seen.isEmpty() ? nullptr : static_cast<ResidentPaymentTile*>(seen.last());
            return tile && tile->payment().id.mid(4).toInt() > 800 ? tile : nullptr;
        };
        QTRY_VERIFY(farTile());
        QTRY_COMPARE(itemsNotAtTheirHeight(tiles), QStringList());
        QCOMPARE(sizesContradictingTheirLayout(&f.window), QStringList());
        // The end of the list, wherever the tiles measured on the way put it.
        const auto lastInSight = [tiles] {
            // Scrolls again on each retry: tiles measured on the way can change the total height,
            // and the end moves with it.
            scrollListTo(tiles, 1);
            const QList<QWidget*> seen = itemsWhollyInSight(tiles);
            return !seen.isEmpty()
                   && static_cast<ResidentPaymentTile*>(seen.last())->payment().id == u"pay-1999";
        };
        QTRY_VERIFY(lastInSight());
        QTRY_COMPARE(itemsNotAtTheirHeight(tiles), QStringList());
        // Goes back up from the end, so heights are checked after scrolling in both directions.
        scrollListTo(tiles, 0.5);
        QTRY_VERIFY(farTile());
        QTRY_COMPARE(itemsNotAtTheirHeight(tiles), QStringList());

        f.repo.answer("POST", u"/finance/payments/{payment}/receipt"_s, residentMedia(), 201);
        // Asked for anew after the last scroll, as a tile seen earlier need not be the one in
        // sight now.
        ResidentPaymentTile* far = farTile();
        QVERIFY(far);
        const QString id = far->payment().id;
        AppButton* attach = far->attachButton();
        // Clicks the window at the button's position instead of sending the event to the button,
        // so the press lands on whatever is really there. A tile drawn in one place and laid out
        // in another would miss it.
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {},
                          attach->mapTo(&f.window, attach->rect().center()));
        QTRY_VERIFY(f.dialogs->isOpen());
        f.dialogs->choose({f.file(u"a.pdf"_s, "%PDF a")});
        // The id read before the click must appear in the upload's path, which ties the file to
        // the payment of the pressed tile.
        QTRY_COMPARE(
            f.repo.service().requestsTo("POST", u"/finance/payments/%1/receipt"_s.arg(id)).size(),
            1);
    }

    void attach_uploadsOneByOne_skipsEmpty_andStopsAtTheFirstFailure()
    {
        PaymentFixture f;
        int uploads = 0;
        f.repo.service().handle(
            "POST", u"/finance/payments/{payment}/receipt"_s,
            [&uploads](const devservice::RecordedRequest&, devservice::Responder responder) {
                // The counter rises before the comparison, so the first upload succeeds and the
                // second is refused.
                if (++uploads == 2)
                    responder.detail(422, u"Dosya çok büyük."_s);
                else
                    responder.json(residentMedia(), 201);
            });
        QVERIFY(f.open(f.arguments()));
        const qsizetype loads = f.paymentLoads();
        QTest::mouseClick(f.tiles().at(0)->attachButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialogs->isOpen());
        // The empty file is skipped, a.pdf is upload 1, b.png is upload 2 and fails, and c.png is
        // never sent. The count therefore stays at 2.
        f.dialogs->choose({f.file(u"bos.pdf"_s, {}), f.file(u"a.pdf"_s, "%PDF a"),
                           f.file(u"b.png"_s, "png"), f.file(u"c.png"_s, "png")});
        QTRY_VERIFY(f.snacks.texts().contains(u"Dosya çok büyük."_s));
        QCOMPARE(uploads, 2);
        QVERIFY(f.repo.settle());
        // An upload run that ended in a failure does not reload the list, even though one file had
        // gone through.
        QCOMPARE(f.paymentLoads(), loads);
    }

    void attach_ofOnlyEmptyFiles_reloadsAndCountsNone()
    {
        PaymentFixture f;
        QVERIFY(f.open(f.arguments()));
        const qsizetype loads = f.paymentLoads();
        QTest::mouseClick(f.tiles().at(0)->attachButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialogs->isOpen());
        f.dialogs->choose({f.file(u"bos.pdf"_s, {})});
        // Skipped files are not counted, so the message reports 0; the list is still reloaded
        // once.
        QTRY_VERIFY(f.snacks.texts().contains(u"0 medya dosyası yüklendi, incelemeye alındı."_s));
        QCOMPARE(f.paymentLoads(), loads + 1);
        QVERIFY(
            f.repo.service().requestsTo("POST", u"/finance/payments/pay-1/receipt"_s).isEmpty());
    }

    void attach_cancelled_doesNothing()
    {
        PaymentFixture f;
        QVERIFY(f.open(f.arguments()));
        const qsizetype loads = f.paymentLoads();
        QTest::mouseClick(f.tiles().at(0)->attachButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialogs->isOpen());
        f.dialogs->cancel();
        // Gives an unwanted upload or reload time to show itself before the checks that nothing
        // happened.
        QVERIFY(f.repo.settle());
        QCOMPARE(f.paymentLoads(), loads);
        QVERIFY(f.snacks.texts().isEmpty());
    }
};

VELMORA_TEST(TestResidentPaymentPage)

#include "tst_resident_payment_page.moc"
