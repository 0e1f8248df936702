#pragma once

#include "features/tenant/record_centre/data/support_tools_repository.h"

#include <QByteArray>
#include <QDate>
#include <QFuture>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class FormSubmission;

// The form that files a chosen document: its title (the file's name up to its first "." to
// start with) and its category ("Genel" to start with). The document is dated `today`.
class DocumentUploadForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DocumentUploadForm)

public:
    DocumentUploadForm(SupportToolsRepository repository, QString fileName, QByteArray bytes,
                       QDate today, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }

private:
    std::optional<QFuture<QVariant>> request();

    SupportToolsRepository m_repository;
    QString m_fileName;
    QByteArray m_bytes;
    QDate m_today;
    AppTextField* m_title;
    AppDropdownFormField* m_category;
    FormSubmission* m_submission;
};

// Opens the upload dialog for a chosen file; true once it was uploaded.
QFuture<bool> showDocumentUploadDialog(QWidget* context, SupportToolsRepository repository,
                                       QString fileName, QByteArray bytes, QDate today);

} // namespace velmora
