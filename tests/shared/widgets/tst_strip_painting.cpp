#include "image_difference.h"
#include "shared/theme/strip_painting.h"
#include "test_registry.h"

#include <algorithm>
#include <atomic>
#include <QLinearGradient>
#include <QPainterPath>
#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

using namespace velmora;

namespace {

// A tall glass panel as the kit draws one: a stretched picture and a translucent gradient inside
// a rounded outline, a one-pixel border, and a translucent rectangle beside it.
void paintPanel(QPainter& painter)
{
    const QRectF bounds(10.25, 6, 420, 870);
    QPainterPath shape;
    shape.addRoundedRect(bounds, 24, 24);
    QImage picture(21, 43, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor::fromHsv((x * 17 + y * 5) % 360, 120, 220));
    QLinearGradient glass(bounds.topLeft(), bounds.bottomRight());
    glass.setColorAt(0, QColor(255, 255, 255, 150));
    glass.setColorAt(1, QColor(255, 255, 255, 60));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(bounds, picture);
    painter.fillPath(shape, glass);
    painter.restore();
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 23.5, 23.5);
    painter.fillRect(QRectF(450, 0, 40, 880), QColor(20, 40, 60, 70));
}

QImage canvas(qreal scale)
{
    QImage image(QSize(500, 900) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(90, 120, 150));
    return image;
}

// Keeps every thread of Qt's global pool busy until released, for at most two seconds, and
// counts the threads that were not released in time.
class OccupiedPool {
public:
    OccupiedPool()
        : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i) {
            QThreadPool::globalInstance()->start([this] {
                m_started.release();
                if (!m_release.tryAcquire(1, 2000))
                    ++m_timedOut;
            });
        }
    }
    ~OccupiedPool() { release(); }
    Q_DISABLE_COPY_MOVE(OccupiedPool)

    bool isOccupied() { return m_started.tryAcquire(m_threads, testing::stretched(5000)); }
    // Lets the threads go and waits for what the pool still holds; how many had to time out.
    int release()
    {
        if (!m_released) {
            m_released = true;
            m_release.release(m_threads);
            QThreadPool::globalInstance()->waitForDone();
        }
        return m_timedOut;
    }

private:
    int m_threads;
    QSemaphore m_started;
    QSemaphore m_release;
    std::atomic<int> m_timedOut = 0;
    bool m_released = false;
};

} // namespace

class TestStripPainting : public QObject {
    Q_OBJECT

private slots:
    void strips_paintTheSamePixelsAsOnePass_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QRect>("area");
        QTest::newRow("whole panel") << 1.0 << QPointF() << QRect(0, 0, 500, 900);
        QTest::newRow("a part, as a paint event asks")
            << 1.0 << QPointF() << QRect(0, 97, 500, 333);
        QTest::newRow("translated, as a shadow effect paints")
            << 1.0 << QPointF(3, -11) << QRect(-3, 11, 500, 900);
        QTest::newRow("high-density screen") << 2.0 << QPointF() << QRect(0, 0, 500, 900);
    }

    void strips_paintTheSamePixelsAsOnePass()
    {
        QFETCH(qreal, scale);
        QFETCH(QPointF, offset);
        QFETCH(QRect, area);
        QImage once = canvas(scale);
        {
            QPainter painter(&once);
            painter.translate(offset);
            painter.setClipRect(area);
            paintPanel(painter);
        }
        QImage strips = canvas(scale);
        {
            QPainter painter(&strips);
            painter.translate(offset);
            paintInStrips(painter, area, [&painter] { paintPanel(painter); });
        }
        // The same picture: at twice the density a few edge pixels round one level apart.
        QCOMPARE(strips.size(), once.size());
        QVERIFY(testing::largestChannelDifference(strips, once) <= (scale > 1 ? 1 : 0));
    }

    // Qt 6.4 splits a tall fill over its global pool and waits for it; with every thread of the
    // pool held, a panel painted in one pass can only finish once the holders give up.
    void onePass_waitsForQtsPool()
    {
        OccupiedPool pool;
        QVERIFY(pool.isOccupied());
        QImage image = canvas(1);
        {
            QPainter painter(&image);
            paintPanel(painter);
        }
        if (pool.release() == 0)
            QSKIP("This Qt fills on the painting thread: the strips are no longer needed.");
    }

    void strips_neverWaitForQtsPool()
    {
        OccupiedPool pool;
        QVERIFY(pool.isOccupied());
        QImage image = canvas(1);
        {
            QPainter painter(&image);
            paintInStrips(painter, image.rect(), [&painter] { paintPanel(painter); });
        }
        QCOMPARE(pool.release(), 0);
    }
};

VELMORA_TEST(TestStripPainting)
#include "tst_strip_painting.moc"
