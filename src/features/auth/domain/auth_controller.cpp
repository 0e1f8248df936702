/*
 * Holds the session state that screens watch through stateChanged and moves it on as the
 * repository answers. login() and changePassword() take the same path: mark loading, start the
 * request, store the outcome, then settle the returned future, so stateChanged is emitted before
 * that future completes. A failed restore is kept as a failure, while a failed login or password
 * change reaches its caller only through the future.
 */
#include "features/auth/domain/auth_controller.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "core/network/http_error.h"
#include "core/state/tenant_id_state.h"
#include "features/auth/domain/login_portal_controller.h"

#include <QLoggingCategory>
#include <QPromise>

Q_DECLARE_LOGGING_CATEGORY(lcAuth)

namespace velmora {

namespace {
void settle(QPromise<std::exception_ptr>& promise, std::exception_ptr failure)
{
    // The result has to go in before finish(), because a finished promise accepts no more results.
    promise.addResult(std::move(failure));
    promise.finish();
}
} // namespace

AuthController::AuthController(AuthRepository& repository, LoginPortalController& portal,
                               TenantIdState& previewTenant, TenantIdState& activeTenant,
                               QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_portal(portal)
    , m_previewTenant(previewTenant)
    , m_activeTenant(activeTenant)
{
    whenDone(
        m_repository.restoreSession(), this,
        [this](std::optional<AuthSession> session) { setSession(std::move(session)); },
        [this](std::exception_ptr failure) { setFailure(std::move(failure)); });
}

QString AuthController::failureText() const
{
    return m_failure ? errorText(m_failure) : QString();
}

QFuture<std::exception_ptr> AuthController::login(const QString& email, const QString& password,
                                                  LoginPortal portal)
{
    setLoading();
    // Shared because both callbacks hold the promise and it must outlive this call; whichever
    // callback runs settles it.
    auto result = std::make_shared<QPromise<std::exception_ptr>>();
    result->start();
    whenDone(
        m_repository.login({email, password}, portal), this,
        [this, result](AuthSession session) {
            setSession(std::move(session));
            settle(*result, nullptr);
        },
        [this, result](std::exception_ptr failure) {
            // A refused sign-in counts as "no session", not as a failed state, so hasFailed()
            // stays false and any earlier session is dropped.
            setSession(std::nullopt);
            settle(*result, failure);
        });
    return result->future();
}

QFuture<std::exception_ptr>
AuthController::changePassword(const QString& newPassword, bool marketingConsent,
                               bool privacyNoticeAcknowledged, const QString& privacyVersion,
                               bool termsAccepted, const QString& termsVersion)
{
    if (!m_session) {
        return readyFuture(std::make_exception_ptr(StateError(kNoSessionMessage.toString())));
    }
    // Copied before the request so that a failure can put the same session back, which also ends
    // the loading state; the user stays signed in and can try again.
    const AuthSession previous = *m_session;
    setLoading();
    PasswordChange change{
        newPassword,    m_portal.portal(), marketingConsent, privacyNoticeAcknowledged,
        privacyVersion, termsAccepted,     termsVersion};
    auto result = std::make_shared<QPromise<std::exception_ptr>>();
    result->start();
    whenDone(
        m_repository.changePassword(change), this,
        [this, result](AuthSession session) {
            setSession(std::move(session));
            settle(*result, nullptr);
        },
        [this, result, previous](std::exception_ptr failure) {
            setSession(previous);
            settle(*result, failure);
        });
    return result->future();
}

QFuture<void> AuthController::logout()
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    // Shared by the success and failure paths. The tenant states are cleared before setSession()
    // emits, so listeners to stateChanged do not find the old user's company there.
    auto signOut = [this, done] {
        m_previewTenant.clear();
        m_activeTenant.clear();
        setSession(std::nullopt);
        done->finish();
    };
    whenDone(m_repository.logout(), this, signOut, [this, signOut](std::exception_ptr) {
        // The stored tokens could not be deleted; this session ends here regardless, and the
        // user is told that the sign-in is still stored.
        qCWarning(lcAuth) << "logout could not clear the stored tokens";
        signOut();
        emit storedSessionKept();
    });
    return done->future();
}

void AuthController::setLoading()
{
    m_loading = true;
    emit stateChanged();
}

void AuthController::setSession(std::optional<AuthSession> session)
{
    // All fields are set before the signal, since directly connected slots run inside the emit and
    // read them through the getters. Clearing the failure keeps a session and a failure from
    // standing side by side.
    m_loading = false;
    m_hasValue = true;
    m_failure = nullptr;
    m_session = std::move(session);
    emit stateChanged();
}

void AuthController::setFailure(std::exception_ptr failure)
{
    m_loading = false;
    m_hasValue = true;
    m_failure = std::move(failure);
    m_session.reset();
    emit stateChanged();
}

} // namespace velmora

#include "moc_auth_controller.cpp"
