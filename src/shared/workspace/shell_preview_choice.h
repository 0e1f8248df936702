#pragma once

#include "shared/navigation/user_shell.h"

#include <functional>

namespace velmora {

// What the shell-preview selector shows and does: the shell on screen and the dashboard's
// handler for the user's pick. The dashboard hands it to a shell only while the post-declaration
// switch is in force; the frame shows the selector in its sidebar and menu sheet.
struct ShellPreviewChoice {
    UserShell shownShell = UserShell::Tenant;
    std::function<void(UserShell)> onSelected;
};

} // namespace velmora
