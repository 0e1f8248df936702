#pragma once

#include <exception>
#include <QString>

namespace velmora {

// What a failed request says as it is: the service's own `detail` when it gave one that reads as
// text (`serviceDetailText`, as a screen shows it), else the failure's own text (`errorText`).
QString serviceReasonText(const std::exception_ptr& error);

} // namespace velmora
