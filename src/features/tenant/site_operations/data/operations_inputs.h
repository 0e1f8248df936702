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

// A request's new status, with the resolution note as typed; a blank note is not sent.
struct RequestUpdate {
    QString status;
    std::optional<QString> resolutionNote;
};

// A message added to a request's conversation; an internal one is seen by staff only.
struct RequestMessageDraft {
    QString body;
    bool isInternal = false;
};

// A bank account as the account form hands it over; texts as typed.
struct BankAccountDraft {
    QString accountHolder;
    QString bankName;
    QString description;
    QString iban;                      // sent with only its ends trimmed
    std::optional<QString> propertyId; // none collects for every property
};

// A change to an existing account: its fields, its place in the list and whether it is in use.
struct BankAccountEdit {
    BankAccountDraft account;
    int displayOrder = 0;
    bool isActive = true;
};

} // namespace velmora
