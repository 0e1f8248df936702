/*
 * Turns a list of upload drafts into a panel with a heading, its buttons and one row per draft.
 * The panel keeps no state of its own: it draws the queue as it was when built, and user input
 * goes out through the callbacks in the actions. Row callbacks carry the position the file had at
 * that time, so the panel has to be built again once files are removed or reordered. Clearing,
 * uploading and removing are disabled while an upload runs. The callbacks are copied into the
 * handlers, so the actions object need not outlive the call.
 */
#include "features/super_admin/tenants/presentation/white_label_upload_queue_panel.h"

#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/tenants/domain/white_label_media_rules.h"
#include "features/super_admin/tenants/presentation/white_label_media_parts.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QBoxLayout>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace velmora {

namespace palette = console_palette;

namespace {

// One queued file: its name over its extension and size, its category, its title, its removal.
QWidget* queuedFileRow(const WhiteLabelUploadDraft& draft, qsizetype index, bool uploading,
                       const WhiteLabelUploadQueueActions& actions)
{
    auto* row = new QWidget;
    row->setObjectName(u"mediaQueueRow"_s);
    auto* rowWrap = new WrapLayout(10, Qt::AlignLeft);
    row->setLayout(rowWrap);
    auto* names = new QWidget;
    auto* namesColumn = new QVBoxLayout(names);
    namesColumn->setContentsMargins(0, 0, 0, 0);
    namesColumn->addWidget(makeTokenLabel(
        draft.fileName, {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::Bold}));
    // The size is counted from the bytes held in the draft, not read from a file on disk.
    namesColumn->addWidget(makeTokenLabel(draft.extension().toUpper() + u" · "_s
                                              + console_labels::mediaSize(draft.bytes.size()),
                                          {.role = TokenLabel::Role::Muted, .size = 12}));
    names->setMinimumWidth(200);
    rowWrap->addWidget(names);

    // The extension decides which categories are offered, and the items are added in the order of
    // this list, so a position in it is also an item's index in the drop-down.
    const auto options = white_label_media_rules::categoryOptions(draft.extension());
    auto* category = new AppDropdownFormField(u"Kategori"_s);
    category->setObjectName(u"mediaQueueCategory"_s);
    for (const auto& option : options)
        category->addItem(media_parts::categoryText(option), int(option.value()));
    // A category missing from the options gives -1, which leaves the drop-down with nothing
    // selected.
    category->setCurrentIndex(int(options.indexOf(draft.category)));
    category->setMinimumWidth(200);
    // Connected after the draft's category is selected, so that selection is not reported as a
    // choice. The enum value travels as an int in the item's data and is cast back here, which
    // keeps the callback independent of the item's text and position. The drop-down is also the
    // context object, so the connection ends with it.
    QObject::connect(category, &QComboBox::currentIndexChanged, category,
                     [choose = actions.chooseCategory, index, category](int) {
                         if (choose)
                             choose(index,
                                    WhiteLabelMediaCategoryValue(category->currentData().toInt()));
                     });
    rowWrap->addWidget(category);

    auto* title = new AppTextField({.label = u"Başlık"_s});
    title->setObjectName(u"mediaQueueTitleField"_s);
    // Set before the connection below, so showing the stored title does not come back as an edit.
    title->setText(draft.title);
    title->setMinimumWidth(200);
    QObject::connect(title, &AppTextField::changed, title,
                     [edit = actions.editTitle, index](const QString& text) {
                         if (edit)
                             edit(index, text);
                     });
    rowWrap->addWidget(title);

    // The index is the one this row was built with. Removing the file at 1 of three moves the one
    // at 2 down to 1, while its old row would still send 2, hence the need for a fresh panel.
    auto* remove = media_parts::iconButton(
        u"close"_s, u"Kuyruktan Çıkar"_s, u"mediaQueueRemove"_s,
        [remove = actions.remove, index] {
            if (remove)
                remove(index);
        },
        QColor::fromRgba(palette::kRed));
    // Keeps this button from shortening the queue, and so shifting the later indexes, while its
    // files are being sent.
    remove->setEnabled(!uploading);
    rowWrap->addWidget(remove);
    return row;
}

} // namespace

QWidget* whiteLabelUploadQueuePanel(const QList<WhiteLabelUploadDraft>& queue, bool uploading,
                                    const WhiteLabelUploadQueueActions& actions)
{
    auto* panel = media_parts::tinted(u"mediaQueue"_s, QColor::fromRgba(palette::kDarkGreen), 0.06);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);
    auto* head = new QWidget;
    auto* wrap = new WrapLayout(10, Qt::AlignLeft);
    head->setLayout(wrap);
    wrap->addWidget(makeTokenLabel(u"📤 Yükleme Kuyruğu (%1 Dosya Seçildi)"_s.arg(queue.size()),
                                   {.role = TokenLabel::Role::Primary,
                                    .size = 14,
                                    .weight = QFont::Bold,
                                    .name = u"mediaQueueTitle"_s}));
    auto* clear = new TextButton(u"Kuyruğu Temizle"_s);
    clear->setObjectName(u"mediaQueueClear"_s);
    clear->setEnabled(!uploading);
    // A callback left empty makes the press do nothing, since calling an empty std::function would
    // throw; the other handlers check theirs for the same reason.
    QObject::connect(clear, &QAbstractButton::clicked, clear, [clearQueue = actions.clear] {
        if (clearQueue)
            clearQueue();
    });
    wrap->addWidget(clear);
    // The caption is settled at construction: three files give "Seçili Dosyaları Yükle (3)", and a
    // change of the uploading state shows only in a newly built panel.
    auto* upload = new ActionButton(uploading ? u"Yükleniyor..."_s
                                              : u"Seçili Dosyaları Yükle (%1)"_s.arg(queue.size()),
                                    [send = actions.upload] {
                                        if (send)
                                            send();
                                    });
    upload->setObjectName(u"wl_upload_submit_btn"_s);
    upload->setIconName(u"cloud_upload"_s);
    upload->setFillColor(QColor::fromRgba(palette::kDarkGreen));
    upload->setLoading(uploading);
    upload->setEnabled(!uploading);
    wrap->addWidget(upload);
    column->addWidget(head);

    for (qsizetype index = 0; index < queue.size(); ++index) {
        // Dividers stand only between rows, so three files get two of them and an empty queue
        // leaves just the heading.
        if (index > 0)
            column->addWidget(media_parts::divider());
        column->addWidget(queuedFileRow(queue.at(index), index, uploading, actions));
    }
    return panel;
}

} // namespace velmora
