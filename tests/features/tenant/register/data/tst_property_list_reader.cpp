/*
 * Feeds the same listing bodies to two readers, json::listOf<ManagedPropertyModel> over a parsed
 * ApiResponse and readPropertyList over the raw bytes, and requires the same result from both.
 * Each result is flattened to one string, so a list that was read and a DecodeError can be
 * compared alike. The bodies come from listingJson and unitJson, and a row bends them by appending
 * a key or replacing a piece of text. Each row also says whether the body must be accepted, so
 * both readers moving together from accept to refuse still fails.
 */
#include "core/json/json_reader.h"
#include "core/network/api_request.h"
#include "core/network/http_error.h"
#include "features/tenant/register/data/property_list_reader.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace listing_cases {

// What a reader made of a body: "read:" and the properties as text (every field kept), or
// "refused:" and its failure.
using Outcome = QString;

QStringList described(const QList<ManagedPropertyModel>& properties)
{
    QStringList lines;
    // An absent text prints as a bare dash and a present one in quotes, so null, an empty text and
    // a text of one dash stay three different outcomes.
    const auto optional = [](const std::optional<QString>& text) {
        return text ? u'"' + *text + u'"' : u"-"_s;
    };
    for (const ManagedPropertyModel& p : properties) {
        QString line = QStringList{p.id,
                                   p.name,
                                   p.propertyType,
                                   optional(p.addressLine),
                                   optional(p.district),
                                   optional(p.city)}
                           .join(u'|')
                       + u'|' + QString::number(p.totalUnits) + u'|'
                       + (p.quotaExceededWarning ? u"quota"_s : u"-"_s);
        for (const PropertyBlockModel& block : p.blocks)
            line += u" [" + block.id + u'|' + block.name + u']';
        lines.append(line);
    }
    return lines;
}

// Only a DecodeError becomes text; another exception leaves the function and fails the test. The
// message is part of the outcome, so the two readers must agree on the wording too.
template <typename Read> Outcome outcomeOf(Read read)
{
    try {
        return u"read:\n"_s + described(read()).join(u'\n');
    } catch (const DecodeError& error) {
        return u"refused: "_s + error.message();
    }
}

// The rules the listing has always been read by: QJsonDocument and ManagedPropertyModel.
Outcome byTheModel(const QByteArray& body)
{
    // The body is parsed inside the lambda, so a DecodeError from array() is caught by outcomeOf
    // just as one from a single record is.
    return outcomeOf([&body] {
        ApiResponse response;
        response.body = body;
        return json::listOf<ManagedPropertyModel>(response.array());
    });
}

Outcome byTheReader(const QByteArray& body)
{
    return outcomeOf([&body] { return readPropertyList(body); });
}

// The extra fields go in as the last members of the object, with the joining comma left out when
// there are none.
QByteArray unitJson(const QByteArray& fields = {})
{
    return R"({"id":"u-1","unit_number":"1","unit_type":"APARTMENT","floor":"2",)"
           R"("gross_area_m2":120.5,"net_area_m2":"98,4","land_share_numerator":12,)"
           R"("land_share_denominator":1000,"is_active":true)"
           + (fields.isEmpty() ? QByteArray() : "," + fields) + "}";
}

// The extra fields land at the end of the first property, after its blocks, so naming a key it
// already has writes that key twice. The units text goes unchecked into the list of block A:
// several objects joined by commas work, and so does a lone 7. The second property has no address,
// occupied units or quota keys, which covers their absence in the plain listing.
QByteArray listingJson(const QByteArray& propertyFields = {}, const QByteArray& units = unitJson())
{
    return R"([{"id":"p-1","name":"Lale Bahçesi Sitesi","property_type":"SITE",)"
           R"("address_line":"Fikirtepe Mah.","district":"Kadıköy","city":null,)"
           R"("total_units":26,"occupied_units":20,"quota_exceeded_warning":true,)"
           R"("blocks":[{"id":"b-A","name":"A Blok","units":[)"
           + units + R"(]},{"id":"b-B","name":"B Blok","units":[]}])"
           + (propertyFields.isEmpty() ? QByteArray() : "," + propertyFields)
           + R"(},{"id":"p-2","name":"Gül Apartmanı","property_type":"APARTMENT",)"
             R"("total_units":11,"blocks":[]}])";
}

} // namespace listing_cases

using namespace listing_cases;

// The properties listing is read with RapidJSON by the rules the model reads it by: every body
// reads to the same properties, or fails with the same message.
class TestPropertyListReader : public QObject {
    Q_OBJECT

private slots:
    // Rows that append a bad value rely on the later of two equal keys counting: the first
    // property then holds total_units 26 and after it -1, and the -1 must refuse the body.
    void readsAsTheModelDoes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a listing") << listingJson() << true;
        QTest::newRow("empty") << QByteArray("[]") << true;
        QTest::newRow("with a byte order mark") << "\xEF\xBB\xBF" + listingJson() << true;
        QTest::newRow("units with nulls and no optional fields")
            << listingJson({}, R"({"id":"u-1","unit_number":"1","is_active":false,"floor":null,)"
                               R"("unit_type":null,"land_share_numerator":null})")
            << true;
        // Two allowances in one body: the gross area turns into the text "x", and an unknown key
        // with nested lists and an object has to be passed over whole.
        QTest::newRow("a lenient area that is no number") << listingJson(
            {}, unitJson(R"("extra":{"deep":[1,[2,{"a":null}]]})").replace("120.5", "\"x\""))
                                                          << true;
        QTest::newRow("the last of two keys of one name")
            << listingJson(R"("name":"Sonraki Ad")") << true;
        QTest::newRow("not JSON") << QByteArray("[{") << false;
        QTest::newRow("nothing") << QByteArray() << false;
        QTest::newRow("an object") << QByteArray(R"({"items":[]})") << false;
        // The list itself is complete, so a reader that stopped at its closing bracket would
        // wrongly accept this body.
        QTest::newRow("text after the list") << listingJson() + " []" << false;
        // The byte C4 opens a two-byte UTF-8 sequence, but the closing quote follows it instead of
        // a continuation byte.
        QTest::newRow("bytes that are no UTF-8")
            << listingJson().replace("Kadıköy", "Kad\xC4") << false;
        QTest::newRow("a property that is no object") << QByteArray("[1]") << false;
        QTest::newRow("a property without its id")
            << listingJson().replace(R"("id":"p-2",)", "") << false;
        QTest::newRow("a name that is no text") << listingJson(R"("name":5)") << false;
        QTest::newRow("a district that is no text") << listingJson(R"("district":1)") << false;
        QTest::newRow("units below zero") << listingJson(R"("total_units":-1)") << false;
        QTest::newRow("units in fractions") << listingJson(R"("total_units":1.5)") << false;
        // 3e9 is a whole number, but it is above 2147483647, the largest 32-bit int.
        QTest::newRow("units beyond an int") << listingJson(R"("total_units":3e9)") << false;
        QTest::newRow("occupied units as text") << listingJson(R"("occupied_units":"3")") << false;
        QTest::newRow("a quota warning as text")
            << listingJson(R"("quota_exceeded_warning":"yes")") << false;
        // Only the second property has an empty blocks list, so the replacement leaves the first
        // one whole.
        QTest::newRow("no blocks") << listingJson().replace(R"(,"blocks":[])", "") << false;
        QTest::newRow("blocks that are no list") << listingJson(R"("blocks":{})") << false;
        QTest::newRow("a block that is no object") << listingJson(R"("blocks":["A"])") << false;
        QTest::newRow("a block without a name")
            << listingJson().replace(R"("name":"B Blok",)", "") << false;
        QTest::newRow("a block without units")
            << listingJson().replace(R"(,"units":[]})", "}") << false;
        QTest::newRow("a unit that is no object") << listingJson({}, "7") << false;
        QTest::newRow("a unit without its number")
            << listingJson({}, unitJson().replace(R"("unit_number":"1",)", "")) << false;
        QTest::newRow("a unit whose activity is text")
            << listingJson({}, unitJson().replace(R"("is_active":true)", R"("is_active":"true")"))
            << false;
        QTest::newRow("a unit type that is no text")
            << listingJson({}, unitJson().replace(R"("unit_type":"APARTMENT")", R"("unit_type":3)"))
            << false;
        QTest::newRow("a floor that is no text")
            << listingJson({}, unitJson().replace(R"("floor":"2")", R"("floor":2)")) << false;
        QTest::newRow("a land share in fractions") << listingJson(
            {}, unitJson().replace(R"("land_share_numerator":12)", R"("land_share_numerator":1.5)"))
                                                   << false;
        // The fault sits in the second unit, so checking only the first unit of a block would let
        // it pass.
        QTest::newRow("the second unit broken, the first whole")
            << listingJson({}, unitJson() + "," + unitJson().replace(R"("id":"u-1",)", ""))
            << false;
    }

    void readsAsTheModelDoes()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        const Outcome expected = byTheModel(body);
        // Holds the model to the row's flag before it serves as the yardstick for the reader.
        QCOMPARE(expected.startsWith(u"read:"), accepted);
        QCOMPARE(byTheReader(body), expected);
    }

    // A company of ten thousand units: the two properties and their blocks, read whole.
    void aLargeListing_readsWhole()
    {
        QByteArray units;
        for (int i = 0; i < 10'000; ++i) {
            // The quotes are part of the text replaced, so the id is matched as a whole value; for
            // i = 12 the unit gets "u-12".
            const QByteArray id = QByteArray("\"u-") + QByteArray::number(i) + '"';
            units += QByteArray(i ? "," : "") + unitJson().replace("\"u-1\"", id);
        }
        const QByteArray body = listingJson({}, units);
        // Called outside outcomeOf, so a refusal ends the test here instead of turning into text
        // that could match the model's refusal.
        const auto read = readPropertyList(body);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0).blocks.size(), 2);
        QCOMPARE(byTheReader(body), byTheModel(body));
    }
};

VELMORA_TEST(TestPropertyListReader)
#include "tst_property_list_reader.moc"
