#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::gallery {

// A small PDF made on the spot, with `pages` pages titled `title`.
QByteArray samplePdf(const QString& title, int pages = 2);

} // namespace velmora::gallery
