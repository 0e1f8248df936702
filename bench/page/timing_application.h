#pragma once

#include <QApplication>

namespace bench {

// The benchmark's application, with two aids for profiling the measured stretch where a sampling
// profiler's stacks break off:
//   - with VELMORA_BENCH_EVENTS naming a file, every event whose delivery takes over 0.25 ms
//     between startTimeline() and endTimeline() is appended to it as "pid at +took cpu ms type
//     class name" (milliseconds since the start, and the thread's processor time in the event;
//     a nested event lies inside the one that delivered it);
//   - under valgrind --tool=callgrind --collect-atstart=no, callgrind collects just that stretch
//     (one process per page: add --trace-children=yes --separate-threads=yes).
// Otherwise it only delivers.
class TimingApplication final : public QApplication {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimingApplication)

public:
    using QApplication::QApplication;
    ~TimingApplication() override = default;

    bool notify(QObject* receiver, QEvent* event) override;

    // The stretch: from the measured click to the frame with the data.
    static void startTimeline();
    static void endTimeline(const QString& what);
};

} // namespace bench
