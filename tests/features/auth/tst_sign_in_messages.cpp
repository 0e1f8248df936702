#include "core/network/http_error.h"
#include "features/auth/domain/sign_in_messages.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
std::exception_ptr answer(int status, const QByteArray& body)
{
    return std::make_exception_ptr(HttpError::badResponse(status, body));
}
} // namespace

class TestSignInMessages : public QObject {
    Q_OBJECT

private slots:
    void passwordRule_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("all classes, 8 characters") << u"Abcdef1!"_s << true;
        QTest::newRow("seven characters with all classes") << u"Abcde1!"_s << false;
        QTest::newRow("only capital is Ç") << u"Çabcde1!"_s << true;
        QTest::newRow("only capital is İ") << u"İabcde1."_s << true;
        QTest::newRow("ş as the only symbol") << u"Abcdef1ş"_s << true;
        QTest::newRow("underscore is no symbol") << u"Abcdef1_"_s << false;
        QTest::newRow("space is no symbol") << u"Abcdef1 x"_s << false;
        QTest::newRow("no digit") << u"Abcdefg!"_s << false;
        QTest::newRow("no capital") << u"abcdef1!"_s << false;
        QTest::newRow("empty") << QString() << false;
    }

    void passwordRule()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        const auto problem = newPasswordProblem(password);
        QCOMPARE(!problem.has_value(), accepted);
        if (problem)
            QCOMPARE(*problem, u"En az 8 karakter, büyük harf, sayı ve sembol kullan."_s);
    }

    void repeat_mustMatchExactly()
    {
        QVERIFY(!repeatPasswordProblem(u"Abcdef1!"_s, u"Abcdef1!"_s));
        QCOMPARE(repeatPasswordProblem(u"Abcdef1!"_s, u"Abcdef1! "_s),
                 std::optional(u"Şifreler aynı değil."_s));
    }

    void loginMessage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wrong credentials")
            << QByteArray(R"({"detail":"Incorrect email or password"})")
            << u"E-posta adresi veya şifre hatalı. Bilgilerinizi kontrol edin."_s;
        QTest::newRow("locked")
            << QByteArray(R"({"detail":"Account is temporarily locked"})")
            << u"Çok fazla hatalı giriş yapıldı. Lütfen 15 dakika sonra tekrar deneyin."_s;
        QTest::newRow("inactive") << QByteArray(R"({"detail":"User account is inactive"})")
                                  << u"Hesabınız aktif değil. Yöneticinizle iletişime geçin."_s;
        QTest::newRow("near miss is shown as it came")
            << QByteArray(R"({"detail":"Incorrect email or password."})")
            << u"Incorrect email or password."_s;
        QTest::newRow("detail wins over message")
            << QByteArray(R"({"detail":"Birinci","message":"İkinci"})") << u"Birinci"_s;
        QTest::newRow("message when no detail")
            << QByteArray(R"({"message":"İkinci"})") << u"İkinci"_s;
        QTest::newRow("neither") << QByteArray(R"({"error":"x"})") << u"Giriş yapılamadı."_s;
        QTest::newRow("plain text body")
            << QByteArray("Internal Server Error")
            << u"Giriş hizmetine ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin."_s;
        QTest::newRow("array body")
            << QByteArray(R"(["x"])")
            << u"Giriş hizmetine ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin."_s;
    }

    void loginMessage()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(loginFailureMessage(answer(401, body)), expected);
    }

    void loginMessage_withoutAnswer_isTheConnectionMessage()
    {
        const auto timeout = std::make_exception_ptr(
            HttpError(HttpErrorKind::ReceiveTimeout, u"receive time-out"_s));
        QCOMPARE(loginFailureMessage(timeout),
                 u"Giriş hizmetine ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin."_s);
        QCOMPARE(loginFailureMessage(std::make_exception_ptr(DecodeError(u"x"_s))),
                 u"Giriş hizmetine ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin."_s);
    }

    void resetAndActivationMessages_fallBackTheirOwnWay()
    {
        QCOMPARE(passwordResetFailureMessage(answer(400, R"({"detail":"Kod geçersiz"})")),
                 u"Kod geçersiz"_s);
        QCOMPARE(passwordResetFailureMessage(answer(500, "oops")), u"İşlem tamamlanamadı."_s);
        QCOMPARE(activationFailureMessage(answer(422, R"({})")), u"Hesap etkinleştirilemedi."_s);
        QCOMPARE(activationFailureMessage(
                     std::make_exception_ptr(StateError(u"Aktif oturum bulunamadı."_s))),
                 u"Aktif oturum bulunamadı."_s);
    }
};

VELMORA_GUILESS_TEST(TestSignInMessages)
#include "tst_sign_in_messages.moc"
