#pragma once

class QWidget;

namespace velmora {

// Gives the custom-painted widgets that have no stock counterpart their accessible role (the
// snack bar is an alert, the spinner a progress bar, the dialog frame a dialog). Installed once;
// safe to call again.
void installAccessibleRoles();

// A custom-painted widget that is one button as a whole (a tile, a card that opens something) and
// takes Space to act: read as a button named after its accessible name, whose press action
// activates it as Space does. Call first in the widget's constructor: an accessible name set
// before it already makes the interface, with the plain role.
void exposeAsButton(QWidget* widget);

} // namespace velmora
