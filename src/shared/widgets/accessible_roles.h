#pragma once

namespace velmora {

// Gives the custom-painted widgets that have no stock counterpart their accessible role (the
// snack bar is an alert, the spinner a progress bar, the dialog frame a dialog). Installed once;
// safe to call again.
void installAccessibleRoles();

} // namespace velmora
