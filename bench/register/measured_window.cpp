#include "measured_window.h"

#include "profile_log.h"

#include <QEvent>
#include <QTimer>

namespace bench {

MeasuredWindow::MeasuredWindow()
    : m_ticker(new QTimer(this))
{
    m_ticker->setTimerType(Qt::PreciseTimer);
    m_ticker->setInterval(kTickMs);
    connect(m_ticker, &QTimer::timeout, this, &MeasuredWindow::tick);
}

void MeasuredWindow::startRecording(std::function<bool()> marked)
{
    m_marked = std::move(marked);
    m_clock.start();
    m_lastTick = 0;
    m_ticker->start();
}

void MeasuredWindow::restartLongestStall()
{
    m_longest = 0;
    m_lastTick = m_clock.nsecsElapsed();
}

void MeasuredWindow::beginWaiting()
{
    if (m_waiting)
        return;
    m_waiting = true;
    // The wait is measured from here: the frame just painted belongs to building the screen.
    m_lastTick = m_clock.nsecsElapsed();
}

void MeasuredWindow::tick()
{
    const qint64 now = m_clock.nsecsElapsed();
    // A tick is due every 5 ms; what it came later than that the thread was busy elsewhere.
    const double gap = double(now - m_lastTick) / 1e6;
    m_lastTick = now;
    m_longest = std::max(m_longest, gap);
    if (m_waiting && !m_markSeen) {
        m_longestUntilMark = std::max(m_longestUntilMark, gap);
        m_markSeen = m_marked && m_marked();
    }
}

// For profiling: with VELMORA_BENCH_FRAMES naming a file, each frame painted after
// startRecording() is appended to it as "pid frame start-end", in milliseconds since then.
void MeasuredWindow::noteFrame(double startMs) const
{
    static const QString path = qEnvironmentVariable("VELMORA_BENCH_FRAMES");
    if (!path.isEmpty())
        appendProfileLine(path, QStringLiteral("frame %1-%2")
                                    .arg(startMs, 0, 'f', 1)
                                    .arg(double(m_clock.nsecsElapsed()) / 1e6, 0, 'f', 1));
}

bool MeasuredWindow::event(QEvent* event)
{
    const bool frame = event->type() == QEvent::UpdateRequest && m_clock.isValid();
    const double startMs = frame ? double(m_clock.nsecsElapsed()) / 1e6 : 0;
    const bool handled = QWidget::event(event);
    if (frame)
        noteFrame(startMs);
    // An update request is where a top-level window paints and flushes what changed.
    if (event->type() == QEvent::UpdateRequest && m_afterFrame)
        m_afterFrame();
    return handled;
}

} // namespace bench

#include "moc_measured_window.cpp"
