#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The utility and service providers of Turkey that the subscription form offers by type.
class TurkeyProviderCatalog final {
public:
    TurkeyProviderCatalog() = delete;

    // The catalogue's names for the type (none for a type it does not list) and the further
    // names trimmed, blanks left out, each once, in turkishLess order.
    static QStringList forSubscription(QStringView subscriptionType,
                                       const QStringList& furtherNames = {});

    // Lower-cased (QString::toLower, the same on every machine), then by UTF-16 code unit, a
    // prefix first. Letters outside ASCII (ç, ğ, ı, ö, ş, ü) therefore come after z.
    static bool turkishLess(const QString& a, const QString& b);

    // The catalogue's own names of the type, as listed.
    static QStringList namesOf(QStringView subscriptionType);
};

} // namespace velmora
