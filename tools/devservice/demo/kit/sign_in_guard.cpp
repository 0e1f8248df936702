#include "demo/kit/sign_in_guard.h"

#include <QRandomGenerator>

namespace devservice {

SignInGuard::SignInGuard()
    : m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
}

QString SignInGuard::addressKey(const QString& email)
{
    return email.trimmed().toLower();
}

bool SignInGuard::isLocked(const QString& email) const
{
    const auto it = m_failures.constFind(addressKey(email));
    return it != m_failures.cend() && it->lockedUntil.isValid() && now() < it->lockedUntil;
}

void SignInGuard::recordFailure(const QString& email)
{
    Failures& failures = m_failures[addressKey(email)];
    // A lock that has run out starts a fresh count.
    if (failures.lockedUntil.isValid() && now() >= failures.lockedUntil)
        failures = {};
    if (++failures.count >= kFailuresBeforeLock)
        failures.lockedUntil = now().addSecs(kLockSeconds);
}

void SignInGuard::recordSuccess(const QString& email)
{
    m_failures.remove(addressKey(email));
}

QString SignInGuard::issueResetCode(const QString& userId)
{
    const QString code =
        QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QChar(u'0'));
    m_resetCodes.insert(userId, {code, now().addSecs(kResetCodeSeconds), kResetCodeTries});
    return code;
}

bool SignInGuard::redeemResetCode(const QString& userId, const QString& code)
{
    const auto it = m_resetCodes.find(userId);
    if (it == m_resetCodes.end())
        return false;
    if (now() >= it->expiresAt) {
        m_resetCodes.erase(it);
        return false;
    }
    if (it->code == code) {
        m_resetCodes.erase(it);
        return true;
    }
    if (--it->triesLeft <= 0)
        m_resetCodes.erase(it);
    return false;
}

std::optional<QString> SignInGuard::pendingResetCode(const QString& userId) const
{
    const auto it = m_resetCodes.constFind(userId);
    if (it == m_resetCodes.cend() || now() >= it->expiresAt)
        return std::nullopt;
    return it->code;
}

} // namespace devservice
