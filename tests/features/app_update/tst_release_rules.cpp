/*
 * Checks four rules of the self-update: which addresses may be used, how two versions order, which
 * texts are release versions, and which JSON objects become an UpdateArtifact. Each test slot runs
 * once for each row of the `_data` slot that shares its name, and fetches the columns by name. The
 * two rules that refuse by throwing go through failureOf(), which turns the exception into its
 * text, so one comparison settles accepted and refused rows alike.
 */
#include "features/app_update/domain/release_rules.h"
#include "features/app_update/domain/update_artifact.h"
#include "features/app_update/domain/update_errors.h"
#include "test_registry.h"

#include <QJsonObject>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;
namespace messages = velmora::update_messages;

namespace {

// 64 lower-case hex digits, the form the valid rows need. It contains letters, so toUpper() really
// changes it, and left(63) makes it exactly one digit short.
const QString kDigest = u"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"_s;

// The parameters are plain JSON values so that a row can pass the wrong type. Undefined leaves the
// key out, which sets a missing key apart from a wrong one.
QJsonObject artifact(const QJsonValue& url, const QJsonValue& sha256, const QJsonValue& size)
{
    QJsonObject json;
    for (const auto& [key, value] :
         {std::pair(u"url"_s, url), std::pair(u"sha256"_s, sha256), std::pair(u"size"_s, size)}) {
        if (!value.isUndefined())
            json.insert(key, value);
    }
    return json;
}

// The rule text `read` fails with, or nothing when it passes.
template <typename Read> std::optional<QString> failureOf(Read read)
{
    // Only UpdateFormatError counts as a refusal. Another exception type leaves this function and
    // cannot be mistaken for the expected failure.
    try {
        read();
    } catch (const UpdateFormatError& error) {
        return error.message();
    }
    return std::nullopt;
}

} // namespace

class TestReleaseRules : public QObject {
    Q_OBJECT

private slots:
    void requireSecureUpdateUrl_acceptsOnlyPlainHttpsAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << u"https://updates.velmora.app/releases/latest.json"_s << true;
        QTest::newRow("https with port and query")
            << u"https://127.0.0.1:8443/downloads/6/setup.exe?channel=stable"_s << true;
        QTest::newRow("http") << u"http://updates.velmora.app/releases/latest.json"_s << false;
        QTest::newRow("upper-case scheme is https too")
            << u"HTTPS://updates.velmora.app/x"_s << true;
        QTest::newRow("no host") << u"https:///releases/latest.json"_s << false;
        QTest::newRow("user name") << u"https://release@updates.velmora.app/x"_s << false;
        QTest::newRow("user and password") << u"https://a:b@updates.velmora.app/x"_s << false;
        QTest::newRow("fragment") << u"https://updates.velmora.app/x#part"_s << false;
        // A bare `#` still gives the address a fragment, an empty one, so a test for non-empty
        // fragment text alone would let this row through.
        QTest::newRow("empty fragment") << u"https://updates.velmora.app/x#"_s << false;
        QTest::newRow("file") << u"file:///tmp/setup.exe"_s << false;
        QTest::newRow("relative") << u"/releases/latest.json"_s << false;
        QTest::newRow("not an address") << u"https://exa mple.com/x"_s << false;
        QTest::newRow("empty") << QString() << false;
    }

    void requireSecureUpdateUrl_acceptsOnlyPlainHttpsAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        // A failing QCOMPARE returns from the lambda only. The failure is recorded, and the
        // comparison after the lambda still runs.
        const auto failure = failureOf([&] {
            const QUrl url = requireSecureUpdateUrl(address);
            QCOMPARE(url.scheme(), u"https"_s);
        });
        // Refused rows share one message, so a row proves that its address is refused, not which
        // condition refused it.
        QCOMPARE(failure,
                 accepted ? std::nullopt : std::optional(messages::kInsecureAddress.toString()));
    }

    void compareVersions_comparesPartByPart_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("equal") << u"1.0.4"_s << u"1.0.4"_s << 0;
        QTest::newRow("patch lower") << u"1.0.3"_s << u"1.0.4"_s << -1;
        // As texts 1.0.10 would sort before 1.0.9, because `1` comes before `9`; as numbers 10 is
        // above 9.
        QTest::newRow("numbers, not texts") << u"1.0.10"_s << u"1.0.9"_s << 1;
        QTest::newRow("major decides first") << u"2.0.0"_s << u"1.99.99"_s << 1;
        QTest::newRow("missing part counts as 0") << u"1.0"_s << u"1.0.0"_s << 0;
        QTest::newRow("longer wins when the rest is higher") << u"1.0.0.1"_s << u"1.0"_s << 1;
        // Comparing does not refuse odd text: `x` reads as 0, so both sides are 1, 0, 4. Refusing
        // letters is left to isReleaseVersion().
        QTest::newRow("non-number part counts as 0") << u"1.x.4"_s << u"1.0.4"_s << 0;
        QTest::newRow("leading zeros") << u"1.02.0"_s << u"1.2.0"_s << 0;
    }

    void compareVersions_comparesPartByPart()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(compareVersions(a, b), expected);
        // Swapping the sides must flip the sign, so each row covers both directions and equal
        // versions stay 0.
        QCOMPARE(compareVersions(b, a), -expected);
    }

    void isReleaseVersion_takesThreeDecimalNumbersOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("three parts") << u"1.0.4"_s << true;
        QTest::newRow("long numbers") << u"10.200.3000"_s << true;
        QTest::newRow("two parts") << u"1.0"_s << false;
        QTest::newRow("four parts") << u"1.0.4.1"_s << false;
        QTest::newRow("leading letter") << u"v1.0.4"_s << false;
        QTest::newRow("suffix") << u"1.0.4-beta"_s << false;
        // In a regular expression `$` also matches just before a final line break, so a pattern
        // that ends in it would accept this text.
        QTest::newRow("trailing line break") << u"1.0.4\n"_s << false;
        // QChar::isDigit() is true for this Arabic-Indic four, so a check built on it would not be
        // strict enough.
        QTest::newRow("non-ASCII digit") << u"1.0.٤"_s << false;
        QTest::newRow("empty part") << u"1..4"_s << false;
        // This is 2^63 - 1, the largest signed 64-bit number. The next row is one higher and must
        // fail.
        QTest::newRow("largest 64-bit part") << u"9223372036854775807.0.0"_s << true;
        // Would compare as 0, below every release.
        QTest::newRow("part too long for 64 bits") << u"9223372036854775808.0.0"_s << false;
        // This is 2^64, too long even for an unsigned 64-bit number, and it stands in the last
        // part to show that the limit is not for the first part alone.
        QTest::newRow("twenty-digit part") << u"1.0.18446744073709551616"_s << false;
    }

    void isReleaseVersion_takesThreeDecimalNumbersOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isReleaseVersion(text), valid);
    }

    void artifactFromJson_keepsItsRules_data()
    {
        const QString url = u"https://updates.velmora.app/downloads/6/setup.exe"_s;
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("failure"); // empty: accepted
        QTest::newRow("valid") << artifact(url, kDigest, 1024) << QString();
        // The limit is inclusive: exactly kMaxSize passes here, and kMaxSize + 1 is refused
        // further down.
        QTest::newRow("largest size")
            << artifact(url, kDigest, double(UpdateArtifact::kMaxSize)) << QString();
        QTest::newRow("one byte") << artifact(url, kDigest, 1) << QString();
        const QString bad = messages::kBadArtifact.toString();
        QTest::newRow("upper-case digest") << artifact(url, kDigest.toUpper(), 1024) << bad;
        QTest::newRow("short digest") << artifact(url, kDigest.left(63), 1024) << bad;
        // Still 64 characters long, so only the letter `g` can be the reason for the refusal.
        QTest::newRow("digest with a non-hex letter")
            << artifact(url, QString(kDigest.left(63) + u'g'), 1024) << bad;
        QTest::newRow("digest not a text") << artifact(url, 12, 1024) << bad;
        QTest::newRow("no digest") << artifact(url, QJsonValue::Undefined, 1024) << bad;
        QTest::newRow("url not a text") << artifact(42, kDigest, 1024) << bad;
        QTest::newRow("no url") << artifact(QJsonValue::Undefined, kDigest, 1024) << bad;
        QTest::newRow("size 0") << artifact(url, kDigest, 0) << bad;
        QTest::newRow("size above 1 GiB")
            << artifact(url, kDigest, double(UpdateArtifact::kMaxSize + 1)) << bad;
        // JSON numbers are read as doubles, and a plain cast would cut 10.5 down to 10 without a
        // word.
        QTest::newRow("fractional size") << artifact(url, kDigest, 10.5) << bad;
        QTest::newRow("size as text") << artifact(url, kDigest, u"1024"_s) << bad;
        QTest::newRow("no size") << artifact(url, kDigest, QJsonValue::Undefined) << bad;
        // An address that breaks the https rule is reported with that rule's own text, not with
        // the general one for a bad artifact.
        const QString insecure = messages::kInsecureAddress.toString();
        QTest::newRow("http url") << artifact(u"http://updates.velmora.app/downloads/6/setup.exe"_s,
                                              kDigest, 1024)
                                  << insecure;
        QTest::newRow("url with a user name")
            << artifact(u"https://user@updates.velmora.app/downloads/6/setup.exe"_s, kDigest, 1024)
            << insecure;
        QTest::newRow("url with a fragment")
            << artifact(u"https://updates.velmora.app/downloads/6/setup.exe#x"_s, kDigest, 1024)
            << insecure;
        // A path that leaves the versioned folder.
        QTest::newRow("dot-dot segment") << artifact(
            u"https://updates.velmora.app/downloads/6/../../evil/setup.exe"_s, kDigest, 1024)
                                         << bad;
        // `%2e%2E` decodes to `..`, in either letter case, so the rule has to hold for the decoded
        // segment as well.
        QTest::newRow("percent-encoded dot-dot") << artifact(
            u"https://updates.velmora.app/downloads/6/%2e%2E/x/setup.exe"_s, kDigest, 1024)
                                                 << bad;
        QTest::newRow("dot segment")
            << artifact(u"https://updates.velmora.app/downloads/6/./setup.exe"_s, kDigest, 1024)
            << bad;
        // Split at plain slashes, `6%2F..%2Fx` is one segment and its `..` stays hidden until the
        // slashes are decoded.
        QTest::newRow("encoded slash") << artifact(
            u"https://updates.velmora.app/downloads/6%2F..%2Fx/setup.exe"_s, kDigest, 1024)
                                       << bad;
        // Only a segment that is nothing but dots is refused; two dots within a file name are
        // harmless to the path.
        QTest::newRow("dots inside a name are a name")
            << artifact(u"https://updates.velmora.app/downloads/6/setup..1.exe"_s, kDigest, 1024)
            << QString();
    }

    void artifactFromJson_keepsItsRules()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, failure);
        // In a refused row fromJson() throws at once and the comparisons after it do not run; in
        // an accepted row they check that the values arrive unchanged.
        const auto failed = failureOf([&] {
            const UpdateArtifact read = UpdateArtifact::fromJson(json);
            QCOMPARE(read.url(), QUrl(json.value(u"url").toString()));
            QCOMPARE(read.sha256(), json.value(u"sha256").toString());
            QCOMPARE(read.size(), qint64(json.value(u"size").toDouble()));
            // Reading what it writes gives the same artifact: an install checks it again so.
            QCOMPARE(UpdateArtifact::fromJson(read.toJson()), read);
        });
        QCOMPARE(failed, failure.isEmpty() ? std::nullopt : std::optional(failure));
    }
};

VELMORA_GUILESS_TEST(TestReleaseRules)
#include "tst_release_rules.moc"
