#pragma once

#include "features/super_admin/tenants/data/white_label_media_item_model.h"
#include "features/super_admin/tenants/presentation/white_label_media_row.h"
#include "shared/loading/page_load.h"
#include "shared/widgets/glass_surface.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QPointer>
#include <QString>

class QVBoxLayout;

namespace velmora {

class ItemGrid;

// The media library of a white-label company's detail page: the slots of its configuration and
// which file each holds, the upload queue (each chosen file with its category and title until
// it is sent), filter chips with the counts of the whole list, and one row per file with its
// actions (bind or unbind, preview, save, edit, delete). The detail page keeps one section for
// as long as it is open, so the queue, the filter and a running upload outlive its reloads;
// nothing is answered once the section is gone.
class WhiteLabelMediaSection final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WhiteLabelMediaSection)

public:
    using MediaLoad = QFuture<QList<WhiteLabelMediaItemModel>>;

    // `reloadPage`: what a change reloads (the detail page: the record and this list, handing
    // the list's load over through showLoad). None: the section loads the list itself, now and
    // after each change.
    WhiteLabelMediaSection(const QString& tenantId, const PageContext& context,
                           std::function<void()> reloadPage = {}, QWidget* parent = nullptr);

    const QList<WhiteLabelMediaItemModel>& media() const { return m_load.value(); }
    const QList<WhiteLabelUploadDraft>& queue() const { return m_queue; }
    bool isLoading() const { return m_load.isLoading(); }
    bool isUploading() const { return m_uploading; }
    std::optional<WhiteLabelMediaCategory> filter() const { return m_filter; }
    // The items the rows show: the whole list, or those of the filter's category.
    QList<WhiteLabelMediaItemModel> shownMedia() const;

    // Chosen files as drafts at the end of the queue; empty files are left out without a word.
    void queueFiles(const QList<std::pair<QString, QByteArray>>& files);
    void setFilter(std::optional<WhiteLabelMediaCategory> filter);

    // Shows `load` as the list's newest load: the progress indicator until it ends; an older
    // load's answer is dropped, and a failed one shows an empty library.
    void showLoad(MediaLoad load);
    // After a change: the page's reload, or the list's own (the queue and the filter stay).
    void refreshMediaOnly();
    void pickFilesForUpload();
    void submitUploadQueue();
    void openEditMediaModal(const WhiteLabelMediaItemModel& item);
    void deleteMedia(const WhiteLabelMediaItemModel& item);
    void downloadMedia(const WhiteLabelMediaItemModel& item);
    void previewMedia(const WhiteLabelMediaItemModel& item);
    void bindOrUnbindMedia(const WhiteLabelMediaItemModel& item);

signals:
    // After every rebuild, for tests and assistive technology.
    void rebuilt();

private:
    void rebuild();
    // The header, the notice, the slots, the queue and the chips, built anew at each rebuild.
    QWidget* buildTop();
    QWidget* buildHeader();
    QWidget* buildSlots();
    QWidget* buildQueue();
    QWidget* buildChips();
    // The list area as the load and the filter stand: the progress indicator, the empty box or
    // the rows.
    void showList();
    // Takes the focus where it lies in `leaving`, about to be hidden.
    void holdFocusFrom(QWidget* leaving);
    // What the rows' buttons do with their files.
    WhiteLabelMediaRowActions rowActions();
    void failed(const QString& prefix, std::exception_ptr error);

    QString m_tenantId;
    PageContext m_context;
    std::function<void()> m_reloadPage;
    PageLoad<QList<WhiteLabelMediaItemModel>> m_load;
    QList<WhiteLabelUploadDraft> m_queue;
    std::optional<WhiteLabelMediaCategory> m_filter;
    bool m_uploading = false;
    QVBoxLayout* m_column = nullptr;
    QPointer<QWidget> m_top;
    // The list area: one of the progress indicator, the empty box and the rows shows.
    QWidget* m_loading = nullptr;
    QPointer<QWidget> m_empty;
    // Kept for as long as the section, so that a reload of the list keeps the heights the rows
    // stood at and the page where it was scrolled to.
    ItemGrid* m_rows = nullptr;
};

} // namespace velmora
