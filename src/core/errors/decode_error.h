#pragma once

#include "core/errors/message_error.h"

namespace velmora {

// An answer that arrived but cannot be read as the record the caller expects, or whose records
// cannot be used together (amounts that do not add up).
class DecodeError : public MessageError {
public:
    using MessageError::MessageError;
};

} // namespace velmora
