/*
 * Runs TenantAdminRepository against the demo service to check the rules of its white-label media
 * library from the console's side. Each test signs in through m_demo, changes or reads the media
 * of a seeded tenant, and then reads the library or the tenant again to see what was really kept.
 * Two tests use the client directly, one to see response headers and one to send requests as
 * another user. Every test and every data row starts on a fresh service, so changes do not carry
 * over.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo_service_fixture.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"

#include <algorithm>
#include <QCryptographicHash>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The eight-byte PNG signature and 24 filler bytes, 32 in all: enough to be accepted as a .png by
// its opening bytes, though no picture could be drawn from it.
const QByteArray kMediaPngBytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(24, '\x01');
// Has a proper svg root, so under the name logo.png it is refused for not matching the extension
// and not for being broken.
const QByteArray kMediaSvgBytes = "<svg xmlns=\"http://www.w3.org/2000/svg\"><script/></svg>";

// The path for requests made through the client directly; the repository builds its own.
QString mediaBasePath(const QString& tenantId)
{
    return u"/tenants/%1/white-label/media"_s.arg(tenantId);
}

WhiteLabelUploadDraft mediaDraft(const QString& fileName, const QByteArray& bytes,
                                 WhiteLabelMediaCategory category, const QString& title = {})
{
    return {.fileName = fileName, .bytes = bytes, .category = category, .title = title};
}

// Gives back a copy, or nothing when the id is not in the list. Tests that look into the result
// without checking rely on the record being there.
std::optional<WhiteLabelMediaItemModel> mediaById(const QList<WhiteLabelMediaItemModel>& media,
                                                  const QString& id)
{
    const auto it = std::find_if(media.cbegin(), media.cend(),
                                 [&id](const WhiteLabelMediaItemModel& m) { return m.id == id; });
    return it == media.cend() ? std::nullopt : std::optional<WhiteLabelMediaItemModel>(*it);
}

} // namespace

// The stand-in's media library read and changed through the console's own repository: the
// seeded files are what their records say, uploads are checked before anything is kept, and a
// slot of the configuration holds one file.
class TestWhiteLabelMediaDemoService : public QObject {
    Q_OBJECT

private:
    // Optional so that init can build the service anew and cleanup can tear it down; it is filled
    // for as long as a test function runs.
    std::optional<DemoServiceFixture> m_demo;

    // Signs the administrator in before handing out a repository on the same client. The
    // repository depends on m_demo and must not be used after cleanup.
    TenantAdminRepository adminRepository()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        return TenantAdminRepository(m_demo->client());
    }

private slots:
    // Qt Test calls this before each test function and again before each row of its data, which
    // lets the tests delete and rebind the seeded files freely.
    void init() { m_demo.emplace(); }
    void cleanup() { m_demo.reset(); }

    // One seeded file of each format with the bytes it must begin with.
    void seededFiles_areTheBytesTheirRecordsDescribe_data()
    {
        QTest::addColumn<QString>("tenantId");
        QTest::addColumn<QString>("mediaId");
        QTest::addColumn<QByteArray>("signature");
        QTest::newRow("png") << u"t-kapadokya"_s << u"wm-kap-logo"_s
                             << QByteArray("\x89PNG\r\n\x1a\n");
        QTest::newRow("jpeg") << u"t-kapadokya"_s << u"wm-kap-banner"_s
                              << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("svg") << u"t-ege"_s << u"wm-ege-logo"_s << QByteArray("<svg");
        // The length is given because the signature begins with a zero byte. Read as a C string it
        // would be empty, and every file starts with an empty signature, so the row would prove
        // nothing.
        QTest::newRow("ico") << u"t-ege"_s << u"wm-ege-favicon"_s
                             << QByteArray("\x00\x00\x01\x00", 4);
        QTest::newRow("css") << u"t-kapadokya"_s << u"wm-kap-css"_s << QByteArray(":root {");
        QTest::newRow("json") << u"t-kapadokya"_s << u"wm-kap-style"_s << QByteArray("{");
        QTest::newRow("pdf") << u"t-ege"_s << u"wm-ege-setup"_s << QByteArray("%PDF-");
    }
    // The record and the bytes come from two separate requests and must agree on the size and on
    // the SHA-256, compared as lower-case hex.
    void seededFiles_areTheBytesTheirRecordsDescribe()
    {
        QFETCH(QString, tenantId);
        QFETCH(QString, mediaId);
        QFETCH(QByteArray, signature);
        const auto repository = adminRepository();
        const auto item = mediaById(await(repository.listWhiteLabelMedia(tenantId)), mediaId);
        QVERIFY(item);
        const QByteArray bytes = await(repository.fetchWhiteLabelMediaBytes(mediaId, tenantId));
        QVERIFY(bytes.startsWith(signature));
        QCOMPARE(bytes.size(), item->sizeBytes);
        QCOMPARE(QString::fromLatin1(
                     QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()),
                 item->sha256);
    }

    // Only the disposition depends on the download parameter; the status, the content type and the
    // nosniff header are the same in both rows.
    void file_isNeverSniffed_andAnAttachmentOnlyWhenDownloaded_data()
    {
        QTest::addColumn<QString>("download");
        QTest::addColumn<QByteArray>("disposition");
        QTest::newRow("shown") << u"false"_s << QByteArray();
        // The name is expected twice, once plain and once in the UTF-8 form that can also carry
        // names outside ASCII.
        QTest::newRow("downloaded") << u"true"_s
                                    << QByteArray("attachment; filename=\"egesakin-logo.svg\"; "
                                                  "filename*=UTF-8''egesakin-logo.svg");
    }
    void file_isNeverSniffed_andAnAttachmentOnlyWhenDownloaded()
    {
        QFETCH(QString, download);
        QFETCH(QByteArray, disposition);
        m_demo->signIn(u"admin@velmora.test"_s);
        // Asked through the client because the repository's call returns only the bytes, and the
        // headers are what is tested.
        const ApiResponse answer = await(m_demo->client().get(
            mediaBasePath(u"t-ege"_s) + u"/wm-ege-logo/file"_s, {{u"download"_s, download}}));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.header("X-Content-Type-Options"), QByteArray("nosniff"));
        QCOMPARE(answer.header("Content-Type"), QByteArray("image/svg+xml"));
        QCOMPARE(answer.header("Content-Disposition"), disposition);
        QVERIFY(answer.body.startsWith("<svg"));
    }

    // Three files of different kinds go up together, and the records must come back in the order
    // of the drafts, as the checks by index assume.
    void upload_keepsEveryFile_inOneRequest()
    {
        const auto repository = adminRepository();
        const qsizetype before = await(repository.listWhiteLabelMedia(u"t-ege"_s)).size();
        // The comment in the style sheet has letters outside ASCII, so the comparison at the end
        // shows that the bytes come back without any recoding.
        const QByteArray css = "body { color: #0E7490; } /* Ağaç */\n";
        const auto uploaded = await(repository.uploadWhiteLabelMediaBatch(
            {mediaDraft(u"yeni-logo.png"_s, kMediaPngBytes, WhiteLabelMediaCategory::Logo,
                        u"Yeni logo"_s),
             mediaDraft(u"tema.css"_s, css, WhiteLabelMediaCategory::CustomStyle, u" "_s),
             mediaDraft(u"kurulum.pdf"_s, "%PDF-1.4\n%%EOF\n",
                        WhiteLabelMediaCategory::SetupDocument, u"Kurulum"_s)},
            u"t-ege"_s));
        QCOMPARE(uploaded.size(), 3);
        QCOMPARE(uploaded.at(0).title, u"Yeni logo"_s);
        QCOMPARE(uploaded.at(0).category.value(), WhiteLabelMediaCategory::Logo);
        QCOMPARE(uploaded.at(0).contentType, u"image/png"_s);
        QCOMPARE(uploaded.at(1).title, u"tema"_s); // a blank title falls back to the name
        QCOMPARE(uploaded.at(1).contentType, u"text/css"_s);
        // The PDF text is 15 bytes long, counting its two line breaks.
        QCOMPARE(uploaded.at(2).sizeBytes, 15);
        QCOMPARE(await(repository.listWhiteLabelMedia(u"t-ege"_s)).size(), before + 3);
        QCOMPARE(await(repository.fetchWhiteLabelMediaBytes(uploaded.at(1).id, u"t-ege"_s)), css);
    }

    // Each row breaks one rule and gives the exact message the user must see, so a file refused
    // for another reason fails the row too.
    void upload_refusesAFileThatIsNotWhatItsNameSays_andKeepsNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("message");
        const auto logo = int(WhiteLabelMediaCategory::Logo);
        QTest::newRow("svg renamed to png")
            << u"logo.png"_s << kMediaSvgBytes << logo
            << u"\"logo.png\" dosyasının içeriği .png uzantısıyla uyuşmuyor."_s;
        QTest::newRow("png renamed to jpg")
            << u"logo.jpg"_s << kMediaPngBytes << logo
            << u"\"logo.jpg\" dosyasının içeriği .jpg uzantısıyla uyuşmuyor."_s;
        QTest::newRow("svg without its root")
            << u"logo.svg"_s << QByteArray("<html></html>") << logo
            << u"\"logo.svg\" dosyasının içeriği .svg uzantısıyla uyuşmuyor."_s;
        // The bytes FE and FF cannot occur in UTF-8 text; the name and the category are in order.
        QTest::newRow("style sheet not utf-8")
            << u"tema.css"_s << QByteArray("body { content: \"\xFE\xFF\"; }")
            << int(WhiteLabelMediaCategory::CustomStyle)
            << u"\"tema.css\" UTF-8 kodlanmış bir metin dosyası değil."_s;
        // The bytes begin as a PNG and come to 10 * 1024 * 1024 + 32, just 32 over the limit, so
        // only the size can be at fault.
        QTest::newRow("over 10 MB")
            << u"buyuk.png"_s << kMediaPngBytes + QByteArray(10 * 1024 * 1024, '\0') << logo
            << u"\"buyuk.png\" 10 MB sınırını aşıyor."_s;
        // The extension and the content agree; it is the Logo category that does not take a .css
        // file.
        QTest::newRow("category not taking the extension")
            << u"tema.css"_s << QByteArray("body {}") << logo
            << u"\"tema.css\": Logo kategorisi yalnız şu uzantıları kabul eder: "
               ".png .jpg .jpeg .webp .svg."_s;
        QTest::newRow("empty") << u"bos.png"_s << QByteArray() << logo
                               << u"\"bos.png\" boş bir dosya."_s;
    }
    void upload_refusesAFileThatIsNotWhatItsNameSays_andKeepsNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(int, category);
        QFETCH(QString, message);
        const auto repository = adminRepository();
        // Counted before the upload and compared afterwards: an equal count shows that the good
        // file sent along was not kept either.
        const qsizetype before = await(repository.listWhiteLabelMedia(u"t-ege"_s)).size();
        // A good file first: one refused file refuses the whole upload.
        const HttpError refused = awaitFailure<HttpError>(repository.uploadWhiteLabelMediaBatch(
            {mediaDraft(u"iyi.png"_s, kMediaPngBytes, WhiteLabelMediaCategory::Logo),
             mediaDraft(fileName, bytes, WhiteLabelMediaCategoryValue(category))},
            u"t-ege"_s));
        QCOMPARE(refused.status(), 422);
        QCOMPARE(tenantApiMessage(refused), message);
        QCOMPARE(await(repository.listWhiteLabelMedia(u"t-ege"_s)).size(), before);
    }

    // Binding a new logo takes the slot from the seeded one and leaves the favicon's slot alone.
    // The configuration and the isBound flags of the media tell the same fact in two places, so
    // both are checked.
    void bind_holdsOneFilePerSlot_andUnbindEmptiesIt()
    {
        const auto repository = adminRepository();
        const auto uploaded = await(repository.uploadWhiteLabelMediaBatch(
            {mediaDraft(u"yeni.png"_s, kMediaPngBytes, WhiteLabelMediaCategory::Logo)},
            u"t-ege"_s));
        const QString newLogo = uploaded.first().id;

        const auto bound = await(repository.bindWhiteLabelMedia(newLogo, u"t-ege"_s));
        QVERIFY(bound.whiteLabelConfig);
        QCOMPARE(bound.whiteLabelConfig->logoMediaId, std::optional<QString>(newLogo));
        QCOMPARE(bound.whiteLabelConfig->faviconMediaId,
                 std::optional<QString>(u"wm-ege-favicon"_s));
        auto media = await(repository.listWhiteLabelMedia(u"t-ege"_s));
        QVERIFY(mediaById(media, newLogo)->isBound);
        QVERIFY(!mediaById(media, u"wm-ege-logo"_s)->isBound);

        // Unbinding empties the slot; the logo that was bound earlier does not come back.
        const auto unbound = await(repository.unbindWhiteLabelMedia(newLogo, u"t-ege"_s));
        QCOMPARE(unbound.whiteLabelConfig->logoMediaId, std::nullopt);
        media = await(repository.listWhiteLabelMedia(u"t-ege"_s));
        QVERIFY(!mediaById(media, newLogo)->isBound);
        // Reads the tenant again, since the answer to the unbind call alone would not prove that
        // the change was stored.
        QCOMPARE(await(repository.getTenantDetail(u"t-ege"_s)).whiteLabelConfig->logoMediaId,
                 std::nullopt);
    }

    // The refusal is a 409 and not the 422 of an invalid file, because the document itself is fine
    // and only cannot fill a slot.
    void bind_refusesASetupDocument()
    {
        const auto repository = adminRepository();
        const HttpError refused =
            awaitFailure<HttpError>(repository.bindWhiteLabelMedia(u"wm-ege-setup"_s, u"t-ege"_s));
        QCOMPARE(refused.status(), 409);
        QCOMPARE(tenantApiMessage(refused), u"Kurulum belgeleri yapılandırmaya bağlanamaz."_s);
        QVERIFY(!mediaById(await(repository.listWhiteLabelMedia(u"t-ege"_s)), u"wm-ege-setup"_s)
                     ->isBound);
    }

    // The edited file is the seeded .ico favicon, which is bound. A new category must accept that
    // extension, and a title of blanks is refused.
    void edit_changesTitleAndCategory_withinTheExtension_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("status");
        QTest::newRow("renamed") << int(WhiteLabelMediaCategory::Favicon) << u"Yeni ad"_s << 200;
        QTest::newRow("moved to a category taking .ico")
            << int(WhiteLabelMediaCategory::AppIcon) << u"Simge"_s << 200;
        QTest::newRow("moved to a category refusing .ico")
            << int(WhiteLabelMediaCategory::Banner) << u"Simge"_s << 422;
        QTest::newRow("blank title") << int(WhiteLabelMediaCategory::Favicon) << u"  "_s << 422;
    }
    void edit_changesTitleAndCategory_withinTheExtension()
    {
        QFETCH(int, category);
        QFETCH(QString, title);
        QFETCH(int, status);
        const auto repository = adminRepository();
        // The request is started once and both branches wait on this same future.
        const auto edit = repository.updateWhiteLabelMedia(u"t-ege"_s, u"wm-ege-favicon"_s,
                                                           WhiteLabelMediaCategoryValue(category),
                                                           title, u"Not"_s);
        if (status != 200) {
            // After a refusal the seeded title must still be there, so nothing of the edit may
            // have been stored.
            QCOMPARE(awaitFailure<HttpError>(edit).status(), status);
            QCOMPARE(
                mediaById(await(repository.listWhiteLabelMedia(u"t-ege"_s)), u"wm-ege-favicon"_s)
                    ->title,
                u"Tarayıcı simgesi"_s);
            return;
        }
        const auto edited = await(edit);
        QCOMPARE(edited.title, title.trimmed());
        QCOMPARE(edited.category.value(), WhiteLabelMediaCategoryValue(category));
        QCOMPARE(edited.description, std::optional<QString>(u"Not"_s));
        // Leaving its category leaves the favicon's slot as well.
        const bool stillFavicon = category == int(WhiteLabelMediaCategory::Favicon);
        QCOMPARE(edited.isBound, stillFavicon);
        QCOMPARE(await(repository.getTenantDetail(u"t-ege"_s))
                     .whiteLabelConfig->faviconMediaId.has_value(),
                 stillFavicon);
    }

    // Three traces of the file have to go: its entry in the list, the logo id in the tenant's
    // configuration and the bytes themselves, which answer 404 afterwards.
    void delete_removesTheFile_andEmptiesItsSlot()
    {
        const auto repository = adminRepository();
        await(repository.deleteWhiteLabelMedia(u"wm-ege-logo"_s, u"t-ege"_s));
        QVERIFY(!mediaById(await(repository.listWhiteLabelMedia(u"t-ege"_s)), u"wm-ege-logo"_s));
        QCOMPARE(await(repository.getTenantDetail(u"t-ege"_s)).whiteLabelConfig->logoMediaId,
                 std::nullopt);
        const HttpError gone = awaitFailure<HttpError>(
            repository.fetchWhiteLabelMediaBytes(u"wm-ege-logo"_s, u"t-ege"_s));
        QCOMPARE(gone.status(), 404);
    }

    // The file exists under t-kapadokya but is asked for under t-ege. The answer is the 404 of a
    // missing file, so it does not reveal that the id belongs to another company.
    void anotherCompanysFile_isNotFound()
    {
        const auto repository = adminRepository();
        const HttpError missing = awaitFailure<HttpError>(
            repository.fetchWhiteLabelMediaBytes(u"wm-kap-logo"_s, u"t-ege"_s));
        QCOMPARE(missing.status(), 404);
        QCOMPARE(tenantApiMessage(missing), u"Medya dosyası bulunamadı."_s);
    }

    // Reading a file is among the rows too, so the administrator's role is needed for more than
    // changes.
    void onlyPlatformAdministrators_changeTheLibrary_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("file") << QByteArray("GET") << u"/wm-ege-logo/file"_s;
        QTest::newRow("bind") << QByteArray("POST") << u"/wm-ege-logo/bind"_s;
        QTest::newRow("unbind") << QByteArray("POST") << u"/wm-ege-logo/unbind"_s;
        QTest::newRow("delete") << QByteArray("DELETE") << u"/wm-ege-logo"_s;
    }
    void onlyPlatformAdministrators_changeTheLibrary()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        m_demo->signIn(u"yonetim@velmora.test"_s);
        // The paths are written out and sent through the client, so one test can cover several
        // methods. Any method other than GET and POST is sent as a delete, so a row with a new
        // method needs a branch of its own.
        const QString full = mediaBasePath(u"t-ege"_s) + path;
        auto& client = m_demo->client();
        const auto answer = method == "GET"    ? client.get(full)
                            : method == "POST" ? client.post(full)
                                               : client.deleteResource(full);
        const HttpError refused = awaitFailure<HttpError>(answer);
        QCOMPARE(refused.status(), 403);
        // Signs in again as administrator, because the list has to be read with that role. The
        // logo being present and still bound shows that the refused unbind and delete had no
        // effect.
        m_demo->signIn(u"admin@velmora.test"_s);
        QVERIFY(mediaById(
                    await(TenantAdminRepository(m_demo->client()).listWhiteLabelMedia(u"t-ege"_s)),
                    u"wm-ege-logo"_s)
                    ->isBound);
    }
};

VELMORA_TEST(TestWhiteLabelMediaDemoService)
#include "tst_white_label_media_demo_service.moc"
