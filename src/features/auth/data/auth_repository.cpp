#include "features/auth/data/auth_repository.h"

#include "core/async/futures.h"
#include "core/diagnostics/startup_trace.h"
#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/security/turnstile_service.h"
#include "core/storage/token_storage.h"
#include "features/auth/domain/device_registration.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAuth, "velmora.auth", QtInfoMsg)

namespace velmora {

using namespace Qt::StringLiterals;

AuthRepository::AuthRepository(ApiClient& client, TokenStorage& tokens, DeviceRegistration& devices)
    : m_client(client)
    , m_tokens(tokens)
    , m_devices(devices)
{
}

QFuture<AuthSession> AuthRepository::login(const SignInCredentials& credentials, LoginPortal portal)
{
    return TurnstilePlatform::token()
        .then([this, credentials, portal](std::optional<QString> token) {
            QJsonObject body{{u"email"_s, credentials.email.trimmed()},
                             {u"password"_s, credentials.password},
                             {u"portal"_s, loginPortalInfo(portal).wire}};
            if (token)
                body.insert(u"turnstile_token"_s, *token);
            return m_client.post(u"/auth/login"_s, body);
        })
        .unwrap()
        .then([this](const ApiResponse& response) {
            return adoptTokens(response.object(), StoredTokens::ClearOnFailure);
        })
        .unwrap();
}

QFuture<std::optional<AuthSession>> AuthRepository::restoreSession()
{
    if (m_tokens.removalPending()) {
        // A logout could not delete these tokens: it ends here instead, before anything could
        // restore them. Tokens that still cannot be deleted fail the restore and stay marked.
        qCInfo(lcAuth) << "finishing the removal of a signed-out session";
        return endStoredSession().then([] { return std::optional<AuthSession>(); });
    }
    using Stored = std::pair<std::optional<QString>, std::optional<QString>>;
    // Both reads are asked for at once: the storage answers them in this order, and the second
    // need not wait for the first answer to come back (this runs while the first screen builds).
    auto accessRead = m_tokens.readAccessToken();
    auto refreshRead = m_tokens.readRefreshToken();
    auto restored =
        accessRead
            .then([refreshRead](std::optional<QString> access) mutable {
                return refreshRead.then([access](std::optional<QString> refresh) {
                    return Stored{access, refresh};
                });
            })
            .unwrap()
            .then([this](const Stored& stored) -> QFuture<std::optional<AuthSession>> {
                startupMark("stored tokens read");
                if (!stored.first || !stored.second)
                    return readyFuture(std::optional<AuthSession>());
                m_client.setAccessToken(*stored.first);
                // Only a failure of the HTTP client signs out; anything else stays a failure
                // and keeps the tokens.
                return recoverWith(
                    loadSession().then([](AuthSession session) {
                        startupMark("profile arrived");
                        return std::optional<AuthSession>(std::move(session));
                    }),
                    [this](std::exception_ptr error) -> QFuture<std::optional<AuthSession>> {
                        try {
                            std::rethrow_exception(error);
                        } catch (const HttpError& httpError) {
                            qCInfo(lcAuth)
                                << "stored session refused:" << httpErrorKindName(httpError.kind());
                            return logout().then([] { return std::optional<AuthSession>(); });
                        } catch (...) {
                            // No session stands: the stored token stays stored but is not sent
                            // with the next sign-in or any other request.
                            m_client.setAccessToken(std::nullopt);
                            return failedFuture<std::optional<AuthSession>>(error);
                        }
                    });
            })
            .unwrap();
    return restored;
}

QFuture<void> AuthRepository::logout()
{
    return ignoringFailure(m_devices.revokeAuthenticatedDevice(m_client))
        .then([this] { return endStoredSession(); })
        .unwrap();
}

QFuture<void> AuthRepository::endStoredSession()
{
    return recoverWith(m_tokens.readRefreshToken(),
                       [](std::exception_ptr) { return readyFuture(std::optional<QString>()); })
        .then([this](std::optional<QString> refresh) {
            if (!refresh)
                return readyFuture();
            return ignoringFailure(
                m_client.post(u"/auth/logout"_s, QJsonObject{{u"refresh_token"_s, *refresh}}));
        })
        .unwrap()
        .then([this] {
            m_client.setAccessToken(std::nullopt);
            m_client.setCsrfToken();
            return m_tokens.clear();
        })
        .unwrap();
}

QFuture<void> AuthRepository::requestPasswordReset(const QString& email)
{
    return TurnstilePlatform::token()
        .then([this, email](std::optional<QString> token) {
            QJsonObject body{{u"email"_s, email.trimmed()}};
            if (token)
                body.insert(u"turnstile_token"_s, *token);
            return m_client.post(u"/auth/forgot-password"_s, body);
        })
        .unwrap()
        .then([](const ApiResponse&) {});
}

QFuture<void> AuthRepository::resetPassword(const PasswordReset& reset)
{
    return m_client
        .post(u"/auth/reset-password"_s, QJsonObject{{u"email"_s, reset.email.trimmed()},
                                                     {u"code"_s, reset.code.trimmed()},
                                                     {u"new_password"_s, reset.newPassword}})
        .then([](const ApiResponse&) {});
}

QFuture<AuthSession> AuthRepository::changePassword(const PasswordChange& change)
{
    QJsonObject body{{u"new_password"_s, change.newPassword},
                     {u"terms_version"_s, change.termsVersion},
                     {u"privacy_version"_s, change.privacyVersion},
                     {u"terms_accepted"_s, change.termsAccepted},
                     {u"privacy_notice_acknowledged"_s, change.privacyNoticeAcknowledged},
                     {u"marketing_consent"_s, change.marketingConsent}};
    if (change.portal)
        body.insert(u"portal"_s, loginPortalInfo(*change.portal).wire);
    return m_client.post(u"/auth/change-password"_s, body)
        .then([this](const ApiResponse& response) {
            // A failed write leaves the previous session's tokens for the previous session.
            return adoptTokens(response.object(), StoredTokens::KeepOnFailure);
        })
        .unwrap();
}

QFuture<OnboardingDocuments> AuthRepository::onboardingDocuments()
{
    return m_client.get(u"/auth/onboarding-documents"_s).then([](const ApiResponse& response) {
        return OnboardingDocuments::fromJson(response.object());
    });
}

QFuture<User> AuthRepository::fetchProfile()
{
    return readProfile({});
}

QFuture<User> AuthRepository::readProfile(HeaderList headers)
{
    return m_client.get(u"/users/me"_s, {}, std::move(headers))
        .then([](const ApiResponse& response) { return User::fromJson(response.object()); });
}

QFuture<AuthSession> AuthRepository::adoptTokens(const QJsonObject& answer,
                                                 StoredTokens onFailedWrite)
{
    const QString access = json::requireString(answer, u"access_token");
    const QString refresh = json::requireString(answer, u"refresh_token");
    // The user is read with the new token on that one request: until the session stands, the
    // bearer header and the stored tokens stay as they were, so a failure on the way leaves
    // nothing a later start could restore.
    return readProfile({{QByteArrayLiteral("Authorization"), "Bearer " + access.toUtf8()}})
        .then([this, access, refresh, onFailedWrite](User user) {
            auto stored =
                recoverWith(m_tokens.saveTokens(access, refresh),
                            [this, onFailedWrite](std::exception_ptr error) -> QFuture<void> {
                                if (onFailedWrite == StoredTokens::KeepOnFailure)
                                    return failedFuture<void>(error);
                                // One of the two writes may have gone through.
                                return ignoringFailure(m_tokens.clear()).then([error] {
                                    std::rethrow_exception(error);
                                });
                            });
            return stored
                .then([this, access, user = std::move(user)]() mutable {
                    m_client.setAccessToken(access);
                    return activate(std::move(user));
                })
                .unwrap();
        })
        .unwrap();
}

QFuture<AuthSession> AuthRepository::loadSession()
{
    return fetchProfile().then([this](User user) { return activate(std::move(user)); }).unwrap();
}

QFuture<AuthSession> AuthRepository::activate(User user)
{
    AuthSession session{std::move(user)};
    if (session.user.mustChangePassword)
        return readyFuture(std::move(session));
    // Telling the notification side about this device never blocks the session.
    return ignoringFailure(m_devices.syncAuthenticatedDevice(m_client)).then([session] {
        return session;
    });
}

} // namespace velmora
