/*
 * Runs the month planner: it keeps the chosen employees and days, reads the month's records for
 * those employees and redraws the panel from them. New inputs go through bind(), which resets the
 * choice and calls load(); load() starts readMonth() and hands its future to m_load, whose later
 * notices redraw the panel. refresh() draws selector and panel together, while showPanel() redraws
 * the panel alone and reuses the parts whose keys have not changed. m_generation ties these
 * together, since a newer load makes an older read stop. A saved bulk plan leads back to load(),
 * so the new records are read rather than added by hand.
 */
#include "features/tenant/staff_calendar/presentation/employee_calendar.h"

#include "core/async/guarded.h"
#include "core/errors/decode_error.h"
#include "features/tenant/staff_calendar/domain/planner_rules.h"
#include "features/tenant/staff_calendar/presentation/bulk_planning_form.h"
#include "features/tenant/staff_calendar/presentation/planner_widgets.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <algorithm>
#include <QHBoxLayout>
#include <QPromise>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The line is exclusive: at 859 the planner is stacked, at 860 selector and panel sit side by
// side.
constexpr int kPlannerNarrowWidth = 860;

} // namespace

EmployeeCalendar::EmployeeCalendar(CompanyScope scope, QList<EmployeeModel> employees,
                                   std::optional<QString> fixedEmployeeId, QTimeZone zone,
                                   Today today, QWidget* parent)
    : QWidget(parent)
    , m_scope(std::move(scope))
    , m_employees(std::move(employees))
    , m_fixedEmployeeId(std::move(fixedEmployeeId))
    , m_zone(std::move(zone))
    , m_today(std::move(today))
    , m_focusedDay(m_today())
    , m_load(this, [this] {
        // Notices outside load(), such as an answer arriving, redraw the panel and leave the
        // selector as it is.
        if (!m_starting)
            showPanel();
    })
{
    setObjectName(u"employeeCalendar"_s);
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(24);

    m_selector = plannerPanel(u"employeeSelector"_s, this);
    m_panel = plannerPanel(u"plannerPanel"_s, this);
    m_panelColumn = new QVBoxLayout(m_panel);
    m_panelColumn->setSpacing(12);
    m_layout->addWidget(m_selector);
    // The stretch gives the panel the spare room; the selector's width is set in arrange().
    m_layout->addWidget(m_panel, 1);
    // Comes last because it already draws into the layouts and panels made above.
    bind();
}

EmployeeCalendar::~EmployeeCalendar() = default;

void EmployeeCalendar::setInputs(CompanyScope scope, QList<EmployeeModel> employees,
                                 std::optional<QString> fixedEmployeeId)
{
    // Worked out before the moves below, as it compares the old members with the new arguments. If
    // the focused employee is still listed under the same scope, as after a mere rename, the
    // choice, the loaded records and the repository stay and the planner is just redrawn. If that
    // employee is gone, bind() starts over.
    const bool keep =
        scope == m_scope && fixedEmployeeId == m_fixedEmployeeId && m_focusedEmployee
        && std::any_of(employees.cbegin(), employees.cend(),
                       [this](const EmployeeModel& e) { return e.id == *m_focusedEmployee; });
    m_scope = std::move(scope);
    m_employees = std::move(employees);
    m_fixedEmployeeId = std::move(fixedEmployeeId);
    if (keep) {
        refresh();
        return;
    }
    bind();
}

// Sorted earliest first, so the bulk dialog gets the days in calendar order whatever order they
// were picked in.
QList<QDate> EmployeeCalendar::selectedDays() const
{
    QList<QDate> days(m_selectedDays.cbegin(), m_selectedDays.cend());
    std::sort(days.begin(), days.end());
    return days;
}

bool EmployeeCalendar::narrow() const
{
    return width() < kPlannerNarrowWidth;
}

void EmployeeCalendar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Compares with the side of the line used last, so most of a drag costs nothing: 900 to 870
    // changes nothing, 870 to 850 rearranges once.
    if (narrow() != m_wasNarrow)
        arrange();
}

// Starts over for new inputs. A fixed employee wins over the list, otherwise the first one is
// focused, and with an empty list nobody is. The selection becomes that one employee and the days
// are cleared, but m_focusedDay is left alone, so the same month stays in view.
void EmployeeCalendar::bind()
{
    m_repository = std::make_unique<EmployeeCalendarRepository>(m_scope, m_zone);
    if (m_fixedEmployeeId)
        m_focusedEmployee = m_fixedEmployeeId;
    else if (!m_employees.isEmpty())
        m_focusedEmployee = m_employees.first().id;
    else
        m_focusedEmployee.reset();
    m_selectedEmployees = m_focusedEmployee ? QStringList{*m_focusedEmployee} : QStringList{};
    m_selectedDays.clear();
    load(true);
}

// Every load is a new generation: an older one stops asking and its answers are dropped.
void EmployeeCalendar::load(bool afresh)
{
    // Raised even when nobody is selected, so a read still running for the former selection stops
    // as well.
    const quint64 generation = ++m_generation;
    QFuture<QList<EmployeeCalendarEvent>> month =
        m_selectedEmployees.isEmpty() ? QtFuture::makeReadyFuture(QList<EmployeeCalendarEvent>())
                                      : readMonth(generation);
    {
        // refresh() draws the started load once; the load's own notices would draw it before.
        const QScopedValueRollback starting(m_starting, true);
        // A fresh start comes from bind(), where the inputs may be different; retrying and saving
        // a bulk plan read again for the same ones.
        if (afresh)
            m_load.startAfresh(std::move(month));
        else
            m_load.start(std::move(month));
    }
    refresh();
}

QFuture<QList<EmployeeCalendarEvent>> EmployeeCalendar::readMonth(quint64 generation)
{
    // Shared because the step below is stored in a std::function, which needs a copyable callable,
    // and a QPromise can only be moved.
    auto promise = std::make_shared<QPromise<QList<EmployeeCalendarEvent>>>();
    promise->start();
    const QDate first = planner_rules::monthOf(m_focusedDay);
    // Both bounds are midnights in the calendar's zone: for any day in March they are 1 March
    // 00:00 and 1 April 00:00, even when the clocks change in between.
    const QDateTime from(first, QTime(0, 0), m_zone);
    const QDateTime to(first.addMonths(1), QTime(0, 0), m_zone);
    // A copy, so the indexes keep pointing at the same employees if the selection changes while
    // the read runs.
    auto ids = std::make_shared<QStringList>(m_selectedEmployees);
    auto collected = std::make_shared<QList<EmployeeCalendarEvent>>();
    auto next = std::make_shared<std::function<void(qsizetype)>>();
    // Copied because bind() may replace m_repository between two questions.
    EmployeeCalendarRepository repository = *m_repository;
    // The employees are asked one after another; a newer load ends this one's questions. The
    // step holds itself only weakly: the question in flight keeps it, so a calendar closed
    // meanwhile (whose answers are dropped) lets the step and its promise go.
    *next = [this, promise, ids, collected, self = std::weak_ptr(next), from, to, repository,
             generation](qsizetype index) mutable {
        // With three employees, indexes 0 to 2 each ask a question and index 3 finishes. An
        // overtaken read takes the same way out with what it has gathered so far, so its promise
        // is finished too.
        if (generation != m_generation || index >= ids->size()) {
            // The overtime figures add these up: a month whose amounts do not fit fails.
            if (!planner_rules::overtimeSummary(*collected))
                promise->setException(std::make_exception_ptr(
                    DecodeError(u"calendar: the overtime amounts do not add up"_s)));
            else
                promise->addResult(*collected);
            promise->finish();
            return;
        }
        // lock() succeeds because whoever is running the step holds it: the local variable for the
        // first call, the previous answer's callback for the later ones. Capturing the result
        // keeps the step alive until this answer comes.
        whenDone(
            repository.list(ids->at(index), from, to), this,
            [collected, next = self.lock(), index](const QList<EmployeeCalendarEvent>& events) {
                collected->append(events);
                (*next)(index + 1);
            },
            [promise](const std::exception_ptr& error) {
                // One failed employee fails the whole month: those after it are not asked, and the
                // records gathered before it are not handed over.
                promise->setException(error);
                promise->finish();
            });
    };
    (*next)(0);
    return promise->future();
}

// An id that is not in the list gives nullopt, which title() turns into a prompt to choose
// someone.
std::optional<EmployeeModel> EmployeeCalendar::employeeOf(const QString& id) const
{
    for (const EmployeeModel& employee : m_employees) {
        if (employee.id == id)
            return employee;
    }
    return std::nullopt;
}

void EmployeeCalendar::refresh()
{
    if (m_employees.isEmpty()) {
        // arrange() is not reached on this path, so the side of the line is noted here for
        // resizeEvent() to compare with.
        m_wasNarrow = narrow();
        m_selector->hide();
        m_panel->hide();
        // Made at the first need and then hidden or shown again, so repeated refreshes do not
        // stack up copies.
        if (!m_empty) {
            m_empty = new TenantEmptyState(
                u"group"_s, u"Önce personel ekleyin"_s,
                u"Personelleri ekledikten sonra çalışma planını oluşturabilirsiniz."_s, this);
            m_empty->setObjectName(u"plannerEmpty"_s);
            m_layout->addWidget(m_empty);
        }
        m_empty->show();
        return;
    }
    if (m_empty)
        m_empty->hide();
    m_panel->show();
    m_selector->setVisible(!m_fixedEmployeeId);
    // Built ahead of arrange(), which looks inside the selector for the scroll area it has to
    // size.
    if (!m_fixedEmployeeId)
        buildSelector();
    arrange();
    // A fixed employee's planner never shows its selector: it lists nobody.
    if (!m_fixedEmployeeId)
        showSelector();
    showPanel();
}

// The narrow and the wide planner differ only in how the selector and the panel sit: crossing
// the line moves them and keeps what they show.
void EmployeeCalendar::arrange()
{
    m_wasNarrow = narrow();
    const bool isNarrow = m_wasNarrow;
    m_layout->setDirection(isNarrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_layout->setSpacing(isNarrow ? 16 : 24);
    m_selector->setFixedWidth(isNarrow ? QWIDGETSIZE_MAX : 232);
    // setFixedWidth() sets the minimum as well as the maximum. Without this reset the stacked
    // selector would demand the largest width a widget can have.
    if (isNarrow)
        m_selector->setMinimumWidth(0);
    // The scroll area need not exist, since refresh() does not build the selector for a fixed
    // employee.
    if (auto* scroll = m_selector->findChild<QScrollArea*>(u"employeeScroll"_s))
        scroll->setMaximumHeight(isNarrow ? 150 : 480);
    const int inner = isNarrow ? 16 : 24;
    m_panelColumn->setContentsMargins(inner, inner, inner, inner);
    fitSelectorList();
}

void EmployeeCalendar::showPanel()
{
    // A load can report back while the empty state is shown, and then there is no panel to draw.
    if (m_employees.isEmpty())
        return;
    // A redraw keeps the parts that would come out the same and draws the others anew; a kept
    // month grid takes the days' new looks in place.
    const QString month = planner_rules::monthOf(m_focusedDay).toString(Qt::ISODate);
    // A kept widget is taken out of the layout but stays a child of the panel, so the clearing
    // below does not touch it. All parts have to pass through here before that clearing, or a part
    // to be kept would go with the others.
    const auto keep = [this](PanelPart& part, const QString& key) {
        if (part.widget && part.key == key)
            m_panelColumn->removeWidget(part.widget);
        else
            part = {nullptr, key}; // the drawn one leaves with the rest of the layout
    };
    keep(m_headerPart, title());
    // The key holds everything the row shows: two employees and three days with planning possible
    // give "1 2 personel × 3 gün". Anything new that the row depends on belongs in the key, or a
    // stale row is kept.
    keep(m_actionsPart, QString::number(planningEnabled()) + u' ' + counts());
    keep(m_periodPart, month);
    // The constant key means the day tools are drawn once and then reused.
    keep(m_dayToolsPart, QString());
    keep(m_gridPart, month);
    clearPlannerLayout(m_panelColumn);
    // Adds the parts in calling order, kept or new, which sets their order on screen; a part is
    // drawn when keep() left it without a widget.
    const auto place = [this](PanelPart& part, QWidget* (EmployeeCalendar::*draw)()) {
        if (!part.widget)
            part.widget = (this->*draw)();
        m_panelColumn->addWidget(part.widget);
    };
    place(m_headerPart, &EmployeeCalendar::header);
    place(m_actionsPart, &EmployeeCalendar::actions);
    place(m_periodPart, &EmployeeCalendar::periodRow);
    if (m_load.isLoading()) {
        auto* progress = new IndeterminateBar(2, m_panel);
        progress->setObjectName(u"plannerProgress"_s);
        m_panelColumn->addWidget(progress);
    } else {
        // Holds a gap of the same 2 in the bar's place while nothing loads.
        m_panelColumn->addSpacing(2);
    }
    // The error is an extra row: the grid and the agenda below are still drawn, and retrying keeps
    // the chosen employees and days.
    if (m_load.error()) {
        auto* row = new QWidget(m_panel);
        row->setObjectName(u"plannerErrorRow"_s);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* error = new TenantErrorText(m_load.error(), row);
        error->setObjectName(u"plannerError"_s);
        line->addWidget(error, 1);
        auto* retry = new TextButton(u"Tekrar dene"_s, TextButton::Tone::Accent, row);
        retry->setObjectName(u"plannerRetry"_s);
        connect(retry, &TextButton::clicked, this, [this] { load(false); });
        line->addWidget(retry);
        m_panelColumn->addWidget(row);
    }
    place(m_dayToolsPart, &EmployeeCalendar::dayTools);
    // Needed for a kept grid, which still shows the former looks. A dropped one is null here and
    // is made by monthGrid() in the next step.
    if (m_gridPart.widget)
        showDays();
    place(m_gridPart, &EmployeeCalendar::monthGrid);
    const auto& events = m_load.value();
    // The overtime line appears when at least one record is EXTRA. readMonth() has already failed
    // any month for which overtimeSummary() gives nothing.
    if (std::any_of(events.cbegin(), events.cend(),
                    [](const EmployeeCalendarEvent& e) { return e.kind == u"EXTRA"; }))
        m_panelColumn->addWidget(
            makeTokenLabel(planner_rules::overtimeSummary(events).value_or(QString()),
                           {.role = TokenLabel::Role::Primary,
                            .size = 13,
                            .wrap = true,
                            .name = u"overtimeSummary"_s},
                           m_panel));
    // The agenda has no key and is made anew on each redraw, like the progress bar, the error row
    // and the overtime line.
    m_panelColumn->addWidget(dayAgenda());
    m_panelColumn->addStretch(1);
    showPlannerLayoutNow(m_panelColumn);
}

// Zero or several selected employees give a count, such as "3 personel seçili". For exactly one,
// the name is looked up through m_focusedEmployee. The result is also the header's key, so a
// changed name redraws the header.
QString EmployeeCalendar::title() const
{
    if (m_selectedEmployees.size() != 1)
        return QString::number(m_selectedEmployees.size()) + u" personel seçili"_s;
    const auto focused = m_focusedEmployee ? employeeOf(*m_focusedEmployee) : std::nullopt;
    return focused ? focused->fullName : u"Personel seçin"_s;
}

// Decides how the action row is built and is part of its key, so the row is redrawn when a load
// starts, ends or fails, or when the first day is chosen.
bool EmployeeCalendar::planningEnabled() const
{
    return !m_load.isLoading() && !m_selectedDays.isEmpty() && !m_selectedEmployees.isEmpty()
           && !m_load.error();
}

QString EmployeeCalendar::counts() const
{
    return QString::number(m_selectedEmployees.size()) + u" personel × "_s
           + QString::number(m_selectedDays.size()) + u" gün"_s;
}

QWidget* EmployeeCalendar::header()
{
    auto* box = new QWidget(m_panel);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->addWidget(makeTokenLabel(title(),
                                    {.role = TokenLabel::Role::Primary,
                                     .size = 22,
                                     .weight = QFont::Bold,
                                     .wrap = true,
                                     .name = u"plannerTitle"_s},
                                    box));
    texts->addWidget(makeTokenLabel(
        u"Personelleri ve günleri seçip toplu kayıt ekleyin."_s,
        {.role = TokenLabel::Role::Muted, .size = 13, .wrap = true, .name = u"plannerSubtitle"_s},
        box));
    row->addLayout(texts, 1);
    auto* info = new MaterialIconView(u"info"_s, 20, TokenLabel::Role::Muted, box);
    info->setObjectName(u"plannerInfo"_s);
    info->setToolTip(u"Takvim yalnız planlama içindir. Maaş, izin bakiyesi ve puantajı otomatik "
                     u"değiştirmez."_s);
    row->addWidget(info, 0, Qt::AlignTop);
    return box;
}

QWidget* EmployeeCalendar::actions()
{
    auto* box = new QWidget(m_panel);
    auto* row = new WrapLayout(10, Qt::AlignLeft, box);
    const bool enabled = planningEnabled();
    auto* days = new AppButton(u"Gün durumu ekle"_s, {}, u"add"_s, false, false, box);
    days->setObjectName(u"addDayStates"_s);
    // Overtime is the second action: outlined beside the filled one.
    auto* overtime =
        new OutlinedButton(u"Mesai ekle"_s, u"more_time"_s, OutlinedButton::IconTone::Text, box);
    overtime->setObjectName(u"addOvertime"_s);
    overtime->setEnabled(enabled);
    connect(overtime, &OutlinedButton::clicked, this, [this] { bulk(true); });
    // The filled button gets its handler only while planning is possible, so at other times a
    // press opens no dialog. The state is fixed when the row is built and changes by redrawing it.
    if (enabled)
        days->setOnPressed([this] { bulk(false); });
    row->addWidget(days);
    row->addWidget(overtime);
    row->addWidget(makeTokenLabel(
        counts(),
        {.role = TokenLabel::Role::Secondary, .size = 13, .wrap = true, .name = u"plannerCounts"_s},
        box));
    return box;
}

// Checks the state itself instead of relying on the buttons. Without employees, during a load or
// after a failed one it does nothing; with just the days missing it tells the user to pick some.
void EmployeeCalendar::bulk(bool overtime)
{
    if (m_selectedEmployees.isEmpty() || m_load.isLoading() || m_load.error())
        return;
    if (m_selectedDays.isEmpty()) {
        showSnackBar(this, u"Önce takvimden gün seçin."_s, {.durationMs = 4000});
        return;
    }
    // Walks the employee list rather than the selection, so the dialog gets full records in list
    // order and a selected id that is no longer listed drops out.
    QList<EmployeeModel> chosen;
    for (const EmployeeModel& employee : std::as_const(m_employees)) {
        if (m_selectedEmployees.contains(employee.id))
            chosen.append(employee);
    }
    // A dialog left without saving changes nothing here. After a save the month is read again with
    // the same employees and days still selected.
    whenDone(
        showBulkPlanningDialog(this, *m_repository, chosen, selectedDays(), overtime), this,
        [this](bool saved) {
            if (saved)
                load(false);
        },
        [](const std::exception_ptr&) {});
}

} // namespace velmora

#include "moc_employee_calendar.cpp"
