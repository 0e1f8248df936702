/*
 * Works the resident form and the person card in a test window and checks what they send, what
 * their futures return and what stays on screen. A typical case puts its answers on the fixture's
 * repo, opens a dialog, fills and clicks widgets found by object name, waits for the future and
 * then reads the recorded requests. Expected times rest on two fixed points: the fixture's clock
 * gives the present moment, and initMain sets the zone from which the expected UTC values are
 * worked out.
 */
#include "../../model_fixtures.h"
#include "core/time/manual_timer_factory.h"
#include "features/tenant/register/presentation/person_detail_dialog.h"
#include "features/tenant/register/presentation/resident_form.h"
#include "register_dialog_fixture.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/switch_row.h"
#include "test_registry.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QJsonArray>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kPeople = u"/properties/people"_s;

UnitDirectoryModel unitNumbered(const QString& id, const QString& number)
{
    QJsonObject json = fixtures::directoryUnit();
    json.insert(u"id"_s, id);
    json.insert(u"unit_number"_s, number);
    return UnitDirectoryModel::fromJson(json);
}

// Replaces the fixture's relations with a single one, so the card has exactly one row to end; the
// tests reach it as relation-r-1. `startsAt` is an ISO text in UTC and also decides the earliest
// day on which the relation may end.
PersonModel personWith(const QString& relationType, const QString& startsAt)
{
    QJsonObject relation = fixtures::relation(relationType);
    relation.insert(u"starts_at"_s, startsAt);
    QJsonObject json = fixtures::person();
    json.insert(u"relations"_s, QJsonArray{relation});
    return PersonModel::fromJson(json);
}

// The service's answer to a registration. The password decides the path after saving: null lets
// the form finish at once, while a text first opens the credential dialog and holds the result
// back until it is confirmed.
QJsonObject created(const QJsonValue& password)
{
    return {{u"id"_s, u"pe-7"_s},
            {u"full_name"_s, u"Ayşe Kaya"_s},
            {u"temporary_password"_s, password}};
}

struct ResidentFixture : RegisterDialogFixture {
    QFuture<std::optional<ResidentCreated>> result;

    // The default single unit keeps the unit choice off the form; two units bring it up. `timers`
    // lets a test move the clipboard's expiry by hand instead of waiting a minute.
    void open(bool owner, QList<UnitDirectoryModel> units = {unitNumbered(u"u-1"_s, u"12"_s)},
              std::optional<PersonModel> person = std::nullopt, TimerFactory* timers = nullptr)
    {
        result =
            showResidentForm(&window, properties, units, owner, clock(), std::move(person), timers);
    }
    ResidentForm* form() const { return findNamed<ResidentForm>(&window, u"residentForm"_s); }
    void fillNewPerson()
    {
        field(u"firstNameField"_s)->setText(u"  Ayşe "_s);
        field(u"lastNameField"_s)->setText(u"Kaya"_s);
        field(u"emailField"_s)->setText(u" AYSE.Kaya@Example.com "_s);
    }
    // Gives an empty object unless exactly one POST was made, so both a missing and a doubled
    // request fail in the caller's comparisons, where value() then returns undefined.
    QJsonObject sentBody()
    {
        const auto posts = requests("POST", kPeople);
        return posts.size() == 1 ? bodyOf(posts.first()) : QJsonObject();
    }
};

// Every message the program logs while it lives.
class LogCapture {
public:
    // The list is cleared before the handler goes in, so lines from an earlier capture are not
    // counted. Since the list is static, only one capture may live at a time: a second would wipe
    // the lines of the first.
    LogCapture() { s_lines.clear(), m_previous = qInstallMessageHandler(&LogCapture::record); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    Q_DISABLE_COPY_MOVE(LogCapture)

    static const QStringList& lines() { return s_lines; }

private:
    // Static because qInstallMessageHandler takes a plain function pointer without an object; for
    // the same reason the list it fills is static. Messages are kept but not passed on to the
    // previous handler.
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        s_lines.append(message);
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// Whether any file below `folder` holds `text`.
bool anyFileHolds(const QString& folder, const QString& text)
{
    // Hidden files are asked for explicitly, as the iterator skips them otherwise, and subfolders
    // are entered too. A folder that does not exist yields no files, so the answer is then false.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            return true;
    }
    return false;
}

} // namespace

class TestResidentDialogs : public QObject {
    Q_OBJECT

public:
    // Three hours ahead of UTC without summer time, written so that it needs no zone data.
    static void initMain() { qputenv("TZ", "<+03>-3"); }

private slots:
    void initTestCase() { applyThemeForTest(); }

    // `occupies` is what must be sent, not what is clicked: a tenant counts as occupying without
    // being asked, an owner only after flipping the switch. The occupancy type follows `owner`
    // alone, so the owner living elsewhere still sends OWNER_OCCUPIED, together with occupies_unit
    // false.
    void newPerson_sendsTheRelationOfItsKind_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<bool>("flipSwitch");
        QTest::addColumn<bool>("occupies");
        QTest::addColumn<QString>("occupancyType");
        QTest::newRow("tenant") << false << false << true << u"TENANT"_s;
        QTest::newRow("owner elsewhere") << true << false << false << u"OWNER_OCCUPIED"_s;
        QTest::newRow("owner living there") << true << true << true << u"OWNER_OCCUPIED"_s;
    }

    void newPerson_sendsTheRelationOfItsKind()
    {
        QFETCH(bool, owner);
        QFETCH(bool, flipSwitch);
        QFETCH(bool, occupies);
        QFETCH(QString, occupancyType);
        ResidentFixture f;
        f.repo.answer("POST", kPeople, created(QJsonValue::Null), 201);
        f.open(owner);
        QVERIFY(f.shows(owner ? u"Ev sahibi ekle"_s : u"Kiracı ekle"_s));
        QVERIFY(f.shows(u"Lale Sitesi · Daire 12"_s));
        QVERIFY(!f.window.findChild<QWidget*>(u"unitField"_s)); // a single unit needs no choice
        auto* occupiesSwitch = f.window.findChild<SwitchRow*>(u"occupiesSwitch"_s);
        QCOMPARE(occupiesSwitch != nullptr, owner);
        if (owner) {
            QVERIFY(!occupiesSwitch->isOn());
            if (flipSwitch)
                occupiesSwitch->toggle()->click();
        }
        f.fillNewPerson();
        f.click(u"saveButton"_s);
        QTRY_VERIFY(f.result.isFinished());
        QVERIFY(f.result.result());
        QCOMPARE(f.result.result()->fullName, u"Ayşe Kaya"_s);
        QCOMPARE(f.openDialogs(), 0); // no password, no credential dialog

        const QJsonObject body = f.sentBody();
        QCOMPARE(body.value(u"tenant_id"_s), QJsonValue(kRegisterCompany));
        QCOMPARE(body.value(u"unit_id"_s), QJsonValue(u"u-1"_s));
        QCOMPARE(body.value(u"first_name"_s), QJsonValue(u"Ayşe"_s));
        // A key left out would give undefined, for which isNull() is false, so this demands that
        // the key is present with an explicit null.
        QVERIFY(body.value(u"middle_name"_s).isNull());
        QCOMPARE(body.value(u"email"_s), QJsonValue(u"ayse.kaya@example.com"_s));
        QVERIFY(body.value(u"phone_e164"_s).isNull());
        QCOMPARE(body.value(u"is_title_owner"_s), QJsonValue(owner));
        QCOMPARE(body.value(u"occupies_unit"_s), QJsonValue(occupies));
        QCOMPARE(body.value(u"occupancy_type"_s), QJsonValue(occupancyType));
        QCOMPARE(body.value(u"create_resident_account"_s), QJsonValue(true));
        const QDateTime startsAt =
            QDateTime::fromString(body.value(u"starts_at"_s).toString(), Qt::ISODateWithMs);
        QCOMPARE(startsAt, f.now);
        // The comparison above looks at the moment only and would accept the same time written
        // with +03:00; this line pins the text to UTC.
        QVERIFY(body.value(u"starts_at"_s).toString().endsWith(u'Z'));
    }

    void aPickedStartDay_isSentAsThatDaysStart_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QString>("title");
        QTest::newRow("owner") << true << u"Sahiplik başlangıç tarihi"_s;
        QTest::newRow("tenant") << false << u"Taşınma tarihi"_s;
    }
    void aPickedStartDay_isSentAsThatDaysStart()
    {
        QFETCH(bool, owner);
        QFETCH(QString, title);
        ResidentFixture f;
        f.repo.answer("POST", kPeople, created(QJsonValue::Null), 201);
        f.open(owner);
        f.click(u"startDateField"_s);
        auto* calendar = findNamed<QCalendarWidget>(&f.window, u"datePickerCalendar"_s);
        QVERIFY(calendar);
        QVERIFY(f.shows(title));
        calendar->setSelectedDate(QDate(2024, 6, 10));
        f.click(u"datePickerChoose"_s);
        QTRY_VERIFY(!f.window.findChild<QCalendarWidget*>(u"datePickerCalendar"_s));
        f.fillNewPerson();
        f.click(u"saveButton"_s);
        QTRY_VERIFY(f.result.isFinished());
        // Midnight of June 10 in a zone three hours ahead of UTC, whatever the time of opening.
        const QDateTime startsAt =
            QDateTime::fromString(f.sentBody().value(u"starts_at"_s).toString(), Qt::ISODateWithMs);
        // 00:00 on 10 June minus three hours is 21:00 on 9 June, so the UTC date lies one day
        // before the picked one.
        QCOMPARE(startsAt.toUTC(), QDateTime(QDate(2024, 6, 9), QTime(21, 0), Qt::UTC));
    }

    // Two saves on one form. The first, with the account box still ticked, must stop at the
    // missing email; the second, with the box unticked, must pass without it. The last name stays
    // empty throughout, so it is not required either.
    void withoutAnAccount_theEmailIsOptional()
    {
        ResidentFixture f;
        f.repo.answer("POST", kPeople, created(QJsonValue::Null), 201);
        f.open(false, {unitNumbered(u"u-1"_s, u"12"_s), unitNumbered(u"u-2"_s, u"14"_s)});
        f.field(u"firstNameField"_s)->setText(u"Ayşe"_s);
        f.form()->save();
        QCOMPARE(f.field(u"emailField"_s)->errorText(),
                 std::optional(u"E-posta adresi zorunludur"_s));
        QVERIFY(f.repo.settle());
        QVERIFY(f.requests("POST", kPeople).isEmpty());

        findNamed<QCheckBox>(&f.window, u"createAccount"_s)->click();
        // The leading 0 and the spaces are dropped and +90 is put in front: 0532 123 45 67 goes
        // out as +905321234567.
        f.field(u"phoneField"_s)->setText(u"0532 123 45 67"_s);
        auto* unit = findNamed<AppDropdownFormField>(&f.window, u"unitField"_s);
        QCOMPARE(unit->count(), 2);
        unit->setCurrentIndex(1);
        f.form()->save();
        QTRY_VERIFY(f.result.isFinished());
        const QJsonObject body = f.sentBody();
        QCOMPARE(body.value(u"create_resident_account"_s), QJsonValue(false));
        QVERIFY(body.value(u"email"_s).isNull());
        QCOMPARE(body.value(u"phone_e164"_s), QJsonValue(u"+905321234567"_s));
        QCOMPARE(body.value(u"unit_id"_s), QJsonValue(u"u-2"_s));
    }

    // Follows one password through screen, clipboard, result, log and files. The order matters:
    // the dialog is confirmed, the clipboard has expired and the fixture is gone before log and
    // files are searched, so traces left by these steps are found too.
    void aTemporaryPassword_isShownOnce_andNeverLoggedOrStored()
    {
        const QString canary = u"Kanarya-7391-Gecici"_s;
        LogCapture log;
        // Declared outside the block because the form is given a pointer to it; it must outlive
        // the fixture and its widgets.
        ManualTimerFactory clipboardTimers;
        {
            ResidentFixture f;
            f.repo.answer("POST", kPeople, created(canary), 201);
            f.open(false, {unitNumbered(u"u-1"_s, u"12"_s)}, std::nullopt, &clipboardTimers);
            f.fillNewPerson();
            f.click(u"saveButton"_s);
            QTRY_VERIFY(f.shows(u"Geçici giriş bilgisi hazır"_s));
            QVERIFY(f.shows(u"Ayşe Kaya ilk girişte kendi kalıcı şifresini belirlemelidir."_s));
            QCOMPARE(findNamed<QLabel>(&f.window, u"temporaryPassword"_s)->text(), canary);
            // Only "Bilgiyi teslim aldım" closes it; the form's result waits for it.
            f.pressEscape();
            f.tapOutside();
            QVERIFY(f.repo.settle());
            QVERIFY(f.shows(u"Geçici giriş bilgisi hazır"_s));
            QVERIFY(!f.result.isFinished());

            f.click(u"copyPassword"_s);
            const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
            QCOMPARE(copied->text(), canary);
            // Clipboard managers that know this hint, such as the one in KDE, keep an entry marked
            // "secret" out of their history.
            QCOMPARE(copied->data(u"x-kde-passwordManagerHint"_s), QByteArray("secret"));

            f.click(u"credentialDone"_s);
            QTRY_VERIFY(f.result.isFinished());
            QVERIFY(f.result.result());
            QCOMPARE(f.result.result()->fullName, u"Ayşe Kaya"_s);
            QVERIFY(!f.result.result()->temporaryPassword); // it stayed in the dialog
            QTRY_VERIFY(!f.window.findChild<QWidget*>(u"temporaryPassword"_s));

            // A minute later the clipboard no longer holds it.
            clipboardTimers.advance(std::chrono::seconds(59));
            // 59 seconds and then one more bracket the limit from both sides: still there at 59,
            // gone at 60. An earlier or a later expiry fails one of the two checks.
            QCOMPARE(QGuiApplication::clipboard()->text(), canary);
            clipboardTimers.advance(std::chrono::seconds(1));
            QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        }
        // Writes pending settings to disk, so that the file search below sees values that were so
        // far only in memory.
        QSettings().sync();
        for (const QString& line : LogCapture::lines())
            QVERIFY2(!line.contains(canary), qPrintable(line));
        for (const auto location :
             {QStandardPaths::GenericConfigLocation, QStandardPaths::AppConfigLocation,
              QStandardPaths::AppDataLocation}) {
            const QString folder = QStandardPaths::writableLocation(location);
            QVERIFY2(!anyFileHolds(folder, canary), qPrintable(folder));
        }
    }

    // The people are read when the registered-person segment is first chosen, and going back and
    // forth must not read them again.
    void registeredPerson_isReadOnce_andAssigned()
    {
        ResidentFixture f;
        f.repo.answer("GET", kPeople, QJsonArray{fixtures::person()});
        f.repo.answer("POST", kPeople + u"/{id}/assignments"_s, QJsonObject{});
        f.open(true);
        f.click(u"segment-1"_s);
        QTRY_COMPARE(findNamed<AppDropdownFormField>(&f.window, u"personField"_s)->count(), 1);
        QCOMPARE(findNamed<AppDropdownFormField>(&f.window, u"personField"_s)->itemText(0),
                 u"Elif Şahin · elif@example.com"_s);
        f.click(u"segment-0"_s);
        f.click(u"segment-1"_s);
        QCOMPARE(f.requests("GET", kPeople).size(), 1); // read once
        QCOMPARE(f.requests("GET", kPeople).first().query,
                 (QueryPairs{{u"tenant_id"_s, kRegisterCompany}}));

        // Index -1 clears the choice, so the first save must stop at the person error; with the
        // entry chosen again the same form saves.
        findNamed<AppDropdownFormField>(&f.window, u"personField"_s)->setCurrentIndex(-1);
        f.form()->save();
        QVERIFY(findNamed(&f.window, u"personError"_s)->isVisible());
        findNamed<AppDropdownFormField>(&f.window, u"personField"_s)->setCurrentIndex(0);
        f.form()->save();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result()->fullName, u"Elif Şahin"_s);
        const auto posts = f.requests("POST", kPeople + u"/pe-1/assignments"_s);
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = bodyOf(posts.first());
        QCOMPARE(body.value(u"is_title_owner"_s), QJsonValue(true));
        QCOMPARE(body.value(u"occupies_unit"_s), QJsonValue(false));
        QCOMPARE(body.value(u"occupancy_type"_s), QJsonValue(u"OWNER_OCCUPIED"_s));
        QCOMPARE(body.value(u"tenant_id"_s), QJsonValue(kRegisterCompany));
        // Whether to create an account is a question for new people only, so the key must be
        // absent here, not merely false.
        QVERIFY(!body.contains(u"create_resident_account"_s));
    }

    // OWNER ends under ownerships, whereas OWNER_OCCUPIED and TENANT both end under occupancies,
    // and the button text changes with the path. The day, earlier or today, decides how the end
    // time is formed.
    void endingARelation_sendsTheEndOfTheDayOrNow_onTheRelationsPath_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("today");
        QTest::newRow("owner, an earlier day")
            << u"OWNER"_s << u"Sahipliği sonlandır"_s << u"ownerships"_s << false;
        QTest::newRow("owner living there, today")
            << u"OWNER_OCCUPIED"_s << u"Çıkış yapıldı"_s << u"occupancies"_s << true;
        QTest::newRow("tenant, an earlier day")
            << u"TENANT"_s << u"Çıkış yapıldı"_s << u"occupancies"_s << false;
    }

    void endingARelation_sendsTheEndOfTheDayOrNow_onTheRelationsPath()
    {
        QFETCH(QString, type);
        QFETCH(QString, button);
        QFETCH(QString, path);
        QFETCH(bool, today);
        RegisterDialogFixture f;
        const QString endPath = kPeople + u'/' + path + u"/r-1/end"_s;
        f.repo.answer("POST", endPath, QJsonObject{});
        QFuture<bool> changed =
            showPersonDetail(&f.window, f.properties, personWith(type, u"2024-03-01T09:00:00Z"_s),
                             {unitNumbered(u"u-1"_s, u"12"_s)}, f.clock());
        QWidget* row = findNamed(&f.window, u"relation-r-1"_s);
        QVERIFY(row);
        auto* end = row->findChild<QAbstractButton*>(u"endRelation"_s);
        QCOMPARE(end->text(), button);
        end->click();
        auto* calendar = findNamed<QCalendarWidget>(&f.window, u"datePickerCalendar"_s);
        QVERIFY(calendar);
        // The relation starts at 09:00 UTC, 12:00 local, so 1 March is the first selectable day.
        // The last is the clock's own day, which rules out an end on a later day.
        QCOMPARE(calendar->minimumDate(), QDate(2024, 3, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2026, 5, 14));
        calendar->setSelectedDate(today ? QDate(2026, 5, 14) : QDate(2024, 6, 10));
        f.click(u"datePickerChoose"_s);
        QTRY_VERIFY(changed.isFinished());
        QVERIFY(changed.result());

        const auto posts = f.requests("POST", endPath);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().query, (QueryPairs{{u"tenant_id"_s, kRegisterCompany}}));
        // Kept as text because the earlier-day case compares six fractional digits, and QDateTime
        // holds only milliseconds. There 23:59:59.999999 less three hours stays on the same date,
        // 10 June.
        const QString endsAt = bodyOf(posts.first()).value(u"ends_at"_s).toString();
        if (today) {
            // The moment of the opener's clock, not the day's end still to come.
            QCOMPARE(QDateTime::fromString(endsAt, Qt::ISODateWithMs), f.now);
        } else {
            // 23:59:59.999999 in a zone three hours ahead of UTC.
            QCOMPARE(endsAt, u"2024-06-10T20:59:59.999999Z"_s);
        }
    }

    // Saving sends the whole contact, not just the changed fields. An emptied last name goes out
    // as null, the address in lower case, and the untouched phone, shown as 532 123 4567, gets its
    // +90 back.
    void personCard_savesTheContactAsTyped_andKapatChangesNothing()
    {
        RegisterDialogFixture f;
        f.repo.answer("PATCH", kPeople + u"/{id}"_s, QJsonObject{});
        const PersonModel person = PersonModel::fromJson(fixtures::person());
        QFuture<bool> changed = showPersonDetail(&f.window, f.properties, person, {}, f.clock());
        QVERIFY(f.shows(u"Elif Şahin"_s));
        QVERIFY(f.shows(u"Bu kişi için giriş hesabı bulunmuyor."_s));
        QCOMPARE(f.field(u"phoneField"_s)->text(), u"532 123 4567"_s);
        QCOMPARE(findNamed(&f.window, u"relation-r-1"_s)
                     ->findChild<QLabel*>(u"relationSubtitle"_s)
                     ->text(),
                 u"Ev sahibi · Aktif"_s);
        f.field(u"emailField"_s)->setText(u"ELIF@Example.com"_s);
        f.field(u"lastNameField"_s)->setText(QString());
        f.click(u"saveButton"_s);
        QTRY_VERIFY(changed.isFinished());
        QVERIFY(changed.result());
        const auto patches = f.requests("PATCH", kPeople + u"/pe-1"_s);
        QCOMPARE(patches.size(), 1);
        QCOMPARE(bodyOf(patches.first()), (QJsonObject{{u"first_name"_s, u"Elif"_s},
                                                       {u"middle_name"_s, QJsonValue::Null},
                                                       {u"last_name"_s, QJsonValue::Null},
                                                       {u"email"_s, u"elif@example.com"_s},
                                                       {u"phone_e164"_s, u"+905321234567"_s}}));

        // The second card opens on the same window after the first has finished. Its future gives
        // false, which tells the caller that nothing was saved.
        QFuture<bool> closed = showPersonDetail(&f.window, f.properties, person, {}, f.clock());
        f.click(u"closeButton"_s);
        QTRY_VERIFY(closed.isFinished());
        QCOMPARE(closed.result(), false);
    }

    // The card asks for the role, then hands the person over to the resident form. A successful
    // save there must finish the card as well, with true.
    void anotherUnit_asksTheRole_thenAddsThePersonThroughTheResidentForm()
    {
        RegisterDialogFixture f;
        f.repo.answer("POST", kPeople + u"/{id}/assignments"_s, QJsonObject{});
        const PersonModel person = PersonModel::fromJson(fixtures::person());
        QFuture<bool> changed = showPersonDetail(&f.window, f.properties, person,
                                                 {unitNumbered(u"u-3"_s, u"7"_s)}, f.clock());
        // The section's one action, outlined.
        QTRY_VERIFY(f.window.findChild<OutlinedButton*>(u"addToAnotherUnit"_s));
        f.click(u"addToAnotherUnit"_s);
        QVERIFY(f.shows(u"Kişiyi daireye ekle"_s));
        f.click(u"cancelChoice"_s);
        // One dialog is left, the card itself: cancelling the choice closes only the question and
        // keeps the card's future open.
        QTRY_COMPARE(f.openDialogs(), 1);
        QVERIFY(!changed.isFinished());

        f.click(u"addToAnotherUnit"_s);
        f.click(u"chooseTenant"_s);
        QTRY_VERIFY(f.window.findChild<QWidget*>(u"residentForm"_s));
        // The form starts with this one registered person and reads nobody else.
        QCOMPARE(findNamed<SegmentedControl>(&f.window, u"personSource"_s)->currentIndex(), 1);
        QCOMPARE(findNamed<AppDropdownFormField>(&f.window, u"personField"_s)->currentText(),
                 u"Elif Şahin · elif@example.com"_s);
        f.click(u"saveButton"_s);
        QTRY_VERIFY(changed.isFinished());
        QVERIFY(changed.result());
        QVERIFY(f.requests("GET", kPeople).isEmpty());
        const auto posts = f.requests("POST", kPeople + u"/pe-1/assignments"_s);
        QCOMPARE(posts.size(), 1);
        // u-3 is the only unit offered, so it is sent without being chosen.
        QCOMPARE(bodyOf(posts.first()).value(u"unit_id"_s), QJsonValue(u"u-3"_s));
        QCOMPARE(bodyOf(posts.first()).value(u"occupancy_type"_s), QJsonValue(u"TENANT"_s));
        QTRY_COMPARE(f.openDialogs(), 0);
    }
};

VELMORA_TEST(TestResidentDialogs)
#include "tst_resident_dialogs.moc"
