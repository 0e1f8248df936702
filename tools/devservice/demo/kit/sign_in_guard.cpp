/*
 * Counts wrong passwords and wrong reset codes per address and turns the counts into sign-in locks
 * and reset pauses. Three hashes in memory, keyed by the address's normal form, hold the state:
 * failures, outstanding codes, and the times of reset requests and wrong codes. A reset runs
 * through admitResetRequest, issueResetCode and redeemResetCode, whose success also clears the
 * failures isLocked reads. No timer runs: locks, codes and windows end when a later call compares
 * them with the clock.
 */
#include "demo/kit/sign_in_guard.h"

#include "demo/kit/account_address.h"

#include <QRandomGenerator>

namespace devservice {

using account_address::normalForm;

SignInGuard::SignInGuard()
    : m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
}

bool SignInGuard::isLocked(const QString& email) const
{
    const auto it = m_failures.constFind(normalForm(email));
    return it != m_failures.cend() && it->lockedUntil.isValid() && now() < it->lockedUntil;
}

void SignInGuard::recordFailure(const QString& email)
{
    Failures& failures = m_failures[normalForm(email)];
    // A lock that has run out starts a fresh count.
    if (failures.lockedUntil.isValid() && now() >= failures.lockedUntil)
        failures = {};
    // Nine failures leave lockedUntil invalid; the tenth sets it 15 minutes ahead. A call during
    // the lock would push its end further out, so callers must ask isLocked first.
    if (++failures.count >= kFailuresBeforeLock)
        failures.lockedUntil = now().addSecs(kLockSeconds);
}

void SignInGuard::recordSuccess(const QString& email)
{
    m_failures.remove(normalForm(email));
}

SignInGuard::ResetHistory& SignInGuard::resetHistory(const QString& key)
{
    ResetHistory& history = m_resetHistory[key];
    const QDateTime at = now();
    history.requests.removeIf(
        [&](const QDateTime& asked) { return asked.secsTo(at) >= kResetRequestWindowSeconds; });
    history.wrongCodes.removeIf(
        [&](const QDateTime& wrong) { return wrong.secsTo(at) >= kWrongResetCodeWindowSeconds; });
    return history;
}

bool SignInGuard::resetsPaused(const ResetHistory& history) const
{
    return history.wrongCodes.size() >= kWrongResetCodesPerDay;
}

SignInGuard::ResetRefusal SignInGuard::admitResetRequest(const QString& email)
{
    ResetHistory& history = resetHistory(normalForm(email));
    if (resetsPaused(history))
        return ResetRefusal::Paused;
    if (history.requests.size() >= kResetRequestsPerHour)
        return ResetRefusal::TooOften;
    history.requests.append(now());
    return ResetRefusal::None;
}

QString SignInGuard::issueResetCode(const QString& email)
{
    // Zero-padded to six digits, so 42 becomes 000042; the code has to stay text to keep them.
    const QString code =
        QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QChar(u'0'));
    m_resetCodes.insert(normalForm(email),
                        {code, now().addSecs(kResetCodeSeconds), kResetCodeTries});
    return code;
}

SignInGuard::CodeCheck SignInGuard::redeemResetCode(const QString& email, const QString& code)
{
    const QString key = normalForm(email);
    ResetHistory& history = resetHistory(key);
    if (resetsPaused(history))
        return CodeCheck::Paused;
    auto it = m_resetCodes.find(key);
    // An expired code is dropped before the comparison, so even its correct digits count as wrong.
    if (it != m_resetCodes.end() && now() >= it->expiresAt) {
        m_resetCodes.erase(it);
        it = m_resetCodes.end();
    }
    if (it != m_resetCodes.end() && it->code == code) {
        m_resetCodes.erase(it);
        // This destroys the entry `history` refers to, so `history` must not be used after it.
        m_resetHistory.remove(key);
        m_failures.remove(key);
        return CodeCheck::Right;
    }
    if (it != m_resetCodes.end() && --it->triesLeft <= 0)
        m_resetCodes.erase(it);
    history.wrongCodes.append(now());
    // The pause voids the outstanding code: after it, only a new one is read.
    if (resetsPaused(history))
        m_resetCodes.remove(key);
    return CodeCheck::Wrong;
}

std::optional<QString> SignInGuard::pendingResetCode(const QString& email) const
{
    const auto it = m_resetCodes.constFind(normalForm(email));
    if (it == m_resetCodes.cend() || now() >= it->expiresAt)
        return std::nullopt;
    return it->code;
}

} // namespace devservice
