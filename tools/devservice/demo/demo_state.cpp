#include "demo/demo_state.h"

#include "server/dev_http_server.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace devservice {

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

std::optional<QJsonObject> DemoState::findById(const QString& collection, const QString& id) const
{
    for (const auto& value : m_collections.value(collection)) {
        const auto record = value.toObject();
        if (record.value(u"id").toString() == id)
            return record;
    }
    return std::nullopt;
}

bool DemoState::replace(const QString& collection, const QJsonObject& record)
{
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
    return prefix + u'-' + QString::number(++m_nextId);
}

QString DemoState::randomToken()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          bytes.size() / 4);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding
                                              | QByteArray::OmitTrailingEquals));
}

QString DemoState::openSession(const QString& userId, QString* refreshToken)
{
    const QString access = randomToken();
    *refreshToken = randomToken();
    m_sessions.insert(access, userId);
    m_refreshTokens.insert(*refreshToken, access);
    return access;
}

void DemoState::closeSession(const QString& refreshToken)
{
    const QString access = m_refreshTokens.take(refreshToken);
    m_sessions.remove(access);
}

std::optional<QJsonObject> DemoState::userForToken(const QString& accessToken) const
{
    const auto it = m_sessions.constFind(accessToken);
    if (it == m_sessions.cend())
        return std::nullopt;
    return findById(QStringLiteral("users"), *it);
}

std::optional<QJsonObject> DemoState::authenticate(const RecordedRequest& request,
                                                   Responder& responder) const
{
    auto user = userForToken(request.bearerToken());
    if (!user)
        responder.detail(401, QStringLiteral("Could not validate credentials"));
    return user;
}

} // namespace devservice
