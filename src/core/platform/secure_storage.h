#pragma once

#include <exception>
#include <optional>
#include <QFuture>
#include <QString>

namespace velmora {

// The operating system's protected key-value storage. Failures arrive as SecureStorageError;
// there is never a plain-text fallback.
class SecureStorage {
public:
    static constexpr const char* kServiceName = "secure_storage";

    virtual ~SecureStorage() = default;
    virtual QFuture<std::optional<QString>> read(const QString& key) = 0;
    virtual QFuture<void> write(const QString& key, const QString& value) = 0;
    virtual QFuture<void> remove(const QString& key) = 0;
};

class SecureStorageError : public std::exception {
public:
    explicit SecureStorageError(QString message)
        : m_message(std::move(message))
        , m_what(m_message.toUtf8())
    {
    }
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

} // namespace velmora
