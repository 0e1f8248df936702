#include "core/network/loopback_host.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <QByteArray>
#include <QString>

namespace velmora {

bool isLoopbackHost(QStringView host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    // The C library reads the address: it takes only the strict forms (no "127.1", no octal).
    const QByteArray text = host.toLatin1();
    if (text.contains('\0'))
        return false;
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.constData(), &v6) != 1)
        return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6))
        return true;
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

} // namespace velmora
