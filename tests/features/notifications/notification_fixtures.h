/*
 * Builds the JSON answers that the notification tests script. entry() makes one record, entries()
 * a list of unread ones, and inbox() wraps such a list into a page, while preference() makes the
 * switches of one category.
 */
#pragma once

#include <optional>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Inbox records as the service sends them, for the notification tests.
namespace velmora::testing::notification_fixtures {

// Read state is carried by read_at alone: a time when read, JSON null when not. The entity id is
// derived from the id, so n-1 gets col-n-1.
inline QJsonObject entry(const QString& id, bool read = false,
                         const QJsonValue& actionKey = QJsonValue(QJsonValue::Null),
                         const QString& severity = QStringLiteral("INFO"))
{
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("event_key"), QStringLiteral("dues.collection_recorded")},
        {QStringLiteral("severity"), severity},
        {QStringLiteral("title"), QStringLiteral("Tahsilat kaydedildi")},
        {QStringLiteral("body"), QStringLiteral("A Blok Daire 12 için ₺1.250,00 tahsil edildi.")},
        {QStringLiteral("action_key"), actionKey},
        {QStringLiteral("entity_type"), QStringLiteral("collection")},
        {QStringLiteral("entity_id"), QString(QStringLiteral("col-") + id)},
        {QStringLiteral("created_at"), QStringLiteral("2026-03-14T09:30:00Z")},
        {QStringLiteral("read_at"),
         read ? QJsonValue(QStringLiteral("2026-03-14T10:00:00Z")) : QJsonValue(QJsonValue::Null)},
    };
}

inline QJsonArray entries(const QStringList& ids)
{
    QJsonArray list;
    for (const QString& id : ids)
        list.append(entry(id));
    return list;
}

// The unread count is taken as given and not counted from the items, so a page can claim 100
// unread with one entry. Without an offset, next_offset is still present, as null.
inline QJsonObject inbox(const QJsonArray& items, int unreadCount, bool hasMore = false,
                         std::optional<int> nextOffset = std::nullopt)
{
    return QJsonObject{{QStringLiteral("items"), items},
                       {QStringLiteral("unread_count"), unreadCount},
                       {QStringLiteral("has_more"), hasMore},
                       {QStringLiteral("next_offset"),
                        nextOffset ? QJsonValue(*nextOffset) : QJsonValue(QJsonValue::Null)}};
}

// The flags run email, mobile, web, windows, so (category, true, true, false) turns off web alone.
inline QJsonObject preference(const QString& category, bool email = true, bool mobile = true,
                              bool web = true, bool windows = true)
{
    return QJsonObject{{QStringLiteral("category"), category},
                       {QStringLiteral("email_enabled"), email},
                       {QStringLiteral("mobile_push_enabled"), mobile},
                       {QStringLiteral("web_push_enabled"), web},
                       {QStringLiteral("windows_push_enabled"), windows}};
}

} // namespace velmora::testing::notification_fixtures
