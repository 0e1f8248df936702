/*
 * Chooses how fetched media bytes are shown: in the document viewer, or in an information dialog
 * with the hash and either the text or a byte count. The choice rests on the kind that previewOf
 * derives from the item and its bytes. Both ways work from bytes already in memory, so nothing is
 * fetched here.
 */
#include "features/super_admin/tenants/presentation/white_label_media_preview_dialog.h"

#include "core/platform/pdf_view_factory.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/tenants/domain/white_label_media_rules.h"
#include "features/super_admin/tenants/presentation/white_label_media_parts.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The dialog of a file the viewer does not show.
void showMediaPreviewInfo(QWidget* parent, const WhiteLabelMediaItemModel& item,
                          const QByteArray& bytes)
{
    // Derived again from the same item and bytes as in the calling function, so both see the same
    // kind.
    const auto preview = white_label_media_rules::previewOf(item, bytes);
    auto* body = new QWidget;
    body->setObjectName(u"mediaPreviewInfo"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* box =
        media_parts::tinted(u"mediaPreviewHash"_s, QColor::fromRgba(console_palette::kPurple));
    auto* boxLayout = new QVBoxLayout(box);
    // The stored hash is shown unaltered here, whereas the media row passes it through hashText
    // first.
    auto* hash =
        makeTokenLabel(u"SHA-256: "_s + item.sha256
                           + u"\nGüvenlik Politikası: Özel kurulum ve stil dosyaları otomatik "
                             "çalıştırılmaz."_s,
                       {.role = TokenLabel::Role::Primary, .size = 12});
    hash->setFont(QFont(u"monospace"_s));
    hash->setWordWrap(true);
    // Lets the hash be selected with the mouse and copied, for instance to compare it with a local
    // file's.
    hash->setTextInteractionFlags(Qt::TextSelectableByMouse);
    boxLayout->addWidget(hash);
    column->addWidget(box);
    // Every kind but text takes the other branch, including an image or a PDF that came here
    // because there was no view factory.
    if (preview.kind == white_label_media_rules::MediaPreview::Kind::Text) {
        // Plain text only: the source is never rendered.
        auto* text = new QPlainTextEdit;
        text->setObjectName(u"mediaPreviewText"_s);
        text->setReadOnly(true);
        text->setPlainText(preview.text);
        text->setFont(QFont(u"monospace"_s));
        // Caps the height, so a long source scrolls inside the editor and does not stretch the
        // dialog.
        text->setMaximumHeight(280);
        column->addWidget(text);
    } else {
        auto* count =
            makeTokenLabel(u"İkili (binary) varlık doğrulandı (%1 bayt). İndir butonu ile "
                           "dosyayı yerel ortamınıza kaydedebilirsiniz."_s.arg(preview.byteCount),
                           {.role = TokenLabel::Role::Secondary,
                            .size = 13,
                            .weight = QFont::Normal,
                            .name = u"mediaPreviewBytes"_s});
        count->setWordWrap(true);
        column->addWidget(count);
    }
    auto* close = new ActionButton(u"Kapat"_s);
    close->setOnPressed([close] { AppModal::dismiss(close); });
    // The returned future is dropped: the dialog only informs, and no caller waits for an answer
    // from it.
    AppModal::show<bool>(
        parent, {.icon = u"visibility"_s,
                 .title = console_labels::emoji(item.category) + u' ' + item.title,
                 .subtitle = u"%1 · %2 · %3"_s.arg(item.originalFilename, item.contentType,
                                                   console_labels::mediaSize(item.sizeBytes)),
                 .body = body,
                 .actions = {close},
                 .maxWidth = 640});
}

} // namespace

void showWhiteLabelMediaPreview(QWidget* parent, PdfViewFactory* pdfViews,
                                const WhiteLabelMediaItemModel& item, const QByteArray& bytes)
{
    const auto preview = white_label_media_rules::previewOf(item, bytes);
    using Kind = white_label_media_rules::MediaPreview::Kind;
    // The viewer needs both a fitting kind and a factory. A PDF with a null `pdfViews` falls
    // through to the information dialog and is shown there by its byte count; even an image needs
    // the factory, as the viewer takes it by reference.
    if ((preview.kind == Kind::Image || preview.kind == Kind::Pdf) && pdfViews) {
        // The content type is the one the preview settled on, not the item's own field.
        const SecureDocumentData document{bytes, preview.contentType};
        // The viewer asks for its document through a function that returns a future. The bytes are
        // already here, so the future is ready at once; the lambda holds the document by value,
        // which keeps it valid after this function returns.
        showSecureDocumentViewer(
            parent, *pdfViews, [document] { return QtFuture::makeReadyFuture(document); },
            console_labels::label(item.category) + u" · "_s + item.title);
        return;
    }
    showMediaPreviewInfo(parent, item, bytes);
}

} // namespace velmora
