/*
 * Builds an employee profile panel from JSON records and checks what it shows: how its four groups
 * and its header move with the width, the masking of the identity number and IBAN, the avatar's
 * initials, and the login state. Every record starts from one shared fixture and goes through the
 * model's own JSON parser, so a case is described by JSON keys and not by model fields. The theme
 * belongs to the whole application: it is applied before the first panel is built, and the test
 * that switches it applies the default again at its end.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "features/tenant/personnel/presentation/employee_profile_panel.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"
#include "shown_contrast.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The changes are written last, so they win over both the shared fixture and the three values set
// here. A JSON null passed as a change stays in the record as a null, which the parser sees
// differently from a key left out.
EmployeeModel profilePanelEmployee(const QJsonObject& changes = {})
{
    QJsonObject json = company_operations_fixtures::employee(u"e-1"_s);
    // Three lower-case words on purpose: the avatar test expects "AN", so only the first two words
    // count and their initials are upper-cased.
    json.insert(u"full_name"_s, u"ayşe nur kaya"_s);
    json.insert(u"tc_identity_number"_s, u"12345678901"_s);
    json.insert(u"iban"_s, u"TR330006100519786457841326"_s);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return EmployeeModel::fromJson(json);
}

// Gathers the text of each TokenLabel below the panel, hidden ones included; text drawn by other
// kinds of widget is not in the list.
QStringList profilePanelTexts(const QWidget& panel)
{
    QStringList texts;
    for (const TokenLabel* label : panel.findChildren<TokenLabel*>())
        texts.append(label->text());
    return texts;
}

} // namespace

class TestEmployeeProfilePanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void arrangesByWidth_data()
    {
        // The rows stand on both sides of each limit: 1050 is the first width with four groups in
        // a line and the actions beside the header, 680 the first with two groups.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("perLine");
        QTest::addColumn<bool>("beside");
        QTest::newRow("wide") << 1050 << 4 << true;
        QTest::newRow("just under wide") << 1049 << 2 << false;
        QTest::newRow("middle") << 680 << 2 << false;
        QTest::newRow("narrow") << 679 << 1 << false;
    }
    void arrangesByWidth()
    {
        QFETCH(int, width);
        QFETCH(int, perLine);
        QFETCH(bool, beside);
        auto* actions = new QWidget;
        EmployeeProfilePanel panel(profilePanelEmployee(), actions);
        panel.resize(width, 1400);
        panel.show();
        // Polled because the new arrangement may follow the resize and show only once events have
        // run.
        QTRY_COMPARE(panel.groupsPerLine(), perLine);
        QCOMPARE(panel.actionsBesideHeader(), beside);
        const auto groups = panel.findChildren<QWidget*>(u"employeeProfileGroup"_s);
        QCOMPARE(groups.size(), 4);
        // With two per line, groups 0 and 1 share a top and group 2 starts below group 0. With one
        // per line, group 0 is compared with itself and only the check below says anything.
        QTRY_COMPARE(groups.at(0)->geometry().top(), groups.at(perLine - 1)->geometry().top());
        // Four per line leaves no fifth group, so groups.at(4) would be out of range.
        if (perLine < 4)
            QVERIFY(groups.at(perLine)->geometry().top() > groups.at(0)->geometry().bottom());
        auto* identity = panel.findChild<QWidget*>(u"employeeProfileIdentity"_s);
        if (beside) {
            QCOMPARE(identity->width(), 280);
            QCOMPARE(actions->geometry().top(), identity->geometry().top());
        } else {
            QVERIFY(actions->geometry().top() > identity->geometry().bottom());
        }
    }

    void showsTheMaskedFile()
    {
        EmployeeProfilePanel panel(profilePanelEmployee(), nullptr);
        const QStringList texts = profilePanelTexts(panel);
        // Seven stars and the last four of the eleven digits.
        QVERIFY(texts.contains(u"*******8901"_s));
        // The first six and last four characters stay. The 16 between them are shown as 12 stars,
        // so the mask does not follow the length of what it hides.
        QVERIFY(texts.contains(u"TR3300 **** **** **** 1326"_s));
        // Joining the texts also finds a number inside a longer label, where the list's own
        // contains() matches whole entries only. The bar keeps two neighbouring labels from
        // forming a match together.
        QVERIFY(!texts.join(u'|').contains(u"12345678901"_s));
        QVERIFY(!texts.join(u'|').contains(u"TR330006100519786457841326"_s));
    }

    // The header's initials in a circular avatar, read at 4.5:1 on its fill, in both themes.
    void header_showsTheInitialsInACircularAvatar_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::newRow("light") << ThemeMode::Light;
        QTest::newRow("dark") << ThemeMode::Dark;
    }
    void header_showsTheInitialsInACircularAvatar()
    {
        QFETCH(ThemeMode, mode);
        // The theme is set before the panel is built, so the panel takes its colours from this
        // mode from the start.
        applyThemeForTest(mode);
        EmployeeProfilePanel panel(profilePanelEmployee(), nullptr);
        panel.resize(1050, 900);
        panel.show();
        auto* avatar = panel.findChild<AccentIconTile*>(u"employeeProfileAvatar"_s);
        QVERIFY(avatar);
        QCOMPARE(avatar->letter(), u"AN"_s);
        QCOMPARE(avatar->accessibleName(), u"Baş harfler AN"_s);
        QVERIFY(showsFilledCircle(avatar));
        const ShownContrast seen = shownContrast(avatar);
        QVERIFY2(seen.ratio >= kReadableContrast,
                 qPrintable(seen.ink.name() + u" on "_s + seen.ground.name()));
        // The next row and the tests after this one share the application's theme.
        applyThemeForTest();
    }

    void loginState_data()
    {
        // The rows separate three inputs: the status alone decides the status text, the pending
        // change alone decides the chip, and the password sent changes neither. "left" shows that
        // leaving the job does not alter the login text.
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("mustChange");
        QTest::addColumn<bool>("passwordSent");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("loginText");
        QTest::addColumn<int>("tone");
        QTest::newRow("waiting") << u"ACTIVE"_s << true << true << u"Aktif personel"_s
                                 << u"İlk giriş bekleniyor"_s << int(StatusTone::warning);
        QTest::newRow("active") << u"ACTIVE"_s << false << true << u"Aktif personel"_s
                                << u"Hesap aktif"_s << int(StatusTone::positive);
        QTest::newRow("waiting, no password sent")
            << u"ACTIVE"_s << true << false << u"Aktif personel"_s << u"İlk giriş bekleniyor"_s
            << int(StatusTone::warning);
        QTest::newRow("left") << u"LEFT"_s << false << true << u"İşten ayrılmış"_s
                              << u"Hesap aktif"_s << int(StatusTone::positive);
    }
    void loginState()
    {
        QFETCH(QString, status);
        QFETCH(bool, mustChange);
        QFETCH(bool, passwordSent);
        QFETCH(QString, statusText);
        QFETCH(QString, loginText);
        QFETCH(int, tone);
        // Without a password the key is still sent, holding a JSON null.
        EmployeeProfilePanel panel(
            profilePanelEmployee({{u"status"_s, status},
                                  {u"must_change_password"_s, mustChange},
                                  {u"temporary_password"_s,
                                   passwordSent ? QJsonValue(u"Gecici.1"_s) : QJsonValue()}}),
            nullptr);
        QCOMPARE(panel.findChild<TokenLabel*>(u"employeeProfileStatus"_s)->text(), statusText);
        auto* state = panel.findChild<StatusChip*>(u"employeeLoginState"_s);
        QCOMPARE(state->label(), loginText);
        QCOMPARE(int(state->tone()), tone);
        // The box calls for attention exactly while a password that came with the record is
        // still to be changed.
        auto* box = panel.findChild<QWidget*>(u"employeeLoginBox"_s);
        // Of the four rows only "waiting" has both conditions true, so it alone expects the
        // attention look.
        QCOMPARE(box->property("attention").toBool(), mustChange && passwordSent);
        // The property alone would not show on screen, so the warning colour, written as #rrggbb,
        // must also be in the box's style sheet.
        QCOMPARE(box->styleSheet().contains(QColor(kWarningToneRgb).name()),
                 mustChange && passwordSent);
    }
};

VELMORA_TEST(TestEmployeeProfilePanel)
#include "tst_employee_profile_panel.moc"
