/*
 * Keeps the demo's records as JSON arrays by collection name, and the sign-in sessions as three
 * hashes keyed by token digest. Opening a session fills the session and refresh hashes, and the
 * various ways of ending one meet in forgetSession, after which the caller saves. A request runs
 * from its bearer token through the digest to a user id, and from there to the current user
 * record, before the account checks decide whether it goes on. Records changed in memory are not
 * written back to the seed folder; only sessions reach a file, once one is set.
 */
#include "demo/demo_state.h"

#include "demo/kit/account_access.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

namespace devservice {

namespace demo_state {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The sessions file's keys: older files, which kept the tokens themselves, are not read.
const QString kSessionDigests = QStringLiteral("session_digests");
const QString kRefreshDigests = QStringLiteral("refresh_digests");
const QString kLeftCompanies = QStringLiteral("left_companies");

} // namespace
} // namespace demo_state

// The collection takes the file's name without its last five characters, ".json", so "units.json"
// becomes "units". A file that cannot be opened is skipped, and one that does not hold a JSON
// array gives an empty collection.
DemoState::DemoState(const QString& seedDir)
{
    const QDir dir(seedDir);
    for (const auto& fileName : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(dir.filePath(fileName));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const auto document = QJsonDocument::fromJson(file.readAll());
        m_collections.insert(fileName.chopped(5), document.array());
    }
}

// A linear scan that returns a copy of the first match, so a change to the result reaches the data
// only through replace().
std::optional<QJsonObject> DemoState::findById(const QString& collection, const QString& id) const
{
    // Read in place: a copy of the array taken from the hash is shared with it, and walking a
    // non-const one copies the whole array first (a list of fifty thousand employees, each looking
    // up its manager, took 45 s).
    const auto records = m_collections.constFind(collection);
    if (records == m_collections.cend())
        return std::nullopt;
    for (const QJsonValue& value : *records) {
        const auto record = value.toObject();
        if (record.value(u"id").toString() == id)
            return record;
    }
    return std::nullopt;
}

bool DemoState::replace(const QString& collection, const QJsonObject& record)
{
    // An unknown name creates an empty collection here. The stored record is swapped whole, not
    // merged, so the caller must pass every field it wants kept.
    auto& records = m_collections[collection];
    const QString id = record.value(u"id").toString();
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records.at(i).toObject().value(u"id").toString() == id) {
            records.replace(i, record);
            return true;
        }
    }
    return false;
}

QString DemoState::newId(const QString& prefix)
{
    // The counter is raised first and shared by all prefixes: the first two ids could be "a-1001"
    // and "b-1002". It starts over with the process.
    return prefix + u'-' + QString::number(++m_nextId);
}

QString DemoState::randomToken()
{
    // The length must stay a multiple of 4, because the bytes are filled as 32-bit words: 24 bytes
    // are six words. Being a multiple of 3 as well, it encodes to exactly 32 characters.
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          bytes.size() / 4);
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The digest is unsalted on purpose of lookup: the same token must give the same key each time, as
// the session hashes are searched by it.
QString DemoState::tokenDigest(const QString& token)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void DemoState::setSessionsFile(const QString& path)
{
    using namespace demo_state;
    // Remembered before the file is opened, so a first run with no file yet still saves its
    // sessions there later.
    m_sessionsFile = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A file left readable by others by an earlier run is closed to them now.
    file.setPermissions(kOwnerOnly);
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject sessions = stored.value(kSessionDigests).toObject();
    for (auto it = sessions.begin(); it != sessions.end(); ++it)
        m_sessions.insert(it.key(), it.value().toString());
    const QJsonObject refresh = stored.value(kRefreshDigests).toObject();
    for (auto it = refresh.begin(); it != refresh.end(); ++it)
        m_refreshTokens.insert(it.key(), it.value().toString());
    // Read after the sessions, since an entry is kept only if its session was loaded.
    const QJsonObject left = stored.value(kLeftCompanies).toObject();
    for (auto it = left.begin(); it != left.end(); ++it) {
        if (m_sessions.contains(it.key()))
            m_leftCompanies.insert(it.key(), it.value().toVariant().toStringList());
    }
}

// Writes a full snapshot of the three hashes, so one call after a batch of changes is enough.
// Without a path it does nothing, and a failure is not reported to the caller.
void DemoState::saveSessions() const
{
    using namespace demo_state;
    if (m_sessionsFile.isEmpty())
        return;
    QJsonObject sessions;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it)
        sessions.insert(it.key(), it.value());
    QJsonObject refresh;
    for (auto it = m_refreshTokens.cbegin(); it != m_refreshTokens.cend(); ++it)
        refresh.insert(it.key(), it.value());
    QJsonObject left;
    for (auto it = m_leftCompanies.cbegin(); it != m_leftCompanies.cend(); ++it)
        left.insert(it.key(), QJsonArray::fromStringList(it.value()));
    QSaveFile file(m_sessionsFile);
    // The new file takes the old one's permissions unless told otherwise: owner only, before a
    // byte is written.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly))
        return;
    file.write(QJsonDocument(QJsonObject{{kSessionDigests, sessions},
                                         {kRefreshDigests, refresh},
                                         {kLeftCompanies, left}})
                   .toJson());
    // QSaveFile writes to a temporary file and puts it in place only here, so a failed write
    // leaves the previous file whole.
    file.commit();
}

// Returns the access token and hands the refresh token out through the pointer, which must not be
// null. Only digests are kept, so neither token can be read back later.
QString DemoState::openSession(const QString& userId, QString* refreshToken)
{
    const QString access = randomToken();
    *refreshToken = randomToken();
    m_sessions.insert(tokenDigest(access), userId);
    m_refreshTokens.insert(tokenDigest(*refreshToken), tokenDigest(access));
    saveSessions();
    return access;
}

void DemoState::closeSession(const QString& refreshToken)
{
    // The stored value is already the access token's digest and must not be hashed again. An
    // unknown refresh token yields an empty string and ends nothing.
    const QString access = m_refreshTokens.value(tokenDigest(refreshToken));
    if (!access.isEmpty())
        forgetSession(access);
    saveSessions();
}

// Clears the session from all three hashes but does not save; callers do that once when they are
// done.
void DemoState::forgetSession(const QString& accessDigest)
{
    m_refreshTokens.removeIf([&](const auto& entry) { return entry.value() == accessDigest; });
    m_sessions.remove(accessDigest);
    m_leftCompanies.remove(accessDigest);
}

void DemoState::closeSessionsOf(const QString& userId)
{
    // The digests are gathered first because forgetSession removes from m_sessions, which must not
    // happen while it is being iterated.
    QStringList ended;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        if (it.value() == userId)
            ended.append(it.key());
    }
    for (const QString& access : std::as_const(ended))
        forgetSession(access);
    saveSessions();
}

void DemoState::closeCompanySessionsOf(const QString& userId, const QString& tenantId)
{
    const auto user = findById(QStringLiteral("users"), userId);
    // The companies the user's memberships still let in; the platform's administrators are let
    // into every company by the platform, which no company can take back.
    const bool platformAdmin = user && user->value(u"is_superadmin").toBool();
    // Stays empty when the user record is gone, in which case the user's sessions all end below.
    QStringList reached;
    for (const auto& membership : user ? user->value(u"memberships").toArray() : QJsonArray())
        reached.append(membership.toObject().value(u"tenant_id").toString());
    QStringList ended;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        if (it.value() != userId)
            continue;
        // The list grows per session over several calls. With memberships in A and B, a call for A
        // leaves the session open for B; a later call for B finds both in the list and ends it.
        QStringList& left = m_leftCompanies[it.key()];
        if (!left.contains(tenantId))
            left.append(tenantId);
        const bool entersAnother =
            platformAdmin || std::any_of(reached.cbegin(), reached.cend(), [&](const QString& id) {
                return !left.contains(id);
            });
        if (!entersAnother)
            ended.append(it.key());
    }
    for (const QString& access : std::as_const(ended))
        forgetSession(access);
    saveSessions();
}

bool DemoState::sessionLeftCompany(const RecordedRequest& request, const QString& tenantId) const
{
    const QString token = request.bearerToken();
    return !token.isEmpty() && m_leftCompanies.value(tokenDigest(token)).contains(tenantId);
}

// The user record is looked up on each call, so a change to it takes effect on the next request. A
// session whose user no longer exists gives nothing.
std::optional<QJsonObject> DemoState::userForToken(const QString& accessToken) const
{
    if (accessToken.isEmpty())
        return std::nullopt;
    const auto it = m_sessions.constFind(tokenDigest(accessToken));
    if (it == m_sessions.cend())
        return std::nullopt;
    return findById(QStringLiteral("users"), *it);
}

// An empty result means the response has already been sent, so the caller must just return. The
// checks run in order: a user with a closed company and a temporary password is told about the
// company.
std::optional<QJsonObject> DemoState::authenticate(const RecordedRequest& request,
                                                   Responder& responder) const
{
    auto user = userForToken(request.bearerToken());
    if (!user) {
        responder.detail(401, account_access::kNoSession);
        return std::nullopt;
    }
    // A suspended or archived company locks its people's sessions until it opens again.
    if (!account_access::reachesAnOpenCompany(*this, *user)) {
        responder.detail(403, account_access::kCompanyClosed);
        return std::nullopt;
    }
    if (user->value(u"must_change_password").toBool()
        && !account_access::isActivationRoute(request)) {
        responder.detail(403, account_access::kPasswordChangeFirst);
        return std::nullopt;
    }
    return user;
}

} // namespace devservice
