/*
 * Drives the company list page of the console in a real window against a scripted service, and
 * checks what a user would see after loading, filtering, dismissing a quota warning, opening a
 * company and coming back. A test builds its own bench, which ties together the scripted answers,
 * the list state and the page, then calls openWith() before it touches any widget. Answers have to
 * be scripted before the step that sends the request. Widgets are found by object name, so
 * renaming one in the page breaks the lookups here. Expected figures, colours and day counts
 * follow from one small set of companies and one fixed moment, so a change to either has to be
 * carried through the expectations.
 */
#include "../../console_tenant_fixtures.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/tenants/presentation/tenant_admin_page.h"
#include "features/super_admin/tenants/presentation/tenant_card.h"
#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_share_bar.h"
#include "laid_out_sizes.h"
#include "long_lists.h"
#include "page_fixture.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/dropdown_menu.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/tappable_surface.h"
#include "test_registry.h"

#include <memory>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QtTest>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::console_fixtures;
using namespace Qt::StringLiterals;

namespace {

// Ten in the morning rather than midnight, so that period ends, which fall at midnight, are not
// whole multiples of 24 hours away. A count of days has to go by the calendar date to match the
// expected texts.
const QDateTime kTenantPageNow(QDate(2026, 3, 5), QTime(10, 0));

// Gives local midnight `days` after the fixed date, written as UTC; a negative number lies in the
// past. For 30 the local date is 4 April 2026, and in a zone three hours ahead of UTC the text
// reads 2026-04-03T21:00:00Z. The page therefore has to convert back to local time before it
// counts days.
QString tenantPageEnd(int days)
{
    return QDateTime(kTenantPageNow.date().addDays(days), QTime(0, 0))
        .toUTC()
        .toString(Qt::ISODate);
}

// The company list on its own window over the console's list of companies, which reads from the
// scripted service, at a fixed moment.
struct TenantPageFixture : PageFixture<TenantAdminPage> {
    // The state gets a factory instead of a repository; the lambda builds one over the bench's
    // scripted client whenever it is called.
    TenantsListState tenants{[this] { return TenantAdminRepository(repo.client()); }};

    TenantPageFixture()
    {
        // Both steps belong before the page is opened: the page has to find this state, and its
        // day counts have to start from the fixed moment and not from the real clock.
        share(tenants);
        pages.now = kTenantPageNow;
    }

    // Opens the page `width` wide over what GET /tenants answers; true once it settled.
    bool openWith(const QJsonValue& companies, int width = 1280, int status = 200)
    {
        // The answer is in place before open(), because opening the page is what sends the
        // request. The width is set first too, so the page is laid out for it from the start.
        repo.answer("GET", u"/tenants"_s, companies, status);
        window.resize(width, 900);
        return open({});
    }

    // Collects the cards a user could see. Cards hidden directly or through a hidden ancestor are
    // left out, so the result is empty while the spinner, the error view or a company's own page
    // replaces the list.
    QList<TenantCard*> cards() const
    {
        QList<TenantCard*> shown;
        for (auto* card : page->findChildren<TenantCard*>()) {
            if (card->isVisible())
                shown.append(card);
        }
        return shown;
    }

    // Returns null when the company has no visible card, for instance because a filter excludes
    // it.
    TenantCard* card(const QString& id) const
    {
        for (auto* card : cards()) {
            if (card->tenantId() == id)
                return card;
        }
        return nullptr;
    }

    // Reads the value label of a figure card by adding the suffix, so "figureSaas" reads
    // "figureSaasValue". The label must exist, since its text is read without a check.
    QString figure(const QString& name) const
    {
        return page->findChild<QLabel*>(name + u"Value"_s)->text();
    }

    // Types through real key events, as a user would. The selection makes the first key replace
    // the earlier search. An empty text sends no key and so leaves the old search standing, which
    // is why callers skip the call in that case.
    void search(const QString& text)
    {
        auto* line = page->findChild<AppTextField*>(u"tenantSearch"_s)->findChild<QLineEdit*>();
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, text);
    }

    // Opens the status filter with a click and clicks the entry of `status`.
    void chooseStatus(const QString& status)
    {
        auto* filter = page->findChild<AppDropdownFormField*>(u"tenantStatusFilter"_s);
        QTest::mouseClick(filter, Qt::LeftButton);
        // A failed check in this helper or in press() returns from the helper only. The failure is
        // recorded, but the calling test goes on with its next line.
        QTRY_VERIFY(filter->menu() && filter->menu()->isVisible());
        // The row is looked up by the status value and not by its label, so the wording and order
        // of the entries may change. A missing value gives -1 and fails with the status as the
        // message.
        const int row = filter->findData(status);
        QVERIFY2(row >= 0, qPrintable(status));
        QListView* list = filter->menu()->list();
        const QModelIndex entry = list->model()->index(row, 0);
        // The entry has to be scrolled into view before its rectangle is taken, otherwise the
        // click could land outside the visible part. The click goes to the viewport because that
        // is the widget of an item view which receives mouse events.
        list->scrollTo(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        // The field has a menu only while it is open, so a null menu means that the choice was
        // taken and the list closed.
        QTRY_VERIFY(!filter->menu());
    }

    // Insists that the button is visible, so a test cannot pass by pressing something the user
    // could not reach.
    void press(const QString& name) const
    {
        auto* button = page->findChild<QAbstractButton*>(name);
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

// Four companies, each covering a case: near its quota with a yearly cycle, over its quota and
// overdue, without a quota but with an outstanding password, and white-label with a quota warning.
// The order matters, because a test below takes the second entry by its index.
QJsonArray tenantPageCompanies()
{
    return {
        companyJson(u"t-marmara"_s, {{u"name"_s, u"Marmara Yönetim A.Ş."_s},
                                     {u"unit_quota"_s, 100},
                                     {u"used_units"_s, 90},
                                     {u"billing_cycle"_s, u"YEARLY"_s},
                                     {u"current_period_end"_s, tenantPageEnd(30)}}),
        companyJson(u"t-anadolu"_s, {{u"name"_s, u"Anadolu Site"_s},
                                     {u"access_status"_s, u"PAYMENT_OVERDUE"_s},
                                     {u"unit_quota"_s, 100},
                                     {u"used_units"_s, 120},
                                     {u"current_period_end"_s, tenantPageEnd(-3)}}),
        companyJson(u"t-karadeniz"_s,
                    {{u"name"_s, u"Karadeniz Apartman"_s},
                     {u"unit_quota"_s, 0},
                     {u"used_units"_s, 12},
                     {u"current_period_end"_s, tenantPageEnd(5)},
                     {u"owner"_s,
                      QJsonObject{{u"full_name"_s, u"Hasan Yıldız"_s},
                                  {u"email"_s, u"hasan@karadeniz.org"_s},
                                  {u"temporary_password"_s, u"Xy7!pass"_s},
                                  {u"must_change_password"_s, true},
                                  {u"temporary_password_issued_at"_s, u"2026-03-05T09:00:00"_s}}}}),
        companyJson(u"t-ege"_s, {{u"name"_s, u"Ege Profesyonel"_s},
                                 {u"service_type"_s, u"WHITE_LABEL"_s},
                                 {u"has_quota_warning"_s, true}}),
    };
}

} // namespace

// The console's company list: the figures over the whole list, the filters, the cards' rows and
// colours, the quota warning and the way to a company and back.
class TestTenantAdminPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them if it fails. The fonts have to be
    // registered first, since the ellipsis and height checks depend on real text widths.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void load_failing_showsTheErrorView_andRetryLoadsTheList()
    {
        TenantPageFixture bench;
        QVERIFY(bench.openWith(QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 1280, 503));
        // openWith() returned only after the page settled, so the phase can be compared at once
        // without waiting.
        QCOMPARE(bench.tenants.phase(), TenantsListState::Phase::Failed);
        QVERIFY(bench.page->findChild<QWidget*>(u"tenantListErrorPanel"_s)->isVisible());
        QCOMPARE(bench.page->findChild<QLabel*>(u"tenantListError"_s)->text(),
                 u"Yönetim şirketleri yüklenirken bir hata oluştu: Servis bakımda."_s);
        QVERIFY(bench.cards().isEmpty());
        QVERIFY(!bench.page->findChild<QWidget*>(u"tenantControls"_s)->isVisible());

        // Replaces the failing answer for the same route, so the next request succeeds.
        bench.repo.answer("GET", u"/tenants"_s, tenantPageCompanies());
        bench.press(u"tenantListRetry"_s);
        QTRY_COMPARE(bench.tenants.phase(), TenantsListState::Phase::Ready);
        QTRY_COMPARE(bench.cards().size(), 4);
        QVERIFY(!bench.page->findChild<QWidget*>(u"tenantListErrorPanel"_s)->isVisible());
        // Exactly two requests, the one on opening and the one from the button: the page does not
        // retry by itself.
        QCOMPARE(bench.repo.service().requestsTo("GET", u"/tenants"_s).size(), 2);
    }

    // A quota warning closed reloads the list: a spinner stands in the list's place until it is
    // back, with the tab as it was.
    void reload_showsTheSpinnerInTheListsPlace_thenTheListWithItsTab()
    {
        TenantPageFixture bench;
        QVERIFY(bench.openWith(tenantPageCompanies()));
        bench.press(u"tenantTab-WHITE_LABEL"_s);
        // Only one of the four companies is white-label, so a count of one shows that the tab is
        // in effect, both here and after the reload.
        QCOMPARE(bench.cards().size(), 1);
        bench.repo.answer("POST", u"/tenants/{id}/dismiss-quota-warning"_s,
                          companyJson(u"t-ege"_s));
        // Holds the unanswered replies. The vector is shared between the test and the route
        // handler, so it stays alive as long as either of them still uses it.
        auto held = std::make_shared<std::vector<devservice::Responder>>();
        // Installed after the first load, which had to be answered normally. From here on a list
        // request is kept open until the test replies, which makes the short loading state last
        // long enough to check. The server's own route needs the full path, including the prefix
        // that repo.answer() is called without.
        bench.repo.service().server().route(
            "GET", u"/api/v1/tenants"_s,
            [held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held->push_back(std::move(responder));
            });
        QTest::mouseClick(
            bench.card(u"t-ege"_s)->findChild<QAbstractButton*>(u"tenantQuotaDismiss"_s),
            Qt::LeftButton);
        // Once the request is held, the page is certain to be loading, so the checks below need no
        // waiting. The cast is there because QCOMPARE wants the same type on both sides.
        QTRY_COMPARE(held->size(), std::size_t(1));
        QVERIFY(bench.page->findChild<QWidget*>(u"tenantListSpinner"_s)->isVisible());
        QVERIFY(bench.cards().isEmpty());
        QVERIFY(!bench.page->findChild<QWidget*>(u"tenantFigures"_s)->isVisible());
        QVERIFY(bench.page->frame()->isLoadingLineShown());

        (*held)[0].json(tenantPageCompanies());
        // The reply carries all four companies again, so a single card means the kept tab was
        // applied to the new list.
        QTRY_COMPARE(bench.cards().size(), 1);
        QCOMPARE(bench.page->filter().serviceTab, u"WHITE_LABEL"_s);
        QVERIFY(!bench.page->findChild<QWidget*>(u"tenantListSpinner"_s)->isVisible());
    }

    void figures_countTheWholeList_whateverTheFilter()
    {
        TenantPageFixture bench;
        QVERIFY(bench.openWith(tenantPageCompanies()));
        const QStringList names = {u"figureWhiteLabel"_s,     u"figureSaas"_s,
                                   u"figureSaasUnits"_s,      u"figureQuota"_s,
                                   u"figureSaasMonthlyDue"_s, u"figureSaasYearlyDue"_s,
                                   u"figureWhiteLabelDue"_s};
        QStringList before;
        for (const auto& name : names)
            before.append(bench.figure(name));
        // The three SaaS companies use 90 + 120 + 12 = 222 units against quotas of 100 + 100 + 0 =
        // 200, which makes 111 percent. The company without a quota still adds its units to the
        // sum.
        QCOMPARE(before, (QStringList{u"1 Firma"_s, u"3 Firma"_s, u"222 Daire"_s, u"%111"_s,
                                      u"2 Firma"_s, u"1 Firma"_s, u"0 Firma"_s}));
        // The two are the companies at 90 and at 120 percent of their quota.
        QCOMPARE(bench.page->findChild<QLabel*>(u"figureQuotaSubtitle"_s)->text(),
                 u"2 Firma %80+ Kotada"_s);

        // The search and the pressed figure card together leave no company in the grid, since the
        // one that matches the search is white-label. The figures must stay the same even then.
        bench.search(u"ege"_s);
        QTest::mouseClick(bench.page->findChild<TappableSurface*>(u"figureSaas"_s), Qt::LeftButton);
        QStringList after;
        for (const auto& name : names)
            after.append(bench.figure(name));
        QCOMPARE(after, before);
        QCOMPARE(bench.page->filter().serviceTab, u"SAAS"_s);
        // The figure card is looked up again instead of being kept from before the press, because
        // a press redraws the figures and replaces the widget.
        QVERIFY(bench.page->findChild<TappableSurface*>(u"figureSaas"_s)
                    ->property("selected")
                    .toBool());
    }

    // Unit counts at the edge of what a company record reads: their sum keeps the card short.
    void figures_pastTheShownCap_readTheCapWithAPlus()
    {
        // Two companies at the largest 32-bit value add up to 4294967294. A sum kept in a signed
        // 32-bit number would wrap to -2 and never reach the cap, so this also guards the width of
        // the sum.
        TenantPageFixture bench;
        QJsonArray companies;
        for (const QString& id : {u"t-1"_s, u"t-2"_s})
            companies.append(
                companyJson(id, {{u"unit_quota"_s, 2147483647}, {u"used_units"_s, 2147483647}}));
        QVERIFY(bench.openWith(companies));
        QCOMPARE(bench.figure(u"figureSaasUnits"_s), u"999999999+ Daire"_s);
        QCOMPARE(bench.page->findChild<QLabel*>(u"figureSaasUnitsSubtitle"_s)->text(),
                 u"Kota: 999999999+ Daire"_s);
        // Used units and quota are equal here, so their share is exactly 100 percent.
        QCOMPARE(bench.figure(u"figureQuota"_s), u"%100"_s);
    }

    void filters_narrowTheGrid_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        // The only yearly company is a SaaS one, so this pair of filters must come out empty: tab
        // and status both have to match.
        QTest::newRow("yearly due under white-label")
            << u"WHITE_LABEL"_s << u"SAAS_YEARLY_DUE"_s << u""_s << QStringList();
        QTest::newRow("MARMARA") << u"ALL"_s << u"ALL"_s << u"MARMARA"_s
                                 << QStringList{u"t-marmara"_s};
        // The "@" limits the match to the e-mail address, because the owner's name does not
        // contain it. The capitals show that case is ignored.
        QTest::newRow("owner e-mail")
            << u"ALL"_s << u"ALL"_s << u"HASAN@"_s << QStringList{u"t-karadeniz"_s};
        // The record says PAYMENT_OVERDUE, so the locked status has to be derived from it and not
        // compared with it literally.
        QTest::newRow("locked") << u"SAAS"_s << u"LOCKED"_s << u""_s << QStringList{u"t-anadolu"_s};
    }
    void filters_narrowTheGrid()
    {
        QFETCH(QString, tab);
        QFETCH(QString, status);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        TenantPageFixture bench;
        QVERIFY(bench.openWith(tenantPageCompanies()));
        // Tab, status and search are set one after another on the same page, so the result also
        // shows that a later filter does not reset an earlier one.
        bench.press(u"tenantTab-"_s + tab);
        bench.chooseStatus(status);
        auto* filter = bench.page->findChild<AppDropdownFormField*>(u"tenantStatusFilter"_s);
        QCOMPARE(filter->value<QString>(), std::optional(status));
        if (!search.isEmpty())
            bench.search(search);
        QStringList ids;
        for (auto* card : bench.cards())
            ids.append(card->tenantId());
        // Compares the whole list of ids, so a card too many fails as well as a card missing.
        QCOMPARE(ids, shown);
        auto* noResult = bench.page->findChild<QLabel*>(u"tenantListNoResult"_s);
        // The label shows exactly when the grid is empty. Its text is set even while it is hidden,
        // so it can be compared in each row.
        QCOMPARE(noResult->isVisible(), shown.isEmpty());
        QCOMPARE(noResult->text(), u"Arama veya sekme kriterlerine uygun müşteri bulunamadı."_s);
    }

    // The status filter is the kit's drop-down (its chevron, its rounded menu), as high as the
    // search field beside it and level with it, in a wide window and a narrow one.
    void statusFilter_isTheKitsDropDown_levelWithTheSearchField_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1600 wide") << 1600;
        QTest::newRow("700 wide") << 700;
    }
    void statusFilter_isTheKitsDropDown_levelWithTheSearchField()
    {
        QFETCH(int, width);
        TenantPageFixture bench;
        QVERIFY(bench.openWith(tenantPageCompanies(), width));
        auto* filter = bench.page->findChild<AppDropdownFormField*>(u"tenantStatusFilter"_s);
        auto* search = bench.page->findChild<AppTextField*>(u"tenantSearch"_s);
        QVERIFY(filter && filter->isVisible());
        QCOMPARE(filter->accessibleName(), u"Durum"_s);
        QCOMPARE(filter->currentText(), u"Tüm Durumlar"_s);
        // Both boxes are mapped to the window, so they can be compared even if the two fields have
        // different parents.
        const QRect filterBox(filter->mapTo(&bench.window, QPoint()), filter->size());
        const QRect searchBox(search->mapTo(&bench.window, QPoint()), search->size());
        QCOMPARE(filterBox.height(), searchBox.height());
        QCOMPARE(filterBox.top(), searchBox.top());
        QVERIFY(filterBox.left() > searchBox.right());
        // In the narrow window this is the check that counts: the filter must not be pushed past
        // the right edge.
        QVERIFY(bench.window.rect().contains(filterBox));
        // Its menu lists the seven statuses.
        QTest::mouseClick(filter, Qt::LeftButton);
        QTRY_VERIFY(filter->menu() && filter->menu()->isVisible());
        QCOMPARE(filter->menu()->list()->model()->rowCount(), 7);
        // Closes the menu again, so that the bench is not torn down with a popup open.
        filter->hidePopup();
    }

    // A company's texts too long for its card are cut on their line with an ellipsis, never
    // mid-letter at the card's edge; screen readers get the whole text.
    // A company's texts too long for its card are cut on their line with an ellipsis, never
    // mid-letter at the card's edge ("Akdeniz Bağımsız Site Yöneti"); screen readers get the
    // whole text. At 800 pixels the cards stand two a row, at their narrowest.
    void cards_cutLongTextsWithAnEllipsis_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        const QString name = u"Akdeniz Bağımsız Site Yönetimi ve Tesis Hizmetleri A.Ş."_s;
        QTest::newRow("the demo's name, 800 wide")
            << 800 << u"tenantCardName"_s << u"Akdeniz Bağımsız Site Yönetimi"_s;
        QTest::newRow("a long name, 1600 wide") << 1600 << u"tenantCardName"_s << name;
        QTest::newRow("domain, 800 wide")
            << 800 << u"tenantCardDomain"_s
            << u"panel.yonetim.akdeniz-bagimsiz-site-hizmetleri.com.tr"_s;
        QTest::newRow("owner e-mail, 800 wide")
            << 800 << u"tenantCardOwnerEmail"_s
            << u"bilgi.islem.sorumlusu@akdeniz-bagimsiz-site-hizmetleri.com.tr"_s;
    }
    void cards_cutLongTextsWithAnEllipsis()
    {
        QFETCH(int, width);
        QFETCH(QString, label);
        QFETCH(QString, text);
        // Starts with short texts and replaces only the field under test, so an ellipsis elsewhere
        // cannot be mistaken for the one expected.
        QJsonObject company{{u"name"_s, u"Akdeniz Bağımsız Site Yönetimi"_s},
                            {u"access_status"_s, u"PAYMENT_PENDING"_s},
                            {u"owner"_s, QJsonObject{{u"full_name"_s, u"Deniz Aksoy"_s},
                                                     {u"email"_s, u"deniz@akdeniz.org"_s}}}};
        if (label == u"tenantCardName")
            company.insert(u"name"_s, text);
        else if (label == u"tenantCardDomain")
            company.insert(u"custom_domain"_s, text);
        else
            company.insert(u"owner"_s,
                           QJsonObject{{u"full_name"_s, u"Deniz Aksoy"_s}, {u"email"_s, text}});
        TenantPageFixture bench;
        QVERIFY(bench.openWith(
            QJsonArray{companyJson(u"t-akdeniz"_s, company), companyJson(u"t-ege"_s)}, width));
        TenantCard* card = bench.card(u"t-akdeniz"_s);
        QVERIFY(card);
        auto* shownLabel = card->findChild<ElidedLabel*>(label);
        QVERIFY(shownLabel && shownLabel->isVisible());
        // text() has to stay whole while shownText() holds the cut form. Code and screen readers
        // that ask the label for its text must not get the ellipsis.
        QCOMPARE(shownLabel->text(), text);
        const QString shown = shownLabel->shownText();
        QVERIFY2(shown.endsWith(u'…') && shown.size() < text.size(), qPrintable(shown));
        // Without its last character, the ellipsis, the shown text must be an unchanged beginning
        // of the full one. This rules out a cut in the middle or at the start.
        QVERIFY(text.startsWith(shown.chopped(1)));
        // Measures with the font the label draws with, so a text that was shortened but is still
        // too wide fails.
        QVERIFY(QFontMetrics(shownLabel->textFont()).horizontalAdvance(shown)
                <= shownLabel->width());
        // The label lies inside the card, as laid out.
        const QRect box(shownLabel->mapTo(card, QPoint()), shownLabel->size());
        QVERIFY(card->rect().contains(box));
    }

    void cards_showQuotaAndRenewalInTheirColours_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("share");
        QTest::addColumn<QColor>("bar");
        QTest::addColumn<QString>("renewal");
        QTest::addColumn<QColor>("renewalColour");
        // 90 of 100 gives a share of 0.9 and the orange bar. 30 days and 5 days ahead both get the
        // amber icon, and only a period that has passed turns it red.
        QTest::newRow("90 of 100, 30 days") << u"t-marmara"_s << 0.9 << QColor::fromRgba(0xFFF97316)
                                            << u"30 Gün Kaldı"_s << QColor::fromRgba(0xFFF59E0B);
        // 120 of 100 would be 1.2, but the bar stops at 1.0 and turns red.
        QTest::newRow("120 of 100, 3 days late")
            << u"t-anadolu"_s << 1.0 << QColor::fromRgba(0xFFEF4444) << u"3 Gün Gecikti"_s
            << QColor::fromRgba(0xFFEF4444);
        // A quota of zero must give an empty green bar although 12 units are in use, instead of
        // dividing by zero.
        QTest::newRow("no quota, 5 days left")
            << u"t-karadeniz"_s << 0.0 << QColor::fromRgba(0xFF10B981) << u"5 Gün Kaldı"_s
            << QColor::fromRgba(0xFFF59E0B);
    }
    void cards_showQuotaAndRenewalInTheirColours()
    {
        QFETCH(QString, id);
        QFETCH(double, share);
        QFETCH(QColor, bar);
        QFETCH(QString, renewal);
        QFETCH(QColor, renewalColour);
        TenantPageFixture bench;
        QVERIFY(bench.openWith(tenantPageCompanies()));
        TenantCard* card = bench.card(id);
        QVERIFY(card);
        auto* quota = card->findChild<ConsoleShareBar*>(u"tenantCardQuotaBar"_s);
        QCOMPARE(quota->share(), share);
        QCOMPARE(quota->color(), bar);
        QCOMPARE(card->findChild<QLabel*>(u"tenantCardRenewal"_s)->text(), renewal);
        QCOMPARE(card->findChild<AccentIconTile*>(u"tenantCardRenewalIcon"_s)->color(),
                 renewalColour);
    }

    void ownerLine_saysAPasswordIsOutstanding_neverWhich()
    {
        TenantPageFixture bench;
        QVERIFY(bench.openWith(tenantPageCompanies()));
        TenantCard* card = bench.card(u"t-karadeniz"_s);
        // The date in the line is the day the password was issued, taken from the owner's record.
        QCOMPARE(card->findChild<QLabel*>(u"tenantCardOwnerPassword"_s)->text(),
                 u"Geçici Şifre: İlk giriş bekleniyor · 05.03.2026"_s);
        // Goes through the labels of the whole page, hidden ones included, so the password may not
        // sit in an invisible label either. A failure names the label and not the text.
        for (auto* label : bench.page->findChildren<QLabel*>())
            QVERIFY2(!label->text().contains(u"Xy7!pass"_s), qPrintable(label->objectName()));
    }

    void quotaWarning_isDismissedWithoutWaiting()
    {
        TenantPageFixture bench;
        QVERIFY(bench.openWith(tenantPageCompanies()));
        // Has to be scripted before the click, which sends the request at once without asking for
        // confirmation.
        bench.repo.answer("POST", u"/tenants/{id}/dismiss-quota-warning"_s,
                          companyJson(u"t-ege"_s));
        auto* dismiss =
            bench.card(u"t-ege"_s)->findChild<QAbstractButton*>(u"tenantQuotaDismiss"_s);
        QVERIFY(dismiss);
        QCOMPARE(bench.cards().size(), 4);
        QTest::mouseClick(dismiss, Qt::LeftButton);
        QTRY_COMPARE(bench.repo.service()
                         .requestsTo("POST", u"/tenants/t-ege/dismiss-quota-warning"_s)
                         .size(),
                     1);
        // The list reloads after the dismissal.
        QTRY_COMPARE(bench.repo.service().requestsTo("GET", u"/tenants"_s).size(), 2);
    }

    void backFromACompany_restoresTabSearchAndFilter()
    {
        TenantPageFixture bench;
        QVERIFY(bench.openWith(tenantPageCompanies()));
        bench.press(u"tenantTab-SAAS"_s);
        bench.search(u"site"_s);
        // Under the SaaS tab only one company has "site" in its name.
        QCOMPARE(bench.cards().size(), 1);
        // The second fixture company is the one clicked below. Its page also asks for the media
        // list, so that request needs an answer too.
        bench.repo.answer("GET", u"/tenants/{id}"_s, tenantPageCompanies().at(1));
        bench.repo.answer("GET", u"/tenants/{id}/white-label/media"_s, QJsonArray());
        QTest::mouseClick(bench.card(u"t-anadolu"_s)->findChild<TappableSurface*>(),
                          Qt::LeftButton);
        // The choice is recorded during the click itself, so it is compared without waiting. The
        // company's page appears later and is waited for.
        QCOMPARE(bench.page->selectedTenantId(), std::optional<QString>(u"t-anadolu"_s));
        QTRY_VERIFY(bench.page->findChild<QAbstractButton*>(u"tenantDetailBack"_s));
        auto* back = bench.page->findChild<QAbstractButton*>(u"tenantDetailBack"_s);
        QTRY_VERIFY(back->isVisible());
        QVERIFY(bench.cards().isEmpty());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(bench.page->selectedTenantId(), std::optional<QString>());
        QCOMPARE(bench.page->filter().serviceTab, u"SAAS"_s);
        QCOMPARE(bench.page->filter().searchQuery, u"site"_s);
        QTRY_COMPARE(bench.cards().size(), 1);
        // The search text must be back in the field as well as in the filter, otherwise the user
        // would see a narrowed list with no sign of why.
        QCOMPARE(bench.page->findChild<AppTextField*>(u"tenantSearch"_s)->text(), u"site"_s);
    }

    void themeChange_redrawsTheCards_andPressesReplaceTheirOwnCard()
    {
        TenantPageFixture bench;
        QVERIFY(bench.openWith(tenantPageCompanies()));
        QPalette palette = bench.page->palette();
        palette.setColor(QPalette::Window, Qt::black);
        // Setting a palette sends the page a change event, just as a switch of theme does. The
        // cards may be rebuilt in answer, so the count is awaited.
        bench.page->setPalette(palette);
        QTRY_COMPARE(bench.cards().size(), 4);
        // A figure card's press redraws the figures, itself among them.
        QTest::mouseClick(bench.page->findChild<TappableSurface*>(u"figureWhiteLabel"_s),
                          Qt::LeftButton);
        // Widgets removed with deleteLater() remain children of the page until this event is
        // handled. Without the flush, the lookup below could count the old figure card next to its
        // replacement.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(bench.cards().size(), 1);
        QCOMPARE(bench.page->findChildren<TappableSurface*>(u"figureWhiteLabel"_s).size(), 1);
    }

    // Thousands of companies of both kinds, with and without an owner or a quota warning: cards
    // only for those in and near sight, in the columns the width gives, each at its height, and a
    // click at the centre of a card far down the list opens that company.
    void longList_buildsCardsOnlyInSight_andAFarCardOpensItsCompany()
    {
        QJsonArray companies;
        // The remainders mix the cases independently: used units run from 0 to 119 against a quota
        // of 100, and period ends from 10 days past to 79 days ahead. The number in the id is the
        // index in the array, which the checks below use to find the record again.
        for (int i = 0; i < 3'000; ++i) {
            QJsonObject changes{
                {u"name"_s, i % 4 == 0 ? u"Çınaraltı Profesyonel Tesis ve Site Yönetimi Hizmetleri "
                                         u"Ltd. Şti. %1"_s.arg(i)
                                       : u"Lale Yönetim %1"_s.arg(i)},
                {u"service_type"_s, i % 3 == 0 ? u"WHITE_LABEL"_s : u"SAAS"_s},
                {u"has_quota_warning"_s, i % 5 == 0},
                {u"unit_quota"_s, 100},
                {u"used_units"_s, i % 120},
                {u"current_period_end"_s, tenantPageEnd(i % 90 - 10)}};
            if (i % 2 == 0)
                changes.insert(u"owner"_s, QJsonObject{{u"full_name"_s, u"Hasan Yıldız"_s},
                                                       {u"email"_s, u"hasan%1@site.org"_s.arg(i)},
                                                       {u"is_password_changed"_s, true}});
            companies.append(companyJson(u"t-%1"_s.arg(i), changes));
        }
        TenantPageFixture bench;
        QVERIFY(bench.openWith(companies));
        auto* grid = bench.page->findChild<CardGrid*>(u"tenantGrid"_s);
        // At least one row at three columns must be built, and at most 30 of the 3000 cards. The
        // upper limit is what keeps a long list quick to open.
        QTRY_VERIFY(grid->builtItems().size() >= 3);
        QVERIFY2(grid->builtItems().size() <= 30,
                 qPrintable(QString::number(grid->builtItems().size())));
        QVERIFY(bench.cards().size() <= grid->builtItems().size());
        QCOMPARE(grid->columns(),
                 CardGrid::columnsFor(grid->width(), TenantAdminPage::kColumnSteps));
        QCOMPARE(itemsNotAtTheirHeight(grid), QStringList());
        for (QWidget* card : grid->builtItems())
            QCOMPARE(card->height(), TenantCard::kHeight);

        scrollListTo(grid, 0.6);
        // Gives the last card wholly in sight, or null until one past the middle of the list has
        // been built. mid(2) drops the "t-" from the id, so "t-1800" reads as 1800. It is a
        // function so that it can be asked again while the page catches up with the scrolling.
        const auto farCard = [grid]() -> TenantCard* {
            const QList<QWidget*> seen = itemsWhollyInSight(grid);
            auto* card = seen.isEmpty() ? nullptr : static_cast<TenantCard*>(seen.last());
            return card && card->tenantId().mid(2).toInt() > 1'500 ? card : nullptr;
        };
        QTRY_VERIFY(farCard());
        QCOMPARE(itemsNotAtTheirHeight(grid), QStringList());
        QCOMPARE(sizesContradictingTheirLayout(&bench.window), QStringList());
        TenantCard* card = farCard();
        // Kept as a copy, because the card may be gone once the company's page opens.
        const QString id = card->tenantId();
        // Compares with the source record by index, so a card that shows another company's data
        // after scrolling is caught.
        QCOMPARE(card->findChild<QLabel*>(u"tenantCardName"_s)->text(),
                 companies.at(id.mid(2).toInt())[u"name"_s].toString());
        bench.repo.answer("GET", u"/tenants/{id}"_s, companies.at(id.mid(2).toInt()));
        bench.repo.answer("GET", u"/tenants/{id}/white-label/media"_s, QJsonArray());
        auto* surface = card->findChild<TappableSurface*>(u"tenantCardSurface"_s);
        // The click goes to the window at a position and not straight to the surface, so Qt finds
        // the widget under that point itself. A card drawn in one place but laid out in another,
        // or covered by something else, would fail here.
        QTest::mouseClick(bench.window.windowHandle(), Qt::LeftButton, {},
                          surface->mapTo(&bench.window, surface->rect().center()));
        QTRY_COMPARE(bench.page->selectedTenantId(), std::optional<QString>(id));
    }

    void grid_columnsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // The two steps are tested on both sides: three columns start at 1200 and two at 760. The
        // width is that of the grid and not of the window, and no page is needed for the
        // calculation.
        QTest::newRow("1200") << 1200 << 3;
        QTest::newRow("1199") << 1199 << 2;
        QTest::newRow("760") << 760 << 2;
        QTest::newRow("759") << 759 << 1;
    }
    void grid_columnsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(CardGrid::columnsFor(width, TenantAdminPage::kColumnSteps), columns);
    }
};

// The moc include below has to stay after the class, since a Q_OBJECT class defined in a .cpp file
// needs its generated code compiled in the same file.
VELMORA_TEST(TestTenantAdminPage)
#include "tst_tenant_admin_page.moc"
