#pragma once

#include "features/tenant/record_centre/data/support_document.h"

#include <QList>
#include <QWidget>

namespace velmora {

class AppButton;
class ChoicePill;
class TenantSection;

// "Belge arşivi": the company's private documents, active or archived, with the switch between
// the two views and, in the active view, the upload. A row opens its document.
class DocumentArchiveTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DocumentArchiveTab)

public:
    explicit DocumentArchiveTab(QWidget* parent = nullptr);

    // The view the user chose (its switch and the upload follow it at once) and the documents
    // of the view they were loaded for (their rows offer that view's action).
    void showView(bool archivedView);
    void showDocuments(const QList<SupportDocument>& documents, bool archivedList);

    // The row's subtitle: "Sözleşme · 05.11.2026 · 3 KB".
    static QString subtitleOf(const SupportDocument& document);

signals:
    void viewSwitchRequested();
    void uploadRequested();
    void openRequested(const velmora::SupportDocument& document);
    void archiveRequested(const velmora::SupportDocument& document);
    void restoreRequested(const velmora::SupportDocument& document);

private:
    TenantSection* m_section;
    ChoicePill* m_switch;
    AppButton* m_upload;
};

} // namespace velmora
