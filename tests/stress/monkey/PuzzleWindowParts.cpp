/*
 * Looks up the puzzle window's controls by object name once it is loaded, and records where the
 * layout put them. Find leaves a null pointer for whatever is missing, so Complete has to return
 * true before the other fields are used.
 */
#include "PuzzleWindowParts.h"

#include "CubePicture.h"
#include "CubeState.h"
#include "frmQuarvex.h"

#include <QAction>
#include <QPushButton>

#include <algorithm>
#include <iterator>

PuzzleWindowParts PuzzleWindowParts::Find(const frmQuarvex& window)
{
    PuzzleWindowParts parts;
    const QWidget* client = window.centralWidget();
    const auto named = [client](const QString& name) { return client->findChild<QPushButton*>(name); };
    // The order of this list carries meaning: the test turns a button's index back into its move,
    // so the layer buttons must follow LayerMoves and the cube buttons come straight after them.
    std::transform(CubeState::LayerMoves.begin(), CubeState::LayerMoves.end(), std::back_inserter(parts.buttons),
                   [&named](Int16 move) { return named(QStringLiteral("ButtonFlip(%1)").arg(move)); });
    for (int k = 0; k < 6; ++k)
        parts.buttons.push_back(named(QStringLiteral("ButtonCube(%1)").arg(k)));
    parts.startOver = named(QStringLiteral("ButtonStartOver"));
    parts.nextHint = named(QStringLiteral("ButtonSolve"));
    parts.buttons.push_back(parts.startOver);
    parts.buttons.push_back(parts.nextHint);
    // A missing button still gets an empty rectangle, which keeps both lists in step by index.
    for (const QPushButton* button : parts.buttons)
        parts.buttonPlaces.push_back(button != nullptr ? button->geometry() : QRect());
    for (int count = 2; count <= 10; ++count)
        parts.rotationItems[count - 2] = window.findChild<QAction*>(QStringLiteral("Menu%1Flips").arg(count));
    parts.youWonLabel = client->findChild<QWidget*>(QStringLiteral("lblYouWon"));
    parts.picture = client->findChild<CubePicture*>();
    parts.lines = client->findChild<QWidget*>(QStringLiteral("linSeparator"));
    if (parts.lines != nullptr)
        parts.linesAtLoad = parts.lines->geometry();
    return parts;
}

// startOver and nextHint need no test of their own, as both are also in buttons.
bool PuzzleWindowParts::Complete() const
{
    const auto found = [](const auto* part) { return part != nullptr; };
    return std::all_of(buttons.begin(), buttons.end(), found) &&
           std::all_of(rotationItems.begin(), rotationItems.end(), found) && youWonLabel != nullptr &&
           picture != nullptr && lines != nullptr;
}
