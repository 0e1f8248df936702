/*
 * Pure functions for the send form: they fill placeholders for a preview, find the reason a form
 * can't be sent, label recipients and size the catalogue's card grid. The previews work on copies,
 * so the caller's text keeps its placeholders. Apart from one constant list nothing is stored
 * between calls.
 */
#include "features/tenant/communication/domain/communication_rules.h"

#include "shared/forms/input_rules.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora::communication_rules {

namespace {

QString communicationNameOf(const std::optional<RecipientOptionItem>& recipient)
{
    return recipient ? recipient->fullName : kSampleName.toString();
}

// An absent value and an empty one both give the sample, so the preview shows no gap where a
// recipient lacks an e-mail or phone.
QString communicationFilled(const std::optional<QString>& value, QStringView sample)
{
    return value && !value->isEmpty() ? *value : sample.toString();
}

} // namespace

const QStringList& placeholders()
{
    // Static because callers get a reference, which has to outlive the call; the list is built on
    // first use.
    static const QStringList all{u"{{kiraci.ad_soyad}}"_s,
                                 u"{{site.ad}}"_s,
                                 u"{{aidat.tutar}}"_s,
                                 u"{{aidat.ay}}"_s,
                                 u"{{aidat.son_odeme_tarihi}}"_s,
                                 u"{{borc.toplam}}"_s};
    return all;
}

// Fills three placeholders only: "{{aidat.tutar}}" in a subject stays as written, although
// previewMessage() replaces it.
QString previewSubject(const QString& subject, const std::optional<RecipientOptionItem>& recipient)
{
    QString shown = subject;
    shown.replace(u"{{kiraci.ad_soyad}}"_s, communicationNameOf(recipient));
    shown.replace(u"{{site.ad}}"_s, u"Yönetim"_s);
    shown.replace(u"{{aidat.ay}}"_s, u"Ekim 2026"_s);
    return shown;
}

QString previewMessage(const QString& message, const std::optional<RecipientOptionItem>& recipient)
{
    QString shown = message;
    shown.replace(u"{{kiraci.ad_soyad}}"_s, communicationNameOf(recipient));
    shown.replace(u"{{kiraci.email}}"_s,
                  communicationFilled(recipient ? recipient->email : std::nullopt, kSampleEmail));
    shown.replace(u"{{kiraci.telefon}}"_s,
                  communicationFilled(recipient ? recipient->phone : std::nullopt, kSamplePhone));
    shown.replace(u"{{site.ad}}"_s, u"Yönetim"_s);
    shown.replace(u"{{aidat.tutar}}"_s, u"1.250,00"_s);
    shown.replace(u"{{aidat.ay}}"_s, u"Ekim 2026"_s);
    shown.replace(u"{{aidat.son_odeme_tarihi}}"_s, u"15.10.2026"_s);
    return shown;
}

// The order of the checks decides which text the user sees when several rules are broken:
// recipient first, then message, then title. An app send to any audience but SELECTED_PEOPLE
// passes without a recipient.
std::optional<QString> sendRefusal(const SendForm& form)
{
    const bool app = form.channel == u"APP";
    if (app && form.audience == u"SELECTED_PEOPLE" && !form.hasRecipient)
        return u"Lütfen panel hesabı olan bir kişi seçin"_s;
    // Outside the app one of the two is enough, a picked recipient or a typed contact.
    if (!app && !form.hasRecipient && InputRules::isBlank(form.manualContact))
        return u"Lütfen bir alıcı seçin veya iletişim bilgisi girin"_s;
    if (InputRules::isBlank(form.message))
        return u"Mesaj metni boş olamaz"_s;
    // Only app notifications need a title; one of two characters is refused, one of three passes.
    if (app && InputRules::trimmedLength(form.subject) < 3)
        return u"Bildirim başlığı en az 3 karakter olmalıdır"_s;
    return std::nullopt;
}

QString recipientLabel(const RecipientOptionItem& recipient, const QString& channel)
{
    const QString contact = channel == u"EMAIL" ? recipient.email.value_or(u"E-posta yok"_s)
                                                : recipient.phone.value_or(u"Telefon yok"_s);
    return recipient.fullName + u" (" + contact + u')';
}

QList<CatalogColumnStep> catalogColumnSteps()
{
    return {{720, 2}, {1180, 3}};
}

int catalogColumns(int width)
{
    int columns = 1;
    // The last step reached wins, so the steps must stay in ascending width. At 1200 the loop sets
    // 2, then 3; at 719 no step applies and 1 remains.
    for (const CatalogColumnStep& step : catalogColumnSteps()) {
        if (width >= step.fromWidth)
            columns = step.columns;
    }
    return columns;
}

} // namespace velmora::communication_rules
