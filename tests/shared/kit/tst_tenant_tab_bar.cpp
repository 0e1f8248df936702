#include "shared/kit/tenant_tab_bar.h"
#include "shared/widgets/sideways_scroll_row.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

// The page tabs: one chosen at a time, a user's choice reported once, the program's own choice
// not at all, and every tab a named, checkable button for assistive technology.
class TestTenantTabBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void choosing_marksOneTab_andReportsOnlyTheUsersChange_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QList<int>>("reported");
        QTest::newRow("another tab") << 2 << QList<int>{2};
        QTest::newRow("the chosen tab again") << 0 << QList<int>{};
    }
    void choosing_marksOneTab_andReportsOnlyTheUsersChange()
    {
        QFETCH(int, clicked);
        QFETCH(QList<int>, reported);
        TenantTabBar bar({u"Belge arşivi"_s, u"Karar defteri"_s, u"Bordro kayıtları"_s});
        bar.show();
        QSignalSpy changes(&bar, &TenantTabBar::currentChanged);
        bar.tab(clicked)->click();
        QList<int> seen;
        for (const QList<QVariant>& change : changes)
            seen.append(change.first().toInt());
        QCOMPARE(seen, reported);
        QCOMPARE(bar.currentIndex(), clicked);
        for (int i = 0; i < bar.count(); ++i)
            QCOMPARE(bar.tab(i)->isChecked(), i == clicked);
    }

    void programsChoice_isSilent_andOutOfRangeIsIgnored()
    {
        TenantTabBar bar({u"Belge arşivi"_s, u"Karar defteri"_s});
        QSignalSpy changes(&bar, &TenantTabBar::currentChanged);
        bar.setCurrentIndex(1);
        bar.setCurrentIndex(5);
        bar.setCurrentIndex(-1);
        QCOMPARE(bar.currentIndex(), 1);
        QVERIFY(bar.tab(1)->isChecked());
        QVERIFY(!bar.tab(0)->isChecked());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(bar.tab(2), nullptr);
    }

    // A window too narrow for the row: the chosen tab is in view however it was chosen, there is
    // no scroll bar, and a hint shows at each edge with tabs beyond it.
    void narrowBar_keepsTheChosenTabInView_andHintsAtTheRest_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("clicked"); // chosen by a person, or by the page before it shows
        QTest::addColumn<bool>("moreBefore");
        QTest::addColumn<bool>("moreAfter");
        QTest::newRow("wide") << 1200 << 4 << true << false << false;
        QTest::newRow("narrow, first") << 300 << 0 << true << false << true;
        QTest::newRow("narrow, last clicked") << 300 << 4 << true << true << false;
        QTest::newRow("narrow, last chosen before shown") << 300 << 4 << false << true << false;
        QTest::newRow("narrow, middle") << 300 << 2 << true << true << true;
    }
    void narrowBar_keepsTheChosenTabInView_andHintsAtTheRest()
    {
        QFETCH(int, width);
        QFETCH(int, chosen);
        QFETCH(bool, clicked);
        QFETCH(bool, moreBefore);
        QFETCH(bool, moreAfter);
        TenantTabBar bar({u"Mesaj Gönder"_s, u"Şablonlar"_s, u"Otomatik Mesajlar"_s,
                          u"Gönderim Geçmişi"_s, u"Kanal Ayarları"_s});
        if (!clicked)
            bar.setCurrentIndex(chosen);
        bar.resize(width, bar.sizeHint().height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        if (clicked)
            bar.tab(chosen)->click();
        QCoreApplication::processEvents();

        auto* row = bar.findChild<SidewaysScrollRow*>();
        QVERIFY(row);
        QAbstractButton* tab = bar.tab(chosen);
        const QRect shown(tab->mapTo(row->viewport(), QPoint(0, 0)), tab->size());
        QVERIFY2(row->viewport()->rect().contains(shown),
                 qPrintable(u"tab at %1..%2 in %3"_s.arg(shown.left())
                                .arg(shown.right())
                                .arg(row->viewport()->width())));
        QCOMPARE(row->hasMoreBefore(), moreBefore);
        QCOMPARE(row->hasMoreAfter(), moreAfter);
        QVERIFY(!row->horizontalScrollBar()->isVisible());
        // The tabs keep their natural width: none is squeezed.
        QCOMPARE(tab->width(), tab->sizeHint().width());
    }

    // A chevron shows only on a side with tabs beyond it and stands beside the tabs, never over
    // one: at the start the first tab is whole at the row's left edge, and no tab's shown part
    // lies under a chevron wherever the row is scrolled.
    void narrowBar_chevronsCoverNoTab_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 2;
        QTest::newRow("last") << 4;
    }
    void narrowBar_chevronsCoverNoTab()
    {
        QFETCH(int, chosen);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* bar = new TenantTabBar(
            {u"Mesaj Gönder"_s, u"Şablonlar"_s, u"Otomatik Mesajlar"_s, u"Gönderim Geçmişi"_s,
             u"Kanal Ayarları"_s},
            {u"send"_s, u"bookmark"_s, u"autorenew"_s, u"history"_s, u"settings"_s}, &window);
        column->addWidget(bar);
        column->addStretch(1);
        window.resize(360, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bar->tab(chosen)->click();
        QCoreApplication::processEvents();

        auto* row = bar->findChild<SidewaysScrollRow*>();
        auto* before = row->findChild<QWidget*>(u"edgeHintBefore"_s);
        auto* after = row->findChild<QWidget*>(u"edgeHintAfter"_s);
        QCOMPARE(before->isVisible(), row->hasMoreBefore());
        QCOMPARE(after->isVisible(), row->hasMoreAfter());
        QCOMPARE(row->hasMoreBefore(), chosen > 0);
        QVERIFY(row->hasMoreAfter() || row->hasMoreBefore());
        if (!row->hasMoreBefore()) {
            const QPoint first = bar->tab(0)->mapTo(&window, QPoint());
            QCOMPARE(first.x(), row->viewport()->mapTo(&window, QPoint()).x());
        }
        for (int i = 0; i < bar->count(); ++i) {
            QAbstractButton* tab = bar->tab(i);
            const QRect shown =
                QRect(tab->mapTo(&window, QPoint()), tab->size())
                & QRect(row->viewport()->mapTo(&window, QPoint()), row->viewport()->size());
            for (QWidget* chevron : {before, after}) {
                if (!chevron->isVisible() || shown.isEmpty())
                    continue;
                const QRect hint(chevron->mapTo(&window, QPoint()), chevron->size());
                QVERIFY2(!hint.intersects(shown),
                         qPrintable(u"%1 under %2"_s.arg(tab->text(), chevron->objectName())));
            }
        }
    }

    // The chevron at an edge looks pressable and is: a real click on it scrolls the row that way
    // and chooses nothing, not even the tab half hidden under it.
    void edgeChevron_click_scrollsTheRowAndChoosesNothing_data()
    {
        QTest::addColumn<QString>("edge");
        QTest::addColumn<int>("direction");
        QTest::newRow("after") << u"edgeHintAfter"_s << 1;
        QTest::newRow("before") << u"edgeHintBefore"_s << -1;
    }
    void edgeChevron_click_scrollsTheRowAndChoosesNothing()
    {
        QFETCH(QString, edge);
        QFETCH(int, direction);
        TenantTabBar bar({u"Mesaj Gönder"_s, u"Şablonlar"_s, u"Otomatik Mesajlar"_s,
                          u"Gönderim Geçmişi"_s, u"Kanal Ayarları"_s});
        // Starting from the end when going back, from the start when going on.
        bar.setCurrentIndex(direction > 0 ? 0 : 4);
        bar.resize(300, bar.sizeHint().height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy chosen(&bar, &TenantTabBar::tabClicked);
        auto* row = bar.findChild<SidewaysScrollRow*>();
        QVERIFY(row);
        auto* chevron = row->findChild<QWidget*>(edge);
        QVERIFY(chevron);
        QTRY_VERIFY(chevron->isVisible());
        const int before = row->horizontalScrollBar()->value();
        QTest::mouseClick(chevron, Qt::LeftButton, {}, chevron->rect().center());
        const int after = row->horizontalScrollBar()->value();
        QVERIFY2((after - before) * direction > 0,
                 qPrintable(u"%1 -> %2"_s.arg(before).arg(after)));
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(bar.currentIndex(), direction > 0 ? 0 : 4);
    }

    void tabs_areNamedButtons()
    {
        TenantTabBar bar({u"Belge arşivi"_s, u"Karar defteri"_s});
        QCOMPARE(bar.tab(1)->objectName(), u"tab-1"_s);
        QCOMPARE(bar.tab(1)->accessibleName(), u"Karar defteri"_s);
        QVERIFY(bar.tab(1)->isCheckable());
        QCOMPARE(bar.tab(1)->focusPolicy(), Qt::StrongFocus);
    }
};

VELMORA_TEST(TestTenantTabBar)
#include "tst_tenant_tab_bar.moc"
