#pragma once

#include "core/money/money.h"
#include "features/resident/portal/data/resident_unit_model.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "features/tenant/site_operations/data/bank_account_model.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// The resident and everything the portal shows before a page loads data of its own. A
// default-made one is the empty overview shown until the first load succeeds.
struct ResidentOverviewModel {
    QString tenantId;
    QString displayName;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    QList<ResidentUnitModel> units;
    Money totalBalance; // positive is debt, negative is credit
    Money totalOverdue;
    int openRequestCount = 0;
    int activeAnnouncementCount = 0;
    int pendingPaymentCount = 0;
    QList<BankAccountModel> bankAccounts;
    QList<AnnouncementModel> latestAnnouncements;

    static ResidentOverviewModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
