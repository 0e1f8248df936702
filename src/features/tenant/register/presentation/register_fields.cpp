/*
 * Builds the text field that the register's forms use for counts. The formatters restrict what can
 * be typed, while the validator judges the value as a whole, so an entry such as 0 passes the
 * formatters and is left for validatePositiveCount to refuse.
 */
#include "features/tenant/register/presentation/register_fields.h"

#include "features/tenant/register/domain/register_form_rules.h"
#include "shared/forms/basic_input_formatters.h"
#include "shared/widgets/app_text_field.h"

namespace velmora {

namespace {

// One list for every count field, made on first use.
const QList<std::shared_ptr<const TextInputFormatter>>& countFormatters()
{
    // The fields share these formatter objects through pointers to const, so a formatter must not
    // hold state of one field.
    static const QList<std::shared_ptr<const TextInputFormatter>> formatters{
        std::make_shared<DigitsOnlyFormatter>(), std::make_shared<LengthLimitingFormatter>(4)};
    return formatters;
}

} // namespace

AppTextField* countField(const QString& label, const QString& hint, QWidget* parent)
{
    return new AppTextField({.label = label,
                             .hint = hint,
                             .prefixIcon = QStringLiteral("door_front"),
                             .keyboard = Qt::ImhDigitsOnly,
                             .validator = &register_rules::validatePositiveCount,
                             .inputFormatters = countFormatters()},
                            parent);
}

} // namespace velmora
