// Leaks one widget on purpose, from a slot that Qt's event loop runs, so that its allocation stack passes through
// Qt as a leak of ours made through a Qt call would. The sanitize build runs it with scripts/lsan.supp in force and
// passes only when LeakSanitizer still reports this widget: a suppression broad enough to hide it fails the build.
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

// Not inlined, so that the report names it.
[[gnu::noinline]] void LeakWidgetOnPurpose()
{
    // Unparented and never deleted.
    new QLabel(QStringLiteral("leaked on purpose"));
}

// LeakSanitizer counts a block as reachable while any live memory still holds its address, and the event queue's
// buffer keeps the receivers of events it has delivered. Events to a bystander write over those stale entries, so
// the widget's last trace is gone by the time the leak check runs at exit.
void ForgetDeliveredEvents()
{
    QCoreApplication::sendPostedEvents();
    QObject bystander;
    for (int i = 0; i < 256; ++i)
        QCoreApplication::postEvent(&bystander, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        LeakWidgetOnPurpose();
        QTimer::singleShot(0, &QCoreApplication::quit);
    });
    const int result = QApplication::exec();
    ForgetDeliveredEvents();
    return result;
}
