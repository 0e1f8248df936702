#pragma once

#include "core/money/money.h"
#include "features/super_admin/tenants/data/console_enums.h"

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A payment an administrator recorded by hand.
struct ManualPaymentRecordModel {
    Money amountTl;
    SaleCurrency currency;
    QString period;
    QString paymentType = QStringLiteral("SUBSCRIPTION");
    QString description;
    QString paidAt; // as delivered
    std::optional<QString> installmentItemId;

    // A part payment: the description or the period says "kısmi" in any case, Turkish casing
    // included ("KISMİ"). Worked out as the record is read (on a worker for a long history),
    // not at each look: a company's history of fifty thousand payments took the UI thread
    // 30 ms to sort into its rows' kinds.
    bool partial = false;
    bool isPartial() const { return partial; }

    static ManualPaymentRecordModel fromJson(const QJsonObject& json);
};

} // namespace velmora
