/*
 * Lets the planner's employees be searched and chosen, and loads the calendar again after each
 * change of the choice. buildSelector() creates the lasting parts once, and showSelector() then
 * fills the list from the employees and the search text, so it needs buildSelector() to have run.
 * m_selectedEmployees keeps ids in the order they were chosen, and the handlers here make its
 * first entry the focused employee. Rows hold no state of their own: they are thrown away and
 * drawn again from these members.
 */
#include "features/tenant/staff_calendar/domain/planner_rules.h"
#include "features/tenant/staff_calendar/presentation/employee_calendar.h"
#include "features/tenant/staff_calendar/presentation/employee_selector_row.h"
#include "features/tenant/staff_calendar/presentation/planner_widgets.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/transparent_scroll_page.h"

#include <algorithm>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// Built when first shown: a fixed employee's planner never shows its selector.
void EmployeeCalendar::buildSelector()
{
    // The search field doubles as the sign that the selector is built, so later calls return here
    // and do not add a second layout.
    if (m_search)
        return;
    auto* selector = new QVBoxLayout(m_selector);
    selector->setContentsMargins(12, 12, 12, 12);
    selector->setSpacing(8);
    selector->addWidget(makeTokenLabel(QString(),
                                       {.role = TokenLabel::Role::Muted,
                                        .size = 11,
                                        .weight = QFont::Bold,
                                        .wrap = true,
                                        .name = u"selectorCaption"_s},
                                       m_selector));
    m_search = makeFormField({.name = u"employeeSearch"_s,
                              .config = {.label = u"Personel ara"_s, .prefixIcon = u"search"_s}},
                             m_selector);
    // Typing only redraws the list and loads nothing. Chosen employees that the search hides stay
    // chosen.
    connect(m_search, &AppTextField::changed, this, [this] { showSelector(); });
    selector->addWidget(m_search);
    auto* tools = new QHBoxLayout;
    auto* all = new TextButton(u"Listelenenleri seç"_s, TextButton::Tone::Accent, m_selector);
    all->setObjectName(u"selectListed"_s);
    // Adds the employees that match the search to those already chosen, skipping ids that are
    // present. Earlier choices keep their place, so an existing first choice stays focused.
    connect(all, &TextButton::clicked, this, [this] {
        for (const EmployeeModel& employee : std::as_const(m_employees)) {
            if (planner_rules::matchesSearch(m_search->text(), employee.fullName, employee.jobTitle)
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
    // The load still runs with nobody chosen. Without a focused employee, edit() then opens
    // nothing.
    connect(none, &TextButton::clicked, this, [this] {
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
    m_selectorList = new QWidget;
    m_selectorList->setObjectName(u"employeeList"_s);
    // The layout is attached to the list by its parent argument; showSelector() fetches it through
    // layout() and counts on it being a vertical box.
    new QVBoxLayout(m_selectorList);
    setTransparentScrollPage(scroll, m_selectorList);
    selector->addWidget(scroll);
    selector->addStretch(1);
}

// Draws the whole list again. The caption counts all employees of the planner, not just those the
// search leaves.
void EmployeeCalendar::showSelector()
{
    m_selector->findChild<TokenLabel*>(u"selectorCaption"_s)
        ->setText(u"PERSONELLER · "_s + QString::number(m_employees.size()));
    QLayout* rows = m_selectorList->layout();
    clearPlannerLayout(rows);
    int listed = 0;
    for (const EmployeeModel& employee : std::as_const(m_employees)) {
        if (!planner_rules::matchesSearch(m_search->text(), employee.fullName, employee.jobTitle))
            continue;
        ++listed;
        const bool selected = m_selectedEmployees.contains(employee.id);
        auto* row = new EmployeeSelectorRow(m_selectorList);
        // The id is copied into the handler, because m_employees can be replaced while the row
        // still exists.
        connect(row, &EmployeeSelectorRow::tapped, this,
                [this, id = employee.id] { toggleEmployee(id); });
        row->setObjectName(u"employeeRow-"_s + employee.id);
        if (selected) {
            // A plain widget subclass may not paint a style sheet background without this
            // attribute.
            row->setAttribute(Qt::WA_StyledBackground, true);
            QColor shade = velmoraTokens(this).accent;
            shade.setAlphaF(0.08f);
            // The object name limits the shade to the row itself, so its children do not take it
            // on. HexArgb keeps the 8 percent opacity, which the default colour name would lose.
            row->setStyleSheet(u"QWidget#%1 { background: %2; border-radius: 10px; }"_s.arg(
                row->objectName(), shade.name(QColor::HexArgb)));
        }
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(6, 4, 6, 4);
        auto* box = new QCheckBox(row);
        box->setObjectName(u"employeeCheck-"_s + employee.id);
        box->setChecked(selected);
        box->setAccessibleName(employee.fullName);
        // Listens to clicked, which setChecked() does not emit, so only a person's click toggles
        // the employee and drawing the row cannot start a load.
        connect(box, &QCheckBox::clicked, this, [this, id = employee.id] { toggleEmployee(id); });
        line->addWidget(box, 0, Qt::AlignTop);
        // The name in two lines at most and the title in one, cut with an ellipsis: the column
        // decides the rows' width, never a long name or title.
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        // Bold marks the focused employee. With nobody focused the comparison is false for each
        // row, so no name is bold.
        texts->addWidget(makeElidedLabel(
            employee.fullName,
            {.role = TokenLabel::Role::Primary,
             .size = 13,
             .weight = employee.id == m_focusedEmployee ? QFont::Bold : QFont::Normal,
             .name = u"employeeName"_s,
             .lines = 2},
            row));
        texts->addWidget(makeElidedLabel(
            employee.jobTitle,
            {.role = TokenLabel::Role::Muted, .size = 11.5, .name = u"employeeTitle"_s}, row));
        line->addLayout(texts, 1);
        rows->addWidget(row);
        row->show(); // counted in the list's height at once, not after the next event loop
    }
    // Covers both an empty employee list and a search without a match.
    if (listed == 0)
        rows->addWidget(makeTokenLabel(u"Personel bulunamadı."_s,
                                       {.role = TokenLabel::Role::Muted,
                                        .size = 13,
                                        .wrap = true,
                                        .name = u"noEmployeeFound"_s},
                                       m_selectorList));
    // The stretch takes the spare height, so a few rows stay together at the top.
    static_cast<QVBoxLayout*>(rows)->addStretch(1);
    fitSelectorList();
}

// Asks for as much height as the rows need plus 4 pixels, up to the scroll area's maximum: with a
// maximum of 300, rows of 196 give 200 and rows of 400 give 300, and the rest scrolls. Does
// nothing until the selector is built.
void EmployeeCalendar::fitSelectorList()
{
    if (!m_selectorList)
        return;
    auto* scroll = m_selector->findChild<QScrollArea*>(u"employeeScroll"_s);
    scroll->setMinimumHeight(
        std::min(m_selectorList->layout()->sizeHint().height() + 4, scroll->maximumHeight()));
}

// Reached from both the row and its check box. It changes the list of ids only; the box itself is
// not touched here.
void EmployeeCalendar::toggleEmployee(const QString& id)
{
    if (m_selectedEmployees.contains(id))
        m_selectedEmployees.removeAll(id);
    else
        m_selectedEmployees.append(id);
    // The focus follows the earliest remaining choice: choose A, then B, and A is focused; remove
    // A and it passes to B; remove B and nobody is focused.
    m_focusedEmployee =
        m_selectedEmployees.isEmpty() ? std::nullopt : std::optional(m_selectedEmployees.first());
    load(true); // the events go at once
}

} // namespace velmora
