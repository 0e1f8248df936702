#pragma once

#include <QString>

class QWidget;

namespace velmora {

class AppTextField;

// A count field of the register's forms: digits only, at most four, required to be 1 or more.
AppTextField* countField(const QString& label, const QString& hint, QWidget* parent);

} // namespace velmora
