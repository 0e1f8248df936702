#pragma once

#include <QRgb>
#include <QStringView>

namespace velmora {

// The fixed colour of a calendar kind (the same in both themes); a kind outside the palette
// takes the day-off grey.
QRgb calendarColor(QStringView kind);

} // namespace velmora
