#pragma once

#include "features/tenant/dues/data/unit_balance_model.h"
#include "features/tenant/overview/domain/management_overview_rules.h"
#include "features/tenant/site_operations/data/announcement_model.h"

#include <QAbstractButton>
#include <QWidget>

namespace velmora {

// A to-do entry of the overview: its icon in the accent colour, the title in bold, the hint
// below and a chevron; a click (or Enter, Space) goes to the entry's destination.
class OverviewTodoRow final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OverviewTodoRow)

public:
    explicit OverviewTodoRow(const OverviewTodo& todo, QWidget* parent = nullptr);

    const OverviewTodo& todo() const { return m_todo; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    OverviewTodo m_todo;
};

// A unit with a debt: its number on a round accent badge, property and block, who lives there,
// and the balance (with the overdue part when there is one).
QWidget* debtorRow(const UnitBalanceModel& unit, QWidget* parent = nullptr);

// A published announcement: a pin for a pinned one, else a campaign icon, the title, and the
// category with the day it was published.
QWidget* announcementRow(const AnnouncementModel& announcement, QWidget* parent = nullptr);

} // namespace velmora
