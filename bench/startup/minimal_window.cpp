// The yardstick for the start-up benchmark: the smallest Qt Widgets window of the same size,
// reporting its first painted frame and its memory the way velmora does.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Our own copies of residentKilobytes and the phase mark: the yardstick links Qt Widgets only.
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

// The same phase marks as velmora's, for the benchmark's side-by-side phases.
void mark(const char* phase)
{
    const char* launched = std::getenv("VELMORA_LAUNCH_NS");
    if (!std::getenv("VELMORA_STARTUP_TRACE") || !launched)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds =
        static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
    std::fprintf(stderr, "velmora.startup %.1f %s\n",
                 double(nanoseconds - std::atoll(launched)) / 1e6, phase);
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
            mark("frame reported");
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
    mark("application library loaded");
    QApplication application(argc, argv);
    mark("display connected");
    Window window;
    window.show();
    return QApplication::exec();
}
