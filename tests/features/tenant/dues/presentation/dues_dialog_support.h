/*
 * Builds the JSON answers that a scripted service gives to the dues tests, and holds the company
 * id and request paths they share. Each builder fills in fixed values and lets a test vary just
 * its parameters. The preview builder derives its unit count and total from the line amounts, so
 * the header figures and the lines agree. The using-declarations bring shared probe helpers into
 * this namespace, where a test reaches them with one using directive.
 */
#pragma once

#include "core/money/money.h"
#include "core/network/http_error.h"
#include "dialog_probe.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/dropdown_menu.h"
#include "shared/widgets/modal_barrier.h"
#include "themed_application.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QtTest>

// What the dues dialogs' and the history's tests share: the company and answers of the dues
// resources (the hands on the kit's fields are the shared dialog probe's).
namespace velmora::testing::dues {

using namespace Qt::StringLiterals;

// Being inline, these constants can sit in a header that several test files include and still have
// one definition.
inline const QString kCompany = u"t-marmara"_s;
inline const QString kPreviewPath = u"/dues/charge-runs/preview"_s;
inline const QString kRunsPath = u"/dues/charge-runs"_s;

using velmora::testing::bodyOf;

// The total of 10 units is fixed and each block's unit list is empty, so neither follows from the
// blocks passed in.
inline QJsonObject property(const QString& id, const QString& name,
                            const QList<std::pair<QString, QString>>& blocks = {})
{
    QJsonArray blockList;
    for (const auto& [blockId, blockName] : blocks)
        blockList.append(
            QJsonObject{{u"id"_s, blockId}, {u"name"_s, blockName}, {u"units"_s, QJsonArray()}});
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"property_type"_s, u"SITE"_s},
            {u"total_units"_s, 10},
            {u"blocks"_s, blockList}};
}

// A preview of one line per amount, for units "u-1", "u-2", … of the "A Blok".
inline QJsonObject preview(const QStringList& amounts, const QStringList& overridden = {},
                           const QStringList& warnings = {})
{
    QJsonArray lines;
    qint64 total = 0;
    for (qsizetype i = 0; i < amounts.size(); ++i) {
        // Numbering starts at 1: index 2 becomes "u-3" with unit number "3". Ids in `overridden`
        // must have this form to mark a line.
        const QString unit = u"u-"_s + QString::number(i + 1);
        lines.append(QJsonObject{{u"unit_id"_s, unit},
                                 {u"unit_number"_s, QString::number(i + 1)},
                                 {u"block_name"_s, u"A Blok"_s},
                                 {u"dues_plan_name"_s, QJsonValue::Null},
                                 {u"amount"_s, amounts.at(i)},
                                 {u"is_overridden"_s, overridden.contains(unit)}});
        // Sums whole kurus in an integer, which avoids rounding: ten lines of "100.05" give 10 ×
        // 10005 = 100050. Each amount has to be valid wire text, because the parsed value is
        // dereferenced at once.
        total += Money::fromWire(amounts.at(i))->kurus();
    }
    // Without amounts this is a complete answer too, with count 0, total 0 and no lines.
    return {{u"unit_count"_s, amounts.size()},
            {u"total_amount"_s, Money::fromKurus(total).toWireText()},
            {u"lines"_s, lines},
            {u"warnings"_s, QJsonArray::fromStringList(warnings)}};
}

// The period stays March 2026 and the amounts 8500.00 whatever the title says. A reason left out
// is sent as JSON null, with its key present.
inline QJsonObject run(const QString& id, const QString& title, const QString& status = u"POSTED"_s,
                       const QJsonValue& reason = QJsonValue::Null)
{
    return {{u"id"_s, id},
            {u"property_id"_s, u"p-gul"_s},
            {u"property_name"_s, u"Gül Sitesi"_s},
            {u"title"_s, title},
            {u"charge_type"_s, u"PERIODIC_DUE"_s},
            {u"basis"_s, u"TOTAL_BY_EQUAL"_s},
            {u"audience"_s, u"ALL_UNITS"_s},
            {u"status"_s, status},
            {u"period_year"_s, 2026},
            {u"period_month"_s, 3},
            {u"input_amount"_s, u"8500.00"_s},
            {u"total_amount"_s, u"8500.00"_s},
            {u"unit_count"_s, 10},
            {u"due_at"_s, u"2026-03-31T00:00:00+03:00"_s},
            {u"posted_at"_s, u"2026-03-01T09:00:00Z"_s},
            {u"reversal_reason"_s, reason}};
}

using testing::choose;
using testing::entries;
using testing::topBarrier;
using testing::typeInto;
using testing::typeKeys;

// Gives the shared button helper a shorter name; enclosing namespaces are searched as well, so it
// needs no using-declaration above.
inline void click(QWidget* parent, const QString& name)
{
    pressButton(parent, name);
}

} // namespace velmora::testing::dues
