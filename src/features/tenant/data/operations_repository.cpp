/*
 * Turns calls about service requests, announcements, bank accounts and summaries into HTTP
 * requests for one company, and the replies into typed futures. A call joins a resource root with
 * an id passed through pathSegment() where it needs one, lets scoped() add the company to the
 * query, and sends a JSON body built here from the caller's draft. The decode helpers then read
 * the reply as one object, a list or nothing. The calls share the client and the tenant id set in
 * the constructor and assign neither.
 */
#include "features/tenant/data/operations_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "features/tenant/data/response_decoding.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace decode = response_decoding;

// Roots of the resource paths. They carry no trailing slash because the calls add it with the id:
// kRequests with id 7 and the message suffix gives /operations/requests/7/messages.
const QString kRequests = u"/operations/requests"_s;
const QString kAnnouncements = u"/operations/announcements"_s;
const QString kBankAccounts = u"/operations/bank-accounts"_s;

// A property that is not named, or named blank, addresses every property.
QJsonValue propertyValue(const std::optional<QString>& propertyId)
{
    // An unset id and an empty one both give JSON null, so `property_id` is present in every body
    // built from it.
    if (!propertyId || propertyId->isEmpty())
        return QJsonValue(QJsonValue::Null);
    return *propertyId;
}

// Shared by create and update, so an edit sends the whole announcement and not just the changed
// fields.
QJsonObject announcementBody(const AnnouncementDraft& draft)
{
    QJsonObject body{
        {u"property_id"_s, propertyValue(draft.propertyId)},
        {u"title"_s, draft.title.trimmed()},
        {u"body"_s, draft.body.trimmed()},
        {u"category"_s, draft.category},
        {u"is_pinned"_s, draft.isPinned},
        {u"published_at"_s, json::instantText(draft.publishedAt)},
    };
    // Without an expiry the key is left out rather than sent as null, unlike `property_id` above.
    if (draft.expiresAt)
        body.insert(u"expires_at"_s, json::instantText(*draft.expiresAt));
    return body;
}

// The display order and the active flag come from the account's edit; a new account is sent
// at order 0 and without the flag.
QJsonObject bankBody(const BankAccountDraft& account, int displayOrder,
                     std::optional<bool> isActive)
{
    QJsonObject body{
        {u"property_id"_s, propertyValue(account.propertyId)},
        {u"bank_name"_s, account.bankName.trimmed()},
        {u"account_holder"_s, account.accountHolder.trimmed()},
        // Only the ends: inner spaces and letter case go as typed.
        {u"iban"_s, account.iban.trimmed()},
        {u"description"_s, json::trimmedOrNull(account.description)},
        {u"display_order"_s, displayOrder},
    };
    // Tests whether a flag was given, not its value: false is still sent as `is_active` false, and
    // only nullopt drops the key.
    if (isActive)
        body.insert(u"is_active"_s, *isActive);
    return body;
}

} // namespace

// Only a reference to the client is kept, so the client must outlive the repository.
OperationsRepository::OperationsRepository(ApiClient& client, QString tenantId)
    : m_client(client)
    , m_tenantId(std::move(tenantId))
{
}

// Takes the query by value, so the prepend changes this copy and not the caller's list. For tenant
// t1, the pairs unit_id=u1, status=open become tenant_id=t1, unit_id=u1, status=open.
QueryParams OperationsRepository::scoped(QueryParams own) const
{
    own.prepend({u"tenant_id"_s, m_tenantId});
    return own;
}

QFuture<QList<ServiceRequestModel>>
OperationsRepository::listRequests(const RequestListFilter& filter)
{
    QueryParams query;
    // An unset filter adds no key, but a set one is sent even when its string is empty.
    if (filter.unitId)
        query.append({u"unit_id"_s, *filter.unitId});
    if (filter.status)
        query.append({u"status"_s, *filter.status});
    query.append({u"only_open"_s, queryFlag(filter.onlyOpen)});
    return decode::listOf<ServiceRequestModel>(m_client.get(kRequests, scoped(query)));
}

QFuture<ServiceRequestModel> OperationsRepository::getRequest(const QString& id)
{
    return decode::objectOf<ServiceRequestModel>(
        m_client.get(kRequests + u'/' + pathSegment(id), scoped()));
}

QFuture<ServiceRequestModel> OperationsRepository::updateRequest(const QString& id,
                                                                 const RequestUpdate& update)
{
    QJsonObject body{{u"status"_s, update.status}};
    // An unset note and one of spaces only both end up empty here, and the body then holds just
    // the status.
    const QString note = update.resolutionNote.value_or(QString()).trimmed();
    if (!note.isEmpty())
        body.insert(u"resolution_note"_s, note);
    return decode::objectOf<ServiceRequestModel>(
        m_client.patch(kRequests + u'/' + pathSegment(id), body, scoped()));
}

QFuture<void> OperationsRepository::addRequestMessage(const QString& id,
                                                      const RequestMessageDraft& message)
{
    // The future carries no value, so the stored message is not handed back to the caller.
    return decode::nothing(m_client.post(
        kRequests + u'/' + pathSegment(id) + u"/messages",
        QJsonObject{{u"body"_s, message.body.trimmed()}, {u"is_internal"_s, message.isInternal}},
        scoped()));
}

QFuture<QList<AnnouncementModel>> OperationsRepository::listAnnouncements(bool onlyActive,
                                                                          bool archived)
{
    return decode::listOf<AnnouncementModel>(m_client.get(
        kAnnouncements,
        scoped({{u"only_active"_s, queryFlag(onlyActive)}, {u"archived"_s, queryFlag(archived)}})));
}

QFuture<AnnouncementModel> OperationsRepository::createAnnouncement(const AnnouncementDraft& draft)
{
    return decode::objectOf<AnnouncementModel>(
        m_client.post(kAnnouncements, announcementBody(draft), scoped()));
}

QFuture<AnnouncementModel> OperationsRepository::updateAnnouncement(const QString& id,
                                                                    const AnnouncementDraft& draft)
{
    return decode::objectOf<AnnouncementModel>(
        m_client.patch(kAnnouncements + u'/' + pathSegment(id), announcementBody(draft), scoped()));
}

QFuture<void> OperationsRepository::deleteAnnouncement(const QString& id)
{
    // Undefined fills the body argument, which comes before the query.
    return decode::nothing(m_client.deleteResource(kAnnouncements + u'/' + pathSegment(id),
                                                   QJsonValue::Undefined, scoped()));
}

QFuture<AnnouncementModel> OperationsRepository::restoreAnnouncement(const QString& id)
{
    return decode::objectOf<AnnouncementModel>(m_client.post(
        kAnnouncements + u'/' + pathSegment(id) + u"/restore", QJsonValue::Undefined, scoped()));
}

QFuture<QList<BankAccountModel>> OperationsRepository::listBankAccounts()
{
    return decode::listOf<BankAccountModel>(m_client.get(kBankAccounts, scoped()));
}

QFuture<BankAccountModel> OperationsRepository::createBankAccount(const BankAccountDraft& draft)
{
    return decode::objectOf<BankAccountModel>(
        m_client.post(kBankAccounts, bankBody(draft, 0, std::nullopt), scoped()));
}

QFuture<BankAccountModel> OperationsRepository::updateBankAccount(const QString& id,
                                                                  const BankAccountEdit& edit)
{
    // The display order goes out on every edit along with the account's texts, so the edit must
    // hold the current values and not just the changed ones.
    return decode::objectOf<BankAccountModel>(
        m_client.patch(kBankAccounts + u'/' + pathSegment(id),
                       bankBody(edit.account, edit.displayOrder, edit.isActive), scoped()));
}

QFuture<void> OperationsRepository::deleteBankAccount(const QString& id)
{
    return decode::nothing(m_client.deleteResource(kBankAccounts + u'/' + pathSegment(id),
                                                   QJsonValue::Undefined, scoped()));
}

QFuture<CashbookSummaryModel> OperationsRepository::cashbookSummary()
{
    // Takes no period or other filter from the caller; scoped() adds the company.
    return decode::objectOf<CashbookSummaryModel>(
        m_client.get(u"/operations/cashbook/summary"_s, scoped()));
}

QFuture<OperationsSummaryModel> OperationsRepository::summary()
{
    return decode::objectOf<OperationsSummaryModel>(
        m_client.get(u"/operations/summary"_s, scoped()));
}

} // namespace velmora
