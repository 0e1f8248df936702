#pragma once

#include "core/money/money.h"

#include <optional>
#include <QByteArray>
#include <QDate>
#include <QString>

namespace velmora {

// The steps of a payroll period after its draft; each is the last segment of its path.
enum class PayrollAction { Approve, MarkPaid, Void };

// One employee's figures in a payroll period, each as the user entered it: nothing is computed
// from another figure.
struct PayrollLine {
    QString employeeId = {};
    Money grossSalary = {};
    Money overtime = {};
    Money bonus = {};
    Money employeeSsi = {};
    Money incomeTax = {};
    Money stampTax = {};
    Money otherDeductions = {};
    Money netPay = {};
    Money employerSsi = {};
    Money employerCost = {};
};

// A decision as typed; the repository trims the texts and sends blank participants as null.
struct DecisionDraft {
    QString decisionNumber = {};
    QString title = {};
    QString body = {};
    QString participants = {};
    // Today for a new decision, the decision's own day for an edit.
    QDate decidedOn = {};
};

// A file for the archive. The title is as typed; the repository trims it.
struct DocumentUpload {
    QByteArray bytes = {};
    QString fileName = {};
    QString title = {};
    QString category = {}; // the category's wire value
    QDate documentDate = {};
};

} // namespace velmora
