// Twenty thousand random user actions on the real puzzle window, on the offscreen platform: mouse clicks on the 32
// buttons, enabled or not, the menus by mouse and by access key, Alt+S and Alt+N, focus moves and Space, stray keys,
// the real How to Play box and the real About window, and resizing the frame. After every action the drawn tiles,
// the File menu's check marks, Next Hint and the win label are checked against a model of the game kept here.
// The run follows from one seed (QUARVEX_TEST_SEED overrides it); a failure names the seed and the last actions.
#define QTEST_QPA_MOUSE_HANDLING // clicks go through the window system, so modal windows block them as they would
#include "AboutProbe.h"
#include "CubePicture.h"
#include "CubeState.h"
#include "FontSubstitutes.h"
#include "RecordingMessageBoxes.h"
#include "ModalAboutOpener.h"
#include "QtMessageBoxes.h"
#include "QuarvexBas.h"
#include "ReferenceDrawing.h"
#include "SeededRandomSource.h"
#include "TestSeed.h"
#include "TileGeometry.h"
#include "frmAbout.h"
#include "frmQuarvex.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <memory>
#include <random>
#include <map>
#include <set>

namespace {

constexpr int ActionCount = 20'000;


// What an action should make happen: a button pressed at once, or a new game from the menu. An access key's
// click comes later: Qt shows the button held down for 100 ms and then clicks it, whatever has happened meanwhile.
struct Expected {
    QPushButton* press = nullptr;
    Int16 newGame = 0; // the rotation count; 0 for none
};

// The hint machinery as its state table has it: armed at an index, used up, or off the scramble's path.
struct HintModel {
    enum class State { Armed, UsedUp, LeftPath };
    State state = State::LeftPath;
    int index = -1;

    void Arm(int loggedMoves)
    {
        state = State::Armed;
        index = loggedMoves - 1;
    }

    void Hint()
    {
        --index;
        if (index < 0)
            state = State::UsedUp;
    }
};

QtMessageHandler testHandler = nullptr;

// The offscreen platform says these on every menu, box and dialog it shows; nothing else is dropped.
void DropOffscreenMenuNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QStringLiteral("This plugin does not support raise()") ||
        message == QStringLiteral("This plugin does not support grabbing the keyboard") ||
        message == QStringLiteral("This plugin does not support propagateSizeHints()"))
        return;
    testHandler(type, context, message);
}

QWidget* const ToFocus = nullptr; // keys sent here go where the window system sends a real key

} // namespace

class WindowMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keepsTheWindowRightThroughTwentyThousandRandomActions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- the actions: each says what it should make happen ---
    Expected RunAction(int roll);
    Expected ClickPuzzleButton();
    Expected PressFocusedButton();
    Expected MoveFocus();
    Expected AccessKey();
    Expected MenuByKeys();
    Expected MenuByMouse();
    Expected TriggerMenuItem();
    Expected ResizeFrame();
    Expected StrayKey();

    // Returns what choosing a menu item should do: a new game for a rotation count, nothing in the game otherwise.
    static Expected ExpectedOfItem(const QAction* item);

    // --- the modal windows, driven from a timer while their loops run ---
    void DriveModal();
    void CloseHowToPlay(QMessageBox& box);
    void StepAbout(frmAbout& about);

    // Plays the window manager's part: the offscreen platform gives the focus to each menu it shows and, when the
    // menu closes, to no window at all, where a desktop hands it back to the window the menu belongs to.
    void GiveFocusBack();

    // Forgets what the last action pressed and started.
    void BeginAction();

    // Notes an access key's press as it starts, whenever the window handles the key.
    void AccessKeyStarted(QPushButton* button);

    // Brings the model along for a button's click, as the window received it, and says whose click it was.
    void Pressed(QPushButton* button);

    // Clicks a button whose access key's click is on its way, as Qt does when its 100 ms run out.
    static void FireClickTimer(QAbstractButton* button);
    void LandLateClick(QPushButton* button);

    // Lands every access key's click that is on its way, or only those due by the present action.
    void LandLateClicks();
    void LandDueClicks();

    // Returns "" when the clicks and new games that came match what the action should have made happen.
    QString SettlePresses(const Expected& expected) const;

    // Brings the model along for a new game, as the window started it.
    void NewGameStarted(Int16 count);

    // Returns "" when the window, the game and the model agree.
    QString Check();
    QString CheckDrawnTiles() const;
    QString CheckMenuMarks() const;

    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(choices_); }
    template <typename T> T* PickOf(const std::vector<T*>& items)
    {
        return items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
    }
    void Note(const QString& action);
    QString RecentActions() const;

    std::uint32_t seed_ = 0;
    std::mt19937 choices_;
    std::unique_ptr<SeededRandomSource> random_;
    QtMessageBoxes boxes_;
    RecordingMessageBoxes errorReports_; // the About window's error reports: none may come
    std::unique_ptr<ModalAboutOpener> about_;
    std::unique_ptr<frmQuarvex> window_;
    QTimer modalDriver_;

    std::vector<QPushButton*> buttons_; // the 24 layer buttons, the 6 cube buttons, Start Over, Next Hint
    std::vector<QRect> buttonPlaces_;
    QPushButton* startOver_ = nullptr;
    QPushButton* nextHint_ = nullptr;
    QWidget* youWonLabel_ = nullptr;
    CubePicture* picture_ = nullptr;
    QWidget* linGray_ = nullptr;
    QRect lineAtLoad_;
    std::array<QAction*, 9> rotationItems_ {};

    CubeState model_;
    HintModel hints_;
    bool youWon_ = false;
    QPushButton* pressing_ = nullptr;         // the button the present action presses at once
    int pressesArrived_ = 0;                  // and how many of its clicks came
    std::vector<Int16> newGames_;             // the new games the present action started
    std::set<QPushButton*> lateClicks_;       // access keys pressed whose click has not come yet
    std::map<QPushButton*, int> clickDue_;    // and the action before which each is to come
    int action_ = 0;
    std::map<QPushButton*, int> clickCounts_; // every click each button has had
    QString error_;
    std::deque<QString> recent_;

    std::array<int, 9> actionCounts_ {};
    int howToPlayShown_ = 0;
    int aboutShown_ = 0;
    int aboutActions_ = 0;
    int clicksBehindModal_ = 0;
    int latePresses_ = 0;
    int focusGivenBack_ = 0;
    int exactAccessKeys_ = 0;
    int latePressesWhileDisabled_ = 0;
};

void WindowMonkeyTest::initTestCase()
{
    testHandler = qInstallMessageHandler(DropOffscreenMenuNotes);
    InstallFontSubstitutes();
    QuarvexBas::InstallMessageBoxes(&errorReports_);
    seed_ = TestSeed(20260522U);
    choices_.seed(seed_);
    random_ = std::make_unique<SeededRandomSource>(seed_ ^ 0x9E3779B9U);
    about_ = std::make_unique<ModalAboutOpener>(*random_);
    window_ = std::make_unique<frmQuarvex>(*random_, boxes_, *about_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    QWidget* client = window_->centralWidget();
    const auto named = [client](const QString& name) { return client->findChild<QPushButton*>(name); };
    std::transform(CubeState::LayerMoves.begin(), CubeState::LayerMoves.end(), std::back_inserter(buttons_),
                   [&named](Int16 move) { return named(QStringLiteral("ButtonFlip(%1)").arg(move)); });
    for (int k = 0; k < 6; ++k)
        buttons_.push_back(named(QStringLiteral("ButtonCube(%1)").arg(k)));
    startOver_ = named(QStringLiteral("ButtonStartOver"));
    nextHint_ = named(QStringLiteral("ButtonSolve"));
    buttons_.push_back(startOver_);
    buttons_.push_back(nextHint_);
    for (QPushButton* button : buttons_) {
        QVERIFY(button != nullptr);
        buttonPlaces_.push_back(button->geometry());
        connect(button, &QPushButton::clicked, this, [this, button] { Pressed(button); });
    }
    for (QPushButton* button : {startOver_, nextHint_})
        connect(button, &QPushButton::pressed, this, [this, button] { AccessKeyStarted(button); });
    for (int count = 2; count <= 10; ++count) {
        auto* item = window_->findChild<QAction*>(QStringLiteral("Menu%1Flips").arg(count));
        QVERIFY(item != nullptr);
        connect(item, &QAction::triggered, this, [this, count] { NewGameStarted(static_cast<Int16>(count)); });
        rotationItems_[count - 2] = item;
    }
    youWonLabel_ = client->findChild<QWidget*>(QStringLiteral("lblYouWon"));
    picture_ = client->findChild<CubePicture*>();
    linGray_ = client->findChild<QWidget*>(QStringLiteral("linGray"));
    QVERIFY(youWonLabel_ != nullptr && picture_ != nullptr && linGray_ != nullptr);
    lineAtLoad_ = linGray_->geometry();

    NewGameStarted(2);
    newGames_.clear();
    QCOMPARE(error_, QString());
    QCOMPARE(Check(), QString());

    qApp->installEventFilter(this);
    modalDriver_.setInterval(0);
    connect(&modalDriver_, &QTimer::timeout, this, &WindowMonkeyTest::DriveModal);
    modalDriver_.start();
}

void WindowMonkeyTest::cleanupTestCase()
{
    modalDriver_.stop();
    qApp->removeEventFilter(this);
    window_.reset();
    QuarvexBas::InstallMessageBoxes(nullptr);
    qInstallMessageHandler(testHandler);
}

void WindowMonkeyTest::keepsTheWindowRightThroughTwentyThousandRandomActions()
{
    const auto fail = [this](int action, const QString& error) {
        return QStringLiteral("seed %1, action %2: %3\nlast actions:%4\nset QUARVEX_TEST_SEED=%1 to repeat it")
            .arg(seed_).arg(action).arg(error, RecentActions());
    };
    for (int i = 0; i < ActionCount; ++i) {
        action_ = i;
        BeginAction();
        LandDueClicks();
        const Expected expected = RunAction(Pick(100));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GiveFocusBack();
        QString error = error_.isEmpty() ? SettlePresses(expected) : error_;
        if (error.isEmpty())
            error = Check();
        if (!error.isEmpty())
            QFAIL(qPrintable(fail(i, error)));
    }
    BeginAction();
    LandLateClicks();
    const QString error = error_ + SettlePresses({}) + Check();
    QVERIFY2(error.isEmpty(), qPrintable(fail(ActionCount, error)));
    QVERIFY2(lateClicks_.empty(), "an access key's click never came");

    qInfo("seed %u: %d actions: clicks %d, Space %d, focus moves %d, access keys %d (%d clicks came later, %d of them "
          "on a disabled button, %d at once), menus by key %d, by mouse %d, triggered %d, resizes %d, stray keys %d; How to Play shown "
          "%d times, About %d times with %d actions inside it, %d of them clicks on the puzzle window behind; focus "
          "given back %d times",
          seed_, ActionCount, actionCounts_[0], actionCounts_[1], actionCounts_[2], actionCounts_[3], latePresses_,
          latePressesWhileDisabled_, exactAccessKeys_, actionCounts_[4], actionCounts_[5], actionCounts_[6], actionCounts_[7], actionCounts_[8],
          howToPlayShown_, aboutShown_, aboutActions_, clicksBehindModal_, focusGivenBack_);
    QVERIFY(howToPlayShown_ > 100);
    QVERIFY(aboutShown_ > 100);
}

Expected WindowMonkeyTest::RunAction(int roll)
{
    // Clicks weigh most; the rest share out so that each kind comes up a thousand times or more.
    static constexpr std::array<int, 9> Thresholds {40, 50, 56, 64, 75, 84, 88, 94, 100};
    std::size_t kind = 0;
    while (roll >= Thresholds[kind])
        ++kind;
    ++actionCounts_[kind];
    switch (kind) {
    case 0: return ClickPuzzleButton();
    case 1: return PressFocusedButton();
    case 2: return MoveFocus();
    case 3: return AccessKey();
    case 4: return MenuByKeys();
    case 5: return MenuByMouse();
    case 6: return TriggerMenuItem();
    case 7: return ResizeFrame();
    default: return StrayKey();
    }
}

Expected WindowMonkeyTest::ClickPuzzleButton()
{
    QPushButton* button = PickOf(buttons_);
    // A click on a button whose access key's click is still on its way could not be told from that one: that
    // one comes first, as if its 100 ms had just run out.
    LandLateClick(button);
    Note(QStringLiteral("click %1%2").arg(button->objectName(), button->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
    const bool reaches = button->isEnabled();
    pressing_ = button;
    QTest::mouseClick(button, Qt::LeftButton);
    return {reaches ? button : nullptr};
}

Expected WindowMonkeyTest::PressFocusedButton()
{
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    LandLateClick(focused);
    Note(QStringLiteral("Space on %1").arg(focused != nullptr ? focused->objectName() : QStringLiteral("no button")));
    const bool reaches = focused != nullptr && focused->isEnabled();
    pressing_ = focused;
    QTest::keyClick(ToFocus, Qt::Key_Space);
    return {reaches ? focused : nullptr};
}

Expected WindowMonkeyTest::MoveFocus()
{
    const bool back = Pick(2) == 0;
    Note(back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"));
    QTest::keyClick(ToFocus, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return {};
}

Expected WindowMonkeyTest::AccessKey()
{
    QPushButton* button = Pick(2) == 0 ? startOver_ : nextHint_;
    const Qt::Key key = button == startOver_ ? Qt::Key_S : Qt::Key_N;
    // Qt shows the button held down and clicks it 100 ms later, whatever has happened meanwhile. Here the click
    // comes a few actions later, or now and then at once with the window settled first, and then it must come
    // exactly when the button was enabled.
    const int delay = Pick(4);
    const bool settled = Pick(10) == 0;
    if (settled)
        LandLateClicks();
    const bool exact = settled && lateClicks_.empty();
    const bool reaches = button->isEnabled();
    const int clicksBefore = clickCounts_[button];
    Note(QStringLiteral("Alt+%1%2%3").arg(button == startOver_ ? 'S' : 'N')
             .arg(reaches ? QString() : QStringLiteral(" (disabled)"), exact ? QStringLiteral(", clicked at once") : QString()));
    QTest::keyClick(ToFocus, key, Qt::AltModifier);
    if (exact) {
        ++exactAccessKeys_;
        LandLateClicks();
        if ((clickCounts_[button] > clicksBefore) != reaches)
            error_ = QStringLiteral("Alt+%1 %2 %3").arg(button == startOver_ ? 'S' : 'N')
                         .arg(reaches ? QStringLiteral("did not click") : QStringLiteral("clicked the disabled"),
                              button->objectName());
    } else if (lateClicks_.contains(button)) {
        // A second press before the click starts Qt's 100 ms again.
        clickDue_[button] = action_ + 1 + delay;
    }
    return {};
}

Expected WindowMonkeyTest::MenuByKeys()
{
    // File: the nine counts by their digit, or Esc; Help: How to Play, About, or Esc.
    const int choice = Pick(13);
    const bool file = choice < 10;
    QTest::keyClick(ToFocus, file ? Qt::Key_F : Qt::Key_H, Qt::AltModifier);
    if (qobject_cast<QMenu*>(QApplication::activePopupWidget()) == nullptr) {
        error_ = QStringLiteral("Alt+%1 opened no menu").arg(file ? 'F' : 'H');
        return {};
    }
    Expected expected;
    Qt::Key key = Qt::Key_Escape;
    if (choice < 9) {
        key = choice == 8 ? Qt::Key_0 : static_cast<Qt::Key>(Qt::Key_2 + choice);
        expected.newGame = static_cast<Int16>(choice + 2);
    } else if (choice == 10) {
        key = Qt::Key_H;
    } else if (choice == 11) {
        key = Qt::Key_A;
    }
    Note(QStringLiteral("Alt+%1, %2").arg(file ? 'F' : 'H').arg(QKeySequence(key).toString()));
    QTest::keyClick(ToFocus, key);
    // Esc closes the menu but leaves the menu bar waiting for another menu's key; a second one lets go of it.
    if (key == Qt::Key_Escape)
        QTest::keyClick(ToFocus, Qt::Key_Escape);
    return expected;
}

Expected WindowMonkeyTest::MenuByMouse()
{
    QMenuBar* bar = window_->menuBar();
    const QList<QAction*> menus = bar->actions();
    QAction* menuAction = menus[Pick(static_cast<int>(menus.size()))];
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || menu != menuAction->menu()) {
        error_ = QStringLiteral("clicking %1 opened no menu").arg(menuAction->text());
        return {};
    }
    // Every item but Exit, which would end the program; a click on a separator chooses nothing.
    QList<QAction*> items = menu->actions();
    items.removeIf([](const QAction* item) { return item->objectName() == QStringLiteral("MenuExit"); });
    QAction* item = items[Pick(static_cast<int>(items.size()))];
    Note(QStringLiteral("click %1 > %2").arg(menuAction->text(), item->isSeparator() ? QStringLiteral("separator") : item->text()));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    if (QApplication::activePopupWidget() != nullptr)
        QTest::keyClick(ToFocus, Qt::Key_Escape);
    return item->isSeparator() ? Expected {} : ExpectedOfItem(item);
}

Expected WindowMonkeyTest::TriggerMenuItem()
{
    const QList<QAction*> all = window_->findChildren<QAction*>();
    std::vector<QAction*> items;
    std::copy_if(all.begin(), all.end(), std::back_inserter(items), [](const QAction* item) {
        const QString name = item->objectName();
        return name.startsWith(QStringLiteral("Menu")) && name != QStringLiteral("MenuExit") && item->menu() == nullptr;
    });
    QAction* item = PickOf(items);
    Note(QStringLiteral("trigger %1").arg(item->objectName()));
    item->trigger();
    return ExpectedOfItem(item);
}

Expected WindowMonkeyTest::ExpectedOfItem(const QAction* item)
{
    const QString name = item->objectName();
    if (name.startsWith(QStringLiteral("Menu")) && name.endsWith(QStringLiteral("Flips")))
        return {nullptr, static_cast<Int16>(name.mid(4, name.size() - 9).toInt())};
    return {};
}

Expected WindowMonkeyTest::ResizeFrame()
{
    // Smaller than the layout too: the frame must not shrink the client area below it.
    const QSize size(frmQuarvex::ClientWidth + Pick(400) - 100, frmQuarvex::ClientHeight + Pick(400) - 100);
    Note(QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height()));
    window_->resize(size);
    return {};
}

Expected WindowMonkeyTest::StrayKey()
{
    static const QString Keys = QStringLiteral("abcdeghijklmopqrtuvwyz0123456789");
    const char key = Keys.at(Pick(static_cast<int>(Keys.size()))).toLatin1();
    Note(QStringLiteral("key %1").arg(key));
    QTest::keyClick(ToFocus, key);
    return {};
}

void WindowMonkeyTest::DriveModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        CloseHowToPlay(*box);
    } else if (auto* about = qobject_cast<frmAbout*>(modal)) {
        StepAbout(*about);
    } else {
        error_ = QStringLiteral("an unexpected modal window %1").arg(modal->metaObject()->className());
        modal->close();
    }
}

void WindowMonkeyTest::CloseHowToPlay(QMessageBox& box)
{
    if (box.property("monkeySeen").isNull()) {
        box.setProperty("monkeySeen", true);
        ++howToPlayShown_;
        if (box.windowTitle() != QStringLiteral("Quarvex") || !box.text().startsWith(QStringLiteral("QUARVEX\r\n")))
            error_ = QStringLiteral("How to Play showed '%1': '%2'").arg(box.windowTitle(), box.text());
    }
    // The ways a player closes it; a key counts only once the box has the focus, so this may take a few rounds.
    switch (Pick(4)) {
    case 0: QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); break;
    case 1: QTest::keyClick(ToFocus, Qt::Key_Escape); break;
    case 2: QTest::keyClick(ToFocus, Qt::Key_Return); break;
    default:
        ++clicksBehindModal_;
        QTest::mouseClick(PickOf(buttons_), Qt::LeftButton);
        break;
    }
}

void WindowMonkeyTest::StepAbout(frmAbout& about)
{
    if (about.property("monkeySeen").isNull()) {
        about.setProperty("monkeySeen", true);
        ++aboutShown_;
        if (ProgramWideFrmAbout != &about || about.windowTitle() != QStringLiteral("About Quarvex"))
            error_ = QStringLiteral("the About window is not the program-wide one, or it is titled '%1'")
                         .arg(about.windowTitle());
    }
    ++aboutActions_;
    const auto button = [&about](int index) { return AboutProbe::Button(about, index); };
    switch (Pick(11)) {
    case 0: QTest::mouseClick(button(1), Qt::LeftButton); break;
    case 1:
        QTest::keyClick(ToFocus, Qt::Key_C, Qt::AltModifier);
        FireClickTimer(button(1));
        break;
    case 2: QTest::keyClick(ToFocus, Qt::Key_Tab); break;
    case 3: QTest::keyClick(ToFocus, Qt::Key_S, Qt::AltModifier); break; // the puzzle window's key: no effect
    case 4:
    case 5:
        ++clicksBehindModal_;
        QTest::mouseClick(PickOf(buttons_), Qt::LeftButton);
        break;
    case 6: QTest::mouseClick(button(0), Qt::LeftButton); break;
    case 7: QTest::keyClick(ToFocus, Qt::Key_Escape); break;
    case 8: QTest::keyClick(ToFocus, Qt::Key_Return); break;
    case 9:
        QTest::keyClick(ToFocus, Qt::Key_O, Qt::AltModifier);
        FireClickTimer(button(0));
        break;
    default: {
        // The animation goes on while the player looks: a few of its 50 ms steps.
        const int ticks = 1 + Pick(5);
        for (int tick = 0; tick < ticks && ProgramWideFrmAbout == &about; ++tick)
            about.aTimers_Timer(0);
        break;
    }
    }
}

bool WindowMonkeyTest::eventFilter(QObject* watched, QEvent* event)
{
    // Its steps come from the monkey, so that the random draws they take repeat from the seed.
    if (event->type() == QEvent::Show && qobject_cast<frmAbout*>(watched) != nullptr) {
        if (auto* timer = AboutProbe::Timer(*watched))
            timer->stop();
    }
    return false;
}

void WindowMonkeyTest::GiveFocusBack()
{
    if (QGuiApplication::focusWindow() == window_->windowHandle())
        return;
    ++focusGivenBack_;
    window_->activateWindow();
    QCoreApplication::processEvents();
}

void WindowMonkeyTest::BeginAction()
{
    pressing_ = nullptr;
    pressesArrived_ = 0;
    newGames_.clear();
}

void WindowMonkeyTest::AccessKeyStarted(QPushButton* button)
{
    if (button != pressing_)
        lateClicks_.insert(button);
}

void WindowMonkeyTest::Pressed(QPushButton* button)
{
    ++clickCounts_[button];
    if (lateClicks_.erase(button) != 0) {
        ++latePresses_;
        // Qt clicks a button that was disabled while its click was on its way; the game must shrug it off.
        latePressesWhileDisabled_ += button->isEnabled() ? 0 : 1;
        Note(QStringLiteral("  (the access key's click on %1 came)").arg(button->objectName()));
    } else if (button == pressing_) {
        ++pressesArrived_;
    } else {
        error_ = QStringLiteral("%1 was clicked though nothing pressed it%2")
                     .arg(button->objectName(), QApplication::activeModalWidget() != nullptr
                                                    ? QStringLiteral(", behind a modal window")
                                                    : QString());
    }
    const auto index = static_cast<std::size_t>(std::find(buttons_.begin(), buttons_.end(), button) - buttons_.begin());
    if (index < CubeState::LayerMoves.size()) {
        model_.ApplyMove(CubeState::LayerMoves[index]);
        hints_.state = HintModel::State::LeftPath;
        youWon_ = model_.IsSolved();
    } else if (index < CubeState::LayerMoves.size() + 6) {
        model_.ApplyTurn(static_cast<Int16>(index - CubeState::LayerMoves.size()));
        hints_.state = HintModel::State::LeftPath;
    } else if (button == startOver_) {
        model_.RestoreSnapshot();
        hints_.Arm(static_cast<int>(window_->Game().MoveLog().size()));
        youWon_ = false;
    } else if (hints_.state == HintModel::State::Armed) {
        // Next Hint undoes a move only while armed; a click that comes later than that changes nothing.
        model_.ApplyMove(CubeState::InverseMove(window_->Game().MoveLog()[static_cast<std::size_t>(hints_.index)]));
        hints_.Hint();
        youWon_ = model_.IsSolved();
    }
}

void WindowMonkeyTest::FireClickTimer(QAbstractButton* button)
{
    // The button's own 100 ms timer, fired now: Qt's click comes exactly as it would.
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(button);
    const auto due = std::find_if(timers.begin(), timers.end(), [](const auto& timer) { return timer.interval == 100; });
    if (due != timers.end()) {
        QTimerEvent event(due->timerId);
        QCoreApplication::sendEvent(button, &event);
    }
}

void WindowMonkeyTest::LandLateClick(QPushButton* button)
{
    if (lateClicks_.contains(button))
        FireClickTimer(button);
}

void WindowMonkeyTest::LandLateClicks()
{
    const std::set<QPushButton*> late = lateClicks_;
    for (QPushButton* button : late)
        LandLateClick(button);
    clickDue_.clear();
}

void WindowMonkeyTest::LandDueClicks()
{
    for (auto due = clickDue_.begin(); due != clickDue_.end();) {
        if (due->second > action_) {
            ++due;
            continue;
        }
        LandLateClick(due->first);
        due = clickDue_.erase(due);
    }
}

QString WindowMonkeyTest::SettlePresses(const Expected& expected) const
{
    const std::vector<Int16> games = expected.newGame != 0 ? std::vector<Int16> {expected.newGame} : std::vector<Int16> {};
    if (newGames_ != games)
        return QStringLiteral("the action started %1 new games, not %2").arg(newGames_.size()).arg(games.size());
    if (expected.press != nullptr && pressesArrived_ == 0)
        return QStringLiteral("the press on %1 did not reach it").arg(expected.press->objectName());
    if (expected.press == nullptr && pressesArrived_ != 0)
        return QStringLiteral("%1 was clicked though it was disabled").arg(pressing_->objectName());
    return {};
}

void WindowMonkeyTest::NewGameStarted(Int16 count)
{
    newGames_.push_back(count);
    const Puzzle& game = window_->Game();
    if (game.RotationCount() != count || static_cast<int>(game.MoveLog().size()) != count)
        error_ = QStringLiteral("a new game of %1 moves has rotation count %2 and logs %3")
                     .arg(count).arg(game.RotationCount()).arg(game.MoveLog().size());
    model_ = game.State();
    hints_.Arm(count);
    youWon_ = model_.IsSolved();
}

QString WindowMonkeyTest::Check()
{
    const Puzzle& game = window_->Game();
    if (!(game.State() == model_))
        return QStringLiteral("the game's cube is not the one the actions should have made");
    if (QString error = CheckDrawnTiles(); !error.isEmpty())
        return error;
    if (QString error = CheckMenuMarks(); !error.isEmpty())
        return error;
    const bool armed = hints_.state == HintModel::State::Armed;
    if (nextHint_->isEnabled() != armed)
        return QStringLiteral("Next Hint is %1 though the hints are %2")
            .arg(nextHint_->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                 armed ? QStringLiteral("armed") : QStringLiteral("not armed"));
    if (armed && game.HintIndex() != hints_.index)
        return QStringLiteral("HintIndex is %1, not %2").arg(game.HintIndex()).arg(hints_.index);
    if (youWonLabel_->isVisible() != youWon_)
        return QStringLiteral("\"You did it!\" is %1").arg(youWon_ ? QStringLiteral("hidden") : QStringLiteral("shown"));
    if (hints_.state == HintModel::State::UsedUp && !youWon_)
        return QStringLiteral("every logged move is undone but the cube is not solved");

    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr ||
        !ProgramWideFrmAbout.isNull())
        return QStringLiteral("a menu, a box or the About window is still open");
    if (AboutProbe::AnyAboutWindowLeft())
        return QStringLiteral("a closed About window was not deleted");
    const QSize client = window_->centralWidget()->size();
    if (client.width() < frmQuarvex::ClientWidth || client.height() < frmQuarvex::ClientHeight)
        return QStringLiteral("the client area shrank to %1 x %2").arg(client.width()).arg(client.height());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->geometry() != buttonPlaces_[i])
            return QStringLiteral("%1 moved").arg(buttons_[i]->objectName());
    }
    if (linGray_->geometry() != lineAtLoad_)
        return QStringLiteral("the separator line changed");
    if (!errorReports_.shown.empty())
        return QStringLiteral("an error was reported: %1").arg(errorReports_.LastText());
    return {};
}

QString WindowMonkeyTest::CheckDrawnTiles() const
{
    const QImage drawn = picture_->grab().toImage();
    const std::array<ReferenceDrawing::Face, 3> faces {ReferenceDrawing::Face::Top, ReferenceDrawing::Face::Left,
                                                       ReferenceDrawing::Face::Right};
    for (std::size_t shape = 0; shape < VisibleFaces.size(); ++shape) {
        const Int16 face = VisibleFaces[shape].face;
        for (int tile = 0; tile < CubePicture::TilesPerFace; ++tile) {
            const Int16 code = model_.Cube(face, static_cast<Int16>(tile));
            const QColor colour = drawn.pixelColor(ReferenceDrawing::FillCentre(faces[shape], tile) - picture_->pos());
            if (colour != ReferenceDrawing::Fill(code, 0, 0))
                return QStringLiteral("tile %1 of face %2 is drawn %3, not in colour %4")
                    .arg(tile).arg(face).arg(colour.name()).arg(code);
        }
    }
    return {};
}

QString WindowMonkeyTest::CheckMenuMarks() const
{
    const auto checked = std::count_if(rotationItems_.begin(), rotationItems_.end(),
                                       [](const QAction* item) { return item->isChecked(); });
    const Int16 count = window_->Game().RotationCount();
    if (checked != 1 || !rotationItems_[static_cast<std::size_t>(count - 2)]->isChecked())
        return QStringLiteral("%1 rotation counts are checked, and the one for %2 is %3")
            .arg(checked).arg(count)
            .arg(rotationItems_[static_cast<std::size_t>(count - 2)]->isChecked() ? QStringLiteral("among them")
                                                                                    : QStringLiteral("not"));
    return {};
}

void WindowMonkeyTest::Note(const QString& action)
{
    recent_.push_back(action);
    if (recent_.size() > 16)
        recent_.pop_front();
}

QString WindowMonkeyTest::RecentActions() const
{
    QString text;
    for (const QString& action : recent_)
        text += QStringLiteral("\n  ") + action;
    return text;
}

QTEST_MAIN(WindowMonkeyTest)
#include "WindowMonkeyTest.moc"
