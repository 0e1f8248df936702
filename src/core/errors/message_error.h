#pragma once

#include <exception>
#include <QByteArray>
#include <QString>

namespace velmora {

// A failure that carries one text for the log and for tests; `what()` gives it as UTF-8. The
// application's own failure types derive from it, so that each names only what sets it apart.
class MessageError : public std::exception {
public:
    explicit MessageError(QString message)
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
