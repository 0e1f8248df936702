/*
 * Keeps preferences in a public in-memory hash, which a test can fill beforehand or inspect
 * afterwards without going through the interface.
 */
#pragma once

#include "core/platform/preferences.h"

#include <QHash>

namespace velmora::testing {

class FakePreferences final : public Preferences {
public:
    std::optional<QString> value(const QString& key) const override
    {
        // Testing the iterator tells a stored empty string from a missing key, which gives
        // nullopt.
        const auto it = values.constFind(key);
        return it == values.cend() ? std::nullopt : std::optional<QString>(*it);
    }
    void setValue(const QString& key, const QString& value) override { values.insert(key, value); }
    void remove(const QString& key) override { values.remove(key); }

    QHash<QString, QString> values;
};

} // namespace velmora::testing
