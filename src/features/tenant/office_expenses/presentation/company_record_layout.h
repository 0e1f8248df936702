#pragma once

#include <QString>

class QWidget;

namespace velmora {

// The gap between the record form's rows, in the form and in the panels it shows or hides.
inline constexpr int kRecordFieldSpacing = 12;

// A column of fields the record form shows or hides as one (the rent of a rented office).
QWidget* recordPanel(const QString& name, QWidget* parent);

} // namespace velmora
