/*
 * Operates checkable choices through their accessible actions and checks that the state read out
 * is the one the page set. ChoiceRow builds a small page of segments, tabs or pills, counts the
 * clicks it hears and, for segments and pills, marks the choice in its own handler. The first test
 * runs an action on the second choice, then compares the click count, the button's mark and the
 * accessible state. The second does the same with a lone archive pill, whose text, icon and width
 * must follow the mark too.
 */
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_tab_bar.h"
#include "shared/widgets/segmented_control.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHBoxLayout>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// A row of choices as a page holds them: the page hears a click and marks its choice itself
// (or, `refuses`, leaves it as it was).
struct ChoiceRow {
    // Owns the widgets built below through Qt parenting, so `choices` holds plain pointers that
    // stay valid only as long as the page does.
    QWidget page;
    QList<QAbstractButton*> choices;
    int heard = 0;

    // Any kind other than "segment" and "tab" gets pills, and of those only "view" gets the View
    // kind. The handlers capture `this`, so a row has to stay where it was built.
    ChoiceRow(const QString& kind, bool refuses)
    {
        auto* row = new QHBoxLayout(&page);
        if (kind == u"segment"_s) {
            auto* control = new SegmentedControl({u"Ofisler"_s, u"Araçlar"_s}, &page);
            // Done before the connection is made, so nothing this call emits can be counted in
            // `heard`.
            control->setCurrentIndex(0);
            QObject::connect(control, &SegmentedControl::chosen, &page, [=, this](int index) {
                ++heard;
                // A refusing page marks index 0 again, so after a click on segment 1 the first
                // segment is the chosen one.
                control->setCurrentIndex(refuses ? 0 : index);
            });
            choices = {control->segment(0), control->segment(1)};
            row->addWidget(control);
        } else if (kind == u"tab"_s) {
            // The handler for tabs only counts and marks nothing; `refuses` is not read here, so
            // the data table has only "taken" rows for tabs.
            auto* bar = new TenantTabBar({u"Roller"_s, u"Yetkiler"_s}, {}, &page);
            QObject::connect(bar, &TenantTabBar::tabClicked, &page, [this] { ++heard; });
            choices = {bar->tab(0), bar->tab(1)};
            row->addWidget(bar);
        } else {
            const auto pillKind =
                kind == u"view"_s ? ChoicePill::Kind::View : ChoicePill::Kind::Filter;
            for (const QString& label : {u"Tümü"_s, u"Arşiv"_s}) {
                auto* pill = new ChoicePill(label, pillKind, u"list"_s, &page);
                // `pill` is captured by value but `choices` is read through `this` at click time,
                // so the first pill's handler also unmarks the second, which is added after it is
                // connected.
                QObject::connect(pill, &ChoicePill::clicked, &page, [=, this] {
                    ++heard;
                    if (refuses)
                        return;
                    for (QAbstractButton* choice : std::as_const(choices))
                        choice->setChecked(choice == pill);
                });
                choices << pill;
                row->addWidget(pill);
            }
            // setChecked() does not emit clicked(), so marking the starting choice leaves `heard`
            // at 0.
            choices.constFirst()->setChecked(true);
        }
        page.show();
    }
};

} // namespace

// A choice the page marks is operated through its accessible actions as through a click, and a
// screen reader reads the state the page made of it, never one of its own.
class TestChoiceAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Three kinds, two actions and two answers of the page give 12 rows; the two for tabs make 14.
    void secondChoice_operatedAccessibly_pageHearsItAndStateIsThePages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<bool>("checked");
        for (const QString& kind : {u"segment"_s, u"filter"_s, u"view"_s}) {
            for (const QString& action : {u"toggle"_s, u"press"_s}) {
                QTest::addRow("%s, %s, taken", qPrintable(kind), qPrintable(action))
                    << kind << action << false << true;
                QTest::addRow("%s, %s, refused", qPrintable(kind), qPrintable(action))
                    << kind << action << true << false;
            }
        }
        QTest::newRow("tab, toggle") << u"tab"_s << u"toggle"_s << false << true;
        QTest::newRow("tab, press") << u"tab"_s << u"press"_s << false << true;
    }
    void secondChoice_operatedAccessibly_pageHearsItAndStateIsThePages()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(bool, refuses);
        QFETCH(bool, checked);
        ChoiceRow row(kind, refuses);
        QAbstractButton* second = row.choices.at(1);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(second);
        QVERIFY(iface && iface->actionInterface());
        QCOMPARE(iface->text(QAccessible::Name), second->text());
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        const QString name = action == u"toggle"_s ? QAccessibleActionInterface::toggleAction()
                                                   : QAccessibleActionInterface::pressAction();
        // Asked before acting, so an action the choice does not offer fails here and not as a
        // puzzling click count below.
        QVERIFY(iface->actionInterface()->actionNames().contains(name));
        iface->actionInterface()->doAction(name);
        // Exactly one: 0 would mean the action bypassed the page, 2 that one action clicked twice.
        QCOMPARE(row.heard, 1);
        QCOMPARE(second->isChecked(), checked);
        QCOMPARE(iface->state().checked, checked);
        // One choice of the two stays marked: a refused action expects false for the second and so
        // true for the first.
        QCOMPARE(QAccessible::queryAccessibleInterface(row.choices.at(0))->state().checked,
                 !checked);
    }

    // The archive toggle: the page flips its view on a press and marks the toggle; what is drawn
    // and read out follows that mark, never the press alone.
    void archiveToggle_operatedAccessibly_stateNameAndIconFollowThePage_data()
    {
        // `shownText` and `icon` are what is expected after the action. An empty `chosenText`
        // means setChosenText() is not called, so the label stays the same in both states.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("chosenText");
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QString>("icon");
        const QString toggle = QAccessibleActionInterface::toggleAction();
        const QString press = QAccessibleActionInterface::pressAction();
        QTest::newRow("one label, toggled")
            << toggle << QString() << false << u"Arşiv"_s << u"unarchive"_s;
        QTest::newRow("one label, pressed, refused")
            << press << QString() << true << u"Arşiv"_s << u"archive"_s;
        QTest::newRow("way back named, pressed")
            << press << u"Aktif Rolleri Gör"_s << false << u"Aktif Rolleri Gör"_s << u"unarchive"_s;
        QTest::newRow("way back named, toggled, refused")
            << toggle << u"Aktif Rolleri Gör"_s << true << u"Arşiv"_s << u"archive"_s;
    }
    void archiveToggle_operatedAccessibly_stateNameAndIconFollowThePage()
    {
        QFETCH(QString, action);
        QFETCH(QString, chosenText);
        QFETCH(bool, refuses);
        QFETCH(QString, shownText);
        QFETCH(QString, icon);
        QWidget page;
        auto* row = new QHBoxLayout(&page);
        auto* toggle = new ChoicePill(u"Arşiv"_s, ChoicePill::Kind::Archive, {}, &page);
        if (!chosenText.isEmpty())
            toggle->setChosenText(chosenText);
        bool archiveView = false;
        QObject::connect(toggle, &ChoicePill::clicked, &page, [&] {
            if (!refuses)
                archiveView = !archiveView;
            // The mark is set from the page's own flag, whatever the press did to the button. When
            // the page refuses, this sets it to false again.
            toggle->setChecked(archiveView);
        });
        row->addWidget(toggle);
        page.show();
        // The unmarked width, kept for the last check. "Arşiv" has 5 letters, so only the 17 of
        // "Aktif Rolleri Gör" must make the pill wider; a changed icon alone must not.
        const int offWidth = toggle->sizeHint().width();
        QCOMPARE(toggle->shownIcon(), u"archive"_s);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(toggle);
        QVERIFY(iface && iface->actionInterface());
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        iface->actionInterface()->doAction(action);

        // The flag starts false and one press flips it once, so the pill is checked exactly when
        // the page did not refuse.
        QCOMPARE(toggle->isChecked(), !refuses);
        QCOMPARE(iface->state().checked, !refuses);
        QCOMPARE(toggle->text(), shownText);
        QCOMPARE(iface->text(QAccessible::Name), shownText);
        QCOMPARE(toggle->shownIcon(), icon);
        // A longer label while chosen is given the room it needs.
        QCOMPARE(toggle->sizeHint().width() > offWidth, shownText.size() > 5);
    }
};

VELMORA_TEST(TestChoiceAccessibility)
#include "tst_choice_accessibility.moc"
