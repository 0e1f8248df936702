#pragma once

#include <QApplication>

namespace bench {

// The benchmark's application. For profiling, where a sampling profiler's stacks break off: with
// VELMORA_BENCH_EVENTS naming a file, every event whose delivery takes over 0.25 ms after
// startTimeline() is appended to it as "pid at +took type class name" (milliseconds since the
// start; a nested event lies inside the one that delivered it), and noteMoment() marks a moment
// (the frame with the data). Without the variable it only delivers.
class TimingApplication final : public QApplication {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimingApplication)

public:
    using QApplication::QApplication;
    ~TimingApplication() override = default;

    bool notify(QObject* receiver, QEvent* event) override;

    // Times from now on (the measured click).
    static void startTimeline();
    static void noteMoment(const QString& what);
};

} // namespace bench
