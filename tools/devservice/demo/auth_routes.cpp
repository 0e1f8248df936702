#include "demo/auth_routes.h"

#include "demo/demo_state.h"
#include "server/dev_http_server.h"

#include <QJsonObject>

namespace devservice {

namespace {

const QString kApi = QStringLiteral("/api/v1");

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

} // namespace

void registerAuthRoutes(DevHttpServer& server, DemoState& state)
{
    server.route("POST", kApi + u"/auth/login", [&state](const RecordedRequest& request,
                                                         Responder responder) {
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
        QString refresh;
        const QString access = state.openSession(user->value(u"id").toString(), &refresh);
        responder.json(QJsonObject{{QStringLiteral("access_token"), access},
                                   {QStringLiteral("refresh_token"), refresh},
                                   {QStringLiteral("token_type"), QStringLiteral("bearer")}});
    });

    server.route("POST", kApi + u"/auth/logout",
                 [&state](const RecordedRequest& request, Responder responder) {
                     state.closeSession(request.json().toObject().value(u"refresh_token").toString());
                     responder.json(QJsonObject{{QStringLiteral("detail"), QStringLiteral("ok")}});
                 });

    server.route("GET", kApi + u"/users/me",
                 [&state](const RecordedRequest& request, Responder responder) {
                     if (const auto user = state.authenticate(request, responder))
                         responder.json(publicUser(*user));
                 });
}

} // namespace devservice
