/*
 * Tests the personnel page with one employee's file open, against scripted answers. The fixture
 * answers the page's lists, waits for the first load and opens e-1; tests then press buttons by
 * object name and check requests, texts and which widgets live on. Opening a file starts a read of
 * costs and leaves, and a page reload replaces the history with a new one that reads again.
 * Answers must therefore be in place before the step that reads them, and the history has to be
 * looked up again after a reload.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "core/network/company_scope.h"
#include "dialog_probe.h"
#include "event_watch.h"
#include "features/tenant/personnel/presentation/employee_form.h"
#include "features/tenant/personnel/presentation/employee_history.h"
#include "features/tenant/personnel/presentation/employee_profile_panel.h"
#include "features/tenant/personnel/presentation/personnel_page.h"
#include "features/tenant/staff_calendar/presentation/employee_calendar.h"
#include "page_context_fixture.h"
#include "repository_fixture.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/indeterminate_bar.h"
#include "test_registry.h"
#include "themed_application.h"

#include <optional>
#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kFileCompany = u"t-marmara"_s;
const QString kFileEmployees = u"/company-operations/employees"_s;
const QString kFileCosts = u"/company-operations/employees/e-1/costs"_s;
const QString kFileLeaves = u"/company-operations/employees/e-1/leaves"_s;

QJsonObject fileEmployee(const QString& id, const QString& name)
{
    QJsonObject json = company_operations_fixtures::employee(id);
    json.insert(u"full_name"_s, name);
    return json;
}

// The period is fixed at November 2026 whatever the day, which lets a test tell the payment date
// from the month the cost belongs to. The description is present but null until a test replaces
// it.
QJsonObject fileCost(const QString& type, const QString& amount, const QString& day)
{
    return {{u"cost_type"_s, type},   {u"amount"_s, amount},
            {u"occurred_on"_s, day},  {u"period_month"_s, 11},
            {u"period_year"_s, 2026}, {u"description"_s, QJsonValue::Null}};
}

// Members are destroyed in reverse order: the window goes first and takes the page, its child,
// with it, while the page context and the repository are still alive.
struct EmployeeFileFixture {
    RepositoryFixture repo;
    PageContextFixture pages;
    QWidget window;
    PersonnelPage* page = nullptr;

    // The lists are taken here because the constructor already opens the file, and with it the
    // history starts to read.
    explicit EmployeeFileFixture(QJsonArray costs = {}, QJsonArray leaves = {})
    {
        repo.activeTenant().set(kFileCompany);
        repo.answer("GET", kFileEmployees,
                    QJsonArray{fileEmployee(u"e-1"_s, u"Ayşe Nur Kaya"_s),
                               fileEmployee(u"e-2"_s, u"Can Demir"_s)});
        // Answered with empty lists, so that the page has nothing but the two employees to show.
        for (const QString& list :
             {u"offices"_s, u"employee-shifts"_s, u"shift-assignments"_s, u"employee-categories"_s})
            repo.answer("GET", u"/company-operations/"_s + list, QJsonArray());
        // The {id} pattern serves the planner of whichever employee is opened.
        repo.answer("GET", kFileEmployees + u"/{id}/calendar"_s, QJsonArray());
        repo.answer("GET", kFileCosts, costs);
        repo.answer("GET", kFileLeaves, leaves);
        window.resize(1200, 900);
        // A fixed present for the page, set before its context is made, so that results do not
        // depend on the day of the run.
        pages.now = QDateTime(QDate(2026, 12, 3), QTime(12, 0));
        page = new PersonnelPage({&repo.client(), kFileCompany},
                                 pages.context(repo.client(), &window), &window);
        page->resize(window.size());
        window.show();
        // Keyboard focus needs an active window; the check that the way back has the focus relies
        // on this.
        QApplication::setActiveWindow(&window);
        // The employee opened next comes from the list being loaded, so the load has to end first.
        settle();
        page->openEmployee(u"e-1"_s);
    }

    // Waits for the page's own load only. The history has a load of its own, which readHistory()
    // waits for. Before a reload has started this passes at once.
    void settle() const { QTRY_VERIFY(!page->load().isLoading()); }
    QList<devservice::RecordedRequest> sent(const QByteArray& method, const QString& path)
    {
        return repo.service().requestsTo(method, path);
    }
    // Null while no file is open.
    EmployeeHistory* history() const
    {
        return page->findChild<EmployeeHistory*>(u"employeeHistory"_s);
    }
    // The history once its read has ended.
    EmployeeHistory* readHistory() const
    {
        // A history built by a reload is shown, and so starts its read, once the page has
        // laid it out.
        EmployeeHistory* shown = history();
        if (shown
            && !QTest::qWaitFor(
                [shown] { return shown->isVisible() && !shown->load().isLoading(); },
                stretched(5000)))
            return nullptr;
        return shown;
    }
    // Needs an open file, since it searches inside the history without testing for null. The texts
    // come in the order in which the labels are found, which the tests compare with the order of
    // the records.
    QStringList texts(const QString& name) const
    {
        QStringList found;
        for (const QLabel* label : history()->findChildren<QLabel*>(name))
            found.append(label->text());
        return found;
    }
    void click(const QString& name) const { testing::pressButton(&window, name); }
    // Dialogs are found through the window; null means that none is open.
    FormSubmission* submission() const { return window.findChild<FormSubmission*>(); }
};

} // namespace

// The employee's file on the personnel page: profile, planner and history, and what its header
// actions do to the page.
class TestEmployeeFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    // Costs and leaves are read together for this employee and shown in the order sent.
    // The file stands in place of the whole list view, and the way back has the focus (the
    // card that had it is gone); back on the list, the page's header and bars return.
    void file_replacesTheListView_andClosesBackToIt()
    {
        EmployeeFileFixture f;
        const QStringList listView{u"personnelTools"_s, u"personnelSegments"_s,
                                   u"personnelSearch"_s};
        auto* header = f.page->findChild<TenantPageHeader*>();
        QVERIFY(header);
        QTRY_VERIFY(f.history() && f.history()->isVisible());
        QVERIFY(!header->isVisible());
        // The bars of the list are hidden, not removed, so they are still found by name while the
        // file is open.
        for (const QString& name : listView)
            QVERIFY2(!f.page->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
        // Awaited, because the focus may move only after events have been processed.
        QTRY_COMPARE(QApplication::focusWidget(),
                     f.page->findChild<QWidget*>(u"closeEmployeeFile"_s));

        f.click(u"closeEmployeeFile"_s);
        QTRY_VERIFY(header->isVisible());
        for (const QString& name : listView)
            QVERIFY2(f.page->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
        // Unlike the bars, the history does not outlive the file: after closing it is no longer in
        // the page.
        QVERIFY(!f.history());

        // Opened from a list scrolled down, the file starts at its top.
        auto* scroll = f.page->findChild<TenantPageFrame*>()->findChild<QScrollArea*>();
        // At full height the list may fit, leaving the scroll bar without a range, and a value of
        // 0 would then prove nothing. The low page forces a range to scroll through.
        f.page->resize(f.page->width(), 300);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        f.page->openEmployee(u"e-2"_s);
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    }

    // A window too narrow for the file's actions wraps them: each, the last ones too, lies
    // inside the row and the page, reachable without a scroll bar.
    void fileActions_narrowWindow_wrapWithinThePage_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1200;
        QTest::newRow("narrow") << 520;
    }
    void fileActions_narrowWindow_wrapWithinThePage()
    {
        QFETCH(int, width);
        EmployeeFileFixture f;
        QTRY_VERIFY(f.history() && f.history()->isVisible());
        // Only the page is resized; the window keeps its width.
        f.page->resize(width, f.page->height());
        auto* row = f.page->findChild<QWidget*>(u"employeeFileActions"_s);
        QVERIFY(row);
        for (const QString& name : {u"closeEmployeeFile"_s, u"editEmployee"_s,
                                    u"terminateEmployee"_s, u"refreshEmployeeFile"_s}) {
            auto* action = row->findChild<QWidget*>(name);
            QVERIFY2(action, qPrintable(name));
            // Repeated until it holds, since the buttons wrap in a layout pass that can come after
            // the resize. The position is mapped into the row because an action need not be its
            // direct child.
            QTRY_VERIFY2(row->rect().contains(QRect(action->mapTo(row, QPoint()), action->size())),
                         qPrintable(name));
            // Lying inside the row is not enough, as the row itself could reach beyond the page,
            // so the same rectangle is checked against the page.
            const QRect onPage(action->mapTo(f.page, QPoint()), action->size());
            QVERIFY2(f.page->rect().contains(onPage), qPrintable(name));
        }
    }

    void history_showsBothLists()
    {
        QJsonObject recorded = fileCost(u"BONUS"_s, u"2500.00"_s, u"2026-11-30"_s);
        recorded.insert(u"description"_s, u"Yıl sonu primi"_s);
        EmployeeFileFixture f(QJsonArray{fileCost(u"SALARY"_s, u"58000.00"_s, u"2026-11-30"_s),
                                         recorded,
                                         fileCost(u"PARKING"_s, u"abc"_s, u"2026-11-02"_s)},
                              QJsonArray{QJsonObject{{u"starts_on"_s, u"2026-12-08"_s},
                                                     {u"ends_on"_s, u"2026-12-19"_s},
                                                     {u"total_days"_s, 10},
                                                     {u"approved"_s, true},
                                                     {u"notes"_s, u"Yıllık izin"_s}}});
        QVERIFY(f.readHistory());
        QVERIFY(!f.history()->load().error());
        // One read of each list, bound to the company by tenant_id; a second read on opening would
        // fail here.
        for (const QString& path : {kFileCosts, kFileLeaves}) {
            QCOMPARE(f.sent("GET", path).size(), 1);
            QCOMPARE(f.sent("GET", path).first().queryValue(u"tenant_id"_s), kFileCompany);
        }
        // The amounts arrive as plain decimals and are shown in Turkish notation: "58000.00"
        // becomes ₺58.000,00.
        QCOMPARE(f.texts(u"employeeCostTitle"_s),
                 (QStringList{u"Maaş · ₺58.000,00"_s, u"Prim / ikramiye · ₺2.500,00"_s,
                              u"Personel maliyeti · —"_s}));
        // Index 1 is the bonus, the one entry with a description, which appears as a third line
        // below the day and the period.
        QCOMPARE(f.texts(u"employeeCostDetails"_s).at(1),
                 u"Ödeme tarihi: 30.11.2026\nAit olduğu dönem: 11/2026\nYıl sonu primi"_s);
        // The number of days is taken from the record, not counted: 8 to 19 December spans 12
        // calendar days, yet the row says 10. The dates stay in the form in which they were sent.
        QCOMPARE(f.texts(u"employeeLeaveRow"_s),
                 QStringList{u"2026-12-08 – 2026-12-19 · 10 gün · Onaylı · Yıllık izin"_s});
        QVERIFY(!f.history()->findChild<QAbstractButton*>(u"employeeHistoryRetry"_s));
    }

    // Opening a file starts the history's read as the planner's starts, before the file is
    // polished and laid out (a long stretch of the click), so that their answers can come
    // before the file's first frame.
    void openingAFile_startsTheHistoryReadBeforeTheFileIsLaidOut()
    {
        EmployeeFileFixture f;
        QVERIFY(f.readHistory());
        // Closed first, so that opening e-2 builds a new history for the watch to see.
        f.click(u"closeEmployeeFile"_s);
        // Empty until the history is polished, so a polish that was never seen differs from one
        // that came while nothing was being read. Only the first is recorded.
        std::optional<bool> readingWhenPolished;
        const auto watch = [&](QObject* watched, QEvent* event) {
            // Matched by object name because the widget does not exist yet when the watch is
            // installed.
            if (event->type() == QEvent::Polish && !readingWhenPolished
                && watched->objectName() == u"employeeHistory"_s)
                readingWhenPolished = static_cast<EmployeeHistory*>(watched)->load().isLoading();
        };
        EventWatch polish(watch);
        f.page->openEmployee(u"e-2"_s);
        // Compared without waiting, so the polish has to happen within openEmployee itself.
        QCOMPARE(readingWhenPolished, std::optional<bool>(true));
        QVERIFY(f.readHistory());
        QCOMPARE(f.sent("GET", u"/company-operations/employees/e-2/costs"_s).size(), 1);
        QCOMPARE(f.sent("GET", u"/company-operations/employees/e-2/leaves"_s).size(), 1);
    }

    void history_emptyListsSayThatThereIsNothing()
    {
        EmployeeFileFixture f;
        QVERIFY(f.readHistory());
        QStringList shown;
        // Takes all labels, not just named ones, so an error text or another stray line would fail
        // the comparison.
        for (const QLabel* label : f.history()->findChildren<QLabel*>())
            shown.append(label->text());
        QCOMPARE(shown, (QStringList{u"Maliyet geçmişi"_s, u"Henüz maliyet kaydı yok."_s,
                                     u"Resmi izin kayıtları"_s, u"Henüz izin kaydı yok."_s}));
    }

    void history_showsProgressWhileReading()
    {
        EmployeeFileFixture f;
        f.readHistory();
        // Set after the first read has ended, so it affects only the history built by the refresh.
        // The costs are still answered, but with the leaves outstanding neither list may appear.
        f.repo.service().hang("GET", kFileLeaves);
        f.click(u"refreshEmployeeFile"_s);
        // The page's load ends although the history's read hangs, because the two are separate.
        f.settle();
        QTRY_VERIFY(f.history() && f.history()->load().isLoading());
        QVERIFY(f.history()->findChild<IndeterminateBar*>(u"employeeHistoryProgress"_s));
        QVERIFY(f.history()->findChildren<QLabel*>(u"employeeCostHeading"_s).isEmpty());
    }

    // Either read failing fails the history: its message and "Tekrar dene", which reads both
    // again; the rest of the file stays.
    void history_failure_offersARetry_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString fallback = u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s;
        QTest::newRow("costs refused")
            << kFileCosts << QByteArray(R"({"detail":"Personel bulunamadı."})") << 404
            << u"Personel bulunamadı."_s;
        QTest::newRow("leaves refused")
            << kFileLeaves << QByteArray(R"({"detail":"Yetkiniz yok."})") << 403
            << u"Yetkiniz yok."_s;
        // A 200 without a body is no list, so it counts as a failure and shows the general
        // message.
        QTest::newRow("costs without a body") << kFileCosts << QByteArray() << 200 << fallback;
    }
    void history_failure_offersARetry()
    {
        QFETCH(QString, failing);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        EmployeeFileFixture f;
        // The first history has read good answers; the refresh builds another one that meets the
        // failing answer.
        f.repo.answerRaw("GET", failing, body, status);
        f.click(u"refreshEmployeeFile"_s);
        f.settle();
        QVERIFY(f.readHistory());
        auto* error = f.history()->findChild<TenantErrorText*>(u"employeeHistoryError"_s);
        QVERIFY(error);
        QCOMPARE(error->message(), std::optional(message));
        // Holds for the row where only the leaves fail too: costs that arrived are not shown
        // beside the error.
        QVERIFY(f.texts(u"employeeCostHeading"_s).isEmpty());
        QVERIFY(f.page->findChild<EmployeeProfilePanel*>()->isVisible());

        f.repo.answer("GET", failing, QJsonArray{});
        // The lists have already been read on opening and on refresh, so the test counts from here
        // instead of expecting a fixed total.
        const qsizetype costReads = f.sent("GET", kFileCosts).size();
        const qsizetype leaveReads = f.sent("GET", kFileLeaves).size();
        f.click(u"employeeHistoryRetry"_s);
        QVERIFY(f.readHistory());
        // Both counts rise by one although only one of the reads had failed.
        QCOMPARE(f.sent("GET", kFileCosts).size(), costReads + 1);
        QCOMPARE(f.sent("GET", kFileLeaves).size(), leaveReads + 1);
        QVERIFY(!f.history()->load().error());
        QCOMPARE(f.texts(u"employeeCostHeading"_s), QStringList{u"Maliyet geçmişi"_s});
        QVERIFY(!f.history()->findChild<QAbstractButton*>(u"employeeHistoryRetry"_s));
    }

    // A saved cost reloads the page; the file is rebuilt with a new history that reads the
    // entry, while the planner is the same one.
    void savedCost_showsInTheNewHistory_andThePlannerStays()
    {
        EmployeeFileFixture f;
        // QPointers become null when their object is deleted, which is how the test tells the
        // replaced history from the planner that stays.
        QPointer<EmployeeHistory> first = f.readHistory();
        QPointer<EmployeeCalendar> planner = f.page->filePlanner();
        QVERIFY(first && planner);
        f.repo.answer("POST", kFileCosts, QJsonObject{}, 201);
        f.click(u"recordEmployeeCost"_s);
        QTRY_VERIFY(f.window.findChild<AppTextField*>(u"employeeCostAmount"_s));
        f.window.findChild<AppTextField*>(u"employeeCostAmount"_s)->setText(u"1.500"_s);
        // Changed after the first read and before the submit, so the new entry can only come from
        // a later read. It has to be set by now because the reload follows the save unasked.
        f.repo.answer("GET", kFileCosts,
                      QJsonArray{fileCost(u"SALARY"_s, u"1500.00"_s, u"2026-12-03"_s)});
        f.submission()->submitButton()->click();
        QTRY_COMPARE(f.sent("POST", kFileCosts).size(), 1);
        // The second read of the employees shows that the reload has begun. Without this wait,
        // settle() could pass before it starts.
        QTRY_COMPARE(f.sent("GET", kFileEmployees).size(), 2);
        f.settle();
        // The old history has to be gone before the lookup, or readHistory() could return it.
        QTRY_VERIFY(!first);
        QVERIFY(f.readHistory());
        QCOMPARE(f.texts(u"employeeCostTitle"_s), QStringList{u"Maaş · ₺1.500,00"_s});
        QVERIFY(!f.history()->findChild<QAbstractButton*>(u"employeeHistoryRetry"_s));
        QVERIFY(planner);
        QCOMPARE(f.page->filePlanner(), planner.data());
        QCOMPARE(f.page->openedEmployeeId(), u"e-1"_s);
    }

    // A dialog left without saving sends nothing, reloads nothing and reads no history.
    void cancelledDialog_changesNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("ownReads"); // the edit form's own fresh read of the list
        QTest::newRow("cost") << u"recordEmployeeCost"_s << 0;
        QTest::newRow("leave") << u"recordEmployeeLeave"_s << 0;
        QTest::newRow("termination") << u"terminateEmployee"_s << 0;
        // Editing reads the employee list once more before its form opens, so one extra request is
        // expected even though the form is cancelled.
        QTest::newRow("edit") << u"editEmployee"_s << 1;
    }
    void cancelledDialog_changesNothing()
    {
        QFETCH(QString, action);
        QFETCH(int, ownReads);
        EmployeeFileFixture f;
        QPointer<EmployeeHistory> history = f.readHistory();
        // Taken once the history has been read, so that its requests are not counted against the
        // dialog.
        const qsizetype requests = f.repo.service().requests().size();
        f.click(action);
        QTRY_VERIFY(f.submission());
        // The dialog is deleted after it closes; the pointer turning null marks that moment.
        QPointer<FormSubmission> submission = f.submission();
        submission->cancelButton()->click();
        QTRY_VERIFY(!submission);
        // Lets work queued by the closing run, so that a request it started would be counted
        // below.
        QCoreApplication::processEvents();
        // The total covers all paths, including ones the checks after it do not name.
        QCOMPARE(f.repo.service().requests().size(), requests + ownReads);
        QVERIFY(f.sent("POST", kFileCosts).isEmpty());
        QCOMPARE(f.sent("GET", kFileEmployees).size(), 1 + ownReads);
        QCOMPARE(f.sent("GET", kFileCosts).size(), 1);
        // The same object as before the dialog, which shows that the file was not rebuilt.
        QCOMPARE(f.history(), history.data());
    }

    // The form is filled from the list read afresh, every key of the record kept.
    void edit_startsFromTheFreshRecord()
    {
        EmployeeFileFixture f;
        // Differs from the record the page loaded in its job title, and carries a further key,
        // payroll_profile, that has to survive the round trip.
        QJsonObject fresh = fileEmployee(u"e-1"_s, u"Ayşe Nur Kaya"_s);
        fresh.insert(u"job_title"_s, u"Güncel unvan"_s);
        fresh.insert(u"payroll_profile"_s, u"kept"_s);
        fresh.insert(u"email"_s, u"ayse.kaya@example.com"_s);
        // The employee comes second here but was first in the page's load, so the record has to be
        // found by its id and not by its position.
        f.repo.answer("GET", kFileEmployees,
                      QJsonArray{fileEmployee(u"e-2"_s, u"Can Demir"_s), fresh});
        f.repo.answer("PUT", kFileEmployees + u"/e-1"_s, fresh);
        f.click(u"editEmployee"_s);
        QTRY_VERIFY(f.window.findChild<EmployeeForm*>());
        const auto reads = f.sent("GET", kFileEmployees);
        // One read for the page's load and one for the form.
        QCOMPARE(reads.size(), 2);
        QCOMPARE(reads.last().queryValue(u"tenant_id"_s), kFileCompany);
        QVERIFY(!reads.last().hasQuery(u"trash"_s));
        auto* form = f.window.findChild<EmployeeForm*>();
        QVERIFY(!form->isNew());
        QCOMPARE(form->field(u"job_title"_s)->text(), u"Güncel unvan"_s);

        // Saved without touching a field, so the body shows what the form carries over from the
        // fresh record.
        form->save();
        QTRY_COMPARE(f.sent("PUT", kFileEmployees + u"/e-1"_s).size(), 1);
        const QJsonObject body =
            f.sent("PUT", kFileEmployees + u"/e-1"_s).first().json().toObject();
        QCOMPARE(body.value(u"payroll_profile"_s).toString(), u"kept"_s);
        QCOMPARE(body.value(u"job_title"_s).toString(), u"Güncel unvan"_s);
        // The third read is the reload that follows a save; settle() then lets it end before the
        // fixture is destroyed.
        QTRY_COMPARE(f.sent("GET", kFileEmployees).size(), 3);
        f.settle();
    }

    // A failed read, or a list without the employee, opens nothing and becomes the page's error.
    void edit_failedRead_opensNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString fallback = u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s;
        QTest::newRow("refused") << QByteArray(R"({"detail":"Yetkiniz yok."})") << 403
                                 << u"Yetkiniz yok."_s;
        // A good answer that holds only e-2: without the employee there is no record to edit, and
        // the general message appears.
        QTest::newRow("employee missing")
            << QByteArray(R"([{"id":"e-2","full_name":"Can Demir"}])") << 200 << fallback;
        QTest::newRow("not a list") << QByteArray(R"({"id":"e-1"})") << 200 << fallback;
    }
    void edit_failedRead_opensNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        EmployeeFileFixture f;
        // Replaces the list after the page has loaded it, so only the read made for the form
        // fails.
        f.repo.answerRaw("GET", kFileEmployees, body, status);
        f.click(u"editEmployee"_s);
        QTRY_COMPARE(f.page->frame()->errorText()->message(), std::optional(message));
        QCOMPARE(f.sent("GET", kFileEmployees).size(), 2);
        QVERIFY(!f.window.findChild<EmployeeForm*>());
        QVERIFY(!f.submission());
        // The failure leaves the file of e-1 open.
        QCOMPARE(f.page->openedEmployeeId(), u"e-1"_s);
        // The file view has no error line; the list view shows the page's error.
        TenantErrorText* line = f.page->frame()->errorText();
        QVERIFY(!line->isVisible());
        f.click(u"closeEmployeeFile"_s);
        QTRY_VERIFY(line->isVisible());
        QCOMPARE(line->message(), std::optional(message));
    }

    // A reload asked from the file shows no loading line above it: its parts show their own.
    void refresh_fromTheFile_showsNoPageLoadingLine()
    {
        EmployeeFileFixture f;
        // The reload never gets its list, so the page stays loading and both views can be checked
        // during the same load.
        f.repo.service().hang("GET", kFileEmployees);
        f.click(u"refreshEmployeeFile"_s);
        QTRY_VERIFY(f.page->load().isLoading());
        QVERIFY(!f.page->frame()->isLoadingLineShown());
        // Closing the file in mid-load brings the line back, so whether it shows depends on the
        // current view and not on where the reload was asked.
        f.click(u"closeEmployeeFile"_s);
        QVERIFY(f.page->frame()->isLoadingLineShown());
    }
};

VELMORA_TEST(TestEmployeeFile)
#include "tst_employee_file.moc"
