/*
 * Checks the password rules and the Turkish texts shown when sign-in, password reset or activation
 * fails, by calling the functions directly with no service and no window. Most failures are built
 * by answer(), which wraps a status and a raw body in a std::exception_ptr, and the returned text
 * is compared letter for letter. Qt Test feeds the rows of a _data slot to the slot of the same
 * name, so column names and QFETCH names have to match. The three message functions share list
 * reading and the length limit but differ in their fallback sentences.
 */
#include "core/network/http_error.h"
#include "features/auth/domain/sign_in_messages.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <stdexcept>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
const QString kConnection =
    u"Giriş hizmetine ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin."_s;

// `kept` followed by the ellipsis that ends a cut service text.
QString cut(const QString& kept)
{
    return kept + u'…';
}

// A JSON object answer with one text.
QByteArray body(const QString& key, const QString& text)
{
    return QJsonDocument(QJsonObject{{key, text}}).toJson(QJsonDocument::Compact);
}

std::exception_ptr answer(int status, const QByteArray& body)
{
    return std::make_exception_ptr(HttpError::badResponse(status, body));
}
} // namespace

class TestSignInMessages : public QObject {
    Q_OBJECT

private slots:
    // Apart from the empty row, a refused password breaks one rule and meets the others, so a
    // failing row points at that rule.
    void passwordRule_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("all classes, 8 characters") << u"Abcdef1!"_s << true;
        QTest::newRow("seven characters with all classes") << u"Abcde1!"_s << false;
        // Ç is the only capital among the eight characters, so a check limited to A to Z would
        // refuse this password.
        QTest::newRow("only capital is Ç") << u"Çabcde1!"_s << true;
        QTest::newRow("only capital is İ") << u"İabcde1."_s << true;
        // ş is a letter outside ASCII and still meets the symbol rule, as the eighth character
        // after a capital, five small letters and a digit.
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
        // An empty optional means the password is accepted; whichever rule is broken, the text is
        // the same full sentence.
        const auto problem = newPasswordProblem(password);
        QCOMPARE(!problem.has_value(), accepted);
        if (problem)
            QCOMPARE(*problem, u"En az 8 karakter, büyük harf, sayı ve sembol kullan."_s);
    }

    void repeat_mustMatchExactly()
    {
        QVERIFY(!repeatPasswordProblem(u"Abcdef1!"_s, u"Abcdef1!"_s));
        // The trailing space alone makes the two differ, so neither side may be trimmed before the
        // comparison.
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
        // The full stop at the end is enough to miss the known text, which has to match exactly to
        // be translated.
        QTest::newRow("near miss is shown as it came")
            << QByteArray(R"({"detail":"Incorrect email or password."})")
            << u"Incorrect email or password."_s;
        QTest::newRow("detail wins over message")
            << QByteArray(R"({"detail":"Birinci","message":"İkinci"})") << u"Birinci"_s;
        QTest::newRow("message when no detail")
            << QByteArray(R"({"message":"İkinci"})") << u"İkinci"_s;
        // A JSON object without a usable text gives the general sentence; a body that is no JSON
        // object, as in the plain text and array rows, gives the connection sentence.
        QTest::newRow("neither") << QByteArray(R"({"error":"x"})") << u"Giriş yapılamadı."_s;
        QTest::newRow("plain text body")
            << QByteArray("Internal Server Error")
            << u"Giriş hizmetine ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin."_s;
        // The msg texts are joined by a line break in list order, and loc and type are left out.
        QTest::newRow("validation list shows its msg texts")
            << QByteArray(R"({"detail":[{"loc":["body","email"],"msg":"E-posta geçersiz",)"
                          R"("type":"value_error"},{"msg":"Şifre zorunlu"}]})")
            << u"E-posta geçersiz\nŞifre zorunlu"_s;
        // A detail that is present blocks the message even when it cannot be shown: 1e300 lies far
        // above the 64-bit limit of about 9.2e18, and the result is the general sentence, not the
        // message text.
        QTest::newRow("numeric detail beyond the 64-bit range")
            << QByteArray(R"({"detail":1e300,"message":"İkinci"})") << u"Giriş yapılamadı."_s;
        QTest::newRow("numeric detail") << QByteArray(R"({"detail":42})") << u"42"_s;
        QTest::newRow("empty validation list")
            << QByteArray(R"({"detail":[]})") << u"Giriş yapılamadı."_s;
        // 600 characters come back as the first 499 plus the ellipsis, 500 in all.
        QTest::newRow("long detail is cut")
            << body(u"detail"_s, QString(600, u'x')) << cut(QString(499, u'x'));
        QTest::newRow("long message is cut")
            << body(u"message"_s, QString(600, u'y')) << cut(QString(499, u'y'));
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
        // For login an unreadable answer counts as no connection; activation gives a DecodeError
        // its own sentence instead.
        QCOMPARE(loginFailureMessage(std::make_exception_ptr(DecodeError(u"x"_s))),
                 u"Giriş hizmetine ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin."_s);
    }

    void resetAndActivationMessages_readListsAndCutLongTexts()
    {
        const QByteArray list = R"({"detail":[{"msg":"Kod geçersiz"},{"msg":"Kod eski"}]})";
        QCOMPARE(passwordResetFailureMessage(answer(422, list)), u"Kod geçersiz\nKod eski"_s);
        QCOMPARE(activationFailureMessage(answer(422, list)), u"Kod geçersiz\nKod eski"_s);
        const QByteArray long_ = body(u"detail"_s, QString(700, u'z'));
        QCOMPARE(passwordResetFailureMessage(answer(400, long_)), cut(QString(499, u'z')));
        QCOMPARE(activationFailureMessage(answer(400, long_)), cut(QString(499, u'z')));
    }

    // Failures that carry no service answer get a Turkish sentence, never the client's own text.
    void activationMessage_withoutAServiceAnswer_data()
    {
        // An index into the failures array of the test below, so the order there and the numbers
        // here have to change together.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("time-out") << 0 << kConnection;
        QTest::newRow("connection refused") << 1 << kConnection;
        QTest::newRow("plain-text answer") << 2 << kConnection;
        QTest::newRow("unreadable session") << 3 << u"Hesap etkinleştirilemedi."_s;
        QTest::newRow("other failure") << 4 << u"Hesap etkinleştirilemedi."_s;
    }

    void activationMessage_withoutAServiceAnswer()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        const std::exception_ptr failures[] = {
            std::make_exception_ptr(
                HttpError(HttpErrorKind::ReceiveTimeout, u"Operation timed out"_s)),
            std::make_exception_ptr(
                HttpError(HttpErrorKind::ConnectionError, u"Connection refused"_s)),
            answer(502, "<html>Bad Gateway</html>"),
            std::make_exception_ptr(DecodeError(u"Key \"access_token\" is missing"_s)),
            std::make_exception_ptr(std::runtime_error("boom")),
        };
        QCOMPARE(activationFailureMessage(failures[kind]), expected);
    }

    void resetAndActivationMessages_fallBackTheirOwnWay()
    {
        QCOMPARE(passwordResetFailureMessage(answer(400, R"({"detail":"Kod geçersiz"})")),
                 u"Kod geçersiz"_s);
        // A plain text answer gives reset its general sentence, while activation reports a
        // connection problem for it.
        QCOMPARE(passwordResetFailureMessage(answer(500, "oops")), u"İşlem tamamlanamadı."_s);
        QCOMPARE(activationFailureMessage(answer(422, R"({})")), u"Hesap etkinleştirilemedi."_s);
        // With a StateError, activation shows the exception's own text.
        QCOMPARE(activationFailureMessage(
                     std::make_exception_ptr(StateError(u"Aktif oturum bulunamadı."_s))),
                 u"Aktif oturum bulunamadı."_s);
    }
};

VELMORA_GUILESS_TEST(TestSignInMessages)
#include "tst_sign_in_messages.moc"
