#pragma once

#include <QByteArray>
#include <QIODevice>

namespace velmora {

// A request body that can be read once. Qt's HTTP stack sends a request again when the
// connection ends before any byte of the answer (on a new connection as on a reused one), and
// it rewinds the body with reset() to do so; this body refuses to rewind once any of it has been
// read, so the request fails (ContentReSendError) instead of reaching the service twice.
class SingleUseBody final : public QIODevice {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleUseBody)

public:
    // Opened for reading.
    explicit SingleUseBody(QByteArray bytes, QObject* parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }
    bool reset() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QByteArray m_bytes;
    bool m_read = false;
};

} // namespace velmora
