#pragma once

#include "core/network/http_transport.h"

#include <memory>
#include <QList>

namespace bench {

// The client's transport with a note of what it asks: the reads sent since beginRecording(), as
// they went on the wire (the plain program repeats them), and how many exchanges are running.
class RecordingTransport final : public velmora::HttpTransport {
public:
    explicit RecordingTransport(std::shared_ptr<velmora::HttpTransport> inner);
    Q_DISABLE_COPY_MOVE(RecordingTransport)

    velmora::HttpExchange* start(velmora::HttpOutgoing request, velmora::HttpExchangeEvents events,
                                 QObject* owner) override;
    void prepare() override { m_inner->prepare(); }

    // Forgets the reads noted so far and starts noting them.
    void beginRecording();
    const QList<velmora::HttpOutgoing>& reads() const { return m_reads; }
    int running() const { return *m_running; }

private:
    std::shared_ptr<velmora::HttpTransport> m_inner;
    QList<velmora::HttpOutgoing> m_reads;
    // Shared with the exchanges' finish callbacks, which may outlive the transport.
    std::shared_ptr<int> m_running = std::make_shared<int>(0);
    bool m_recording = false;
};

} // namespace bench
