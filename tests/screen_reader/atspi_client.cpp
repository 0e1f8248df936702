/*
 * Sends blocking D-Bus requests to the nodes of an accessibility tree and turns the replies into
 * plain Qt values. The constructor first asks the session bus for the accessibility bus's address,
 * then opens a named connection there, which the requests to nodes and to the registry share. A
 * walk starts at the registry's root, whose children are the applications, and goes down by
 * passing each returned service and path pair back in. Failed requests are not thrown or logged:
 * queries fall back to an empty, zero, false or null value, so a caller cannot tell a failed read
 * from a truly empty one.
 */
#include "atspi_client.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace velmora::testing {

namespace {

constexpr int kCallTimeoutMs = 5000;

const QString kAccessible = u"org.a11y.atspi.Accessible"_s;
const QString kRegistryService = u"org.a11y.atspi.Registry"_s;
const QString kRegistryRoot = u"/org/a11y/atspi/accessible/root"_s;

// A timeout or D-Bus error also comes back as a message, but of another type. The check for
// arguments is what lets callers use constFirst(), which must not be called on an empty list.
bool isReply(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// Properties.Get wraps its value in a D-Bus variant, while other methods return it bare. One layer
// is removed if present, so both kinds of reply can go through here.
QVariant unwrapped(const QVariant& value)
{
    return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

// Reading moves the argument's cursor past one (service, path) structure, so children() can call
// this repeatedly on the same array. The fields must be read in wire order.
AtSpiNode readReference(const QDBusArgument& argument)
{
    AtSpiNode node;
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> node.service >> path;
    argument.endStructure();
    node.path = path.path();
    return node;
}

} // namespace

// m_bus is declared before m_connectionName and so is initialised first; it has to take the name
// from the parameter, not from the member.
AtSpiClient::AtSpiClient(const QString& connectionName)
    : m_bus(QDBusConnection::connectToBus(busAddress(), connectionName))
    , m_connectionName(connectionName)
{
}

AtSpiClient::~AtSpiClient()
{
    // Lets go of this object's handle first, because Qt keeps a connection open while a
    // QDBusConnection still refers to it.
    m_bus = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(m_connectionName);
}

QString AtSpiClient::busAddress()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                                             u"org.a11y.Bus"_s, u"GetAddress"_s);
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, kCallTimeoutMs);
    return isReply(reply) ? unwrapped(reply.arguments().constFirst()).toString() : QString();
}

bool AtSpiClient::isConnected() const
{
    return m_bus.isConnected();
}

namespace {

QDBusMessage callOn(QDBusConnection& bus, const AtSpiNode& node, const QString& interface,
                    const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, kCallTimeoutMs);
}

QVariant property(QDBusConnection& bus, const AtSpiNode& node, const QString& interface,
                  const QString& name)
{
    const QDBusMessage reply =
        callOn(bus, node, u"org.freedesktop.DBus.Properties"_s, u"Get"_s, {interface, name});
    return isReply(reply) ? unwrapped(reply.arguments().constFirst()) : QVariant();
}

} // namespace

void AtSpiClient::registerEvent(const QString& event)
{
    // The reply is ignored, but the call still waits for it, up to the timeout.
    callOn(m_bus, {kRegistryService, u"/org/a11y/atspi/registry"_s}, u"org.a11y.atspi.Registry"_s,
           u"RegisterEvent"_s, {event, QStringList(), QString()});
}

QList<AtSpiNode> AtSpiClient::applications()
{
    return children({kRegistryService, kRegistryRoot});
}

AtSpiNode AtSpiClient::application(const QString& name)
{
    for (const AtSpiNode& app : applications()) {
        // The parameter hides the method name(), hence this->. Each comparison costs one request,
        // and the search stops at the first match.
        if (this->name(app) == name)
            return app;
    }
    return {};
}

int AtSpiClient::childCount(const AtSpiNode& node)
{
    const QVariant count = property(m_bus, node, kAccessible, u"ChildCount"_s);
    return count.isValid() ? count.toInt() : 0;
}

AtSpiNode AtSpiClient::childAt(const AtSpiNode& node, int index)
{
    const QDBusMessage reply = callOn(m_bus, node, kAccessible, u"GetChildAtIndex"_s, {index});
    if (!isReply(reply))
        return {};
    const QVariant value = unwrapped(reply.arguments().constFirst());
    if (!value.canConvert<QDBusArgument>())
        return {};
    const AtSpiNode child = readReference(value.value<QDBusArgument>());
    // A null reference may still carry a service name; it is replaced by a default node with both
    // fields empty.
    return child.isNull() ? AtSpiNode{} : child;
}

QList<AtSpiNode> AtSpiClient::children(const AtSpiNode& node)
{
    QList<AtSpiNode> list;
    const QDBusMessage reply = callOn(m_bus, node, kAccessible, u"GetChildren"_s);
    if (!isReply(reply))
        return list;
    const auto array = reply.arguments().constFirst().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        const AtSpiNode child = readReference(array);
        // Null entries are dropped, so a position in this list can differ from the index childAt()
        // expects.
        if (!child.isNull())
            list.append(child);
    }
    array.endArray();
    return list;
}

QString AtSpiClient::name(const AtSpiNode& node)
{
    return property(m_bus, node, kAccessible, u"Name"_s).toString();
}

QString AtSpiClient::description(const AtSpiNode& node)
{
    return property(m_bus, node, kAccessible, u"Description"_s).toString();
}

QString AtSpiClient::roleName(const AtSpiNode& node)
{
    const QDBusMessage reply = callOn(m_bus, node, kAccessible, u"GetRoleName"_s);
    return isReply(reply) ? unwrapped(reply.arguments().constFirst()).toString() : QString();
}

bool AtSpiClient::isShowing(const AtSpiNode& node)
{
    // The state set is two 32-bit words; "showing" is bit 25 of the first.
    const QDBusMessage reply = callOn(m_bus, node, kAccessible, u"GetState"_s);
    if (!isReply(reply))
        return false;
    const auto words = qdbus_cast<QList<uint>>(reply.arguments().constFirst());
    return !words.isEmpty() && (words.constFirst() & (1u << 25));
}

// The argument is 0u because QtDBus derives the wire type from the C++ type: a plain 0 would be
// sent as a signed integer. A failed call gives a null rectangle.
QRect AtSpiClient::extents(const AtSpiNode& node)
{
    // Screen coordinates (ATSPI_COORD_TYPE_SCREEN).
    const QDBusMessage reply =
        callOn(m_bus, node, u"org.a11y.atspi.Component"_s, u"GetExtents"_s, {0u});
    if (!isReply(reply))
        return {};
    const auto box = reply.arguments().constFirst().value<QDBusArgument>();
    int x = 0, y = 0, width = 0, height = 0;
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return {x, y, width, height};
}

bool AtSpiClient::doAction(const AtSpiNode& node, const QString& action)
{
    const QString interface = u"org.a11y.atspi.Action"_s;
    const QDBusMessage reply = callOn(m_bus, node, interface, u"GetActions"_s);
    if (!isReply(reply))
        return false;
    const auto actions = reply.arguments().constFirst().value<QDBusArgument>();
    int index = -1;
    actions.beginArray();
    for (int i = 0; !actions.atEnd(); ++i) {
        QString actionName, description, keys;
        actions.beginStructure();
        actions >> actionName >> description >> keys;
        actions.endStructure();
        // DoAction takes a position, not a name. With actions "Press" and "ShowMenu", asking for
        // "ShowMenu" gives 1. The first of two equal names wins, and the loop still reads on to
        // the array's end before endArray().
        if (index < 0 && actionName == action)
            index = i;
    }
    actions.endArray();
    if (index < 0)
        return false;
    const QDBusMessage done = callOn(m_bus, node, interface, u"DoAction"_s, {index});
    return isReply(done) && done.arguments().constFirst().toBool();
}

bool AtSpiClient::pressKey(int keySymbol)
{
    constexpr uint kKeySym = 3; // ATSPI_KEY_SYM: a press and a release of the symbol
    const QDBusMessage reply =
        callOn(m_bus, {kRegistryService, u"/org/a11y/atspi/registry/deviceeventcontroller"_s},
               u"org.a11y.atspi.DeviceEventController"_s, u"GenerateKeyboardEvent"_s,
               {keySymbol, QString(), kKeySym});
    // Only the message type is tested, since isReply() would reject a reply without arguments.
    // True means the request was answered, not that a widget handled the key.
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool AtSpiClient::setText(const AtSpiNode& node, const QString& text)
{
    const QDBusMessage reply =
        callOn(m_bus, node, u"org.a11y.atspi.EditableText"_s, u"SetTextContents"_s, {text});
    return isReply(reply) && reply.arguments().constFirst().toBool();
}

} // namespace velmora::testing
