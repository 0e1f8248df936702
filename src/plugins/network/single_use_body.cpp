#include "plugins/network/single_use_body.h"

#include <cstring>

namespace velmora {

SingleUseBody::SingleUseBody(QByteArray bytes, QObject* parent)
    : QIODevice(parent)
    , m_bytes(std::move(bytes))
{
    // Unbuffered, so that nothing is read ahead of what the HTTP stack asks for.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool SingleUseBody::reset()
{
    if (m_read)
        return false;
    return QIODevice::reset();
}

qint64 SingleUseBody::readData(char* data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_bytes.size() - pos());
    if (count <= 0)
        return 0;
    std::memcpy(data, m_bytes.constData() + pos(), size_t(count));
    m_read = true;
    return count;
}

qint64 SingleUseBody::writeData(const char*, qint64)
{
    return -1;
}

} // namespace velmora

#include "moc_single_use_body.cpp"
