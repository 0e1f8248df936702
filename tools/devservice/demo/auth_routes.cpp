#include "demo/auth_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "server/dev_http_server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

namespace devservice {

namespace auth_routes {
namespace {

// The reset code the demo service "e-mails"; printed in its log.
const QString kDemoResetCode = QStringLiteral("246810");

// The user as /users/me shows it: everything but the demo password.
QJsonObject publicUser(QJsonObject user)
{
    user.remove(u"password");
    return user;
}

std::optional<QJsonObject> findUserByEmail(DemoState& state, const QString& email)
{
    for (const auto& value : state.collection(QStringLiteral("users"))) {
        const auto user = value.toObject();
        if (user.value(u"email").toString().compare(email.trimmed(), Qt::CaseInsensitive) == 0)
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

void login(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto body = request.json().toObject();
    const auto user = findUserByEmail(state, body.value(u"email").toString());
    if (!user || user->value(u"password").toString() != body.value(u"password").toString()) {
        responder.detail(401, QStringLiteral("Incorrect email or password"));
        return;
    }
    if (!user->value(u"is_active").toBool(true)) {
        responder.detail(403, QStringLiteral("User account is inactive"));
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
    // The answer is the same whether or not the address has an account.
    if (findUserByEmail(state, email)) {
        QTextStream(stdout) << "devservice: password reset code for " << email << ": "
                            << kDemoResetCode << Qt::endl;
    }
    responder.json(QJsonObject{
        {QStringLiteral("detail"), QStringLiteral("Reset code sent if the account exists")}});
}

void resetPassword(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto body = request.json().toObject();
    auto user = findUserByEmail(state, body.value(u"email").toString());
    if (!user || body.value(u"code").toString() != kDemoResetCode) {
        responder.detail(400, QStringLiteral("Invalid or expired reset code"));
        return;
    }
    const QString password = body.value(u"new_password").toString();
    if (password.size() < 8) {
        responder.detail(422, QStringLiteral("Password is too weak"));
        return;
    }
    user->insert(QStringLiteral("password"), password);
    replaceUser(state, *user);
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
    // A fresh pair of tokens, as after a sign-in.
    responder.json(sessionTokens(state, *user));
}

void currentUser(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (const auto user = state.authenticate(request, responder))
        responder.json(publicUser(*user));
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
