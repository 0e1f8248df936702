/*
 * Loads a document through a caller-supplied function and shows the outcome in a stack of pages: a
 * spinner, a failure with a retry button, or content chosen by the document's type. The first show
 * event and each retry enter reload(), whose watcher passes the result to showDocument() or
 * showFailure(); both switch pages through showPage(), which keeps page, state and signal in step.
 * The loading and failure pages live as long as the body, while a content page is built per
 * document and dropped when another page replaces it. The dialog function puts such a body above a
 * close button and reduces the modal's answer to a void future.
 */
#include "shared/widgets/secure_document_viewer.h"

#include "core/platform/pdf_view_factory.h"
#include "shared/documents/picture_decoding.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/zoomable_image_view.h"

#include <QFutureWatcher>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
const QString kSecureDocumentViewerSubtitle =
    u"Dosya yetkili oturumla indirildi; public bağlantı oluşturulmadı."_s;
const QString kUnsupported = u"Bu dosya türü uygulama içinde önizlenemiyor."_s;
const QString kFailed = u"Dosya güvenli biçimde açılamadı."_s;
const QString kRetry = u"Tekrar dene"_s;
const QString kClose = u"Kapat"_s;
constexpr int kViewerMaxWidth = 980;
} // namespace

SecureDocumentBody::SecureDocumentBody(PdfViewFactory& pdfViews, SecureDocumentLoader loader,
                                       QWidget* parent)
    : QWidget(parent)
    , m_pdfViews(pdfViews)
    , m_loader(std::move(loader))
    , m_pages(new QStackedLayout(this))
{
    setObjectName(u"secureDocumentBody"_s);

    m_loadingPage = new QWidget(this);
    auto* loading = new QVBoxLayout(m_loadingPage);
    loading->addWidget(new ProgressSpinner(36, 4, m_loadingPage), 0, Qt::AlignCenter);
    m_pages->addWidget(m_loadingPage);

    m_failedPage = new QWidget(this);
    m_failedPage->setObjectName(u"secureDocumentFailed"_s);
    auto* failed = new QVBoxLayout(m_failedPage);
    failed->setSpacing(12);
    failed->addStretch();
    failed->addWidget(
        new MaterialIconView(u"error_outline"_s, 38, TokenLabel::Role::Accent, m_failedPage), 0,
        Qt::AlignHCenter);
    auto* message =
        new TokenLabel(kFailed, TokenLabel::Role::Secondary, 14, QFont::Medium, m_failedPage);
    message->setObjectName(u"secureDocumentFailedText"_s);
    message->setAlignment(Qt::AlignCenter);
    failed->addWidget(message);
    auto* retry = new ActionButton(
        kRetry, [this] { reload(); }, m_failedPage);
    retry->setObjectName(u"secureDocumentRetry"_s);
    retry->setIconName(u"refresh"_s);
    failed->addWidget(retry, 0, Qt::AlignHCenter);
    failed->addStretch();
    m_pages->addWidget(m_failedPage);
    // The spinner is up before the loader has run, matching m_state's initial Loading, so no
    // stateChanged is needed here.
    m_pages->setCurrentWidget(m_loadingPage);
}

SecureDocumentBody::~SecureDocumentBody() = default;

void SecureDocumentBody::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again; the flag keeps a document already
    // loaded or failed from being fetched once more.
    if (!m_started) {
        m_started = true;
        reload();
    }
}

void SecureDocumentBody::reload()
{
    // A reload() made before the first show counts as the first load, so showEvent() does not
    // start a second one.
    m_started = true;
    // Each load remembers its own number. With two quick calls the first holds 1 and the second 2;
    // when the first ends, 1 no longer equals m_generation and its result is dropped.
    const quint64 generation = ++m_generation;
    // Switching to the spinner first also drops the previous document's page, and listeners see
    // Loading before Failed even when the loader throws at once.
    showPage(State::Loading, m_loadingPage);
    QFuture<SecureDocumentData> load;
    try {
        load = m_loader();
    } catch (...) {
        showFailure();
        return;
    }
    // Only the latest load may change what is shown. A watcher owned by the body also sees a
    // load that ends cancelled, and goes away with the body.
    auto* watcher = new QFutureWatcher<SecureDocumentData>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        // Released before the generation check, so that watchers of outdated loads go too;
        // deferred because this watcher is still emitting the signal.
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        QFuture<SecureDocumentData> done = watcher->future();
        // Stays empty when the load was cancelled, gave no result or threw, so all three end on
        // the failure page.
        std::optional<SecureDocumentData> document;
        try {
            if (!done.isCanceled() && done.resultCount() > 0)
                document = done.result();
            else
                done.waitForFinished(); // rethrows the loader's failure, if any
        } catch (...) {
        }
        if (document)
            showDocument(*document);
        else
            showFailure();
    });
    // Set after the connection, so that a future which finishes early, or already has, cannot slip
    // past the handler.
    watcher->setFuture(load);
}

void SecureDocumentBody::showPage(State state, QWidget* page)
{
    // Only a content page is discarded on leaving it; the two fixed pages are used again.
    if (m_contentPage && page != m_contentPage) {
        m_pages->removeWidget(m_contentPage);
        m_contentPage->deleteLater();
        m_contentPage = nullptr;
    }
    m_pages->setCurrentWidget(page);
    m_state = state;
    // Sent last, so a slot that calls state() finds the new value. It is sent for a repeated state
    // too, such as a reload during a load.
    emit stateChanged(state);
}

QWidget* SecureDocumentBody::centredMessage(const QString& text, const QString& objectName)
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* label = new TokenLabel(text, TokenLabel::Role::Secondary, 14, QFont::Medium, page);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    column->addWidget(label, 0, Qt::AlignCenter);
    return page;
}

void SecureDocumentBody::showDocument(const SecureDocumentData& document)
{
    QWidget* page = nullptr;
    // Stands for both branches that build the note; the PDF and picture branches replace it once
    // they have a view.
    State state = State::Unsupported;
    if (document.contentType == u"application/pdf") {
        // The view keeps its own copy of the bytes, in memory only.
        page = m_pdfViews.createView(document.bytes, this);
        // A missing view counts as a failure, not as an unsupported type, so the retry button is
        // offered.
        if (!page) {
            showFailure();
            return;
        }
        state = State::Pdf;
    } else if (document.contentType.startsWith(u"image/")) {
        // The bytes say what picture they are; a type no decoder here reads is not previewed.
        const DecodedPicture picture = decodePicture(document.bytes);
        switch (picture.outcome) {
        case DecodedPicture::Outcome::Decoded:
            page = new ZoomableImageView(picture.image, this);
            state = State::Image;
            break;
        case DecodedPicture::Outcome::NotAPicture:
            page = centredMessage(kUnsupported, u"secureDocumentUnsupported"_s);
            break;
        case DecodedPicture::Outcome::Unreadable:
            showFailure();
            return;
        }
    } else {
        page = centredMessage(kUnsupported, u"secureDocumentUnsupported"_s);
    }
    // showPage() compares with the new page once the pointer is overwritten, so an earlier page
    // has to be dropped here. After reload() the pointer is already null.
    if (m_contentPage) {
        m_pages->removeWidget(m_contentPage);
        m_contentPage->deleteLater();
    }
    m_contentPage = page;
    // The page must be in the stack before showPage() can make it current.
    m_pages->addWidget(page);
    showPage(state, page);
}

void SecureDocumentBody::showFailure()
{
    showPage(State::Failed, m_failedPage);
}

QFuture<void> showSecureDocumentViewer(QWidget* context, PdfViewFactory& pdfViews,
                                       SecureDocumentLoader loader, const QString& title)
{
    auto* box = new QWidget;
    box->setObjectName(u"secureDocumentBox"_s);
    // 70 % of the window's height when the viewer opens.
    box->setFixedHeight(qRound((context ? context->window()->height() : 720) * 0.7));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SecureDocumentBody(pdfViews, std::move(loader), box));
    auto* close = new ActionButton(kClose, {});
    close->setObjectName(u"secureDocumentClose"_s);
    // Set after construction because the callback needs the button's own pointer.
    close->setOnPressed([close] { AppModal::dismiss(close); });
    return AppModal::show<bool>(context, {u"verified_user"_s,
                                          title,
                                          kSecureDocumentViewerSubtitle,
                                          box,
                                          {close},
                                          kViewerMaxWidth})
        .then([](const std::optional<bool>&) {});
}

} // namespace velmora

#include "moc_secure_document_viewer.cpp"
