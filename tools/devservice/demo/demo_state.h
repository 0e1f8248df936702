#pragma once

#include "demo/kit/sign_in_guard.h"

#include <optional>
#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace devservice {

struct RecordedRequest;
class Responder;

// The demo service's in-memory data, seeded from the JSON files of a folder and kept for the
// life of the process. Each seed file "<name>.json" holds one collection: an array of records.
class DemoState final {
public:
    explicit DemoState(const QString& seedDir);

    QJsonArray& collection(const QString& name) { return m_collections[name]; }
    std::optional<QJsonObject> findById(const QString& collection, const QString& id) const;
    // Replaces the record with the same "id"; returns false when there is none.
    bool replace(const QString& collection, const QJsonObject& record);

    QString newId(const QString& prefix);
    // The day the service started: seeds that give dates as day offsets count from it.
    QDate startDay() const { return m_startDay; }
    static QString randomToken();

    // Keeps the sessions in a file across restarts of the service (so a client restarted with the
    // demo keeps its session); without a file they live in memory only. The file is the owner's
    // alone and holds digests of the tokens, never the tokens.
    void setSessionsFile(const QString& path);

    // Sessions: access token -> user id, refresh token -> access token, each token kept as its
    // SHA-256 digest.
    QString openSession(const QString& userId, QString* refreshToken);
    void closeSession(const QString& refreshToken);
    // Ends every session of a user (a reissued password signs the user out everywhere).
    void closeSessionsOf(const QString& userId);
    // Ends what one company granted the user's sessions: they no longer enter that company,
    // and a session left with no company of the user to enter ends. Another company's access,
    // and the platform's, stay: one company cannot sign a person out of another.
    void closeCompanySessionsOf(const QString& userId, const QString& tenantId);
    // Whether the company has ended the session of the request's bearer.
    bool sessionLeftCompany(const RecordedRequest& request, const QString& tenantId) const;
    std::optional<QJsonObject> userForToken(const QString& accessToken) const;
    // How many sessions are open (the health report's active sessions).
    qsizetype openSessionCount() const { return m_sessions.size(); }
    // The signed-in user of a request, or answers and returns nothing: 401 without a live
    // session, 403 when the user's companies are all closed, and 403 on any route but the
    // activation page's while the user must change a temporary password.
    std::optional<QJsonObject> authenticate(const RecordedRequest& request,
                                            Responder& responder) const;

    // Failed sign-ins and password reset codes.
    SignInGuard& signInGuard() { return m_signInGuard; }

private:
    QHash<QString, QJsonArray> m_collections;
    QHash<QString, QString> m_sessions;
    QHash<QString, QString> m_refreshTokens;
    // Access token digest -> the companies that ended that session.
    QHash<QString, QStringList> m_leftCompanies;
    QString m_sessionsFile;
    QDate m_startDay = QDate::currentDate();
    SignInGuard m_signInGuard;

    static QString tokenDigest(const QString& token);
    void forgetSession(const QString& accessDigest);
    void saveSessions() const;
    int m_nextId = 1000;
};

} // namespace devservice
