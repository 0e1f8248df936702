#include "demo/auth_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/account_access.h"
#include "demo/kit/account_address.h"
#include "demo/kit/api_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

namespace devservice {

namespace auth_routes {
namespace {

// The user as /users/me shows it: everything but the demo password, and only the companies the
// user may still enter, as /users/me/tenants lists them. A manager of two companies, one of them
// closed, thus works in the open one; a closed company is not named as the user's own.
QJsonObject publicUser(const DemoState& state, QJsonObject user)
{
    user.remove(u"password");
    QJsonArray open;
    for (const auto& value : user.value(u"memberships").toArray()) {
        if (account_access::mayEnter(state, value.toObject()))
            open.append(value);
    }
    user.insert(QStringLiteral("memberships"), open);
    const QString named = user.value(u"tenant_id").toString();
    const bool namedOpen = std::any_of(open.begin(), open.end(), [&named](const QJsonValue& m) {
        return m.toObject().value(u"tenant_id").toString() == named;
    });
    if (!named.isEmpty() && !namedOpen)
        user.insert(QStringLiteral("tenant_id"), open.isEmpty()
                                                     ? QJsonValue(QJsonValue::Null)
                                                     : open.first().toObject().value(u"tenant_id"));
    return user;
}

// The account the address reaches, by the same normal form that keys its lock and its codes.
std::optional<QJsonObject> findUserByEmail(DemoState& state, const QString& email)
{
    const QString address = account_address::normalForm(email);
    for (const auto& value : state.collection(QStringLiteral("users"))) {
        const auto user = value.toObject();
        if (account_address::normalForm(user.value(u"email").toString()) == address)
            return user;
    }
    return std::nullopt;
}

bool replaceUser(DemoState& state, const QJsonObject& user)
{
    return state.replace(QStringLiteral("users"), user);
}

QJsonObject sessionTokens(DemoState& state, const QJsonObject& user)
{
    QString refresh;
    const QString access = state.openSession(user.value(u"id").toString(), &refresh);
    return {{QStringLiteral("access_token"), access},
            {QStringLiteral("refresh_token"), refresh},
            {QStringLiteral("token_type"), QStringLiteral("bearer")}};
}

// The service's own words, which the sign-in page translates.
const QString kWrongPassword = QStringLiteral("Incorrect email or password");
const QString kLocked = QStringLiteral("Account is temporarily locked");
const QString kInactive = QStringLiteral("User account is inactive");
// Shown as they come on the password reset page.
const QString kResetTooOften =
    QStringLiteral("Bu adres için kısa sürede çok fazla kod istendi. Lütfen bir saat sonra "
                   "tekrar deneyin.");
const QString kResetPaused =
    QStringLiteral("Çok fazla hatalı kod girildi. Bu adres için şifre sıfırlama 24 saate kadar "
                   "durduruldu.");
const QString kBadResetCode = QStringLiteral("Invalid or expired reset code");
// Shown as it comes on the activation page, the one page that changes a password while signed
// in: no page asks for the current password, so the route changes only a temporary one.
const QString kChangeOnlyOnActivation =
    QStringLiteral("Şifre yalnızca hesap etkinleştirilirken değiştirilebilir. Şifrenizi "
                   "değiştirmek için şifre sıfırlamayı kullanın.");

void login(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto body = request.json().toObject();
    const QString email = body.value(u"email").toString();
    SignInGuard& guard = state.signInGuard();
    // A locked address is refused before its password is looked at, the right one included.
    if (guard.isLocked(email)) {
        responder.detail(429, kLocked);
        return;
    }
    const auto user = findUserByEmail(state, email);
    if (!user || user->value(u"password").toString() != body.value(u"password").toString()) {
        guard.recordFailure(email);
        responder.detail(401, kWrongPassword);
        return;
    }
    guard.recordSuccess(email);
    // An account is inactive when it is suspended, or when every company it works in is closed.
    if (!user->value(u"is_active").toBool(true)
        || !account_access::reachesAnOpenCompany(state, *user)) {
        responder.detail(403, kInactive);
        return;
    }
    responder.json(sessionTokens(state, *user));
}

void logout(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    state.closeSession(request.json().toObject().value(u"refresh_token").toString());
    responder.json(QJsonObject{{QStringLiteral("detail"), QStringLiteral("ok")}});
}

void forgotPassword(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const QString email = request.json().toObject().value(u"email").toString();
    // The answer is the same whether or not the address has an account, refusals included.
    switch (state.signInGuard().admitResetRequest(email)) {
    case SignInGuard::ResetRefusal::TooOften:
        responder.detail(429, kResetTooOften);
        return;
    case SignInGuard::ResetRefusal::Paused:
        responder.detail(429, kResetPaused);
        return;
    case SignInGuard::ResetRefusal::None:
        break;
    }
    // The code would go by e-mail; the demo prints it to its log instead.
    if (const auto user = findUserByEmail(state, email)) {
        const QString code = state.signInGuard().issueResetCode(email);
        QTextStream(stdout) << "devservice: password reset code for "
                            << user->value(u"email").toString() << ": " << code << " (valid for "
                            << SignInGuard::kResetCodeSeconds / 60 << " minutes, "
                            << SignInGuard::kResetCodeTries << " tries)" << Qt::endl;
    }
    responder.json(QJsonObject{
        {QStringLiteral("detail"), QStringLiteral("Reset code sent if the account exists")}});
}

void resetPassword(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto body = request.json().toObject();
    auto user = findUserByEmail(state, body.value(u"email").toString());
    const QString password = body.value(u"new_password").toString();
    if (password.size() < 8) {
        responder.detail(422, QStringLiteral("Password is too weak"));
        return;
    }
    // An address without an account has no code, so its guesses count alike.
    const auto check = state.signInGuard().redeemResetCode(
        body.value(u"email").toString(), body.value(u"code").toString().trimmed());
    if (check == SignInGuard::CodeCheck::Paused) {
        responder.detail(429, kResetPaused);
        return;
    }
    if (check != SignInGuard::CodeCheck::Right || !user) {
        responder.detail(400, kBadResetCode);
        return;
    }
    user->insert(QStringLiteral("password"), password);
    replaceUser(state, *user);
    // Whoever held the old password holds none of its sessions now; the right code has also
    // ended the address's lock, so the owner may sign in at once.
    state.closeSessionsOf(user->value(u"id").toString());
    responder.json(QJsonObject{{QStringLiteral("detail"), QStringLiteral("Password updated")}});
}

void onboardingDocuments(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!state.authenticate(request, responder))
        return;
    QJsonArray documents;
    for (const auto& value : state.collection(QStringLiteral("onboarding_documents"))) {
        QJsonObject document = value.toObject();
        document.remove(u"id");
        documents.append(document);
    }
    responder.json(
        QJsonObject{{QStringLiteral("documents"), documents},
                    {QStringLiteral("marketing_consent_label"),
                     QStringLiteral("Velmora'dan ürün duyuruları ve kampanya bilgilendirmeleri "
                                    "almak istiyorum (isteğe bağlı).")}});
}

void changePassword(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto user = state.authenticate(request, responder);
    if (!user)
        return;
    if (!user->value(u"must_change_password").toBool()) {
        responder.detail(403, kChangeOnlyOnActivation);
        return;
    }
    const auto body = request.json().toObject();
    if (!body.value(u"terms_accepted").toBool()
        || !body.value(u"privacy_notice_acknowledged").toBool()) {
        responder.detail(422, QStringLiteral("Terms and privacy notice must be accepted"));
        return;
    }
    const QString password = body.value(u"new_password").toString();
    if (password.size() < 8) {
        responder.detail(422, QStringLiteral("Password is too weak"));
        return;
    }
    user->insert(QStringLiteral("password"), password);
    user->insert(QStringLiteral("must_change_password"), false);
    replaceUser(state, *user);
    // Whoever saw the temporary password may have signed in with it too: every session it
    // opened ends, and the activated account goes on in a fresh one.
    state.closeSessionsOf(user->value(u"id").toString());
    responder.json(sessionTokens(state, *user));
}

void currentUser(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (const auto user = state.authenticate(request, responder))
        responder.json(publicUser(state, *user));
}

} // namespace
} // namespace auth_routes

void registerAuthRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace auth_routes;
    ApiRoutes routes(server, state);
    routes.add("POST", QStringLiteral("/auth/login"), login);
    routes.add("POST", QStringLiteral("/auth/logout"), logout);
    routes.add("POST", QStringLiteral("/auth/forgot-password"), forgotPassword);
    routes.add("POST", QStringLiteral("/auth/reset-password"), resetPassword);
    routes.add("GET", QStringLiteral("/auth/onboarding-documents"), onboardingDocuments);
    routes.add("POST", QStringLiteral("/auth/change-password"), changePassword);
    routes.add("GET", QStringLiteral("/users/me"), currentUser);
}

} // namespace devservice
