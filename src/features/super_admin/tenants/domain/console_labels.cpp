/*
 * Turns the console's enums, dates, sizes and rates into the Turkish text its pages show. Each
 * enum has a constant table keyed by its wire value; label() looks the value up through
 * wire_labels, while emoji() and formula() read a further column through columnOf(). Dates are
 * moved to local time before the shared formatters see them. Nothing here keeps state, so the
 * functions can be called in any order.
 */
#include "features/super_admin/tenants/domain/console_labels.h"

#include "features/super_admin/tenants/data/installment_item_model.h"
#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "shared/format/date_formats.h"
#include "shared/format/shown_figure.h"
#include "shared/format/wire_labels.h"

#include <array>

namespace velmora::console_labels {

namespace {

// A label with the emoji shown before it.
struct EmojiLabel {
    // Must equal what the enum's wireValue() returns, since that text is the only key to the row.
    // The wire_labels helpers are used on this row type and on FormulaLabel as well as on
    // WireLabel.
    QStringView wire;
    QStringView label;
    QStringView emoji;
};

// A method's label with the sentence that states its total.
struct FormulaLabel {
    QStringView wire;
    QStringView label;
    QStringView formula;
};

// The array takes its type and size from the rows, so a row can be added without changing a count,
// but all rows of a table must be of one type.
constexpr std::array kTenantTypeLabels{
    EmojiLabel{u"MANAGEMENT_COMPANY", u"Profesyonel Yönetim Şirketi", u"🏢"},
    EmojiLabel{u"INDEPENDENT_SITE", u"Bağımsız Yönetici / Site", u"👤"},
    EmojiLabel{u"APARTMENT_BOARD", u"Apartman Yönetim Kurulu", u"🏢"},
};

constexpr std::array kServiceTypeLabels{
    EmojiLabel{u"SAAS", u"Velmora Bulut SaaS", u"🌐"},
    EmojiLabel{u"WHITE_LABEL", u"Özel Marka & White-Label", u"🎨"},
};

constexpr std::array kBillingCycleLabels{
    WireLabel{u"MONTHLY", u"Aylık Ödeme"},
    WireLabel{u"YEARLY", u"Yıllık Peşin (İndirimli)"},
};

// The same wire value can stand in several tables with different texts: MONTHLY is "Aylık" here,
// "Aylık Ödeme" as a billing cycle and a same-day rule as an interval. Each enum must therefore be
// looked up in its own table.
constexpr std::array kSubscriptionPlanLabels{
    WireLabel{u"DEMO", u"Demo (Deneme)"},
    WireLabel{u"MONTHLY", u"Aylık"},
    WireLabel{u"YEARLY", u"Yıllık"},
    WireLabel{u"LIFETIME", u"Ömürlük"},
};

constexpr std::array kPaymentStatusLabels{
    WireLabel{u"PAID", u"Ödendi"},
    WireLabel{u"PENDING", u"Bekliyor"},
    WireLabel{u"OVERDUE", u"Gecikmede"},
};

constexpr std::array kAccessStatusLabels{
    WireLabel{u"PAYMENT_PENDING", u"Ödeme bekleniyor"},
    WireLabel{u"ACTIVE", u"Aktif"},
    WireLabel{u"PAYMENT_OVERDUE", u"Ödeme gecikti"},
    WireLabel{u"MANUALLY_SUSPENDED", u"Manuel askıda"},
};

constexpr std::array kCurrencyLabels{
    WireLabel{u"TRY", u"TRY (₺)"},
    WireLabel{u"USD", u"USD ($)"},
    WireLabel{u"EUR", u"EUR (€)"},
};

// These sentences only describe the methods; nothing is calculated from them. For 1,000 over 12
// months at 2% a month, the simple method gives 1,000 × (1 + 0.02 × 12) = 1,240 and the compound
// one 1,000 × 1.02^12, about 1,268.24. A rate of 24% for the whole period also gives 1,240.
constexpr std::array kInterestMethodLabels{
    FormulaLabel{u"INTEREST_FREE", u"Faizsiz Taksitlendirme (Toplam = Ana Para)",
                 u"Faiz uygulanmaz; toplam geri ödeme ana paraya eşittir."},
    FormulaLabel{u"TOTAL_PERIOD_SIMPLE", u"Toplam Dönem Basit Faiz (Tüm Vade İçin Oran)",
                 u"Toplam Geri Ödeme = Ana Para × (1 + Toplam Dönem Faiz Oranı)"},
    FormulaLabel{u"MONTHLY_SIMPLE", u"Aylık Basit Faiz (Aylık Oran × Taksit/Ay Sayısı)",
                 u"Toplam Geri Ödeme = Ana Para × (1 + Aylık Faiz Oranı × Ay Sayısı)"},
    FormulaLabel{u"MONTHLY_COMPOUND", u"Aylık Bileşik Faiz ((1 + Aylık Oran)^Ay Sayısı)",
                 u"Toplam Geri Ödeme = Ana Para × (1 + Aylık Faiz Oranı)^Ay Sayısı"},
};

// A monthly plan and a 30-day one drift apart: from 10 January the first next falls on 10
// February, the second on 9 February.
constexpr std::array kIntervalLabels{
    WireLabel{u"MONTHLY", u"Aylık (Her Ay Aynı Gün)"},
    WireLabel{u"DAYS_15", u"15 Günde Bir"},
    WireLabel{u"DAYS_30", u"30 Günde Bir"},
    WireLabel{u"CUSTOM_DAYS", u"Özel Gün Aralığı"},
};

constexpr std::array kInstallmentStatusLabels{
    WireLabel{u"UNPAID", u"Ödenmedi"},
    WireLabel{u"PARTIALLY_PAID", u"Kısmen Ödendi"},
    WireLabel{u"PAID", u"Ödendi"},
    WireLabel{u"CANCELLED", u"İptal"},
};

// SETUP_DOCUMENT has a label like the rest, although WhiteLabelConfigModel::mediaIdFor() has no
// slot for it.
constexpr std::array kMediaCategoryLabels{
    EmojiLabel{u"LOGO", u"Logo", u"🖼️"},
    EmojiLabel{u"FAVICON", u"Favicon", u"🔖"},
    EmojiLabel{u"APP_ICON", u"Uygulama Simgesi", u"📱"},
    EmojiLabel{u"BANNER", u"Banner", u"🏳️"},
    EmojiLabel{u"BACKGROUND", u"Arka Plan", u"🌄"},
    EmojiLabel{u"FONT", u"Font", u"🔤"},
    EmojiLabel{u"CUSTOM_STYLE", u"Özel Stil Dosyası", u"🎨"},
    EmojiLabel{u"SETUP_DOCUMENT", u"Kurulum Belgesi", u"📄"},
};

// The text of `column` in the row for `wire`; none when the table has no such row.
template <typename Table, typename Column>
QString columnOf(const Table& table, QStringView wire, Column column)
{
    // entryFor() gives a pointer that is null without a match, so it is tested before use.
    // `column` is a pointer to a member, which lets one function serve both the emoji and the
    // formula column.
    if (const auto* entry = wire_labels::entryFor(table, wire))
        return (entry->*column).toString();
    return {};
}

} // namespace

QString label(TenantType type)
{
    return wire_labels::labelOrValue(kTenantTypeLabels, type.wireValue());
}

QString label(ServiceType type)
{
    return wire_labels::labelOrValue(kServiceTypeLabels, type.wireValue());
}

QString label(BillingCycle cycle)
{
    return wire_labels::labelOrValue(kBillingCycleLabels, cycle.wireValue());
}

QString label(SubscriptionPlan plan)
{
    return wire_labels::labelOrValue(kSubscriptionPlanLabels, plan.wireValue());
}

QString label(TenantPaymentStatus status)
{
    return wire_labels::labelOrValue(kPaymentStatusLabels, status.wireValue());
}

QString label(TenantAccessStatus status)
{
    return wire_labels::labelOrValue(kAccessStatusLabels, status.wireValue());
}

QString label(SaleCurrency currency)
{
    return wire_labels::labelOrValue(kCurrencyLabels, currency.wireValue());
}

QString label(InterestMethod method)
{
    return wire_labels::labelOrValue(kInterestMethodLabels, method.wireValue());
}

QString label(InstallmentInterval interval)
{
    return wire_labels::labelOrValue(kIntervalLabels, interval.wireValue());
}

QString label(InstallmentStatus status)
{
    return wire_labels::labelOrValue(kInstallmentStatusLabels, status.wireValue());
}

QString label(WhiteLabelMediaCategory category)
{
    return wire_labels::labelOrValue(kMediaCategoryLabels, category.wireValue());
}

QString emoji(TenantType type)
{
    // A value without a row gives an empty string, so the caller may have no emoji to show.
    return columnOf(kTenantTypeLabels, type.wireValue(), &EmojiLabel::emoji);
}

QString emoji(ServiceType type)
{
    return columnOf(kServiceTypeLabels, type.wireValue(), &EmojiLabel::emoji);
}

QString emoji(WhiteLabelMediaCategory category)
{
    return columnOf(kMediaCategoryLabels, category.wireValue(), &EmojiLabel::emoji);
}

QString formula(InterestMethod method)
{
    return columnOf(kInterestMethodLabels, method.wireValue(), &FormulaLabel::formula);
}

QString createdAt(const TenantAdminModel& tenant)
{
    // The local zone can change the day as well as the hour: 22:30 UTC on 31 December is shown as
    // 1 January, 01:30, at UTC+3.
    return formatLongDayTime(tenant.createdAt.toLocalTime());
}

QString startDay(const TenantAdminModel& tenant)
{
    // The start day is the day of creation, taken from the same moment as createdAt() but shown
    // without the time.
    return formatLongDay(tenant.createdAt.toLocalTime());
}

QString nextRenewal(const TenantAdminModel& tenant)
{
    // Without a period end there is no date to format, so the text says that the period will start
    // after the first payment.
    if (!tenant.currentPeriodEnd)
        return u"İlk ödeme sonrası başlayacak"_s;
    return formatLongDay(tenant.currentPeriodEnd->toLocalTime());
}

QString dueDay(const InstallmentItemModel& item)
{
    return formatDay(item.dueDate.toLocalTime());
}

QString mediaSize(qint64 bytes)
{
    // Dividing as double keeps the fraction: 1,536 bytes become 1.5, where whole numbers would
    // give 1.
    const double kilobytes = static_cast<double>(bytes) / 1024.0;
    // Sizes under 1,024 KB stay in KB, even tiny ones: 100 bytes show as "0.1 KB" and none as "0.0
    // KB".
    if (kilobytes < 1024.0)
        return QString::number(kilobytes, 'f', 1) + QStringLiteral(" KB");
    // 1,048,576 bytes are exactly 1,024 KB and show as "1.00 MB". MB is the largest unit, so 2 GB
    // reads "2048.00 MB". QString::number() writes a decimal point whatever the locale.
    return QString::number(kilobytes / 1024.0, 'f', 2) + QStringLiteral(" MB");
}

QString interestRate(double percent)
{
    // The sign goes in front, as Turkish writes it. The rate is not multiplied by 100 here, so 2.5
    // stands for two and a half percent.
    return QStringLiteral("%") + shownFigure(percent, kLargestShownPercent, 2);
}

} // namespace velmora::console_labels
