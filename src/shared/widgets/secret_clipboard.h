#pragma once

#include <chrono>
#include <QString>

class QMimeData;

namespace velmora {

class TimerFactory;

inline constexpr std::chrono::milliseconds kSecretClipboardLifetime{std::chrono::seconds(60)};

// The clipboard data of a secret: its text, marked as a password so that clipboard managers and
// the clipboard history leave it out (KDE's "x-kde-passwordManagerHint", Windows' exclusion
// formats).
QMimeData* secretMimeData(const QString& secret);

// Puts `secret` on the clipboard and clears the clipboard `keepFor` later if it still holds the
// secret. Only a digest of it is kept for that check; a later copy of a secret replaces the
// earlier check. Without `timers` a timer of the event loop is used.
void copySecretToClipboard(const QString& secret, TimerFactory* timers = nullptr,
                           std::chrono::milliseconds keepFor = kSecretClipboardLifetime);

} // namespace velmora
