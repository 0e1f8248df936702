#pragma once

#include <QWidget>

class QCheckBox;

namespace velmora {

class TextButton;

// One tick box of a required legal document, with "Metni aç ve incele" below it. Ticking a
// document that was not opened yet opens it instead and leaves the box unticked.
class LegalChoice final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LegalChoice)

public:
    static constexpr QStringView kOpenLabel = u"Metni aç ve incele";

    explicit LegalChoice(const QString& label, QWidget* parent = nullptr);

    bool isChecked() const;
    void setChecked(bool checked);
    QCheckBox* box() const { return m_box; }

signals:
    // The user asked to tick (true) or untick (false) the box.
    void changeRequested(bool checked);
    void openRequested();

private:
    QCheckBox* m_box;
    TextButton* m_open;
};

} // namespace velmora
