// The game as the page runs it, but for an About window whose title caption is refused while it loads: Help > About
// then fails in the About window's Form_Load, and the real error report shows its box over the puzzle window.
#include "FailingPanel.h"
#include "FaultyParts.h"
#include "GameSession.h"
#include "ProductInfo.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(ProductInfo::Name());
    FaultyParts parts(QStringLiteral("aTxtBoxes(0)"), FailingPanel::Property::Caption);
    return GameSession::Run(argc, argv, parts);
}
