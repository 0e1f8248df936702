#pragma once

#include "core/json/json_reader.h"
#include "core/money/money.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <utility>

// Readers for the records that take numbers and flags leniently: a value of an unexpected type
// never fails the record, it reads as the caller's fallback. Texts are not read here; they stay
// strict (json_reader.h).
namespace velmora::json {

// Absent or null: the fallback; an integral number: itself; another number: truncated toward
// zero; a text: a decimal integer with blanks around it allowed ("250", " -3 "), else the
// fallback; anything else, or a value beyond an int: the fallback.
int parseInt(const QJsonValue& value, int fallback = 0);
// The same for a number with a range (a count, a position): a value outside it is as unreadable
// as a word, so it reads as the fallback too, never as a negative count.
int parseInt(const QJsonValue& value, int fallback, IntRange range);
// A share in per cent (0 to 100) read as parseDouble reads it; outside that: the fallback.
double parsePercent(const QJsonValue& value, double fallback = 0);
// Absent or null: the fallback; a number: itself; a text in decimal notation ("12.5"): its
// value, else the fallback; anything else: the fallback.
double parseDouble(const QJsonValue& value, double fallback = 0);
// Absent or null: the fallback; a flag: itself; a text: true exactly when it reads "true" in any
// case ("yes" is false, not the fallback); anything else (a number): the fallback.
bool parseBool(const QJsonValue& value, bool fallback);
// An amount: what Money::fromWire reads (a number or a numeric text), else the fallback.
Money parseAmount(const QJsonValue& value, Money fallback = {});
// The entries of an object of amounts, each value read with parseAmount (fallback 0); not an
// object: none. Keys as they came, in the object's order.
QList<std::pair<QString, Money>> parseAmountEntries(const QJsonValue& value);

} // namespace velmora::json
