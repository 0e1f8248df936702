#pragma once

#include <optional>
#include <QDate>
#include <QString>

namespace velmora {

// A report to order. The key is made once per order the user means (per opened order dialog)
// and sent again with every retry, so the service queues it once.
struct ReportOrder {
    QString reportKind; // wire value
    QString fileFormat; // "PDF" or "XLSX"
    QDate startsOn;
    QDate endsOn;
    std::optional<QString> scopeId; // a unit or a property, as the kind asks
    QString idempotencyKey;
};

// The report identity as typed; the repository trims each text and sends blanks as null.
struct ReportBrandingDraft {
    QString legalName;
    QString email;
    QString phone;
    QString address;
};

} // namespace velmora
