#pragma once

#include "core/errors/message_error.h"

#include <QtGlobal>

namespace velmora {

// A chosen file above its caller's limit, refused before a byte of it was read. Its message is
// the Turkish sentence the user sees.
class FileTooLargeError final : public MessageError {
public:
    explicit FileTooLargeError(qint64 limitBytes);

    qint64 limitBytes() const { return m_limitBytes; }

private:
    qint64 m_limitBytes;
};

} // namespace velmora
