#include "shared/widgets/kit_animation.h"

#include <QCoreApplication>
#include <QPointer>

namespace velmora {

namespace {

// Runs one short animation after the event loop's current turn, once however many stops asked
// for it. Queued, so that it starts after any start Qt still has pending.
void settleAnimationTimer()
{
    static QPointer<QVariantAnimation> settle;
    static bool queued = false;
    auto* app = QCoreApplication::instance();
    if (queued || !app || QCoreApplication::closingDown())
        return;
    if (!settle) {
        settle = new QVariantAnimation(app);
        settle->setDuration(1);
        settle->setStartValue(0);
        settle->setEndValue(1);
    }
    queued = true;
    QMetaObject::invokeMethod(
        settle.get(),
        [] {
            queued = false;
            if (settle->state() == QAbstractAnimation::Stopped)
                settle->start();
        },
        Qt::QueuedConnection);
}

} // namespace

KitAnimation::KitAnimation(QObject* parent)
    : QVariantAnimation(parent)
{
}

KitAnimation::~KitAnimation()
{
    // The base class unregisters a running animation without passing through updateState.
    if (state() == Running && m_startPending)
        settleAnimationTimer();
}

void KitAnimation::updateState(State newState, State oldState)
{
    QVariantAnimation::updateState(newState, oldState);
    if (newState == Running && oldState == Stopped && !m_startPending) {
        // Qt queued its own start as this one registered; this call comes after it.
        m_startPending = true;
        QMetaObject::invokeMethod(
            this, [this] { m_startPending = false; }, Qt::QueuedConnection);
    } else if (newState == Stopped && m_startPending) {
        settleAnimationTimer();
    }
}

} // namespace velmora
