#pragma once

#include "core/network/http_transport.h"

#include <memory>
#include <QList>

namespace bench {

// The client's transport with a note of what it asks: the reads sent since beginRecording() and
// those sent before, as they went on the wire (the plain program repeats them), and how many
// exchanges are running.
class RecordingTransport final : public velmora::HttpTransport {
public:
    explicit RecordingTransport(std::shared_ptr<velmora::HttpTransport> inner);
    Q_DISABLE_COPY_MOVE(RecordingTransport)

    velmora::HttpExchange* start(velmora::HttpOutgoing request, velmora::HttpExchangeEvents events,
                                 QObject* owner) override;
    void prepare() override { m_inner->prepare(); }

    // Puts the reads noted so far with those sent before and notes the next ones apart.
    void beginRecording();
    const QList<velmora::HttpOutgoing>& reads() const { return m_reads; }
    // The reads sent before the last beginRecording(), each address once.
    const QList<velmora::HttpOutgoing>& readsBefore() const { return m_readsBefore; }
    int running() const { return *m_running; }

private:
    std::shared_ptr<velmora::HttpTransport> m_inner;
    QList<velmora::HttpOutgoing> m_reads;
    QList<velmora::HttpOutgoing> m_readsBefore;
    // Shared with the exchanges' finish callbacks, which may outlive the transport.
    std::shared_ptr<int> m_running = std::make_shared<int>(0);
};

} // namespace bench
