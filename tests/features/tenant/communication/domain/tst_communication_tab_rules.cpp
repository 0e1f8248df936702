/*
 * Checks the rules that turn wire values into what the other communication tabs display: the badge
 * and retry right of a delivery, the summary line of an automation, the choices offered for a new
 * one, and the card of a channel. The inputs are the service's own codes, such as SENT or
 * WHATSAPP, and the outputs are Turkish texts, colours and icon names. Several rows pass a code
 * the rules do not know, to fix what is shown for it.
 */
#include "features/tenant/communication/domain/communication_tab_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::communication_rules;
using namespace Qt::StringLiterals;

class TestCommunicationTabRules : public QObject {
    Q_OBJECT

private slots:
    void deliveryBadge_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        // The colour is compared as a raw number, so the alpha byte counts as well: the leading FF
        // in each value means fully opaque.
        QTest::addColumn<quint32>("pill"); // ARGB
        QTest::addColumn<bool>("retry");
        const quint32 positive = 0xFF1B873F;
        const quint32 warning = 0xFFFF6F00;
        const quint32 danger = 0xFFB71C1C;
        QTest::newRow("sent") << u"SENT"_s << u"Gönderildi"_s << positive << false;
        QTest::newRow("delivered") << u"DELIVERED"_s << u"İletildi"_s << positive << false;
        // Three different statuses share one label and one colour, so the badge alone does not
        // tell queued, processing and pending apart.
        QTest::newRow("queued") << u"QUEUED"_s << u"Kuyrukta"_s << warning << false;
        QTest::newRow("processing") << u"PROCESSING"_s << u"Kuyrukta"_s << warning << false;
        QTest::newRow("pending") << u"PENDING"_s << u"Kuyrukta"_s << warning << false;
        // Of the statuses listed here this is the one that may be sent again.
        QTest::newRow("failed") << u"FAILED"_s << u"Başarısız"_s << danger << true;
        // An unknown status looks exactly like a failed one but offers no retry. The retry right
        // therefore cannot be derived from the label or the colour.
        QTest::newRow("unknown") << u"XYZ"_s << u"Başarısız"_s << danger << false;
        // Statuses are matched by exact case, so "sent" falls through to the unknown case.
        QTest::newRow("lower case is not sent") << u"sent"_s << u"Başarısız"_s << danger << false;
        QTest::newRow("empty") << QString() << u"Başarısız"_s << danger << false;
    }
    void deliveryBadge()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(quint32, pill);
        QFETCH(bool, retry);
        const DeliveryStatusBadge badge = deliveryStatusBadge(status);
        QCOMPARE(badge.label, label);
        QCOMPARE(badge.pillArgb, pill);
        // The retry right is asked for with the status itself, as a separate rule next to the
        // badge.
        QCOMPARE(canRetryDelivery(status), retry);
    }

    void automationSummary_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<std::optional<QString>>("templateName");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("summary");
        QTest::newRow("known trigger")
            << u"DUES_DUE_SOON"_s << std::optional<QString>(u"Son gün"_s) << u"10:00"_s
            << u"Aidat son ödeme tarihi yaklaştığında · Şablon: Son "
               u"gün · Saat: 10:00"_s;
        // A rule can outlive its template. The missing name is shown as a dash, and the line keeps
        // its three parts.
        QTest::newRow("template gone")
            << u"PAYMENT_RECEIVED"_s << std::optional<QString>() << u"10:00"_s
            << u"Ödeme yapıldığında (Makbuz) · Şablon: — · Saat: 10:00"_s;
        // A trigger without a label of its own is printed as its wire code, so the line never
        // starts with a blank.
        QTest::newRow("raw trigger") << u"UNIT_SOLD"_s << std::optional<QString>(u"Satış"_s)
                                     << u"18:00"_s << u"UNIT_SOLD · Şablon: Satış · Saat: 18:00"_s;
    }
    void automationSummary()
    {
        QFETCH(QString, trigger);
        QFETCH(std::optional<QString>, templateName);
        QFETCH(QString, time);
        QFETCH(QString, summary);
        const CommunicationAutomationItem rule{.id = u"a-1"_s,
                                               .name = u"Kural"_s,
                                               .triggerEvent = trigger,
                                               .channel = u"SMS"_s,
                                               .templateName = templateName,
                                               .scheduleTime = time,
                                               .isActive = true};
        // Qualified because the slot has the same name as the function and would hide it.
        QCOMPARE(communication_rules::automationSummary(rule), summary);
    }

    // Each list is flattened to strings and compared as a whole, which checks the number, the
    // order, the codes and the labels at once. Adding or moving a choice means changing the
    // expected list here.
    void choices_areTheSixTriggersFiveOffsetsAndFourTimes()
    {
        QStringList triggers;
        // Code and label are joined by "=", so a label attached to the wrong code fails even when
        // both texts are right.
        for (const WireLabel& entry : automationTriggers())
            triggers.append(entry.wire.toString() + u'=' + entry.label.toString());
        QCOMPARE(triggers, (QStringList{u"DUES_CREATED=Aidat oluşturulduğunda"_s,
                                        u"DUES_DUE_SOON=Aidat son ödeme tarihi yaklaştığında"_s,
                                        u"DUES_OVERDUE=Aidat geciktiğinde"_s,
                                        u"PAYMENT_RECEIVED=Ödeme yapıldığında (Makbuz)"_s,
                                        u"RESIDENT_ADDED=Yeni sakin/kiracı eklendiğinde"_s,
                                        u"ANNOUNCEMENT_PUBLISHED=Yeni duyuru yayınlandığında"_s}));
        QStringList offsets;
        for (const AutomationOffset& offset : automationOffsets())
            offsets.append(QString::number(offset.days) + u'=' + offset.label.toString());
        // The sign gives the direction: -3 is three days before the due day, 0 the day itself and
        // 3 three days after it.
        QCOMPARE(offsets, (QStringList{u"-3=3 gün önce"_s, u"-1=1 gün önce"_s, u"0=Aynı gün"_s,
                                       u"1=1 gün sonra"_s, u"3=3 gün sonra"_s}));
        QStringList times;
        for (const QStringView time : automationTimes())
            times.append(time.toString());
        QCOMPARE(times, (QStringList{u"09:00"_s, u"10:00"_s, u"14:00"_s, u"18:00"_s}));
    }

    void channelCard_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<std::optional<QString>>("masked");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<std::optional<QString>>("button");
        using Text = std::optional<QString>;
        // E-mail gets no setup button even when it is configured, and the masked details take the
        // place of the general status text.
        QTest::newRow("e-mail") << u"EMAIL"_s << true << Text(u"Gönderen: a@b.c"_s)
                                << u"E-posta (Resend)"_s << u"mail_outline"_s
                                << u"Gönderen: a@b.c"_s << Text();
        QTest::newRow("whatsapp waiting")
            << u"WHATSAPP"_s << false << Text() << u"WhatsApp Business Platform"_s
            << u"chat_bubble_outline"_s << u"Kimlik doğrulama bekleniyor"_s
            << Text(u"WhatsApp Bağla"_s);
        // The masked details are present but empty here. They count as none, so the card falls
        // back to the general "ready" text instead of showing a blank line.
        QTest::newRow("whatsapp connected")
            << u"WHATSAPP"_s << true << Text(u""_s) << u"WhatsApp Business Platform"_s
            << u"chat_bubble_outline"_s << u"Sağlayıcı hazır"_s << Text(u"Numara/Hesap Değiştir"_s);
        // The button's text follows the configured flag: a connected channel offers to edit its
        // settings, a waiting one offers to connect a provider.
        QTest::newRow("sms connected")
            << u"SMS"_s << true << Text(u"Başlık: MARMARA"_s) << u"SMS Entegrasyonu"_s << u"sms"_s
            << u"Başlık: MARMARA"_s << Text(u"SMS Ayarlarını Düzenle"_s);
        QTest::newRow("sms waiting")
            << u"SMS"_s << false << Text() << u"SMS Entegrasyonu"_s << u"sms"_s
            << u"Kimlik doğrulama bekleniyor"_s << Text(u"SMS Sağlayıcı Bağla"_s);
        // A channel without a card of its own borrows the title and icon of SMS but not its
        // button.
        QTest::newRow("another channel") << u"APP"_s << true << Text() << u"SMS Entegrasyonu"_s
                                         << u"sms"_s << u"Sağlayıcı hazır"_s << Text();
    }
    void channelCard()
    {
        QFETCH(QString, channel);
        QFETCH(bool, configured);
        QFETCH(std::optional<QString>, masked);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(QString, detail);
        QFETCH(std::optional<QString>, button);
        // The title and icon need just the channel code, while the detail and button read the
        // whole item, so one item per row serves the last two checks.
        const ChannelSettingItem item{.channel = channel,
                                      .senderIdentity = std::nullopt,
                                      .isConfigured = configured,
                                      .maskedDetails = masked};
        QCOMPARE(channelSettingTitle(channel), title);
        QCOMPARE(channelIcon(channel), icon);
        QCOMPARE(channelSettingDetail(item), detail);
        QCOMPARE(channelSetupLabel(item), button);
    }
};

VELMORA_APPLESS_TEST(TestCommunicationTabRules)
#include "tst_communication_tab_rules.moc"
