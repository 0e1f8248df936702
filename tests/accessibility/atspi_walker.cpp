#include "atspi_walker.h"

#include "atspi_client.h"

#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace velmora::testing {

namespace {

// A pass stops here, so that a runaway tree cannot hold a pass for ever.
constexpr int kAtSpiNodesPerPass = 20000;

} // namespace

AtSpiWalker::AtSpiWalker(QObject* parent)
    : QThread(parent)
{
}

AtSpiWalker::~AtSpiWalker()
{
    stop();
    wait();
}

QString AtSpiWalker::busAddress()
{
    return AtSpiClient::busAddress();
}

void AtSpiWalker::stop()
{
    m_stop = true;
}

QList<AtSpiWalker::Node> AtSpiWalker::lastPass() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastPass;
}

QString AtSpiWalker::failure() const
{
    QMutexLocker lock(&m_mutex);
    return m_failure;
}

void AtSpiWalker::run()
{
    AtSpiClient bus(u"velmoraAtSpiWalker"_s);
    if (!bus.isConnected()) {
        QMutexLocker lock(&m_mutex);
        m_failure = u"no accessibility bus: "_s + busAddress();
        return;
    }
    // Listens as a screen reader does, so the application reports every change of its tree
    // (objects shown, hidden, renamed, destroyed) while it is walked.
    for (const QString& event : {u"object:"_s, u"window:"_s, u"focus:"_s})
        bus.registerEvent(event);
    while (!m_stop) {
        QList<Node> pass;
        QList<AtSpiNode> pending = bus.applications();
        while (!pending.isEmpty() && !m_stop && pass.size() < kAtSpiNodesPerPass) {
            const AtSpiNode node = pending.takeFirst();
            // The application itself always counts; below it, what is not shown (the pages
            // built but hidden) is passed over, as a screen reader does.
            if (!pass.isEmpty() && !bus.isShowing(node))
                continue;
            pass.append({bus.roleName(node), bus.name(node), bus.description(node)});
            ++m_nodes;
            pending += bus.children(node);
        }
        if (m_stop)
            break;
        {
            QMutexLocker lock(&m_mutex);
            m_lastPass = std::move(pass);
        }
        ++m_passes;
    }
}

} // namespace velmora::testing

#include "moc_atspi_walker.cpp"
