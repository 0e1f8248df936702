/*
 * Supplies the bank account rules that registerRecordRoutes combines into the routes at
 * /operations/bank-accounts. A body passes through applyAccount, which normalises the IBAN,
 * refuses one already in use in the same tenant, and only then writes the record and sends a
 * notice. Accounts are never removed here: deactivate clears is_active, and the duplicate check
 * skips inactive accounts.
 */
#include "demo/bank_account_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/notices.h"
#include "demo/kit/tenant_scope.h"
#include "demo/property_routes.h"
#include "demo/record_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QJsonArray>
#include <QRegularExpression>

namespace devservice {

namespace bank_account_routes {

using namespace tenant_scope;

namespace {

const QString kAccounts = QStringLiteral("bank_accounts");

// A Turkish IBAN without spaces, upper case, with valid check digits; empty otherwise.
QString normalisedIban(const QString& typed)
{
    static const QRegularExpression shape(QStringLiteral(R"(^TR\d{24}$)"));
    // Spaces and case are evened out first, so the shape test and the later duplicate check see
    // one spelling for "tr12 3456…" and "TR123456…".
    QString iban = typed;
    iban.remove(u' ');
    iban = iban.toUpper();
    if (!shape.match(iban).hasMatch())
        return {};
    // The check digits are tested by moving the first four characters to the end and reading the
    // result as one number, which must leave 1 when divided by 97.
    const QString rearranged = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (const QChar c : rearranged) {
        // Letters count from A = 10, so T becomes 29 and R becomes 27, each giving two digits.
        const QString digits = c.isLetter() ? QString::number(c.unicode() - u'A' + 10) : QString(c);
        // The number has 28 digits, too many for a 64-bit integer, so the remainder is carried
        // digit by digit. It stays below 97, and no step exceeds 96 * 10 + 9 = 969.
        for (const QChar d : digits)
            remainder = (remainder * 10 + d.digitValue()) % 97;
    }
    return remainder == 1 ? iban : QString();
}

// Works on a copy, so property_name is answered but not stored; it is null when the account has no
// property or the property isn't found.
QJsonObject accountView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject account = stored;
    const auto property =
        state.findById(QStringLiteral("properties"), account.value(u"property_id").toString());
    account.insert(QStringLiteral("property_name"),
                   property ? property->value(u"name") : QJsonValue(QJsonValue::Null));
    account.remove(QStringLiteral("tenant_id"));
    return account;
}

// Compares within one tenant and only with active accounts, so the IBAN of a deactivated account
// can be entered again. The exceptId account is passed over, or saving an account with its own
// IBAN would be refused.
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
bool applyAccount(DemoState& state, const TenantCaller& caller, const QJsonObject& body,
                  QJsonObject& account, Responder& responder)
{
    const QString& tenantId = caller.tenantId;
    // Read before iban is inserted below; the newRecord lambda leaves it out, so its absence marks
    // an account being added.
    const bool isNew = !account.contains(u"iban");
    // No field is written until every check has passed, so a refused body leaves the account
    // unchanged.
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
    // A new account already has its id from newRecord, so the same call serves adding and editing.
    if (ibanTaken(state, tenantId, iban, account.value(u"id").toString())) {
        responder.detail(422, QStringLiteral("Bu IBAN zaten kayıtlı."));
        return false;
    }
    const QJsonValue order = body.value(u"display_order");
    // toInt gives 0 for a number that isn't whole, so 2.5 fails the comparison (2.5 against 0),
    // while 3.0 passes as 3. A missing or text value fails the first test, and -1 the last.
    if (!order.isDouble() || order.toDouble() != order.toInt() || order.toInt() < 0) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("display_order"),
                   QStringLiteral("Sıra sıfır veya pozitif bir tam sayı olmalıdır."));
        return false;
    }
    const QJsonValue propertyId = body.value(u"property_id");
    // Anything but a string skips the lookup and is stored as null, so an edit that omits
    // property_id unties the account from its property.
    if (propertyId.isString()) {
        const auto property = state.findById(QStringLiteral("properties"), propertyId.toString());
        // A property of another tenant is answered just like one that doesn't exist.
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
    // Left alone when the body doesn't mention it: a new account keeps the true from newRecord,
    // and an inactive one stays inactive through an edit. A value that isn't a boolean counts as
    // true.
    if (body.contains(u"is_active"))
        account.insert(QStringLiteral("is_active"), body.value(u"is_active").toBool(true));
    // Sent last, because the notice is given the account with its new values.
    notices::bankAccountChanged(
        state, account, isNew ? notices::AccountChange::Added : notices::AccountChange::Changed);
    return true;
}

// Deleting keeps the account for the payments made to it and only takes it out of use.
bool deactivate(DemoState& state, const TenantCaller&, const RecordedRequest&, QJsonObject& account,
                Responder&)
{
    // No restore handler is registered below; an edit whose body has is_active true puts the
    // account back in use, after the IBAN has been checked again.
    account.insert(QStringLiteral("is_active"), false);
    notices::bankAccountChanged(state, account, notices::AccountChange::Deactivated);
    return true;
}

} // namespace
} // namespace bank_account_routes

void registerBankAccountRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace bank_account_routes;
    registerRecordRoutes(
        server, state,
        {.path = QStringLiteral("/operations/bank-accounts"),
         .collection = kAccounts,
         .managePermission = QStringLiteral("dues.manage"),
         .notFound = QStringLiteral("Banka hesabı bulunamadı."),
         .view = accountView,
         .listed = true,
         .listOrder =
             [](const QJsonObject& a, const QJsonObject& b) {
                 // Lower numbers come first; nothing requires them to be unique, and two equal
                 // ones rank as neither before the other.
                 return a.value(u"display_order").toInt() < b.value(u"display_order").toInt();
             },
         .newRecord =
             [](DemoState& state, const TenantCaller& caller) {
                 // Sets is_active from the start, since applyAccount writes it only when the body
                 // has it and ibanTaken would otherwise overlook the account.
                 return QJsonObject{{QStringLiteral("id"), state.newId(QStringLiteral("ba"))},
                                    {QStringLiteral("tenant_id"), caller.tenantId},
                                    {QStringLiteral("is_active"), true}};
             },
         .apply = applyAccount,
         .archive = deactivate});
}

} // namespace devservice
