/*
 * Drives the bulk planning dialog through its two steps, a preview and then a save, both sent as
 * POSTs to one path. The fixture opens the dialog for two employees, scripts the service's answer,
 * presses the button and hands back the body that went out, so a test can check both the request
 * and what the form shows next. The button's text tells which step the next press takes, and the
 * future tells whether the dialog has closed.
 */
#include "await.h"
#include "features/tenant/staff_calendar/presentation/bulk_planning_form.h"
#include "planning_dialog_support.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QCheckBox>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::planning;
using namespace velmora::testing::dues;
using namespace Qt::StringLiterals;

namespace {

// Three days for the fixture's two employees make 2 × 3 = 6 records, the count that several
// scripted answers carry.
const QList<QDate> kBulkDays{QDate(2026, 3, 5), QDate(2026, 3, 6), QDate(2026, 3, 7)};

struct BulkPlanningFixture : PlanningDialogFixture {
    QFuture<bool> result;

    // `overtime` chooses between the overtime form, which has no kind to pick, and the day-state
    // form, which has one. The wait at the end lets callers use `bulk()` without a null check.
    void open(bool overtime, const QList<QDate>& days = kBulkDays)
    {
        result = showBulkPlanningDialog(
            &window, calendar(),
            {planningEmployee(), planningEmployee(u"emp-2"_s, u"Murat Aydın"_s)}, days, overtime);
        QTRY_VERIFY(form<BulkPlanningForm>());
    }
    BulkPlanningForm* bulk() const { return form<BulkPlanningForm>(); }
    QString buttonText() const { return bulk()->submission()->submitButton()->text(); }
    AppTextField* field(const QString& name) const
    {
        return bulk()->findChild<AppTextField*>(name);
    }
    TokenLabel* line(const QString& name) const { return bulk()->findChild<TokenLabel*>(name); }
    // Presses the button with `answer` ready and waits until the form is given back or closes.
    QJsonObject press(const QJsonValue& answer)
    {
        repo.answer("POST", kPlanningBulk, answer);
        // Counting from here lets one test press several times: each press waits for its own
        // request and is not satisfied by an earlier one.
        const auto before = sent("POST", kPlanningBulk).size();
        bulk()->submission()->submitButton()->click();
        // On failure the macro leaves with a bare `return`, which a function returning a
        // QJsonObject cannot compile; the lambda gives it a void function to leave. The failure is
        // recorded, but `press` itself goes on.
        [&] { QTRY_COMPARE(sent("POST", kPlanningBulk).size(), before + 1); }();
        // A successful save closes the dialog, and `bulk()` may then be null. The future is
        // therefore tested first, and the form is asked only while the dialog is still open.
        [&] { QTRY_VERIFY(result.isFinished() || !bulk()->submission()->isRunning()); }();
        return sent("POST", kPlanningBulk).last().json().toObject();
    }
};

// `saved` and `conflicts` are plain JSON values, so a test can also send the wrong type, such as
// the text "true" for a flag or "x" for a list.
QJsonObject bulkAnswer(const QJsonValue& saved, int count,
                       const QJsonValue& conflicts = QJsonArray{})
{
    return {{u"saved"_s, saved}, {u"count"_s, count}, {u"conflicts"_s, conflicts}};
}

} // namespace

class TestBulkPlanningForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    // The body holds one entry per day, three here, and the two employees go beside them as a list
    // of ids; the service does the multiplying. The first press asks for a preview and skips
    // nothing.
    void overtime_opensAsAnEveningBlockForEveryoneAndEveryDay()
    {
        BulkPlanningFixture f;
        f.open(true);
        QCOMPARE(f.window.findChild<AppModal*>()->title(), u"Toplu mesai planla"_s);
        QCOMPARE(f.line(u"bulkEmployees"_s)->text(), u"Elif Şahin, Murat Aydın"_s);
        QCOMPARE(f.line(u"bulkDays"_s)->text(), u"05.03 · 06.03 · 07.03"_s);
        QVERIFY(!f.bulk()->findChild<AppDropdownFormField*>(u"bulkKindField"_s));
        QCOMPARE(f.buttonText(), u"Önizle ve kontrol et"_s);

        const QJsonObject body = f.press(bulkAnswer(false, 6));

        QCOMPARE(body.value(u"employee_ids"_s), QJsonValue(QJsonArray{u"emp-1"_s, u"emp-2"_s}));
        QCOMPARE(body.value(u"preview"_s), QJsonValue(true));
        QCOMPARE(body.value(u"skip_conflicts"_s), QJsonValue(false));
        const QJsonArray entries = body.value(u"entries"_s).toArray();
        QCOMPARE(entries.size(), 3);
        // The whole object is compared, so an extra or missing key fails too. The times keep the
        // planning zone's +03:00 offset and are not turned into UTC.
        QCOMPARE(entries.at(0).toObject(),
                 (QJsonObject{{u"kind"_s, u"EXTRA"_s},
                              {u"title"_s, u"Mesai"_s},
                              {u"starts_at"_s, u"2026-03-05T18:00:00+03:00"_s},
                              {u"ends_at"_s, u"2026-03-05T20:00:00+03:00"_s},
                              {u"break_minutes"_s, 0},
                              {u"notes"_s, u""_s},
                              {u"location"_s, u""_s}}));
    }

    // A whole-day state ignores the break: whatever is typed there, 0 goes.
    void untimedKind_runsMidnightToMidnightAndIgnoresTheBreak()
    {
        BulkPlanningFixture f;
        f.open(false, {QDate(2026, 3, 5)});
        // "abc" would be refused for a timed entry. That the request still goes out shows the
        // break is not read once the chosen kind hides the timed fields.
        typeInto(f.field(u"bulkBreakField"_s), u"abc"_s);
        choose(f.bulk()->findChild<AppDropdownFormField*>(u"bulkKindField"_s), u"Ücretli izin"_s);
        QVERIFY(!f.bulk()->findChild<QWidget*>(u"bulkTimedFields"_s)->isVisible());

        const QJsonObject entry = f.press(bulkAnswer(false, 2)).value(u"entries"_s)[0].toObject();

        QCOMPARE(entry.value(u"kind"_s).toString(), u"PAID_LEAVE"_s);
        QCOMPARE(entry.value(u"title"_s).toString(), u"Ücretli izin"_s);
        QCOMPARE(entry.value(u"starts_at"_s).toString(), u"2026-03-05T00:00:00+03:00"_s);
        // The end is the midnight that closes the day, so 5 March runs to 6 March 00:00, a full 24
        // hours.
        QCOMPARE(entry.value(u"ends_at"_s).toString(), u"2026-03-06T00:00:00+03:00"_s);
        QCOMPARE(entry.value(u"break_minutes"_s), QJsonValue(0));
    }

    void nightShift_endsNextDayWithTheWarning()
    {
        BulkPlanningFixture f;
        // The last day of March makes the end cross the month as well as the day: 22:00 on 31
        // March to 06:00 is 1 April, not a 32nd.
        f.open(false, {QDate(2026, 3, 31)});
        QVERIFY(!f.line(u"bulkNextDayLine"_s)->isVisible());
        // An end earlier than the start is read as a time on the following day, and the line that
        // says so appears as soon as both times are set.
        f.bulk()->setStart(QTime(22, 0));
        f.bulk()->setEnd(QTime(6, 0));
        QVERIFY(f.line(u"bulkNextDayLine"_s)->isVisible());
        const QJsonObject entry = f.press(bulkAnswer(false, 2)).value(u"entries"_s)[0].toObject();
        QCOMPARE(entry.value(u"starts_at"_s).toString(), u"2026-03-31T22:00:00+03:00"_s);
        QCOMPARE(entry.value(u"ends_at"_s).toString(), u"2026-04-01T06:00:00+03:00"_s);
    }

    void timedBreak_mustBeAWholeNumberOfZeroOrMore_data()
    {
        // A negative break is refused here, although the form for a single record accepts one. An
        // emptied field is refused too and does not count as 0.
        QTest::addColumn<QString>("typed");
        QTest::newRow("negative") << u"-1"_s;
        QTest::newRow("letters") << u"abc"_s;
        QTest::newRow("empty") << u""_s;
    }
    void timedBreak_mustBeAWholeNumberOfZeroOrMore()
    {
        QFETCH(QString, typed);
        BulkPlanningFixture f;
        f.open(true);
        typeInto(f.field(u"bulkBreakField"_s), typed);
        // The button is clicked directly because `press` would wait for a request that must not be
        // sent.
        f.bulk()->submission()->submitButton()->click();
        QTRY_COMPARE(f.errorLine(), u"Mola dakikasını doğru girin."_s);
        QVERIFY(f.sent("POST", kPlanningBulk).isEmpty());
    }

    // Preview, then save; a change of text drops the preview.
    void flow_previewThenConfirmSavesAndCounts()
    {
        BulkPlanningFixture f;
        f.open(true);
        // Three records and no clash satisfy the preview, so the button moves on to the saving
        // step.
        f.press(bulkAnswer(false, 3));
        QCOMPARE(f.buttonText(), u"Onayla ve kaydet"_s);
        QVERIFY(f.line(u"bulkReadyLine"_s)->isVisible());
        // The first number is the answer's `count` and the second is the length of its clash list,
        // which is empty here.
        QCOMPARE(f.line(u"bulkReadyLine"_s)->text(),
                 u"3 kayıt hazır; 0 kayıt atlanacak. Onaylayarak kaydedebilirsiniz."_s);

        // The preview was for the old text. Were it kept, the next press would save notes that the
        // service has not previewed, so the form falls back to the first step.
        typeInto(f.field(u"bulkNotesField"_s), u"Sayım"_s);
        QCOMPARE(f.buttonText(), u"Önizle ve kontrol et"_s);
        QVERIFY(!f.line(u"bulkReadyLine"_s)->isVisible());

        QCOMPARE(f.press(bulkAnswer(false, 3)).value(u"preview"_s), QJsonValue(true));
        // Nothing changed since the second preview, so this press goes out with `preview` false
        // and is the one that saves.
        const QJsonObject saved = f.press(bulkAnswer(true, 3));
        QCOMPARE(saved.value(u"preview"_s), QJsonValue(false));
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);
        auto* snack = f.window.findChild<SnackBar*>();
        QVERIFY(snack);
        QCOMPARE(snack->text(), u"3 kayıt oluşturuldu. 0 çakışan kayıt atlandı."_s);
    }

    void clashes_listTheEmployeeAndBlockUntilSkipped()
    {
        BulkPlanningFixture f;
        f.open(true);
        // The second clash names emp-9, who is not among the employees given to the dialog. Its
        // line keeps the date and leaves the name empty, while emp-2 is resolved to "Murat Aydın".
        const QJsonArray conflicts{
            QJsonObject{{u"employee_id"_s, u"emp-2"_s},
                        {u"starts_at"_s, u"2026-03-05T18:00:00"_s},
                        {u"message"_s, u"Mevcut kayıtla çakışıyor: Mesai 17:00–19:00"_s}},
            QJsonObject{{u"employee_id"_s, u"emp-9"_s},
                        {u"starts_at"_s, u"2026-03-06T18:00:00"_s},
                        {u"message"_s, u"Mevcut kayıtla çakışıyor: Rapor 00:00–00:00"_s}}};
        f.press(bulkAnswer(false, 6, conflicts));
        // With clashes and no leave to skip them, the button stays on the preview step, even
        // though the count is 6.
        QCOMPARE(f.buttonText(), u"Önizle ve kontrol et"_s);
        const auto who = f.bulk()->findChildren<TokenLabel*>(u"bulkConflictWho"_s);
        QCOMPARE(who.size(), 2);
        QCOMPARE(who.at(0)->text(), u"Murat Aydın · 05.03.2026 18:00"_s);
        QCOMPARE(who.at(1)->text(), u" · 06.03.2026 18:00"_s);

        // The tick changes what would be asked, so the listed clashes belong to an outdated
        // question and are cleared at once, before any new request.
        f.bulk()->findChild<QCheckBox*>(u"bulkSkipBox"_s)->setChecked(true);
        QVERIFY(f.bulk()->findChildren<TokenLabel*>(u"bulkConflictWho"_s).isEmpty());
        // The service reports the same two clashes, but now they count as skipped and no longer
        // hold the plan back: 6 ready, 2 skipped.
        const QJsonObject body = f.press(bulkAnswer(false, 6, conflicts));
        QCOMPARE(body.value(u"skip_conflicts"_s), QJsonValue(true));
        QCOMPARE(f.buttonText(), u"Onayla ve kaydet"_s);
        QCOMPARE(f.line(u"bulkReadyLine"_s)->text(),
                 u"6 kayıt hazır; 2 kayıt atlanacak. Onaylayarak kaydedebilirsiniz."_s);
    }

    void oddAnswers_keepTheDialogOpen_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("button");
        // Only a JSON true means saved. The text "true" is taken as a preview, so the dialog stays
        // open and offers the save.
        QTest::newRow("saved as a text is a preview")
            << bulkAnswer(u"true"_s, 3) << QString() << u"Onayla ve kaydet"_s;
        // A count of 0 is a valid answer and shows no error, but there is nothing to confirm, so
        // the form does not move to saving.
        QTest::newRow("no records to make")
            << bulkAnswer(false, 0) << QString() << u"Önizle ve kontrol et"_s;
        QTest::newRow("clashes that are no list")
            << bulkAnswer(false, 3, u"x"_s)
            << u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s
            << u"Önizle ve kontrol et"_s;
        QTest::newRow("a count with a fraction")
            << QJsonObject{{u"saved"_s, false}, {u"count"_s, 2.5}, {u"conflicts"_s, QJsonArray{}}}
            << u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s
            << u"Önizle ve kontrol et"_s;
        // One good clash followed by `false`: a single bad element makes the whole answer fail,
        // and the good one is not listed either.
        QTest::newRow("a clash that is no object")
            << bulkAnswer(false, 2,
                          QJsonArray{QJsonObject{{u"employee_id"_s, u"emp-2"_s},
                                                 {u"starts_at"_s, u"2026-03-05T18:00:00"_s},
                                                 {u"message"_s, u"Mevcut kayıtla çakışıyor"_s}},
                                     false})
            << u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s
            << u"Önizle ve kontrol et"_s;
    }
    void oddAnswers_keepTheDialogOpen()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, error);
        QFETCH(QString, button);
        BulkPlanningFixture f;
        f.open(true);
        f.press(answer);
        QCOMPARE(f.errorLine(), error);
        QCOMPARE(f.buttonText(), button);
        QVERIFY(!f.result.isFinished());
        // An answer that failed lists no clash and counts none.
        if (!error.isEmpty()) {
            QVERIFY(f.bulk()->findChildren<TokenLabel*>(u"bulkConflictWho"_s).isEmpty());
            QVERIFY(!f.line(u"bulkReadyLine"_s)->isVisible());
        }
    }

    // After a failure the next press asks for a new preview.
    void failedSave_returnsToPreview()
    {
        BulkPlanningFixture f;
        f.open(true);
        f.press(bulkAnswer(false, 3));
        // The refusal is scripted by hand, since `press` would set up an answer of its own without
        // the 403.
        f.repo.answer("POST", kPlanningBulk,
                      QJsonObject{{u"detail"_s, u"Bu işlem için yetkiniz yok."_s}}, 403);
        f.bulk()->submission()->submitButton()->click();
        QTRY_COMPARE(f.errorLine(), u"Bu işlem için yetkiniz yok."_s);
        QCOMPARE(f.buttonText(), u"Önizle ve kontrol et"_s);
        // Had the form kept its earlier approval, this body would carry `preview` false and save
        // without a fresh check.
        QCOMPARE(f.press(bulkAnswer(false, 3)).value(u"preview"_s), QJsonValue(true));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output is included below, once the
// class is complete.
VELMORA_TEST(TestBulkPlanningForm)
#include "tst_bulk_planning_form.moc"
