#include "await.h"
#include "demo_service_fixture.h"
#include "dialog_probe.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/staff_calendar/presentation/calendar_day_cell.h"
#include "features/tenant/staff_calendar/presentation/calendar_event_form.h"
#include "features/tenant/staff_calendar/presentation/employee_calendar.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_text_field.h"
#include "test_registry.h"
#include "test_values.h"
#include "themed_application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// The stand-in writes its calendar on Istanbul's wall clock; the planner reads it there too,
// whatever the machine's zone.
const QTimeZone kPlannerDemoZone(3 * 3600);
// A paid leave of the seed, on today's date, that the event form may change.
const QString kPlannerDemoEmployee = u"emp-m-05"_s;
const QString kPlannerDemoEvent = u"cal-m-04"_s;

QDate plannerDemoToday()
{
    return QDateTime::currentDateTimeUtc().toTimeZone(kPlannerDemoZone).date();
}

} // namespace

// The month planner of one employee against the stand-in service, as a person uses it: a record
// opened from the day's agenda, changed in the event form, saved, and the month read back.
class TestPlannerDemoService : public QObject {
    Q_OBJECT

private:
    std::optional<DemoServiceFixture> m_demo;
    std::unique_ptr<QWidget> m_window;
    QPointer<EmployeeCalendar> m_planner;

    QJsonObject stored()
    {
        return m_demo->state()
            .findById(u"employee_calendar_events"_s, kPlannerDemoEvent)
            .value_or(QJsonObject());
    }

    QAbstractButton* agendaRow() const
    {
        return m_planner->findChild<QAbstractButton*>(u"agendaRow-"_s + kPlannerDemoEvent);
    }

    // Opens the record from the agenda, types the break and saves; the form closes once the
    // stand-in took it.
    void editBreak(const QString& typed, const QString& shownBefore)
    {
        clickAtCentre(agendaRow());
        QPointer<CalendarEventForm> form;
        QTRY_VERIFY((form = m_window->findChild<CalendarEventForm*>()));
        auto* field = form->findChild<AppTextField*>(u"calendarBreakField"_s);
        QVERIFY(field);
        QCOMPARE(field->text(), shownBefore);
        testing::typeInto(field, typed);
        clickAtCentre(form->submission()->submitButton());
        QTRY_VERIFY(!form);
        QTRY_VERIFY(!m_planner->isLoading());
    }

    // The month as the person sees it: read with no error, the record in the day's agenda, and
    // both planning actions ready once a day is chosen.
    void verifyMonthShown(int breakMinutes)
    {
        QVERIFY(!m_planner->findChild<TenantErrorText*>(u"plannerError"_s));
        const QList<EmployeeCalendarEvent>& events = m_planner->events();
        const auto event =
            std::find_if(events.begin(), events.end(),
                         [](const EmployeeCalendarEvent& e) { return e.id == kPlannerDemoEvent; });
        QVERIFY(event != events.end());
        QCOMPARE(event->breakMinutes, breakMinutes);
        QVERIFY(agendaRow());
        const QDate today = plannerDemoToday();
        auto* day = m_planner->findChild<CalendarDayCell*>(u"employee-calendar-day-"_s
                                                           + today.toString(Qt::ISODate));
        clickAtCentre(day);
        QTRY_VERIFY(m_planner->findChild<QAbstractButton*>(u"addDayStates"_s)->isEnabled());
        QVERIFY(m_planner->findChild<QAbstractButton*>(u"addOvertime"_s)->isEnabled());
        // The tap chose the day; another one leaves the month as it was for the next step.
        clickAtCentre(m_planner->findChild<CalendarDayCell*>(u"employee-calendar-day-"_s
                                                             + today.toString(Qt::ISODate)));
        QTRY_VERIFY(m_planner->selectedDays().isEmpty());
    }

private slots:
    void initTestCase() { applyThemeForTest(); }
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
        const QList<EmployeeModel> employees =
            await(CompanyOperationsRepository({&m_demo->client(), kMarmara}).employees());
        m_window = std::make_unique<QWidget>();
        m_window->resize(1200, 900);
        m_planner =
            new EmployeeCalendar({&m_demo->client(), kMarmara}, employees, kPlannerDemoEmployee,
                                 kPlannerDemoZone, &plannerDemoToday, m_window.get());
        m_planner->resize(m_window->size());
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QTRY_VERIFY(!m_planner->isLoading());
    }
    void cleanup()
    {
        m_window.reset();
        m_demo.reset();
    }

    // A break typed with a sign is sent as typed and kept by the stand-in; the month that holds
    // it still opens, plans, and edits the record again from its current revision.
    void typedBreak_isKeptAndTheMonthStillOpensAndEdits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("breakMinutes");
        QTest::newRow("-5") << u"-5"_s << -5;
        QTest::newRow("-90") << u"-90"_s << -90;
        QTest::newRow("+15") << u"+15"_s << 15;
    }
    void typedBreak_isKeptAndTheMonthStillOpensAndEdits()
    {
        QFETCH(QString, typed);
        QFETCH(int, breakMinutes);
        const int revision = stored().value(u"revision"_s).toInt();
        QVERIFY(revision > 0);

        editBreak(typed, u"0"_s);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(stored().value(u"break_minutes"_s), QJsonValue(breakMinutes));
        QCOMPARE(stored().value(u"revision"_s).toInt(), revision + 1);
        verifyMonthShown(breakMinutes);
        if (QTest::currentTestFailed())
            return;

        // Shown as it came and changed once more: the revision on screen is the stored one.
        editBreak(u"30"_s, QString::number(breakMinutes));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(stored().value(u"break_minutes"_s), QJsonValue(30));
        QCOMPARE(stored().value(u"revision"_s).toInt(), revision + 2);
        verifyMonthShown(30);
    }
};

VELMORA_TEST(TestPlannerDemoService)
#include "tst_planner_demo_service.moc"
