/*
 * Answers Secret Service calls from items held in memory. One virtual object receives the calls
 * for the root path and everything below it; handleMessage picks a handler by interface, treats
 * other interfaces as calls on an item, and sends the reply the handler returns. OpenSession sets
 * up the cipher that GetSecret later seals with, so a session has to come first. Unlock only
 * records a prompt for locked items; they open when complete() runs for that prompt and emits
 * Completed.
 */
#include "fake_secret_service.h"

#include <algorithm>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>

namespace velmora::testing {

namespace {

const QString kRoot = QStringLiteral("/org/freedesktop/secrets");
const QString kItemPrefix = QStringLiteral("/org/freedesktop/secrets/collection/login/");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");

// Qt keeps connections by name, and connecting under a name already in use returns the existing
// connection. The counter gives each instance a connection of its own.
int g_instances = 0;

QDBusMessage replyWith(const QDBusMessage& call, const QVariantList& arguments)
{
    QDBusMessage reply = call.createReply();
    reply.setArguments(arguments);
    return reply;
}

// The typed list is sent as an array of object paths, even when it is empty.
QVariant paths(const QList<QDBusObjectPath>& list)
{
    return QVariant::fromValue(list);
}

} // namespace

FakeSecretService::FakeSecretService(const QString& busAddress)
    : m_connectionName(QStringLiteral("fake-secret-service-%1").arg(++g_instances))
{
    auto bus = QDBusConnection::connectToBus(busAddress, m_connectionName);
    // The object is registered before the name is claimed, so a client that sees the name already
    // finds something to answer it. Each step runs only if the one before succeeded.
    m_registered = bus.isConnected()
                   && bus.registerVirtualObject(kRoot, this, QDBusConnection::SubPath)
                   && bus.registerService(QStringLiteral("org.freedesktop.secrets"));
}

FakeSecretService::~FakeSecretService()
{
    // The object is taken off the connection first, so that no further call is delivered to it
    // while it is being destroyed.
    QDBusConnection(m_connectionName).unregisterObject(kRoot);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

QDBusObjectPath FakeSecretService::addItem(const Item& item)
{
    // The counter also rises for named items and does not fall on Delete, so a number is not given
    // out twice. Adding "a" and then an item without a name gives paths ending in /a and /2.
    ++m_added;
    const QDBusObjectPath path(kItemPrefix
                               + (item.name.isEmpty() ? QString::number(m_added) : item.name));
    m_items.push_back({path, item});
    return path;
}

QList<QDBusObjectPath> FakeSecretService::items() const
{
    QList<QDBusObjectPath> list;
    for (const auto& stored : m_items)
        list.append(stored.path);
    return list;
}

QString FakeSecretService::introspect(const QString&) const
{
    return {};
}

bool FakeSecretService::handleMessage(const QDBusMessage& message,
                                      const QDBusConnection& connection)
{
    QDBusMessage reply;
    if (message.interface() == QStringLiteral("org.freedesktop.Secret.Service"))
        reply = handleService(message);
    else if (message.interface() == kPromptInterface)
        reply = handlePrompt(message, connection);
    else
        reply = handleItem(message);
    connection.send(reply);
    // A prompt that answers at once does so after the reply to Prompt, as a service's would.
    if (message.member() == QStringLiteral("Prompt") && m_answersPrompts) {
        // The prompt is looked up again because handlePrompt returns only the reply. An unknown
        // path has had its error reply by now and gets no signal.
        const auto prompt = std::find_if(m_prompts.begin(), m_prompts.end(),
                                         [&](const Prompt& p) { return p.path == message.path(); });
        if (prompt != m_prompts.end())
            complete(connection, *prompt, false);
    }
    // True tells Qt that the message was dealt with, which holds for error replies too; false
    // would make Qt send an error of its own.
    return true;
}

QDBusMessage FakeSecretService::handleService(const QDBusMessage& message)
{
    const QString method = message.member();
    if (method == QStringLiteral("OpenSession")) {
        // Recorded before the refusal below, so a test can see what was asked for even when no
        // session was opened.
        m_algorithms.append(message.arguments().value(0).toString());
        if (!m_sessionRefusal.isEmpty())
            return message.createErrorReply(m_sessionRefusal, QStringLiteral("refused"));
        // The second argument is a D-Bus variant around the client's public key, so it is
        // unwrapped twice to reach the bytes.
        const QByteArray clientKey =
            message.arguments().value(1).value<QDBusVariant>().variant().toByteArray();
        // A new session replaces the cipher of the one before. Secrets are then sealed for the
        // latest client key, whichever session GetSecret names.
        m_cipher = SecretSessionCipher::create();
        if (!m_cipher || !m_cipher->agree(clientKey))
            return message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("bad key"));
        // The request has already been added to the list, so the first session is /session/1;
        // refused requests use up a number too.
        m_session = QDBusObjectPath(kRoot + QStringLiteral("/session/%1").arg(m_algorithms.size()));
        return replyWith(message, {QVariant::fromValue(QDBusVariant(m_cipher->publicKey())),
                                   QVariant::fromValue(m_session)});
    }
    if (method == QStringLiteral("SearchItems")) {
        QList<QDBusObjectPath> unlocked;
        QList<QDBusObjectPath> locked;
        // Each item goes into exactly one of the two lists, and the reply gives the unlocked ones
        // first.
        for (const auto& stored : m_items)
            (stored.item.locked ? locked : unlocked).append(stored.path);
        return replyWith(message, {paths(unlocked), paths(locked)});
    }
    if (method == QStringLiteral("Unlock")) {
        QList<QDBusObjectPath> unlocked;
        QList<QDBusObjectPath> locked;
        // A path without an item is reported as unlocked, since there is nothing to prompt for.
        for (const auto& path : qdbus_cast<QList<QDBusObjectPath>>(message.arguments().value(0))) {
            const StoredItem* stored = findItem(path.path());
            (stored && stored->item.locked ? locked : unlocked).append(path);
        }
        // The path "/" means that no prompt is needed. With "a" open and "b" locked, the first
        // such call returns "a" and /prompt/0, and "b" stays locked until that prompt completes.
        QDBusObjectPath prompt(QStringLiteral("/"));
        if (!locked.isEmpty()) {
            // Prompts are not removed once they have ended, so the size of the list is always an
            // unused number.
            prompt = QDBusObjectPath(kRoot + QStringLiteral("/prompt/%1").arg(m_prompts.size()));
            m_prompts.push_back({prompt.path(), locked});
        }
        return replyWith(message, {paths(unlocked), QVariant::fromValue(prompt)});
    }
    return message.createErrorReply(QDBusError::UnknownMethod, method);
}

QDBusMessage FakeSecretService::handleItem(const QDBusMessage& message)
{
    const QString method = message.member();
    StoredItem* stored = findItem(message.path());
    if (!stored)
        return message.createErrorReply(QStringLiteral("org.freedesktop.Secret.Error.NoSuchObject"),
                                        message.path());
    // The second argument of Get is the property name. Modified is the one property served; others
    // end in UnknownMethod at the bottom.
    if (method == QStringLiteral("Get")
        && message.arguments().value(1).toString() == QStringLiteral("Modified"))
        return replyWith(message, {QVariant::fromValue(QDBusVariant(
                                      QVariant::fromValue(qulonglong(stored->item.modified))))});
    if (method == QStringLiteral("GetSecret")) {
        if (stored->item.locked)
            return message.createErrorReply(QStringLiteral("org.freedesktop.Secret.Error.IsLocked"),
                                            message.path());
        // Without an OpenSession there is no cipher, and that gives the same NoSession error as a
        // failed seal.
        const auto sealed = m_cipher ? m_cipher->seal(stored->item.secret) : std::nullopt;
        if (!sealed)
            return message.createErrorReply(
                QStringLiteral("org.freedesktop.Secret.Error.NoSession"),
                QStringLiteral("no session"));
        // The fields of a D-Bus structure are read by position: session, initialisation vector,
        // ciphertext, content type. The session is the one the caller named, unless the test has
        // set another; it is not compared with m_session.
        QDBusArgument secret;
        secret.beginStructure();
        secret << m_answeredSession.value_or(message.arguments().value(0).value<QDBusObjectPath>())
               << sealed->iv << sealed->ciphertext << QStringLiteral("text/plain");
        secret.endStructure();
        return replyWith(message, {QVariant::fromValue(secret)});
    }
    if (method == QStringLiteral("Delete")) {
        // The path is copied because `stored` points into m_items, whose elements move while
        // erase_if runs.
        const QString path = stored->path.path();
        std::erase_if(m_items, [&](const StoredItem& item) { return item.path.path() == path; });
        // Deletion needs no prompt here, even for a locked item, hence the path "/".
        return replyWith(message, {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))});
    }
    return message.createErrorReply(QDBusError::UnknownMethod, method);
}

QDBusMessage FakeSecretService::handlePrompt(const QDBusMessage& message,
                                             const QDBusConnection& connection)
{
    const auto prompt = std::find_if(m_prompts.begin(), m_prompts.end(),
                                     [&](const Prompt& p) { return p.path == message.path(); });
    if (prompt == m_prompts.end())
        return message.createErrorReply(QStringLiteral("org.freedesktop.Secret.Error.NoSuchObject"),
                                        message.path());
    // Only the request is recorded here. Completing the prompt is left to handleMessage, which
    // does it after this reply has been sent.
    if (message.member() == QStringLiteral("Prompt")) {
        m_promptWindows.append(message.arguments().value(0).toString());
        return message.createReply();
    }
    if (message.member() == QStringLiteral("Dismiss")) {
        m_dismissedPrompts.append(message.path());
        // The signal goes out before the reply to Dismiss, because handleMessage sends that reply
        // only after this returns.
        complete(connection, *prompt, true);
        return message.createReply();
    }
    return message.createErrorReply(QDBusError::UnknownMethod, message.member());
}

// The pointer leads into m_items, so it must not be kept across adding or deleting an item. The
// first match wins, so item names should be unique.
FakeSecretService::StoredItem* FakeSecretService::findItem(const QString& path)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const StoredItem& item) {
        return item.path.path() == path;
    });
    return found == m_items.end() ? nullptr : &*found;
}

// A dismissed prompt unlocks nothing and reports an empty list. Otherwise its items are unlocked
// and reported, leaving out those deleted since Unlock: for a prompt over "a" and "b" with "b"
// gone, the signal carries just "a".
void FakeSecretService::complete(const QDBusConnection& connection, const Prompt& prompt,
                                 bool dismissed)
{
    QList<QDBusObjectPath> unlocked;
    if (!dismissed) {
        for (const auto& path : prompt.unlocks) {
            if (StoredItem* stored = findItem(path.path())) {
                stored->item.locked = false;
                unlocked.append(path);
            }
        }
    }
    QDBusMessage signal =
        QDBusMessage::createSignal(prompt.path, kPromptInterface, QStringLiteral("Completed"));
    signal.setArguments({dismissed, QVariant::fromValue(QDBusVariant(paths(unlocked)))});
    connection.send(signal);
}

} // namespace velmora::testing

#include "moc_fake_secret_service.cpp"
