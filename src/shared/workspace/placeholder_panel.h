#pragma once

#include <QWidget>

namespace velmora {

// A destination whose page is not there yet: a glass panel with its icon, its title and a short
// line that the page is on its way.
class PlaceholderPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaceholderPanel)

public:
    static constexpr QStringView kComingLine = u"Bu sayfa hazırlanıyor; çok yakında burada olacak.";

    PlaceholderPanel(const QString& title, const QString& icon, QWidget* parent = nullptr);

    QString title() const { return m_title; }

private:
    QString m_title;
};

} // namespace velmora
