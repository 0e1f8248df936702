#include "recording_transport.h"

namespace bench {

RecordingTransport::RecordingTransport(std::shared_ptr<velmora::HttpTransport> inner)
    : m_inner(std::move(inner))
{
}

void RecordingTransport::beginRecording()
{
    m_reads.clear();
    m_recording = true;
}

velmora::HttpExchange* RecordingTransport::start(velmora::HttpOutgoing request,
                                                 velmora::HttpExchangeEvents events, QObject* owner)
{
    if (m_recording && request.method == "GET")
        m_reads.append(request);
    ++*m_running;
    events.finished = [running = m_running, finished = std::move(events.finished)] {
        --*running;
        if (finished)
            finished();
    };
    velmora::HttpExchange* exchange = m_inner->start(std::move(request), std::move(events), owner);
    if (!exchange)
        --*m_running;
    return exchange;
}

} // namespace bench
