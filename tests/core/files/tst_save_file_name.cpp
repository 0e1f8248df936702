/*
 * Runs a table of names, each with the extension it should have, through isSafe and safeOr. A name
 * passes when it ends in that extension, has no hidden, control or path characters, is not a
 * Windows device name and is at most 255 characters long. Each row also checks that safeOr keeps
 * an accepted name and gives the fallback for a refused one.
 */
#include "core/files/save_file_name.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// The names a service may hand over for a save dialog, and which of them are offered as they are.
class TestSaveFileName : public QObject {
    Q_OBJECT

private slots:
    void isSafe_offersOnlyNamesThatShowWhatTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("safe");
        const auto row = [](const char* label, const QString& name, const char* extension,
                            bool safe) {
            QTest::newRow(label) << name << QString::fromLatin1(extension) << safe;
        };
        row("plain", u"finans-ozeti.xlsx"_s, "xlsx", true);
        row("Turkish letters and spaces", u"Mart ekstresi – Lale Sitesi.pdf"_s, "pdf", true);
        // The extension is compared without regard to case.
        row("upper-case extension", u"RAPOR.PDF"_s, "pdf", true);
        // Text after the override is displayed right to left, so this .exe would appear as
        // raporexe.pdf.
        row("right-to-left override hides .exe", u"rapor\u202Efdp.exe"_s, "pdf", false);
        // The name really does end in .pdf, so only the direction characters can cause the
        // refusal.
        row("override before the right extension", u"\u202Erapor\u202Dfdp.pdf"_s, "pdf", false);
        row("right-to-left isolate", u"rapor\u2067x\u2069.pdf"_s, "pdf", false);
        row("zero-width space", u"rap\u200Bor.pdf"_s, "pdf", false);
        row("left-to-right mark", u"rapor\u200E.pdf"_s, "pdf", false);
        row("NUL", QString(u"rapor"_s + QChar(0) + u".pdf"_s), "pdf", false);
        row("line break", u"rapor\n.pdf"_s, "pdf", false);
        row("C1 control", u"rapor\u0085.pdf"_s, "pdf", false);
        // 0xD800 is the first half of a surrogate pair; alone it is not valid UTF-16.
        row("unpaired surrogate", QString(u"rapor"_s + QChar(0xD800) + u".pdf"_s), "pdf", false);
        row("CON", u"CON.pdf"_s, "pdf", false);
        row("con in lower case", u"con.pdf"_s, "pdf", false);
        // Windows reserves device names whatever extension follows, so the part before the first
        // dot decides: nul here, not nul.tar.
        row("NUL with two extensions", u"nul.tar.pdf"_s, "pdf", false);
        row("COM1", u"COM1.xlsx"_s, "xlsx", false);
        row("LPT9", u"lpt9.xlsx"_s, "xlsx", false);
        // Windows treats superscript digits as digits in COM and LPT names.
        row("COM superscript one", u"COM\u00B9.xlsx"_s, "xlsx", false);
        row("AUX before a space", u"AUX .pdf"_s, "pdf", false);
        // Only a single digit makes a device name, so a prefix match on COM1 would wrongly refuse
        // this.
        row("COM10 is a name", u"COM10.xlsx"_s, "xlsx", true);
        row("CONSOLE is a name", u"CONSOLE.pdf"_s, "pdf", true);
        // Windows drops trailing dots and spaces, so the saved file would have another name than
        // the one shown.
        row("trailing dot", u"rapor.pdf."_s, "pdf", false);
        row("trailing space", u"rapor.pdf "_s, "pdf", false);
        row("only an extension", u".pdf"_s, "pdf", false);
        row("no extension", u"rapor"_s, "pdf", false);
        row("other format's extension", u"rapor.xlsx"_s, "pdf", false);
        row("executable", u"rapor.exe"_s, "xlsx", false);
        row("extension hidden before another", u"rapor.xlsx.exe"_s, "xlsx", false);
        row("folder part", u"../finans.xlsx"_s, "xlsx", false);
        row("backslash", u"..\\x.xlsx"_s, "xlsx", false);
        row("colon", u"C:rapor.xlsx"_s, "xlsx", false);
        row("quote", u"\"rapor\".xlsx"_s, "xlsx", false);
        row("empty", QString(), "pdf", false);
        // The extension counts towards the length: 251 + 4 is 255 and passes, 252 + 4 is 256 and
        // does not.
        row("255 characters", QString(251, u'a') + u".pdf"_s, "pdf", true);
        row("256 characters", QString(252, u'a') + u".pdf"_s, "pdf", false);
    }

    void isSafe_offersOnlyNamesThatShowWhatTheyAre()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(bool, safe);
        QCOMPARE(save_file_name::isSafe(name, extension), safe);
        QCOMPARE(save_file_name::safeOr(name, extension, u"rapor."_s + extension),
                 safe ? name : u"rapor."_s + extension);
    }
};

VELMORA_TEST(TestSaveFileName)
#include "tst_save_file_name.moc"
