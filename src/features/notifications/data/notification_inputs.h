#pragma once

#include <optional>

namespace velmora {

// The switches of one category to change; those left empty are not sent and stay as they are.
struct NotificationPreferenceChange {
    std::optional<bool> email = std::nullopt;
    std::optional<bool> mobilePush = std::nullopt;
    std::optional<bool> webPush = std::nullopt;
    std::optional<bool> windowsPush = std::nullopt;
};

} // namespace velmora
