#pragma once

#include "core/money/money.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// The payment state of one unit of a run's details, as the history shows it.
enum class ChargeLineState { Reversed, Paid, Partial, Unpaid };

// One unit's charge in a run's details.
struct ChargeRunDetailLine {
    QString blockName;
    QString unitNumber;
    Money amount;
    Money paidAmount;
    Money openAmount;
    bool reversed = false;

    // Reversed whatever its amounts, else paid when nothing is open, partial when some is paid.
    ChargeLineState state() const;
    // Lenient: an amount that does not read is 0; `reversed` only when it is the JSON true.
    static ChargeRunDetailLine fromJson(const QJsonObject& json);
};

// A run's details as the history reads them: its `lines`, in the order sent. A missing list
// reads as none; the other keys are not read.
struct ChargeRunDetails {
    QList<ChargeRunDetailLine> lines;

    static ChargeRunDetails fromJson(const QJsonObject& json);
};

} // namespace velmora
