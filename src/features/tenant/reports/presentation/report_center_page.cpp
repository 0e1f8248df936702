/*
 * Loads the identity, the report jobs, the units and the properties of one company and draws them
 * as three sections: identity, ordering and history. Every load starts from fetch(), and its
 * outcome comes back through show(), which redraws the sections when new results were stored and
 * then decides whether the refresh timer runs. User actions go through a dialog or a row signal to
 * the repository and end in a full reload, so the lists are not patched locally. The repositories
 * belong to the current scope: bind() must create them before anything is fetched, and does so
 * again when the company changes.
 */
#include "features/tenant/reports/presentation/report_center_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "core/errors/state_error.h"
#include "core/files/file_picker.h"
#include "core/files/file_size_limits.h"
#include "core/platform/pdf_view_factory.h"
#include "features/tenant/reports/domain/report_labels.h"
#include "features/tenant/reports/presentation/report_archive_dialog.h"
#include "features/tenant/reports/presentation/report_branding_dialog.h"
#include "features/tenant/reports/presentation/report_job_row.h"
#include "features/tenant/reports/presentation/report_order_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_section.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <algorithm>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Counted after trimming: "  eski  " has 4 characters and is turned down, "  eski1 " has 5 and
// passes.
constexpr int kMinimumArchiveReason = 5;
const QString kNotGiven = u"Belirtilmedi"_s;
constexpr QStringView kDownloadingText = u"Rapor indiriliyor…";

// The kinds as the ordering section names them.
const QStringList kKindChips{u"Finans özeti"_s, u"Bölüm borçları"_s, u"Bölüm ekstresi"_s,
                             u"Personel"_s,     u"Ofis giderleri"_s, u"Bordro"_s};

// Names wrap onto a second line at their spaces; an address has none, so it breaks where it
// must, the rest of a second line cut with an ellipsis and shown whole in its tooltip.
enum class TileText { Wrapped, Address };

// The usual width of a tile is also the least an address tile may have; the address maximum is the
// widest it may grow.
constexpr int kIdentityTileWidth = 210;
constexpr int kIdentityAddressTileMaxWidth = 320;
constexpr int kIdentityTileIconSize = 22;
constexpr int kIdentityTileIconGap = 10;

// Builds one icon, caption and value tile without a parent; the layout it is added to takes care
// of that. `name` identifies the tile, while the value label has the same name in each tile and
// must be looked up inside its own.
QWidget* identityTile(const QString& icon, const QString& caption, const QString& value,
                      const QString& name, TileText text = TileText::Wrapped)
{
    auto* tile = new QWidget();
    tile->setObjectName(name);
    tile->setFixedWidth(kIdentityTileWidth);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(kIdentityTileIconGap);
    row->addWidget(
        new MaterialIconView(icon, kIdentityTileIconSize, TokenLabel::Role::Accent, tile), 0,
        Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->addWidget(new TokenLabel(caption, TokenLabel::Role::Muted, 12, QFont::Normal, tile));
    // At most two lines, a longer value cut with an ellipsis.
    auto* shown = new ElidedLabel(value, TokenLabel::Role::Primary, 14, QFont::Medium, tile);
    shown->setObjectName(u"tileValue"_s);
    shown->setMaximumLines(2);
    if (text == TileText::Address) {
        // Where the row has room, the tile widens to keep an address on one line (two pixels to
        // spare for the text's rounding); a longer one takes two lines, broken where it must.
        const int oneLine =
            kIdentityTileIconSize + kIdentityTileIconGap + shown->sizeHint().width() + 2;
        // With 22 for the icon and 10 for the gap, a text 200 wide needs 234 and gets a tile of
        // that width on one line. A text 100 wide needs 134 and keeps 210; one 300 wide needs 334,
        // is held at 320 and gets two lines.
        tile->setFixedWidth(std::clamp(oneLine, kIdentityTileWidth, kIdentityAddressTileMaxWidth));
        shown->setMaximumLines(oneLine <= kIdentityAddressTileMaxWidth ? 1 : 2);
    }
    texts->addWidget(shown);
    row->addLayout(texts, 1);
    return tile;
}

// Chooses between three texts: no identity read, the company's name alone, or the company together
// with its infrastructure provider. The constructor passes nullopt as there is no data yet, and
// showIdentity() replaces that text once it draws.
QString identitySubtitle(const std::optional<ReportBrandingModel>& branding)
{
    if (!branding)
        return u"Rapor kimliği yüklenemedi."_s;
    if (!branding->providerName)
        return u"White-label çıktılarda yalnız "_s + branding->effectiveName
               + u" kimliği kullanılır."_s;
    return branding->effectiveName + u" ve altyapı sağlayıcı "_s + *branding->providerName
           + u" birlikte gösterilir."_s;
}

AppButton* sectionAction(const QString& label, const QString& icon, const QString& name,
                         std::function<void()> action)
{
    auto* button = new AppButton(label, std::move(action), icon);
    button->setObjectName(name);
    return button;
}

} // namespace

// The load's callback is show(), which touches the frame, both action buttons and the sections.
// All of them must exist before a load starts, so the widgets are built first and nothing is
// fetched until the end.
ReportCenterPage::ReportCenterPage(const Arguments& arguments, const PageContext& context,
                                   QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"reportCenterPage"_s);
    m_frame = new TenantPageFrame(
        {.title = kTitle.toString(),
         .subtitle = u"Markalı PDF ve Excel çıktılarını güvenli biçimde üretin, indirin ve "
                     u"geçmişini izleyin."_s,
         .onRefresh = [this] { reload(); }},
        this);

    m_editBranding = sectionAction(u"Kimliği düzenle"_s, u"edit"_s, u"editBrandingButton"_s,
                                   [this] { editBranding(); });
    m_identity = new TenantSection(u"Rapor kimliği"_s, identitySubtitle(std::nullopt), nullptr,
                                   m_editBranding);
    m_identity->setObjectName(u"reportIdentitySection"_s);

    auto* chips = new QWidget();
    chips->setObjectName(u"reportKindChips"_s);
    // The chips only name the kinds of report; nothing is connected to them, and ordering starts
    // from the section's button.
    auto* chipRow = new WrapLayout(8, Qt::AlignLeft, chips);
    for (const QString& chip : kKindChips)
        chipRow->addWidget(new StatusChip(chip, StatusTone::neutral));
    m_order = sectionAction(u"Rapor oluştur"_s, u"add"_s, u"orderReportButton"_s,
                            [this] { orderReport(); });
    m_ordering = new TenantSection(
        u"Yeni çıktı oluştur"_s,
        u"Rapor sunucuda arka planda hazırlanır; sayfayı açık tutmanız gerekmez."_s, chips,
        m_order);
    m_ordering->setObjectName(u"reportOrderingSection"_s);

    m_viewSwitch = new ChoicePill(u"Arşivlenenler"_s, ChoicePill::Kind::Archive);
    m_viewSwitch->setChosenText(u"Aktif raporlar"_s);
    m_viewSwitch->setObjectName(u"archivedViewButton"_s);
    connect(m_viewSwitch, &ChoicePill::clicked, this, [this] { flipArchivedView(); });
    m_history = new TenantSection(u"Güvenli indirme geçmişi"_s,
                                  u"Dosyalar public bağlantı üretmeden yetkili oturumla indirilir "
                                  u"ve bütünlük kontrolünden geçer."_s,
                                  nullptr, m_viewSwitch);
    m_history->setObjectName(u"reportHistorySection"_s);

    m_sections = new QWidget();
    m_sections->setObjectName(u"reportSections"_s);
    auto* column = new QVBoxLayout(m_sections);
    column->setContentsMargins(0, 0, 0, 28);
    column->setSpacing(TenantPageFrame::kSpacing);
    column->addWidget(m_identity);
    column->addWidget(m_ordering);
    // The line of a report file on its way to the save dialog.
    m_downloadProgress =
        new TokenLabel(QString(), TokenLabel::Role::Secondary, 14, QFont::Medium, m_sections);
    m_downloadProgress->setObjectName(u"reportDownloadProgress"_s);
    m_downloadProgress->setTextFormat(Qt::PlainText);
    // Takes up no room until a download shows it through showDownloadProgress().
    m_downloadProgress->hide();
    column->addWidget(m_downloadProgress);
    column->addWidget(m_history);
    // The sections stand without data: after a failed first load the identity says it was not
    // read (and offers no edit), ordering and the archive switch need only the company.
    m_frame->setContent(m_sections, TenantPageFrame::ContentHeight::Natural, ActionNeeds::Company);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    // Has to stay last: it starts the first load, and show() needs every widget created above.
    bind();
}

ReportCenterPage::~ReportCenterPage() = default;

// Equal arguments change nothing, so a caller may pass them repeatedly without causing a load. A
// new scope needs new repositories and data; a change of rights alone is drawn from the data
// already loaded, without a request.
void ReportCenterPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    // The new arguments are stored before bind() runs, because bind() builds the repositories from
    // m_arguments.
    const Arguments before = std::exchange(m_arguments, arguments);
    if (arguments.scope != before.scope) {
        bind();
        return;
    }
    // Called directly because show() redraws the history only for a new load version, and a change
    // of rights brings none. The rows take canManage when they are built, so they must be built
    // again.
    showHistory(); // the actions change with the rights
    show();
}

// Repeated calls with the same value do nothing, so showing a page already shown adds no load. A
// load still running when the page is hidden may finish later; syncRefreshTimer() then sees
// m_shown as false and starts no timer.
void ReportCenterPage::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown)
        silentLoad();
    else
        m_refresh.reset();
}

// The old timer goes first so that it cannot fire for the new company, and the progress line of an
// earlier download is hidden. The repositories must be replaced before fetch(), which reads
// through them.
void ReportCenterPage::bind()
{
    m_refresh.reset();
    m_downloadProgress->hide();
    m_reports.emplace(m_arguments.scope);
    m_properties.emplace(m_arguments.scope);
    m_load.startAfresh(fetch());
}

// The four futures stand in the order of Data's members: branding, jobs, units, properties. The
// archive flag is read when the call is made, so a change of view must set it first. Units and
// properties are not drawn on the page; they are kept for the order dialog.
QFuture<ReportCenterPage::Data> ReportCenterPage::fetch()
{
    return joinInto<Data>(m_reports->branding(), m_reports->reports(m_archivedView),
                          m_properties->listUnits(std::nullopt, true),
                          m_properties->listProperties());
}

void ReportCenterPage::reload()
{
    m_load.start(fetch());
}

void ReportCenterPage::silentLoad()
{
    m_load.startSilently(fetch());
}

// Runs on changes of the load and after a change of rights. Visibility is set on each call, while
// the sections are rebuilt only for a version not drawn yet, so a call that brings no new results
// keeps the existing rows.
void ReportCenterPage::show()
{
    m_frame->showLoad(m_load);
    m_order->setVisible(m_arguments.canManage);
    // Editing needs the right and a loaded identity, as the dialog is filled from it.
    m_editBranding->setVisible(m_arguments.canManage && m_load.value().branding.has_value());
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showIdentity();
        showHistory();
    }
    // After every load that stored its results, and only then: a failed one leaves the
    // refresh as it was.
    if (m_load.version() != m_syncedVersion) {
        m_syncedVersion = m_load.version();
        syncRefreshTimer();
    }
}

// Keeps the timer in step with the stored jobs. A timer already running is left alone, so a manual
// reload does not push back the next refresh; it is dropped when the page is hidden or no job is
// in progress any more.
void ReportCenterPage::syncRefreshTimer()
{
    const QList<ReportJobModel>& jobs = m_load.value().jobs;
    const bool pending = std::any_of(jobs.cbegin(), jobs.cend(),
                                     [](const ReportJobModel& job) { return job.isInProgress(); });
    if (m_shown && pending) {
        if (!m_refresh)
            scheduleRefresh();
    } else {
        m_refresh.reset();
    }
}

void ReportCenterPage::scheduleRefresh()
{
    m_refresh = m_context.timers().singleShot(kRefreshInterval, [this] {
        // The next shot is set before the load starts, for two reasons: a failed load does not end
        // the series, and a load that finds nothing pending can drop the shot through
        // syncRefreshTimer(). With a job pending from second 0, silent loads start at 6, 12 and 18
        // seconds.
        scheduleRefresh(); // every 6 seconds until a load settles it otherwise
        silentLoad();
    });
}

void ReportCenterPage::showIdentity()
{
    const std::optional<ReportBrandingModel>& branding = m_load.value().branding;
    m_identity->setSubtitle(identitySubtitle(branding));
    if (!branding) {
        // Without an identity the tiles of an earlier one must not stay under the failure text.
        m_identity->setChild(nullptr);
        return;
    }
    auto* tiles = new QWidget();
    tiles->setObjectName(u"reportIdentityTiles"_s);
    auto* wrap = new WrapLayout(14, Qt::AlignLeft, tiles);
    wrap->addWidget(
        identityTile(u"apartment"_s, u"Firma"_s, branding->effectiveName, u"companyTile"_s));
    wrap->addWidget(
        identityTile(u"image"_s, u"Logo"_s,
                     branding->hasLogo ? u"Firma logosu hazır"_s : u"Metin kimliği kullanılır"_s,
                     u"logoTile"_s));
    // Only the e-mail uses the address form, since it has no spaces to wrap at. The "Belirtilmedi"
    // text stands in for a missing value, not for an empty string.
    wrap->addWidget(identityTile(u"alternate_email"_s, u"E-posta"_s,
                                 branding->email.value_or(kNotGiven), u"emailTile"_s,
                                 TileText::Address));
    wrap->addWidget(identityTile(u"phone"_s, u"Telefon"_s, branding->phone.value_or(kNotGiven),
                                 u"phoneTile"_s));
    m_identity->setChild(tiles);
}

// Rebuilds the whole section, because each row fixes its buttons from the rights and the view at
// the time it is built.
void ReportCenterPage::showHistory()
{
    m_history->setTitle(m_archivedView ? u"Arşivlenen raporlar"_s : u"Güvenli indirme geçmişi"_s);
    m_viewSwitch->setChecked(m_archivedView);
    const QList<ReportJobModel>& jobs = m_load.value().jobs;
    // Also the case before any results were stored, when the load still holds an empty value.
    if (jobs.isEmpty()) {
        auto* empty = m_archivedView
                          ? new TenantEmptyState(u"inventory_2"_s, u"Arşiv boş"_s,
                                                 u"Arşivlenmiş çıktı bulunmuyor."_s)
                          : new TenantEmptyState(u"description"_s, u"Henüz rapor yok"_s,
                                                 u"İlk PDF veya Excel çıktınızı oluşturun."_s);
        empty->setObjectName(u"reportHistoryEmpty"_s);
        m_history->setChild(empty);
        return;
    }
    auto* list = new QWidget();
    list->setObjectName(u"reportHistoryList"_s);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    for (const ReportJobModel& job : jobs) {
        auto* row = new ReportJobRow(job, m_arguments.canManage, m_archivedView, list);
        // One signal serves both viewing and downloading; openReport() picks the way by the file
        // type.
        connect(row, &ReportJobRow::openRequested, this, &ReportCenterPage::openReport);
        connect(row, &ReportJobRow::retryRequested, this, &ReportCenterPage::retry);
        connect(row, &ReportJobRow::archiveRequested, this, &ReportCenterPage::archive);
        connect(row, &ReportJobRow::restoreRequested, this, &ReportCenterPage::restore);
        rows->addWidget(row);
    }
    m_history->setChild(list);
}

// The flag must change before reload(), as fetch() reads it to choose the list. The switch follows
// at once, while the title and rows change when the new list is drawn.
void ReportCenterPage::flipArchivedView()
{
    m_archivedView = !m_archivedView;
    m_viewSwitch->setChecked(m_archivedView);
    reload();
}

void ReportCenterPage::showFailure(const std::exception_ptr& error)
{
    m_context.showSnack(tenantApiMessage(error), {.kind = SnackBarKind::Error});
}

// After a failure there is no load, so the list stays as it was next to the error message.
void ReportCenterPage::changeThenReload(QFuture<void> call)
{
    whenDone(
        std::move(call), this, [this] { reload(); },
        [this](std::exception_ptr error) { showFailure(error); });
}

void ReportCenterPage::orderReport()
{
    if (!m_arguments.canManage)
        return;
    whenDone(
        showReportOrderDialog(this, *m_reports, m_load.value().units, m_load.value().properties,
                              m_context.now()),
        this,
        [this](bool ordered) {
            if (!ordered)
                return;
            // Brings the new job into the list; if it is still in progress there, the load also
            // starts the refresh timer.
            reload();
            m_context.showSnack(u"Rapor üretim kuyruğuna alındı."_s,
                                {.kind = SnackBarKind::Success});
        },
        [](std::exception_ptr) {});
}

FilePicker ReportCenterPage::filePicker() const
{
    // Without a platform the picker fails every call with its "not implemented" text.
    return m_context.platform() ? FilePicker::from(*m_context.platform()) : FilePicker(nullptr);
}

// A PDF goes to the document viewer, which is given a function to fetch it; any other file is
// downloaded here first and then offered to the save dialog.
void ReportCenterPage::openReport(const ReportJobModel& job)
{
    if (job.isPdf()) {
        const std::shared_ptr<PdfViewFactory> pdfViews = m_context.find<PdfViewFactory>();
        if (!pdfViews) {
            // No viewer on this platform: an ordinary failure, said as any other.
            showFailure(std::make_exception_ptr(StateError(u"No PDF viewer is registered"_s)));
            return;
        }
        showSecureDocumentViewer(
            this, *pdfViews,
            [reports = *m_reports, job]() mutable {
                return reports.download(job).then([](const ReportFileData& file) {
                    return SecureDocumentData{file.bytes, u"application/pdf"_s};
                });
            },
            job.title);
        return;
    }
    FilePicker picker = filePicker();
    // The progress callback is handed to the repository without the page as its context, so it may
    // be called after the page is gone; the pointer is then null and the call does nothing.
    const QPointer<ReportCenterPage> self(this);
    // A total of -1 means the size is not known yet, so the line starts without a percentage.
    showDownloadProgress(0, -1);
    whenDone(
        m_reports->download(job,
                            [self](qint64 received, qint64 total) {
                                if (self)
                                    self->showDownloadProgress(received, total);
                            }),
        this,
        [this, picker](const ReportFileData& file) mutable {
            // The transfer is over at this point, so the line goes before the save dialog opens.
            // Leaving that dialog gives no URL and is not treated as an error.
            m_downloadProgress->hide();
            whenDone(
                picker.saveFile(file.bytes, file.fileName), this, [](std::optional<QUrl>) {},
                [this](std::exception_ptr error) { showFailure(error); });
        },
        [this](std::exception_ptr error) {
            m_downloadProgress->hide();
            showFailure(error);
        });
}

void ReportCenterPage::showDownloadProgress(qint64 received, qint64 total)
{
    QString text = kDownloadingText.toString();
    // Multiplying before the integer division keeps the percentage: 1500000 of 4000000 bytes gives
    // 37, where dividing first would give 0. The clamp holds the text at 100 if more arrives than
    // was announced; a total of 0 or less shows no number.
    if (total > 0)
        text += u" %"_s + QString::number(std::clamp<qint64>(received * 100 / total, 0, 100));
    m_downloadProgress->setText(text);
    m_downloadProgress->setAccessibleName(text);
    m_downloadProgress->show();
}

void ReportCenterPage::archive(const ReportJobModel& job)
{
    whenDone(
        showReportArchiveDialog(this), this,
        [this, id = job.id](std::optional<QString> reason) {
            // A dialog that was left and a reason that is too short both end here without a call
            // or a message. The length is checked on the trimmed text, which is also what is sent.
            if (!reason || InputRules::trimmedLength(*reason) < kMinimumArchiveReason)
                return;
            changeThenReload(m_reports->archive(id, reason->trimmed()));
        },
        [](std::exception_ptr) {});
}

void ReportCenterPage::restore(const ReportJobModel& job)
{
    changeThenReload(m_reports->restore(job.id));
}

void ReportCenterPage::retry(const ReportJobModel& job)
{
    // The reload shows the job's new state and, if it is in progress again, starts the refresh
    // timer.
    changeThenReload(m_reports->retry(job.id));
}

void ReportCenterPage::editBranding()
{
    const std::optional<ReportBrandingModel>& branding = m_load.value().branding;
    if (!branding || !m_arguments.canManage)
        return;
    // The texts are saved first and the logo is chosen only after that succeeded; a failed save
    // shows its message and opens no file picker.
    whenDone(
        showReportBrandingDialog(this, *branding), this,
        [this](std::optional<ReportBrandingEdit> edit) {
            if (!edit)
                return;
            whenDone(
                m_reports->saveBranding(edit->draft), this,
                [this, changeLogo = edit->changeLogo](const ReportBrandingModel&) {
                    // With a logo to follow, the reload is left to chooseLogo(), so the page loads
                    // after the upload and not twice.
                    if (changeLogo)
                        chooseLogo();
                    else
                        reload();
                },
                [this](std::exception_ptr error) { showFailure(error); });
        },
        [](std::exception_ptr) {});
}

void ReportCenterPage::chooseLogo()
{
    // A step that fails says so and ends the edit there: the load after the upload is one of the
    // steps it skips (a cancelled or empty file is no failure, and the page loads).
    FilePicker picker = filePicker();
    auto failed = [this](std::exception_ptr error) { showFailure(error); };
    whenDone(
        picker.pickFile({u"png"_s, u"jpg"_s, u"jpeg"_s}), this,
        [this, failed](std::optional<PickedFile> file) {
            // The texts were already saved before this step, so the page must load even when no
            // file was chosen.
            if (!file) {
                reload();
                return;
            }
            // The size limit is passed to the read itself, before anything is uploaded. The name
            // is taken along now because the upload needs it after `file` has gone out of scope.
            whenDone(
                file->readAsBytes(file_size_limits::kLogoBytes), this,
                [this, failed, name = file->name()](const QByteArray& bytes) {
                    if (bytes.isEmpty()) {
                        reload();
                        return;
                    }
                    whenDone(
                        m_reports->uploadLogo(bytes, name), this,
                        [this](const ReportBrandingModel&) { reload(); }, failed);
                },
                failed);
        },
        failed);
}

} // namespace velmora

#include "moc_report_center_page.cpp"
