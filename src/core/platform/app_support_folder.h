#pragma once

#include <QString>

namespace velmora {

// The folder where the application keeps files of its own between runs (downloaded installers),
// as the platform names it for this user.
class AppSupportFolder {
public:
    static constexpr const char* kServiceName = "app_support_folder";

    virtual ~AppSupportFolder() = default;

    // The folder's path (it may not exist yet); empty when the platform names none.
    virtual QString path() const = 0;
};

} // namespace velmora
