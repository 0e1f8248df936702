/*
 * Drives the console's overview page in a real window and checks what its labels, panels and
 * buttons show for scripted answers to GET /tenants. A test builds company records, passes them to
 * OverviewFixture::openWith, which scripts the answer, sizes the window and opens the page, and
 * then reads texts or presses controls by object name. The fixture shares one list state with the
 * page, so the figures, the attention rows and the portfolio are drawn from the same request. An
 * answer has to be scripted before the load meant to receive it, on opening as well as before a
 * retry or a reload.
 */
#include "../../console_failure_panel.h"
#include "../../console_tenant_fixtures.h"
#include "features/super_admin/overview/presentation/super_admin_overview_page.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/workspace/presentation/kit/console_share_bar.h"
#include "page_fixture.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/tappable_surface.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::console_fixtures;
using namespace Qt::StringLiterals;

namespace {

// The overview on its own window over the console's list of companies, which reads from the
// scripted service.
struct OverviewFixture : PageFixture<SuperAdminOverviewPage> {
    // The state is given a factory rather than a repository, so what it uses is built over the
    // fixture's scripted client when the state asks for it.
    TenantsListState tenants{[this] { return TenantAdminRepository(repo.client()); }};

    OverviewFixture() { share(tenants); }

    // Opens the overview `width` wide over what GET /tenants answers; true once it settled.
    bool openWith(const QJsonValue& companies, int width = 1280, int status = 200)
    {
        // Scripted before the page opens, because opening is what sends the first request; the
        // width is likewise set first, so the page is laid out at the size under test.
        repo.answer("GET", u"/tenants"_s, companies, status);
        window.resize(width, 900);
        return open({u"Zeynep Kaya"_s});
    }

    // Gives a null string both for a label that does not exist and for one that is hidden, so
    // comparing with QString() checks that nothing is shown, whichever way the page takes the
    // label away.
    QString text(const QString& name) const
    {
        auto* label = page->findChild<QLabel*>(name);
        return label && label->isVisible() ? label->text() : QString();
    }
    // A failed check here returns from this helper alone: the failure is recorded, but the calling
    // test runs on to its next line.
    void press(const QString& name) const
    {
        auto* button = page->findChild<QAbstractButton*>(name);
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Counts the list requests that reached the scripted service, so a test can tell one load from
    // a load repeated by accident.
    qsizetype listLoads() const { return repo.service().requestsTo("GET", u"/tenants"_s).size(); }
};

// Takes the period's amount in kuruş and writes it in whole liras as the record carries it: 500000
// becomes 5000.0. The default of 0 suits tests that look only at the access status.
QJsonObject overviewCompany(const QString& id, const QString& access, qint64 periodKurus = 0,
                            const QString& currency = u"TRY"_s)
{
    return companyJson(id, {{u"access_status"_s, access},
                            {u"calculated_total_tl"_s, double(periodKurus) / 100.0},
                            {u"unit_price_currency"_s, currency}});
}

} // namespace

// The console overview drawn from the shared list: the figures, the companies awaiting action,
// the portfolio, the panels' arrangement by width and the loading and error states.
class TestSuperAdminOverviewPage : public QObject {
    Q_OBJECT

private slots:
    // Text widths depend on the fonts, and the title's line count is tested below. When this check
    // fails, Qt Test runs none of the class's tests.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    // With no companies the figures still read as zeros rather than blanks, and the share of
    // active companies is 0 although there is nothing to divide by.
    void emptyList_showsZerosAndTheEmptyBox()
    {
        OverviewFixture f;
        QVERIFY(f.openWith(QJsonArray()));
        QCOMPARE(f.text(u"metricTotalValue"_s), u"0"_s);
        QCOMPARE(f.text(u"overviewGreeting"_s), u"Hoş geldin, Zeynep Kaya"_s);
        QCOMPARE(f.text(u"metricUnitsValue"_s), u"0"_s);
        // No company means no currency to take from a record; the zero amount is still written in
        // lira.
        QCOMPARE(f.text(u"metricSaasValueValue"_s), u"₺0,00"_s);
        QCOMPARE(f.text(u"portfolioActiveShare"_s), u"Aktif müşteri oranı · %0"_s);
        QCOMPARE(f.page->findChild<ConsoleShareBar*>(u"portfolioShareBar"_s)->share(), 0.0);
        QVERIFY(f.page->findChild<QWidget*>(u"attentionEmpty"_s)->isVisible());
        // Opening asks for the list once, although several parts of the page draw from it.
        QCOMPARE(f.listLoads(), 1);
    }

    // One suspended, four pending and two overdue companies make the seven; the active one is not
    // counted. Five rows are shown, so two of the seven have no row.
    void sevenAwaitingAction_showFiveRows_overdueFirst()
    {
        // The records are listed with the suspended company first and the overdue ones after the
        // pending ones, so the expected rows can come only from the page's own ordering, not from
        // the order of the answer.
        QJsonArray companies;
        companies.append(overviewCompany(u"askıda"_s, u"MANUALLY_SUSPENDED"_s, 500000));
        for (int i = 0; i < 4; ++i)
            companies.append(overviewCompany(u"bekleyen-%1"_s.arg(i), u"PAYMENT_PENDING"_s, 10000));
        // One overdue amount is in dollars, so the summary has to keep two sums: 4 × 100 + 300 =
        // 700 lira, and 200 dollars beside it.
        companies.append(overviewCompany(u"gecikmiş-1"_s, u"PAYMENT_OVERDUE"_s, 20000, u"USD"_s));
        companies.append(overviewCompany(u"gecikmiş-2"_s, u"PAYMENT_OVERDUE"_s, 30000));
        companies.append(overviewCompany(u"aktif"_s, u"ACTIVE"_s, 70000));
        OverviewFixture f;
        QVERIFY(f.openWith(companies));
        // The suspended company counts but adds nothing to the amount.
        QCOMPARE(f.text(u"attentionSummary"_s), u"7 müşteri · ₺700,00 + $200,00 dönem tutarı"_s);
        QStringList rows;
        // The names are read in the order of the object tree, which is the order the rows were
        // added to their parent, not their measured positions on screen.
        for (auto* name : f.page->findChildren<QLabel*>(u"attentionRowName"_s))
            rows.append(name->text());
        // The two overdue companies lead, then the pending ones in the order of the list. The
        // fourth pending company and the suspended one fall past the fifth row.
        QCOMPARE(rows, (QStringList{u"gecikmiş-1"_s, u"gecikmiş-2"_s, u"bekleyen-0"_s,
                                    u"bekleyen-1"_s, u"bekleyen-2"_s}));
        // Locked here means overdue or suspended by hand, 2 + 1 = 3; the four pending companies
        // await action but are not counted as locked.
        QCOMPARE(f.text(u"metricLockedValue"_s), u"3"_s);
        QCOMPARE(f.text(u"metricLockedCaption"_s), u"2 ödeme gecikmiş · 1 manuel"_s);
        // With rows to show, the empty box does not exist at all, so the test looks for its
        // absence and not for a hidden widget.
        QVERIFY(!f.page->findChild<QWidget*>(u"attentionEmpty"_s));
    }

    void portfolio_showsTheActiveShare()
    {
        OverviewFixture f;
        QVERIFY(f.openWith(QJsonArray{overviewCompany(u"a"_s, u"ACTIVE"_s),
                                      overviewCompany(u"b"_s, u"ACTIVE"_s),
                                      overviewCompany(u"c"_s, u"PAYMENT_PENDING"_s)}));
        // Two of three is 66.67 %, shown rounded to 67 and not cut to 66.
        QCOMPARE(f.text(u"portfolioActiveShare"_s), u"Aktif müşteri oranı · %67"_s);
    }

    // Units at the edge of what a company record reads: grouped up to the shown cap, then the cap
    // with a plus.
    void managedUnits_pastTheShownCap_readTheCapWithAPlus_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("companies");
        QTest::addColumn<QString>("text");
        // Two companies of 1234567 units give 2469134, below the cap, so the exact sum is shown
        // with dots between the thousands.
        QTest::newRow("grouped") << 1234567 << 2 << u"2.469.134"_s;
        QTest::newRow("the largest a record reads") << 2147483647 << 1 << u"999.999.999+"_s;
        // Three times 2147483647 is 6442450941, which a 32-bit int cannot hold; a sum kept in one
        // would wrap and miss the cap.
        QTest::newRow("three at that edge") << 2147483647 << 3 << u"999.999.999+"_s;
    }
    void managedUnits_pastTheShownCap_readTheCapWithAPlus()
    {
        QFETCH(int, units);
        QFETCH(int, companies);
        QFETCH(QString, text);
        QJsonArray list;
        // The index serves as the id, so the companies in one list stay distinct.
        for (int i = 0; i < companies; ++i)
            list.append(companyJson(QString::number(i), {{u"used_units"_s, units}}));
        OverviewFixture f;
        QVERIFY(f.openWith(list));
        QCOMPARE(f.text(u"metricUnitsValue"_s), text);
    }

    void panels_standSideBySideFrom940_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("direction");
        // The window is 947 wide here, already more than 940, and the panels still stack: the
        // limit in the test's name is not measured on the window's full width.
        QTest::newRow("900 stacks") << 900 + 48 - 1 << int(QBoxLayout::TopToBottom);
        QTest::newRow("1200 side by side") << 1200 << int(QBoxLayout::LeftToRight);
    }
    void panels_standSideBySideFrom940()
    {
        QFETCH(int, width);
        QFETCH(int, direction);
        OverviewFixture f;
        QVERIFY(f.openWith(QJsonArray(), width));
        auto* attention = f.page->findChild<QWidget*>(u"attentionPanel"_s);
        auto* portfolio = f.page->findChild<QWidget*>(u"portfolioPanel"_s);
        // The layout is applied through the event loop, so the positions are compared only after
        // the panel has been given a width.
        QTRY_VERIFY(attention->width() > 0);
        if (direction == int(QBoxLayout::LeftToRight)) {
            QTRY_COMPARE(attention->y(), portfolio->y());
            QVERIFY(attention->x() < portfolio->x());
            // Side by side the two do not share the width equally: the attention panel stands on
            // the left and is the wider one.
            QVERIFY(attention->width() > portfolio->width());
        } else {
            // Stacked, the portfolio comes below the attention panel and both start at the same
            // left edge.
            QTRY_VERIFY(portfolio->y() > attention->y());
            QCOMPARE(attention->x(), portfolio->x());
        }
    }

    void cardsAndButtons_openTheirDestinations()
    {
        OverviewFixture f;
        QVERIFY(f.openWith(QJsonArray()));
        // The metric card is a TappableSurface looked up by that type, so it is clicked directly
        // and not through press(), which searches for buttons.
        QTest::mouseClick(f.page->findChild<TappableSurface*>(u"metricPending"_s), Qt::LeftButton);
        f.press(u"portfolioManageBranded"_s);
        f.press(u"attentionOpenAll"_s);
        // The fixture records the page indexes in the order they were asked for. The pending card
        // and the button for the whole attention list lead to the same page, 1; the portfolio's
        // button leads to 3.
        QCOMPARE(f.pages.opened, (QList<int>{1, 3, 1}));
    }

    // The panel's title is the page's own, while the text below it is the detail the service sent.
    // The page settles on a failure too, which is why openWith is expected to return true.
    void failure_showsThePanel_andRetryRefreshes()
    {
        OverviewFixture f;
        QVERIFY(
            f.openWith(QJsonObject{{u"detail"_s, u"Bu işlem için yetkiniz yok."_s}}, 1280, 403));
        QVERIFY(f.page->findChild<QWidget*>(u"overviewErrorPanel"_s)->isVisible());
        QCOMPARE(f.text(u"overviewErrorTitle"_s), u"Platform özeti yüklenemedi"_s);
        QCOMPARE(f.text(u"overviewErrorText"_s), u"Bu işlem için yetkiniz yok."_s);
        // The page's usual content gives way to the panel, so not even the greeting is left beside
        // the error.
        QCOMPARE(f.text(u"overviewGreeting"_s), QString());

        // The new answer replaces the 403 before the button is pressed; otherwise the retry would
        // meet the refusal again.
        f.repo.answer("GET", u"/tenants"_s, QJsonArray{overviewCompany(u"a"_s, u"ACTIVE"_s)});
        f.press(u"overviewRetry"_s);
        QTRY_COMPARE(f.text(u"metricTotalValue"_s), u"1"_s);
        QVERIFY(!f.page->findChild<QWidget*>(u"overviewErrorPanel"_s)->isVisible());
        // One request for opening and one for the retry; a higher count would mean that the retry
        // loads the list more than once.
        QCOMPARE(f.listLoads(), 2);
    }

    // The failure panel stands centred in the page, as wide as the page lets it up to 560, and
    // its title shows whole, on every line it takes (a panel as narrow as its texts' first guess
    // wrapped "Platform özeti / yüklenemedi" and lost the second line).
    void failure_panelIsCentredAtMost560Wide_andShowsItsWholeTitle_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("titleLines");
        // The 1600 and 700 rows both expect 560, so the panel must stop growing at that width
        // whether much or little room is left around it.
        QTest::newRow("1600 wide: 560, one line") << 1600 << 1;
        QTest::newRow("700 wide: 560, one line") << 700 << 1;
        QTest::newRow("300 wide: narrower, both lines") << 300 << 2;
    }
    void failure_panelIsCentredAtMost560Wide_andShowsItsWholeTitle()
    {
        QFETCH(int, width);
        QFETCH(int, titleLines);
        OverviewFixture f;
        QVERIFY(f.openWith(QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, width, 503));
        // The helper gives the fault as text and an empty string when the panel is as it should
        // be. Comparing with QString() puts that text into the test's failure message.
        QCOMPARE(failurePanelFault(f.window, f.page,
                                   f.page->findChild<QWidget*>(u"overviewErrorPanel"_s),
                                   f.page->findChild<QLabel*>(u"overviewErrorTitle"_s), titleLines),
                 QString());
    }

    // The request itself succeeds here, so the error comes from adding up the figures and not from
    // the service. Both companies are in lira by default, which is what brings their amounts into
    // one sum.
    void totalsPastTheBound_showTheErrorPanel_neverAWrappedFigure()
    {
        OverviewFixture f;
        // Two companies awaiting payment at Money's bound: their sum passes it.
        QVERIFY(f.openWith(
            QJsonArray{overviewCompany(u"a"_s, u"PAYMENT_OVERDUE"_s, Money::kLimitKurus),
                       overviewCompany(u"b"_s, u"PAYMENT_PENDING"_s, Money::kLimitKurus)}));
        QVERIFY(f.page->findChild<QWidget*>(u"overviewErrorPanel"_s)->isVisible());
        // Only the presence of an explanation is checked, so its wording can change without
        // breaking this test.
        QVERIFY(!f.text(u"overviewErrorText"_s).isEmpty());
        QCOMPARE(f.text(u"metricTotalValue"_s), QString());
    }

    void reload_showsTheSpinnerInThePagesPlaceUntilTheListIsBack()
    {
        OverviewFixture f;
        QVERIFY(f.openWith(QJsonArray()));
        QCOMPARE(f.text(u"metricTotalValue"_s), u"0"_s);
        // From here the service leaves the request unanswered, which holds the page in its loading
        // state while the checks below run. It must be set before the reload is pressed.
        f.repo.service().hang("GET", u"/tenants"_s);
        f.press(u"overviewReload"_s);
        QTRY_VERIFY(f.page->findChild<QWidget*>(u"overviewSpinner"_s)->isVisible());
        // The zero that was on show a moment ago is gone too: during a reload the page does not
        // leave the earlier figures standing.
        QCOMPARE(f.text(u"metricTotalValue"_s), QString());
        QCOMPARE(f.text(u"overviewGreeting"_s), QString());
        QVERIFY(f.page->frame()->isLoadingLineShown());
    }
};

// Registers the class with the shared test runner. The .moc include after it is needed because a
// class with Q_OBJECT is declared in a .cpp file.
VELMORA_TEST(TestSuperAdminOverviewPage)
#include "tst_super_admin_overview_page.moc"
