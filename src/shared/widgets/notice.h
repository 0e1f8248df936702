#pragma once

#include <QFuture>
#include <QString>

class QWidget;

namespace velmora {

// A dialog that tells something and is closed by its one button ("Kota Uyarısı", a read-only
// record): icon, title, what it tells (a text, or a body of the caller's own) and the button.
struct Notice {
    // How the button looks: muted text for a plain "Kapat", accent text, or the brand's filled
    // button (with `buttonIcon`, if any) for what the person has to acknowledge.
    enum class Look { Muted, Accent, Filled };

    QString icon = {}; // a Material icon name
    QString title = {};
    QString subtitle = {};
    // Shown as typed, never read as markup; unused when `body` is given.
    QString text = {};
    // A body of the caller's own in place of the text (a record's detail); the dialog owns it.
    QWidget* body = nullptr;
    QString buttonText = QStringLiteral("Kapat");
    Look look = Look::Muted;
    QString buttonIcon = {};
    // The object names of the text and the button, which tests reach them by.
    QString textName = QStringLiteral("noticeText");
    QString buttonName = QStringLiteral("noticeButton");
    int maxWidth = 520;
    // The frame's close button ("Kapat") beside the notice's own.
    bool closeButton = false;
    // Whether Esc and a tap beside it close it too; a notice the person must read says no.
    bool dismissible = true;
};

// Shows `notice` over the window of `context` without blocking; the future finishes once it has
// closed, however it was left (or the window went away under it).
QFuture<void> showNotice(QWidget* context, const Notice& notice);

} // namespace velmora
