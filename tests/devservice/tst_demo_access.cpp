#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo/kit/sign_in_guard.h"
#include "demo_service_fixture.h"
#include "features/auth/domain/active_tenant_controller.h"
#include "features/auth/domain/sign_in_messages.h"
#include "features/auth/domain/user.h"
#include "test_registry.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kAccessOwner = u"yonetim@velmora.test"_s;
const QString kAccessResident = u"sakin@velmora.test"_s;
const QString kAccessAdmin = u"admin@velmora.test"_s;
const QString kAccessNewStaff = u"yeni@velmora.test"_s;
const QString kAccessEgeOwner = u"murat.aksoy@egeprofesyonel.com.tr"_s;
const QString kAccessPassword = u"Velmora.2026"_s;
const QString kAccessTemporary = u"Gecici.2026"_s;
const QString kAccessNewPassword = u"Yeni.Sifre-2026"_s;
const QString kAccessForbidden = u"Bu işlem için yetkiniz yok."_s;
const QString kAccessClosed = u"Firmanın sisteme erişimi kapalı."_s;
const QString kAccessInactive = u"User account is inactive"_s;
const QString kAccessBadCode = u"Invalid or expired reset code"_s;
const QString kAccessNoSession = u"Could not validate credentials"_s;
const QString kAccessLocked = u"Account is temporarily locked"_s;
const QString kAccessResetTooOften =
    u"Bu adres için kısa sürede çok fazla kod istendi. Lütfen bir saat sonra tekrar deneyin."_s;
const QString kAccessResetPaused =
    u"Çok fazla hatalı kod girildi. Bu adres için şifre sıfırlama 24 saate kadar durduruldu."_s;
const QString kAccessChangeRefused =
    u"Şifre yalnızca hesap etkinleştirilirken değiştirilebilir. Şifrenizi değiştirmek için "
    u"şifre sıfırlamayı kullanın."_s;
// Spellings that reach the resident's account: another case, the long s, the Kelvin sign,
// fullwidth forms, and white space around.
const QStringList kAccessResidentLookAlikes{
    u"SAKIN@VELMORA.TEST"_s, u"\u017Fakin@velmora.test"_s, u"sa\u212Ain@velmora.test"_s,
    u"\uFF53\uFF41\uFF4B\uFF49\uFF4E\uFF20\uFF56\uFF45\uFF4C\uFF4D\uFF4F\uFF52\uFF41"
    u"\uFF0E\uFF54\uFF45\uFF53\uFF54"_s,
    u"\u3000sakin@velmora.test "_s};

// What a row sends once it has set the service up; the client carries the caller's bearer.
using AccessSetUp = std::function<ApiRequest(DemoServiceFixture&)>;

struct AccessAnswer {
    int status = 0;
    QString detail;
};

ApiRequest accessRequest(QByteArray method, QString path, QueryParams query = {},
                         QJsonValue body = QJsonValue::Undefined, const QString& company = {})
{
    ApiRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.query = std::move(query);
    if (!body.isUndefined())
        request.body = body;
    if (!company.isEmpty())
        request.setHeader("X-Tenant-ID", company.toUtf8());
    return request;
}

ApiRequest accessLogin(const QString& email, const QString& password)
{
    return accessRequest("POST", u"/auth/login"_s, {},
                         QJsonObject{{u"email"_s, email}, {u"password"_s, password}});
}

AccessAnswer accessSend(ApiClient& client, const ApiRequest& request)
{
    try {
        return {await(client.send(request)).status, {}};
    } catch (const HttpError& error) {
        const auto body = error.jsonObjectBody();
        return {error.status(), body ? body->value(u"detail").toString() : QString()};
    }
}

// Sends `request` as the user of `email` (signed in anew), then gives the client its bearer back.
void asAccessUser(DemoServiceFixture& demo, const QString& email, const ApiRequest& request)
{
    const QByteArray bearer = demo.client().defaultHeader("Authorization");
    demo.signIn(email);
    await(demo.client().send(request));
    if (bearer.isEmpty())
        demo.client().setAccessToken(std::nullopt);
    else
        demo.client().setDefaultHeader("Authorization", bearer);
}

// Sends `method path` as the platform's administrator, then gives the client its bearer back.
void asAccessAdmin(DemoServiceFixture& demo, const QByteArray& method, const QString& path)
{
    asAccessUser(demo, kAccessAdmin, accessRequest(method, path));
}

// The activation page's request: a new password with the terms and the privacy notice accepted.
ApiRequest accessActivation()
{
    return accessRequest("POST", u"/auth/change-password"_s, {},
                         QJsonObject{{u"new_password"_s, kAccessNewPassword},
                                     {u"portal"_s, u"MANAGEMENT"_s},
                                     {u"terms_version"_s, u"1"_s},
                                     {u"privacy_version"_s, u"1"_s},
                                     {u"terms_accepted"_s, true},
                                     {u"privacy_notice_acknowledged"_s, true},
                                     {u"marketing_consent"_s, false}});
}

void failAccessSignIns(DemoServiceFixture& demo, const QString& email, int times)
{
    for (int i = 0; i < times; ++i) {
        const AccessAnswer answer =
            accessSend(demo.client(), accessLogin(email, u"Yanlis.Sifre-1"_s));
        QCOMPARE(answer.status, 401);
    }
}

ApiRequest accessAskCode(const QString& email)
{
    return accessRequest("POST", u"/auth/forgot-password"_s, {}, QJsonObject{{u"email"_s, email}});
}

// The code the reset e-mail would carry, read where the demo keeps it.
QString accessResetCode(DemoServiceFixture& demo, const QString& email)
{
    await(demo.client().send(accessAskCode(email)));
    return demo.state().signInGuard().pendingResetCode(email).value_or(QString());
}

// A code that is not the one outstanding for the address, as a guess that misses.
QString accessWrongCode(DemoServiceFixture& demo, const QString& email, int guess)
{
    const auto pending = demo.state().signInGuard().pendingResetCode(email);
    QString code = u"%1"_s.arg(guess % 1000000, 6, 10, QChar(u'0'));
    if (pending == code)
        code = u"%1"_s.arg((guess + 1) % 1000000, 6, 10, QChar(u'0'));
    return code;
}

ApiRequest accessReset(const QString& email, const QString& code)
{
    return accessRequest("POST", u"/auth/reset-password"_s, {},
                         QJsonObject{{u"email"_s, email},
                                     {u"code"_s, code},
                                     {u"new_password"_s, kAccessNewPassword}});
}

// Sends `times` codes that are not the address's code, each read and refused.
void failAccessResets(DemoServiceFixture& demo, const QString& email, int times)
{
    for (int i = 0; i < times; ++i) {
        const AccessAnswer answer =
            accessSend(demo.client(), accessReset(email, accessWrongCode(demo, email, i)));
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.detail, kAccessBadCode);
    }
}

// Two codes asked for and all their tries missed: the day's wrong codes of the address.
void pauseAccessResets(DemoServiceFixture& demo, const QString& email)
{
    constexpr int perDay = devservice::SignInGuard::kWrongResetCodesPerDay;
    constexpr int perCode = devservice::SignInGuard::kResetCodeTries;
    static_assert(perDay == 2 * perCode, "two codes' tries make the day's wrong codes");
    for (int code = 0; code < 2; ++code) {
        QCOMPARE(accessSend(demo.client(), accessAskCode(email)).status, 200);
        failAccessResets(demo, email, perCode);
    }
}

QJsonObject accessSms(const QJsonValue& templateId = QJsonValue::Undefined)
{
    QJsonObject body{{u"channel"_s, u"SMS"_s},
                     {u"message"_s, u"Yarın 10:00-14:00 arası su kesintisi olacaktır."_s},
                     {u"recipient_ids"_s, QJsonArray{u"pe-002"_s}}};
    if (!templateId.isUndefined())
        body.insert(u"template_id"_s, templateId);
    return body;
}

QJsonObject accessNoticeToEveryone()
{
    return {{u"title"_s, u"Su kesintisi"_s},
            {u"message"_s, u"Yarın 10:00-14:00 arası su kesintisi olacaktır."_s},
            {u"audience"_s, u"ALL_TENANT_USERS"_s},
            {u"severity"_s, u"INFO"_s},
            {u"client_request_id"_s, u"access-notice-1"_s}};
}

// Gives the owner of Ege a staff seat in Marmara, as a company may take on another's owner.
void seatEgeOwnerInMarmara(DemoServiceFixture& demo)
{
    auto user = demo.state().findById(u"users"_s, u"u-ege-owner"_s);
    QVERIFY(user);
    QJsonArray memberships = user->value(u"memberships").toArray();
    memberships.append(QJsonObject{{u"tenant_id"_s, u"t-marmara"_s},
                                   {u"membership_type"_s, u"TENANT"_s},
                                   {u"tenant_role_id"_s, u"r-accounting"_s},
                                   {u"tenant_role_name"_s, u"Muhasebe"_s},
                                   {u"is_owner"_s, false},
                                   {u"permissions"_s, QJsonArray{u"dues.read"_s}}});
    user->insert(u"memberships"_s, memberships);
    QVERIFY(demo.state().replace(u"users"_s, *user));
}

QueryParams accessCompany(const QString& company)
{
    return {{u"tenant_id"_s, company}};
}

// What the owner of Marmara does to a person's account in Marmara.
ApiRequest accessMarmaraAccountChange(const QString& userId, const QString& change)
{
    const QString account = u"/tenant-team/accounts/"_s + userId;
    if (change == u"revoke")
        return accessRequest("POST", account + u"/revoke-sessions"_s, {}, {}, u"t-marmara"_s);
    if (change == u"suspend")
        return accessRequest("PUT", account + u"/status"_s, {},
                             QJsonObject{{u"is_active"_s, false}}, u"t-marmara"_s);
    return accessRequest("DELETE", account, {}, {}, u"t-marmara"_s);
}

} // namespace

Q_DECLARE_METATYPE(AccessSetUp)

// The stand-in's rules of access over loopback, as a real service keeps them: who may sign in,
// what a session reaches, and what one company's staff may do. Each row sets the service up,
// then sends one request with the caller's bearer; rows answered 2xx show the rule lets the
// right caller through.
class TestDemoAccess : public QObject {
    Q_OBJECT

private:
    std::optional<DemoServiceFixture> m_demo;

private slots:
    void init() { m_demo.emplace(); }
    void cleanup() { m_demo.reset(); }

    void request_isAnsweredAsTheServiceWould_data()
    {
        QTest::addColumn<AccessSetUp>("setUp");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail"); // empty: not checked

        const QString sendPath = u"/communication/messages/send"_s;
        const QString noticePath = u"/communication/app-notifications/send"_s;
        QTest::newRow("owner sends an SMS") << AccessSetUp([=](DemoServiceFixture& demo) {
            demo.signIn(kAccessOwner);
            return accessRequest("POST", sendPath, {}, accessSms(), u"t-marmara"_s);
        }) << 202 << QString();
        QTest::newRow("read-only staff sends an SMS") << AccessSetUp([=](DemoServiceFixture& demo) {
            demo.signInActivated(kAccessNewStaff, kAccessTemporary);
            return accessRequest("POST", sendPath, {}, accessSms(), u"t-marmara"_s);
        }) << 403 << kAccessForbidden;
        QTest::newRow("owner notifies every user") << AccessSetUp([=](DemoServiceFixture& demo) {
            demo.signIn(kAccessOwner);
            return accessRequest("POST", noticePath, {}, accessNoticeToEveryone(), u"t-marmara"_s);
        }) << 200 << QString();
        QTest::newRow("read-only staff notifies every user")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signInActivated(kAccessNewStaff, kAccessTemporary);
                   return accessRequest("POST", noticePath, {}, accessNoticeToEveryone(),
                                        u"t-marmara"_s);
               })
            << 403 << kAccessForbidden;
        QTest::newRow("message with the company's template")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessOwner);
                   return accessRequest("POST", sendPath, {}, accessSms(u"tpl-m-03"_s),
                                        u"t-marmara"_s);
               })
            << 202 << QString();
        QTest::newRow("message with another company's template")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   // The owner of both companies, sending for one with the other's template.
                   demo.signIn(kAccessOwner);
                   return accessRequest("POST", sendPath, {}, accessSms(u"tpl-b-03"_s),
                                        u"t-marmara"_s);
               })
            << 404 << u"Şablon bulunamadı."_s;

        const QString resetPath = u"/tenant-team/accounts/%1/reset-temporary-password"_s;
        QTest::newRow("owner reissues a staff member's password")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessOwner);
                   return accessRequest("POST", resetPath.arg(u"u-new-staff"_s), {}, {},
                                        u"t-marmara"_s);
               })
            << 200 << QString();
        QTest::newRow("owner reissues the password of another company's owner")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   seatEgeOwnerInMarmara(demo);
                   demo.signIn(kAccessOwner);
                   return accessRequest("POST", resetPath.arg(u"u-ege-owner"_s), {}, {},
                                        u"t-marmara"_s);
               })
            << 403
            << u"Bu hesap başka firmalarda da kullanılıyor; geçici parolası bu firmadan "
               u"yenilenemez."_s;
        // Marmara ends what it granted; the person also owns Ege, which keeps its own access.
        for (const QString& change : {u"revoke"_s, u"suspend"_s, u"archive"_s}) {
            QTest::addRow("%s in Marmara, then the other company", qPrintable(change))
                << AccessSetUp([=](DemoServiceFixture& demo) {
                       seatEgeOwnerInMarmara(demo);
                       demo.signIn(kAccessEgeOwner);
                       asAccessUser(demo, kAccessOwner,
                                    accessMarmaraAccountChange(u"u-ege-owner"_s, change));
                       return accessRequest("GET", u"/operations/bank-accounts"_s,
                                            accessCompany(u"t-ege"_s));
                   })
                << 200 << QString();
            QTest::addRow("%s in Marmara, then Marmara", qPrintable(change))
                << AccessSetUp([=](DemoServiceFixture& demo) {
                       seatEgeOwnerInMarmara(demo);
                       demo.signIn(kAccessEgeOwner);
                       asAccessUser(demo, kAccessOwner,
                                    accessMarmaraAccountChange(u"u-ege-owner"_s, change));
                       return accessRequest("GET", u"/operations/requests"_s,
                                            accessCompany(u"t-marmara"_s));
                   })
                << 401 << kAccessNoSession;
            QTest::addRow("%s in Marmara of someone who works nowhere else", qPrintable(change))
                << AccessSetUp([=](DemoServiceFixture& demo) {
                       demo.signInActivated(kAccessNewStaff, kAccessTemporary);
                       asAccessUser(demo, kAccessOwner,
                                    accessMarmaraAccountChange(u"u-new-staff"_s, change));
                       return accessRequest("GET", u"/users/me"_s);
                   })
                << 401 << kAccessNoSession;
        }
        QTest::newRow("revoked in Marmara, signed in again, then Marmara")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   seatEgeOwnerInMarmara(demo);
                   demo.signIn(kAccessEgeOwner);
                   asAccessUser(demo, kAccessOwner,
                                accessMarmaraAccountChange(u"u-ege-owner"_s, u"revoke"_s));
                   demo.signIn(kAccessEgeOwner);
                   return accessRequest("GET", u"/operations/requests"_s,
                                        accessCompany(u"t-marmara"_s));
               })
            << 200 << QString();

        const QString suspendMarmara = u"/tenants/t-marmara/toggle-lock"_s;
        QTest::newRow("resident signs in to a suspended company")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   asAccessAdmin(demo, "PATCH", suspendMarmara);
                   return accessLogin(kAccessResident, kAccessPassword);
               })
            << 403 << kAccessInactive;
        QTest::newRow("resident's session after the suspension")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessResident);
                   asAccessAdmin(demo, "PATCH", suspendMarmara);
                   return accessRequest("GET", u"/resident/overview"_s);
               })
            << 403 << kAccessClosed;
        QTest::newRow("owner of a suspended and an open company signs in")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   asAccessAdmin(demo, "PATCH", suspendMarmara);
                   return accessLogin(kAccessOwner, kAccessPassword);
               })
            << 200 << QString();
        QTest::newRow("owner's session in the suspended company")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessOwner);
                   asAccessAdmin(demo, "PATCH", suspendMarmara);
                   return accessRequest("GET", u"/operations/bank-accounts"_s,
                                        accessCompany(u"t-marmara"_s));
               })
            << 403 << kAccessClosed;
        QTest::newRow("owner's session in the open company")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessOwner);
                   asAccessAdmin(demo, "PATCH", suspendMarmara);
                   return accessRequest("GET", u"/operations/bank-accounts"_s,
                                        accessCompany(u"t-bogazici"_s));
               })
            << 200 << QString();
        QTest::newRow("owner signs in to an archived company")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   asAccessAdmin(demo, "DELETE", u"/tenants/t-ege"_s);
                   return accessLogin(kAccessEgeOwner, kAccessPassword);
               })
            << 403 << kAccessInactive;
        QTest::newRow("owner's session after the archive")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessEgeOwner);
                   asAccessAdmin(demo, "DELETE", u"/tenants/t-ege"_s);
                   return accessRequest("GET", u"/users/me"_s);
               })
            << 403 << kAccessClosed;
        QTest::newRow("owner of a company behind on its payment signs in")
            << AccessSetUp([=](DemoServiceFixture&) {
                   return accessLogin(u"elif.sahin@anadolusite.com.tr"_s, kAccessPassword);
               })
            << 403 << kAccessInactive;

        QTest::newRow("right password after nine wrong ones")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   failAccessSignIns(demo, kAccessOwner,
                                     devservice::SignInGuard::kFailuresBeforeLock - 1);
                   return accessLogin(kAccessOwner, kAccessPassword);
               })
            << 200 << QString();
        QTest::newRow("right password after ten wrong ones") << AccessSetUp(
            [=](DemoServiceFixture& demo) {
                failAccessSignIns(demo, kAccessOwner, devservice::SignInGuard::kFailuresBeforeLock);
                return accessLogin(u" Yonetim@Velmora.test"_s, kAccessPassword);
            }) << 429 << u"Account is temporarily locked"_s;
        QTest::newRow("an address without an account after ten tries")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   failAccessSignIns(demo, u"kimse@velmora.test"_s,
                                     devservice::SignInGuard::kFailuresBeforeLock);
                   return accessLogin(u"kimse@velmora.test"_s, kAccessPassword);
               })
            << 429 << u"Account is temporarily locked"_s;
        for (const QString& spelling : kAccessResidentLookAlikes) {
            QTest::addRow("right password as %s during the lock", qPrintable(spelling))
                << AccessSetUp([=](DemoServiceFixture& demo) {
                       failAccessSignIns(demo, kAccessResident,
                                         devservice::SignInGuard::kFailuresBeforeLock);
                       return accessLogin(spelling, kAccessPassword);
                   })
                << 429 << kAccessLocked;
            QTest::addRow("ten wrong passwords as %s, then the plain address", qPrintable(spelling))
                << AccessSetUp([=](DemoServiceFixture& demo) {
                       failAccessSignIns(demo, spelling,
                                         devservice::SignInGuard::kFailuresBeforeLock);
                       return accessLogin(kAccessResident, kAccessPassword);
                   })
                << 429 << kAccessLocked;
        }
        QTest::newRow("ten wrong passwords spread over the spellings")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   for (int i = 0; i < devservice::SignInGuard::kFailuresBeforeLock; ++i)
                       failAccessSignIns(
                           demo, kAccessResidentLookAlikes.at(i % kAccessResidentLookAlikes.size()),
                           1);
                   return accessLogin(kAccessResident, kAccessPassword);
               })
            << 429 << kAccessLocked;
        QTest::newRow("right password as the long s without a lock")
            << AccessSetUp([=](DemoServiceFixture&) {
                   return accessLogin(kAccessResidentLookAlikes.at(1), kAccessPassword);
               })
            << 200 << QString();
        QTest::newRow("new account at a look-alike of a taken address")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessOwner);
                   return accessRequest("POST", u"/tenant-team/accounts"_s, {},
                                        QJsonObject{{u"email"_s, kAccessResidentLookAlikes.at(1)},
                                                    {u"full_name"_s, u"Yeni Yönetici"_s},
                                                    {u"tenant_role_id"_s, u"r-accounting"_s}},
                                        u"t-marmara"_s);
               })
            << 409 << u"Bu e-posta adresi zaten kullanılıyor."_s;

        QTest::newRow("reset with the account's code")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   return accessReset(kAccessOwner, accessResetCode(demo, kAccessOwner));
               })
            << 200 << QString();
        QTest::newRow("reset with another account's code")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   QString own = accessResetCode(demo, kAccessOwner);
                   QString other = accessResetCode(demo, kAccessResident);
                   while (other == own) // one chance in a million
                       other = accessResetCode(demo, kAccessResident);
                   return accessReset(kAccessOwner, other);
               })
            << 400 << kAccessBadCode;
        QTest::newRow("right code after five wrong ones")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   const QString code = accessResetCode(demo, kAccessOwner);
                   failAccessResets(demo, kAccessOwner, devservice::SignInGuard::kResetCodeTries);
                   return accessReset(kAccessOwner, code);
               })
            << 400 << kAccessBadCode;
        QTest::newRow("code fifteen minutes old") << AccessSetUp([=](DemoServiceFixture& demo) {
            auto now = std::make_shared<QDateTime>(QDateTime::currentDateTimeUtc());
            demo.state().signInGuard().setClock([now] { return *now; });
            const QString code = accessResetCode(demo, kAccessOwner);
            *now = now->addSecs(devservice::SignInGuard::kResetCodeSeconds);
            return accessReset(kAccessOwner, code);
        }) << 400 << kAccessBadCode;
        QTest::newRow("a session from before the reset")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessOwner);
                   const QString code = accessResetCode(demo, kAccessOwner);
                   await(demo.client().send(accessReset(kAccessOwner, code)));
                   return accessRequest("GET", u"/users/me"_s);
               })
            << 401 << u"Could not validate credentials"_s;
        constexpr int perHour = devservice::SignInGuard::kResetRequestsPerHour;
        QTest::newRow("code asked for once more than an hour allows")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   for (int i = 0; i < perHour; ++i)
                       await(demo.client().send(accessAskCode(kAccessResident)));
                   return accessAskCode(kAccessResident);
               })
            << 429 << kAccessResetTooOften;
        QTest::newRow("code asked for an hour after the hour's last")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   auto now = std::make_shared<QDateTime>(QDateTime::currentDateTimeUtc());
                   demo.state().signInGuard().setClock([now] { return *now; });
                   for (int i = 0; i < perHour; ++i)
                       await(demo.client().send(accessAskCode(kAccessResident)));
                   *now = now->addSecs(devservice::SignInGuard::kResetRequestWindowSeconds);
                   return accessAskCode(kAccessResident);
               })
            << 200 << QString();
        QTest::newRow("codes asked for an address without an account, once too often")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   for (int i = 0; i < perHour; ++i)
                       await(demo.client().send(accessAskCode(u"kimse@velmora.test"_s)));
                   return accessAskCode(u"kimse@velmora.test"_s);
               })
            << 429 << kAccessResetTooOften;
        for (const QString& spelling : kAccessResidentLookAlikes) {
            QTest::addRow("code asked for as %s after the hour's codes", qPrintable(spelling))
                << AccessSetUp([=](DemoServiceFixture& demo) {
                       for (int i = 0; i < perHour; ++i)
                           await(demo.client().send(accessAskCode(kAccessResident)));
                       return accessAskCode(spelling);
                   })
                << 429 << kAccessResetTooOften;
            QTest::addRow("code as %s after a day's wrong codes", qPrintable(spelling))
                << AccessSetUp([=](DemoServiceFixture& demo) {
                       pauseAccessResets(demo, kAccessResident);
                       return accessReset(spelling, u"123456"_s);
                   })
                << 429 << kAccessResetPaused;
        }
        QTest::newRow("code asked for after a day's wrong codes")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   pauseAccessResets(demo, kAccessResident);
                   return accessAskCode(kAccessResident);
               })
            << 429 << kAccessResetPaused;
        QTest::newRow("code asked for after a day's wrong codes, no account at the address")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   pauseAccessResets(demo, u"kimse@velmora.test"_s);
                   return accessAskCode(u"kimse@velmora.test"_s);
               })
            << 429 << kAccessResetPaused;
        QTest::newRow("wrong codes of look-alike spellings pause the address")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   for (int i = 0; i < devservice::SignInGuard::kWrongResetCodesPerDay; ++i)
                       failAccessResets(
                           demo, kAccessResidentLookAlikes.at(i % kAccessResidentLookAlikes.size()),
                           1);
                   return accessAskCode(kAccessResident);
               })
            << 429 << kAccessResetPaused;
        QTest::newRow("right code a day after the first of the day's wrong codes")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   auto now = std::make_shared<QDateTime>(QDateTime::currentDateTimeUtc());
                   demo.state().signInGuard().setClock([now] { return *now; });
                   pauseAccessResets(demo, kAccessResident);
                   *now = now->addSecs(devservice::SignInGuard::kWrongResetCodeWindowSeconds);
                   return accessReset(kAccessResident, accessResetCode(demo, kAccessResident));
               })
            << 200 << QString();
        QTest::newRow("right password after a reset that ended the lock") << AccessSetUp(
            [=](DemoServiceFixture& demo) {
                failAccessSignIns(demo, kAccessResident,
                                  devservice::SignInGuard::kFailuresBeforeLock);
                const QString spelling = kAccessResidentLookAlikes.at(1);
                accessSend(demo.client(), accessReset(spelling, accessResetCode(demo, spelling)));
                return accessLogin(kAccessResident, kAccessNewPassword);
            }) << 200 << QString();

        QTest::newRow("new staff member's profile before activating")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessNewStaff, kAccessTemporary);
                   return accessRequest("GET", u"/users/me"_s);
               })
            << 200 << QString();
        QTest::newRow("new staff member's legal documents before activating")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessNewStaff, kAccessTemporary);
                   return accessRequest("GET", u"/auth/onboarding-documents"_s);
               })
            << 200 << QString();
        QTest::newRow("new staff member's company route before activating")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessNewStaff, kAccessTemporary);
                   return accessRequest("GET", u"/operations/requests"_s,
                                        accessCompany(u"t-marmara"_s));
               })
            << 403 << u"Önce geçici şifrenizi değiştirmeniz gerekiyor."_s;
        QTest::newRow("new staff member's inbox before activating")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessNewStaff, kAccessTemporary);
                   return accessRequest("GET", u"/notifications"_s);
               })
            << 403 << u"Önce geçici şifrenizi değiştirmeniz gerekiyor."_s;
        QTest::newRow("signed-in owner changes the password")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessOwner);
                   return accessActivation();
               })
            << 403 << kAccessChangeRefused;
        QTest::newRow("temporary password's session after the activation")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessNewStaff, kAccessTemporary);
                   const QByteArray temporary = demo.client().defaultHeader("Authorization");
                   await(demo.client().send(accessActivation()));
                   demo.client().setDefaultHeader("Authorization", temporary);
                   return accessRequest("GET", u"/users/me"_s);
               })
            << 401 << kAccessNoSession;
        QTest::newRow("another temporary password's session after the activation")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signIn(kAccessNewStaff, kAccessTemporary);
                   const QByteArray other = demo.client().defaultHeader("Authorization");
                   demo.signIn(kAccessNewStaff, kAccessTemporary);
                   await(demo.client().send(accessActivation()));
                   demo.client().setDefaultHeader("Authorization", other);
                   return accessRequest("GET", u"/users/me"_s);
               })
            << 401 << kAccessNoSession;
        QTest::newRow("activation's own session") << AccessSetUp([=](DemoServiceFixture& demo) {
            demo.signIn(kAccessNewStaff, kAccessTemporary);
            const QJsonObject tokens = await(demo.client().send(accessActivation())).object();
            demo.client().setAccessToken(tokens.value(u"access_token").toString());
            return accessRequest("GET", u"/operations/requests"_s, accessCompany(u"t-marmara"_s));
        }) << 200 << QString();
        QTest::newRow("activated account changes the password again")
            << AccessSetUp([=](DemoServiceFixture& demo) {
                   demo.signInActivated(kAccessNewStaff, kAccessTemporary);
                   return accessActivation();
               })
            << 403 << kAccessChangeRefused;
    }
    void request_isAnsweredAsTheServiceWould()
    {
        QFETCH(AccessSetUp, setUp);
        QFETCH(int, status);
        QFETCH(QString, detail);
        const ApiRequest request = setUp(*m_demo);
        if (QTest::currentTestFailed())
            return;
        const AccessAnswer answer = accessSend(m_demo->client(), request);
        QCOMPARE(answer.status, status);
        if (!detail.isEmpty())
            QCOMPARE(answer.detail, detail);
    }

    // What the sign-in page makes of the service's refusals (it translates three of the service's
    // texts), so that a closed company's people and a locked address read its own sentences.
    void signInRefusal_readsAsTheSignInPageWords_data()
    {
        QTest::addColumn<AccessSetUp>("setUp");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wrong password") << AccessSetUp([](DemoServiceFixture&) {
            return accessLogin(kAccessOwner, u"Yanlis.Sifre-1"_s);
        }) << u"E-posta adresi veya şifre hatalı. Bilgilerinizi kontrol edin."_s;
        QTest::newRow("locked address") << AccessSetUp([](DemoServiceFixture& demo) {
            failAccessSignIns(demo, kAccessOwner, devservice::SignInGuard::kFailuresBeforeLock);
            return accessLogin(kAccessOwner, kAccessPassword);
        }) << u"Çok fazla hatalı giriş yapıldı. Lütfen 15 dakika sonra tekrar deneyin."_s;
        QTest::newRow("suspended company") << AccessSetUp([](DemoServiceFixture& demo) {
            asAccessAdmin(demo, "PATCH", u"/tenants/t-marmara/toggle-lock"_s);
            return accessLogin(kAccessResident, kAccessPassword);
        }) << u"Hesabınız aktif değil. Yöneticinizle iletişime geçin."_s;
        QTest::newRow("archived company") << AccessSetUp([](DemoServiceFixture& demo) {
            asAccessAdmin(demo, "DELETE", u"/tenants/t-ege"_s);
            return accessLogin(kAccessEgeOwner, kAccessPassword);
        }) << u"Hesabınız aktif değil. Yöneticinizle iletişime geçin."_s;
    }
    void signInRefusal_readsAsTheSignInPageWords()
    {
        QFETCH(AccessSetUp, setUp);
        QFETCH(QString, shown);
        const ApiRequest request = setUp(*m_demo);
        if (QTest::currentTestFailed())
            return;
        const HttpError refused = awaitFailure<HttpError>(m_demo->client().send(request));
        QCOMPARE(loginFailureMessage(std::make_exception_ptr(refused)), shown);
    }

    void lock_endsAfterItsTime_andAGoodSignInStartsTheCountAgain()
    {
        auto now = std::make_shared<QDateTime>(QDateTime::currentDateTimeUtc());
        m_demo->state().signInGuard().setClock([now] { return *now; });
        const int limit = devservice::SignInGuard::kFailuresBeforeLock;
        failAccessSignIns(*m_demo, kAccessOwner, limit - 1);
        QCOMPARE(accessSend(m_demo->client(), accessLogin(kAccessOwner, kAccessPassword)).status,
                 200);
        // The good sign-in cleared the count: nine more wrong ones do not lock.
        failAccessSignIns(*m_demo, kAccessOwner, limit - 1);
        QCOMPARE(accessSend(m_demo->client(), accessLogin(kAccessOwner, kAccessPassword)).status,
                 200);

        failAccessSignIns(*m_demo, kAccessOwner, limit);
        *now = now->addSecs(devservice::SignInGuard::kLockSeconds - 1);
        QCOMPARE(accessSend(m_demo->client(), accessLogin(kAccessOwner, kAccessPassword)).status,
                 429);
        // Another address is not held by the lock.
        QCOMPARE(accessSend(m_demo->client(), accessLogin(kAccessResident, kAccessPassword)).status,
                 200);
        *now = now->addSecs(1);
        QCOMPARE(accessSend(m_demo->client(), accessLogin(kAccessOwner, kAccessPassword)).status,
                 200);
    }

    void reset_setsTheNewPassword_endsTheLock_andItsCodeWorksOnce()
    {
        failAccessSignIns(*m_demo, kAccessOwner, devservice::SignInGuard::kFailuresBeforeLock);
        const QString code = accessResetCode(*m_demo, kAccessOwner);
        QVERIFY(QRegularExpression(u"^\\d{6}$"_s).match(code).hasMatch());
        // A second request replaces the first code.
        const QString second = accessResetCode(*m_demo, kAccessOwner);
        if (second != code)
            QCOMPARE(accessSend(m_demo->client(), accessReset(kAccessOwner, code)).status, 400);
        QCOMPARE(accessSend(m_demo->client(), accessReset(kAccessOwner, second)).status, 200);
        QVERIFY(!m_demo->state().signInGuard().pendingResetCode(kAccessOwner));
        QCOMPARE(accessSend(m_demo->client(), accessReset(kAccessOwner, second)).status, 400);

        QCOMPARE(accessSend(m_demo->client(), accessLogin(kAccessOwner, kAccessPassword)).status,
                 401);
        QCOMPARE(accessSend(m_demo->client(), accessLogin(kAccessOwner, kAccessNewPassword)).status,
                 200);
    }

    // An attacker's loop against one address: ask for a code, guess five, again and again, at a
    // round every `minutes` for `hours`. At most ten codes of an address are read in any 24
    // hours, so each day of the loop gets ten guesses, and the account stays its owner's.
    void resetLoop_readsTenCodesADay_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("read");
        QTest::newRow("twenty rounds at once") << 20 << 0 << 10;
        QTest::newRow("a round every two hours for three days") << 3 * 12 << 120 << 30;
        // Rounds that do not fall on the day's start: the day is any 24 hours.
        QTest::newRow("a round every five hours for five days") << 24 << 300 << 50;
    }
    void resetLoop_readsTenCodesADay()
    {
        QFETCH(int, rounds);
        QFETCH(int, minutes);
        QFETCH(int, read);
        const QDateTime start = QDateTime::currentDateTimeUtc();
        auto now = std::make_shared<QDateTime>(start);
        m_demo->state().signInGuard().setClock([now] { return *now; });
        QList<QDateTime> readAt;
        int refused = 0;
        int guess = 0;
        for (int round = 0; round < rounds; ++round) {
            *now = start.addSecs(qint64(round) * minutes * 60);
            const int asked = accessSend(m_demo->client(), accessAskCode(kAccessResident)).status;
            QVERIFY2(asked == 200 || asked == 429, qPrintable(QString::number(asked)));
            for (int i = 0; i < 5; ++i) {
                const AccessAnswer answer =
                    accessSend(m_demo->client(),
                               accessReset(kAccessResident,
                                           accessWrongCode(*m_demo, kAccessResident, guess++)));
                if (answer.status == 400)
                    readAt.append(*now);
                else if (answer.status == 429)
                    ++refused;
                else
                    QFAIL(qPrintable(u"unexpected answer %1"_s.arg(answer.status)));
            }
        }
        QCOMPARE(readAt.size(), read);
        QCOMPARE(refused, rounds * 5 - read);
        // Never more than ten in any 24 hours.
        for (const QDateTime& from : std::as_const(readAt)) {
            const auto within =
                std::count_if(readAt.cbegin(), readAt.cend(), [&](const QDateTime& t) {
                    return t >= from && from.secsTo(t) < 24 * 60 * 60;
                });
            QVERIFY(within <= 10);
        }
        QCOMPARE(accessSend(m_demo->client(), accessLogin(kAccessResident, kAccessPassword)).status,
                 200);
    }

    void reopenedCompany_letsItsPeopleInAgain_andListsOnlyOpenCompanies()
    {
        const QString lock = u"/tenants/t-marmara/toggle-lock"_s;
        m_demo->signIn(kAccessOwner);
        asAccessAdmin(*m_demo, "PATCH", lock);
        const QJsonArray listed = await(m_demo->client().get(u"/users/me/tenants"_s)).array();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first()[u"id"].toString(), u"t-bogazici"_s);

        asAccessAdmin(*m_demo, "PATCH", lock);
        QCOMPARE(await(m_demo->client().get(u"/users/me/tenants"_s)).array().size(), 2);
        QCOMPARE(accessSend(m_demo->client(), accessLogin(kAccessResident, kAccessPassword)).status,
                 200);
    }

    // A manager of two companies, one of them closed, works in the open one: the profile names
    // only the companies the list offers, so the workspace starts in the open company with no
    // switcher to pick it from. With both open the manager picks one.
    void managerOfTwo_oneClosed_worksInTheOpenOne_data()
    {
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QString>("open");
        QTest::newRow("Boğaziçi suspended") << u"t-bogazici"_s << u"t-marmara"_s;
        QTest::newRow("Marmara suspended, the one the profile named")
            << u"t-marmara"_s << u"t-bogazici"_s;
    }
    void managerOfTwo_oneClosed_worksInTheOpenOne()
    {
        QFETCH(QString, closed);
        QFETCH(QString, open);
        m_demo->signIn(kAccessOwner);
        const auto profile = [this] {
            return User::fromJson(await(m_demo->client().get(u"/users/me"_s)).object());
        };
        User user = profile();
        QCOMPARE(user.memberships.size(), 2);
        QCOMPARE(ActiveTenantController::derive(&user), std::optional<QString>());

        asAccessAdmin(*m_demo, "PATCH", u"/tenants/"_s + closed + u"/toggle-lock"_s);
        const QJsonArray listed = await(m_demo->client().get(u"/users/me/tenants"_s)).array();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first()[u"id"].toString(), open);
        user = profile();
        QCOMPARE(user.tenantId, std::optional(open));
        QCOMPARE(user.memberships.size(), 1);
        QCOMPARE(ActiveTenantController::derive(&user), std::optional(open));

        asAccessAdmin(*m_demo, "PATCH", u"/tenants/"_s + closed + u"/toggle-lock"_s);
        user = profile();
        QCOMPARE(user.memberships.size(), 2);
        QCOMPARE(ActiveTenantController::derive(&user), std::optional<QString>());
    }

    void sessionsFile_isTheOwnersAlone_holdsNoToken_andOutlivesARestart()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"sessions.json"_s);
        {
            // A file an earlier run left readable by everyone.
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("{}");
            earlier.close();
            QVERIFY(earlier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        QString access;
        QString refresh;
        {
            devservice::DemoState state(QStringLiteral(DEVSERVICE_SEED_DIR));
            state.setSessionsFile(path);
            access = state.openSession(u"u-owner"_s, &refresh);
        }
        const auto permissions = QFile::permissions(path);
        QCOMPARE(permissions
                     & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray content = written.readAll();
        QVERIFY(!content.contains(access.toUtf8()));
        QVERIFY(!content.contains(refresh.toUtf8()));

        devservice::DemoState restarted(QStringLiteral(DEVSERVICE_SEED_DIR));
        restarted.setSessionsFile(path);
        QCOMPARE(restarted.userForToken(access)->value(u"id").toString(), u"u-owner"_s);
        // What one company ended stays ended after a restart; the other company stays open.
        restarted.closeCompanySessionsOf(u"u-owner"_s, u"t-marmara"_s);
        devservice::DemoState again(QStringLiteral(DEVSERVICE_SEED_DIR));
        again.setSessionsFile(path);
        devservice::RecordedRequest bearing;
        bearing.headers = {{"Authorization", "Bearer " + access.toUtf8()}};
        QVERIFY(again.sessionLeftCompany(bearing, u"t-marmara"_s));
        QVERIFY(!again.sessionLeftCompany(bearing, u"t-bogazici"_s));
        again.closeSession(refresh);
        QVERIFY(!again.userForToken(access));
    }
};

VELMORA_GUILESS_TEST(TestDemoAccess)
#include "tst_demo_access.moc"
