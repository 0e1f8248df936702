#pragma once

#include <QJsonObject>
#include <QString>

namespace velmora {

// The answer to an account's creation. The account itself is read (so a malformed one fails the
// answer) but not kept: the page reloads its list. The temporary password is handed over once,
// to the dialog that shows it.
struct CreateTeamAccountResult {
    QString temporaryPassword;

    static CreateTeamAccountResult fromJson(const QJsonObject& json);
};

} // namespace velmora
