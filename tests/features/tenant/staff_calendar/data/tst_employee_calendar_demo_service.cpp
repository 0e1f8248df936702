/*
 * Drives EmployeeCalendarRepository against a demo service and checks what each write leaves
 * behind. A test starts from a new signed-in fixture, writes through the repository, then lists
 * the calendar again or looks into the fixture's state collections. Refusals are checked by HTTP
 * status and, in places, by the text tenantApiMessage makes of them. Dates are counted from today,
 * so new events fall inside the window the lookups read.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "demo_service_fixture.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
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

// A fixed offset without clock changes. The "+03:00" in the bulk entries below must agree with it,
// or the 18:00 checks on read-back would find nothing.
const QTimeZone kCalendarDemoZone(3 * 3600);

// Takes the date at +03:00, not the machine's: at 22:30 UTC on the 4th it is already 01:30 on the
// 5th there.
QDate calendarDemoToday()
{
    return QDateTime::currentDateTimeUtc().toOffsetFromUtc(3 * 3600).date();
}

} // namespace

// The stand-in's planning calendar seen through the client: changes by revision, bulk planning
// with its clashes, and the overtime workflow with its one payment.
class TestEmployeeCalendarDemoService : public QObject {
    Q_OBJECT

private:
    // Empty outside a test. The helpers dereference it unchecked, so they may run only between
    // init and cleanup.
    std::optional<DemoServiceFixture> m_demo;

    EmployeeCalendarRepository calendar()
    {
        return EmployeeCalendarRepository({&m_demo->client(), kMarmara}, kCalendarDemoZone);
    }

    // Covers midnight twenty days back to midnight twenty days ahead; an event outside that window
    // is invisible to find.
    QList<EmployeeCalendarEvent> monthOf(const QString& employeeId)
    {
        const QDate today = calendarDemoToday();
        return await(calendar().list(employeeId,
                                     QDateTime(today.addDays(-20), QTime(0, 0), kCalendarDemoZone),
                                     QDateTime(today.addDays(20), QTime(0, 0), kCalendarDemoZone)));
    }

    // Lists anew on each call, so the result is the service's present state. Gives the first match
    // in list order, or nothing.
    std::optional<EmployeeCalendarEvent>
    find(const QString& employeeId, const std::function<bool(const EmployeeCalendarEvent&)>& test)
    {
        for (const auto& event : monthOf(employeeId)) {
            if (test(event))
                return event;
        }
        return std::nullopt;
    }

    // Overtime is optional, so its presence is tested before its state is read.
    static bool plannedOvertime(const EmployeeCalendarEvent& event)
    {
        return event.kind == u"EXTRA" && event.overtime && event.overtime->state == u"PLANNED"_s;
    }

private slots:
    // This account may manage the calendar; writes_needTheRightToManage signs in another one over
    // it.
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    void cleanup() { m_demo.reset(); }

    // The same edit is sent twice. If the event was at revision 3, the first save makes it 4 and
    // the second, still carrying 3, gets 409.
    void save_raisesTheRevisionAndRefusesAnOlderOne()
    {
        const auto event = find(u"emp-m-04"_s, [](const auto& e) { return e.revision > 0; });
        // Leaves the test before an empty result is dereferenced.
        QVERIFY(event);
        CalendarEventEdit edit{.kind = event->kind,
                               .title = u"Gece vardiyası"_s,
                               .start = event->startsAt,
                               .end = event->startsAt.addSecs(8 * 3600),
                               .location = u"Merkez ofis"_s,
                               .notes = {},
                               .status = u"CANCELLED"_s,
                               .revision = event->revision,
                               .breakMinutes = 30};
        await(calendar().save(u"emp-m-04"_s, edit, event->id));
        const auto saved = find(u"emp-m-04"_s, [&](const auto& e) { return e.id == event->id; });
        QCOMPARE(saved->revision, event->revision + 1);
        QCOMPARE(saved->status, u"CANCELLED"_s);
        QCOMPARE(saved->title, u"Gece vardiyası"_s);

        const auto stale = awaitFailure<HttpError>(calendar().save(u"emp-m-04"_s, edit, event->id));
        QCOMPARE(stale.status(), 409);
        QCOMPARE(tenantApiMessage(stale),
                 u"Kayıt başka bir kullanıcı tarafından değiştirildi; takvimi yenileyin."_s);

        // With the revision current again, a conflict is ruled out: the 422 comes from the end,
        // which equals the start. Zero length is refused too.
        edit.revision = saved->revision;
        edit.end = edit.start;
        const auto backwards =
            awaitFailure<HttpError>(calendar().save(u"emp-m-04"_s, edit, event->id));
        QCOMPARE(backwards.status(), 422);
    }

    void bulk_previewsClashesThenWritesSkippingThem()
    {
        const QDate today = calendarDemoToday();
        // The employee on leave is booked from three days ago to a week ahead.
        const QStringList ids{u"emp-m-05"_s, u"emp-m-06"_s};
        const QString day = today.addDays(1).toString(u"yyyy-MM-dd"_s);
        const QList<BulkPlanningEntry> entries{{.kind = u"EXTRA"_s,
                                                .title = u"Mesai"_s,
                                                .startsAt = day + u"T18:00:00+03:00"_s,
                                                .endsAt = day + u"T20:00:00+03:00"_s,
                                                .breakMinutes = 0,
                                                .notes = u""_s,
                                                .location = u""_s}};
        // The last two arguments are preview and skip conflicts. A preview counts both employees,
        // the clashing one included, and writes nothing.
        const BulkPlanningAnswer preview = await(calendar().bulk(ids, entries, true, false));
        QCOMPARE(preview.saved, false);
        QCOMPARE(preview.count, 2);
        const QList<BulkPlanningConflict> conflicts = preview.conflicts;
        QCOMPARE(conflicts.size(), 1);
        QCOMPARE(conflicts.first().employeeId, u"emp-m-05"_s);
        QCOMPARE(conflicts.first().message,
                 u"Mevcut kayıtla çakışıyor: Ücretli izin 00:00–00:00"_s);

        // Now the clashing employee is passed over, so the count falls from 2 to 1.
        const BulkPlanningAnswer saved = await(calendar().bulk(ids, entries, false, true));
        QCOMPARE(saved.saved, true);
        QCOMPARE(saved.count, 1);
        // The entry only said EXTRA; the service itself gave the event overtime in state PLANNED.
        QVERIFY(find(u"emp-m-06"_s, [&](const auto& e) {
            return plannedOvertime(e) && e.startsAt.date() == today.addDays(1)
                   && e.startsAt.time() == QTime(18, 0);
        }));
    }

    // PLANNED → ACTUAL → APPROVED → PAID, with one personnel cost and its expense.
    void overtime_followsTheWorkflowAndPaysOnce()
    {
        const QString who = u"emp-m-06"_s;
        const QDate today = calendarDemoToday();
        const QString day = today.addDays(1).toString(u"yyyy-MM-dd"_s);
        await(calendar().bulk({who},
                              {{.kind = u"EXTRA"_s,
                                .title = u"Mesai"_s,
                                .startsAt = day + u"T18:00:00+03:00"_s,
                                .endsAt = day + u"T20:00:00+03:00"_s,
                                .breakMinutes = 15,
                                .notes = u""_s,
                                .location = u""_s}},
                              false, false));
        // Read again for each action, because overtimeAction sends the event's revision and a kept
        // copy could be out of date. The result is dereferenced unchecked, so the match must hold
        // in every state.
        auto current = [&] { return *find(who, plannedOrLater(day)); };
        const auto act = [&](const OvertimeAction& action) {
            return calendar().overtimeAction(current(), action);
        };
        // Paying straight from PLANNED is refused because of the state. Recording the actual times
        // further down still works, so the refusal moved nothing.
        const auto refused = awaitFailure<HttpError>(
            act({.action = u"PAY"_s, .note = u"Erken"_s, .paidOn = today.addDays(1)}));
        QCOMPARE(tenantApiMessage(refused), u"Bu mesai durumunda bu işlem yapılamaz."_s);
        const EmployeeCalendarEvent planned = current();
        // The times are good; the blank note alone brings the 422.
        QCOMPARE(awaitFailure<HttpError>(act({.action = u"ACTUAL"_s,
                                              .note = u" "_s,
                                              .actualStart = planned.startsAt,
                                              .actualEnd = planned.endsAt}))
                     .status(),
                 422);

        await(act({.action = u"ACTUAL"_s,
                   .note = u"Sayım"_s,
                   .actualStart = planned.startsAt,
                   .actualEnd = planned.endsAt.addSecs(1800),
                   .breakMinutes = 10}));
        // 18:00 to 20:30 is 150 minutes, less the recorded break of 10. The planned break of 15
        // would have given 135.
        QCOMPARE(current().overtime->minutesNumber(), std::optional(140.0));
        // Approved at 1250.50, reopened to ACTUAL, approved again at 1200.00: the later amount is
        // the one the expense must show.
        await(act({.action = u"APPROVE"_s, .note = u"Onay"_s, .amount = Money::fromKurus(125050)}));
        await(act({.action = u"REOPEN"_s, .note = u"Tutar yanlış"_s}));
        QCOMPARE(current().overtime->state, u"ACTUAL"_s);
        await(act({.action = u"APPROVE"_s, .note = u"Onay"_s, .amount = Money::fromKurus(120000)}));

        // Compared as a difference, so expenses the demo already holds do not matter.
        const auto expensesBefore = m_demo->state().collection(u"company_expenses"_s).size();
        await(act({.action = u"PAY"_s, .note = u"Mart"_s, .paidOn = today}));
        QCOMPARE(current().overtime->state, u"PAID"_s);
        QCOMPARE(m_demo->state().collection(u"company_expenses"_s).size(), expensesBefore + 1);
        // The payment's expense is appended last, and the last employee cost points to it by id.
        const QJsonObject expense =
            m_demo->state().collection(u"company_expenses"_s).last().toObject();
        QCOMPARE(expense.value(u"total_amount"_s), QJsonValue(u"1200.00"_s));
        QCOMPARE(m_demo->state().collection(u"employee_costs"_s).last()[u"expense_id"_s],
                 expense.value(u"id"_s));

        // The revision is fresh here, so this 409 comes from the PAID state and not from a stale
        // edit. The expense count must stay as it was.
        QCOMPARE(
            awaitFailure<HttpError>(act({.action = u"PAY"_s, .note = u"Tekrar"_s, .paidOn = today}))
                .status(),
            409);
        QCOMPARE(m_demo->state().collection(u"company_expenses"_s).size(), expensesBefore + 1);
    }

    void writes_needTheRightToManage()
    {
        m_demo->signInActivated(u"yeni@velmora.test"_s, u"Gecici.2026"_s);
        // No entries and only a preview, yet still 403: the right is needed even when nothing
        // would be written.
        const auto denied =
            awaitFailure<HttpError>(calendar().bulk({u"emp-m-06"_s}, {}, true, false));
        QCOMPARE(denied.status(), 403);
        QCOMPARE(tenantApiMessage(denied), u"Bu işlem için yetkiniz yok."_s);
    }

private:
    // Leaves the state out on purpose, so the same event is found from PLANNED to PAID. The day is
    // captured by value because the returned function outlives the argument.
    static std::function<bool(const EmployeeCalendarEvent&)> plannedOrLater(const QString& day)
    {
        return [day](const EmployeeCalendarEvent& e) {
            return e.kind == u"EXTRA" && e.revision > 0
                   && e.startsAt.date().toString(u"yyyy-MM-dd"_s) == day
                   && e.startsAt.time() == QTime(18, 0);
        };
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it.
VELMORA_GUILESS_TEST(TestEmployeeCalendarDemoService)
#include "tst_employee_calendar_demo_service.moc"
