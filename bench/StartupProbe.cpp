// Times a program's start-up on an X server: from launch until its top-level window is viewable and until
// its first frame is on the screen, then reads its memory two seconds after that and stops it.
// Usage: quarvex_startup_probe PROGRAM [ARGUMENT]...
// Prints one line: "<ms to viewable> <ms to painted> <RSS kB> <PSS kB>".
// "Painted" is the moment the pixel two columns in from the window's lower-left corner shows the background
// grey (192, 192, 192) that both measured programs use there. Needs a 24-bit X server without a window manager
// (bench/startup.sh starts one), so the program's own window is a direct child of the root.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned long BackgroundGrey = 0xC0C0C0;
constexpr auto GiveUpAfter = std::chrono::seconds(20);
constexpr auto MemorySettleTime = std::chrono::seconds(2);
constexpr int SmallestWindow = 100; // Qt's own helper windows are tiny or never mapped

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

bool ChildEnded(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

// Waits for the first large window mapped on the root; 0 when the child ends or time runs out.
Window WaitForMappedWindow(Display* display, pid_t child, Clock::time_point start)
{
    const Window root = DefaultRootWindow(display);
    pollfd connection {ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() - start < GiveUpAfter) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.event != root)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) != 0 &&
                attributes.width >= SmallestWindow && attributes.height >= SmallestWindow)
                return event.xmap.window;
        }
        if (ChildEnded(child))
            return 0;
        poll(&connection, 1, 10);
    }
    return 0;
}

bool ShowsBackgroundAt(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel == BackgroundGrey;
}

bool WaitForPaint(Display* display, Window window, pid_t child, Clock::time_point start)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return false;
    while (Clock::now() - start < GiveUpAfter) {
        if (ShowsBackgroundAt(display, window, 2, attributes.height - 3))
            return true;
        if (ChildEnded(child))
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// Returns a "Key:   1234 kB" line of /proc/PID/smaps_rollup in kB, or -1.
long MemoryField(pid_t process, const std::string& key)
{
    std::ifstream rollup("/proc/" + std::to_string(process) + "/smaps_rollup");
    const std::string prefix = key + ":";
    std::string line;
    while (std::getline(rollup, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

int Fail(const char* message, pid_t child)
{
    std::fprintf(stderr, "quarvex_startup_probe: %s\n", message);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return Fail("usage: quarvex_startup_probe PROGRAM [ARGUMENT]...", 0);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return Fail("cannot open the X display", 0);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return Fail("cannot fork", 0);
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }

    const Window window = WaitForMappedWindow(display, child, start);
    if (window == 0)
        return Fail("the program mapped no window", child);
    const Clock::time_point viewable = Clock::now();
    if (!WaitForPaint(display, window, child, start))
        return Fail("the window never showed its background grey", child);
    const Clock::time_point painted = Clock::now();

    std::this_thread::sleep_until(painted + MemorySettleTime);
    const long rss = MemoryField(child, "Rss");
    const long pss = MemoryField(child, "Pss");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (rss < 0 || pss < 0)
        return Fail("cannot read /proc/PID/smaps_rollup", 0);
    std::printf("%.1f %.1f %ld %ld\n", Milliseconds(viewable - start), Milliseconds(painted - start), rss, pss);
    return 0;
}
