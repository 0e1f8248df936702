#include "shared/kit/tenant_tab_bar.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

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
