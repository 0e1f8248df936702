/*
 * Exercises the overtime dialog through its widgets and the request it posts. A dialog test builds
 * a planning event whose overtime details carry one state, opens the dialog on it through the
 * shared fixture, drives fields found by object name, then checks the displayed text or the JSON
 * body. The state decides what is offered first: no details means recording the hours, ACTUAL
 * opens on approval, APPROVED on payment, and PAID is read-only. Each of these tests builds its
 * own fixture, so no dialog state carries over from one to the next.
 */
#include "await.h"
#include "features/tenant/staff_calendar/domain/overtime_rules.h"
#include "features/tenant/staff_calendar/presentation/overtime_form.h"
#include "planning_dialog_support.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"
#include "typed_amounts.h"

#include <QPromise>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::planning;
using namespace velmora::testing::dues;
using namespace Qt::StringLiterals;

namespace {

const QString kOvertimePath = kPlanningCalendar + u"/ev-1/overtime"_s;
// Only the date reaches the dialog, as its today. The payment day defaults to it, so the approved
// test expects 20 March 2026.
const QDateTime kOvertimeNow(QDate(2026, 3, 20), QTime(10, 0), kPlanningZone);

// Takes a QJsonValue rather than an object so that a test can pass Null for an event with no
// overtime recorded yet. The plan runs from 15:00Z to 17:00Z, which the dialog shows as 18:00 to
// 20:00 in the planning zone, and revision 4 has to come back in the posted body.
EmployeeCalendarEvent overtimeEvent(const QJsonValue& details)
{
    return planningEvent({{u"kind"_s, u"EXTRA"_s},
                          {u"starts_at"_s, u"2026-03-05T15:00:00Z"_s},
                          {u"ends_at"_s, u"2026-03-05T17:00:00Z"_s},
                          {u"break_minutes"_s, 30},
                          {u"revision"_s, 4},
                          {u"overtime_details"_s, details}});
}

// Holds both ends a test needs: the future that tells how the dialog closed, and the promise
// through which the test plays the part of the plan editor.
struct OvertimeFixture : PlanningDialogFixture {
    QFuture<bool> result;
    int planEdits = 0;
    // Replaced each time the dialog asks to edit the plan, so a test must click the button before
    // it adds a result. Shared ownership keeps the promise alive after the callback returns; a
    // QPromise destroyed unfinished would cancel its future.
    std::shared_ptr<QPromise<bool>> plan;

    void open(const EmployeeCalendarEvent& event)
    {
        // Registered before the dialog opens, so a save cannot reach the path without an answer
        // waiting for it.
        repo.answer("POST", kOvertimePath, QJsonObject{});
        result = showOvertimeDialog(
            &window, calendar(), event,
            [this] {
                ++planEdits;
                plan = std::make_shared<QPromise<bool>>();
                // Marks the future as running, so the dialog has a pending edit until the test
                // adds a result and calls finish().
                plan->start();
                return plan->future();
            },
            kOvertimeNow.date());
        // Polls until the form can be found, because the accessors below look it up afresh and
        // search its children.
        QTRY_VERIFY(form<OvertimeForm>());
    }
    OvertimeForm* overtime() const { return form<OvertimeForm>(); }
    AppTextField* field(const QString& name) const
    {
        return overtime()->findChild<AppTextField*>(name);
    }
    // Null when the form has no action list, which is how a paid record shows itself. An unknown
    // state still has the list, but with no entries.
    AppDropdownFormField* actions() const
    {
        return overtime()->findChild<AppDropdownFormField*>(u"overtimeActionField"_s);
    }
    QAbstractButton* saveButton() const { return overtime()->submission()->submitButton(); }
    // Clicks save and returns the posted body. It waits for exactly one POST, so it fits one
    // accepted save per fixture; tests of refused input click the button themselves.
    QJsonObject save()
    {
        saveButton()->click();
        // On failure QTRY_COMPARE executes a bare return, which does not compile in a function
        // that returns a value, hence the void lambda around it.
        [&] { QTRY_COMPARE(sent("POST", kOvertimePath).size(), 1); }();
        return sent("POST", kOvertimePath).first().json().toObject();
    }
};

} // namespace

// QtTest runs a slot once per row of the slot with the same name plus _data, so the two names must
// change together. Q_OBJECT in a .cpp file also needs the .moc include at the end.
class TestOvertimeForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void stateLabels_andTheirFallback_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("label");
        QTest::newRow("planned") << u"PLANNED"_s << u"Planlandı"_s;
        QTest::newRow("actual") << u"ACTUAL"_s << u"Gerçekleşti · onay bekliyor"_s;
        QTest::newRow("approved") << u"APPROVED"_s << u"Onaylandı · ödeme bekliyor"_s;
        QTest::newRow("paid") << u"PAID"_s << u"Ödemesi kaydedildi"_s;
        // A state without a label of its own is returned unchanged, so the user still sees
        // something.
        QTest::newRow("unknown as it came") << u"XYZ"_s << u"XYZ"_s;
    }
    void stateLabels_andTheirFallback()
    {
        QFETCH(QString, state);
        QFETCH(QString, label);
        QCOMPARE(overtime_rules::overtimeStateLabel(state), label);
    }

    // No details: planned, recording the plan's own times and break.
    void planned_recordsTheActualHoursOfThePlan()
    {
        OvertimeFixture f;
        f.open(overtimeEvent(QJsonValue::Null));
        QCOMPARE(f.overtime()->state(), u"PLANNED"_s);
        QCOMPARE(entries(f.actions()), QStringList{u"Gerçekleşen saatleri kaydet"_s});
        QCOMPARE(f.overtime()->findChild<TextButton*>(u"overtimeStartButton"_s)->text(),
                 u"Gerçek başlangıç: 05.03 18:00"_s);
        QCOMPARE(f.field(u"overtimeBreakField"_s)->text(), u"30"_s);
        // The spaces around the note are there to show that it is trimmed before it is sent.
        typeInto(f.field(u"overtimeNoteField"_s), u" Sayım günü "_s);

        const QJsonObject body = f.save();

        // The whole object is compared, so an extra key fails as well as a missing one. Times go
        // out in UTC with milliseconds: 18:00 on the button is 15:00:00.000Z here. The break is a
        // number, not the field's text.
        QCOMPARE(body, (QJsonObject{{u"action"_s, u"ACTUAL"_s},
                                    {u"note"_s, u"Sayım günü"_s},
                                    {u"starts_at"_s, u"2026-03-05T15:00:00.000Z"_s},
                                    {u"ends_at"_s, u"2026-03-05T17:00:00.000Z"_s},
                                    {u"break_minutes"_s, 30},
                                    {u"revision"_s, 4}}));
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);
    }

    void actual_opensOnApprovalWithTheRecordedTimesKept()
    {
        OvertimeFixture f;
        // Only the start is recorded, so the plan's end of 17:00Z completes the span. As 15:30Z
        // lies before it, the recorded start is kept and shows as 18:30.
        f.open(overtimeEvent(QJsonObject{{u"state"_s, u"ACTUAL"_s},
                                         {u"starts_at"_s, u"2026-03-05T15:30:00Z"_s},
                                         {u"break_minutes"_s, 10},
                                         {u"minutes"_s, 140}}));
        QCOMPARE(f.overtime()->action(), u"APPROVE"_s);
        QCOMPARE(entries(f.actions()),
                 (QStringList{u"Gerçekleşen saatleri kaydet"_s, u"Süreyi ve tutarı onayla"_s}));
        // The 140 is the recorded figure, not a computed one: 15:30Z to 17:00Z less a break of 10
        // would give 80.
        QCOMPARE(f.overtime()->findChild<TokenLabel*>(u"overtimeMinutes"_s)->text(),
                 u"Gerçekleşen net süre: 140 dakika"_s);
        QCOMPARE(f.overtime()->actualStart(),
                 QDateTime(QDate(2026, 3, 5), QTime(18, 30), kPlanningZone));
        QCOMPARE(f.field(u"overtimeBreakField"_s)->text(), u"10"_s);
        // The plan can be edited from this dialog while overtime is planned, but no longer once
        // actual hours are recorded.
        QVERIFY(!f.overtime()->findChild<TextButton*>(u"overtimeEditPlan"_s));
    }

    void approval_readsTheAmountTheTurkishWay_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // empty: refused
        QTest::newRow("decimal comma") << u"1250,50"_s << u"1250.50"_s;
        // The dot groups thousands and the comma marks decimals, so 1.250,50 becomes the text
        // 1250.50, always with two decimals and a dot.
        QTest::newRow("grouped") << u"1.250,50"_s << u"1250.50"_s;
        QTest::newRow("whole") << u"800"_s << u"800.00"_s;
        QTest::newRow("empty") << u""_s << QString();
        QTest::newRow("zero") << u"0"_s << QString();
    }
    void approval_readsTheAmountTheTurkishWay()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        OvertimeFixture f;
        f.open(overtimeEvent(QJsonObject{{u"state"_s, u"ACTUAL"_s}}));
        f.field(u"overtimeAmountField"_s)->setText(typed);
        // Filled in for the refused rows too, so that the error can only be about the amount and
        // not about a missing note.
        typeInto(f.field(u"overtimeNoteField"_s), u"Onay"_s);
        // The refused rows must not go through save(), which would wait for a POST that is not
        // meant to come. An empty field and a zero give the same message.
        if (sent.isEmpty()) {
            f.saveButton()->click();
            QTRY_COMPARE(f.errorLine(), u"Geçerli bir tutar girin."_s);
            QVERIFY(f.sent("POST", kOvertimePath).isEmpty());
            return;
        }
        const QJsonObject body = f.save();
        // Approval sends neither times nor break, although the form holds inputs for them.
        QCOMPARE(body, (QJsonObject{{u"action"_s, u"APPROVE"_s},
                                    {u"note"_s, u"Onay"_s},
                                    {u"amount"_s, sent},
                                    {u"revision"_s, 4}}));
    }

    // The shared rows must define the columns typed and sent, which the test fetches by name.
    void approval_amountTypedKeyByKey_isSentAsMeant_data() { typed_amounts::addRows(); }
    void approval_amountTypedKeyByKey_isSentAsMeant()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        OvertimeFixture f;
        f.open(overtimeEvent(QJsonObject{{u"state"_s, u"ACTUAL"_s}}));
        // Unlike the setText() of the previous test, this goes through the field's handling of
        // single keys. The check below it makes sure that the field did not rewrite the text on
        // the way.
        typed_amounts::typeInto(f.field(u"overtimeAmountField"_s), typed);
        QCOMPARE(f.field(u"overtimeAmountField"_s)->text(), typed);
        typeInto(f.field(u"overtimeNoteField"_s), u"Onay"_s);
        QCOMPARE(f.save().value(u"amount"_s), QJsonValue(sent));
    }

    void approved_paysTodayOrReopensWithThreeKeys()
    {
        OvertimeFixture f;
        f.open(overtimeEvent(QJsonObject{{u"state"_s, u"APPROVED"_s}, {u"amount"_s, u"150.5"_s}}));
        QCOMPARE(f.saveButton()->text(), u"Ödemeyi kaydet"_s);
        // Nobody has picked a day yet, so this is the date that open() passed in.
        QCOMPARE(f.overtime()->paidOn(), QDate(2026, 3, 20));
        QCOMPARE(f.overtime()->findChild<TokenLabel*>(u"overtimeAmount"_s)->text(),
                 u"Kontrol edilmiş tutar: 150.5 TL"_s);
        // Changing the action also changes the button text, and the amount and the payment day are
        // left out of the body.
        choose(f.actions(), u"Onayı geri al"_s);
        QCOMPARE(f.saveButton()->text(), u"Kaydet"_s);
        typeInto(f.field(u"overtimeNoteField"_s), u"Yanlış tutar"_s);
        QCOMPARE(f.save(), (QJsonObject{{u"action"_s, u"REOPEN"_s},
                                        {u"note"_s, u"Yanlış tutar"_s},
                                        {u"revision"_s, 4}}));
    }

    void pay_sendsThePaidDay()
    {
        OvertimeFixture f;
        f.open(overtimeEvent(QJsonObject{{u"state"_s, u"APPROVED"_s}}));
        // Differs from the default of 20 March, so the check proves that the chosen day is sent
        // and not today.
        f.overtime()->setPaidOn(QDate(2026, 3, 18));
        typeInto(f.field(u"overtimeNoteField"_s), u"Mart ödemesi"_s);
        QCOMPARE(f.save().value(u"paid_on"_s).toString(), u"2026-03-18"_s);
    }

    void paid_isReadOnly()
    {
        OvertimeFixture f;
        f.open(overtimeEvent(QJsonObject{
            {u"state"_s, u"PAID"_s}, {u"paid_on"_s, u"2026-03-12"_s}, {u"amount"_s, 200}}));
        QVERIFY(!f.actions());
        // The button still exists for a paid record and is only hidden, so saveButton() stays
        // usable here while actions() is null.
        QVERIFY(!f.saveButton()->isVisible());
        QCOMPARE(f.overtime()->findChild<TokenLabel*>(u"overtimePaid"_s)->text(),
                 u"Ödeme tarihi: 2026-03-12 · Personel giderine bir kez işlendi."_s);
        QCOMPARE(f.overtime()->findChild<TokenLabel*>(u"overtimeAmount"_s)->text(),
                 u"Kontrol edilmiş tutar: 200 TL"_s);
    }

    // What a paid overtime recorded is shown as it came: the payment day as its text, the
    // figures short whatever number the service sent.
    void paid_showsTheRecordAsItCame_data()
    {
        QTest::addColumn<QJsonObject>("details");
        QTest::addColumn<QString>("minutes"); // empty: no line
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("paid");
        // Adds the row's keys to a PAID record, so each row spells out only what it is about.
        const auto paid = [](const QJsonObject& keys) {
            QJsonObject details{{u"state"_s, u"PAID"_s}};
            for (auto it = keys.begin(); it != keys.end(); ++it)
                details.insert(it.key(), it.value());
            return details;
        };
        const QString note = u" · Personel giderine bir kez işlendi."_s;
        QTest::newRow("a day with its time, not re-formatted")
            << paid({{u"paid_on"_s, u"2026-03-12T21:30:00Z"_s}}) << QString() << QString()
            << QString(u"Ödeme tarihi: 2026-03-12T21:30:00Z"_s + note);
        QTest::newRow("a day written the Turkish way")
            << paid({{u"paid_on"_s, u"12.03.2026"_s}}) << QString() << QString()
            << QString(u"Ödeme tarihi: 12.03.2026"_s + note);
        QTest::newRow("no payment day")
            << paid({}) << QString() << QString() << QString(u"Ödeme tarihi: —"_s + note);
        // The smallest positive double is shown as a plain 0, not in exponent form.
        QTest::newRow("minutes 5e-324")
            << paid({{u"minutes"_s, 5e-324}, {u"paid_on"_s, u"2026-03-12"_s}})
            << u"Gerçekleşen net süre: 0 dakika"_s << QString()
            << QString(u"Ödeme tarihi: 2026-03-12"_s + note);
        QTest::newRow("amount 1e-300")
            << paid({{u"amount"_s, 1e-300}, {u"paid_on"_s, u"2026-03-12"_s}}) << QString()
            << u"Kontrol edilmiş tutar: 0 TL"_s << QString(u"Ödeme tarihi: 2026-03-12"_s + note);
        // The huge amount is cut to 999999999+, while the minutes keep their half.
        QTest::newRow("amount 1e300 and minutes 12345.5")
            << paid(
                   {{u"amount"_s, 1e300}, {u"minutes"_s, 12345.5}, {u"paid_on"_s, u"2026-03-12"_s}})
            << u"Gerçekleşen net süre: 12345.5 dakika"_s
            << u"Kontrol edilmiş tutar: 999999999+ TL"_s
            << QString(u"Ödeme tarihi: 2026-03-12"_s + note);
        // An amount that arrives as text keeps its trailing zero, which a number would lose.
        QTest::newRow("amount as text")
            << paid({{u"amount"_s, u"1250.50"_s}, {u"paid_on"_s, u"2026-03-12"_s}}) << QString()
            << u"Kontrol edilmiş tutar: 1250.50 TL"_s
            << QString(u"Ödeme tarihi: 2026-03-12"_s + note);
    }
    void paid_showsTheRecordAsItCame()
    {
        QFETCH(QJsonObject, details);
        QFETCH(QString, minutes);
        QFETCH(QString, amount);
        QFETCH(QString, paid);
        OvertimeFixture f;
        f.open(overtimeEvent(details));
        // A missing label reads as an empty string, which is what rows without minutes or an
        // amount expect.
        const auto line = [&f](const QString& name) {
            auto* label = f.overtime()->findChild<TokenLabel*>(name);
            return label ? label->text() : QString();
        };
        QCOMPARE(line(u"overtimeMinutes"_s), minutes);
        QCOMPARE(line(u"overtimeAmount"_s), amount);
        QCOMPARE(line(u"overtimePaid"_s), paid);
    }

    // The actual times start from the recorded span; one that would end before it starts is no
    // span the dialog offers, and the plan (18:00 to 20:00) stands in for both ends.
    void actualTimes_startFromARecordedSpanOnly_data()
    {
        QTest::addColumn<QJsonObject>("details");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        const auto actual = [](const QJsonObject& keys) {
            QJsonObject details{{u"state"_s, u"ACTUAL"_s}};
            for (auto it = keys.begin(); it != keys.end(); ++it)
                details.insert(it.key(), it.value());
            return details;
        };
        QTest::newRow("recorded in order")
            << actual({{u"starts_at"_s, u"2026-03-05T15:30:00Z"_s},
                       {u"ends_at"_s, u"2026-03-05T18:00:00Z"_s}})
            << u"Gerçek başlangıç: 05.03 18:30"_s << u"Gerçek bitiş: 05.03 21:00"_s;
        QTest::newRow("start recorded after the end")
            << actual({{u"starts_at"_s, u"2026-03-05T19:00:00Z"_s},
                       {u"ends_at"_s, u"2026-03-05T16:00:00Z"_s}})
            << u"Gerçek başlangıç: 05.03 18:00"_s << u"Gerçek bitiş: 05.03 20:00"_s;
        // 18:00Z is 21:00 in the planning zone, past the plan's end at 20:00 that would complete
        // it, so the recorded start is dropped.
        QTest::newRow("a start alone, after the plan's end")
            << actual({{u"starts_at"_s, u"2026-03-05T18:00:00Z"_s}})
            << u"Gerçek başlangıç: 05.03 18:00"_s << u"Gerçek bitiş: 05.03 20:00"_s;
        // 16:30Z is 19:30, after the plan's start at 18:00, so the recorded end is kept and only
        // the start comes from the plan.
        QTest::newRow("an end alone, within the plan")
            << actual({{u"ends_at"_s, u"2026-03-05T16:30:00Z"_s}})
            << u"Gerçek başlangıç: 05.03 18:00"_s << u"Gerçek bitiş: 05.03 19:30"_s;
        // Start and end may be equal: only an end before the start makes the dialog fall back to
        // the plan.
        QTest::newRow("a recorded span of no length")
            << actual({{u"starts_at"_s, u"2026-03-05T16:00:00Z"_s},
                       {u"ends_at"_s, u"2026-03-05T16:00:00Z"_s}})
            << u"Gerçek başlangıç: 05.03 19:00"_s << u"Gerçek bitiş: 05.03 19:00"_s;
    }
    void actualTimes_startFromARecordedSpanOnly()
    {
        QFETCH(QJsonObject, details);
        QFETCH(QString, start);
        QFETCH(QString, end);
        OvertimeFixture f;
        f.open(overtimeEvent(details));
        // An ACTUAL record opens on approval, so the test first switches to the action that the
        // time buttons belong to.
        choose(f.actions(), u"Gerçekleşen saatleri kaydet"_s);
        QCOMPARE(f.overtime()->findChild<TextButton*>(u"overtimeStartButton"_s)->text(), start);
        QCOMPARE(f.overtime()->findChild<TextButton*>(u"overtimeEndButton"_s)->text(), end);
        QVERIFY(f.overtime()->actualStart() <= f.overtime()->actualEnd());
    }

    void unknownState_postsAnActualRecord()
    {
        OvertimeFixture f;
        f.open(overtimeEvent(QJsonObject{{u"state"_s, u"XYZ"_s}}));
        // The list is there but empty, so there is nothing to choose, and saving falls back to
        // ACTUAL.
        QCOMPARE(f.actions()->count(), 0);
        QCOMPARE(f.saveButton()->text(), u"Kaydet"_s);
        typeInto(f.field(u"overtimeNoteField"_s), u"Kayıt"_s);
        QCOMPARE(f.save().value(u"action"_s).toString(), u"ACTUAL"_s);
    }

    void missingNote_orBrokenBreak_sendNothing_data()
    {
        QTest::addColumn<QString>("note");
        // Named pause because QFETCH declares a variable with the column's name, and break is a
        // C++ keyword.
        QTest::addColumn<QString>("pause");
        QTest::addColumn<QString>("error");
        // Each row spoils one input and leaves the other valid, so the message shows which check
        // refused it. A note of spaces counts as missing.
        QTest::newRow("blank note") << u"   "_s << u"30"_s << u"İşlem açıklaması girin."_s;
        QTest::newRow("letters in the break")
            << u"Not"_s << u"abc"_s << u"Mola dakikasını doğru girin."_s;
    }
    void missingNote_orBrokenBreak_sendNothing()
    {
        QFETCH(QString, note);
        QFETCH(QString, pause);
        QFETCH(QString, error);
        OvertimeFixture f;
        f.open(overtimeEvent(QJsonValue::Null));
        typeInto(f.field(u"overtimeNoteField"_s), note);
        typeInto(f.field(u"overtimeBreakField"_s), pause);
        f.saveButton()->click();
        QTRY_COMPARE(f.errorLine(), error);
        QVERIFY(f.sent("POST", kOvertimePath).isEmpty());
    }

    // Inputs of every action live side by side.
    void switchingActions_keepsWhatWasTyped()
    {
        OvertimeFixture f;
        f.open(overtimeEvent(QJsonObject{{u"state"_s, u"ACTUAL"_s}}));
        f.field(u"overtimeAmountField"_s)->setText(u"900"_s);
        choose(f.actions(), u"Gerçekleşen saatleri kaydet"_s);
        // Typed before the switch to approval and back, so the posted value shows that the break
        // survives just as the amount does.
        typeInto(f.field(u"overtimeBreakField"_s), u"-10"_s);
        choose(f.actions(), u"Süreyi ve tutarı onayla"_s);
        QCOMPARE(f.field(u"overtimeAmountField"_s)->text(), u"900"_s);
        choose(f.actions(), u"Gerçekleşen saatleri kaydet"_s);
        typeInto(f.field(u"overtimeNoteField"_s), u"Düzeltme"_s);
        QCOMPARE(f.save().value(u"break_minutes"_s), QJsonValue(-10));
    }

    void editPlan_leftKeepsTheDialog_savedClosesItOnce()
    {
        OvertimeFixture f;
        f.open(overtimeEvent(QJsonValue::Null));
        f.overtime()->findChild<TextButton*>(u"overtimeEditPlan"_s)->click();
        QCOMPARE(f.planEdits, 1);
        f.plan->addResult(false);
        f.plan->finish();
        // Lets the dialog react to the unsaved edit first; without this the check that it is still
        // open could pass too early.
        QCoreApplication::processEvents();
        QVERIFY(!f.result.isFinished());
        QVERIFY(f.overtime());

        f.overtime()->findChild<TextButton*>(u"overtimeEditPlan"_s)->click();
        QCOMPARE(f.planEdits, 2);
        // Goes to the promise made by the second click. A saved plan closes the dialog with true,
        // and no overtime is posted.
        f.plan->addResult(true);
        f.plan->finish();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);
        QVERIFY(f.sent("POST", kOvertimePath).isEmpty());
    }
};

VELMORA_TEST(TestOvertimeForm)
#include "tst_overtime_form.moc"
