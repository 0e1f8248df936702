#pragma once

#include "core/platform/app_support_folder.h"

namespace velmora {

// The application's data folder as Qt names it for this user and platform (on Linux
// ~/.local/share/Velmora/Velmora, on Windows the roaming AppData folder).
class StandardAppSupportFolder final : public AppSupportFolder {
public:
    QString path() const override;
};

} // namespace velmora
