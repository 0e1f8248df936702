/*
 * Runs the shift and assignment calls of the company operations repository against a demo service
 * and checks what it keeps, refuses and shows in the employee calendar. Every test starts from a
 * new service with one signed-in user and one seven-day shift, whose id the assignments share.
 * Writes go through shiftDemoFailure(), which turns an exception into its user message, so success
 * and refusal are compared as plain strings. The effect of a write is then read back through lists
 * and through shiftDays(), which asks the calendar repository rather than the one that wrote.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "demo_service_fixture.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/personnel/domain/shift_rules.h"
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"
#include "test_values.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// A fixed offset of three hours without daylight saving. shiftDemoToday() uses the same offset,
// and the two have to stay equal or the expected days would drift from the planner's.
const QTimeZone kShiftDemoZone(3 * 3600);
// A Marmara employee without a seeded assignment.
const QString kShiftDemoEmployee = u"emp-m-06"_s;

QDate shiftDemoToday()
{
    // Taken from UTC, so the machine's own zone plays no part: at 22:30 UTC on 30 November this
    // already gives 1 December.
    return QDateTime::currentDateTimeUtc().toOffsetFromUtc(3 * 3600).date();
}

// Gives the message a user would read when `call` throws, or the marker "(succeeded)" when it does
// not. Callers have to await inside the lambda, since an error that surfaces after it returns
// would not be caught here.
QString shiftDemoFailure(const std::function<void()>& call)
{
    try {
        call();
    } catch (...) {
        return tenantApiMessage(std::current_exception());
    }
    return u"(succeeded)"_s;
}

} // namespace

// Shifts and assignments on the stand-in: the creates with their checks, the overlap rule on
// creating and on restoring, and the planner's days following the live assignments.
class TestShiftDemoService : public QObject {
    Q_OBJECT

private:
    std::optional<DemoServiceFixture> m_demo;

    // Made anew for each call, because init() replaces the service and with it the client that a
    // stored repository would point to.
    CompanyOperationsRepository repository()
    {
        return CompanyOperationsRepository({&m_demo->client(), kMarmara});
    }
    // The employee's shift days in the week around today.
    QList<QDate> shiftDays()
    {
        const QDate today = shiftDemoToday();
        EmployeeCalendarRepository calendar({&m_demo->client(), kMarmara}, kShiftDemoZone);
        QList<QDate> days;
        // The window is seven days, from midnight three days ago up to midnight four days ahead.
        // Assignments reaching further show only their part inside it, so tests that compare the
        // days keep within this span.
        for (const auto& event : await(calendar.list(
                 kShiftDemoEmployee, QDateTime(today.addDays(-3), QTime(0, 0), kShiftDemoZone),
                 QDateTime(today.addDays(4), QTime(0, 0), kShiftDemoZone)))) {
            // The calendar can hold other kinds of events; only shifts count here. The start is
            // turned into the demo zone before its date is taken, or a shift early in the day
            // could land on the day before.
            if (event.kind == u"SHIFT")
                days.append(event.startsAt.toTimeZone(kShiftDemoZone).date());
        }
        return days;
    }
    // Assigns the shift made by init() to the demo employee. No last day means an open-ended
    // assignment. `id` is written only on success and keeps its old value after a refusal.
    QString assign(const QDate& first, const std::optional<QDate>& last, QString* id = nullptr)
    {
        return shiftDemoFailure([&] {
            const ShiftAssignmentModel made = await(repository().createShiftAssignment(
                ShiftAssignmentDraft({.employeeId = kShiftDemoEmployee,
                                      .shiftId = m_shiftId,
                                      .officeId = std::nullopt,
                                      .startsOn = first,
                                      .endsOn = last})));
            if (id)
                *id = made.id;
        });
    }

    QString m_shiftId;

private slots:
    // Runs before every test function and every data row, so nothing that one row created is there
    // for the next. The sign-in has to come before the first repository call.
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
        shift_rules::ShiftEntry entry;
        entry.name = u"Her gün"_s;
        entry.days = {1, 2, 3, 4, 5, 6, 7};
        const EmployeeShiftModel shift =
            await(repository().createShift(shift_rules::shiftDraft(entry)));
        m_shiftId = shift.id;
        QCOMPARE(shift.name, u"Her gün"_s);
        QCOMPARE(shift.workDays, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        // The entry sets no time, so 09:00 is the default start of a shift entry.
        QCOMPARE(shift.startTime, u"09:00:00"_s);
    }
    void cleanup() { m_demo.reset(); }

    void createShift_refusesWhatTheServiceCannotKeep_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("breakText");
        QTest::addColumn<QString>("message");
        QTest::newRow("one letter")
            << u"a"_s << QList<int>{1} << u"60"_s << u"Vardiya adı en az iki karakter olmalıdır."_s;
        QTest::newRow("no day") << u"Gece"_s << QList<int>{} << u"60"_s
                                << u"En az bir çalışma günü seçin (1-7)."_s;
        // One wrong day spoils the whole list: 1 is valid, 8 is not, and the shift is refused
        // rather than kept with day 1.
        QTest::newRow("day outside the week")
            << u"Gece"_s << QList<int>{1, 8} << u"60"_s << u"En az bir çalışma günü seçin (1-7)."_s;
        QTest::newRow("negative break") << u"Gece"_s << QList<int>{1} << u"-5"_s
                                        << u"Dakika 0 ile 1440 arasında bir tam sayı olmalıdır."_s;
    }
    void createShift_refusesWhatTheServiceCannotKeep()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, days);
        QFETCH(QString, breakText);
        QFETCH(QString, message);
        shift_rules::ShiftEntry entry;
        entry.name = name;
        entry.days = days;
        entry.breakText = breakText;
        // The count before and after shows that a refused shift leaves nothing behind. Drafting
        // happens inside the lambda too, so it does not matter whether the draft or the service
        // refuses.
        const int before = int(await(repository().shifts()).size());
        QCOMPARE(shiftDemoFailure(
                     [&] { await(repository().createShift(shift_rules::shiftDraft(entry))); }),
                 message);
        QCOMPARE(int(await(repository().shifts()).size()), before);
    }

    // The assignment lists with its names, overlapping ones are refused, its days show in the
    // planner while it is live, and restoring checks the overlap again.
    void assignment_overlapsAndThePlannersDays()
    {
        const QDate today = shiftDemoToday();
        QVERIFY(shiftDays().isEmpty());
        QString id;
        QCOMPARE(assign(today.addDays(-1), today.addDays(1), &id), u"(succeeded)"_s);
        const auto listed = await(repository().shiftAssignments());
        // Looked up by id, since the list may hold other assignments besides this one.
        const auto made =
            std::find_if(listed.cbegin(), listed.cend(), [&](const auto& a) { return a.id == id; });
        QVERIFY(made != listed.cend());
        QCOMPARE(made->employeeName, u"Emre Yıldız"_s);
        QCOMPARE(made->shiftName, u"Her gün"_s);
        QVERIFY(!made->officeName);
        QCOMPARE(shiftDays(), (QList<QDate>{today.addDays(-1), today, today.addDays(1)}));

        const QString overlap = u"Bu personelin bu tarihlerde başka bir vardiya ataması var."_s;
        // Both ends of an assignment count as taken. The first one covers yesterday to tomorrow:
        // an open-ended one from tomorrow shares its last day, and one ending yesterday shares its
        // first.
        QCOMPARE(assign(today.addDays(1), std::nullopt), overlap);
        QCOMPARE(assign(today.addDays(-10), today.addDays(-1)), overlap);
        // The start lies inside the existing assignment, yet the answer is about the reversed
        // dates: the order of the dates is reported ahead of the overlap.
        QCOMPARE(assign(today, today.addDays(-2)), u"Bitiş tarihi başlangıçtan önce olamaz."_s);

        // Archiving takes the days out of the planner but keeps the record, which the list returns
        // when asked with `true`.
        await(repository().archive(OperationsSection::ShiftAssignments, id));
        QVERIFY(shiftDays().isEmpty());
        const auto archived = await(repository().shiftAssignments(true));
        QVERIFY(std::any_of(archived.cbegin(), archived.cend(),
                            [&](const auto& a) { return a.id == id; }));

        // A new assignment took the days while the first was archived: it cannot come back.
        QString second;
        QCOMPARE(assign(today, std::nullopt, &second), u"(succeeded)"_s);
        QCOMPARE(shiftDemoFailure(
                     [&] { await(repository().restore(OperationsSection::ShiftAssignments, id)); }),
                 overlap);
        // The second has to be archived first, as it holds today and the days after; restoring the
        // first one before that is what was just refused.
        await(repository().archive(OperationsSection::ShiftAssignments, second));
        await(repository().restore(OperationsSection::ShiftAssignments, id));
        QCOMPARE(shiftDays(), (QList<QDate>{today.addDays(-1), today, today.addDays(1)}));

        // An archived shift gives no days either, and comes back with them.
        await(repository().archive(OperationsSection::EmployeeShifts, m_shiftId));
        QVERIFY(shiftDays().isEmpty());
        await(repository().restore(OperationsSection::EmployeeShifts, m_shiftId));
        QCOMPARE(shiftDays().size(), 3);
    }

    // Each call has one bad reference and is otherwise valid, so the message can only be about
    // that one: first an archived employee with the live shift from init(), then a good employee
    // with a shift id that is answered as not found.
    void assignment_refusesArchivedOrUnknownRecords()
    {
        QCOMPARE(shiftDemoFailure([&] {
                     await(repository().createShiftAssignment(
                         ShiftAssignmentDraft({.employeeId = u"emp-m-09"_s,
                                               .shiftId = m_shiftId,
                                               .officeId = std::nullopt,
                                               .startsOn = shiftDemoToday(),
                                               .endsOn = std::nullopt})));
                 }),
                 u"Arşivlenmiş personele vardiya atanamaz."_s);
        QCOMPARE(shiftDemoFailure([&] {
                     await(repository().createShiftAssignment(
                         ShiftAssignmentDraft({.employeeId = kShiftDemoEmployee,
                                               .shiftId = u"sh-b-gunduz"_s,
                                               .officeId = std::nullopt,
                                               .startsOn = shiftDemoToday(),
                                               .endsOn = std::nullopt})));
                 }),
                 u"Kayıt bulunamadı."_s);
    }
};

VELMORA_GUILESS_TEST(TestShiftDemoService)
#include "tst_shift_demo_service.moc"
