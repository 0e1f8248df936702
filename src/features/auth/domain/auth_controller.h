#pragma once

#include "features/auth/data/auth_repository.h"

#include <exception>
#include <optional>
#include <QFuture>
#include <QObject>

namespace velmora {

class LoginPortalController;
class TenantIdState;

// The session state of the application: loading while the stored session is restored, then a
// session, no session, or failed. Sign-in and password change mark it loading again but keep the
// previous value, so screens keep showing what that value selects.
class AuthController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AuthController)

public:
    static constexpr QStringView kNoSessionMessage = u"Aktif oturum bulunamadı.";

    // Starts restoring the stored session at once.
    AuthController(AuthRepository& repository, LoginPortalController& portal,
                   TenantIdState& previewTenant, TenantIdState& activeTenant,
                   QObject* parent = nullptr);

    bool isLoading() const { return m_loading; }
    // Whether a value (session, no session or failure) has been reached at least once.
    bool hasValue() const { return m_hasValue; }
    bool hasFailed() const { return m_failure != nullptr; }
    std::exception_ptr failure() const { return m_failure; }
    QString failureText() const;
    // The current session, or the previous one while loading.
    const std::optional<AuthSession>& session() const { return m_session; }

    // Each returns the failure, or nothing on success; neither raises.
    QFuture<std::exception_ptr> login(const QString& email, const QString& password,
                                      LoginPortal portal);
    QFuture<std::exception_ptr> changePassword(const QString& newPassword, bool marketingConsent,
                                               bool privacyNoticeAcknowledged,
                                               const QString& privacyVersion, bool termsAccepted,
                                               const QString& termsVersion);
    // Ends in no session whatever happens on the way; then emits storedSessionKept() when the
    // stored tokens could not be deleted.
    QFuture<void> logout();

signals:
    void stateChanged();
    // A logout ended the session but could not delete its stored tokens (a locked keyring):
    // they stay marked for removal, and the next start deletes them instead of restoring them.
    void storedSessionKept();

private:
    void setLoading();
    void setSession(std::optional<AuthSession> session);
    void setFailure(std::exception_ptr failure);

    AuthRepository& m_repository;
    LoginPortalController& m_portal;
    TenantIdState& m_previewTenant;
    TenantIdState& m_activeTenant;
    bool m_loading = true;
    bool m_hasValue = false;
    std::optional<AuthSession> m_session;
    std::exception_ptr m_failure;
};

} // namespace velmora
