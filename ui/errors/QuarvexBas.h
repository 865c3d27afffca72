#pragma once

#include "Int16.h"

#include <QString>

class MessageBoxes;

// The program's error report: one modal box of fixed layout for an error a procedure has trapped.
namespace QuarvexBas {

// Makes ReportError show its boxes through boxes (not owned; it must stay until it is replaced or null is
// installed). The program installs its one set of real boxes at start; with none installed, a report goes to the
// standard error stream instead.
void InstallMessageBoxes(MessageBoxes* boxes);

// Returns the report's text: the quoted description, an empty line, the module and procedure lines, and the
// extra text after another empty line when it holds more than spaces. Lines are joined by CR LF.
QString ReportMessage(const QString& description, const QString& moduleName, const QString& procedureText,
                      const QString& extraText);

// Sets the mouse pointer back to the arrow, then shows the report of errorNumber in a modal box titled
// "Quarvex - Error" with a stop icon and one OK button, and returns once it is dismissed (on the web at once). Never
// fails: a step that fails is skipped.
void ReportError(const QString& procedureText, const QString& moduleName, const QString& extraText,
                 Int16 errorNumber) noexcept;

} // namespace QuarvexBas
