#pragma once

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
};

} // namespace velmora
