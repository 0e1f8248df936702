/*
 * Passes requests on to the inner transport while noting copies of the GET ones and counting
 * exchanges still running. beginRecording moves the notes so far into readsBefore, without
 * repeating an address, so reads holds only what follows.
 */
#include "recording_transport.h"

#include <algorithm>

namespace bench {

RecordingTransport::RecordingTransport(std::shared_ptr<velmora::HttpTransport> inner)
    : m_inner(std::move(inner))
{
}

void RecordingTransport::beginRecording()
{
    for (velmora::HttpOutgoing& read : m_reads) {
        const bool known = std::any_of(
            m_readsBefore.cbegin(), m_readsBefore.cend(),
            [&read](const velmora::HttpOutgoing& before) { return before.url == read.url; });
        if (!known)
            m_readsBefore.append(std::move(read));
    }
    m_reads.clear();
}

velmora::HttpExchange* RecordingTransport::start(velmora::HttpOutgoing request,
                                                 velmora::HttpExchangeEvents events, QObject* owner)
{
    if (request.method == "GET")
        m_reads.append(request);
    // Counted before the inner start, so a finish reported during that call already finds its
    // exchange in the count.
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
