#pragma once

#include <optional>
#include <QString>

namespace velmora {

// The text of a field with its (collapsed) cursor.
struct TextEditValue {
    QString text;
    qsizetype cursor = 0;

    static TextEditValue atEnd(QString text)
    {
        const qsizetype end = text.size();
        return {std::move(text), end};
    }
    friend bool operator==(const TextEditValue&, const TextEditValue&) = default;
};

// Shapes a field's text while it is typed: sees the value before and after the user's edit and
// returns what the field shows instead.
class TextInputFormatter {
public:
    virtual ~TextInputFormatter() = default;
    virtual TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                           const TextEditValue& newValue) const = 0;

    // Asked of a text put in at once (pasted, dropped, set by assistive technology) before it is
    // formatted: a formatter that would change it beyond reshaping refuses it whole with the
    // message the field shows, since what it would keep is not what the person meant. None: the
    // text is formatted as if typed.
    virtual std::optional<QString> refusalOf(const TextEditValue& /*newValue*/) const
    {
        return std::nullopt;
    }
};

} // namespace velmora
