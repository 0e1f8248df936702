#pragma once

#include <atomic>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

namespace velmora::testing {

// What a screen reader does to the application: on a thread of its own, over the accessibility
// bus (AT-SPI on D-Bus), it walks the tree of every registered application again and again,
// reading each node's name, description and role, until stopped. The application answers these
// calls on its UI thread, while its pages load, change and drop their widgets.
class AtSpiWalker final : public QThread {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AtSpiWalker)

public:
    // One node as the last completed pass read it.
    struct Node {
        QString role;
        QString name;
        QString description;
    };

    explicit AtSpiWalker(QObject* parent = nullptr);
    ~AtSpiWalker() override;

    // The address of the accessibility bus of the session, or an empty text without one.
    static QString busAddress();

    void stop();
    // Completed passes over the whole tree.
    int passes() const { return m_passes.load(); }
    // Nodes read, over all passes.
    qint64 nodesRead() const { return m_nodes.load(); }
    // The nodes of the last completed pass.
    QList<Node> lastPass() const;
    // Why the walk could not start, if it could not.
    QString failure() const;

protected:
    void run() override;

private:
    std::atomic_bool m_stop{false};
    std::atomic_int m_passes{0};
    std::atomic<qint64> m_nodes{0};
    mutable QMutex m_mutex;
    QList<Node> m_lastPass;
    QString m_failure;
};

} // namespace velmora::testing
