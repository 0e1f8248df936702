/*
 * Wraps a one-line or multi-line Qt editor in a painted box, and formats and checks its text by
 * the kind in the config. A user edit arrives as textChanged and goes through onUserEdit: the
 * formatters rewrite it, setEditorText puts the result back, then message, label and counter
 * follow and `changed` goes out. m_lastValue holds the last accepted text, with which the next
 * edit is compared, so code that writes the editor must keep it in step. m_settingText marks the
 * program's own writes, which would otherwise come back as user edits.
 */
#include "shared/widgets/app_text_field.h"

#include "shared/forms/basic_input_formatters.h"
#include "shared/forms/input_rules.h"
#include "shared/forms/turkish_currency_input_formatter.h"
#include "shared/forms/turkish_phone_input_formatter.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/field_decoration.h"
#include "shared/widgets/kit_animation.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/picker_field.h"
#include "shared/widgets/token_label.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kEmailMaxLength = 254;
constexpr int kSingleLineHeight = 56;
// Room above the outline for the floating label's upper half.
constexpr int kAppTextFieldLabelRoom = 8;
constexpr int kEditorPixelSize = FieldDecoration::kValuePixelSize;
const QString kAmountRequired = u"Tutar zorunludur"_s;

// The box paints the fill and outline, so the editors draw none of their own, focused or not.
const QString kEditorStyle =
    u"QLineEdit, QLineEdit:focus, QPlainTextEdit, QPlainTextEdit:focus "
    u"{ background: transparent; border: none; padding: 0px; margin: 0px; }"_s;

// The hints only suggest a keyboard to the input method; the formatters are what shape the text. A
// keyboard set in the config takes precedence over this choice.
Qt::InputMethodHints keyboardFor(AppInputKind kind)
{
    switch (kind) {
    case AppInputKind::Text:
        return Qt::ImhNone;
    case AppInputKind::Email:
        return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
    case AppInputKind::TurkishPhone:
        return Qt::ImhDialableCharactersOnly;
    case AppInputKind::Currency:
        return Qt::ImhFormattedNumbersOnly;
    }
    return Qt::ImhNone;
}

} // namespace

// The outlined box around the editor; it paints the decoration with the field's state.
class AppTextField::Box final : public QWidget {
public:
    explicit Box(AppTextField* field)
        : QWidget(field)
        , m_field(field)
    {
        setObjectName(u"appTextFieldBox"_s);
    }

protected:
    // Reads the field's state afresh on each paint, so a change of focus, error or label needs no
    // more than an update() of the box.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FieldDecorationState state;
        state.label = m_field->m_config.label;
        state.focused = m_field->editor()->hasFocus();
        state.hasError = m_field->m_error.has_value();
        state.enabled = m_field->isEnabled();
        state.floatProgress = m_field->m_float->currentValue().toReal();
        const QWidget* editor = m_field->editor();
        state.restingLabelX = editor->x();
        const int lineHeight = QFontMetrics(editor->font()).height();
        // The outline starts below the label room: a one-line box 64 high is outlined from 8 to
        // 64, and the resting label is centred at 36.
        const QRectF box = QRectF(rect()).adjusted(0, kAppTextFieldLabelRoom, 0, 0);
        state.restingLabelCentreY =
            m_field->m_multi ? editor->y() + 4 + lineHeight / 2.0 : box.center().y();
        FieldDecoration::paint(painter, this, box, state);
    }

    // A click beside the editor, on the padding for example, still starts typing.
    void mousePressEvent(QMouseEvent*) override { m_field->setFocusToEditor(); }

private:
    AppTextField* m_field;
};

AppTextField::AppTextField(AppTextFieldConfig config, QWidget* parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_float(new KitAnimation(this))
{
    setObjectName(u"appTextField"_s);
    // Only QLineEdit has a password echo mode, so hidden text forces the one-line editor whatever
    // maxLines says.
    if (m_config.obscureText)
        m_config.maxLines = 1;
    // Zero or a negative count becomes one line. From here the count decides which editor is made:
    // exactly one of m_line and m_multi is set, and the other stays null for the methods below to
    // test.
    m_config.maxLines = qMax(1, m_config.maxLines);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_box = new Box(this);
    auto* row = new QHBoxLayout(m_box);
    row->setSpacing(8);
    column->addWidget(m_box);

    QFont editorFont = FieldDecoration::valueFont(font());
    if (!m_config.prefixIcon.isEmpty()) {
        auto* icon = new MaterialIconView(m_config.prefixIcon, 22, TokenLabel::Role::Muted, m_box);
        icon->setObjectName(u"prefixIcon"_s);
        row->addWidget(icon);
    }
    m_prefixText = new TokenLabel(prefixTextFor(m_config.kind), TokenLabel::Role::Secondary,
                                  kEditorPixelSize, QFont::Normal, m_box);
    m_prefixText->setObjectName(u"prefixText"_s);
    row->addWidget(m_prefixText);

    QWidget* editor;
    if (m_config.maxLines > 1) {
        m_multi = new QPlainTextEdit(m_box);
        m_multi->setFrameShape(QFrame::NoFrame);
        m_multi->setFont(editorFont);
        m_multi->viewport()->setAutoFillBackground(false);
        // Tab moves on to the next field of the form instead of going into the text.
        m_multi->setTabChangesFocus(true);
        const int lines = m_config.maxLines;
        // Three lines with a line spacing of 20 give 3 * 20 + 10 = 70 pixels.
        m_multi->setFixedHeight(QFontMetrics(editorFont).lineSpacing() * lines + 10);
        m_multi->setReadOnly(m_config.readOnly);
        connect(m_multi, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_settingText)
                onUserEdit();
        });
        editor = m_multi;
        row->setContentsMargins(14, kAppTextFieldLabelRoom + 16, 12, 10);
        // As high as its lines: a form given more room (an error line shown under it) leaves
        // the box as it is.
        m_box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        m_line = new QLineEdit(m_box);
        m_line->setFont(editorFont);
        m_line->setFrame(false);
        if (m_config.obscureText)
            m_line->setEchoMode(QLineEdit::Password);
        m_line->setReadOnly(m_config.readOnly);
        // Every change but the program's own is the user's: typed, pasted, or set by assistive
        // technology (which replaces the text without a key press).
        connect(m_line, &QLineEdit::textChanged, this, [this] {
            if (!m_settingText)
                onUserEdit();
        });
        // Only the one-line editor submits; in the multi-line one Enter starts a new line.
        connect(m_line, &QLineEdit::returnPressed, this, [this] { emit submitted(text()); });
        editor = m_line;
        row->setContentsMargins(14, kAppTextFieldLabelRoom, 12, 0);
        m_box->setMinimumHeight(kAppTextFieldLabelRoom + kSingleLineHeight);
    }
    editor->setObjectName(u"appTextFieldEditor"_s);
    editor->setStyleSheet(kEditorStyle);
    editor->setInputMethodHints(m_config.keyboard.value_or(keyboardFor(m_config.kind)));
    editor->setAccessibleName(m_config.label.isEmpty() ? m_config.hint : m_config.label);
    // The editor, not this widget, gets the focus events, so the filter is how onFocusChanged
    // hears of them.
    editor->installEventFilter(this);
    // Giving the focus to the field passes it on to the editor.
    setFocusProxy(editor);
    row->addWidget(editor, 1);

    m_suffixText = new TokenLabel(suffixTextFor(m_config.kind), TokenLabel::Role::Secondary,
                                  kEditorPixelSize, QFont::Normal, m_box);
    m_suffixText->setObjectName(u"suffixText"_s);
    row->addWidget(m_suffixText);

    auto* below = new QHBoxLayout;
    below->setContentsMargins(14, 0, 14, 0);
    m_subText = new TokenLabel({}, TokenLabel::Role::Muted, 12, QFont::Normal, this);
    m_subText->setObjectName(u"appTextFieldSubText"_s);
    m_subText->setWordWrap(true);
    below->addWidget(m_subText, 1);
    m_counter = new TokenLabel({}, TokenLabel::Role::Muted, 12, QFont::Normal, this);
    m_counter->setObjectName(u"appTextFieldCounter"_s);
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignTop);
    below->addWidget(m_counter, 0, Qt::AlignTop);
    column->addLayout(below);

    m_float->setDuration(150);
    m_float->setEasingCurve(QEasingCurve::OutCubic);
    // updateDecoration compares its target with the end value, so the animation needs one before
    // the first call below.
    m_float->setStartValue(0.0);
    m_float->setEndValue(0.0);
    connect(m_float, &QVariantAnimation::valueChanged, m_box, [this] { m_box->update(); });

    // Needs the editor in place, as the choice of formatters depends on m_line. The calls after it
    // bring the labels to their first state; no rule is checked yet, so an empty required field
    // starts without an error.
    buildFormatters();
    showError(std::nullopt);
    updateDecoration();
    updateCounter();
}

AppTextField::~AppTextField() = default;

namespace {

// Searches nested layouts depth first for the box layout that holds the widget directly. Items
// that are plain widgets or spacers have no layout and end the search at the null test; a widget
// held by a grid or a form gives null.
QBoxLayout* appTextFieldRowOf(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        if (auto* found = appTextFieldRowOf(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

} // namespace

void AppTextField::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The message under this field makes its row taller. A box layout centres the fields of fixed
    // height beside it (drop-downs, days, times), which would then stand lower than this field's
    // box.
    QBoxLayout* row = parentWidget() ? appTextFieldRowOf(parentWidget()->layout(), this) : nullptr;
    if (!row)
        return;
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem* item = row->itemAt(i);
        QWidget* sibling = item->widget();
        const bool fixedField =
            qobject_cast<AppDropdownFormField*>(sibling) || qobject_cast<PickerField*>(sibling);
        // A vertical alignment the form has set itself is kept. This also makes later shows
        // harmless, as a sibling already moved to the top is skipped.
        if (!fixedField || (item->alignment() & Qt::AlignVertical_Mask))
            continue;
        // Adding to the present alignment keeps its horizontal part; with none set, the sibling
        // still fills its width.
        row->setAlignment(sibling, item->alignment() | Qt::AlignTop);
    }
}

// Shown beside the editor only: text() does not include the prefix, nor the suffix below.
QString AppTextField::prefixTextFor(AppInputKind kind)
{
    return kind == AppInputKind::TurkishPhone ? u"+90 "_s : QString();
}

QString AppTextField::suffixTextFor(AppInputKind kind)
{
    return kind == AppInputKind::Currency ? u"₺"_s : QString();
}

// The order matters, since each formatter gets what the one before it returned: first the kind's
// own, then those of the config, and the length limit last, so that it counts the text as it will
// stand in the field.
void AppTextField::buildFormatters()
{
    // A one-line field keeps a pasted text on one line, before the kind reads it.
    if (m_line)
        m_formatters.append(std::make_shared<OneLineFormatter>());
    switch (m_config.kind) {
    case AppInputKind::Text:
        break;
    case AppInputKind::Email:
        m_formatters.append(std::make_shared<WhitespaceDenyingFormatter>());
        m_formatters.append(std::make_shared<LengthLimitingFormatter>(kEmailMaxLength));
        break;
    case AppInputKind::TurkishPhone:
        m_formatters.append(std::make_shared<TurkishPhoneInputFormatter>());
        break;
    case AppInputKind::Currency:
        m_formatters.append(std::make_shared<TurkishCurrencyInputFormatter>(12));
        break;
    }
    m_formatters.append(m_config.inputFormatters);
    if (m_config.maxLength)
        m_formatters.append(std::make_shared<LengthLimitingFormatter>(*m_config.maxLength));
}

QWidget* AppTextField::editor() const
{
    return m_line ? static_cast<QWidget*>(m_line) : static_cast<QWidget*>(m_multi);
}

void AppTextField::setFocusToEditor()
{
    editor()->setFocus(Qt::MouseFocusReason);
}

QString AppTextField::editorText() const
{
    return m_line ? m_line->text() : m_multi->toPlainText();
}

qsizetype AppTextField::editorCursor() const
{
    return m_line ? m_line->cursorPosition() : m_multi->textCursor().position();
}

// Writes text and cursor without setting off onUserEdit. An equal text is not set again, because
// that would clear the editor's undo history on every key press.
void AppTextField::setEditorText(const QString& text, qsizetype cursor)
{
    m_settingText = true;
    if (m_line) {
        if (m_line->text() != text)
            m_line->setText(text);
        m_line->setCursorPosition(int(cursor));
    } else {
        if (m_multi->toPlainText() != text)
            m_multi->setPlainText(text);
        QTextCursor position = m_multi->textCursor();
        // QTextCursor does not accept a position past the end, so a cursor of 5 in "abc" becomes
        // 3.
        position.setPosition(int(qMin<qsizetype>(cursor, text.size())));
        m_multi->setTextCursor(position);
    }
    m_settingText = false;
}

QString AppTextField::text() const
{
    return editorText();
}

// The text bypasses the formatters, but m_lastValue must follow it, or the next key press would be
// compared with the old text and could pass for a paste.
void AppTextField::setText(const QString& text)
{
    setEditorText(text, text.size());
    m_lastValue = TextEditValue::atEnd(text);
    // A value filled in before the user has touched the field brings up no error.
    if (m_interacted && m_config.kind != AppInputKind::Text)
        showError(validationMessage());
    updateDecoration();
    updateCounter();
}

void AppTextField::setLabel(const QString& label)
{
    m_config.label = label;
    editor()->setAccessibleName(label.isEmpty() ? m_config.hint : label);
    m_box->update();
}

void AppTextField::setHint(const QString& hint)
{
    m_config.hint = hint;
    // The hint serves as the accessible name only while there is no label.
    if (m_config.label.isEmpty())
        editor()->setAccessibleName(hint);
    updateDecoration();
}

void AppTextField::setRequired(bool required)
{
    m_config.required = required;
    if (m_error)
        showError(validationMessage()); // a shown message follows the new rule
}

void AppTextField::setHelpText(const QString& help)
{
    m_config.help = help;
    // Passing the current error on keeps it in view; the new help shows only when there is none.
    showError(m_error);
}

void AppTextField::setReadOnly(bool readOnly)
{
    m_config.readOnly = readOnly;
    if (m_line)
        m_line->setReadOnly(readOnly);
    else
        m_multi->setReadOnly(readOnly);
}

// Deletes the widget set before, so null just empties the place. The layout gives the new one to
// the box, after the suffix text.
void AppTextField::setSuffixWidget(QWidget* widget)
{
    delete m_suffixWidget;
    m_suffixWidget = widget;
    if (widget)
        static_cast<QHBoxLayout*>(m_box->layout())->addWidget(widget);
}

namespace {

// How many characters an edit from `before` to `after` put in at once: what lies between the
// two texts' common start and common end. A key adds one; a paste or a drop adds its text.
qsizetype charactersPutIn(QStringView before, QStringView after)
{
    // The two counts together never exceed the shorter text, so repeated characters are not
    // counted twice: from "aa" to "aaa" the start takes 2, the end 0, and the result is 1. From
    // "12" to "1.502" it is 5 - 1 - 1 = 3.
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before.at(start) == after.at(start))
        ++start;
    qsizetype end = 0;
    while (end < shorter - start
           && before.at(before.size() - 1 - end) == after.at(after.size() - 1 - end))
        ++end;
    return after.size() - start - end;
}

} // namespace

// Runs after the editor has already changed, so the new text is read from it while m_lastValue
// still holds the old one.
void AppTextField::onUserEdit()
{
    TextEditValue value{editorText(), editorCursor()};
    const bool putInAtOnce = charactersPutIn(m_lastValue.text, value.text) > 1;
    for (const auto& formatter : std::as_const(m_formatters)) {
        // Only text put in at once can be refused; a single typed character or a deletion goes
        // straight to formatting. Each formatter judges the text as the ones before it left it,
        // and a refusal drops the whole edit.
        if (putInAtOnce) {
            if (const std::optional<QString> refusal = formatter->refusalOf(value)) {
                refuseEdit(*refusal);
                return;
            }
        }
        value = formatter->formatEditUpdate(m_lastValue, value);
    }
    // Has to come before the check, the label and the counter, which all read the text back from
    // the editor.
    setEditorText(value.text, value.cursor);
    // Taken before m_lastValue is overwritten. A key whose character the formatters remove leaves
    // the text equal, and `changed` is not sent.
    const bool textChanged = value.text != m_lastValue.text;
    m_lastValue = value;
    m_interacted = true;
    if (m_config.kind != AppInputKind::Text)
        showError(validationMessage());
    updateDecoration();
    updateCounter();
    if (textChanged)
        emit changed(value.text);
}

void AppTextField::refuseEdit(const QString& message)
{
    // The text stays as it was, the cursor where the refused text went in, and the field says
    // why; the next edit checks the field again.
    const QString current = editorText();
    // The common start of both texts gives the place: with "12" accepted and "1abc2" in the editor
    // it stops at 1, so "12" comes back with the cursor after the 1.
    qsizetype at = 0;
    while (at < qMin(current.size(), m_lastValue.text.size())
           && current.at(at) == m_lastValue.text.at(at))
        ++at;
    setEditorText(m_lastValue.text, at);
    m_interacted = true;
    showError(message);
    updateDecoration();
    updateCounter();
}

// The focus has already moved when this is called, so updateDecoration sees the new state.
void AppTextField::onFocusChanged(bool focused, Qt::FocusReason reason)
{
    updateDecoration();
    // A popup such as the editor's context menu takes the focus only for a while, so the amount is
    // not rewritten under it.
    if (focused || m_config.kind != AppInputKind::Currency || reason == Qt::PopupFocusReason)
        return;
    // Leaving an amount: show it the way it will be read ("1.234,50"), or empty it.
    const QString current = editorText();
    const QString normalized = InputRules::normalizeCurrencyText(current);
    // An amount already in its final form is left alone, and no `changed` is sent.
    if (normalized == current)
        return;
    setEditorText(normalized, normalized.size());
    m_lastValue = TextEditValue::atEnd(normalized);
    if (m_interacted)
        showError(validationMessage());
    updateDecoration();
    emit changed(normalized);
}

// Only works out the message and shows nothing. The kind's rule comes first and the validator runs
// only if that passes. Plain text has no rule here, so `required` does not affect it and an empty
// text is for the validator to refuse.
std::optional<QString> AppTextField::validationMessage() const
{
    const QString value = editorText();
    std::optional<QString> message;
    switch (m_config.kind) {
    case AppInputKind::Text:
        break;
    case AppInputKind::Email:
        message = InputRules::validateEmail(value, m_config.required);
        break;
    case AppInputKind::TurkishPhone:
        message = InputRules::validateTurkishPhone(value, m_config.required);
        break;
    case AppInputKind::Currency:
        // The limit is checked first, so its message wins; the required message is for a text
        // within the limit that does not parse as an amount.
        message = InputRules::validateCurrencyLimit(value);
        if (!message && m_config.required && !InputRules::tryParseCurrency(value))
            message = kAmountRequired;
        break;
    }
    if (message)
        return message;
    return m_config.validator ? m_config.validator(value) : std::nullopt;
}

// For plain text this is the usual way to an error: a later accepted edit does not check again, so
// the message stays until the next call.
std::optional<QString> AppTextField::validate()
{
    const auto message = validationMessage();
    showError(message);
    return message;
}

// Error and help share one line, and the error takes it over while there is one. An error with an
// empty message hides the line, yet m_error is set and the box is still painted as wrong.
void AppTextField::showError(const std::optional<QString>& message)
{
    m_error = message;
    const QString shown = message.value_or(m_config.help);
    m_subText->setText(shown);
    m_subText->setRole(message ? TokenLabel::Role::Error : TokenLabel::Role::Muted);
    m_subText->setVisible(!shown.isEmpty());
    editor()->setAccessibleDescription(shown);
    m_box->update();
}

bool AppTextField::labelFloats() const
{
    return editor()->hasFocus() || !editorText().isEmpty();
}

void AppTextField::updateDecoration()
{
    // A field without a label has nothing in the way, so its affixes and hint show at once, though
    // the animation target below stays 0.
    const bool floats = labelFloats() || m_config.label.isEmpty();
    // The affix texts and the hint appear with the floating label, as the label takes their
    // place while it rests.
    m_prefixText->setVisible(!m_prefixText->text().isEmpty() && floats);
    m_suffixText->setVisible(!m_suffixText->text().isEmpty() && floats);
    const QString placeholder = floats ? m_config.hint : QString();
    if (m_line)
        m_line->setPlaceholderText(placeholder);
    else
        m_multi->setPlaceholderText(placeholder);
    const qreal target = (floats && !m_config.label.isEmpty()) ? 1.0 : 0.0;
    // Compares with the end value, not the current one, so a call during a running animation does
    // not restart it. The 1 is added because qFuzzyCompare does not work against zero.
    if (!qFuzzyCompare(m_float->endValue().toReal() + 1, target + 1)) {
        m_float->stop();
        // Starting from the current value avoids a jump: a label at 0.4 on its way up that must
        // turn back runs from 0.4 to 0.
        m_float->setStartValue(m_float->currentValue().toReal());
        m_float->setEndValue(target);
        // A hidden field goes straight to the end, so a form opened with values shows its labels
        // already floating.
        if (isVisible())
            m_float->start();
        else
            m_float->setCurrentTime(m_float->duration());
    }
    m_box->update();
}

// Counts UTF-16 units, so an emoji can count as two. A text from setText is not cut and may show
// as "120/100".
void AppTextField::updateCounter()
{
    m_counter->setVisible(m_config.maxLength.has_value());
    if (m_config.maxLength)
        m_counter->setText(u"%1/%2"_s.arg(editorText().size()).arg(*m_config.maxLength));
}

// Only listens: the event goes on to the editor, which needs it for its cursor and selection.
bool AppTextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor()) {
        if (event->type() == QEvent::FocusIn)
            onFocusChanged(true, static_cast<QFocusEvent*>(event)->reason());
        else if (event->type() == QEvent::FocusOut)
            onFocusChanged(false, static_cast<QFocusEvent*>(event)->reason());
    }
    return QWidget::eventFilter(watched, event);
}

void AppTextField::changeEvent(QEvent* event)
{
    // The box paints with the field's colours and enabled state, so it is repainted when either
    // changes.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        m_box->update();
    QWidget::changeEvent(event);
}

} // namespace velmora

#include "moc_app_text_field.cpp"
