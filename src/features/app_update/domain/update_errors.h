#pragma once

#include <exception>
#include <QByteArray>
#include <QString>

namespace velmora {

// A release manifest, artifact or release that breaks the rules of a self-update; carries the
// Turkish text of the rule.
class UpdateFormatError : public std::exception {
public:
    explicit UpdateFormatError(QString message)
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

// A file of a self-update that could not be created, read, renamed or started.
class UpdateFileError : public std::exception {
public:
    explicit UpdateFileError(QString message)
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
