#pragma once

#include <QPointer>
#include <QWidget>

namespace velmora {

// What a console page shows in its frame: one body at a time, built afresh from the data of each
// load and put in the place of the one before, which leaves the page at once and is deleted
// later (the press or the theme change being handled may be inside it).
class ConsolePageBody final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsolePageBody)

public:
    explicit ConsolePageBody(QWidget* parent = nullptr);

    // Shows `body` (the page takes ownership) in place of the one before.
    void setBody(QWidget* body);
    QWidget* body() const { return m_body; }

    // Takes `widget` off the page now and deletes it once the events under way are handled.
    static void retire(QWidget* widget);

private:
    QPointer<QWidget> m_body;
};

} // namespace velmora
