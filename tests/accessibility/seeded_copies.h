#pragma once

#include <functional>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace devservice {
class DemoState;
}

namespace velmora::testing {

// What a long list is seeded from: the stand-in's collection, which of its records are copied
// (none: every record), and the fields each copy numbers so that no two copies read alike.
struct SeededCopies {
    QString collection;
    std::function<bool(const QJsonObject&)> copied;
    QStringList numberedFields;
    // Anything else a copy changes (a status every copy shares); may be none.
    std::function<void(QJsonObject&)> change = {};
};

// Adds `count` copies of the records `seed` picks, in turn, each under an id of its own, so that
// the list holds that many more of the demo's own varied records.
void seedCopies(devservice::DemoState& state, const SeededCopies& seed, int count);

} // namespace velmora::testing
