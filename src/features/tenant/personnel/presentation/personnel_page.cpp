/*
 * Runs the personnel page: the employee list with its search and category filter, the planning
 * calendar, the shift tab and the file of one employee, drawn from one joined load. User actions
 * change a little state (segment, archive flags, filter, open employee id) and then either redraw
 * from the loaded data or start a new fetch. When the load reports, show() rebuilds the parts once
 * per load version and then sets what is visible. Successful writes end in reload(), so changes
 * reach the screen through the service's data and not through local edits.
 */
#include "features/tenant/personnel/presentation/personnel_page.h"

#include "core/async/futures.h"
#include "features/tenant/personnel/domain/employee_file_rules.h"
#include "features/tenant/personnel/domain/personnel_rules.h"
#include "features/tenant/personnel/presentation/employee_credentials_panel.h"
#include "features/tenant/personnel/presentation/employee_event_dialogs.h"
#include "features/tenant/personnel/presentation/employee_file_card.h"
#include "features/tenant/personnel/presentation/employee_form.h"
#include "features/tenant/personnel/presentation/employee_history.h"
#include "features/tenant/personnel/presentation/employee_profile_panel.h"
#include "features/tenant/personnel/presentation/personnel_dialogs.h"
#include "features/tenant/personnel/presentation/shift_management_tab.h"
#include "features/tenant/staff_calendar/presentation/employee_calendar.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/sideways_scroll_row.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <algorithm>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The order must match the labels and icons given to the SegmentedControl: its index 1, "Planlama
// takvimi", is looked up here and gives Planning. Reordering one list without the other opens the
// wrong segment.
constexpr std::array<PersonnelPage::Segment, 3> kPersonnelSegments{
    PersonnelPage::Employees, PersonnelPage::Planning, PersonnelPage::Shifts};

// The way back from segment to index, by position in the array: Shifts gives 2. A segment missing
// from the array would give 3, one past the last valid index, so a new segment has to be added
// there too.
int personnelSegmentIndex(PersonnelPage::Segment segment)
{
    return int(std::find(kPersonnelSegments.cbegin(), kPersonnelSegments.cend(), segment)
               - kPersonnelSegments.cbegin());
}

QWidget* personnelSegmentRow(SegmentedControl* segments)
{
    // A narrow window scrolls the segments sideways instead of squeezing them.
    auto* row = new SidewaysScrollRow(segments);
    row->setObjectName(u"personnelSegmentsScroll"_s);
    return row;
}

} // namespace

// Builds the whole widget tree first and starts the load last. The load's callback is show(),
// which draws into the grid, the planner box and the file box, so none of them may be missing when
// it first runs.
PersonnelPage::PersonnelPage(const Arguments& arguments, const PageContext& context,
                             QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"personnelPage"_s);
    m_frame = new TenantPageFrame(
        {.title = u"Personel yönetimi"_s,
         .subtitle = u"Özlük dosyaları, çalışma planları ve personel maliyetleri tek merkezde."_s,
         .actionLabel = u"Personel ekle"_s,
         .actionIcon = u"person_add"_s,
         .onAction =
             [this] {
                 // One header action: the segment's own ("Vardiya tanımla" beside the shifts).
                 if (m_segment == Shifts)
                     m_shiftTab->createShift();
                 else
                     createEmployee();
             },
         .actionNeeds = ActionNeeds::Company,
         .onRefresh = [this] { reload(); }},
        this);

    m_tools = new QWidget;
    m_tools->setObjectName(u"personnelTools"_s);
    auto* tools = new WrapLayout(10, Qt::AlignLeft, m_tools);
    tools->setContentsMargins(0, 0, 0, 0);
    m_createCategory = new OutlinedButton(u"Kategori oluştur"_s, u"category"_s);
    m_createCategory->setObjectName(u"createEmployeeCategory"_s);
    connect(m_createCategory, &OutlinedButton::clicked, this, &PersonnelPage::createCategory);
    tools->addWidget(m_createCategory);
    m_archiveChip = new ChoicePill(u"Arşiv"_s, ChoicePill::Kind::Archive);
    m_archiveChip->setObjectName(u"employeeArchiveChip"_s);
    // The click flips the page's own flag, not the chip's state. showControls() then sets the chip
    // from that flag, which keeps the two in step.
    connect(m_archiveChip, &ChoicePill::clicked, this, [this] { setArchiveShown(!m_archive); });
    tools->addWidget(m_archiveChip);
    m_frame->addBlock(m_tools);

    m_segments =
        new SegmentedControl({u"Personeller"_s, u"Planlama takvimi"_s, u"Vardiya yönetimi"_s},
                             {u"badge"_s, u"calendar_month"_s, u"schedule"_s});
    m_segments->setObjectName(u"personnelSegments"_s);
    connect(m_segments, &SegmentedControl::chosen, this,
            [this](int index) { showSegment(kPersonnelSegments.at(std::size_t(index))); });
    m_segmentRow = personnelSegmentRow(m_segments);
    m_frame->addBlock(m_segmentRow);

    m_filters = new QWidget;
    m_filters->setObjectName(u"personnelFilters"_s);
    auto* filters = new QVBoxLayout(m_filters);
    filters->setContentsMargins(0, 0, 0, 0);
    filters->setSpacing(10);
    m_searchField = new AppTextField({.label = u"Personel ara"_s,
                                      .hint = u"Ad, personel kodu, unvan, telefon veya e-posta"_s,
                                      .prefixIcon = u"search"_s},
                                     m_filters);
    m_searchField->setObjectName(u"personnelSearch"_s);
    // Typing filters the list already loaded and asks the service for nothing.
    connect(m_searchField, &AppTextField::changed, this, [this](const QString& text) {
        m_search = text;
        showEmployees();
    });
    filters->addWidget(m_searchField);
    m_categoryChips = new QWidget(m_filters);
    m_categoryChips->setObjectName(u"personnelCategoryChips"_s);
    // The layout belongs to the chip container through its constructor. It stays empty here;
    // showCategories() finds it again with layout() and fills it after a load.
    new WrapLayout(8, Qt::AlignLeft, m_categoryChips);
    filters->addWidget(m_categoryChips);
    m_frame->addBlock(m_filters);

    m_stack = new QStackedWidget;
    m_stack->setObjectName(u"personnelContent"_s);
    m_employeesBox = new QWidget;
    auto* employees = new QVBoxLayout(m_employeesBox);
    employees->setContentsMargins(0, 0, 0, 28);
    m_grid = new CardGrid(personnel_rules::kCardMinWidth, personnel_rules::kMaxColumns,
                          personnel_rules::kCardGap, m_employeesBox);
    m_grid->setObjectName(u"personnelGrid"_s);
    employees->addWidget(m_grid);
    m_noEmployees = new TenantEmptyState(
        u"badge"_s, u"Gösterilecek personel kaydı yok"_s,
        u"Aktif ve arşivlenmiş personel kayıtları ayrı listelenir."_s, m_employeesBox);
    m_noEmployees->setObjectName(u"personnelEmpty"_s);
    employees->addWidget(m_noEmployees);
    employees->addStretch(1);
    m_stack->addWidget(m_employeesBox);
    // Stays empty until its segment is chosen: showPlanner() creates the calendar in it and
    // deletes it again on leaving.
    m_planningBox = new QWidget;
    m_planningBox->setObjectName(u"personnelPlanning"_s);
    auto* planning = new QVBoxLayout(m_planningBox);
    planning->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_planningBox);
    m_shiftTab = new ShiftManagementTab;
    m_shiftTab->setContentsMargins(0, 0, 0, 28);
    connect(m_shiftTab, &ShiftManagementTab::archiveToggled, this,
            &PersonnelPage::setShiftArchiveShown);
    // The tab saves its own changes and only reports them. The page owns the loaded data, so it
    // reloads and hands the tab fresh inputs through showPlanner().
    connect(m_shiftTab, &ShiftManagementTab::changed, this, &PersonnelPage::reload);
    connect(m_shiftTab, &ShiftManagementTab::failed, this,
            [this](const QString& message) { fail(message); });
    m_stack->addWidget(m_shiftTab);
    m_fileBox = new QWidget;
    m_fileBox->setObjectName(u"employeeFile"_s);
    auto* file = new QVBoxLayout(m_fileBox);
    file->setContentsMargins(0, 0, 0, 28);
    // Beside the segments, not among them: a hidden page of a stack still holds the stack as wide
    // as its own minimum (the grid's columns of the last wide width), which would cut the file
    // off on a narrow window.
    auto* content = new QWidget;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    contentColumn->addWidget(m_stack);
    contentColumn->addWidget(m_fileBox);
    m_fileBox->hide();
    // After a failed first load the lists show empty, with their empty states: what the content
    // offers then (the segments' create actions) needs only the company.
    m_frame->setContent(content, TenantPageFrame::ContentHeight::Natural, ActionNeeds::Company);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    // Comes last because it starts the first load, and the load draws into the widgets made above.
    bind();
}

// Moves the page to other arguments. Equal ones are ignored, so a repeated call costs no load and
// keeps the user's search. The id of an open file isn't reset here: showFile() drops it once the
// list it draws from has no such employee.
void PersonnelPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    m_search.clear();
    m_searchField->setText({});
    m_categoryFilter = personnel_rules::kAllCategories.toString();
    // A temporary password still waiting belongs to an employee created under the old arguments,
    // so it must not be offered after the switch.
    m_pendingCredentials.reset();
    bind();
}

// The repository has to be replaced before fetch(), which reads through it. Work that must stay
// with the earlier company therefore keeps its own copy of the repository, as createCategory() and
// archive() do.
void PersonnelPage::bind()
{
    m_repository.emplace(m_arguments);
    m_load.startAfresh(fetch());
}

void PersonnelPage::reload()
{
    m_load.start(fetch());
}

// Starts five reads side by side and joins them into one Data, so the list, the shifts and the
// categories change together and the page has one loading state and one error. The archive flags
// choose which employees, shifts and assignments are asked for.
QFuture<PersonnelPage::Data> PersonnelPage::fetch()
{
    const QFuture<Data> joined = joinInto<Data>(
        m_repository->employees(m_archive), m_repository->offices(),
        m_repository->shifts(m_shiftArchive), m_repository->shiftAssignments(m_shiftArchive),
        m_repository->employeeCategories());
    // The search texts of a long list on a worker: ten thousand took the UI thread 15 ms.
    return stepWhereCheapest(
        joined, [](const Data& data) { return data.employees.size(); },
        [archive = m_archive, shiftArchive = m_shiftArchive](Data& data) {
            // The flags come from the lambda's own copies, taken when the reads left. The user may
            // toggle an archive while they are under way, and the data must say which mode it was
            // loaded in. Not touching the page also matters because this step can run on a worker.
            data.archive = archive;
            data.shiftArchive = shiftArchive;
            // The texts go with the employees by position, so the two lists must not be reordered
            // or cut separately. passingPositions() gets both.
            data.searchTexts = personnel_rules::searchTextsOf(data.employees);
        });
}

QList<EmployeeModel> PersonnelPage::shownEmployees() const
{
    const QList<EmployeeModel>& employees = m_load.value().employees;
    QList<EmployeeModel> shown;
    for (qsizetype position : shownPositions())
        shown.append(employees.at(position));
    return shown;
}

// Gives positions in the full loaded list, not records. If only the first and third of three
// employees pass the filters, the result holds 0 and 2, which index both the employees and their
// search texts.
QList<qsizetype> PersonnelPage::shownPositions() const
{
    return personnel_rules::passingPositions(m_load.value().employees, m_load.value().searchTexts,
                                             m_categoryFilter, m_search);
}

// True with data to show, or once a load has ended in an error. While a load without data is
// running it is false, which keeps the search and the category chips hidden.
bool PersonnelPage::hasLoadedOnce() const
{
    return m_load.showsData() || (!m_load.isLoading() && m_load.error());
}

// Runs when the load reports a change. The version check keeps a mere change of state, such as a
// reload starting, from rebuilding cards, chips and file. The controls are set after the rebuild
// because showFile() may clear the open employee's id, and the visibility depends on it.
void PersonnelPage::show()
{
    // The first draw is of nothing: a failed first load shows the lists empty.
    if (m_shownVersion != m_load.version()) {
        m_shownVersion = m_load.version();
        showCategories();
        showEmployees();
        showPlanner();
        showFile();
    }
    showControls();
    m_frame->showLoad(m_load);
    // Waits for the reload that follows a creation to end, so the password dialog opens over the
    // redrawn list. A failed reload counts too: the employee exists by then and the password must
    // still be handed over.
    if (!m_load.isLoading())
        offerCredentials();
}

// Derives visibility, labels and checked states from the page's fields alone, without rebuilding
// content or fetching. It can be called again after a change to them, and the code here does so
// instead of toggling single widgets.
void PersonnelPage::showControls()
{
    const bool employeesShown = m_segment == Employees;
    if (AppButton* add = m_frame->header()->actionButton()) {
        add->setText(m_segment == Shifts ? u"Vardiya tanımla"_s : u"Personel ekle"_s);
        // The button stands where something can be created: on active employees and on active
        // shifts. Planning has none, and neither has an archive. The flags are the user's current
        // choice, so this changes before the new list arrives.
        add->setVisible((employeesShown && !m_archive) || (m_segment == Shifts && !m_shiftArchive));
    }
    // The id alone isn't enough: an open file counts only in the employees segment, so in another
    // segment the id can't hide that segment's content.
    const bool fileShown = employeesShown && !m_fileEmployeeId.isEmpty();
    // The file stands in place of the whole list view: header, tools and segment bar too.
    m_frame->header()->setVisible(!fileShown);
    m_segmentRow->setVisible(!fileShown);
    m_tools->setVisible(employeesShown && !fileShown);
    m_createCategory->setVisible(!m_archive);
    m_archiveChip->setChecked(m_archive);
    m_shiftTab->setArchiveChosen(m_shiftArchive);
    m_segments->setCurrentIndex(personnelSegmentIndex(m_segment));
    m_filters->setVisible(employeesShown && !fileShown && hasLoadedOnce());
    m_stack->setVisible(!fileShown);
    m_fileBox->setVisible(fileShown);
    // The file's parts show their own loads; the page's error waits for the list view.
    m_frame->setStatusLinesShown(!fileShown);
    m_stack->setCurrentWidget(m_segment == Employees  ? m_employeesBox
                              : m_segment == Planning ? m_planningBox
                                                      : m_shiftTab);
}

void PersonnelPage::fail(const QString& message)
{
    m_frame->errorText()->setMessage(message);
    showControls();
}

// Rebuilds the chips from the loaded categories, after two fixed choices: every category and none.
void PersonnelPage::showCategories()
{
    QLayout* chips = m_categoryChips->layout();
    while (QLayoutItem* item = chips->takeAt(0)) {
        // A layout item doesn't own its widget, so the chip and the item are deleted separately.
        // Deleting the item alone would leave the old chip standing in the container.
        delete item->widget();
        delete item;
    }
    QList<std::pair<QString, QString>> choices{
        {u"Tüm kategoriler"_s, personnel_rules::kAllCategories.toString()},
        {u"Kategorisiz"_s, personnel_rules::kUncategorised.toString()}};
    for (const EmployeeCategoryModel& category : m_load.value().categories)
        choices.append({category.name, category.id});
    for (const auto& [label, value] : choices) {
        auto* chip = new ChoicePill(label, ChoicePill::Kind::Filter, {}, m_categoryChips);
        // The value is part of the name because setCategoryFilter() compares these names to find
        // the chip to check.
        chip->setObjectName(u"personnelCategory-"_s + value);
        chip->setCheckable(true);
        chip->setChecked(value == m_categoryFilter);
        connect(chip, &ChoicePill::clicked, this,
                [this, value = value] { setCategoryFilter(value); });
        chips->addWidget(chip);
    }
}

// Updates the existing chips instead of calling showCategories(): it runs from a chip's click, and
// a rebuild would delete the chip that is still sending the signal. Setting the state from the
// filter also keeps the chosen chip checked when it is clicked again.
void PersonnelPage::setCategoryFilter(const QString& filter)
{
    m_categoryFilter = filter;
    for (auto* chip : m_categoryChips->findChildren<ChoicePill*>())
        chip->setChecked(chip->objectName() == u"personnelCategory-"_s + filter);
    showEmployees();
}

void PersonnelPage::showEmployees()
{
    // A card acts in the mode its list was loaded in, not the chip's of the moment: a search typed
    // before the other mode's list lands redraws the old list as it was.
    const bool archived = m_load.value().archive;
    // Cards only for the employees in and near sight; the search and the category filter give
    // the grid other positions in the list, not other records.
    const QList<EmployeeModel> employees = m_load.value().employees;
    // The two lambdas below copy this list and the employees. The grid makes cards later, while
    // scrolling, and by then a reload may have replaced the loaded data; the copies keep index,
    // position and record together. QList shares its data, so copying is cheap.
    const QList<qsizetype> shown = shownPositions();
    // Two lookups lead from a grid index to a record: with positions 0 and 2 shown, grid index 1
    // gives position 2, the third loaded employee.
    const auto card = [this, employees, shown, archived](int index) -> QWidget* {
        auto* card = new EmployeeFileCard(employees.at(shown.at(index)), archived);
        connect(card, &EmployeeFileCard::archiveRequested, this, &PersonnelPage::archive);
        connect(card, &EmployeeFileCard::opened, this,
                [this, archived](const EmployeeModel& opened) {
                    // Opening means something different in the archive: an archived employee is
                    // restored, an active one gets their file opened.
                    if (archived)
                        restore(opened);
                    else
                        openEmployee(opened.id);
                });
        return card;
    };
    // The login badge makes a card taller; a name on two lines is measured with its card.
    const auto kind = [employees, shown](int index) {
        // Kind 0 has no login badge, kind 1 has one. Cards of one kind share their height apart
        // from the name, so the grid needn't build a card to tell the two apart.
        return employee_file_rules::loginBadge(employees.at(shown.at(index)))
                       == employee_file_rules::LoginBadge::None
                   ? 0
                   : 1;
    };
    m_grid->setVisible(!shown.isEmpty());
    m_noEmployees->setVisible(shown.isEmpty());
    m_grid->setItems({.count = int(shown.size()), .make = card, .kindOf = kind});
}

// Brings the planner and the shift tab in line with the segment and the loaded data. It runs after
// a load and after a change of segment, so it must cope with a planner that is absent, present or
// no longer wanted.
void PersonnelPage::showPlanner()
{
    QLayout* planning = m_planningBox->layout();
    if (m_segment != Planning) {
        // The planner reads the calendar of whom it shows: it exists only while it is shown.
        if (m_planner) {
            planning->removeWidget(m_planner);
            delete m_planner;
            m_planner = nullptr;
        }
    } else if (!m_planner) {
        m_planner = new EmployeeCalendar(m_arguments, m_load.value().employees, std::nullopt,
                                         QTimeZone::systemTimeZone(), today(), m_planningBox);
        m_planner->setObjectName(u"personnelPlanner"_s);
        planning->addWidget(m_planner);
    } else {
        // An existing planner takes the new list in place. A new one would lose what the user has
        // set in it.
        m_planner->setInputs(m_arguments, m_load.value().employees);
    }

    const Data& data = m_load.value();
    // Handed over even while another segment is shown, so the tab is current when it is opened.
    // The archive value is the mode these shifts were loaded in, not the toggle of the moment.
    m_shiftTab->setInputs({.repository = m_repository,
                           .employees = data.employees,
                           .shifts = data.shifts,
                           .assignments = data.assignments,
                           .offices = data.offices,
                           .archive = data.shiftArchive,
                           .today = m_context.now().date()});
}

// Opens the file from the loaded list, without a fetch of its own. If the employee isn't in that
// list, showFile() clears the id again and the list stays in view.
void PersonnelPage::openEmployee(const QString& employeeId)
{
    m_fileEmployeeId = employeeId;
    showFile();
    // The history's reads leave with the planner's, before the file is laid out and shown (it
    // would read when shown): their answers then come before the file's first frame, not after.
    if (auto* history = m_fileBox->findChild<EmployeeHistory*>())
        history->read();
    // Has to follow showFile(), which decides whether the id stands. Called earlier, it could show
    // an empty file box.
    showControls();
    m_frame->scrollToTop();
    // The card that had the focus is gone with the list: the file's way back takes it.
    if (auto* back = m_fileBox->findChild<QWidget*>(u"closeEmployeeFile"_s))
        back->setFocus(Qt::OtherFocusReason);
}

// Clearing the id is what closes the file: showFile() then finds no employee, empties the box and
// deletes its planner, and showControls() brings the list view back.
void PersonnelPage::closeEmployee()
{
    m_fileEmployeeId.clear();
    showFile();
    showControls();
}

// Rebuilds the file of the open employee: profile, planner, history, in that order. It runs on
// opening, on closing and after a load, and the id decides whether it ends with a file or with an
// empty box.
void PersonnelPage::showFile()
{
    QLayout* file = m_fileBox->layout();
    // The planner outlives the rebuild while its employee stays open: its month and selection
    // are the user's.
    if (m_filePlanner)
        file->removeWidget(m_filePlanner);
    while (QLayoutItem* item = file->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<EmployeeModel>& employees = m_load.value().employees;
    const auto found = std::find_if(employees.begin(), employees.end(),
                                    [this](const auto& e) { return e.id == m_fileEmployeeId; });
    // Reached when the file is closed, when none was open, and when a reload no longer lists the
    // employee, for example after archiving. The planner was taken out of the layout above, so the
    // loop didn't delete it and it has to go here.
    if (found == employees.end()) {
        m_fileEmployeeId.clear();
        delete m_filePlanner;
        m_filePlanner = nullptr;
        return;
    }
    const EmployeeModel employee = *found;
    file->addWidget(new EmployeeProfilePanel(employee, fileActions(employee), m_fileBox));
    // The property records whom the planner was built for. The same employee keeps it, with fresh
    // inputs; another one gets a new planner. On the first opening the pointer is null, and
    // deleting null does nothing.
    if (m_filePlanner && m_filePlanner->property("employeeId").toString() == employee.id) {
        m_filePlanner->setInputs(m_arguments, {employee}, employee.id);
    } else {
        delete m_filePlanner;
        m_filePlanner = new EmployeeCalendar(m_arguments, {employee}, employee.id,
                                             QTimeZone::systemTimeZone(), today(), m_fileBox);
        m_filePlanner->setObjectName(u"employeeFilePlanner"_s);
        m_filePlanner->setProperty("employeeId", employee.id);
    }
    file->addWidget(m_filePlanner);
    // Built anew for every load: a saved cost or leave shows once the page has reloaded.
    auto* history =
        new EmployeeHistory(*m_repository, employee.id, QTimeZone::systemTimeZone(), m_fileBox);
    file->addWidget(history);
}

// Makes the row without a parent; showFile() passes it to the profile panel, which places it
// beside or under its header.
QWidget* PersonnelPage::fileActions(const EmployeeModel& employee)
{
    auto* row = new QWidget;
    row->setObjectName(u"employeeFileActions"_s);
    // A narrow window wraps the actions onto a second line; none goes out of reach.
    auto* line = new WrapLayout(8, Qt::AlignLeft, row);
    line->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const QString& name, const QString& text, const QString& icon,
                         ActionButton::Look look, std::function<void()> onClick) {
        auto* button = new ActionButton(text, std::move(onClick), row);
        button->setObjectName(name);
        button->setIconName(icon);
        button->setLook(look);
        // An icon button has no text to be announced, so its object name stands in. The two
        // callers without text, back and refresh, replace it with a readable name right after.
        if (text.isEmpty())
            button->setAccessibleName(name);
        line->addWidget(button);
        return button;
    };
    ActionButton* back = add(u"closeEmployeeFile"_s, {}, u"arrow_back"_s, ActionButton::Look::Text,
                             [this] { closeEmployee(); });
    back->setToolTip(u"Personellere dön"_s);
    back->setAccessibleName(u"Personellere dön"_s);
    // The handlers hold their own copy of the employee, because the reference passed in may be
    // gone by the time a button is clicked.
    add(u"editEmployee"_s, u"Bilgileri düzenle"_s, u"edit"_s, ActionButton::Look::Filled,
        [this, employee] { editEmployee(employee); });
    add(u"recordEmployeeCost"_s, u"Maliyet kaydet"_s, u"payments"_s, ActionButton::Look::Filled,
        [this, employee] { recordCost(employee); });
    add(u"recordEmployeeLeave"_s, u"İzin kaydet"_s, u"beach_access"_s, ActionButton::Look::Filled,
        [this, employee] { recordLeave(employee); });
    add(u"terminateEmployee"_s, u"İşten çıkış"_s, u"work_off"_s, ActionButton::Look::Outlined,
        [this, employee] { terminate(employee); });
    ActionButton* refresh = add(u"refreshEmployeeFile"_s, {}, u"refresh"_s,
                                ActionButton::Look::Text, [this] { reload(); });
    refresh->setToolTip(u"Yenile"_s);
    refresh->setAccessibleName(u"Yenile"_s);
    return row;
}

// Goes in three steps: read the editable record, show the form on it, and reload if the form gave
// a result. A failed read is reported and no form opens.
void PersonnelPage::editEmployee(const EmployeeModel& employee)
{
    // The form starts from the record as the service holds it now, with every key it sent.
    whenDone(
        m_repository->editableEmployee(employee.id), this,
        [this](const EditableEmployee& record) {
            // Taken after the read has answered, so the form gets the offices and categories
            // loaded by then, not those from the time of the click.
            const Data& data = m_load.value();
            QList<EmployeeModel> others;
            for (const EmployeeModel& other : data.employees) {
                // The edited employee is left out of the list, so the form gets the others only.
                // createEmployee() passes the full list, as a new employee isn't in it.
                if (other.id != record.id)
                    others.append(other);
            }
            whenDone(
                showEmployeeForm(this, *m_repository,
                                 {.offices = data.offices,
                                  .employees = others,
                                  .categories = data.categories,
                                  .record = record,
                                  .today = m_context.now().date()}),
                this,
                [this](const std::optional<EmployeeFormResult>& result) {
                    // An empty result means the form was left, and nothing needs reading again.
                    if (result)
                        reload();
                },
                [](std::exception_ptr) {});
        },
        [this](std::exception_ptr error) { fail(tenantApiMessage(error)); });
}

// Returns a function, not a date, so a calendar left open past midnight gets the new day when it
// asks again. The context is copied into it, which keeps the function independent of the page's
// lifetime.
std::function<QDate()> PersonnelPage::today() const
{
    return [context = m_context] { return context.now().date(); };
}

// The common end of the cost, leave and termination dialogs. False means the dialog was left, so
// the page reads nothing again; an exception becomes the page's error text.
void PersonnelPage::reloadWhenSaved(QFuture<bool> saved)
{
    whenDone(
        saved, this,
        [this](bool done) {
            if (done)
                reload();
        },
        [this](std::exception_ptr error) { fail(tenantApiMessage(error)); });
}

// Unlike the calendars, the dialog gets a fixed date, the one on which it is opened. The leave and
// termination dialogs below work the same way.
void PersonnelPage::recordCost(const EmployeeModel& employee)
{
    reloadWhenSaved(showEmployeeCostDialog(this, *m_repository, employee, m_context.now().date()));
}

void PersonnelPage::recordLeave(const EmployeeModel& employee)
{
    reloadWhenSaved(showEmployeeLeaveDialog(this, *m_repository, employee, m_context.now().date()));
}

void PersonnelPage::terminate(const EmployeeModel& employee)
{
    reloadWhenSaved(showTerminationDialog(this, *m_repository, employee, m_context.now().date()));
}

// Leaving a segment also leaves its archive. Going from archived employees to Planning turns the
// flag off and reloads, because the list in hand holds archived people; going there from active
// employees needs no read.
void PersonnelPage::showSegment(Segment segment)
{
    // Worked out before the flags are cleared below. Afterwards both conditions would be false and
    // the archived list would stay loaded.
    const bool reloadDue =
        (m_archive && segment != Employees) || (m_shiftArchive && segment != Shifts);
    m_segment = segment;
    if (segment != Employees)
        m_archive = false;
    if (segment != Shifts)
        m_shiftArchive = false;
    // The planner is made before showControls() brings its box to the front, so the box isn't
    // shown empty.
    showPlanner();
    showControls();
    if (reloadDue)
        reload();
}

// The chip and the add button change at once, the cards when the reload lands. Until then the old
// cards keep acting in the mode they were loaded in.
void PersonnelPage::setArchiveShown(bool archive)
{
    m_archive = archive;
    showControls();
    reload();
}

void PersonnelPage::setShiftArchiveShown(bool archive)
{
    m_shiftArchive = archive;
    showControls();
    reload();
}

// Shows the form without a record, which makes it a creation. A result leads to a reload, and the
// new login's password waits until that is done.
void PersonnelPage::createEmployee()
{
    const Data& data = m_load.value();
    whenDone(
        showEmployeeForm(this, *m_repository,
                         {.offices = data.offices,
                          .employees = data.employees,
                          .categories = data.categories,
                          .today = m_context.now().date()}),
        this,
        [this](std::optional<EmployeeFormResult> result) {
            if (!result)
                return;
            // Credentials are kept only for a created employee with a temporary password that
            // isn't empty. Without one there is nothing to hand over, and offerCredentials() stays
            // quiet.
            if (result->created && result->created->temporaryPassword
                && !result->created->temporaryPassword->isEmpty())
                m_pendingCredentials.emplace(result->created->employee,
                                             *result->created->temporaryPassword);
            // Must come after the credentials are stored, since the show() at the end of this load
            // is what offers them.
            reload();
        },
        [](std::exception_ptr) {});
}

void PersonnelPage::offerCredentials()
{
    if (!m_pendingCredentials)
        return;
    // Moved out and reset before the dialog opens. show() can run again while the dialog stands,
    // and it then finds nothing pending, so the same password isn't offered twice.
    auto [employee, password] = std::move(*m_pendingCredentials);
    m_pendingCredentials.reset();
    showEmployeeCredentials(this, employee, std::move(password), &m_context.timers());
}

// Asks for the name, creates the category and reloads, which also brings its filter chip. A dialog
// left without a name writes nothing; a failed write goes to the page's error text.
void PersonnelPage::createCategory()
{
    // The company asked about, even if another one is shown by the time the user answers.
    CompanyOperationsRepository repository = *m_repository;
    whenDone(
        showEmployeeCategoryDialog(this), this,
        [this, repository](std::optional<QString> name) mutable {
            if (!name)
                return;
            whenDone(
                repository.createEmployeeCategory(*name), this, [this] { reload(); },
                [this](std::exception_ptr error) { fail(tenantApiMessage(error)); });
        },
        [](std::exception_ptr) {});
}

// Asks first and archives after a yes. The repository and the id are copied before the question:
// while it is open the page may change company, and the card that passed the employee may be gone.
void PersonnelPage::archive(const EmployeeModel& employee)
{
    CompanyOperationsRepository repository = *m_repository;
    whenDone(
        m_context.ask(this, employeeArchiveQuestion(employee)), this,
        [this, repository, id = employee.id](bool confirmed) mutable {
            if (!confirmed)
                return;
            whenDone(
                repository.archive(OperationsSection::Employees, id), this, [this] { reload(); },
                [this](std::exception_ptr error) { fail(tenantApiMessage(error)); });
        },
        [](std::exception_ptr) {});
}

// Runs without a question. The card calls it in the archived list, and after the reload the
// restored employee is missing there.
void PersonnelPage::restore(const EmployeeModel& employee)
{
    whenDone(
        m_repository->restore(OperationsSection::Employees, employee.id), this,
        [this] { reload(); }, [this](std::exception_ptr error) { fail(tenantApiMessage(error)); });
}

} // namespace velmora

#include "moc_personnel_page.cpp"
