#pragma once

#include "core/errors/message_error.h"

namespace velmora {

// A failure of the application's own state, such as an operation that needs a session, or a
// record that is no longer there to act on.
class StateError : public MessageError {
public:
    using MessageError::MessageError;
};

} // namespace velmora
