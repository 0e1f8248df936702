/*
 * Checks the shift segment of the personnel page from the loaded records to the requests its
 * buttons cause. The fixture scripts the page's lists, builds the page in a shown window, waits
 * for the first load and opens the segment; tests then click widgets by object name and count the
 * recorded requests. Since the first load accounts for one GET per list, a second GET means a
 * reload. Tests that need another answer replace it after construction and before the click that
 * triggers the request.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "core/network/company_scope.h"
#include "dialog_probe.h"
#include "features/tenant/personnel/presentation/personnel_page.h"
#include "features/tenant/personnel/presentation/personnel_record_card.h"
#include "features/tenant/personnel/presentation/shift_management_tab.h"
#include "page_context_fixture.h"
#include "repository_fixture.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/modal_barrier.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kShiftTabCompany = u"t-marmara"_s;
const QString kShiftTabEmployees = u"/company-operations/employees"_s;
const QString kShiftTabShifts = u"/company-operations/employee-shifts"_s;
const QString kShiftTabAssignments = u"/company-operations/shift-assignments"_s;

// With office_name removed the card falls back to "Şirket geneli", the company-wide label the
// tests expect.
QJsonObject shiftTabOpenAssignment()
{
    QJsonObject json = company_operations_fixtures::assignment();
    json.remove(u"office_name"_s);
    return json;
}

// The personnel page on its shift segment over one shift and one company-wide, open-ended
// assignment (unless told otherwise).
struct ShiftTabFixture {
    // Members are destroyed in reverse order, so the window and the page inside it go before the
    // repository and page context they were built on. Keep window declared after both.
    RepositoryFixture repo;
    PageContextFixture pages;
    QWidget window;
    // Created with the window as its parent, which deletes it; the fixture must not.
    PersonnelPage* page = nullptr;

    // An omitted list holds one record, while {} passes an empty array, which is how tests ask for
    // an empty list.
    explicit ShiftTabFixture(QJsonArray employees = {company_operations_fixtures::employee()},
                             QJsonArray shifts = {company_operations_fixtures::shift()},
                             QJsonArray assignments = {shiftTabOpenAssignment()})
    {
        repo.activeTenant().set(kShiftTabCompany);
        // The lists have to be scripted before the page is built, because its first load asks for
        // them.
        repo.answer("GET", kShiftTabEmployees, employees);
        repo.answer("GET", u"/company-operations/offices"_s,
                    QJsonArray{company_operations_fixtures::office()});
        repo.answer("GET", kShiftTabShifts, shifts);
        repo.answer("GET", kShiftTabAssignments, assignments);
        repo.answer("GET", u"/company-operations/employee-categories"_s, QJsonArray());
        window.resize(1200, 900);
        // Pins the page's clock to noon on a fixed day, so nothing shown depends on when the test
        // runs.
        pages.now = QDateTime(QDate(2026, 3, 5), QTime(12, 0));
        page = new PersonnelPage({&repo.client(), kShiftTabCompany},
                                 pages.context(repo.client(), &window), &window);
        page->resize(window.size());
        // isVisible() is false for every child of a window that was not shown, so the visibility
        // checks need this.
        window.show();
        QApplication::setActiveWindow(&window);
        // Lets the first load finish before the segment opens, so tests start from a known state
        // with one GET for each list.
        settle();
        page->showSegment(PersonnelPage::Shifts);
    }

    // Waits until no load is running. It passes at once if a load has not begun yet, so after an
    // action that reloads later, wait for the new request first and settle afterwards.
    void settle() const { QTRY_VERIFY(!page->load().isLoading()); }
    QList<devservice::RecordedRequest> sent(const QByteArray& method, const QString& path)
    {
        return repo.service().requestsTo(method, path);
    }
    void click(const QString& name) const { testing::pressButton(&window, name); }
    ModalBarrier* topBarrier() const { return testing::topBarrier(window); }
    AppButton* headerAction() const { return page->frame()->header()->actionButton(); }
    // isHidden() reports whether the button itself was hidden and, unlike isVisible(), does not
    // depend on its ancestors. A missing button counts as not shown.
    bool headerActionShown() const { return headerAction() && !headerAction()->isHidden(); }
    bool assignShown() const
    {
        auto* assign = window.findChild<QWidget*>(u"assignShift"_s);
        return assign && !assign->isHidden();
    }
    // No message reads as an empty string, so comparing with QString() asserts that the page shows
    // no error.
    QString pageError() const { return page->frame()->errorText()->message().value_or(QString()); }
    // The archive or restore button of the card `card`.
    QAbstractButton* cardButton(const QString& card) const
    {
        auto* found = findNamed<PersonnelRecordCard>(&window, card);
        if (!found)
            return nullptr;
        return qobject_cast<QAbstractButton*>(found->action());
    }
};

} // namespace

// Private slots are the test functions, and a slot ending in _data supplies the rows for the one
// named without it. Q_OBJECT in a .cpp file needs the .moc include at the end.
class TestShiftManagement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    // The cards read the loaded records; the header offers "Vardiya tanımla", the tab its
    // archive chip and "Personele vardiya ata"; the employees' search is not shown.
    void cards_showTheLoadedRecords()
    {
        ShiftTabFixture f;
        QVERIFY(findNamed(&f.window, u"shiftManagement"_s)->isVisible());
        QVERIFY(f.headerActionShown());
        QCOMPARE(f.headerAction()->text(), u"Vardiya tanımla"_s);
        // The search belongs to the employees' segment; it still exists as a widget here, so its
        // visibility is checked and not its absence.
        QVERIFY(!findNamed(&f.window, u"personnelSearch"_s)->isVisible());
        QVERIFY(f.assignShown());
        QVERIFY(findNamed(&f.window, u"shiftArchiveChip"_s)->isVisible());

        auto* shift = findNamed<PersonnelRecordCard>(&f.window, u"shiftCard-sh-1"_s);
        QVERIFY(shift && shift->isVisible());
        QCOMPARE(shift->title(), u"Gündüz"_s);
        QVERIFY(shift->subtitle().startsWith(u"08:00"_s));
        QCOMPARE(shift->subtitle(), u"08:00 – 17:00"_s);
        // Chips are compared as an ordered list: break, work days, grace. Day numbers become short
        // names, 1 to 5 giving "Pzt" to "Cum".
        QCOMPARE(shift->chips(), (QStringList{u"60 dk mola"_s, u"Pzt · Sal · Çar · Per · Cum"_s,
                                              u"10 dk tolerans"_s}));
        auto* assignment = findNamed<PersonnelRecordCard>(&f.window, u"assignmentCard-sa-1"_s);
        QVERIFY(assignment && assignment->isVisible());
        QCOMPARE(assignment->title(), u"Elif Şahin"_s);
        QCOMPARE(assignment->subtitle(), u"Gündüz"_s);
        QCOMPARE(assignment->chips(), (QStringList{u"Şirket geneli"_s, u"05.01.2026 – Süresiz"_s}));
        QCOMPARE(f.cardButton(u"shiftCard-sh-1"_s)->toolTip(), u"Arşivle"_s);
        // With records present the empty states are not built at all, so the lookup must return
        // null.
        QVERIFY(!f.window.findChild<QWidget*>(u"noShifts"_s));
        QVERIFY(!f.window.findChild<QWidget*>(u"noAssignments"_s));

        // Back on the employees the header adds people again.
        f.page->showSegment(PersonnelPage::Employees);
        // Both segments share the header's single action button, so its text has to change with
        // the segment.
        QCOMPARE(f.headerAction()->text(), u"Personel ekle"_s);
        QVERIFY(f.headerActionShown());
    }

    // Values the shift and assignment dialogs may send themselves are read and shown as they
    // came: the page loads, and the cards say what the record holds.
    void oddRecords_loadAndShowAsTheyCame_data()
    {
        QTest::addColumn<QJsonObject>("shift");
        QTest::addColumn<QJsonObject>("assignment");
        QTest::addColumn<QStringList>("shiftChips");
        QTest::addColumn<QStringList>("assignmentChips");
        // Both base records are const and serve several rows; a row alters one value of one record
        // and expects the usual chips for the other.
        const QJsonObject shift = company_operations_fixtures::shift();
        const QJsonObject open = shiftTabOpenAssignment();
        const QStringList usualShift{u"60 dk mola"_s, u"Pzt · Sal · Çar · Per · Cum"_s,
                                     u"10 dk tolerans"_s};
        const QStringList usualAssignment{u"Şirket geneli"_s, u"05.01.2026 – Süresiz"_s};
        QTest::newRow("a break of -30")
            << with(shift, u"break_minutes"_s, -30) << open
            << QStringList{u"-30 dk mola"_s, u"Pzt · Sal · Çar · Per · Cum"_s, u"10 dk tolerans"_s}
            << usualAssignment;
        QTest::newRow("a grace of -10")
            << with(shift, u"grace_minutes"_s, -10) << open
            << QStringList{u"60 dk mola"_s, u"Pzt · Sal · Çar · Per · Cum"_s, u"-10 dk tolerans"_s}
            << usualAssignment;
        // Days outside 1 to 7 have no name and appear as plain numbers, so 0, 1, 8 reads "0 · Pzt
        // · 8" with the order kept.
        QTest::newRow("days 0 and 8 as their numbers")
            << with(shift, u"work_days"_s, QJsonArray{0, 1, 8}) << open
            << QStringList{u"60 dk mola"_s, u"0 · Pzt · 8"_s, u"10 dk tolerans"_s}
            << usualAssignment;
        // The end of 4 January lies one day before the start of 5 January; the card prints both
        // without swapping or dropping either.
        QTest::newRow("an assignment that ends before it starts")
            << shift << with(open, u"ends_on"_s, u"2026-01-04"_s) << usualShift
            << QStringList{u"Şirket geneli"_s, u"05.01.2026 – 04.01.2026"_s};
        // Start and end on the same day are still written as a range, with the date on both sides.
        QTest::newRow("an assignment of one day")
            << shift << with(open, u"ends_on"_s, u"2026-01-05"_s) << usualShift
            << QStringList{u"Şirket geneli"_s, u"05.01.2026 – 05.01.2026"_s};
    }
    void oddRecords_loadAndShowAsTheyCame()
    {
        QFETCH(QJsonObject, shift);
        QFETCH(QJsonObject, assignment);
        QFETCH(QStringList, shiftChips);
        QFETCH(QStringList, assignmentChips);
        ShiftTabFixture f({company_operations_fixtures::employee()}, {shift}, {assignment});
        // Checked before the cards, so a record that breaks the load is told apart from one that
        // is merely labelled differently.
        QVERIFY(!f.page->load().error());
        QCOMPARE(f.pageError(), QString());
        auto* shiftCard = findNamed<PersonnelRecordCard>(&f.window, u"shiftCard-sh-1"_s);
        QVERIFY(shiftCard && shiftCard->isVisible());
        QCOMPARE(shiftCard->chips(), shiftChips);
        auto* assignmentCard = findNamed<PersonnelRecordCard>(&f.window, u"assignmentCard-sa-1"_s);
        QVERIFY(assignmentCard && assignmentCard->isVisible());
        QCOMPARE(assignmentCard->chips(), assignmentChips);
    }

    // A load that lands while another segment is shown builds no shift cards; the segment shows
    // that load's records once opened.
    void loadOnAnotherSegment_isShownWhenTheShiftSegmentOpens()
    {
        ShiftTabFixture f;
        f.page->showSegment(PersonnelPage::Employees);
        // Replaces the answer after the first load, so the second shift can only come from the
        // reload below. Card names end in the record id, hence the changed id as well as the name.
        f.repo.answer("GET", kShiftTabShifts,
                      QJsonArray{company_operations_fixtures::shift(), [] {
                                     QJsonObject night = company_operations_fixtures::shift();
                                     night[u"id"_s] = u"sh-2"_s;
                                     night[u"name"_s] = u"Gece"_s;
                                     return night;
                                 }()});
        f.page->reload();
        f.settle();
        // The load has finished by now, so a missing card means it was not built and not that it
        // is still on its way.
        QVERIFY(!f.window.findChild<QWidget*>(u"shiftCard-sh-2"_s));

        f.page->showSegment(PersonnelPage::Shifts);
        // No settle() is needed in between: opening the segment builds the cards at once from the
        // records already loaded.
        auto* night = findNamed<PersonnelRecordCard>(&f.window, u"shiftCard-sh-2"_s);
        QVERIFY(night && night->isVisible());
        QCOMPARE(night->title(), u"Gece"_s);
        QVERIFY(findNamed<PersonnelRecordCard>(&f.window, u"shiftCard-sh-1"_s)->isVisible());
    }

    void emptyLists_showTheirEmptyStates()
    {
        // The employee stays, so just the two lists with an empty state of their own are empty.
        ShiftTabFixture f({company_operations_fixtures::employee()}, {}, {});
        auto* shifts = findNamed<TenantEmptyState>(&f.window, u"noShifts"_s);
        auto* assignments = findNamed<TenantEmptyState>(&f.window, u"noAssignments"_s);
        QVERIFY(shifts && shifts->isVisible());
        QVERIFY(assignments && assignments->isVisible());
        QCOMPARE(shifts->title(), u"Vardiya tanımı yok"_s);
        QCOMPARE(assignments->title(), u"Vardiya ataması yok"_s);
        // Searches the whole page, so a leftover card beside the empty states would fail the test
        // too.
        QVERIFY(f.page->findChildren<PersonnelRecordCard*>().isEmpty());
    }

    // Nobody or no shift to assign: the page's error line instead of the dialog.
    void assign_withoutAPrerequisite_showsThePageError_data()
    {
        QTest::addColumn<bool>("employees");
        QTest::addColumn<bool>("shifts");
        // A row lacks exactly one of the two, which shows that either gap alone is enough to stop
        // the dialog.
        QTest::newRow("no shifts") << true << false;
        QTest::newRow("no employees") << false << true;
    }
    void assign_withoutAPrerequisite_showsThePageError()
    {
        QFETCH(bool, employees);
        QFETCH(bool, shifts);
        ShiftTabFixture f(
            employees ? QJsonArray{company_operations_fixtures::employee()} : QJsonArray(),
            shifts ? QJsonArray{company_operations_fixtures::shift()} : QJsonArray(), {});
        f.click(u"assignShift"_s);
        QTRY_COMPARE(f.pageError(),
                     u"Vardiya atamak için önce personel ve vardiya tanımı oluşturun."_s);
        // Gives a dialog that was queued for opening the chance to appear before its absence is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(!f.topBarrier());
        QVERIFY(!f.window.findChild<QWidget*>(u"assignmentForm"_s));
    }

    // Both create buttons open their dialog; a save reloads all five lists.
    void create_savesThenReloads_data()
    {
        QTest::addColumn<bool>("assignment");
        QTest::newRow("shift from the header") << false;
        QTest::newRow("assignment") << true;
    }
    void create_savesThenReloads()
    {
        QFETCH(bool, assignment);
        ShiftTabFixture f;
        const QString path = assignment ? kShiftTabAssignments : kShiftTabShifts;
        // The list's GET and the create's POST share a path, so this adds an answer and leaves the
        // scripted list as it was.
        f.repo.answer("POST", path,
                      assignment ? company_operations_fixtures::assignment()
                                 : company_operations_fixtures::shift(),
                      201);
        if (assignment) {
            f.click(u"assignShift"_s);
            QTRY_VERIFY(f.window.findChild<QWidget*>(u"assignmentForm"_s));
            QCOMPARE(AppModal::containing(findNamed(&f.window, u"assignmentForm"_s))->title(),
                     u"Vardiya ata"_s);
        } else {
            f.headerAction()->click();
            QTRY_VERIFY(f.window.findChild<QWidget*>(u"shiftForm"_s));
            QCOMPARE(AppModal::containing(findNamed(&f.window, u"shiftForm"_s))->title(),
                     u"Vardiya tanımla"_s);
            // The shift form refuses to save without a name; the assignment form opens with a
            // complete choice.
            findNamed<AppTextField>(&f.window, u"shiftName"_s)->setText(u"Gece"_s);
        }
        f.window.findChild<FormSubmission*>()->submitButton()->click();
        QTRY_COMPARE(f.sent("POST", path).size(), 1);
        // One GET from the first load plus one from the reload makes two. Waiting for the second
        // before settle() matters, because settle() would pass if the reload had not started.
        QTRY_COMPARE(f.sent("GET", kShiftTabShifts).size(), 2);
        f.settle();
        // Read after the reload has settled, so a plain comparison is enough.
        QCOMPARE(f.sent("GET", kShiftTabAssignments).size(), 2);
        // The dialog may close some turns of the event loop after the save, hence the wait.
        QTRY_VERIFY(!f.topBarrier());
    }

    // The archive: both lists read with trash=true, the employees without; no create button;
    // every card restores after its question; leaving the segment ends it and reads live lists.
    void archiveView_restoresAfterConfirming_andEndsWithTheSegment()
    {
        ShiftTabFixture f;
        // The {id} pattern answers for any record, while recorded requests are looked up by their
        // concrete path, such as /sh-1/restore below.
        f.repo.answer("POST", kShiftTabShifts + u"/{id}/restore"_s,
                      company_operations_fixtures::shift());
        f.click(u"shiftArchiveChip"_s);
        f.settle();
        QVERIFY(f.page->isShiftArchiveShown());
        QVERIFY(findNamed<QAbstractButton>(&f.window, u"shiftArchiveChip"_s)->isChecked());
        QCOMPARE(f.sent("GET", kShiftTabShifts).last().queryValue(u"trash"_s), u"true"_s);
        QCOMPARE(f.sent("GET", kShiftTabAssignments).last().queryValue(u"trash"_s), u"true"_s);
        // Archived shifts and assignments still refer to employees, and those keep being read as
        // the live list.
        QVERIFY(!f.sent("GET", kShiftTabEmployees).last().hasQuery(u"trash"_s));
        QVERIFY(!f.headerActionShown());
        QVERIFY(!f.assignShown());
        // Both kinds of card take the same object name for their button, so a test has to reach it
        // through its card.
        for (const QString& card : {u"shiftCard-sh-1"_s, u"assignmentCard-sa-1"_s}) {
            QCOMPARE(f.cardButton(card)->objectName(), u"restoreShiftRecord"_s);
            QCOMPARE(f.cardButton(card)->toolTip(), u"Geri yükle"_s);
        }

        f.cardButton(u"shiftCard-sh-1"_s)->click();
        QTRY_VERIFY(f.window.findChild<QWidget*>(u"confirmShiftRecordChange"_s));
        QCOMPARE(AppModal::containing(findNamed(&f.window, u"confirmShiftRecordChange"_s))->title(),
                 u"Kaydı geri yükle"_s);
        QCOMPARE(findNamed<QLabel>(&f.window, u"shiftRecordChangeText"_s)->text(),
                 u"Çakışma kontrolünden sonra kayıt yeniden etkinleşir."_s);
        QCOMPARE(findNamed<QAbstractButton>(&f.window, u"confirmShiftRecordChange"_s)->text(),
                 u"Geri yükle"_s);
        f.click(u"confirmShiftRecordChange"_s);
        QTRY_COMPARE(f.sent("POST", kShiftTabShifts + u"/sh-1/restore"_s).size(), 1);
        // The running count of shift GETs is 1 for the first load, 2 for the chip, 3 for the
        // reload after restoring and 4 for leaving the segment.
        QTRY_COMPARE(f.sent("GET", kShiftTabShifts).size(), 3);
        f.settle();
        // A restore reloads the archive in place; it does not switch back to the live lists.
        QVERIFY(f.page->isShiftArchiveShown());
        // Archiving and restoring share one question dialog and one confirm button, so this shows
        // that the restore did not go down the archiving path.
        QVERIFY(f.sent("DELETE", kShiftTabShifts + u"/sh-1"_s).isEmpty());

        f.page->showSegment(PersonnelPage::Planning);
        f.settle();
        QVERIFY(!f.page->isShiftArchiveShown());
        // Leaving the archive triggers the live read by itself, so the next segment does not work
        // with archived records.
        QCOMPARE(f.sent("GET", kShiftTabShifts).size(), 4);
        QVERIFY(!f.sent("GET", kShiftTabShifts).last().hasQuery(u"trash"_s));
        QVERIFY(!f.sent("GET", kShiftTabAssignments).last().hasQuery(u"trash"_s));
        f.page->showSegment(PersonnelPage::Shifts);
        QVERIFY(!findNamed<QAbstractButton>(&f.window, u"shiftArchiveChip"_s)->isChecked());
        QVERIFY(f.headerActionShown());
        QVERIFY(f.assignShown());
        // Still four: coming back shows the live records already loaded and asks for nothing new.
        QCOMPARE(f.sent("GET", kShiftTabShifts).size(), 4);
    }

    // The chip answers at once; the cards keep acting on the records they show until the archive
    // has been read, so a live record is never "restored".
    void archiveChip_beforeTheArchiveIsRead_cardsKeepTheirMode()
    {
        ShiftTabFixture f;
        // Keeps the reply open so the test decides when the archive read ends. It is optional
        // because it is empty until the request arrives, which the wait below uses as its signal.
        std::optional<devservice::Responder> held;
        // Installed after the fixture is built, since its constructor waits for a first load that
        // needs an ordinary answer.
        f.repo.service().handle(
            "GET", kShiftTabShifts,
            [&held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held.emplace(std::move(responder));
            });
        f.click(u"shiftArchiveChip"_s);
        QTRY_VERIFY(held);
        // The chip and the create buttons follow the user's choice immediately, while the cards
        // follow the records that have been read.
        QVERIFY(findNamed<QAbstractButton>(&f.window, u"shiftArchiveChip"_s)->isChecked());
        QVERIFY(!f.assignShown());
        QVERIFY(!f.headerActionShown());
        // The shown record is still the live one, so its button must keep archiving; switching
        // early would offer to restore something that is not archived.
        QCOMPARE(f.cardButton(u"shiftCard-sh-1"_s)->objectName(), u"archiveShiftRecord"_s);

        // Completes the read. From here the shown records come from the archive, so both kinds of
        // card change to restoring.
        held->json(QJsonArray{company_operations_fixtures::shift()});
        f.settle();
        QCOMPARE(f.cardButton(u"shiftCard-sh-1"_s)->objectName(), u"restoreShiftRecord"_s);
        QCOMPARE(f.cardButton(u"assignmentCard-sa-1"_s)->objectName(), u"restoreShiftRecord"_s);
    }

    // Archiving asks first; dismissing sends nothing; a confirmed archive reloads; a refused one
    // shows the service's text in the page's error line and reloads nothing.
    void archive_asksFirst_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("shift") << u"shiftCard-sh-1"_s << kShiftTabShifts + u"/sh-1"_s << 204;
        QTest::newRow("assignment")
            << u"assignmentCard-sa-1"_s << kShiftTabAssignments + u"/sa-1"_s << 204;
        // Same card and path as the row before, so the status is what separates success from
        // refusal.
        QTest::newRow("refused") << u"assignmentCard-sa-1"_s << kShiftTabAssignments + u"/sa-1"_s
                                 << 404;
    }
    void archive_asksFirst()
    {
        QFETCH(QString, card);
        QFETCH(QString, path);
        QFETCH(int, status);
        ShiftTabFixture f;
        // A 204 reply carries no body; the refusal carries its text under "detail", which the page
        // is expected to show.
        const QJsonValue answer =
            status == 204 ? QJsonValue()
                          : QJsonValue(QJsonObject{{u"detail"_s, u"Kayıt bulunamadı."_s}});
        // Both paths are scripted in every row although a row uses one; the card decides which is
        // called.
        f.repo.answer("DELETE", kShiftTabShifts + u"/{id}"_s, answer, status);
        f.repo.answer("DELETE", kShiftTabAssignments + u"/{id}"_s, answer, status);

        f.cardButton(card)->click();
        QTRY_VERIFY(f.window.findChild<QWidget*>(u"shiftRecordChangeText"_s));
        QCOMPARE(AppModal::containing(findNamed(&f.window, u"shiftRecordChangeText"_s))->title(),
                 u"Kaydı arşivle"_s);
        QCOMPARE(findNamed<QLabel>(&f.window, u"shiftRecordChangeText"_s)->text(),
                 u"Kayıt geçmişi korunur. Atama arşivlenirse bu atamadan gelen günler takvimden "
                 u"kalkar. Arşivden geri yükleyebilirsiniz."_s);
        // The point near the barrier's corner lies outside the dialog, so this is the click beside
        // it that dismisses the question.
        QTest::mouseClick(f.topBarrier(), Qt::LeftButton, {}, QPoint(4, 4));
        // The old dialog must be gone before the card is clicked again, or the next lookup could
        // find its widgets in place of the new ones.
        QTRY_VERIFY(!f.window.findChild<QWidget*>(u"shiftRecordChangeText"_s));
        f.cardButton(card)->click();
        QTRY_VERIFY(f.window.findChild<QWidget*>(u"cancelShiftRecordChange"_s));
        f.click(u"cancelShiftRecordChange"_s);
        QTRY_VERIFY(!f.window.findChild<QWidget*>(u"shiftRecordChangeText"_s));
        // Lets any request queued by the two dismissals go out, so that the count of zero covers
        // both of them.
        QCoreApplication::processEvents();
        QCOMPARE(f.sent("DELETE", path).size(), 0);

        f.cardButton(card)->click();
        QTRY_VERIFY(f.window.findChild<QWidget*>(u"confirmShiftRecordChange"_s));
        QCOMPARE(findNamed<QAbstractButton>(&f.window, u"confirmShiftRecordChange"_s)->text(),
                 u"Arşivle"_s);
        f.click(u"confirmShiftRecordChange"_s);
        // Exactly one DELETE after three openings of the question: only the confirmed one was
        // sent.
        QTRY_COMPARE(f.sent("DELETE", path).size(), 1);
        if (status == 204) {
            // The second GET proves the reload began, after which settle() can wait for its end.
            QTRY_COMPARE(f.sent("GET", kShiftTabShifts).size(), 2);
            f.settle();
            QCOMPARE(f.pageError(), QString());
        } else {
            QTRY_COMPARE(f.pageError(), u"Kayıt bulunamadı."_s);
            // Still the first load's single GET. The error text has already arrived, so the
            // refusal was fully handled without a reload.
            QCOMPARE(f.sent("GET", kShiftTabShifts).size(), 1);
        }
    }
};

VELMORA_TEST(TestShiftManagement)
#include "tst_shift_management.moc"
