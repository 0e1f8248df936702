#pragma once

#include <optional>
#include <QString>
#include <QStringList>

namespace velmora {

// A role as the dialog sends it; the repository trims the texts.
struct TenantRoleDraft {
    QString name;
    QString description;
    QStringList permissions; // in the order they were chosen
};

// A new sign-in account as typed; the repository trims the texts and lower-cases the e-mail.
struct TeamAccountDraft {
    QString email;
    QString fullName;
    std::optional<QString> phone; // none or blank: sent as null
    QString roleId;
    bool isActive = true;
    std::optional<QString> employeeId; // none or empty: not linked
};

} // namespace velmora
