#pragma once

#include <QDBusConnection>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace velmora::testing {

// One node of an application's accessibility tree as the bus names it.
struct AtSpiNode {
    QString service;
    QString path;

    bool isNull() const { return service.isEmpty() || path.endsWith(QStringLiteral("/null")); }
};

// A screen reader's end of the accessibility bus (AT-SPI over D-Bus): each call is one blocking
// request that the application answers in its event loop, as a reader's requests are. Make and
// use it on one thread; it opens a connection of its own under `connectionName`.
class AtSpiClient final {
public:
    explicit AtSpiClient(const QString& connectionName);
    ~AtSpiClient();
    AtSpiClient(const AtSpiClient&) = delete;
    AtSpiClient& operator=(const AtSpiClient&) = delete;

    // The address of the session's accessibility bus, or an empty text without one.
    static QString busAddress();

    bool isConnected() const;

    // Asks the registry for the application's events of that kind ("object:", "focus:", …), as a
    // reader that listens does: the application then reports every change of its tree.
    void registerEvent(const QString& event);

    // The applications registered on the bus.
    QList<AtSpiNode> applications();
    // The first application of that name, or a null node.
    AtSpiNode application(const QString& name);

    // What a reader asks one by one: the count, then each child by its index.
    int childCount(const AtSpiNode& node);
    AtSpiNode childAt(const AtSpiNode& node, int index);
    // All children in one request.
    QList<AtSpiNode> children(const AtSpiNode& node);

    QString name(const AtSpiNode& node);
    QString description(const AtSpiNode& node);
    QString roleName(const AtSpiNode& node);
    // Whether the node is on screen (the "showing" state); false when it cannot be read.
    bool isShowing(const AtSpiNode& node);
    QRect extents(const AtSpiNode& node);

    // Runs the node's action of that name ("Press", "ShowMenu", …); false when it has none.
    bool doAction(const AtSpiNode& node, const QString& action);
    // Presses and releases the key of that X key symbol where the keyboard focus is, through the
    // bus's device controller, as a reader does.
    bool pressKey(int keySymbol);
    // Replaces an editable text's contents.
    bool setText(const AtSpiNode& node, const QString& text);

private:
    QDBusConnection m_bus;
    QString m_connectionName;
};

} // namespace velmora::testing
