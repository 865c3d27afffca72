// The yardstick of the start-up figures: a bare Qt Widgets main window of the puzzle window's size, with a
// menu bar and 30 push buttons, in the same grey, so bench/startup.sh can tell when either is first painted.

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto* client = new QWidget;
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    client->setFixedSize(321, 332);
    constexpr int Columns = 6;
    constexpr int ButtonCount = 30;
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new QPushButton(QString::number(i + 1), client);
        button->setGeometry(20 + 48 * (i % Columns), 20 + 48 * (i / Columns), 40, 30);
    }
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
