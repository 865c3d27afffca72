#include "ProgramEnd.h"

#include <QApplication>
#include <QWidget>

#include <emscripten/val.h>

namespace {

// The page's words after the end, in the player's language.
class ProgramEndText {
    Q_DECLARE_TR_FUNCTIONS(ProgramEndText)

public:
    static QString Ended() { return tr("The game has ended."); }
    static QString PlayAgain() { return tr("Play Again"); }
};

} // namespace

void ProgramEnd::End()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // The page's shell (web/) shows the words and a button that loads the game again.
    emscripten::val::module_property("quarvexEnded")(ProgramEndText::Ended().toStdString(),
                                                     ProgramEndText::PlayAgain().toStdString());
}
