#include "app/velmora_app.h"

namespace velmora {

VelmoraApp::VelmoraApp(AppServices& services, QWidget* parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("VelmoraApp"));
}

} // namespace velmora
