/*
 * Turns each operation on a company's requests, announcements, bank accounts and summaries into
 * one HTTP call. A method builds the path and, where needed, a body, lets m_scope.query() complete
 * the query, sends it through the scope's client and passes the future to a decoder for a list, an
 * object or nothing. Calls return at once, and the result or failure arrives in the future. The
 * repository keeps no results, so after a change the caller uses the returned record or asks
 * again.
 */
#include "features/tenant/site_operations/data/operations_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace decode = response_decoding;

// Collection paths; a single record is addressed by adding a slash and the id, which goes through
// pathSegment() first.
const QString kRequests = u"/operations/requests"_s;
const QString kAnnouncements = u"/operations/announcements"_s;
const QString kBankAccounts = u"/operations/bank-accounts"_s;

// A property that is not named, or named blank, addresses every property.
QJsonValue propertyValue(const std::optional<QString>& propertyId)
{
    // The key stays in the body with an explicit JSON null, so the service is told "every
    // property" and does not have to infer it from a missing key.
    if (!propertyId || propertyId->isEmpty())
        return QJsonValue(QJsonValue::Null);
    return *propertyId;
}

// Creating and updating share this body, so an update sends the draft's fields whether they
// changed or not. Title and body are trimmed, while the category goes exactly as given.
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
    // This tests whether a flag was given, not whether it is true: an edit with isActive false
    // still sends "is_active": false, and only std::nullopt leaves the key out.
    if (isActive)
        body.insert(u"is_active"_s, *isActive);
    return body;
}

} // namespace

OperationsRepository::OperationsRepository(CompanyScope scope, Clock clock)
    : m_scope(std::move(scope))
    , m_clock(std::move(clock))
{
}

QFuture<QList<ServiceRequestModel>>
OperationsRepository::listRequests(const RequestListFilter& filter)
{
    // The optionals are tested for presence only, so one holding an empty string is still sent. A
    // default filter adds just only_open, here with the flag for false, to what the scope's query
    // brings along.
    QueryParams query;
    if (filter.unitId)
        query.append({u"unit_id"_s, *filter.unitId});
    if (filter.status)
        query.append({u"status"_s, *filter.status});
    query.append({u"only_open"_s, queryFlag(filter.onlyOpen)});
    // nowOf() is evaluated when the call is made, not when the answer arrives, so all records of
    // one answer share the same fallback time.
    return decode::listOf<ServiceRequestModel>(m_scope.client->get(kRequests, m_scope.query(query)),
                                               nowOf(m_clock));
}

QFuture<ServiceRequestModel> OperationsRepository::getRequest(const QString& id)
{
    return decode::objectOf<ServiceRequestModel>(
        m_scope.client->get(kRequests + u'/' + pathSegment(id), m_scope.query()), nowOf(m_clock));
}

QFuture<ServiceRequestModel> OperationsRepository::updateRequest(const QString& id,
                                                                 const RequestUpdate& update)
{
    QJsonObject body{{u"status"_s, update.status}};
    // An unset note and one of spaces both end up empty here and send the status alone, while "
    // done " is sent as "done".
    const QString note = update.resolutionNote.value_or(QString()).trimmed();
    if (!note.isEmpty())
        body.insert(u"resolution_note"_s, note);
    return decode::objectOf<ServiceRequestModel>(
        m_scope.client->patch(kRequests + u'/' + pathSegment(id), body, m_scope.query()),
        nowOf(m_clock));
}

// The future tells only success or failure; to show the conversation with the new message, the
// caller has to fetch the request again.
QFuture<void> OperationsRepository::addRequestMessage(const QString& id,
                                                      const RequestMessageDraft& message)
{
    return decode::nothing(m_scope.client->post(
        kRequests + u'/' + pathSegment(id) + u"/messages",
        QJsonObject{{u"body"_s, message.body.trimmed()}, {u"is_internal"_s, message.isInternal}},
        m_scope.query()));
}

// Both flags go out in every call, also when false, and independently of each other.
QFuture<QList<AnnouncementModel>> OperationsRepository::listAnnouncements(bool onlyActive,
                                                                          bool archived)
{
    return decode::listOf<AnnouncementModel>(
        m_scope.client->get(kAnnouncements,
                            m_scope.query({{u"only_active"_s, queryFlag(onlyActive)},
                                           {u"archived"_s, queryFlag(archived)}})),
        nowOf(m_clock));
}

QFuture<AnnouncementModel> OperationsRepository::createAnnouncement(const AnnouncementDraft& draft)
{
    return decode::objectOf<AnnouncementModel>(
        m_scope.client->post(kAnnouncements, announcementBody(draft), m_scope.query()),
        nowOf(m_clock));
}

// The id travels in the path only, as the body is the same one that creation sends.
QFuture<AnnouncementModel> OperationsRepository::updateAnnouncement(const QString& id,
                                                                    const AnnouncementDraft& draft)
{
    return decode::objectOf<AnnouncementModel>(
        m_scope.client->patch(kAnnouncements + u'/' + pathSegment(id), announcementBody(draft),
                              m_scope.query()),
        nowOf(m_clock));
}

QFuture<void> OperationsRepository::deleteAnnouncement(const QString& id)
{
    // QJsonValue::Undefined stands for no value at all, unlike Null, which would be a JSON value
    // in its own right.
    return decode::nothing(m_scope.client->deleteResource(kAnnouncements + u'/' + pathSegment(id),
                                                          QJsonValue::Undefined, m_scope.query()));
}

QFuture<AnnouncementModel> OperationsRepository::restoreAnnouncement(const QString& id)
{
    // Unlike deletion, restoring decodes the answer, so the caller gets the restored announcement
    // without another request.
    return decode::objectOf<AnnouncementModel>(
        m_scope.client->post(kAnnouncements + u'/' + pathSegment(id) + u"/restore",
                             QJsonValue::Undefined, m_scope.query()),
        nowOf(m_clock));
}

QFuture<QList<BankAccountModel>> OperationsRepository::listBankAccounts()
{
    // No time is passed, here or in the other bank account calls: BankAccountModel::fromJson takes
    // the JSON alone, having no instant to fill in.
    return decode::listOf<BankAccountModel>(m_scope.client->get(kBankAccounts, m_scope.query()));
}

QFuture<BankAccountModel> OperationsRepository::createBankAccount(const BankAccountDraft& draft)
{
    return decode::objectOf<BankAccountModel>(
        m_scope.client->post(kBankAccounts, bankBody(draft, 0, std::nullopt), m_scope.query()));
}

QFuture<BankAccountModel> OperationsRepository::updateBankAccount(const QString& id,
                                                                  const BankAccountEdit& edit)
{
    // All fields of the edit are sent, so a caller must copy the order and flag of the existing
    // account into it. Left at their defaults, they would move the account to order 0 and mark it
    // as in use.
    return decode::objectOf<BankAccountModel>(m_scope.client->patch(
        kBankAccounts + u'/' + pathSegment(id),
        bankBody(edit.account, edit.displayOrder, edit.isActive), m_scope.query()));
}

// Nothing is decoded from the answer, so the account's new state shows only after
// listBankAccounts() is called again.
QFuture<void> OperationsRepository::deleteBankAccount(const QString& id)
{
    return decode::nothing(m_scope.client->deleteResource(kBankAccounts + u'/' + pathSegment(id),
                                                          QJsonValue::Undefined, m_scope.query()));
}

QFuture<CashbookSummaryModel> OperationsRepository::cashbookSummary()
{
    // The decoded model requires the accounts array, even if it is empty; an answer without it
    // does not count as an empty cash book.
    return decode::objectOf<CashbookSummaryModel>(
        m_scope.client->get(u"/operations/cashbook/summary"_s, m_scope.query()));
}

QFuture<OperationsSummaryModel> OperationsRepository::summary()
{
    // The figures are those of the moment the service answers; later changes made through this
    // repository do not update a summary already received.
    return decode::objectOf<OperationsSummaryModel>(
        m_scope.client->get(u"/operations/summary"_s, m_scope.query()));
}

} // namespace velmora
