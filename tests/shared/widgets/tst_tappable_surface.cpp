#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// A card as the pages build one: a title on a tappable panel, shown in a window of its own.
struct TappedCard {
    QWidget window;
    TappableSurface* card = new TappableSurface(16, 18, &window);
    TokenLabel* title =
        new TokenLabel(u"Asansör bakımı"_s, TokenLabel::Role::Primary, 16, QFont::Bold, card);

    TappedCard()
    {
        card->layout()->addWidget(title);
        card->setGeometry(10, 10, 240, 120);
        window.resize(300, 200);
        window.show();
    }
};

} // namespace

class TestTappableSurface : public QObject {
    Q_OBJECT

private slots:
    void personsGesture_onTheSurface_tapsOnlyForAClickOrActivationKey_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("tappable");
        QTest::addColumn<int>("taps");
        QTest::newRow("left click") << u"click"_s << true << 1;
        QTest::newRow("right click") << u"right"_s << true << 0;
        QTest::newRow("pressed inside, released outside") << u"dragOut"_s << true << 0;
        QTest::newRow("released without a press") << u"releaseOnly"_s << true << 0;
        QTest::newRow("Space") << u"space"_s << true << 1;
        QTest::newRow("Return") << u"return"_s << true << 1;
        QTest::newRow("Enter") << u"enter"_s << true << 1;
        QTest::newRow("another key") << u"letter"_s << true << 0;
        QTest::newRow("click on one that is not tappable") << u"click"_s << false << 0;
        QTest::newRow("Space on one that is not tappable") << u"space"_s << false << 0;
    }
    void personsGesture_onTheSurface_tapsOnlyForAClickOrActivationKey()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, tappable);
        QFETCH(int, taps);
        TappedCard fixture;
        TappableSurface* card = fixture.card;
        card->setTappable(tappable);
        QSignalSpy tapped(card, &TappableSurface::tapped);
        const QPoint inside = card->rect().center();
        if (gesture == u"click"_s) {
            QTest::mouseClick(card, Qt::LeftButton, {}, inside);
        } else if (gesture == u"right"_s) {
            QTest::mouseClick(card, Qt::RightButton, {}, inside);
        } else if (gesture == u"dragOut"_s) {
            QTest::mousePress(card, Qt::LeftButton, {}, inside);
            QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(card->width() + 20, 5));
        } else if (gesture == u"releaseOnly"_s) {
            QTest::mouseRelease(card, Qt::LeftButton, {}, inside);
        } else {
            const Qt::Key key = gesture == u"space"_s    ? Qt::Key_Space
                                : gesture == u"return"_s ? Qt::Key_Return
                                : gesture == u"enter"_s  ? Qt::Key_Enter
                                                         : Qt::Key_A;
            QTest::keyClick(card, key);
        }
        QCOMPARE(tapped.size(), taps);
        // Only a surface that acts takes the focus a keyboard user moves with Tab.
        QCOMPARE(card->focusPolicy() == Qt::StrongFocus, tappable);
    }

    void assistiveTechnology_readsAButtonNamedAfterItsText_andPressesIt()
    {
        TappedCard fixture;
        QSignalSpy tapped(fixture.card, &TappableSurface::tapped);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(fixture.card);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        // Without a name of its own, the texts it shows.
        QCOMPARE(iface->text(QAccessible::Name), u"Asansör bakımı"_s);
        fixture.card->setAccessibleName(u"Talep: Asansör bakımı"_s);
        QCOMPARE(iface->text(QAccessible::Name), u"Talep: Asansör bakımı"_s);
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tapped.size(), 1);
    }

    void assistiveTechnology_onOneNotTappable_readsAGroupWithoutPress()
    {
        TappedCard fixture;
        QSignalSpy tapped(fixture.card, &TappableSurface::tapped);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(fixture.card);
        QVERIFY(iface);
        // The same interface follows the change: a reader may already hold it.
        fixture.card->setTappable(false);
        QCOMPARE(QAccessible::queryAccessibleInterface(fixture.card), iface);
        QCOMPARE(iface->role(), QAccessible::Grouping);
        QVERIFY(!iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tapped.size(), 0);
        fixture.card->setTappable(true);
        QCOMPARE(iface->role(), QAccessible::Button);
    }

    void disabledSurface_isNotTappedByAnyPath()
    {
        TappedCard fixture;
        QSignalSpy tapped(fixture.card, &TappableSurface::tapped);
        fixture.card->setEnabled(false);
        QTest::mouseClick(fixture.card, Qt::LeftButton, {}, fixture.card->rect().center());
        QTest::keyClick(fixture.card, Qt::Key_Space);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(fixture.card);
        QVERIFY(!iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tapped.size(), 0);
    }
};

VELMORA_TEST(TestTappableSurface)
#include "tst_tappable_surface.moc"
