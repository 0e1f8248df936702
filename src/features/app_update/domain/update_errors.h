#pragma once

#include "core/errors/message_error.h"

namespace velmora {

// A release manifest, artifact or release that breaks the rules of a self-update; carries the
// Turkish text of the rule.
class UpdateFormatError : public MessageError {
public:
    using MessageError::MessageError;
};

// A file of a self-update that could not be created, read, renamed or started.
class UpdateFileError : public MessageError {
public:
    using MessageError::MessageError;
};

} // namespace velmora
