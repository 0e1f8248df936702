#pragma once

#include <QAccessible>

class QAbstractButton;

namespace velmora {

// Gives the custom-painted widgets that have no stock counterpart their accessible role (the
// snack bar is an alert, the spinner a progress bar, the dialog frame a dialog), and the scroll
// areas an interface that stays sound while a page switch changes them (scroll_area_accessible.h).
// Installed once, by the root before any page is made; safe to call again.
void installAccessibleRoles();

// A checkable button that the page marks when it is clicked (a segment, a choice pill, a tab),
// read with `role` and the state it shows; its toggle and press actions click it as a person
// does. Call first in the button's constructor: an accessible name or checkable state set before
// it already makes Qt's interface, whose toggle the page does not hear.
void exposeAsChoice(QAbstractButton* button, QAccessible::Role role);

} // namespace velmora
