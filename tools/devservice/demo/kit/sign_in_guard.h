#pragma once

#include <functional>
#include <optional>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace devservice {

// What keeps a password from being guessed, per address in its normal form (so every spelling
// that reaches an account shares its count), whether or not the address has an account (so that
// no answer tells which addresses have one).
//
// An address that gets the password wrong too many times in a row is locked for a while; tries
// during the lock are refused unread and do not lengthen it.
//
// A reset code is random, lasts a short while and survives a few wrong tries; asking again
// replaces it. The address may ask for a few codes an hour, and the wrong codes it is sent count
// across codes: once a day's worth of wrong codes is reached, its resets pause (no code is sent
// nor read) until the oldest of them is a day old. So at most kWrongResetCodesPerDay codes are
// ever read wrong for an address in any 24 hours, against a million possible codes. A right code
// clears the address's reset count and its sign-in lock, so a stranger who keeps the lock going
// cannot keep the owner out.
class SignInGuard final {
public:
    static constexpr int kFailuresBeforeLock = 10;
    static constexpr qint64 kLockSeconds = 15 * 60;
    static constexpr qint64 kResetCodeSeconds = 15 * 60;
    static constexpr int kResetCodeTries = 5;
    static constexpr int kResetRequestsPerHour = 3;
    static constexpr qint64 kResetRequestWindowSeconds = 60 * 60;
    static constexpr int kWrongResetCodesPerDay = 10;
    static constexpr qint64 kWrongResetCodeWindowSeconds = 24 * 60 * 60;

    using Clock = std::function<QDateTime()>;

    SignInGuard();

    // Tests move time on with their own clock.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Whether sign-ins of the address are refused for now.
    bool isLocked(const QString& email) const;
    // A wrong password for the address; the last one allowed locks it.
    void recordFailure(const QString& email);
    // A sign-in went through: the count starts again.
    void recordSuccess(const QString& email);

    enum class ResetRefusal { None, TooOften, Paused };
    // Whether a code may be sent to the address now; a request let through counts towards the
    // hour's limit.
    ResetRefusal admitResetRequest(const QString& email);
    // A new six-digit code for the address, replacing any earlier one. Only for an address that
    // `admitResetRequest` let through.
    QString issueResetCode(const QString& email);

    enum class CodeCheck { Right, Wrong, Paused };
    // Checks `code` against the address's code, unless its resets are paused (then the code is
    // not looked at). A right code is used up and clears the address's reset count and sign-in
    // lock; a wrong one (or any code while none is outstanding) counts against the address and
    // uses a try of its code, and the last try voids the code.
    CodeCheck redeemResetCode(const QString& email, const QString& code);
    // The address's outstanding code, as the e-mail would carry it.
    std::optional<QString> pendingResetCode(const QString& email) const;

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
    // When the address asked for codes and was sent wrong ones, within their windows.
    struct ResetHistory {
        QList<QDateTime> requests;
        QList<QDateTime> wrongCodes;
    };

    QDateTime now() const { return m_clock(); }
    // The address's history with what has left its window dropped.
    ResetHistory& resetHistory(const QString& key);
    bool resetsPaused(const ResetHistory& history) const;

    Clock m_clock;
    QHash<QString, Failures> m_failures;
    QHash<QString, ResetCode> m_resetCodes;
    QHash<QString, ResetHistory> m_resetHistory;
};

} // namespace devservice
