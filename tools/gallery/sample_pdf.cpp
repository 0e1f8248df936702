/*
 * Draws a small A4 document in memory, with the title, fourteen text lines and an empty box on
 * each page, and returns its bytes.
 */
#include "sample_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace velmora::gallery {

QByteArray samplePdf(const QString& title, int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one unit is one point, so the 500-wide rectangles fit an A4 page about
    // 595 wide.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        // The writer starts on its first page, so only later ones need newPage().
        if (page > 1)
            writer.newPage();
        QFont heading(u"VelmoraRoboto"_s);
        heading.setPixelSize(26);
        heading.setBold(true);
        painter.setFont(heading);
        painter.setPen(QColor(0xE5, 0x09, 0x14));
        painter.drawText(QRect(48, 48, 500, 40), Qt::AlignLeft, title);
        QFont body(u"VelmoraRoboto"_s);
        body.setPixelSize(13);
        painter.setFont(body);
        painter.setPen(Qt::black);
        for (int line = 0; line < 14; ++line) {
            painter.drawText(
                QRect(48, 110 + line * 24, 500, 20), Qt::AlignLeft,
                u"Sayfa %1 · Tahsilat satırı %2 · 1.250,00 ₺"_s.arg(page).arg(line + 1));
        }
        painter.drawRect(QRect(48, 470, 500, 120));
    }
    // Ending the painter completes the PDF, so the buffer is read only after it.
    painter.end();
    return buffer.data();
}

} // namespace velmora::gallery
