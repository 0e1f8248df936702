#pragma once

#include <optional>
#include <QJsonValue>
#include <QString>

// Money in the stand-in: amounts are read into whole kuruş (qint64) once, added up as kuruş and
// written back in the forms the client reads. The written forms are the client's own Money's,
// so the stand-in and the client never disagree on a sign, a rounding or a separator.
namespace devservice::kurus {

// An amount as a request sends it: a decimal text with a point, at most two decimals and at
// most 12 integer digits ("1250.5", " -3 "), or a JSON number, rounded half away from zero to
// the kuruş from its decimal digits (1.005 is 1.01). Nothing for anything else.
std::optional<qint64> fromRequest(const QJsonValue& value);
// A stored amount (the seed data's and what the routes stored): the same forms; 0 for none.
qint64 fromStored(const QJsonValue& value);

// The wire text of an amount: "1250.50", "-3.00".
QString wireText(qint64 kurus);
// The same as a JSON number, for the answers that carry one: 1250.5, 3.
QJsonValue wireNumber(qint64 kurus);
// An amount inside a text people read, as the client shows it: "₺1.250,50", "-₺3,00".
QString screenText(qint64 kurus);

} // namespace devservice::kurus
