/*
 * Runs the white-label media section against a scripted service and checks its slots, chips and
 * rows, the upload queue, the requests of its actions, the previews and the painted colours.
 * SectionBench::open() scripts the list, builds the section in a window and waits for the first
 * load; the bench's lookups by object name then wait for the visible lists to build their rows.
 * Tests act through the buttons or the section's own methods and judge by recorded requests, the
 * last snack message and the widgets shown. The theme belongs to the whole application, so the
 * colour tests set it before they build their bench.
 */
#include "../../console_tenant_fixtures.h"
#include "core/platform/pdf_view_factory.h"
#include "drawn_texts.h"
#include "features/super_admin/tenants/presentation/white_label_media_section.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "filled_reading.h"
#include "long_lists.h"
#include "page_context_fixture.h"
#include "painted_text.h"
#include "recording_pdf_views.h"
#include "repository_fixture.h"
#include "shared/kit/status_chip.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shared/widgets/sideways_scroll_row.h"
#include "snack_recorder.h"
#include "test_registry.h"
#include "themed_application.h"

#include <algorithm>
#include <QAbstractButton>
#include <QBoxLayout>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <tuple>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kSectionTenant = u"t-bogaz"_s;
// The list is read with GET and files are uploaded with POST on this same path, so requests are
// counted by method as well as by path. Answers are scripted on patterns such as {id}, while
// recorded requests carry the real tenant id.
const QString kSectionListPath = u"/tenants/t-bogaz/white-label/media"_s;
// The eight signature bytes of a PNG and then filler: enough for a look at how the file begins,
// but not a picture that can be decoded.
const QByteArray kSectionPng = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(16, '\x02');
// Serves twice in the preview test: as an honest .svg, shown as source text, and under a .png name
// that its bytes contradict.
const QByteArray kSectionSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\"><script>x()</script></svg>";

// A picture that really decodes, encoded in memory. The viewer's image state needs one, and
// kSectionPng holds no image data.
QByteArray sectionPicture()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// The size of 2048 bytes is what the rows show as "2.0 KB". The default hash has twenty
// characters, so that its shortening to twelve can be seen. The content type is the same for each
// item and therefore tells no two files apart.
QJsonObject sectionItem(const QString& id, const QString& category, const QString& extension,
                        bool bound, const QString& sha = u"0123456789abcdef0123"_s)
{
    return {{u"id"_s, id},
            {u"category"_s, category},
            {u"title"_s, QString(u"Başlık "_s + id)},
            {u"original_filename"_s, QString(id + extension)},
            {u"file_extension"_s, extension},
            {u"content_type"_s, u"application/octet-stream"_s},
            {u"size_bytes"_s, 2048},
            {u"sha256"_s, sha},
            {u"is_bound"_s, bound}};
}

// Tests count on this mix: four files, two of them logos with one bound, a favicon that is not
// bound and a setup document. A file added here changes the chip counts of 4 and 2 that the filter
// test expects.
QJsonArray sectionLibrary()
{
    return {sectionItem(u"m-logo"_s, u"LOGO"_s, u".svg"_s, true),
            sectionItem(u"m-logo2"_s, u"LOGO"_s, u".png"_s, false, u"abcdef12"_s),
            sectionItem(u"m-fav"_s, u"FAVICON"_s, u".ico"_s, false),
            sectionItem(u"m-doc"_s, u"SETUP_DOCUMENT"_s, u".pdf"_s, false)};
}

// A long library of logos, none bound but `bound`: every third file without a description, every
// third with a line of it and every third with a paragraph, so that a row's height is known only
// once it is measured.
QJsonArray longSectionLibrary(int count, const QString& bound = {})
{
    const QString paragraph =
        u"Kurumsal kimlik kılavuzundaki yerleşim kurallarına göre hazırlanan bu sürüm, koyu ve "
        "açık zeminlerde ayrı ayrı denetlendi; mobil uygulamanın üst çubuğu, giriş ekranı ve "
        "e-posta şablonlarında kullanılacak, baskı işleri için ayrı bir dosya yüklenecek."_s;
    QJsonArray library;
    for (int index = 0; index < count; ++index) {
        const QString id = u"m-%1"_s.arg(index);
        // An item is bound where its id equals `bound`. With a count of 150 the ids run from m-0
        // to m-149, and the scrolling test reads the number back out of them.
        QJsonObject item = sectionItem(id, u"LOGO"_s, u".png"_s, id == bound);
        // Index 0 gets no description, 1 the short line and 2 the paragraph, then 3 starts again
        // with none. Neighbouring rows thus differ in height, and no row's place can be worked out
        // from its index.
        if (index % 3 == 1)
            item.insert(u"description"_s, u"Açık zemin için."_s);
        else if (index % 3 == 2)
            item.insert(u"description"_s, paragraph);
        library.append(item);
    }
    return library;
}

// The section in a window of its own over the scripted service.
struct SectionBench {
    RepositoryFixture service;
    PageContextFixture context;
    QWidget window;
    // Built from `window`, so it has to stay declared after it.
    SnackRecorder snacks{window};
    // Both pointers are null until open() runs, and `scroll` stays null unless the section is
    // opened scrolled. The widgets belong to the window through its layout, so the bench never
    // deletes them.
    WhiteLabelMediaSection* section = nullptr;
    QScrollArea* scroll = nullptr;
    // Held here as well as by the platform, so that a test can read afterwards how many documents
    // reached the PDF view.
    std::shared_ptr<RecordingPdfViews> pdfViews = std::make_shared<RecordingPdfViews>();

    // The section alone in the window, or in a column that scrolls it (as the detail page does).
    void open(const QJsonArray& media = sectionLibrary(), bool scrolled = false)
    {
        // Scripted before the section is made, because creating it starts the first read. After
        // open() one GET has been recorded, and the tests of reloading count on from there.
        service.answer("GET", u"/tenants/{id}/white-label/media"_s, media);
        context.platform.provide<PdfViewFactory>(pdfViews);
        window.resize(scrolled ? 800 : 1200, 900);
        auto* layout = new QVBoxLayout(&window);
        section =
            new WhiteLabelMediaSection(kSectionTenant, context.context(service.client(), &window));
        if (scrolled) {
            scroll = new QScrollArea;
            // Lets the scroll area fit the section to the width of the viewport, while its height
            // may grow past it and be scrolled.
            scroll->setWidgetResizable(true);
            scroll->setWidget(section);
            layout->addWidget(scroll);
        } else {
            layout->addWidget(section);
        }
        window.show();
        // Until the first load is over there are no rows to look up, so every test may take the
        // list as read once open() returns.
        QTRY_VERIFY(!section->isLoading());
    }
    // Whether the rows of the lists shown have all been built (the window holds them all): a
    // list builds its rows once it is laid out.
    bool rowsBuilt() const
    {
        // Hidden lists are passed over, as they may not have been laid out. With no visible list
        // the answer is true, so a filter that leaves no rows does not make each lookup wait out
        // its time.
        const QList<ItemGrid*> lists = window.findChildren<ItemGrid*>();
        return std::all_of(lists.cbegin(), lists.cend(), [](const ItemGrid* list) {
            return !list->isVisible() || list->builtItems().size() == list->count();
        });
    }
    // The shown widget of that name, once the rows are laid out: a rebuild leaves the replaced
    // one hidden until it goes.
    template <typename T> T* shown(const QString& name) const
    {
        // A lookup made before the rows stand finds what a person would see then: none.
        const bool built = QTest::qWaitFor([this] { return rowsBuilt(); }, stretched(5000));
        Q_UNUSED(built);
        // Several widgets may carry the same name after a rebuild, so findChild() alone could
        // return the one being replaced.
        for (T* widget : window.findChildren<T*>(name)) {
            if (widget->isVisible())
                return widget;
        }
        // Null is an ordinary answer: tests use it to show that a filtered row or a slot is
        // absent.
        return nullptr;
    }
    // A missing label reads as an empty string, so a comparison fails with both texts printed
    // instead of dereferencing null. pill() does the same for chips.
    QString text(const QString& name) const
    {
        auto* label = shown<QLabel>(name);
        return label ? label->text() : QString();
    }
    QString pill(const QString& name) const
    {
        auto* chip = shown<StatusChip>(name);
        return chip ? chip->label() : QString();
    }
    QAbstractButton* button(const QString& name) const { return shown<QAbstractButton>(name); }
    // Gives the count at this moment and does not wait. A request that a click sets off has to be
    // polled for with QTRY_COMPARE.
    qsizetype requests(const QByteArray& method, const QString& path)
    {
        return service.service().requestsTo(method, path).size();
    }
};

} // namespace

// The media library section: tiles and chips from the whole list, rows narrowed by the filter,
// the queue and what it sends, the actions' requests and the previews decided by the bytes.
class TestWhiteLabelMediaSection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void filterNarrowsRows_whileTilesAndCountsFollowTheWholeList()
    {
        SectionBench bench;
        bench.open();
        bench.section->setFilter(WhiteLabelMediaCategory::Favicon);
        QVERIFY(bench.shown<QWidget>(u"wl_media_item_m-fav"_s));
        QVERIFY(!bench.shown<QWidget>(u"wl_media_item_m-logo"_s));
        // Taken while the Favicon filter shows a single row: the chips still count all four files
        // and both logos.
        QCOMPARE(bench.button(u"mediaChipAll"_s)->text(), u"Tümü (4)"_s);
        QCOMPARE(bench.button(u"mediaChip_LOGO"_s)->text(), u"🖼️ Logo (2)"_s);
        QCOMPARE(bench.pill(u"wl_slot_LOGOBadge"_s), u"Bağlı"_s);
        QCOMPARE(bench.text(u"wl_slot_LOGODetail"_s), u"Başlık m-logo (m-logo.svg)"_s);
        QCOMPARE(bench.pill(u"wl_slot_FAVICONBadge"_s), u"Bağlanmadı"_s);
        QCOMPARE(bench.text(u"wl_slot_FAVICONDetail"_s), u"Yüklü varlıklardan seçim yapılmadı"_s);
        // The logo slot stays although the filter is on Favicon. Setup documents have no slot, in
        // keeping with their rows, which offer no bind button.
        QVERIFY(bench.shown<QWidget>(u"wl_slot_LOGO"_s));
        QVERIFY(!bench.shown<QWidget>(u"wl_slot_SETUP_DOCUMENT"_s));

        // The library holds no font, so this filter leaves nothing to list and the empty text has
        // to name the category.
        bench.section->setFilter(WhiteLabelMediaCategory::Font);
        QCOMPARE(bench.text(u"mediaEmptyText"_s),
                 u"\"Font\" kategorisinde yüklü dosya bulunmuyor."_s);
        // Choosing the selected chip clears the filter.
        bench.button(u"mediaChip_FONT"_s)->click();
        QVERIFY(!bench.section->filter());
        QCOMPARE(bench.section->shownMedia().size(), 4);
    }

    // Too narrow for every category, the chips scroll sideways under edge chevrons as every such
    // row does: no scroll bar over them, every chip whole, a chevron only on the side with more,
    // and a click on the chevron at the end brings the last chip into view.
    void narrowWindow_chipsScrollSidewaysUnderEdgeChevrons()
    {
        SectionBench bench;
        bench.open();
        // Narrowed after it was shown at 1200, so the row of chips has to notice the resize and
        // bring out its chevron by itself.
        bench.window.resize(700, 900);
        QCoreApplication::processEvents();
        auto* row = bench.shown<SidewaysScrollRow>(u"mediaChips"_s);
        QVERIFY(row);
        QTRY_VERIFY(row->hasMoreAfter());
        QVERIFY(!row->hasMoreBefore());
        QVERIFY(!row->horizontalScrollBar()->isVisible());
        auto* after = row->findChild<QWidget*>(u"edgeHintAfter"_s);
        QVERIFY(after->isVisible());
        QVERIFY(!row->findChild<QWidget*>(u"edgeHintBefore"_s)->isVisible());
        const QList<QAbstractButton*> chips = row->widget()->findChildren<QAbstractButton*>();
        // One chip for each category, and one more for all files.
        QCOMPARE(chips.size(), 1 + WhiteLabelMediaCategory::values().size());
        for (QAbstractButton* chip : chips) {
            // At its size hint a chip has not been squeezed: the row must scroll rather than
            // shrink what it holds.
            QCOMPARE(chip->width(), chip->sizeHint().width());
            // A chip scrolled out of sight may paint nothing, so an empty result is let pass. One
            // that did paint must not end in an ellipsis.
            const QStringList lines = paintedLines(&bench.window, chip);
            if (!lines.isEmpty())
                QVERIFY2(!lines.constLast().endsWith(u'…'), qPrintable(lines.constLast()));
        }
        // Bounded by the number of chips, so a chevron that does nothing ends the loop and fails
        // the check after it instead of clicking forever.
        for (int click = 0; click < chips.size() && row->hasMoreAfter(); ++click)
            QTest::mouseClick(after, Qt::LeftButton, {}, after->rect().center());
        QVERIFY(!row->hasMoreAfter());
        QAbstractButton* last = bench.button(
            u"mediaChip_"_s + WhiteLabelMediaCategory::values().constLast().wireValue());
        QVERIFY(last);
        // The chip's place in the viewport's own coordinates, with its full size: contains() then
        // asks for the whole chip, not just an edge of it.
        const QRect shown(last->mapTo(row->viewport(), QPoint()), last->size());
        QVERIFY(row->viewport()->rect().contains(shown));
    }

    void rows_showTheHashLineAndTheStateBadge_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("meta");
        QTest::addColumn<QString>("state");
        // The line gives the file name, size, content type and up to twelve characters of the
        // hash, followed by dots in either case: twenty characters become "0123456789ab...", and
        // eight become "abcdef12...".
        QTest::newRow("bound")
            << u"m-logo"_s
            << u"m-logo.svg · 2.0 KB · application/octet-stream · SHA-256: 0123456789ab..."_s
            << u"✓ Yapılandırmaya Bağlı"_s;
        QTest::newRow("a hash of eight shown whole")
            << u"m-logo2"_s
            << u"m-logo2.png · 2.0 KB · application/octet-stream · SHA-256: abcdef12..."_s
            << u"Yüklü · Bağlı Değil"_s;
        QTest::newRow("setup document")
            << u"m-doc"_s
            << u"m-doc.pdf · 2.0 KB · application/octet-stream · SHA-256: 0123456789ab..."_s
            << u"Kurulum Belgesi · Otomatik Çalıştırılmaz"_s;
    }
    void rows_showTheHashLineAndTheStateBadge()
    {
        QFETCH(QString, id);
        QFETCH(QString, meta);
        QFETCH(QString, state);
        SectionBench bench;
        bench.open();
        QCOMPARE(bench.text(u"wl_media_item_"_s + id + u"Meta"_s), meta);
        QCOMPARE(bench.pill(u"wl_media_item_"_s + id + u"State"_s), state);
        // A setup document has no bind button.
        QCOMPARE(bench.button(u"wl_bind_btn_"_s + id) != nullptr, id != u"m-doc");
    }

    void bindAndUnbind_hitTheirPathsAndReload_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("unbind") << u"m-logo"_s << u"unbind"_s
                                << u"\"Başlık m-logo\" White-label yapılandırmasından ayrıldı."_s;
        QTest::newRow("bind")
            << u"m-fav"_s << u"bind"_s
            << u"\"Başlık m-fav\" (Favicon) White-label yapılandırmasına bağlandı."_s;
    }
    void bindAndUnbind_hitTheirPathsAndReload()
    {
        QFETCH(QString, id);
        QFETCH(QString, action);
        QFETCH(QString, message);
        SectionBench bench;
        // The scripted pattern ends in the action, so a bind sent for an unbind would not meet
        // this answer. What comes back is a tenant and not a media list; the list is read anew by
        // the second GET awaited below.
        bench.service.answer("POST", u"/tenants/{id}/white-label/media/{m}/"_s + action,
                             console_fixtures::companyJson(kSectionTenant));
        bench.open();
        QCOMPARE(bench.requests("GET", kSectionListPath), 1);
        bench.button(u"wl_bind_btn_"_s + id)->click();
        // For the bind row this path is /tenants/t-bogaz/white-label/media/m-fav/bind.
        QTRY_COMPARE(bench.requests("POST", kSectionListPath + u'/' + id + u'/' + action), 1);
        QTRY_COMPARE(bench.requests("GET", kSectionListPath), 2);
        QTRY_COMPARE(bench.snacks.last(), message);
    }

    // A person scrolled far down a long library binds a file with a click: the list is read
    // again in its place, and the row clicked stays where it was in the window, though the rows
    // above it were measured only as they passed through sight.
    void bindFarDown_leavesTheRowClickedWhereItWas()
    {
        SectionBench bench;
        bench.service.answer("POST", u"/tenants/{id}/white-label/media/{m}/bind"_s,
                             console_fixtures::companyJson(kSectionTenant));
        bench.open(longSectionLibrary(150), true);
        auto* rows = bench.section->findChild<ItemGrid*>(u"mediaList"_s);
        QVERIFY(rows);
        QTRY_VERIFY(!rows->builtItems().isEmpty());
        QScrollBar* bar = bench.scroll->verticalScrollBar();
        // The column takes the list's height once its layouts have run.
        QTRY_VERIFY(bar->maximum() > 12'000);
        // Goes down in 41 stops of 300, less than the window's height of 900, so rows come into
        // sight one after another as they do for a person scrolling. A single jump to 12,000 would
        // leave those in between unmeasured.
        for (int value = 0; value <= 12'000; value += 300) {
            bar->setValue(value);
            // The wait also runs the event loop, which the list needs to build the rows at this
            // place before the next step.
            QTRY_VERIFY(!itemsWhollyInSight(rows).isEmpty());
        }
        // The bind button of a row wholly in sight, far down.
        QAbstractButton* bind = nullptr;
        // Settles on the first row in sight that has a bind button. A row cut by the viewport's
        // edge is not offered, since its button might not be reachable by the mouse.
        for (QWidget* item : itemsWhollyInSight(rows)) {
            const QList<QAbstractButton*> buttons = item->findChildren<QAbstractButton*>();
            for (QAbstractButton* button : buttons) {
                if (button->objectName().startsWith(u"wl_bind_btn_"_s))
                    bind = button;
            }
            if (bind)
                break;
        }
        QVERIFY(bind);
        const QString id = bind->objectName().mid(QStringLiteral("wl_bind_btn_").size());
        // Dropping "m-" turns "m-75" into 75. An index above 60 means that at least 61 files come
        // before it, so a wrong height among them would show as a shift of the row.
        QVERIFY2(id.mid(2).toInt() > 60, qPrintable(id));
        const QString rowName = u"wl_media_item_"_s + id;
        // Where the row shown stands in the window (a long list never has all its rows built,
        // which the bench's lookups wait for).
        const auto rowTop = [&bench, &rowName] {
            // Looked up afresh on every call, because the reload may put a new widget in the row's
            // place. A pointer kept from before the click could be a hidden or deleted one.
            for (QWidget* row : bench.window.findChildren<QWidget*>(rowName)) {
                if (row->isVisible())
                    return row->mapTo(&bench.window, QPoint(0, 0)).y();
            }
            // No visible row of that name. Polling for 0 or more below therefore waits until the
            // row is on screen again.
            return -1;
        };
        const int before = rowTop();
        QVERIFY(before >= 0);

        // Replaced before the click, so that the reload finds the same 150 files with this one
        // bound. The descriptions stay the same, so the rows above should come out as high as
        // before.
        bench.service.answer("GET", u"/tenants/{id}/white-label/media"_s,
                             longSectionLibrary(150, id));
        // Sent to the window at the button's position, not to the button itself, so it takes the
        // way of a real press and depends on the button being where it is seen.
        QTest::mouseClick(bench.window.windowHandle(), Qt::LeftButton, {},
                          bind->mapTo(&bench.window, bind->rect().center()));
        // The waits follow the order of events: the second read arrives, loading ends, the model
        // has the file bound, and the row is visible. Comparing positions earlier could measure
        // the list as it was before the reload.
        QTRY_COMPARE(bench.requests("GET", kSectionListPath), 2);
        QTRY_VERIFY(!bench.section->isLoading());
        QTRY_VERIFY(std::any_of(
            bench.section->media().cbegin(), bench.section->media().cend(),
            [&id](const WhiteLabelMediaItemModel& item) { return item.id == id && item.isBound; }));
        QTRY_VERIFY2(rowTop() >= 0, "the row clicked went out of sight");
        // Equal to the pixel, though the row itself has changed its state badge in the meantime.
        QCOMPARE(rowTop(), before);
        const QList<StatusChip*> states =
            bench.window.findChildren<StatusChip*>(rowName + u"State"_s);
        // Chips of a replaced row may still exist, so the label counts only on a visible one.
        QVERIFY(std::any_of(states.cbegin(), states.cend(), [](const StatusChip* state) {
            return state->isVisible() && state->label() == u"✓ Yapılandırmaya Bağlı"_s;
        }));
        QCOMPARE(itemsNotAtTheirHeight(rows), QStringList());
    }

    void queue_infersCategories_skipsEmptyFiles_andSendsOnce()
    {
        SectionBench bench;
        bench.service.answer(
            "POST", u"/tenants/{id}/white-label/media"_s,
            QJsonObject{
                {u"uploaded"_s, QJsonArray{sectionItem(u"n1"_s, u"FAVICON"_s, u".png"_s, false),
                                           sectionItem(u"n2"_s, u"LOGO"_s, u".png"_s, false)}}});
        bench.open();
        // The file without bytes is dropped on the way in: three files are offered, two are
        // queued, and theme.png moves up to index 1.
        bench.section->queueFiles({{u"favicon.png"_s, kSectionPng},
                                   {u"bos.png"_s, QByteArray()},
                                   {u"theme.png"_s, kSectionPng}});
        QCOMPARE(bench.section->queue().size(), 2);
        // Both files have the same bytes, so the name makes the difference: "favicon" gives
        // Favicon, while "theme" falls to Logo.
        QCOMPARE(bench.section->queue().at(0).category.value(), WhiteLabelMediaCategory::Favicon);
        QCOMPARE(bench.section->queue().at(1).category.value(), WhiteLabelMediaCategory::Logo);
        QCOMPARE(bench.text(u"mediaQueueTitle"_s), u"📤 Yükleme Kuyruğu (2 Dosya Seçildi)"_s);
        QCOMPARE(bench.button(u"wl_upload_submit_btn"_s)->text(), u"Seçili Dosyaları Yükle (2)"_s);

        bench.button(u"wl_upload_submit_btn"_s)->click();
        // Checked without a wait: the upload counts as running as soon as the click returns,
        // before the service can have answered.
        QVERIFY(bench.section->isUploading());
        // A second press while the first upload runs starts nothing.
        bench.section->submitUploadQueue();
        QTRY_VERIFY(!bench.section->isUploading());
        QCOMPARE(bench.requests("POST", kSectionListPath), 1);
        // Searched as raw bytes. Categories and titles travel as two JSON arrays in the order of
        // the queue, so the first title belongs to the first category; the titles are the file
        // names without their extensions.
        const QByteArray body =
            bench.service.service().requestsTo("POST", kSectionListPath).first().body;
        QVERIFY(body.contains("[\"FAVICON\",\"LOGO\"]"));
        QVERIFY(body.contains("[\"favicon\",\"theme\"]"));
        // The queue is emptied once the upload has succeeded; the test below shows that a failed
        // one leaves it as it was.
        QVERIFY(bench.section->queue().isEmpty());
        QTRY_COMPARE(bench.snacks.last(),
                     u"2 dosya güvenlik kontrolünden geçerek yüklendi. Yüklenen varlıklar otomatik "
                     "uygulanmaz; istediğiniz varlığı yapılandırmaya bağlayabilirsiniz."_s);
    }

    void upload_failing_keepsTheQueue_andSaysWhy()
    {
        SectionBench bench;
        // The service's detail is what the snack bar must quote after its own prefix, so that the
        // person learns the reason.
        bench.service.answer("POST", u"/tenants/{id}/white-label/media"_s,
                             QJsonObject{{u"detail"_s, u"Depolama kotası doldu."_s}}, 507);
        bench.open();
        bench.section->queueFiles({{u"favicon.png"_s, kSectionPng}, {u"theme.png"_s, kSectionPng}});
        bench.button(u"wl_upload_submit_btn"_s)->click();
        QTRY_COMPARE(bench.snacks.last(), u"Medya yükleme hatası: Depolama kotası doldu."_s);
        QVERIFY(!bench.section->isUploading());
        // Both files remain, in their order and with the button enabled, so another press can send
        // them without picking them again.
        QCOMPARE(bench.section->queue().size(), 2);
        QCOMPARE(bench.section->queue().at(1).fileName, u"theme.png"_s);
        QCOMPARE(bench.text(u"mediaQueueTitle"_s), u"📤 Yükleme Kuyruğu (2 Dosya Seçildi)"_s);
        QVERIFY(bench.button(u"wl_upload_submit_btn"_s)->isEnabled());
        // The list is not reloaded after a failure.
        QCOMPARE(bench.requests("GET", kSectionListPath), 1);
    }

    void queue_refusesAFileItsCategoryDoesNotTake_andSendsNothing()
    {
        SectionBench bench;
        bench.open();
        // A name without a dot has no extension, which is why the brackets in the expected message
        // are empty. The file is queued all the same: the refusal comes at the press of the upload
        // button.
        bench.section->queueFiles({{u"README"_s, QByteArray("metin")}});
        QCOMPARE(bench.section->queue().size(), 1);
        bench.button(u"wl_upload_submit_btn"_s)->click();
        QTRY_VERIFY(bench.snacks.last().startsWith(u"\"README\" () uzantısı"_s));
        // Read after the refusal has been shown, when the press has been dealt with, so zero means
        // that nothing was sent and not that it is still to come.
        QCOMPARE(bench.requests("POST", kSectionListPath), 0);
        QCOMPARE(bench.section->queue().size(), 1);
    }

    void preview_followsTheBytes_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        // The last column names the expected outcome: the document viewer for "image" and "pdf", a
        // plain text box for "text", and a line with the byte count for "bytes".
        QTest::newRow("png in the viewer") << u".png"_s << sectionPicture() << u"image"_s;
        QTest::newRow("pdf in the viewer") << u".pdf"_s << QByteArray("%PDF-1.4\n") << u"pdf"_s;
        QTest::newRow("svg as its source") << u".svg"_s << kSectionSvg << u"text"_s;
        // The length is given because the literal contains zero bytes, at the first of which a
        // plain C string would end. The preview must therefore speak of 6 bytes.
        QTest::newRow("ico as its byte count")
            << u".ico"_s << QByteArray("\x00\x00\x01\x00\x01\x00", 6) << u"bytes"_s;
        QTest::newRow("png holding svg is not drawn") << u".png"_s << kSectionSvg << u"bytes"_s;
    }
    void preview_followsTheBytes()
    {
        QFETCH(QString, extension);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        SectionBench bench;
        // Each row is served as image/png, whatever it holds. A preview that believed this header
        // would treat the PDF and the SVG as pictures.
        bench.service.answerRaw("GET", u"/tenants/{id}/white-label/media/{m}/file"_s, bytes, 200,
                                "image/png");
        // The category is the same for all rows, so only the extension and the bytes can lead to
        // different previews.
        bench.open({sectionItem(u"m-x"_s, u"SETUP_DOCUMENT"_s, extension, false)});
        bench.button(u"wl_preview_btn_m-x"_s)->click();
        if (shown == u"image" || shown == u"pdf") {
            // Two waits: the viewer's body appears first and reaches its final state later, once
            // the file has been fetched and opened.
            QTRY_VERIFY(bench.window.findChild<SecureDocumentBody*>());
            auto* body = bench.window.findChild<SecureDocumentBody*>();
            QTRY_COMPARE(body->state(), shown == u"image" ? SecureDocumentBody::State::Image
                                                          : SecureDocumentBody::State::Pdf);
        } else if (shown == u"text") {
            QTRY_VERIFY(bench.window.findChild<QPlainTextEdit*>(u"mediaPreviewText"_s));
            // The source must come through unchanged, script element included: it is text to be
            // read here and not markup to be drawn.
            QCOMPARE(bench.window.findChild<QPlainTextEdit*>(u"mediaPreviewText"_s)->toPlainText(),
                     QString::fromUtf8(bytes));
            QVERIFY(!bench.window.findChild<SecureDocumentBody*>());
        } else {
            QTRY_VERIFY(!bench.text(u"mediaPreviewBytes"_s).isEmpty());
            QCOMPARE(bench.text(u"mediaPreviewBytes"_s),
                     u"İkili (binary) varlık doğrulandı (%1 bayt). İndir butonu ile dosyayı "
                     "yerel ortamınıza kaydedebilirsiniz."_s.arg(bytes.size()));
            QVERIFY(!bench.window.findChild<SecureDocumentBody*>());
        }
        // Counts what reached the PDF view: one document for the PDF row, and none for any other.
        QVERIFY(bench.pdfViews->shown.size() == (shown == u"pdf" ? 1 : 0));
        if (shown == u"text" || shown == u"bytes") {
            // Besides its "Kapat", the frame's close button closes it.
            auto* close = bench.window.findChild<QAbstractButton*>(u"appModalClose"_s);
            QVERIFY(close);
            close->click();
            QTRY_VERIFY(!bench.window.findChild<AppModal*>());
        }
    }

    void edit_withABlankTitle_sendsNothing()
    {
        SectionBench bench;
        // A PATCH would succeed, so a blank title that was sent would be recorded and counted
        // below.
        bench.service.answer("PATCH", u"/tenants/{id}/white-label/media/{m}"_s,
                             sectionItem(u"m-fav"_s, u"FAVICON"_s, u".ico"_s, false));
        bench.open();
        const auto saveWithTitle = [&bench](const QString& title) {
            bench.button(u"wl_edit_btn_m-fav"_s)->click();
            QTRY_VERIFY(bench.window.findChild<AppTextField*>(u"mediaEditTitle"_s));
            bench.window.findChild<AppTextField*>(u"mediaEditTitle"_s)->setText(title);
            bench.button(u"mediaEditSave"_s)->click();
            // The editor closes for a blank title too. Waiting until its field is gone keeps the
            // next call from finding the old one and typing into it.
            QTRY_VERIFY(!bench.window.findChild<AppTextField*>(u"mediaEditTitle"_s));
        };
        saveWithTitle(u"   "_s);
        // A second save with a title: only it reaches the service.
        saveWithTitle(u" Yeni simge "_s);
        QTRY_COMPARE(bench.snacks.last(), u"Medya bilgileri güncellendi."_s);
        const auto patches =
            bench.service.service().requestsTo("PATCH", kSectionListPath + u"/m-fav"_s);
        // By now the second save has been answered, so a request from the first would be in the
        // record as well and make it two.
        QCOMPARE(patches.size(), 1);
        // The title is sent without the spaces around it, and the category goes along although it
        // was not touched.
        QCOMPARE(patches.first().json().toObject().value(u"title"_s).toString(), u"Yeni simge"_s);
        QCOMPARE(patches.first().json().toObject().value(u"category"_s).toString(), u"FAVICON"_s);
    }

    // A row's removal stands apart from its other icons in both themes: "Sil" in the red's hue,
    // "Önizle", "İndir" and "Kategori / Başlık Düzenle" in a grey, each at 3:1 on the row as
    // painted. "Çoklu Dosya Seç" is filled in purple and "Seçili Dosyaları Yükle" in the dark
    // green, both carrying white.
    void rowIconsAndFilledButtons_readInTheirColours_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::newRow("light") << ThemeMode::Light;
        QTest::newRow("dark") << ThemeMode::Dark;
    }
    void rowIconsAndFilledButtons_readInTheirColours()
    {
        QFETCH(ThemeMode, mode);
        applyThemeForTest(mode);
        SectionBench bench;
        bench.open();
        // Painted colours are read below, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
        WhiteLabelMediaSection* section = bench.window.findChild<WhiteLabelMediaSection*>();
        QVERIFY(section);
        // Puts one file in the queue, so that the upload button is read as it looks with something
        // to send. Nothing is uploaded, so the bytes need not form a picture.
        section->queueFiles({{u"logo.png"_s, QByteArray("png")}});
        QCoreApplication::processEvents();
        // Makes the window as high as its layout asks at this width, so that nothing read below is
        // cut off. The events before it let the queue enter the layout, and those after it apply
        // the new size.
        bench.window.resize(bench.window.width(),
                            bench.window.layout()->totalHeightForWidth(bench.window.width()));
        QCoreApplication::processEvents();
        const QColor red = QColor::fromRgba(console_palette::kRed);
        for (const QString& name : {u"wl_preview_btn_m-logo"_s, u"wl_download_btn_m-logo"_s,
                                    u"wl_edit_btn_m-logo"_s, u"wl_delete_btn_m-logo"_s}) {
            QAbstractButton* button = bench.button(name);
            QVERIFY2(button, qPrintable(name));
            const FilledReading read = readPaintedControl(button);
            QVERIFY2(read.icon, qPrintable(name));
            QVERIFY2(read.icon->ratio >= kIconContrast,
                     qPrintable(name + u": "_s + read.icon->ink.name() + u" on "_s
                                + read.icon->ground.name()));
            const QColor ink = read.icon->ink;
            if (name == u"wl_delete_btn_m-logo"_s) {
                // Hue is a circle: 358 and 2 lie 356 apart one way and 4 the other, and the
                // shorter way counts. The saturation check is needed because a near grey can have
                // a red hue without looking red.
                const int gap = std::abs(ink.hslHue() - red.hslHue());
                QVERIFY2(std::min(gap, 360 - gap) <= 6 && ink.hslSaturation() > 120,
                         qPrintable(ink.name()));
            } else {
                // A grey may carry a slight tint, so the limit is on saturation, below 90 on Qt's
                // scale of 0 to 255, and the hue is left open.
                QVERIFY2(ink.hslSaturation() < 90, qPrintable(name + u": "_s + ink.name()));
            }
        }
        for (const auto& [name, fill] :
             {std::pair{u"wl_pick_multi_files_btn"_s, console_palette::kPurpleFill},
              std::pair{u"wl_upload_submit_btn"_s, console_palette::kDarkGreen}}) {
            QAbstractButton* button = bench.button(name);
            QVERIFY2(button, qPrintable(name));
            // Focus can change how a button is painted, so it is taken away first, wherever it is,
            // and the plain fill is what gets read.
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            const FilledReading read = readPaintedControl(button);
            QVERIFY(read.label && read.icon);
            QVERIFY2(sameColour(read.label->ground, QColor::fromRgba(fill), 6),
                     qPrintable(name + u": "_s + read.label->ground.name()));
            QCOMPARE(read.label->ink.name(), QColor(Qt::white).name());
            // The icon is held to the label's ink, which the line before has fixed as white.
            QVERIFY(sameColour(read.icon->ink, read.label->ink));
            QVERIFY(read.label->ratio >= kReadableContrast);
        }
    }

    // Last: it leaves the brand theme applied.
    void bindButtons_afterALiveThemeSwitch_drawTheirMeaningsHueReadably_data()
    {
        QTest::addColumn<ThemeMode>("from");
        QTest::addColumn<ThemeMode>("to");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("hue");
        const QColor orange = QColor::fromRgba(console_palette::kDarkOrange);
        const QColor green = QColor::fromRgba(console_palette::kDarkGreen);
        // Each case starts in the opposite theme, so there is a real change to follow. Two themes
        // with a bound and an unbound logo make four rows.
        for (const auto& [theme, from, to] :
             {std::tuple{"light", ThemeMode::Dark, ThemeMode::Light},
              std::tuple{"dark", ThemeMode::Light, ThemeMode::Dark}}) {
            QTest::addRow("%s, bound: unbind in orange", theme)
                << from << to << u"m-logo"_s << u"Bağlantıyı Kaldır"_s << orange;
            QTest::addRow("%s, unbound: bind in green", theme)
                << from << to << u"m-logo2"_s << u"Yapılandırmaya Bağla"_s << green;
        }
    }
    void bindButtons_afterALiveThemeSwitch_drawTheirMeaningsHueReadably()
    {
        QFETCH(ThemeMode, from);
        QFETCH(ThemeMode, to);
        QFETCH(QString, id);
        QFETCH(QString, label);
        QFETCH(QColor, hue);
        // The section is built and shown under `from`, and the theme changes only afterwards. The
        // button must recolour itself; a section built after the switch would not test that.
        applyThemeForTest(from);
        SectionBench bench;
        bench.open();
        QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
        applyThemeForTest(to);
        QCoreApplication::processEvents();

        QAbstractButton* button = bench.button(u"wl_bind_btn_"_s + id);
        QVERIFY(button);
        // All of the section in sight, as the detail page's scrolling shows it.
        bench.window.resize(bench.window.width(),
                            bench.window.layout()->totalHeightForWidth(bench.window.width()));
        QCoreApplication::processEvents();
        QCOMPARE(button->text(), label);
        // The drawn texts are recorded from the window in this same layout, as their positions are
        // looked up in this picture. Resizing between the two would measure the wrong pixels.
        const QImage shot = bench.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::optional<DrawnText> drawn;
        for (const DrawnText& text : recordDrawnTexts(&bench.window)) {
            // An icon may be drawn as text on the same button, so it is passed over to leave the
            // label; the next check makes sure that it was the label.
            if (text.widget == button && !text.isIcon())
                drawn = text;
        }
        QVERIFY(drawn);
        QCOMPARE(drawn->text, label);
        const std::optional<TextContrast> read = measureDrawnText(shot, *drawn);
        QVERIFY(read);
        // The meaning's hue (not the accent's), at 4.5:1 on what the picture shows behind it.
        QVERIFY(keepsHueAndReads(drawn->ink, hue, read->ground));
        QVERIFY2(read->ratio >= kReadableContrast,
                 qPrintable(read->ink.name() + u" on "_s + read->ground.name()));
        // The outline where it crosses the button's middle column near its top: the most
        // saturated pixel there, in the same hue and at 3:1 on the ground.
        QColor outline;
        // Five pixels down from the top edge are enough to meet the outline. Where it blends into
        // the ground it looks paler, so the most saturated pixel comes closest to its true colour.
        for (int y = 0; y <= 4; ++y) {
            const QColor pixel =
                shot.pixelColor(button->mapTo(&bench.window, QPoint(button->width() / 2, y)));
            if (!outline.isValid() || pixel.hslSaturation() > outline.hslSaturation())
                outline = pixel;
        }
        // Measured the shorter way around the hue circle: 355 and 1 are 6 apart and would pass the
        // limit of 8.
        const int gap = std::abs(outline.hslHue() - hue.hslHue());
        QVERIFY2(std::min(gap, 360 - gap) <= 8, qPrintable(outline.name()));
        // Held against the ground read behind the label, with the limit for outlines and not the
        // stricter one for text.
        QVERIFY2(contrastRatio(outline, read->ground) >= kOutlineContrast,
                 qPrintable(outline.name() + u" on "_s + read->ground.name()));
    }
};

VELMORA_TEST(TestWhiteLabelMediaSection)
#include "tst_white_label_media_section.moc"
