#pragma once

#include <QString>

namespace velmora {

// The content type a receipt is sent with, from its file name: PDF, PNG and WebP by their
// extensions in any letter case; every other name, JPEG ones included, as JPEG.
QString receiptContentType(const QString& fileName);

} // namespace velmora
