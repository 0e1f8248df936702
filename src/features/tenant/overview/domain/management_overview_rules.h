#pragma once

#include "core/money/money.h"

#include <QList>
#include <QString>

namespace velmora {

// One entry of the overview's to-do list: what needs attention and the destination that deals
// with it.
struct OverviewTodo {
    QString icon; // a Material icon name
    QString title;
    QString hint;
    int destination = 0;

    bool operator==(const OverviewTodo&) const = default;
};

// The figures the to-do list is derived from.
struct OverviewTodoFigures {
    int pendingPaymentCount = 0;
    int urgentRequestCount = 0;
    int openRequestCount = 0;
    Money overdueAmount;
    int bankAccountCount = 0;
};

// The to-do list, in its fixed order; rebuilt from the figures on every showing.
QList<OverviewTodo> overviewTodos(const OverviewTodoFigures& figures);

// How the figure cards stand in `availableWidth`: 6 columns from 1080 logical pixels, 3 from
// 700, 2 from 440, else 1, each card as wide as its share with 12 pixels between them.
struct OverviewCardColumns {
    int columns = 1;
    qreal cardWidth = 0;
};
OverviewCardColumns overviewCardColumns(qreal availableWidth);

// The label of this month's collections card: "03.2026 tahsilatı".
QString collectionsCardLabel(int month, int year);

// The Turkish name of an announcement category; other values as they came.
QString announcementCategoryLabel(const QString& category);

} // namespace velmora
