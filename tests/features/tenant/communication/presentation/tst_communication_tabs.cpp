/*
 * Drives the four communication tabs through their real widgets against a scripted service and
 * checks both what they show and what they send. A test builds a TabsFixture, scripts the answers
 * with the JSON builders, opens one tab, acts on it through named child widgets, then compares
 * labels, recorded requests and request bodies. Answers have to be scripted before the action that
 * fetches them, because open() waits for the first load and a successful change leads straight to
 * a second read. Reads are counted throughout, so a reload that is missing and one that should not
 * happen both fail a test.
 */
#include "await.h"
#include "features/tenant/communication/presentation/automations_tab.h"
#include "features/tenant/communication/presentation/channel_settings_tab.h"
#include "features/tenant/communication/presentation/history_tab.h"
#include "features/tenant/communication/presentation/templates_tab.h"
#include "long_lists.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"
#include "themed_application.h"

#include <memory>
#include <QAbstractButton>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The company the fixture activates and the builders write into their rows. The paths below leave
// out the /api/v1 prefix that a recorded request's own path carries, as
// ruleDialog_listsEveryTemplate_andCreatesTheRule shows.
const QString kTabsCompany = u"t-marmara"_s;
const QString kTabsTemplates = u"/communication/templates"_s;
const QString kTabsAutomations = u"/communication/automations"_s;
const QString kTabsHistory = u"/communication/messages/history"_s;
const QString kTabsChannels = u"/communication/channels"_s;

// Builds one template row as the service would answer it. The subject is a QJsonValue so that a
// test can pass either text or JSON null. The name derives from the id, tpl-1 giving "Şablon
// tpl-1", and several tests compare against that derived name.
QJsonObject tabsTemplate(const QString& id, const QString& channel, const QJsonValue& subject)
{
    return {{u"id"_s, id},
            {u"tenant_id"_s, kTabsCompany},
            {u"name"_s, QString(u"Şablon "_s + id)},
            {u"channel"_s, channel},
            {u"subject"_s, subject},
            {u"body"_s, u"Merhaba {{kiraci.ad_soyad}}"_s},
            {u"description"_s, QJsonValue::Null},
            {u"is_active"_s, true},
            {u"created_at"_s, u"2026-12-01T08:00:00Z"_s},
            {u"updated_at"_s, u"2026-12-01T08:00:00Z"_s}};
}

// Builds one rule row. Trigger, offset and time are fixed, and the card summary test depends on
// the trigger and on 10:00. A null templateName stands for a rule whose template no longer exists.
QJsonObject tabsAutomation(const QString& id, const QJsonValue& templateName, bool active)
{
    return {{u"id"_s, id},
            {u"tenant_id"_s, kTabsCompany},
            {u"name"_s, QString(u"Kural "_s + id)},
            {u"trigger_event"_s, u"DUES_DUE_SOON"_s},
            {u"channel"_s, u"WHATSAPP"_s},
            {u"template_id"_s, u"tpl-1"_s},
            {u"template_name"_s, templateName},
            {u"offset_days"_s, -1},
            {u"schedule_time"_s, u"10:00"_s},
            {u"is_active"_s, active},
            {u"created_at"_s, u"2026-12-01T08:00:00Z"_s},
            {u"updated_at"_s, u"2026-12-01T08:00:00Z"_s}};
}

// Builds one history row. The status is passed through unchecked, so a test can send a value the
// tab does not know. The default time is in UTC, and the row test counts on it being shown as
// 09:30.
QJsonObject tabsLog(const QString& id, const QString& status, const QString& name,
                    const QString& createdAt = u"2026-12-14T09:30:00Z"_s)
{
    return {{u"id"_s, id},
            {u"tenant_id"_s, kTabsCompany},
            {u"channel"_s, u"SMS"_s},
            {u"recipient_name"_s, name},
            {u"recipient_contact"_s, u"+905339998877"_s},
            {u"subject"_s, QJsonValue::Null},
            {u"message"_s, u"Su kesintisi"_s},
            {u"status"_s, status},
            {u"created_at"_s, createdAt}};
}

// Builds one channel row with neither a sender identity nor masked details. A test that needs an
// identity inserts it into the returned object.
QJsonObject tabsChannel(const QString& channel, bool configured)
{
    return {{u"id"_s, QString(u"ch-"_s + channel)},
            {u"tenant_id"_s, kTabsCompany},
            {u"channel"_s, channel},
            {u"sender_identity"_s, QJsonValue::Null},
            {u"is_configured"_s, configured},
            {u"masked_details"_s, QJsonValue::Null}};
}

// One tab at a time in a window of its own, against the scripted service.
struct TabsFixture {
    // The order of these two members matters: the window is destroyed first and takes its child
    // tabs with it, while the client their repositories point to still exists. The repository
    // fixture is mutable so that the const helpers below can reach the service's records.
    mutable RepositoryFixture repo;
    QWidget window;

    TabsFixture()
    {
        // The tenant is set here, before a tab can exist, and is the same one that repository()
        // hands to the calls.
        repo.activeTenant().set(kTabsCompany);
        window.resize(1200, 800);
    }

    // Builds a new repository by value on the shared client at each call. A test can therefore
    // make calls of its own that reach the same scripted service as the tab's.
    CommunicationRepository repository()
    {
        return CommunicationRepository({&repo.client(), kTabsCompany});
    }

    // Opens a tab and returns once its first load has ended, so the answers for that load must
    // already be scripted. The tab takes the window's size at this moment; a test that wants
    // another width resizes the window beforehand.
    template <typename Tab> Tab* open()
    {
        // The window is the parent and owns the tab, so callers keep the returned pointer without
        // deleting it.
        auto* tab = new Tab(repository(), &window);
        tab->resize(window.size());
        window.show();
        // Key events reach a field through focus, and a widget gets focus only in an active
        // window; the history search test types into its editor and needs this.
        QApplication::setActiveWindow(&window);
        waitUntil([tab] { return !tab->isLoading(); }, "the tab did not load");
        return tab;
    }

    // Looks the dialog up afresh at each call and gives null while none is open. Waiting for it to
    // appear or to vanish is therefore just a matter of repeating the call.
    AppModal* dialog() const { return window.findChild<AppModal*>(); }
    // Gives null both without an open dialog and for an unknown name. Most callers dereference the
    // result directly, so they first wait until dialog() is there.
    template <typename T> T* inDialog(const QString& name) const
    {
        return dialog() ? dialog()->findChild<T*>(name) : nullptr;
    }
    void pressSave() const { inDialog<QAbstractButton>(u"saveButton"_s)->click(); }
    // Returns the matching requests as a list by value. Here the path names the concrete item,
    // such as /tpl-1, whereas the scripted answers may use a pattern such as /{id}.
    QList<devservice::RecordedRequest> sent(const QByteArray& method, const QString& path) const
    {
        return repo.service().requestsTo(method, path);
    }
    // The number of GETs so far, the first load included: 1 after open(), 2 after one reload.
    qsizetype reads(const QString& path) const { return sent("GET", path).size(); }
};

// The computer's zone for one test, the one it had before restored when the test ends.
class TabsZone {
public:
    // The old value is saved in the initialiser list, before the body overwrites it. Tests create
    // this object ahead of their fixture, so the zone is in force when the tab formats its times
    // and is restored only after the fixture is gone.
    explicit TabsZone(const QByteArray& zone)
        : m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
    }
    // An unset variable is read as a null array, which differs from an empty one. Testing for null
    // puts "unset" back as unset instead of leaving an empty TZ behind.
    ~TabsZone() { m_saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", m_saved); }
    Q_DISABLE_COPY_MOVE(TabsZone)

private:
    QByteArray m_saved;
};

// Collects the texts of the labels with this object name anywhere below root. Comparing the whole
// list also checks how many such labels there are.
QStringList tabsTexts(const QWidget* root, const QString& name)
{
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>(name))
        texts.append(label->text());
    return texts;
}

// Waits for a call of the test's own, whatever its outcome: answers written before it was sent
// have been handled by the time it ends.
template <typename T> void tabsSettle(QFuture<T> future)
{
    // A failed call leaves await as an exception. The failed-delete and failed-save tests script
    // no answer for the call they settle on, so its outcome must not matter, only that it has
    // ended.
    try {
        await(future);
    } catch (...) {
    }
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one with the same name plus
// _data, once per row. Each test builds its own fixture, so no requests or answers carry over
// between tests or rows.
class TestCommunicationTabs : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the theme is in place before a widget is built.
    void initTestCase() { applyThemeForTest(); }

    // Templates

    void templateFilter_asksForItsChannelOnly_data()
    {
        // The last row expects no query at all. The tab already starts without a filter, so the
        // test goes to SMS first and then back to ALL, which makes the missing channel a result of
        // the click and not of the starting state.
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("query");
        QTest::newRow("SMS") << u"SMS"_s << u"channel=SMS"_s;
        QTest::newRow("WHATSAPP") << u"WHATSAPP"_s << u"channel=WHATSAPP"_s;
        QTest::newRow("Tümü after SMS") << u"ALL"_s << QString();
    }
    void templateFilter_asksForItsChannelOnly()
    {
        QFETCH(QString, chip);
        QFETCH(QString, query);
        TabsFixture f;
        f.repo.answer("GET", kTabsTemplates,
                      QJsonArray{tabsTemplate(u"tpl-1"_s, u"SMS"_s, QJsonValue::Null)});
        auto* tab = f.open<TemplatesTab>();
        QCOMPARE(f.reads(kTabsTemplates), 1);
        // The first load must not name a channel; otherwise the ALL row would have nothing valid
        // to return to.
        QVERIFY(f.sent("GET", kTabsTemplates).first().query.isEmpty());
        if (chip == u"ALL") {
            tab->findChild<ChoicePill*>(u"templateFilter-SMS"_s)->click();
            // The SMS read has to be finished before the second click, or the request taken as the
            // last one below could still be this one.
            QTRY_COMPARE(f.reads(kTabsTemplates), 2);
            QTRY_VERIFY(!tab->isLoading());
        }
        tab->findChild<ChoicePill*>(u"templateFilter-"_s + chip)->click();
        // This wait counts on the click putting the tab into its loading state before it returns.
        // If it passed early, last() would still be the read before the click.
        QTRY_VERIFY(!tab->isLoading());
        // The request is copied because sent() returns a temporary list. Its query is joined to
        // key=value text, so one channel gives "channel=SMS" and an empty query gives an empty
        // string, which equals the QString() of the ALL row.
        const auto last = f.sent("GET", kTabsTemplates).last();
        QStringList pairs;
        for (const auto& [key, value] : last.query)
            pairs.append(key + u'=' + value);
        QCOMPARE(pairs.join(u'&'), query);
        QCOMPARE(tab->filter(), chip);
        QVERIFY(tab->findChild<ChoicePill*>(u"templateFilter-"_s + chip)->isChecked());
        // The service repeats its one template for each read, so a single card also shows that a
        // reload replaces the old cards and does not add to them.
        QCOMPARE(tab->findChildren<QWidget*>(u"templateCard"_s).size(), 1);
    }

    void templateDialog_withABlankBody_staysOpenAndSendsNothing()
    {
        TabsFixture f;
        f.repo.answer("GET", kTabsTemplates, QJsonArray{});
        auto* tab = f.open<TemplatesTab>();
        QCOMPARE(tab->findChild<TenantEmptyState*>(u"templatesEmpty"_s)->message(),
                 u"Henüz kayıtlı bir şablon bulunmuyor."_s);
        tab->openTemplate(std::nullopt);
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->title(), u"Yeni Şablon Oluştur"_s);
        QCOMPARE(f.dialog()->maxWidth(), 580);
        f.inDialog<AppTextField>(u"templateNameField"_s)->setText(u"Aidat"_s);
        // Spaces and a line break are not an empty string; the dialog has to trim before it judges
        // the body blank.
        f.inDialog<AppTextField>(u"templateBodyField"_s)->setText(u"   \n  "_s);
        f.pressSave();
        // Lets pending events run, so that a dialog about to close or a request about to leave
        // would show up in the two checks that follow.
        QCoreApplication::processEvents();
        QVERIFY(f.dialog());
        QVERIFY(f.sent("POST", kTabsTemplates).isEmpty());
        // A blank name refuses the same way.
        f.inDialog<AppTextField>(u"templateNameField"_s)->setText(u"  "_s);
        f.inDialog<AppTextField>(u"templateBodyField"_s)->setText(u"Metin"_s);
        f.pressSave();
        QCoreApplication::processEvents();
        QVERIFY(f.dialog());
        QVERIFY(f.sent("POST", kTabsTemplates).isEmpty());
    }

    // Each channel of the template and rule dialogs is a segment with its icon before its label:
    // the envelope, the chat bubble and the SMS icon.
    void channelSegments_ofBothDialogs_showTheChannelsWithTheirDialogsIcons_data()
    {
        QTest::addColumn<bool>("rule");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("icons");
        // The template dialog's segments carry the channels' icons; the rule dialog's are words
        // alone.
        QTest::newRow("template dialog")
            << false << u"templateChannel"_s
            << QStringList{u"mail_outline"_s, u"chat_bubble_outline"_s, u"sms"_s};
        QTest::newRow("rule dialog")
            << true << u"automationChannel"_s << QStringList{QString(), QString(), QString()};
    }
    void channelSegments_ofBothDialogs_showTheChannelsWithTheirDialogsIcons()
    {
        QFETCH(bool, rule);
        QFETCH(QString, control);
        QFETCH(QStringList, icons);
        TabsFixture f;
        // Both lists are scripted for both rows because the automations tab reads the templates as
        // well as the rules.
        f.repo.answer("GET", kTabsTemplates,
                      QJsonArray{tabsTemplate(u"tpl-1"_s, u"EMAIL"_s, QJsonValue::Null)});
        f.repo.answer("GET", kTabsAutomations, QJsonArray{});
        if (rule)
            f.open<AutomationsTab>()->openNewAutomation();
        else
            f.open<TemplatesTab>()->openTemplate(std::nullopt);
        QTRY_VERIFY(f.dialog());
        auto* channels = f.inDialog<SegmentedControl>(control);
        QVERIFY(channels);
        const QStringList labels{u"E-posta"_s, u"WhatsApp"_s, u"SMS"_s};
        // The positions are part of the check: e-mail is 0, WhatsApp 1 and SMS 2. The test that
        // switches a template to WhatsApp picks segment 1 on the strength of this order.
        for (int index = 0; index < labels.size(); ++index) {
            QCOMPARE(channels->segment(index)->text(), labels.at(index));
            QCOMPARE(channels->iconName(index), icons.at(index));
        }
    }

    void newTemplate_isCreatedTrimmed_thenListed()
    {
        TabsFixture f;
        f.repo.answer("GET", kTabsTemplates, QJsonArray{});
        f.repo.answer("POST", kTabsTemplates,
                      tabsTemplate(u"tpl-9"_s, u"EMAIL"_s, QJsonValue::Null), 201);
        auto* tab = f.open<TemplatesTab>();
        tab->openTemplate(std::nullopt);
        QTRY_VERIFY(f.dialog());
        // A new template starts as e-mail, the channel with a visible subject, which is also why
        // EMAIL appears in the body below without being chosen. isVisibleTo asks about visibility
        // relative to the dialog, whatever the state of the windows above it.
        QVERIFY(f.inDialog<AppTextField>(u"templateSubjectField"_s)->isVisibleTo(f.dialog()));
        f.inDialog<AppTextField>(u"templateNameField"_s)->setText(u"  Aidat  "_s);
        f.inDialog<AppTextField>(u"templateBodyField"_s)->setText(u" Merhaba "_s);
        f.inDialog<AppTextField>(u"templateSubjectField"_s)->setText(u"  "_s);
        // The list answer is exchanged before saving, because the reload follows the successful
        // POST without further action by the test.
        f.repo.answer("GET", kTabsTemplates,
                      QJsonArray{tabsTemplate(u"tpl-9"_s, u"EMAIL"_s, QJsonValue::Null)});
        f.pressSave();
        QTRY_VERIFY(!f.dialog());
        QTRY_COMPARE(f.reads(kTabsTemplates), 2);
        QTRY_COMPARE(tab->templates().size(), 1);
        // The name "  Aidat  " arrives as "Aidat" and the body " Merhaba " as "Merhaba", while the
        // blank subject becomes null and not an empty text. The whole object is compared, so an
        // extra or missing key fails too.
        QCOMPARE(bodyOf(f.sent("POST", kTabsTemplates).first()),
                 (QJsonObject{{u"name"_s, u"Aidat"_s},
                              {u"channel"_s, u"EMAIL"_s},
                              {u"subject"_s, QJsonValue::Null},
                              {u"body"_s, u"Merhaba"_s},
                              {u"description"_s, QJsonValue::Null},
                              {u"is_active"_s, true}}));
    }

    void emailTemplate_switchedToWhatsApp_keepsAndSendsTheHiddenSubject()
    {
        TabsFixture f;
        f.repo.answer("GET", kTabsTemplates,
                      QJsonArray{tabsTemplate(u"tpl-1"_s, u"EMAIL"_s, u"Aidat | Kasım"_s)});
        // The {id} part matches the concrete path, so this one answer serves the PUT to /tpl-1.
        f.repo.answer("PUT", kTabsTemplates + u"/{id}"_s,
                      tabsTemplate(u"tpl-1"_s, u"WHATSAPP"_s, u"Aidat | Kasım"_s));
        auto* tab = f.open<TemplatesTab>();
        tab->findChild<QAbstractButton*>(u"editTemplate"_s)->click();
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->title(), u"Şablonu Düzenle"_s);
        QCOMPARE(f.inDialog<QAbstractButton>(u"saveButton"_s)->text(), u"Güncelle"_s);
        // Segment 1 is WhatsApp. Switching hides the subject field but must not clear it, since
        // the user may switch back.
        f.inDialog<SegmentedControl>(u"templateChannel"_s)->segment(1)->click();
        QVERIFY(!f.inDialog<AppTextField>(u"templateSubjectField"_s)->isVisibleTo(f.dialog()));
        f.pressSave();
        QTRY_COMPARE(f.sent("PUT", kTabsTemplates + u"/tpl-1"_s).size(), 1);
        // An update carries four keys and leaves out description and is_active, unlike the POST
        // for a new template. The hidden subject is still among them.
        QCOMPARE(bodyOf(f.sent("PUT", kTabsTemplates + u"/tpl-1"_s).first()),
                 (QJsonObject{{u"name"_s, u"Şablon tpl-1"_s},
                              {u"channel"_s, u"WHATSAPP"_s},
                              {u"subject"_s, u"Aidat | Kasım"_s},
                              {u"body"_s, u"Merhaba {{kiraci.ad_soyad}}"_s}}));
        // The successful update is followed by a second read of the list.
        QTRY_COMPARE(f.reads(kTabsTemplates), 2);
    }

    void deleteTemplate_sendsDelete_thenListsAgain()
    {
        TabsFixture f;
        f.repo.answer("GET", kTabsTemplates,
                      QJsonArray{tabsTemplate(u"tpl-1"_s, u"SMS"_s, QJsonValue::Null),
                                 tabsTemplate(u"tpl-2"_s, u"SMS"_s, QJsonValue::Null)});
        // A 204 has no body, hence the raw answer with empty bytes instead of JSON.
        f.repo.answerRaw("DELETE", kTabsTemplates + u"/{id}"_s, {}, 204);
        auto* tab = f.open<TemplatesTab>();
        // From here on the service lists only tpl-2. Exchanging the answer before the click keeps
        // the reload from bringing tpl-1 back.
        f.repo.answer("GET", kTabsTemplates,
                      QJsonArray{tabsTemplate(u"tpl-2"_s, u"SMS"_s, QJsonValue::Null)});
        tab->findChildren<QAbstractButton*>(u"deleteTemplate"_s).first()->click();
        QTRY_COMPARE(f.reads(kTabsTemplates), 2);
        QTRY_COMPARE(tab->templates().size(), 1);
        QCOMPARE(f.sent("DELETE", kTabsTemplates + u"/tpl-1"_s).size(), 1);
        const auto& requests = f.repo.service().requests();
        // The last request is the reload, so the one before it must be the DELETE. This proves the
        // order, which the two counts alone would not.
        QCOMPARE(requests.at(requests.size() - 2).method, QByteArray("DELETE"));
        QVERIFY(!f.dialog()); // no question before it
    }

    void failedDelete_leavesTheListAndReadsNothing()
    {
        TabsFixture f;
        f.repo.answer("GET", kTabsTemplates,
                      QJsonArray{tabsTemplate(u"tpl-1"_s, u"SMS"_s, QJsonValue::Null)});
        f.repo.answer("DELETE", kTabsTemplates + u"/{id}"_s, QJsonObject{{u"detail"_s, u"Hata"_s}},
                      500);
        auto* tab = f.open<TemplatesTab>();
        // Calls the tab's method directly, without the card's button, as only the handling of the
        // refusal is of interest here.
        tab->deleteTemplate(u"tpl-1"_s);
        QTRY_COMPARE(f.sent("DELETE", kTabsTemplates + u"/tpl-1"_s).size(), 1);
        // A later successful call shows that the failure has been handled by then.
        tabsSettle(f.repository().listChannels());
        // Still 1: the failed delete caused no reload. The settling call went to the channels
        // path, so it does not disturb this count.
        QCOMPARE(f.reads(kTabsTemplates), 1);
        QCOMPARE(tab->templates().size(), 1);
        QCOMPARE(tab->findChildren<QWidget*>(u"templateCard"_s).size(), 1);
    }

    void templateGrid_fitsColumnsToTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // The expected counts match the fewest columns that keep a card within the 420 checked
        // below, spacing aside: 700/420 is about 1.7 and gives 2, 1200/420 about 2.9 and gives 3,
        // and 400/420 is under 1 and gives 1.
        QTest::newRow("narrow") << 700 << 2;
        QTest::newRow("wide") << 1200 << 3;
        QTest::newRow("single") << 400 << 1;
    }
    void templateGrid_fitsColumnsToTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        TabsFixture f;
        QJsonArray four;
        for (int i = 1; i <= 4; ++i)
            four.append(tabsTemplate(u"tpl-"_s + QString::number(i), u"SMS"_s, QJsonValue::Null));
        f.repo.answer("GET", kTabsTemplates, four);
        // The width has to be set on the window before open(), which copies the window's size to
        // the tab.
        f.window.resize(width + 8, 800);
        auto* tab = f.open<TemplatesTab>();
        QTRY_COMPARE(tab->columns(), columns);
        auto* grid = tab->findChild<ItemGrid*>(u"templateCards"_s);
        QCOMPARE(grid->count(), 4);
        // The cards in sight, and those reached by scrolling to the end.
        for (double at : {0.0, 1.0}) {
            // The grid is looked at through its built items, so cards further down may not exist
            // until it is scrolled. With one column the four cards need at least 4 × 220 = 880
            // pixels, more than the window's 800.
            testing::scrollListTo(grid, at);
            QTRY_VERIFY(!testing::itemsWhollyInSight(grid).isEmpty());
            for (const QWidget* card : grid->builtItems()) {
                QCOMPARE(card->objectName(), u"templateCard"_s);
                QCOMPARE(card->height(), 220);
                QVERIFY2(card->width() <= 420, qPrintable(QString::number(card->width())));
            }
        }
        // Index 3 is the fourth and last card; after scrolling to the end it must have been built.
        QVERIFY(grid->builtItem(3));
    }

    // Automations

    void automationSwitch_sendsTheNewValue_showsTheStoredOneUntilTheReload()
    {
        TabsFixture f;
        f.repo.answer("GET", kTabsAutomations,
                      QJsonArray{tabsAutomation(u"a-1"_s, u"Son gün"_s, true)});
        f.repo.answer("GET", kTabsTemplates, QJsonArray{});
        // Holds the PUT's responder so that the test decides when the answer goes out. The handler
        // and the test share ownership, so the slot lives as long as either of them needs it, and
        // the optional tells whether the request has arrived.
        auto held = std::make_shared<std::optional<devservice::Responder>>();
        f.repo.service().handle(
            "PUT", kTabsAutomations + u"/a-1"_s,
            [held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held->emplace(std::move(responder));
            });
        auto* tab = f.open<AutomationsTab>();
        QCOMPARE(tab->findChild<QLabel*>(u"automationsCount"_s)->text(),
                 u"Aktif Otomasyon Kuralları (1)"_s);
        auto* toggle = tab->findChild<AppSwitch*>(u"automationSwitch"_s);
        QVERIFY(toggle->isChecked());
        toggle->click();
        QVERIFY(toggle->isChecked()); // the stored value, until the list is read again
        QTRY_VERIFY(held->has_value());
        // A switch sends its one changed field, not the whole rule.
        QCOMPARE(bodyOf(f.sent("PUT", kTabsAutomations + u"/a-1"_s).first()),
                 (QJsonObject{{u"is_active"_s, false}}));
        // With the PUT still unanswered there must be no reload yet; the second read may come only
        // after the answer.
        QCOMPARE(f.reads(kTabsAutomations), 1);
        // The new list is scripted before the held answer is released, so the reload cannot fetch
        // the old value.
        f.repo.answer("GET", kTabsAutomations,
                      QJsonArray{tabsAutomation(u"a-1"_s, u"Son gün"_s, false)});
        (*held)->json(tabsAutomation(u"a-1"_s, u"Son gün"_s, false));
        QTRY_COMPARE(f.reads(kTabsAutomations), 2);
        QTRY_VERIFY(!tab->isLoading());
        // The switch is looked up again because the reload may have replaced the card that the
        // earlier pointer belonged to.
        QTRY_VERIFY(!tab->findChild<AppSwitch*>(u"automationSwitch"_s)->isChecked());
    }

    void automationCard_showsTriggerTemplateAndTime_data()
    {
        QTest::addColumn<QJsonValue>("templateName");
        QTest::addColumn<QString>("summary");
        // Without a template name the summary keeps its three parts and puts a dash in place of
        // the name.
        QTest::newRow("template gone")
            << QJsonValue(QJsonValue::Null)
            << u"Aidat son ödeme tarihi yaklaştığında · Şablon: — · Saat: 10:00"_s;
        QTest::newRow("with template")
            << QJsonValue(u"Son gün"_s)
            << u"Aidat son ödeme tarihi yaklaştığında · Şablon: Son gün · Saat: 10:00"_s;
    }
    void automationCard_showsTriggerTemplateAndTime()
    {
        QFETCH(QJsonValue, templateName);
        QFETCH(QString, summary);
        TabsFixture f;
        f.repo.answer("GET", kTabsAutomations,
                      QJsonArray{tabsAutomation(u"a-1"_s, templateName, true)});
        f.repo.answer("GET", kTabsTemplates, QJsonArray{});
        auto* tab = f.open<AutomationsTab>();
        // Comparing with a list of one also checks that one rule gives one card. The trigger code
        // DUES_DUE_SOON must appear as its Turkish wording, and the offset of -1 is not part of
        // the text.
        QCOMPARE(tabsTexts(tab, u"automationSummary"_s), QStringList{summary});
    }

    void createRule_withoutTemplates_doesNothing()
    {
        TabsFixture f;
        f.repo.answer("GET", kTabsAutomations, QJsonArray{});
        f.repo.answer("GET", kTabsTemplates, QJsonArray{});
        auto* tab = f.open<AutomationsTab>();
        tab->openNewAutomation();
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->maxWidth(), 540);
        // A valid name is filled in so that the absent template is what holds the rule back, not
        // the blank-name check.
        f.inDialog<AppTextField>(u"automationNameField"_s)->setText(u"Kural"_s);
        QCOMPARE(f.inDialog<QAbstractButton>(u"saveButton"_s)->text(), u"Kuralı Oluştur"_s);
        f.pressSave();
        QCoreApplication::processEvents();
        QVERIFY(f.dialog());
        QVERIFY(f.sent("POST", kTabsAutomations).isEmpty());
    }

    void ruleDialog_listsEveryTemplate_andCreatesTheRule()
    {
        TabsFixture f;
        f.repo.answer("GET", kTabsAutomations, QJsonArray{});
        f.repo.answer("GET", kTabsTemplates,
                      QJsonArray{tabsTemplate(u"tpl-1"_s, u"EMAIL"_s, QJsonValue::Null),
                                 tabsTemplate(u"tpl-2"_s, u"SMS"_s, QJsonValue::Null)});
        f.repo.answer("POST", kTabsAutomations, tabsAutomation(u"a-9"_s, u"x"_s, true), 201);
        auto* tab = f.open<AutomationsTab>();
        // Both lists were read, the rules first, the templates of every channel.
        const auto& requests = f.repo.service().requests();
        // Exactly two requests means the tab reads each list once on opening. The dialog is filled
        // from the templates read here.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).path, u"/api/v1/communication/automations"_s);
        QCOMPARE(requests.at(1).path, u"/api/v1/communication/templates"_s);
        QVERIFY(requests.at(1).query.isEmpty());
        tab->openNewAutomation();
        QTRY_VERIFY(f.dialog());
        auto* templates = f.inDialog<AppDropdownFormField>(u"automationTemplateField"_s);
        QStringList items;
        for (int i = 0; i < templates->count(); ++i)
            items.append(templates->itemText(i));
        // The rule's channel is WhatsApp, yet templates of every channel are offered.
        QCOMPARE(items, (QStringList{u"Şablon tpl-1 (EMAIL)"_s, u"Şablon tpl-2 (SMS)"_s}));
        auto* triggers = f.inDialog<AppDropdownFormField>(u"automationTriggerField"_s);
        // The first of the six triggers is preselected and stays untouched, so the body below must
        // carry its code, DUES_CREATED.
        QCOMPARE(triggers->count(), 6);
        QCOMPARE(triggers->currentText(), u"Aidat oluşturulduğunda"_s);
        // Blank name: nothing.
        f.pressSave();
        QCoreApplication::processEvents();
        QVERIFY(f.dialog());
        f.inDialog<AppTextField>(u"automationNameField"_s)->setText(u"  Son gün  "_s);
        // Index 1 is the second template in the order the service listed them, so tpl-2 is sent.
        // It is an SMS template in a WhatsApp rule, and the dialog accepts that.
        templates->setCurrentIndex(1);
        // Offset and time are set by value, so the test does not depend on where their items stand
        // in the lists.
        f.inDialog<AppDropdownFormField>(u"automationOffsetField"_s)
            ->setValue(std::optional<int>(-1));
        f.inDialog<AppDropdownFormField>(u"automationTimeField"_s)
            ->setValue(std::optional<QString>(u"18:00"_s));
        f.pressSave();
        QTRY_COMPARE(f.sent("POST", kTabsAutomations).size(), 1);
        // The channel was never touched, so WHATSAPP is the dialog's starting choice. The name "
        // Son gün  " arrives trimmed, and the new rule is active from the start.
        QCOMPARE(bodyOf(f.sent("POST", kTabsAutomations).first()),
                 (QJsonObject{{u"name"_s, u"Son gün"_s},
                              {u"trigger_event"_s, u"DUES_CREATED"_s},
                              {u"channel"_s, u"WHATSAPP"_s},
                              {u"template_id"_s, u"tpl-2"_s},
                              {u"offset_days"_s, -1},
                              {u"schedule_time"_s, u"18:00"_s},
                              {u"is_active"_s, true}}));
        QTRY_COMPARE(f.reads(kTabsAutomations), 2);
    }

    // History

    void historyRows_showBadges_andRetryOnlyForFailed()
    {
        // Created before the fixture so that the rows are formatted under this zone; the time
        // check below depends on it.
        const TabsZone zone("Europe/Istanbul");
        TabsFixture f;
        // One row per case: PROCESSING is shown as queued, and the unknown XYZ takes the failed
        // badge. Retry goes by the status itself and not by the badge, so XYZ gets no button
        // although it looks the same as FAILED.
        f.repo.answer("GET", kTabsHistory,
                      QJsonArray{tabsLog(u"l-1"_s, u"SENT"_s, u"Mehmet Demir"_s),
                                 tabsLog(u"l-2"_s, u"DELIVERED"_s, u"Selin Kara"_s),
                                 tabsLog(u"l-3"_s, u"PROCESSING"_s, u"Onur Polat"_s),
                                 tabsLog(u"l-4"_s, u"XYZ"_s, u"Gül Çelik"_s),
                                 tabsLog(u"l-5"_s, u"FAILED"_s, u"Emre Kurt"_s)});
        f.repo.answer("POST", u"/communication/messages/{id}/retry"_s,
                      tabsLog(u"l-5"_s, u"QUEUED"_s, u"Emre Kurt"_s));
        auto* tab = f.open<HistoryTab>();
        const auto rows = tab->findChildren<QWidget*>(u"historyRow"_s);
        QCOMPARE(rows.size(), 5);
        QStringList badges;
        QList<bool> retries;
        // Badges and retry buttons are gathered in row order, so the expected lists line up with
        // the answer from l-1 to l-5.
        for (const QWidget* row : rows) {
            badges.append(row->findChild<StatusChip*>(u"historyStatus"_s)->label());
            retries.append(row->findChild<QAbstractButton*>(u"historyRetry"_s) != nullptr);
        }
        QCOMPARE(badges, (QStringList{u"Gönderildi"_s, u"İletildi"_s, u"Kuyrukta"_s, u"Başarısız"_s,
                                      u"Başarısız"_s}));
        QCOMPARE(retries, (QList<bool>{false, false, false, false, true}));
        // Istanbul is three hours ahead of UTC, so a converted time would read 12:30. The row
        // shows 09:30 as the service wrote it.
        QCOMPARE(rows.first()->findChild<QLabel*>(u"historyTime"_s)->text(), u"14.12.2026 09:30"_s);
        auto* retry = rows.last()->findChild<QAbstractButton*>(u"historyRetry"_s);
        QCOMPARE(retry->toolTip(), u"Tekrar Kuyruğa Al"_s);
        retry->click();
        QTRY_COMPARE(f.sent("POST", u"/communication/messages/l-5/retry"_s).size(), 1);
        // A successful retry reads the history again, which is how the row gets its new status.
        QTRY_COMPARE(f.reads(kTabsHistory), 2);
    }

    void historyTime_showsTheAnswersOwnFields_inEveryZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("shown");
        // The shown time is the date and clock written in the answer, with no conversion to the
        // machine's zone. For instance 22:15Z is already 01:15 on the 15th in Istanbul but must
        // stay 22:15 on the 14th, and 12:30+03:00 stays 12:30 on a UTC machine, not 09:30.
        QTest::newRow("UTC text, UTC machine")
            << QByteArray("UTC") << u"2026-12-14T09:30:00Z"_s << u"14.12.2026 09:30"_s;
        QTest::newRow("UTC text, Istanbul machine")
            << QByteArray("Europe/Istanbul") << u"2026-12-14T09:30:00Z"_s << u"14.12.2026 09:30"_s;
        QTest::newRow("UTC text late in the day, Istanbul machine: no next day")
            << QByteArray("Europe/Istanbul") << u"2026-12-14T22:15:00Z"_s << u"14.12.2026 22:15"_s;
        QTest::newRow("offset text, UTC machine")
            << QByteArray("UTC") << u"2026-12-14T12:30:00+03:00"_s << u"14.12.2026 12:30"_s;
        QTest::newRow("local text, Istanbul machine")
            << QByteArray("Europe/Istanbul") << u"2026-12-14T09:30:00"_s << u"14.12.2026 09:30"_s;
    }
    void historyTime_showsTheAnswersOwnFields_inEveryZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, createdAt);
        QFETCH(QString, shown);
        // The zone must be set before the tab is opened, and as it is declared first it is also
        // restored last, after the fixture.
        const TabsZone machine(zone);
        TabsFixture f;
        f.repo.answer("GET", kTabsHistory,
                      QJsonArray{tabsLog(u"l-1"_s, u"SENT"_s, u"Mehmet Demir"_s, createdAt)});
        auto* tab = f.open<HistoryTab>();
        const auto rows = tab->findChildren<QWidget*>(u"historyRow"_s);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->findChild<QLabel*>(u"historyTime"_s)->text(), shown);
    }

    void historySearch_isSentTrimmedOnEnter()
    {
        TabsFixture f;
        f.repo.answer("GET", kTabsHistory, QJsonArray{});
        auto* tab = f.open<HistoryTab>();
        QCOMPARE(tab->findChild<TenantEmptyState*>(u"historyEmpty"_s)->message(),
                 u"Kayıt bulunamadı."_s);
        QStringList first;
        // The query is copied into a variable before the loop. sent() returns a temporary, and
        // looping over a part of it could leave the loop reading a list that is already destroyed.
        const auto firstQuery = f.sent("GET", kTabsHistory).first().query;
        for (const auto& [key, value] : firstQuery)
            first.append(key + u'=' + value);
        // The first page asks for 50 rows from the start. Unset filters are left out entirely
        // instead of being sent empty.
        QCOMPARE(first, (QStringList{u"limit=50"_s, u"offset=0"_s}));
        auto* search = tab->findChild<AppTextField*>(u"historySearchField"_s);
        auto* editor = search->editor();
        editor->setFocus();
        QTest::keyClicks(editor, u"  Mehmet "_s);
        QCOMPARE(f.reads(kTabsHistory), 1); // typing alone reads nothing
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(f.reads(kTabsHistory), 2);
        // The typed "  Mehmet " is trimmed before it is sent.
        QCOMPARE(f.sent("GET", kTabsHistory).last().queryValue(u"recipient_search"_s), u"Mehmet"_s);
    }

    void historyFilters_areSent_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // In both lists the item at index 3 is the expected one. The status goes out as
        // notification_status, not under the name status that a history row uses.
        QTest::newRow("channel") << u"historyChannelField"_s << 3 << u"channel"_s << u"SMS"_s;
        QTest::newRow("status") << u"historyStatusField"_s << 3 << u"notification_status"_s
                                << u"FAILED"_s;
    }
    void historyFilters_areSent()
    {
        QFETCH(QString, field);
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QString, value);
        TabsFixture f;
        f.repo.answer("GET", kTabsHistory, QJsonArray{});
        auto* tab = f.open<HistoryTab>();
        auto* dropdown = tab->findChild<AppDropdownFormField*>(field);
        // Emits the field's signal with the item's value, as a choice from the list would, without
        // opening the popup.
        emit dropdown->valueChosen(dropdown->itemData(index));
        QTRY_COMPARE(f.reads(kTabsHistory), 2);
        QCOMPARE(f.sent("GET", kTabsHistory).last().queryValue(key), value);
        // Only the signal was emitted, so the index must have been moved by whatever handled it;
        // the field has to show the filter that was sent.
        QCOMPARE(dropdown->currentIndex(), index);
    }

    void historyAnswerToAnOlderFilter_isDropped()
    {
        TabsFixture f;
        auto held = std::make_shared<std::optional<devservice::Responder>>();
        // Answers by channel: the request for EMAIL is kept open, while the others are answered at
        // once with a row whose id tells which filter it belongs to. This lets the older request
        // be answered after the newer one.
        f.repo.service().handle(
            "GET", kTabsHistory,
            [held](const devservice::RecordedRequest& request, devservice::Responder responder) {
                const QString channel = request.queryValue(u"channel"_s);
                if (channel == u"EMAIL") {
                    held->emplace(std::move(responder));
                    return;
                }
                responder.json(
                    QJsonArray{tabsLog(channel.isEmpty() ? u"l-all"_s : u"l-sms"_s, u"SENT"_s,
                                       channel.isEmpty() ? u"Hepsi"_s : u"SMS alıcısı"_s)});
            });
        auto* tab = f.open<HistoryTab>();
        tab->chooseChannel(u"EMAIL"_s);
        // The EMAIL request must have reached the service before the filter changes, or there
        // would be no older answer to send late.
        QTRY_VERIFY(held->has_value());
        tab->chooseChannel(u"SMS"_s);
        // The tab must stop loading on the newest answer alone, although the EMAIL request is
        // still open.
        QTRY_VERIFY(!tab->isLoading());
        QCOMPARE(tab->rows().first().id, u"l-sms"_s);
        (*held)->json(QJsonArray{tabsLog(u"l-email"_s, u"SENT"_s, u"E-posta alıcısı"_s)});
        // A later call shows that the older answer has been handled by then.
        tabsSettle(f.repository().listHistory({.channel = u"SMS"_s}));
        // The late e-mail row must neither replace nor join the SMS row, in the data or on screen,
        // and must not put the tab back into loading.
        QCOMPARE(tab->rows().size(), 1);
        QCOMPARE(tab->rows().first().id, u"l-sms"_s);
        QCOMPARE(tabsTexts(tab, u"historyRecipient"_s).size(), 1);
        QVERIFY(!tab->isLoading());
    }

    // Channels

    void channelCards_followTheChannel()
    {
        TabsFixture f;
        // The third row is APP and not SMS, yet its card carries the SMS title.
        f.repo.answer("GET", kTabsChannels,
                      QJsonArray{tabsChannel(u"EMAIL"_s, true), tabsChannel(u"WHATSAPP"_s, false),
                                 tabsChannel(u"APP"_s, true)});
        auto* tab = f.open<ChannelSettingsTab>();
        const auto cards = tab->findChildren<QWidget*>(u"channelCard"_s);
        QCOMPARE(cards.size(), 3);
        QStringList titles;
        QStringList buttons;
        for (const QWidget* card : cards) {
            titles.append(card->findChild<QLabel*>(u"channelTitle"_s)->text());
            const auto* setup = card->findChild<ActionButton*>(u"channelSetup"_s);
            // A card without a setup button adds an empty text, which keeps this list aligned with
            // the titles.
            buttons.append(setup ? setup->text() : QString());
        }
        QCOMPARE(titles, (QStringList{u"E-posta (Resend)"_s, u"WhatsApp Business Platform"_s,
                                      u"SMS Entegrasyonu"_s}));
        QCOMPARE(buttons, (QStringList{QString(), u"WhatsApp Bağla"_s, QString()}));
        // The managed chip belongs to the e-mail card and must not appear on the APP card, though
        // both are configured.
        QVERIFY(cards.at(0)->findChild<StatusChip*>(u"channelManaged"_s));
        QVERIFY(!cards.at(2)->findChild<StatusChip*>(u"channelManaged"_s));
        QCOMPARE(cards.at(1)->findChild<StatusChip*>(u"channelState"_s)->label(),
                 u"Yapılandırılmadı"_s);
        QCOMPARE(cards.at(2)->findChild<StatusChip*>(u"channelState"_s)->label(), u"✓ Bağlı"_s);
    }

    void smsDialog_withAnEmptyTitle_sendsEmptyTexts_thenReads()
    {
        TabsFixture f;
        f.repo.answer("GET", kTabsChannels, QJsonArray{tabsChannel(u"SMS"_s, false)});
        f.repo.answer("PUT", kTabsChannels + u"/{channel}"_s, tabsChannel(u"SMS"_s, true));
        auto* tab = f.open<ChannelSettingsTab>();
        tab->findChild<ActionButton*>(u"channelSetup"_s)->click();
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->title(), u"SMS Gateway / Provider Yapılandırması"_s);
        QCOMPARE(f.dialog()->maxWidth(), 500);
        // Saved with the title untouched. Unlike the template dialog, this one has no blank check
        // that keeps it open.
        f.pressSave();
        QTRY_VERIFY(!f.dialog());
        QTRY_COMPARE(f.sent("PUT", kTabsChannels + u"/SMS"_s).size(), 1);
        QCOMPARE(bodyOf(f.sent("PUT", kTabsChannels + u"/SMS"_s).first()),
                 (QJsonObject{{u"provider_name"_s, u"generic_sms"_s},
                              {u"is_enabled"_s, true},
                              {u"sender_identity"_s, u""_s},
                              {u"config_json"_s, QJsonObject{{u"sender_title"_s, u""_s}}}}));
        // The successful save is followed by a second read, which brings the new state to the
        // card.
        QTRY_COMPARE(f.reads(kTabsChannels), 2);
    }

    void whatsAppDialog_sendsTheNumberAndId_neverAToken()
    {
        TabsFixture f;
        // A configured channel with a number on record, so the dialog opens with something to
        // change. The same object also answers the PUT.
        QJsonObject stored = tabsChannel(u"WHATSAPP"_s, true);
        stored.insert(u"sender_identity"_s, u"+90 532 000 00 00"_s);
        f.repo.answer("GET", kTabsChannels, QJsonArray{stored});
        f.repo.answer("PUT", kTabsChannels + u"/{channel}"_s, stored);
        auto* tab = f.open<ChannelSettingsTab>();
        auto* setup = tab->findChild<ActionButton*>(u"channelSetup"_s);
        // The button's wording follows the configured flag: an unconfigured WhatsApp channel
        // offers "WhatsApp Bağla" instead.
        QCOMPARE(setup->text(), u"Numara/Hesap Değiştir"_s);
        setup->click();
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.inDialog<AppTextField>(u"whatsAppNumberField"_s)->text(),
                 u"+90 532 000 00 00"_s);
        // The stored number is filled in, but the id field starts blank, as the scripted row holds
        // no id.
        QCOMPARE(f.inDialog<AppTextField>(u"whatsAppPhoneIdField"_s)->text(), QString());
        // Two fields only: no token, key or address is asked for.
        QCOMPARE(f.dialog()->findChildren<AppTextField*>().size(), 2);
        f.inDialog<AppTextField>(u"whatsAppPhoneIdField"_s)->setText(u" 1092837465 "_s);
        f.pressSave();
        QTRY_COMPARE(f.sent("PUT", kTabsChannels + u"/WHATSAPP"_s).size(), 1);
        // The untouched number goes back unchanged, and the typed id arrives trimmed inside
        // config_json. As the whole object is compared, an additional key such as a token would
        // fail here.
        QCOMPARE(bodyOf(f.sent("PUT", kTabsChannels + u"/WHATSAPP"_s).first()),
                 (QJsonObject{
                     {u"provider_name"_s, u"whatsapp_cloud"_s},
                     {u"is_enabled"_s, true},
                     {u"sender_identity"_s, u"+90 532 000 00 00"_s},
                     {u"config_json"_s, QJsonObject{{u"phone_number_id"_s, u"1092837465"_s}}}}));
    }

    void failedChannelSave_readsNothingAgain()
    {
        TabsFixture f;
        f.repo.answer("GET", kTabsChannels, QJsonArray{tabsChannel(u"SMS"_s, false)});
        f.repo.answer("PUT", kTabsChannels + u"/{channel}"_s,
                      QJsonObject{{u"detail"_s, u"Sağlayıcı yanıt vermedi."_s}}, 502);
        auto* tab = f.open<ChannelSettingsTab>();
        tab->findChild<ActionButton*>(u"channelSetup"_s)->click();
        QTRY_VERIFY(f.dialog());
        f.inDialog<AppTextField>(u"smsSenderTitleField"_s)->setText(u"MARMARA"_s);
        f.pressSave();
        QTRY_COMPARE(f.sent("PUT", kTabsChannels + u"/SMS"_s).size(), 1);
        // Settles on the templates path so that the count of channel reads below stays the tab's
        // own.
        tabsSettle(f.repository().listTemplates());
        QCOMPARE(f.reads(kTabsChannels), 1);
        QCOMPARE(tab->channels().size(), 1);
        // The title and the enabled flag went out with the PUT, but the tab must keep the state it
        // last read until the service confirms a change.
        QVERIFY(!tab->channels().first().isConfigured);
        // The dialog closes even though the save failed, so its closing alone does not mean
        // success.
        QVERIFY(!f.dialog());
    }
};

// The class uses Q_OBJECT inside a .cpp, so the generated .moc has to be included in this same
// source, after the class definition it refers to.
VELMORA_TEST(TestCommunicationTabs)
#include "tst_communication_tabs.moc"
