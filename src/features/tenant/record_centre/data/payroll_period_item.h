#pragma once

#include <QJsonObject>
#include <QString>

namespace velmora {

// One operational payroll period of the company: a month's employee lines moving from draft
// through approval to payment (or void). The record centre only counts the lines.
struct PayrollPeriodItem {
    QString id;
    int year = 0;
    int month = 0;           // 1 to 12; another number is kept and shown as it is
    QString status;          // "DRAFT", "APPROVED", "PAID" or "VOID"
    qsizetype lineCount = 0; // a missing or null list counts none

    bool isDraft() const { return status == u"DRAFT"; }
    bool isApproved() const { return status == u"APPROVED"; }

    static PayrollPeriodItem fromJson(const QJsonObject& json);
};

} // namespace velmora
