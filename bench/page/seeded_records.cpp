/*
 * Builds numbered records and appends them to one collection of the demo state. seedRecords finds
 * the collection by list, keeps a copy of what it held, filters the records that may serve as
 * patterns and calls one builder per index. Requests, announcements and bank accounts are written
 * field by field; the other builders copy a pattern and replace its identity, names, amounts or
 * dates. Values follow from the index and a fixed base moment, so equal input gives equal records.
 * The copying builders divide by the number of patterns and need at least one.
 */
#include "seeded_records.h"

#include "demo/demo_state.h"

#include <algorithm>
#include <functional>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

// Owner of the records built from scratch and the id the filters compare with. It has to match a
// tenant_id in the demo state, or the lists of patterns would come out empty.
const QString kSeededCompany = u"t-marmara"_s;

// A value of `values` for record `index`, stepping through them at its own pace, so that records
// side by side differ in every field.
template <typename T> const T& pick(const QList<T>& values, int index, int pace)
{
    // Adding index / pace skips one value after each run of pace records: with a pace of 3,
    // records 0 to 3 take positions 0, 1, 2 and 4. The list must not be empty, as its size is the
    // divisor, and index must not be negative.
    return values.at((index / pace + index) % values.size());
}

// Counts back from a fixed moment, not from the current time, so the seeds are the same on each
// run. 120 gives 07:00 UTC of the base day; a negative count gives a later moment, which the
// expiry of announcements uses.
QString instant(int minutesBack)
{
    // Widened to 64 bits before the multiplication, so a large count of minutes does not overflow
    // as seconds.
    return QDateTime(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC)
        .addSecs(-qint64(minutesBack) * 60)
        .toString(Qt::ISODate);
}

// Sets each field itself and needs no demo record. The lists differ in length and pace, so
// neighbouring requests do not move through them in step.
QJsonObject serviceRequest(int index)
{
    static const QList<QString> titles{
        u"Asansör kat arasında kaldı"_s,
        u"Otopark aydınlatması yanmıyor"_s,
        u"Çatı oluğundan su sızıyor"_s,
        u"Gece geç saatte gürültü"_s,
        u"Ortak alan temizliği yapılmadı"_s,
        u"Aidat tutarı hakkında soru"_s,
        u"Bahçe kapısının kilidi bozuk"_s,
        u"Kombi dairesinde gaz kokusu"_s,
        u"Güvenlik kamerası görüntü vermiyor"_s,
        u"Çocuk parkına gölgelik önerisi"_s,
        u"Merdiven boşluğundaki lamba titriyor ve zaman zaman tamamen sönüyor"_s};
    static const QList<QString> descriptions{
        u"Sabah saatlerinde tekrarladı, komşular da aynı sorunu yaşıyor."_s,
        u"İki gündür devam ediyor. Özellikle akşam saatlerinde yaşlı komşularımız için ciddi "
        u"bir sorun oluşturuyor; en kısa sürede bakılmasını rica ederiz."_s,
        u"Fotoğraflarını yönetim ofisine ilettim."_s,
        u"Daha önce de bildirmiştim ancak bir değişiklik olmadı. Teknik ekibin gelip yerinde "
        u"incelemesini ve yapılacak işin süresi hakkında bilgi verilmesini istiyorum. Gerekirse "
        u"hafta sonu da evde olabilirim."_s,
        u"Acil değil, uygun bir zamanda bakılabilir."_s};
    static const QList<QString> categories{u"FAULT"_s,   u"CLEANING"_s,   u"SECURITY"_s, u"NOISE"_s,
                                           u"BILLING"_s, u"SUGGESTION"_s, u"OTHER"_s};
    static const QList<QString> priorities{u"NORMAL"_s, u"LOW"_s, u"HIGH"_s, u"URGENT"_s,
                                           u"NORMAL"_s};
    static const QList<QString> reporters{u"Emre Bozkurt"_s, u"Deniz Kılıç"_s, u"Zeynep Arslan"_s,
                                          u"Murat Çelik"_s,  u"Elif Şahin"_s,  u"Hasan Öztürk"_s};
    static const QList<QString> roles{u"TENANT"_s, u"OWNER"_s, u"OWNER_OCCUPIED"_s, u"STAFF"_s};
    static const QList<QString> units{u"u-lale-a-1"_s, u"u-lale-a-4"_s, u"u-lale-a-7"_s, QString()};
    // Starting at 100000 keeps the number six digits wide up to index 899999, so ids sorted as
    // text follow the index.
    const QString number = QString::number(100000 + index);
    // The empty entry means a request without a unit and is written as null below: record 3 takes
    // position 3 and has none, record 4 is back at position 0.
    const QString unit = pick(units, index, 7);
    // Last activity steps back 17 minutes per request, and creation lies two hours before it:
    // record 10 was active 170 minutes back and created 290 minutes back.
    const int minutes = index * 17;
    QJsonArray messages;
    // Every third request, from record 0 on, carries one message. The others keep an empty array;
    // message_count is read from the same array, so the two agree.
    if (index % 3 == 0)
        messages.append(QJsonObject{{u"id"_s, QString(u"m-seed-"_s + number)},
                                    {u"author_name"_s, u"Ayşe Yılmaz"_s},
                                    {u"body"_s, u"Ekip bilgilendirildi, takipteyiz."_s},
                                    {u"is_internal"_s, false},
                                    {u"created_at"_s, instant(minutes - 30)}});
    return {{u"id"_s, QString(u"sr-seed-"_s + number)},
            {u"tenant_id"_s, kSeededCompany},
            {u"reference_no"_s, QString(u"TLP-2026-"_s + number)},
            {u"property_id"_s, u"p-lale"_s},
            {u"unit_id"_s, unit.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(unit)},
            {u"person_id"_s, QJsonValue(QJsonValue::Null)},
            {u"title"_s, pick(titles, index, 3)},
            {u"description"_s, pick(descriptions, index, 2)},
            {u"category"_s, pick(categories, index, 5)},
            {u"priority"_s, pick(priorities, index, 4)},
            {u"status"_s, index % 4 == 0 ? u"IN_PROGRESS"_s : u"OPEN"_s},
            {u"reporter_name"_s, pick(reporters, index, 2)},
            {u"reporter_role"_s, pick(roles, index, 3)},
            {u"reporter_phone"_s, index % 2 == 0
                                      ? QJsonValue(QString(u"+90532"_s + number.right(7)))
                                      : QJsonValue(QJsonValue::Null)},
            {u"reporter_email"_s, QJsonValue(QJsonValue::Null)},
            {u"assigned_to_name"_s, QJsonValue(QJsonValue::Null)},
            {u"resolution_note"_s, QJsonValue(QJsonValue::Null)},
            {u"resolved_at"_s, QJsonValue(QJsonValue::Null)},
            {u"created_at"_s, instant(minutes + 120)},
            {u"last_activity_at"_s, instant(minutes)},
            {u"messages"_s, messages},
            {u"message_count"_s, messages.size()}};
}

QJsonObject announcement(int index)
{
    static const QList<QString> titles{
        u"Planlı su kesintisi"_s,
        u"Asansör bakımı"_s,
        u"Olağan genel kurul toplantısı"_s,
        u"Aidat ödemelerinde yeni dönem"_s,
        u"Bahçe ilaçlaması yapılacak"_s,
        u"Otoparkta çizgi boyama çalışması nedeniyle araçların geçici olarak dış otoparka "
        u"alınması"_s};
    static const QList<QString> bodies{
        u"Çalışma sabah 10:00'da başlayacak ve öğleden sonra tamamlanacaktır."_s,
        u"Şebeke çalışması nedeniyle belirtilen gün 10:00-16:00 saatleri arasında kesinti "
        u"olacaktır. Depolarımız dolu olup ortak alanlarda kesinti yaşanmayacaktır."_s,
        u"Toplantı giriş katındaki salonda yapılacaktır. Gündem maddeleri yönetim ofisinde ve "
        u"sakin portalında yayımlanmıştır; vekaletname ile katılım mümkündür. Katılımınızı "
        u"önemle rica ederiz, çoğunluk sağlanamazsa toplantı bir hafta sonra aynı saatte "
        u"yapılacaktır."_s,
        u"Bilgilerinize sunarız."_s};
    static const QList<QString> categories{u"GENERAL"_s, u"MAINTENANCE"_s, u"FINANCE"_s,
                                           u"MEETING"_s, u"URGENT"_s};
    static const QList<QString> properties{u"p-lale"_s, u"p-gul"_s, u"p-cinar"_s, QString()};
    // Integer division puts four announcements on one day: records 0 to 3 on the base day, records
    // 4 to 7 on the day before.
    const int days = index / 4;
    const QString property = pick(properties, index, 3);
    // Every third record expires 20160 minutes, or 14 days, after its publication. Minutes are
    // counted back, so subtracting moves the moment later: record 0 is published at the base
    // moment and expires two weeks after it.
    return {{u"id"_s, QString(u"an-seed-"_s + QString::number(100000 + index))},
            {u"tenant_id"_s, kSeededCompany},
            {u"property_id"_s,
             property.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(property)},
            {u"title"_s, pick(titles, index, 2)},
            {u"body"_s, pick(bodies, index, 3)},
            {u"category"_s, pick(categories, index, 2)},
            {u"is_pinned"_s, index % 97 == 0},
            {u"published_at"_s, instant(days * 24 * 60)},
            {u"expires_at"_s, index % 3 == 0 ? QJsonValue(instant(days * 24 * 60 - 20160))
                                             : QJsonValue(QJsonValue::Null)},
            {u"is_archived"_s, false},
            {u"author_name"_s,
             index % 5 == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(u"Ayşe Yılmaz"_s)}};
}

// A Turkish IBAN with valid check digits for a bank code and an account number.
QString iban(int index)
{
    // The 22 digits are a five-digit bank code from 00010 to 00079, a zero, and the index as a
    // 16-digit account number. The padding fixes the length, and the account number makes each
    // IBAN distinct.
    const QString bban = QStringLiteral("000%1").arg(10 + index % 70, 2, 10, QChar(u'0')) + u"0"_s
                         + QStringLiteral("%1").arg(index, 16, 10, QChar(u'0'));
    // Check digits: 98 minus the remainder of BBAN, "TR" as 2927 and "00", modulo 97.
    const QString rearranged = bban + u"292700"_s;
    // The 28 digits do not fit a 64-bit integer, so the remainder is carried from digit to digit
    // and stays below 97. Index 0 leaves 29, which gives the check digits 98 - 29 = 69.
    int remainder = 0;
    for (const QChar digit : rearranged)
        remainder = (remainder * 10 + digit.digitValue()) % 97;
    // The difference lies between 2 and 98; a single digit gets a leading zero so that the IBAN
    // keeps its 26 characters.
    return u"TR"_s + QStringLiteral("%1").arg(98 - remainder, 2, 10, QChar(u'0')) + bban;
}

// Also built without a demo record. The display order rises from 10 with the index, and records
// whose index divides by nine, such as 0, 9 and 18, are inactive.
QJsonObject bankAccount(int index)
{
    static const QList<QString> banks{u"T.C. Ziraat Bankası"_s, u"Garanti BBVA"_s,
                                      u"Türkiye İş Bankası"_s,  u"Vakıfbank"_s,
                                      u"Yapı Kredi"_s,          u"Türkiye Halk Bankası"_s};
    static const QList<QString> holders{
        u"Marmara Yönetim A.Ş."_s, u"Lale Bahçesi Sitesi Yöneticiliği"_s,
        u"Gül Apartmanı Yönetimi"_s, u"Çınar İş Merkezi Yönetim Kurulu"_s};
    static const QList<QString> descriptions{u"Aidat ödemeleri"_s, QString(),
                                             u"Demirbaş ve yakıt ödemeleri için"_s,
                                             u"Blok A aidatları"_s};
    static const QList<QString> properties{QString(), u"p-lale"_s, u"p-gul"_s, u"p-cinar"_s};
    // Empty entries of properties and descriptions become null in the record: record 0 has no
    // property, record 1 no description.
    const QString property = pick(properties, index, 2);
    const QString description = pick(descriptions, index, 3);
    return {{u"id"_s, QString(u"ba-seed-"_s + QString::number(100000 + index))},
            {u"tenant_id"_s, kSeededCompany},
            {u"property_id"_s,
             property.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(property)},
            {u"bank_name"_s, pick(banks, index, 2)},
            {u"account_holder"_s, pick(holders, index, 3)},
            {u"iban"_s, iban(index)},
            {u"description"_s,
             description.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(description)},
            {u"display_order"_s, 10 + index},
            {u"is_active"_s, index % 9 != 0}};
}

// A company of the console: one of the demo's under its own id, name and terms; some over their
// quota (with the warning to dismiss), each with its units counted as seeded.
QJsonObject consoleCompany(const QJsonArray& demo, int index)
{
    static const QList<QString> places{u"Bornova"_s, u"Çankaya"_s,  u"Nilüfer"_s, u"Muratpaşa"_s,
                                       u"Kadıköy"_s, u"Tepebaşı"_s, u"Atakum"_s};
    static const QList<QString> kinds{u"Yönetim A.Ş."_s, u"Site Yönetimi"_s,
                                      u"Profesyonel Tesis Yönetimi Ltd. Şti."_s,
                                      u"Apartman Yönetim Kurulu"_s};
    // This is a copy, so the inserts below leave the demo's company as it was. The remainder goes
    // through the demo companies in turn.
    QJsonObject company = demo.at(index % demo.size()).toObject();
    const QString number = QString::number(100000 + index);
    company.insert(u"id"_s, QString(u"t-seed-"_s + number));
    company.insert(u"slug"_s, QString(u"seed-"_s + number));
    // The closing number keeps names distinct once places and kinds repeat.
    company.insert(u"name"_s, QString(pick(places, index, 3) + u" "_s + pick(kinds, index, 2)
                                      + u" "_s + QString::number(index + 1)));
    // Quotas run from 40 to 439: record 5 gets 40 + 185 = 225.
    const int quota = 40 + (index * 37) % 400;
    company.insert(u"unit_limit"_s, quota);
    // Records 0, 11, 22 and so on are four units over: record 0 uses 44 of 40. The others use
    // between none and nine tenths of the quota, rounded down: record 5 uses 225 * 5 / 10 = 112.
    company.insert(u"seeded_used_units"_s,
                   index % 11 == 0 ? quota + 4 : (quota * (index % 10)) / 10);
    // Otherwise each copy would carry the payment history of the demo company it was made from.
    company.remove(u"manual_payments"_s);
    return company;
}

// A payment the demo resident declared: one of theirs under its own id, amount and dates.
QJsonObject residentPayment(const QList<QJsonObject>& declared, int index)
{
    // Serves both payment lists: the patterns are the demo resident's own payments for one and the
    // whole company's for the other.
    QJsonObject payment = declared.at(index % declared.size());
    const QString number = QString::number(100000 + index);
    payment.insert(u"id"_s, QString(u"pay-seed-"_s + number));
    // The amount is text with two decimals, from 500.00 to 2950.00, and repeats after 50 records.
    payment.insert(u"amount"_s, QStringLiteral("%1.00").arg(500 + (index * 50) % 2500));
    // One payment per day, going back. It is created 90 minutes before the base time of its day
    // and paid 120 minutes before, so the money moves half an hour ahead of the declaration.
    const QString created = instant(index * 60 * 24 + 90);
    payment.insert(u"created_at"_s, created);
    payment.insert(u"paid_at"_s, instant(index * 60 * 24 + 120));
    payment.insert(u"bank_reference"_s, QString(u"FAST-"_s + number));
    // A key left in place would be shared by all copies of the same demo payment.
    payment.remove(u"idempotency_key"_s);
    return payment;
}

// Employees, team accounts and sent messages take both names at the same paces, so one index gives
// the same full name in all three lists.
const QList<QString> kFirstNames{u"Elif"_s,   u"Mehmet"_s, u"Ayşe"_s,   u"Burak"_s,
                                 u"Zeynep"_s, u"Hakan"_s,  u"Selin"_s,  u"Oğuz"_s,
                                 u"Derya"_s,  u"İsmail"_s, u"Gülşen"_s, u"Çağrı"_s};
const QList<QString> kLastNames{u"Kaya"_s,  u"Yılmaz"_s, u"Demir"_s,  u"Şahin"_s,
                                u"Çelik"_s, u"Aksoy"_s,  u"Yıldız"_s, u"Arslan"_s,
                                u"Doğan"_s, u"Kılıç"_s,  u"Öztürk"_s, u"Karaağaçlıoğlu"_s};

// The demo's records of `records` that `keep` takes.
QList<QJsonObject> demoRecords(const QJsonArray& records,
                               const std::function<bool(const QJsonObject&)>& keep)
{
    // Keeps copies in the order of the collection. An empty result is valid here, but a builder
    // that copies from it cannot work with it.
    QList<QJsonObject> kept;
    for (const QJsonValue& value : records) {
        if (keep(value.toObject()))
            kept.append(value.toObject());
    }
    return kept;
}

// A record without a tenant_id reads as an empty string and does not match.
bool ofSeededCompany(const QJsonObject& record)
{
    return record.value(u"tenant_id"_s).toString() == kSeededCompany;
}

// An employee of the company under its own name, code and address.
QJsonObject employee(const QList<QJsonObject>& demo, int index)
{
    // Fields not replaced below stay as in the pattern, its archive state included, which is why
    // seedRecords filters archived employees out beforehand.
    QJsonObject record = demo.at(index % demo.size());
    const QString number = QString::number(100000 + index);
    const QString first = pick(kFirstNames, index, 1);
    const QString last = pick(kLastNames, index, 5);
    record.insert(u"id"_s, QString(u"emp-seed-"_s + number));
    record.insert(u"employee_code"_s, QString(u"PER-S"_s + number));
    record.insert(u"first_name"_s, first);
    record.insert(u"last_name"_s, last);
    record.insert(u"full_name"_s, QString(first + u' ' + last));
    record.insert(u"email"_s, QString(u"personel."_s + number + u"@marmarayonetim.com.tr"_s));
    // Six digits of the number and a closing 1 fill the seven places after the prefix: record 7
    // gets +905321000071. teamAccount uses another prefix and a closing 2.
    record.insert(u"phone_e164"_s, QString(u"+90532"_s + number.right(6) + u"1"_s));
    // Hire dates advance by a day and start over after 2400 records, so even the latest one lies
    // before the base moment of instant.
    record.insert(u"hire_date"_s, QDate(2020, 1, 1).addDays(index % 2400).toString(Qt::ISODate));
    // A copied user id would tie several employees to one account.
    record.insert(u"user_id"_s, QJsonValue(QJsonValue::Null));
    return record;
}

// One service of type SECURITY among several is enough. A contract without a services array gives
// an empty one, and so false.
bool offersSecurity(const QJsonObject& contract)
{
    const QJsonArray services = contract.value(u"services"_s).toArray();
    return std::any_of(services.begin(), services.end(), [](const QJsonValue& service) {
        return service[u"service_type"_s].toString() == u"SECURITY";
    });
}

// A contract of the company's security services for a site of its own.
QJsonObject serviceContract(const QList<QJsonObject>& demo, int index)
{
    static const QList<QString> places{u"Lale Bahçesi"_s,  u"Gül Apartmanı"_s, u"Çınar Evleri"_s,
                                       u"Boğaz Manzara"_s, u"Yeşilvadi"_s,     u"Mavişehir"_s};
    static const QList<QString> kinds{u"Sitesi"_s, u"Konutları"_s, u"İş Merkezi"_s, u"Rezidans"_s};
    QJsonObject record = demo.at(index % demo.size());
    const QString number = QString::number(100000 + index);
    // The number keeps places distinct when the lists repeat, and the client's name is made from
    // the same text, so both fields name one site: record 0 is at Lale Bahçesi Sitesi 1.
    const QString place =
        pick(places, index, 1) + u' ' + pick(kinds, index, 3) + u' ' + QString::number(index + 1);
    record.insert(u"id"_s, QString(u"sc-seed-"_s + number));
    record.insert(u"client_name"_s, QString(place + u" Yönetimi"_s));
    record.insert(u"location_name"_s, place);
    // The start wraps after 700 days and so stays before the base moment of instant.
    record.insert(u"start_date"_s, QDate(2024, 1, 1).addDays(index % 700).toString(Qt::ISODate));
    return record;
}

// An account of the company's team with a role of its own.
QJsonObject teamAccount(const QList<QJsonObject>& demo, const QList<QJsonObject>& roles, int index)
{
    QJsonObject record = demo.at(index % demo.size());
    const QString number = QString::number(100000 + index);
    const QString first = pick(kFirstNames, index, 1);
    const QString last = pick(kLastNames, index, 5);
    // Taken from the company's roles that seedRecords collected without the owner's; that list
    // must hold at least one.
    const QJsonObject role = pick(roles, index, 2);
    record.insert(u"id"_s, QString(u"u-seed-"_s + number));
    record.insert(u"email"_s, QString(u"ekip."_s + number + u"@marmarayonetim.com.tr"_s));
    record.insert(u"full_name"_s, QString(first + u' ' + last));
    record.insert(u"phone_number"_s, QString(u"+90533"_s + number.right(6) + u"2"_s));
    // JSON values read from an array are copies, so the changed memberships go into a new array
    // that then replaces the old one.
    QJsonArray memberships;
    for (const QJsonValue& value : record.value(u"memberships"_s).toArray()) {
        QJsonObject membership = value.toObject();
        // Memberships in other companies are dropped, which leaves the copy in the seeded company
        // alone.
        if (membership.value(u"tenant_id"_s).toString() != kSeededCompany)
            continue;
        // Id, name and permissions come from the same role and have to change together, or the
        // account would show one role with the rights of another.
        membership.insert(u"tenant_role_id"_s, role.value(u"id"_s));
        membership.insert(u"tenant_role_name"_s, role.value(u"name"_s));
        membership.insert(u"permissions"_s, role.value(u"permissions"_s));
        memberships.append(membership);
    }
    record.insert(u"memberships"_s, memberships);
    return record;
}

// A role of the company, named for a duty of its own.
QJsonObject role(const QList<QJsonObject>& demo, int index)
{
    QJsonObject record = demo.at(index % demo.size());
    record.insert(u"id"_s, QString(u"r-seed-"_s + QString::number(100000 + index)));
    // The pattern's name is read before the insert replaces it; the number tells copies of the
    // same role apart.
    record.insert(u"name"_s,
                  QString(record.value(u"name"_s).toString() + u' ' + QString::number(index + 1)));
    // A copy counts as a custom role even when its pattern is a system role.
    record.insert(u"is_system"_s, false);
    return record;
}

// A message template or automation of the company under its own name.
QJsonObject namedCopy(const QList<QJsonObject>& demo, int index, const QString& prefix)
{
    // Templates and automations need the same two changes; the caller's prefix keeps their ids
    // apart.
    QJsonObject record = demo.at(index % demo.size());
    record.insert(u"id"_s, QString(prefix + QString::number(100000 + index)));
    record.insert(u"name"_s, QString(record.value(u"name"_s).toString() + u" · "_s
                                     + QString::number(index + 1)));
    return record;
}

// A message the company sent, to a recipient of its own, a little earlier than the one before.
QJsonObject sentMessage(const QList<QJsonObject>& demo, int index)
{
    QJsonObject record = demo.at(index % demo.size());
    const QString number = QString::number(100000 + index);
    // Each message lies 11 minutes before the previous one: record 3 is 33 minutes before the base
    // moment.
    const QString sent = instant(index * 11);
    record.insert(u"id"_s, QString(u"log-seed-"_s + number));
    record.insert(u"recipient_name"_s,
                  QString(pick(kFirstNames, index, 1) + u' ' + pick(kLastNames, index, 5)));
    record.insert(u"created_at"_s, sent);
    // Times are replaced only where the pattern has them, so a copy of a message that was not sent
    // or not delivered still shows no such time.
    if (record.value(u"sent_at"_s).isString())
        record.insert(u"sent_at"_s, sent);
    if (record.value(u"delivered_at"_s).isString())
        record.insert(u"delivered_at"_s, sent);
    return record;
}

// A unit of the hub's first block, numbered after the demo's.
QJsonObject hubUnit(const QList<QJsonObject>& demo, int index)
{
    QJsonObject record = demo.at(index % demo.size());
    // teamAccount uses this id prefix too; the records do not meet, as units and users are
    // separate collections.
    record.insert(u"id"_s, QString(u"u-seed-"_s + QString::number(100000 + index)));
    record.insert(u"unit_number"_s, QString::number(1000 + index));
    // Eight units share a floor, and floors run from 1 to 40 before starting over: records 0 to 7
    // are on floor 1, record 319 on floor 40, record 320 on floor 1 again.
    record.insert(u"floor"_s, QString::number(1 + index / 8 % 40));
    return record;
}

// A medium of a white-label company under its own title and file name, bound to nothing.
QJsonObject medium(const QList<QJsonObject>& demo, int index)
{
    QJsonObject record = demo.at(index % demo.size());
    const QString number = QString::number(100000 + index);
    record.insert(u"id"_s, QString(u"wm-seed-"_s + number));
    record.insert(u"title"_s, QString(record.value(u"title"_s).toString() + u' ' + number));
    // The extension is added as the record holds it, without a dot of its own.
    record.insert(u"original_filename"_s,
                  QString(u"dosya-"_s + number + record.value(u"file_extension"_s).toString()));
    // Flag and slot are cleared together; copies of a bound medium would otherwise all claim its
    // slot.
    record.insert(u"is_bound"_s, false);
    record.insert(u"bound_slot"_s, QJsonValue(QJsonValue::Null));
    record.insert(u"created_at"_s, instant(index * 13));
    return record;
}

// A payment the console recorded for a company: one of the demo's, for a period of its own.
QJsonObject consolePayment(const QList<QJsonObject>& demo, int index)
{
    QJsonObject payment = demo.at(index % demo.size());
    payment.insert(u"payment_record_id"_s,
                   QString(u"mp-seed-"_s + QString::number(100000 + index)));
    // Stored as a number, unlike the text amount of residentPayment, and between 500 and 4490.
    payment.insert(u"amount_tl"_s, 500 + (index * 70) % 4000);
    // Counting from the first of the month avoids shortened month ends. Record 0 is for December
    // 2026, record 12 for December 2025, written with Turkish month names.
    const QDate month = QDate(2026, 12, 1).addMonths(-index);
    payment.insert(u"period"_s, QLocale(QLocale::Turkish).toString(month, u"MMMM yyyy"_s));
    // Multiplying before dividing keeps the step at 30 / 7 days, about 4.3, without adding up
    // rounding: record 7 is 30 days and 600 minutes back. The product fits an int up to index
    // 49710.
    payment.insert(u"paid_at"_s, instant(index * 60 * 24 * 30 / 7 + 600));
    return payment;
}

} // namespace

// Two pairs of lists share a collection: both payment lists use payments, and the console's
// companies and payment history both use tenants. Without a default branch, a compiler can warn
// when a new list is not handled.
QString seededCollection(SeededList list)
{
    switch (list) {
    case SeededList::ServiceRequests:
        return u"service_requests"_s;
    case SeededList::Announcements:
        return u"announcements"_s;
    case SeededList::BankAccounts:
        return u"bank_accounts"_s;
    case SeededList::ConsoleCompanies:
        return u"tenants"_s;
    case SeededList::ResidentPayments:
    case SeededList::DeclaredPayments:
        return u"payments"_s;
    case SeededList::Personnel:
        return u"employees"_s;
    case SeededList::ServiceContracts:
        return u"service_contracts"_s;
    case SeededList::TeamAccounts:
        return u"users"_s;
    case SeededList::Roles:
        return u"tenant_roles"_s;
    case SeededList::MessageTemplates:
        return u"communication_templates"_s;
    case SeededList::MessageAutomations:
        return u"communication_automations"_s;
    case SeededList::MessageHistory:
        return u"message_logs"_s;
    case SeededList::HubUnits:
        return u"units"_s;
    case SeededList::MediaLibrary:
        return u"white_label_media"_s;
    case SeededList::ConsolePaymentHistory:
        return u"tenants"_s;
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// seedRecords relies on this id too: it selects the media to copy and the company whose payment
// history grows, so a change here moves the seeds as well.
QString seededConsoleCompany(SeededList list)
{
    switch (list) {
    case SeededList::MediaLibrary:
        return u"t-ege"_s;
    case SeededList::ConsolePaymentHistory:
        return kSeededCompany;
    default:
        return {};
    }
}

// Indexes start at 0 on each call, so seeding the same list twice in one state repeats ids. The
// two payment lists also share their ids and collection. A count of zero or less adds nothing.
void seedRecords(devservice::DemoState& state, SeededList list, int count)
{
    QJsonArray& records = state.collection(seededCollection(list));
    // The copy stays as it is while records grows, so patterns come from the demo's own records
    // and the divisor does not change between indexes.
    const QJsonArray demo = records;
    // The console's payment history is a list inside its company's record.
    if (list == SeededList::ConsolePaymentHistory) {
        // Patterns come from the payments of all companies, though only one company receives the
        // new ones.
        QList<QJsonObject> recorded;
        for (const QJsonValue& company : demo) {
            for (const QJsonValue& payment : company[u"manual_payments"_s].toArray())
                recorded.append(payment.toObject());
        }
        for (qsizetype at = 0; at < records.size(); ++at) {
            QJsonObject company = records.at(at).toObject();
            if (company.value(u"id"_s).toString() != seededConsoleCompany(list))
                continue;
            // The demo's own payments stay at the front. Both the array and the company are
            // copies, so the array must be inserted in the company and the company put back at its
            // place.
            QJsonArray payments = company.value(u"manual_payments"_s).toArray();
            for (int index = 0; index < count; ++index)
                payments.append(consolePayment(recorded, index));
            company.insert(u"manual_payments"_s, payments);
            records.replace(at, company);
        }
        return;
    }
    // Patterns for ResidentPayments only; DeclaredPayments takes the company's payments whoever
    // submitted them.
    QList<QJsonObject> declared;
    for (const QJsonValue& value : demo) {
        if (value.toObject().value(u"submitter_user_id"_s).toString() == u"u-resident")
            declared.append(value.toObject());
    }
    const QString company = seededConsoleCompany(list);
    // Copies inherit what their pattern holds, so each condition rejects patterns with a state the
    // list should not multiply, such as archived employees and contracts or the owner's role.
    const QList<QJsonObject> ofCompany = demoRecords(demo, [&](const QJsonObject& record) {
        switch (list) {
        case SeededList::Personnel:
            return ofSeededCompany(record) && !record.value(u"archived_at"_s).isString();
        case SeededList::ServiceContracts:
            return ofSeededCompany(record) && !record.value(u"is_archived"_s).toBool()
                   && offersSecurity(record);
        case SeededList::TeamAccounts:
            // A single account is the pattern for the whole team; teamAccount varies its name,
            // contact data and role.
            return record.value(u"id"_s).toString() == u"u-new-staff";
        case SeededList::Roles:
            return ofSeededCompany(record) && !record.value(u"is_owner"_s).toBool();
        case SeededList::HubUnits:
            return record.value(u"block_id"_s).toString() == u"b-lale-a";
        case SeededList::MediaLibrary:
            return record.value(u"tenant_id"_s).toString() == company;
        default:
            return ofSeededCompany(record);
        }
    });
    // Used by teamAccount alone. The condition matches the one for Roles above, so no seeded
    // account receives the owner's role.
    const QList<QJsonObject> roles =
        demoRecords(state.collection(u"tenant_roles"_s), [](const QJsonObject& record) {
            return ofSeededCompany(record) && !record.value(u"is_owner"_s).toBool();
        });
    // New records go behind the demo's own, in index order.
    for (int index = 0; index < count; ++index) {
        switch (list) {
        case SeededList::ServiceRequests:
            records.append(serviceRequest(index));
            break;
        case SeededList::Announcements:
            records.append(announcement(index));
            break;
        case SeededList::BankAccounts:
            records.append(bankAccount(index));
            break;
        case SeededList::ConsoleCompanies:
            records.append(consoleCompany(demo, index));
            break;
        case SeededList::ResidentPayments:
            records.append(residentPayment(declared, index));
            break;
        case SeededList::DeclaredPayments:
            records.append(residentPayment(ofCompany, index));
            break;
        case SeededList::Personnel:
            records.append(employee(ofCompany, index));
            break;
        case SeededList::ServiceContracts:
            records.append(serviceContract(ofCompany, index));
            break;
        case SeededList::TeamAccounts:
            records.append(teamAccount(ofCompany, roles, index));
            break;
        case SeededList::Roles:
            records.append(role(ofCompany, index));
            break;
        case SeededList::MessageTemplates:
            records.append(namedCopy(ofCompany, index, u"tpl-seed-"_s));
            break;
        case SeededList::MessageAutomations:
            records.append(namedCopy(ofCompany, index, u"auto-seed-"_s));
            break;
        case SeededList::MessageHistory:
            records.append(sentMessage(ofCompany, index));
            break;
        case SeededList::HubUnits:
            records.append(hubUnit(ofCompany, index));
            break;
        case SeededList::MediaLibrary:
            records.append(medium(ofCompany, index));
            break;
        // Handled by the early return above; the case only completes the switch.
        case SeededList::ConsolePaymentHistory:
            break;
        }
    }
}

} // namespace bench
