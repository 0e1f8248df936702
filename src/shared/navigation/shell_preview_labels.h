#pragma once

#include "shared/navigation/user_shell.h"

#include <array>
#include <QString>

namespace velmora {

// The shells in the order of the shell-preview selector's menu.
inline constexpr std::array<UserShell, 3> kShellPreviewOrder = {
    UserShell::SuperAdmin, UserShell::Tenant, UserShell::Resident};

// The shell-preview selector's texts.
QString shellPreviewLabel(UserShell shell);
QString shellPreviewTooltip(UserShell shell);  // "Panel önizleme: " and the label
QString shellPreviewFaceText(UserShell shell); // "Önizleme: " and the label

} // namespace velmora
