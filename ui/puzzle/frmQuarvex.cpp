#include "frmQuarvex.h"

#include "AboutOpener.h"
#include "AccessKeyButton.h"
#include "CubeSight.h"
#include "CubeIconEngine.h"
#include "CubePicture.h"
#include "MenuActionFirst.h"
#include "MessageBoxes.h"
#include "PlayReport.h"
#include "SpokenReport.h"
#include "WindowPlacement.h"
#include "WindowStyle.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

const QString Title = QStringLiteral("Quarvex");

constexpr QSize LayerButtonSize {9, 13};
constexpr QSize CubeButtonSize {25, 25};


// Each layer button stands at one end of its layer; k is the layer's place within its axis class.
QPoint LayerButtonPosition(Int16 move)
{
    const int k = CubeState::LayerOf(move);
    const bool forward = CubeState::IsForward(move);
    const CubeState::Axis axis = CubeState::AxisOf(move);
    if (axis == CubeState::Axis::Rows) {
        return forward ? QPoint(86, 120 + 16 * k) : QPoint(224, 120 + 16 * k);
    }
    if (axis == CubeState::Axis::LeftColumns) {
        return forward ? QPoint(99 + 15 * k, 190 + 10 * k) : QPoint(167 + 15 * k, 68 + 10 * k);
    }
    return forward ? QPoint(167 + 15 * k, 220 - 10 * k) : QPoint(99 + 15 * k, 98 - 10 * k);
}

// What a screen reader says of a turn button: a short name heard on every Tab, and the detail after it.
struct ButtonWords {
    QString name;
    QString description;
};

// A layer button, as the player sees it: rows counted from the top, columns from the left, 1 to 4. The top face
// is counted as seen over the left face, as the cube's spoken text counts it, so a right-face column meets the
// top face's row 5 - n.
ButtonWords LayerButtonWords(Int16 move)
{
    const int n = CubeState::LayerOf(move) + 1;
    const int topRow = 5 - n;
    const bool forward = CubeState::IsForward(move);
    const CubeState::Axis axis = CubeState::AxisOf(move);
    if (axis == CubeState::Axis::Rows) {
        if (forward)
            return {frmQuarvex::tr("Row %1 to the right").arg(n),
                    frmQuarvex::tr("Turn row %1 of the left face onto the right face").arg(n)};
        return {frmQuarvex::tr("Row %1 to the left").arg(n),
                frmQuarvex::tr("Turn row %1 of the right face onto the left face").arg(n)};
    }
    if (axis == CubeState::Axis::LeftColumns) {
        if (forward)
            return {frmQuarvex::tr("Left column %1 up").arg(n),
                    frmQuarvex::tr("Turn column %1 of the left face up onto the top face, where it stays column %1")
                        .arg(n)};
        return {
            frmQuarvex::tr("Left column %1 down").arg(n),
            frmQuarvex::tr("Turn column %1 of the top face, the strip above column %1 of the left face, down onto it")
                .arg(n)};
    }
    if (forward)
        return {frmQuarvex::tr("Right column %1 up").arg(n),
                frmQuarvex::tr("Turn column %1 of the right face up onto the top face, where it becomes row %2")
                    .arg(n)
                    .arg(topRow)};
    return {frmQuarvex::tr("Right column %1 down").arg(n),
            frmQuarvex::tr("Turn row %2 of the top face, the strip above column %1 of the right face, down onto it")
                .arg(n)
                .arg(topRow)};
}

struct CubeButtonSpec {
    QPoint position;
    const char* caption;
    const char* name;
    const char* description;
};

const std::array<CubeButtonSpec, 6> CubeButtons {{
    {{48, 136},
     "",
     QT_TRANSLATE_NOOP("frmQuarvex", "Cube: left to right"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the left face to the right, the back-left face into view")},
    {{88, 224},
     "",
     QT_TRANSLATE_NOOP("frmQuarvex", "Cube: left to top"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the left face up to the top, the bottom face into view")},
    {{248, 136},
     "",
     QT_TRANSLATE_NOOP("frmQuarvex", "Cube: right to left"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the right face to the left, the back-right face into view")},
    {{208, 56},
     "",
     QT_TRANSLATE_NOOP("frmQuarvex", "Cube: top to left"),
     QT_TRANSLATE_NOOP("frmQuarvex",
                       "Turn the whole cube: the top face down to the left, the back-right face into view")},
    {{88, 56},
     " ",
     QT_TRANSLATE_NOOP("frmQuarvex", "Cube: top to right"),
     QT_TRANSLATE_NOOP("frmQuarvex",
                       "Turn the whole cube: the top face down to the right, the back-left face into view")},
    {{208, 224},
     " ",
     QT_TRANSLATE_NOOP("frmQuarvex", "Cube: right to top"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the right face up to the top, the bottom face into view")},
}};

QString YouDidIt()
{
    return frmQuarvex::tr("You did it!");
}

// The layer buttons in focus order, after Start Over, Next Hint and the six cube buttons.
constexpr std::array<Int16, 24> LayerFocusOrder {16, 17, 18, 19, 7, 6, 5, 4, 11, 10, 9,  8,
                                                 15, 14, 13, 12, 3, 2, 1, 0, 24, 25, 26, 27};

// The title line and the four sentences, each after an empty line; translators see one sentence at a time.
QString HowToPlay()
{
    const QString paragraph = QStringLiteral("\r\n\r\n");
    return QStringLiteral("QUARVEX") + paragraph +
           frmQuarvex::tr(
               "To solve the puzzle, rotate sections of the cube until every face of the cube is a solid color.") +
           paragraph + frmQuarvex::tr("Use the small buttons to rotate a section of the cube.") + paragraph +
           frmQuarvex::tr("Use the large buttons to rotate the entire cube.") + paragraph +
           frmQuarvex::tr("For some hints, first click the Start Over button, then use the Next Hint button.");
}

QPushButton* MakeButton(QWidget* client, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* button = new AccessKeyButton(caption, client);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

void Describe(QPushButton* button, const ButtonWords& words)
{
    button->setAccessibleName(words.name);
    button->setAccessibleDescription(words.description);
    button->setToolTip(words.description);
}

} // namespace

frmQuarvex::frmQuarvex(RandomSource& random, MessageBoxes& boxes, AboutOpener& about, QWidget* parent)
    : QMainWindow(parent),
      boxes_(boxes),
      about_(about),
      reportWording_(
          cubeWording_, [this](Int16 move) { return ButtonFlip[move]->accessibleName(); },
          [this](Int16 turn) { return ButtonCube[turn]->accessibleName(); }, YouDidIt()),
      puzzle_(*this, random)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Title);
    setWindowIcon(CubeIconEngine::Icon());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, WindowStyle::Background());
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    client->setFont(WindowStyle::SansBold(8.25));
    // The frame may grow the client area but never shrink it below the layout.
    client->setMinimumSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    BuildMenus();
    BuildControls(client);
    SetFocusOrder();
    resize(sizeHint());
    layout()->activate();
    Form_Load();
}

void frmQuarvex::BuildMenus()
{
    QMenu* menuGame = menuBar()->addMenu(tr("&File"));
    menuGame->setObjectName(QStringLiteral("MenuGame"));
    for (Int16 count = Puzzle::MinRotationCount; count <= Puzzle::MaxRotationCount; ++count) {
        // Ten takes its access key on the 0. The count decides the plural form in some languages.
        const QString caption = count < 10 ? tr("&%n Random Rotations", nullptr, count) : tr("1&0 Random Rotations");
        QAction* item = menuGame->addAction(caption);
        item->setObjectName(QStringLiteral("Menu%1Flips").arg(count));
        item->setCheckable(true);
        item->setChecked(count == Puzzle::MinRotationCount);
        connect(item, &QAction::triggered, this, [this, count] { MenuFlips_Click(count); });
        rotationItems_[count - Puzzle::MinRotationCount] = item;
    }
    // A new game's report must come before the focus a closing menu hands back.
    new MenuActionFirst(*menuGame, {rotationItems_.begin(), rotationItems_.end()});
    menuGame->addSeparator();
    QAction* menuExit = menuGame->addAction(tr("E&xit"));
    menuExit->setObjectName(QStringLiteral("MenuExit"));
    connect(menuExit, &QAction::triggered, this, &frmQuarvex::MenuExit_Click);

    QMenu* menuHelp = menuBar()->addMenu(tr("&Help"));
    menuHelp->setObjectName(QStringLiteral("MenuHelp"));
    QAction* menuInstructions = menuHelp->addAction(tr("&How to Play..."));
    menuInstructions->setObjectName(QStringLiteral("MenuInstructions"));
    connect(menuInstructions, &QAction::triggered, this, &frmQuarvex::MenuInstructions_Click);
    menuHelp->addSeparator();
    QAction* menuAbout = menuHelp->addAction(tr("&About Quarvex..."));
    menuAbout->setObjectName(QStringLiteral("MenuAbout"));
    connect(menuAbout, &QAction::triggered, this, &frmQuarvex::MenuAbout_Click);
}

void frmQuarvex::BuildControls(QWidget* client)
{
    linSeparator = new SeparatorLines(client);
    linSeparator->setObjectName(QStringLiteral("linSeparator"));

    // Screen readers hear the win first in the report of the move that made it.
    lblYouWon = new QLabel(YouDidIt(), client);
    lblYouWon->setObjectName(QStringLiteral("lblYouWon"));
    lblYouWon->setGeometry(24, 16, 273, 25);
    lblYouWon->setAlignment(Qt::AlignCenter);
    lblYouWon->setFont(WindowStyle::SansBold(13.5));
    // The label has no colours of its own: the button face behind, the button text in front.
    lblYouWon->setBackgroundRole(QPalette::Button);
    lblYouWon->setForegroundRole(QPalette::ButtonText);
    lblYouWon->setAutoFillBackground(true);
    lblYouWon->hide();

    spokenReport_ = new SpokenReport(client);
    spokenReport_->setObjectName(QStringLiteral("SpokenReport"));

    picture_ = new CubePicture(client);
    picture_->setObjectName(QStringLiteral("CubePicture"));

    for (Int16 k = 0; k < CubeButtonCount; ++k) {
        const CubeButtonSpec& spec = CubeButtons[k];
        QPushButton* button = MakeButton(client, QStringLiteral("ButtonCube(%1)").arg(k),
                                         QString::fromLatin1(spec.caption), QRect(spec.position, CubeButtonSize));
        Describe(button, {tr(spec.name), tr(spec.description)});
        connect(button, &QPushButton::clicked, this, [this, k] { ButtonCube_Click(k); });
        ButtonCube[k] = button;
    }
    // A layer button's index is its move number.
    for (const Int16 move : CubeState::LayerMoves) {
        QPushButton* button = MakeButton(client, QStringLiteral("ButtonFlip(%1)").arg(move), QString(),
                                         QRect(LayerButtonPosition(move), LayerButtonSize));
        Describe(button, LayerButtonWords(move));
        connect(button, &QPushButton::clicked, this, [this, move] { ButtonFlip_Click(move); });
        ButtonFlip[move] = button;
    }

    ButtonStartOver = MakeButton(client, QStringLiteral("ButtonStartOver"), tr("&Start Over"), QRect(64, 296, 89, 25));
    ButtonStartOver->setAccessibleDescription(
        tr("Return the cube to the position this game started from, with the hints on again"));
    connect(ButtonStartOver, &QPushButton::clicked, this, &frmQuarvex::ButtonStartOver_Click);
    ButtonSolve = MakeButton(client, QStringLiteral("ButtonSolve"), tr("&Next Hint"), QRect(168, 296, 89, 25));
    ButtonSolve->setAccessibleDescription(
        tr("Undo one move of the scramble, the last first; a move of your own turns hints off until Start Over"));
    connect(ButtonSolve, &QPushButton::clicked, this, &frmQuarvex::ButtonSolve_Click);
}

void frmQuarvex::SetFocusOrder()
{
    std::vector<QWidget*> order {ButtonStartOver, ButtonSolve};
    order.insert(order.end(), ButtonCube.begin(), ButtonCube.end());
    std::transform(LayerFocusOrder.begin(), LayerFocusOrder.end(), std::back_inserter(order),
                   [this](Int16 move) { return ButtonFlip[move]; });
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    ButtonStartOver->setFocus();
}

void frmQuarvex::Form_Load()
{
    CentreOnScreen(*this);

    // A grey line above a white one across the whole top edge of the client area, directly under the menu bar.
    const int clientWidth = centralWidget()->width();
    linSeparator->setGeometry(0, 0, clientWidth, SeparatorLines::Height);
    linGray.X1 = 0;
    linGray.X2 = clientWidth;
    linGray.Y = 0;
    linWhite.X1 = 0;
    linWhite.X2 = clientWidth;
    linWhite.Y = 1;
    linSeparator->Place(linGray, linWhite);

    puzzle_.SetRotationCount(Puzzle::MinRotationCount);
    puzzle_.NewGame();
}

bool frmQuarvex::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}

void frmQuarvex::Form_Activate()
{
    if (ActivatedBefore == QStringLiteral("Y"))
        CheckRotationItem(puzzle_.RotationCount());
    ActivatedBefore = QStringLiteral("Y");
    // The first game's report, after what a screen reader says of the window and its focus.
    if (!pendingReport_.isEmpty())
        spokenReport_->Say(std::exchange(pendingReport_, QString()));
}

void frmQuarvex::CheckRotationItem(Int16 count)
{
    for (Int16 n = Puzzle::MinRotationCount; n <= Puzzle::MaxRotationCount; ++n)
        rotationItems_[n - Puzzle::MinRotationCount]->setChecked(n == count);
}

void frmQuarvex::ButtonFlip_Click(Int16 index)
{
    puzzle_.ButtonFlip_Click(index);
}

void frmQuarvex::ButtonCube_Click(Int16 index)
{
    puzzle_.ButtonCube_Click(index);
}

void frmQuarvex::ButtonSolve_Click()
{
    puzzle_.ButtonSolve_Click();
}

void frmQuarvex::ButtonStartOver_Click()
{
    puzzle_.ButtonStartOver_Click();
}

void frmQuarvex::MenuFlips_Click(Int16 count)
{
    CheckRotationItem(count);
    puzzle_.SetRotationCount(count);
    puzzle_.NewGame();
}

void frmQuarvex::MenuInstructions_Click()
{
    boxes_.Show(this, Title, HowToPlay(), QMessageBox::NoIcon);
}

void frmQuarvex::MenuAbout_Click()
{
    about_.OpenAbout(this);
    // Not every platform hands activation back when a modal window closes; Form_Activate must run.
    activateWindow();
}

void frmQuarvex::MenuExit_Click()
{
    QCoreApplication::exit(0);
}

void frmQuarvex::RedrawCube(const CubeState& cube)
{
    // All 48 tiles every time, top face first.
    for (const auto& [shape, face] : VisibleFaces) {
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile)
            picture_->SetTile(shape, tile, cube.Cube(face, tile));
    }
    const CubeSight sight(cube);
    picture_->SetSpokenText(cubeWording_.Full(sight), cubeWording_.Compact(sight));
}

void frmQuarvex::SetYouWonVisible(bool visible)
{
    lblYouWon->setVisible(visible);
}

void frmQuarvex::SetSolveEnabled(bool enabled)
{
    if (!enabled && ButtonSolve->hasFocus()) {
        // Qt would pass the focus on to the first cube button. Start Over sits next to Next Hint, is where the
        // window opens, and is what brings the hints back, so a player by ear stays where they were.
        ButtonStartOver->setFocus(Qt::OtherFocusReason);
    }
    ButtonSolve->setEnabled(enabled);
}

void frmQuarvex::Report(const PlayReport& report, const CubeState& cube)
{
    const QString words = reportWording_.Words(report, cube);
    if (isVisible())
        spokenReport_->Say(words);
    else
        pendingReport_ = words;
}
