/*
 * Builds the card that shows what a white-label company pays for: its identity, the setup modules,
 * the yearly and monthly fees, the ledger of each fee item and the installment plans. The
 * constructor reads the company record once and passes one shared rows layout to five methods,
 * which append to it in turn, so the order of the calls is the order on screen. Amounts owed and
 * paid are shown as the record gives them, not worked out here. The card takes no payment itself:
 * its buttons emit paymentRequested with a preset naming the fee item, its currency and, where it
 * applies, the installment.
 */
#include "features/super_admin/tenants/presentation/white_label_fee_card.h"

#include "features/super_admin/tenants/data/currency_amounts.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QBoxLayout>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Asks for 2 where the module prices in addModules() ask for 0, so fees, ledgers and installments
// share this one format and the module list keeps its own.
QString feeCardAmount(Money amount, SaleCurrency currency)
{
    return currency_amounts::amountText(amount, currency, 2);
}

// A module line: the label at the left and the price at the right, dimmed when not included.
void feeCardServiceRow(QBoxLayout* rows, const QString& label, const QString& value, bool included,
                       const QString& name)
{
    const auto role = included ? TokenLabel::Role::Primary : TokenLabel::Role::Muted;
    auto* shown =
        makeTokenLabel(value, {.role = role, .size = 12, .weight = QFont::Bold, .name = name});
    console_card::row(rows, makeTokenLabel(label, {.role = role, .size = 12, .wrap = true}), shown);
}

// The button comes back without a parent and belongs to the card once it is added to one of its
// layouts. That is also why the callbacks may capture the card: the button goes when the card
// goes.
ActionButton* feeCardButton(const QString& text, const QString& icon, const QString& name,
                            ActionButton::Look look, std::function<void()> pressed)
{
    auto* button = new ActionButton(text, std::move(pressed));
    button->setObjectName(name);
    button->setIconName(icon);
    button->setLook(look);
    return button;
}

} // namespace

// The record is read only during construction. Whatever a button needs later has to be copied into
// its callback, because the reference may be gone by the time it is pressed.
WhiteLabelFeeCard::WhiteLabelFeeCard(const TenantAdminModel& tenant, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"whiteLabelFeeCard"_s);
    // A company without a configuration counts as unpaid, so its badge is the orange one.
    const bool setupPaid = tenant.whiteLabelConfig && tenant.whiteLabelConfig->setupFeePaid;
    // Filled in by console_card::card() below with the layout inside the card's surface; the add
    // methods can run only after that call.
    QBoxLayout* rows = nullptr;
    auto* surface = console_card::card(
        u"whiteLabelFeeSurface"_s, u"palette"_s, QColor::fromRgba(console_card::kPurple),
        u"White-Label Proje & Ekosistem"_s, rows,
        console_card::badge(
            setupPaid ? u"Kurulum Ödendi"_s : u"Kurulum Bekliyor"_s,
            QColor::fromRgba(setupPaid ? console_card::kGreen : console_card::kOrange),
            u"wlSetupBadge"_s));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface);
    // Each method appends at the end of the same layout, so moving a call moves its section. The
    // last two add nothing, not even a divider, when their list is empty.
    addIdentity(rows, tenant);
    addModules(rows, tenant);
    addYearlyAndMonthly(rows, tenant);
    addLedgers(rows, tenant);
    addPlans(rows, tenant);
}

// Each of the three values is looked up in the configuration first and then on the company record
// itself. A value found in neither place gets no row at all.
void WhiteLabelFeeCard::addIdentity(QBoxLayout* rows, const TenantAdminModel& tenant)
{
    const auto& config = tenant.whiteLabelConfig;
    const auto pick = [](const std::optional<QString>& own, const std::optional<QString>& other) {
        // Decides by presence, not by content: a value present in the configuration wins over the
        // company's own. The result is a copy, so the temporary made for a company without a
        // configuration is not referred to afterwards.
        return own ? own : other;
    };
    const std::optional<QString> brand =
        pick(config ? config->customBrandName : std::nullopt, tenant.customBrandName);
    const std::optional<QString> domain =
        pick(config ? config->customDomain : std::nullopt, tenant.customDomain);
    const std::optional<QString> colour =
        pick(config ? config->customPrimaryColor : std::nullopt, tenant.customPrimaryColor);
    const auto line = [rows](const QString& label, const QString& value, bool bold,
                             const QString& name) {
        console_card::row(
            rows,
            makeTokenLabel(label, {.role = TokenLabel::Role::Muted, .size = 13, .wrap = true}),
            makeTokenLabel(value, {.role = TokenLabel::Role::Primary,
                                   .size = 13,
                                   .weight = bold ? QFont::Bold : QFont::Normal,
                                   .wrap = true,
                                   .name = name}));
    };
    // Only the brand name is bold; the domain and the colour use the normal weight.
    if (brand)
        line(u"Marka Adı"_s, *brand, true, u"wlBrandName"_s);
    if (domain)
        line(u"Özel Alan Adı"_s, *domain, false, u"wlDomain"_s);
    if (colour)
        line(u"Birincil Marka Rengi"_s, *colour, false, u"wlPrimaryColor"_s);
}

// Lists the two mandatory modules with a price in every case, the two apps with a price or as not
// included, and other services only when they cost something.
void WhiteLabelFeeCard::addModules(QBoxLayout* rows, const TenantAdminModel& tenant)
{
    rows->addWidget(makeTokenLabel(
        u"📦 Modüler Hizmet Dağılımı:"_s,
        {.role = TokenLabel::Role::Secondary, .size = 13, .weight = QFont::Bold, .wrap = true}));
    const auto& config = tenant.whiteLabelConfig;
    // Stands in for a missing configuration: the mandatory modules then show the model's default
    // fees in the default currency instead of staying blank.
    const WhiteLabelConfigModel defaults;
    const auto whole = [](Money amount, SaleCurrency currency) {
        return currency_amounts::amountText(amount, currency, 0);
    };
    feeCardServiceRow(rows, u"🌐 Özel Kurumsal Web Sitesi (Zorunlu)"_s,
                      config ? whole(config->websiteFeeTl, config->websiteFeeCurrency)
                             : whole(defaults.websiteFeeTl, SaleCurrency()),
                      true, u"wlModuleWebsite"_s);
    feeCardServiceRow(
        rows, u"🎨 Özel Markalı Program & DB Entegrasyonu (Zorunlu)"_s,
        config ? whole(config->brandingSoftwareFeeTl, config->brandingSoftwareFeeCurrency)
               : whole(defaults.brandingSoftwareFeeTl, SaleCurrency()),
        true, u"wlModuleBranding"_s);
    // False as well when there is no configuration, so the price below reads config only when it
    // exists. The desktop row relies on the same short circuit.
    const bool mobile = config && config->includeMobileApp;
    feeCardServiceRow(rows, u"📱 Mobil Uygulama (App Store & Play Store)"_s,
                      mobile ? whole(config->mobileAppFeeTl, config->mobileAppFeeCurrency)
                             : u"Dahil Değil"_s,
                      mobile, u"wlModuleMobile"_s);
    const bool desktop = config && config->includeDesktopApp;
    feeCardServiceRow(rows, u"💻 Masaüstü Windows Programı"_s,
                      desktop ? whole(config->desktopAppFeeTl, config->desktopAppFeeCurrency)
                              : u"Dahil Değil"_s,
                      desktop, u"wlModuleDesktop"_s);
    // The fee decides, not the description: a described service with a fee of zero gets no row,
    // while a fee without a description appears under the general label.
    if (config && config->otherServicesFeeTl > Money())
        feeCardServiceRow(
            rows,
            u"🧩 "_s
                + config->otherServicesDescription.value_or(u"Diğer Tek Seferlik Hizmetler"_s),
            whole(config->otherServicesFeeTl, config->otherServicesFeeCurrency), true,
            u"wlModuleOther"_s);
    rows->addWidget(console_card::divider());
    // The total comes from the company record and is not added up from the rows above, which may
    // be in different currencies. A change to the rows therefore does not change it.
    auto* total =
        makeTokenLabel(tenant.formatSetupTotal(2),
                       {.size = 15,
                        .weight = QFont::ExtraBold,
                        .name = u"wlSetupTotal"_s,
                        .ink = console_palette::ink(QColor::fromRgba(console_card::kPurple))});
    console_card::row(
        rows,
        makeTokenLabel(
            u"Toplam Proje & Kurulum Bedeli:"_s,
            {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::Bold, .wrap = true}),
        total);
}

// Shows two boxes of the same shape. The maintenance box has an amount and a paid or pending
// status; the monthly box also has a third state, for a company with no monthly fee.
void WhiteLabelFeeCard::addYearlyAndMonthly(QBoxLayout* rows, const TenantAdminModel& tenant)
{
    const auto& config = tenant.whiteLabelConfig;
    // Takes over the status label by adding it to its layout, so a label must be passed and must
    // not be used in a second box. The amount label is named after its box: wl_maintenance_box
    // gives wl_maintenance_boxAmount.
    const auto addBox = [rows](const QString& name, QRgb tint, const QString& caption,
                               TokenLabel* status, const QString& amount) {
        auto* frame = console_card::box(name, QColor::fromRgba(tint));
        auto* line = new QHBoxLayout(frame);
        line->setContentsMargins(12, 10, 12, 10);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        texts->addWidget(makeTokenLabel(
            caption,
            {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::Bold, .wrap = true}));
        texts->addWidget(status);
        // The texts take the spare width, which keeps the amount at the right edge at its own
        // size.
        line->addLayout(texts, 1);
        auto* value = makeTokenLabel(amount, {.role = TokenLabel::Role::Primary,
                                              .size = 14,
                                              .weight = QFont::ExtraBold,
                                              .name = name + u"Amount"_s});
        line->addWidget(value, 0, Qt::AlignVCenter);
        rows->addWidget(frame);
    };

    // No configuration reads as pending. The amount below is the company record's own in either
    // case; only its currency is taken from the configuration when there is one.
    const bool maintenancePaid = config && config->annualMaintenancePaid;
    addBox(u"wl_maintenance_box"_s, console_card::kGreen, u"🔄 Yıllık Sunucu, Domain & Bakım:"_s,
           makeTokenLabel(maintenancePaid ? u"✅ Bu yılın bakımı ödendi"_s
                                          : u"⏳ Bakım ödemesi bekleniyor"_s,
                          {.size = 12,
                           .weight = QFont::Bold,
                           .wrap = true,
                           .name = u"wlMaintenanceStatus"_s,
                           .ink = console_palette::ink(QColor::fromRgba(
                               maintenancePaid ? console_card::kGreen : console_card::kOrange))}),
           feeCardAmount(tenant.annualMaintenanceFeeTl, config
                                                            ? config->annualMaintenanceFeeCurrency
                                                            : tenant.annualMaintenanceFeeCurrency)
               + u" / yıl"_s);

    // Zero without a configuration. A monthly amount above zero therefore implies that config
    // exists, which is what lets the branch below read through it unchecked.
    const Money monthly = config ? config->monthlySubscriptionFeeTl : Money();
    TokenLabel* status = nullptr;
    // Stays as it is when no monthly fee is set: the box then shows "0.00 ₺ / ay" beside the muted
    // "Tanımlanmadı" text. With a fee, both the status and this text are replaced.
    QString amount = u"0.00 ₺ / ay"_s;
    if (monthly > Money()) {
        const bool paid = config->monthlySubscriptionPaid;
        status = makeTokenLabel(
            paid ? u"✅ Aylık dönem ödemesi tamamlandı (Tek seferlik borçlardan bağımsız)"_s
                 : u"⏳ Aylık abonelik ödemesi bekleniyor (Tek seferlik borçlara eklenmez)"_s,
            {.size = 12,
             .weight = QFont::Bold,
             .wrap = true,
             .name = u"wlMonthlyStatus"_s,
             .ink = console_palette::ink(
                 QColor::fromRgba(paid ? console_card::kGreen : console_card::kOrange))});
        amount = feeCardAmount(monthly, config->monthlySubscriptionFeeCurrency) + u" / ay"_s;
    } else {
        // Carries the same object name as the label in the other branch, so the status is found
        // under one name in both cases.
        status =
            makeTokenLabel(u"Tanımlanmadı (Standart SaaS veya kurulum borçlarından bağımsızdır)"_s,
                           {.role = TokenLabel::Role::Muted,
                            .size = 12,
                            .weight = QFont::Normal,
                            .wrap = true,
                            .name = u"wlMonthlyStatus"_s});
    }
    addBox(u"wl_monthly_subscription_box"_s, console_card::kBlue,
           u"📅 White-Label Aylık Abonelik / Kullanım Ücreti (Bağımsız):"_s, status, amount);
}

// Adds one box per fee item with its total, collected and remaining amounts, and the buttons that
// start a payment for it. Without ledgers the section is left out entirely, heading and divider
// included.
void WhiteLabelFeeCard::addLedgers(QBoxLayout* rows, const TenantAdminModel& tenant)
{
    if (tenant.feeItemLedgers.isEmpty())
        return;
    rows->addWidget(console_card::divider());
    auto* heading = new QHBoxLayout;
    heading->addWidget(
        makeTokenLabel(
            u"💳 Ücret Kalemleri, Kısmi Tahsilat & Kalan Bakiye Takibi:"_s,
            {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::Bold, .wrap = true}),
        1);
    // The overall remaining debt is kept per currency; with no entry the heading stands alone
    // instead of showing an empty figure.
    if (!tenant.oneTimeRemainingDebtByCurrency.isEmpty())
        heading->addWidget(
            makeTokenLabel(u"Genel Kalan (Tek Seferlik): "_s + tenant.formatOneTimeRemainingDebt(),
                           {.size = 12,
                            .weight = QFont::Bold,
                            .wrap = true,
                            .name = u"wl_one_time_remaining_debt_text"_s,
                            .ink = console_palette::ink(QColor::fromRgba(console_card::kAmber))}),
            0, Qt::AlignTop);
    rows->addLayout(heading);
    for (const FeeItemLedgerModel& ledger : tenant.feeItemLedgers) {
        // Copied because the callbacks below run long after the loop and the record are gone. It
        // also ends the object names in this box, which tells the rows apart as long as their
        // codes differ.
        const QString code = ledger.feeItemCode;
        auto* frame =
            console_card::box(u"fee_ledger_row_"_s + code, QColor::fromRgba(console_card::kPurple));
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(12, 10, 12, 10);
        auto* top = new QHBoxLayout;
        top->addWidget(
            makeTokenLabel(ledger.feeItemLabel
                               + (ledger.isRecurringMonthly ? u" (Aylık Bağımsız)"_s : QString()),
                           {.role = TokenLabel::Role::Primary,
                            .size = 13,
                            .weight = QFont::Bold,
                            .wrap = true}),
            1);
        // Drives both buttons and the colour of the remaining debt. With a total of 10000, 4000
        // collected and 6000 remaining, the row shows the debt in orange and can be collected;
        // with 0 remaining it is green and has no buttons.
        const bool owed = ledger.remainingAmount > Money();
        // Installments need all three: the item is not a monthly one, something is still owed, and
        // the payment rules count its code as one-time. A recurring item with 500 remaining thus
        // gets the collect button but not this one.
        if (!ledger.isRecurringMonthly && owed && manual_payment_rules::isOneTime(code))
            top->addWidget(feeCardButton(
                u"Taksitlendir"_s, u"calendar_month"_s, u"open_installment_btn_"_s + code,
                ActionButton::Look::Text, [this, code, currency = ledger.currency] {
                    // Differs from the collect preset below only in asking for the installment
                    // planner. The ledger's currency goes along in both, since each item may be
                    // owed in its own.
                    emit paymentRequested({.paymentType = code,
                                           .openInstallmentPlanner = true,
                                           .ledgerCurrency = currency});
                }));
        if (owed)
            top->addWidget(feeCardButton(
                u"Tahsil Et"_s, u"payments"_s, u"collect_fee_btn_"_s + code,
                ActionButton::Look::Outlined, [this, code, currency = ledger.currency] {
                    emit paymentRequested({.paymentType = code, .ledgerCurrency = currency});
                }));
        column->addLayout(top);
        // The wrap layout needs a widget of its own to sit in the column; it lets the three
        // figures move onto further lines when the card is narrow.
        auto* figures = new QWidget;
        auto* wrap = new WrapLayout(14);
        wrap->setContentsMargins(0, 0, 0, 0);
        figures->setLayout(wrap);
        wrap->addWidget(
            makeTokenLabel(u"Toplam: "_s + feeCardAmount(ledger.totalDebtAmount, ledger.currency),
                           {.role = TokenLabel::Role::Secondary, .size = 12, .wrap = true}));
        wrap->addWidget(
            makeTokenLabel(u"Tahsil Edilen: "_s + feeCardAmount(ledger.paidAmount, ledger.currency),
                           {.size = 12,
                            .weight = QFont::Bold,
                            .wrap = true,
                            .ink = console_palette::ink(QColor::fromRgba(console_card::kGreen))}));
        // Printed from the ledger's own remaining amount, not computed as total minus collected,
        // so it agrees with the test that decides the buttons.
        wrap->addWidget(makeTokenLabel(
            u"Kalan Borç: "_s + feeCardAmount(ledger.remainingAmount, ledger.currency),
            {.size = 12,
             .weight = QFont::Bold,
             .wrap = true,
             .name = u"fee_ledger_rest_"_s + code,
             .ink = console_palette::ink(
                 QColor::fromRgba(owed ? console_card::kOrange : console_card::kGreen))}));
        column->addWidget(figures);
        rows->addWidget(frame);
    }
}

// Adds one box per installment plan: a heading with its terms, a line of sums, then a line per
// installment with its status badge and, while something remains, a collect button. Without plans
// nothing is added.
void WhiteLabelFeeCard::addPlans(QBoxLayout* rows, const TenantAdminModel& tenant)
{
    if (tenant.installmentPlans.isEmpty())
        return;
    rows->addWidget(console_card::divider());
    rows->addWidget(makeTokenLabel(
        u"📅 Aktif Taksit Planları & Vade Takibi:"_s,
        {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::Bold, .wrap = true}));
    for (const InstallmentPlanModel& plan : tenant.installmentPlans) {
        // The id is optional in the model and is used here only to build object names; the payment
        // preset below carries the installment's id, not the plan's.
        const QString planId = plan.id.value_or(QString());
        // The installments have no currency read of their own here: the plan's currency is applied
        // to its sums, its installment lines and the payments requested from them.
        const SaleCurrency currency = plan.currency;
        auto* frame = console_card::box(u"installment_plan_card_"_s + planId,
                                        QColor::fromRgba(console_card::kPurple));
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(12, 10, 12, 10);
        column->setSpacing(6);
        auto* top = new QHBoxLayout;
        // The heading shows the fee item's code, where a ledger row shows its label. A plan of 6
        // installments reads as the code, then "6 Taksit", the interest method and the rate in
        // brackets.
        top->addWidget(makeTokenLabel(plan.feeItemCode + u" · "_s
                                          + QString::number(plan.installmentCount) + u" Taksit · "_s
                                          + console_labels::label(plan.interestMethod) + u" ("_s
                                          + console_labels::interestRate(plan.interestRatePercent)
                                          + u')',
                                      {.role = TokenLabel::Role::Primary,
                                       .size = 13,
                                       .weight = QFont::Bold,
                                       .wrap = true}),
                       1);
        // An exact, case-sensitive match. Any other status, known or not, is shown as an active
        // plan.
        const bool completed = plan.status == u"COMPLETED"_s;
        top->addWidget(console_card::badge(
            completed ? u"Tamamlandı"_s : u"Aktif Plan"_s,
            QColor::fromRgba(completed ? console_card::kGreen : console_card::kPurple),
            u"installment_plan_badge_"_s + planId));
        column->addLayout(top);
        column->addWidget(makeTokenLabel(
            u"Ana Para: "_s + feeCardAmount(plan.principalAmount, currency) + u" · Faiz: "_s
                + feeCardAmount(plan.totalInterestAmount, currency) + u" · Toplam Geri Ödeme: "_s
                + feeCardAmount(plan.totalRepaymentAmount, currency) + u" · Kalan: "_s
                + feeCardAmount(plan.remainingAmount, currency),
            {.role = TokenLabel::Role::Secondary, .size = 12, .wrap = true}));
        for (const InstallmentItemModel& item : plan.installments) {
            const QString itemId = item.id.value_or(QString());
            auto* line = new QHBoxLayout;
            // The paid figure keeps only the part before the first space, so "1500.00 ₺" becomes
            // "1500.00"; the currency still stands beside the installment's total and its
            // remaining amount on the same line.
            line->addWidget(
                makeTokenLabel(QString::number(item.installmentNo) + u". Taksit ("_s
                                   + console_labels::dueDay(item) + u"): "_s
                                   + feeCardAmount(item.totalAmount, currency) + u" (Ödenen: "_s
                                   + currency_amounts::amountText(item.paidAmount, currency)
                                         .section(u' ', 0, 0)
                                   + u" · Kalan: "_s + feeCardAmount(item.remainingAmount, currency)
                                   + u')',
                               {.role = TokenLabel::Role::Secondary,
                                .size = 12,
                                .weight = QFont::Normal,
                                .wrap = true,
                                .name = u"installment_line_"_s + itemId}),
                1);
            // Green for paid and blue for partly paid; every other status falls through to orange,
            // including one added to the enum later.
            const QRgb tone = item.status == InstallmentStatus::Paid ? console_card::kGreen
                              : item.status == InstallmentStatus::PartiallyPaid
                                  ? console_card::kBlue
                                  : console_card::kOrange;
            line->addWidget(console_card::badge(console_labels::label(item.status),
                                                QColor::fromRgba(tone),
                                                u"installment_badge_"_s + itemId),
                            0, Qt::AlignVCenter);
            // Depends on the amount still open and not on the status, so a partly paid installment
            // can still be collected: 1000 with 400 paid and 600 remaining keeps its button.
            if (item.remainingAmount > Money()) {
                const QString code = plan.feeItemCode;
                line->addWidget(
                    feeCardButton(u"Tahsil Et"_s, u"payments"_s, u"pay_installment_btn_"_s + itemId,
                                  ActionButton::Look::Text, [this, code, itemId, currency] {
                                      // Names the installment besides the fee item, which sets
                                      // this request apart from the ledger's collect button: that
                                      // one is for the item as a whole. The captured values are
                                      // copies, as the plan and the installment are loop
                                      // references.
                                      emit paymentRequested({.paymentType = code,
                                                             .installmentId = itemId,
                                                             .ledgerCurrency = currency});
                                  }));
            }
            column->addLayout(line);
        }
        rows->addWidget(frame);
    }
}

} // namespace velmora

#include "moc_white_label_fee_card.cpp"
