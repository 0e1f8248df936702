/*
 * Translates the fixed code words of dues records into Turkish wording through constant tables.
 * Each table is reached in two ways: as a whole, for listing the choices, and by a single value,
 * for naming one. Charge bases are split over an offered and a withdrawn table, which the lookup
 * by value joins again.
 */
#include "features/tenant/dues/domain/dues_labels.h"

#include <array>

namespace velmora {

namespace {

// The size is deduced from the rows, so a row added here reaches both the list and the lookup
// without another change.
constexpr std::array kChargeTypes{
    WireLabel{u"PERIODIC_DUE", u"Aidat"},
    WireLabel{u"SPECIAL_ASSESSMENT", u"Ek / özel gider payı"},
    WireLabel{u"ADJUSTMENT", u"Düzeltme"},
    WireLabel{u"OPENING_DEBT", u"Devir borcu"},
};

constexpr std::array kChargeBases{
    WireLabel{u"TOTAL_BY_EQUAL", u"Toplam tutarı eşit paylaştır"},
    WireLabel{u"CUSTOM", u"Daire daire elle belirle"},
    WireLabel{u"TOTAL_BY_GROSS_M2", u"Toplam tutarı m² oranına göre paylaştır"},
    WireLabel{u"DUES_PLAN", u"Aidat grubuna göre"},
};

// Kept apart from kChargeBases so that a form listing chargeBasisLabels() does not offer these,
// while chargeBasisLabel() can still name them.
constexpr std::array kWithdrawnChargeBases{
    WireLabel{u"FIXED_PER_UNIT", u"Her bölüme sabit tutar (kaldırıldı)"},
    WireLabel{u"PER_GROSS_M2", u"m² birim fiyatı (kaldırıldı)"},
    WireLabel{u"TOTAL_BY_LAND_SHARE", u"Arsa payına göre paylaştır (kaldırıldı)"},
};

constexpr std::array kAudiences{
    WireLabel{u"ALL_UNITS", u"Tüm bağımsız bölümler"},
    WireLabel{u"OCCUPIED_ONLY", u"Yalnız oturanı olan bölümler"},
    WireLabel{u"OWNED_ONLY", u"Ev sahibi kaydı bulunan bölümler"},
};

constexpr std::array kPaymentStatuses{
    WireLabel{u"PENDING_RECEIPT", u"Dekont bekleniyor"},
    WireLabel{u"PENDING_REVIEW", u"İnceleme bekliyor"},
    WireLabel{u"APPROVED", u"Onaylandı"},
    WireLabel{u"REJECTED", u"Reddedildi"},
    WireLabel{u"REVERSED", u"İptal edildi"},
};

constexpr std::array kPaymentMethods{
    WireLabel{u"BANK_TRANSFER_FAST", u"Havale / FAST"},
    WireLabel{u"CASH", u"Nakit"},
    WireLabel{u"MANUAL_BANK", u"Banka (elle kayıt)"},
    WireLabel{u"IYZICO", u"Kredi kartı (Iyzico)"},
    WireLabel{u"PAYTR", u"Kredi kartı (PayTR)"},
};

} // namespace

using wire_labels::labelOrValue;

std::span<const WireLabel> chargeTypeLabels()
{
    // The span points into a constant with static storage, so callers may keep it as long as the
    // program runs.
    return kChargeTypes;
}

std::span<const WireLabel> chargeBasisLabels()
{
    return kChargeBases;
}

std::span<const WireLabel> withdrawnChargeBasisLabels()
{
    return kWithdrawnChargeBases;
}

std::span<const WireLabel> audienceLabels()
{
    return kAudiences;
}

std::span<const WireLabel> paymentStatusLabels()
{
    return kPaymentStatuses;
}

std::span<const WireLabel> paymentMethodLabels()
{
    return kPaymentMethods;
}

QString chargeTypeLabel(QStringView chargeType)
{
    return labelOrValue(kChargeTypes, chargeType);
}

QString chargeBasisLabel(QStringView basis)
{
    // FIXED_PER_UNIT misses here and is found among the withdrawn bases; a value in neither table
    // comes back unchanged from the second lookup.
    if (auto current = wire_labels::find(kChargeBases, basis))
        return *current;
    return labelOrValue(kWithdrawnChargeBases, basis);
}

QString audienceLabel(QStringView audience)
{
    return labelOrValue(kAudiences, audience);
}

QString paymentStatusLabel(QStringView status)
{
    return labelOrValue(kPaymentStatuses, status);
}

QString paymentMethodLabel(QStringView method)
{
    return labelOrValue(kPaymentMethods, method);
}

bool basisIsPerUnitEditable(QStringView basis)
{
    // Must stay spelled as in kChargeBases, since the match is exact: "custom" in lower case gives
    // false.
    return basis == u"CUSTOM";
}

bool basisNeedsNoAmount(QStringView basis)
{
    return basis == u"DUES_PLAN";
}

} // namespace velmora
