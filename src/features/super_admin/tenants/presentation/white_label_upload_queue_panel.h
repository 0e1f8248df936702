#pragma once

#include "features/super_admin/tenants/data/white_label_media_item_model.h"

#include <functional>
#include <QList>
#include <QString>

class QWidget;

namespace velmora {

// What the upload queue's controls do; an index is the queued file's place in the queue.
struct WhiteLabelUploadQueueActions {
    std::function<void()> clear;
    std::function<void()> upload;
    std::function<void(qsizetype index)> remove;
    std::function<void(qsizetype index, WhiteLabelMediaCategory category)> chooseCategory;
    std::function<void(qsizetype index, const QString& title)> editTitle;
};

// The files chosen and not sent yet ("mediaQueue"): the heading with their count, "Kuyruğu
// Temizle" and the upload button, then one row per file with its name and size, the categories
// that take its extension, its title and its removal. While `uploading`, nothing of it can be
// pressed and the upload button reads "Yükleniyor..." with its progress ring. Each file's
// category is one of its options (white_label_media_rules::categoryOptions).
QWidget* whiteLabelUploadQueuePanel(const QList<WhiteLabelUploadDraft>& queue, bool uploading,
                                    const WhiteLabelUploadQueueActions& actions);

} // namespace velmora
