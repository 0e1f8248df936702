/*
 * Gives each payment and access state its colour, with one overload of `of()` per status type. The
 * colours are fixed palette values and do not change with the theme; both overloads go through
 * `colorOf()`.
 */
#include "features/super_admin/workspace/presentation/kit/console_status_colors.h"

#include "features/super_admin/workspace/presentation/kit/console_palette.h"

namespace velmora::console_status_colors {

namespace {

QColor colorOf(QRgb argb)
{
    return QColor::fromRgba(argb);
}

} // namespace

QColor of(TenantPaymentStatus status)
{
    switch (status.value()) {
    case TenantPaymentStatus::Paid:
        return colorOf(console_palette::kGreen);
    case TenantPaymentStatus::Pending:
        return colorOf(console_palette::kAmber);
    case TenantPaymentStatus::Overdue:
        return colorOf(console_palette::kRed);
    }
    // A value that matches no case looks paid, whereas the access overload below falls back to the
    // amber of a pending payment.
    return colorOf(console_palette::kGreen);
}

QColor of(TenantAccessStatus status)
{
    switch (status.value()) {
    case TenantAccessStatus::PaymentPending:
        return colorOf(console_palette::kAmber);
    case TenantAccessStatus::Active:
        return colorOf(console_palette::kGreen);
    case TenantAccessStatus::PaymentOverdue:
        return colorOf(console_palette::kRed);
    // Orange keeps a manual suspension distinct from the red of an overdue payment.
    case TenantAccessStatus::ManuallySuspended:
        return colorOf(console_palette::kOrange);
    }
    return colorOf(console_palette::kAmber);
}

} // namespace velmora::console_status_colors
