/*
 * Checks the form that edits one existing calendar record: what its PUT carries, which input it
 * refuses before a request is made, and when it closes. The fixture scripts an empty success,
 * opens the form on an event built from the shared fixture, and reads the saved body back from the
 * service's record. The future gives true after a save and false after a cancel, and stays
 * unfinished after a refusal or a failure.
 */
#include "await.h"
#include "features/tenant/staff_calendar/presentation/calendar_event_form.h"
#include "planning_dialog_support.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"
#include "test_values.h"
#include "themed_application.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::planning;
using namespace velmora::testing::dues;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// The last part has to be the id of the event that `planningEvent` builds, or a save would miss
// the scripted answer.
const QString kCalendarEventPath = kPlanningCalendar + u"/ev-1"_s;

struct CalendarEventFormFixture : PlanningDialogFixture {
    QFuture<bool> result;

    void open(const EmployeeCalendarEvent& event)
    {
        // Success is an empty 204, so the form must close without a body to read. A test that
        // wants a failure scripts the same route again after `open`.
        repo.answerRaw("PUT", kCalendarEventPath, QByteArray(), 204, "text/plain");
        result = showCalendarEventForm(&window, calendar(), planningEmployee(), event);
        QTRY_VERIFY(form<CalendarEventForm>());
    }
    CalendarEventForm* eventForm() const { return form<CalendarEventForm>(); }
    AppTextField* field(const QString& name) const
    {
        return eventForm()->findChild<AppTextField*>(name);
    }
    AppDropdownFormField* dropdown(const QString& name) const
    {
        return eventForm()->findChild<AppDropdownFormField*>(name);
    }
    void save() { eventForm()->submission()->submitButton()->click(); }
    QJsonObject savedBody()
    {
        // Expects a single PUT since the fixture was made. After a refused attempt and a good one,
        // this also shows that the refused one sent nothing.
        [&] { QTRY_COMPARE(sent("PUT", kCalendarEventPath).size(), 1); }();
        return sent("PUT", kCalendarEventPath).first().json().toObject();
    }
};

} // namespace

class TestCalendarEventForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    // Every key goes, blanks as "", the record's revision and one week; an untouched start goes
    // back as the same instant.
    void save_sendsExactlyTenKeysAndCloses()
    {
        CalendarEventFormFixture f;
        // Revision 7 has to come back unchanged, and a location of null has to come back as an
        // empty string.
        f.open(planningEvent({{u"revision"_s, 7}, {u"location"_s, kNull}}));
        // The button shows the planning zone's clock: 06:00Z in the body below is 09:00 here.
        QCOMPARE(f.eventForm()->findChild<TextButton*>(u"calendarStartButton"_s)->text(),
                 u"Başlangıç: 05.03.2026 09:00"_s);

        f.save();

        const QJsonObject body = f.savedBody();
        // Comparing the whole object fixes the set of keys at these ten; one more or one fewer
        // fails.
        QCOMPARE(body, (QJsonObject{{u"kind"_s, u"SHIFT"_s},
                                    {u"title"_s, u"Gündüz"_s},
                                    {u"starts_at"_s, u"2026-03-05T06:00:00.000Z"_s},
                                    {u"ends_at"_s, u"2026-03-05T15:00:00.000Z"_s},
                                    {u"location"_s, u""_s},
                                    {u"notes"_s, u""_s},
                                    {u"status"_s, u"PLANNED"_s},
                                    {u"revision"_s, 7},
                                    {u"repeat_weeks"_s, 1},
                                    {u"break_minutes"_s, 60}}));
        // The company travels in the query, which holds nothing else, and not in the body.
        QCOMPARE(f.sent("PUT", kCalendarEventPath).first().query,
                 (QueryPairs{{u"tenant_id"_s, kPlanningCompany}}));
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);
    }

    void endNotAfterStart_isRefusedWithoutARequest()
    {
        CalendarEventFormFixture f;
        // This end is the very instant the fixture starts at, so the case is a record of zero
        // length: equal times are refused, not just reversed ones.
        f.open(planningEvent({{u"ends_at"_s, u"2026-03-05T06:00:00Z"_s}}));
        f.save();
        QTRY_COMPARE(f.errorLine(), u"Bitiş, başlangıçtan sonra olmalı. Gece vardiyası için "
                                    u"ertesi günü seçin."_s);
        QVERIFY(f.sent("PUT", kCalendarEventPath).isEmpty());
        QVERIFY(!f.result.isFinished());

        // A night shift: the end on the next day passes.
        f.eventForm()->setEnd(QDateTime(QDate(2026, 3, 6), QTime(6, 0), kPlanningZone));
        // The refused form is still open and is saved again as it is; 06:00 on 6 March in the
        // planning zone becomes 03:00Z.
        f.save();
        QCOMPARE(f.savedBody().value(u"ends_at"_s).toString(), u"2026-03-06T03:00:00.000Z"_s);
    }

    void breakMinutes_takeASignButNothingElse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonValue>("sent"); // undefined: refused
        // The sign is taken literally: -5 goes out as -5, where the bulk form would refuse it, and
        // "+15" goes out as the plain number 15.
        QTest::newRow("negative") << u"-5"_s << QJsonValue(-5);
        QTest::newRow("plus sign") << u"+15"_s << QJsonValue(15);
        QTest::newRow("empty") << u""_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("letters") << u"5a"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("a fraction") << u"1.5"_s << QJsonValue(QJsonValue::Undefined);
    }
    void breakMinutes_takeASignButNothingElse()
    {
        QFETCH(QString, typed);
        QFETCH(QJsonValue, sent);
        CalendarEventFormFixture f;
        f.open(planningEvent());
        typeInto(f.field(u"calendarBreakField"_s), typed);
        f.save();
        if (sent.isUndefined()) {
            // This refusal appears under the field itself, not on the dialog's error line that
            // `errorLine` reads.
            QTRY_COMPARE(f.field(u"calendarBreakField"_s)->errorText(),
                         std::optional(u"Dakika girin"_s));
            QVERIFY(f.sent("PUT", kCalendarEventPath).isEmpty());
        } else {
            QCOMPARE(f.savedBody().value(u"break_minutes"_s), sent);
        }
    }

    void blankTitle_isRefused()
    {
        CalendarEventFormFixture f;
        f.open(planningEvent());
        // Three spaces count as no title at all.
        typeInto(f.field(u"calendarTitleField"_s), u"   "_s);
        f.save();
        QTRY_COMPARE(f.field(u"calendarTitleField"_s)->errorText(),
                     std::optional(u"Başlık girin"_s));
        QVERIFY(f.sent("PUT", kCalendarEventPath).isEmpty());
    }

    // An overtime cannot be "completed" by the form, and a pending record is never offered.
    void statuses_followTheKindAndKeepAnUnofferedOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("offered");
        // `shown` is an index into `offered`, with -1 for no selection. Without "Tamamlandı" in
        // the list, "İptal edildi" moves from index 2 to index 1.
        QTest::addColumn<int>("shown");
        QTest::newRow("a shift offers completion")
            << u"SHIFT"_s << u"PLANNED"_s
            << QStringList{u"Planlandı"_s, u"Tamamlandı"_s, u"İptal edildi"_s} << 0;
        QTest::newRow("an overtime does not")
            << u"EXTRA"_s << u"CANCELLED"_s << QStringList{u"Planlandı"_s, u"İptal edildi"_s} << 1;
        QTest::newRow("pending shows no choice")
            << u"SICK"_s << u"PENDING"_s
            << QStringList{u"Planlandı"_s, u"Tamamlandı"_s, u"İptal edildi"_s} << -1;
        QTest::newRow("a completed overtime shows no choice")
            << u"EXTRA"_s << u"COMPLETED"_s << QStringList{u"Planlandı"_s, u"İptal edildi"_s} << -1;
    }
    void statuses_followTheKindAndKeepAnUnofferedOne()
    {
        QFETCH(QString, kind);
        QFETCH(QString, status);
        QFETCH(QStringList, offered);
        QFETCH(int, shown);
        CalendarEventFormFixture f;
        f.open(planningEvent({{u"kind"_s, kind}, {u"status"_s, status}}));
        QCOMPARE(entries(f.dropdown(u"calendarStatusField"_s)), offered);
        QCOMPARE(f.dropdown(u"calendarStatusField"_s)->currentIndex(), shown);
        f.save();
        // Saved untouched, the record keeps its own status even when the dropdown has no entry for
        // it; otherwise opening and saving a pending record would silently change it.
        QCOMPARE(f.savedBody().value(u"status"_s).toString(), status);
    }

    void changingTheKindToOvertime_keepsACompletedStatusUntilAnotherIsChosen()
    {
        CalendarEventFormFixture f;
        f.open(planningEvent({{u"status"_s, u"COMPLETED"_s}}));
        // Switching to overtime rebuilds the offered statuses without "Tamamlandı". The record's
        // COMPLETED then has no entry to show, yet it is still what gets saved.
        choose(f.dropdown(u"calendarKindField"_s), u"Mesai"_s);
        QCOMPARE(entries(f.dropdown(u"calendarStatusField"_s)),
                 (QStringList{u"Planlandı"_s, u"İptal edildi"_s}));
        QCOMPARE(f.dropdown(u"calendarStatusField"_s)->currentIndex(), -1);
        f.save();
        const QJsonObject body = f.savedBody();
        QCOMPARE(body.value(u"kind"_s).toString(), u"EXTRA"_s);
        QCOMPARE(body.value(u"status"_s).toString(), u"COMPLETED"_s);
    }

    void failure_staysOpenWithTheServicesText()
    {
        CalendarEventFormFixture f;
        f.open(planningEvent());
        // Scripted after `open`, so that it takes the place of the 204 set there.
        f.repo.answer("PUT", kCalendarEventPath,
                      QJsonObject{{u"detail"_s, u"Kayıt başka bir kullanıcı tarafından "
                                                u"değiştirildi; takvimi yenileyin."_s}},
                      409);
        f.save();
        QTRY_COMPARE(f.errorLine(),
                     u"Kayıt başka bir kullanıcı tarafından değiştirildi; takvimi yenileyin."_s);
        QVERIFY(!f.result.isFinished());
        // The form must be usable again after the failure, so that the user can correct the entry
        // or try once more.
        QVERIFY(f.eventForm()->isEnabled());
    }

    void cancel_sendsNothingAndClosesWithFalse()
    {
        CalendarEventFormFixture f;
        f.open(planningEvent());
        f.eventForm()->submission()->cancelButton()->click();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), false);
        QVERIFY(f.sent("PUT", kCalendarEventPath).isEmpty());
    }
};

VELMORA_TEST(TestCalendarEventForm)
#include "tst_calendar_event_form.moc"
