/*
 * Shows a month of work planning for one or several employees, with a list to choose people from,
 * and opens the dialogs that add or change records. User actions change a few members (chosen
 * employees, chosen days, the focused day), after which the widgets are rebuilt from them instead
 * of being adjusted. Changing people or month goes through load(), which reads the events and ends
 * in refresh(); changing only days goes straight to showPanel(), as the events are already there.
 * m_load holds the events, the error and the loading state, and rebuilds the panel through its
 * callback.
 */
#include "features/tenant/company_operations/presentation/planning/employee_calendar.h"

#include "core/async/guarded.h"
#include "features/tenant/company_operations/domain/calendar_labels.h"
#include "features/tenant/company_operations/domain/overtime_rules.h"
#include "features/tenant/company_operations/domain/planner_rules.h"
#include "features/tenant/company_operations/presentation/calendar_palette.h"
#include "features/tenant/company_operations/presentation/planning/bulk_planning_form.h"
#include "features/tenant/company_operations/presentation/planning/calendar_day_cell.h"
#include "features/tenant/company_operations/presentation/planning/calendar_event_form.h"
#include "features/tenant/company_operations/presentation/planning/overtime_form.h"
#include "shared/format/date_formats.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/date_range_picker.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <algorithm>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPromise>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace plannerRules = planner_rules;

// Widths below this stack the selector above the panel: 859 is narrow, 860 is not.
constexpr int kPlannerNarrowWidth = 860;
// Fixed to Turkish so that month and weekday names match the Turkish texts whatever the system
// locale is.
const QLocale kPlannerLocale(QLocale::Turkish, QLocale::Turkey);

// The planner's panels: radius 20 on a fixed light or dark ground.
QWidget* plannerPanel(const QString& name, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    // The theme is told from its text colour: text lighter than 128 means a dark ground. The name
    // goes into the selector so that the rule meets this panel and not the widgets inside it.
    const bool dark = velmoraTokens(parent).textPrimary.lightness() > 128;
    panel->setStyleSheet(u"QWidget#%1 { background: %2; border-radius: 20px; }"_s.arg(
        name, dark ? u"#151515"_s : u"#FCFCFC"_s));
    return panel;
}

TokenLabel* plannerLabel(const QString& text, TokenLabel::Role role, qreal size,
                         const QString& name, QWidget* parent, QFont::Weight weight = QFont::Normal)
{
    auto* label = new TokenLabel(text, role, size, weight, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// The planner redraws from its state; a button that caused the redraw may still be in its
// signal, so widgets leave at once and are deleted later.
void clearPlannerLayout(QLayout* layout)
{
    // takeAt() hands the item over, so it must be deleted here. Deleting an item or a nested
    // layout does not delete the widgets in it, which is why widgets are treated separately and an
    // inner layout is emptied first.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        } else if (QLayout* inner = item->layout())
            clearPlannerLayout(inner);
        delete item;
    }
}

QString plannerKindLabel(const QString& kind)
{
    return wire_labels::labelOrValue(calendarKindLabels, kind);
}

} // namespace

// m_focusedDay is read from m_today, so m_today has to be declared before it in the class, as
// members are initialised in that order. The callback of m_load uses m_panel and m_panelColumn, so
// the first load waits for bind() at the end of the body, when both exist.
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
    , m_load(this, [this] { showPanel(); })
{
    setObjectName(u"employeeCalendar"_s);
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(24);

    m_selector = plannerPanel(u"employeeSelector"_s, this);
    auto* selector = new QVBoxLayout(m_selector);
    selector->setContentsMargins(12, 12, 12, 12);
    selector->setSpacing(8);
    selector->addWidget(plannerLabel(QString(), TokenLabel::Role::Muted, 11, u"selectorCaption"_s,
                                     m_selector, QFont::Bold));
    m_search = makeFormField({.name = u"employeeSearch"_s,
                              .config = {.label = u"Personel ara"_s, .prefixIcon = u"search"_s}},
                             m_selector);
    // Searching only rebuilds the rows: the chosen employees stay chosen even when the text hides
    // them, so nothing is read again.
    connect(m_search, &AppTextField::changed, this, [this] { showSelector(); });
    selector->addWidget(m_search);
    auto* tools = new QHBoxLayout;
    auto* all = new TextButton(u"Listelenenleri seç"_s, TextButton::Tone::Accent, m_selector);
    all->setObjectName(u"selectListed"_s);
    connect(all, &TextButton::clicked, this, [this] {
        // Adds the employees the search lets through to those already chosen, skipping ones
        // present so that no id is read twice. With A chosen and the search matching B and C, the
        // result is A, B, C and the focus stays on A, the first.
        for (const EmployeeModel& employee : std::as_const(m_employees)) {
            if (plannerRules::matchesSearch(m_search->text(), employee.fullName, employee.jobTitle)
                && !m_selectedEmployees.contains(employee.id))
                m_selectedEmployees.append(employee.id);
        }
        m_focusedEmployee = m_selectedEmployees.isEmpty()
                                ? std::nullopt
                                : std::optional(m_selectedEmployees.first());
        load(false);
    });
    auto* none = new TextButton(u"Seçimi kaldır"_s, TextButton::Tone::Muted, m_selector);
    none->setObjectName(u"clearEmployees"_s);
    connect(none, &TextButton::clicked, this, [this] {
        // With nobody chosen, load() asks nothing and supplies an empty month.
        m_selectedEmployees.clear();
        m_focusedEmployee.reset();
        load(false);
    });
    tools->addWidget(all);
    tools->addWidget(none);
    tools->addStretch(1);
    selector->addLayout(tools);
    auto* scroll = new QScrollArea(m_selector);
    scroll->setObjectName(u"employeeScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Stays for the life of the calendar: showSelector() empties and refills its layout, and
    // relies on that layout being a QVBoxLayout.
    m_selectorList = new QWidget;
    m_selectorList->setObjectName(u"employeeList"_s);
    new QVBoxLayout(m_selectorList);
    scroll->setWidget(m_selectorList);
    selector->addWidget(scroll);
    selector->addStretch(1);

    m_panel = plannerPanel(u"plannerPanel"_s, this);
    m_panelColumn = new QVBoxLayout(m_panel);
    m_panelColumn->setSpacing(12);
    m_layout->addWidget(m_selector);
    m_layout->addWidget(m_panel, 1);
    bind();
}

EmployeeCalendar::~EmployeeCalendar() = default;

// Keeps the chosen people, days and month when the scope and fixed employee are the same and the
// focused employee is still listed; then only the widgets are rebuilt, without a new read. In
// other cases, also when nobody is focused, bind() starts over.
void EmployeeCalendar::setInputs(CompanyScope scope, QList<EmployeeModel> employees,
                                 std::optional<QString> fixedEmployeeId)
{
    // Worked out before the moves below, which overwrite the old values to compare with.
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

QList<QDate> EmployeeCalendar::selectedDays() const
{
    // The set has no order, and the planning dialog is given the days from earliest to latest.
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
    // Rebuilds only when the width crosses the limit. refresh() records the side in m_wasNarrow,
    // so dragging within one layout costs no rebuild.
    if (narrow() != m_wasNarrow)
        refresh();
}

// Starts over for the current scope: a repository for it, at most one focused employee and no
// days. A fixed employee wins over the first of the list and is taken even when the list does not
// hold them. m_focusedDay is left alone, so the calendar stays on the month it was showing.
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
    // Raised before readMonth() is called with it; from here an unfinished read sees a different
    // number and stops at its next step.
    const quint64 generation = ++m_generation;
    QFuture<QList<EmployeeCalendarEvent>> month =
        m_selectedEmployees.isEmpty() ? QtFuture::makeReadyFuture(QList<EmployeeCalendarEvent>())
                                      : readMonth(generation);
    if (afresh)
        m_load.startAfresh(std::move(month));
    else
        m_load.start(std::move(month));
    // Comes after the start, so the rebuilt panel already sees the state of the new load, with its
    // progress bar and the buttons held back meanwhile.
    refresh();
}

QFuture<QList<EmployeeCalendarEvent>> EmployeeCalendar::readMonth(quint64 generation)
{
    // Shared because std::function needs a callable that can be copied, which a QPromise cannot
    // be.
    auto promise = std::make_shared<QPromise<QList<EmployeeCalendarEvent>>>();
    promise->start();
    const QDate first = plannerRules::monthOf(m_focusedDay);
    // Midnight is taken in the calendar's zone, not the computer's. With first at 1 March the
    // window runs from 1 March 00:00 to 1 April 00:00.
    const QDateTime from(first, QTime(0, 0), m_zone);
    const QDateTime to(first.addMonths(1), QTime(0, 0), m_zone);
    // A copy of the choice, and below of the repository: toggling people or bind() may change both
    // members while answers are still on their way.
    auto ids = std::make_shared<QStringList>(m_selectedEmployees);
    auto collected = std::make_shared<QList<EmployeeCalendarEvent>>();
    // The function holds itself through this pointer so that it lives from one answer to the next.
    // Setting it to null at the end, on success or failure, breaks that circle; otherwise the
    // function, promise and collected events would keep each other alive.
    auto next = std::make_shared<std::function<void(qsizetype)>>();
    EmployeeCalendarRepository repository = *m_repository;
    // The employees are asked one after another; a newer load ends this one's questions.
    *next = [this, promise, ids, collected, next, from, to, repository,
             generation](qsizetype index) mutable {
        // Ends the chain after the last employee, or early when a newer load has begun. The result
        // is then partial, but the future is still finished and not left pending.
        if (generation != m_generation || index >= ids->size()) {
            promise->addResult(*collected);
            promise->finish();
            *next = nullptr;
            return;
        }
        whenDone(
            repository.list(ids->at(index), from, to), this,
            [collected, next, index](const QList<EmployeeCalendarEvent>& events) {
                // The next employee is asked only after this answer is appended, so the events
                // stand in the order the employees were chosen.
                collected->append(events);
                if (*next)
                    (*next)(index + 1);
            },
            [promise, next](const std::exception_ptr& error) {
                // One failed employee fails the whole month: what was collected is dropped and the
                // remaining employees are not asked.
                promise->setException(error);
                promise->finish();
                *next = nullptr;
            });
    };
    (*next)(0);
    return promise->future();
}

// Returns a copy, or none when the id is not in the current list. Callers must allow for none,
// because an event or the fixed employee can name someone who is not listed.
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
    // Recorded before the early return, so resizeEvent() compares with the latest layout also
    // while the list is empty.
    m_wasNarrow = narrow();
    if (m_employees.isEmpty()) {
        m_selector->hide();
        m_panel->hide();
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
    const bool isNarrow = narrow();
    m_layout->setDirection(isNarrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_layout->setSpacing(isNarrow ? 16 : 24);
    // setFixedWidth() sets both limits, so the huge value frees the upper one but also demands it
    // as a minimum; the next step takes the minimum back to 0.
    m_selector->setFixedWidth(isNarrow ? QWIDGETSIZE_MAX : 232);
    if (isNarrow)
        m_selector->setMinimumWidth(0);
    // Must precede showSelector(), which caps the list's minimum height with this maximum.
    m_selector->findChild<QScrollArea*>(u"employeeScroll"_s)
        ->setMaximumHeight(isNarrow ? 150 : 480);
    const int inner = isNarrow ? 16 : 24;
    m_panelColumn->setContentsMargins(inner, inner, inner, inner);
    showSelector();
    showPanel();
}

void EmployeeCalendar::showSelector()
{
    // Counts all employees, not just the rows the search leaves.
    m_selector->findChild<TokenLabel*>(u"selectorCaption"_s)
        ->setText(u"PERSONELLER · "_s + QString::number(m_employees.size()));
    QLayout* rows = m_selectorList->layout();
    clearPlannerLayout(rows);
    int listed = 0;
    for (const EmployeeModel& employee : std::as_const(m_employees)) {
        if (!plannerRules::matchesSearch(m_search->text(), employee.fullName, employee.jobTitle))
            continue;
        ++listed;
        const bool selected = m_selectedEmployees.contains(employee.id);
        auto* row = new QWidget(m_selectorList);
        row->setObjectName(u"employeeRow-"_s + employee.id);
        if (selected) {
            row->setAttribute(Qt::WA_StyledBackground, true);
            QColor shade = velmoraTokens(this).accent;
            shade.setAlphaF(0.08f);
            // HexArgb is needed to keep the alpha, and the selector by name keeps the shade off
            // the widgets inside the row.
            row->setStyleSheet(u"QWidget#%1 { background: %2; border-radius: 10px; }"_s.arg(
                row->objectName(), shade.name(QColor::HexArgb)));
        }
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(6, 4, 6, 4);
        auto* box = new QCheckBox(row);
        box->setObjectName(u"employeeCheck-"_s + employee.id);
        box->setChecked(selected);
        box->setAccessibleName(employee.fullName);
        // The id is copied because the employee belongs to a list that setInputs() can replace
        // before the click.
        connect(box, &QCheckBox::clicked, this, [this, id = employee.id] { toggleEmployee(id); });
        line->addWidget(box, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        // Bold marks the focused employee, the one to whom edit() attributes an event without an
        // employee id.
        texts->addWidget(
            plannerLabel(employee.fullName, TokenLabel::Role::Primary, 13, u"employeeName"_s, row,
                         employee.id == m_focusedEmployee ? QFont::Bold : QFont::Normal));
        auto* title =
            plannerLabel(employee.jobTitle, TokenLabel::Role::Muted, 11.5, u"employeeTitle"_s, row);
        title->setWordWrap(false);
        texts->addWidget(title);
        line->addLayout(texts, 1);
        rows->addWidget(row);
        row->show(); // counted in the list's height at once, not after the next event loop
    }
    if (listed == 0)
        rows->addWidget(plannerLabel(u"Personel bulunamadı."_s, TokenLabel::Role::Muted, 13,
                                     u"noEmployeeFound"_s, m_selectorList));
    // clearPlannerLayout() removed the former stretch along with the rows, so a new one is added
    // to hold a short list at the top.
    static_cast<QVBoxLayout*>(rows)->addStretch(1);
    auto* scroll = m_selector->findChild<QScrollArea*>(u"employeeScroll"_s);
    // Grows the area with its rows up to the maximum: rows needing 90 give 94, rows needing 600
    // give 480 in the wide layout and 150 in the narrow one.
    scroll->setMinimumHeight(std::min(rows->sizeHint().height() + 4, scroll->maximumHeight()));
}

// Throws the panel's contents away and builds them from the current state, so a change of days
// also renews the counts and handlers in actions(). m_load calls this too, possibly while the list
// is empty and the panel hidden, hence the early return.
void EmployeeCalendar::showPanel()
{
    if (m_employees.isEmpty())
        return;
    clearPlannerLayout(m_panelColumn);
    m_panelColumn->addWidget(header());
    m_panelColumn->addWidget(actions());
    m_panelColumn->addWidget(periodRow());
    if (m_load.isLoading()) {
        auto* progress = new IndeterminateBar(2, m_panel);
        progress->setObjectName(u"plannerProgress"_s);
        m_panelColumn->addWidget(progress);
    } else {
        m_panelColumn->addSpacing(2);
    }
    // An error adds a row but does not stop the rest: the grid and agenda are still drawn from
    // what m_load.value() holds. Retrying reads the same month for the same people.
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
    m_panelColumn->addWidget(dayTools());
    m_panelColumn->addWidget(monthGrid());
    const auto& events = m_load.value();
    // One EXTRA event is enough for the summary to appear, even a cancelled one, since only the
    // kind is tested.
    if (std::any_of(events.cbegin(), events.cend(),
                    [](const EmployeeCalendarEvent& e) { return e.kind == u"EXTRA"; }))
        m_panelColumn->addWidget(plannerLabel(plannerRules::overtimeSummary(events),
                                              TokenLabel::Role::Primary, 13, u"overtimeSummary"_s,
                                              m_panel));
    m_panelColumn->addWidget(dayAgenda());
    m_panelColumn->addStretch(1);
}

QWidget* EmployeeCalendar::header()
{
    auto* box = new QWidget(m_panel);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    // The count is the title for none or several, such as "3 personel seçili". For exactly one it
    // gives way to the name, or to "Personel seçin" when that employee is not in the list.
    QString title = QString::number(m_selectedEmployees.size()) + u" personel seçili"_s;
    if (m_selectedEmployees.size() == 1) {
        const auto focused = m_focusedEmployee ? employeeOf(*m_focusedEmployee) : std::nullopt;
        title = focused ? focused->fullName : u"Personel seçin"_s;
    }
    texts->addWidget(
        plannerLabel(title, TokenLabel::Role::Primary, 22, u"plannerTitle"_s, box, QFont::Bold));
    texts->addWidget(plannerLabel(u"Personelleri ve günleri seçip toplu kayıt ekleyin."_s,
                                  TokenLabel::Role::Muted, 13, u"plannerSubtitle"_s, box));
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
    // The buttons get a handler only when there are people and days to plan for and the events
    // have come in without error. bulk() tests the same again, because edit() also leads there.
    const bool enabled = !m_load.isLoading() && !m_selectedDays.isEmpty()
                         && !m_selectedEmployees.isEmpty() && !m_load.error();
    auto* days = new AppButton(u"Gün durumu ekle"_s, {}, u"add"_s, false, false, box);
    days->setObjectName(u"addDayStates"_s);
    auto* overtime = new AppButton(u"Mesai ekle"_s, {}, u"more_time"_s, false, false, box);
    overtime->setObjectName(u"addOvertime"_s);
    if (enabled) {
        days->setOnPressed([this] { bulk(false); });
        overtime->setOnPressed([this] { bulk(true); });
    }
    row->addWidget(days);
    row->addWidget(overtime);
    row->addWidget(plannerLabel(QString::number(m_selectedEmployees.size()) + u" personel × "_s
                                    + QString::number(m_selectedDays.size()) + u" gün"_s,
                                TokenLabel::Role::Secondary, 13, u"plannerCounts"_s, box));
    return box;
}

QWidget* EmployeeCalendar::periodRow()
{
    auto* box = new QWidget(m_panel);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(plannerLabel(kPlannerLocale.toString(m_focusedDay, u"MMMM yyyy"_s),
                                TokenLabel::Role::Primary, 16, u"plannerMonth"_s, box,
                                QFont::DemiBold));
    row->addStretch(1);
    auto* thisMonth = new TextButton(u"Bu ay"_s, TextButton::Tone::Accent, box);
    thisMonth->setObjectName(u"plannerThisMonth"_s);
    connect(thisMonth, &TextButton::clicked, this, [this] {
        // Days are dropped here and in move(), so that days chosen in one month are not planned
        // from another.
        m_focusedDay = m_today();
        m_selectedDays.clear();
        load(false);
    });
    auto* previous = new TextButton(QString(), TextButton::Tone::Muted, box);
    previous->setObjectName(u"plannerPrevious"_s);
    previous->setIconName(u"chevron_left"_s);
    previous->setToolTip(u"Önceki dönem"_s);
    previous->setAccessibleName(u"Önceki dönem"_s);
    connect(previous, &TextButton::clicked, this, [this] { move(-1); });
    auto* next = new TextButton(QString(), TextButton::Tone::Muted, box);
    next->setObjectName(u"plannerNext"_s);
    next->setIconName(u"chevron_right"_s);
    next->setToolTip(u"Sonraki dönem"_s);
    next->setAccessibleName(u"Sonraki dönem"_s);
    connect(next, &TextButton::clicked, this, [this] { move(1); });
    for (QWidget* widget : std::initializer_list<QWidget*>{thisMonth, previous, next})
        row->addWidget(widget);
    return box;
}

QWidget* EmployeeCalendar::dayTools()
{
    auto* box = new QWidget(m_panel);
    auto* row = new WrapLayout(8, Qt::AlignLeft, box);
    // The tools change only m_selectedDays and then redraw the panel; the month's events are
    // already loaded, so no read follows.
    const auto tool = [&](const QString& text, const QString& name, auto action) {
        auto* button = new TextButton(text, TextButton::Tone::Accent, box);
        button->setObjectName(name);
        connect(button, &TextButton::clicked, this, action);
        row->addWidget(button);
    };
    tool(u"Tarih aralığı seç"_s, u"pickDayRange"_s, [this] { pickRange(); });
    tool(u"Hafta içini seç"_s, u"pickWeekdays"_s, [this] {
        // Added to the days already chosen, not put in their place.
        for (const QDate& day : plannerRules::weekdaysOf(m_focusedDay))
            m_selectedDays.insert(day);
        showPanel();
    });
    tool(u"Gün seçimini temizle"_s, u"clearDays"_s, [this] {
        m_selectedDays.clear();
        showPanel();
    });
    return box;
}

QWidget* EmployeeCalendar::monthGrid()
{
    auto* box = new QWidget(m_panel);
    box->setObjectName(u"plannerGrid"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* legendBox = new QWidget(box);
    legendBox->setObjectName(u"plannerLegend"_s);
    auto* legend = new WrapLayout(12, Qt::AlignLeft, legendBox);
    for (QStringView kind : plannerRules::kLegendKinds) {
        auto* entry = new QWidget(legendBox);
        auto* pair = new QHBoxLayout(entry);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(6);
        auto* dot = new QLabel(entry);
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromRgba(calendarColor(kind)));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(0, 0, 10, 10);
        // Painting has to end before the pixmap is handed to the label.
        painter.end();
        dot->setPixmap(pixmap);
        pair->addWidget(dot);
        auto* label = plannerLabel(plannerKindLabel(kind.toString()), TokenLabel::Role::Secondary,
                                   11.5, u"legendLabel"_s, entry);
        // plannerLabel() turns wrapping on; a legend entry stays on one line, and the layout
        // around it does the wrapping.
        label->setWordWrap(false);
        pair->addWidget(label);
        legend->addWidget(entry);
    }
    column->addWidget(legendBox);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    for (int i = 0; i < 7; ++i) {
        auto* name =
            plannerLabel(plannerRules::kWeekdayNames.at(std::size_t(i)).toString(),
                         TokenLabel::Role::Muted, 12, u"weekdayName"_s, box, QFont::DemiBold);
        name->setAlignment(Qt::AlignCenter);
        grid->addWidget(name, 0, i);
    }
    const QDate first = plannerRules::monthOf(m_focusedDay);
    const QDate start = plannerRules::gridStart(first);
    const int rows = plannerRules::weekRows(first);
    const QDate today = m_today();
    QHash<QDate, CalendarDayCell::Look> shown;
    // Row 0 holds the weekday names, so cell 9 is start plus 9 days and goes to row 2, column 2.
    for (int cell = 0; cell < rows * 7; ++cell) {
        const QDate day = start.addDays(cell);
        // The day is passed as midnight in the calendar's zone, since which events touch a day
        // depends on where it begins.
        const auto records =
            plannerRules::dayRecords(m_load.value(), QDateTime(day, QTime(0, 0), m_zone));
        QList<QColor> colours;
        for (const QString& kind : plannerRules::kindsOf(records))
            colours.append(QColor::fromRgba(calendarColor(kind)));
        // A day whose month differs from the shown one gets inMonth false, which disables the
        // cell, so it sends no click.
        auto* dayCell = new CalendarDayCell({.day = day,
                                             .inMonth = day.month() == first.month(),
                                             .today = day == today,
                                             .selected = m_selectedDays.contains(day),
                                             .kindColors = colours,
                                             .records = int(records.size())},
                                            box);
        QStringList lines;
        for (const EmployeeCalendarEvent& record : records)
            lines.append(plannerKindLabel(record.kind) + u" · "_s + record.title);
        dayCell->setToolTip(lines.isEmpty() ? u"Kayıt yok"_s : lines.join(u'\n'));
        connect(dayCell, &CalendarDayCell::clicked, this, [this, day] { tapDay(day); });
        grid->addWidget(dayCell, 1 + cell / 7, cell % 7);
        if (const auto before = m_shownLooks.constFind(day); before != m_shownLooks.cend())
            dayCell->changeFrom(*before);
        shown.insert(day, dayCell->look());
    }
    m_shownLooks = std::move(shown);
    column->addLayout(grid);
    return box;
}

// Lists the events of the focused day, which need not be a chosen one: tapping a chosen day takes
// it out of the choice yet leaves the focus there, so its events stay readable.
QWidget* EmployeeCalendar::dayAgenda()
{
    auto* box = new QWidget(m_panel);
    box->setObjectName(u"dayAgenda"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(8);
    QList<EmployeeCalendarEvent> rows;
    const QDateTime midnight(m_focusedDay, QTime(0, 0), m_zone);
    for (const EmployeeCalendarEvent& event : m_load.value()) {
        if (event.onDay(midnight))
            rows.append(event);
    }
    // Stable, so events starting at the same time keep the order they were loaded in, which
    // follows the order the employees were chosen.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.startsAt < b.startsAt; });
    auto* heading = new QHBoxLayout;
    heading->addWidget(plannerLabel(kPlannerLocale.toString(m_focusedDay, u"d MMMM dddd"_s),
                                    TokenLabel::Role::Primary, 15, u"agendaDay"_s, box,
                                    QFont::Bold));
    heading->addStretch(1);
    heading->addWidget(plannerLabel(QString::number(rows.size()) + u" kayıt"_s,
                                    TokenLabel::Role::Muted, 12, u"agendaCount"_s, box));
    column->addLayout(heading);
    if (rows.isEmpty()) {
        auto* empty = new QHBoxLayout;
        empty->addWidget(new MaterialIconView(u"event"_s, 20, TokenLabel::Role::Muted, box));
        empty->addWidget(plannerLabel(u"Bu gün için plan yok"_s, TokenLabel::Role::Muted, 13,
                                      u"agendaEmpty"_s, box));
        auto* first = new TextButton(u"İlk kaydı ekle"_s, TextButton::Tone::Accent, box);
        first->setObjectName(u"agendaAddFirst"_s);
        first->setEnabled(!m_load.isLoading());
        // Without an event edit() goes on to bulk(), which plans for all chosen people and days
        // and asks for a day first when none is chosen.
        connect(first, &TextButton::clicked, this, [this] { edit(std::nullopt); });
        empty->addWidget(first);
        empty->addStretch(1);
        column->addLayout(empty);
        return box;
    }
    for (const EmployeeCalendarEvent& event : std::as_const(rows))
        column->addWidget(eventRow(event));
    return box;
}

// Builds the row as a button with its own layout inside, so that the row as a whole opens the
// event.
QWidget* EmployeeCalendar::eventRow(const EmployeeCalendarEvent& event)
{
    const bool cancelled = event.status == u"CANCELLED";
    auto* row = new TextButton(QString(), TextButton::Tone::Muted, m_panel);
    row->setObjectName(u"agendaRow-"_s + event.id);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 8, 4);
    line->setSpacing(10);
    auto* stripe = new QWidget(row);
    stripe->setFixedWidth(4);
    stripe->setAttribute(Qt::WA_StyledBackground, true);
    // A cancelled event loses its kind's colour here, and its title is muted and struck through
    // below.
    const QColor colour =
        cancelled ? velmoraTokens(this).textMuted : QColor::fromRgba(calendarColor(event.kind));
    stripe->setStyleSheet(u"background: %1; border-radius: 2px;"_s.arg(colour.name()));
    line->addWidget(stripe);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const auto employee = employeeOf(event.employeeId);
    // Events of several people can share the agenda, so the name leads; it is empty for someone
    // not listed.
    auto* title = plannerLabel((employee ? employee->fullName : QString()) + u" · "_s + event.title,
                               cancelled ? TokenLabel::Role::Muted : TokenLabel::Role::Primary,
                               13.5, u"agendaTitle"_s, row, QFont::DemiBold);
    if (cancelled) {
        QFont struck = title->font();
        struck.setStrikeOut(true);
        title->setFont(struck);
    }
    texts->addWidget(title);
    texts->addWidget(plannerLabel(event.startsAt.toString(u"HH:mm"_s) + u" – "_s
                                      + event.endsAt.toString(u"HH:mm"_s) + u" · "_s
                                      + plannerKindLabel(event.kind),
                                  TokenLabel::Role::Secondary, 12.5, u"agendaTimes"_s, row));
    // Times alone do not tell that an event ends on another day: 22:00 – 06:00 gets a further line
    // such as 03.05 → 04.05.
    if (event.startsAt.date() != event.endsAt.date())
        texts->addWidget(plannerLabel(event.startsAt.toString(u"dd.MM"_s) + u" → "_s
                                          + event.endsAt.toString(u"dd.MM"_s),
                                      TokenLabel::Role::Secondary, 12.5, u"agendaDates"_s, row));
    if (event.location && !event.location->isEmpty())
        texts->addWidget(
            plannerLabel(*event.location, TokenLabel::Role::Muted, 12.5, u"agendaLocation"_s, row));
    // PLANNED is the ordinary case and goes unsaid. An EXTRA event takes its text from its
    // overtime details and not from the status.
    if (event.status != u"PLANNED") {
        const QString status =
            event.kind == u"EXTRA"
                ? overtime_rules::overtimeStateLabel(overtime_rules::stateOf(event.overtimeDetails))
                : wire_labels::labelOrValue(calendarStatusLabels, event.status);
        texts->addWidget(
            plannerLabel(status, TokenLabel::Role::Accent, 12.5, u"agendaStatus"_s, row));
    }
    line->addLayout(texts, 1);
    // Revision 0 marks a record that edit() opens through showLocked(), hence the lock.
    auto* mark = new MaterialIconView(event.revision == 0 ? u"lock"_s : u"chevron_right"_s, 20,
                                      TokenLabel::Role::Muted, row);
    mark->setObjectName(event.revision == 0 ? u"agendaLock"_s : u"agendaChevron"_s);
    line->addWidget(mark);
    // The lines do not wrap: the row is as high as its lines.
    for (auto* label : row->findChildren<TokenLabel*>())
        label->setWordWrap(false);
    // 20 pixels for each line plus 12: title and times alone give 52, and with dates, location and
    // status it is 112. A new line must go into texts to be counted.
    row->setFixedHeight(int(texts->count()) * 20 + 12);
    row->setAccessibleName(title->text());
    // The event is copied into the handler, as the list it comes from ends with dayAgenda().
    connect(row, &TextButton::clicked, this, [this, event] { edit(event); });
    return row;
}

// Adds or removes one person and focuses the first still chosen: with A and B chosen, removing A
// moves the focus to B.
void EmployeeCalendar::toggleEmployee(const QString& id)
{
    if (m_selectedEmployees.contains(id))
        m_selectedEmployees.removeAll(id);
    else
        m_selectedEmployees.append(id);
    m_focusedEmployee =
        m_selectedEmployees.isEmpty() ? std::nullopt : std::optional(m_selectedEmployees.first());
    load(true); // the events go at once
}

void EmployeeCalendar::tapDay(const QDate& day)
{
    // Cells outside the month are disabled already; this keeps m_focusedDay from leaving the month
    // the events were read for, as no load follows.
    if (plannerRules::monthOf(day) != plannerRules::monthOf(m_focusedDay))
        return;
    m_focusedDay = day;
    if (m_selectedDays.contains(day))
        m_selectedDays.remove(day);
    else
        m_selectedDays.insert(day);
    showPanel();
}

void EmployeeCalendar::move(int months)
{
    m_focusedDay = plannerRules::monthOf(m_focusedDay).addMonths(months);
    m_selectedDays.clear();
    load(false);
}

void EmployeeCalendar::pickRange()
{
    const QDate first = plannerRules::monthOf(m_focusedDay);
    // The picker is given the limits of the month: with first at 1 February of a leap year, the
    // last day is the 29th.
    whenDone(
        showDateRangePicker(this, std::nullopt, first, first.addMonths(1).addDays(-1)), this,
        [this](const std::optional<DateRange>& range) {
            if (!range)
                return;
            // Both ends count: 3 to 5 March adds three days to those already chosen.
            for (QDate day = range->start; day <= range->end; day = day.addDays(1))
                m_selectedDays.insert(day);
            showPanel();
        },
        [](const std::exception_ptr&) {});
}

// Chooses how an event is opened, and the order of the tests matters. No event means bulk
// planning, revision 0 or an unlisted employee means read-only, and an EXTRA event that is not
// cancelled gets the overtime dialog; the rest, cancelled overtime included, get the event form.
void EmployeeCalendar::edit(const std::optional<EmployeeCalendarEvent>& event)
{
    if (m_load.isLoading() || !m_focusedEmployee)
        return;
    if (!event)
        return bulk(false);
    if (event->revision == 0)
        return showLocked(*event);
    // An event without an employee id is taken to belong to the focused employee, whose presence
    // was checked above.
    const auto employee =
        employeeOf(event->employeeId.isEmpty() ? *m_focusedEmployee : event->employeeId);
    // A record of someone no longer listed is shown, never edited without its employee.
    if (!employee)
        return showLocked(*event);
    // Leaving a dialog without saving costs no read.
    const auto reloadWhenSaved = [this](bool saved) {
        if (saved)
            load(false);
    };
    if (event->kind == u"EXTRA" && event->status != u"CANCELLED") {
        // Copies for the inner handler, which can run after the clicked row and its event are
        // gone.
        const EmployeeCalendarEvent overtime = *event;
        const EmployeeModel owner = *employee;
        whenDone(showOvertimeDialog(this, *m_repository, overtime,
                                    [this, owner, overtime] {
                                        return showCalendarEventForm(this, *m_repository, owner,
                                                                     overtime);
                                    }),
                 this, reloadWhenSaved, [](const std::exception_ptr&) {});
        return;
    }
    whenDone(showCalendarEventForm(this, *m_repository, *employee, *event), this, reloadWhenSaved,
             [](const std::exception_ptr&) {});
}

// Shows the event with a close button as its one action. Notes come first, then the times; without
// notes the first line is empty.
void EmployeeCalendar::showLocked(const EmployeeCalendarEvent& event)
{
    auto* body =
        plannerLabel(event.notes.value_or(QString()) + u'\n' + formatDayTime(event.startsAt)
                         + u" – "_s + formatDayTime(event.endsAt),
                     TokenLabel::Role::Primary, 13.5, u"lockedRecordBody"_s, nullptr);
    auto* close = new TextButton(u"Kapat"_s, TextButton::Tone::Muted);
    close->setObjectName(u"lockedRecordClose"_s);
    connect(close, &TextButton::clicked, close, [close] { AppModal::dismiss(close); });
    AppModal::show<bool>(this, {.icon = u"info"_s,
                                .title = event.title,
                                .subtitle = u"Mevcut personel kaydı"_s,
                                .body = body,
                                .actions = {close},
                                .maxWidth = 760,
                                .closeButton = false});
}

// Opens one dialog for all chosen people and days. Missing people, a running load or an error end
// it silently, while missing days are told to the user, since "İlk kaydı ekle" can lead here
// without any.
void EmployeeCalendar::bulk(bool overtime)
{
    if (m_selectedEmployees.isEmpty() || m_load.isLoading() || m_load.error())
        return;
    if (m_selectedDays.isEmpty()) {
        showSnackBar(this, u"Önce takvimden gün seçin."_s, {.durationMs = 4000});
        return;
    }
    QList<EmployeeModel> chosen;
    // Going through m_employees gives the order of the list instead of the order of choice, and
    // leaves out chosen ids that are no longer listed.
    for (const EmployeeModel& employee : std::as_const(m_employees)) {
        if (m_selectedEmployees.contains(employee.id))
            chosen.append(employee);
    }
    whenDone(
        showBulkPlanningDialog(this, *m_repository, chosen, selectedDays(), overtime), this,
        [this](bool saved) {
            // Only a saved plan needs a read; the chosen people and days stay as they are for the
            // next one.
            if (saved)
                load(false);
        },
        [](const std::exception_ptr&) {});
}

} // namespace velmora

#include "moc_employee_calendar.cpp"
