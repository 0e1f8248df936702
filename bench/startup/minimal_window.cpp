// The yardstick for the start-up benchmark: the smallest Qt Widgets window of the same size,
// reporting its first painted frame and its memory the way velmora does.
#include <cstdio>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}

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
            std::printf("velmora: first frame minimal rss_kb=%ld\n", residentKilobytes());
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
    QApplication application(argc, argv);
    Window window;
    window.show();
    return QApplication::exec();
}
