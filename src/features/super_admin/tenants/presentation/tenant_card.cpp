/*
 * Draws one company as a card of fixed height, built completely in the constructor from a
 * TenantAdminModel and a given moment. Sections are stacked from top to bottom, and the service
 * type decides the contents of the price and amount parts; the quota warning and the owner strip
 * appear only when the model has them. Nothing is updated afterwards: a change in the company or
 * the theme needs a new card. Presses leave through the two callbacks in Actions, so the card
 * itself changes no data.
 */
#include "features/super_admin/tenants/presentation/tenant_card.h"

#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/tenants/domain/tenant_list_rules.h"
#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "features/super_admin/workspace/presentation/kit/console_share_bar.h"
#include "features/super_admin/workspace/presentation/kit/console_status_colors.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QBoxLayout>
#include <QFrame>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace palette = console_palette;

// Gives the sections their tinted background. The colours are fixed when the strip is made, and
// without a border argument an invalid colour is passed on. The strip has no parent until a layout
// takes it in.
QFrame* cardStrip(const QString& name, const QColor& fill, const QColor& border = {})
{
    auto* strip = new TintBox(TintBox::Tint{fill, border});
    strip->setObjectName(name);
    return strip;
}

// Keeps the yearly and the calculated amount in the same format, whatever currency each comes in.
QString cardAmountText(Money amount, SaleCurrency currency)
{
    return currency_amounts::amountText(amount, currency, 0);
}

} // namespace

// The model is read only while the card is being built; what is needed later, the id and the
// callbacks, is copied. The moment comes from the caller, so that cards of one drawing judge their
// due dates against the same time.
TenantCard::TenantCard(const TenantAdminModel& tenant, const QDateTime& now, Actions actions,
                       QWidget* parent)
    : QWidget(parent)
    , m_tenantId(tenant.id)
{
    setObjectName(u"tenantCard"_s);
    // The sections differ from company to company, but the height does not. A section added or
    // enlarged has to fit into kHeight with the warning and the owner strip both present.
    setFixedHeight(kHeight);
    const VelmoraTokens& tokens = velmoraTokens(this);
    const bool whiteLabel = tenant.serviceType == ServiceType::WhiteLabel;
    const QColor purple = QColor::fromRgba(palette::kPurple);

    auto* card = new TappableSurface(16, 18);
    // A card without an open callback stays a plain surface and does not react to presses.
    if (actions.open)
        connect(card, &TappableSurface::tapped, this, actions.open);
    else
        card->setTappable(false);
    card->setObjectName(u"tenantCardSurface"_s);
    // Names the company as well as the action, since a screen reader would otherwise meet many
    // cards with the same action text.
    card->setAccessibleName(tenant.name + u" · Yönetim Şirketini İncele"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(9);

    // 1. The quota warning, closed without waiting for the answer.
    if (tenant.hasQuotaWarning) {
        // The strip follows the model's own flag, while the quota bar further down follows the
        // computed ratio, so one can be shown without the other.
        const QColor red = QColor::fromRgba(palette::kRed);
        auto* strip = cardStrip(u"tenantQuotaWarning"_s, withOpacity(red, 0.12));
        auto* row = new QHBoxLayout(strip);
        row->setContentsMargins(10, 4, 4, 4);
        row->addWidget(consoleIcon(u"warning"_s, red, 16));
        row->addWidget(
            makeTokenLabel(u"Bağımsız bölüm limiti aşıldı"_s,
                           {.size = 12, .weight = QFont::Bold, .ink = console_palette::ink(red)}),
            1);
        auto* close = new QToolButton;
        close->setObjectName(u"tenantQuotaDismiss"_s);
        close->setAccessibleName(u"Uyarıyı kapat"_s);
        close->setAutoRaise(true);
        close->setText(u"✕"_s);
        close->setCursor(Qt::PointingHandCursor);
        // The callback is copied into the handler because actions ends with the constructor, and
        // an empty one is skipped. The press does not hide the strip; it goes away when a card is
        // built from a model without the flag.
        connect(close, &QToolButton::clicked, this, [dismiss = actions.dismissQuotaWarning] {
            if (dismiss)
                dismiss();
        });
        row->addWidget(close);
        layout->addWidget(strip);
    }

    // 2. Header.
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    // The tile takes a function of the theme instead of a fixed colour, because a SaaS tile uses
    // the theme's accent. A white-label tile is the same purple in every theme.
    auto* tile = new TintBox(
        [whiteLabel, purple](const VelmoraTokens& theme) {
            return TintBox::Tint{withOpacity(whiteLabel ? purple : theme.accent, 0.14)};
        },
        10);
    tile->setObjectName(u"tenantCardTile"_s);
    tile->setFixedSize(40, 40);
    auto* tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    // White-label companies share one symbol; for the others it depends on the tenant type.
    tileLayout->addWidget(
        makeTokenLabel(whiteLabel ? u"🎨"_s : console_labels::emoji(tenant.tenantType),
                       {.role = TokenLabel::Role::Primary, .size = 20}),
        0, Qt::AlignCenter);
    header->addWidget(tile);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    // The company's own texts are one line of whatever width the card leaves them, cut with an
    // ellipsis (their whole text for screen readers).
    names->addWidget(makeElidedLabel(tenant.name, {.role = TokenLabel::Role::Primary,
                                                   .size = 15,
                                                   .weight = QFont::Bold,
                                                   .name = u"tenantCardName"_s}));
    auto* tagRow = new QHBoxLayout;
    tagRow->setSpacing(6);
    tagRow->addWidget(makeTokenLabel(
        whiteLabel ? u"White-Label"_s : u"SaaS Bulut"_s,
        {.size = 11,
         .weight = QFont::Bold,
         .name = u"tenantCardKind"_s,
         .ink = console_palette::ink(whiteLabel ? purple : QColor::fromRgba(palette::kBlue))}));
    // The custom domain is shown if there is one, else the label of the tenant type. Only a
    // missing value falls back; a domain that is set is shown as it stands. The stretch gives this
    // label the width the service name leaves.
    tagRow->addWidget(
        makeElidedLabel(
            tenant.customDomain.value_or(console_labels::label(tenant.tenantType)),
            {.role = TokenLabel::Role::Muted, .size = 11, .name = u"tenantCardDomain"_s}),
        1);
    names->addLayout(tagRow);
    header->addLayout(names, 1);
    // The chip in the header tells the access status, the one in the footer the payment status.
    // They are separate fields and can differ, so neither replaces the other.
    auto* access = new StatusChip(console_labels::label(tenant.accessStatus),
                                  console_status_colors::of(tenant.accessStatus));
    access->setObjectName(u"tenantCardAccess"_s);
    header->addWidget(access, 0, Qt::AlignTop);
    layout->addLayout(header);

    // 3. Dates.
    auto* dates = cardStrip(u"tenantCardDates"_s, withOpacity(tokens.glassBorder, 0.35));
    auto* datesRow = new QHBoxLayout(dates);
    datesRow->setContentsMargins(10, 6, 10, 6);
    datesRow->addWidget(consoleIcon(u"calendar_today"_s, tokens.textMuted, 14));
    datesRow->addWidget(makeTokenLabel(u"Kayıt: "_s + console_labels::startDay(tenant),
                                       {.role = TokenLabel::Role::Secondary, .size = 12}));
    datesRow->addStretch();
    // Tone and text are worked out from the same tenant and moment, so the colour and the words
    // describe the same state of the renewal.
    const auto tone = tenant_list_rules::renewalTone(tenant, now);
    // Any tone other than overdue or due soon ends up green, which would include a tone added
    // later.
    const QColor renewalColor =
        QColor::fromRgba(tone == tenant_list_rules::RenewalTone::Overdue   ? palette::kRed
                         : tone == tenant_list_rules::RenewalTone::DueSoon ? palette::kAmber
                                                                           : palette::kGreen);
    auto* timer = consoleIcon(u"timer"_s, renewalColor, 14);
    timer->setObjectName(u"tenantCardRenewalIcon"_s);
    datesRow->addWidget(timer);
    // The icon uses the colour as it is, while the text gets it through console_palette::ink(), as
    // the other coloured texts on the card do.
    datesRow->addWidget(makeTokenLabel(tenant_list_rules::renewalText(tenant, now),
                                       {.size = 12,
                                        .weight = QFont::Bold,
                                        .name = u"tenantCardRenewal"_s,
                                        .ink = console_palette::ink(renewalColor)}));
    layout->addWidget(dates);

    // 4. Price.
    auto* price = cardStrip(u"tenantCardPrice"_s, withOpacity(tokens.glassBorder, 0.25));
    auto* priceLayout = new QVBoxLayout(price);
    priceLayout->setContentsMargins(10, 8, 10, 8);
    priceLayout->setSpacing(6);
    auto* priceRow = new QHBoxLayout;
    // A white-label company shows the total of its setup, a SaaS company its used and allowed
    // units with a bar. The white-label strip is therefore shorter; the stretch above the footer
    // takes up the difference.
    if (whiteLabel) {
        priceRow->addWidget(makeTokenLabel(u"Proje Kurulumu:"_s,
                                           {.role = TokenLabel::Role::Secondary, .size = 12}));
        priceRow->addStretch();
        priceRow->addWidget(
            makeTokenLabel(tenant.formatSetupTotal(0), {.size = 13,
                                                        .weight = QFont::Bold,
                                                        .name = u"tenantCardSetup"_s,
                                                        .ink = console_palette::ink(purple)}));
        priceLayout->addLayout(priceRow);
    } else {
        priceRow->addWidget(makeTokenLabel(u"Bağımsız Bölüm Kotası:"_s,
                                           {.role = TokenLabel::Role::Secondary, .size = 12}));
        priceRow->addStretch();
        // With 45 units used out of 60 the text reads 45 / 60 Daire. The raw numbers are shown, so
        // usage above the quota stays visible as such, for instance 63 / 60.
        priceRow->addWidget(makeTokenLabel(QString::number(tenant.usedUnits) + u" / "_s
                                               + QString::number(tenant.unitQuota) + u" Daire"_s,
                                           {.role = TokenLabel::Role::Primary,
                                            .size = 13,
                                            .weight = QFont::Bold,
                                            .name = u"tenantCardQuota"_s}));
        priceLayout->addLayout(priceRow);
        const double ratio = tenant_list_rules::quotaRatio(tenant);
        auto* bar = new ConsoleShareBar(6);
        bar->setObjectName(u"tenantCardQuotaBar"_s);
        // Tested from the top down: 0.79 is green, 0.8 is orange and 1.0 is red. With the two
        // tests swapped, a full quota would match the 0.8 test first and never turn red.
        bar->setShare(ratio, QColor::fromRgba(ratio >= 1.0   ? palette::kRed
                                              : ratio >= 0.8 ? palette::kOrange
                                                             : palette::kGreen));
        priceLayout->addWidget(bar);
    }
    layout->addWidget(price);

    // 5. Owner: that a temporary password is outstanding, never the password.
    if (tenant.owner) {
        // A reference into the model, used only while the card is being built. A company without
        // an owner gets no strip at all.
        const OwnerSummaryModel& owner = *tenant.owner;
        QString state;
        QColor color;
        // Picks one of three states, and the order matters: an outstanding password wins over the
        // flags tested next. The last branch is left with an owner whose password is not
        // outstanding, not changed and still marked as to be changed.
        if (tenant_list_rules::ownerPasswordOutstanding(owner)) {
            state = u"İlk giriş bekleniyor"_s;
            // The day is added only if the time of issue is known. It is turned into local time
            // first, as this can move the day: 22:30 UTC on 4 March is 5 March at UTC+3.
            if (owner.temporaryPasswordIssuedAt)
                state += u" · "_s + formatDay(owner.temporaryPasswordIssuedAt->toLocalTime());
            color = QColor::fromRgba(palette::kAmber);
        } else if (owner.isPasswordChanged || !owner.mustChangePassword) {
            state = u"Şifre değiştirildi"_s;
            color = QColor::fromRgba(palette::kGreen);
        } else {
            // The colour stays unset here. A default QColor is invalid, and the code below reads
            // that as neutral: no fill, the plain glass border, an accent key icon and secondary
            // text.
            state = u"Oluşturulmadı"_s;
        }
        // Fill and border are two strengths of the state's colour, 0.08 and 0.45, so the frame
        // stands out more than the area behind the text.
        auto* strip =
            cardStrip(u"tenantCardOwner"_s,
                      color.isValid() ? withOpacity(color, 0.08) : QColor(Qt::transparent),
                      color.isValid() ? withOpacity(color, 0.45) : tokens.glassBorder);
        auto* ownerLayout = new QVBoxLayout(strip);
        ownerLayout->setContentsMargins(10, 6, 10, 6);
        ownerLayout->setSpacing(2);
        auto* emailRow = new QHBoxLayout;
        emailRow->addWidget(consoleIcon(u"key"_s, color.isValid() ? color : tokens.accent, 14));
        emailRow->addWidget(makeElidedLabel(owner.email, {.role = TokenLabel::Role::Primary,
                                                          .size = 12,
                                                          .weight = QFont::DemiBold,
                                                          .name = u"tenantCardOwnerEmail"_s}),
                            1);
        ownerLayout->addLayout(emailRow);
        // Two calls, because a coloured state passes an ink and the neutral one a text role. Both
        // give the label the same object name, so it is found the same way in either state.
        TokenLabel* stateLabel =
            color.isValid()
                ? makeTokenLabel(u"Geçici Şifre: "_s + state, {.size = 11,
                                                               .weight = QFont::DemiBold,
                                                               .name = u"tenantCardOwnerPassword"_s,
                                                               .ink = console_palette::ink(color)})
                : makeTokenLabel(u"Geçici Şifre: "_s + state,
                                 {.role = TokenLabel::Role::Secondary,
                                  .size = 11,
                                  .weight = QFont::DemiBold,
                                  .name = u"tenantCardOwnerPassword"_s});
        ownerLayout->addWidget(stateLabel);
        layout->addWidget(strip);
    }

    // 6. Renewal and amount.
    auto* renewal = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    // The same date field means yearly maintenance for a white-label company and the next due date
    // for a SaaS company, so only the caption changes with the service type.
    left->addWidget(
        makeTokenLabel(whiteLabel ? u"Yıllık Bakım Vadesi"_s : u"Sonraki Vade / Hakediş"_s,
                       {.role = TokenLabel::Role::Muted, .size = 11}));
    left->addWidget(
        makeTokenLabel(console_labels::nextRenewal(tenant), {.role = TokenLabel::Role::Primary,
                                                             .size = 13,
                                                             .weight = QFont::Bold,
                                                             .name = u"tenantCardNextRenewal"_s}));
    renewal->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(makeTokenLabel(whiteLabel ? u"Yıllık Tutar"_s : u"Hesaplanan Tutar"_s,
                                    {.role = TokenLabel::Role::Muted, .size = 11}),
                     0, Qt::AlignRight);
    QString amount;
    if (whiteLabel) {
        // The currency in the white-label configuration comes first, and the one on the tenant
        // itself serves when there is no configuration. The amount is read from the tenant in both
        // cases.
        const SaleCurrency currency = tenant.whiteLabelConfig
                                          ? tenant.whiteLabelConfig->annualMaintenanceFeeCurrency
                                          : tenant.annualMaintenanceFeeCurrency;
        amount = cardAmountText(tenant.annualMaintenanceFeeTl, currency) + u" / yıl"_s;
    } else {
        // The total is shown in the currency of the unit price, whatever the field's name
        // suggests. A yearly cycle ends in "/ yıl"; any other value of the cycle counts as monthly
        // and ends in "/ ay".
        amount = cardAmountText(tenant.calculatedTotalTl, tenant.unitPriceCurrency) + u" / "_s
                 + (tenant.billingCycle == BillingCycle::Yearly ? u"yıl"_s : u"ay"_s);
    }
    // White-label amounts carry the purple used for the service name above, SaaS amounts the
    // theme's accent. As with the owner's state, one takes an ink and the other a role, which is
    // why there are two calls.
    auto* amountLabel = whiteLabel ? makeTokenLabel(amount, {.size = 14,
                                                             .weight = QFont::Black,
                                                             .name = u"tenantCardAmount"_s,
                                                             .ink = console_palette::ink(purple)})
                                   : makeTokenLabel(amount, {.role = TokenLabel::Role::Accent,
                                                             .size = 14,
                                                             .weight = QFont::Black,
                                                             .name = u"tenantCardAmount"_s});
    right->addWidget(amountLabel, 0, Qt::AlignRight);
    renewal->addLayout(right);
    layout->addLayout(renewal);
    // Takes up the height the sections above leave over, which keeps the footer at the bottom edge
    // and level across the cards of a row.
    layout->addStretch();

    // 7. Footer.
    auto* footer = new QHBoxLayout;
    auto* payment = new StatusChip(console_labels::label(tenant.paymentStatus),
                                   console_status_colors::of(tenant.paymentStatus));
    payment->setObjectName(u"tenantCardPayment"_s);
    footer->addWidget(payment);
    footer->addStretch();
    // Only a caption: no handler is attached to it or to the arrow, as the tap is connected on the
    // surface that holds the whole card.
    footer->addWidget(
        makeTokenLabel(u"Yönetim Şirketini İncele"_s,
                       {.role = TokenLabel::Role::Accent, .size = 12, .weight = QFont::Bold}));
    footer->addWidget(consoleIcon(u"arrow_forward"_s, tokens.accent, 16));
    layout->addLayout(footer);

    card->setContent(body);
}

} // namespace velmora

#include "moc_tenant_card.cpp"
