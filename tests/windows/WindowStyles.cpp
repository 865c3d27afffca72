// Prints the frame style bits of the top-level windows with the titles given, as Windows keeps them: one line a
// title, "TITLE: BIT BIT ..." with the bits' names, or "TITLE: none" where no such window exists. Run in the same
// Wine prefix as the program whose windows it reads.
#include <windows.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// The bits that make a frame: its border, its title bar and the title bar's menu and buttons.
constexpr std::array<std::pair<LONG_PTR, const char*>, 7> FrameBits {{
    {WS_CAPTION, "CAPTION"},
    {WS_DLGFRAME, "DLGFRAME"},
    {WS_BORDER, "BORDER"},
    {WS_THICKFRAME, "THICKFRAME"},
    {WS_SYSMENU, "SYSMENU"},
    {WS_MINIMIZEBOX, "MINIMIZEBOX"},
    {WS_MAXIMIZEBOX, "MAXIMIZEBOX"},
}};

} // namespace

int wmain(int argc, wchar_t** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::wstring title = argv[i];
        std::printf("%ls:", title.c_str());
        HWND window = FindWindowW(nullptr, title.c_str());
        if (window == nullptr) {
            std::printf(" none\n");
            continue;
        }
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        for (const auto& [bit, name] : FrameBits) {
            // WS_CAPTION is WS_BORDER and WS_DLGFRAME together; each part is named on its own as well.
            if ((style & bit) == bit)
                std::printf(" %s", name);
        }
        std::printf("\n");
    }
    return 0;
}
