#pragma once

#include "core/money/money.h"

#include <QJsonObject>

namespace velmora {

// The open receivables of one layer (the units' dues, or the company's service invoices) by how
// long they are past due. The total is the service's, not a sum made here.
struct FinanceAgingModel {
    Money notDue;
    Money overdue1To30;
    Money overdue31To60;
    Money overdue61To90;
    Money overdueOver90;
    Money total;
    // Open records; absent or null reads 0, a value that is no whole number fails the record.
    int recordCount = 0;

    static FinanceAgingModel fromJson(const QJsonObject& json);
};

} // namespace velmora
