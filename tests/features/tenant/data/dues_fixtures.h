#pragma once

#include "model_table.h"

#include <QJsonArray>
#include <QJsonObject>

// Valid dues records as the service sends them, to be broken one key at a time by the tests
// (with `with` and `without` of the model table).
namespace velmora::testing::fixtures {

using namespace Qt::StringLiterals;

inline QJsonObject unitBalance()
{
    return {
        {u"unit_id"_s, u"u-lale-b-4"_s},       {u"unit_number"_s, u"4"_s},
        {u"block_id"_s, u"b-lale-b"_s},        {u"block_name"_s, u"B Blok"_s},
        {u"property_id"_s, u"p-lale"_s},       {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
        {u"owner_names"_s, u"Hakan Yıldız"_s}, {u"occupant_names"_s, u"Derya Aksoy, Emre Aksoy"_s},
        {u"balance"_s, u"5100.00"_s},          {u"overdue_amount"_s, 4250},
        {u"oldest_due_at"_s, u"2026-07-10"_s}};
}

inline QJsonObject duesSummary()
{
    return {{u"unit_count"_s, 53},
            {u"debtor_unit_count"_s, 27},
            {u"total_receivable"_s, u"67026.50"_s},
            {u"total_advance"_s, 5850},
            {u"overdue_amount"_s, 41250.5},
            {u"collected_this_month"_s, u"18700.00"_s},
            {u"charged_this_month"_s, u"35700.00"_s},
            {u"pending_payment_count"_s, 3}};
}

} // namespace velmora::testing::fixtures
