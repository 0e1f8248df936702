#include "await.h"
#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "demo_service_fixture.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"
#include "features/tenant/staff_calendar/domain/calendar_event_rules.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"
#include "test_values.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

const QTimeZone kCalendarDemoZone(3 * 3600);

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
    std::optional<DemoServiceFixture> m_demo;

    EmployeeCalendarRepository calendar()
    {
        return EmployeeCalendarRepository({&m_demo->client(), kMarmara}, kCalendarDemoZone);
    }

    QList<EmployeeCalendarEvent> monthOf(const QString& employeeId)
    {
        const QDate today = calendarDemoToday();
        return await(calendar().list(employeeId,
                                     QDateTime(today.addDays(-20), QTime(0, 0), kCalendarDemoZone),
                                     QDateTime(today.addDays(20), QTime(0, 0), kCalendarDemoZone)));
    }

    std::optional<EmployeeCalendarEvent>
    find(const QString& employeeId, const std::function<bool(const EmployeeCalendarEvent&)>& test)
    {
        for (const auto& event : monthOf(employeeId)) {
            if (test(event))
                return event;
        }
        return std::nullopt;
    }

    static bool plannedOvertime(const EmployeeCalendarEvent& event)
    {
        return event.kind == u"EXTRA" && event.overtime && event.overtime->state == u"PLANNED"_s;
    }

private slots:
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    void cleanup() { m_demo.reset(); }

    void save_raisesTheRevisionAndRefusesAnOlderOne()
    {
        const auto event = find(u"emp-m-04"_s, [](const auto& e) { return e.revision > 0; });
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
        await(calendar().save(u"emp-m-04"_s, calendar_event_rules::calendarEventBody(edit),
                              event->id));
        const auto saved = find(u"emp-m-04"_s, [&](const auto& e) { return e.id == event->id; });
        QCOMPARE(saved->revision, event->revision + 1);
        QCOMPARE(saved->status, u"CANCELLED"_s);
        QCOMPARE(saved->title, u"Gece vardiyası"_s);

        const auto stale = awaitFailure<HttpError>(calendar().save(
            u"emp-m-04"_s, calendar_event_rules::calendarEventBody(edit), event->id));
        QCOMPARE(stale.status(), 409);
        QCOMPARE(tenantApiMessage(stale),
                 u"Kayıt başka bir kullanıcı tarafından değiştirildi; takvimi yenileyin."_s);

        edit.revision = saved->revision;
        edit.end = edit.start;
        const auto backwards = awaitFailure<HttpError>(calendar().save(
            u"emp-m-04"_s, calendar_event_rules::calendarEventBody(edit), event->id));
        QCOMPARE(backwards.status(), 422);
    }

    void bulk_previewsClashesThenWritesSkippingThem()
    {
        const QDate today = calendarDemoToday();
        // The employee on leave is booked from three days ago to a week ahead.
        const QStringList ids{u"emp-m-05"_s, u"emp-m-06"_s};
        const QString day = today.addDays(1).toString(u"yyyy-MM-dd"_s);
        const QJsonArray entries{QJsonObject{{u"kind"_s, u"EXTRA"_s},
                                             {u"title"_s, u"Mesai"_s},
                                             {u"starts_at"_s, QString(day + u"T18:00:00+03:00"_s)},
                                             {u"ends_at"_s, QString(day + u"T20:00:00+03:00"_s)},
                                             {u"break_minutes"_s, 0},
                                             {u"notes"_s, u""_s},
                                             {u"location"_s, u""_s}}};
        const QJsonObject preview = await(calendar().bulk(ids, entries, true, false));
        QCOMPARE(preview.value(u"saved"_s), QJsonValue(false));
        QCOMPARE(preview.value(u"count"_s), QJsonValue(2));
        const QJsonArray conflicts = preview.value(u"conflicts"_s).toArray();
        QCOMPARE(conflicts.size(), 1);
        QCOMPARE(conflicts.first()[u"employee_id"_s], QJsonValue(u"emp-m-05"_s));
        QCOMPARE(conflicts.first()[u"message"_s].toString(),
                 u"Mevcut kayıtla çakışıyor: Ücretli izin 00:00–00:00"_s);

        const QJsonObject saved = await(calendar().bulk(ids, entries, false, true));
        QCOMPARE(saved.value(u"saved"_s), QJsonValue(true));
        QCOMPARE(saved.value(u"count"_s), QJsonValue(1));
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
                              {QJsonObject{{u"kind"_s, u"EXTRA"_s},
                                           {u"title"_s, u"Mesai"_s},
                                           {u"starts_at"_s, QString(day + u"T18:00:00+03:00"_s)},
                                           {u"ends_at"_s, QString(day + u"T20:00:00+03:00"_s)},
                                           {u"break_minutes"_s, 15},
                                           {u"notes"_s, u""_s},
                                           {u"location"_s, u""_s}}},
                              false, false));
        auto current = [&] { return *find(who, plannedOrLater(day)); };
        const auto act = [&](const QJsonObject& body) {
            return calendar().overtimeAction(current(), body);
        };
        const auto refused = awaitFailure<HttpError>(
            act({{u"action"_s, u"PAY"_s}, {u"note"_s, u"Erken"_s}, {u"paid_on"_s, day}}));
        QCOMPARE(tenantApiMessage(refused), u"Bu mesai durumunda bu işlem yapılamaz."_s);
        QCOMPARE(awaitFailure<HttpError>(act({{u"action"_s, u"ACTUAL"_s}, {u"note"_s, u" "_s}}))
                     .status(),
                 422);

        const EmployeeCalendarEvent planned = current();
        await(act({{u"action"_s, u"ACTUAL"_s},
                   {u"note"_s, u"Sayım"_s},
                   {u"starts_at"_s, json::instantText(planned.startsAt)},
                   {u"ends_at"_s, json::instantText(planned.endsAt.addSecs(1800))},
                   {u"break_minutes"_s, 10}}));
        QCOMPARE(current().overtime->minutes, QJsonValue(140));
        await(act(
            {{u"action"_s, u"APPROVE"_s}, {u"note"_s, u"Onay"_s}, {u"amount"_s, u"1250.50"_s}}));
        await(act({{u"action"_s, u"REOPEN"_s}, {u"note"_s, u"Tutar yanlış"_s}}));
        QCOMPARE(current().overtime->state, u"ACTUAL"_s);
        await(act(
            {{u"action"_s, u"APPROVE"_s}, {u"note"_s, u"Onay"_s}, {u"amount"_s, u"1200.00"_s}}));

        const auto expensesBefore = m_demo->state().collection(u"company_expenses"_s).size();
        const QString paidOn = today.toString(u"yyyy-MM-dd"_s);
        await(act({{u"action"_s, u"PAY"_s}, {u"note"_s, u"Mart"_s}, {u"paid_on"_s, paidOn}}));
        QCOMPARE(current().overtime->state, u"PAID"_s);
        QCOMPARE(m_demo->state().collection(u"company_expenses"_s).size(), expensesBefore + 1);
        const QJsonObject expense =
            m_demo->state().collection(u"company_expenses"_s).last().toObject();
        QCOMPARE(expense.value(u"total_amount"_s), QJsonValue(u"1200.00"_s));
        QCOMPARE(m_demo->state().collection(u"employee_costs"_s).last()[u"expense_id"_s],
                 expense.value(u"id"_s));

        QCOMPARE(
            awaitFailure<HttpError>(
                act({{u"action"_s, u"PAY"_s}, {u"note"_s, u"Tekrar"_s}, {u"paid_on"_s, paidOn}}))
                .status(),
            409);
        QCOMPARE(m_demo->state().collection(u"company_expenses"_s).size(), expensesBefore + 1);
    }

    void writes_needTheRightToManage()
    {
        m_demo->signInActivated(u"yeni@velmora.test"_s, u"Gecici.2026"_s);
        const auto denied =
            awaitFailure<HttpError>(calendar().bulk({u"emp-m-06"_s}, QJsonArray{}, true, false));
        QCOMPARE(denied.status(), 403);
        QCOMPARE(tenantApiMessage(denied), u"Bu işlem için yetkiniz yok."_s);
    }

private:
    static std::function<bool(const EmployeeCalendarEvent&)> plannedOrLater(const QString& day)
    {
        return [day](const EmployeeCalendarEvent& e) {
            return e.kind == u"EXTRA" && e.revision > 0
                   && e.startsAt.date().toString(u"yyyy-MM-dd"_s) == day
                   && e.startsAt.time() == QTime(18, 0);
        };
    }
};

VELMORA_GUILESS_TEST(TestEmployeeCalendarDemoService)
#include "tst_employee_calendar_demo_service.moc"
