#include "shared/documents/picture_decoding.h"

#include <QBuffer>
#include <QImageReader>

namespace velmora {

DecodedPicture decodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Every raster format of the toolkit and its image plug-ins (GIF, BMP, TIFF, WebP, ...).
    // Drawings are left out: an SVG names other files, which its renderer reads from this disk.
    const QByteArray format = reader.format().toLower();
    if (format.isEmpty() || format == "svg" || format == "svgz")
        return {DecodedPicture::Outcome::NotAPicture, {}};
    QImage image = reader.read();
    if (image.isNull())
        return {DecodedPicture::Outcome::Unreadable, {}};
    return {DecodedPicture::Outcome::Decoded, std::move(image)};
}

} // namespace velmora
