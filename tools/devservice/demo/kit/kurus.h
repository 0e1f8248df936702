#pragma once

#include <optional>
#include <QJsonValue>
#include <QString>

// Money in the stand-in: amounts are read into whole kuruş (qint64) once, added up as kuruş and
// written back in the forms the client reads. The written forms are the client's own Money's,
// so the stand-in and the client never disagree on a sign, a rounding or a separator.
namespace devservice {

class Responder;

namespace kurus {

// The bound of every amount, the client's: ±10^15 kuruş. Amounts the stand-in reads keep to it,
// so its ledger's sums of them stay far from the edge of a qint64.
bool isWithinLimit(qint64 kurus);

// An amount as a request sends it: a decimal text with a point, at most two decimals and at
// most 12 integer digits ("1250.5", " -3 "), or a JSON number, rounded half away from zero to
// the kuruş from its decimal digits (1.005 is 1.01). Nothing for anything else, an amount beyond
// the bound too.
std::optional<qint64> fromRequest(const QJsonValue& value);
// A request's amount that reads as one but lies beyond the bound is refused on its own: 422 for
// `field` with "Tutar en fazla ₺10.000.000.000.000,00 olabilir.", before the route's rules call
// it unreadable. Whether it answered.
bool refuseBeyondLimit(Responder& responder, const QString& field, const QJsonValue& value);
// A stored amount (the seed data's and what the routes stored, sums among them): any form the
// client reads, up to the bound, whatever its number of digits; 0 for none.
qint64 fromStored(const QJsonValue& value);

// The wire text of an amount: "1250.50", "-3.00".
QString wireText(qint64 kurus);
// The same as a JSON number, for the answers that carry one: 1250.5, 3.
QJsonValue wireNumber(qint64 kurus);
// An amount inside a text people read, as the client shows it: "₺1.250,50", "-₺3,00".
QString screenText(qint64 kurus);

} // namespace kurus
} // namespace devservice
