/*
 * Asks for a title and a category for a file that was already chosen and read, then uploads it.
 * showDocumentUploadDialog() moves the name and bytes into the form, which holds them until the
 * submit. request() checks the title and hands everything to the repository in one call. The
 * dialog's future yields true after a successful upload and false if the modal ends without a
 * value.
 */
#include "features/tenant/record_centre/presentation/document_upload_form.h"

#include "features/tenant/record_centre/domain/record_centre_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

DocumentUploadForm::DocumentUploadForm(SupportToolsRepository repository, QString fileName,
                                       QByteArray bytes, QDate today, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_fileName(std::move(fileName))
    , m_bytes(std::move(bytes))
    , m_today(today)
{
    setObjectName(u"documentUploadForm"_s);
    // request() reads m_title and m_category, which are set below, so the callback may run only
    // once the constructor has finished.
    m_submission =
        new FormSubmission(this, {.submitText = u"Yükle"_s, .submitIcon = u"upload_file"_s},
                           [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // Uses m_fileName, since the parameter was moved from in the initializer list. A file called
    // "fatura.mart.pdf" proposes "fatura", which the user can change; the upload still sends the
    // full file name.
    m_title = makeFormField({.name = u"documentTitleField"_s,
                             .config = {.label = u"Belge başlığı"_s,
                                        .validator = &record_centre_rules::validateShortText},
                             .text = record_centre_rules::proposedDocumentTitle(m_fileName)},
                            this);
    m_category = new AppDropdownFormField(u"Kategori"_s, this);
    m_category->setObjectName(u"documentCategoryField"_s);
    // Each option shows the label but holds the wire value, which is what request() reads back and
    // sends.
    for (const WireLabel& category : record_centre_rules::documentCategories())
        m_category->addOption(category.label.toString(), category.wire.toString());
    // The first category is preselected, so the order of documentCategories() decides the default.
    m_category->setCurrentIndex(0);
    column->addWidget(m_title);
    column->addWidget(m_category);
    column->addWidget(m_submission->errorLine());
}

std::optional<QFuture<QVariant>> DocumentUploadForm::request()
{
    // A truthy result means the title broke its rule; returning nothing then sends no upload.
    if (m_title->validate())
        return std::nullopt;
    // The bytes are copied rather than moved out, so the form still has them for another try after
    // a failed upload. QByteArray shares its data, which keeps that copy cheap. If the dropdown
    // yields no value, the category falls back to the first one, the same as the preselected
    // default.
    return closingWith(m_repository.uploadDocument(
                           {.bytes = m_bytes,
                            .fileName = m_fileName,
                            .title = m_title->text(),
                            .category = m_category->value<QString>().value_or(
                                record_centre_rules::documentCategories()[0].wire.toString()),
                            .documentDate = m_today}),
                       [] { return true; });
}

QFuture<bool> showDocumentUploadDialog(QWidget* context, SupportToolsRepository repository,
                                       QString fileName, QByteArray bytes, QDate today)
{
    auto* form =
        new DocumentUploadForm(std::move(repository), std::move(fileName), std::move(bytes), today);
    // The upload's dialog carries the archive's title, as the record centre has always named it.
    return AppModal::show<bool>(context, {.icon = u"upload_file"_s,
                                          .title = u"Belgeyi arşivle"_s,
                                          .subtitle = {},
                                          .body = form,
                                          .actions = form->submission()->actions(),
                                          .maxWidth = 480,
                                          .closeButton = false})
        .then([](std::optional<bool> uploaded) { return uploaded.value_or(false); });
}

} // namespace velmora

#include "moc_document_upload_form.cpp"
