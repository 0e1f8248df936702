#pragma once

#include "shared/documents/secure_document_data.h"

#include <functional>
#include <QFuture>
#include <QWidget>

class QStackedLayout;

namespace velmora {

class ActionButton;
class PdfViewFactory;

using SecureDocumentLoader = std::function<QFuture<SecureDocumentData>()>;

// Shows a downloaded document: a PDF in a zoomable page view, a picture of an "image/" type in
// any raster format the toolkit reads (decided by its bytes, see decodePicture) in a pan-and-zoom
// view, another type with a note that it cannot be previewed. The loader runs when the body is
// first shown and again for each "Tekrar dene" after a failure. The bytes stay in memory only.
class SecureDocumentBody final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecureDocumentBody)

public:
    enum class State { Loading, Pdf, Image, Unsupported, Failed };
    Q_ENUM(State)

    SecureDocumentBody(PdfViewFactory& pdfViews, SecureDocumentLoader loader,
                       QWidget* parent = nullptr);
    ~SecureDocumentBody() override;

    State state() const { return m_state; }

    // Calls the loader again and shows its progress.
    void reload();

signals:
    void stateChanged(velmora::SecureDocumentBody::State state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPage(State state, QWidget* page);
    void showDocument(const SecureDocumentData& document);
    void showFailure();
    QWidget* centredMessage(const QString& text, const QString& objectName);

    PdfViewFactory& m_pdfViews;
    SecureDocumentLoader m_loader;
    QStackedLayout* m_pages;
    QWidget* m_loadingPage;
    QWidget* m_failedPage;
    QWidget* m_contentPage = nullptr;
    State m_state = State::Loading;
    quint64 m_generation = 0;
    bool m_started = false;
};

// Opens the viewer for `loader` in a modal dialog titled `title`; the future completes when the
// dialog closes.
QFuture<void> showSecureDocumentViewer(QWidget* context, PdfViewFactory& pdfViews,
                                       SecureDocumentLoader loader, const QString& title);

} // namespace velmora
