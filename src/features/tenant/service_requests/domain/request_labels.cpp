/*
 * Holds the wire values of a request's status, priority and category in fixed tables, and answers
 * label, tone and drop-down questions from them. Labels and tones are looked up by wire value and
 * have a fallback for unknown ones, so a value missing from a table still shows. The drop-down
 * lists are read from the same tables, so a new row appears in both at once.
 */
#include "features/tenant/service_requests/domain/request_labels.h"

#include "shared/format/wire_labels.h"

#include <array>

namespace velmora::request_labels {

namespace {

struct ToneLabel {
    QStringView wire;
    QStringView label;
    StatusTone tone;
};

constexpr std::array kRequestStatusLabels{
    ToneLabel{u"OPEN", u"Açık", StatusTone::warning},
    ToneLabel{u"IN_PROGRESS", u"İşlemde", StatusTone::neutral},
    ToneLabel{u"RESOLVED", u"Çözüldü", StatusTone::positive},
    ToneLabel{u"CLOSED", u"Kapatıldı", StatusTone::positive},
    ToneLabel{u"REJECTED", u"Reddedildi", StatusTone::danger},
};

constexpr std::array kRequestPriorityLabels{
    ToneLabel{u"LOW", u"Düşük", StatusTone::neutral},
    ToneLabel{u"NORMAL", u"Normal", StatusTone::neutral},
    ToneLabel{u"HIGH", u"Yüksek", StatusTone::warning},
    ToneLabel{u"URGENT", u"Acil", StatusTone::danger},
};

// The order of the rows is the order `requestCategories` returns; the same holds for the
// priorities above. Categories have no tone, so they use the plain label type.
constexpr std::array kRequestCategoryLabels{
    WireLabel{u"FAULT", u"Arıza"},
    WireLabel{u"CLEANING", u"Temizlik"},
    WireLabel{u"SECURITY", u"Güvenlik"},
    WireLabel{u"NOISE", u"Gürültü"},
    WireLabel{u"BILLING", u"Aidat / fatura"},
    WireLabel{u"SUGGESTION", u"Öneri"},
    WireLabel{u"OTHER", u"Diğer"},
};

template <typename Table> StatusTone requestToneIn(const Table& table, const QString& wire)
{
    // An unknown wire value has no entry, so the null check gives it the neutral tone: "LATER" as
    // a priority reads neutral.
    const auto* entry = wire_labels::entryFor(table, wire);
    return entry ? entry->tone : StatusTone::neutral;
}

template <typename Table> QStringList requestWiresOf(const Table& table)
{
    QStringList wires;
    for (const auto& entry : table)
        wires.append(entry.wire.toString());
    return wires;
}

} // namespace

StatusTone requestTone(const QString& status)
{
    return requestToneIn(kRequestStatusLabels, status);
}

QString requestStatusLabel(const QString& status)
{
    return wire_labels::labelOrValue(kRequestStatusLabels, status);
}

QString requestPriorityLabel(const QString& priority)
{
    return wire_labels::labelOrValue(kRequestPriorityLabels, priority);
}

StatusTone requestPriorityTone(const QString& priority)
{
    return requestToneIn(kRequestPriorityLabels, priority);
}

QString requestCategoryLabel(const QString& category)
{
    return wire_labels::labelOrValue(kRequestCategoryLabels, category);
}

QStringList requestCategories()
{
    return requestWiresOf(kRequestCategoryLabels);
}

QStringList requestPriorities()
{
    return requestWiresOf(kRequestPriorityLabels);
}

} // namespace velmora::request_labels
