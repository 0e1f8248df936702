#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>

namespace velmora::test_documents {

// A real one-page PDF with the word "Makbuz" on it, as a receipt would arrive.
inline QByteArray onePagePdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("Makbuz"));
    painter.end();
    return buffer.data();
}

} // namespace velmora::test_documents
