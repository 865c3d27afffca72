/*
 * Compares the puzzle window after an action with the game model and with the places noted in the
 * window parts, and returns a text for the first difference, or an empty string when there is
 * none. The game's cube is compared before the picture, so a complaint about a tile points at the
 * drawing and not at the moves. The menu, the hints, the win label, leftover windows, the layout
 * and reported errors follow.
 */
#include "WindowChecks.h"

#include "AboutProbe.h"
#include "CubePicture.h"
#include "GameModel.h"
#include "PuzzleWindowParts.h"
#include "RecordingMessageBoxes.h"
#include "ReferenceDrawing.h"
#include "TileGeometry.h"
#include "frmAbout.h"
#include "frmQuarvex.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <array>

QString WindowChecks::All(const frmQuarvex& window, const PuzzleWindowParts& parts, const GameModel& model,
                          const RecordingMessageBoxes& errorReports)
{
    const Puzzle& game = window.Game();
    if (!(game.State() == model.Cube()))
        return QStringLiteral("the game's cube is not the one the actions should have made");
    if (QString error = DrawnTiles(parts, model); !error.isEmpty())
        return error;
    if (QString error = MenuMarks(window, parts); !error.isEmpty())
        return error;
    if (game.Hints() != model.Hints())
        return QStringLiteral("the game's hints are not where the actions should have left them");
    const bool armed = model.Hints() == HintState::Armed;
    if (parts.nextHint->isEnabled() != armed)
        return QStringLiteral("Next Hint is %1 though the hints are %2")
            .arg(parts.nextHint->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                 armed ? QStringLiteral("armed") : QStringLiteral("not armed"));
    // Compared only while armed, because a layer move or cube turn in the model leaves its index
    // at the old value.
    if (armed && game.HintIndex() != model.HintIndex())
        return QStringLiteral("HintIndex is %1, not %2").arg(game.HintIndex()).arg(model.HintIndex());
    // The two differ here, so the model's value tells what the label shows: a won game means it is
    // hidden. isVisible also needs the window itself to be shown.
    if (parts.youWonLabel->isVisible() != model.YouWon())
        return QStringLiteral("\"You did it!\" is %1")
            .arg(model.YouWon() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    // The model gets here by undoing its log to the end, as a layer move or cube turn would have
    // left the path. A model without a NewGame also starts as used up and not won, so one must
    // come first.
    if (model.Hints() == HintState::UsedUp && !model.YouWon())
        return QStringLiteral("every logged move is undone but the cube is not solved");

    // These hold only between actions, once menus and modal loops have ended.
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr ||
        !ProgramWideFrmAbout.isNull())
        return QStringLiteral("a menu, a box or the About window is still open");
    if (AboutProbe::AnyAboutWindowLeft())
        return QStringLiteral("a closed About window was not deleted");
    const QSize client = window.centralWidget()->size();
    if (client.width() < frmQuarvex::ClientWidth || client.height() < frmQuarvex::ClientHeight)
        return QStringLiteral("the client area shrank to %1 x %2").arg(client.width()).arg(client.height());
    for (std::size_t i = 0; i < parts.buttons.size(); ++i) {
        if (parts.buttons[i]->geometry() != parts.buttonPlaces[i])
            return QStringLiteral("%1 moved").arg(parts.buttons[i]->objectName());
    }
    if (parts.lines->geometry() != parts.linesAtLoad)
        return QStringLiteral("the separator lines changed");
    if (!errorReports.shown.empty())
        return QStringLiteral("an error was reported: %1").arg(errorReports.LastText());
    return {};
}

QString WindowChecks::DrawnTiles(const PuzzleWindowParts& parts, const GameModel& model)
{
    const QImage drawn = parts.picture->grab().toImage();
    const std::array<ReferenceDrawing::Face, 3> faces {ReferenceDrawing::Face::Top, ReferenceDrawing::Face::Left,
                                                       ReferenceDrawing::Face::Right};
    // The shape index pairs VisibleFaces with the faces above, so both must keep the same order.
    for (std::size_t shape = 0; shape < VisibleFaces.size(); ++shape) {
        const CubeFace face = VisibleFaces[shape].face;
        for (int tile = 0; tile < CubePicture::TilesPerFace; ++tile) {
            const Int16 code = model.Cube().Cube(face, static_cast<Int16>(tile));
            // Taking off the picture's position turns a point in its parent's coordinates into one
            // in the grabbed image.
            const QColor colour =
                drawn.pixelColor(ReferenceDrawing::FillCentre(faces[shape], tile) - parts.picture->pos());
            if (colour != ReferenceDrawing::Fill(code, 0, 0))
                return QStringLiteral("tile %1 of face %2 is drawn %3, not in colour %4")
                    .arg(tile)
                    .arg(FaceIndex(face))
                    .arg(colour.name())
                    .arg(code);
        }
    }
    return {};
}

QString WindowChecks::MenuMarks(const frmQuarvex& window, const PuzzleWindowParts& parts)
{
    const auto& items = parts.rotationItems;
    const auto checked =
        std::count_if(items.begin(), items.end(), [](const QAction* item) { return item->isChecked(); });
    const Int16 count = window.Game().RotationCount();
    // Item 0 stands for 2 rotations and item 8 for 10, so the count must lie from 2 to 10.
    // Checking the number of marks as well catches an old mark left beside the right one.
    if (checked != 1 || !items[static_cast<std::size_t>(count - 2)]->isChecked())
        return QStringLiteral("%1 rotation counts are checked, and the one for %2 is %3")
            .arg(checked)
            .arg(count)
            .arg(items[static_cast<std::size_t>(count - 2)]->isChecked() ? QStringLiteral("among them")
                                                                         : QStringLiteral("not"));
    return {};
}
