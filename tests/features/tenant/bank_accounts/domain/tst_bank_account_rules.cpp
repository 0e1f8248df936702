/*
 * Checks the rules applied to an IBAN, a bank name and an account holder through static calls,
 * with no page or service involved. Two data tables feed two test bodies. Each IBAN row gives the
 * refusal expected for the text as typed and the stored form expected once it is trimmed; each
 * name row gives one verdict that both name validators must share. An empty optional stands for
 * accepted, a filled one for the exact message.
 */
#include "features/tenant/bank_accounts/domain/bank_account_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
// Length, country and character faults all share this message, so the check digits only come into
// play once the shape is right.
const QString kShape = u"IBAN \"TR\" ile başlamalı ve 26 karakter olmalı."_s;
const QString kCheckDigits = u"IBAN kontrol basamakları geçersiz"_s;
} // namespace

class TestBankAccountRules : public QObject {
    Q_OBJECT

private slots:
    void iban_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("message");
        // Filled for refused rows too: normalizing does not judge, so 25 characters come out as
        // the same 25.
        QTest::addColumn<QString>("stored");
        QTest::newRow("grouped, lower case")
            << u"tr33 0006 1005 1978 6457 8413 26"_s << std::optional<QString>()
            << u"TR330006100519786457841326"_s;
        QTest::newRow("dashes and blanks around")
            << u"  TR33-0006-1005-1978-6457-8413-26 "_s << std::optional<QString>()
            << u"TR330006100519786457841326"_s;
        QTest::newRow("25 characters") << u"TR33000610051978645784132"_s << std::optional(kShape)
                                       << u"TR33000610051978645784132"_s;
        QTest::newRow("another country")
            << u"DE89370400440532013000"_s << std::optional(kShape) << u"DE89370400440532013000"_s;
        QTest::newRow("a letter among the digits")
            << u"TR33000610051978645784132A"_s << std::optional(kShape)
            << u"TR33000610051978645784132A"_s;
        // The two Arabic-Indic threes keep the length at 26 and QChar::isDigit() accepts them, so
        // only a test for ASCII digits refuses this row.
        QTest::newRow("digits of another script")
            << u"TR٣٣0006100519786457841326"_s << std::optional(kShape)
            << u"TR٣٣0006100519786457841326"_s;
        // Raising the check digits from 33 to 34 raises the rearranged number by one, so its
        // remainder modulo 97 is 2 where a valid IBAN leaves 1.
        QTest::newRow("wrong check digits")
            << u"TR340006100519786457841326"_s << std::optional(kCheckDigits)
            << u"TR340006100519786457841326"_s;
        QTest::newRow("empty") << QString() << std::optional(kShape) << QString();
    }

    void iban()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, message);
        QFETCH(QString, stored);
        QCOMPARE(BankAccountRules::validateIban(typed), message);
        QCOMPARE(BankAccountRules::normalizedIban(typed.trimmed()), stored);
    }

    void names_needTwoCharactersAfterTrimming_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one letter") << u"Z"_s << false;
        QTest::newRow("one letter in blanks") << u"  Z  "_s << false;
        QTest::newRow("two letters") << u"İş"_s << true;
        QTest::newRow("empty") << QString() << false;
        // QString::trimmed() leaves U+200B in place, as it is a format character and no space; a
        // plain length test would count three characters here.
        QTest::newRow("zero-width spaces") << u"\u200B\u200B\u200B"_s << false;
        QTest::newRow("word joiner and byte order mark") << u"\u2060\uFEFF"_s << false;
        QTest::newRow("one letter in invisible characters") << u"\u200CZ\u200D"_s << false;
        QTest::newRow("two letters in no-break spaces") << u"\u00A0İş\u202F"_s << true;
    }

    void names_needTwoCharactersAfterTrimming()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(BankAccountRules::validateBankName(typed),
                 accepted ? std::nullopt : std::optional(u"Banka adı girin."_s));
        QCOMPARE(BankAccountRules::validateHolder(typed),
                 accepted ? std::nullopt : std::optional(u"Hesap sahibini girin."_s));
    }
};

VELMORA_GUILESS_TEST(TestBankAccountRules)
#include "tst_bank_account_rules.moc"
