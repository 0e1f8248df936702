#pragma once

#include "core/platform/pdf_view_factory.h"

#include <QByteArray>
#include <QLabel>
#include <QList>

namespace velmora::testing {

// A PDF renderer that renders nothing and remembers the documents it was asked to show: the
// viewers under test only need a widget for the bytes.
class RecordingPdfViews final : public PdfViewFactory {
public:
    QWidget* createView(const QByteArray& bytes, QWidget* parent) override
    {
        shown.append(bytes);
        auto* view = new QLabel(QString::fromLatin1(bytes.left(8)), parent);
        view->setObjectName(QStringLiteral("recordingPdfView"));
        return view;
    }

    QList<QByteArray> shown;
};

} // namespace velmora::testing
