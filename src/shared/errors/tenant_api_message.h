#pragma once

#include <exception>
#include <QString>

namespace velmora {

class HttpError;

// The one place where a failed load or save becomes the Turkish sentence a page shows: the
// service's own `detail` when it sent one that reads as text (`serviceDetailText`, cut to the
// length a screen shows), else a fixed fallback; an answer too long to hold has a sentence of its
// own. Technical texts (exception names, status codes) never reach the user.
QString tenantApiMessage(const std::exception_ptr& error);
QString tenantApiMessage(const HttpError& error);

} // namespace velmora
