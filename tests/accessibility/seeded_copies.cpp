/*
 * Lengthens a demo collection in place by appending numbered variants of the records it already
 * holds, taken in rotation.
 */
#include "seeded_copies.h"

#include "demo/demo_state.h"

#include <QJsonArray>

namespace velmora::testing {

void seedCopies(devservice::DemoState& state, const SeededCopies& seed, int count)
{
    QJsonArray& records = state.collection(seed.collection);
    QList<QJsonObject> originals;
    for (const QJsonValue& value : std::as_const(records)) {
        const QJsonObject record = value.toObject();
        if (!seed.copied || seed.copied(record))
            originals.append(record);
    }
    // Without a match nothing is added, and the modulo below never divides by zero.
    if (originals.isEmpty())
        return;
    for (int index = 0; index < count; ++index) {
        // With 2 originals and a count of 5, the copies come from originals 0, 1, 0, 1, 0.
        QJsonObject copy = originals.at(index % originals.size());
        const QString number = QString::number(index + 1);
        const QString id =
            copy.value(QStringLiteral("id")).toString() + QStringLiteral("-copy-") + number;
        copy.insert(QStringLiteral("id"), id);
        for (const QString& field : seed.numberedFields) {
            // A missing or non-text field reads as empty, so it becomes just a space and the
            // number.
            const QString numbered = copy.value(field).toString() + QLatin1Char(' ') + number;
            copy.insert(field, numbered);
        }
        // Runs last, so it sees the new id and numbered fields and may overwrite them.
        if (seed.change)
            seed.change(copy);
        records.append(copy);
    }
}

} // namespace velmora::testing
