#include "../data/resident_fixtures.h"
#include "features/resident/portal/presentation/resident_announcements_page.h"
#include "features/resident/portal/presentation/resident_balance_card.h"
#include "features/resident/portal/presentation/resident_building_info_page.h"
#include "features/resident/portal/presentation/resident_overview_page.h"
#include "features/resident/portal/presentation/shortcut_tile.h"
#include "features/resident/portal/presentation/tinted_icon.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/resident/workspace/domain/resident_portal.h"
#include "page_context_fixture.h"
#include "repository_fixture.h"
#include "shared/kit/balance_text.h"
#include "shared/kit/readable_ink.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/status_tone_color.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "test_values.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::resident_fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

ResidentOverviewModel portalOverview(int units, int pendingPayments = 0, int announcements = 1)
{
    QJsonArray unitList;
    for (int i = 0; i < units; ++i)
        unitList.append(residentUnit(u"u-"_s + QString::number(i)));
    QJsonArray latest;
    for (int i = 0; i < announcements; ++i)
        latest.append(residentAnnouncement(u"an-"_s + QString::number(i)));
    QJsonObject json = residentOverview();
    json.insert(u"units"_s, unitList);
    json.insert(u"pending_payment_count"_s, pendingPayments);
    json.insert(u"latest_announcements"_s, latest);
    return ResidentOverviewModel::fromJson(json, kNow);
}

QStringList portalTexts(QWidget* root, const QString& objectName)
{
    QStringList texts;
    for (auto* label : root->findChildren<QLabel*>(objectName)) {
        if (label->isVisibleTo(root))
            texts.append(label->text());
    }
    return texts;
}

} // namespace

class TestResidentPortalPages : public QObject {
    Q_OBJECT

private:
    RepositoryFixture m_bench;
    PageContextFixture m_pages;
    QWidget m_window;
    ResidentPortal m_portal;
    // The destinations the pages opened and how often they asked for the portal's load again.
    QList<int>& m_selected = m_pages.opened;
    int m_refreshes = 0;

    ResidentOverviewArguments overviewArguments(const ResidentOverviewModel& overview,
                                                bool loading = false,
                                                std::optional<QString> error = std::nullopt)
    {
        return {.overview = overview,
                .loading = loading,
                .loaded = true,
                .error = std::move(error),
                .portal = &m_portal};
    }

    template <typename Page, typename Arguments> std::unique_ptr<Page> open(const Arguments& a)
    {
        auto page =
            std::make_unique<Page>(a, m_pages.context(m_bench.client(), &m_window), &m_window);
        page->resize(1100, 1400);
        page->show();
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR")));
        m_window.resize(1100, 1400);
        m_window.show();
        connect(&m_portal, &ResidentPortal::reloadAsked, this, [this] { ++m_refreshes; });
    }
    void init()
    {
        m_selected.clear();
        m_refreshes = 0;
    }

    void overview_withoutUnits_showsTheEmptyStateAndNoAction()
    {
        auto page = open<ResidentOverviewPage>(overviewArguments(portalOverview(0)));
        TenantPageFrame* frame = page->frame();
        QCOMPARE(frame->header()->title(), u"Merhaba, Mehmet Demir"_s);
        QCOMPARE(frame->header()->subtitle(),
                 u"Henüz bir bağımsız bölüme bağlı görünmüyorsunuz."_s);
        QVERIFY(!frame->header()->actionButton()->isEnabled());
        QVERIFY(frame->emptyState()->isVisible());
        QCOMPARE(frame->emptyState()->title(), u"Bağlı bağımsız bölüm bulunamadı"_s);
        QVERIFY(!page->balanceCard());
        QVERIFY(page->findChildren<ShortcutTile*>().isEmpty());

        // While the overview loads there is no empty state yet, only the loading line.
        page->setArguments(overviewArguments(portalOverview(0), true));
        QVERIFY(!frame->emptyState()->isVisible());
        QVERIFY(frame->isLoadingLineShown());
    }

    void overview_balanceTitleAndUnitPanels_followTheUnitCount_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("panels");
        QTest::newRow("one unit") << 1 << u"Güncel bakiyeniz"_s << 0;
        QTest::newRow("two units") << 2 << u"2 bölüm için toplam bakiye"_s << 2;
    }
    void overview_balanceTitleAndUnitPanels_followTheUnitCount()
    {
        QFETCH(int, units);
        QFETCH(QString, title);
        QFETCH(int, panels);
        auto page = open<ResidentOverviewPage>(overviewArguments(portalOverview(units)));
        QVERIFY(page->balanceCard());
        QCOMPARE(page->balanceCard()->title(), title);
        QCOMPARE(portalTexts(page.get(), u"residentUnitTitle"_s).size(), panels);
        QVERIFY(page->frame()->header()->actionButton()->isEnabled());
        QCOMPARE(page->frame()->header()->subtitle(),
                 u"Lale Bahçesi Sitesi · A Blok · No 5 · Ev sahibi oturuyor"_s);
    }

    void overview_tiles_showTheCounts_andOpenTheirDestinations_data()
    {
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("paymentSubtitle");
        QTest::newRow("none pending") << 0 << u"IBAN ile öde, dekont yükle"_s;
        QTest::newRow("two pending") << 2 << u"2 bildirim incelemede"_s;
    }
    void overview_tiles_showTheCounts_andOpenTheirDestinations()
    {
        QFETCH(int, pending);
        QFETCH(QString, paymentSubtitle);
        auto page = open<ResidentOverviewPage>(overviewArguments(portalOverview(1, pending)));
        const auto tiles = page->findChildren<ShortcutTile*>();
        QCOMPARE(tiles.size(), 4);
        QStringList titles;
        QStringList subtitles;
        for (ShortcutTile* tile : tiles) {
            titles.append(tile->title());
            subtitles.append(tile->subtitle());
            QTest::mouseClick(tile, Qt::LeftButton);
        }
        QCOMPARE(titles, (QStringList{u"Hesap özetim"_s, u"Ödeme bildir"_s, u"Duyurular"_s,
                                      u"Taleplerim"_s}));
        QCOMPARE(subtitles, (QStringList{u"Borç ve ödeme dökümü"_s, paymentSubtitle,
                                         u"4 aktif duyuru"_s, u"2 açık talep"_s}));
        QCOMPARE(m_selected, (QList<int>{1, 2, 3, 4}));

        // A screen reader finds each tile as a button and can press it.
        m_selected.clear();
        for (ShortcutTile* tile : tiles) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tile);
            QCOMPARE(accessible->role(), QAccessible::Button);
            QCOMPARE(accessible->text(QAccessible::Name), tile->title());
            QVERIFY(accessible->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(m_selected, (QList<int>{1, 2, 3, 4}));
        QTest::mouseClick(page->frame()->header()->actionButton(), Qt::LeftButton);
        QCOMPARE(m_selected.last(), int(ResidentDestinations::Payments));
    }

    void overview_listsTheFirstThreeLatestAnnouncements()
    {
        auto page = open<ResidentOverviewPage>(overviewArguments(portalOverview(1, 0, 5)));
        QCOMPARE(portalTexts(page.get(), u"residentLatestAnnouncementTitle"_s).size(), 3);
        auto page2 = open<ResidentOverviewPage>(overviewArguments(portalOverview(1, 0, 0)));
        QVERIFY(!page2->findChild<QWidget*>(u"residentLatestAnnouncements"_s));
    }

    void overview_error_showsOverTheDataItKeeps()
    {
        auto page = open<ResidentOverviewPage>(
            overviewArguments(portalOverview(1), false, u"Servis bakımda."_s));
        QVERIFY(page->frame()->errorText()->isVisible());
        QVERIFY(page->balanceCard()->isVisible());
    }

    void overview_beforeItsFirstLoad_showsOnlyTheLoadOrItsError()
    {
        ResidentOverviewArguments arguments = overviewArguments(portalOverview(0), true);
        arguments.loaded = false;
        auto page = open<ResidentOverviewPage>(arguments);
        QVERIFY(page->frame()->isLoadingLineShown());
        QVERIFY(!page->frame()->emptyState()->isVisible());
        // Nothing is said of units not known yet.
        QVERIFY(page->frame()->header()->subtitle().isEmpty());
        arguments.loading = false;
        arguments.error = u"Servis bakımda."_s;
        page->setArguments(arguments);
        QVERIFY(page->frame()->errorText()->isVisible());
        QVERIFY(!page->frame()->emptyState()->isVisible());
        QVERIFY(!page->frame()->content()->isVisible());
        QVERIFY(page->frame()->header()->subtitle().isEmpty());
        QVERIFY(!page->frame()->header()->actionButton()->isEnabled());

        // Once an overview without units is stored, the header says so.
        arguments.loaded = true;
        arguments.error.reset();
        page->setArguments(arguments);
        QCOMPARE(page->frame()->header()->subtitle(),
                 u"Henüz bir bağımsız bölüme bağlı görünmüyorsunuz."_s);
    }

    void balanceCard_showsTheAmountItsMeaningAndChip()
    {
        ResidentBalanceCard credit(lira(-15000), lira(0), u"Güncel bakiyeniz"_s,
                                   QDateTime(QDate(2027, 1, 10), QTime(0, 0)), &m_window);
        QCOMPARE(credit.icon()->name(), u"check_circle"_s);
        QCOMPARE(credit.icon()->color(), QColor::fromRgba(kPositiveToneRgb));
        QCOMPARE(credit.amountText(), u"₺150,00"_s);
        // The credit's green hue, at 4.5:1 on the glass.
        QCOMPARE(credit.amount()->palette().color(QPalette::WindowText),
                 readableOnGlass(QColor::fromRgba(kPositiveToneRgb), &credit));
        QCOMPARE(credit.amount()->palette().color(QPalette::WindowText).hslHue(),
                 QColor::fromRgba(kPositiveToneRgb).hslHue());
        QCOMPARE(credit.caption(), u"Gelecek aidatlardan düşülecek alacağınız"_s);
        QVERIFY(!credit.chip());

        ResidentBalanceCard due(lira(10000), lira(0), u"Güncel bakiyeniz"_s,
                                QDateTime(QDate(2027, 1, 10), QTime(0, 0)), &m_window);
        QCOMPARE(due.icon()->name(), u"account_balance_wallet"_s);
        QVERIFY(due.chip());
        QCOMPARE(due.chip()->label(), u"Son ödeme 10.01.2027"_s);
        QCOMPARE(due.chip()->tone(), StatusTone::warning);

        ResidentBalanceCard overdue(lira(10000), lira(5000), u"x"_s, std::nullopt, &m_window);
        QCOMPARE(overdue.chip()->label(), u"₺50,00 vadesi geçmiş"_s);
        QCOMPARE(overdue.chip()->tone(), StatusTone::danger);
    }

    void announcements_showCardsWithTheirCategory_orTheEmptyState()
    {
        AnnouncementModel urgent = AnnouncementModel::fromJson(
            with(residentAnnouncement(), u"category"_s, u"URGENT"_s), kNow);
        AnnouncementModel other = AnnouncementModel::fromJson(
            with(with(residentAnnouncement(u"an-2"_s), u"category"_s, u"X"_s), u"is_pinned"_s,
                 false),
            kNow);
        auto page = open<ResidentAnnouncementsPage>(
            ResidentAnnouncementsArguments{.announcements = {urgent, other},
                                           .loading = false,
                                           .loaded = true,
                                           .error = std::nullopt,
                                           .portal = &m_portal});
        const auto chips = page->findChildren<StatusChip*>(u"residentAnnouncementCategory"_s);
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips.at(0)->label(), u"Acil"_s);
        QCOMPARE(chips.at(0)->tone(), StatusTone::danger);
        QCOMPARE(chips.at(1)->label(), u"X"_s);
        QCOMPARE(chips.at(1)->tone(), StatusTone::neutral);
        QCOMPARE(page->findChildren<QWidget*>(u"residentAnnouncementPin"_s).size(), 1);
        QVERIFY(!page->frame()->emptyState()->isVisible());
        QTest::mouseClick(page->frame()->header()->refreshButton(), Qt::LeftButton);
        QCOMPARE(m_refreshes, 1);

        page->setArguments({.announcements = {},
                            .loading = false,
                            .loaded = true,
                            .error = std::nullopt,
                            .portal = nullptr});
        QVERIFY(page->frame()->emptyState()->isVisible());
        QCOMPARE(page->frame()->emptyState()->title(), u"Aktif duyuru yok"_s);
    }

    void buildingInfo_listsUnits_andEveryAccount()
    {
        QJsonObject json = residentOverview();
        json.insert(u"bank_accounts"_s, QJsonArray{residentBankAccount(u"ba-1"_s),
                                                   with(residentBankAccount(u"ba-2"_s), u"iban"_s,
                                                        u"TR330001000912345678015099"_s)});
        auto page = open<ResidentBuildingInfoPage>(
            ResidentBuildingInfoArguments{.overview = ResidentOverviewModel::fromJson(json, kNow),
                                          .loading = false,
                                          .loaded = true,
                                          .error = std::nullopt,
                                          .portal = nullptr});
        QCOMPARE(
            portalTexts(page.get(), u"residentInformationTitle"_s),
            (QStringList{u"Lale Bahçesi Sitesi · A Blok · No 5"_s, u"Ödeme yapılacak hesaplar"_s}));
        const QStringList labels = portalTexts(page.get(), u"residentInformationLabel"_s);
        QCOMPARE(labels.count(u"T.C. Ziraat Bankası"_s), 2);
        QVERIFY(portalTexts(page.get(), u"residentInformationValue"_s)
                    .contains(u"TR33 0001 0009 1234 5678 0150 99"_s));
        QVERIFY(!page->findChild<TenantEmptyState*>(u"residentBuildingInfoEmpty"_s));

        page->setArguments({.overview = portalOverview(0),
                            .loading = false,
                            .loaded = true,
                            .error = std::nullopt,
                            .portal = nullptr});
        auto* empty = page->findChild<TenantEmptyState*>(u"residentBuildingInfoEmpty"_s);
        QVERIFY(empty);
        QTRY_VERIFY(empty->isVisible());
        QCOMPARE(empty->title(), u"Bağlı bölüm bulunamadı"_s);
    }
};

VELMORA_TEST(TestResidentPortalPages)

#include "tst_resident_portal_pages.moc"
