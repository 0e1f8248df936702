/*
 * Drives the communication page as a user would, against a local service that records requests and
 * gives prepared answers. The fixture prepares the answers, opens the page for one company and
 * waits until the send tab has its lists; tests then press buttons, pick tabs or switch company,
 * and compare the widgets, the snack bars and the recorded requests. Replies arrive through the
 * event loop, so results of a request are awaited with the QTRY macros, while plain checks cover
 * what must hold at once. A company switch replaces the send tab, so it is looked up again through
 * the page. The catalogue tests need no service and build that page alone.
 */
#include "await.h"
#include "features/tenant/communication/presentation/communication_page.h"
#include "features/tenant/communication/presentation/notification_catalog_page.h"
#include "features/tenant/communication/presentation/send_message_tab.h"
#include "page_fixture.h"
#include "request_body.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_tab_bar.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/snack_bar.h"
#include "snack_recorder.h"
#include "test_registry.h"
#include "themed_application.h"

#include <memory>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kCommunicationPageCompany = u"t-marmara"_s;
// Routes are given without the /api/v1 prefix that the recorded request paths carry.
const QString kSendManual = u"/communication/messages/send"_s;
const QString kSendApp = u"/communication/app-notifications/send"_s;

// The address is a JSON value rather than a string so that a person without one can be sent as
// null. Every person has the same phone, which makes the e-mail address and the panel account the
// two things that tell them apart in the lists.
QJsonObject communicationPagePerson(const QString& id, const QString& name, const QJsonValue& email,
                                    bool account)
{
    return {{u"id"_s, id},
            {u"full_name"_s, name},
            {u"email"_s, email},
            {u"phone"_s, u"+905339998877"_s},
            {u"unit_label"_s, u"A Blok / 5"_s},
            {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"has_panel_account"_s, account}};
}

// The subject and body hold tokens on purpose: the preview fills them, while the form's fields and
// the sent body must keep them as written.
QJsonObject communicationPageTemplate(const QString& id, const QString& channel)
{
    return {{u"id"_s, id},
            {u"tenant_id"_s, kCommunicationPageCompany},
            {u"name"_s, QString(u"Şablon "_s + id)},
            {u"channel"_s, channel},
            {u"subject"_s, u"{{site.ad}} | Aidat"_s},
            {u"body"_s, u"Sayın {{kiraci.ad_soyad}}, {{aidat.tutar}} TL"_s},
            {u"description"_s, QJsonValue::Null},
            {u"is_active"_s, true},
            {u"created_at"_s, u"2026-12-01T08:00:00Z"_s},
            {u"updated_at"_s, u"2026-12-01T08:00:00Z"_s}};
}

// Opens the page in a state where the send tab has finished loading, so a test can use the form
// from its first line. A test that needs another answer replaces it afterwards and triggers a new
// read.
struct CommunicationPageFixture : PageFixture<CommunicationPage> {

    // The order matters: the company and the answers have to be in place before the page opens,
    // since opening it starts the reads.
    CommunicationPageFixture()
    {
        repo.activeTenant().set(kCommunicationPageCompany);
        // One person has an address and a panel account, the other has neither, which covers both
        // sides of the label and of the app channel's filter.
        repo.answer("GET", u"/communication/recipients"_s,
                    QJsonArray{communicationPagePerson(u"pe-001"_s, u"Mehmet Demir"_s,
                                                       u"sakin@velmora.test"_s, true),
                               communicationPagePerson(u"pe-002"_s, u"Selin Kara"_s,
                                                       QJsonValue::Null, false)});
        // One template per channel, so a list that is not filtered by channel shows one entry too
        // many.
        repo.answer("GET", u"/communication/templates"_s,
                    QJsonArray{communicationPageTemplate(u"tpl-1"_s, u"EMAIL"_s),
                               communicationPageTemplate(u"tpl-2"_s, u"SMS"_s)});
        repo.answer("POST", kSendManual, QJsonObject{{u"queued"_s, 1}}, 202);
        repo.answer("POST", kSendApp, QJsonObject{{u"delivered"_s, 3}});
        window.resize(1200, 900);
        // A fixed clock makes the request id of an app notification predictable, as that id
        // contains the time.
        pages.now = QDateTime::fromMSecsSinceEpoch(1765700000000);
        PageFixture::open({&repo.client(), kCommunicationPageCompany});
        // Without this wait the first checks would race with the two reads, and the lists might
        // still be empty.
        waitUntil([this] { return !tab()->isLoading(); }, "the send tab did not load");
    }

    // Asks the page each time instead of keeping a pointer, because a company switch deletes the
    // tab.
    SendMessageTab* tab() const { return page->sendTab(); }
    AppTextField* field(const QString& name) const { return tab()->findChild<AppTextField*>(name); }
    AppDropdownFormField* dropdown(const QString& name) const
    {
        return tab()->findChild<AppDropdownFormField*>(name);
    }
    QList<devservice::RecordedRequest> sent(const QString& path) const
    {
        return repo.service().requestsTo("POST", path);
    }
    void pressSend() { tab()->findChild<AppButton*>(u"sendMessageButton"_s)->click(); }
    // Counts requests, not successes: a read answered with 503 is included. Tests compare it
    // before and after an action to see whether that action read again.
    qsizetype reads(const QString& route) const
    {
        return repo.service().requestsTo("GET", route).size();
    }
    // The page's own label `name` on the shown tab, when a person can see it.
    bool shows(const QString& name) const
    {
        // The search is limited to the current tab, and isVisible() is false when any parent is
        // hidden, so a label on a tab whose content is held back does not count as shown.
        const auto* widget = page->currentTab()->findChild<QWidget*>(name);
        return widget && widget->isVisible();
    }
    // The active company is changed before the page gets its new arguments, so the reads started
    // by setArguments already find the new company in both places.
    void switchCompany()
    {
        repo.activeTenant().set(u"t-bogazici"_s);
        page->setArguments({&repo.client(), u"t-bogazici"_s});
    }
    // The texts in the order shown, including the first entry that stands for "none chosen".
    QStringList items(const QString& name) const
    {
        QStringList texts;
        for (int i = 0; i < dropdown(name)->count(); ++i)
            texts.append(dropdown(name)->itemText(i));
        return texts;
    }
};

} // namespace

class TestCommunicationPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the widgets built later find the theme,
    // whose surfaces and accent some checks depend on.
    void initTestCase() { applyThemeForTest(); }

    // The company travels in the X-Tenant-ID header alone, which is why each query must be empty.
    // The exact count of two also shows that the other tabs read nothing while the page opens.
    void load_readsRecipientsThenTemplates_withTheCompanyHeaderOnly()
    {
        CommunicationPageFixture f;
        const auto& requests = f.repo.service().requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).path, u"/api/v1/communication/recipients"_s);
        QCOMPARE(requests.at(1).path, u"/api/v1/communication/templates"_s);
        for (const auto& request : requests) {
            QVERIFY(request.query.isEmpty());
            QCOMPARE(request.header("X-Tenant-ID"), QByteArray("t-marmara"));
        }
        QCOMPARE(f.page->tabBar()->count(), 6);
        QCOMPARE(f.tab()->channel(), u"EMAIL"_s);
        // The form starts on e-mail, so the SMS template tpl-2 is missing from the list.
        QCOMPARE(f.items(u"templateField"_s),
                 (QStringList{u"Serbest Metin (Şablonsuz)"_s, u"Şablon tpl-1"_s}));
        QCOMPARE(f.items(u"recipientField"_s),
                 (QStringList{u"Listeden Seçilmedi"_s, u"Mehmet Demir (sakin@velmora.test)"_s,
                              u"Selin Kara (E-posta yok)"_s}));
        // Changing the channel rebuilds the choices from the people already loaded: the person
        // without a panel account drops out, and the label changes from the address to the phone.
        f.tab()->chooseChannel(u"APP"_s);
        QCOMPARE(f.items(u"recipientField"_s),
                 (QStringList{u"Listeden Seçilmedi"_s, u"Mehmet Demir (+905339998877)"_s}));
    }

    void refusals_areShown_andSendNothing_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("snack");
        QTest::newRow("app without a person") << u"APP"_s << u"Metin"_s << u"Başlık"_s
                                              << u"Lütfen panel hesabı olan bir kişi seçin"_s;
        QTest::newRow("e-mail with nothing")
            << u"EMAIL"_s << u""_s << u""_s
            << u"Lütfen bir alıcı seçin veya iletişim bilgisi girin"_s;
    }
    // Both sends are checked for silence, because the channel decides which of the two routes a
    // send would take.
    void refusals_areShown_andSendNothing()
    {
        QFETCH(QString, channel);
        QFETCH(QString, message);
        QFETCH(QString, subject);
        QFETCH(QString, snack);
        CommunicationPageFixture f;
        f.tab()->chooseChannel(channel);
        // Filled after the channel is chosen, so that a channel change cannot affect the inputs
        // under test.
        f.field(u"messageField"_s)->setText(message);
        f.field(u"subjectField"_s)->setText(subject);
        f.pressSend();
        QTRY_COMPARE(f.snacks.last(), snack);
        // A note on the input, on the theme's surface: only the send's outcome is coloured.
        QVERIFY(!f.window.findChild<SnackBar*>()->fill());
        QVERIFY(f.sent(kSendManual).isEmpty());
        QVERIFY(f.sent(kSendApp).isEmpty());
    }

    // The title is two characters long from the start, yet the first press complains about the
    // missing message. Just when the text is there does the second press reach the rule about the
    // title.
    void appTitleOfTwo_isRefusedOnlyOnceAMessageIsThere()
    {
        CommunicationPageFixture f;
        f.tab()->chooseChannel(u"APP"_s);
        f.tab()->chooseAudience(u"ALL_RESIDENTS"_s);
        f.field(u"subjectField"_s)->setText(u"ab"_s);
        f.pressSend();
        QTRY_COMPARE(f.snacks.last(), u"Mesaj metni boş olamaz"_s);
        f.field(u"messageField"_s)->setText(u"Su kesilecek"_s);
        f.pressSend();
        QTRY_COMPARE(f.snacks.last(), u"Bildirim başlığı en az 3 karakter olmalıdır"_s);
        QVERIFY(f.sent(kSendApp).isEmpty());
    }

    // The narrow row matters most: at 700 the two parts still stand next to each other instead of
    // one below the other.
    void sendTab_formAndPreview_standSideBySideAtThreeToTwo_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1200;
        QTest::newRow("narrow") << 700;
    }
    void sendTab_formAndPreview_standSideBySideAtThreeToTwo()
    {
        QFETCH(int, width);
        CommunicationPageFixture f;
        f.window.resize(width, 900);
        f.page->resize(width, 900);
        auto* form = f.tab()->findChild<QWidget*>(u"sendForm"_s);
        auto* preview = f.tab()->findChild<QWidget*>(u"sendPreview"_s);
        QVERIFY(form && preview);
        // Waits for the layout to settle; the vertical position and the widths read afterwards are
        // meaningful once the preview stands to the right of the form.
        QTRY_VERIFY(preview->x() > form->x() + form->width());
        QCOMPARE(preview->y(), form->y());
        // The gap between the two is left out of the sum, so three to two gives 3 / 5 = 0.6. The
        // tolerance of 0.02 absorbs rounding to whole pixels.
        const double share = double(form->width()) / (form->width() + preview->width());
        QVERIFY2(qAbs(share - 0.6) < 0.02, qPrintable(QString::number(share)));
    }

    // Follows one send from the template to the cleared form, so it covers the preview, the
    // request body, the outcome's colour and the reset together.
    void success_clearsFieldsAndChoices_butKeepsTheChannel()
    {
        CommunicationPageFixture f;
        f.tab()->chooseTemplate(u"tpl-1"_s);
        f.tab()->chooseRecipient(u"pe-001"_s);
        QCOMPARE(f.field(u"subjectField"_s)->text(), u"{{site.ad}} | Aidat"_s);
        // The name comes from the chosen person and the amount from the sample values, as the form
        // has no real amount to show.
        QCOMPARE(f.tab()->previewMessage(), u"Sayın Mehmet Demir, 1.250,00 TL"_s);
        f.pressSend();
        QTRY_COMPARE(f.snacks.last(), u"✓ Gönderim sıraya alındı."_s);
        QCOMPARE(f.window.findChild<SnackBar*>()->fill().value_or(QColor()),
                 QColor::fromRgba(0xFF1B873F));
        // The text goes out with its tokens unfilled, although the preview showed them filled. The
        // whole object is compared, so an extra key, such as an empty custom contact, would fail
        // as well.
        QCOMPARE(bodyOf(f.sent(kSendManual).first()),
                 (QJsonObject{{u"channel"_s, u"EMAIL"_s},
                              {u"recipient_ids"_s, QJsonArray{u"pe-001"_s}},
                              {u"template_id"_s, u"tpl-1"_s},
                              {u"subject"_s, u"{{site.ad}} | Aidat"_s},
                              {u"message"_s, u"Sayın {{kiraci.ad_soyad}}, {{aidat.tutar}} TL"_s}}));
        QVERIFY(!f.tab()->isSending());
        // The channel survives the reset, so the next message starts on the same one.
        QCOMPARE(f.tab()->channel(), u"EMAIL"_s);
        QVERIFY(!f.tab()->recipient());
        QVERIFY(!f.tab()->chosenTemplate());
        QCOMPARE(f.field(u"messageField"_s)->text(), QString());
        QCOMPARE(f.field(u"subjectField"_s)->text(), QString());
        QCOMPARE(f.tab()->previewMessage(), QString());
    }

    void serviceRefusal_showsItsDetail_andKeepsTheInputs()
    {
        CommunicationPageFixture f;
        // Replaces the fixture's accepting answer before anything is sent.
        f.repo.answer("POST", kSendManual, QJsonObject{{u"detail"_s, u"Geçersiz numara"_s}}, 422);
        f.tab()->chooseChannel(u"SMS"_s);
        f.field(u"contactField"_s)->setText(u" +90532 "_s);
        f.field(u"messageField"_s)->setText(u"Su kesintisi"_s);
        f.pressSend();
        // The service's own detail is shown behind the prefix "Hata: ", so the user learns the
        // reason and not just that the send failed.
        QTRY_COMPARE(f.snacks.last(), u"Hata: Geçersiz numara"_s);
        QCOMPARE(f.window.findChild<SnackBar*>()->fill().value_or(QColor()),
                 QColor::fromRgba(0xFFD32F2F));
        // The contact is trimmed for the request, " +90532 " becoming "+90532", while the field
        // keeps what was typed. The keys for the recipients, the template and the subject are
        // absent rather than sent empty.
        QCOMPARE(bodyOf(f.sent(kSendManual).first()),
                 (QJsonObject{{u"channel"_s, u"SMS"_s},
                              {u"custom_recipient_contact"_s, u"+90532"_s},
                              {u"message"_s, u"Su kesintisi"_s}}));
        QCOMPARE(f.field(u"contactField"_s)->text(), u" +90532 "_s);
        QCOMPARE(f.field(u"messageField"_s)->text(), u"Su kesintisi"_s);
        QVERIFY(!f.tab()->isSending());
    }

    // The app channel's list leaves out people without a panel account, but a person chosen
    // earlier is not dropped when the channel changes, and the send still names that person.
    void aPersonChosenOnEmail_staysChosenOnApp_andIsSent()
    {
        CommunicationPageFixture f;
        f.tab()->chooseRecipient(u"pe-002"_s); // no panel account
        f.tab()->chooseChannel(u"APP"_s);
        QCOMPARE(f.tab()->recipient()->id, u"pe-002"_s);
        f.field(u"subjectField"_s)->setText(u"Su kesintisi"_s);
        f.field(u"messageField"_s)->setText(u"Yarın 10:00-14:00"_s);
        f.pressSend();
        // Exactly one request is awaited before its body is read; first() on an empty list would
        // be invalid.
        QTRY_COMPARE(f.sent(kSendApp).size(), 1);
        const QJsonObject body = bodyOf(f.sent(kSendApp).first());
        QCOMPARE(body.value(u"recipient_ids"_s).toArray(), QJsonArray{u"pe-002"_s});
        // The clock set by the fixture, 1765700000000 in milliseconds, appears here in
        // microseconds, so three zeros are added. The audience follows it.
        QCOMPARE(body.value(u"client_request_id"_s).toString(),
                 u"qt-1765700000000000-SELECTED_PEOPLE"_s);
        QCOMPARE(body.value(u"action_key"_s).toString(), u"notifications"_s);
    }

    // The step is at 760 pixels of the header panel itself, not of the page, so the two rows lie
    // one pixel apart on either side of it.
    void catalogueHeader_followsItsPanelsWidth_data()
    {
        QTest::addColumn<int>("panelWidth");
        QTest::addColumn<bool>("inOneRow");
        QTest::newRow("panel 760: button at the right") << 760 << true;
        QTest::newRow("panel 759: button below, full width") << 759 << false;
    }
    void catalogueHeader_followsItsPanelsWidth()
    {
        QFETCH(int, panelWidth);
        QFETCH(bool, inOneRow);
        NotificationCatalogPage catalog([] {});
        catalog.show();
        auto* header = catalog.findChild<QWidget*>(u"catalogHeader"_s);
        auto* button = catalog.findChild<AppButton*>(u"customNotificationButton"_s);
        catalog.resize(1000, 5000);
        QTRY_VERIFY(header->width() > 900);
        // The margins are measured once at a comfortable width and then added to the wanted one.
        // With margins of 40, for instance, a panel of 760 needs a page of 800.
        const int margins = catalog.width() - header->width();
        catalog.resize(panelWidth + margins, 5000);
        QTRY_COMPARE(header->width(), panelWidth);
        // Computed anew on each call, since QTRY_VERIFY repeats its expression until the layout
        // has settled; a stored rectangle would stay out of date. The position is mapped into the
        // header because the button may sit in a nested widget.
        const auto shown = [&] {
            return QRect(button->mapTo(header, QPoint(0, 0)), button->size());
        };
        const auto texts = header->findChild<QLabel*>();
        if (inOneRow) {
            // At 760 the right edge must lie beyond 506 and the button must be narrower than 380,
            // which tells a button at the right from one stretched across the row. Its top must
            // also be above the bottom of the first label.
            QTRY_VERIFY(shown().right() > header->width() * 2 / 3);
            QVERIFY(shown().width() < header->width() / 2);
            QVERIFY(shown().top() < texts->mapTo(header, QPoint(0, 0)).y() + texts->height());
        } else {
            // At 759 the button has to be wider than 569, so it fills the row, and it has to start
            // below the first label.
            QTRY_VERIFY(shown().width() > header->width() * 3 / 4);
            QVERIFY(shown().top() > texts->mapTo(header, QPoint(0, 0)).y() + texts->height());
        }
    }

    void catalogue_columnsAndFilters()
    {
        int custom = 0;
        NotificationCatalogPage page([&custom] { ++custom; });
        NotificationCatalogPage* catalog = &page;
        catalog->show();
        // The widths are the cards' own, not the page's: tall enough for no scroll bar, the page
        // is wider by the list's margins.
        auto* cards = catalog->findChild<QWidget*>(u"catalogCards"_s);
        catalog->resize(1000, 5000);
        QTRY_VERIFY(cards->width() > 900);
        const int margins = catalog->width() - cards->width();
        // The later check at a page width of 720 relies on this: without margins the cards would
        // get the full 720 and stand in two columns.
        QVERIFY(margins > 0);
        // The same steps as in the column rule itself, checked here on the real widget, so the
        // grid must pass its own width to that rule.
        for (const auto& [width, columns] :
             QList<std::pair<int, int>>{{719, 1}, {720, 2}, {1179, 2}, {1180, 3}}) {
            catalog->resize(width + margins, 5000);
            // The column count is meaningful once the cards have the intended width, so the width
            // is awaited first.
            QTRY_COMPARE(cards->width(), width);
            QTRY_COMPARE(catalog->columns(), columns);
        }
        // A page of 720 leaves the cards less: one a row.
        catalog->resize(720, 5000);
        QTRY_COMPARE(catalog->columns(), 1);
        catalog->findChild<AppButton*>(u"customNotificationButton"_s)->click();
        QCOMPARE(custom, 1);
        // No mode means no filter: 8 automatic, 1 manager's and 1 custom card add up to the 10
        // shown without one. A new card changes the total and the count of its mode.
        const QList<std::pair<std::optional<NotificationCatalogPage::Mode>, int>> filters{
            {std::nullopt, 10},
            {NotificationCatalogPage::Mode::Automatic, 8},
            {NotificationCatalogPage::Mode::ManagerAction, 1},
            {NotificationCatalogPage::Mode::Custom, 1}};
        // Inside this loop `cards` is the expected number and hides the widget of the same name.
        for (const auto& [mode, cards] : filters) {
            catalog->setFilter(mode);
            QCOMPARE(catalog->shownCards(), cards);
        }
    }

    void catalogueCard_showsItsModeAsATintedTileAndAPill_data()
    {
        QTest::addColumn<NotificationCatalogPage::Mode>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("colour");
        QTest::newRow("fully automatic, green")
            << NotificationCatalogPage::Mode::Automatic << u"TAM OTOMATİK"_s << u"#17894a"_s;
        QTest::newRow("a manager's action, orange") << NotificationCatalogPage::Mode::ManagerAction
                                                    << u"YÖNETİCİ AKSİYONU"_s << u"#c47a12"_s;
        // An empty colour stands for the theme's accent, which is looked up when the test runs
        // instead of being written here as a fixed value.
        QTest::newRow("a custom send, the theme's accent")
            << NotificationCatalogPage::Mode::Custom << u"ÖZEL GÖNDERİM"_s << QString();
    }
    void catalogueCard_showsItsModeAsATintedTileAndAPill()
    {
        QFETCH(NotificationCatalogPage::Mode, mode);
        QFETCH(QString, label);
        QFETCH(QString, colour);
        NotificationCatalogPage catalog([] {});
        // The height gives the filtered cards room in the window, so that the grid builds them
        // all.
        catalog.resize(1000, 5000);
        catalog.show();
        catalog.setFilter(mode);
        // The grid counts its items apart from the widgets it has built, so the two numbers can
        // differ for a while. Reading the built ones too early could check no card at all.
        auto* grid = catalog.findChild<CardGrid*>(u"catalogCards"_s);
        // Every card of the filter stands in the window, built.
        QTRY_VERIFY(grid->count() > 0 && grid->builtItems().size() == grid->count());
        const QList<QWidget*> cards = grid->builtItems();
        // Tile and pill are both compared with this one colour, so they cannot drift apart for a
        // mode.
        const QColor expected = colour.isEmpty() ? velmoraTokens(&catalog).accent : QColor(colour);
        for (QWidget* card : cards) {
            QTRY_VERIFY(card->isVisible());
            auto* tile = card->findChild<AccentIconTile*>();
            QVERIFY(tile);
            QCOMPARE(tile->color(), expected);
            auto* chip = card->findChild<StatusChip*>();
            QVERIFY(chip);
            QCOMPARE(chip->label(), label);
            QCOMPARE(chip->toneColor(), expected);
        }
    }

    // The second round catches a jump that works once, for example because the send tab is already
    // on the app channel. The template chosen at the start must be gone too, as it belongs to
    // e-mail.
    void customNotificationButton_leadsToTheSendTabOnApp_twice()
    {
        CommunicationPageFixture f;
        f.tab()->chooseTemplate(u"tpl-1"_s);
        f.page->tabBar()->tab(CommunicationPage::Catalog)->click();
        auto* button = f.page->catalog()->findChild<AppButton*>(u"customNotificationButton"_s);
        for (int press = 0; press < 2; ++press) {
            // The first press left the page on the send tab, so the catalogue has to be picked
            // again before the button can be pressed as a user would.
            if (press == 1)
                f.page->tabBar()->tab(CommunicationPage::Catalog)->click();
            button->click();
            QCOMPARE(f.page->tabBar()->currentIndex(), int(CommunicationPage::Send));
            QCOMPARE(f.page->currentTab(), f.tab());
            QCOMPARE(f.tab()->channel(), u"APP"_s);
            QVERIFY(!f.tab()->chosenTemplate());
        }
    }

    // The switch happens while the send tab is not the one shown. The catalogue must stay current,
    // and its button must reach the new company's send tab rather than the deleted one.
    void anotherCompany_whileOnTheCatalogue_itsCustomButtonOpensTheNewSendTabOnApp()
    {
        CommunicationPageFixture f;
        f.page->tabBar()->tab(CommunicationPage::Catalog)->click();
        f.repo.activeTenant().set(u"t-bogazici"_s);
        f.page->setArguments({&f.repo.client(), u"t-bogazici"_s});
        QCOMPARE(f.page->tabBar()->currentIndex(), int(CommunicationPage::Catalog));
        QCOMPARE(f.page->currentTab(), f.page->catalog());
        f.page->catalog()->findChild<AppButton*>(u"customNotificationButton"_s)->click();
        QCOMPARE(f.page->tabBar()->currentIndex(), int(CommunicationPage::Send));
        QVERIFY(f.tab());
        QCOMPARE(f.page->currentTab(), f.tab());
        QCOMPARE(f.tab()->channel(), u"APP"_s);
        // The new tab loads its lists after the jump. Waiting for that ensures the request
        // examined next has been recorded.
        QTRY_VERIFY(!f.tab()->isLoading());
        // The fixture's own load already read this route for the first company, so the last
        // request is the one that counts.
        QCOMPARE(f.repo.service()
                     .requestsTo("GET", u"/communication/recipients"_s)
                     .last()
                     .header("X-Tenant-ID"),
                 QByteArray("t-bogazici"));
    }

    // A failed read of the recipients or templates says nothing: the form stays usable with
    // manual contacts and free text, and picking the tab again reads again.
    void failedRead_saysNothing_keepsTheFormUsable_andPickingTheTabReadsAgain_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("recipients") << u"/communication/recipients"_s;
        QTest::newRow("templates") << u"/communication/templates"_s;
    }
    // The fixture first loads successfully; the failing answer is set afterwards, and the company
    // switch forces a fresh tab to read it.
    void failedRead_saysNothing_keepsTheFormUsable_andPickingTheTabReadsAgain()
    {
        QFETCH(QString, route);
        CommunicationPageFixture f;
        f.repo.answer("GET", route, QJsonObject{{u"detail"_s, u"Liste okunamadı"_s}}, 503);
        f.switchCompany();
        QTRY_VERIFY(!f.tab()->isLoading());
        QVERIFY(f.tab()->loadFailed());
        QTRY_VERIFY(f.page->frame()->isSettled());
        // This pointer is used again after the second read, which holds because picking the tab
        // reads again in the same tab and does not rebuild it.
        auto* send = f.tab()->findChild<AppButton*>(u"sendMessageButton"_s);
        QVERIFY(send->isVisible());
        QVERIFY(send->isEnabled());
        QVERIFY(f.field(u"messageField"_s)->isVisible());
        QVERIFY(f.field(u"messageField"_s)->isEnabled());
        // Both lists fall back to their first entry whichever of the two reads failed, so a list
        // that did arrive is not offered alone.
        QCOMPARE(f.items(u"templateField"_s), QStringList{u"Serbest Metin (Şablonsuz)"_s});
        QCOMPARE(f.items(u"recipientField"_s), QStringList{u"Listeden Seçilmedi"_s});
        // No message anywhere on the page, and no snack bar.
        for (TenantErrorText* line : f.page->findChildren<TenantErrorText*>())
            QVERIFY2(!line->isVisible(), qPrintable(line->objectName()));
        QVERIFY(!f.window.findChild<SnackBar*>());

        // Compared with the count taken here, because the fixture and the switch have already read
        // the route.
        const qsizetype reads = f.reads(route);
        f.repo.answer("GET", route, QJsonArray());
        // The send tab is already the current one, so the click changes no index and must still
        // lead to a read.
        f.page->tabBar()->tab(CommunicationPage::Send)->click();
        QTRY_COMPARE(f.reads(route), reads + 1);
        QTRY_VERIFY(!f.tab()->isLoading());
        QVERIFY(!f.tab()->loadFailed());
        QVERIFY(send->isEnabled());
    }

    void anotherCompany_rebuildsTheTabs_withNothingOfTheOldOne()
    {
        CommunicationPageFixture f;
        f.field(u"messageField"_s)->setText(u"Marmara'ya özel"_s);
        f.tab()->chooseRecipient(u"pe-001"_s);
        SendMessageTab* old = f.tab();
        // A QPointer turns null when its object is destroyed. No event loop runs between
        // setArguments and the check, so the old tab has to be deleted directly; with deleteLater
        // it would still be there.
        QPointer<SendMessageTab> guard(old);
        f.repo.activeTenant().set(u"t-bogazici"_s);
        f.page->setArguments({&f.repo.client(), u"t-bogazici"_s});
        QVERIFY(!guard);
        QTRY_VERIFY(!f.tab()->isLoading());
        // The new tab starts blank: neither the typed text nor the chosen person may pass from one
        // company to the other.
        QCOMPARE(f.field(u"messageField"_s)->text(), QString());
        QVERIFY(!f.tab()->recipient());
        QCOMPARE(f.repo.service().requests().last().header("X-Tenant-ID"),
                 QByteArray("t-bogazici"));
    }
    void failedFirstRead_ofASilentTab_showsItsEmptyList_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("shown");
        QTest::newRow("templates") << int(CommunicationPage::Templates)
                                   << u"/communication/templates"_s << u"templatesEmpty"_s;
        QTest::newRow("automations") << int(CommunicationPage::Automations)
                                     << u"/communication/automations"_s << u"automationsEmpty"_s;
        QTest::newRow("history") << int(CommunicationPage::History)
                                 << u"/communication/messages/history"_s << u"historyEmpty"_s;
        QTest::newRow("channels, headings over no card")
            << int(CommunicationPage::Channels) << u"/communication/channels"_s
            << u"channelsHeading"_s;
    }
    // These tabs do not report a failed read: the user sees the same label as for an empty list,
    // with no error text and no loading line.
    void failedFirstRead_ofASilentTab_showsItsEmptyList()
    {
        QFETCH(int, tab);
        QFETCH(QString, route);
        QFETCH(QString, shown);
        CommunicationPageFixture f;
        // Set after the fixture has loaded, so the send tab has its lists and the failure meets
        // the tab picked next.
        f.repo.answer("GET", route, QJsonObject{{u"detail"_s, u"Okunamadı"_s}}, 503);
        f.page->tabBar()->tab(tab)->click();
        QTRY_COMPARE(f.reads(route), 1);
        QTRY_VERIFY(f.page->frame()->isSettled());
        QVERIFY(f.shows(shown));
        QVERIFY(!f.page->frame()->errorText()->message());
        QVERIFY(!f.page->frame()->isLoadingLineShown());
    }

    void sendTabsFailedFirstRead_showsTheUsableFormAlone_andTheOtherTabsStillOpen()
    {
        CommunicationPageFixture f;
        f.repo.answer("GET", u"/communication/recipients"_s,
                      QJsonObject{{u"detail"_s, u"Kişiler okunamadı"_s}}, 503);
        f.switchCompany();
        QTRY_VERIFY(f.page->frame()->isSettled());
        QVERIFY(!f.page->frame()->errorText()->message());
        QVERIFY(!f.page->frame()->isLoadingLineShown());
        // Manual contacts and free text need no list: the form shows, and nothing over it.
        QVERIFY(f.page->frame()->content()->isVisible());
        QVERIFY(f.field(u"messageField"_s)->isVisible());
        QVERIFY(f.field(u"messageField"_s)->isEnabled());
        // An empty list of channels still shows the tab's heading, which makes the heading a
        // usable sign that the tab has opened.
        f.repo.answer("GET", u"/communication/channels"_s, QJsonArray());
        f.page->tabBar()->tab(CommunicationPage::Channels)->click();
        QTRY_VERIFY(f.shows(u"channelsHeading"_s));
        QVERIFY(!f.page->frame()->errorText()->message());
    }

    // Keeps the send tab's first read unanswered to show that the frame's loading state belongs to
    // the tab on show and does not block another one.
    void tabPicked_whileTheSendTabsFirstReadRuns_readsAndShowsItsOwnList()
    {
        CommunicationPageFixture f;
        // The handler and the test share this slot, so the test can answer later. It stays empty
        // until the request arrives, which also serves as the sign that the read has started.
        auto held = std::make_shared<std::optional<devservice::Responder>>();
        f.repo.service().handle(
            "GET", u"/communication/recipients"_s,
            [held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held->emplace(std::move(responder));
            });
        // Switching after the handler is installed makes the new tab's read the one that is held.
        f.switchCompany();
        QTRY_VERIFY(held->has_value());
        // Only the frame's loading line while nothing of the tab can be shown.
        QVERIFY(f.page->frame()->isLoadingLineShown());
        QVERIFY(!f.page->frame()->content()->isVisible());
        f.repo.answer("GET", u"/communication/messages/history"_s, QJsonArray());
        // The recipients are still unanswered at this point, so what appears next can come just
        // from the history tab's own read.
        f.page->tabBar()->tab(CommunicationPage::History)->click();
        QTRY_VERIFY(f.shows(u"historyEmpty"_s));
        QVERIFY(!f.page->frame()->isLoadingLineShown());
        // The first history request must already name the new company, as the tab was never opened
        // for the old one.
        QCOMPARE(f.repo.service()
                     .requestsTo("GET", u"/communication/messages/history"_s)
                     .first()
                     .header("X-Tenant-ID"),
                 QByteArray("t-bogazici"));
        (*held)->json(QJsonArray());
        // The answer given last still reaches the send tab while the history is on show, and with
        // it the loading ends.
        QTRY_VERIFY(!f.tab()->isLoading());
    }

    // The page's header has its title and subtitle only: each tab reads when first shown and
    // on its own triggers, the history on its own refresh button.
    void header_hasNoRefresh_theHistoryReadsAgainByItsOwnButton()
    {
        CommunicationPageFixture f;
        QVERIFY(!f.page->frame()->header()->refreshButton());
        // A hidden button would be allowed; what matters is that the header offers none to the
        // user.
        for (QAbstractButton* button : f.page->frame()->header()->findChildren<QAbstractButton*>())
            QVERIFY2(!button->isVisible(), qPrintable(button->objectName()));
        f.repo.answer("GET", u"/communication/messages/history"_s, QJsonArray());
        f.page->tabBar()->tab(CommunicationPage::History)->click();
        QTRY_VERIFY(f.page->frame()->isSettled());
        const qsizetype before = f.reads(u"/communication/messages/history"_s);
        // Picking the tab reads the history once, which gives the refresh below a fixed starting
        // point.
        QCOMPARE(before, 1);
        auto* refresh = f.page->currentTab()->findChild<QAbstractButton*>(u"historyRefresh"_s);
        QVERIFY(refresh);
        // A mouse event at the button's centre goes through the widget's own event handling, which
        // a call to click() would skip.
        QTest::mouseClick(refresh, Qt::LeftButton, {}, refresh->rect().center());
        QTRY_COMPARE(f.reads(u"/communication/messages/history"_s), before + 1);
        QTRY_VERIFY(f.page->frame()->isSettled());
        // After reading again the list is still on show instead of giving way to a loading or
        // error state.
        QVERIFY(f.page->frame()->content()->isVisible());
    }
};

VELMORA_TEST(TestCommunicationPage)
#include "tst_communication_page.moc"
