#pragma once

#include <QLineEdit>
#include <QString>
#include <QtTest>

// Amounts typed the Turkish way and what a request body must carry for each. Forms are tested
// by typing these key by key into their real fields: setting a field's text skips its formatter,
// and the formatter is where a typed amount went wrong.
namespace velmora::typed_amounts {

inline void addRows()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::newRow("grouped with a decimal comma")
        << QStringLiteral("1.250,50") << QStringLiteral("1250.50");
    QTest::newRow("decimal comma") << QStringLiteral("1250,50") << QStringLiteral("1250.50");
    QTest::newRow("decimal point") << QStringLiteral("1250.50") << QStringLiteral("1250.50");
    QTest::newRow("group separator only") << QStringLiteral("1.250") << QStringLiteral("1250.00");
    QTest::newRow("one decimal after a group")
        << QStringLiteral("1.234,5") << QStringLiteral("1234.50");
    QTest::newRow("one decimal") << QStringLiteral("12,5") << QStringLiteral("12.50");
    QTest::newRow("five kuruş") << QStringLiteral("0,05") << QStringLiteral("0.05");
}

// Types `text` into the line editor inside `field` (an AppTextField), key by key.
inline void typeInto(QWidget* field, const QString& text)
{
    auto* editor = field->findChild<QLineEdit*>(QStringLiteral("appTextFieldEditor"));
    QVERIFY(editor);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
}

} // namespace velmora::typed_amounts
