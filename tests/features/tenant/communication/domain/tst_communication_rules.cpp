/*
 * Checks the rules behind the message form as plain functions, with no widget and no service: how
 * the tokens in a text are filled for a preview, why a send is refused, how a recipient is
 * labelled per channel, and how many columns a width allows. Qt Test pairs each slot with the
 * `_data` slot of the same name and runs it once per row, with QFETCH reading the columns by name.
 * The expected texts are the Turkish ones shown to the user, so a change of wording has to be made
 * here as well.
 */
#include "features/tenant/communication/domain/communication_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::communication_rules;
using namespace Qt::StringLiterals;

namespace {

// Varies just the two contact fields, as the previews and labels depend on which of them is
// missing. The name stays fixed, so expected texts can spell it out.
RecipientOptionItem communicationRulesPerson(std::optional<QString> email,
                                             std::optional<QString> phone)
{
    // Designated initialisers must follow the declaration order of the struct; members left out
    // take their defaults.
    return {.id = u"pe-001"_s,
            .fullName = u"Mehmet Demir"_s,
            .email = std::move(email),
            .phone = std::move(phone),
            .hasPanelAccount = true};
}

} // namespace

class TestCommunicationRules : public QObject {
    Q_OBJECT

private slots:
    void preview_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("subject");
        // Message and subject fill different sets of tokens: the amount becomes 1.250,00 in the
        // message but stays as typed in the subject. The debt total is filled in neither, and `{{
        // site.ad }}` with inner spaces is no match, so both are left as typed.
        QTest::newRow("every token of the issue")
            << u"{{kiraci.ad_soyad}} {{aidat.tutar}} {{borc.toplam}} {{ site.ad }}"_s << true
            << u"Mehmet Demir 1.250,00 {{borc.toplam}} {{ site.ad }}"_s
            << u"Mehmet Demir {{aidat.tutar}} {{borc.toplam}} {{ site.ad }}"_s;
        QTest::newRow("sample name without a recipient")
            << u"Sayın {{kiraci.ad_soyad}}, {{site.ad}}"_s << false
            << u"Sayın Ahmet Yılmaz, Yönetim"_s << u"Sayın Ahmet Yılmaz, Yönetim"_s;
        // The month appears twice so that replacing just the first occurrence would fail. The due
        // day is filled in the message and left alone in the subject.
        QTest::newRow("every occurrence, month and due day")
            << u"{{aidat.ay}}/{{aidat.ay}} {{aidat.son_odeme_tarihi}}"_s << false
            << u"Ekim 2026/Ekim 2026 15.10.2026"_s
            << u"Ekim 2026/Ekim 2026 {{aidat.son_odeme_tarihi}}"_s;
        // The chosen person has no e-mail address, so the sample address stands in for it, while
        // the phone is the person's own. The fallback works field by field, not for the person as
        // a whole.
        QTest::newRow("contact of the recipient")
            << u"{{kiraci.email}} {{kiraci.telefon}}"_s << true << u"ornek@site.com +905339998877"_s
            << u"{{kiraci.email}} {{kiraci.telefon}}"_s;
        QTest::newRow("samples of the contact")
            << u"{{kiraci.email}} {{kiraci.telefon}}"_s << false
            << u"ornek@site.com +90 532 111 22 33"_s << u"{{kiraci.email}} {{kiraci.telefon}}"_s;
    }
    void preview()
    {
        QFETCH(QString, text);
        QFETCH(bool, chosen);
        QFETCH(QString, message);
        QFETCH(QString, subject);
        // The chosen person has a phone but no e-mail address.
        const auto recipient = chosen ? std::optional<RecipientOptionItem>(
                                   communicationRulesPerson(std::nullopt, u"+905339998877"_s))
                                      : std::nullopt;
        QCOMPARE(previewMessage(text, recipient), message);
        QCOMPARE(previewSubject(text, recipient), subject);
    }

    void sendRefusal_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("audience");
        QTest::addColumn<bool>("hasRecipient");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("refusal");
        const QString selected = u"SELECTED_PEOPLE"_s;
        // A typed contact does not count for the app channel with selected people. The message is
        // empty too, so the row also shows that the person is asked for before the text.
        QTest::newRow("app without a person")
            << u"APP"_s << selected << false << u"+90532"_s << u""_s << u""_s
            << u"Lütfen panel hesabı olan bir kişi seçin"_s;
        // A contact of two spaces counts as none, and the missing recipient is reported ahead of
        // the equally blank message.
        QTest::newRow("e-mail with nothing, before the empty message")
            << u"EMAIL"_s << selected << false << u"  "_s << u"  "_s << u""_s
            << u"Lütfen bir alıcı seçin veya iletişim bilgisi girin"_s;
        QTest::newRow("message of spaces") << u"SMS"_s << selected << false << u"+905321234567"_s
                                           << u"   "_s << u""_s << u"Mesaj metni boş olamaz"_s;
        // The title is measured without its outer spaces: " ab " has four characters but counts as
        // two, below the minimum of three. No person is needed, as the audience is all residents.
        QTest::newRow("app title ab only once a message is there")
            << u"APP"_s << u"ALL_RESIDENTS"_s << false << u""_s << u"Metin"_s << u" ab "_s
            << u"Bildirim başlığı en az 3 karakter olmalıdır"_s;
        // Ordinary trimming does not remove these characters, since Unicode does not class them as
        // spaces. A text made up of them looks empty and has to be refused as empty.
        QTest::newRow("message of zero-width spaces")
            << u"SMS"_s << selected << false << u"+905321234567"_s << u"\u200B\u2060\uFEFF"_s
            << u""_s << u"Mesaj metni boş olamaz"_s;
        QTest::newRow("contact of zero-width spaces")
            << u"SMS"_s << selected << false << u"\u200B\u200B"_s << u"Metin"_s << u""_s
            << u"Lütfen bir alıcı seçin veya iletişim bilgisi girin"_s;
        QTest::newRow("app title ab in invisible characters")
            << u"APP"_s << u"ALL_RESIDENTS"_s << false << u""_s << u"Metin"_s << u"\u200Bab\u200C"_s
            << u"Bildirim başlığı en az 3 karakter olmalıdır"_s;
        QTest::newRow("app title ab without a message")
            << u"APP"_s << u"ALL_RESIDENTS"_s << false << u""_s << u""_s << u"ab"_s
            << u"Mesaj metni boş olamaz"_s;
        // Three characters are just enough for a title. A null expected text stands for no
        // refusal.
        QTest::newRow("app to the staff") << u"APP"_s << u"TENANT_STAFF"_s << false << u""_s
                                          << u"Metin"_s << u"abc"_s << QString();
        QTest::newRow("e-mail with a chosen person")
            << u"EMAIL"_s << selected << true << u""_s << u"Metin"_s << u""_s << QString();
    }
    void sendRefusal()
    {
        QFETCH(QString, channel);
        QFETCH(QString, audience);
        QFETCH(bool, hasRecipient);
        QFETCH(QString, contact);
        QFETCH(QString, message);
        QFETCH(QString, subject);
        QFETCH(QString, refusal);
        // The qualified name is needed because the slot of the same name hides the free function.
        // The values are given by position and several neighbours are strings, so a swapped pair
        // would still compile.
        const auto refused = communication_rules::sendRefusal(
            {channel, audience, hasRecipient, contact, message, subject});
        // No refusal becomes a null string, which compares equal to the null string in the
        // accepted rows.
        QCOMPARE(refused.value_or(QString()), refusal);
    }

    void recipientLabel_namesTheChannelsContact_data()
    {
        // An empty address or phone: the person has none.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("label");
        const QString none;
        const QString email = u"m@d.test"_s;
        const QString phone = u"+905339998877"_s;
        QTest::newRow("e-mail without an address")
            << none << phone << u"EMAIL"_s << u"Mehmet Demir (E-posta yok)"_s;
        QTest::newRow("e-mail") << email << none << u"EMAIL"_s << u"Mehmet Demir (m@d.test)"_s;
        QTest::newRow("SMS") << none << phone << u"SMS"_s << u"Mehmet Demir (+905339998877)"_s;
        QTest::newRow("WhatsApp without a phone")
            << email << none << u"WHATSAPP"_s << u"Mehmet Demir (Telefon yok)"_s;
        QTest::newRow("app names the phone")
            << email << phone << u"APP"_s << u"Mehmet Demir (+905339998877)"_s;
        QTest::newRow("app without a phone")
            << email << none << u"APP"_s << u"Mehmet Demir (Telefon yok)"_s;
    }
    void recipientLabel_namesTheChannelsContact()
    {
        QFETCH(QString, email);
        QFETCH(QString, phone);
        QFETCH(QString, channel);
        QFETCH(QString, label);
        // Turns the empty cell of a row into a missing value, because the person holds optionals
        // and the rows hold plain strings.
        const auto given = [](const QString& text) {
            return text.isEmpty() ? std::nullopt : std::optional(text);
        };
        QCOMPARE(recipientLabel(communicationRulesPerson(given(email), given(phone)), channel),
                 label);
    }

    void catalogColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // The rows stand on both sides of each step: 719 to 720 goes from one column to two, and
        // 1179 to 1180 from two to three.
        QTest::newRow("719") << 719 << 1;
        QTest::newRow("720") << 720 << 2;
        QTest::newRow("1179") << 1179 << 2;
        QTest::newRow("1180") << 1180 << 3;
    }
    void catalogColumns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(communication_rules::catalogColumns(width), columns);
    }
};

VELMORA_APPLESS_TEST(TestCommunicationRules)
#include "tst_communication_rules.moc"
