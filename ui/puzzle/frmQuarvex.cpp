#include "frmQuarvex.h"

#include "AboutOpener.h"
#include "AccessKeyButton.h"
#include "ButtonCaption.h"
#include "CubeIconEngine.h"
#include "CubePicture.h"
#include "CubeSight.h"
#include "FrameLayout.h"
#include "HowToPlay.h"
#include "MenuActionFirst.h"
#include "MessageBoxes.h"
#include "PlayReport.h"
#include "ProductInfo.h"
#include "ProgramEnd.h"
#include "PuzzleLayout.h"
#include "SpokenReport.h"
#include "TurnButtonWords.h"
#include "WindowPlacement.h"
#include "WindowStyle.h"

#include <QAction>
#include <QApplication>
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

QPushButton* MakeButton(QWidget* client, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* button = new AccessKeyButton(caption, client);
    button->setObjectName(name);
    button->setGeometry(geometry);
    ButtonCaption::Fit(*button);
    return button;
}

void Describe(QPushButton* button, const TurnButtonWords& words)
{
    button->setAccessibleName(words.name);
    button->setAccessibleDescription(words.description);
    button->setToolTip(words.toolTip);
}

} // namespace

frmQuarvex::frmQuarvex(RandomSource& random, MessageBoxes& boxes, AboutOpener& about, QWidget* parent)
    : QMainWindow(parent),
      boxes_(boxes),
      about_(about),
      reportWording_(cubeWording_),
      puzzle_(*this, random)
{
    new FrameLayout(
        *this, Qt::Window,
        {.sizable = true, .systemMenu = true, .minimizeButton = true, .maximizeButton = false, .closeButton = true});
    setWindowTitle(ProductInfo::Name());
    setWindowIcon(CubeIconEngine::Icon());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setPalette(WindowStyle::WindowPalette(client->palette()));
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
        //: A File menu item: %n how many random rotations a new game makes (2 to 9), its digit the access key.
        QString caption = tr("&%n Random Rotations", nullptr, count);
        if (count == 10)
            //: The File menu item of a new game of ten random rotations, its 0 the access key.
            caption = tr("1&0 Random Rotations");
        QAction* item = menuGame->addAction(caption);
        item->setObjectName(QStringLiteral("Menu%1Flips").arg(count));
        rotationItems_[count - Puzzle::MinRotationCount] = item;
    }
    CheckRotationItem(Puzzle::MinRotationCount);
    // A new game's report must come before the focus a closing menu hands back; once run, the trigger that
    // follows only sets the marks again, which Qt has just toggled.
    new MenuActionFirst(
        *menuGame, {rotationItems_.begin(), rotationItems_.end()}, [this](QAction* item, bool alreadyRun) {
            const auto count = static_cast<Int16>(std::find(rotationItems_.begin(), rotationItems_.end(), item) -
                                                  rotationItems_.begin() + Puzzle::MinRotationCount);
            if (alreadyRun)
                CheckRotationItem(count);
            else
                MenuFlips_Click(count);
        });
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
    lblYouWon = new QLabel(ReportWording::Win(), client);
    lblYouWon->setObjectName(QStringLiteral("lblYouWon"));
    lblYouWon->setGeometry(PuzzleLayout::YouWonGeometry);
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
        const PuzzleLayout::CubeButtonPlace& place = PuzzleLayout::CubeButtons[k];
        QPushButton* button =
            MakeButton(client, QStringLiteral("ButtonCube(%1)").arg(k), QString::fromLatin1(place.caption),
                       QRect(place.position, PuzzleLayout::CubeButtonSize));
        Describe(button, TurnButtonWords::ForCubeTurn(k));
        connect(button, &QPushButton::clicked, this, [this, k] { ButtonCube_Click(k); });
        ButtonCube[k] = button;
    }
    // A layer button's index is its move number.
    for (const Int16 move : CubeState::LayerMoves) {
        QPushButton* button = MakeButton(client, QStringLiteral("ButtonFlip(%1)").arg(move), QString(),
                                         QRect(PuzzleLayout::LayerButtonPosition(move), PuzzleLayout::LayerButtonSize));
        Describe(button, TurnButtonWords::ForLayerMove(move));
        connect(button, &QPushButton::clicked, this, [this, move] { ButtonFlip_Click(move); });
        ButtonFlip[move] = button;
    }

    ButtonStartOver =
        MakeButton(client, QStringLiteral("ButtonStartOver"), tr("&Start Over"), PuzzleLayout::StartOverGeometry);
    ButtonStartOver->setAccessibleDescription(
        tr("Return the cube to the position this game started from, with the hints on again"));
    connect(ButtonStartOver, &QPushButton::clicked, this, &frmQuarvex::ButtonStartOver_Click);
    ButtonSolve = MakeButton(client, QStringLiteral("ButtonSolve"), tr("&Next Hint"), PuzzleLayout::NextHintGeometry);
    ButtonSolve->setAccessibleDescription(
        tr("Undoes one move of the scramble, the last first. A move of your own turns hints off until Start Over."));
    connect(ButtonSolve, &QPushButton::clicked, this, &frmQuarvex::ButtonSolve_Click);
}

void frmQuarvex::SetFocusOrder()
{
    std::vector<QWidget*> order {ButtonStartOver, ButtonSolve};
    order.insert(order.end(), ButtonCube.begin(), ButtonCube.end());
    std::transform(PuzzleLayout::LayerFocusOrder.begin(), PuzzleLayout::LayerFocusOrder.end(),
                   std::back_inserter(order), [this](Int16 move) { return ButtonFlip[move]; });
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
        spokenReport_->SayOnceHeard(std::exchange(pendingReport_, QString()));
}

void frmQuarvex::CheckRotationItem(Int16 count)
{
    // Only the checked item is checkable: styles such as Fusion draw an empty box beside every other checkable
    // item, which reads as nine options to tick, where the menu means a mark beside the count in force alone.
    for (Int16 n = Puzzle::MinRotationCount; n <= Puzzle::MaxRotationCount; ++n) {
        QAction* item = rotationItems_[n - Puzzle::MinRotationCount];
        item->setCheckable(n == count);
        item->setChecked(n == count);
    }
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
    boxes_.Show(this, ProductInfo::Name(), HowToPlayText(), QMessageBox::NoIcon);
}

void frmQuarvex::MenuAbout_Click()
{
    about_.OpenAbout(this);
    // Not every platform hands activation back when a modal window closes; Form_Activate must run. On the web the
    // About window is still open here (ModalDialog gives the activation back when it closes).
    if (QApplication::activeModalWidget() == nullptr)
        activateWindow();
}

void frmQuarvex::MenuExit_Click()
{
    ProgramEnd::End();
}

void frmQuarvex::RedrawCube(const CubeState& cube)
{
    // All 48 tiles every time, top face first.
    for (const auto& [shape, face] : VisibleFaces) {
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile)
            picture_->SetTile(shape, tile, cube.Cube(face, tile));
    }
}

void frmQuarvex::SetYouWonVisible(bool visible)
{
    lblYouWon->setVisible(visible);
}

void frmQuarvex::ShowHints(HintState hints)
{
    const bool enabled = hints == HintState::Armed;
    if (!enabled && ButtonSolve->hasFocus()) {
        // On to the next control in the focus order, the first cube button: one more press of the same key
        // turns the whole cube, which keeps a solved cube solved, where Start Over would undo the win. The
        // report of the hint, the win first, was told before this.
        ButtonCube[0]->setFocus(Qt::OtherFocusReason);
    }
    ButtonSolve->setEnabled(enabled);
}

void frmQuarvex::Report(const PlayReport& report, const CubeState& cube)
{
    // Every action ends with its report: the cube is read once, for the picture's spoken text and the report.
    const CubeSight sight(cube);
    picture_->SetSpokenText(cubeWording_.Full(sight), cubeWording_.Summary(sight));
    const QString words = reportWording_.Words(report, sight);
    if (isVisible())
        spokenReport_->Say(words);
    else
        pendingReport_ = words;
}
