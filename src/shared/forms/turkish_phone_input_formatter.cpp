/*
 * Regroups the phone field after an edit: the new text is reduced by InputRules::phoneDigits, cut
 * to ten characters and spaced; the old value is ignored.
 */
#include "shared/forms/turkish_phone_input_formatter.h"

#include "shared/forms/input_rules.h"

#include <QStringList>

namespace velmora {

QString TurkishPhoneInputFormatter::formatDigits(const QString& digits)
{
    const QString kept = digits.left(10);
    QStringList groups;
    if (!kept.isEmpty())
        groups.append(kept.left(3));
    // "5321234" becomes "532 123 4"; exactly three characters stay one group, with no trailing
    // space.
    if (kept.size() > 3)
        groups.append(kept.mid(3, 3));
    if (kept.size() > 6)
        groups.append(kept.mid(6));
    return groups.join(u' ');
}

TextEditValue TurkishPhoneInputFormatter::formatEditUpdate(const TextEditValue&,
                                                           const TextEditValue& newValue) const
{
    return TextEditValue::atEnd(formatDigits(InputRules::phoneDigits(newValue.text)));
}

} // namespace velmora
