#pragma once

#include <functional>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace velmora::testing {

// Hands every event of the application to `watch` while it lives: for what a widget made inside
// the code under test goes through (its first polish, its first paint).
class EventWatch final : public QObject {
    Q_DISABLE_COPY_MOVE(EventWatch)

public:
    explicit EventWatch(std::function<void(QObject*, QEvent*)> watch)
        : m_watch(std::move(watch))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_watch(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_watch;
};

} // namespace velmora::testing
