/*
 * Drives a whole personnel page inside a window, against a service that gives scripted answers and
 * records what it was asked. The fixture scripts the answers, opens the page for one company and
 * offers helpers that click, type and list the cards; the tests then compare what is shown with
 * the requests that were sent. An answer has to be scripted before the action that asks for it.
 * Reloads are proved by counting GET requests, where the first load accounts for one. The date and
 * the timers are the fixture's own, and a few layout tests use a bare card grid without the page.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "core/network/company_scope.h"
#include "dialog_probe.h"
#include "event_watch.h"
#include "features/tenant/personnel/domain/personnel_rules.h"
#include "features/tenant/personnel/presentation/employee_file_card.h"
#include "features/tenant/personnel/presentation/employee_form.h"
#include "features/tenant/personnel/presentation/employee_profile_panel.h"
#include "features/tenant/personnel/presentation/personnel_page.h"
#include "features/tenant/staff_calendar/presentation/employee_calendar.h"
#include "page_fixture.h"
#include "request_body.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The company the fixture opens the page with; the tests that change company move on to another
// id.
const QString kPersonnelCompany = u"t-marmara"_s;
const QString kPersonnelEmployees = u"/company-operations/employees"_s;
const QString kPersonnelCategories = u"/company-operations/employee-categories"_s;
// The employees stay first, because the archive test takes mid(1) as the lists that must not ask
// for archived records. The list copies two of the constants above, so it has to be defined after
// them.
const QStringList kPersonnelLists{kPersonnelEmployees, u"/company-operations/offices"_s,
                                  u"/company-operations/employee-shifts"_s,
                                  u"/company-operations/shift-assignments"_s, kPersonnelCategories};

// The category is a JSON value and not a string so that a caller can pass null for an employee
// without one. The default matches the single category in personnelCategories().
QJsonObject personnelEmployee(const QString& id, const QString& name,
                              const QJsonValue& category = u"cat-1"_s)
{
    QJsonObject json = company_operations_fixtures::employee(id);
    json.insert(u"full_name"_s, name);
    json.insert(u"category_id"_s, category);
    return json;
}

// Every message the program logs while it lives.
class PersonnelLogCapture {
public:
    // The lines are shared by all instances, so what an earlier capture recorded is dropped first.
    // The handler that was installed is kept to be put back later.
    PersonnelLogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&PersonnelLogCapture::record);
    }
    // Captures have to end in the reverse order of their start, as each one puts back the handler
    // it found.
    ~PersonnelLogCapture() { qInstallMessageHandler(m_previous); }
    // A copy would put the previous handler back a second time, when the first of the two ends.
    Q_DISABLE_COPY_MOVE(PersonnelLogCapture)

    static const QStringList& lines() { return s_lines; }

private:
    // Messages are kept here and not passed on to the previous handler while the capture lives.
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        s_lines.append(message);
    }
    // Qt takes a plain function pointer as its handler, which carries no object, so the lines have
    // to be static.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

QJsonArray personnelStaff()
{
    return {personnelEmployee(u"e-1"_s, u"İSMAİL YILDIZ"_s),
            personnelEmployee(u"e-2"_s, u"Ayşe Işık"_s, QJsonValue::Null)};
}

QJsonArray personnelCategories()
{
    return {QJsonObject{{u"id"_s, u"cat-1"_s}, {u"name"_s, u"Güvenlik"_s}}};
}

// A page opened in its own window with its five lists scripted. By default all of them answer;
// FirstLoad::Fails turns only the employees into a 503 and leaves the other lists as they are.
struct PersonnelFixture : PageFixture<PersonnelPage> {
    // A first load that fails: the employees answer with an error.
    enum class FirstLoad { Answered, Fails };

    explicit PersonnelFixture(QJsonArray employees = personnelStaff(),
                              QJsonArray categories = personnelCategories(),
                              QJsonArray calendar = {}, FirstLoad first = FirstLoad::Answered)
    {
        // The active company and every answer are set before open(), since opening the page starts
        // the first load.
        repo.activeTenant().set(kPersonnelCompany);
        if (first == FirstLoad::Fails)
            repo.answer("GET", kPersonnelEmployees,
                        QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 503);
        else
            repo.answer("GET", kPersonnelEmployees, employees);
        repo.answer("GET", u"/company-operations/offices"_s, QJsonArray());
        repo.answer("GET", u"/company-operations/employee-shifts"_s, QJsonArray());
        repo.answer("GET", u"/company-operations/shift-assignments"_s, QJsonArray());
        repo.answer("GET", kPersonnelCategories, categories);
        // The {id} part stands for any employee, so one script serves whichever calendar the
        // planner asks for.
        repo.answer("GET", u"/company-operations/employees/{id}/calendar"_s, calendar);
        window.resize(1200, 900);
        // Fixes today as 5 March 2026; the create test expects this very day as the hire date.
        pages.now = QDateTime(QDate(2026, 3, 5), QTime(12, 0));
        open({&repo.client(), kPersonnelCompany});
        // Qt gives keyboard focus only to widgets in the active window.
        QApplication::setActiveWindow(&window);
    }

    // Called after an action that starts a load, before looking at what the load brought.
    void settle() { QVERIFY(loadSettled()); }
    QList<devservice::RecordedRequest> sent(const QByteArray& method, const QString& path) const
    {
        return repo.service().requestsTo(method, path);
    }
    // isHidden() asks about the card itself and not its parents, so cards of a segment that is not
    // in front still count. The ids come in the order of the child widgets, which the tests
    // compare with the order of the records.
    QStringList cards() const
    {
        QStringList ids;
        for (const EmployeeFileCard* card : page->findChildren<EmployeeFileCard*>()) {
            if (!card->isHidden())
                ids.append(card->employee().id);
        }
        return ids;
    }
    // The qualified name reaches the free function; inside the struct a plain topBarrier would
    // name this member.
    ModalBarrier* topBarrier() const { return testing::topBarrier(window); }
    void click(const QString& name) const { testing::pressButton(&window, name); }
    // Null when no card with this id exists, so a caller that uses the result directly must know
    // that the card is there.
    EmployeeFileCard* card(const QString& id) const
    {
        return page->findChild<EmployeeFileCard*>(u"employeeFileCard-"_s + id);
    }
    // A person's click at the card's centre: the file, or in the archive the restore.
    void press(const QString& id) const
    {
        EmployeeFileCard* shown = card(id);
        QVERIFY2(shown && shown->isVisible(), qPrintable(id));
        // The click goes to the native window at the card's mapped position and not to the card
        // itself. Whatever lies on top there receives it, as it would from a real pointer.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          shown->mapTo(&window, shown->rect().center()));
    }
    // "Arşive kaldır" from the card's "Diğer işlemler" menu.
    void chooseArchive(const QString& id) const
    {
        card(id)->findChild<QAbstractButton*>(u"employeeCardMenuButton"_s)->click();
        // The menu is looked up only after the click on its button, and the action is taken once
        // the menu is on screen.
        auto* menu = card(id)->findChild<QMenu*>(u"employeeCardMenu"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        menu->findChild<QAction*>(u"archiveEmployee"_s)->trigger();
        // Triggering an action from code leaves its menu open, and an open popup would take the
        // next mouse click.
        menu->close();
    }
    // A point 4 pixels from the barrier's corner lies beside the dialog and not on it. A dialog
    // must be open, as the click needs a barrier to land on.
    void tapOutside() const { QTest::mouseClick(topBarrier(), Qt::LeftButton, {}, QPoint(4, 4)); }
    // A header without the button and a header that hides it both count as not shown.
    bool addShown() const
    {
        AppButton* add = page->frame()->header()->actionButton();
        return add && !add->isHidden();
    }
    // Searches the whole window and not only the page, so texts inside open dialogs are found too.
    // Here isVisible() does take the parents into account.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->isVisible())
                texts.append(label->text());
        }
        return texts;
    }
};

} // namespace

// The page tests each build their own fixture, so request counts start from nothing every time.
// The theme and the clipboard are shared by the whole program.
class TestPersonnelPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    // The five lists are read for one load; the archive asks the employees alone for the
    // archived records and takes both create actions away; another segment ends it.
    void load_andArchiveMode()
    {
        PersonnelFixture f;
        for (const QString& path : kPersonnelLists) {
            const auto gets = f.sent("GET", path);
            QCOMPARE(gets.size(), 1);
            QVERIFY2(!gets.first().hasQuery(u"trash"_s), qPrintable(path));
        }
        QVERIFY(f.addShown());
        QVERIFY(findNamed(&f.window, u"createEmployeeCategory"_s)->isVisible());
        QCOMPARE(f.cards(), (QStringList{u"e-1"_s, u"e-2"_s}));

        f.click(u"employeeArchiveChip"_s);
        f.settle();
        // The last request is the one that counts, as the first load's request without "trash" is
        // still in the record.
        QCOMPARE(f.sent("GET", kPersonnelEmployees).last().queryValue(u"trash"_s), u"true"_s);
        for (const QString& path : kPersonnelLists.mid(1))
            QVERIFY(!f.sent("GET", path).last().hasQuery(u"trash"_s));
        QVERIFY(!f.addShown());
        QVERIFY(!findNamed(&f.window, u"createEmployeeCategory"_s)->isVisible());
        // The scripted answer is the same two records as before, so the archived look comes from
        // the mode the list was loaded in and not from the records.
        for (const QString& id : f.cards()) {
            QVERIFY(f.card(id)->isArchived());
            QCOMPARE(f.card(id)->findChild<QLabel*>(u"employeeCardFooter"_s)->text(),
                     u"Geri yükle"_s);
            QVERIFY(!f.card(id)->findChild<QWidget*>(u"employeeCardMenuButton"_s));
        }

        f.page->showSegment(PersonnelPage::Planning);
        f.settle();
        QVERIFY(!f.page->isArchiveShown());
        // Three reads in all: the first load, the archive, and the return to the live list on
        // leaving the archive.
        QCOMPARE(f.sent("GET", kPersonnelEmployees).size(), 3);
        QVERIFY(!f.sent("GET", kPersonnelEmployees).last().hasQuery(u"trash"_s));
        QVERIFY(!f.addShown());
        QVERIFY(!findNamed(&f.window, u"personnelSearch"_s)->isVisible());
        QVERIFY(f.page->planner() && f.page->planner()->isVisible());
    }

    // Records the readers once refused open the whole page now: a value a form itself may send
    // is read as it came, and a category that names no id is left out of the chips instead of
    // filtering out everyone.
    void oddRecords_openTheWholePage_data()
    {
        QTest::addColumn<QJsonArray>("employees");
        QTest::addColumn<QJsonArray>("categories");
        QTest::addColumn<QJsonArray>("calendar");
        QTest::addColumn<QStringList>("chips");
        // The two fixed chips come first, then one for each usable category.
        const QStringList usualChips{u"personnelCategory-all"_s, u"personnelCategory-none"_s,
                                     u"personnelCategory-cat-1"_s};
        QJsonArray oddLeave = personnelStaff();
        // The odd value goes to the second employee, who has no category, so the later filter on
        // "cat-1" still has e-1 alone to find.
        oddLeave.replace(1, with(oddLeave.at(1).toObject(), u"annual_leave_days"_s, -5));
        QTest::newRow("an annual leave of -5")
            << oddLeave << personnelCategories() << QJsonArray() << usualChips;
        // One category lacks the id key and the other holds an empty id; neither may get a chip,
        // so the expected chips are the usual ones.
        QJsonArray withoutId = personnelCategories();
        withoutId.append(QJsonObject{{u"name"_s, u"Teknik ekip"_s}});
        withoutId.append(QJsonObject{{u"id"_s, u""_s}, {u"name"_s, u"Boş"_s}});
        QTest::newRow("categories without an id")
            << personnelStaff() << withoutId << QJsonArray() << usualChips;
        QJsonObject event = company_operations_fixtures::calendarEvent();
        // Given to e-1 because the planner opens on the first employee and would otherwise have
        // nothing odd to read.
        event.insert(u"employee_id"_s, u"e-1"_s);
        event.insert(u"break_minutes"_s, -5);
        QTest::newRow("a planned break of -5")
            << personnelStaff() << personnelCategories() << QJsonArray{event} << usualChips;
    }
    void oddRecords_openTheWholePage()
    {
        QFETCH(QJsonArray, employees);
        QFETCH(QJsonArray, categories);
        QFETCH(QJsonArray, calendar);
        QFETCH(QStringList, chips);
        PersonnelFixture f(employees, categories, calendar);
        QVERIFY(!f.page->load().error());
        QCOMPARE(f.cards(), (QStringList{u"e-1"_s, u"e-2"_s}));
        QStringList shownChips;
        for (const QAbstractButton* chip : f.window.findChildren<QAbstractButton*>()) {
            if (chip->objectName().startsWith(u"personnelCategory-"_s))
                shownChips.append(chip->objectName());
        }
        // Compares the order as well as the names, so an extra chip or a moved one fails.
        QCOMPARE(shownChips, chips);
        f.click(u"personnelCategory-cat-1"_s);
        QCOMPARE(f.cards(), QStringList{u"e-1"_s});

        // The planning segment opens on the first employee and reads the month.
        f.page->showSegment(PersonnelPage::Planning);
        EmployeeCalendar* planner = f.page->planner();
        QVERIFY(planner && planner->isVisible());
        // The planner reads the month by itself, apart from the page's own load, so it is waited
        // for separately.
        QTRY_VERIFY(!planner->isLoading());
        QVERIFY(!planner->findChild<TenantErrorText*>(u"plannerError"_s));
        // One event in the row with the odd break and none in the others: the event is kept and
        // not dropped for its value.
        QCOMPARE(planner->events().size(), calendar.size());
    }

    void searchAndCategories_filterTheCards()
    {
        PersonnelFixture f;
        auto* search = findNamed<AppTextField>(&f.window, u"personnelSearch"_s);
        testing::typeInto(search, u"ismail"_s);
        QCOMPARE(f.cards(), QStringList{u"e-1"_s});
        testing::typeInto(search, u"ışık"_s);
        QCOMPARE(f.cards(), QStringList{u"e-2"_s});
        testing::typeInto(search, QString());
        QCOMPARE(f.cards().size(), 2);

        f.click(u"personnelCategory-none"_s);
        QCOMPARE(f.cards(), QStringList{u"e-2"_s});
        f.click(u"personnelCategory-cat-1"_s);
        QCOMPARE(f.cards(), QStringList{u"e-1"_s});
        QVERIFY(findNamed<QAbstractButton>(&f.window, u"personnelCategory-cat-1"_s)->isChecked());
        QVERIFY(!findNamed<QAbstractButton>(&f.window, u"personnelCategory-all"_s)->isChecked());
        // Search and category apply together: Ayşe matches the text but has no category, so with
        // "cat-1" still chosen nothing is left.
        testing::typeInto(search, u"ayşe"_s);
        QVERIFY(f.cards().isEmpty());
        QVERIFY(findNamed(&f.window, u"personnelEmpty"_s)->isVisible());
    }

    // Typing a name over a long staff list builds a screenful of cards per key, never a card per
    // record, and the matches stand in the list's order.
    void typingASearchInALongList_buildsOnlyTheCardsInSight()
    {
        constexpr int kStaff = 3000;
        QJsonArray staff;
        // Every tenth record is an Elif Kaya, which makes 300 matches among 3000, starting with
        // e-0, e-10 and e-20.
        for (int i = 0; i < kStaff; ++i)
            staff.append(personnelEmployee(u"e-%1"_s.arg(i), i % 10 == 0
                                                                 ? u"Elif Kaya %1"_s.arg(i)
                                                                 : u"Murat Demir %1"_s.arg(i)));
        PersonnelFixture f(staff);
        auto* grid = findNamed<ItemGrid>(&f.window, u"personnelGrid"_s);
        QTRY_COMPARE(grid->count(), kStaff);
        QTRY_VERIFY(!grid->builtItems().isEmpty());
        int made = 0;
        // The watch starts after the first cards are built, so these do not count. ChildAdded
        // arrives when the grid becomes a widget's parent; the cast leaves out children that are
        // not cards, and it knows a card only once the card's own constructor has run.
        const testing::EventWatch watch([grid, &made](QObject* watched, QEvent* event) {
            if (watched == grid && event->type() == QEvent::ChildAdded
                && qobject_cast<EmployeeFileCard*>(static_cast<QChildEvent*>(event)->child()))
                ++made;
        });
        const QString typed = u"Elif Kaya"_s;
        testing::typeInto(findNamed<AppTextField>(&f.window, u"personnelSearch"_s), typed);
        // The number of items the grid stands for, not of widgets: 3000 / 10 = 300.
        QTRY_COMPARE(grid->count(), kStaff / 10);
        QTRY_VERIFY(!grid->builtItems().isEmpty());
        // A screenful (and the room ahead) per key at most: far from a card per record.
        const int screenful = int(grid->builtItems().size()) + grid->columns() * 2;
        QVERIFY2(made <= int(typed.size()) * screenful,
                 qPrintable(u"%1 cards made for %2 keys"_s.arg(made).arg(typed.size())));
        const QStringList shown = f.cards();
        // Makes sure that there are three ids before the first three are compared.
        QVERIFY(shown.size() >= 3);
        QCOMPARE(shown.mid(0, 3), (QStringList{u"e-0"_s, u"e-10"_s, u"e-20"_s}));
    }

    void grid_columns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // 600, 900 and 1200 are tested as widths that already hold two, three and four columns;
        // 599 is one pixel short of two.
        QTest::newRow("599") << 599 << 1;
        QTest::newRow("600") << 600 << 2;
        QTest::newRow("900") << 900 << 3;
        QTest::newRow("1200") << 1200 << 4;
    }
    void grid_columns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QWidget holder;
        auto* grid = new CardGrid(personnel_rules::kCardMinWidth, personnel_rules::kMaxColumns,
                                  personnel_rules::kCardGap, &holder);
        QList<QWidget*> cards;
        // Five cards, one more than the widest row holds, so cards.at(columns) exists in every
        // case and is the first card of the second row.
        for (int i = 0; i < 5; ++i)
            cards.append(new QWidget);
        grid->setCards(cards);
        grid->setGeometry(0, 0, width, 400);
        holder.show();
        QCOMPARE(grid->columns(), columns);
        // Cards of a row stand 18 apart and share the width; the next row starts below.
        const int expected = (width - (columns - 1) * 18) / columns;
        QTRY_VERIFY(qAbs(cards.at(0)->width() - expected) <= 1);
        QVERIFY(qAbs(cards.at(0)->width() - cards.at(1)->width()) <= 1);
        QCOMPARE(cards.at(columns)->y() > cards.at(0)->y(), true);
        // right() is the last pixel inside the card, one less than x plus width, hence the extra
        // 1. A single column has no neighbour to measure.
        if (columns > 1)
            QCOMPARE(cards.at(1)->x() - cards.at(0)->geometry().right() - 1, 18);
    }

    // A login badge makes a card taller; the cards of its row take the same height.
    void grid_cardsOfARowShareTheTallestHeight()
    {
        // The first card gets a badge from a password still to be changed; the second has no user
        // account and so no badge, which gives the row two different natural heights.
        QJsonObject badged = personnelEmployee(u"e-1"_s, u"İSMAİL YILDIZ"_s);
        badged.insert(u"must_change_password"_s, true);
        badged.insert(u"temporary_password"_s, u"Gecici.1"_s);
        QJsonObject plain = personnelEmployee(u"e-2"_s, u"Ayşe Işık"_s);
        plain.insert(u"user_id"_s, QJsonValue::Null);
        PersonnelFixture f(QJsonArray{badged, plain});
        QVERIFY(f.card(u"e-1"_s)->findChild<QWidget*>(u"employeeCardLogin"_s));
        QVERIFY(!f.card(u"e-2"_s)->findChild<QWidget*>(u"employeeCardLogin"_s));
        QTRY_VERIFY(f.card(u"e-1"_s)->isVisible() && f.card(u"e-2"_s)->isVisible());
        QCOMPARE(f.card(u"e-1"_s)->y(), f.card(u"e-2"_s)->y());
        QTRY_COMPARE(f.card(u"e-2"_s)->height(), f.card(u"e-1"_s)->height());
        // Equal heights could also come from squeezing the tall card, so it must still have the
        // height it asks for.
        QVERIFY(f.card(u"e-1"_s)->height() >= f.card(u"e-1"_s)->sizeHint().height());
    }

    // Laid out wide, then given a narrow width: the columns follow, so the wide columns never
    // hold the page (or a stack it is hidden in) wider than the window.
    void grid_narrowedAfterAWideLayout_dropsColumns()
    {
        QWidget holder;
        auto* column = new QVBoxLayout(&holder);
        // Without margins the grid's width equals the holder's, which the last check relies on.
        column->setContentsMargins(0, 0, 0, 0);
        auto* grid = new CardGrid(personnel_rules::kCardMinWidth, personnel_rules::kMaxColumns,
                                  personnel_rules::kCardGap);
        column->addWidget(grid);
        QList<QWidget*> cards;
        for (int i = 0; i < 5; ++i) {
            auto* card = new QWidget;
            // Four such cards with their gaps need 4 * 240 + 3 * 18 = 1014 pixels. If the grid
            // reported that as its minimum, the holder could not shrink to 650.
            card->setMinimumWidth(240);
            cards.append(card);
        }
        grid->setCards(cards);
        holder.resize(1200, 600);
        holder.show();
        QTRY_COMPARE(grid->columns(), 4);
        // The minimum is that of one card, even while four columns are laid out.
        QVERIFY(holder.minimumSizeHint().width() <= 240);
        holder.resize(650, 600);
        // Two columns of 316 pixels fill the 650 with their gap of 18.
        QTRY_COMPARE(grid->columns(), 2);
        QCOMPARE(grid->width(), 650);
    }

    // A new employee with only an e-mail: the body the service gets, the reload, then the login
    // in the credentials dialog alone; the copied password leaves the clipboard a minute later.
    void create_withOnlyAnEmail_showsTheLoginOnce()
    {
        // A value that appears nowhere else, so finding it in a log line can only mean that the
        // password was logged.
        const QString canary = u"Kanarya-4417-Gecici"_s;
        // Declared before the fixture, so it is there while the page opens and outlives it.
        PersonnelLogCapture log;
        PersonnelFixture f;
        // Saved without a name: the dialog names the login by its e-mail.
        QJsonObject created = personnelEmployee(u"e-9"_s, u"  "_s);
        created.insert(u"email"_s, u"ali@ornek.com"_s);
        created.insert(u"temporary_password"_s, canary);
        f.repo.answer("POST", kPersonnelEmployees, created, 201);

        f.page->createEmployee();
        EmployeeForm* form = nullptr;
        // The form may appear only after events have run, so the lookup is repeated; the
        // assignment inside keeps the pointer for the steps below.
        QTRY_VERIFY((form = f.window.findChild<EmployeeForm*>()));
        // Typed in mixed case and expected in lower case in the body.
        form->field(u"email"_s)->setText(u"Ali@Ornek.com"_s);
        form->save();
        QTRY_COMPARE(f.sent("POST", kPersonnelEmployees).size(), 1);
        const QJsonObject body = bodyOf(f.sent("POST", kPersonnelEmployees).first());
        QCOMPARE(body.value(u"email"_s), QJsonValue(u"ali@ornek.com"_s));
        // The form was given only an e-mail, so the values from here on are its defaults; the date
        // comes from the fixture's fixed clock.
        QCOMPARE(body.value(u"hire_date"_s), QJsonValue(u"2026-03-05"_s));
        QCOMPARE(body.value(u"nationality"_s), QJsonValue(u"T.C."_s));
        QCOMPARE(body.value(u"annual_leave_days"_s), QJsonValue(14));
        QCOMPARE(body.value(u"weekly_hours"_s), QJsonValue(45));
        QCOMPARE(body.value(u"gender"_s), QJsonValue(u"UNSPECIFIED"_s));
        QCOMPARE(body.value(u"employee_code"_s), QJsonValue(u""_s));
        // isNull() is false for a missing key, which reads as undefined. The body must therefore
        // carry these keys with an explicit null, unlike the employee code, which is sent as an
        // empty string.
        QVERIFY(body.value(u"phone_e164"_s).isNull());
        QVERIFY(body.value(u"monthly_salary"_s).isNull());

        QLabel* password = nullptr;
        QTRY_VERIFY((password = f.window.findChild<QLabel*>(u"employeeTemporaryPassword"_s)));
        // The second read is already recorded when the dialog stands: the list reloads before the
        // password is shown.
        QCOMPARE(f.sent("GET", kPersonnelEmployees).size(), 2);
        QCOMPARE(password->text(), canary);
        QCOMPARE(findNamed<QLabel>(&f.window, u"employeeLoginName"_s)->text(), u"ali@ornek.com"_s);
        QCOMPARE(AppModal::containing(password)->subtitle(),
                 u"ali@ornek.com için sisteme giriş hesabı ve geçici parola tanımlandı."_s);

        f.click(u"copyEmployeePassword"_s);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), canary);
        // KDE's clipboard manager takes this hint as a request to keep the text out of its
        // history.
        QCOMPARE(copied->data(u"x-kde-passwordManagerHint"_s), QByteArray("secret"));
        QTRY_VERIFY(f.window.findChild<SnackBar*>());
        QCOMPARE(f.window.findChild<SnackBar*>()->text(), u"Geçici şifre panoya kopyalandı."_s);

        f.click(u"employeeCredentialsDone"_s);
        QTRY_VERIFY(!f.window.findChild<QWidget*>(u"employeeTemporaryPassword"_s));
        // The timers are moved by hand, so no real minute passes. At 59 seconds the password must
        // still be there, and one second later it must be gone.
        f.pages.timers.advance(std::chrono::seconds(59));
        QCOMPARE(QGuiApplication::clipboard()->text(), canary);
        f.pages.timers.advance(std::chrono::seconds(1));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        // Covers everything logged since the capture began: the opening, the save, the copy and
        // the clearing.
        for (const QString& line : PersonnelLogCapture::lines())
            QVERIFY2(!line.contains(canary), qPrintable(line));
    }

    void create_withoutAPassword_reloadsWithoutTheDialog_data()
    {
        QTest::addColumn<QJsonValue>("password");
        // Undefined marks the row in which the key is left out of the answer altogether; the other
        // two rows send the key with no usable password.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("empty") << QJsonValue(u""_s);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
    }
    void create_withoutAPassword_reloadsWithoutTheDialog()
    {
        QFETCH(QJsonValue, password);
        PersonnelFixture f;
        QJsonObject created = personnelEmployee(u"e-9"_s, u"Ali Örnek"_s);
        if (!password.isUndefined())
            created.insert(u"temporary_password"_s, password);
        f.repo.answer("POST", kPersonnelEmployees, created, 201);
        f.page->createEmployee();
        EmployeeForm* form = nullptr;
        QTRY_VERIFY((form = f.window.findChild<EmployeeForm*>()));
        form->field(u"email"_s)->setText(u"ali@ornek.com"_s);
        form->save();
        // The reload is waited for first. A check right after save() would pass simply because no
        // dialog had had time to open.
        QTRY_COMPARE(f.sent("GET", kPersonnelEmployees).size(), 2);
        f.settle();
        QTRY_VERIFY(!f.window.findChild<EmployeeForm*>());
        QVERIFY(!f.window.findChild<QWidget*>(u"employeeTemporaryPassword"_s));
        QVERIFY(!f.topBarrier());
    }

    // The category form has one action, "Oluştur": closing it any other way creates nothing.
    void categoryDialog_offersCreateAlone()
    {
        PersonnelFixture f;
        f.click(u"createEmployeeCategory"_s);
        QWidget* footer = nullptr;
        // The barrier may not be there yet on the first tries, so each try looks it up again and
        // gives null until it is.
        QTRY_VERIFY((footer = f.topBarrier()
                                  ? f.topBarrier()->findChild<QWidget*>(u"appModalActions"_s)
                                  : nullptr));
        QTRY_VERIFY(footer->isVisible());
        QStringList actions;
        for (const QAbstractButton* button : footer->findChildren<QAbstractButton*>()) {
            if (button->isVisible())
                actions.append(button->text());
        }
        QCOMPARE(actions, QStringList{u"Oluştur"_s});
        // findChild also finds hidden widgets, so the dialog has no cancel button at all, not
        // merely one out of sight.
        QVERIFY(!f.topBarrier()->findChild<QWidget*>(u"cancelButton"_s));
        f.tapOutside();
        QTRY_VERIFY(!f.topBarrier());
        QVERIFY(f.sent("POST", kPersonnelCategories).isEmpty());
        QCOMPARE(f.sent("GET", kPersonnelCategories).size(), 1);
    }

    void category_isCheckedThenCreated()
    {
        PersonnelFixture f;
        f.repo.answer("POST", kPersonnelCategories,
                      QJsonObject{{u"id"_s, u"cat-9"_s}, {u"name"_s, u"Teknik ekip"_s}}, 201);
        f.click(u"createEmployeeCategory"_s);
        AppTextField* name = nullptr;
        QTRY_VERIFY((name = f.window.findChild<AppTextField*>(u"employeeCategoryName"_s)));
        // Three characters typed but one after trimming, so the rule of two characters must count
        // the trimmed name.
        name->setText(u"a  "_s);
        f.topBarrier()->findChild<QAbstractButton*>(u"saveButton"_s)->click();
        QTRY_VERIFY(f.shownTexts().contains(u"En az iki karakter girin."_s));
        QVERIFY(f.sent("POST", kPersonnelCategories).isEmpty());

        name->setText(u"  Teknik ekip "_s);
        f.topBarrier()->findChild<QAbstractButton*>(u"saveButton"_s)->click();
        QTRY_COMPARE(f.sent("POST", kPersonnelCategories).size(), 1);
        // The whole body is compared, so the name must arrive trimmed and nothing may be sent
        // beside it.
        QCOMPARE(bodyOf(f.sent("POST", kPersonnelCategories).first()),
                 (QJsonObject{{u"name"_s, u"Teknik ekip"_s}}));
        QTRY_COMPARE(f.sent("GET", kPersonnelCategories).size(), 2);
    }

    void category_failure_showsItsMessageAndReloadsNothing()
    {
        PersonnelFixture f;
        f.repo.answer("POST", kPersonnelCategories,
                      QJsonObject{{u"detail"_s, u"Bu kategori zaten var."_s}}, 409);
        f.click(u"createEmployeeCategory"_s);
        AppTextField* name = nullptr;
        QTRY_VERIFY((name = f.window.findChild<AppTextField*>(u"employeeCategoryName"_s)));
        name->setText(u"Güvenlik"_s);
        f.topBarrier()->findChild<QAbstractButton*>(u"saveButton"_s)->click();
        // The service's own message is shown on the page's error line.
        QTRY_COMPARE(f.page->frame()->errorText()->message(),
                     std::optional(u"Bu kategori zaten var."_s));
        // Only the first load's read: a refused category changes nothing, so there is nothing to
        // read again.
        QCOMPARE(f.sent("GET", kPersonnelCategories).size(), 1);
    }

    void archive_asksFirst()
    {
        PersonnelFixture f;
        // The pattern answers for any employee, while the recorded request carries the real id
        // that is checked below.
        f.repo.answer("DELETE", kPersonnelEmployees + u"/{id}"_s, QJsonValue(), 204);
        f.chooseArchive(u"e-1"_s);
        QTRY_VERIFY(f.window.findChild<QWidget*>(u"employeeArchiveText"_s));
        QCOMPARE(findNamed<QLabel>(&f.window, u"employeeArchiveText"_s)->text(),
                 u"İSMAİL YILDIZ silinmez; bütün özlük geçmişiyle geri yüklenebilir."_s);
        // First round: leaving the dialog by a click beside it must send no DELETE. The second
        // round opens it again and confirms.
        f.tapOutside();
        QTRY_VERIFY(!f.window.findChild<QWidget*>(u"employeeArchiveText"_s));
        QVERIFY(f.sent("DELETE", kPersonnelEmployees + u"/e-1"_s).isEmpty());

        f.chooseArchive(u"e-1"_s);
        QTRY_VERIFY(f.window.findChild<QWidget*>(u"confirmEmployeeArchive"_s));
        f.click(u"confirmEmployeeArchive"_s);
        QTRY_COMPARE(f.sent("DELETE", kPersonnelEmployees + u"/e-1"_s).size(), 1);
        QTRY_COMPARE(f.sent("GET", kPersonnelEmployees).size(), 2);
    }

    // Toggled to the archive and searched before the archive's list lands: the cards drawn again
    // are the live list's, in its own mode, so a press opens the file and never restores a live
    // employee; once the archive lands, its cards restore.
    void archiveToggled_searchedBeforeTheReloadLands_cardsKeepTheirOwnMode()
    {
        PersonnelFixture f;
        // The handler and the test share the stored responder. It is empty until the request
        // arrives, and the load stays open for as long as it is not used.
        auto held = std::make_shared<std::optional<devservice::Responder>>();
        f.repo.service().handle(
            "GET", kPersonnelEmployees,
            [held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held->emplace(std::move(responder));
            });
        f.click(u"employeeArchiveChip"_s);
        // From here the archive's request has been sent and waits, so the page is in archive mode
        // while its cards are still those of the live list.
        QTRY_VERIFY(held->has_value());
        QVERIFY(f.page->isArchiveShown());
        testing::typeInto(findNamed<AppTextField>(&f.window, u"personnelSearch"_s), u"ismail"_s);
        QCOMPARE(f.cards(), QStringList{u"e-1"_s});
        // The card follows the list it was drawn from and not the mode just chosen.
        QVERIFY(!f.card(u"e-1"_s)->isArchived());
        f.press(u"e-1"_s);
        QVERIFY(f.repo.delivered());
        QVERIFY(f.sent("POST", kPersonnelEmployees + u"/e-1/restore"_s).isEmpty());

        (*held)->json(QJsonArray{personnelEmployee(u"e-9"_s, u"İsmail Eski"_s)});
        // The load can settle only now that the held request is answered. The search for "ismail"
        // still stands, and the archived "İsmail Eski" passes it.
        f.settle();
        QCOMPARE(f.cards(), QStringList{u"e-9"_s});
        QVERIFY(f.card(u"e-9"_s)->isArchived());
    }

    void restore_failure_showsTheMessage()
    {
        PersonnelFixture f;
        f.click(u"employeeArchiveChip"_s);
        f.settle();
        // Scripted after the archive has loaded; in the archive a press on a card sends the
        // restore at once, without asking.
        f.repo.answer("POST", kPersonnelEmployees + u"/{id}/restore"_s,
                      QJsonObject{{u"detail"_s, u"Kayıt bulunamadı."_s}}, 404);
        f.press(u"e-2"_s);
        QTRY_COMPARE(f.sent("POST", kPersonnelEmployees + u"/e-2/restore"_s).size(), 1);
        QTRY_VERIFY(f.page->frame()->errorText()->message().has_value());
        QVERIFY(f.page->isArchiveShown());
        // Two reads, the first load and the archive: a restore that failed does not reload the
        // list.
        QCOMPARE(f.sent("GET", kPersonnelEmployees).size(), 2);
    }

    void anotherCompany_startsTheSearchAndFilterOver()
    {
        PersonnelFixture f;
        auto* search = findNamed<AppTextField>(&f.window, u"personnelSearch"_s);
        testing::typeInto(search, u"ismail"_s);
        QCOMPARE(f.cards().size(), 1);
        // Both filters are set now, so each of them has something to lose when the company
        // changes.
        f.click(u"personnelCategory-none"_s);
        f.page->setArguments({&f.repo.client(), u"t-bogazici"_s});
        f.settle();
        QCOMPARE(f.page->categoryFilter(), u"all"_s);
        QCOMPARE(search->text(), QString());
        QCOMPARE(f.sent("GET", kPersonnelEmployees).last().queryValue(u"tenant_id"_s),
                 u"t-bogazici"_s);
        // The scripted employees are the same for both companies. Two cards mean both filters are
        // gone, as either one left standing would hide at least one card.
        QCOMPARE(f.cards().size(), 2);
    }

    void file_ofAnEmployeeWhoLeft_keepsEveryActionAndReloadsAfterASave()
    {
        QJsonObject left = personnelEmployee(u"e-1"_s, u"İSMAİL YILDIZ"_s);
        left.insert(u"status"_s, u"LEFT"_s);
        PersonnelFixture f(QJsonArray{left});
        f.repo.answer("POST", kPersonnelEmployees + u"/e-1/costs"_s, QJsonObject{}, 201);
        // The card and the file word the same status differently: "İşten ayrıldı" here, "İşten
        // ayrılmış" in the open file.
        QCOMPARE(f.card(u"e-1"_s)->findChild<QLabel*>(u"employeeCardStatus"_s)->text(),
                 u"İşten ayrıldı"_s);
        f.press(u"e-1"_s);
        QCOMPARE(f.page->openedEmployeeId(), u"e-1"_s);
        auto* panel = findNamed<EmployeeProfilePanel>(&f.window, u"employeeProfilePanel"_s);
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        QCOMPARE(findNamed<TokenLabel>(&f.window, u"employeeProfileStatus"_s)->text(),
                 u"İşten ayrılmış"_s);
        for (const QString& name :
             {u"closeEmployeeFile"_s, u"editEmployee"_s, u"recordEmployeeCost"_s,
              u"recordEmployeeLeave"_s, u"terminateEmployee"_s, u"refreshEmployeeFile"_s}) {
            auto* button = findNamed<QAbstractButton>(&f.window, name);
            QVERIFY2(button && button->isEnabled(), qPrintable(name));
        }

        // Counted here and compared by growth, so the check does not depend on how many reads came
        // before.
        const qsizetype readsBefore = f.sent("GET", kPersonnelEmployees).size();
        f.click(u"recordEmployeeCost"_s);
        QTRY_VERIFY(f.window.findChild<AppTextField*>(u"employeeCostAmount"_s));
        // The dot is the Turkish thousands separator: "1.500" has to reach the service as the text
        // "1500.00" and not as one and a half.
        findNamed<AppTextField>(&f.window, u"employeeCostAmount"_s)->setText(u"1.500"_s);
        f.click(u"saveButton"_s);
        QTRY_COMPARE(f.sent("POST", kPersonnelEmployees + u"/e-1/costs"_s).size(), 1);
        QTRY_VERIFY(f.sent("GET", kPersonnelEmployees).size() > readsBefore);
        f.settle();
        // The reload after the save must leave the file open.
        QCOMPARE(f.page->openedEmployeeId(), u"e-1"_s);
        QCOMPARE(f.sent("POST", kPersonnelEmployees + u"/e-1/costs"_s)
                     .first()
                     .json()
                     .toObject()
                     .value(u"amount"_s)
                     .toString(),
                 u"1500.00"_s);

        f.click(u"closeEmployeeFile"_s);
        QVERIFY(f.page->openedEmployeeId().isEmpty());
        QTRY_COMPARE(f.cards(), QStringList{u"e-1"_s});
    }

    // A failed first load shows every segment all the same, as of a company without records:
    // the lists' empty states, and on the employees the search and the category chips, which
    // take input. Only the error line says what went wrong.
    void failedFirstLoad_showsTheSegmentsEmpty_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<QStringList>("empty");
        QTest::newRow("employees, with their filters")
            << int(PersonnelPage::Employees) << QStringList{u"Gösterilecek personel kaydı yok"_s};
        QTest::newRow("planning") << int(PersonnelPage::Planning)
                                  << QStringList{u"Önce personel ekleyin"_s};
        QTest::newRow("shifts") << int(PersonnelPage::Shifts)
                                << QStringList{u"Vardiya tanımı yok"_s, u"Vardiya ataması yok"_s};
    }
    void failedFirstLoad_showsTheSegmentsEmpty()
    {
        QFETCH(int, segment);
        QFETCH(QStringList, empty);
        // Only the employees fail; the categories are scripted to answer, so the missing
        // "Güvenlik" chip below shows that one failed list leaves the whole page empty.
        PersonnelFixture f({}, personnelCategories(), {}, PersonnelFixture::FirstLoad::Fails);
        QCOMPARE(f.page->frame()->errorText()->message(), std::optional(u"Servis bakımda."_s));
        f.page->showSegment(PersonnelPage::Segment(segment));
        QTRY_VERIFY(f.page->frame()->content()->isVisible());
        // Empty states of other segments may exist as hidden widgets, so only the visible ones
        // count.
        const auto shown = [&f] {
            QStringList titles;
            for (const TenantEmptyState* state : f.page->findChildren<TenantEmptyState*>()) {
                if (state->isVisible())
                    titles.append(state->title());
            }
            return titles;
        };
        QTRY_COMPARE(shown(), empty);
        QVERIFY(f.cards().isEmpty());

        auto* search = findNamed<AppTextField>(&f.window, u"personnelSearch"_s);
        const bool filters = segment == PersonnelPage::Employees;
        // isVisibleTo() asks whether the field would show with the window, so the answer does not
        // depend on the window already being on screen.
        QCOMPARE(search->isVisibleTo(&f.window), filters);
        if (!filters)
            return;
        QTRY_VERIFY(search->isVisible());
        // Real mouse and key events go to the inner editor, where a disabled field would ignore
        // them; setting the text from code would prove nothing of that kind.
        QTest::mouseClick(search->editor(), Qt::LeftButton, {}, search->editor()->rect().center());
        QTest::keyClicks(search->editor(), u"ali"_s);
        QCOMPARE(search->text(), u"ali"_s);
        QStringList chips;
        for (const ChoicePill* chip : f.page->findChildren<ChoicePill*>()) {
            if (chip->objectName().startsWith(u"personnelCategory-"_s) && chip->isVisible())
                chips.append(chip->text());
        }
        QCOMPARE(chips, (QStringList{u"Tüm kategoriler"_s, u"Kategorisiz"_s}));
        auto* none = findNamed<QAbstractButton>(&f.window, u"personnelCategory-none"_s);
        QTest::mouseClick(none, Qt::LeftButton, {}, none->rect().center());
        QCOMPARE(f.page->categoryFilter(), u"none"_s);
        QVERIFY(findNamed(&f.window, u"personnelEmpty"_s)->isVisible());
    }

    // Another company whose first load fails shows nothing of the one before.
    void anotherCompany_whoseFirstLoadFails_showsNothingOfTheFormer()
    {
        PersonnelFixture f;
        QCOMPARE(f.cards().size(), 2);
        // Replaces the answer after the first company has loaded, so the failure meets a page that
        // already holds two cards.
        f.repo.answer("GET", kPersonnelEmployees, QJsonObject{{u"detail"_s, u"Servis bakımda."_s}},
                      503);
        f.page->setArguments({&f.repo.client(), u"t-bogazici"_s});
        f.settle();
        QVERIFY(f.page->load().error());
        // Widgets given to deleteLater() remain children until this event is delivered, and the
        // lookups below would still find them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.cards().isEmpty());
        QVERIFY(!f.window.findChild<QAbstractButton*>(u"personnelCategory-cat-1"_s));
        QVERIFY(findNamed(&f.window, u"personnelEmpty"_s)->isVisible());
    }

    void file_closesWhenItsEmployeeIsNoLongerLoaded()
    {
        PersonnelFixture f;
        f.press(u"e-1"_s);
        QVERIFY(!f.page->openedEmployeeId().isEmpty());
        // The next read brings no employees, so e-1, whose file is open, is no longer among the
        // loaded records.
        f.repo.answer("GET", kPersonnelEmployees, QJsonArray());
        f.page->reload();
        f.settle();
        QVERIFY(f.page->openedEmployeeId().isEmpty());
        // The panel must be gone and not just hidden, since findChild would find a hidden one.
        QVERIFY(!f.window.findChild<EmployeeProfilePanel*>(u"employeeProfilePanel"_s));
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the moc output is included after it, under
// this file's own name.
VELMORA_TEST(TestPersonnelPage)
#include "tst_personnel_page.moc"
