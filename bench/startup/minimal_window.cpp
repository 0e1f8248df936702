// The yardstick for the start-up benchmark: the smallest Qt Widgets window of the same size,
// reporting its first painted frame and its memory the way velmora does.
#include "core/diagnostics/resident_memory.h"
#include "core/diagnostics/startup_trace.h"

#include <cstdio>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

class Window final : public QWidget {
public:
    Window()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Merhaba"), this), 0, Qt::AlignCenter);
        resize(1280, 720);
        move(10, 10);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (m_reported)
            return;
        m_reported = true;
        QTimer::singleShot(0, this, [this] {
            velmora::startupMark("frame reported");
            std::printf("velmora: first frame minimal rss_kb=%ld\n", velmora::residentKilobytes());
            std::fflush(stdout);
            close();
        });
    }

private:
    bool m_reported = false;
};

} // namespace

int main(int argc, char** argv)
{
    velmora::startupMark("application library loaded");
    QApplication application(argc, argv);
    velmora::startupMark("display connected");
    Window window;
    window.show();
    return QApplication::exec();
}
