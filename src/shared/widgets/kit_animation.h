#pragma once

#include <QVariantAnimation>

namespace velmora {

// Every animation of the kit. Qt 6.4's shared animation timer can stay on after the last
// animation has gone: when one is stopped or deleted before its first frame while the timer's
// own stop is already queued (a hover that ends, a loading line hidden by the answer it waited
// for), the timer goes on waking the UI thread 60 times a second with nothing to animate, for as
// long as the client stays idle. So when one of these is stopped or deleted before its first
// frame, a one-millisecond animation runs a frame afterwards, and its end takes the timer down
// as Qt intends; a stop after frames have run needs nothing.
class KitAnimation final : public QVariantAnimation {
public:
    explicit KitAnimation(QObject* parent = nullptr);
    ~KitAnimation() override;

protected:
    void updateState(State newState, State oldState) override;

private:
    // From a start until Qt has taken the animation among those it runs, which it does on the
    // next turn of the event loop.
    bool m_startPending = false;
};

} // namespace velmora
