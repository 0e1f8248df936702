#include "features/super_admin/tenants/domain/temporary_password_generator.h"
#include "test_registry.h"

#include <memory>
#include <QList>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// Bytes handed out in order; the test fails when the generator asks for more.
TemporaryPasswordGenerator::ByteSource passwordBytes(QList<int> bytes)
{
    auto queue = std::make_shared<QList<int>>(std::move(bytes));
    return [queue]() -> quint8 {
        if (queue->isEmpty()) {
            QTest::qFail("the generator asked for more bytes than given", __FILE__, __LINE__);
            return 0;
        }
        return quint8(queue->takeFirst());
    };
}

} // namespace

// The temporary password: every pick unbiased by rejection, one of each class, only the allowed
// characters, and positions that favour no character.
class TestTemporaryPasswordGenerator : public QObject {
    Q_OBJECT

private slots:
    void pick_rejectsTheIncompleteLastRound_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<int>("index");
        // 250 mod 24 = 10 and 250 - 10 + 24 = 264 > 256: drawn again.
        QTest::newRow("24 capitals: 250 then 3") << 24 << QList<int>{250, 3} << 3;
        QTest::newRow("24 capitals: 239 kept") << 24 << QList<int>{239} << 23;
        QTest::newRow("24 capitals: 240 rejected") << 24 << QList<int>{240, 255, 30} << 6;
        QTest::newRow("a power of two keeps every byte") << 64 << QList<int>{255} << 63;
        QTest::newRow("63 of the full set: 252 rejected") << 63 << QList<int>{252, 251} << 62;
        QTest::newRow("one choice") << 1 << QList<int>{200} << 0;
    }
    void pick_rejectsTheIncompleteLastRound()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, bytes);
        QFETCH(int, index);
        const TemporaryPasswordGenerator generator(passwordBytes(bytes));
        QCOMPARE(generator.pick(n), index);
    }

    void pickFromCapitals_givenBytes250And3_isD()
    {
        const TemporaryPasswordGenerator generator(passwordBytes({250, 3}));
        QCOMPARE(generator.pickFrom(TemporaryPasswordGenerator::kUpper), u'D');
    }

    void realDraws_holdEveryClass_onlyAllowedCharacters_andNoFavouredPosition()
    {
        const TemporaryPasswordGenerator generator;
        const QString all = TemporaryPasswordGenerator::fullSet();
        QCOMPARE(all.size(), 63);
        constexpr int kDraws = 10000;
        // counts[position][character index]
        QList<QList<int>> counts(TemporaryPasswordGenerator::kLength, QList<int>(all.size(), 0));
        for (int draw = 0; draw < kDraws; ++draw) {
            const QString password = generator.generate();
            QCOMPARE(password.size(), TemporaryPasswordGenerator::kLength);
            bool upper = false, lower = false, digit = false, symbol = false;
            for (qsizetype i = 0; i < password.size(); ++i) {
                const QChar c = password.at(i);
                const qsizetype at = all.indexOf(c);
                QVERIFY2(at >= 0, qPrintable(password));
                ++counts[i][at];
                upper |= TemporaryPasswordGenerator::kUpper.contains(c);
                lower |= TemporaryPasswordGenerator::kLower.contains(c);
                digit |= TemporaryPasswordGenerator::kDigits.contains(c);
                symbol |= TemporaryPasswordGenerator::kSymbols.contains(c);
            }
            QVERIFY2(upper && lower && digit && symbol, qPrintable(password));
        }
        // Per position, the characters against the mix the rules give: a position holds the
        // forced class characters with probability 1/14 each (then uniform in their set) and the
        // full set otherwise. Chi-square with 62 degrees of freedom: 120 is far beyond p = 0.001
        // (about 103), so only a real bias fails.
        const QStringView sets[] = {
            TemporaryPasswordGenerator::kUpper, TemporaryPasswordGenerator::kLower,
            TemporaryPasswordGenerator::kDigits, TemporaryPasswordGenerator::kSymbols};
        for (int position = 0; position < TemporaryPasswordGenerator::kLength; ++position) {
            double chiSquare = 0;
            for (qsizetype c = 0; c < all.size(); ++c) {
                double p = (10.0 / 14.0) / 63.0;
                for (const QStringView set : sets) {
                    if (set.contains(all.at(c)))
                        p += (1.0 / 14.0) / double(set.size());
                }
                const double expected = p * kDraws;
                const double diff = counts[position][c] - expected;
                chiSquare += diff * diff / expected;
            }
            QVERIFY2(chiSquare < 120,
                     qPrintable(u"position %1: %2"_s.arg(position).arg(chiSquare)));
        }
    }
};

VELMORA_TEST(TestTemporaryPasswordGenerator)
#include "tst_temporary_password_generator.moc"
