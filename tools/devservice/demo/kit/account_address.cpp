#include "demo/kit/account_address.h"

namespace devservice::account_address {

QString normalForm(const QString& email)
{
    // Folding may leave a sequence that is no longer in normal form, so the form is taken again;
    // white space is trimmed last, since compatibility forms of it become plain spaces.
    return email.normalized(QString::NormalizationForm_KC)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_KC)
        .trimmed();
}

bool sameAddress(const QString& a, const QString& b)
{
    return normalForm(a) == normalForm(b);
}

} // namespace devservice::account_address
