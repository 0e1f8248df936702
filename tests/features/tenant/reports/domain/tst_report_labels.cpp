/*
 * Pins the texts and names that reports show to users: file sizes, status labels and tones,
 * download file names, the order key, and the list of report kinds. The functions under test are
 * called directly with plain values or a partly filled job, so no service, window or waiting is
 * involved. Most expectations sit in data tables, where a row names the rule or boundary it
 * protects.
 */
#include "features/tenant/reports/data/report_job_model.h"
#include "features/tenant/reports/domain/report_labels.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestReportLabels : public QObject {
    Q_OBJECT

private slots:
    void fileSize_inKilobytesBelowAMegabyte_andMegabytesWithOneDecimal_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // The unit is chosen from the byte count before rounding. 1,048,575 bytes are 1023.999 KB,
        // which rounds to 1024 KB and stays in kilobytes; one byte more switches to 1.0 MB.
        QTest::newRow("just below a megabyte") << qint64(1'048'575) << u"1024 KB"_s;
        QTest::newRow("one megabyte") << qint64(1'048'576) << u"1.0 MB"_s;
        // Whole kilobytes round half up: 1536 / 1024 is 1.5 and gives 2, while 511 / 1024 is just
        // under 0.5 and gives 0.
        QTest::newRow("a kilobyte and a half rounds up") << qint64(1'536) << u"2 KB"_s;
        QTest::newRow("just below half a kilobyte") << qint64(511) << u"0 KB"_s;
        QTest::newRow("nothing") << qint64(0) << u"0 KB"_s;
        // 1,310,720 / 1,048,576 is exactly 1.25, a true tie. Formatting that rounds ties to the
        // even digit would give 1.2, so this row fixes the half-up rule.
        QTest::newRow("1.25 MB rounds half up") << qint64(1'310'720) << u"1.3 MB"_s;
        QTest::newRow("large file") << qint64(52'428'800) << u"50.0 MB"_s;
    }
    void fileSize_inKilobytesBelowAMegabyte_andMegabytesWithOneDecimal()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(reportFileSizeText(bytes), text);
    }

    void statuses_haveTheirLabelsAndTones_othersShowAsTheyCame_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<StatusTone>("tone");
        QTest::newRow("pending") << u"PENDING"_s << u"Sırada"_s << StatusTone::warning;
        QTest::newRow("processing") << u"PROCESSING"_s << u"Hazırlanıyor"_s << StatusTone::warning;
        QTest::newRow("ready") << u"READY"_s << u"Hazır"_s << StatusTone::positive;
        QTest::newRow("failed") << u"FAILED"_s << u"Başarısız"_s << StatusTone::danger;
        // A status without a label of its own is shown as received and takes the warning tone, so
        // a new service status stays visible instead of turning blank.
        QTest::newRow("unknown") << u"EXPIRED"_s << u"EXPIRED"_s << StatusTone::warning;
    }
    void statuses_haveTheirLabelsAndTones_othersShowAsTheyCame()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(StatusTone, tone);
        QCOMPARE(reportStatusLabel(status), label);
        QCOMPARE(reportStatusTone(status), tone);
    }

    void fileName_isTheServicesWhenValid_elseTheFormatsFallback_data()
    {
        QTest::addColumn<QString>("format");
        // An optional keeps "no name sent" apart from "a blank name sent". Both end in the
        // fallback, but they reach it by different conditions.
        QTest::addColumn<std::optional<QString>>("original");
        QTest::addColumn<QString>("name");
        QTest::newRow("service name")
            << u"XLSX"_s << std::optional(u"finans-mart.xlsx"_s) << u"finans-mart.xlsx"_s;
        QTest::newRow("none, Excel") << u"XLSX"_s << std::optional<QString>() << u"rapor.xlsx"_s;
        QTest::newRow("none, PDF") << u"PDF"_s << std::optional<QString>() << u"rapor.pdf"_s;
        QTest::newRow("folder part")
            << u"PDF"_s << std::optional(u"../../etc/x.pdf"_s) << u"rapor.pdf"_s;
        // Has no slash, yet the colon alone disqualifies it, because C:r.xlsx names a place on a
        // drive in Windows.
        QTest::newRow("drive colon")
            << u"XLSX"_s << std::optional(u"C:r.xlsx"_s) << u"rapor.xlsx"_s;
        QTest::newRow("blank") << u"PDF"_s << std::optional(u"  "_s) << u"rapor.pdf"_s;
        QTest::newRow("dot dot") << u"PDF"_s << std::optional(u".."_s) << u"rapor.pdf"_s;
    }
    void fileName_isTheServicesWhenValid_elseTheFormatsFallback()
    {
        QFETCH(QString, format);
        QFETCH(std::optional<QString>, original);
        QFETCH(QString, name);
        // The name depends on the format and the original name, so the other fields keep their
        // defaults.
        ReportJobModel job;
        job.fileFormat = format;
        job.originalFilename = original;
        QCOMPARE(reportFileName(job), name);
    }

    void idempotencyKey_isReportAndTheMicroseconds()
    {
        const QDateTime instant = QDateTime::fromMSecsSinceEpoch(1'740'000'000'123, Qt::UTC);
        // The instant is 1,740,000,000,123 ms after the epoch; times 1000 that gives the
        // 1740000000123000 in the key.
        QCOMPARE(reportIdempotencyKey(instant), u"report-1740000000123000"_s);
    }

    void kinds_inTheOrderOfTheForm()
    {
        QStringList labels;
        // Collects the labels in list order, so the comparison below fails on a moved entry as
        // well as on a missing or renamed one.
        for (const WireLabel& kind : reportKindLabels())
            labels.append(kind.label.toString());
        QCOMPARE(labels, QStringList({u"Finans özeti"_s, u"Bağımsız bölüm borç durumu"_s,
                                      u"Bağımsız bölüm ekstresi"_s, u"Personel listesi"_s,
                                      u"Ofis giderleri"_s, u"Bordro dönemleri"_s}));
        QCOMPARE(reportFormatLabel(u"XLSX"), u"Excel"_s);
    }
};

VELMORA_GUILESS_TEST(TestReportLabels)
#include "tst_report_labels.moc"
