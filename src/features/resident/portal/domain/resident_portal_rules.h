#pragma once

#include "core/money/money.h"
#include "features/resident/portal/data/resident_overview_model.h"
#include "features/resident/portal/data/resident_unit_model.h"
#include "features/tenant/dues/data/unit_statement_model.h"
#include "features/tenant/payments/data/open_charge_model.h"
#include "features/tenant/site_operations/data/bank_account_model.h"
#include "shared/format/status_tone.h"

#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>

// What the resident portal's overview, announcements, building information and statement say,
// as pure functions of the records they show.
namespace velmora::resident_portal_rules {

// "Lale Bahçesi Sitesi · A Blok · No 5".
QString unitTitle(const ResidentUnitModel& unit);
// The frame's subtitle: the first unit's relation as it came, else "Sakin".
QString frameSubtitle(const ResidentOverviewModel& overview);
// The user's name in the frame: the overview's display name, else the session's.
QString userName(const ResidentOverviewModel& overview, const QString& sessionName);

// "Merhaba, Mehmet Demir".
QString greeting(const ResidentOverviewModel& overview);
// The first unit's title and relation, else that the resident is linked to no unit.
QString overviewSubtitle(const ResidentOverviewModel& overview);
// "Güncel bakiyeniz" for one unit, else "2 bölüm için toplam bakiye".
QString balanceTitle(qsizetype unitCount);
QString paymentShortcutSubtitle(int pendingPayments);
QString announcementShortcutSubtitle(int activeAnnouncements);
QString requestShortcutSubtitle(int openRequests);

// The balance card: what the amount means, and the chip below it.
QString balanceCaption(Money balance);
struct BalanceChip {
    QString text;
    StatusTone tone = StatusTone::neutral;
    QString icon; // a Material icon name
};
// The overdue amount when there is one; else the next due date of a debt; else none.
std::optional<BalanceChip> balanceChip(Money balance, Money overdue,
                                       const std::optional<QDateTime>& nextDue);

// An announcement's category as the resident reads it, and its chip's tone.
QString announcementCategoryLabel(const QString& category);
StatusTone announcementCategoryTone(const QString& category);

// One row of an information card: a label and its value.
struct InformationEntry {
    QString label;
    QString value;

    bool operator==(const InformationEntry&) const = default;
};
// A unit's card of the building information.
QList<InformationEntry> unitInformation(const ResidentUnitModel& unit);
// The accounts to pay to: one row per account, in order, the bank's name with the IBAN (two
// accounts at one bank are two rows).
QList<InformationEntry> bankInformation(const QList<BankAccountModel>& accounts);

// The statement's balance card title: "Lale Bahçesi Sitesi · A Blok · No 5".
QString statementTitle(const UnitStatementModel& statement);
// "Son ödeme 10.12.2026 · ₺200,00 ödendi", the paid part only when something was paid.
QString openChargeDueLine(const OpenChargeModel& charge);
// A movement that lowers the balance (drawn down-left in the credit green).
bool lowersBalance(Money amount);

} // namespace velmora::resident_portal_rules
