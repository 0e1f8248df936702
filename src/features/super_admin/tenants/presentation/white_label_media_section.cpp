/*
 * Draws one tenant's media library and carries out what its buttons ask for. State lives in the
 * loaded list, the upload queue, the filter and the uploading flag; a change to one of them
 * normally ends in rebuild(), which replaces the upper part and then lets showList() choose
 * between spinner, empty box and rows. Server calls go through TenantAdminRepository and answer
 * later through whenDone with this section as context. A successful change is not patched into the
 * list: refreshMediaOnly() fetches it again, and the new load brings the next rebuild.
 */
#include "features/super_admin/tenants/presentation/white_label_media_section.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "core/files/file_picker.h"
#include "core/files/file_too_large_error.h"
#include "core/platform/file_picker_platform.h"
#include "core/platform/pdf_view_factory.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/tenants/domain/white_label_media_rules.h"
#include "features/super_admin/tenants/presentation/white_label_media_edit_dialog.h"
#include "features/super_admin/tenants/presentation/white_label_media_parts.h"
#include "features/super_admin/tenants/presentation/white_label_media_preview_dialog.h"
#include "features/super_admin/tenants/presentation/white_label_media_row.h"
#include "features/super_admin/tenants/presentation/white_label_upload_queue_panel.h"
#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/sideways_scroll_row.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace palette = console_palette;
// Width in pixels of a slot tile. All tiles share it, so that wrapped lines of tiles stand in
// columns; two side by side take 560 pixels plus the gap.
constexpr int kMediaTileWidth = 280;

// Extensions without the dot, as the picker is given them. They only narrow the choice:
// queueFiles() takes names of any kind, and submitUploadQueue() checks each draft again before
// sending.
const QStringList kMediaPickExtensions{
    u"png"_s,  u"jpg"_s,   u"jpeg"_s, u"webp"_s, u"svg"_s, u"ico"_s, u"ttf"_s, u"otf"_s,
    u"woff"_s, u"woff2"_s, u"css"_s,  u"json"_s, u"pdf"_s, u"txt"_s, u"md"_s,  u"zip"_s};

} // namespace

// The load's callback is rebuild(), which uses m_column, m_loading and m_rows, so all three are
// created before a load can start at the end of the body. m_top stays null until the first
// rebuild. The body tests m_reloadPage, as the parameter of nearly the same name has been moved
// from by then.
WhiteLabelMediaSection::WhiteLabelMediaSection(const QString& tenantId, const PageContext& context,
                                               std::function<void()> reloadPage, QWidget* parent)
    : GlassSurface(20, 20, parent)
    , m_tenantId(tenantId)
    , m_context(context)
    , m_reloadPage(std::move(reloadPage))
    , m_load(
          this, [this] { rebuild(); },
          PageLoad<QList<WhiteLabelMediaItemModel>>::OnFailure::DropData)
{
    setObjectName(u"whiteLabelMediaSection"_s);
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(16);
    m_loading = new QWidget;
    auto* spinnerColumn = new QVBoxLayout(m_loading);
    auto* spinner = new ProgressSpinner;
    spinner->setObjectName(u"mediaLoading"_s);
    spinnerColumn->addWidget(spinner, 0, Qt::AlignCenter);
    // The spinner area and the rows are the fixed parts of the column. rebuild() puts the upper
    // part at index 0 and showList() puts the empty box just before the rows, so from top to
    // bottom it reads: upper part, spinner, empty box, rows.
    m_column->addWidget(m_loading);
    // Rows only for the files in and near sight of the page that scrolls the section, each after
    // the divider from the one above.
    m_rows = new ItemGrid(8);
    m_rows->setObjectName(u"mediaList"_s);
    m_rows->hide();
    m_column->addWidget(m_rows);
    setContent(content);
    // A page hands its load over at once (showLoad), which builds the section: built here too,
    // its texts and symbols would be measured twice.
    if (!m_reloadPage)
        refreshMediaOnly();
}

QList<WhiteLabelMediaItemModel> WhiteLabelMediaSection::shownMedia() const
{
    if (!m_filter)
        return media();
    // The filtered list keeps the order of the full one. Row indexes count within this list: with
    // a filter that matches the second and fourth file, those become rows 0 and 1.
    QList<WhiteLabelMediaItemModel> shown;
    for (const auto& item : media()) {
        if (item.category == *m_filter)
            shown.append(item);
    }
    return shown;
}

void WhiteLabelMediaSection::queueFiles(const QList<std::pair<QString, QByteArray>>& files)
{
    // Counts the drafts really added, so that a choice of nothing but empty files leaves the
    // widgets alone. Three files with one empty among them give two drafts and a single rebuild.
    qsizetype added = 0;
    for (const auto& [name, bytes] : files) {
        if (bytes.isEmpty())
            continue;
        m_queue.append(white_label_media_rules::draftOf(name, bytes));
        ++added;
    }
    if (added > 0)
        rebuild();
}

void WhiteLabelMediaSection::setFilter(std::optional<WhiteLabelMediaCategory> filter)
{
    // The filter changes the chips and the rows. The slots and the chip counts go on reading the
    // whole list, and nothing is fetched.
    m_filter = filter;
    rebuild();
}

void WhiteLabelMediaSection::refreshMediaOnly()
{
    // Both ways lead to showLoad(): the page hands its load over there itself, and without a page
    // the list is requested here.
    if (m_reloadPage)
        m_reloadPage();
    else
        showLoad(TenantAdminRepository(m_context.client(), m_context.clock())
                     .listWhiteLabelMedia(m_tenantId));
}

void WhiteLabelMediaSection::showLoad(MediaLoad load)
{
    // No rebuild is asked for here, since the load reports back through the callback given to it
    // in the constructor.
    m_load.start(std::move(load));
}

void WhiteLabelMediaSection::failed(const QString& prefix, std::exception_ptr error)
{
    // Only shows the message and changes no state. A caller that has set a flag such as
    // m_uploading must reset it itself.
    m_context.showSnack(prefix + tenantApiMessage(error), {.kind = SnackBarKind::Error});
}

void WhiteLabelMediaSection::pickFilesForUpload()
{
    // Without a picker on this platform the button does nothing and says nothing.
    const auto platform = m_context.find<FilePickerPlatform>();
    if (!platform)
        return;
    whenDone(
        FilePicker(platform).pickFiles(kMediaPickExtensions), this,
        [this](QList<PickedFile> files) {
            if (files.isEmpty())
                return;
            // Read one after the other; a file too large or unreadable stops the choice.
            auto read = std::make_shared<QList<std::pair<QString, QByteArray>>>();
            auto next = std::make_shared<std::function<void(qsizetype)>>();
            *next = [this, files, read, next](qsizetype index) {
                // The step after the last file ends the chain: with three files, steps 0, 1 and 2
                // read and step 3 queues them all together, for one rebuild. A failed read starts
                // no further step, so the files read before it are not queued either.
                if (index == files.size()) {
                    queueFiles(*read);
                    return;
                }
                // This reference ends with the step, while the read answers later, so both
                // handlers below take their own copy of the name.
                const PickedFile& file = files.at(index);
                whenDone(
                    file.readAsBytes(white_label_media_rules::kMaxUploadBytes), this,
                    [read, next, index, name = file.name()](QByteArray bytes) {
                        // Appended before the next step starts, which keeps the queue in the order
                        // of the choice.
                        read->append({name, bytes});
                        (*next)(index + 1);
                    },
                    [this, name = file.name()](std::exception_ptr error) {
                        // A file over the limit is never read.
                        try {
                            // An exception_ptr does not tell its type, so it is thrown again here
                            // to tell a file over the limit from other failures.
                            std::rethrow_exception(error);
                        } catch (const FileTooLargeError&) {
                            m_context.showSnack(white_label_media_rules::tooLargeMessage(name),
                                                {.kind = SnackBarKind::Error});
                        } catch (...) {
                            // Inside this handler current_exception() is the read's own error, so
                            // the message is made from the real cause.
                            failed(u"Dosya seçimi başarısız: "_s, std::current_exception());
                        }
                    });
            };
            (*next)(0);
        },
        [this](std::exception_ptr error) { failed(u"Dosya seçimi başarısız: "_s, error); });
}

void WhiteLabelMediaSection::submitUploadQueue()
{
    // The flag keeps a second press from sending the same queue twice while the first upload runs.
    if (m_queue.isEmpty() || m_uploading)
        return;
    // All drafts are checked before anything is sent, so one refused file holds back the whole
    // batch and the queue stays as it was. Only the first refusal is shown. as_const keeps the
    // loop from detaching the shared list.
    for (const auto& draft : std::as_const(m_queue)) {
        if (const auto refusal = white_label_media_rules::extensionRefusal(draft)) {
            m_context.showSnack(*refusal, {.kind = SnackBarKind::Error});
            return;
        }
    }
    // Set before the rebuild, because the queue panel is built from this flag.
    m_uploading = true;
    rebuild();
    whenDone(
        TenantAdminRepository(m_context.client(), m_context.clock())
            .uploadWhiteLabelMediaBatch(m_queue, m_tenantId),
        this,
        [this](QList<WhiteLabelMediaItemModel> uploaded) {
            // The queue and the flag are settled before the refresh, since the rebuild that
            // follows from it reads both. No rebuild is called here directly.
            m_queue.clear();
            m_uploading = false;
            refreshMediaOnly();
            m_context.showSnack(
                u"%1 dosya güvenlik kontrolünden geçerek yüklendi. Yüklenen varlıklar otomatik "
                "uygulanmaz; istediğiniz varlığı yapılandırmaya bağlayabilirsiniz."_s.arg(
                    uploaded.size()),
                {.kind = SnackBarKind::Success});
        },
        [this](std::exception_ptr error) {
            // The queue is kept, with its titles and categories, so the same files can be sent
            // again. The flag falls first, so that the panel is rebuilt as idle.
            m_uploading = false;
            rebuild();
            failed(u"Medya yükleme hatası: "_s, error);
        });
}

void WhiteLabelMediaSection::openEditMediaModal(const WhiteLabelMediaItemModel& item)
{
    // The item is copied into the handler, since the caller's reference need not last until the
    // dialog closes.
    whenDone(
        showWhiteLabelMediaEditDialog(this, item), this,
        [this, item](const std::optional<WhiteLabelMediaEdit>& edit) {
            // No edit or a blank title ends it here: nothing is sent and no message appears.
            if (!edit || InputRules::isBlank(edit->title))
                return;
            whenDone(
                TenantAdminRepository(m_context.client(), m_context.clock())
                    .updateWhiteLabelMedia(m_tenantId, item.id, edit->category, edit->title,
                                           edit->description),
                this,
                [this](WhiteLabelMediaItemModel) {
                    // The updated item in the answer is left unused; the reload brings it, and may
                    // move it to another category's slot, chip count or filter.
                    refreshMediaOnly();
                    m_context.showSnack(u"Medya bilgileri güncellendi."_s,
                                        {.kind = SnackBarKind::Success, .durationMs = 4000});
                },
                [this](std::exception_ptr error) { failed(u"Medya güncellenemedi: "_s, error); });
        },
        [](std::exception_ptr) {});
}

void WhiteLabelMediaSection::deleteMedia(const WhiteLabelMediaItemModel& item)
{
    // Nothing is sent before the question is answered. For a bound file the question also warns
    // that its configuration link goes with it.
    whenDone(
        m_context.ask(this,
                      {.icon = u"delete"_s,
                       .title = u"White-Label Medyasını Kaldır"_s,
                       .subtitle = u"%1 (%2) kaydını silmek istediğinize emin misiniz?"_s.arg(
                           media_parts::quoted(item.title), item.originalFilename),
                       .text = item.isBound ? u"Bu dosya şu anda White-label yapılandırmasına "
                                              "bağlıdır. Silindiğinde ilgili yapılandırma "
                                              "bağlantısı da otomatik olarak kaldırılacaktır."_s
                                            : u"Dosya ilgili firmanın aktif White-label medya "
                                              "listesinden kaldırılacaktır."_s,
                       .confirmText = u"Evet, Sil"_s,
                       .tone = Question::Tone::Filled,
                       .textName = u"mediaDeleteText"_s,
                       .cancelName = u"mediaDeleteCancel"_s,
                       .confirmName = u"mediaDeleteConfirm"_s,
                       .closeButton = true}),
        this,
        [this, item](bool confirmed) {
            // A refusal changes nothing and is not reported.
            if (!confirmed)
                return;
            whenDone(
                TenantAdminRepository(m_context.client(), m_context.clock())
                    .deleteWhiteLabelMedia(item.id, m_tenantId),
                this,
                [this, item] {
                    // The title comes from the copy taken when the question was asked, because the
                    // reloaded list no longer has to hold the file.
                    refreshMediaOnly();
                    m_context.showSnack(media_parts::quoted(item.title) + u" silindi."_s,
                                        {.kind = SnackBarKind::Success});
                },
                [this](std::exception_ptr error) { failed(u"Medya silinemedi: "_s, error); });
        },
        [](std::exception_ptr) {});
}

void WhiteLabelMediaSection::downloadMedia(const WhiteLabelMediaItemModel& item)
{
    // The bytes are fetched before the user is asked where to save them, so a failed fetch never
    // opens a save dialog.
    whenDone(
        TenantAdminRepository(m_context.client(), m_context.clock())
            .fetchWhiteLabelMediaBytes(item.id, m_tenantId, true),
        this,
        [this, item](QByteArray bytes) {
            // Looked up only once the bytes are there; without a picker the download ends without
            // a message.
            const auto platform = m_context.find<FilePickerPlatform>();
            if (!platform)
                return;
            // The success handler takes just the byte count for its message, not the file's
            // contents.
            whenDone(
                FilePicker(platform).saveFile(bytes, white_label_media_rules::downloadName(item)),
                this,
                [this, item, size = bytes.size()](std::optional<QUrl> saved) {
                    // A cancelled save says nothing.
                    if (!saved)
                        return;
                    m_context.showSnack(u"%1 (%2 bayt) güvenli oturum üzerinden indirildi."_s
                                            .arg(media_parts::quoted(item.originalFilename))
                                            .arg(size),
                                        {.kind = SnackBarKind::Success});
                },
                [this](std::exception_ptr error) { failed(u"Dosya indirilemedi: "_s, error); });
        },
        [this](std::exception_ptr error) { failed(u"Dosya indirilemedi: "_s, error); });
}

void WhiteLabelMediaSection::previewMedia(const WhiteLabelMediaItemModel& item)
{
    // The section keeps no copy of the bytes, so each preview fetches them again.
    whenDone(
        TenantAdminRepository(m_context.client(), m_context.clock())
            .fetchWhiteLabelMediaBytes(item.id, m_tenantId, false),
        this,
        [this, item](QByteArray bytes) {
            showWhiteLabelMediaPreview(this, m_context.find<PdfViewFactory>().get(), item, bytes);
        },
        [this](std::exception_ptr error) { failed(u"Medya önizlemesi açılamadı: "_s, error); });
}

void WhiteLabelMediaSection::bindOrUnbindMedia(const WhiteLabelMediaItemModel& item)
{
    const TenantAdminRepository repository(m_context.client(), m_context.clock());
    // Decided once from the item as the row showed it. The same value picks the call and the
    // wording of the answer, so the message names what was asked for even though the list is being
    // reloaded by then.
    const bool unbinding = item.isBound;
    whenDone(
        unbinding ? repository.unbindWhiteLabelMedia(item.id, m_tenantId)
                  : repository.bindWhiteLabelMedia(item.id, m_tenantId),
        this,
        [this, item, unbinding](TenantAdminModel) {
            // The tenant record in the answer is not used; the refresh brings the new binding to
            // the slots and the rows.
            refreshMediaOnly();
            m_context.showSnack(unbinding ? media_parts::quoted(item.title)
                                                + u" White-label yapılandırmasından ayrıldı."_s
                                          : u"%1 (%2) White-label yapılandırmasına bağlandı."_s.arg(
                                              media_parts::quoted(item.title),
                                              console_labels::label(item.category)),
                                {.kind = SnackBarKind::Success});
        },
        [this](std::exception_ptr error) {
            failed(u"Yapılandırma bağlantısı güncellenemedi: "_s, error);
        });
}

void WhiteLabelMediaSection::rebuild()
{
    // Built complete, and still without a parent, before the old part is touched. Building it may
    // also correct categories in the queue, see buildQueue().
    QWidget* top = buildTop();
    // The replaced part goes later (a button of it may be running this); until then it is
    // hidden so that the two never stand together.
    holdFocusFrom(m_top);
    // Null at the first rebuild. The focus has to be taken out before this hide, or Qt would pass
    // it to another widget.
    if (m_top) {
        m_top->hide();
        m_top->deleteLater();
    }
    m_top = top;
    // Index 0 keeps it above the spinner, the empty box and the rows, even while the old part
    // still waits in the layout for its deletion.
    m_column->insertWidget(0, top);
    // A child added to a parent that is already visible has to be shown explicitly.
    top->show();
    showList();
    // Emitted last, so that listeners find both the upper part and the list area in their new
    // state.
    emit rebuilt();
}

QWidget* WhiteLabelMediaSection::buildTop()
{
    auto* top = new QWidget;
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(buildHeader());

    auto* notice = media_parts::tinted(u"mediaNotice"_s, QColor::fromRgba(palette::kPurple));
    auto* noticeRow = new QHBoxLayout(notice);
    noticeRow->addWidget(consoleIcon(u"shield"_s, QColor::fromRgba(palette::kPurple), 20), 0,
                         Qt::AlignTop);
    auto* noticeText = makeTokenLabel(
        u"Güvenlik & Yapılandırma Kuralı: Yüklenen dosyalar yalnızca bu firmaya izole edilir ve "
        "otomatik olarak uygulanmaz. Logo ve favicon gibi varlıkların aktif olması için listeden "
        "\"Yapılandırmaya Bağla\" işlemi yapılmalıdır. Özel kurulum dosyaları hiçbir koşulda "
        "otomatik çalıştırılmaz."_s,
        {.role = TokenLabel::Role::Primary, .size = 12});
    noticeText->setWordWrap(true);
    noticeRow->addWidget(noticeText, 1);
    column->addWidget(notice);

    column->addWidget(buildSlots());
    // An empty queue has no panel, and with it no upload button.
    if (!m_queue.isEmpty())
        column->addWidget(buildQueue());
    column->addWidget(media_parts::divider());
    column->addWidget(buildChips());
    return top;
}

QWidget* WhiteLabelMediaSection::buildHeader()
{
    auto* header = new QWidget;
    auto* wrap = new QHBoxLayout(header);
    wrap->setContentsMargins(0, 0, 0, 0);
    wrap->setSpacing(12);
    auto* left = new QWidget;
    auto* leftRow = new QHBoxLayout(left);
    leftRow->setContentsMargins(0, 0, 0, 0);
    leftRow->addWidget(consoleIcon(u"perm_media"_s, QColor::fromRgba(palette::kPurple), 22,
                                   IconBacking::Square, 40),
                       0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    auto* title =
        makeTokenLabel(u"White-Label Kurumsal Medya & Kurulum Dosyaları Yönetimi"_s,
                       {.role = TokenLabel::Role::Primary, .size = 16, .weight = QFont::Bold});
    title->setWordWrap(true);
    titles->addWidget(title);
    auto* line = makeTokenLabel(u"Logo, favicon, uygulama simgeleri, banner, arka plan, font, özel "
                                "stil ve kurulum belgelerini çoklu olarak yükleyin ve yönetin."_s,
                                {.role = TokenLabel::Role::Muted, .size = 12});
    line->setWordWrap(true);
    titles->addWidget(line);
    leftRow->addLayout(titles, 1);
    // The texts take the room beside the button and wrap in it, but are not squeezed below 180
    // pixels.
    left->setMinimumWidth(180);
    wrap->addWidget(left, 1);
    auto* pick = new ActionButton(u"Çoklu Dosya Seç"_s, [this] { pickFilesForUpload(); });
    pick->setObjectName(u"wl_pick_multi_files_btn"_s);
    pick->setIconName(u"upload_file"_s);
    pick->setFillColor(QColor::fromRgba(palette::kPurpleFill));
    wrap->addWidget(pick, 0, Qt::AlignTop);
    return header;
}

QWidget* WhiteLabelMediaSection::buildSlots()
{
    auto* host = new QWidget;
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(
        makeTokenLabel(u"🔗 Aktif White-Label Yapılandırma Bağlantıları"_s,
                       {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::Bold}));
    auto* tiles = new QWidget;
    auto* wrap = new WrapLayout(10, Qt::AlignLeft);
    tiles->setLayout(wrap);
    // Each bindable category gets a tile, also when nothing is bound to it; the others are
    // skipped.
    for (const auto& category : WhiteLabelMediaCategory::values()) {
        if (!category.isBindable())
            continue;
        // Searches the whole list, not the filtered one, so a filter never makes a slot look
        // empty. The first bound file in list order is shown if a category has several. The
        // pointer leads into the load's list and is used only during this build; the labels get
        // their own texts.
        const WhiteLabelMediaItemModel* asset = nullptr;
        for (const auto& item : media()) {
            if (item.category == category && item.isBound) {
                asset = &item;
                break;
            }
        }
        // Base of the tile's object names: the badge and the detail text add "Badge" and "Detail"
        // to it.
        const QString name = u"wl_slot_"_s + category.wireValue();
        auto* tile = media_parts::tinted(
            name, QColor::fromRgba(asset ? palette::kGreen : palette::kCoolGrey),
            asset ? 0.10 : 0.04);
        tile->setFixedWidth(kMediaTileWidth);
        auto* tileColumn = new QVBoxLayout(tile);
        tileColumn->setContentsMargins(12, 10, 12, 10);
        auto* top = new QHBoxLayout;
        auto* label = makeTokenLabel(
            media_parts::categoryText(category),
            {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::DemiBold});
        // With no minimum width and its size hint ignored, a long category name gets just the room
        // the badge leaves, instead of pushing the badge out of the fixed-width tile.
        label->setMinimumWidth(0);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        top->addWidget(label, 1);
        auto* state = asset ? new StatusChip(u"Bağlı"_s, QColor::fromRgba(palette::kGreen))
                            : new StatusChip(u"Bağlanmadı"_s, QColor::fromRgba(palette::kCoolGrey));
        state->setObjectName(name + u"Badge"_s);
        top->addWidget(state);
        tileColumn->addLayout(top);
        // Both texts go into one arg() call, so a title that itself contains "%2" is not filled in
        // a second time.
        const QString detail = asset ? u"%1 (%2)"_s.arg(asset->title, asset->originalFilename)
                                     : u"Yüklü varlıklardan seçim yapılmadı"_s;
        auto* detailLabel = makeTokenLabel(
            detail, {.role = asset ? TokenLabel::Role::Secondary : TokenLabel::Role::Muted,
                     .size = 12,
                     .weight = QFont::Normal,
                     .name = name + u"Detail"_s});
        detailLabel->setWordWrap(true);
        tileColumn->addWidget(detailLabel);
        // Gives the tile as one phrase to assistive technology: category, then "Bağlı" with title
        // and file name when bound, or the sentence that nothing is chosen. The tint alone would
        // not tell them apart there.
        tile->setAccessibleName(media_parts::categoryText(category) + u": "_s
                                + (asset ? u"Bağlı, "_s + detail : detail));
        wrap->addWidget(tile);
    }
    column->addWidget(tiles);
    return host;
}

QWidget* WhiteLabelMediaSection::buildQueue()
{
    // Each file offers the categories that take its extension, its own among them.
    for (WhiteLabelUploadDraft& draft : m_queue) {
        // Relies on at least one category for any extension, as first() needs a non-empty list.
        const auto options = white_label_media_rules::categoryOptions(draft.extension());
        // With options A and B, a draft set to C becomes A and one set to B stays. The queue
        // itself is changed, not a copy, so what the panel shows is what will be sent.
        if (!options.contains(draft.category))
            draft.category = options.first();
    }
    return whiteLabelUploadQueuePanel(
        m_queue, m_uploading,
        {.clear =
             [this] {
                 // The queue being sent must stay as it is until the answer, which clears or keeps
                 // it.
                 if (m_uploading)
                     return;
                 m_queue.clear();
                 rebuild();
             },
         .upload = [this] { submitUploadQueue(); },
         .remove =
             [this](qsizetype index) {
                 // The index dates from when the panel was built, and the queue may have become
                 // shorter since: with two drafts left, index 2 is ignored.
                 if (m_uploading || index >= m_queue.size())
                     return;
                 // The drafts behind it move up by one, so the panel is rebuilt to give its rows
                 // matching indexes.
                 m_queue.removeAt(index);
                 rebuild();
             },
         .chooseCategory =
             [this](qsizetype index, WhiteLabelMediaCategory category) {
                 // Stored without a rebuild, as the category appears nowhere else in the upper
                 // part.
                 if (index < m_queue.size())
                     m_queue[index].category = category;
             },
         .editTitle =
             [this](qsizetype index, const QString& title) {
                 // No rebuild here either: it would replace the field while the user is typing in
                 // it.
                 if (index < m_queue.size())
                     m_queue[index].title = title;
             }});
}

QWidget* WhiteLabelMediaSection::buildChips()
{
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const auto chip = [this, row](const QString& text, bool selected,
                                  std::optional<WhiteLabelMediaCategory> target,
                                  const QString& name) {
        // Pressing the selected chip takes the filter off, pressing another sets its category. The
        // chip for all has no target, so it clears the filter either way. The captured state
        // cannot go stale, because setFilter() rebuilds the chips.
        auto* button = new ActionButton(
            text, [this, selected, target] { setFilter(selected ? std::nullopt : target); });
        button->setObjectName(name);
        button->setLook(selected ? ActionButton::Look::Filled : ActionButton::Look::Outlined);
        // Says in words what the filled look shows only to the eye.
        button->setAccessibleDescription(selected ? u"Seçili"_s : QString());
        row->addWidget(button);
    };
    chip(u"Tümü (%1)"_s.arg(media().size()), !m_filter, std::nullopt, u"mediaChipAll"_s);
    for (const auto& category : WhiteLabelMediaCategory::values()) {
        // Counted over the whole list whatever the filter: five files, two of them in this
        // category, give 5 on the first chip and 2 here. A category without files keeps its chip,
        // with 0.
        const auto count = std::count_if(media().cbegin(), media().cend(),
                                         [&category](const WhiteLabelMediaItemModel& item) {
                                             return item.category == category;
                                         });
        // An unset filter equals no category, so then only the first chip is selected.
        chip(u"%1 (%2)"_s.arg(media_parts::categoryText(category)).arg(count), m_filter == category,
             category, u"mediaChip_"_s + category.wireValue());
    }
    // The stretch takes the spare width, so the chips stay at the left in their own size.
    row->addStretch(1);
    // Too narrow for every chip, the row scrolls sideways under edge chevrons like every other.
    auto* chips = new SidewaysScrollRow(strip);
    chips->setObjectName(u"mediaChips"_s);
    return chips;
}

WhiteLabelMediaRowActions WhiteLabelMediaSection::rowActions()
{
    // The callbacks hold the section but no file; each row passes its own item, so the same set
    // fits any row.
    return {.bindOrUnbind = [this](const auto& item) { bindOrUnbindMedia(item); },
            .preview = [this](const auto& item) { previewMedia(item); },
            .download = [this](const auto& item) { downloadMedia(item); },
            .edit = [this](const auto& item) { openEditMediaModal(item); },
            .remove = [this](const auto& item) { deleteMedia(item); }};
}

void WhiteLabelMediaSection::showList()
{
    // While loading the list counts as empty even if the load still holds earlier files, which
    // sends the code below into the branch that hides the rows.
    const QList<WhiteLabelMediaItemModel> shown =
        isLoading() ? QList<WhiteLabelMediaItemModel>() : shownMedia();
    if (isLoading()) {
        // A reload keeps the list's room, so the page around it neither shrinks nor scrolls.
        QWidget* before = !m_rows->isHidden() ? m_rows : m_empty.data();
        // The spinner area takes over the height of what it replaces: rows 900 pixels high give it
        // at least 900. A further rebuild during the same load finds both hidden and leaves that
        // height alone. At the first load there may be nothing to measure.
        if (before && !before->isHidden())
            m_loading->setMinimumHeight(before->height());
    } else {
        m_loading->setMinimumHeight(0);
    }
    m_loading->setVisible(isLoading());
    // Thrown away each time, because its text depends on the filter. It is hidden at once so that
    // it does not stand beside its successor; the QPointer turns null when it is deleted.
    if (m_empty) {
        m_empty->hide();
        m_empty->deleteLater();
    }
    // Waits for the load to end, so that "no files" is not claimed too early. The text names the
    // category when a filter is set, and otherwise speaks of the whole library.
    if (!isLoading() && shown.isEmpty()) {
        auto* box =
            media_parts::tinted(u"mediaEmpty"_s, QColor::fromRgba(palette::kCoolGrey), 0.05);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(16, 20, 16, 20);
        layout->addWidget(consoleIcon(u"folder_open"_s, QColor::fromRgba(palette::kCoolGrey), 32),
                          0, Qt::AlignHCenter);
        auto* text = makeTokenLabel(
            m_filter ? u"%1 kategorisinde yüklü dosya bulunmuyor."_s.arg(
                media_parts::quoted(console_labels::label(*m_filter)))
                     : u"Bu firma için henüz White-label kurumsal medya veya kurulum dosyası "
                       "yüklenmemiş."_s,
            {.role = TokenLabel::Role::Muted,
             .size = 13,
             .weight = QFont::Normal,
             .name = u"mediaEmptyText"_s});
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        layout->addWidget(text);
        m_empty = box;
        // Just before the rows, and so below the spinner area.
        m_column->insertWidget(m_column->indexOf(m_rows), box);
        box->show();
    }
    // Covers both a running load and a finished one with nothing to show; setItems() is not called
    // in either case.
    if (shown.isEmpty()) {
        // Hidden while the list loads, it keeps what it measured for the rows that come back.
        holdFocusFrom(m_rows);
        m_rows->hide();
        return;
    }
    // The same files as before keep the heights they stood at: rows the page had scrolled past
    // stay as high as they were, so what is in sight stays where it was.
    m_rows->setItems({.count = int(shown.size()),
                      .make = [this, shown](int index) -> QWidget* {
                          // The callbacks hold their own copy of the shown list, so a row made
                          // later, on scrolling, still matches the count and keys given here.
                          QWidget* row = whiteLabelMediaRow(shown.at(index), rowActions());
                          if (index == 0)
                              return row;
                          // Rows after the first are wrapped together with the divider above them,
                          // so that the two come and go as one item.
                          auto* item = new QWidget;
                          auto* column = new QVBoxLayout(item);
                          column->setContentsMargins(0, 0, 0, 0);
                          column->setSpacing(8);
                          column->addWidget(media_parts::divider());
                          column->addWidget(row);
                          return item;
                      },
                      // What comes and goes in a row: the divider above it and the description.
                      .kindOf =
                          [shown](int index) {
                              // A description of nothing but spaces counts as none.
                              const auto& description = shown.at(index).description;
                              const bool described =
                                  description && !description->trimmed().isEmpty();
                              // Gives four kinds: 0 for a first row without description, 1 for a
                              // later one without, 2 for a first with, 3 for a later one with. It
                              // has to follow what the row builder above does with index 0, or
                              // unlike rows would share a kind.
                              return (index == 0 ? 0 : 1) + (described ? 2 : 0);
                          },
                      .keyOf = [shown](int index) { return shown.at(index).id; }});
    // Shown after the new items are set, so the earlier ones do not reappear first.
    m_rows->show();
    // The rows take back the focus the section held for them while the list loaded.
    if (hasFocus())
        m_rows->setFocus(Qt::OtherFocusReason);
}

void WhiteLabelMediaSection::holdFocusFrom(QWidget* leaving)
{
    // Hidden with the focus (the rows take it with a click), a part would hand it on to the
    // window's next widget, which the page would then scroll to: the section keeps it instead.
    const QWidget* focused = QApplication::focusWidget();
    // isAncestorOf() does not count the widget itself, hence the separate comparison. A null part,
    // as at the first rebuild, or an application without focus changes nothing, and focus
    // elsewhere is left where it is.
    if (leaving && focused && (focused == leaving || leaving->isAncestorOf(focused)))
        setFocus(Qt::OtherFocusReason);
}

} // namespace velmora

#include "moc_white_label_media_section.cpp"
