#include "CommandLineReply.h"

#include <QCoreApplication>
#include <QString>

#include <windows.h>

namespace {

// Writes the text to a console as UTF-16, whatever its code page, or to a file or pipe as UTF-8. Returns whether
// the handle took it.
bool WriteTo(HANDLE handle, const QString& text)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode))
        return WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
    const QByteArray bytes = text.toUtf8();
    return WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0;
}

// The console of the program that started the game (cmd.exe, PowerShell), borrowed for one write.
bool WriteToParentConsole(const QString& text)
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    // The shell did not wait for a windowed program and has shown its prompt: the text starts on a line of its own.
    const bool written = WriteTo(console, QLatin1Char('\n') + text);
    if (console != INVALID_HANDLE_VALUE)
        CloseHandle(console);
    FreeConsole();
    return written;
}

} // namespace

void CommandLineReply::Tell(const QString& text, Kind kind)
{
    if (WriteTo(GetStdHandle(kind == Kind::Answer ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE), text))
        return;
    if (WriteToParentConsole(text))
        return;
    const std::wstring message = text.trimmed().toStdWString();
    const std::wstring title = QCoreApplication::applicationName().toStdWString();
    MessageBoxW(nullptr, message.c_str(), title.c_str(),
                MB_OK | MB_SETFOREGROUND | (kind == Kind::Answer ? MB_ICONINFORMATION : MB_ICONERROR));
}
