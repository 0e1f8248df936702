#include "await.h"
#include "core/money/money.h"
#include "features/tenant/dues/presentation/dues_page.h"
#include "features/tenant/property_hub/presentation/block_tile.h"
#include "features/tenant/property_hub/presentation/debt_banner.h"
#include "features/tenant/property_hub/presentation/hub_breadcrumb.h"
#include "features/tenant/property_hub/presentation/hub_tile_grid.h"
#include "features/tenant/property_hub/presentation/property_hub_page.h"
#include "features/tenant/property_hub/presentation/property_tile.h"
#include "features/tenant/property_hub/presentation/unit_detail_sheet.h"
#include "features/tenant/property_hub/presentation/unit_tile.h"
#include "features/tenant/register/presentation/unit_edit_dialog.h"
#include "page_fixture.h"
#include "property_hub_fixture.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/rounded_shadow_effect.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"

#include <memory>
#include <optional>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::hub;
using namespace Qt::StringLiterals;
using hub_rules::HubLevel;

namespace {

// The hub on its own window against the scripted service; with `built` false the test builds it
// (buildHub) once it has scripted the first load.
struct HubFixture : PageFixture<PropertyHubPage> {

    explicit HubFixture(bool answer = true, int width = 1200, int height = 800, bool built = true)
    {
        repo.activeTenant().set(kHubCompany);
        if (answer) {
            repo.answer("GET", u"/properties"_s, properties());
            repo.answer("GET", kBalances, balances());
            repo.answer("GET", u"/operations/cashbook/summary"_s, fixtures::cashbook());
        }
        window.resize(width, height);
        if (!built)
            return;
        if (answer) {
            PageFixture::open({{&repo.client(), kHubCompany}});
            settle();
        } else {
            buildHub();
        }
    }
    void buildHub() { build({{&repo.client(), kHubCompany}}); }

    // The grid builds its tiles once the layout has given it its width, as after a frame.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    int balanceLoads() const { return int(repo.service().requestsTo("GET", kBalances).size()); }

    template <typename Tile> QList<Tile*> tiles() const
    {
        QList<Tile*> shown;
        for (QWidget* tile : page->grid()->builtTiles()) {
            if (auto* typed = qobject_cast<Tile*>(tile); typed && typed->isVisible())
                shown.append(typed);
        }
        return shown;
    }
    void open(const QString& tileName) const
    {
        // A tile of the level before may still await its deletion (hidden) under the same name.
        HubTile* tile = nullptr;
        for (HubTile* candidate : page->findChildren<HubTile*>(tileName)) {
            if (candidate->isVisible())
                tile = candidate;
        }
        QVERIFY2(tile, qPrintable(tileName));
        tile->tap();
        settle();
    }
    void type(const QString& text) const
    {
        auto* line = qobject_cast<QLineEdit*>(page->searchField()->editor());
        QVERIFY(line);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        // As typed (keyClicks sends Latin-1 only, and "ş" is not).
        line->insert(text);
        settle();
    }
    QStringList unitTitles() const
    {
        QStringList titles;
        for (UnitTile* tile : tiles<UnitTile>())
            titles.append(tile->title());
        return titles;
    }
    QString chargeLabel() const { return page->breadcrumb()->chargeButton()->text(); }

    // What a person sees of the page beside `view` (and the frames holding it): every visible
    // widget under the page outside it, by object and class name.
    QStringList shownBeside(const QWidget* view) const
    {
        QStringList shown;
        for (const QWidget* widget : page->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget != view && !view->isAncestorOf(widget)
                && !widget->isAncestorOf(view))
                shown.append(widget->objectName() + u':'
                             + QLatin1StringView(widget->metaObject()->className()));
        }
        return shown;
    }
    // Where `widget` stands on the page, as laid out.
    QRect onPage(const QWidget* widget) const
    {
        return {widget->mapTo(page, QPoint()), widget->size()};
    }
    // A press and release at `point` of the page, delivered through its window as a person's
    // click is, to whatever stands there.
    void clickOnPage(QPoint point) const
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, page->mapTo(&window, point));
        settle();
    }
};

// A service whose answers to one path wait until the test releases them.
struct HeldAnswers {
    std::shared_ptr<std::vector<devservice::Responder>> held =
        std::make_shared<std::vector<devservice::Responder>>();

    void holdOn(ScriptedService& service, const QByteArray& method, const QString& path)
    {
        service.handle(
            method, path,
            [held = held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held->push_back(std::move(responder));
            });
    }
    qsizetype count() const { return qsizetype(held->size()); }
    void answer(qsizetype index, const QJsonValue& body) { held->at(index).json(body); }
};

} // namespace

class TestPropertyHubPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void load_asksForPropertiesBalancesAndCashbookTogether()
    {
        HubFixture f(false);
        HeldAnswers properties, balances, cashbook;
        properties.holdOn(f.repo.service(), "GET", u"/properties"_s);
        balances.holdOn(f.repo.service(), "GET", kBalances);
        cashbook.holdOn(f.repo.service(), "GET", u"/operations/cashbook/summary"_s);
        f.page->reload();
        // All three are out before any of them is answered.
        QTRY_VERIFY(properties.count() >= 1 && balances.count() >= 1 && cashbook.count() >= 1);
        const auto balanceRequest = f.repo.service().requestsTo("GET", kBalances).last();
        QCOMPARE(balanceRequest.query, (QueryPairs{{u"tenant_id"_s, kHubCompany},
                                                   {u"only_debtors"_s, u"false"_s},
                                                   {u"only_overdue"_s, u"false"_s}}));
        QVERIFY(f.page->load().isLoading());
        for (qsizetype i = 0; i < properties.count(); ++i) {
            properties.answer(i, hub::properties());
            balances.answer(i, hub::balances());
            cashbook.answer(i, fixtures::cashbook());
        }
        QTRY_VERIFY(!f.page->load().isLoading());
        f.settle();
        QCOMPARE(f.tiles<PropertyTile>().size(), 3);
        QCOMPARE(f.page->load().value().cashbook.accounts.size(), 1);
    }

    // Until a company's first answer the page shows the frame's progress alone: no empty state
    // of a level, no blank figures, and none of the former company's tiles.
    void untilACompanysFirstAnswer_onlyTheProgressShows()
    {
        HubFixture f(false);
        HeldAnswers properties;
        properties.holdOn(f.repo.service(), "GET", u"/properties"_s);
        f.repo.answer("GET", kBalances, balances());
        f.repo.answer("GET", u"/operations/cashbook/summary"_s, fixtures::cashbook());
        f.page->reload();
        QTRY_VERIFY(properties.count() >= 1);
        auto* content = f.page->findChild<QWidget*>(u"propertyHubContent"_s);
        QVERIFY(content);
        f.settle();
        QVERIFY(f.page->load().isLoading());
        QVERIFY(f.page->frame()->isLoadingLineShown());
        QVERIFY(!content->isVisible());
        QVERIFY(!f.page->frame()->header()->isVisible());
        QVERIFY(!f.page->findChild<TenantEmptyState*>(u"hubNoProperty"_s)->isVisible());
        QVERIFY(!f.page->findChild<TenantEmptyState*>(u"hubNoUnit"_s)->isVisible());
        QVERIFY(!f.page->findChild<QWidget*>(u"hubUnitFigures"_s)->isVisible());
        properties.answer(properties.count() - 1, hub::properties());
        QTRY_VERIFY(!f.page->load().isLoading());
        f.settle();
        QVERIFY(content->isVisible());
        QCOMPARE(f.tiles<PropertyTile>().size(), 3);

        const qsizetype asked = properties.count();
        f.page->setArguments({{&f.repo.client(), u"t-other"_s}});
        QTRY_COMPARE(properties.count(), asked + 1);
        f.settle();
        QVERIFY(f.page->load().isLoading());
        QVERIFY(!content->isVisible());
        QVERIFY(!f.page->frame()->header()->isVisible());
        QVERIFY(f.tiles<PropertyTile>().isEmpty());
        properties.answer(asked, QJsonArray{hub::properties().at(0)});
        QTRY_VERIFY(!f.page->load().isLoading());
        f.settle();
        QVERIFY(content->isVisible());
        QCOMPARE(f.tiles<PropertyTile>().size(), 1);
    }

    // A tile clicked with the mouse has the focus; opening its level hides it. The grid keeps
    // the focus then: moving on, it went to the window's next widget (the sidebar's logo, which
    // showed it) and scrolled the page while the grid was changing its items.
    void aFocusedTileOpeningItsLevel_leavesTheGridWhole()
    {
        HubFixture f(true, 1200, 420);
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        auto* tile = f.page->findChild<HubTile*>(u"propertyTile-p-gunes"_s);
        QVERIFY(tile && tile->isVisible());
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {},
                          tile->mapTo(&f.window, tile->rect().center()));
        f.settle();
        QCOMPARE(f.page->level(), HubLevel::Units);
        QTRY_VERIFY(!f.tiles<UnitTile>().isEmpty());
        QCOMPARE(QApplication::focusWidget(), f.page->grid());
        f.page->breadcrumb()->backButton()->click();
        f.settle();
        QTRY_COMPARE(f.tiles<PropertyTile>().size(), 3);
    }

    void anOlderLoadFinishingLater_isDropped()
    {
        HubFixture f;
        HeldAnswers slow;
        slow.holdOn(f.repo.service(), "GET", kBalances);
        f.page->reload(); // its balances wait
        QTRY_COMPARE(slow.count(), 1);
        f.repo.answer("GET", kBalances, QJsonArray{balances().at(0)});
        f.page->reload(); // the newer load, answered at once
        QTRY_VERIFY(!f.page->load().isLoading());
        QCOMPARE(f.page->load().value().balances.size(), 1);
        slow.answer(0, balances());
        QVERIFY(f.repo.settle());
        QCOMPARE(f.page->load().value().balances.size(), 1);
        QVERIFY(!f.page->load().isLoading());
    }

    void aOneBlockProperty_opensItsUnits_andGeriGoesBackToTheProperties()
    {
        HubFixture f;
        f.open(u"propertyTile-p-gunes"_s);
        QCOMPARE(f.page->level(), HubLevel::Units);
        QVERIFY(f.page->frame()->header()->isHidden());
        QCOMPARE(f.page->breadcrumb()->title(), u"GÜNEŞ APARTMANI"_s);
        QCOMPARE(f.page->breadcrumb()->subtitle(), u"3 bağımsız bölüm"_s);
        QCOMPARE(f.chargeLabel(), u"Apartmanı borçlandır"_s);
        // Numbers by value, then the others; every tile names its block while no block is chosen.
        QCOMPARE(f.unitTitles(), (QStringList{u"Daire 2"_s, u"Daire 10"_s, u"Daire B1"_s}));
        QVERIFY(f.tiles<UnitTile>().first()->findChild<QWidget*>(u"unitBlock"_s)->isVisible());
        // The charge and the collection share their row in halves.
        UnitTile* first = f.tiles<UnitTile>().first();
        QCOMPARE(first->findChild<AppButton*>(u"unitCharge"_s)->width(),
                 first->findChild<AppButton*>(u"unitCollection"_s)->width());
        f.page->breadcrumb()->backButton()->click();
        QCOMPARE(f.page->level(), HubLevel::Properties);
        QVERIFY(!f.page->frame()->header()->isHidden());
        QCOMPARE(f.tiles<PropertyTile>().size(), 3);
    }

    // Both actions read whole, icon and all, at every width the grid gives a tile: side by side
    // in halves where the row holds them, else one above the other in a taller tile.
    void unitTiles_showBothActionsWhole_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("five narrowest columns") << 1330 << true;
        QTest::newRow("two columns") << 650 << true;
        QTest::newRow("five wide columns") << 2300 << false;
        QTest::newRow("one wide column") << 480 << false;
    }
    void unitTiles_showBothActionsWhole()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, stacked);
        HubFixture f(true, windowWidth, 900);
        f.open(u"propertyTile-p-gunes"_s);
        const QList<UnitTile*> tiles = f.tiles<UnitTile>();
        QVERIFY(!tiles.isEmpty());
        for (UnitTile* tile : tiles) {
            auto* charge = tile->findChild<AppButton*>(u"unitCharge"_s);
            auto* collect = tile->findChild<AppButton*>(u"unitCollection"_s);
            QCOMPARE(charge->shownText(), u"Daireyi borçlandır"_s);
            QCOMPARE(collect->shownText(), u"Tahsilat"_s);
            // As wide as each asks for: the icon is drawn too.
            QVERIFY(charge->width() >= charge->sizeHint().width());
            QVERIFY(collect->width() >= collect->sizeHint().width());
            QCOMPARE(charge->width(), collect->width());
            QCOMPARE(charge->y() < collect->y(), stacked);
            // Inside the tile's inner space, which the grid shows whole: its column is never
            // squeezed below what it needs.
            const QRect inner = tile->rect().adjusted(HubTile::kInnerSpace, HubTile::kInnerSpace,
                                                      -HubTile::kInnerSpace, -HubTile::kInnerSpace);
            for (AppButton* button : {charge, collect}) {
                const QRect placed(button->mapTo(tile, QPoint()), button->size());
                QVERIFY2(inner.contains(placed), qPrintable(button->objectName()));
            }
            QVERIFY(tile->minimumSizeHint().height() <= tile->height());
            // A taller tile pushes the next row down rather than under it.
            for (UnitTile* other : tiles) {
                QVERIFY(other == tile || !other->geometry().intersects(tile->geometry()));
            }
        }
    }

    void aThreeBlockSite_opensBlocksThenABlock_andGeriGoesBackOneLevelAtATime()
    {
        HubFixture f;
        f.open(u"propertyTile-p-lale"_s);
        QCOMPARE(f.page->level(), HubLevel::Blocks);
        QCOMPARE(f.tiles<BlockTile>().size(), 3);
        QVERIFY(!f.page->searchField()->isVisible());
        QCOMPARE(f.chargeLabel(), u"Siteyi borçlandır"_s);
        QCOMPARE(f.page->findChild<BlockTile*>(u"blockTile-b-a"_s)->debtBanner()->text(),
                 u"₺250 · 1 daire borçlu"_s);

        f.open(u"blockTile-b-b"_s);
        QCOMPARE(f.page->level(), HubLevel::Units);
        QCOMPARE(f.page->breadcrumb()->title(), u"Lale Sitesi · B Blok"_s);
        QCOMPARE(f.page->breadcrumb()->subtitle(),
                 u"İşlem yapmak için daire kartındaki butonları kullanın"_s);
        QCOMPARE(f.chargeLabel(), u"B Blok borçlandır"_s);
        QCOMPARE(f.unitTitles(), (QStringList{u"Daire 1"_s, u"Daire 2"_s}));
        QVERIFY(f.tiles<UnitTile>().first()->findChild<QWidget*>(u"unitBlock"_s)->isHidden());
        f.page->setDebtOnly(true);

        f.page->breadcrumb()->backButton()->click();
        QCOMPARE(f.page->level(), HubLevel::Blocks);
        QVERIFY(!f.page->isDebtOnly());
        f.page->breadcrumb()->backButton()->click();
        QCOMPARE(f.page->level(), HubLevel::Properties);
    }

    // The tile pressed to go down a level is still inside its own click when the level changes:
    // it is released after the click, not under it (that crashed the client now and then).
    void aClickedTile_outlivesItsOwnClick_data()
    {
        QTest::addColumn<QString>("tileName");
        QTest::addColumn<int>("level");
        QTest::newRow("a one-block property") << u"propertyTile-p-gunes"_s << int(HubLevel::Units);
        QTest::newRow("a three-block site") << u"propertyTile-p-lale"_s << int(HubLevel::Blocks);
    }

    void aClickedTile_outlivesItsOwnClick()
    {
        QFETCH(QString, tileName);
        QFETCH(int, level);
        HubFixture f;
        QPointer<HubTile> tile = f.page->findChild<HubTile*>(tileName);
        QVERIFY(tile && tile->isVisible());
        // Straight to the tile: a click through the window would let the deletion run before
        // the check.
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        QVERIFY2(tile, "deleted while its click was still being delivered");
        QCOMPARE(int(f.page->level()), level);
        QTRY_VERIFY(!tile || !tile->isVisible());
    }

    void search_findsPropertiesAndUnitsInAnyCase()
    {
        HubFixture f;
        f.type(u"güneş"_s);
        QTRY_COMPARE(f.tiles<PropertyTile>().size(), 1);
        QCOMPARE(f.tiles<PropertyTile>().first()->property().name, u"GÜNEŞ APARTMANI"_s);
        f.type(u"yok böyle"_s);
        QTRY_VERIFY(f.page->findChild<TenantEmptyState*>(u"hubNoProperty"_s)->isVisible());

        f.type(QString());
        f.open(u"propertyTile-p-lale"_s);
        f.open(u"blockTile-b-b"_s);
        f.type(u" DERYA "_s);
        QTRY_COMPARE(f.unitTitles(), QStringList{u"Daire 2"_s});
        f.type(QString());
        f.page->debtFilter()->click();
        QVERIFY(f.page->isDebtOnly());
        QTRY_VERIFY(f.page->findChild<TenantEmptyState*>(u"hubNoUnit"_s)->isVisible());
        QVERIFY(f.unitTitles().isEmpty());
    }

    void tiles_showTheirDebt()
    {
        HubFixture f;
        // Balances 100, −50 and 0: a credit does not lower the debt.
        QCOMPARE(f.page->findChild<PropertyTile*>(u"propertyTile-p-gunes"_s)->debtBanner()->text(),
                 u"₺100 · 1 daire borçlu"_s);
        auto* cinar = f.page->findChild<PropertyTile*>(u"propertyTile-p-cinar"_s);
        QCOMPARE(cinar->debtBanner()->text(), u"Borç yok"_s);
        QVERIFY(!cinar->debtBanner()->inDebt());

        f.open(u"propertyTile-p-lale"_s);
        f.open(u"blockTile-b-a"_s);
        UnitTile* overdue = f.tiles<UnitTile>().first();
        QCOMPARE(overdue->balanceText(), u"₺250,00 borç"_s);
        QVERIFY(overdue->isOverdueShown());
        QCOMPARE(overdue->overdueText(), u"₺250,00 vadesi geçti"_s);
        QCOMPARE(overdue->personText(), u"Elif Şahin"_s);
        QCOMPARE(f.page->findChild<TenantMetricCard*>(u"hubReceivable"_s)->value(), u"₺250"_s);
        f.page->debtFilter()->click();
        f.settle();
        QCOMPARE(f.unitTitles(), QStringList{u"Daire 1"_s});
        QCOMPARE(f.page->findChild<TenantMetricCard*>(u"hubOverdueCount"_s)->value(), u"1"_s);
    }

    void theDebtFilter_showsTheDebtorsTiles()
    {
        // A short window: the grid starts near the bottom of the scrolled area.
        HubFixture f(true, 1000, 560);
        QJsonArray rows;
        for (int i = 1; i <= 8; ++i)
            rows.append(balance(u"p-lale"_s, u"b-b"_s, u"B Blok"_s, QString::number(i),
                                i % 2 ? u"0.00"_s : u"100.00"_s));
        f.repo.answer("GET", kBalances, rows);
        f.page->reload();
        QVERIFY(f.loadSettled());
        f.settle();
        f.open(u"propertyTile-p-lale"_s);
        f.open(u"blockTile-b-b"_s);
        QCOMPARE(f.page->grid()->count(), 8);
        f.page->debtFilter()->click();
        f.settle();
        QCOMPARE(f.unitTitles(),
                 (QStringList{u"Daire 2"_s, u"Daire 4"_s, u"Daire 6"_s, u"Daire 8"_s}));
        f.page->debtFilter()->click();
        f.settle();
        QCOMPARE(f.page->grid()->count(), 8);
        QCOMPARE(f.unitTitles().first(), u"Daire 1"_s);
    }

    void grid_fitsColumnsToItsWidth_andBuildsOnlyTheTilesInSight()
    {
        QScrollArea area;
        area.setWidgetResizable(true);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* grid = new HubTileGrid;
        area.setWidget(grid);
        int built = 0;
        grid->setTiles(
            10'000, 320, [](int) { return 232; },
            [&built](int) -> QWidget* {
                ++built;
                return new QWidget;
            },
            [](QWidget*, int) { return true; });
        area.viewport()->setFixedWidth(1000);
        area.resize(1000 + area.verticalScrollBar()->sizeHint().width(), 600);
        area.show();
        QTRY_COMPARE(grid->width(), 1000);
        QCOMPARE(grid->shape().columns, 3);
        QCOMPARE(grid->shape().tileWidth, 324);
        QCOMPARE(grid->height(), 3334 * 232 + 3333 * 14 + HubTileGrid::shadowRoom());
        // The room holds the whole shadow of the last row, in either theme.
        for (const VelmoraTokens* tokens : {&VelmoraTokens::light(), &VelmoraTokens::dark()})
            QVERIFY(HubTileGrid::shadowRoom()
                    >= RoundedShadowEffect::extentBelow(tokens->shadows.constFirst()));
        QTRY_VERIFY(!grid->builtTiles().isEmpty());
        QCOMPARE(grid->builtTiles().first()->geometry(), QRect(0, 0, 324, 232));
        QCOMPARE(grid->builtTiles().at(1)->geometry(), QRect(338, 0, 324, 232));
        QVERIFY2(grid->builtTiles().size() <= 5 * 3, "only the rows in sight and one more");
        // Once painted, the row after those in sight is built too, ready for a short scroll.
        QTRY_COMPARE(grid->builtTiles().size(), 4 * 3);
        area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
        QTRY_VERIFY(grid->tileAt(9'999));
        QVERIFY(!grid->tileAt(0));
        QVERIFY2(built <= 8 * 3, "tiles scrolled away are used again");
    }

    void aWideUnitLevel_hasFiveColumns()
    {
        HubFixture f(true, 2000);
        f.open(u"propertyTile-p-gunes"_s);
        QTRY_VERIFY(f.page->grid()->width() > 5 * PropertyHubPage::kUnitMinWidth);
        QCOMPARE(f.page->grid()->shape().columns, 5);
        f.page->breadcrumb()->backButton()->click();
        f.page->resize(900, 800);
        QTRY_VERIFY(f.page->grid()->width() < 900);
        QCOMPARE(f.page->grid()->shape().columns, 2); // properties need 320 each
        // Two rows now, and the grid as tall as they are (not as the one row it had).
        QTRY_COMPARE(f.page->grid()->height(), 2 * 232 + 14 + HubTileGrid::shadowRoom());
        QCOMPARE(f.tiles<PropertyTile>().size(), 3);
    }

    void aReloadWithoutTheShownProperty_goesBackToTheProperties()
    {
        HubFixture f;
        f.open(u"propertyTile-p-lale"_s);
        f.open(u"blockTile-b-a"_s);
        f.repo.answer("GET", u"/properties"_s, QJsonArray{properties().at(0)});
        f.page->breadcrumb()->refreshButton()->click();
        QTRY_COMPARE(f.page->level(), HubLevel::Properties);
        QCOMPARE(f.tiles<PropertyTile>().size(), 1);
    }

    // Debts past what the tiles can sum fail the load where the balances are read (on a
    // worker: an answer this long is read there), and nothing of it shows.
    void balancesWhoseDebtsDoNotAddUp_failTheLoad()
    {
        HubFixture f(false);
        const QString limit = Money::fromKurus(Money::kLimitKurus).toWireText();
        // 9,224 debts at the limit are the fewest whose sum passes what 64 bits hold (an answer
        // of 2.5 MB, far past ApiClient::kParseOnWorkerBytes).
        QJsonArray rows;
        for (int i = 0; i < 9300; ++i)
            rows.append(balance(u"p-gunes"_s, u"b-A"_s, u"A Blok"_s, QString::number(i), limit));
        f.repo.answer("GET", u"/properties"_s, properties());
        f.repo.answer("GET", kBalances, rows);
        f.repo.answer("GET", u"/operations/cashbook/summary"_s, fixtures::cashbook());
        f.page->reload();
        QVERIFY(f.loadSettled());
        f.settle();
        QVERIFY(f.page->load().error().has_value());
        QVERIFY(!f.page->load().hasLoaded());
        QVERIFY(f.tiles<PropertyTile>().isEmpty());
        QVERIFY(f.page->findChild<AppButton*>(u"hubRetry"_s)->isVisible());
    }

    // What the hub shows while a load runs or after it failed. Without data on screen (a first
    // load) only a centred spinner; after any failed load, a reload's too, only the error centred
    // over "Tekrar dene", nothing of the page kept in reach; a reload with data keeps the level
    // under the loading line. "Tekrar dene" loads again, back to the level it was on.
    void loadStates_withoutDataTakeTheWholePage_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::addColumn<QString>("opened"); // a property tile opened first; none: the properties
        QTest::addColumn<bool>("fails");     // else held
        QTest::addColumn<QString>("shown");  // spinner, error or page
        QTest::newRow("first load") << false << QString() << false << u"spinner"_s;
        QTest::newRow("failed first load") << false << QString() << true << u"error"_s;
        QTest::newRow("reload of the properties") << true << QString() << false << u"page"_s;
        QTest::newRow("failed reload of the properties") << true << QString() << true << u"error"_s;
        QTest::newRow("reload of a property's units")
            << true << u"propertyTile-p-gunes"_s << false << u"page"_s;
        QTest::newRow("failed reload of a property's units")
            << true << u"propertyTile-p-gunes"_s << true << u"error"_s;
    }
    void loadStates_withoutDataTakeTheWholePage()
    {
        QFETCH(bool, loadedBefore);
        QFETCH(QString, opened);
        QFETCH(bool, fails);
        QFETCH(QString, shown);
        const QJsonObject down{{u"detail"_s, u"Bakım çalışması var."_s}};
        HubFixture f(loadedBefore, 1200, 800, loadedBefore);
        if (!opened.isEmpty())
            f.open(opened);
        const HubLevel level = f.page ? f.page->level() : HubLevel::Properties;
        // Where a unit's "Tahsilat" stood, for a click after the failure.
        std::optional<QPoint> collection;
        if (level == HubLevel::Units) {
            auto* button = f.tiles<UnitTile>().first()->findChild<AppButton*>(u"unitCollection"_s);
            collection = f.onPage(button).center();
            QVERIFY(button->isAncestorOf(f.page->childAt(*collection))
                    || f.page->childAt(*collection) == button);
        }

        HeldAnswers held;
        if (fails)
            f.repo.answer("GET", kBalances, down, 503);
        else
            held.holdOn(f.repo.service(), "GET", kBalances);
        if (!loadedBefore) {
            f.repo.answer("GET", u"/properties"_s, properties());
            f.repo.answer("GET", u"/operations/cashbook/summary"_s, fixtures::cashbook());
            f.buildHub();
        } else {
            f.page->reload();
        }
        if (fails)
            QVERIFY(f.loadSettled());
        else
            QTRY_COMPARE(held.count(), 1);
        f.settle();
        QCOMPARE(f.page->load().isLoading(), !fails);

        auto* spinner = f.page->findChild<QWidget*>(u"pageLoadSpinner"_s);
        auto* failure = f.page->findChild<QWidget*>(u"pageLoadFailureView"_s);
        auto* retry = f.page->findChild<AppButton*>(u"hubRetry"_s);
        QVERIFY(spinner && failure && retry);
        const QPoint middle = f.page->rect().center();
        if (shown == u"spinner") {
            QVERIFY(spinner->isVisible());
            QCOMPARE(f.shownBeside(spinner), QStringList());
            QTRY_VERIFY((f.onPage(spinner).center() - middle).manhattanLength() <= 2);
        } else if (shown == u"error") {
            QVERIFY(failure->isVisible());
            QCOMPARE(f.shownBeside(failure), QStringList());
            QCOMPARE(f.page->frame()->errorText()->message(),
                     std::optional(u"Bakım çalışması var."_s));
            auto* message =
                f.page->frame()->errorText()->findChild<QLabel*>(u"tenantErrorMessage"_s);
            QVERIFY(message->isVisible());
            QCOMPARE(message->text(), u"Bakım çalışması var."_s);
            QVERIFY(retry->isVisible());
            QCOMPARE(retry->text(), u"Tekrar dene"_s);
            // The message over the button, the pair in the middle of the page.
            QTRY_VERIFY(qAbs((f.onPage(message).top() + f.onPage(retry).bottom()) / 2 - middle.y())
                        <= TenantErrorText::kVerticalSpace);
            QVERIFY(f.onPage(message).bottom() < f.onPage(retry).top());
            QVERIFY(qAbs(f.onPage(retry).center().x() - middle.x()) <= 1);
            QVERIFY(f.tiles<PropertyTile>().isEmpty());
            QVERIFY(f.tiles<UnitTile>().isEmpty());
            if (collection) {
                // Where "Tahsilat" stood nothing of the tile is left to press.
                for (QWidget* at = f.page->childAt(*collection); at; at = at->parentWidget())
                    QVERIFY(!qobject_cast<UnitTile*>(at));
                f.clickOnPage(*collection);
                QVERIFY(f.repo.settle());
                QVERIFY(!f.window.findChild<AppModal*>());
            }
        } else {
            // The level stays, under the loading line.
            QVERIFY(f.page->frame()->isLoadingLineShown());
            QVERIFY(!spinner->isVisible() && !failure->isVisible());
            QCOMPARE(f.page->level(), level);
            if (level == HubLevel::Units)
                QCOMPARE(f.unitTitles().size(), 3);
            else
                QCOMPARE(f.tiles<PropertyTile>().size(), 3);
            QVERIFY(f.page->searchField()->isVisible());
        }
        if (!fails) {
            // The answer brings the level, from the spinner or from under the loading line.
            held.answer(0, balances());
            QVERIFY(f.loadSettled());
            f.settle();
            QVERIFY(!spinner->isVisible());
            QVERIFY(!f.page->frame()->isLoadingLineShown());
            QCOMPARE(f.page->level(), level);
            QTRY_COMPARE(level == HubLevel::Units ? f.unitTitles().size()
                                                  : f.tiles<PropertyTile>().size(),
                         3);
            return;
        }

        // "Tekrar dene", pressed where a person presses it, loads again and brings the level back.
        const int loads = f.balanceLoads();
        f.repo.answer("GET", kBalances, balances());
        QTest::mouseClick(retry, Qt::LeftButton, {}, retry->rect().center());
        QTRY_COMPARE(f.balanceLoads(), loads + 1);
        QVERIFY(f.loadSettled());
        f.settle();
        QVERIFY(!failure->isVisible());
        QVERIFY(!retry->isVisible());
        QCOMPARE(f.page->level(), level);
        if (level == HubLevel::Units) {
            QTRY_COMPARE(f.unitTitles().size(), 3);
        } else {
            QTRY_COMPARE(f.tiles<PropertyTile>().size(), 3);
            QVERIFY(f.page->frame()->header()->isVisible());
        }
    }

    void aSheetClosedWithEscAfterAChange_makesTheHubLoadAgain()
    {
        HubFixture f;
        f.repo.answer("GET", u"/dues/units/{unit}/statement"_s, fixtures::unitStatement());
        f.repo.answer("GET", u"/operations/requests"_s, QJsonArray());
        QJsonObject unit = fixtures::directoryUnit();
        unit.insert(u"id"_s, u"u-b-gunes-2"_s);
        f.repo.answer("GET", u"/properties/directory/units"_s, QJsonArray{unit});
        f.repo.answer("PATCH", u"/properties/directory/units/{id}"_s, QJsonObject{});
        f.open(u"propertyTile-p-gunes"_s);
        const int loads = f.balanceLoads();

        f.tiles<UnitTile>().first()->findChild<AppButton*>(u"unitDetail"_s)->click();
        UnitDetailSheet* sheet = nullptr;
        QTRY_VERIFY((sheet = f.window.findChild<UnitDetailSheet*>()) && !sheet->load().isLoading());
        QCOMPARE(sheet->title(), u"Bağımsız bölüm 12"_s);
        sheet->editUnit();
        UnitEditForm* form = nullptr;
        QTRY_VERIFY((form = f.window.findChild<UnitEditForm*>()));
        form->save();
        QTRY_VERIFY(sheet->hasChanged());
        QTRY_VERIFY(!sheet->load().isLoading());
        QTest::keyClick(topBarrier(f.window), Qt::Key_Escape);
        QTRY_COMPARE(f.balanceLoads(), loads + 1);
        QVERIFY(f.loadSettled());
        f.settle();
        QCOMPARE(f.page->level(), HubLevel::Units);
    }

    void aSheetClosedWithoutAChange_leavesTheHubAsItIs()
    {
        HubFixture f;
        f.repo.answer("GET", u"/dues/units/{unit}/statement"_s, fixtures::unitStatement());
        f.repo.answer("GET", u"/operations/requests"_s, QJsonArray());
        f.repo.answer("GET", u"/properties/directory/units"_s, QJsonArray());
        f.open(u"propertyTile-p-gunes"_s);
        const int loads = f.balanceLoads();
        f.tiles<UnitTile>().first()->findChild<AppButton*>(u"unitDetail"_s)->click();
        QTRY_VERIFY(f.window.findChild<UnitDetailSheet*>());
        f.window.findChild<TextButton*>(u"sheetClose"_s)->click();
        QTRY_VERIFY(!f.window.findChild<UnitDetailSheet*>());
        QVERIFY(f.repo.settle());
        QCOMPARE(f.balanceLoads(), loads);
    }

    void chargeButton_opensTheHistoryOfTheShownBlockIn1100WideDialog()
    {
        HubFixture f;
        f.repo.answer("GET", u"/dues/charge-runs"_s, QJsonArray());
        f.open(u"propertyTile-p-lale"_s);
        f.open(u"blockTile-b-c"_s);
        f.page->breadcrumb()->chargeButton()->click();
        DuesPage* history = nullptr;
        QTRY_VERIFY((history = f.window.findChild<DuesPage*>()));
        QCOMPARE(history->arguments().propertyId, u"p-lale"_s);
        QCOMPARE(history->arguments().blockId, std::optional(u"b-c"_s));
        QCOMPARE(AppModal::containing(history)->maxWidth(), 1100);
        QCOMPARE(AppModal::containing(history)->title(), u"Lale Sitesi"_s);
        const int loads = f.balanceLoads();
        // Closed without a run: nothing to show anew.
        QTest::keyClick(topBarrier(f.window), Qt::Key_Escape);
        QTRY_VERIFY(!f.window.findChild<DuesPage*>());
        QVERIFY(f.repo.settle());
        QCOMPARE(f.balanceLoads(), loads);
    }
};

VELMORA_TEST(TestPropertyHubPage)
#include "tst_property_hub_page.moc"
