// The display check before Qt's platform plugin: which platforms Qt will try, which server each one asks, and
// the one line a player gets when none answers.
#include "DisplayCheck.h"
#include "SystemDisplayServers.h"

#include <QtTest>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <array>
#include <set>

namespace {

// Display servers that answer at the names and paths given, and note what they were asked.
class FakeDisplayServers final : public DisplayServers {
public:
    // The one answering set mixes three kinds of key: X display names such as ":0", full Wayland
    // socket paths, and "fd 5" for a descriptor. A row lists whichever keys should answer, and
    // everything else stays silent.
    FakeDisplayServers(QString defaultPlatform, std::set<QString> answering)
        : defaultPlatform_(std::move(defaultPlatform)),
          answering_(std::move(answering))
    {}

    // Not noted in asked, so the expected lists in the rows hold server probes alone.
    QString DefaultPlatform() const override { return defaultPlatform_; }

    bool XServerAnswers(const QString& display) const override
    {
        // The "x " prefix goes into the log alone; the lookup uses the bare name. A row therefore
        // writes ":0" under answering and "x :0" under asked.
        asked << QStringLiteral("x ") + display;
        return answering_.contains(display);
    }

    bool WaylandCompositorAnswers(const QString& socketPath) const override
    {
        asked << QStringLiteral("wayland ") + socketPath;
        return answering_.contains(socketPath);
    }

    bool HandedOverSocketIsOpen(int descriptor) const override
    {
        // Unlike the other two probes, the same text serves as log entry and as key: descriptor 5
        // is "fd 5" in both lists.
        const QString name = QStringLiteral("fd %1").arg(descriptor);
        asked << name;
        return answering_.contains(name);
    }

    // The probes are const in the interface, so the log has to be mutable to grow. The test reads
    // it after the check has run, in the order the probes came.
    mutable QStringList asked;

private:
    QString defaultPlatform_;
    std::set<QString> answering_;
};

// Builds a request from the three commonest settings. The runtime folder is fixed, so the relative
// name "wayland-1" is expected at /run/user/1000/wayland-1. Session type, handed-over socket and
// command-line options stay at their defaults until a row sets them.
DisplayRequest Request(QString display = {}, QString wayland = {}, QString qpaPlatform = {})
{
    DisplayRequest request;
    request.display = std::move(display);
    request.waylandDisplay = std::move(wayland);
    request.qpaPlatform = std::move(qpaPlatform);
    request.runtimeDir = QStringLiteral("/run/user/1000");
    return request;
}

} // namespace

// Lets the data tables below carry a DisplayRequest as a column type. The macro has to stand at
// global scope, outside the unnamed namespace, and ahead of the first addColumn that uses the
// type.
Q_DECLARE_METATYPE(DisplayRequest)

class DisplayCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once for
    // each row. The columns are fetched there by these names, so a renamed column must change in
    // both places.
    void triesThePlatformsInQtsOrder_data()
    {
        QTest::addColumn<DisplayRequest>("request");
        QTest::addColumn<QString>("defaultPlatform");
        QTest::addColumn<QStringList>("platforms");
        const QString xcb = QStringLiteral("xcb");
        // No WAYLAND_DISPLAY here: the session type by itself must be enough to put wayland ahead
        // of xcb.
        DisplayRequest waylandSession = Request();
        waylandSession.sessionType = QStringLiteral("wayland");
        // The two settings disagree on purpose. The expected list is offscreen alone, so the
        // option replaces the variable's list and is not put in front of it.
        DisplayRequest option = Request(QStringLiteral(":0"), {}, QStringLiteral("xcb"));
        option.platformOption = QStringLiteral("offscreen");
        QTest::newRow("nothing set") << Request() << xcb << QStringList {"xcb"};
        // Both DISPLAY and the default lead to xcb, which must still be listed once.
        QTest::newRow("X") << Request(QStringLiteral(":0")) << xcb << QStringList {"xcb"};
        QTest::newRow("Wayland first") << Request(QStringLiteral(":0"), QStringLiteral("wayland-0")) << xcb
                                       << QStringList {"wayland", "xcb"};
        QTest::newRow("Wayland session") << waylandSession << xcb << QStringList {"wayland", "xcb"};
        // DISPLAY is set and the default is xcb, yet neither adds an entry once a platform is
        // named outright.
        QTest::newRow("QT_QPA_PLATFORM") << Request(QStringLiteral(":0"), {}, QStringLiteral("offscreen")) << xcb
                                         << QStringList {"offscreen"};
        // Semicolons part the entries and whatever follows a colon is dropped:
        // "wayland-egl:scale=2;xcb" gives wayland-egl, then xcb.
        QTest::newRow("QT_QPA_PLATFORM list with arguments")
            << Request({}, {}, QStringLiteral("wayland-egl:scale=2;xcb")) << xcb << QStringList {"wayland-egl", "xcb"};
        QTest::newRow("-platform over QT_QPA_PLATFORM") << option << xcb << QStringList {"offscreen"};
        QTest::newRow("the system's own after X")
            << Request(QStringLiteral(":0")) << QString() << QStringList {"xcb", ""};
    }

    void triesThePlatformsInQtsOrder()
    {
        QFETCH(DisplayRequest, request);
        QFETCH(QString, defaultPlatform);
        QFETCH(QStringList, platforms);
        QCOMPARE(DisplayCheck::Platforms(request, defaultPlatform), platforms);
    }

    // Each row gives the keys that answer, the probes expected in order, and the start of the
    // reason expected. An empty asked list means the outcome must be reached without probing any
    // server.
    void asksTheServersQtWillTry_data()
    {
        QTest::addColumn<DisplayRequest>("request");
        QTest::addColumn<QString>("defaultPlatform");
        QTest::addColumn<QStringList>("answering");
        QTest::addColumn<QStringList>("asked");
        // Empty when a display answers; else what the one line must name.
        QTest::addColumn<QString>("problem");
        const QString xcb = QStringLiteral("xcb");
        DisplayRequest displayOption = Request(QStringLiteral(":0"));
        displayOption.displayOption = QStringLiteral(":5");
        // With no runtime folder a relative socket name has no path, so the row expects a reason
        // and no probe.
        DisplayRequest noRuntimeDir = Request({}, QStringLiteral("wayland-1"));
        noRuntimeDir.runtimeDir.clear();
        QTest::newRow("X answers") << Request(QStringLiteral(":0")) << xcb << QStringList {":0"} << QStringList {"x :0"}
                                   << QString();
        QTest::newRow("no X server") << Request(QStringLiteral(":57")) << xcb << QStringList() << QStringList {"x :57"}
                                     << QStringLiteral("no X server answers at :57");
        // A server does answer at :0, but the option names :5. The check must not fall back to
        // DISPLAY and report success for a server that was not chosen.
        QTest::newRow("-display over DISPLAY") << displayOption << xcb << QStringList {":0"} << QStringList {"x :5"}
                                               << QStringLiteral("no X server answers at :5");
        QTest::newRow("DISPLAY unset") << Request() << xcb << QStringList() << QStringList()
                                       << QStringLiteral("DISPLAY is not set");
        // The first answer ends the search: DISPLAY is set too, but "x :0" must not appear among
        // the probes.
        QTest::newRow("Wayland answers") << Request(QStringLiteral(":0"), QStringLiteral("wayland-1")) << xcb
                                         << QStringList {"/run/user/1000/wayland-1"}
                                         << QStringList {"wayland /run/user/1000/wayland-1"} << QString();
        QTest::newRow("Wayland silent, X answers")
            << Request(QStringLiteral(":0"), QStringLiteral("wayland-1")) << xcb << QStringList {":0"}
            << QStringList {"wayland /run/user/1000/wayland-1", "x :0"} << QString();
        // An absolute name is taken as the path itself, without the runtime folder in front.
        QTest::newRow("Wayland by path") << Request({}, QStringLiteral("/tmp/compositor")) << xcb
                                         << QStringList {"/tmp/compositor"} << QStringList {"wayland /tmp/compositor"}
                                         << QString();
        // When everything fails, the reasons are joined by "; " in the order the platforms were
        // tried.
        QTest::newRow("neither answers") << Request(QStringLiteral(":57"), QStringLiteral("wayland-1")) << xcb
                                         << QStringList() << QStringList {"wayland /run/user/1000/wayland-1", "x :57"}
                                         << QStringLiteral("no Wayland compositor answers at /run/user/1000/wayland-1; "
                                                           "no X server answers at :57");
        QTest::newRow("Wayland without a runtime folder")
            << noRuntimeDir << xcb << QStringList() << QStringList() << QStringLiteral("XDG_RUNTIME_DIR is not set");
        // A compositor that starts the game hands it a connected socket; libwayland takes it over WAYLAND_DISPLAY.
        const auto handedOver = [](QString descriptor, QString wayland = {}) {
            // The session type set below is what brings wayland into the platform list when
            // WAYLAND_DISPLAY is left out.
            DisplayRequest request = Request({}, std::move(wayland));
            request.sessionType = QStringLiteral("wayland");
            request.waylandSocket = std::move(descriptor);
            return request;
        };
        QTest::newRow("socket handed over")
            << handedOver(QStringLiteral("5")) << xcb << QStringList {"fd 5"} << QStringList {"fd 5"} << QString();
        QTest::newRow("handed-over socket before WAYLAND_DISPLAY")
            << handedOver(QStringLiteral("5"), QStringLiteral("wayland-1")) << xcb << QStringList {"fd 5"}
            << QStringList {"fd 5"} << QString();
        // A compositor would answer at wayland-1, yet only descriptor 7 is asked. A dead
        // handed-over socket fails the Wayland platform as a whole, and the check goes on to xcb,
        // where DISPLAY is missing.
        QTest::newRow("handed-over socket closed")
            << handedOver(QStringLiteral("7"), QStringLiteral("wayland-1")) << xcb
            << QStringList {"/run/user/1000/wayland-1"} << QStringList {"fd 7"}
            << QStringLiteral("WAYLAND_SOCKET 7 is not an open socket; DISPLAY is not set");
        // Descriptor 5 would answer, so a lenient parse that read "5x" as 5 would show up here as
        // a probe.
        QTest::newRow("handed-over socket not a number")
            << handedOver(QStringLiteral("5x")) << xcb << QStringList {"fd 5"} << QStringList()
            << QStringLiteral("WAYLAND_SOCKET 5x is not an open socket");
        // Without a session type or WAYLAND_DISPLAY, wayland is not among the platforms. The open
        // socket is then ignored and X alone is asked.
        DisplayRequest socketWithoutWayland = handedOver(QStringLiteral("5"));
        socketWithoutWayland.sessionType.clear();
        socketWithoutWayland.display = QStringLiteral(":0");
        QTest::newRow("handed-over socket outside a Wayland session")
            << socketWithoutWayland << xcb << QStringList {"fd 5", ":0"} << QStringList {"x :0"} << QString();
        QTest::newRow("offscreen needs no server")
            << Request({}, {}, QStringLiteral("offscreen")) << xcb << QStringList() << QStringList() << QString();
        QTest::newRow("the system's own window system")
            << Request() << QString() << QStringList() << QStringList() << QString();
    }

    void asksTheServersQtWillTry()
    {
        QFETCH(DisplayRequest, request);
        QFETCH(QString, defaultPlatform);
        QFETCH(QStringList, answering);
        QFETCH(QStringList, asked);
        QFETCH(QString, problem);
        // The list of keys becomes the set that the fake looks up, so order and repeats under
        // answering make no difference.
        const FakeDisplayServers servers(defaultPlatform, {answering.begin(), answering.end()});
        const QString line = DisplayCheck::Problem(request, servers, QStringLiteral("quarvex"));
        // Compared before the line, so the probes and their order are checked both for rows that
        // succeed and for rows that fail.
        QCOMPARE(servers.asked, asked);
        if (problem.isEmpty()) {
            QCOMPARE(line, QString());
            return;
        }
        // Only the start of the reasons is pinned. A row may name the first reason and leave later
        // ones out, as the row without a runtime folder does.
        QVERIFY2(line.startsWith(QStringLiteral("quarvex: no display could be opened (") + problem), qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral("xvfb-run -a quarvex")), qPrintable(line));
        QVERIFY(!line.contains(QLatin1Char('\n')));
    }

    // Uses real descriptors in place of the fake. The pipe is open but is no socket, so a probe
    // that merely tested for an open descriptor would fail here.
    void systemTellsAHandedOverSocket()
    {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        const SystemDisplayServers system;
        std::array<int, 2> connected {};
        std::array<int, 2> pipe {};
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM, 0, connected.data()), 0);
        QCOMPARE(::pipe(pipe.data()), 0);
        // Both answers are kept and the descriptors closed before anything is verified, because a
        // failing QVERIFY returns at once and would leave all four open.
        const bool socketSeen = system.HandedOverSocketIsOpen(connected[0]);
        const bool pipeSeen = system.HandedOverSocketIsOpen(pipe[0]);
        for (const int descriptor : {connected[0], connected[1], pipe[0], pipe[1]})
            close(descriptor);
        QVERIFY(socketSeen);
        QVERIFY(!pipeSeen);
        // The number now belongs to a closed descriptor. Nothing may open a file or socket between
        // the close and this line, since Unix hands out the lowest free number again.
        QVERIFY(!system.HandedOverSocketIsOpen(connected[0]));
#else
        QSKIP("no Wayland here");
#endif
    }
};

// The guiless main creates no QGuiApplication, so no platform plugin is loaded and these tests run
// on a machine without a display.
QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "DisplayCheckTest.moc"
