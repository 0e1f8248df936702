#pragma once

#include "features/tenant/communication/data/recipient_option_item.h"

#include <optional>
#include <QList>
#include <QString>

// The send tab's rules: the live preview of a message's placeholders, what a send refuses and
// how a recipient reads in the list. The texts sent keep their placeholders; the service fills
// them.
namespace velmora::communication_rules {

inline constexpr QStringView kSampleName = u"Ahmet Yılmaz";
inline constexpr QStringView kSampleEmail = u"ornek@site.com";
inline constexpr QStringView kSamplePhone = u"+90 532 111 22 33";

// The placeholders the message chips add, in their order.
const QStringList& placeholders();

// The subject with the recipient's name (or a sample), the site and the month filled in.
QString previewSubject(const QString& subject, const std::optional<RecipientOptionItem>& recipient);
// The message with name, e-mail, phone, site, amount, month and due day filled in; the total
// debt stays as written, and a placeholder with spaces inside its braces is not one.
QString previewMessage(const QString& message, const std::optional<RecipientOptionItem>& recipient);

// What the form holds when "Mesajı Gönder" is pressed.
struct SendForm {
    QString channel;
    QString audience;
    bool hasRecipient = false;
    QString manualContact;
    QString message;
    QString subject;
};
// The first rule the form breaks, or none.
std::optional<QString> sendRefusal(const SendForm& form);

// "Name (address)" on e-mail, "Name (phone)" elsewhere, with "E-posta yok" / "Telefon yok".
QString recipientLabel(const RecipientOptionItem& recipient, const QString& channel);

// The notification catalogue's break points: from `fromWidth` pixels on, `columns` cards a row
// (3 from 1180, 2 from 720, else 1).
struct CatalogColumnStep {
    int fromWidth;
    int columns;
};
QList<CatalogColumnStep> catalogColumnSteps();
// Cards a row of the notification catalogue at `width`.
int catalogColumns(int width);

} // namespace velmora::communication_rules
