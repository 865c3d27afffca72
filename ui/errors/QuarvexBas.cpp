#include "QuarvexBas.h"

#include "ErrorCatalogue.h"
#include "MessageBoxes.h"
#include "ProductInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <functional>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// Owned by whoever installed them: the program's one set of message boxes, or a test's fake.
MessageBoxes* installedBoxes = nullptr;

// Runs one step of the report; whatever it throws is dropped so the report goes on with the next step.
void Attempt(const std::function<void()>& step) noexcept
{
    try {
        step();
    } catch (...) {
        // Ignored on purpose: the report must never fail its caller.
    }
}

// Only space characters count, not tabs or line breaks.
bool IsOnlySpaces(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

// A label of the message, translated, with the two spaces and the tab that line up the values.
QString Label(const char* label)
{
    return QCoreApplication::translate("QuarvexBas", label) + QStringLiteral("  \t");
}

} // namespace

void QuarvexBas::InstallMessageBoxes(MessageBoxes* boxes)
{
    installedBoxes = boxes;
}

QString QuarvexBas::ReportMessage(const QString& description, const QString& moduleName, const QString& procedureText,
                                  const QString& extraText)
{
    QString message = QLatin1Char('"') + description + QLatin1Char('"') + LineBreak + LineBreak +
                      Label(QT_TRANSLATE_NOOP("QuarvexBas", "Module Name:")) + moduleName + LineBreak +
                      Label(QT_TRANSLATE_NOOP("QuarvexBas", "Procedure Name:")) + procedureText;
    if (!IsOnlySpaces(extraText))
        message += LineBreak + LineBreak + extraText;
    return message;
}

void QuarvexBas::ReportError(const QString& procedureText, const QString& moduleName, const QString& extraText,
                             Int16 errorNumber) noexcept
{
    Attempt([] {
        // Every override pushed, not just the last, so the arrow really shows.
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
    });

    QString description;
    Attempt([&] { description = ErrorCatalogue::Description(errorNumber); });

    QString message;
    Attempt([&] { message = ReportMessage(description, moduleName, procedureText, extraText); });

    Attempt([&] {
        const QString title = QCoreApplication::translate("QuarvexBas", "%1 - Error").arg(ProductInfo::Name());
        if (installedBoxes != nullptr)
            installedBoxes->Show(QApplication::activeWindow(), title, message, QMessageBox::Critical);
        else
            qCritical("%s\n%s", qUtf8Printable(title), qUtf8Printable(message));
    });
}
