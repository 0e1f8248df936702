#pragma once

#include <functional>
#include <QByteArray>
#include <QObject>

namespace velmora {

// For the start-up benchmark: waits for the first page that shows its data (its frame's content
// appears) and then runs `shown` once with that page's name. Watches the whole application until
// then, so it is made only when asked for.
class FirstDataWatcher final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FirstDataWatcher)

public:
    FirstDataWatcher(std::function<void(QByteArray)> shown, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QByteArray)> m_shown;
};

} // namespace velmora
