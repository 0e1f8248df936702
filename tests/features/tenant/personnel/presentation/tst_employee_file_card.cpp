/*
 * Builds the employee card from fixture JSON and checks it from the outside: its shown texts, its
 * accessible button, the signals it sends and its animated highlight. Rows of changes are laid
 * over a base employee by fileCardEmployee(), turned into an EmployeeModel and handed to a fresh
 * card, whose parts are then found by object name. The tests on pressing, the menu and the
 * highlight put the card in an active or exposed window first, since focus and pointer events
 * depend on one. The tests share the theme applied in initTestCase() and no card or window.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "features/tenant/personnel/presentation/employee_file_card.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/token_label.h"
#include "shown_contrast.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Lays the changes over the base employee e-1. insert() replaces a value already there, so a row
// names just the fields it cares about and the others keep the fixture's values.
QJsonObject fileCardEmployee(const QJsonObject& changes)
{
    QJsonObject json = company_operations_fixtures::employee(u"e-1"_s);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

QString fileCardText(const QWidget& card, const QString& name)
{
    if (auto* tile = card.findChild<AccentIconTile*>(name))
        return tile->letter();
    auto* label = card.findChild<QLabel*>(name);
    return label ? label->text() : u"<none>"_s;
}

} // namespace

// The employee's card on the personnel grid: what it shows, how it is pressed, its menu and
// its highlight.
class TestEmployeeFileCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void showsTheEmployee_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<QStringList>("texts"); // initials, status, office, e-mail, footer
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("accessibleName");
        // Null is stored under its key, whereas inserting an Undefined value would remove the key.
        // The rows below therefore test fields that are present but null.
        const QJsonValue none(QJsonValue::Null);
        // Initials are the first letters of the first two words in the case they were typed: "ayşe
        // nur kaya" gives "an", and the third word is left out.
        QTest::newRow("lower-case name, password changed")
            << QJsonObject{{u"full_name"_s, u"ayşe nur kaya"_s},
                           {u"email"_s, u"ayse@example.com"_s},
                           {u"temporary_password"_s, u"Gecici.1"_s}}
            << false
            << QStringList{u"an"_s, u"Aktif"_s, u"Merkez ofis"_s, u"ayse@example.com"_s,
                           u"Personel dosyasını aç"_s}
            << u"Aktif Şifre"_s << u"ayşe nur kaya, personel dosyasını aç"_s;
        // Outer spaces do not count towards the initials, so "  Mehmet  " gives "M", yet the
        // accessible name keeps the spaces as stored. With a null user_id no badge is expected.
        QTest::newRow("one word, left, no office or e-mail, no login")
            << QJsonObject{{u"full_name"_s, u"  Mehmet  "_s},
                           {u"status"_s, u"LEFT"_s},
                           {u"office_name"_s, none},
                           {u"email"_s, none},
                           {u"user_id"_s, none}}
            << false
            << QStringList{u"M"_s, u"İşten ayrıldı"_s, u"Şirket geneli"_s,
                           u"E-posta tanımlanmamış"_s, u"Personel dosyasını aç"_s}
            << QString() << u"  Mehmet  , personel dosyasını aç"_s;
        // A run of spaces counts as one gap: "Can   Demir Ak" gives "CD". must_change_password
        // together with a temporary password asks for the "Geçici Şifre" badge.
        QTest::newRow("on leave, first login pending")
            << QJsonObject{{u"full_name"_s, u"Can   Demir Ak"_s},
                           {u"status"_s, u"ON_LEAVE"_s},
                           {u"must_change_password"_s, true},
                           {u"temporary_password"_s, u"Gecici.1"_s}}
            << false
            << QStringList{u"CD"_s, u"İzinli"_s, u"Merkez ofis"_s, u"E-posta tanımlanmamış"_s,
                           u"Personel dosyasını aç"_s}
            << u"Geçici Şifre"_s << u"Can   Demir Ak, personel dosyasını aç"_s;
        // The archived state comes from the constructor's flag, not from the JSON. It replaces the
        // status text and turns both the footer and the accessible name into the restore action.
        QTest::newRow("archived") << QJsonObject{{u"full_name"_s, u"İsmail Yıldız"_s}} << true
                                  << QStringList{u"İY"_s, u"Arşivde"_s, u"Merkez ofis"_s,
                                                 u"E-posta tanımlanmamış"_s, u"Geri yükle"_s}
                                  << QString() << u"İsmail Yıldız, geri yükle"_s;
        // must_change_password is set as in the on-leave row, but the row adds no temporary
        // password, and then no badge is expected.
        QTest::newRow("listed, first login pending, no password sent")
            << QJsonObject{{u"full_name"_s, u"Elif Şahin"_s}, {u"must_change_password"_s, true}}
            << false
            << QStringList{u"EŞ"_s, u"Aktif"_s, u"Merkez ofis"_s, u"E-posta tanımlanmamış"_s,
                           u"Personel dosyasını aç"_s}
            << QString() << u"Elif Şahin, personel dosyasını aç"_s;
    }
    void showsTheEmployee()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(bool, archived);
        QFETCH(QStringList, texts);
        QFETCH(QString, badge);
        QFETCH(QString, accessibleName);
        EmployeeFileCard card(EmployeeModel::fromJson(fileCardEmployee(changes)), archived);
        // The order here must match that of the texts column, because the two lists are compared
        // index by index.
        const QStringList shown{fileCardText(card, u"employeeCardInitials"_s),
                                fileCardText(card, u"employeeCardStatus"_s),
                                fileCardText(card, u"employeeCardOffice"_s),
                                fileCardText(card, u"employeeCardEmail"_s),
                                fileCardText(card, u"employeeCardFooter"_s)};
        QCOMPARE(shown, texts);
        // A card without a login chip reads as a null string, which is what the rows without a
        // badge hold. The tone is looked at just when there is a chip.
        auto* chip = card.findChild<StatusChip*>(u"employeeCardLogin"_s);
        QCOMPARE(chip ? chip->label() : QString(), badge);
        if (chip)
            QCOMPARE(chip->tone(),
                     badge == u"Geçici Şifre"_s ? StatusTone::warning : StatusTone::positive);
        // The card's panel is the button a screen reader reads.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(card.surface());
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), accessibleName);
        // An archived card has no menu button at all, rather than a hidden or disabled one.
        QCOMPARE(bool(card.findChild<QAbstractButton*>(u"employeeCardMenuButton"_s)), !archived);
        // The initials in a circular avatar, read at 4.5:1 on its fill.
        card.resize(320, card.sizeHint().height());
        card.show();
        auto* avatar = card.findChild<AccentIconTile*>(u"employeeCardInitials"_s);
        QVERIFY(avatar);
        QVERIFY(showsFilledCircle(avatar));
        const ShownContrast seen = shownContrast(avatar);
        // On failure the message names the ink and ground colours, so a theme change that lowers
        // the contrast can be traced to its pair.
        QVERIFY2(seen.ratio >= kReadableContrast,
                 qPrintable(seen.ink.name() + u" on "_s + seen.ground.name()));
    }

    // A press anywhere, Enter or Space opens; the menu's button does not.
    void opens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on the name") << u"click"_s;
        QTest::newRow("enter") << u"enter"_s;
        QTest::newRow("return") << u"return"_s;
        QTest::newRow("space") << u"space"_s;
    }
    void opens()
    {
        QFETCH(QString, how);
        // The window owns the card through the parent link, so the card goes with it at the end of
        // the test and is not deleted by hand.
        QWidget window;
        auto* card = new EmployeeFileCard(
            EmployeeModel::fromJson(company_operations_fixtures::employee(u"e-7"_s)), false,
            &window);
        card->resize(320, 280);
        window.show();
        // Keyboard focus belongs to the active window, so without this focusWidget() might not
        // reach the card's surface for the key rows.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy opened(card, &EmployeeFileCard::opened);
        QSignalSpy archived(card, &EmployeeFileCard::archiveRequested);
        card->setFocus();
        if (how == u"click") {
            auto* name = card->findChild<QLabel*>(u"employeeCardName"_s);
            // The click goes to the native window at the label's centre, so Qt itself decides
            // which widget receives it, as with a real pointer. Sent straight to the label, it
            // would skip that choice.
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                              name->mapTo(&window, name->rect().center()));
        } else {
            // Focus given to the card must arrive at its surface(). Activation can come late,
            // hence the retry before the key is sent.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(card->surface()));
            // Qt gives the keypad's Enter and the main Return key separate codes, so each has a
            // row of its own.
            QTest::keyClick(QApplication::focusWidget(), how == u"enter"    ? Qt::Key_Enter
                                                         : how == u"return" ? Qt::Key_Return
                                                                            : Qt::Key_Space);
        }
        QTRY_COMPARE(opened.size(), 1);
        // The signal carries the whole model as its first argument, and the id shows that it is
        // this card's employee.
        QCOMPARE(opened.first().first().value<EmployeeModel>().id, u"e-7"_s);
        QCOMPARE(archived.size(), 0);
    }

    void menu_offersArchiveAlone()
    {
        QWidget window;
        auto* card = new EmployeeFileCard(
            EmployeeModel::fromJson(company_operations_fixtures::employee(u"e-7"_s)), false,
            &window);
        card->resize(320, 280);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy opened(card, &EmployeeFileCard::opened);
        QSignalSpy archived(card, &EmployeeFileCard::archiveRequested);
        auto* menuButton = card->findChild<QAbstractButton*>(u"employeeCardMenuButton"_s);
        QCOMPARE(menuButton->toolTip(), u"Diğer işlemler"_s);
        // The button's top left corner is mapped into the card's coordinates, so the check covers
        // its whole rectangle at a card size of 320 by 280.
        QVERIFY(
            card->rect().contains(QRect(menuButton->mapTo(card, QPoint()), menuButton->size())));
        QTest::mouseClick(menuButton, Qt::LeftButton);
        // The menu is looked up after the click and among the card's descendants, so it may be
        // created on demand but must belong to the card.
        auto* menu = card->findChild<QMenu*>(u"employeeCardMenu"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QStringList entries;
        // A separator is an action too and would add an empty entry, so the comparison below also
        // rules out separators.
        for (const QAction* action : menu->actions())
            entries.append(action->text());
        QCOMPARE(entries, QStringList{u"Arşive kaldır"_s});
        // trigger() runs the action without a pointer and does not close the popup, so the menu is
        // closed by hand.
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(archived.size(), 1);
        // The press on the menu's button must not reach the card beneath it and open the file as
        // well.
        QCOMPARE(opened.size(), 0);
    }

    // Hover and focus each highlight the card, animated over its 140 ms; the footer takes the
    // accent meanwhile.
    void highlight_data()
    {
        QTest::addColumn<bool>("byFocus");
        QTest::newRow("hover") << false;
        QTest::newRow("focus") << true;
    }
    void highlight()
    {
        QFETCH(bool, byFocus);
        QWidget window;
        auto* card = new EmployeeFileCard(
            EmployeeModel::fromJson(company_operations_fixtures::employee(u"e-7"_s)), false,
            &window);
        // Holds the focus while the card is at rest. Created after the card, it follows it in the
        // tab order, so Tab from here wraps round to the card. At y 300 it lies below the card,
        // which ends at 280.
        auto* other = new QPushButton(u"x"_s, &window);
        other->move(0, 300);
        card->resize(320, 280);
        window.resize(400, 400);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        // The pointer away from the card, wherever the platform left it (a move to where it
        // already is would be no move).
        QTest::mouseMove(window.windowHandle(), QPoint(380, 380));
        QTest::mouseMove(window.windowHandle(), QPoint(390, 390));
        auto* footer = card->findChild<TokenLabel*>(u"employeeCardFooter"_s);
        QVERIFY(!card->isHighlighted());
        // Showing the window may have started a highlight under the pointer, so the value gets
        // time to fade back to zero.
        QTRY_COMPARE(card->highlight(), 0.0);
        QCOMPARE(footer->role(), TokenLabel::Role::Primary);

        QElapsedTimer clock;
        // Started before the input, so the time measured covers the whole animation.
        clock.start();
        if (byFocus)
            QTest::keyClick(other, Qt::Key_Tab);
        else
            QTest::mouseMove(window.windowHandle(), card->rect().center());
        QTRY_VERIFY(card->isHighlighted());
        QCOMPARE(footer->role(), TokenLabel::Role::Accent);
        // The state and the footer's role switch at once while highlight() is still on its way
        // from 0 to 1. A card that jumped to its end value would fail here.
        QVERIFY(card->highlight() < 1.0);
        QTRY_COMPARE(card->highlight(), 1.0);
        // Ten milliseconds are allowed for timer rounding: with a duration of 140 ms, 130 ms are
        // enough.
        QVERIFY2(clock.elapsed() >= EmployeeFileCard::kHighlightMs - 10,
                 qPrintable(QString::number(clock.elapsed())));

        if (byFocus)
            other->setFocus();
        else
            QTest::mouseMove(window.windowHandle(), QPoint(390, 390));
        // The footer returns to its resting role as soon as the state flips, without waiting for
        // the fade to reach zero.
        QTRY_VERIFY(!card->isHighlighted());
        QCOMPARE(footer->role(), TokenLabel::Role::Primary);
        QTRY_COMPARE(card->highlight(), 0.0);
    }
};

VELMORA_TEST(TestEmployeeFileCard)
#include "tst_employee_file_card.moc"
