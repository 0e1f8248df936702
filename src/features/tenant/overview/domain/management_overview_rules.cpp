/*
 * Turns plain numbers and codes into what the overview displays: to-do entries, a column layout
 * and Turkish labels. The functions depend on their arguments alone and keep no state that changes
 * between calls. The page and the card grid can therefore call them on every refresh or resize.
 */
#include "features/tenant/overview/domain/management_overview_rules.h"

#include "features/tenant/workspace/domain/tenant_destinations.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace velmora {

// Each check appends at most one entry, so the order of the checks is the order on screen. Counts
// and the overdue sum add an entry when above zero, the bank accounts when there are none: default
// figures therefore give exactly one entry, the missing IBAN.
QList<OverviewTodo> overviewTodos(const OverviewTodoFigures& figures)
{
    QList<OverviewTodo> todos;
    if (figures.pendingPaymentCount > 0)
        todos.append({u"fact_check"_s,
                      QString::number(figures.pendingPaymentCount) + u" ödeme bildirimi bekliyor",
                      u"Dekontları inceleyip onaylayın."_s, TenantDestinations::PropertyHub});
    if (figures.urgentRequestCount > 0)
        todos.append({u"priority_high"_s,
                      QString::number(figures.urgentRequestCount) + u" acil talep var",
                      u"Sakinler acil olarak işaretledi."_s, TenantDestinations::ServiceRequests});
    if (figures.openRequestCount > 0)
        todos.append({u"support_agent"_s,
                      QString::number(figures.openRequestCount) + u" açık talep",
                      u"Yanıtlanmayı bekliyor."_s, TenantDestinations::ServiceRequests});
    if (figures.overdueAmount > Money())
        todos.append({u"event_busy"_s,
                      figures.overdueAmount.toCompactDisplayText() + u" vadesi geçmiş borç",
                      u"Tahsilat listesinden takip edin."_s, TenantDestinations::PropertyHub});
    if (figures.bankAccountCount == 0)
        todos.append({u"account_balance"_s, u"Henüz IBAN tanımlamadınız"_s,
                      u"Sakinlerin ödeme yapabilmesi için IBAN ekleyin."_s,
                      TenantDestinations::BankAccounts});
    return todos;
}

OverviewCardColumns overviewCardColumns(qreal availableWidth)
{
    // Has to equal OverviewFigures::kGap, which places the cards.
    constexpr qreal kGap = 12;
    const int columns = availableWidth >= 1080  ? 6
                        : availableWidth >= 700 ? 3
                        : availableWidth >= 440 ? 2
                                                : 1;
    // The gaps come off before the division: 1080 gives (1080 - 60) / 6 = 170 per card, 700 gives
    // (700 - 24) / 3, about 225.33.
    return {columns, (availableWidth - (columns - 1) * kGap) / columns};
}

QString collectionsCardLabel(int month, int year)
{
    return QStringLiteral("%1.%2 tahsilatı").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

QString announcementCategoryLabel(const QString& category)
{
    static const QHash<QString, QString> labels = {
        {u"GENERAL"_s, u"Genel"_s},  {u"MAINTENANCE"_s, u"Bakım / arıza"_s},
        {u"FINANCE"_s, u"Finans"_s}, {u"MEETING"_s, u"Toplantı"_s},
        {u"URGENT"_s, u"Acil"_s},
    };
    // The match is exact, so "general" comes back as it is rather than as "Genel".
    return labels.value(category, category);
}

} // namespace velmora
