#pragma once

#include <QJsonObject>
#include <QString>

namespace devservice {

class DemoState;
struct RecordedRequest;

// Who may use the service at all, before any route's own rule: the company's access and the
// account's first sign-in.
namespace account_access {

// The answer (401) to a request without a live session, or into a company that ended it.
inline const QString kNoSession = QStringLiteral("Could not validate credentials");
// The answer (403) to a request into a company that is closed, or from a user whose companies
// all are.
inline const QString kCompanyClosed = QStringLiteral("Firmanın sisteme erişimi kapalı.");
// The answer (403) to a user who must change a temporary password, on any other route.
inline const QString kPasswordChangeFirst =
    QStringLiteral("Önce geçici şifrenizi değiştirmeniz gerekiyor.");

// A suspended, archived or unpaid company shuts out its managers, staff and residents; a company
// the seed gives no access status stays open.
bool isCompanyOpen(const DemoState& state, const QString& tenantId);
// Whether a membership still lets its user in: its company is open and, for staff, the
// membership itself is not suspended.
bool mayEnter(const DemoState& state, const QJsonObject& membership);
// Whether the user still works in an open company: a platform administrator and a user without
// memberships always do.
bool reachesAnOpenCompany(const DemoState& state, const QJsonObject& user);

// What a user who must change a temporary password reaches: only what the activation page
// needs (the profile, the legal documents, the change itself).
bool isActivationRoute(const RecordedRequest& request);

} // namespace account_access
} // namespace devservice
