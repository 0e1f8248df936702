#pragma once

#include <QWidget>

class QGridLayout;

namespace velmora {

class MaterialIconView;
class TextButton;
class TokenLabel;

// The line above the application's content while a newer release is known: an update icon,
// "Yeni güncelleme var: Velmora <version>" and "Güncelle". From 600 pixels of width (and body
// text of at most 20 pixels) the button ends the text's row; narrower, it stands below the text,
// aligned right.
class AppUpdateBanner final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppUpdateBanner)

public:
    static constexpr int kOneRowWidth = 600;
    static constexpr int kOneRowMaxTextSize = 20;
    static constexpr qreal kTextSize = 14;
    static constexpr QStringView kButtonText = u"Güncelle";

    explicit AppUpdateBanner(QWidget* parent = nullptr);

    void setVersion(const QString& version);
    QString text() const;
    bool isOneRow() const { return m_oneRow; }

signals:
    void updateRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void arrange();

    QGridLayout* m_grid;
    MaterialIconView* m_icon;
    TokenLabel* m_text;
    TextButton* m_button;
    bool m_oneRow = false;
    bool m_arranged = false;
};

} // namespace velmora
