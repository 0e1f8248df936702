#pragma once

#include <functional>
#include <optional>
#include <QDateTime>
#include <QHash>
#include <QString>

namespace devservice {

// What keeps a password from being guessed. An address that gets the password wrong too many
// times in a row is locked for a while, whether or not it has an account (so that the lock does
// not tell which addresses have one). A reset code belongs to one account, is random, lasts a
// short while and survives a few wrong tries; asking again replaces it.
class SignInGuard final {
public:
    static constexpr int kFailuresBeforeLock = 10;
    static constexpr qint64 kLockSeconds = 15 * 60;
    static constexpr qint64 kResetCodeSeconds = 15 * 60;
    static constexpr int kResetCodeTries = 5;

    using Clock = std::function<QDateTime()>;

    SignInGuard();

    // Tests move time on with their own clock.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Whether sign-ins of the address are refused for now.
    bool isLocked(const QString& email) const;
    // A wrong password for the address; the last one allowed locks it.
    void recordFailure(const QString& email);
    // A sign-in (or a reset) went through: the count starts again.
    void recordSuccess(const QString& email);

    // A new six-digit code for the account, replacing any earlier one.
    QString issueResetCode(const QString& userId);
    // Whether `code` is the account's code, in time and within its tries. A right code is used
    // up; a wrong one uses a try, and the last try voids the code.
    bool redeemResetCode(const QString& userId, const QString& code);
    // The account's outstanding code, as the e-mail would carry it.
    std::optional<QString> pendingResetCode(const QString& userId) const;

private:
    struct Failures {
        int count = 0;
        QDateTime lockedUntil;
    };
    struct ResetCode {
        QString code;
        QDateTime expiresAt;
        int triesLeft = kResetCodeTries;
    };

    static QString addressKey(const QString& email);
    QDateTime now() const { return m_clock(); }

    Clock m_clock;
    QHash<QString, Failures> m_failures;
    QHash<QString, ResetCode> m_resetCodes;
};

} // namespace devservice
