/*
 * Drives the month planner as a user would, by ticking employees, tapping days, changing months
 * and opening dialogs, while a scripted service answers the calendar reads. The fixture answers at
 * once with `answer`, or, while `holding` is set, keeps the open questions in `held` so that a
 * test decides when they are answered. Both are set before the action that starts a load, and
 * `settle` comes before the loaded state is read. Today is fixed at 5 March 2026, so March is the
 * month that opens.
 */
#include "await.h"
#include "dialog_probe.h"
#include "drawn_texts.h"
#include "features/tenant/staff_calendar/presentation/bulk_planning_form.h"
#include "features/tenant/staff_calendar/presentation/calendar_day_cell.h"
#include "features/tenant/staff_calendar/presentation/employee_calendar.h"
#include "model_table.h"
#include "planning_dialog_support.h"
#include "shared/kit/form_submission.h"
#include "shared/theme/readable_ink.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/date_range_picker.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <algorithm>
#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <QVariantAnimation>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::planning;
using namespace velmora::testing::dues;
using namespace Qt::StringLiterals;

namespace {

// The `{id}` part lets one handler serve all employees; the id that was asked for is then read
// from the request's `params`.
const QString kPlannerCalendarRoute = u"/company-operations/employees/{id}/calendar"_s;

// The title is derived from the id, so "s2" becomes "Kayıt s2" and a row or tooltip can be traced
// to its record. The defaults describe an ordinary planned record; the locked case passes revision
// 0.
QJsonObject plannerEventJson(const QString& id, const QString& employee, const QString& kind,
                             const QString& start, const QString& end,
                             const QString& status = u"PLANNED"_s, int revision = 1)
{
    return {{u"id"_s, id},
            {u"kind"_s, kind},
            {u"title"_s, QString(u"Kayıt "_s + id)},
            {u"status"_s, status},
            {u"employee_id"_s, employee},
            {u"starts_at"_s, start},
            {u"ends_at"_s, end},
            {u"revision"_s, revision}};
}

struct PlannerFixture : PlanningDialogFixture {
    // The planner is also a child of the base's `window`. As a member of the derived struct it is
    // destroyed first and leaves its parent, so the window does not delete it a second time.
    std::unique_ptr<EmployeeCalendar> planner;
    // Questions left open, oldest first. A responder is moved in, and the shared pointer gives the
    // list an element it can copy.
    QList<std::shared_ptr<devservice::Responder>> held;
    bool holding = false;
    QJsonArray answer;

    PlannerFixture()
    {
        repo.service().handle(
            "GET", kPlannerCalendarRoute,
            [this](const devservice::RecordedRequest&, devservice::Responder responder) {
                // `holding` and `answer` are read when a request arrives, not when the handler is
                // set, so a test can change them between two loads. The handler captures `this`,
                // so the fixture must stay where it was built.
                if (holding) {
                    held.append(std::make_shared<devservice::Responder>(std::move(responder)));
                    return;
                }
                responder.json(answer);
            });
    }

    static QList<EmployeeModel> staff()
    {
        return {planningEmployee(u"emp-1"_s, u"Elif Şahin"_s),
                planningEmployee(u"emp-2"_s, u"Murat Aydın"_s),
                planningEmployee(u"emp-3"_s, u"Zehra Kurt"_s)};
    }

    void open(QList<EmployeeModel> employees = staff(), std::optional<QString> fixed = std::nullopt,
              QSize size = {1200, 900})
    {
        window.resize(size);
        // The planner receives its zone and today's date from here, so neither the machine's clock
        // nor its zone decides which month opens or where a day begins.
        planner = std::make_unique<EmployeeCalendar>(
            CompanyScope{&repo.client(), kPlanningCompany}, std::move(employees), fixed,
            kPlanningZone, [] { return QDate(2026, 3, 5); }, &window);
        // No layout holds the planner, so it has to be given the window's size and be shown
        // explicitly.
        planner->resize(size);
        planner->show();
        // Waits for the first load, so `holding` may be set only after `open`; a held first answer
        // would let this wait run out.
        settle();
    }
    void settle() const { QTRY_VERIFY(!planner->isLoading()); }
    // Sees only the reads for emp-1, whose id is part of the path; `askedFor` covers the other
    // employees too.
    QList<devservice::RecordedRequest> gets() { return sent("GET", kPlanningCalendar); }
    // Lists the ids in the order the requests came, with repeats kept, so it shows both the
    // reading order and a load that was started twice.
    QStringList askedFor()
    {
        QStringList ids;
        for (const auto& request : repo.service().requests()) {
            if (request.method == "GET")
                ids.append(request.params.value(u"id"_s));
        }
        return ids;
    }
    // A missing label gives an empty string, so the comparison fails with a message where a null
    // pointer would crash.
    QString text(const QString& name) const
    {
        auto* label = planner->findChild<TokenLabel*>(name);
        return label ? label->text() : QString();
    }
    // Null when the date has no cell in the drawn grid, which tests use to find its edges.
    CalendarDayCell* day(const QString& iso) const
    {
        return planner->findChild<CalendarDayCell*>(u"employee-calendar-day-"_s + iso);
    }
    void tick(const QString& id) const
    {
        planner->findChild<QCheckBox*>(u"employeeCheck-"_s + id)->click();
    }
    void click(const QString& name) const { testing::pressButton(planner.get(), name); }
    // Answers the oldest open question, after waiting for one to arrive; calling it twice answers
    // two questions in the order they were asked.
    void release(const QJsonArray& events)
    {
        QTRY_VERIFY(!held.isEmpty());
        held.takeFirst()->json(events);
    }
};

} // namespace

class TestEmployeeCalendar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void noEmployees_showOnlyTheEmptyState()
    {
        PlannerFixture f;
        f.open({});
        auto* empty = f.planner->findChild<QWidget*>(u"plannerEmpty"_s);
        QVERIFY(empty && empty->isVisible());
        QVERIFY(!f.planner->findChild<QWidget*>(u"plannerPanel"_s)->isVisible());
        QVERIFY(f.gets().isEmpty());
    }

    void start_loadsTheFirstEmployeesMonthInTheCalendarsZone()
    {
        PlannerFixture f;
        f.open();
        // Only the first of the three employees is selected at the start, so a single read is
        // made.
        QCOMPARE(f.askedFor(), QStringList{u"emp-1"_s});
        const auto query = f.repo.service().last().query;
        // March in the planning zone begins at 00:00 on the 1st, which is 21:00Z on 28 February,
        // and ends where April begins, at 21:00Z on 31 March. A range cut in UTC would be three
        // hours off at both ends.
        QCOMPARE(query.at(1).second, u"2026-02-28T21:00:00.000Z"_s);
        QCOMPARE(query.at(2).second, u"2026-03-31T21:00:00.000Z"_s);
        QCOMPARE(f.text(u"plannerTitle"_s), u"Elif Şahin"_s);
        QCOMPARE(f.text(u"plannerMonth"_s), u"Mart 2026"_s);
        QCOMPARE(f.text(u"agendaDay"_s), u"5 Mart Perşembe"_s);
        QCOMPARE(f.text(u"selectorCaption"_s), u"PERSONELLER · 3"_s);
        QVERIFY(f.planner->findChild<QWidget*>(u"employeeSelector"_s)->isVisible());
    }

    void grid_hasTheMonthsWeeksAndOnlyItsDaysReact()
    {
        PlannerFixture f;
        f.open();
        // 1 March 2026 is a Sunday and weeks begin on Monday, so the first row starts on 23
        // February. The month then needs six rows of seven days, 42 cells.
        QCOMPARE(f.planner->findChildren<CalendarDayCell*>().size(), 42);
        QVERIFY(f.day(u"2026-02-23"_s));
        QVERIFY(!f.day(u"2026-02-22"_s));
        // The cells around the month are drawn to fill the weeks, but tapping one neither selects
        // it nor moves the focused day.
        f.day(u"2026-02-28"_s)->click();
        QVERIFY(f.planner->selectedDays().isEmpty());
        QCOMPARE(f.planner->focusedDay(), QDate(2026, 3, 5));

        f.day(u"2026-03-10"_s)->click();
        QCOMPARE(f.planner->selectedDays(), QList<QDate>{QDate(2026, 3, 10)});
        QCOMPARE(f.day(u"2026-03-10"_s)->caption(), u"Seçili"_s);
        QCOMPARE(f.day(u"2026-03-10"_s)->accessibleName(), u"10 Mart Salı, 0 kayıt"_s);
        // Only the changed day blends into its new look, and the blend ends.
        QVERIFY(f.day(u"2026-03-10"_s)->isChanging());
        QVERIFY(!f.day(u"2026-03-11"_s)->isChanging());
        QTRY_VERIFY(!f.day(u"2026-03-10"_s)->isChanging());
        QCOMPARE(f.text(u"plannerCounts"_s), u"1 personel × 1 gün"_s);

        // Eleven steps from March 2026 lead to February 2027, which starts on a Monday and has 28
        // days: exactly four rows, with no cell from a neighbouring month.
        for (int i = 0; i < 11; ++i)
            f.click(u"plannerNext"_s);
        f.settle();
        QCOMPARE(f.text(u"plannerMonth"_s), u"Şubat 2027"_s);
        QCOMPARE(f.planner->findChildren<CalendarDayCell*>().size(), 28);
        // 10 March was chosen above; changing the month drops the choice.
        QVERIFY(f.planner->selectedDays().isEmpty());
    }

    void reload_ofTheShownMonth_givesTheDrawnDaysTheirNewRecords()
    {
        PlannerFixture f;
        f.open();
        f.day(u"2026-03-10"_s)->click();
        // A QPointer turns null when its object is deleted, so it can show later that the reload
        // kept this cell and did not build another.
        QPointer<CalendarDayCell> cell = f.day(u"2026-03-10"_s);
        QCOMPARE(cell->toolTip(), u"Kayıt yok"_s);

        f.holding = true;
        // March is already shown, so this button reloads it. The chosen day is dropped as the load
        // starts, before the answer: the caption goes back to "—" and the count to 0.
        f.click(u"plannerThisMonth"_s);
        QVERIFY(f.planner->isLoading());
        QCOMPARE(cell->caption(), u"—"_s);
        QCOMPARE(f.text(u"plannerCounts"_s), u"1 personel × 0 gün"_s);
        // The blend from "Seçili" back to the plain look has to be over, or the spy below could
        // not tell it from the blend the new record starts.
        QTRY_VERIFY(!cell->isChanging());
        // The load's own blend made the cell's animation; watch it for the records' blend, which a
        // slow machine may have finished by the time the load has settled.
        auto* blend = cell->findChild<QVariantAnimation*>();
        QVERIFY(blend);
        QSignalSpy blendStates(blend, &QAbstractAnimation::stateChanged);

        f.release({plannerEventJson(u"a"_s, u"emp-1"_s, u"SHIFT"_s, u"2026-03-10T09:00:00+03:00"_s,
                                    u"2026-03-10T17:00:00+03:00"_s)});
        f.settle();
        QCOMPARE(f.day(u"2026-03-10"_s), cell.data());
        QCOMPARE(cell->caption(), u"1 kayıt"_s);
        QCOMPARE(cell->accessibleName(), u"10 Mart Salı, 1 kayıt"_s);
        QVERIFY2(cell->toolTip().endsWith(u" · Kayıt a"_s), qPrintable(cell->toolTip()));
        QCOMPARE(cell->look().kindColors.size(), 1);
        // The first argument of `stateChanged` is the new state, so a single Running among the
        // recorded changes proves that the blend started, even if it has ended since.
        QVERIFY(std::any_of(blendStates.cbegin(), blendStates.cend(), [](const QVariantList& args) {
            return args.at(0).value<QAbstractAnimation::State>() == QAbstractAnimation::Running;
        }));
        QCOMPARE(f.day(u"2026-03-11"_s)->toolTip(), u"Kayıt yok"_s);
        // The neighbour has no record before or after the load, so nothing about it changes and it
        // must not blend.
        QVERIFY(!f.day(u"2026-03-11"_s)->isChanging());
        QVERIFY(!f.planner->findChild<QWidget*>(u"plannerProgress"_s));
    }

    // 1 August 2026 is a Saturday. Of the 31 days ten fall on weekends, 1–2, 8–9, 15–16, 22–23 and
    // 29–30, which leaves 21.
    void weekdays_ofAugust2026_leaveTheFirstWeekendOut()
    {
        PlannerFixture f;
        f.open();
        for (int i = 0; i < 5; ++i)
            f.click(u"plannerNext"_s);
        f.settle();
        f.click(u"pickWeekdays"_s);
        const QList<QDate> days = f.planner->selectedDays();
        QCOMPARE(days.size(), 21);
        QVERIFY(!days.contains(QDate(2026, 8, 1)) && !days.contains(QDate(2026, 8, 2)));
        f.click(u"clearDays"_s);
        QVERIFY(f.planner->selectedDays().isEmpty());
    }

    // The range picker offers the shown month only; a picked range adds its days to those chosen
    // before, a cancelled picker changes nothing.
    void range_addsItsDaysWithinTheMonth()
    {
        PlannerFixture f;
        f.open();
        f.day(u"2026-03-02"_s)->click();
        f.click(u"pickDayRange"_s);
        DateRangePicker* picker = nullptr;
        // The assignment sits inside the waited condition, so the search is repeated until the
        // picker exists; the inner parentheses mark the assignment as intended.
        QTRY_VERIFY((picker = f.window.findChild<DateRangePicker*>()));
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2026, 3, 1));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2026, 3, 31));
        // The later day is clicked first. The range is still 10 to 12 March, so the order of the
        // two clicks does not matter.
        emit picker->calendar()->clicked(QDate(2026, 3, 12));
        emit picker->calendar()->clicked(QDate(2026, 3, 10));
        QTest::mouseClick(f.window.findChild<QWidget*>(u"dateRangeSave"_s), Qt::LeftButton);
        // 2 March from before plus the three days of the range: four days, in date order.
        const QList<QDate> chosen{QDate(2026, 3, 2), QDate(2026, 3, 10), QDate(2026, 3, 11),
                                  QDate(2026, 3, 12)};
        QTRY_COMPARE(f.planner->selectedDays(), chosen);
        QCOMPARE(f.day(u"2026-03-11"_s)->caption(), u"Seçili"_s);
        QCOMPARE(f.text(u"plannerCounts"_s), u"1 personel × 4 gün"_s);
        // The first picker has to be gone before the next one opens, or the search below could
        // find the old one.
        QTRY_VERIFY(!f.window.findChild<DateRangePicker*>());

        f.click(u"pickDayRange"_s);
        QTRY_VERIFY((picker = f.window.findChild<DateRangePicker*>()));
        emit picker->calendar()->clicked(QDate(2026, 3, 20));
        emit picker->calendar()->clicked(QDate(2026, 3, 21));
        QTest::mouseClick(f.window.findChild<QWidget*>(u"dateRangeCancel"_s), Qt::LeftButton);
        QTRY_VERIFY(!f.window.findChild<DateRangePicker*>());
        QCOMPARE(f.planner->selectedDays(), chosen);
    }

    // Employees are read one after another, in the order they were ticked.
    void ticking_loadsEachEmployeeAfterThePreviousAnswer()
    {
        PlannerFixture f;
        f.open();
        // Held answers let the test see each question before the next is asked.
        f.holding = true;
        // The two ticks start two loads. Each begins with emp-1, who was selected first, so two
        // questions for emp-1 are open and neither load has reached emp-3 yet.
        f.tick(u"emp-3"_s);
        f.tick(u"emp-2"_s);
        QCOMPARE(f.text(u"plannerTitle"_s), u"3 personel seçili"_s);
        QCOMPARE(f.text(u"plannerCounts"_s), u"3 personel × 0 gün"_s);
        QTRY_COMPARE(f.held.size(), 2); // the first load's first question, and the newest one's
        // Answers the load that the second tick replaced. It must not go on to ask for emp-3.
        f.held.takeFirst()->json(QJsonArray{});
        QCoreApplication::processEvents();
        const QStringList before = f.askedFor();
        // The first entry belongs to the load made by `open` and is left out; the two for emp-1
        // are all that was asked since.
        QCOMPARE(before.mid(1), (QStringList{u"emp-1"_s, u"emp-1"_s}));
        // Now the newest load gets its answer for emp-1 and moves on to emp-3, the fourth request
        // in all. Only after that answer does it ask for emp-2, the fifth.
        f.release({});
        QTRY_COMPARE(f.askedFor().size(), 4);
        QCOMPARE(f.askedFor().last(), u"emp-3"_s);
        f.release({});
        QTRY_COMPARE(f.askedFor().size(), 5);
        QCOMPARE(f.askedFor().last(), u"emp-2"_s);
        f.release({});
        f.settle();
    }

    void untickingTheLast_emptiesWithoutARequest()
    {
        PlannerFixture f;
        f.answer = {plannerEventJson(u"e1"_s, u"emp-1"_s, u"SHIFT"_s,
                                     u"2026-03-05T09:00:00+03:00"_s,
                                     u"2026-03-05T17:00:00+03:00"_s)};
        f.open();
        QCOMPARE(f.day(u"2026-03-05"_s)->caption(), u"1 kayıt"_s);
        const auto asked = f.gets().size();
        // emp-1 is the only one selected, so nobody is left to read: the drawn record disappears
        // and the number of requests stays the same.
        f.tick(u"emp-1"_s);
        f.settle();
        QCOMPARE(f.text(u"plannerTitle"_s), u"0 personel seçili"_s);
        QCOMPARE(f.day(u"2026-03-05"_s)->caption(), u"—"_s);
        QCOMPARE(f.gets().size(), asked);
    }

    // A failure for the second employee drops the first one's new answer: the events of the
    // load before stay, and planning waits for a load that succeeds.
    void failure_keepsTheEventsAndDisablesPlanningUntilARetry()
    {
        PlannerFixture f;
        f.answer = {plannerEventJson(u"e1"_s, u"emp-1"_s, u"SHIFT"_s,
                                     u"2026-03-05T09:00:00+03:00"_s,
                                     u"2026-03-05T17:00:00+03:00"_s)};
        f.open();
        f.day(u"2026-03-10"_s)->click();
        // With an employee and a day chosen and the month loaded, planning is possible; this is
        // the state that the failure has to take away.
        QVERIFY(f.planner->findChild<AppButton*>(u"addDayStates"_s)->isEnabled());
        // Replaces the fixture's handler. emp-1 now has a different record, e9, and emp-2 fails,
        // so the load breaks after part of it has already been answered.
        f.repo.service().handle(
            "GET", kPlannerCalendarRoute,
            [](const devservice::RecordedRequest& request, devservice::Responder responder) {
                if (request.params.value(u"id"_s) == u"emp-2")
                    return responder.detail(500, u"Sunucu hatası"_s);
                responder.json(QJsonArray{plannerEventJson(u"e9"_s, u"emp-1"_s, u"SICK"_s,
                                                           u"2026-03-06T00:00:00+03:00"_s,
                                                           u"2026-03-07T00:00:00+03:00"_s)});
            });
        f.click(u"selectListed"_s);
        f.settle();
        QCOMPARE(f.planner->findChild<TenantErrorText*>(u"plannerError"_s)->message(),
                 std::optional(u"Sunucu hatası"_s));
        // Still e1 and not e9: new records are taken over only when the whole load has succeeded,
        // so the grid never mixes an old and a new reading.
        QCOMPARE(f.planner->events().size(), 1);
        QCOMPARE(f.planner->events().first().id, u"e1"_s);
        QVERIFY(!f.planner->findChild<AppButton*>(u"addDayStates"_s)->isEnabled());
        QVERIFY(!f.planner->findChild<OutlinedButton*>(u"addOvertime"_s)->isEnabled());

        f.repo.service().handle(
            "GET", kPlannerCalendarRoute,
            [](const devservice::RecordedRequest&, devservice::Responder responder) {
                responder.json(QJsonArray{});
            });
        f.click(u"plannerRetry"_s);
        f.settle();
        // The error widget itself is gone after a good load, not just its text.
        QVERIFY(!f.planner->findChild<TenantErrorText*>(u"plannerError"_s));
        // Enabled again without another tap, so 10 March stayed chosen through the failure and the
        // retry.
        QVERIFY(f.planner->findChild<AppButton*>(u"addDayStates"_s)->isEnabled());
    }

    void day_withAShiftAndACancelledOne_showsOneRecordAndTwoRows()
    {
        PlannerFixture f;
        // A shift, a cancelled shift on the same day, and a night shift from 22:00 on 6 March to
        // 06:00 on the 7th.
        f.answer = {
            plannerEventJson(u"s1"_s, u"emp-1"_s, u"SHIFT"_s, u"2026-03-05T09:00:00+03:00"_s,
                             u"2026-03-05T17:00:00+03:00"_s),
            plannerEventJson(u"s2"_s, u"emp-1"_s, u"SHIFT"_s, u"2026-03-05T10:00:00+03:00"_s,
                             u"2026-03-05T12:00:00+03:00"_s, u"CANCELLED"_s),
            plannerEventJson(u"n1"_s, u"emp-1"_s, u"SHIFT"_s, u"2026-03-06T22:00:00+03:00"_s,
                             u"2026-03-07T06:00:00+03:00"_s)};
        f.open();
        // The cell counts and colours only the record that still stands. The agenda below lists
        // both, with the cancelled one struck through.
        QCOMPARE(f.day(u"2026-03-05"_s)->caption(), u"1 kayıt"_s);
        QCOMPARE(f.day(u"2026-03-05"_s)->look().kindColors.size(), 1);
        QCOMPARE(f.text(u"agendaCount"_s), u"2 kayıt"_s);
        const auto titles = f.planner->findChildren<TokenLabel*>(u"agendaTitle"_s);
        QCOMPARE(titles.size(), 2);
        QVERIFY(!titles.at(0)->font().strikeOut());
        QVERIFY(titles.at(1)->font().strikeOut());
        QCOMPARE(titles.at(1)->text(), u"Elif Şahin · Kayıt s2"_s);

        // The night shift touches two dates and counts on each, so both cells show one record, and
        // the agenda of the 7th gives both dates.
        QCOMPARE(f.day(u"2026-03-06"_s)->caption(), u"1 kayıt"_s);
        QCOMPARE(f.day(u"2026-03-07"_s)->caption(), u"1 kayıt"_s);
        f.day(u"2026-03-07"_s)->click();
        QCOMPARE(f.text(u"agendaDates"_s), u"06.03 → 07.03"_s);
    }

    // A record that ends before it starts does not keep the month from opening: it is shown on
    // its day with its times as they came.
    void recordEndingBeforeItStarts_isShownAsItCame()
    {
        PlannerFixture f;
        f.answer = {plannerEventJson(u"r1"_s, u"emp-1"_s, u"SHIFT"_s,
                                     u"2026-03-05T17:00:00+03:00"_s,
                                     u"2026-03-05T09:00:00+03:00"_s)};
        f.open();
        QVERIFY(!f.planner->findChild<TenantErrorText*>(u"plannerError"_s));
        QCOMPARE(f.day(u"2026-03-05"_s)->caption(), u"1 kayıt"_s);
        QCOMPARE(f.text(u"agendaCount"_s), u"1 kayıt"_s);
        QCOMPARE(f.text(u"agendaTimes"_s), u"17:00 – 09:00 · Çalışma günü"_s);
    }

    void overtime_showsTheSummaryAndStateLines()
    {
        PlannerFixture f;
        QJsonObject approved =
            plannerEventJson(u"o1"_s, u"emp-1"_s, u"EXTRA"_s, u"2026-03-05T18:00:00+03:00"_s,
                             u"2026-03-05T20:00:00+03:00"_s, u"COMPLETED"_s);
        // Eighteen to twenty o'clock less this break is 1.5 hours. With the planned hour from
        // 21:00 to 22:00 that makes the 2.5 hours of plan in the summary.
        approved.insert(u"break_minutes"_s, 30);
        // The amount arrives as the text "150.5" and is shown with two decimals, 150.50.
        approved.insert(u"overtime_details"_s,
                        QJsonObject{{u"state"_s, u"APPROVED"_s}, {u"amount"_s, u"150.5"_s}});
        QJsonObject planned =
            plannerEventJson(u"o2"_s, u"emp-1"_s, u"EXTRA"_s, u"2026-03-05T21:00:00+03:00"_s,
                             u"2026-03-05T22:00:00+03:00"_s);
        planned.insert(u"overtime_details"_s, QJsonObject{{u"state"_s, u"ACTUAL"_s}});
        f.answer = {approved, planned};
        f.open();
        QCOMPARE(f.text(u"overtimeSummary"_s),
                 u"Bu ay mesai · Plan: 2.5 sa · Gerçekleşen: 0.0 sa\nOnay bekleyen: 1 · "
                 u"Ödenecek: 150.50 TL · Ödenen: 0.00 TL"_s);
        const auto statuses = f.planner->findChildren<TokenLabel*>(u"agendaStatus"_s);
        QCOMPARE(statuses.size(), 1); // the planned one has none, whatever its state
        QCOMPARE(statuses.first()->text(), u"Onaylandı · ödeme bekliyor"_s);
    }

    void lockedRow_showsTheRecordAndReloadsNothing()
    {
        PlannerFixture f;
        // Revision 0 goes with the row that shows a lock; tapping it opens a view of the record in
        // place of the editing form.
        f.answer = {plannerEventJson(u"shift-1"_s, u"emp-1"_s, u"SHIFT"_s,
                                     u"2026-03-05T08:30:00+03:00"_s, u"2026-03-05T17:30:00+03:00"_s,
                                     u"PLANNED"_s, 0)};
        f.open();
        QVERIFY(f.planner->findChild<QWidget*>(u"agendaLock"_s));
        const auto asked = f.gets().size();
        f.click(u"agendaRow-shift-1"_s);
        auto* modal = f.window.findChild<AppModal*>();
        QTRY_VERIFY(modal);
        QCOMPARE(modal->title(), u"Kayıt shift-1"_s);
        QVERIFY(modal->findChild<TokenLabel*>(u"lockedRecordBody"_s)
                    ->text()
                    .endsWith(u"05.03.2026 08:30 – 05.03.2026 17:30"_s));
        modal->findChild<QAbstractButton*>(u"lockedRecordClose"_s)->click();
        QTRY_VERIFY(!f.window.findChild<AppModal*>());
        // Viewing a record changes nothing, so closing the view must not read the month again.
        QCOMPARE(f.gets().size(), asked);
    }

    void addFirst_withoutDays_asksForDays()
    {
        PlannerFixture f;
        f.open();
        // 5 March is the focused day, but it has not been chosen. The button does not take it as a
        // substitute and asks for a choice instead.
        f.click(u"agendaAddFirst"_s);
        auto* snack = f.window.findChild<SnackBar*>();
        QVERIFY(snack);
        QCOMPARE(snack->text(), u"Önce takvimden gün seçin."_s);
    }

    void fixedEmployee_hasNoSelector_andRebindsOnlyWhenItMust()
    {
        PlannerFixture f;
        f.open(PlannerFixture::staff(), u"emp-2"_s);
        QVERIFY(!f.planner->findChild<QWidget*>(u"employeeSelector"_s)->isVisible());
        // With a fixed employee the selector is hidden and its rows are not built at all.
        QVERIFY(!f.planner->findChild<QWidget*>(u"employeeRow-emp-2"_s));
        QCOMPARE(f.askedFor(), QStringList{u"emp-2"_s});
        QCOMPARE(f.text(u"plannerTitle"_s), u"Murat Aydın"_s);
        f.day(u"2026-03-10"_s)->click();

        // The same company, staff and employee come in as newly built values. They are compared by
        // content, so the chosen day stays and nothing is read again.
        f.planner->setInputs({&f.repo.client(), kPlanningCompany}, PlannerFixture::staff(),
                             u"emp-2"_s);
        QCOMPARE(f.planner->selectedDays().size(), 1);
        QCOMPARE(f.askedFor().size(), 1);

        // A different fixed employee is a real change: the chosen days belonged to the former one,
        // so they are dropped and the month is read for emp-3.
        f.planner->setInputs({&f.repo.client(), kPlanningCompany}, PlannerFixture::staff(),
                             u"emp-3"_s);
        f.settle();
        QVERIFY(f.planner->selectedDays().isEmpty());
        QCOMPARE(f.askedFor().last(), u"emp-3"_s);
    }

    void fixedEmployee_releasedLater_showsTheSelectorWithItsRows()
    {
        PlannerFixture f;
        f.open(PlannerFixture::staff(), u"emp-2"_s);
        // Leaving out the last argument releases the fixed employee. The selector's rows, never
        // built until now, have to appear with it.
        f.planner->setInputs({&f.repo.client(), kPlanningCompany}, PlannerFixture::staff());
        f.settle();
        QVERIFY(f.planner->findChild<QWidget*>(u"employeeSelector"_s)->isVisible());
        QVERIFY(f.planner->findChild<QWidget*>(u"employeeSearch"_s)->isVisible());
        QCOMPARE(f.text(u"selectorCaption"_s), u"PERSONELLER · 3"_s);
        for (const QString& id : {u"emp-1"_s, u"emp-2"_s, u"emp-3"_s})
            QVERIFY2(f.planner->findChild<QWidget*>(u"employeeRow-"_s + id)->isVisible(),
                     qPrintable(id));
        f.tick(u"emp-3"_s);
        f.settle();
        // Only emp-3 was ticked, so emp-1 comes from the release itself: the selection went back
        // to the first on the list and dropped emp-2, who had been fixed.
        QCOMPARE(f.planner->selectedEmployees(), (QStringList{u"emp-1"_s, u"emp-3"_s}));
    }

    // The newer month wins whatever answers first; the progress line stays until it is in.
    void quickMonthChanges_endWithTheLastMonthOnly()
    {
        PlannerFixture f;
        f.open();
        f.holding = true;
        // Two quick steps, to April and on to May, leave one open question each, with April's the
        // older.
        f.click(u"plannerNext"_s);
        f.click(u"plannerNext"_s);
        QTRY_COMPARE(f.held.size(), 2);
        // This is April's answer, arriving after May was asked for. It must neither be drawn nor
        // end the loading state.
        f.release(
            {plannerEventJson(u"april"_s, u"emp-1"_s, u"SHIFT"_s, u"2026-04-01T09:00:00+03:00"_s,
                              u"2026-04-01T17:00:00+03:00"_s)});
        QCoreApplication::processEvents();
        QVERIFY(f.planner->isLoading());
        QVERIFY(f.planner->findChild<QWidget*>(u"plannerProgress"_s));
        f.release(
            {plannerEventJson(u"may"_s, u"emp-1"_s, u"SHIFT"_s, u"2026-05-04T09:00:00+03:00"_s,
                              u"2026-05-04T17:00:00+03:00"_s)});
        f.settle();
        QCOMPARE(f.text(u"plannerMonth"_s), u"Mayıs 2026"_s);
        QCOMPARE(f.planner->events().size(), 1);
        QCOMPARE(f.planner->events().first().id, u"may"_s);
        QVERIFY(!f.planner->findChild<QWidget*>(u"plannerProgress"_s));
        // One read each for March, April and May; the late answer caused no further request.
        QCOMPARE(f.askedFor().size(), 3);
    }

    void rows_doNothingWhileLoading()
    {
        PlannerFixture f;
        f.answer = {plannerEventJson(u"e1"_s, u"emp-1"_s, u"SICK"_s, u"2026-03-05T00:00:00+03:00"_s,
                                     u"2026-03-06T00:00:00+03:00"_s)};
        f.open();
        f.holding = true;
        // The reload is held open while e1 still has its row in the agenda, so there is something
        // to tap.
        f.click(u"plannerThisMonth"_s);
        QVERIFY(f.planner->isLoading());
        f.click(u"agendaRow-e1"_s);
        // Lets pending events run, so that a dialog opened by the tap would have had the time to
        // appear.
        QCoreApplication::processEvents();
        QVERIFY(!f.window.findChild<AppModal*>());
        // The open question is answered before the fixture goes, so the planner is not torn down
        // in the middle of a load.
        f.release({});
        f.settle();
    }

    // A bulk plan that was saved reloads the month; the chosen days stay chosen.
    void savedBulkPlan_reloadsAndKeepsTheDays()
    {
        PlannerFixture f;
        f.open();
        f.day(u"2026-03-10"_s)->click();
        f.day(u"2026-03-11"_s)->click();
        // The service reports the plan as saved on the very first request, so one press is enough
        // to close the dialog and start the reload.
        f.repo.answer(
            "POST", kPlanningBulk,
            QJsonObject{{u"saved"_s, true}, {u"count"_s, 2}, {u"conflicts"_s, QJsonArray()}});
        const auto asked = f.gets().size();
        f.planner->findChild<AppButton*>(u"addDayStates"_s)->click();
        auto* form = f.window.findChild<BulkPlanningForm*>();
        QTRY_VERIFY((form = f.window.findChild<BulkPlanningForm*>()));
        form->submission()->submitButton()->click();
        // One more read for emp-1 is the sign of the reload; the form's own POST is not counted
        // here.
        QTRY_COMPARE(f.gets().size(), asked + 1);
        f.settle();
        QCOMPARE(f.planner->selectedDays(), (QList<QDate>{QDate(2026, 3, 10), QDate(2026, 3, 11)}));
        const QJsonObject body = f.sent("POST", kPlanningBulk).first().json().toObject();
        // Two chosen days make two entries, for the one selected employee.
        QCOMPARE(body.value(u"entries"_s).toArray().size(), 2);
        QCOMPARE(body.value(u"employee_ids"_s), QJsonValue(QJsonArray{u"emp-1"_s}));
    }

    void narrow_putsTheSelectorAbove()
    {
        PlannerFixture f;
        // 859 pixels is below the width at which the selector moves beside the panel, and 1000 is
        // above it.
        f.open(PlannerFixture::staff(), std::nullopt, {859, 900});
        auto* selector = f.planner->findChild<QWidget*>(u"employeeSelector"_s);
        auto* panel = f.planner->findChild<QWidget*>(u"plannerPanel"_s);
        QTRY_VERIFY(selector->geometry().bottom() < panel->geometry().top());
        f.planner->resize(1000, 900);
        QTRY_VERIFY(selector->geometry().right() < panel->geometry().left());
        QCOMPARE(selector->width(), 232);
    }

    // Crossing the narrow line moves the selector and the panel only: the month drawn, its
    // cells and the days chosen on it stay as they were.
    void resize_acrossTheNarrowLine_keepsTheDrawnMonthAndItsChoice()
    {
        PlannerFixture f;
        f.open();
        f.day(u"2026-03-10"_s)->click();
        // Watches whether this very cell survives the change of layout.
        QPointer<CalendarDayCell> cell = f.day(u"2026-03-10"_s);
        auto* selector = f.planner->findChild<QWidget*>(u"employeeSelector"_s);
        auto* panel = f.planner->findChild<QWidget*>(u"plannerPanel"_s);
        auto* scroll = f.planner->findChild<QScrollArea*>(u"employeeScroll"_s);
        // The list of employees may take 480 pixels beside the panel but only 150 above it, where
        // it would otherwise push the calendar out of view.
        QCOMPARE(scroll->maximumHeight(), 480);

        f.planner->resize(859, 900);
        QTRY_VERIFY(selector->geometry().bottom() < panel->geometry().top());
        QCOMPARE(scroll->maximumHeight(), 150);
        QVERIFY(scroll->minimumHeight() <= 150);
        // A cell passed to `deleteLater` lives until its deferred delete is handled. Handling
        // those events now makes the check below fail if the grid was rebuilt.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(cell);
        QCOMPARE(cell->caption(), u"Seçili"_s);
        QCOMPARE(f.planner->selectedDays(), QList<QDate>{QDate(2026, 3, 10)});
        // The one read is from the opening; a new width asks the service for nothing.
        QCOMPARE(f.gets().size(), 1);
    }

    // A row is tapped where a person reads it: its name, its job title or its check box.
    void selectorRow_tapAnywhere_togglesLikeItsCheckBox_data()
    {
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("target"); // object name inside the row
        QTest::addColumn<QString>("title");
        QTest::newRow("an unselected one's name")
            << u"emp-2"_s << u"employeeName"_s << u"2 personel seçili"_s;
        QTest::newRow("an unselected one's job title")
            << u"emp-3"_s << u"employeeTitle"_s << u"2 personel seçili"_s;
        QTest::newRow("an unselected one's check box")
            << u"emp-2"_s << u"employeeCheck-emp-2"_s << u"2 personel seçili"_s;
        // Only emp-1 is selected at the start, so a tap there leaves 0 selected, while a tap on
        // either of the others makes 2.
        QTest::newRow("the selected one's name")
            << u"emp-1"_s << u"employeeName"_s << u"0 personel seçili"_s;
    }
    void selectorRow_tapAnywhere_togglesLikeItsCheckBox()
    {
        QFETCH(QString, employee);
        QFETCH(QString, target);
        QFETCH(QString, title);
        PlannerFixture f;
        f.open();
        auto* row = f.planner->findChild<QWidget*>(u"employeeRow-"_s + employee);
        QVERIFY(row);
        auto* part = row->findChild<QWidget*>(target);
        QVERIFY(part);
        // The click goes to the label or box inside the row, not to the row, so the row has to
        // react to a press on its children. A box that toggled itself and was toggled by the row
        // as well would end up where it began.
        QTest::mouseClick(part, Qt::LeftButton, {}, part->rect().center());
        QCOMPARE(f.text(u"plannerTitle"_s), title);
        // The expected tick follows from the title: 0 selected means that the tapped employee was
        // the one removed.
        const bool selected = title != u"0 personel seçili"_s;
        QTRY_COMPARE(f.planner->findChild<QCheckBox*>(u"employeeCheck-"_s + employee)->isChecked(),
                     selected);
        f.settle();
    }

    // A long name or job title never widens the selector's rows past its column, wide or
    // narrow: the name takes two lines at most and the title one, each cut with "…" as painted,
    // and screen readers read both whole.
    void selectorRow_longNameAndTitle_cutWithinTheColumn_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(1200, 900);
        QTest::newRow("narrow") << QSize(700, 900);
    }
    void selectorRow_longNameAndTitle_cutWithinTheColumn()
    {
        QFETCH(QSize, size);
        // Longer than two lines of the narrow window's full-width list, as is the title than one.
        const QString name = u"Ayşe Nur Karaağaçlıoğlu Büyükçekmeceli Demirkapıcıoğulları "
                             u"Yıldırımbeyazıtoğlu Kocamustafapaşalı Sultanahmetli Eminönülü "
                             u"Beylerbeyioğlu Kuzguncukluoğulları Çengelköylü Kandillizadeler "
                             u"Anadoluhisarlı Rumelikavaklıoğlu"_s;
        const QString title = u"Kıdemli Teknik Bakım ve Onarım Sorumlusu (Isıtma, Havalandırma, "
                              u"Sıhhi Tesisat, Jeneratör, Hidrofor ve Asansör Sistemleri ile "
                              u"Yangın Algılama Altyapısı)"_s;
        QList<EmployeeModel> staff = PlannerFixture::staff();
        staff.append(EmployeeModel::fromJson(
            with(with(with(company_operations_fixtures::employee(u"emp-4"_s), u"id"_s, u"emp-4"_s),
                      u"full_name"_s, name),
                 u"job_title"_s, title)));
        PlannerFixture f;
        f.open(staff, std::nullopt, size);
        auto* list = f.planner->findChild<QScrollArea*>(u"employeeScroll"_s);
        auto* row = f.planner->findChild<QWidget*>(u"employeeRow-emp-4"_s);
        QVERIFY(list && row);
        // The added employee comes last in the list, and only what is scrolled into view is
        // painted, which the checks on drawn text depend on.
        list->ensureWidgetVisible(row);
        QCoreApplication::processEvents();
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        // The row's rectangle in the viewport's coordinates. Being contained there rules out both
        // a row that is too wide and one that is shifted past an edge.
        const QRect inList(row->mapTo(list->viewport(), QPoint()), row->size());
        QVERIFY2(list->viewport()->rect().contains(inList),
                 qPrintable(u"row %1 px wide in a list of %2"_s.arg(row->width())
                                .arg(list->viewport()->width())));
        // Every row has the same width, so the long texts do not stretch their own row either.
        // Only direct children are taken, which keeps widgets nested in a row out of the
        // comparison.
        for (QWidget* other : row->parentWidget()->findChildren<QWidget*>(
                 QRegularExpression(u"^employeeRow-"_s), Qt::FindDirectChildrenOnly))
            QCOMPARE(other->width(), row->width());

        auto* nameLabel = row->findChild<QLabel*>(u"employeeName"_s);
        auto* titleLabel = row->findChild<QLabel*>(u"employeeTitle"_s);
        // Reads the lines as they were painted, because the cut is made in the drawing while the
        // label's full text stays available.
        const QStringList nameLines = paintedLines(&f.window, nameLabel);
        QCOMPARE(nameLines.size(), 2);
        QVERIFY2(nameLines.constLast().endsWith(u'…'), qPrintable(nameLines.join(u" | "_s)));
        // The first of the two lines is complete; the ellipsis stands only where the text really
        // ends.
        QVERIFY(!nameLines.constFirst().contains(u'…'));
        const QStringList titleLines = paintedLines(&f.window, titleLabel);
        QCOMPARE(titleLines.size(), 1);
        QVERIFY2(titleLines.constFirst().endsWith(u'…'), qPrintable(titleLines.constFirst()));
        for (const DrawnText& run : recordDrawnTexts(&f.window)) {
            // One pixel is allowed for rounding in the text's measurements; more than that would
            // mean that letters are clipped.
            if (run.widget == nameLabel || run.widget == titleLabel)
                QVERIFY2(run.cutWidth() <= 1 && run.cutHeight() <= 1, qPrintable(run.text));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(nameLabel)->text(QAccessible::Name), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(titleLabel)->text(QAccessible::Name), title);
        f.settle();
    }

    void agenda_hasItsDividerBeforeTheHeading_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("light") << int(ThemeMode::Light);
        QTest::newRow("dark") << int(ThemeMode::Dark);
    }
    // The divider parts the agenda from the grid where a person sees it: 3:1 against the panel
    // it lies on, in both themes.
    void agenda_hasItsDividerBeforeTheHeading()
    {
        QFETCH(int, mode);
        applyThemeForTest(ThemeMode(mode));
        // Runs on every way out, including a failed check that returns early, so that the dark
        // theme does not reach the tests that follow.
        const auto restoreTheme = qScopeGuard([] { applyThemeForTest(); });
        PlannerFixture f;
        f.open();
        auto* agenda = f.planner->findChild<QWidget*>(u"dayAgenda"_s);
        QVERIFY(agenda);
        auto* divider = agenda->findChild<QWidget*>(u"agendaDivider"_s);
        auto* heading = agenda->findChild<TokenLabel*>(u"agendaDay"_s);
        QVERIFY(divider && heading);
        // The geometry is valid only after the layout has run, so the test waits for a height
        // before it compares positions.
        QTRY_VERIFY(divider->isVisible() && divider->height() > 0);
        QVERIFY(divider->geometry().bottom() < heading->geometry().top());
        const QImage picture = f.window.grab().toImage();
        const qreal ratio = f.window.devicePixelRatioF();
        // The middle of the divider at the top of its contents. Widget positions are in logical
        // pixels and the grabbed image is in device pixels, hence the factor: at a ratio of 2, a
        // point at 100 is found at 200.
        const QPoint line =
            divider->mapTo(&f.window, QPoint(divider->width() / 2, divider->contentsRect().top()))
            * ratio;
        const QColor drawn = picture.pixelColor(line);
        // Four logical pixels above the line, which is far enough to hit the panel's plain
        // background.
        const QColor panel = picture.pixelColor(line - QPoint(0, qRound(4 * ratio)));
        QVERIFY2(contrastRatio(drawn, panel) >= 3.0,
                 qPrintable(u"%1 on %2 is %3:1"_s.arg(drawn.name(), panel.name())
                                .arg(contrastRatio(drawn, panel), 0, 'f', 2)));
    }

    // The page scrolls the planner: a day tapped low on it keeps the focus on the grid, on that
    // day, and the page where it was.
    void dayClick_keepsTheFocusOnTheGridAndThePageStill()
    {
        PlannerFixture f;
        f.open();
        auto* scroll = new QScrollArea(&f.window);
        // At 420 pixels high the area is much shorter than the planner, so the last weeks of March
        // can be reached only by scrolling.
        scroll->setGeometry(0, 0, 1200, 420);
        scroll->setWidgetResizable(true);
        scroll->setWidget(f.planner.get());
        // `setWidget` makes the scroll area the planner's owner. The guard was made after the
        // fixture, so it runs before the fixture is destroyed and returns the planner to the
        // window, even when a check leaves early.
        const auto giveBack = qScopeGuard([&f, scroll] {
            scroll->takeWidget();
            f.planner->setParent(&f.window);
        });
        scroll->show();
        // Without an active window no widget holds the keyboard focus, and the focus checks below
        // would say nothing.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        auto* cell = f.day(u"2026-03-26"_s);
        scroll->ensureWidgetVisible(cell, 0, 0);
        const int position = scroll->verticalScrollBar()->value();
        // A page that had not scrolled would stay still in any case, so this has to hold for the
        // later comparison to mean something.
        QVERIFY(position > 0);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        QCOMPARE(f.planner->selectedDays(), QList<QDate>{QDate(2026, 3, 26)});
        // The cell is looked up again by its date, so what counts is the cell now standing for the
        // 26th.
        QCOMPARE(QApplication::focusWidget(), f.day(u"2026-03-26"_s));
        // A focus change or a scroll may be posted and arrive only after the click has returned,
        // so both are checked once more when the pending events have run.
        QCoreApplication::processEvents();
        QCOMPARE(scroll->verticalScrollBar()->value(), position);
        QCOMPARE(QApplication::focusWidget(), f.day(u"2026-03-26"_s));
    }
};

VELMORA_TEST(TestEmployeeCalendar)
#include "tst_employee_calendar.moc"
