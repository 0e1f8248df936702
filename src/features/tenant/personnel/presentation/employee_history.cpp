/*
 * Shows one employee's costs and leaves from a single combined load. The first showEvent, the
 * owner or the retry button leads to read(), which starts the load and redraws; the callback given
 * to m_load redraws too. show() empties the column and rebuilds it from the state m_load is in, so
 * its widgets last until the next redraw and must not be kept elsewhere.
 */
#include "features/tenant/personnel/presentation/employee_history.h"

#include "core/async/futures.h"
#include "features/tenant/personnel/domain/employee_file_rules.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// Nothing is requested here, and the column stays empty until the first redraw. The zone is kept
// for the detail line of the cost rows.
EmployeeHistory::EmployeeHistory(CompanyOperationsRepository repository, QString employeeId,
                                 QTimeZone zone, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_employeeId(std::move(employeeId))
    , m_zone(std::move(zone))
    , m_load(this, [this] { show(); })
    , m_column(new QVBoxLayout(this))
{
    setObjectName(u"employeeHistory"_s);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(10);
}

// Qt sends a show event every time the widget reappears, so m_started keeps later ones from
// loading again. The flag marks a read that was started, not one that succeeded: after a failure,
// hiding and showing the widget leaves the error in place.
void EmployeeHistory::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_started)
        read();
}

// Does not look at m_started, so every call loads again. Setting the flag here, and not in
// showEvent, is what lets an early call by the owner replace the read on first show.
void EmployeeHistory::read()
{
    m_started = true;
    // Both requests are made before either answer is waited for. They are passed in the order of
    // the fields of Records, costs and then leaves.
    m_load.start(joinInto<Records>(m_repository.employeeCosts(m_employeeId),
                                   m_repository.employeeLeaves(m_employeeId)));
    // Draws the state that start() has left at once, without waiting for the callback.
    show();
}

// Hides QWidget::show() inside this class: a bare show() here redraws the column and does not make
// the widget visible.
void EmployeeHistory::show()
{
    // takeAt() gives null once the column is empty, which ends the loop. Deleting a layout item
    // leaves its widget alive, so the widget is deleted first; for a spacer widget() is null and
    // that delete does nothing.
    while (QLayoutItem* item = m_column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_load.isLoading()) {
        auto* bar = new IndeterminateBar(4, this);
        bar->setObjectName(u"employeeHistoryProgress"_s);
        m_column->addWidget(bar);
        return;
    }
    // Tested before the data, so an error takes the place of both lists even if the load can still
    // show some.
    if (m_load.error()) {
        auto* error = new TenantErrorText(m_load.error(), this);
        error->setObjectName(u"employeeHistoryError"_s);
        m_column->addWidget(error);
        auto* retry = new TextButton(u"Tekrar dene"_s, TextButton::Tone::Accent, this);
        retry->setObjectName(u"employeeHistoryRetry"_s);
        retry->setIconName(u"refresh"_s);
        connect(retry, &TextButton::clicked, this, &EmployeeHistory::read);
        m_column->addWidget(retry, 0, Qt::AlignLeft);
        return;
    }
    // With no loading, no error and no data to show, the column stays empty.
    if (!m_load.showsData())
        return;

    const Records& records = m_load.value();
    TokenLabel* costs = makeTokenLabel(
        u"Maliyet geçmişi"_s,
        {.role = TokenLabel::Role::Primary, .size = 18, .weight = QFont::Bold, .wrap = true}, this);
    costs->setObjectName(u"employeeCostHeading"_s);
    m_column->addWidget(costs);
    if (records.costs.isEmpty())
        m_column->addWidget(makeTokenLabel(u"Henüz maliyet kaydı yok."_s,
                                           {.role = TokenLabel::Role::Secondary,
                                            .size = 14,
                                            .weight = QFont::Normal,
                                            .wrap = true},
                                           this));
    // Rows keep the order of the list; nothing is sorted here.
    for (const EmployeeCostModel& cost : records.costs)
        m_column->addWidget(costRow(cost));

    // This spacer is the item without a widget that the clearing loop above has to cope with.
    m_column->addSpacing(8);
    TokenLabel* leaves = makeTokenLabel(
        u"Resmi izin kayıtları"_s,
        {.role = TokenLabel::Role::Primary, .size = 18, .weight = QFont::Bold, .wrap = true}, this);
    leaves->setObjectName(u"employeeLeaveHeading"_s);
    m_column->addWidget(leaves);
    if (records.leaves.isEmpty())
        m_column->addWidget(makeTokenLabel(u"Henüz izin kaydı yok."_s,
                                           {.role = TokenLabel::Role::Secondary,
                                            .size = 14,
                                            .weight = QFont::Normal,
                                            .wrap = true},
                                           this));
    for (const EmployeeLeaveModel& leave : records.leaves) {
        TokenLabel* line = makeTokenLabel(
            employee_file_rules::leaveHistoryLine(leave),
            {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::Normal, .wrap = true},
            this);
        line->setObjectName(u"employeeLeaveRow"_s);
        m_column->addWidget(line);
    }
}

// The row is a child of this widget, but the caller has to add it to the column: the clearing loop
// finds only what the layout holds.
QWidget* EmployeeHistory::costRow(const EmployeeCostModel& cost)
{
    auto* row = new QWidget(this);
    row->setObjectName(u"employeeCostRow"_s);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(12);
    line->addWidget(new MaterialIconView(u"payments"_s, 22, TokenLabel::Role::Accent, row), 0,
                    Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    TokenLabel* title = makeTokenLabel(
        employee_file_rules::costHistoryTitle(cost),
        {.role = TokenLabel::Role::Primary, .size = 15, .weight = QFont::DemiBold, .wrap = true},
        row);
    title->setObjectName(u"employeeCostTitle"_s);
    texts->addWidget(title);
    TokenLabel* details = makeTokenLabel(
        employee_file_rules::costHistoryDetails(cost, m_zone),
        {.role = TokenLabel::Role::Secondary, .size = 13, .weight = QFont::Normal, .wrap = true},
        row);
    details->setObjectName(u"employeeCostDetails"_s);
    texts->addWidget(details);
    line->addLayout(texts, 1);
    // Taken from the labels themselves, so what a screen reader says matches the text on show.
    row->setAccessibleName(title->text());
    row->setAccessibleDescription(details->text());
    return row;
}

} // namespace velmora

#include "moc_employee_history.cpp"
