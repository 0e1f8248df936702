/*
 * Lets a platform administrator manage a company's branding files and bind them to slots of its
 * white_label_config. Each handler first resolves the company, or the company and the file,
 * through mediaTenant or mediaTarget, which answer failures themselves. A binding is recorded
 * twice, in the file's is_bound and bound_slot and in the company's configuration, and both sides
 * must change together. The bytes are kept as base64 inside the file's record; mediaView strips
 * them from JSON answers and mediaFile decodes them for download.
 */
#include "demo/white_label_media_routes.h"

#include "demo/console_routes.h"
#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/multipart_parts.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <array>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QUrl>

namespace devservice {

namespace white_label_media_routes {
namespace {

using namespace tenant_scope;
using namespace Qt::StringLiterals;

const QString kMediaCollection = QStringLiteral("white_label_media");
const QString kMediaTenants = QStringLiteral("tenants");
const QString kMediaNoRight = QStringLiteral("Bu işlem için yetkiniz yok.");
const QString kMediaTenantNotFound = QStringLiteral("Firma bulunamadı.");
const QString kMediaNotFound = QStringLiteral("Medya dosyası bulunamadı.");
const QString kMediaSetupNotBindable =
    QStringLiteral("Kurulum belgeleri yapılandırmaya bağlanamaz.");
// The limit is 10485760 bytes for each file, not for the whole upload. A file of exactly this size
// is still accepted.
constexpr qsizetype kMediaMaxBytes = 10 * 1024 * 1024;

// Holds views, not strings, so that the table can be constexpr. The text behind them must outlive
// the table, which literals do.
struct MediaCategory {
    QStringView wire;
    QStringView label;
    QStringView extensions; // with the dot, separated by blanks
    QStringView slot;       // the configuration key; empty: not bindable
};

// The row count is part of the type. A ninth row does not compile until the 8 is raised, and
// raising it without adding a row leaves a blank entry that an empty category name would match.
constexpr std::array<MediaCategory, 8> kMediaCategories = {{
    {u"LOGO", u"Logo", u".png .jpg .jpeg .webp .svg", u"logo_media_id"},
    {u"FAVICON", u"Favicon", u".ico .png .svg", u"favicon_media_id"},
    {u"APP_ICON", u"Uygulama Simgesi", u".png .webp .svg .ico", u"app_icon_media_id"},
    {u"BANNER", u"Banner", u".png .jpg .jpeg .webp .svg", u"banner_media_id"},
    {u"BACKGROUND", u"Arka Plan", u".png .jpg .jpeg .webp .svg", u"background_media_id"},
    {u"FONT", u"Font", u".ttf .otf .woff .woff2", u"font_media_id"},
    {u"CUSTOM_STYLE", u"Özel Stil Dosyası", u".css .json", u"custom_style_media_id"},
    {u"SETUP_DOCUMENT", u"Kurulum Belgesi", u".pdf .txt .md .json .png .jpg .jpeg .zip", u""},
}};

// The match is exact and case-sensitive, so "logo" finds nothing. The pointer leads into the
// constant table and stays valid for the whole run.
const MediaCategory* mediaCategory(const QString& wire)
{
    for (const auto& category : kMediaCategories) {
        if (category.wire == wire)
            return &category;
    }
    return nullptr;
}

bool mediaCategoryTakes(const MediaCategory& category, const QString& extension)
{
    // The list is split so that whole extensions are compared: ".wof" does not pass as a part of
    // ".woff".
    return !extension.isEmpty() && category.extensions.split(u' ').contains(QStringView(extension));
}

// From the last "." on, lower-cased; empty without one.
QString mediaExtension(const QString& fileName)
{
    // "logo.final.PNG" gives ".png". Lower-casing matters because the tables that use the result
    // hold lower-case keys and compare exactly.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot).toLower();
}

bool mediaIsText(const QString& extension)
{
    static const QStringList text{u".svg"_s, u".css"_s, u".json"_s, u".txt"_s, u".md"_s};
    return text.contains(extension);
}

// Expects the form mediaExtension returns, in lower case with the dot. The extensions named in the
// category table have an entry here; anything else falls back to plain bytes.
QString mediaContentType(const QString& extension)
{
    static const QHash<QString, QString> types{
        {u".png"_s, u"image/png"_s},       {u".jpg"_s, u"image/jpeg"_s},
        {u".jpeg"_s, u"image/jpeg"_s},     {u".webp"_s, u"image/webp"_s},
        {u".svg"_s, u"image/svg+xml"_s},   {u".ico"_s, u"image/x-icon"_s},
        {u".ttf"_s, u"font/ttf"_s},        {u".otf"_s, u"font/otf"_s},
        {u".woff"_s, u"font/woff"_s},      {u".woff2"_s, u"font/woff2"_s},
        {u".css"_s, u"text/css"_s},        {u".json"_s, u"application/json"_s},
        {u".pdf"_s, u"application/pdf"_s}, {u".txt"_s, u"text/plain"_s},
        {u".md"_s, u"text/markdown"_s},    {u".zip"_s, u"application/zip"_s},
    };
    return types.value(extension, u"application/octet-stream"_s);
}

bool mediaIsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The text itself is not needed, but decode is lazy: turning its result into a QString is what
    // runs the decoder and sets the error flag read below.
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

// Whether the bytes are what the extension says: the binary formats by their signature, text
// formats as UTF-8 (an SVG also naming its root element).
bool mediaBytesMatch(const QString& extension, const QByteArray& bytes)
{
    if (mediaIsText(extension)) {
        if (!mediaIsUtf8(bytes))
            return false;
        return extension != u".svg" || bytes.contains("<svg");
    }
    if (extension == u".png")
        return bytes.startsWith("\x89PNG\r\n\x1a\n");
    if (extension == u".jpg" || extension == u".jpeg")
        return bytes.startsWith("\xFF\xD8\xFF");
    // RIFF is a container shared with other formats such as WAV, so the prefix alone is not
    // enough. Bytes 4 to 7 hold a length and are skipped; the format's name follows at 8.
    if (extension == u".webp")
        return bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
    // The length is given because the signature starts with a zero byte. As a plain C string it
    // would end there, and an empty prefix matches any content. The TrueType test below needs its
    // 4 for the same reason.
    if (extension == u".ico")
        return bytes.startsWith(QByteArray("\x00\x00\x01\x00", 4));
    if (extension == u".pdf")
        return bytes.startsWith("%PDF-");
    // The second signature is that of an archive without entries, which has no file header to
    // start with.
    if (extension == u".zip")
        return bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06");
    if (extension == u".ttf")
        return bytes.startsWith(QByteArray("\x00\x01\x00\x00", 4)) || bytes.startsWith("true");
    if (extension == u".otf")
        return bytes.startsWith("OTTO");
    if (extension == u".woff")
        return bytes.startsWith("wOFF");
    if (extension == u".woff2")
        return bytes.startsWith("wOF2");
    // An extension that is neither a text format nor tested above is refused, so a new one in the
    // category table also needs a check here or a place in mediaIsText.
    return false;
}

// The record as the console reads it: without the stored bytes.
QJsonObject mediaView(const QJsonObject& record)
{
    QJsonObject view = record;
    view.remove(QStringLiteral("base64"));
    return view;
}

// Returns the user only for a platform administrator. A failed sign-in is left to authenticate to
// answer, and a signed-in user without the role gets 403.
std::optional<QJsonObject> mediaAdmin(DemoState& state, const RecordedRequest& request,
                                      Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return std::nullopt;
    if (!isPlatformAdmin(*user)) {
        responder.detail(403, kMediaNoRight);
        return std::nullopt;
    }
    return user;
}

std::optional<QJsonObject> mediaTenant(DemoState& state, const RecordedRequest& request,
                                       Responder& responder)
{
    // The right is checked before the company is looked up, so a caller without it gets the same
    // answer whether or not the company exists.
    if (!mediaAdmin(state, request, responder))
        return std::nullopt;
    const auto tenant = state.findById(kMediaTenants, request.params.value(QStringLiteral("id")));
    // An archived company counts as not found, which closes its files to each handler here.
    if (!tenant || tenant->value(u"archived").toBool()) {
        responder.detail(404, kMediaTenantNotFound);
        return std::nullopt;
    }
    return tenant;
}

// Holds copies of the two stored records. A change to either is lost unless it is written back
// with state.replace.
struct MediaTarget {
    QJsonObject tenant;
    QJsonObject item;
};

// The company and its file the path names, or answers 401/403/404 and returns nothing.
std::optional<MediaTarget> mediaTarget(DemoState& state, const RecordedRequest& request,
                                       Responder& responder)
{
    const auto tenant = mediaTenant(state, request, responder);
    if (!tenant)
        return std::nullopt;
    const auto item =
        state.findById(kMediaCollection, request.params.value(QStringLiteral("media")));
    // Files of different companies share one collection, so an id that exists is not enough: the
    // file must belong to the company in the path. Another company's file gets the same 404 as an
    // unknown id.
    if (!item || item->value(u"tenant_id").toString() != recordId(*tenant)) {
        responder.detail(404, kMediaNotFound);
        return std::nullopt;
    }
    return MediaTarget{*tenant, *item};
}

// Empties the configuration slot when it still names `mediaId`.
void clearMediaSlot(DemoState& state, QJsonObject& tenant, const QString& slot,
                    const QString& mediaId)
{
    // The configuration is a copy taken out of the company, so it has to be put back into the
    // company and the company into the state. The company is passed by reference so that the
    // caller's copy shows the emptied slot too.
    QJsonObject config = tenant.value(u"white_label_config").toObject();
    // A slot that names a different file is left alone, and a record without bound_slot gives an
    // empty slot and changes nothing.
    if (slot.isEmpty() || config.value(slot).toString() != mediaId)
        return;
    config.insert(slot, QJsonValue::Null);
    tenant.insert(QStringLiteral("white_label_config"), config);
    state.replace(kMediaTenants, tenant);
}

void unbindMediaRecord(DemoState& state, QJsonObject& tenant, QJsonObject& item)
{
    // This must come before bound_slot is removed, since the slot to empty is read from it.
    clearMediaSlot(state, tenant, item.value(u"bound_slot").toString(), recordId(item));
    item.insert(QStringLiteral("is_bound"), false);
    item.remove(QStringLiteral("bound_slot"));
    state.replace(kMediaCollection, item);
}

void listMedia(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto tenant = mediaTenant(state, request, responder);
    if (!tenant)
        return;
    // A company without files gets an empty array.
    QJsonArray media;
    for (const auto& value : state.collection(kMediaCollection)) {
        if (value.toObject().value(u"tenant_id").toString() == recordId(*tenant))
            media.append(mediaView(value.toObject()));
    }
    responder.json(media);
}

QString mediaQuoted(const QString& fileName)
{
    return u'"' + fileName + u'"';
}

// Why a sent file is refused, or nothing when it is taken.
std::optional<QString> uploadRefusal(const MultipartPart& file, const QString& categoryWire)
{
    // The tests build on each other: the extension can be judged only for a known category, and
    // the content only for an accepted extension. The first failure gives the message, which names
    // the file because an upload may hold several.
    const QString name = mediaQuoted(file.fileName);
    if (file.data.size() > kMediaMaxBytes)
        return u"%1 10 MB sınırını aşıyor."_s.arg(name);
    if (file.data.isEmpty())
        return u"%1 boş bir dosya."_s.arg(name);
    const MediaCategory* category = mediaCategory(categoryWire);
    if (!category)
        return u"%1 için geçersiz kategori."_s.arg(name);
    const QString extension = mediaExtension(file.fileName);
    if (!mediaCategoryTakes(*category, extension))
        return u"%1: %2 kategorisi yalnız şu uzantıları kabul eder: %3."_s.arg(
            name, category->label.toString(), category->extensions.toString());
    // mediaBytesMatch would refuse this file as well, but with the message about a mismatched
    // extension. Testing the encoding first gives the more exact reason.
    if (mediaIsText(extension) && !mediaIsUtf8(file.data))
        return u"%1 UTF-8 kodlanmış bir metin dosyası değil."_s.arg(name);
    if (!mediaBytesMatch(extension, file.data))
        return u"%1 dosyasının içeriği %2 uzantısıyla uyuşmuyor."_s.arg(name, extension);
    return std::nullopt;
}

// Reads the first part with this name. A missing part, broken JSON or JSON that is not an array
// gives an empty list, which uploadMedia then refuses because its length differs from the number
// of files.
QJsonArray mediaJsonList(const QList<MultipartPart>& parts, const QString& name)
{
    for (const auto& part : parts) {
        if (part.name == name)
            return QJsonDocument::fromJson(part.data).array();
    }
    return {};
}

// Every file is checked before any is kept: one refused file refuses the upload.
void uploadMedia(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto tenant = mediaTenant(state, request, responder);
    if (!tenant)
        return;
    const QList<MultipartPart> parts = multipartParts(request);
    QList<MultipartPart> files;
    // The order of the parts is kept because the lists are matched by position: file 0 takes
    // category 0 and title 0.
    for (const auto& part : parts) {
        if (part.name == u"files")
            files.append(part);
    }
    const QJsonArray categories = mediaJsonList(parts, QStringLiteral("categories_json"));
    const QJsonArray titles = mediaJsonList(parts, QStringLiteral("titles_json"));
    if (files.isEmpty())
        return responder.detail(422, QStringLiteral("Yüklenecek dosya seçilmedi."));
    // With two files, three categories or one title is refused, so the index used in the loops
    // below is valid in each of the three lists.
    if (categories.size() != files.size() || titles.size() != files.size())
        return responder.detail(
            422, QStringLiteral("Kategori ve başlık listeleri dosya sayısıyla eşleşmiyor."));
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (const auto refusal = uploadRefusal(files.at(i), categories.at(i).toString()))
            return responder.detail(422, *refusal);
    }

    QJsonArray uploaded;
    const QString now = nowText();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const MultipartPart& file = files.at(i);
        // Not null here, because uploadRefusal has already looked up the same text in the loop
        // above and refused an unknown category.
        const MediaCategory* category = mediaCategory(categories.at(i).toString());
        const QString extension = mediaExtension(file.fileName);
        QString title = trimmed(titles.at(i));
        // A blank title falls back to the file name without its extension: "logo.dark.png" becomes
        // "logo.dark".
        if (title.isEmpty())
            title = file.fileName.left(file.fileName.lastIndexOf(u'.'));
        // The size and hash are taken from the raw bytes, not from the base64 text, which is about
        // a third longer. The content type follows from the extension, not from what the client
        // sent with the part.
        const QJsonObject record{
            {QStringLiteral("id"), state.newId(QStringLiteral("wm-"))},
            {QStringLiteral("tenant_id"), recordId(*tenant)},
            {QStringLiteral("category"), category->wire.toString()},
            {QStringLiteral("category_label"), category->label.toString()},
            {QStringLiteral("title"), title},
            {QStringLiteral("description"), QJsonValue::Null},
            {QStringLiteral("original_filename"), file.fileName},
            {QStringLiteral("file_extension"), extension},
            {QStringLiteral("content_type"), mediaContentType(extension)},
            {QStringLiteral("size_bytes"), file.data.size()},
            {QStringLiteral("sha256"),
             QString::fromLatin1(
                 QCryptographicHash::hash(file.data, QCryptographicHash::Sha256).toHex())},
            {QStringLiteral("is_bound"), false},
            {QStringLiteral("created_at"), now},
            {QStringLiteral("updated_at"), now},
            {QStringLiteral("base64"), QString::fromLatin1(file.data.toBase64())},
        };
        state.collection(kMediaCollection).append(record);
        uploaded.append(mediaView(record));
    }
    responder.json(QJsonObject{{QStringLiteral("uploaded"), uploaded}}, 201);
}

// A new category must take the file's extension; a bound file moved to another category leaves
// its slot.
void updateMedia(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto target = mediaTarget(state, request, responder);
    if (!target)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // A reference into the target, so unbindMediaRecord and the inserts below work on one and the
    // same copy.
    QJsonObject& item = target->item;
    // A field left out stays unchanged, while one that is sent counts even when blank: a blank
    // title is refused, a blank description is cleared.
    if (body->contains(u"title") && isBlank(body->value(u"title")))
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("title"),
                          QStringLiteral("Başlık boş olamaz."));
    if (body->contains(u"category")) {
        const MediaCategory* category = mediaCategory(body->value(u"category").toString());
        if (!category)
            return fieldError(responder, QStringLiteral("body"), QStringLiteral("category"),
                              QStringLiteral("Geçerli bir kategori seçin."));
        // The check uses the extension stored at upload, so a .woff file cannot be moved from FONT
        // to LOGO, while a .png can go from LOGO to BANNER.
        const QString extension = item.value(u"file_extension").toString();
        if (!mediaCategoryTakes(*category, extension))
            return responder.detail(
                422, u"%1 kategorisi yalnız şu uzantıları kabul eder: %2."_s.arg(
                         category->label.toString(), category->extensions.toString()));
        // Unbinding writes to the state at once, so it waits until the title and category have
        // passed their checks. Sending the present category again keeps the binding.
        if (category->wire != item.value(u"category").toString()
            && item.value(u"is_bound").toBool())
            unbindMediaRecord(state, target->tenant, item);
        item.insert(QStringLiteral("category"), category->wire.toString());
        item.insert(QStringLiteral("category_label"), category->label.toString());
    }
    if (body->contains(u"title"))
        item.insert(QStringLiteral("title"), trimmed(body->value(u"title")));
    if (body->contains(u"description"))
        item.insert(QStringLiteral("description"), trimmedOrNull(body->value(u"description")));
    item.insert(QStringLiteral("updated_at"), nowText());
    // Writes the record again even after an unbinding, because the new category, texts and time
    // were set after that first write.
    state.replace(kMediaCollection, item);
    responder.json(mediaView(item));
}

void deleteMedia(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto target = mediaTarget(state, request, responder);
    if (!target)
        return;
    // The slot is released while the record still exists; otherwise the company's configuration
    // would go on naming a file that is gone.
    if (target->item.value(u"is_bound").toBool())
        unbindMediaRecord(state, target->tenant, target->item);
    // A reference to the state's own array, so removeAt acts on the stored data. Removal shifts
    // the later entries, and the loop stops right after it.
    QJsonArray& media = state.collection(kMediaCollection);
    for (qsizetype i = 0; i < media.size(); ++i) {
        if (recordId(media.at(i).toObject()) == recordId(target->item)) {
            media.removeAt(i);
            break;
        }
    }
    responder.empty(204);
}

// A name fit for a header: what is not printable ASCII, a quote or a backslash becomes "_".
QByteArray mediaAsciiName(const QString& fileName)
{
    QByteArray name;
    // Goes by UTF-16 unit: "Ş" becomes one "_", and a character outside the basic plane, such as
    // an emoji, becomes two.
    for (const QChar c : fileName) {
        const char16_t u = c.unicode();
        name.append(u >= 0x20 && u < 0x7F && u != u'"' && u != u'\\' ? char(u) : '_');
    }
    return name;
}

// Never sniffed; with `download` an attachment under its original name.
void mediaFile(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto target = mediaTarget(state, request, responder);
    if (!target)
        return;
    const QByteArray bytes =
        QByteArray::fromBase64(target->item.value(u"base64").toString().toLatin1());
    HeaderList headers{{"X-Content-Type-Options", "nosniff"}};
    // "1" and "true" in any letter case ask for an attachment. With any other value, or none, the
    // file is sent without a Content-Disposition header.
    const QString download = request.queryValue(QStringLiteral("download")).toLower();
    if (download == u"true" || download == u"1") {
        const QString name = target->item.value(u"original_filename").toString();
        // The name is sent twice: plain ASCII for clients that read only filename, and
        // percent-encoded UTF-8 in filename*. "Şirket.png" becomes "_irket.png" in the first and
        // "%C5%9Eirket.png" in the second.
        const QByteArray disposition = "attachment; filename=\"" + mediaAsciiName(name)
                                       + "\"; filename*=UTF-8''" + QUrl::toPercentEncoding(name);
        headers.append({QByteArrayLiteral("Content-Disposition"), disposition});
    }
    responder.raw(bytes, 200, target->item.value(u"content_type").toString().toLatin1(), headers);
}

// One file per slot: binding replaces the slot's earlier file.
void bindMedia(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto target = mediaTarget(state, request, responder);
    if (!target)
        return;
    QJsonObject& item = target->item;
    const MediaCategory* category = mediaCategory(item.value(u"category").toString());
    // SETUP_DOCUMENT is the row with an empty slot, so its files are refused here with 409.
    if (!category || category->slot.isEmpty())
        return responder.detail(409, kMediaSetupNotBindable);
    const QString slot = category->slot.toString();
    const QString tenantId = recordId(target->tenant);
    // The loop runs over a copy because replace changes the collection inside it.
    for (const auto& value : QJsonArray(state.collection(kMediaCollection))) {
        QJsonObject other = value.toObject();
        // The file being bound is skipped by its id, so binding it a second time leads to the same
        // state.
        if (other.value(u"tenant_id").toString() == tenantId && recordId(other) != recordId(item)
            && other.value(u"bound_slot").toString() == slot) {
            // Only the earlier file's record is released here. The slot in the configuration needs
            // no clearing, since it is overwritten with the new id below.
            other.insert(QStringLiteral("is_bound"), false);
            other.remove(QStringLiteral("bound_slot"));
            state.replace(kMediaCollection, other);
        }
    }
    item.insert(QStringLiteral("is_bound"), true);
    item.insert(QStringLiteral("bound_slot"), slot);
    state.replace(kMediaCollection, item);
    // The configuration is copied out, changed and put back, which keeps the other slots and
    // settings as they were. If a FAVICON file is bound, favicon_media_id alone changes.
    QJsonObject config = target->tenant.value(u"white_label_config").toObject();
    config.insert(slot, recordId(item));
    target->tenant.insert(QStringLiteral("white_label_config"), config);
    state.replace(kMediaTenants, target->tenant);
    responder.json(consoleTenantView(state, target->tenant));
}

void unbindMedia(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto target = mediaTarget(state, request, responder);
    if (!target)
        return;
    // A file that is not bound is no error; the company is then answered unchanged. Otherwise the
    // call empties the slot in target->tenant as well, so the answer below shows it without
    // another lookup.
    if (target->item.value(u"is_bound").toBool())
        unbindMediaRecord(state, target->tenant, target->item);
    responder.json(consoleTenantView(state, target->tenant));
}

} // namespace
} // namespace white_label_media_routes

void registerWhiteLabelMediaRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace white_label_media_routes;
    ApiRoutes routes(server, state);
    // The names in braces are the keys that mediaTenant and mediaTarget read from request.params,
    // so a renamed one must change there too.
    const QString base = QStringLiteral("/tenants/{id}/white-label/media");
    routes.add("GET", base, listMedia);
    routes.add("POST", base, uploadMedia);
    routes.add("PATCH", base + u"/{media}", updateMedia);
    routes.add("DELETE", base + u"/{media}", deleteMedia);
    routes.add("GET", base + u"/{media}/file", mediaFile);
    routes.add("POST", base + u"/{media}/bind", bindMedia);
    routes.add("POST", base + u"/{media}/unbind", unbindMedia);
}

} // namespace devservice
