#pragma once

#include <optional>
#include <QString>

namespace velmora {

// The user's small preferences (theme mode, chosen portal, installation identity).
class Preferences {
public:
    static constexpr const char* kServiceName = "preferences";

    virtual ~Preferences() = default;
    virtual std::optional<QString> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
};

} // namespace velmora
