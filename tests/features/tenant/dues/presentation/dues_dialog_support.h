#pragma once

#include "core/money/money.h"
#include "core/network/http_error.h"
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

// What the dues dialogs' and the history's tests share: the company, answers of the dues
// resources, and the user's hands on the kit's fields.
namespace velmora::testing::dues {

using namespace Qt::StringLiterals;

inline const QString kCompany = u"t-marmara"_s;
inline const QString kPreviewPath = u"/dues/charge-runs/preview"_s;
inline const QString kRunsPath = u"/dues/charge-runs"_s;

using velmora::testing::bodyOf;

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
        const QString unit = u"u-"_s + QString::number(i + 1);
        lines.append(QJsonObject{{u"unit_id"_s, unit},
                                 {u"unit_number"_s, QString::number(i + 1)},
                                 {u"block_name"_s, u"A Blok"_s},
                                 {u"dues_plan_name"_s, QJsonValue::Null},
                                 {u"amount"_s, amounts.at(i)},
                                 {u"is_overridden"_s, overridden.contains(unit)}});
        total += Money::fromWire(amounts.at(i))->kurus();
    }
    return {{u"unit_count"_s, amounts.size()},
            {u"total_amount"_s, Money::fromKurus(total).toWireText()},
            {u"lines"_s, lines},
            {u"warnings"_s, QJsonArray::fromStringList(warnings)}};
}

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

// Types `text` key by key, Turkish letters too (QTest::keyClicks takes Latin-1 only).
inline void typeKeys(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// Types `text` into a field as a user does (each key an edit the field hears).
inline void typeInto(AppTextField* field, const QString& text)
{
    QWidget* editor = field->editor();
    editor->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    typeKeys(editor, text);
}

// Opens the drop-down and clicks the entry reading `text`.
inline void choose(AppDropdownFormField* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    auto* menu = field->window()->findChild<DropdownMenu*>();
    QVERIFY2(menu, "the menu did not open");
    QListView* list = menu->list();
    const int row = field->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    const QRect item = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!field->window()->findChild<DropdownMenu*>());
}

// The texts of a drop-down's entries.
inline QStringList entries(const AppDropdownFormField* field)
{
    QStringList texts;
    for (int i = 0; i < field->count(); ++i)
        texts.append(field->itemText(i));
    return texts;
}

// The topmost open dialog's barrier in `window`.
inline ModalBarrier* topBarrier(const QWidget& window)
{
    const auto barriers = window.findChildren<ModalBarrier*>();
    ModalBarrier* top = nullptr;
    for (ModalBarrier* barrier : barriers) {
        if (barrier->isVisible())
            top = barrier;
    }
    return top;
}

inline void click(QWidget* parent, const QString& name)
{
    auto* button = parent->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QVERIFY2(button->isEnabled(), qPrintable(name + u" is disabled"_s));
    button->click();
}

} // namespace velmora::testing::dues
