#include "features/resident/workspace/domain/resident_portal.h"

namespace velmora {

ResidentPortal::ResidentPortal(QObject* parent)
    : QObject(parent)
{
}

} // namespace velmora

#include "moc_resident_portal.cpp"
