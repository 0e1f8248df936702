// The loadable network library (data/network.so): one C entry point making a transport, which
// the caller owns.
#include "plugins/network/qt_http_transport.h"

extern "C" __attribute__((visibility("default"))) velmora::HttpTransport*
velmora_create_http_transport()
{
    return new velmora::QtHttpTransport;
}
