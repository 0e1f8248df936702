/*
 * Drives a themed text field through simulated keys, pastes, focus moves and accessibility calls,
 * and compares its text, error message and changed signals with the expected values. Form puts the
 * field in a real window next to a plain line edit, because currency text is completed when the
 * focus leaves it. Most checks create their signal spy after the starting text is in place, so
 * that the count covers just the step under test. Rules that differ by input kind run from data
 * tables, and a last check lays several kinds of field in one row and compares their positions.
 */
#include "shared/forms/input_rules.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// A window with the field under test and a second field to move the focus to.
struct Form {
    // The window is a member and the parent of both widgets, so its destructor deletes them. The
    // two raw pointers own nothing and are valid as long as the Form is.
    QWidget window;
    AppTextField* field;
    QLineEdit* other;

    explicit Form(AppTextFieldConfig config)
    {
        auto* layout = new QVBoxLayout(&window);
        field = new AppTextField(std::move(config), &window);
        other = new QLineEdit(&window);
        other->setObjectName(u"other"_s);
        layout->addWidget(field);
        layout->addWidget(other);
        window.resize(420, 240);
        window.show();
        // Focus moves take effect in an active window. Activation is asynchronous, so tests that
        // depend on focus still wait for it after building the Form.
        window.activateWindow();
    }

    // The type is part of the search. A multi-line field has a QPlainTextEdit under the same
    // object name, so this returns null for it, and such tests fetch the editor another way.
    QLineEdit* editor() const { return field->findChild<QLineEdit*>(u"appTextFieldEditor"_s); }
    QLabel* label(const QString& name) const { return field->findChild<QLabel*>(name); }
};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and its partner without the suffix then runs once per row, reading the columns by name with
// QFETCH.
class TestAppTextField : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so every field is built with the theme already applied.
    void initTestCase() { testing::applyThemeForTest(); }

    void currency_onLeaving_normalisesAndReportsOnlyAChange_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The number of changed signals that leaving the field may cause: 1 when the text is
        // rewritten, as from "1234,5" to "1.234,50", and 0 when it is left as it was.
        QTest::addColumn<int>("reports");
        QTest::newRow("comma decimal is completed") << u"1234,5"_s << u"1.234,50"_s << 1;
        QTest::newRow("already in editing form") << u"1.234,50"_s << u"1.234,50"_s << 0;
        QTest::newRow("unreadable text is emptied") << u"abc"_s << QString() << 1;
        QTest::newRow("dot decimal") << u"12.5"_s << u"12,50"_s << 1;
        QTest::newRow("empty stays empty") << QString() << QString() << 0;
        // Kept, so that the field can say what is wrong with it.
        QTest::newRow("amount beyond the limit stays as typed")
            << u"10000000000000,01"_s << u"10000000000000,01"_s << 0;
    }

    void currency_onLeaving_normalisesAndReportsOnlyAChange()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, reports);
        Form form({.kind = AppInputKind::Currency, .label = u"Tutar"_s});
        // QVERIFY returns from the test on failure, so nothing below runs against a window that
        // cannot hold the focus.
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.field->setText(before);
        form.editor()->setFocus();
        // The editor must really have the focus before it is taken away, or there would be no
        // leaving to react to.
        QTRY_VERIFY(form.editor()->hasFocus());
        // Created after setText and the focus change, so whatever those two do is not counted.
        QSignalSpy changed(form.field, &AppTextField::changed);

        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QCOMPARE(form.field->text(), after);
        QCOMPARE(changed.count(), reports);
        // An empty spy has no first entry to read, so the argument is checked just for rows that
        // expect a report.
        if (reports > 0)
            QCOMPARE(changed.constFirst().constFirst().toString(), after);
    }

    void currency_typing_groupsDigitsAndShowsTheLiraSuffix()
    {
        Form form({.kind = AppInputKind::Currency, .label = u"Tutar"_s});
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.editor()->setFocus();
        QSignalSpy changed(form.field, &AppTextField::changed);
        // Eight keys: four digits, the comma and three decimals. The first seven each change the
        // text and are reported, which gives the count of 7 below.
        QTest::keyClicks(form.editor(), u"1234,567"_s);
        QCOMPARE(form.field->text(), u"1.234,56"_s);
        // The third decimal is dropped, so the last key changed nothing and reports nothing.
        QCOMPARE(changed.count(), 7);
        QCOMPARE(changed.constLast().constFirst().toString(), u"1.234,56"_s);
        QVERIFY(form.label(u"suffixText"_s)->isVisible());
        QCOMPARE(form.label(u"suffixText"_s)->text(), u"₺"_s);
    }

    // Typed key by key, as a person does: every keystroke goes through the formatter, so a point
    // read too early as the decimal separator would cut "1.250,50" down to "1,25".
    void currency_typedOrPasted_arrivesAsTheAmountMeant_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The amount in hundredths, which pins down the meaning apart from the spelling: "1250,50"
        // and "1250.50" are shown differently but both are 125050.
        QTest::addColumn<qint64>("kurus");
        QTest::newRow("grouped with a decimal comma") << u"1.250,50"_s << u"1.250,50"_s << 125050ll;
        QTest::newRow("ungrouped with a decimal comma")
            << u"1250,50"_s << u"1.250,50"_s << 125050ll;
        // While typing, a decimal point stays as typed and the digits before it are left
        // ungrouped. It becomes "1.250,50" when the focus leaves.
        QTest::newRow("decimal point") << u"1250.50"_s << u"1250.50"_s << 125050ll;
        // The first point looks like a group separator until the second one arrives. The last then
        // counts as the decimal point and the earlier one is dropped.
        QTest::newRow("grouped with a decimal point") << u"1.250.50"_s << u"1250.50"_s << 125050ll;
        // A single point with three digits after it is a group separator, so this is 1250 whole
        // lira and not 1,25.
        QTest::newRow("group separator only") << u"1.250"_s << u"1.250"_s << 125000ll;
        QTest::newRow("two thousand five hundred") << u"2.500"_s << u"2.500"_s << 250000ll;
        QTest::newRow("one decimal after a group") << u"1.234,5"_s << u"1.234,5"_s << 123450ll;
        QTest::newRow("one decimal") << u"12,5"_s << u"12,5"_s << 1250ll;
        QTest::newRow("five kuruş") << u"0,05"_s << u"0,05"_s << 5ll;
        QTest::newRow("millions") << u"1.234.567,89"_s << u"1.234.567,89"_s << 123456789ll;
    }

    void currency_typedOrPasted_arrivesAsTheAmountMeant()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(qint64, kurus);
        Form form({.kind = AppInputKind::Currency, .label = u"Tutar"_s});
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.editor()->setFocus();

        QTest::keyClicks(form.editor(), typed);
        QCOMPARE(form.field->text(), shown);
        // value_or supplies a default Money when the text cannot be read, so a failed parse shows
        // up as a wrong amount and not as access to an empty optional.
        QCOMPARE(InputRules::tryParseCurrency(form.field->text()).value_or(Money()).kurus(), kurus);

        // Emptied so that the paste starts from nothing, as the typing did. Both routes must then
        // end in the same text.
        form.editor()->clear();
        // This is the application's shared clipboard, so its former content is replaced. Each
        // paste test sets its own text first and does not rely on what an earlier one left.
        QGuiApplication::clipboard()->setText(typed);
        QTest::keySequence(form.editor(), QKeySequence::Paste);
        QCOMPARE(form.field->text(), shown);

        // Leaving the field writes the amount in its editing form, still the same amount.
        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QCOMPARE(InputRules::tryParseCurrency(form.field->text()).value_or(Money()).kurus(), kurus);
        // The typed form may differ from the editing form: "12,5" stays so while typing and is
        // completed to "12,50" on leaving, with 1250 kuruş before and after.
        QCOMPARE(form.field->text(), InputRules::formatCurrencyForEditing(Money::fromKurus(kurus)));
    }

    // A pasted amount is taken when it is one as written, its separators reshaped at most;
    // anything the formatter would have to cut out of it is refused whole, with the reason shown.
    void currency_paste_takesAnAmountAsWrittenAndRefusesAnyOther_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        // The whole text of the field after the paste, not just the pasted part. For a refused
        // paste it equals the text before it.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message"); // empty: none
        const QString refused = u"Geçerli bir tutar girin."_s;
        QTest::newRow("grouped amount") << QString() << u"1.234,50"_s << u"1.234,50"_s << QString();
        QTest::newRow("ungrouped amount is grouped")
            << QString() << u"1234,5"_s << u"1.234,5"_s << QString();
        QTest::newRow("lira sign and spaces around")
            << QString() << u" ₺1.234,50 "_s << u"1.234,50"_s << QString();
        QTest::newRow("a copied cell's line break")
            << QString() << u"1.234,50\r\n"_s << u"1.234,50"_s << QString();
        // The paste lands at the cursor, behind the typed "12". The joined digits 1234 are then
        // grouped as one number.
        QTest::newRow("digits after digits") << u"12"_s << u"34"_s << u"1.234"_s << QString();
        QTest::newRow("minus sign") << QString() << u"-5"_s << QString() << refused;
        QTest::newRow("exponent") << QString() << u"1e9"_s << QString() << refused;
        QTest::newRow("two lines") << QString() << u"100\n200"_s << QString() << refused;
        QTest::newRow("inner space") << QString() << u"100 200"_s << QString() << refused;
        QTest::newRow("more integer digits than the field takes")
            << QString() << u"999999999999999"_s << QString() << refused;
        // Typing and pasting differ here: a typed third decimal is silently dropped, while a
        // pasted one refuses the whole text, since cutting it would change the amount that was
        // copied.
        QTest::newRow("a third decimal") << QString() << u"1,234"_s << QString() << refused;
        QTest::newRow("written with an English separator")
            << QString() << u"1,234.56"_s << QString() << refused;
        QTest::newRow("refused into an amount, which stays")
            << u"1.250"_s << u"-5"_s << u"1.250"_s << refused;
    }

    void currency_paste_takesAnAmountAsWrittenAndRefusesAnyOther()
    {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        Form form({.kind = AppInputKind::Currency, .label = u"Tutar"_s});
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.editor()->setFocus();
        // The starting text is typed and not set, which leaves the cursor at its end, where the
        // paste is to go. An empty string sends no keys.
        QTest::keyClicks(form.editor(), before);
        QSignalSpy changed(form.field, &AppTextField::changed);

        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(form.editor(), QKeySequence::Paste);
        QCOMPARE(form.field->text(), shown);
        // An accepted paste is one edit and one report, however many characters it brings. A
        // refused one changes nothing and so reports nothing.
        QCOMPARE(changed.count(), message.isEmpty() ? 1 : 0);
        QLabel* below = form.label(u"appTextFieldSubText"_s);
        QCOMPARE(below->isVisible(), !message.isEmpty());
        QCOMPARE(below->text(), message);
        // The message is also the editor's accessible description, so a screen reader can read
        // what is shown below the box. It has to be empty again when there is no error.
        QCOMPARE(form.editor()->accessibleDescription(), message);
        if (message.isEmpty())
            return;
        // The refused text went nowhere: the cursor is where it was pasted, and the next key
        // is the field's own edit again, checked as usual.
        QCOMPARE(form.editor()->cursorPosition(), before.size());
        // With "1.250" in the field the 7 goes to the end, and the digits 12507 are regrouped as
        // "12.507". This edit also has to clear the message of the refused paste.
        QTest::keyClick(form.editor(), Qt::Key_7);
        QCOMPARE(form.field->text(), before.isEmpty() ? u"7"_s : u"12.507"_s);
        QVERIFY(!below->isVisible());
    }

    // One-line fields (titles, references, names) take a pasted text with line breaks as one
    // line; a multi-line field keeps its lines.
    void paste_withLineBreaks_isOneLineInAOneLineField_data()
    {
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // The line break between the two lines, two characters long here, becomes one space, and
        // the one at the end disappears without leaving a space.
        QTest::newRow("title copied from a message")
            << 1 << u"Su kesintisi\r\nYarın 10:00-14:00\n"_s << u"Su kesintisi Yarın 10:00-14:00"_s;
        QTest::newRow("reference copied with its line break")
            << 1 << u"TR-2026-0042\n"_s << u"TR-2026-0042"_s;
        QTest::newRow("multi-line keeps its lines")
            << 6 << u"Su kesintisi\nYarın"_s << u"Su kesintisi\nYarın"_s;
    }

    void paste_withLineBreaks_isOneLineInAOneLineField()
    {
        QFETCH(int, maxLines);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        Form form({.label = u"Başlık"_s, .maxLines = maxLines});
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        // Asks the field for its editor as a plain QWidget, because the row with six lines has no
        // QLineEdit for Form::editor() to find.
        QWidget* editor = form.field->editor();
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
        QSignalSpy changed(form.field, &AppTextField::changed);

        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(editor, QKeySequence::Paste);
        QCOMPARE(form.field->text(), shown);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.constFirst().constFirst().toString(), shown);
        QCOMPARE(form.field->errorText(), std::nullopt);
    }

    void validate_showsTheKindsMessageOrDefersToTheExtraValidator_data()
    {
        // The kind travels through the table as an int and is cast back to AppInputKind when the
        // field is built.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // empty: valid
        const int currency = int(AppInputKind::Currency);
        const int email = int(AppInputKind::Email);
        const int phone = int(AppInputKind::TurkishPhone);
        const int plain = int(AppInputKind::Text);
        QTest::newRow("required empty amount")
            << currency << true << QString() << u"Tutar zorunludur"_s;
        QTest::newRow("optional empty amount defers to the extra validator")
            << currency << false << QString() << u"Ek kural"_s;
        QTest::newRow("required readable amount defers")
            << currency << true << u"12,50"_s << u"Ek kural"_s;
        // The limit itself is still allowed. The next row is one kuruş higher and gets the
        // message, so the pair fixes the exact boundary.
        QTest::newRow("amount at the limit defers")
            << currency << true << u"10.000.000.000.000,00"_s << u"Ek kural"_s;
        QTest::newRow("required amount beyond the limit")
            << currency << true << u"10.000.000.000.000,01"_s << u"Geçerli bir tutar girin."_s;
        QTest::newRow("optional amount beyond the limit")
            << currency << false << u"92233720368547757"_s << u"Geçerli bir tutar girin."_s;
        QTest::newRow("required empty e-mail")
            << email << true << QString() << u"E-posta adresi zorunludur"_s;
        QTest::newRow("bad e-mail wins over the extra validator")
            << email << false << u"a@b"_s << u"Geçerli bir e-posta adresi girin"_s;
        QTest::newRow("short phone")
            << phone << false << u"532 12"_s << u"Telefon numarası 10 haneli olmalıdır"_s;
        // Even a required, empty field of this kind produces no message of its own. An emptiness
        // check for plain text has to come from the validator.
        QTest::newRow("text has no rule of its own") << plain << true << QString() << u"Ek kural"_s;
    }

    void validate_showsTheKindsMessageOrDefersToTheExtraValidator()
    {
        QFETCH(int, kind);
        QFETCH(bool, required);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The extra validator refuses every text. "Ek kural" therefore shows that the kind's own
        // rule let the text pass, and any other message shows that the kind's rule was asked first
        // and won.
        Form form({.kind = AppInputKind(kind),
                   .label = u"Alan"_s,
                   .required = required,
                   .validator = [](const QString&) { return std::optional(u"Ek kural"_s); }});
        // Text set by the program is not an edit by the user, so the check is started by calling
        // validate() directly.
        form.field->setText(text);
        QCOMPARE(form.field->validate().value_or(QString()), expected);
        QLabel* below = form.label(u"appTextFieldSubText"_s);
        QCOMPARE(below->isVisible(), !expected.isEmpty());
        QCOMPARE(below->text(), expected);
        QCOMPARE(form.editor()->accessibleDescription(), expected);
    }

    void email_refusesTypedSpacesAndInputPastItsLimit()
    {
        Form form({.kind = AppInputKind::Email, .label = u"E-posta"_s});
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.editor()->setFocus();
        // The space is refused on its own and the keys around it are kept, so the result is "ab".
        QTest::keyClicks(form.editor(), u"a b"_s);
        QCOMPARE(form.field->text(), u"ab"_s);

        // 64 letters, the at sign, 184 letters and the five characters of ".test" make 254. The
        // next line checks that sum, so a slip in it cannot pass for a fault of the field.
        const QString full = QString(64, u'a') + u'@' + QString(184, u'b') + u".test"_s;
        QCOMPARE(full.size(), 254);
        form.field->setText(full);
        QSignalSpy changed(form.field, &AppTextField::changed);
        // The field is exactly full, so one more key must neither change the text nor send a
        // report.
        QTest::keyClick(form.editor(), Qt::Key_X);
        QCOMPARE(form.field->text(), full);
        QCOMPARE(changed.count(), 0);
    }

    void textSetByAssistiveTechnology_isAUserEdit_formattedAndReported_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain text") << int(AppInputKind::Text) << u"Ayşe"_s << u"Ayşe"_s;
        QTest::newRow("amount, grouped") << int(AppInputKind::Currency) << u"1234"_s << u"1.234"_s;
    }
    // A screen reader replaces the text without a key press: the field treats it as typed.
    void textSetByAssistiveTechnology_isAUserEdit_formattedAndReported()
    {
        QFETCH(int, kind);
        QFETCH(QString, set);
        QFETCH(QString, shown);
        Form form({.kind = AppInputKind(kind), .label = u"Alan"_s});
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        QSignalSpy changed(form.field, &AppTextField::changed);
        // Qt keeps ownership of the returned interface, so the test must not delete it. Both it
        // and its editable part can be null, hence the check before use.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form.editor());
        QVERIFY(iface && iface->editableTextInterface());
        // Replaces from 0 to the current character count, that is the whole text. The editor is
        // still empty here, so this amounts to an insertion.
        iface->editableTextInterface()->replaceText(0, iface->textInterface()->characterCount(),
                                                    set);
        QCOMPARE(form.field->text(), shown);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.constFirst().constFirst().toString(), shown);
        // The program's own text stays its own.
        form.field->setText(u"x"_s);
        // Still 1 from the replacement above: setText must not send changed, or a program that
        // fills a form would see its own values come back as edits.
        QCOMPARE(changed.count(), 1);
    }

    void email_checksItselfOnEveryEdit()
    {
        Form form({.kind = AppInputKind::Email, .label = u"E-posta"_s});
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.editor()->setFocus();
        QTest::keyClicks(form.editor(), u"yonetim@velmora"_s);
        // No validate() call comes before this. The message appears from typing alone, because the
        // address has no dot in its domain yet, and it goes once ".test" completes it.
        QCOMPARE(form.field->errorText(), std::optional(u"Geçerli bir e-posta adresi girin"_s));
        QTest::keyClicks(form.editor(), u".test"_s);
        QCOMPARE(form.field->errorText(), std::nullopt);
    }

    void text_doesNotCheckItselfWhileTyping()
    {
        // Required and with a validator that refuses every text, so any check made while typing
        // would leave an error behind. The absence of one shows that this kind waits for
        // validate().
        Form form({.label = u"Ad"_s, .required = true, .validator = [](const QString&) {
                       return std::optional(u"Hep hatalı"_s);
                   }});
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.editor()->setFocus();
        QTest::keyClicks(form.editor(), u"Ayse"_s);
        QCOMPARE(form.field->errorText(), std::nullopt);
    }

    void phone_showsThePrefixAndGroupsTheDigits()
    {
        Form form({.kind = AppInputKind::TurkishPhone, .label = u"Telefon"_s});
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        // Moves the focus away first, so the empty field is surely at rest, whichever widget got
        // the focus when the window was activated.
        form.other->setFocus();
        QTRY_VERIFY(form.other->hasFocus());
        QLabel* prefix = form.label(u"prefixText"_s);
        QCOMPARE(prefix->text(), u"+90 "_s);
        QVERIFY2(!prefix->isVisible(), "the resting label takes the prefix's place");

        form.editor()->setFocus();
        // Eleven digits with the leading zero of the national form. The zero is dropped, since the
        // prefix stands in its place, and the other ten are grouped 3-3-4.
        QTest::keyClicks(form.editor(), u"05321234567"_s);
        QCOMPARE(form.field->text(), u"532 123 4567"_s);
        // Ten digits and two spaces make 12 characters. The cursor has to move past the inserted
        // spaces too, or the next key would land inside the number.
        QCOMPARE(form.editor()->cursorPosition(), 12);
        QVERIFY(prefix->isVisible());
        // QRect::right() is the last column inside the rectangle, so a strict comparison means
        // that prefix and editor share no column.
        QVERIFY(prefix->geometry().right() < form.editor()->geometry().left());
        QCOMPARE(form.field->errorText(), std::nullopt);
    }

    void obscureText_forcesASingleLine()
    {
        // The two settings conflict: a QPlainTextEdit has no password echo mode, so hiding the
        // text has to win over the three lines asked for.
        Form form({.label = u"Şifre"_s, .obscureText = true, .maxLines = 3});
        QVERIFY(form.editor());
        QCOMPARE(form.editor()->echoMode(), QLineEdit::Password);
        QVERIFY(!form.field->findChild<QPlainTextEdit*>());
    }

    void maxLines_givesAMultiLineEditorWithCounter()
    {
        Form form({.label = u"Not"_s, .maxLines = 3, .maxLength = 5});
        // Searched by its own type, since Form::editor() finds just QLineEdit. The object name is
        // the same for both editors.
        auto* editor = form.field->findChild<QPlainTextEdit*>(u"appTextFieldEditor"_s);
        QVERIFY(editor);
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        editor->setFocus();
        // Seven keys against a maximum of five: the first five are kept, the rest are refused, and
        // the counter stops at 5/5.
        QTest::keyClicks(editor, u"abcdefg"_s);
        QCOMPARE(form.field->text(), u"abcde"_s);
        QCOMPARE(form.label(u"appTextFieldCounter"_s)->text(), u"5/5"_s);
    }

    void editor_carriesTheLabelAsItsAccessibleName()
    {
        Form form({.kind = AppInputKind::Email, .label = u"E-posta"_s});
        QCOMPARE(form.editor()->accessibleName(), u"E-posta"_s);
    }
    // Fields stand side by side in forms; the message under one must not push its box, or its
    // neighbours' boxes, out of line.
    void errorText_keepsTheBoxesOfARowInLine()
    {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* row = new QHBoxLayout;
        column->addLayout(row);
        // The stretch takes the spare height of the window, so the row keeps to the height its
        // fields ask for.
        column->addStretch(1);
        auto* checked = new AppTextField(
            {.label = u"Ad"_s,
             .validator = [](const QString&) { return std::optional<QString>(u"Gerekli"_s); }},
            &window);
        auto* plain = new AppTextField({.label = u"Soyad"_s}, &window);
        auto* choice = new AppDropdownFormField(u"Tür"_s, &window);
        row->addWidget(checked);
        row->addWidget(plain);
        auto* day = new AppDateField(u"Tarih"_s, QDate(2026, 3, 5), QDate(2020, 1, 1),
                                     QDate(2030, 12, 31), &window);
        row->addWidget(choice);
        row->addWidget(day);
        window.resize(720, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Measures in window coordinates, since a position within each field would not show the
        // field itself moving. A field without a child named appTextFieldBox is measured by its
        // own top edge.
        const auto boxTop = [&window](QWidget* field) {
            auto* box = field->findChild<QWidget*>(u"appTextFieldBox"_s);
            return (box ? box : field)->mapTo(&window, QPoint(0, 0)).y();
        };
        // The reference for all later comparisons, so it has to be taken before validate() brings
        // up the message.
        const int before = boxTop(checked);
        QCOMPARE(boxTop(plain), before);

        QVERIFY(checked->validate().has_value());
        // The message must be on screen before the boxes are measured again; otherwise the
        // comparisons could pass on the old layout. The next check retries as well, because
        // layouts settle in the event loop.
        QTRY_VERIFY(checked->findChild<QLabel*>(u"appTextFieldSubText"_s)->isVisible());
        QTRY_COMPARE(boxTop(checked), before);
        QCOMPARE(boxTop(plain), before);
        QCOMPARE(boxTop(choice), before);
        QCOMPARE(boxTop(day), before);
    }
};

VELMORA_TEST(TestAppTextField)
#include "tst_app_text_field.moc"
