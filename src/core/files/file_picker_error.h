#pragma once

#include "core/errors/message_error.h"

namespace velmora {

// A file dialog that could not be shown (a refused argument, a platform failure) or a chosen
// file that could not be read or written.
class FilePickerError final : public MessageError {
public:
    using MessageError::MessageError;
};

} // namespace velmora
