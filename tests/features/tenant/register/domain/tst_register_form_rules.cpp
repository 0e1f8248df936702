/*
 * Feeds typed texts, dates and flags to the register form's rule functions and compares the
 * message, number, text or moment that comes back. A `_data` slot supplies rows, and QtTest runs
 * the slot of the same name without the suffix once for each of them. Expected messages are the
 * exact Turkish texts, so a new wording has to be changed here too. The end-moment checks depend
 * on the time zone set in initMain, since they compare local days with UTC text.
 */
#include "features/tenant/register/domain/register_form_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::register_rules;
using namespace Qt::StringLiterals;

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

const QString kNameMessage = u"Yapı adını girin."_s;
const QString kRegisterFormRulesCountMessage = u"1 veya daha büyük bir sayı girin."_s;

// QDateTime resolves to milliseconds, so widening to microseconds loses nothing: 250 ms becomes
// 250000 µs.
json::MicrosecondInstant instantOf(const QDateTime& moment)
{
    return json::MicrosecondInstant(milliseconds(moment.toMSecsSinceEpoch()));
}

} // namespace

// The zone string follows POSIX, where the sign counts westwards, so "-3" puts local time three
// hours ahead of UTC.
class TestRegisterFormRules : public QObject {
    Q_OBJECT

public:
    // A zone three hours ahead of UTC without summer time, written so that it needs no zone data.
    static void initMain() { qputenv("TZ", "<+03>-3"); }

private slots:
    // An empty `message` marks a name that passes; two letters are the least that does.
    void propertyName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << kNameMessage;
        QTest::newRow("one letter") << u"A"_s << kNameMessage;
        QTest::newRow("one letter in blanks") << u"  A  "_s << kNameMessage;
        // A plain trim keeps U+200B, which is not white space to Qt, and would count two
        // characters here. The rule must drop such invisible characters before it measures the
        // length.
        QTest::newRow("zero-width spaces") << u"\u200B\u200B"_s << kNameMessage;
        QTest::newRow("one letter and a byte order mark") << u"A\uFEFF"_s << kNameMessage;
        QTest::newRow("two letters in blanks pass") << u" Ak "_s << QString();
        QTest::newRow("a name") << u"Güneş Apartmanı"_s << QString();
    }

    void propertyName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // A passing name gives no message at all; value_or turns that into the empty text the rows
        // use.
        QCOMPARE(validatePropertyName(typed).value_or(QString()), message);
    }

    void counts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("read");
        QTest::addColumn<bool>("valid");
        // Text that cannot be read gives 0, the same as a typed zero, and both are refused because
        // a count starts at 1.
        QTest::newRow("empty") << QString() << 0 << false;
        QTest::newRow("zero") << u"0"_s << 0 << false;
        // Leading zeros do not change the base: "0012" is decimal 12.
        QTest::newRow("leading zeros") << u"0012"_s << 12 << true;
        QTest::newRow("four digits") << u"9999"_s << 9999 << true;
        QTest::newRow("not a number") << u"1a"_s << 0 << false;
    }

    void counts()
    {
        QFETCH(QString, typed);
        QFETCH(int, read);
        QFETCH(bool, valid);
        QCOMPARE(readCount(typed), read);
        QCOMPARE(validatePositiveCount(typed),
                 valid ? std::nullopt : std::optional(kRegisterFormRulesCountMessage));
    }

    void siteUnitCount_addsTheBlocksThatRead()
    {
        // A block whose count is still blank adds nothing instead of spoiling the sum: 12 + 8 + 0
        // = 20.
        QCOMPARE(siteUnitCount({u"12"_s, u"8"_s, QString()}), 20);
        QCOMPARE(siteUnitCount({}), 0);
        QCOMPARE(validateBlockName(u"   "_s), std::optional(u"Blok adını girin."_s));
        QCOMPARE(validateBlockName(u"\u200B\uFEFF"_s), std::optional(u"Blok adını girin."_s));
        QCOMPARE(validateBlockName(u"A Blok"_s), std::nullopt);
    }

    void trashReason_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("reason");
        // An empty optional means the reason is too short to be used.
        QTest::newRow("two letters") << u"ab"_s << std::optional<QString>();
        QTest::newRow("two letters in blanks") << u"  ab  "_s << std::optional<QString>();
        // Four characters are typed but only two count, one short of the three that are needed.
        QTest::newRow("two letters in zero-width spaces")
            << u"\u200Bab\u200B"_s << std::optional<QString>();
        // The result is the trimmed text, not the typed one, so a caller can send it as it is.
        QTest::newRow("three letters in blanks") << u"  abc "_s << std::optional(u"abc"_s);
        QTest::newRow("a sentence") << u"Yanlış kayıt"_s << std::optional(u"Yanlış kayıt"_s);
    }

    void trashReason()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, reason);
        // The namespace is needed: inside the class the bare name would find this slot instead of
        // the rule.
        QCOMPARE(register_rules::trashReason(typed), reason);
    }

    void unitTexts_data()
    {
        QTest::addColumn<std::optional<double>>("area");
        QTest::addColumn<QString>("text");
        // A whole area keeps one decimal, while 95.25 keeps both of its own.
        QTest::newRow("whole") << std::optional(120.0) << u"120.0"_s;
        QTest::newRow("half") << std::optional(120.5) << u"120.5"_s;
        QTest::newRow("two decimals") << std::optional(95.25) << u"95.25"_s;
        QTest::newRow("none") << std::optional<double>() << QString();
    }

    void unitTexts()
    {
        QFETCH(std::optional<double>, area);
        QFETCH(QString, text);
        QCOMPARE(unitAreaEditText(area), text);
        // What the form shows reads back as the same area.
        if (area)
            QCOMPARE(readUnitArea(text), area);
    }

    void unitTypes_andMessages()
    {
        // The list is compared in order as well as in content, so moving a value fails the check.
        QCOMPARE(unitTypeWireValues(),
                 (QStringList{u"APARTMENT"_s, u"SHOP"_s, u"OFFICE"_s, u"STORAGE"_s, u"CARETAKER"_s,
                              u"COMMON_AREA"_s, u"OTHER"_s}));
        QCOMPARE(unitEditErrorText(UnitEditError::NetAreaAboveGross),
                 u"Net alan brüt alandan büyük olamaz."_s);
        QCOMPARE(unitEditErrorText(UnitEditError::AreaNotPositive),
                 u"Alan için pozitif bir sayı girin; örneğin 120,50."_s);
        // This error has no wording of its own; it gives a general "could not be completed, try
        // again" text.
        QCOMPARE(unitEditErrorText(UnitEditError::LandShareNotWhole),
                 u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s);
        QCOMPARE(landSharePartText(std::optional(7)), u"7"_s);
        QCOMPARE(landSharePartText(std::nullopt), QString());
    }

    void relations_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("owner") << u"OWNER"_s << u"Sahipliği sonlandır"_s
                               << u"Sahipliğin bitiş tarihi"_s;
        QTest::newRow("owner occupied")
            << u"OWNER_OCCUPIED"_s << u"Çıkış yapıldı"_s << u"Daireden çıkış tarihi"_s;
        QTest::newRow("tenant") << u"TENANT"_s << u"Çıkış yapıldı"_s << u"Daireden çıkış tarihi"_s;
        // A type without texts of its own gets those of a tenant; among these rows only OWNER
        // differs.
        QTest::newRow("other") << u"LODGER"_s << u"Çıkış yapıldı"_s << u"Daireden çıkış tarihi"_s;
    }

    void relations()
    {
        QFETCH(QString, type);
        QFETCH(QString, action);
        QFETCH(QString, title);
        QCOMPARE(relationEndTexts(type).action, action);
        QCOMPARE(relationEndTexts(type).dateTitle, title);
    }

    void occupancyType_followsTheOwnerFlagAlone()
    {
        QCOMPARE(occupancyTypeFor(true), u"OWNER_OCCUPIED"_s);
        QCOMPARE(occupancyTypeFor(false), u"TENANT"_s);
    }

    // The result is the earlier of two moments: the last microsecond of the chosen local day, and
    // now. An end date of today therefore never lies in the future.
    void endMoment_isTheLastMicrosecondOfTheLocalDay_orNowWhenThatIsAhead()
    {
        // Local time: 14:30:15.250 here is 11:30:15.250 in UTC, the text expected further down.
        const QDateTime now(QDate(2026, 3, 10), QTime(14, 30, 15, 250));
        // An earlier day: 23:59:59.999999 there, three hours ahead of UTC.
        QCOMPARE(json::instantText(relationEndMoment(QDate(2026, 3, 2), now)),
                 u"2026-03-02T20:59:59.999999Z"_s);
        // Today's last microsecond is still ahead: the current moment.
        QVERIFY(relationEndMoment(QDate(2026, 3, 10), now) == instantOf(now));
        QCOMPARE(json::instantText(relationEndMoment(QDate(2026, 3, 10), now)),
                 u"2026-03-10T11:30:15.250000Z"_s);
        // A moment just after midnight still ends yesterday at its last microsecond.
        const QDateTime afterMidnight(QDate(2026, 3, 11), QTime(0, 0, 0, 1));
        // Now is 1 ms, or 1000 µs, past midnight; one more microsecond back is the last of the day
        // before, hence 1001.
        QVERIFY(relationEndMoment(QDate(2026, 3, 10), afterMidnight)
                == instantOf(afterMidnight) - microseconds(1001));
    }
};

VELMORA_GUILESS_TEST(TestRegisterFormRules)
#include "tst_register_form_rules.moc"
