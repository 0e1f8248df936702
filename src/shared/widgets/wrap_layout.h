#pragma once

#include <QLayout>
#include <QList>

namespace velmora {

// Lays its items out in rows that wrap when the width runs out, `spacing` apart in both
// directions; rows are aligned to the start or, with Qt::AlignRight, to the end. Items of a row
// are centred on it, or with Qt::AlignTop put at its top.
class WrapLayout final : public QLayout {
public:
    explicit WrapLayout(int spacing = 8, Qt::Alignment rowAlignment = Qt::AlignLeft,
                        QWidget* parent = nullptr);
    ~WrapLayout() override;
    Q_DISABLE_COPY_MOVE(WrapLayout)

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    Qt::Alignment m_rowAlignment;
};

} // namespace velmora
