#include "shared/widgets/accessible_roles.h"
#include "test_registry.h"

#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

using namespace velmora;

namespace {

// A page as the workspace stacks one: a scroll area whose content is taller than the window, so
// that its vertical bar shows, in a stack beside another page.
struct StackedScrollPage {
    QStackedWidget stack;
    QScrollArea* area = new QScrollArea;
    QWidget* other = new QWidget;

    StackedScrollPage()
    {
        installAccessibleRoles();
        auto* content = new QWidget;
        content->setMinimumHeight(2000);
        area->setWidget(content);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        stack.addWidget(area);
        stack.addWidget(other);
        stack.resize(400, 300);
        stack.show();
    }
};

} // namespace

class TestScrollAreaAccessible : public QObject {
    Q_OBJECT

private slots:
    // A reader counts the children, then asks for each by index in later requests; a page switch
    // in between hides the scroll bar it counted.
    void childAskedByIndex_afterThePageWasSwitchedAway_answersOnlyWhatIsThere()
    {
        StackedScrollPage page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.stack));
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(page.area);
        QVERIFY(area);
        QCOMPARE(area->role(), QAccessible::Client);
        QCOMPARE(area->childCount(), 2);
        QCOMPARE(area->child(0)->object(), page.area->viewport());
        QCOMPARE(area->child(1)->object(), page.area->verticalScrollBar()->parentWidget());
        QCOMPARE(area->indexOfChild(area->child(1)), 1);

        page.stack.setCurrentWidget(page.other);

        QCOMPARE(area->childCount(), 1);
        QCOMPARE(area->child(0)->object(), page.area->viewport());
        QCOMPARE(area->child(1), nullptr);
        QCOMPARE(area->child(2), nullptr);
        QCOMPARE(area->child(-1), nullptr);
    }

    void cornerWidget_whenShown_isTheLastChild()
    {
        StackedScrollPage page;
        auto* corner = new QWidget;
        page.area->setCornerWidget(corner);
        page.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QVERIFY(QTest::qWaitForWindowExposed(&page.stack));
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(page.area);
        QTRY_COMPARE(area->childCount(), 4);
        QCOMPARE(area->child(3)->object(), corner);
        QCOMPARE(area->indexOfChild(QAccessible::queryAccessibleInterface(corner)), 3);
        QCOMPARE(area->indexOfChild(QAccessible::queryAccessibleInterface(page.other)), -1);
    }
};

VELMORA_TEST(TestScrollAreaAccessible)
#include "tst_scroll_area_accessible.moc"
