/*
 * Checks how JSON for notification entries, inbox pages and preferences turns into the model
 * types, and how category wire values map to the enum. The decode rows are gathered in one table,
 * each starting from a fixture object that is used whole or with a key changed or removed, and a
 * single slot runs the check for each row. The category tests call the mapping functions directly.
 * Between them they fix which keys are required, which fall back to a default, and which bad
 * values must fail the decode.
 */
#include "../notification_fixtures.h"
#include "features/notifications/data/app_notification.h"
#include "features/notifications/data/notification_category.h"
#include "features/notifications/data/notification_inbox.h"
#include "features/notifications/data/notification_preference.h"
#include "model_table.h"
#include "test_registry.h"
#include "test_values.h"

#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::notification_fixtures;
using namespace Qt::StringLiterals;

using Severity = NotificationSeverity;
using Category = NotificationCategory;

namespace {

using namespace velmora::test_values;

// Reduces a page to its ids in list order, so one comparison covers which entries arrived, how
// many, and in what sequence.
QList<QString> idsOf(const NotificationInbox& inbox)
{
    QList<QString> ids;
    for (const AppNotification& item : inbox.items)
        ids.append(item.id);
    return ids;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data: the data slot fills the
// table first, then the test slot runs once per row.
class TestNotificationModels : public QObject {
    Q_OBJECT

private slots:
    // Three model tables feed the same set of rows. Required keys fail when missing or of the
    // wrong type, while optional ones may be missing or null.
    void models_decode_data()
    {
        // The column has to exist before the first row is added, so this comes ahead of the
        // tables.
        addDecodeColumn();
        // This entry is unread and has no action key. It is const, so each row below works on an
        // altered copy and cannot affect the next.
        const QJsonObject valid = entry(u"n-1"_s);
        // Severity is lenient: "critical" in lower case and null both give Info instead of an
        // error. The read time is optional but strict, so leaving it out is fine while
        // "14.03.2026" fails the whole entry.
        ModelTable<AppNotification>(u"AppNotification"_s)
            .decodes(u"complete"_s, valid)
            .failsWithout(valid, {u"id"_s, u"event_key"_s, u"title"_s, u"body"_s, u"created_at"_s})
            .failsWith(valid, {u"id"_s, u"event_key"_s, u"title"_s, u"body"_s}, 7)
            .decodesWithout(valid, {u"severity"_s, u"action_key"_s, u"entity_type"_s,
                                    u"entity_id"_s, u"read_at"_s})
            .decodesWith(
                valid,
                {u"severity"_s, u"action_key"_s, u"entity_type"_s, u"entity_id"_s, u"read_at"_s},
                kNull)
            .fails(u"creation time not ISO-8601"_s, with(valid, u"created_at"_s, u"dün"_s))
            .fails(u"read time not ISO-8601"_s, with(valid, u"read_at"_s, u"14.03.2026"_s))
            .reads(u"severity SUCCESS"_s, with(valid, u"severity"_s, u"SUCCESS"_s),
                   &AppNotification::severity, Severity::Success)
            .reads(u"severity WARNING"_s, with(valid, u"severity"_s, u"WARNING"_s),
                   &AppNotification::severity, Severity::Warning)
            .reads(u"severity CRITICAL"_s, with(valid, u"severity"_s, u"CRITICAL"_s),
                   &AppNotification::severity, Severity::Critical)
            .reads(u"severity in another case is info"_s, with(valid, u"severity"_s, u"critical"_s),
                   &AppNotification::severity, Severity::Info)
            .reads(u"null severity is info"_s, with(valid, u"severity"_s, kNull),
                   &AppNotification::severity, Severity::Info)
            .reads(u"unread without read time"_s, valid, &AppNotification::isUnread, true)
            .reads(u"read with read time"_s, entry(u"n-1"_s, true), &AppNotification::isUnread,
                   false)
            .reads(
                u"creation time kept in local time"_s, valid,
                [](const AppNotification& n) {
                    // QDateTime equality compares instants and ignores the time spec, so the spec
                    // is compared separately. Converting to UTC keeps the expected 09:30 the same
                    // on machines in different time zones.
                    return std::pair(n.createdAt.timeSpec(), n.createdAt.toUTC());
                },
                std::pair(Qt::LocalTime,
                          QDateTime(QDate(2026, 3, 14), QTime(9, 30), QTimeZone::utc())))
            .reads(
                u"read time kept in local time"_s, entry(u"n-1"_s, true),
                [](const AppNotification& n) { return n.readAt->timeSpec(); }, Qt::LocalTime)
            .reads(u"action key"_s, entry(u"n-1"_s, false, u"tenant.payments"_s),
                   &AppNotification::actionKey, std::optional(u"tenant.payments"_s))
            .reads(u"no action key"_s, valid, &AppNotification::actionKey,
                   std::optional<QString>());

        // Two entries but an unread count of 5: the count must come from its own key and not from
        // the length of the list.
        const QJsonObject page = inbox(entries({u"a"_s, u"b"_s}), 5, true, 40);
        ModelTable<NotificationInbox>(u"NotificationInbox"_s)
            .reads(u"entries in order"_s, page, idsOf, QList<QString>{u"a"_s, u"b"_s})
            .reads(u"unread count"_s, page, &NotificationInbox::unreadCount, 5)
            .reads(u"more pages"_s, page, &NotificationInbox::hasMore, true)
            .reads(u"next offset"_s, page, &NotificationInbox::nextOffset, std::optional(40))
            .reads(
                u"empty object is the empty inbox"_s, QJsonObject{},
                [](const NotificationInbox& i) {
                    // A tuple lets one comparison cover the whole empty state: no items, 0 unread,
                    // no further page and no offset.
                    return std::tuple(i.items.size(), i.unreadCount, i.hasMore, i.nextOffset);
                },
                std::tuple(qsizetype(0), 0, false, std::optional<int>()))
            .reads(
                u"null keys read as empty"_s,
                QJsonObject{{u"items"_s, kNull},
                            {u"unread_count"_s, kNull},
                            {u"has_more"_s, kNull},
                            {u"next_offset"_s, kNull}},
                [](const NotificationInbox& i) {
                    // Null gives the same result as a missing key. A wrong type is different: the
                    // row with the count as the text "5" must fail.
                    return std::tuple(i.items.size(), i.unreadCount, i.hasMore, i.nextOffset);
                },
                std::tuple(qsizetype(0), 0, false, std::optional<int>()))
            .fails(u"a broken entry fails the page"_s,
                   inbox(QJsonArray{entry(u"a"_s), without(entry(u"b"_s), u"title"_s)}, 1))
            .fails(u"unread count as text"_s, with(page, u"unread_count"_s, u"5"_s));

        // The fixture function needs its full name here, because the variable being declared is
        // already in scope in its own initializer and hides a function with the same name.
        const QJsonObject preference = notification_fixtures::preference(u"FINANCE"_s);
        // For the missing Windows switch the other three are sent as false, so the expected true
        // can only come from the default and not from a neighbouring key.
        ModelTable<NotificationPreference>(u"NotificationPreference"_s)
            .reads(u"category"_s, preference, &NotificationPreference::category, Category::Finance)
            .failsWithout(preference, {u"category"_s})
            .fails(u"category as a number"_s, with(preference, u"category"_s, 3))
            .reads(
                u"missing Windows switch reads on"_s,
                without(notification_fixtures::preference(u"FINANCE"_s, false, false, false, false),
                        u"windows_push_enabled"_s),
                &NotificationPreference::windowsPushEnabled, true)
            .reads(u"null e-mail switch reads on"_s, with(preference, u"email_enabled"_s, kNull),
                   &NotificationPreference::emailEnabled, true)
            .reads(
                u"switches as sent"_s,
                notification_fixtures::preference(u"SYSTEM"_s, true, false, true, false),
                [](const NotificationPreference& p) {
                    // The values alternate, true, false, true, false, so two neighbouring switches
                    // that got crossed would show up.
                    return std::tuple(p.emailEnabled, p.mobilePushEnabled, p.webPushEnabled,
                                      p.windowsPushEnabled);
                },
                std::tuple(true, false, true, false));
    }
    void models_decode() { runDecodeCheck(); }

    // Matching is exact and letter case counts: "FINANCE" gives Finance, but "finance" falls back
    // to System just as an unknown value does. No input here is an error.
    void category_fromWire_data()
    {
        QTest::addColumn<QString>("wire");
        QTest::addColumn<Category>("expected");
        QTest::newRow("SYSTEM") << u"SYSTEM"_s << Category::System;
        QTest::newRow("ANNOUNCEMENT") << u"ANNOUNCEMENT"_s << Category::Announcement;
        QTest::newRow("SERVICE_REQUEST") << u"SERVICE_REQUEST"_s << Category::ServiceRequest;
        QTest::newRow("FINANCE") << u"FINANCE"_s << Category::Finance;
        QTest::newRow("another letter case -> system") << u"finance"_s << Category::System;
        QTest::newRow("outside the table -> system") << u"MARKETING"_s << Category::System;
        QTest::newRow("empty -> system") << QString() << Category::System;
    }
    void category_fromWire()
    {
        QFETCH(QString, wire);
        QFETCH(Category, expected);
        QCOMPARE(notificationCategoryFromWire(wire), expected);
    }

    // Lists are compared position by position, so changing the order of the categories breaks this
    // test even when the set stays the same.
    void categories_inOrderWithWireValuesAndTitles()
    {
        QStringList wires;
        QStringList titles;
        for (const Category category : notificationCategories()) {
            wires.append(notificationCategoryInfo(category).wire);
            titles.append(notificationCategoryInfo(category).title);
        }
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(wires,
                 (QStringList{u"SYSTEM"_s, u"ANNOUNCEMENT"_s, u"SERVICE_REQUEST"_s, u"FINANCE"_s}));
        QCOMPARE(titles, (QStringList{u"Sistem ve güvenlik"_s, u"Duyurular"_s,
                                      u"Talep ve mesajlar"_s, u"Aidat ve ödemeler"_s}));
    }
};

// A class with Q_OBJECT declared in a source file needs its moc output included in that same file,
// hence the include that follows.
VELMORA_GUILESS_TEST(TestNotificationModels)
#include "tst_notification_models.moc"
