#pragma once

class QWidget;

namespace velmora {

// Gives the kit's custom widgets their accessible roles: the status pill is static text, the
// error line an alert (announced when its message appears), the panels are named groups, and a
// title marked as heading is a heading. Installed once; safe to call again.
void installTenantKitAccessibleRoles();

// Announces `label` (a text label) as a heading instead of plain text.
void markAsHeading(QWidget* label);

} // namespace velmora
