/*
 * Maps a receipt's file name to a content type by its ending, so "DEKONT.PDF" gives
 * application/pdf and a name without an extension gives image/jpeg.
 */
#include "features/resident/portal/domain/receipt_content_type.h"

using namespace Qt::StringLiterals;

namespace velmora {

QString receiptContentType(const QString& fileName)
{
    const QString name = fileName.toLower();
    if (name.endsWith(u".pdf"))
        return u"application/pdf"_s;
    if (name.endsWith(u".png"))
        return u"image/png"_s;
    if (name.endsWith(u".webp"))
        return u"image/webp"_s;
    return u"image/jpeg"_s;
}

} // namespace velmora
