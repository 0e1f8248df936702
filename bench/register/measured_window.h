#pragma once

#include <functional>
#include <QElapsedTimer>
#include <QWidget>

class QTimer;

namespace bench {

// The window a measured screen is shown in. After each frame it has painted it calls
// `afterFrame`; a timer that should tick every 5 ms records the longest gap between its ticks,
// which is how long the UI thread was held up.
class MeasuredWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MeasuredWindow)

public:
    static constexpr int kTickMs = 5;

    MeasuredWindow();

    void setAfterFrame(std::function<void()> afterFrame) { m_afterFrame = std::move(afterFrame); }
    // Starts recording stalls from now; `marked` is asked at every tick and the longest gap from
    // beginWaiting() up to the first tick where it holds is kept apart (the stall while the
    // answers arrive and decode).
    void startRecording(std::function<bool()> marked);
    // The screen has painted its first (loading) frame: what follows is the wait for the answers.
    void beginWaiting();
    double longestStallMs() const { return m_longest; }
    // Forgets the longest stall so far: what follows is measured apart.
    void restartLongestStall();
    double longestStallUntilMarkMs() const { return m_longestUntilMark; }

protected:
    bool event(QEvent* event) override;

private:
    void tick();
    void noteFrame(double startMs) const;

    std::function<void()> m_afterFrame;
    std::function<bool()> m_marked;
    QTimer* m_ticker;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    double m_longest = 0;
    double m_longestUntilMark = 0;
    bool m_markSeen = false;
    bool m_waiting = false;
};

} // namespace bench
