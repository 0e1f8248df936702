#include "atspi_walker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace velmora::testing {

namespace {

constexpr int kAtSpiCallTimeoutMs = 5000;
// A pass stops here, so that a runaway tree cannot hold a pass for ever.
constexpr int kAtSpiNodesPerPass = 20000;

const QString kAtSpiAccessible = u"org.a11y.atspi.Accessible"_s;

struct AtSpiRef {
    QString service;
    QString path;
};

QDBusMessage atSpiCall(QDBusConnection& bus, const AtSpiRef& ref, const QString& interface,
                       const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(ref.service, ref.path, interface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, kAtSpiCallTimeoutMs);
}

QList<AtSpiRef> atSpiChildren(QDBusConnection& bus, const AtSpiRef& ref)
{
    const QDBusMessage reply = atSpiCall(bus, ref, kAtSpiAccessible, u"GetChildren"_s);
    QList<AtSpiRef> children;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return children;
    const auto list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        if (!path.path().endsWith(u"/null"_s))
            children.append({service, path.path()});
    }
    list.endArray();
    return children;
}

QString atSpiText(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QVariant value = reply.arguments().constFirst();
    if (value.canConvert<QDBusVariant>())
        return value.value<QDBusVariant>().variant().toString();
    return value.toString();
}

// Whether the node is on screen: a screen reader reads what is shown (the AT-SPI state set is
// two 32-bit words; "showing" is bit 25 of the first).
bool atSpiShowing(QDBusConnection& bus, const AtSpiRef& ref)
{
    const QDBusMessage reply = atSpiCall(bus, ref, kAtSpiAccessible, u"GetState"_s);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const auto words = qdbus_cast<QList<uint>>(reply.arguments().constFirst());
    return !words.isEmpty() && (words.constFirst() & (1u << 25));
}

QString atSpiProperty(QDBusConnection& bus, const AtSpiRef& ref, const QString& name)
{
    return atSpiText(atSpiCall(bus, ref, u"org.freedesktop.DBus.Properties"_s, u"Get"_s,
                               {kAtSpiAccessible, name}));
}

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
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                                       u"org.a11y.Bus"_s, u"GetAddress"_s);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    return atSpiText(reply);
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
    const QString address = busAddress();
    const QString connectionName = u"velmoraAtSpiWalker"_s;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName);
        if (address.isEmpty() || !bus.isConnected()) {
            QMutexLocker lock(&m_mutex);
            m_failure = u"no accessibility bus: "_s + address;
        } else {
            const AtSpiRef registry{u"org.a11y.atspi.Registry"_s,
                                    u"/org/a11y/atspi/accessible/root"_s};
            // Listens as a screen reader does, so the application reports every change of its
            // tree (objects shown, hidden, renamed, destroyed) while it is walked.
            for (const QString& event : {u"object:"_s, u"window:"_s, u"focus:"_s}) {
                atSpiCall(bus, {registry.service, u"/org/a11y/atspi/registry"_s},
                          u"org.a11y.atspi.Registry"_s, u"RegisterEvent"_s,
                          {event, QStringList(), QString()});
            }
            while (!m_stop) {
                QList<Node> pass;
                QList<AtSpiRef> pending = atSpiChildren(bus, registry);
                while (!pending.isEmpty() && !m_stop && pass.size() < kAtSpiNodesPerPass) {
                    const AtSpiRef ref = pending.takeFirst();
                    // The application itself always counts; below it, what is not shown (the
                    // pages built but hidden) is passed over, as a screen reader does.
                    if (!pass.isEmpty() && !atSpiShowing(bus, ref))
                        continue;
                    Node node{atSpiText(atSpiCall(bus, ref, kAtSpiAccessible, u"GetRoleName"_s)),
                              atSpiProperty(bus, ref, u"Name"_s),
                              atSpiProperty(bus, ref, u"Description"_s)};
                    pass.append(std::move(node));
                    ++m_nodes;
                    pending += atSpiChildren(bus, ref);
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
    }
    QDBusConnection::disconnectFromBus(connectionName);
}

} // namespace velmora::testing

#include "moc_atspi_walker.cpp"
