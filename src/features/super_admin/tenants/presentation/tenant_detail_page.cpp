/*
 * Shows one company's full record and runs the actions on it: payment, white-label setup,
 * suspension, archiving and a new owner password. A read of the record ends in show(), which
 * builds a fresh widget tree from it and hands it to the page frame. Actions ask or open a dialog
 * first, then call the service, and most finish with refresh(), which marks the list stale and
 * reads again. The media library is loaded beside the record, and its section is moved from one
 * record tree to the next, so a media change can leave the rest of the page untouched.
 */
#include "features/super_admin/tenants/presentation/tenant_detail_page.h"

#include "core/async/guarded.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/tenants/domain/tenant_list_rules.h"
#include "features/super_admin/tenants/presentation/payment_history_card.h"
#include "features/super_admin/tenants/presentation/record_payment_form.h"
#include "features/super_admin/tenants/presentation/white_label_config_form.h"
#include "features/super_admin/tenants/presentation/white_label_fee_card.h"
#include "features/super_admin/tenants/presentation/white_label_media_section.h"
#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_page_body.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "features/super_admin/workspace/presentation/kit/console_share_bar.h"
#include "features/super_admin/workspace/presentation/kit/console_status_colors.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/secret_clipboard.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <QBoxLayout>
#include <QResizeEvent>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace palette = console_palette;

// One line of a card: the label muted at the left, the value bold at the right.
void detailRow(QVBoxLayout* layout, const QString& label, const QString& value, bool emphasised,
               const QString& name)
{
    auto* row = new QHBoxLayout;
    row->addWidget(makeTokenLabel(label, {.role = TokenLabel::Role::Muted, .size = 13}), 0,
                   Qt::AlignTop);
    row->addStretch();
    auto* shown = makeTokenLabel(
        value, {.role = emphasised ? TokenLabel::Role::Accent : TokenLabel::Role::Primary,
                .size = emphasised ? 15.0 : 13.0,
                .weight = emphasised ? QFont::ExtraBold : QFont::Bold,
                .wrap = true,
                .name = name});
    // The label takes the spare width of the row through its stretch of 1, so the text must be
    // aligned right inside it to end at the card's edge.
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(shown, 1);
    layout->addLayout(row);
}

// Makes a card with its icon, heading and divider already in place and hands back, through rows,
// the layout the caller goes on adding lines to. Whatever rows pointed to before is overwritten,
// so callers pass in a null pointer. A trailing widget, such as a status chip, sits at the right
// end of the heading.
GlassSurface* detailCard(const QString& name, const QString& icon, const QString& heading,
                         QVBoxLayout*& rows, QWidget* trailing = nullptr)
{
    auto* card = new GlassSurface(20, 20);
    card->setObjectName(name);
    auto* body = new QWidget;
    rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(9);
    auto* head = new QHBoxLayout;
    auto* iconView = consoleIcon(icon, QColor(), 20); // the theme's accent
    head->addWidget(iconView);
    head->addWidget(
        makeTokenLabel(heading,
                       {.role = TokenLabel::Role::Primary, .size = 16, .weight = QFont::Bold}),
        1);
    if (trailing)
        head->addWidget(trailing);
    rows->addLayout(head);
    rows->addWidget(console_card::divider());
    card->setContent(body);
    return card;
}

QString detailAmount(Money amount, SaleCurrency currency)
{
    return currency_amounts::amountText(amount, currency, 2);
}

// A question before a change to the company, confirmed by its filled button; the text, when in a
// box, is tinted in the tone of what the change does.
Question detailQuestion(const QString& icon, const QString& title, const QString& subtitle,
                        const QString& text, const QString& confirm,
                        Question::Tone tone = Question::Tone::Filled,
                        std::optional<StatusTone> textBox = std::nullopt,
                        const QString& textIcon = {})
{
    // The three object names are shared by the questions for suspending, lifting a suspension,
    // archiving and renewing the password, so a change here reaches all four.
    return {.icon = icon,
            .title = title,
            .subtitle = subtitle,
            .text = text,
            .confirmText = confirm,
            .tone = tone,
            .textName = u"tenantQuestionText"_s,
            .cancelName = u"tenantQuestionCancel"_s,
            .confirmName = u"tenantQuestionConfirm"_s,
            .maxWidth = 560,
            .closeButton = true,
            .textBox = textBox,
            .textIcon = textIcon};
}

} // namespace

// The date text used across the page's cards. The instant is turned into local time before it is
// formatted, so the day shown can differ from the stored one near midnight.
QString tenantDetailDate(const std::optional<QDateTime>& instant)
{
    // An instant that is absent and one that is present but invalid read the same, as not yet come
    // about.
    if (!instant || !instant->isValid())
        return u"Henüz oluşmadı"_s;
    return formatDayTime(instant->toLocalTime());
}

// The load's callback runs show(), which uses m_frame and m_body. Both are therefore created
// before startLoad(), the last step of the constructor, so that a load reporting at once finds
// them.
TenantDetailPage::TenantDetailPage(const Arguments& arguments, const PageContext& context,
                                   QWidget* parent, std::function<void()> back)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_tenants(context.find<TenantsListState>().get())
    , m_back(std::move(back))
    , m_load(
          this, [this] { show(); }, PageLoad<TenantAdminModel>::OnFailure::DropData)
{
    setObjectName(u"tenantDetailPage"_s);
    // The header with its back arrow is part of the record, so it is not there when the first read
    // fails. The failure panel therefore brings its own way back, through the same m_back, which
    // may be empty.
    m_frame = new TenantPageFrame(PageLoadPanel{.icon = u"error_outline"_s,
                                                .textPrefix = u"Müşteri kartı yüklenemedi: "_s,
                                                .action = u"← Listeye Geri Dön"_s,
                                                .onAction =
                                                    [this] {
                                                        if (m_back)
                                                            m_back();
                                                    },
                                                .spinnerName = u"tenantDetailSpinner"_s,
                                                .panelName = u"tenantDetailFailurePanel"_s,
                                                .textName = u"tenantDetailFailure"_s,
                                                .actionName = u"tenantDetailFailureBack"_s},
                                  this);
    m_body = new ConsolePageBody;
    m_body->setObjectName(u"tenantDetailRecord"_s);
    m_frame->setContent(m_body);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    startLoad();
}

// For changes that touch the record itself. The list shows the same company, so its state is
// marked stale as well, before the page reads its own record again. A context without a list state
// leaves m_tenants null, and then only the page is reloaded.
void TenantDetailPage::refresh()
{
    if (m_tenants)
        m_tenants->invalidate();
    startLoad();
}

// Given to the media section as its callback for a changed library. It reads the library and the
// record again, but unlike refresh() it starts the record's read silently and leaves the cards on
// screen as they are, so the user keeps the place they scrolled to.
void TenantDetailPage::refreshMediaOnly()
{
    if (m_tenants)
        m_tenants->invalidate();
    const TenantAdminRepository repository(m_context.client(), m_context.clock());
    // Kept in a member as well as passed on, since a section built later by buildRecord() starts
    // from this same load.
    m_media = repository.listWhiteLabelMedia(m_arguments.tenantId);
    if (m_mediaSection)
        m_mediaSection->showLoad(m_media);
    // Set before the read starts, so that show() already finds it when the new record arrives. The
    // flag covers one record: show() clears it as it takes that record in.
    m_recordReadQuietly = true;
    m_load.startSilently(repository.getTenantDetail(m_arguments.tenantId));
}

void TenantDetailPage::startLoad()
{
    // A silent read that brought no record leaves this flag set. Without the reset here the next
    // full read would be taken for a quiet one and its record would not be drawn.
    m_recordReadQuietly = false;
    const TenantAdminRepository repository(m_context.client(), m_context.clock());
    // Asked for every company, a SaaS one too; the media section shows what it brings.
    m_media = repository.listWhiteLabelMedia(m_arguments.tenantId);
    if (m_mediaSection)
        m_mediaSection->showLoad(m_media);
    // Started after the media request, so that m_media already belongs to this round when the
    // record arrives and buildRecord() hands it to a new section.
    m_load.start(repository.getTenantDetail(m_arguments.tenantId));
}

// Runs on reports of the load, which can come more than once for the same record. The tree is
// rebuilt only for a version not shown yet: with version 3 on screen, a report of version 4 builds
// once, and a second report of 4 only updates the frame.
void TenantDetailPage::show()
{
    if (m_load.showsData() && m_load.version() != m_shownVersion) {
        // Noted for a quiet read too, although nothing is rebuilt for it. Otherwise the next
        // report would find the version still new and the flag already cleared, and would rebuild
        // the record after all.
        m_shownVersion = m_load.version();
        // Nothing the record shows follows the media library: after a media change it stays as
        // it is, and the page where it was scrolled to.
        if (!std::exchange(m_recordReadQuietly, false))
            m_body->setBody(buildRecord(m_load.value()));
    }
    // Comes after the body is replaced, so the frame turns to the record when the new cards are
    // already in it.
    m_frame->showLoad(m_load);
}

// Builds the whole tree anew from the given record. The cards take their values once, here, so a
// changed record reaches the screen only through another build. The exception is the media
// section, which outlives a single tree because it has a load of its own.
QWidget* TenantDetailPage::buildRecord(const TenantAdminModel& tenant)
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(buildHeader(tenant));

    auto* columnsHost = new QWidget;
    // The member now points at the columns of the newest record, which are the ones resizeEvent()
    // has to turn.
    m_columns = new QBoxLayout(QBoxLayout::TopToBottom, columnsHost);
    // Side by side from the start where the page is wide enough: the frame measures the record
    // as it takes it, and a turn of the columns after that would measure it again and show the
    // first frame in one column.
    placeColumns();
    m_columns->setContentsMargins(0, 0, 0, 0);
    m_columns->setSpacing(16);
    // Each column ends in a stretch, so the cards of the shorter one stay at the top instead of
    // being spread over the height of the longer one. The equal factors of 1 given below share the
    // width evenly when the columns stand side by side.
    auto* first = new QVBoxLayout;
    first->setSpacing(16);
    first->addWidget(buildCompanyCard(tenant));
    first->addWidget(buildOwnerCard(tenant));
    first->addStretch();
    auto* second = new QVBoxLayout;
    second->setSpacing(16);
    addBillingColumn(second, tenant);
    second->addStretch();
    m_columns->addLayout(first, 1);
    m_columns->addLayout(second, 1);
    layout->addWidget(columnsHost);
    if (tenant.serviceType == ServiceType::WhiteLabel) {
        // Created for the first white-label record and reused for later ones, so a rebuilt page
        // keeps the section along with what it already shows.
        if (!m_mediaSection) {
            m_mediaSection = new WhiteLabelMediaSection(m_arguments.tenantId, m_context,
                                                        [this] { refreshMediaOnly(); });
            // startLoad() passes the load on only to a section that exists. The first one is made
            // after that call, so it has to be given the running or finished load here.
            m_mediaSection->showLoad(m_media);
        }
        // Taken over from the replaced record, which goes once the new one shows.
        layout->addWidget(m_mediaSection);
    } else if (m_mediaSection) {
        // The company is no longer white-label, so the new tree has no place for the section. The
        // deletion is deferred to the event loop, as the section may still sit in the tree being
        // replaced.
        m_mediaSection->deleteLater();
    }
    layout->addWidget(buildDangerZone(tenant));
    layout->addStretch();
    return body;
}

// The back arrow, the name and the chips are grouped in one widget and wrap as a unit, while each
// action button is an item of its own and can move to the next line alone.
QWidget* TenantDetailPage::buildHeader(const TenantAdminModel& tenant)
{
    auto* header = new QWidget;
    auto* wrap = new WrapLayout(12);
    wrap->setContentsMargins(0, 0, 0, 0);
    header->setLayout(wrap);

    auto* left = new QWidget;
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* back = new ActionButton({}, [this] {
        if (m_back)
            m_back();
    });
    back->setObjectName(u"tenantDetailBack"_s);
    back->setIconName(u"arrow_back"_s);
    back->setToolTip(u"Geri Dön"_s);
    back->setAccessibleName(u"Geri Dön"_s);
    leftLayout->addWidget(back, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    nameRow->addWidget(makeTokenLabel(tenant.name, {.role = TokenLabel::Role::Primary,
                                                    .size = 22,
                                                    .weight = QFont::Black,
                                                    .name = u"tenantDetailName"_s}));
    // Decides the chip here and the wording of the configure button below. Whatever is not
    // white-label is shown as SaaS, and its button offers to switch white-label on.
    const bool whiteLabel = tenant.serviceType == ServiceType::WhiteLabel;
    auto* service =
        new StatusChip(whiteLabel ? u"🎨 White-Label"_s : u"🌐 SaaS Bulut"_s,
                       QColor::fromRgba(whiteLabel ? palette::kPurple : palette::kBlue));
    service->setObjectName(u"tenantDetailService"_s);
    nameRow->addWidget(service);
    auto* access = new StatusChip(console_labels::label(tenant.accessStatus),
                                  console_status_colors::of(tenant.accessStatus));
    access->setObjectName(u"tenantDetailAccess"_s);
    nameRow->addWidget(access);
    titles->addLayout(nameRow);
    titles->addWidget(
        makeTokenLabel(u"Kayıt Başlangıç Tarihi: "_s + console_labels::createdAt(tenant),
                       {.role = TokenLabel::Role::Muted, .size = 12}));
    leftLayout->addLayout(titles);
    wrap->addWidget(left);

    // The actions are items of the header's own wrap, so on a narrow window they go under each
    // other instead of running off it.
    QLayout* rightLayout = wrap;
    auto* configure = new OutlinedButton(
        whiteLabel ? u"White-Label Yapılandırması"_s : u"White-Label Etkinleştir"_s, u"palette"_s);
    configure->setObjectName(u"tenantDetailConfigure"_s);
    connect(configure, &OutlinedButton::clicked, this,
            &TenantDetailPage::openWhiteLabelConfiguration);
    rightLayout->addWidget(configure);
    auto* payment = new OutlinedButton(u"+ Manuel Tahsilat Girişi"_s, u"payments"_s);
    payment->setObjectName(u"tenantDetailPayment"_s);
    // The empty preset opens the payment dialog without a suggestion; the fee card of a
    // white-label company is the one that sends a filled one through the same method.
    connect(payment, &OutlinedButton::clicked, this, [this] { openRecordPayment({}); });
    rightLayout->addWidget(payment);
    // The same factory as in the danger zone, so both buttons agree on text, action and disabled
    // state. Only the colour and the icon are chosen here.
    auto* lock = lockButton(tenant.accessStatus, u"tenantDetailLock"_s);
    // Suspending in dark orange, lifting a suspension in green, waiting for a payment in grey.
    lock->setFillColor(QColor::fromRgba(
        tenant.accessStatus == TenantAccessStatus::Active              ? palette::kDarkOrange
        : tenant.accessStatus == TenantAccessStatus::ManuallySuspended ? kPositiveToneRgb
                                                                       : palette::kCoolGrey));
    // The icon follows three cases: a closed lock for an active company, an open lock for a manual
    // suspension, and the payment sign otherwise. hasAction() tells the last two apart, so this
    // must stay after lockButton() has set the action.
    lock->setIconName(tenant.accessStatus == TenantAccessStatus::Active ? u"lock"_s
                      : lock->hasAction()                               ? u"lock_open"_s
                                                                        : u"payments"_s);
    rightLayout->addWidget(lock);
    return header;
}

// Lists who the company is and where its access and periods stand. A missing value is handled in
// two ways: the domain and the access note drop their whole row, while the tax number and the
// dates keep the row and show a placeholder text.
QWidget* TenantDetailPage::buildCompanyCard(const TenantAdminModel& tenant)
{
    QVBoxLayout* rows = nullptr;
    auto* card = detailCard(u"tenantCompanyCard"_s, u"business_center"_s,
                            u"Firma & Yönetim Künyesi"_s, rows);
    detailRow(rows, u"Hizmet Modeli"_s,
              console_labels::emoji(tenant.serviceType) + u' '
                  + console_labels::label(tenant.serviceType),
              false, u"tenantDetailServiceModel"_s);
    detailRow(rows, u"Yönetici Türü"_s,
              console_labels::emoji(tenant.tenantType) + u' '
                  + console_labels::label(tenant.tenantType),
              false, {});
    if (tenant.customDomain)
        detailRow(rows, u"Özel Alan Adı"_s, *tenant.customDomain, true, u"tenantDetailDomain"_s);
    detailRow(rows, u"Vergi Numarası / Dairesi"_s, tenant.taxNumber.value_or(u"Belirtilmemiş"_s),
              false, {});
    detailRow(rows, u"Kayıt & Başlangıç"_s, console_labels::createdAt(tenant), false, {});
    detailRow(rows, u"Erişim Durumu"_s, console_labels::label(tenant.accessStatus), true,
              u"tenantDetailAccessRow"_s);
    if (tenant.suspensionReason)
        detailRow(rows, u"Erişim Notu"_s, *tenant.suspensionReason, false, {});
    detailRow(rows, u"Son Tahsilat"_s, tenantDetailDate(tenant.lastPaymentAt), false,
              u"tenantDetailLastPayment"_s);
    detailRow(rows, u"Aktif Dönem Başlangıcı"_s, tenantDetailDate(tenant.currentPeriodStart), false,
              {});
    detailRow(rows, u"Aktif Dönem Bitişi"_s, tenantDetailDate(tenant.currentPeriodEnd), false, {});
    QString renewal = console_labels::nextRenewal(tenant);
    // The day count is added only when the record yields one. A count of 5 appends " (5 Gün
    // Kaldı)", 0 counts as still in time and gives " (0 Gün Kaldı)", and -3 gives " (3 Gün
    // Gecikti)", with the sign dropped because the word already says it is late.
    if (const auto days = tenant.daysUntilRenewal(m_context.now()))
        renewal += *days >= 0 ? u" ("_s + QString::number(*days) + u" Gün Kaldı)"_s
                              : u" ("_s + QString::number(std::abs(*days)) + u" Gün Gecikti)"_s;
    detailRow(rows,
              tenant.serviceType == ServiceType::WhiteLabel ? u"Yıllık Bakım Vadesi"_s
                                                            : u"Sonraki Hakediş Vadesi"_s,
              renewal, true, u"tenantDetailRenewal"_s);
    return card;
}

// Shows the owner and the state of their password, without the password itself, and offers to
// issue a new one. With no owner in the record the card ends after one line, so the reissue button
// does not appear either.
QWidget* TenantDetailPage::buildOwnerCard(const TenantAdminModel& tenant)
{
    QVBoxLayout* rows = nullptr;
    auto* card =
        detailCard(u"tenantOwnerCard"_s, u"person"_s, u"İlk Firma Sahibi / Yetkili Hesabı"_s, rows);
    if (!tenant.owner) {
        rows->addWidget(makeTokenLabel(
            u"Firma sahibi bilgisi bulunamadı."_s,
            {.role = TokenLabel::Role::Muted, .size = 13, .name = u"tenantOwnerMissing"_s}));
        return card;
    }
    const OwnerSummaryModel& owner = *tenant.owner;
    detailRow(rows, u"Adı Soyadı"_s, owner.fullName, false, {});
    detailRow(rows, u"E-Posta Adresi"_s, owner.email, false, {});
    detailRow(rows, u"Telefon Numarası"_s, owner.phoneNumber.value_or(u"Belirtilmemiş"_s), false,
              {});
    // One flag drives the colour, the state line, the issue date, the button text and the closing
    // note. While the owner must still change the password the box is amber and calls it
    // temporary; afterwards it is green and the button speaks of resetting access.
    const bool pending = owner.mustChangePassword;
    const QColor tone = QColor::fromRgba(pending ? palette::kAmber : palette::kGreen);
    auto* box = console_card::box(u"tenantCredentialBox"_s, tone);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(12, 10, 12, 10);
    boxRow->addWidget(consoleIcon(u"key"_s, tone, 20), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(makeTokenLabel(u"İlk Giriş Geçici Parolası"_s,
                                    {.role = TokenLabel::Role::Muted, .size = 11}));
    texts->addWidget(makeTokenLabel(pending ? u"Geçici parola etkin · İlk giriş bekleniyor"_s
                                            : u"Kalıcı parola kullanıcı tarafından belirlendi"_s,
                                    {.size = 13,
                                     .weight = QFont::Bold,
                                     .name = u"tenantCredentialState"_s,
                                     .ink = console_palette::ink(tone)}));
    if (pending) {
        // An absent issue date gets its own wording here, because the text tenantDetailDate() uses
        // for a missing instant would say that the password has not come about yet.
        const QString issued = owner.temporaryPasswordIssuedAt
                                   ? tenantDetailDate(owner.temporaryPasswordIssuedAt)
                                   : u"Kayıt yok"_s;
        texts->addWidget(
            makeTokenLabel(u"Oluşturulma: "_s + issued, {.role = TokenLabel::Role::Secondary,
                                                         .size = 12,
                                                         .name = u"tenantCredentialIssued"_s}));
    }
    boxRow->addLayout(texts, 1);
    // Captures the page and not the owner: the reference points into the record this build was
    // given, and the method looks the owner up again when the button is pressed.
    auto* reissue = new ActionButton(pending ? u"Yenile"_s : u"Erişimi Sıfırla"_s,
                                     [this] { reissueOwnerTemporaryPassword(); });
    reissue->setObjectName(u"tenantReissue"_s);
    reissue->setIconName(u"refresh"_s);
    boxRow->addWidget(reissue, 0, Qt::AlignVCenter);
    rows->addWidget(box);
    auto* note = makeTokenLabel(
        pending
            ? u"Firma yöneticisi bu geçici şifre ile ilk girişinde şifresini değiştirmek zorundadır."_s
            : u"Firma yöneticisi ilk girişini tamamlamış ve kendi kalıcı şifresini belirlemiştir."_s,
        {.role = TokenLabel::Role::Muted, .size = 11});
    // The note is a full sentence, so it has to wrap in order not to force a minimum width on the
    // card.
    note->setWordWrap(true);
    rows->addWidget(note);
    return card;
}

// Covers quota, period and price of a SaaS company; a white-label one gets the fee card in its
// place. The payment status is passed to detailCard() as the trailing widget and so stands beside
// the heading.
QWidget* TenantDetailPage::buildSaasCard(const TenantAdminModel& tenant)
{
    QVBoxLayout* rows = nullptr;
    auto* payment = new StatusChip(console_labels::label(tenant.paymentStatus),
                                   console_status_colors::of(tenant.paymentStatus));
    payment->setObjectName(u"tenantDetailPaymentStatus"_s);
    auto* card = detailCard(u"tenantSaasCard"_s, u"inventory_2"_s, u"SaaS Abonelik & Kontenjan"_s,
                            rows, payment);
    const double ratio = tenant_list_rules::quotaRatio(tenant);
    auto* occupancy = new QHBoxLayout;
    occupancy->addWidget(makeTokenLabel(u"Yönetilen Bağımsız Bölüm:"_s,
                                        {.role = TokenLabel::Role::Secondary, .size = 13}));
    occupancy->addStretch();
    // The ratio is a fraction and is rounded to a whole percent for the text only: 0.856 becomes
    // 85.6 and is shown as 86.
    occupancy->addWidget(makeTokenLabel(
        QString::number(tenant.usedUnits) + u" / "_s + QString::number(tenant.unitQuota)
            + u" Daire ("_s + QString::number(std::lround(ratio * 100)) + u"% Doluluk)"_s,
        {.role = TokenLabel::Role::Primary,
         .size = 13,
         .weight = QFont::ExtraBold,
         .name = u"tenantDetailOccupancy"_s}));
    rows->addLayout(occupancy);
    auto* bar = new ConsoleShareBar(8);
    bar->setObjectName(u"tenantDetailOccupancyBar"_s);
    // Compared with the unrounded ratio, so the colour can differ from what the text suggests:
    // 0.997 reads as 100% and is still orange, and red starts at exactly 1.0. From 0.8 the bar is
    // orange, below that green.
    bar->setShare(ratio, QColor::fromRgba(ratio >= 1.0   ? palette::kRed
                                          : ratio >= 0.8 ? palette::kOrange
                                                         : palette::kGreen));
    rows->addWidget(bar);
    const bool yearly = tenant.billingCycle == BillingCycle::Yearly;
    detailRow(rows, u"Ödeme Periyodu"_s, console_labels::label(tenant.billingCycle), false, {});
    detailRow(rows, u"Platform Erişimi"_s, console_labels::label(tenant.accessStatus), true,
              u"tenantDetailPlatformAccess"_s);
    // A period needs both ends. With only one of them known the row says that no payment has been
    // recorded yet, instead of showing half a range.
    detailRow(rows, u"Abonelik Dönemi"_s,
              tenant.currentPeriodStart && tenant.currentPeriodEnd
                  ? tenantDetailDate(tenant.currentPeriodStart) + u" — "_s
                        + tenantDetailDate(tenant.currentPeriodEnd)
                  : u"İlk tahsilat henüz kaydedilmedi"_s,
              false, {});
    // The amount fields are named after the lira, but both prices on this card are written in the
    // currency stored in unitPriceCurrency.
    detailRow(rows, u"Birim Fiyat"_s,
              detailAmount(tenant.unitPriceTl, tenant.unitPriceCurrency) + u" / Daire / Ay"_s,
              false, {});
    // Shown only for yearly billing with a discount above zero, so a discount stored on a monthly
    // company stays off the card. It is rounded to a whole number, halves upwards: 12.5 is shown
    // as %13.
    if (yearly && tenant.discountPercent > 0)
        detailRow(rows, u"Yıllık İndirim"_s,
                  u"%"_s + QString::number(std::lround(tenant.discountPercent))
                      + u" İndirim Uygulandı"_s,
                  false, {});
    detailRow(rows, u"Hesaplanan Dönemsel Tutar"_s,
              detailAmount(tenant.calculatedTotalTl, tenant.unitPriceCurrency) + u" / "_s
                  + (yearly ? u"yıl"_s : u"ay"_s),
              true, u"tenantDetailPeriodTotal"_s);
    return card;
}

// Makes the suspend or reactivate button for the header and the danger zone; the caller gives the
// object name and sets the colour. An active company can be suspended and a manual suspension
// lifted. The other states get a text that points to payment.
ActionButton* TenantDetailPage::lockButton(TenantAccessStatus access, const QString& name)
{
    const bool lockable =
        access == TenantAccessStatus::Active || access == TenantAccessStatus::ManuallySuspended;
    auto* lock =
        new ActionButton(access == TenantAccessStatus::Active ? u"Yönetim Şirketini Askıya Al"_s
                         : lockable                           ? u"Manuel Askıyı Kaldır"_s
                                                              : u"Ödeme ile Etkinleşir"_s);
    lock->setObjectName(name);
    // Without an action the button stays disabled: only a recorded payment opens the company.
    if (lockable)
        lock->setOnPressed([this] { toggleLock(); });
    return lock;
}

// Gathers the two actions that cut off access, under a text that fits the company's state. The box
// and its title share one red.
QWidget* TenantDetailPage::buildDangerZone(const TenantAdminModel& tenant)
{
    const QColor red = QColor::fromRgba(palette::kRed);
    auto* zone = console_card::box(u"tenantDangerZone"_s, red);
    auto* row = new QHBoxLayout(zone);
    row->setContentsMargins(16, 14, 16, 14);
    auto* texts = new QVBoxLayout;
    texts->addWidget(makeTokenLabel(u"⚠️ Tehlikeli Bölge (Danger Zone)"_s,
                                    {.size = 15,
                                     .weight = QFont::Bold,
                                     .name = u"tenantDangerTitle"_s,
                                     .ink = console_palette::ink(red)}));
    const auto access = tenant.accessStatus;
    // A pending and an overdue payment each explain why access is closed at present. Active and
    // manually suspended companies share the last text, which describes what a manual suspension
    // stops, as that is what the button beside it switches.
    const QString text =
        access == TenantAccessStatus::PaymentPending
            ? u"İlk tahsilat kaydedilene kadar firma sahibi, personeller ve sakinler giriş yapamaz."_s
        : access == TenantAccessStatus::PaymentOverdue
            ? u"Abonelik süresi dolduğu için tüm firma ve sakin erişimleri otomatik olarak kapatıldı."_s
            : u"Manuel askı, firmaya bağlı tüm yönetici, personel ve sakin erişimini birlikte durdurur."_s;
    auto* explanation = makeTokenLabel(
        text, {.role = TokenLabel::Role::Secondary, .size = 13, .name = u"tenantDangerText"_s});
    explanation->setWordWrap(true);
    texts->addWidget(explanation);
    row->addLayout(texts, 1);
    // Both in a red that keeps the white label at 4.5:1.
    const QColor fill = readableInk(red, brandTheme(this).onPrimary);
    // Unlike the header's button, this one keeps the same red in all states, matching the delete
    // button next to it.
    auto* lock = lockButton(access, u"tenantDangerLock"_s);
    lock->setFillColor(fill);
    row->addWidget(lock);
    auto* remove = new ActionButton(u"Müşteriyi Sil"_s, [this] { deleteTenant(); });
    remove->setObjectName(u"tenantDangerDelete"_s);
    remove->setIconName(u"delete"_s);
    remove->setFillColor(fill);
    row->addWidget(remove);
    return zone;
}

// The fee card and the SaaS card exclude each other, while the payment history follows for both.
// The fee card has no dialog of its own: it sends a preset with its signal, and the page opens the
// payment dialog with it.
void TenantDetailPage::addBillingColumn(QVBoxLayout* column, const TenantAdminModel& tenant)
{
    if (tenant.serviceType == ServiceType::WhiteLabel) {
        auto* fees = new WhiteLabelFeeCard(tenant);
        connect(fees, &WhiteLabelFeeCard::paymentRequested, this,
                &TenantDetailPage::openRecordPayment);
        column->addWidget(fees);
    } else {
        column->addWidget(buildSaasCard(tenant));
    }
    column->addWidget(new PaymentHistoryCard(tenant));
}

// Opens the payment dialog for the loaded record, prefilled from the preset. Without a record
// there is nothing to pay for, so the call ends at once; the other actions on this page start with
// the same check.
void TenantDetailPage::openRecordPayment(const ManualPaymentPreset& preset)
{
    if (!tenant())
        return;
    whenDone(
        showRecordPaymentDialog(this, m_context, m_tenants, *tenant(), preset), this,
        [this](RecordPaymentOutcome outcome) {
            // Leaving the dialog changed nothing, so there is neither a reload nor a message. The
            // two other outcomes, a recorded payment and a created instalment plan, both change
            // the record and differ only in the message.
            if (outcome == RecordPaymentOutcome::Left)
                return;
            refresh();
            m_context.showSnack(outcome == RecordPaymentOutcome::Recorded
                                    ? u"Tahsilat kaydedildi; bakiye ve ödeme durumu güncellendi."_s
                                    : u"Taksit planı ve vade kayıtları başarıyla oluşturuldu."_s,
                                {.kind = SnackBarKind::Success});
        },
        [this](std::exception_ptr error) {
            m_context.showSnack(u"Ödeme kaydedilemedi: "_s + tenantApiMessage(error),
                                {.kind = SnackBarKind::Error});
        });
}

// Serves both wordings of the header button, since setting white-label up and editing it use the
// same dialog. The page is read again only after a save, and that read can turn a SaaS record into
// a white-label one with the media section.
void TenantDetailPage::openWhiteLabelConfiguration()
{
    if (!tenant())
        return;
    whenDone(
        showWhiteLabelConfigDialog(this, m_context, *tenant()), this,
        [this](bool saved) {
            if (!saved)
                return;
            refresh();
            m_context.showSnack(u"White-label yapılandırması kaydedildi."_s,
                                {.kind = SnackBarKind::Success});
        },
        [](std::exception_ptr) {});
}

// Turns the columns to fit the page. The 40 is the record's left and right margin of 20 each, so a
// page 1000 wide leaves 960 for the columns, and that is compared with kTwoColumnsWidth. If the
// margins in buildRecord() change, this number has to follow. Before the first record there are no
// columns and nothing happens.
void TenantDetailPage::placeColumns()
{
    if (m_columns)
        m_columns->setDirection(width() - 40 >= kTwoColumnsWidth ? QBoxLayout::LeftToRight
                                                                 : QBoxLayout::TopToBottom);
}

void TenantDetailPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeColumns();
}

// Suspends an active company or lifts a manual suspension, after a question worded for that
// direction. The service is asked to toggle and is not told the wanted state, so its answer is
// what counts afterwards.
void TenantDetailPage::toggleLock()
{
    if (!tenant())
        return;
    // Read again at the press instead of being captured by the button, which keeps the state it
    // was built with until the record is drawn anew.
    const auto access = tenant()->accessStatus;
    // The same two states lockButton() accepts. Here they also guard the call itself, so an unpaid
    // company gets an explanation instead of a question.
    if (access != TenantAccessStatus::Active && access != TenantAccessStatus::ManuallySuspended) {
        m_context.showSnack(
            u"Ödeme bekleyen veya gecikmiş bir müşteri yalnız tahsilat kaydıyla etkinleştirilebilir."_s,
            {.kind = SnackBarKind::Warning, .durationMs = 4000});
        return;
    }
    const bool suspend = access == TenantAccessStatus::Active;
    // Both questions name the company, so the user can see which one is about to change.
    const QString name = tenant()->name;
    const Question question =
        suspend
            ? detailQuestion(
                u"lock"_s, u"Yönetim Şirketini Askıya Al"_s,
                u"Bu yönetim şirketini askıya aldığınızda ("_s + name
                    + u"), şirkete bağlı tüm yöneticiler ve sakinler sisteme giriş yapamaz."_s,
                u"İşlem anında yürürlüğe girer ve aktif oturumları kilitler."_s, u"Evet, Kilitle"_s,
                Question::Tone::FilledDanger, StatusTone::danger, u"warning_amber"_s)
            : detailQuestion(
                u"lock_open"_s, u"Yönetim Şirketini Etkinleştir"_s,
                u"Bu yönetim şirketini ("_s + name
                    + u") etkinleştirdiğinizde yöneticiler ve sakinler tekrar sisteme erişebilir."_s,
                u"Kilit kaldırıldığında tüm kullanıcılar anında giriş yapabilir."_s,
                u"Evet, Kilidi Aç"_s, Question::Tone::FilledPositive, StatusTone::positive,
                u"check_circle"_s);
    whenDone(
        m_context.ask(this, question), this,
        [this](bool confirmed) {
            // The change goes through the list state, so a context without one stops here even
            // after a yes.
            if (!confirmed || !m_tenants)
                return;
            whenDone(
                m_tenants->toggleLock(m_arguments.tenantId), this,
                [this](TenantAdminModel changed) {
                    // Reads the record again and marks the list stale, so the chips, both lock
                    // buttons and the danger text follow the new state.
                    refresh();
                    // What the service made of it decides the message, not the record before.
                    if (changed.accessStatus == TenantAccessStatus::ManuallySuspended)
                        m_context.showSnack(u"Yönetim şirketi başarıyla askıya alındı."_s,
                                            {.kind = SnackBarKind::Warning});
                    else
                        m_context.showSnack(u"Yönetim şirketi etkinleştirildi."_s,
                                            {.kind = SnackBarKind::Success});
                },
                [this](std::exception_ptr error) {
                    m_context.showSnack(u"İşlem başarısız: "_s + tenantApiMessage(error),
                                        {.kind = SnackBarKind::Error});
                });
        },
        [](std::exception_ptr) {});
}

// Takes the company out of the list after a question. The button speaks of deleting, but the
// question and the messages describe archiving, with the records kept, so these texts belong
// together when one is changed.
void TenantDetailPage::deleteTenant()
{
    if (!tenant())
        return;
    // Copied, because the name is needed again in the success message, once the question and the
    // request are over and the record may have been replaced.
    const QString name = tenant()->name;
    const Question question = detailQuestion(
        u"delete"_s, u"Yönetim Şirketini Arşivle"_s,
        u"\""_s + name
            + u"\" yönetim şirketi pasife alınacak ve aktif listeden kaldırılacaktır. Kayıtlar veritabanından kalıcı olarak silinmez."_s,
        u"Arşivleme sonrasında şirkete bağlı kullanıcıların erişimi durdurulur. Veriler gerektiğinde geri yüklenebilmek için korunur."_s,
        u"Evet, Arşivle"_s, Question::Tone::FilledDanger);
    whenDone(
        m_context.ask(this, question), this,
        [this, name](bool confirmed) {
            if (!confirmed || !m_tenants)
                return;
            whenDone(
                m_tenants->deleteTenant(m_arguments.tenantId), this,
                [this, name] {
                    // There is no refresh() here: the company has left the list, so the page goes
                    // back instead of reading it again.
                    m_context.showSnack(name + u" başarıyla arşivlendi."_s,
                                        {.kind = SnackBarKind::Success});
                    // Kept as the last step, since going back may take this page away and nothing
                    // after it should need its members.
                    if (m_back)
                        m_back();
                },
                [this](std::exception_ptr error) {
                    m_context.showSnack(u"Arşivleme işlemi başarısız: "_s + tenantApiMessage(error),
                                        {.kind = SnackBarKind::Error});
                });
        },
        [](std::exception_ptr) {});
}

// Asks first, then has the service create a new temporary password for the owner and shows it in
// its own dialog. It needs a record with an owner, as the question names that person.
void TenantDetailPage::reissueOwnerTemporaryPassword()
{
    if (!tenant() || !tenant()->owner)
        return;
    // Refers into the loaded record, so it is used only to word the question and is not captured
    // by the callbacks that run later.
    const OwnerSummaryModel& owner = *tenant()->owner;
    Question question = detailQuestion(
        u"password"_s,
        owner.mustChangePassword ? u"Geçici Parolayı Yenile"_s : u"Owner Erişimini Sıfırla"_s,
        owner.fullName + u" için yeni ve tek kullanımlık bir giriş parolası üretilecek."_s,
        u"Mevcut parola geçersiz olur, açık oturumların tamamı kapatılır ve firma sahibi ilk girişinde kendisine ait yeni parolayı belirlemek zorunda kalır. Üretilen geçici parola yalnızca bir kez gösterilir."_s,
        u"Yeni Parola Üret"_s, Question::Tone::Filled, StatusTone::warning);
    // Set afterwards because detailQuestion() has no parameter for this icon, which is also why
    // the question is not const.
    question.confirmIcon = u"password"_s;
    whenDone(
        m_context.ask(this, question), this,
        [this](bool confirmed) {
            if (!confirmed)
                return;
            const TenantAdminRepository repository(m_context.client(), m_context.clock());
            whenDone(
                repository.reissueOwnerTemporaryPassword(m_arguments.tenantId), this,
                [this](OwnerPasswordResetResult result) {
                    // Brings the credential box up to date behind the dialog. The email and the
                    // password come from the result, which the callback holds by value, so the
                    // reload does not affect them.
                    refresh();
                    showReissued(result.ownerEmail, result.temporaryPassword);
                },
                [this](std::exception_ptr error) {
                    m_context.showSnack(u"Geçici parola üretilemedi: "_s + tenantApiMessage(error),
                                        {.kind = SnackBarKind::Error});
                });
        },
        [](std::exception_ptr) {});
}

// Shows the new password with a copy button and "Kapat". The text lives in the label and in one
// shared string, and each way of closing empties both. The caller does not wait for the dialog, so
// its future is left unused.
void TenantDetailPage::showReissued(const QString& email, const QString& password)
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeTokenLabel(email, {.role = TokenLabel::Role::Primary,
                                             .size = 14,
                                             .weight = QFont::Bold,
                                             .name = u"reissuedEmail"_s}));
    auto* box = new TintBox([](const VelmoraTokens& tokens) {
        return TintBox::Tint{withOpacity(tokens.textMuted, TintBox::kFillOpacity),
                             withOpacity(tokens.textMuted, TintBox::kBorderOpacity)};
    });
    box->setObjectName(u"reissuedBox"_s);
    auto* boxLayout = new QVBoxLayout(box);
    // The copy holds the only other trace of the password: shared, so "Kapat" can wipe it.
    auto kept = std::make_shared<QString>(password.constData(), password.size());
    auto* secret = makeTokenLabel(*kept, {.role = TokenLabel::Role::Primary,
                                          .size = 22,
                                          .weight = QFont::ExtraBold,
                                          .name = u"reissuedPassword"_s});
    // Starts from the label's font, so the size and weight set above are kept and only the family
    // changes. The style hint helps Qt find a fixed-width font where no family called "monospace"
    // exists.
    QFont mono = secret->font();
    mono.setFamilies({u"monospace"_s});
    mono.setStyleHint(QFont::Monospace);
    secret->setFont(mono);
    secret->setTextInteractionFlags(Qt::TextSelectableByMouse);
    boxLayout->addWidget(secret, 0, Qt::AlignCenter);
    layout->addWidget(box);
    auto* copy = new ActionButton(u"Parolayı Kopyala"_s);
    copy->setObjectName(u"reissuedCopy"_s);
    copy->setIconName(u"content_copy"_s);
    // A copy of the context for the button, so the callback does not reach into the page through
    // this.
    PageContext context = m_context;
    copy->setOnPressed([context, kept] {
        copySecretToClipboard(*kept, &context.timers());
        context.showSnack(u"Geçici parola panoya kopyalandı."_s);
    });
    // The label lets go of the text first, so the fill overwrites it instead of a copy.
    const auto wipe = [secret, kept] {
        // Works on the label directly, so it has to run while the dialog's widgets still exist;
        // both closing paths call it before the dialog goes.
        secret->clear();
        kept->fill(u' ');
        kept->clear();
    };
    auto* close = new TextButton(u"Kapat"_s, TextButton::Tone::Muted);
    close->setObjectName(u"reissuedClose"_s);
    // Wipes first and closes second. The button is passed to close() to tell which modal is meant,
    // as in the other dialog.
    QObject::connect(close, &TextButton::clicked, close, [close, wipe] {
        wipe();
        AppModal::close(close, true);
    });
    // Closed only by "Kapat" or the close button, so the password is not lost by a stray click;
    // both wipe it.
    AppModal::show<bool>(
        this,
        {.icon = u"key"_s,
         .title = u"Yeni Geçici Parola"_s,
         .subtitle = u"Bu parola güvenlik nedeniyle kapattıktan sonra tekrar görüntülenemez."_s,
         .body = body,
         .actions = {copy, close},
         .maxWidth = 520,
         .closeValue =
             [wipe] {
                 // This path belongs to the modal's own close button, which knows nothing of the
                 // secret. The invalid QVariant means closing without a value, whereas "Kapat"
                 // closes with true.
                 wipe();
                 return QVariant();
             },
         .barrierDismissible = false,
         .escapeAllowed = [] { return false; }});
}

} // namespace velmora

#include "moc_tenant_detail_page.cpp"
