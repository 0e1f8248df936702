/*
 * Builds fixed JSON bodies for a housing site: the site with its units, the balance of each unit,
 * and a cashbook. One loop fills the unit list and the balance list together, so both describe the
 * same units under the same ids and numbers. Every value is worked out from the loop index or
 * written out here, with no clock or random source, so each call gives the same content.
 */
#include "bench_answers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

const QStringList kFirstNames{u"Ayşe"_s, u"Mehmet"_s, u"Elif"_s,  u"Hakan"_s, u"Derya"_s,
                              u"Emre"_s, u"Zeynep"_s, u"Burak"_s, u"Selin"_s, u"Oğuz"_s};
const QStringList kLastNames{u"Yılmaz"_s, u"Kaya"_s,   u"Demir"_s,  u"Şahin"_s, u"Çelik"_s,
                             u"Aksoy"_s,  u"Yıldız"_s, u"Arslan"_s, u"Doğan"_s, u"Kılıç"_s};

// Picks the first name by the seed's last digit and the last name by its tens, so names repeat
// after 100 seeds: 27 gives "Burak Demir". The seed must not be negative, as it becomes a list
// index.
QString personName(int seed)
{
    return kFirstNames.at(seed % kFirstNames.size()) + u' '
           + kLastNames.at((seed / kFirstNames.size()) % kLastNames.size());
}

// Formats hundredths as a decimal string in integer arithmetic, so nothing is rounded. The
// remainder loses its sign, as the whole part carries it, and is padded to two digits: 8505 gives
// "85.05" and -40000 gives "-400.00".
QString amount(qint64 kurus)
{
    return QString::number(kurus / 100) + u'.'
           + QString::number(std::abs(kurus % 100)).rightJustified(2, u'0');
}

} // namespace

Answers makeAnswers()
{
    const QString property = QString::fromLatin1(kPropertyId);
    QJsonArray units;
    QJsonArray balances;
    for (int i = 1; i <= kUnits; ++i) {
        const QString id = u"u-bench-"_s + QString::number(i);
        const QString number = QString::number(i);
        units.append(QJsonObject{{u"id"_s, id},
                                 {u"unit_number"_s, number},
                                 {u"unit_type"_s, u"APARTMENT"_s},
                                 {u"floor"_s, QString::number(i % 40)},
                                 {u"gross_area_m2"_s, 95 + i % 60},
                                 {u"net_area_m2"_s, 80 + i % 50},
                                 {u"land_share_numerator"_s, 10 + i % 7},
                                 {u"land_share_denominator"_s, 100'000},
                                 {u"is_active"_s, true}});
        // About a third in debt (some of it overdue), a tenth with a credit, the rest settled.
        qint64 balance = 0;
        qint64 overdue = 0;
        // Debt is tested before credit, so unit 21 owes money although it ends in 1. Unit 6 owes
        // 255000 with 85000 overdue; unit 12 owes 85000, all of it overdue. The overdue part never
        // exceeds the balance, whose smallest debt is the same 85000.
        if (i % 3 == 0) {
            balance = 85'000 * (1 + i % 4);
            overdue = i % 6 == 0 ? 85'000 : 0;
        } else if (i % 10 == 1) {
            balance = -40'000;
        }
        // Amounts go out as strings, and a missing occupant or due date as an explicit null. An
        // occupant's first name always differs from the owner's, since the two seeds differ by the
        // odd number 6i + 3.
        balances.append(QJsonObject{
            {u"unit_id"_s, id},
            {u"unit_number"_s, number},
            {u"block_id"_s, u"b-bench"_s},
            {u"block_name"_s, u"A Blok"_s},
            {u"property_id"_s, property},
            {u"property_name"_s, u"Boğaziçi Konutları"_s},
            {u"owner_names"_s, personName(i)},
            {u"occupant_names"_s,
             i % 4 == 0 ? QJsonValue(personName(i * 7 + 3)) : QJsonValue(QJsonValue::Null)},
            {u"balance"_s, amount(balance)},
            {u"overdue_amount"_s, amount(overdue)},
            {u"oldest_due_at"_s, overdue > 0 ? QJsonValue(u"2026-07-10T00:00:00+03:00"_s)
                                             : QJsonValue(QJsonValue::Null)}});
    }
    // Takes the unit list as it stands, so it has to follow the loop.
    const QJsonObject site{{u"id"_s, property},
                           {u"name"_s, u"Boğaziçi Konutları"_s},
                           {u"property_type"_s, u"SITE"_s},
                           {u"address_line"_s, u"Sarıyer Cad. No: 1"_s},
                           {u"district"_s, u"Sarıyer"_s},
                           {u"city"_s, u"İstanbul"_s},
                           {u"total_units"_s, kUnits},
                           {u"blocks"_s, QJsonArray{QJsonObject{{u"id"_s, u"b-bench"_s},
                                                                {u"name"_s, u"A Blok"_s},
                                                                {u"units"_s, units}}}}};
    // The total repeats the single account's balance and is not derived from the units' debts;
    // change both together.
    const QJsonObject cashbook{
        {u"total_balance"_s, u"125000.00"_s},
        {u"accounts"_s, QJsonArray{QJsonObject{{u"id"_s, u"ca-bench"_s},
                                               {u"property_id"_s, property},
                                               {u"property_name"_s, u"Boğaziçi Konutları"_s},
                                               {u"name"_s, u"Site kasası"_s},
                                               {u"account_type"_s, u"CASH"_s},
                                               {u"opening_balance"_s, u"0.00"_s},
                                               {u"balance"_s, u"125000.00"_s},
                                               {u"is_active"_s, true}}}}};
    // The bodies are passed by position: sites, balances, cashbook. The first two are arrays, even
    // for the one site, and the last is an object.
    return {QJsonDocument(QJsonArray{site}).toJson(QJsonDocument::Compact),
            QJsonDocument(balances).toJson(QJsonDocument::Compact),
            QJsonDocument(cashbook).toJson(QJsonDocument::Compact)};
}

} // namespace bench
