/*
 * Checks the text rules around file dialogs by calling them directly, with no dialog or event
 * loop: building filter specs, refusing reserved characters, finding a default extension and
 * taking the last component of a Windows path. Most cases are table rows of input and expected
 * output, held as QByteArray and converted to std::string for the call. Refused input is reported
 * by throwing std::invalid_argument, which refusalOf turns into text that can be compared.
 */
#include "core/files/file_picker_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::file_picker_rules;

using Extensions = std::vector<std::string>;
using OptionalText = std::optional<std::string>;
Q_DECLARE_METATYPE(Extensions)

namespace {

// Runs the call and gives the text of its std::invalid_argument, or an empty string when nothing
// was thrown, so empty stands for accepted. Other exception types pass through and are not taken
// for a refusal.
std::string refusalOf(auto call)
{
    try {
        call();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return {};
}

} // namespace

class TestFilePickerRules : public QObject {
    Q_OBJECT

private slots:
    void filterSpecs_listTheExtensionsInTheCallersOrder_data()
    {
        QTest::addColumn<Extensions>("extensions");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("pattern");
        // The same list is joined in two ways: with commas in the name the user reads, and with
        // semicolons in the pattern, the separator Windows file dialogs expect.
        QTest::newRow("pdf and jpg")
            << Extensions{"pdf", "jpg"} << QByteArray("Files (*.pdf,*.jpg)")
            << QByteArray("*.pdf;*.jpg");
        QTest::newRow("order kept")
            << Extensions{"png", "jpg", "jpeg"} << QByteArray("Files (*.png,*.jpg,*.jpeg)")
            << QByteArray("*.png;*.jpg;*.jpeg");
        QTest::newRow("one extension")
            << Extensions{"xlsx"} << QByteArray("Files (*.xlsx)") << QByteArray("*.xlsx");
    }
    void filterSpecs_listTheExtensionsInTheCallersOrder()
    {
        QFETCH(Extensions, extensions);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, pattern);
        const std::vector<FilterSpec> specs = fileTypeFilterSpecs(FileType::Custom, extensions);
        // All extensions share one filter entry; one entry per extension would make the user
        // switch between them.
        QCOMPARE(specs.size(), 1u);
        QCOMPARE(QByteArray::fromStdString(specs.front().name), name);
        QCOMPARE(QByteArray::fromStdString(specs.front().pattern), pattern);
    }

    void filterSpecs_anyType_offersAllFilesWhateverTheExtensions()
    {
        const std::vector<FilterSpec> expected{{"All Files (*.*)", "*.*"}};
        // An empty list is fine for Any, while Custom refuses it.
        QVERIFY(fileTypeFilterSpecs(FileType::Any, {}) == expected);
        QVERIFY(fileTypeFilterSpecs(FileType::Any, {"pdf"}) == expected);
    }

    void filterSpecs_customWithoutExtensions_failsWithTheArgumentText()
    {
        // Compared whole, and the picker's tests expect the same sentence from a failed future, so
        // a change of wording touches both.
        QCOMPARE(refusalOf([] { fileTypeFilterSpecs(FileType::Custom, {}); }),
                 "If type is set to FileType.custom, allowedExtensions cannot be null or empty.");
    }

    void validateFileName_refusesReservedCharacters_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain name") << QByteArray("rapor.xlsx") << true;
        QTest::newRow("Turkish letters and spaces") << QByteArray("Şubat özeti.pdf") << true;
        // An empty name holds no reserved character and passes; this rule does not ask for a name
        // to be present.
        QTest::newRow("empty") << QByteArray() << true;
        // Makes one row for each of the nine characters, such as a:b for the colon, so a failing
        // row names its character.
        for (const char reserved : std::string_view("<>:/\\|?*\""))
            QTest::addRow("holding %c", reserved) << ("a" + QByteArray(1, reserved) + "b") << false;
    }
    void validateFileName_refusesReservedCharacters()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, valid);
        QCOMPARE(isValidFileName(name.toStdString()), valid);
        // The predicate and the throwing form are checked on the same input, so they cannot come
        // to disagree unnoticed.
        const std::string refusal = refusalOf([&] { validateFileName(name.toStdString()); });
        if (valid) {
            QCOMPARE(refusal, std::string());
        } else {
            QVERIFY(refusal.starts_with("Reserved characters may not be used in file names."));
            QVERIFY(refusal.find("See: https://") != std::string::npos);
        }
    }

    void resolveDefaultExtension_takesTheListOrTheNamesExtension_data()
    {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<Extensions>("extensions");
        QTest::addColumn<OptionalText>("expected");
        QTest::newRow("xlsx name") << QByteArray("r.xlsx") << Extensions{} << OptionalText("xlsx");
        // Nothing follows the dot, so there is no extension, rather than an empty one.
        QTest::newRow("bare dot") << QByteArray("r.") << Extensions{} << OptionalText();
        QTest::newRow("no extension") << QByteArray("rapor") << Extensions{} << OptionalText();
        QTest::newRow("one letter extension")
            << QByteArray("r.x") << Extensions{} << OptionalText("x");
        // Only the part after the last dot counts: pdf, not 2025.pdf.
        QTest::newRow("last of two dots")
            << QByteArray("mart.2025.pdf") << Extensions{} << OptionalText("pdf");
        // A dot at the very start opens the name, not an extension, so profile is not returned.
        QTest::newRow("hidden file") << QByteArray(".profile") << Extensions{} << OptionalText();
        // A list that is not empty wins over the name, and only its first entry is used: csv,
        // although the name ends in xlsx.
        QTest::newRow("list first")
            << QByteArray("r.xlsx") << Extensions{"csv", "txt"} << OptionalText("csv");
        QTest::newRow("no name") << QByteArray() << Extensions{} << OptionalText();
    }
    void resolveDefaultExtension_takesTheListOrTheNamesExtension()
    {
        QFETCH(QByteArray, fileName);
        QFETCH(Extensions, extensions);
        QFETCH(OptionalText, expected);
        QCOMPARE(resolveDefaultExtension(fileName.toStdString(), extensions), expected);
    }

    void windowsPathName_isTheLastComponent_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("backslashes")
            << QByteArray("C:\\Raporlar\\mart.pdf") << QByteArray("mart.pdf");
        QTest::newRow("forward slashes") << QByteArray("C:/a/b/logo.PNG") << QByteArray("logo.PNG");
        QTest::newRow("share") << QByteArray("\\\\sunucu\\pay\\r.xlsx") << QByteArray("r.xlsx");
        // The colon after a drive letter ends the prefix as well, so D:rapor.pdf gives rapor.pdf
        // although it has no slash.
        QTest::newRow("drive relative") << QByteArray("D:rapor.pdf") << QByteArray("rapor.pdf");
        QTest::newRow("bare name") << QByteArray("rapor.pdf") << QByteArray("rapor.pdf");
    }
    void windowsPathName_isTheLastComponent()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, name);
        QCOMPARE(QByteArray::fromStdString(windowsPathName(path.toStdString())), name);
    }

    void windowsPathName_emptyPath_isRefused()
    {
        // An empty path has no last component, so it is refused instead of giving an empty name.
        QCOMPARE(refusalOf([] { windowsPathName(""); }),
                 "path cannot be empty when creating WindowsPlatformFile");
    }
};

VELMORA_GUILESS_TEST(TestFilePickerRules)
#include "tst_file_picker_rules.moc"
