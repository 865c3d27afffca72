// The yardstick of the start-up and idle figures: a bare Qt Widgets main window of the puzzle window's size,
// with a menu bar and 30 push buttons, in the same grey, so bench/startup.sh can tell when either is first painted.
// Usage: quarvex_minimal_app [--lines]
// --lines: also draws one random line on the background every 50 ms and repaints its bounding box, the least
// any such animation costs, to set beside the About window's in bench/idle.sh.

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

const QColor Grey(192, 192, 192);

// The window's client area: plain grey, or with --lines a picture that the animation draws lines on (made only
// then, so the start-up figures compare like with like).
class Background final : public QWidget {
public:
    explicit Background(QSize size)
    {
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void StartLines()
    {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Grey);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Background::DrawLine);
        timer->start(50);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        if (picture_.isNull())
            painter.fillRect(event->rect(), Grey);
        else
            painter.drawImage(event->rect(), picture_, event->rect());
    }

private:
    void DrawLine()
    {
        QRandomGenerator& random = *QRandomGenerator::global();
        const QPoint from(random.bounded(width()), random.bounded(height()));
        const QPoint to(random.bounded(width()), random.bounded(height()));
        QPainter painter(&picture_);
        painter.setPen(QColor::fromRgb(random.generate() | 0xFF000000U));
        painter.drawLine(from, to);
        // QRect::normalized() would leave out the end pixels of a line drawn right to left or upwards.
        update(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                     QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))));
    }

    QImage picture_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto* client = new Background(QSize(321, 332));
    constexpr int Columns = 6;
    constexpr int ButtonCount = 30;
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new QPushButton(QString::number(i + 1), client);
        button->setGeometry(20 + 48 * (i % Columns), 20 + 48 * (i / Columns), 40, 30);
    }
    if (QApplication::arguments().contains(QStringLiteral("--lines")))
        client->StartLines();
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
