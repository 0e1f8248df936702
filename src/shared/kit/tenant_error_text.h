#pragma once

#include <optional>
#include <QWidget>

class QHBoxLayout;

namespace velmora {

class TokenLabel;

// The error line of a page: nothing at all (no size, no space) without a message; with one, the
// error-outline icon and the message in the theme's error colour, wrapping, with 12 pixels above
// and below. Assistive technology reads it as an alert and announces each new message.
class TenantErrorText final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantErrorText)

public:
    static constexpr int kVerticalSpace = 12;
    static constexpr int kIconSize = 18;
    static constexpr int kIconGap = 8;
    // How wide a centred message may stand on one line before it wraps.
    static constexpr int kCentredLineWidth = 480;

    explicit TenantErrorText(const std::optional<QString>& message = std::nullopt,
                             QWidget* parent = nullptr);

    std::optional<QString> message() const { return m_message; }
    // The icon and the message centred in the line, the message's lines too (a page body that is
    // only the error), instead of from the start.
    void setCentred(bool centred);
    // None (or an empty text) removes the line.
    void setMessage(const std::optional<QString>& message);
    void clear() { setMessage(std::nullopt); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void fitCentredMessage();
    std::optional<QString> m_message;
    TokenLabel* m_text;
    QHBoxLayout* m_row;
    bool m_centred = false;
};

} // namespace velmora
