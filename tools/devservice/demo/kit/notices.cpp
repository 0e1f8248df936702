/*
 * Turns events of the demo service into records of the notification inbox. Each public function
 * takes the affected record or ready recipients, composes the Turkish text, works out who should
 * hear of it and hands a Notice to notify, which appends one unread record per user. Staff are
 * found through their memberships, and residents through people and unit relations. Where both
 * groups are told, they get separate notices that share the event key and entity but differ in
 * wording and in the action they open. The functions only read the records they are given, so
 * callers pass them in their final state.
 */
#include "demo/kit/notices.h"

#include "demo/demo_state.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

namespace devservice::notices {

namespace {

// The inbox the notification routes serve.
const QString kInbox = QStringLiteral("notifications");

// Filled by position in the calls below. The members are all strings, so two values in the wrong
// order still compile; a new member belongs at the end, or each call must change with it.
struct Notice {
    QString category;
    QString eventKey;
    QString severity;
    QString title;
    QString body;
    QString actionKey; // empty for none
    QString entityType;
    QString entityId;
};

// Appends to the inbox without looking for an earlier notice, so calling it twice for one event
// gives the user two records. The set rules out duplicates only within a single call.
void notify(DemoState& state, const QSet<QString>& userIds, const Notice& notice)
{
    // Taken once, so the recipients of one event share the same creation time.
    const QString now = tenant_scope::nowText();
    for (const QString& userId : userIds) {
        // An empty id stands for a person without an account. Some callers pass such an id
        // straight on, and this check keeps a record without an owner out of the inbox.
        if (userId.isEmpty())
            continue;
        // A null `read_at` marks the notice as unread, and an empty action key is stored as null
        // so that a reader can tell that there is nothing to open.
        state.collection(kInbox).append(
            QJsonObject{{QStringLiteral("id"), state.newId(QStringLiteral("ntf"))},
                        {QStringLiteral("user_id"), userId},
                        {QStringLiteral("category"), notice.category},
                        {QStringLiteral("event_key"), notice.eventKey},
                        {QStringLiteral("severity"), notice.severity},
                        {QStringLiteral("title"), notice.title},
                        {QStringLiteral("body"), notice.body},
                        {QStringLiteral("action_key"), notice.actionKey.isEmpty()
                                                           ? QJsonValue(QJsonValue::Null)
                                                           : QJsonValue(notice.actionKey)},
                        {QStringLiteral("entity_type"), notice.entityType},
                        {QStringLiteral("entity_id"), notice.entityId},
                        {QStringLiteral("created_at"), now},
                        {QStringLiteral("read_at"), QJsonValue::Null}});
    }
}

// Everyone on the company's staff, the platform's administrators aside.
QSet<QString> staffOf(DemoState& state, const QString& tenantId)
{
    // A set, because a user with several matching memberships must still be told once.
    QSet<QString> users;
    for (const auto& value : state.collection(QStringLiteral("users"))) {
        const QJsonObject user = value.toObject();
        for (const auto& membership : user.value(u"memberships").toArray()) {
            const QJsonObject m = membership.toObject();
            // Both conditions must hold for the same membership: a staff role in one company does
            // not count for another.
            if (m.value(u"tenant_id").toString() == tenantId
                && m.value(u"membership_type").toString() == u"TENANT")
                users.insert(tenant_scope::recordId(user));
        }
    }
    return users;
}

// Gives empty text both when the person does not exist and when the person has no account, so
// callers must drop or tolerate an empty id.
QString userOfPerson(DemoState& state, const QJsonValue& personId)
{
    const auto person = state.findById(QStringLiteral("people"), personId.toString());
    return person ? person->value(u"user_id").toString() : QString();
}

// Residents with an account who own or live in the unit now.
QSet<QString> residentsOf(DemoState& state, const QString& unitId)
{
    QSet<QString> users;
    for (const auto& value : state.collection(QStringLiteral("unit_relations"))) {
        const QJsonObject relation = value.toObject();
        // Only an explicit null counts as a current relation. An end date excludes the relation
        // even when it lies in the future, and so does a missing key, which reads as undefined and
        // not as null.
        if (relation.value(u"unit_id").toString() == unitId && relation.value(u"ends_at").isNull())
            users.insert(userOfPerson(state, relation.value(u"person_id")));
    }
    // People without an account all add the same empty id, so one removal clears them.
    users.remove(QString());
    return users;
}

// Goes by the company's people, not by their units, so a person with an account is included even
// without a current relation to a unit.
QSet<QString> residentsOfCompany(DemoState& state, const QString& tenantId)
{
    QSet<QString> users;
    for (const auto& value : state.collection(QStringLiteral("people"))) {
        const QJsonObject person = value.toObject();
        if (person.value(u"tenant_id").toString() == tenantId)
            users.insert(person.value(u"user_id").toString());
    }
    users.remove(QString());
    return users;
}

// "Lale Bahçesi Sitesi A Blok Daire 5", "Çınar İş Merkezi Ana Blok Ofis 101"
QString unitText(DemoState& state, const QJsonValue& unitId)
{
    static const QHash<QString, QString> kinds{
        {QStringLiteral("APARTMENT"), QStringLiteral("Daire")},
        {QStringLiteral("OFFICE"), QStringLiteral("Ofis")},
        {QStringLiteral("SHOP"), QStringLiteral("Dükkân")},
        {QStringLiteral("STORAGE"), QStringLiteral("Depo")},
    };
    const auto unit = state.findById(QStringLiteral("units"), unitId.toString());
    // The notice is still sent when the unit cannot be found, with a general wording in place of
    // its name.
    if (!unit)
        return QStringLiteral("Bağımsız bölüm");
    // Property and block are added only when they are found, so a missing one leaves no double
    // space. With all of them, "Lale Bahçesi Sitesi", "A Blok", "Daire" and "5" are joined by
    // single spaces; a unit type outside the table reads "Bölüm".
    QStringList parts;
    if (const auto property =
            state.findById(QStringLiteral("properties"), unit->value(u"property_id").toString()))
        parts.append(property->value(u"name").toString());
    if (const auto block =
            state.findById(QStringLiteral("blocks"), unit->value(u"block_id").toString()))
        parts.append(block->value(u"name").toString());
    parts.append(kinds.value(unit->value(u"unit_type").toString(), QStringLiteral("Bölüm")));
    parts.append(unit->value(u"unit_number").toString());
    return parts.join(u' ');
}

// "₺1.250,00", "-₺12,50"
QString liraText(const QJsonValue& amount)
{
    return kurus::screenText(kurus::fromStored(amount));
}

} // namespace

// Tells the company's staff and the unit's current residents about a recorded collection. The
// collection must already have its id, company, unit and amount, since the recipients and the
// texts are drawn from them.
void collectionRecorded(DemoState& state, const QJsonObject& collection)
{
    const QString unit = unitText(state, collection.value(u"unit_id"));
    const QString amount = liraText(collection.value(u"amount"));
    const QString id = collection.value(u"id").toString();
    // The text is built from the unit and the amount: 125000 kuruş for "A Blok Daire 5" reads "A
    // Blok Daire 5 için ₺1.250,00 tahsilat işlendi."
    notify(state, staffOf(state, collection.value(u"tenant_id").toString()),
           {QStringLiteral("FINANCE"), QStringLiteral("dues.collection_recorded"),
            QStringLiteral("SUCCESS"), QStringLiteral("Tahsilat kaydedildi"),
            unit + u" için " + amount + u" tahsilat işlendi.", QStringLiteral("tenant.payments"),
            QStringLiteral("collection"), id});
    // Sent apart from the staff's notice, so someone who is both staff and resident receives the
    // two of them.
    notify(state, residentsOf(state, collection.value(u"unit_id").toString()),
           {QStringLiteral("FINANCE"), QStringLiteral("dues.collection_recorded"),
            QStringLiteral("SUCCESS"), QStringLiteral("Ödemeniz hesabınıza işlendi"),
            unit + u" için " + amount + u" tutarındaki ödemeniz borcunuzdan düşüldü.",
            QStringLiteral("resident.payments"), QStringLiteral("collection"), id});
}

void paymentReviewed(DemoState& state, const QJsonObject& payment)
{
    // Any status other than APPROVED is worded as a rejection, so this must be called only once
    // the payment has been decided.
    const bool approved = payment.value(u"status").toString() == u"APPROVED";
    const QString amount = liraText(payment.value(u"amount"));
    const QString id = payment.value(u"id").toString();
    const QString submitter = payment.value(u"submitted_by").toString();
    // Staff see who reported the payment. The approval picks the event key, severity, title and
    // ending together, which keeps the four in agreement.
    notify(state, staffOf(state, payment.value(u"tenant_id").toString()),
           {QStringLiteral("FINANCE"),
            approved ? QStringLiteral("payments.approved") : QStringLiteral("payments.rejected"),
            approved ? QStringLiteral("SUCCESS") : QStringLiteral("WARNING"),
            approved ? QStringLiteral("Ödeme onaylandı")
                     : QStringLiteral("Ödeme bildirimi reddedildi"),
            submitter + u" tarafından bildirilen " + amount + u" tutarındaki ödeme "
                + (approved ? u"onaylandı ve tahsilata işlendi." : u"reddedildi."),
            QStringLiteral("tenant.payments"), QStringLiteral("payment"), id});
    // Used in the rejection text alone; an approved payment may leave it empty.
    const QString reason = payment.value(u"rejection_reason").toString();
    // Goes to the one user who reported the payment, not to the other residents of the unit. A
    // rejection is CRITICAL here but only a WARNING for staff. The QString around each text gives
    // both branches one type, even when concatenation is set to produce string builders.
    notify(state, {payment.value(u"submitter_user_id").toString()},
           {QStringLiteral("FINANCE"),
            approved ? QStringLiteral("payments.approved") : QStringLiteral("payments.rejected"),
            approved ? QStringLiteral("SUCCESS") : QStringLiteral("CRITICAL"),
            approved ? QStringLiteral("Ödemeniz onaylandı")
                     : QStringLiteral("Ödeme bildiriminiz reddedildi"),
            approved
                ? QString(amount + u" tutarındaki ödemeniz onaylandı. Teşekkür ederiz.")
                : QString(amount + u" tutarındaki bildiriminiz reddedildi. Gerekçe: " + reason),
            QStringLiteral("resident.payments"), QStringLiteral("payment"), id});
}

// Reports a service request's new status to the staff and to the person it belongs to. The status
// and the note are read from the record, so both must be stored in it before the call.
void requestStatusChanged(DemoState& state, const QJsonObject& request)
{
    // Each status maps to the phrase that completes the sentence and to its severity. The phrases
    // have no capital or full stop because they are used inside both the titles and the body.
    static const QHash<QString, std::pair<QString, QString>> statuses{
        {QStringLiteral("OPEN"), {QStringLiteral("yeniden açıldı"), QStringLiteral("INFO")}},
        {QStringLiteral("IN_PROGRESS"), {QStringLiteral("işleme alındı"), QStringLiteral("INFO")}},
        {QStringLiteral("RESOLVED"), {QStringLiteral("çözüldü"), QStringLiteral("SUCCESS")}},
        {QStringLiteral("CLOSED"), {QStringLiteral("kapatıldı"), QStringLiteral("SUCCESS")}},
        {QStringLiteral("REJECTED"), {QStringLiteral("reddedildi"), QStringLiteral("WARNING")}},
    };
    // A status outside the table is still reported, as "güncellendi" with severity INFO.
    const auto [said, severity] =
        statuses.value(request.value(u"status").toString(),
                       {QStringLiteral("güncellendi"), QStringLiteral("INFO")});
    const QString what = request.value(u"title").toString() + u" ("
                         + request.value(u"reference_no").toString() + u")";
    const QString id = request.value(u"id").toString();
    // For the title "Asansör arızası", reference "T-12" and status RESOLVED this gives "Asansör
    // arızası (T-12) talebi çözüldü."; a note, when there is one, follows after " Not: ".
    QString body = what + u" talebi " + said + u'.';
    const QString note = request.value(u"resolution_note").toString();
    if (!note.isEmpty())
        body += u" Not: " + note;
    notify(state, staffOf(state, request.value(u"tenant_id").toString()),
           {QStringLiteral("SERVICE_REQUEST"), QStringLiteral("service_requests.status_changed"),
            severity, u"Talep " + said, body, QStringLiteral("service_request.detail"),
            QStringLiteral("service_request"), id});
    // The id is empty when the person has no account, in which case nothing is appended and only
    // the staff hear of the change.
    notify(state, {userOfPerson(state, request.value(u"person_id"))},
           {QStringLiteral("SERVICE_REQUEST"), QStringLiteral("service_requests.status_changed"),
            severity, u"Talebiniz " + said, body, QStringLiteral("resident.service_requests"),
            QStringLiteral("service_request"), id});
}

// Sends the announcement to the company's residents and a confirmation to its staff.
void announcementPublished(DemoState& state, const QJsonObject& announcement)
{
    const QString tenantId = announcement.value(u"tenant_id").toString();
    const QString title = announcement.value(u"title").toString();
    const QString id = announcement.value(u"id").toString();
    // Residents receive the announcement's own title and full text as the notice. These are copied
    // into the inbox record, so a later edit of the announcement does not change notices already
    // sent.
    notify(state, residentsOfCompany(state, tenantId),
           {QStringLiteral("ANNOUNCEMENT"), QStringLiteral("announcements.published"),
            QStringLiteral("INFO"), title, announcement.value(u"body").toString(),
            QStringLiteral("resident.announcements"), QStringLiteral("announcement"), id});
    // Staff get a fixed title with the announcement's title quoted in the text, and an action that
    // opens their own communication page instead of the residents' one.
    notify(state, staffOf(state, tenantId),
           {QStringLiteral("ANNOUNCEMENT"), QStringLiteral("announcements.published"),
            QStringLiteral("INFO"), QStringLiteral("Duyuru yayınlandı"),
            u"\"" + title + u"\" duyurusu sakinlere yayınlandı.",
            QStringLiteral("tenant.communication"), QStringLiteral("announcement"), id});
}

// Tells staff alone that a collection account was added, changed or deactivated. The caller states
// the kind of change, as it is not worked out from the record, which must still hold the bank name
// and IBAN after a deactivation.
void bankAccountChanged(DemoState& state, const QJsonObject& account, AccountChange change)
{
    const QString iban = account.value(u"iban").toString();
    // Only the first four and last two characters of the IBAN are shown: one that begins with TR12
    // and ends in 34 appears as "TR12 … 34" after the bank's name.
    const QString shown =
        account.value(u"bank_name").toString() + u" " + iban.left(4) + u" … " + iban.right(2);
    const QString title = change == AccountChange::Added ? QStringLiteral("Tahsilat hesabı eklendi")
                          : change == AccountChange::Changed
                              ? QStringLiteral("Tahsilat hesabı güncellendi")
                              : QStringLiteral("Tahsilat hesabı kaldırıldı");
    // Adding and changing share one text, since the account is visible to residents after either;
    // only a deactivation reads differently and is raised to WARNING.
    const QString body =
        change == AccountChange::Deactivated
            ? QString(shown
                      + u" hesabı sakin panelinden kaldırıldı; kayıt pasif olarak saklanıyor.")
            : QString(shown + u" hesabı sakin panelinde ödeme talimatı olarak görünüyor.");
    // The empty action key is stored as null, so this notice leads to no page.
    notify(
        state, staffOf(state, account.value(u"tenant_id").toString()),
        {QStringLiteral("FINANCE"), QStringLiteral("bank_accounts.changed"),
         change == AccountChange::Deactivated ? QStringLiteral("WARNING") : QStringLiteral("INFO"),
         title, body, QString(), QStringLiteral("bank_account"), account.value(u"id").toString()});
}

// The caller chooses the recipients, and the text names no amount or unit, so one notice fits them
// all. The reminder's id links each record to the sending it came from.
void debtReminderSent(DemoState& state, const QSet<QString>& userIds, const QString& reminderId)
{
    notify(state, userIds,
           {QStringLiteral("FINANCE"), QStringLiteral("dues.debt_reminder"),
            QStringLiteral("WARNING"), QStringLiteral("Ödeme hatırlatması"),
            QStringLiteral("Vadesi geçmiş aidat veya ortak gider borcunuz bulunuyor. Ayrıntılar "
                           "için hesap ekstrenize bakabilirsiniz."),
            QStringLiteral("resident.debts"), QStringLiteral("debt_reminder"), reminderId});
}

// Title, body and severity are passed on as given, so the caller must have checked them. Only the
// category, event key and action are fixed, and the request's id becomes the entity id that ties
// the recipients' notices together.
void customNotificationSent(DemoState& state, const QSet<QString>& userIds, const QString& title,
                            const QString& body, const QString& severity, const QString& requestId)
{
    notify(state, userIds,
           {QStringLiteral("COMMUNICATION"), QStringLiteral("communication.custom"), severity,
            title, body, QStringLiteral("notifications"), QStringLiteral("app_notification"),
            requestId});
}

} // namespace devservice::notices
