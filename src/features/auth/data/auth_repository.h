#pragma once

#include "core/network/api_request.h"
#include "features/auth/data/auth_inputs.h"
#include "features/auth/data/onboarding_documents.h"
#include "features/auth/domain/login_portal.h"
#include "features/auth/domain/user.h"

#include <QFuture>
#include <QJsonObject>

namespace velmora {

class ApiClient;
class DeviceRegistration;
class TokenStorage;

// The authentication endpoints and /users/me. Keeps the bearer header of the client and the
// stored tokens in step: a sign-in or password change sets both once it has succeeded, logout
// removes both.
class AuthRepository final {
public:
    AuthRepository(ApiClient& client, TokenStorage& tokens, DeviceRegistration& devices);

    QFuture<AuthSession> login(const SignInCredentials& credentials, LoginPortal portal);
    // Nothing when no complete pair of tokens is stored. A failure of the HTTP client signs out
    // and yields nothing; any other failure (unreadable user, storage) is passed on.
    QFuture<std::optional<AuthSession>> restoreSession();
    // Never fails because of the service; the local state is cleared in any case. Fails when
    // the stored tokens could not be deleted: they stay marked for removal, and the next
    // restore deletes them (telling the service) instead of restoring them.
    QFuture<void> logout();
    QFuture<void> requestPasswordReset(const QString& email);
    QFuture<void> resetPassword(const PasswordReset& reset);
    QFuture<AuthSession> changePassword(const PasswordChange& change);
    QFuture<OnboardingDocuments> onboardingDocuments();
    QFuture<User> fetchProfile();

private:
    // What a failed write of new tokens leaves in the storage.
    enum class StoredTokens { ClearOnFailure, KeepOnFailure };

    QFuture<User> readProfile(HeaderList headers);
    // Makes the session of a sign-in or password change answer.
    QFuture<AuthSession> adoptTokens(const QJsonObject& answer, StoredTokens onFailedWrite);
    QFuture<AuthSession> loadSession();
    // Logout without the device step: tells the service (with the stored refresh token, when
    // one can be read), drops the headers and deletes the stored tokens.
    QFuture<void> endStoredSession();
    QFuture<AuthSession> activate(User user);

    ApiClient& m_client;
    TokenStorage& m_tokens;
    DeviceRegistration& m_devices;
};

} // namespace velmora
