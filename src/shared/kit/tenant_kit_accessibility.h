#pragma once

#include <QtGlobal>

class QString;
class QWidget;

namespace velmora {

class TokenLabel;

// Gives the kit's custom widgets their accessible roles: the status pill is static text, the
// error line an alert (announced when its message appears), the panels are named groups, and a
// title marked as heading is a heading. Installed once; safe to call again.
void installTenantKitAccessibleRoles();

// Announces `label` (a text label) as a heading instead of plain text. Takes effect where the
// label's accessible interface is not made yet: mark it before giving it its text, or make it
// with headingLabel.
void markAsHeading(QWidget* label);

// A title in the primary colour, weight 900, announced as a heading from the start.
TokenLabel* headingLabel(const QString& text, qreal pixelSize, QWidget* parent);

} // namespace velmora
