#pragma once

#include <QCoreApplication>

// The puzzle window's wording, wherever it is written, is translated in the window's own context, so a text
// moved between files is the same message to translators and to the compiled translations.
class PuzzleWindowText final {
    Q_DECLARE_TR_FUNCTIONS(frmQuarvex)
};
