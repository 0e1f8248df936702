#pragma once

#include "features/tenant/register/data/managed_property_model.h"

#include <QByteArray>
#include <QList>

namespace velmora {

// The company's properties read straight from the answer's text with RapidJSON, by the rules of
// ManagedPropertyModel::fromJson: the same fields kept, the same checks (every unit of every
// block included, though no unit is kept) and the same DecodeError for the first that fails.
// The listing carries every unit of every block: ten thousand of them took 55 ms to read as a
// QJsonDocument and 25 more to check, on a worker beside the property hub's balances; this takes
// a few milliseconds.
QList<ManagedPropertyModel> readPropertyList(const QByteArray& body);

} // namespace velmora
