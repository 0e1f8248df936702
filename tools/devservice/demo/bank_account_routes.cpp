#include "demo/bank_account_routes.h"

#include "demo/demo_state.h"
#include "demo/property_routes.h"
#include "demo/tenant_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QJsonArray>
#include <QRegularExpression>

namespace devservice {

using namespace tenant_scope;

namespace {

const QString kApi = QStringLiteral("/api/v1");
const QString kAccounts = QStringLiteral("bank_accounts");
const QString kNotFound = QStringLiteral("Banka hesabı bulunamadı.");
const QString kManage = QStringLiteral("dues.manage");

// A Turkish IBAN without spaces, upper case, with valid check digits; empty otherwise.
QString normalisedIban(const QString& typed)
{
    static const QRegularExpression shape(QStringLiteral(R"(^TR\d{24}$)"));
    QString iban = typed;
    iban.remove(u' ');
    iban = iban.toUpper();
    if (!shape.match(iban).hasMatch())
        return {};
    const QString rearranged = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (const QChar c : rearranged) {
        const QString digits = c.isLetter() ? QString::number(c.unicode() - u'A' + 10) : QString(c);
        for (const QChar d : digits)
            remainder = (remainder * 10 + d.digitValue()) % 97;
    }
    return remainder == 1 ? iban : QString();
}

QJsonObject accountView(DemoState& state, QJsonObject account)
{
    const auto property =
        state.findById(QStringLiteral("properties"), account.value(u"property_id").toString());
    account.insert(QStringLiteral("property_name"),
                   property ? property->value(u"name") : QJsonValue(QJsonValue::Null));
    account.remove(QStringLiteral("tenant_id"));
    return account;
}

bool ibanTaken(DemoState& state, const QString& tenantId, const QString& iban,
               const QString& exceptId)
{
    const auto& accounts = state.collection(kAccounts);
    return std::any_of(accounts.begin(), accounts.end(), [&](const QJsonValue& value) {
        const auto account = value.toObject();
        return account.value(u"tenant_id").toString() == tenantId
               && account.value(u"id").toString() != exceptId
               && account.value(u"is_active").toBool() && account.value(u"iban").toString() == iban;
    });
}

// Checks a bank body and copies it onto the record; answers 422 otherwise.
bool applyAccount(DemoState& state, const QJsonObject& body, const QString& tenantId,
                  QJsonObject& account, Responder& responder)
{
    for (const auto* key : {"bank_name", "account_holder"}) {
        if (isBlank(body.value(QLatin1String(key)))) {
            fieldError(responder, QStringLiteral("body"), QString::fromLatin1(key),
                       QStringLiteral("Bu alan zorunludur."));
            return false;
        }
    }
    const QString iban = normalisedIban(body.value(u"iban").toString());
    if (iban.isEmpty()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("iban"),
                   QStringLiteral("Geçerli bir TR IBAN girin."));
        return false;
    }
    if (ibanTaken(state, tenantId, iban, account.value(u"id").toString())) {
        responder.detail(422, QStringLiteral("Bu IBAN zaten kayıtlı."));
        return false;
    }
    const QJsonValue order = body.value(u"display_order");
    if (!order.isDouble() || order.toDouble() != order.toInt() || order.toInt() < 0) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("display_order"),
                   QStringLiteral("Sıra sıfır veya pozitif bir tam sayı olmalıdır."));
        return false;
    }
    const QJsonValue propertyId = body.value(u"property_id");
    if (propertyId.isString()) {
        const auto property = state.findById(QStringLiteral("properties"), propertyId.toString());
        if (!property || property->value(u"tenant_id").toString() != tenantId
            || !register_records::isLiveProperty(state, propertyId.toString())) {
            responder.detail(422, QStringLiteral("Seçilen yapı bulunamadı."));
            return false;
        }
    }
    account.insert(QStringLiteral("property_id"),
                   propertyId.isString() ? propertyId : QJsonValue(QJsonValue::Null));
    account.insert(QStringLiteral("bank_name"), trimmed(body.value(u"bank_name")));
    account.insert(QStringLiteral("account_holder"), trimmed(body.value(u"account_holder")));
    account.insert(QStringLiteral("iban"), iban);
    account.insert(QStringLiteral("description"), trimmedOrNull(body.value(u"description")));
    account.insert(QStringLiteral("display_order"), order.toInt());
    if (body.contains(u"is_active"))
        account.insert(QStringLiteral("is_active"), body.value(u"is_active").toBool(true));
    return true;
}

void listAccounts(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    QList<QJsonObject> found;
    for (const auto& value : state.collection(kAccounts)) {
        if (value.toObject().value(u"tenant_id").toString() == caller->tenantId)
            found.append(value.toObject());
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.value(u"display_order").toInt() < b.value(u"display_order").toInt();
    });
    QJsonArray views;
    for (const auto& account : found)
        views.append(accountView(state, account));
    responder.json(views);
}

void createAccount(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    QJsonObject account{{QStringLiteral("id"), state.newId(QStringLiteral("ba"))},
                        {QStringLiteral("tenant_id"), caller->tenantId},
                        {QStringLiteral("is_active"), true}};
    if (!applyAccount(state, *body, caller->tenantId, account, responder))
        return;
    state.collection(kAccounts).append(account);
    responder.json(accountView(state, account), 201);
}

void updateAccount(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kManage, kAccounts, kNotFound);
    if (!change)
        return;
    auto& caller = change->caller;
    auto& account = change->record;
    const auto& body = change->body;
    if (!applyAccount(state, body, caller.tenantId, account, responder))
        return;
    state.replace(kAccounts, account);
    responder.json(accountView(state, account));
}

// Deleting keeps the account for the payments made to it and only takes it out of use.
void deactivateAccount(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    auto account = findOwnRecord(state, kAccounts, request.params.value(QStringLiteral("id")),
                                 caller->tenantId, responder, kNotFound);
    if (!account)
        return;
    account->insert(QStringLiteral("is_active"), false);
    state.replace(kAccounts, *account);
    responder.empty(204);
}

} // namespace

void registerBankAccountRoutes(DevHttpServer& server, DemoState& state)
{
    server.route("GET", kApi + u"/operations/bank-accounts",
                 [&state](const RecordedRequest& request, Responder responder) {
                     listAccounts(state, request, responder);
                 });
    server.route("POST", kApi + u"/operations/bank-accounts",
                 [&state](const RecordedRequest& request, Responder responder) {
                     createAccount(state, request, responder);
                 });
    server.route("PATCH", kApi + u"/operations/bank-accounts/{id}",
                 [&state](const RecordedRequest& request, Responder responder) {
                     updateAccount(state, request, responder);
                 });
    server.route("DELETE", kApi + u"/operations/bank-accounts/{id}",
                 [&state](const RecordedRequest& request, Responder responder) {
                     deactivateAccount(state, request, responder);
                 });
}

} // namespace devservice
