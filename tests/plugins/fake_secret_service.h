#pragma once

#include "plugins/crypto/secret_session_cipher.h"

#include <optional>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QStringList>
#include <vector>

namespace velmora::testing {

// A stand-in for the freedesktop Secret Service, for what a real keyring will not do on demand:
// refuse a session, answer for another session, leave a prompt unanswered. It owns the service's
// name on the bus at `busAddress` and holds one list of items, which every search returns in the
// order they were added, whatever the attributes asked for. The transfer encryption is the real
// one, with a SecretSessionCipher as the service's end.
class FakeSecretService final : public QDBusVirtualObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FakeSecretService)

public:
    struct Item {
        QByteArray secret;
        quint64 modified = 0; // seconds since 1970, as the Modified property
        bool locked = false;
        // The last element of the item's object path; numbered in order of adding when empty.
        QString name;
    };

    explicit FakeSecretService(const QString& busAddress);
    ~FakeSecretService() override;

    bool isRegistered() const { return m_registered; }
    QDBusObjectPath addItem(const Item& item);
    QList<QDBusObjectPath> items() const;

    // OpenSession fails with this D-Bus error from now on.
    void refuseSessions(const QString& errorName) { m_sessionRefusal = errorName; }
    // GetSecret names this session instead of the one asked for.
    void answerForSession(const QDBusObjectPath& session) { m_answeredSession = session; }
    // Whether a prompt, once shown, ends at once with everything it was asked to unlock unlocked;
    // otherwise it stays up until dismissed.
    void setAnswersPrompts(bool answers) { m_answersPrompts = answers; }

    // What clients asked for: the algorithms of OpenSession, the window ids of Prompt, and the
    // prompts they dismissed.
    const QStringList& requestedAlgorithms() const { return m_algorithms; }
    const QStringList& promptWindows() const { return m_promptWindows; }
    const QStringList& dismissedPrompts() const { return m_dismissedPrompts; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    struct StoredItem {
        QDBusObjectPath path;
        Item item;
    };
    struct Prompt {
        QString path;
        QList<QDBusObjectPath> unlocks;
    };

    QDBusMessage handleService(const QDBusMessage& message);
    QDBusMessage handleItem(const QDBusMessage& message);
    QDBusMessage handlePrompt(const QDBusMessage& message, const QDBusConnection& connection);
    StoredItem* findItem(const QString& path);
    void complete(const QDBusConnection& connection, const Prompt& prompt, bool dismissed);

    QString m_connectionName;
    bool m_registered = false;
    std::vector<StoredItem> m_items;
    std::vector<Prompt> m_prompts;
    int m_added = 0;
    std::optional<SecretSessionCipher> m_cipher;
    QDBusObjectPath m_session;
    QString m_sessionRefusal;
    std::optional<QDBusObjectPath> m_answeredSession;
    bool m_answersPrompts = true;
    QStringList m_algorithms;
    QStringList m_promptWindows;
    QStringList m_dismissedPrompts;
};

} // namespace velmora::testing
