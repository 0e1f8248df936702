/*
 * Builds the JSON answers that the scripted service gives for the property list and the unit
 * balances. property() and balance() each shape one row, and properties() and balances() assemble
 * them into whole answers. The two answers are tied only by ids: a balance row counts for a tile
 * when its property and block ids match those in the list, so change them together.
 */
#pragma once

#include "../../dues/data/dues_fixtures.h"
#include "../../model_fixtures.h"
#include "dialog_probe.h"
#include "repository_fixture.h"
#include "shared/widgets/modal_barrier.h"
#include "themed_application.h"

#include <QJsonArray>
#include <QtTest>

// The register the hub's and the unit sheet's tests share: a one-block apartment, a site of
// three blocks and a business centre without units, with their balance rows.
namespace velmora::testing::hub {

using namespace Qt::StringLiterals;

inline const QString kHubCompany = u"t-marmara"_s;
inline const QString kBalances = u"/dues/balances"_s;

// The units arrays stay empty and the total comes from the caller, so nothing here checks that it
// agrees with the balance rows.
inline QJsonObject property(const QString& id, const QString& name, const QString& type,
                            const QList<std::pair<QString, QString>>& blocks,
                            const QString& address, int units)
{
    QJsonArray blockList;
    for (const auto& [blockId, blockName] : blocks)
        blockList.append(
            QJsonObject{{u"id"_s, blockId}, {u"name"_s, blockName}, {u"units"_s, QJsonArray()}});
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"property_type"_s, type},
            {u"address_line"_s, address},
            {u"district"_s, u"Kadıköy"_s},
            {u"city"_s, u"İstanbul"_s},
            {u"total_units"_s, units},
            {u"blocks"_s, blockList}};
}

// Starts from the shared unit balance and overwrites the fields below; any other field keeps that
// fixture's value. By default the unit owes nothing and names nobody.
inline QJsonObject balance(const QString& propertyId, const QString& blockId,
                           const QString& blockName, const QString& number,
                           const QString& amount = u"0.00"_s, const QString& overdue = u"0.00"_s,
                           const QJsonValue& owners = QJsonValue::Null,
                           const QJsonValue& occupants = QJsonValue::Null)
{
    QJsonObject row = fixtures::unitBalance();
    // The block id keeps ids apart where blocks reuse a number: unit 1 of b-a is u-b-a-1, that of
    // b-b is u-b-b-1. Tests also spell such ids out.
    row.insert(u"unit_id"_s, QString(u"u-"_s + blockId + u'-' + number));
    row.insert(u"unit_number"_s, number);
    row.insert(u"block_id"_s, blockId);
    row.insert(u"block_name"_s, blockName);
    row.insert(u"property_id"_s, propertyId);
    row.insert(u"balance"_s, amount);
    row.insert(u"overdue_amount"_s, overdue);
    row.insert(u"owner_names"_s, owners);
    row.insert(u"occupant_names"_s, occupants);
    return row;
}

// Tests take the first entry as the one-block property, so keep it first.
inline QJsonArray properties()
{
    return {
        property(u"p-gunes"_s, u"GÜNEŞ APARTMANI"_s, u"APARTMENT"_s,
                 {{u"b-gunes"_s, u"Ana Blok"_s}}, u"Moda Cad. No: 5"_s, 3),
        property(u"p-lale"_s, u"Lale Sitesi"_s, u"SITE"_s,
                 {{u"b-a"_s, u"A Blok"_s}, {u"b-b"_s, u"B Blok"_s}, {u"b-c"_s, u"C Blok"_s}},
                 u"Bağdat Cad. No: 12"_s, 4),
        property(u"p-cinar"_s, u"Çınar İş Merkezi"_s, u"BUSINESS_CENTER"_s, {}, u"Kozyatağı"_s, 0)};
}

inline QJsonArray balances()
{
    return {balance(u"p-gunes"_s, u"b-gunes"_s, u"Ana Blok"_s, u"10"_s, u"100.00"_s),
            balance(u"p-gunes"_s, u"b-gunes"_s, u"Ana Blok"_s, u"B1"_s),
            balance(u"p-gunes"_s, u"b-gunes"_s, u"Ana Blok"_s, u"2"_s, u"-50.00"_s),
            balance(u"p-lale"_s, u"b-a"_s, u"A Blok"_s, u"1"_s, u"250.00"_s, u"250.00"_s,
                    u"Elif Şahin"_s),
            balance(u"p-lale"_s, u"b-b"_s, u"B Blok"_s, u"1"_s),
            balance(u"p-lale"_s, u"b-b"_s, u"B Blok"_s, u"2"_s, u"0.00"_s, u"0.00"_s,
                    QJsonValue::Null, u"Derya Aksoy"_s),
            balance(u"p-lale"_s, u"b-c"_s, u"C Blok"_s, u"1"_s)};
}

using testing::topBarrier;

} // namespace velmora::testing::hub
