#include "shared/theme/readable_ink.h"
#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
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

// A tappable panel with its title at the top left, beside a button that can hold the focus, in
// an active window whose pixels the test reads.
struct ShownPanel {
    QWidget window;
    QPushButton* before = new QPushButton(u"Önceki"_s, &window);
    TappableSurface* panel = new TappableSurface(16, 18, &window);
    TokenLabel* title =
        new TokenLabel(u"Asansör bakımı"_s, TokenLabel::Role::Primary, 16, QFont::Bold, panel);

    ShownPanel()
    {
        panel->layout()->addWidget(title);
        panel->layout()->setAlignment(title, Qt::AlignLeft | Qt::AlignTop);
        before->setGeometry(10, 10, 100, 30);
        panel->setGeometry(10, 60, 260, 120);
        window.resize(300, 200);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
    }
    QPoint inWindow(const QPoint& onPanel) const { return panel->mapTo(&window, onPanel); }
    // The panel's pixels as the window shows them.
    QImage shown() { return window.grab(panel->geometry()).toImage(); }
    // A spot of bare glass: right of the title, away from the edge.
    QPoint bare() const { return {panel->width() - 40, panel->height() / 2}; }
};

// A key pressed where the keyboard's focus is, as a person presses it.
void pressKey(Qt::Key key)
{
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), key);
}

// How much nearer the accent (red, with little green and blue) `pixel` is than `rest`.
int towardsTheAccent(const QColor& rest, const QColor& pixel)
{
    return (rest.green() - pixel.green() + rest.blue() - pixel.blue()) / 2;
}

// Three option cards and one card that is not an option, side by side in one row.
struct ShownChoices {
    QWidget window;
    QList<TappableSurface*> choices;
    TappableSurface* plain = new TappableSurface(8, 12, &window);

    ShownChoices()
    {
        auto* row = new QHBoxLayout(&window);
        for (const QString& text : {u"Eşit"_s, u"Brüt m²"_s, u"Arsa payı"_s}) {
            auto* choice = new TappableSurface(8, 12, &window);
            choice->setCheckable(true);
            choice->layout()->addWidget(
                new TokenLabel(text, TokenLabel::Role::Primary, 14, QFont::Bold, choice));
            row->addWidget(choice);
            choices.append(choice);
        }
        plain->setCheckable(false);
        row->addWidget(plain);
        window.resize(560, 90);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QList<bool> checked() const
    {
        QList<bool> marks;
        for (const TappableSurface* choice : choices)
            marks.append(choice->isChecked());
        return marks;
    }
    static QAccessible::State readState(TappableSurface* choice)
    {
        return QAccessible::queryAccessibleInterface(choice)->state();
    }
};

} // namespace

class TestTappableSurface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    // A person's click lands on the text in the middle of the card: the card takes it.
    void realClickAtTheCentre_onTheCardsText_tapsItOnce_data()
    {
        QTest::addColumn<bool>("tappable");
        QTest::newRow("tappable") << true;
        QTest::newRow("not tappable") << false;
    }
    void realClickAtTheCentre_onTheCardsText_tapsItOnce()
    {
        QFETCH(bool, tappable);
        ShownPanel shown;
        shown.panel->layout()->setAlignment(shown.title, Qt::AlignCenter);
        shown.panel->setTappable(tappable);
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        QSignalSpy tapped(shown.panel, &TappableSurface::tapped);
        const QPoint centre = shown.inWindow(shown.panel->rect().center());
        QCOMPARE(shown.window.childAt(centre), shown.title);
        QTest::mouseClick(shown.window.windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(tapped.size(), tappable ? 1 : 0);
    }

    // Under the pointer the card takes a faint accent ink, pressed a stronger one; given the
    // focus from the keyboard it is outlined in the accent at 3:1 against its glass. A card that is
    // not tappable shows none of them.
    void pointerAndFocus_showInkAndFocusOutline()
    {
        ShownPanel shown;
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        QSignalSpy highlighted(shown.panel, &TappableSurface::highlightChanged);
        QSignalSpy tapped(shown.panel, &TappableSurface::tapped);
        const QPoint bare = shown.bare();
        // Where the focus outline runs: a little inside the left edge.
        const QPoint edge(3, shown.panel->height() / 2);
        const QImage rest = shown.shown();
        QVERIFY(!shown.panel->isHighlighted());

        QTest::mouseMove(shown.window.windowHandle(), shown.inWindow(bare));
        QTRY_VERIFY(shown.panel->isHighlighted());
        QCOMPARE(highlighted.size(), 1);
        const int hovered = towardsTheAccent(rest.pixelColor(bare), shown.shown().pixelColor(bare));
        QVERIFY2(hovered >= 6, qPrintable(QString::number(hovered)));

        QTest::mousePress(shown.window.windowHandle(), Qt::LeftButton, {}, shown.inWindow(bare));
        const int pressed = towardsTheAccent(rest.pixelColor(bare), shown.shown().pixelColor(bare));
        QVERIFY2(pressed >= hovered + 6, qPrintable(QString::number(pressed)));
        QCOMPARE(tapped.size(), 0);
        QTest::mouseRelease(shown.window.windowHandle(), Qt::LeftButton, {}, shown.inWindow(bare));
        QCOMPARE(tapped.size(), 1);
        // A click's focus draws no outline: that is the keyboard's.
        QVERIFY(shown.panel->hasFocus());
        QVERIFY(contrastRatio(shown.shown().pixelColor(edge), shown.shown().pixelColor(bare))
                < 1.5);

        // The click focused the card; the focus goes back to the button before the pointer
        // leaves, and a person then brings it back with Tab.
        shown.before->setFocus();
        QTRY_VERIFY(!shown.panel->hasFocus());
        QTest::mouseMove(shown.window.windowHandle(), QPoint(290, 5));
        QTRY_VERIFY(!shown.panel->isHighlighted());
        QVERIFY(qAbs(towardsTheAccent(rest.pixelColor(bare), shown.shown().pixelColor(bare))) <= 1);
        const QColor glass = shown.shown().pixelColor(bare);
        QVERIFY(contrastRatio(shown.shown().pixelColor(edge), glass) < 1.5);

        pressKey(Qt::Key_Tab);
        QTRY_VERIFY(shown.panel->hasFocus());
        QVERIFY(shown.panel->isHighlighted());
        const QColor outline = shown.shown().pixelColor(edge);
        QVERIFY2(contrastRatio(outline, glass) >= kOutlineContrast,
                 qPrintable(outline.name() + u" on "_s + glass.name()));
        QVERIFY2(outline.red() > outline.green() + 60, qPrintable(outline.name()));

        pressKey(Qt::Key_Space);
        QCOMPARE(tapped.size(), 2);

        shown.panel->setTappable(false);
        QVERIFY(!shown.panel->isHighlighted());
        QTest::mouseMove(shown.window.windowHandle(), shown.inWindow(bare));
        QTest::mousePress(shown.window.windowHandle(), Qt::LeftButton, {}, shown.inWindow(bare));
        const QImage idle = shown.shown();
        QTest::mouseRelease(shown.window.windowHandle(), Qt::LeftButton, {}, shown.inWindow(bare));
        QVERIFY(qAbs(towardsTheAccent(rest.pixelColor(bare), idle.pixelColor(bare))) <= 1);
        QVERIFY(contrastRatio(idle.pixelColor(edge), glass) < 1.5);
        QCOMPARE(tapped.size(), 2);
    }

    // Option cards: a click, an arrow key or a screen reader's action chooses one, and only one
    // of the set is chosen; the card beside them that is no option takes no part.
    void choices_oneOfTheSet_byClickArrowKeysAndAssistiveTechnology()
    {
        ShownChoices shown;
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        TappableSurface* first = shown.choices.at(0);
        TappableSurface* second = shown.choices.at(1);
        TappableSurface* third = shown.choices.at(2);
        QSignalSpy toggledFirst(first, &TappableSurface::toggled);
        QSignalSpy tappedSecond(second, &TappableSurface::tapped);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(second);
        QCOMPARE(read->role(), QAccessible::RadioButton);
        QCOMPARE(read->text(QAccessible::Name), u"Brüt m²"_s);
        QVERIFY(read->state().checkable);
        QCOMPARE(QAccessible::queryAccessibleInterface(shown.plain)->role(), QAccessible::Button);

        first->setChecked(true);
        QCOMPARE(shown.checked(), (QList<bool>{true, false, false}));
        QTest::mouseClick(shown.window.windowHandle(), Qt::LeftButton, {},
                          second->mapTo(&shown.window, second->rect().center()));
        QCOMPARE(shown.checked(), (QList<bool>{false, true, false}));
        QCOMPARE(tappedSecond.size(), 1);
        QCOMPARE(toggledFirst.size(), 2);
        QCOMPARE(toggledFirst.last().first().toBool(), false);
        QVERIFY(ShownChoices::readState(second).checked);
        QVERIFY(!ShownChoices::readState(first).checked);
        QVERIFY(!shown.plain->isChecked());

        // The click focused the chosen card: the arrows move through the set and choose.
        QTRY_VERIFY(second->hasFocus());
        pressKey(Qt::Key_Right);
        QTRY_VERIFY(third->hasFocus());
        QCOMPARE(shown.checked(), (QList<bool>{false, false, true}));
        pressKey(Qt::Key_Down);
        QVERIFY(third->hasFocus());
        QCOMPARE(shown.checked(), (QList<bool>{false, false, true}));
        pressKey(Qt::Key_Left);
        QTRY_VERIFY(second->hasFocus());
        QCOMPARE(shown.checked(), (QList<bool>{false, true, false}));
        pressKey(Qt::Key_Up);
        QTRY_VERIFY(first->hasFocus());
        QCOMPARE(shown.checked(), (QList<bool>{true, false, false}));
        // Space on the chosen card keeps it chosen.
        pressKey(Qt::Key_Space);
        QCOMPARE(shown.checked(), (QList<bool>{true, false, false}));

        // A screen reader's toggle and press both choose.
        QAccessibleActionInterface* actions = read->actionInterface();
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(shown.checked(), (QList<bool>{false, true, false}));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(shown.checked(), (QList<bool>{false, true, false}));
        QAccessible::queryAccessibleInterface(third)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(shown.checked(), (QList<bool>{false, false, true}));
        // The click, the arrow back onto it and the two actions.
        QCOMPARE(tappedSecond.size(), 4);

        // One that cannot be chosen now is neither clicked nor reached by the arrows.
        second->setEnabled(false);
        third->setFocus();
        pressKey(Qt::Key_Left);
        QTRY_VERIFY(first->hasFocus());
        QCOMPARE(shown.checked(), (QList<bool>{true, false, false}));
    }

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
