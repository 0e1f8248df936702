/*
 * Words the portal's balances, units, announcements, charges and bank accounts for the resident.
 * The functions work on the records passed in and keep nothing between calls. Amounts follow one
 * sign rule: above zero is a debt, below zero a credit. Texts about "the" unit take the first in
 * the list, after checking that there is one.
 */
#include "features/resident/portal/domain/resident_portal_rules.h"

#include "shared/format/balance_label.h"
#include "shared/format/date_formats.h"
#include "shared/format/wire_labels.h"

#include <array>

using namespace Qt::StringLiterals;

namespace velmora::resident_portal_rules {

namespace {

// Pairs of wire value and Turkish label, which announcementCategoryLabel() searches.
constexpr std::array kResidentAnnouncementCategories{
    WireLabel{u"GENERAL", u"Genel"},  WireLabel{u"MAINTENANCE", u"Bakım / arıza"},
    WireLabel{u"FINANCE", u"Finans"}, WireLabel{u"MEETING", u"Toplantı"},
    WireLabel{u"URGENT", u"Acil"},
};

} // namespace

QString unitTitle(const ResidentUnitModel& unit)
{
    return unit.propertyName + u" · " + unit.label();
}

QString frameSubtitle(const ResidentOverviewModel& overview)
{
    // The emptiness check must come first, because first() requires a list with at least one unit.
    return overview.units.isEmpty() ? u"Sakin"_s : overview.units.first().relation;
}

QString userName(const ResidentOverviewModel& overview, const QString& sessionName)
{
    return overview.displayName.isEmpty() ? sessionName : overview.displayName;
}

QString greeting(const ResidentOverviewModel& overview)
{
    return u"Merhaba, "_s + overview.displayName;
}

QString overviewSubtitle(const ResidentOverviewModel& overview)
{
    if (overview.units.isEmpty())
        return u"Henüz bir bağımsız bölüme bağlı görünmüyorsunuz."_s;
    const ResidentUnitModel& first = overview.units.first();
    return unitTitle(first) + u" · " + first.relation;
}

// Any count other than 1 takes the counted wording, so 2 gives "2 bölüm için toplam bakiye".
QString balanceTitle(qsizetype unitCount)
{
    return unitCount == 1 ? u"Güncel bakiyeniz"_s
                          : QString::number(unitCount) + u" bölüm için toplam bakiye";
}

QString paymentShortcutSubtitle(int pendingPayments)
{
    // Zero pending declarations show the invitation to pay instead of a count.
    return pendingPayments < 1 ? u"IBAN ile öde, dekont yükle"_s
                               : QString::number(pendingPayments) + u" bildirim incelemede";
}

QString announcementShortcutSubtitle(int activeAnnouncements)
{
    return QString::number(activeAnnouncements) + u" aktif duyuru";
}

QString requestShortcutSubtitle(int openRequests)
{
    return QString::number(openRequests) + u" açık talep";
}

// With 250 the caption speaks of a debt, with 0 of none, and with -250 of a credit against future
// dues.
QString balanceCaption(Money balance)
{
    if (balance.sign() > 0)
        return u"Ödenmesi gereken güncel borcunuz"_s;
    if (balance.isZero())
        return u"Borcunuz bulunmuyor, teşekkürler"_s;
    return u"Gelecek aidatlardan düşülecek alacağınız"_s;
}

std::optional<BalanceChip> balanceChip(Money balance, Money overdue,
                                       const std::optional<QDateTime>& nextDue)
{
    // Overdue money is tested before the due date, so a resident with 300 overdue and a coming due
    // date sees only the overdue chip.
    if (overdue.sign() > 0)
        return BalanceChip{overdue.toDisplayText() + u" vadesi geçmiş", StatusTone::danger,
                           u"event_busy"_s};
    // A due date alone is not enough: with a zero or credit balance nothing is left to pay, and no
    // chip appears.
    if (nextDue && balance.sign() > 0)
        return BalanceChip{u"Son ödeme "_s + formatDay(nextDue), StatusTone::warning, u"event"_s};
    return std::nullopt;
}

QString announcementCategoryLabel(const QString& category)
{
    return wire_labels::labelOrValue(kResidentAnnouncementCategories, category);
}

StatusTone announcementCategoryTone(const QString& category)
{
    // The comparison is exact and case-sensitive; a category other than "URGENT" gets the neutral
    // tone.
    return category == u"URGENT" ? StatusTone::danger : StatusTone::neutral;
}

QList<InformationEntry> unitInformation(const ResidentUnitModel& unit)
{
    // The dash stands in only for a missing address. An address that is present but empty is
    // passed on as it is.
    QList<InformationEntry> entries{
        {u"Sıfatınız"_s, unit.relation},
        {u"Adres"_s, unit.propertyAddress.value_or(u"—"_s)},
        {u"Güncel bakiye"_s, balanceLabel(unit.balance)},
    };
    // The due date row exists only when the unit has one, so a card has three or four rows.
    if (unit.nextDueAt)
        entries.append({u"Yaklaşan vade"_s, formatDay(unit.nextDueAt)});
    return entries;
}

QList<InformationEntry> bankInformation(const QList<BankAccountModel>& accounts)
{
    QList<InformationEntry> entries;
    for (const BankAccountModel& account : accounts)
        entries.append({account.bankName, account.formattedIban()});
    return entries;
}

QString statementTitle(const UnitStatementModel& statement)
{
    return statement.propertyName + u" · " + statement.blockName + u" · No " + statement.unitNumber;
}

QString openChargeDueLine(const OpenChargeModel& charge)
{
    QString line = u"Son ödeme "_s + formatDay(charge.dueAt);
    // A charge with nothing paid yet ends after its due date.
    if (charge.paidAmount.sign() > 0)
        line += u" · " + charge.paidAmount.toDisplayText() + u" ödendi";
    return line;
}

bool lowersBalance(Money amount)
{
    // Strictly below zero: -150 lowers the balance, 0 does not.
    return amount.sign() < 0;
}

} // namespace velmora::resident_portal_rules
