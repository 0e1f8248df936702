#pragma once

#include <optional>
#include <QDateTime>
#include <QString>

namespace velmora {

// Which requests to list; every key left unset is left out of the query except `onlyOpen`.
struct RequestListFilter {
    std::optional<QString> unitId;
    std::optional<QString> status;
    bool onlyOpen = false;
};

// An announcement as the announcement form hands it over; texts as typed.
struct AnnouncementDraft {
    std::optional<QString> propertyId; // none addresses every property
    QString title;
    QString body;
    QString category;
    bool isPinned = false;
    QDateTime publishedAt;
    std::optional<QDateTime> expiresAt;
};

} // namespace velmora
