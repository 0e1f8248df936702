#pragma once

#include "shared/forms/text_input_formatter.h"

#include <functional>
#include <memory>
#include <optional>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace velmora {

class KitAnimation;
class TokenLabel;

// What a text field holds; each kind brings its keyboard, formatters, affix and own rule.
enum class AppInputKind { Text, Email, TurkishPhone, Currency };

struct AppTextFieldConfig {
    AppInputKind kind = AppInputKind::Text;
    QString label = {};
    QString hint = {};
    QString help = {};
    QString prefixIcon = {}; // a Material icon name
    bool obscureText = false;
    int maxLines = 1;
    bool required = false;
    bool readOnly = false;
    std::optional<int> maxLength = {};
    // None: the kind's own keyboard.
    std::optional<Qt::InputMethodHints> keyboard = {};
    // Called after the kind's own rule passes.
    std::function<std::optional<QString>(const QString&)> validator = {};
    // Applied after the kind's own formatters.
    QList<std::shared_ptr<const TextInputFormatter>> inputFormatters = {};
};

// The shared text field: a filled, outlined input with a floating label, the kind's prefix or
// suffix text, help or error text below and, with a maximum length, a counter. E-mail, phone and
// currency fields check themselves on every user edit; plain text fields when the form calls
// validate(). A currency field normalises its amount ("1.234,50") when it loses the focus, and
// refuses a pasted text that is not an amount as written, saying so under the field. A one-line
// field takes a pasted text with line breaks as one line.
class AppTextField final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppTextField)

public:
    explicit AppTextField(AppTextFieldConfig config = {}, QWidget* parent = nullptr);
    ~AppTextField() override;

    AppInputKind kind() const { return m_config.kind; }
    QString text() const;
    // Replaces the text as the program's own change: no formatting, no `changed`.
    void setText(const QString& text);

    void setLabel(const QString& label);
    void setHint(const QString& hint);
    void setHelpText(const QString& help);
    // Whether an e-mail, phone or currency field refuses an empty text.
    void setRequired(bool required);
    void setReadOnly(bool readOnly);
    // A control at the end of the field (a visibility toggle, a clear button); owned by the field.
    void setSuffixWidget(QWidget* widget);

    // The message the field's rules give for its current text, or none.
    std::optional<QString> validationMessage() const;
    // Checks the text as the surrounding form does on submit and shows the message.
    std::optional<QString> validate();
    // The message shown under the field, if any.
    std::optional<QString> errorText() const { return m_error; }

    QWidget* editor() const;
    void setFocusToEditor();

    static QString prefixTextFor(AppInputKind kind);
    static QString suffixTextFor(AppInputKind kind);

signals:
    // The text after a user edit, or after the currency field normalised it on leaving.
    void changed(const QString& text);
    void submitted(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Box;

    void buildFormatters();
    void onUserEdit();
    void refuseEdit(const QString& message);
    void onFocusChanged(bool focused, Qt::FocusReason reason);
    void showError(const std::optional<QString>& message);
    void updateDecoration();
    void updateCounter();
    QString editorText() const;
    void setEditorText(const QString& text, qsizetype cursor);
    qsizetype editorCursor() const;
    bool labelFloats() const;

    AppTextFieldConfig m_config;
    QList<std::shared_ptr<const TextInputFormatter>> m_formatters;
    Box* m_box;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multi = nullptr;
    TokenLabel* m_prefixText;
    TokenLabel* m_suffixText;
    TokenLabel* m_subText;
    TokenLabel* m_counter;
    QWidget* m_suffixWidget = nullptr;
    KitAnimation* m_float;
    TextEditValue m_lastValue;
    std::optional<QString> m_error;
    bool m_interacted = false;
    bool m_settingText = false;
};

} // namespace velmora
