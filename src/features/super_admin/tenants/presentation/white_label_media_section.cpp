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
#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shared/widgets/sideways_scroll_row.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace palette = console_palette;
constexpr int kMediaTileWidth = 280;

const QStringList kMediaPickExtensions{
    u"png"_s,  u"jpg"_s,   u"jpeg"_s, u"webp"_s, u"svg"_s, u"ico"_s, u"ttf"_s, u"otf"_s,
    u"woff"_s, u"woff2"_s, u"css"_s,  u"json"_s, u"pdf"_s, u"txt"_s, u"md"_s,  u"zip"_s};

QString mediaQuoted(const QString& text)
{
    return u'"' + text + u'"';
}

QString mediaCategoryText(WhiteLabelMediaCategory category)
{
    return console_labels::emoji(category) + u' ' + console_labels::label(category);
}

QFrame* mediaTinted(const QString& name, const QColor& color, qreal opacity = 0.08)
{
    auto* box = new TintBox(TintBox::Tint{withOpacity(color, opacity), withOpacity(color, 0.30)});
    box->setObjectName(name);
    return box;
}

QFrame* mediaDivider()
{
    auto* line = console_card::divider();
    line->setObjectName(u"mediaDivider"_s);
    return line;
}

// An icon button of a row, in the neutral slate, or in `tone` for an action whose colour says
// what it does (a removal in red): so that the removal stands apart from the others in both
// themes.
ActionButton* mediaIconButton(const QString& icon, const QString& tip, const QString& name,
                              std::function<void()> action,
                              QColor tone = QColor::fromRgba(palette::kSlate))
{
    auto* button = new ActionButton({}, std::move(action));
    button->setObjectName(name);
    button->setIconName(icon);
    button->setLook(ActionButton::Look::Text);
    button->setTone(tone);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

} // namespace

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
    if (m_reloadPage)
        rebuild(); // the page hands its load over
    else
        refreshMediaOnly();
}

QList<WhiteLabelMediaItemModel> WhiteLabelMediaSection::shownMedia() const
{
    if (!m_filter)
        return media();
    QList<WhiteLabelMediaItemModel> shown;
    for (const auto& item : media()) {
        if (item.category == *m_filter)
            shown.append(item);
    }
    return shown;
}

void WhiteLabelMediaSection::queueFiles(const QList<std::pair<QString, QByteArray>>& files)
{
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
    m_filter = filter;
    rebuild();
}

void WhiteLabelMediaSection::refreshMediaOnly()
{
    if (m_reloadPage)
        m_reloadPage();
    else
        showLoad(TenantAdminRepository(m_context.client(), m_context.clock())
                     .listWhiteLabelMedia(m_tenantId));
}

void WhiteLabelMediaSection::showLoad(MediaLoad load)
{
    m_load.start(std::move(load));
}

void WhiteLabelMediaSection::failed(const QString& prefix, std::exception_ptr error)
{
    m_context.showSnack(prefix + tenantApiMessage(error), {.kind = SnackBarKind::Error});
}

void WhiteLabelMediaSection::pickFilesForUpload()
{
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
                if (index == files.size()) {
                    queueFiles(*read);
                    return;
                }
                const PickedFile& file = files.at(index);
                whenDone(
                    file.readAsBytes(white_label_media_rules::kMaxUploadBytes), this,
                    [read, next, index, name = file.name()](QByteArray bytes) {
                        read->append({name, bytes});
                        (*next)(index + 1);
                    },
                    [this, name = file.name()](std::exception_ptr error) {
                        // A file over the limit is never read.
                        try {
                            std::rethrow_exception(error);
                        } catch (const FileTooLargeError&) {
                            m_context.showSnack(white_label_media_rules::tooLargeMessage(name),
                                                {.kind = SnackBarKind::Error});
                        } catch (...) {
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
    if (m_queue.isEmpty() || m_uploading)
        return;
    for (const auto& draft : std::as_const(m_queue)) {
        if (const auto refusal = white_label_media_rules::extensionRefusal(draft)) {
            m_context.showSnack(*refusal, {.kind = SnackBarKind::Error});
            return;
        }
    }
    m_uploading = true;
    rebuild();
    whenDone(
        TenantAdminRepository(m_context.client(), m_context.clock())
            .uploadWhiteLabelMediaBatch(m_queue, m_tenantId),
        this,
        [this](QList<WhiteLabelMediaItemModel> uploaded) {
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
            m_uploading = false;
            rebuild();
            failed(u"Medya yükleme hatası: "_s, error);
        });
}

void WhiteLabelMediaSection::openEditMediaModal(const WhiteLabelMediaItemModel& item)
{
    QList<WhiteLabelMediaCategory> options;
    for (const auto& category : WhiteLabelMediaCategory::values()) {
        if (category.supportsExtension(item.fileExtension))
            options.append(category);
    }
    if (!options.contains(item.category))
        options.prepend(item.category);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* category = new AppDropdownFormField(u"Medya Kategorisi *"_s);
    category->setObjectName(u"mediaEditCategory"_s);
    for (const auto& option : options)
        category->addItem(mediaCategoryText(option), int(option.value()));
    category->setCurrentIndex(int(options.indexOf(item.category)));
    auto* title = new AppTextField({.label = u"Medya Başlığı *"_s, .required = true});
    title->setObjectName(u"mediaEditTitle"_s);
    title->setText(item.title);
    auto* description = new AppTextField({.label = u"Açıklama / Not"_s});
    description->setObjectName(u"mediaEditDescription"_s);
    description->setText(item.description.value_or(QString()));
    auto* notice = mediaTinted(u"mediaEditNotice"_s, QColor::fromRgba(palette::kOrange), 0.12);
    auto* noticeLayout = new QHBoxLayout(notice);
    auto* noticeText = makeTokenLabel(
        u"Bu dosya şu anda White-label yapılandırmasına bağlı. Kategorisi değiştirildiğinde mevcut "
        "yuva bağlantısı otomatik kaldırılır."_s,
        {.role = TokenLabel::Role::Primary, .size = 12});
    noticeText->setWordWrap(true);
    noticeLayout->addWidget(noticeText);
    notice->setVisible(false);
    connect(category, &QComboBox::currentIndexChanged, notice, [notice, category, item](int) {
        notice->setVisible(item.isBound
                           && category->currentData().toInt() != int(item.category.value()));
    });
    column->addWidget(category);
    column->addWidget(title);
    column->addWidget(description);
    column->addWidget(notice);

    // The answers are read at the press, while the fields exist; the section sends the change.
    using Edit = std::tuple<int, QString, QString>;
    auto* footer = new FormSubmission(
        body,
        {.submitButton = new ActionButton(u"Değişiklikleri Kaydet"_s),
         .cancelName = u"mediaEditCancel"_s,
         .submitName = u"mediaEditSave"_s},
        [category, title, description] {
            return FormSubmission::answer(
                Edit{category->currentData().toInt(), title->text(), description->text()});
        });
    whenDone(
        AppModal::show<Edit>(this, {.icon = u"edit"_s,
                                    .title = u"Medya Kategorisi & Başlığını Düzenle"_s,
                                    .subtitle = u"%1 (%2) kaydının kategori ve açıklama "
                                                "bilgilerini güncelleyin."_s.arg(
                                                    item.originalFilename,
                                                    console_labels::mediaSize(item.sizeBytes)),
                                    .body = body,
                                    .actions = footer->actions(),
                                    .maxWidth = 560}),
        this,
        [this, item](const std::optional<Edit>& chosen) {
            if (!chosen)
                return;
            const auto& [categoryValue, titleText, descriptionText] = *chosen;
            if (InputRules::isBlank(titleText))
                return;
            whenDone(
                TenantAdminRepository(m_context.client(), m_context.clock())
                    .updateWhiteLabelMedia(m_tenantId, item.id,
                                           WhiteLabelMediaCategoryValue(categoryValue), titleText,
                                           descriptionText),
                this,
                [this](WhiteLabelMediaItemModel) {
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
    whenDone(
        m_context.ask(this,
                      {.icon = u"delete"_s,
                       .title = u"White-Label Medyasını Kaldır"_s,
                       .subtitle = u"%1 (%2) kaydını silmek istediğinize emin misiniz?"_s.arg(
                           mediaQuoted(item.title), item.originalFilename),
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
            if (!confirmed)
                return;
            whenDone(
                TenantAdminRepository(m_context.client(), m_context.clock())
                    .deleteWhiteLabelMedia(item.id, m_tenantId),
                this,
                [this, item] {
                    refreshMediaOnly();
                    m_context.showSnack(mediaQuoted(item.title) + u" silindi."_s,
                                        {.kind = SnackBarKind::Success});
                },
                [this](std::exception_ptr error) { failed(u"Medya silinemedi: "_s, error); });
        },
        [](std::exception_ptr) {});
}

void WhiteLabelMediaSection::downloadMedia(const WhiteLabelMediaItemModel& item)
{
    whenDone(
        TenantAdminRepository(m_context.client(), m_context.clock())
            .fetchWhiteLabelMediaBytes(item.id, m_tenantId, true),
        this,
        [this, item](QByteArray bytes) {
            const auto platform = m_context.find<FilePickerPlatform>();
            if (!platform)
                return;
            whenDone(
                FilePicker(platform).saveFile(bytes, white_label_media_rules::downloadName(item)),
                this,
                [this, item, size = bytes.size()](std::optional<QUrl> saved) {
                    // A cancelled save says nothing.
                    if (!saved)
                        return;
                    m_context.showSnack(u"%1 (%2 bayt) güvenli oturum üzerinden indirildi."_s
                                            .arg(mediaQuoted(item.originalFilename))
                                            .arg(size),
                                        {.kind = SnackBarKind::Success});
                },
                [this](std::exception_ptr error) { failed(u"Dosya indirilemedi: "_s, error); });
        },
        [this](std::exception_ptr error) { failed(u"Dosya indirilemedi: "_s, error); });
}

void WhiteLabelMediaSection::previewMedia(const WhiteLabelMediaItemModel& item)
{
    whenDone(
        TenantAdminRepository(m_context.client(), m_context.clock())
            .fetchWhiteLabelMediaBytes(item.id, m_tenantId, false),
        this,
        [this, item](QByteArray bytes) {
            const auto preview = white_label_media_rules::previewOf(item, bytes);
            using Kind = white_label_media_rules::MediaPreview::Kind;
            const auto pdfViews = m_context.find<PdfViewFactory>();
            if ((preview.kind == Kind::Image || preview.kind == Kind::Pdf) && pdfViews) {
                const SecureDocumentData document{bytes, preview.contentType};
                showSecureDocumentViewer(
                    this, *pdfViews, [document] { return QtFuture::makeReadyFuture(document); },
                    console_labels::label(item.category) + u" · "_s + item.title);
                return;
            }
            showPreviewInfo(item, bytes);
        },
        [this](std::exception_ptr error) { failed(u"Medya önizlemesi açılamadı: "_s, error); });
}

void WhiteLabelMediaSection::showPreviewInfo(const WhiteLabelMediaItemModel& item,
                                             const QByteArray& bytes)
{
    const auto preview = white_label_media_rules::previewOf(item, bytes);
    auto* body = new QWidget;
    body->setObjectName(u"mediaPreviewInfo"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* box = mediaTinted(u"mediaPreviewHash"_s, QColor::fromRgba(palette::kPurple));
    auto* boxLayout = new QVBoxLayout(box);
    auto* hash =
        makeTokenLabel(u"SHA-256: "_s + item.sha256
                           + u"\nGüvenlik Politikası: Özel kurulum ve stil dosyaları otomatik "
                             "çalıştırılmaz."_s,
                       {.role = TokenLabel::Role::Primary, .size = 12});
    hash->setFont(QFont(u"monospace"_s));
    hash->setWordWrap(true);
    hash->setTextInteractionFlags(Qt::TextSelectableByMouse);
    boxLayout->addWidget(hash);
    column->addWidget(box);
    if (preview.kind == white_label_media_rules::MediaPreview::Kind::Text) {
        // Plain text only: the source is never rendered.
        auto* text = new QPlainTextEdit;
        text->setObjectName(u"mediaPreviewText"_s);
        text->setReadOnly(true);
        text->setPlainText(preview.text);
        text->setFont(QFont(u"monospace"_s));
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
    AppModal::show<bool>(
        this, {.icon = u"visibility"_s,
               .title = console_labels::emoji(item.category) + u' ' + item.title,
               .subtitle = u"%1 · %2 · %3"_s.arg(item.originalFilename, item.contentType,
                                                 console_labels::mediaSize(item.sizeBytes)),
               .body = body,
               .actions = {close},
               .maxWidth = 640});
}

void WhiteLabelMediaSection::bindOrUnbindMedia(const WhiteLabelMediaItemModel& item)
{
    const TenantAdminRepository repository(m_context.client(), m_context.clock());
    const bool unbinding = item.isBound;
    whenDone(
        unbinding ? repository.unbindWhiteLabelMedia(item.id, m_tenantId)
                  : repository.bindWhiteLabelMedia(item.id, m_tenantId),
        this,
        [this, item, unbinding](TenantAdminModel) {
            refreshMediaOnly();
            m_context.showSnack(
                unbinding ? mediaQuoted(item.title) + u" White-label yapılandırmasından ayrıldı."_s
                          : u"%1 (%2) White-label yapılandırmasına bağlandı."_s.arg(
                              mediaQuoted(item.title), console_labels::label(item.category)),
                {.kind = SnackBarKind::Success});
        },
        [this](std::exception_ptr error) {
            failed(u"Yapılandırma bağlantısı güncellenemedi: "_s, error);
        });
}

void WhiteLabelMediaSection::rebuild()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(buildHeader());

    auto* notice = mediaTinted(u"mediaNotice"_s, QColor::fromRgba(palette::kPurple));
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
    if (!m_queue.isEmpty())
        column->addWidget(buildQueue());
    column->addWidget(mediaDivider());
    column->addWidget(buildChips());
    column->addWidget(buildList());
    // The replaced content goes later (a button of it may be running this); until then it is
    // hidden so that the two never stand together.
    if (QWidget* old = this->content())
        old->hide();
    setContent(content);
    content->show();
    emit rebuilt();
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
    for (const auto& category : WhiteLabelMediaCategory::values()) {
        if (!category.isBindable())
            continue;
        const WhiteLabelMediaItemModel* asset = nullptr;
        for (const auto& item : media()) {
            if (item.category == category && item.isBound) {
                asset = &item;
                break;
            }
        }
        const QString name = u"wl_slot_"_s + category.wireValue();
        auto* tile =
            mediaTinted(name, QColor::fromRgba(asset ? palette::kGreen : palette::kCoolGrey),
                        asset ? 0.10 : 0.04);
        tile->setFixedWidth(kMediaTileWidth);
        auto* tileColumn = new QVBoxLayout(tile);
        tileColumn->setContentsMargins(12, 10, 12, 10);
        auto* top = new QHBoxLayout;
        auto* label = makeTokenLabel(
            mediaCategoryText(category),
            {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::DemiBold});
        label->setMinimumWidth(0);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        top->addWidget(label, 1);
        auto* state = asset ? new StatusChip(u"Bağlı"_s, QColor::fromRgba(palette::kGreen))
                            : new StatusChip(u"Bağlanmadı"_s, QColor::fromRgba(palette::kCoolGrey));
        state->setObjectName(name + u"Badge"_s);
        top->addWidget(state);
        tileColumn->addLayout(top);
        const QString detail = asset ? u"%1 (%2)"_s.arg(asset->title, asset->originalFilename)
                                     : u"Yüklü varlıklardan seçim yapılmadı"_s;
        auto* detailLabel = makeTokenLabel(
            detail, {.role = asset ? TokenLabel::Role::Secondary : TokenLabel::Role::Muted,
                     .size = 12,
                     .weight = QFont::Normal,
                     .name = name + u"Detail"_s});
        detailLabel->setWordWrap(true);
        tileColumn->addWidget(detailLabel);
        tile->setAccessibleName(mediaCategoryText(category) + u": "_s
                                + (asset ? u"Bağlı, "_s + detail : detail));
        wrap->addWidget(tile);
    }
    column->addWidget(tiles);
    return host;
}

QWidget* WhiteLabelMediaSection::buildQueue()
{
    auto* panel = mediaTinted(u"mediaQueue"_s, QColor::fromRgba(palette::kDarkGreen), 0.06);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);
    auto* head = new QWidget;
    auto* wrap = new WrapLayout(10, Qt::AlignLeft);
    head->setLayout(wrap);
    wrap->addWidget(makeTokenLabel(u"📤 Yükleme Kuyruğu (%1 Dosya Seçildi)"_s.arg(m_queue.size()),
                                   {.role = TokenLabel::Role::Primary,
                                    .size = 14,
                                    .weight = QFont::Bold,
                                    .name = u"mediaQueueTitle"_s}));
    auto* clear = new TextButton(u"Kuyruğu Temizle"_s);
    clear->setObjectName(u"mediaQueueClear"_s);
    clear->setEnabled(!m_uploading);
    connect(clear, &QAbstractButton::clicked, this, [this] {
        if (m_uploading)
            return;
        m_queue.clear();
        rebuild();
    });
    wrap->addWidget(clear);
    auto* upload = new ActionButton(
        m_uploading ? u"Yükleniyor..."_s : u"Seçili Dosyaları Yükle (%1)"_s.arg(m_queue.size()),
        [this] { submitUploadQueue(); });
    upload->setObjectName(u"wl_upload_submit_btn"_s);
    upload->setIconName(u"cloud_upload"_s);
    upload->setFillColor(QColor::fromRgba(palette::kDarkGreen));
    upload->setLoading(m_uploading);
    upload->setEnabled(!m_uploading);
    wrap->addWidget(upload);
    column->addWidget(head);

    for (qsizetype index = 0; index < m_queue.size(); ++index) {
        WhiteLabelUploadDraft& draft = m_queue[index];
        if (index > 0)
            column->addWidget(mediaDivider());
        auto* row = new QWidget;
        row->setObjectName(u"mediaQueueRow"_s);
        auto* rowWrap = new WrapLayout(10, Qt::AlignLeft);
        row->setLayout(rowWrap);
        auto* names = new QWidget;
        auto* namesColumn = new QVBoxLayout(names);
        namesColumn->setContentsMargins(0, 0, 0, 0);
        namesColumn->addWidget(
            makeTokenLabel(draft.fileName,
                           {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::Bold}));
        namesColumn->addWidget(makeTokenLabel(draft.extension().toUpper() + u" · "_s
                                                  + console_labels::mediaSize(draft.bytes.size()),
                                              {.role = TokenLabel::Role::Muted, .size = 12}));
        names->setMinimumWidth(200);
        rowWrap->addWidget(names);

        const auto options = white_label_media_rules::categoryOptions(draft.extension());
        if (!options.contains(draft.category))
            draft.category = options.first();
        auto* category = new AppDropdownFormField(u"Kategori"_s);
        category->setObjectName(u"mediaQueueCategory"_s);
        for (const auto& option : options)
            category->addItem(mediaCategoryText(option), int(option.value()));
        category->setCurrentIndex(int(options.indexOf(draft.category)));
        category->setMinimumWidth(200);
        connect(category, &QComboBox::currentIndexChanged, this, [this, index, category](int) {
            if (index < m_queue.size())
                m_queue[index].category =
                    WhiteLabelMediaCategoryValue(category->currentData().toInt());
        });
        rowWrap->addWidget(category);

        auto* title = new AppTextField({.label = u"Başlık"_s});
        title->setObjectName(u"mediaQueueTitleField"_s);
        title->setText(draft.title);
        title->setMinimumWidth(200);
        connect(title, &AppTextField::changed, this, [this, index](const QString& text) {
            if (index < m_queue.size())
                m_queue[index].title = text;
        });
        rowWrap->addWidget(title);

        auto* remove = mediaIconButton(
            u"close"_s, u"Kuyruktan Çıkar"_s, u"mediaQueueRemove"_s,
            [this, index] {
                if (m_uploading || index >= m_queue.size())
                    return;
                m_queue.removeAt(index);
                rebuild();
            },
            QColor::fromRgba(palette::kRed));
        remove->setEnabled(!m_uploading);
        rowWrap->addWidget(remove);
        column->addWidget(row);
    }
    return panel;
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
        auto* button = new ActionButton(
            text, [this, selected, target] { setFilter(selected ? std::nullopt : target); });
        button->setObjectName(name);
        button->setLook(selected ? ActionButton::Look::Filled : ActionButton::Look::Outlined);
        button->setAccessibleDescription(selected ? u"Seçili"_s : QString());
        row->addWidget(button);
    };
    chip(u"Tümü (%1)"_s.arg(media().size()), !m_filter, std::nullopt, u"mediaChipAll"_s);
    for (const auto& category : WhiteLabelMediaCategory::values()) {
        const auto count = std::count_if(media().cbegin(), media().cend(),
                                         [&category](const WhiteLabelMediaItemModel& item) {
                                             return item.category == category;
                                         });
        chip(u"%1 (%2)"_s.arg(mediaCategoryText(category)).arg(count), m_filter == category,
             category, u"mediaChip_"_s + category.wireValue());
    }
    row->addStretch(1);
    // Too narrow for every chip, the row scrolls sideways under edge chevrons like every other.
    auto* chips = new SidewaysScrollRow(strip);
    chips->setObjectName(u"mediaChips"_s);
    return chips;
}

QWidget* WhiteLabelMediaSection::buildList()
{
    if (isLoading()) {
        auto* spinnerHost = new QWidget;
        auto* layout = new QVBoxLayout(spinnerHost);
        auto* spinner = new ProgressSpinner;
        spinner->setObjectName(u"mediaLoading"_s);
        layout->addWidget(spinner, 0, Qt::AlignCenter);
        // A reload keeps the list's room, so the page around it neither shrinks nor scrolls.
        if (m_list)
            spinnerHost->setMinimumHeight(m_list->height());
        m_list = spinnerHost;
        return spinnerHost;
    }
    const auto shown = shownMedia();
    if (shown.isEmpty()) {
        auto* box = mediaTinted(u"mediaEmpty"_s, QColor::fromRgba(palette::kCoolGrey), 0.05);
        m_list = box;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(16, 20, 16, 20);
        layout->addWidget(consoleIcon(u"folder_open"_s, QColor::fromRgba(palette::kCoolGrey), 32),
                          0, Qt::AlignHCenter);
        auto* text = makeTokenLabel(
            m_filter ? u"%1 kategorisinde yüklü dosya bulunmuyor."_s.arg(
                mediaQuoted(console_labels::label(*m_filter)))
                     : u"Bu firma için henüz White-label kurumsal medya veya kurulum dosyası "
                       "yüklenmemiş."_s,
            {.role = TokenLabel::Role::Muted,
             .size = 13,
             .weight = QFont::Normal,
             .name = u"mediaEmptyText"_s});
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        layout->addWidget(text);
        return box;
    }
    // Every row is built: a bind or an unbind reads the list again in place, and the rows the
    // page had scrolled past must keep the heights they had, or what is in sight would move.
    auto* host = new QWidget;
    host->setObjectName(u"mediaList"_s);
    m_list = host;
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (i > 0)
            column->addWidget(mediaDivider());
        column->addWidget(buildRow(shown.at(i)));
    }
    return host;
}

QWidget* WhiteLabelMediaSection::buildRow(const WhiteLabelMediaItemModel& item)
{
    const QString name = u"wl_media_item_"_s + item.id;
    auto* row =
        mediaTinted(name, QColor::fromRgba(item.isBound ? palette::kGreen : palette::kCoolGrey),
                    item.isBound ? 0.08 : 0.0);
    auto* outer = new QHBoxLayout(row);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(12);
    auto* square = mediaTinted(name + u"Emoji"_s, QColor::fromRgba(palette::kPurple), 0.15);
    square->setFixedSize(42, 42);
    auto* squareLayout = new QVBoxLayout(square);
    squareLayout->setContentsMargins(0, 0, 0, 0);
    auto* emoji = makeTokenLabel(console_labels::emoji(item.category),
                                 {.role = TokenLabel::Role::Primary, .size = 18});
    emoji->setAlignment(Qt::AlignCenter);
    squareLayout->addWidget(emoji);
    outer->addWidget(square, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* titleHost = new QWidget;
    auto* titleWrap = new WrapLayout(6, Qt::AlignLeft);
    titleHost->setLayout(titleWrap);
    titleWrap->addWidget(makeTokenLabel(item.title, {.role = TokenLabel::Role::Primary,
                                                     .size = 14,
                                                     .weight = QFont::Bold,
                                                     .name = name + u"Title"_s}));
    auto* category =
        new StatusChip(console_labels::label(item.category), QColor::fromRgba(palette::kPurple));
    category->setObjectName(name + u"Category"_s);
    titleWrap->addWidget(category);
    auto* state = item.isBound ? new StatusChip(u"✓ Yapılandırmaya Bağlı"_s,
                                                QColor::fromRgba(palette::kGreen))
                  : !item.category.isBindable()
                      ? new StatusChip(u"Kurulum Belgesi · Otomatik Çalıştırılmaz"_s,
                                       QColor::fromRgba(palette::kOrange))
                      : new StatusChip(u"Yüklü · Bağlı Değil"_s, QColor::fromRgba(palette::kSlate));
    state->setObjectName(name + u"State"_s);
    titleWrap->addWidget(state);
    texts->addWidget(titleHost);
    auto* meta =
        makeTokenLabel(u"%1 · %2 · %3 · %4"_s.arg(
                           item.originalFilename, console_labels::mediaSize(item.sizeBytes),
                           item.contentType, white_label_media_rules::hashText(item.sha256)),
                       {.role = TokenLabel::Role::Muted,
                        .size = 12,
                        .weight = QFont::Normal,
                        .name = name + u"Meta"_s});
    meta->setWordWrap(true);
    texts->addWidget(meta);
    if (item.description && !item.description->trimmed().isEmpty()) {
        auto* description =
            makeTokenLabel(*item.description, {.role = TokenLabel::Role::Secondary, .size = 12});
        description->setWordWrap(true);
        texts->addWidget(description);
    }

    auto* actionsHost = new QWidget;
    auto* actions = new WrapLayout(4, Qt::AlignLeft);
    actionsHost->setLayout(actions);
    if (item.category.isBindable()) {
        auto* bind =
            new ActionButton(item.isBound ? u"Bağlantıyı Kaldır"_s : u"Yapılandırmaya Bağla"_s,
                             [this, item] { bindOrUnbindMedia(item); });
        bind->setObjectName(u"wl_bind_btn_"_s + item.id);
        bind->setIconName(item.isBound ? u"link_off"_s : u"link"_s);
        bind->setLook(ActionButton::Look::Outlined);
        // Unbinding takes a file out of the live configuration, binding puts one in.
        bind->setTone(QColor::fromRgba(item.isBound ? palette::kDarkOrange : palette::kDarkGreen));
        actions->addWidget(bind);
    }
    actions->addWidget(mediaIconButton(u"visibility"_s, u"Önizle"_s, u"wl_preview_btn_"_s + item.id,
                                       [this, item] { previewMedia(item); }));
    actions->addWidget(mediaIconButton(u"download"_s, u"İndir"_s, u"wl_download_btn_"_s + item.id,
                                       [this, item] { downloadMedia(item); }));
    actions->addWidget(mediaIconButton(u"edit"_s, u"Kategori / Başlık Düzenle"_s,
                                       u"wl_edit_btn_"_s + item.id,
                                       [this, item] { openEditMediaModal(item); }));
    auto* remove = mediaIconButton(
        u"delete"_s, u"Sil"_s, u"wl_delete_btn_"_s + item.id, [this, item] { deleteMedia(item); },
        QColor::fromRgba(palette::kRed));
    actions->addWidget(remove);
    texts->addWidget(actionsHost);
    outer->addLayout(texts, 1);
    row->setAccessibleName(item.title);
    return row;
}

} // namespace velmora

#include "moc_white_label_media_section.cpp"
