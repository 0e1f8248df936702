/*
 * Checks the media library's rules on short byte samples and file names: what a preview shows, how
 * a chosen file becomes an upload draft, when its extension is refused and under which name an
 * item is downloaded. Image and PDF previews follow the leading bytes, even against the declared
 * type; the declared type matters for showing bytes as text. Draft, category options and refusal
 * depend on each other: the category a draft starts with must be among the options for its
 * extension. The download rule keeps a plain original name and otherwise builds one from "medya".
 */
#include "features/super_admin/tenants/data/white_label_media_item_model.h"
#include "features/super_admin/tenants/domain/white_label_media_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;
namespace rules = velmora::white_label_media_rules;

namespace {

// QByteArrayLiteral takes its length from the literal, so the zero bytes inside are kept. The
// samples are only the start of a file, which is enough because the preview goes by the signature
// and does not need a whole image.
const QByteArray kMediaPng = QByteArrayLiteral("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR");
const QByteArray kMediaJpeg = QByteArrayLiteral("\xFF\xD8\xFF\xE0\x00\x10JFIF");
const QByteArray kMediaWebp = QByteArrayLiteral("RIFF\x24\x00\x00\x00WEBPVP8 ");
const QByteArray kMediaPdf = QByteArrayLiteral("%PDF-1.7\n1 0 obj\n");
const QByteArray kMediaSvg = QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
// Begins with a zero byte: built from a plain char pointer, this array would be empty.
const QByteArray kMediaIco = QByteArrayLiteral("\x00\x00\x01\x00\x01\x00\x10\x10");

// Sets only the extension and the declared type; the other fields keep their defaults, as the
// preview checks do not need them.
WhiteLabelMediaItemModel mediaRulesItem(const QString& extension, const QString& contentType)
{
    WhiteLabelMediaItemModel item;
    item.fileExtension = extension;
    item.contentType = contentType;
    return item;
}

// Wire values in the order given, so a failed comparison prints readable names and the order of
// the options is checked too.
QStringList mediaRulesWires(const QList<WhiteLabelMediaCategory>& categories)
{
    QStringList wires;
    for (const auto& category : categories)
        wires.append(category.wireValue());
    return wires;
}

} // namespace

// The media library's rules: previews decided by the bytes alone, the hash line, and what the
// upload queue makes of a chosen file.
class TestWhiteLabelMediaRules : public QObject {
    Q_OBJECT

private slots:
    void preview_followsTheBytes_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("shownType");
        using Kind = rules::MediaPreview::Kind;
        QTest::newRow("PNG drawn as PNG")
            << u".png"_s << u"image/png"_s << kMediaPng << int(Kind::Image) << QByteArray("PNG")
            << u"image/png"_s;
        QTest::newRow("JPEG") << u".jpg"_s << u"image/jpeg"_s << kMediaJpeg << int(Kind::Image)
                              << QByteArray("JPEG") << u"image/jpeg"_s;
        QTest::newRow("WebP") << u".webp"_s << u"image/webp"_s << kMediaWebp << int(Kind::Image)
                              << QByteArray("WEBP") << u"image/webp"_s;
        QTest::newRow("PDF") << u".pdf"_s << u"application/pdf"_s << kMediaPdf << int(Kind::Pdf)
                             << QByteArray() << u"application/pdf"_s;
        // SVG is shown as source text and not drawn, so neither an image format nor a content type
        // is expected.
        QTest::newRow("SVG as its source") << u".svg"_s << u"image/svg+xml"_s << kMediaSvg
                                           << int(Kind::Text) << QByteArray() << QString();
        QTest::newRow("ICO as its byte count") << u".ico"_s << u"image/x-icon"_s << kMediaIco
                                               << int(Kind::ByteCount) << QByteArray() << QString();
        // The bytes lack a PNG signature and the item is not declared as text, so only the size is
        // shown.
        QTest::newRow(".png holding SVG is not drawn")
            << u".png"_s << u"image/png"_s << kMediaSvg << int(Kind::ByteCount) << QByteArray()
            << QString();
        // The reverse case: the signature wins over the declared text/css, and the shown type is
        // taken from the bytes.
        QTest::newRow("PNG bytes sent as text still use their own type")
            << u".css"_s << u"text/css"_s << kMediaPng << int(Kind::Image) << QByteArray("PNG")
            << u"image/png"_s;
        QTest::newRow(".pdf without the signature")
            << u".pdf"_s << u"application/pdf"_s << QByteArray("<html>") << int(Kind::ByteCount)
            << QByteArray() << QString();
    }
    void preview_followsTheBytes()
    {
        QFETCH(QString, extension);
        QFETCH(QString, contentType);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QByteArray, format);
        QFETCH(QString, shownType);
        const auto preview = rules::previewOf(mediaRulesItem(extension, contentType), bytes);
        QCOMPARE(int(preview.kind), kind);
        QCOMPARE(preview.imageFormat, format);
        QCOMPARE(preview.contentType, shownType);
        // The size is expected for each kind of preview, not just for ByteCount.
        QCOMPARE(preview.byteCount, qint64(bytes.size()));
    }

    void preview_textIsCutAndNeverFailsOnBadUtf8()
    {
        const auto svg = rules::previewOf(mediaRulesItem(u".svg"_s, u"image/svg+xml"_s), kMediaSvg);
        QCOMPARE(svg.text, QString::fromUtf8(kMediaSvg));
        // Ten bytes over the limit. One 'a' is one byte in UTF-8, so the byte limit can be
        // compared with the length of the text below.
        const QByteArray large(rules::kPreviewTextBytes + 10, 'a');
        const auto cut = rules::previewOf(mediaRulesItem(u".css"_s, u"text/css"_s), large);
        QCOMPARE(cut.text.size(), rules::kPreviewTextBytes);
        // The cut applies to the text only; the count still tells the full size.
        QCOMPARE(cut.byteCount, qint64(large.size()));
        // The literal is split because a hex escape swallows the hex digits after it: "\xFFb"
        // would be read as one escape.
        const auto broken =
            rules::previewOf(mediaRulesItem(u".txt"_s, u"text/plain"_s), QByteArray("a\xFF"
                                                                                    "b"));
        // The byte FF cannot occur in UTF-8; it becomes the replacement character and the text
        // around it survives.
        QCOMPARE(broken.text, u"a\uFFFDb"_s);
    }

    void hash_data()
    {
        QTest::addColumn<QString>("sha256");
        QTest::addColumn<QString>("shown");
        // Twenty characters are cut to the first twelve.
        QTest::newRow("long") << u"0123456789abcdef0123"_s << u"SHA-256: 0123456789ab..."_s;
        // Shorter than twelve, so it is kept whole, and the dots follow all the same.
        QTest::newRow("eight whole") << u"01234567"_s << u"SHA-256: 01234567..."_s;
        QTest::newRow("empty") << QString() << u"SHA-256: ..."_s;
    }
    void hash()
    {
        QFETCH(QString, sha256);
        QFETCH(QString, shown);
        QCOMPARE(rules::hashText(sha256), shown);
    }

    void draft_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("options");
        // The order matters: it is compared as a list, and LOGO in front is what theme.png falls
        // to.
        const QStringList all{u"LOGO"_s,         u"FAVICON"_s,       u"APP_ICON"_s,
                              u"BANNER"_s,       u"BACKGROUND"_s,    u"FONT"_s,
                              u"CUSTOM_STYLE"_s, u"SETUP_DOCUMENT"_s};
        // The name outranks the extension here: LOGO takes .png as well and comes first.
        QTest::newRow("favicon.png")
            << u"favicon.png"_s << u"FAVICON"_s << u"favicon"_s << QStringList();
        QTest::newRow("theme.png takes the first category taking .png")
            << u"theme.png"_s << u"LOGO"_s << u"theme"_s << QStringList();
        // Without a dot there is no extension to narrow the choice. The empty category means the
        // row does not check which one is preselected.
        QTest::newRow("no extension offers all") << u"README"_s << QString() << u"README"_s << all;
        // A name that is only a dot and letters keeps the dot in its title instead of ending up
        // with an empty one.
        QTest::newRow("a leading dot only") << u".env"_s << QString() << u".env"_s << QStringList();
        QTest::newRow("the last dot")
            << u"marka.v2.css"_s << u"CUSTOM_STYLE"_s << u"marka.v2"_s << QStringList();
    }
    void draft()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(QStringList, options);
        const WhiteLabelUploadDraft made = rules::draftOf(fileName, QByteArray("x"));
        QCOMPARE(made.title, title);
        // An empty category or option list in a row means "not checked", not "expected to be
        // empty".
        if (!category.isEmpty())
            QCOMPARE(made.category.wireValue(), category);
        const QStringList offered = mediaRulesWires(rules::categoryOptions(made.extension()));
        // Holds even for an extension that no category takes, so the preselected category can
        // always be found among the options.
        QVERIFY(offered.contains(made.category.wireValue()));
        if (!options.isEmpty())
            QCOMPARE(offered, options);
        // Every option offered takes the file, unless none does.
        if (offered.size() < 8) {
            // Eight is the number of all categories. A shorter list was narrowed by extension, so
            // each entry must take the file; the full list is the fallback and promises nothing. A
            // new category would change this number.
            for (const auto& option : rules::categoryOptions(made.extension()))
                QVERIFY(option.supportsExtension(made.extension()));
        }
    }

    void themePng_offersOnlyCategoriesTakingPng()
    {
        const QStringList offered = mediaRulesWires(rules::categoryOptions(u".png"_s));
        QVERIFY(!offered.contains(u"CUSTOM_STYLE"_s));
        QCOMPARE(offered.first(), u"LOGO"_s);
        // A draft fresh from draftOf must not be refused when a category takes its extension.
        QVERIFY(!rules::extensionRefusal(rules::draftOf(u"theme.png"_s, "x")));
    }

    void refusal_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        QTest::newRow("allowed") << u"logo.svg"_s << u"LOGO"_s << QString();
        // "LOGO" is the whole file name here, so the extension is empty and the message shows bare
        // brackets in its place.
        QTest::newRow("no extension")
            << u"LOGO"_s << u"LOGO"_s
            << u"\"LOGO\" () uzantısı \"Logo\" kategorisi için desteklenmiyor. İzin verilenler: "
               u".png, .jpg, .jpeg, .webp, .svg"_s;
        QTest::newRow("upper-case extension is allowed") << u"logo.PNG"_s << u"LOGO"_s << QString();
    }
    void refusal()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, category);
        QFETCH(QString, message);
        // Filled by hand because draftOf picks the category itself, while these rows need to set
        // it.
        WhiteLabelUploadDraft draft{.fileName = fileName,
                                    .bytes = "x",
                                    .category = WhiteLabelMediaCategory::fromString(category),
                                    .title = fileName};
        QCOMPARE(rules::extensionRefusal(draft).value_or(QString()), message);
    }

    // A name that is not plain is replaced as a whole, not repaired: "medya" plus the item's
    // extension, or "medya" alone when that extension is empty or not plain either.
    void downloadName_isThePlainOriginalName_elseMedya_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("offered");
        QTest::newRow("plain") << u"egesakin-logo.svg"_s << u".svg"_s << u"egesakin-logo.svg"_s;
        QTest::newRow("turkish letters")
            << u"kurulum notları.pdf"_s << u".pdf"_s << u"kurulum notları.pdf"_s;
        QTest::newRow("a folder") << u"../../etc/passwd"_s << QString() << u"medya"_s;
        QTest::newRow("a windows folder")
            << u"C:\\Windows\\logo.png"_s << u".png"_s << u"medya.png"_s;
        QTest::newRow("reserved character") << u"lo|go.png"_s << u".png"_s << u"medya.png"_s;
        QTest::newRow("control character") << u"logo\n.png"_s << u".png"_s << u"medya.png"_s;
        QTest::newRow("hidden") << u".htaccess"_s << QString() << u"medya"_s;
        QTest::newRow("blank") << u"  "_s << u".css"_s << u"medya.css"_s;
        QTest::newRow("unsafe extension too") << u"a/b"_s << u"./x"_s << u"medya"_s;
        // Windows reserves device names such as CON whatever extension follows.
        QTest::newRow("device CON") << u"CON.png"_s << u".png"_s << u"medya.png"_s;
        // The device name is the part before the first dot, so looking only at "NUL.tar" would
        // miss it.
        QTest::newRow("device before two dots") << u"NUL.tar.png"_s << u".png"_s << u"medya.png"_s;
        QTest::newRow("device COM1") << u"COM1.png"_s << u".png"_s << u"medya.png"_s;
        // The blank before the dot has to be dropped before comparing with the device names.
        QTest::newRow("device with a blank") << u"AUX .png"_s << u".png"_s << u"medya.png"_s;
        // U+202E turns the display order around: the name shows as logoexe.png but ends in .exe.
        QTest::newRow("right-to-left override")
            << u"logo\u202Egnp.exe"_s << u".png"_s << u"medya.png"_s;
        QTest::newRow("isolate") << u"logo\u2066x\u2069.png"_s << u".png"_s << u"medya.png"_s;
        QTest::newRow("zero-width") << u"lo\u200Bgo.png"_s << u".png"_s << u"medya.png"_s;
        QTest::newRow("line separator") << u"logo\u2028.png"_s << u".png"_s << u"medya.png"_s;
        // 252 + 4 = 256 characters, one over the limit; the next row sits exactly on 255 and is
        // kept.
        QTest::newRow("over 255 characters")
            << QString(QString(252, u'a') + u".png"_s) << u".png"_s << u"medya.png"_s;
        QTest::newRow("255 characters") << QString(QString(251, u'a') + u".png"_s) << u".png"_s
                                        << QString(QString(251, u'a') + u".png"_s);
        // A plain name is not enough: its extension must also be the one the item carries.
        QTest::newRow("another extension than the item's")
            << u"logo.exe"_s << u".png"_s << u"medya.png"_s;
        // Here the name is plain but the item's extension is not, so it can neither match nor be
        // appended.
        QTest::newRow("an override in the extension")
            << u"logo.png"_s << u".\u202Egnp"_s << u"medya"_s;
    }
    void downloadName_isThePlainOriginalName_elseMedya()
    {
        QFETCH(QString, original);
        QFETCH(QString, extension);
        QFETCH(QString, offered);
        WhiteLabelMediaItemModel item;
        item.originalFilename = original;
        item.fileExtension = extension;
        QCOMPARE(rules::downloadName(item), offered);
    }

    void tooLarge_quotesTheName()
    {
        QCOMPARE(rules::tooLargeMessage(u"büyük.png"_s),
                 u"Dosya seçimi başarısız: \"büyük.png\" 10 MB sınırını aşıyor."_s);
    }
};

VELMORA_GUILESS_TEST(TestWhiteLabelMediaRules)

#include "tst_white_label_media_rules.moc"
