#include "../data/resident_fixtures.h"
#include "await.h"
#include "fake_file_dialogs.h"
#include "features/resident/portal/presentation/declare_payment_form.h"
#include "features/resident/portal/presentation/resident_iban_card.h"
#include "features/resident/portal/presentation/resident_payment_page.h"
#include "features/resident/portal/presentation/resident_payment_tile.h"
#include "features/resident/workspace/domain/resident_portal.h"
#include "page_context_fixture.h"
#include "repository_fixture.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/form_submission.h"
#include "shared/widgets/snack_bar.h"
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

QStringList paymentPageSnacks(QWidget* window)
{
    QStringList texts;
    for (SnackBar* snack : window->findChildren<SnackBar*>())
        texts.append(snack->text());
    return texts;
}

} // namespace

class TestResidentPaymentPage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RepositoryFixture> m_bench;
    PageContextFixture m_pages;
    std::shared_ptr<FakeFileDialogs> m_dialogs = std::make_shared<FakeFileDialogs>();
    QWidget m_window;
    QTemporaryDir m_files;
    QList<DeclaredPaymentRedirect> m_declared;
    ResidentPortal m_portal;

    ResidentPaymentArguments arguments(int units = 1)
    {
        QList<ResidentUnitModel> list;
        for (int i = 0; i < units; ++i)
            list.append(ResidentUnitModel::fromJson(residentUnit()));
        return {.scope = {.client = &m_bench->client(), .company = {}},
                .company = std::nullopt,
                .units = list,
                .bankAccounts = {BankAccountModel::fromJson(residentBankAccount())},
                .tenantId = kMarmara,
                .firstName = u"Mehmet"_s,
                .lastName = u"Demir"_s,
                .portal = &m_portal};
    }

    std::unique_ptr<ResidentPaymentPage> open(int units = 1)
    {
        auto page = std::make_unique<ResidentPaymentPage>(
            arguments(units), m_pages.context(m_bench->client(), &m_window), &m_window);
        page->resize(1100, 1400);
        page->show();
        waitUntil([&page] { return !page->load().isLoading(); }, "the payments did not load");
        return page;
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile out(m_files.filePath(name));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return out.fileName();
    }

    qsizetype paymentLoads() const
    {
        return m_bench->service().requestsTo("GET", u"/resident/payments"_s).size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR")));
        m_pages.platform.provide<FilePickerPlatform>(m_dialogs);
        connect(&m_portal, &ResidentPortal::paymentDeclared, this,
                [this](const DeclaredPaymentRedirect& record) { m_declared.append(record); });
        m_window.resize(1200, 1400);
        m_window.show();
    }
    void init()
    {
        m_bench = std::make_unique<RepositoryFixture>();
        m_declared.clear();
        m_bench->answer(
            "GET", u"/resident/payments"_s,
            QJsonArray{residentPayment(),
                       with(with(residentPayment(u"pay-2"_s), u"has_pending_edit_request"_s, false),
                            u"pending_edit_request"_s, kNull)});
    }
    void cleanup()
    {
        for (auto* snack : m_window.findChildren<SnackBar*>())
            delete snack;
        m_bench.reset();
    }

    void tiles_showTheirEditState()
    {
        auto page = open();
        const auto tiles = page->findChildren<ResidentPaymentTile*>();
        QCOMPARE(tiles.size(), 2);
        QVERIFY(tiles.at(0)->isAmberFramed());
        QCOMPARE(tiles.at(0)->editChip()->label(), u"Düzenleme Talebi İncelemede"_s);
        QVERIFY(!tiles.at(0)->editButton()->isEnabled());
        QCOMPARE(tiles.at(0)->editButton()->text(), u"Düzenleme İncelemede"_s);
        QVERIFY(tiles.at(0)->findChild<QWidget*>(u"residentPendingEdit"_s));
        QVERIFY(!tiles.at(1)->isAmberFramed());
        QVERIFY(tiles.at(1)->editButton()->isEnabled());
        QCOMPARE(tiles.at(0)->statusChip()->label(), u"İnceleme bekliyor"_s);
        QVERIFY(page->frame()->header()->actionButton()->isEnabled());
    }

    void withoutUnits_declaringIsOff_butAccountsAndPaymentsShow()
    {
        auto page = std::make_unique<ResidentPaymentPage>(
            arguments(0), m_pages.context(m_bench->client(), &m_window), &m_window);
        page->show();
        QTRY_VERIFY(!page->load().isLoading());
        QVERIFY(!page->frame()->header()->actionButton()->isEnabled());
        QCOMPARE(page->findChildren<ResidentIbanCard*>().size(), 1);
        QCOMPARE(page->findChildren<ResidentPaymentTile*>().size(), 2);
        // An edit is asked for one of the resident's units: "Düzenle" waits for one too.
        ResidentPaymentTile* editable = page->findChildren<ResidentPaymentTile*>().at(1);
        QCOMPARE(editable->editButton()->text(), u"Düzenle"_s);
        QVERIFY(!editable->editButton()->isEnabled());
        QTest::mouseClick(editable->editButton(), Qt::LeftButton);
        QVERIFY(!m_window.findChild<DeclarePaymentForm*>());

        // The units arrive: both actions come back, on the tiles already shown.
        page->setArguments(arguments(1));
        QVERIFY(page->frame()->header()->actionButton()->isEnabled());
        QVERIFY(editable->editButton()->isEnabled());
        QVERIFY(!page->findChildren<ResidentPaymentTile*>().at(0)->editButton()->isEnabled());
    }

    // "Medya Ekle" is outlined and stands on the right with the filled edit button, after the
    // amount and its chips.
    void tile_putsMediaOutlined_besideEdit_onTheRight()
    {
        auto page = open();
        for (ResidentPaymentTile* tile : page->findChildren<ResidentPaymentTile*>()) {
            AppButton* attach = tile->attachButton();
            AppButton* edit = tile->editButton();
            QCOMPARE(attach->look(), ActionButton::Look::Outlined);
            QCOMPARE(edit->look(), ActionButton::Look::Filled);
            QCOMPARE(attach->text(), u"Medya Ekle"_s);
            QCOMPARE(attach->iconName(), u"attach_file"_s);
            const QRect attachBox(attach->mapTo(tile, QPoint(0, 0)), attach->size());
            const QRect editBox(edit->mapTo(tile, QPoint(0, 0)), edit->size());
            // One row, "Medya Ekle" first, the pair against the tile's right padding.
            QCOMPARE(attachBox.center().y(), editBox.center().y());
            QVERIFY(attachBox.right() < editBox.left());
            QVERIFY2(tile->width() - editBox.right() <= 40,
                     qPrintable(QString::number(tile->width() - editBox.right())));
            for (QWidget* chip : {static_cast<QWidget*>(tile->statusChip()),
                                  static_cast<QWidget*>(tile->editChip())}) {
                if (!chip)
                    continue;
                const QRect chipBox(chip->mapTo(tile, QPoint(0, 0)), chip->size());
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
        if (listStatus == 0)
            m_bench->service().hang("GET", u"/resident/payments"_s);
        else if (listStatus != 200)
            m_bench->answer("GET", u"/resident/payments"_s,
                            QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, listStatus);
        auto page = std::make_unique<ResidentPaymentPage>(
            arguments(units), m_pages.context(m_bench->client(), &m_window), &m_window);
        page->resize(1100, 1400);
        page->show();
        if (listStatus == 0)
            QVERIFY(m_bench->delivered());
        else
            QTRY_VERIFY(!page->load().isLoading());
        QCOMPARE(page->load().error().has_value(), listStatus != 200 && listStatus != 0);

        AppButton* declare = page->frame()->header()->actionButton();
        QCOMPARE(declare->isEnabled(), enabled);
        QTest::mouseClick(declare, Qt::LeftButton);
        auto* form = m_window.findChild<DeclarePaymentForm*>();
        QCOMPARE(form != nullptr, enabled);
        if (form)
            AppModal::dismiss(form);
        QTRY_VERIFY(!m_window.findChild<DeclarePaymentForm*>());
    }

    void copy_putsTheStoredIbanOnTheClipboard()
    {
        auto page = open();
        auto* card = page->findChild<ResidentIbanCard*>();
        QCOMPARE(card->iban(), u"TR83 0001 0009 1234 5678 0150 01"_s);
        QTest::mouseClick(card->copyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"TR830001000912345678015001"_s);
        QTRY_VERIFY(paymentPageSnacks(&m_window).contains(u"IBAN kopyalandı."_s));
    }

    void declaration_reloadsFirst_thenHandsTheRecordOnOnce()
    {
        m_bench->answer("POST", u"/resident/payments"_s, QJsonObject{{u"payment_id"_s, u"pay-9"_s}},
                        201);
        auto page = open();
        const qsizetype loads = paymentLoads();
        page->declare();
        auto* form = m_window.findChild<DeclarePaymentForm*>();
        QVERIFY(form);
        form->submission()->submit();
        QTRY_COMPARE(m_declared.size(), 1);
        QCOMPARE(paymentLoads(), loads + 1);
        QCOMPARE(m_declared.first()->unitLabel, u"Lale Bahçesi Sitesi · A Blok · No 5"_s);
        QVERIFY(m_bench->settle());
        QCOMPARE(m_declared.size(), 1);
    }

    void declaration_withThePageGoneBeforeItsReload_handsNothingOn()
    {
        m_bench->answer("POST", u"/resident/payments"_s, QJsonObject{{u"payment_id"_s, u"pay-9"_s}},
                        201);
        auto page = open();
        m_bench->service().hang("GET", u"/resident/payments"_s);
        page->declare();
        m_window.findChild<DeclarePaymentForm*>()->submission()->submit();
        QTRY_VERIFY(!m_window.findChild<DeclarePaymentForm*>());
        QTRY_VERIFY(page->load().isLoading());
        page.reset();
        QVERIFY(m_bench->delivered());
        QVERIFY(m_declared.isEmpty());
    }

    // A second declaration while the first one's reload still runs: each record is handed on
    // once, after the reload, none lost.
    void twoDeclarations_duringOneReload_handBothRecordsOn()
    {
        m_bench->answer("POST", u"/resident/payments"_s, QJsonObject{{u"payment_id"_s, u"pay-9"_s}},
                        201);
        auto page = open();
        std::deque<devservice::Responder> held;
        m_bench->service().handle(
            "GET", u"/resident/payments"_s,
            [&held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held.push_back(std::move(responder));
            });
        for (int declaration = 1; declaration <= 2; ++declaration) {
            page->declare();
            auto* form = m_window.findChild<DeclarePaymentForm*>();
            QVERIFY(form);
            form->submission()->submit();
            QTRY_VERIFY(!m_window.findChild<DeclarePaymentForm*>());
            QTRY_COMPARE(held.size(), std::size_t(declaration));
        }
        QVERIFY(m_declared.isEmpty());
        // The newer reload answers first; the older one's answer comes too late to count.
        held.back().json(QJsonArray{residentPayment()});
        QTRY_COMPARE(m_declared.size(), 2);
        held.front().json(QJsonArray{});
        QVERIFY(m_bench->settle());
        QCOMPARE(m_declared.size(), 2);
        QCOMPARE(page->findChildren<ResidentPaymentTile*>().size(), 1);
    }

    void noPayments_isSaidOnlyWhileNoLoadRuns()
    {
        m_bench->answer("GET", u"/resident/payments"_s, QJsonArray{});
        auto page = open();
        auto* none = page->findChild<QLabel*>(u"residentNoPayments"_s);
        QVERIFY(none);
        QVERIFY(none->isVisible());
        m_bench->service().hang("GET", u"/resident/payments"_s);
        QTest::mouseClick(page->frame()->header()->refreshButton(), Qt::LeftButton);
        QVERIFY(page->load().isLoading());
        QVERIFY(page->frame()->isLoadingLineShown());
        QVERIFY(!none->isVisible());

        // Before the first load has ended there is only the loading line.
        auto first = std::make_unique<ResidentPaymentPage>(
            arguments(), m_pages.context(m_bench->client(), &m_window), &m_window);
        first->show();
        QVERIFY(m_bench->delivered());
        QVERIFY(first->frame()->isLoadingLineShown());
        QVERIFY(!first->frame()->content()->isVisible());
    }

    // A refresh pressed while a load runs starts a newer one; the newest answer is the one shown.
    void refresh_duringALoad_startsANewerOne_theNewestWins()
    {
        auto page = open();
        std::deque<devservice::Responder> held;
        m_bench->service().handle(
            "GET", u"/resident/payments"_s,
            [&held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held.push_back(std::move(responder));
            });
        ActionButton* refresh = page->frame()->header()->refreshButton();
        QTest::mouseClick(refresh, Qt::LeftButton);
        QTRY_COMPARE(held.size(), std::size_t(1));
        QVERIFY(page->load().isLoading());
        QVERIFY(refresh->isEnabled());
        QTest::mouseClick(refresh, Qt::LeftButton);
        QTRY_COMPARE(held.size(), std::size_t(2));
        held.back().json(QJsonArray{residentPayment(u"pay-new"_s)});
        QTRY_VERIFY(!page->load().isLoading());
        held.front().json(QJsonArray{});
        QVERIFY(m_bench->settle());
        const auto tiles = page->findChildren<ResidentPaymentTile*>();
        QCOMPARE(tiles.size(), 1);
        QCOMPARE(tiles.first()->payment().id, u"pay-new"_s);
    }

    void editRequest_reloadsFirst_thenSaysItWasSent()
    {
        m_bench->answer("POST", u"/finance/payments/{payment}/edit-requests"_s,
                        residentEditRequest(), 201);
        auto page = open();
        const qsizetype loads = paymentLoads();
        auto* pending = page->findChildren<ResidentPaymentTile*>().at(0);
        page->editPayment(pending->payment()); // under review: nothing opens
        QVERIFY(!m_window.findChild<DeclarePaymentForm*>());
        page->editPayment(page->findChildren<ResidentPaymentTile*>().at(1)->payment());
        auto* form = m_window.findChild<DeclarePaymentForm*>();
        QVERIFY(form && form->isEditMode());
        form->submission()->submit();
        QTRY_VERIFY(paymentPageSnacks(&m_window).contains(
            u"Düzenleme talebiniz yönetime iletildi ve incelemeye alındı."_s));
        QCOMPARE(paymentLoads(), loads + 1);
    }

    void attach_uploadsOneByOne_skipsEmpty_andStopsAtTheFirstFailure()
    {
        int uploads = 0;
        m_bench->service().handle(
            "POST", u"/finance/payments/{payment}/receipt"_s,
            [&uploads](const devservice::RecordedRequest&, devservice::Responder responder) {
                if (++uploads == 2)
                    responder.detail(422, u"Dosya çok büyük."_s);
                else
                    responder.json(residentMedia(), 201);
            });
        auto page = open();
        const qsizetype loads = paymentLoads();
        page->attachReceipts(u"pay-1"_s);
        QTRY_VERIFY(m_dialogs->isOpen());
        m_dialogs->choose({file(u"bos.pdf"_s, {}), file(u"a.pdf"_s, "%PDF a"),
                           file(u"b.png"_s, "png"), file(u"c.png"_s, "png")});
        QTRY_VERIFY(paymentPageSnacks(&m_window).contains(u"Dosya çok büyük."_s));
        QCOMPARE(uploads, 2);
        QVERIFY(m_bench->settle());
        QCOMPARE(paymentLoads(), loads);
    }

    void attach_ofOnlyEmptyFiles_reloadsAndCountsNone()
    {
        auto page = open();
        const qsizetype loads = paymentLoads();
        page->attachReceipts(u"pay-1"_s);
        QTRY_VERIFY(m_dialogs->isOpen());
        m_dialogs->choose({file(u"bos.pdf"_s, {})});
        QTRY_VERIFY(paymentPageSnacks(&m_window).contains(
            u"0 medya dosyası yüklendi, incelemeye alındı."_s));
        QCOMPARE(paymentLoads(), loads + 1);
        QVERIFY(
            m_bench->service().requestsTo("POST", u"/finance/payments/pay-1/receipt"_s).isEmpty());
    }

    void attach_cancelled_doesNothing()
    {
        auto page = open();
        const qsizetype loads = paymentLoads();
        page->attachReceipts(u"pay-1"_s);
        QTRY_VERIFY(m_dialogs->isOpen());
        m_dialogs->cancel();
        QVERIFY(m_bench->settle());
        QCOMPARE(paymentLoads(), loads);
        QVERIFY(paymentPageSnacks(&m_window).isEmpty());
    }
};

VELMORA_TEST(TestResidentPaymentPage)

#include "tst_resident_payment_page.moc"
