// Twenty thousand random user actions on the real puzzle window, on the offscreen platform: mouse clicks on the 32
// buttons, enabled or not, the menus by mouse and by access key, Alt+S and Alt+N, focus moves and Space, stray keys,
// the real How to Play box and the real About window, and resizing the frame. After every action the drawn tiles,
// the File menu's check marks, Next Hint and the win label are checked against a model of the game kept here.
// The run follows from one seed (QUARVEX_TEST_SEED overrides it); a failure names the seed and the last actions.
#include "ActionJournal.h"
#include "ClickLedger.h"
#include "FontSubstitutes.h"
#include "GameModel.h"
#include "ModalAboutOpener.h"
#include "ModalPlayer.h"
#include "MonkeyDice.h"
#include "PuzzleWindowParts.h"
#include "QtMessageBoxes.h"
#include "QuarvexBas.h"
#include "RecordingMessageBoxes.h"
#include "SeededRandomSource.h"
#include "TestSeed.h"
#include "WindowChecks.h"
#include "frmQuarvex.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

namespace {

constexpr int ActionCount = 20'000;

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

// The run: the actions on the puzzle window, what each should make happen, and the checks after each. The
// modal windows are played by ModalPlayer, the clicks accounted for by ClickLedger, the game kept by GameModel.
class WindowMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keepsTheWindowRightThroughTwentyThousandRandomActions();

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

    // Plays the window manager's part: the offscreen platform gives the focus to each menu it shows and, when the
    // menu closes, to no window at all, where a desktop hands it back to the window the menu belongs to.
    void GiveFocusBack();

    // Brings the model along for a button's click, as the window received it, and says whose click it was.
    void Pressed(QPushButton* button);

    // Brings the model along for a new game, as the window started it.
    void NewGameStarted(Int16 count);

    // Returns "" when the window, the game and the model agree.
    QString Check() const;

    int Pick(int below) { return dice_.Pick(below); }

    std::uint32_t seed_ = 0;
    MonkeyDice dice_;
    ActionJournal journal_;
    std::unique_ptr<SeededRandomSource> random_;
    QtMessageBoxes boxes_;
    RecordingMessageBoxes errorReports_; // the About window's error reports: none may come
    std::unique_ptr<ModalAboutOpener> about_;
    std::unique_ptr<frmQuarvex> window_;
    PuzzleWindowParts parts_;
    GameModel model_;
    ClickLedger clicks_;
    QString error_;
    // Declared after the parts and the error it refers to.
    ModalPlayer modal_ {dice_, parts_.buttons, error_};

    std::array<int, 9> actionCounts_ {};
    int focusGivenBack_ = 0;
    int accessKeysOnDisabled_ = 0;
};

void WindowMonkeyTest::initTestCase()
{
    testHandler = qInstallMessageHandler(DropOffscreenMenuNotes);
    InstallFontSubstitutes();
    QuarvexBas::InstallMessageBoxes(&errorReports_);
    seed_ = TestSeed(20260522U);
    dice_.Seed(seed_);
    random_ = std::make_unique<SeededRandomSource>(seed_ ^ 0x9E3779B9U);
    about_ = std::make_unique<ModalAboutOpener>(*random_);
    window_ = std::make_unique<frmQuarvex>(*random_, boxes_, *about_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    parts_ = PuzzleWindowParts::Find(*window_);
    QVERIFY(parts_.Complete());
    for (QPushButton* button : parts_.buttons)
        connect(button, &QPushButton::clicked, this, [this, button] { Pressed(button); });
    for (int count = 2; count <= 10; ++count) {
        connect(parts_.rotationItems[count - 2], &QAction::triggered, this,
                [this, count] { NewGameStarted(static_cast<Int16>(count)); });
    }

    NewGameStarted(2);
    clicks_.BeginAction();
    QCOMPARE(error_, QString());
    QCOMPARE(Check(), QString());

    modal_.Start();
}

void WindowMonkeyTest::cleanupTestCase()
{
    modal_.Stop();
    window_.reset();
    QuarvexBas::InstallMessageBoxes(nullptr);
    qInstallMessageHandler(testHandler);
}

void WindowMonkeyTest::keepsTheWindowRightThroughTwentyThousandRandomActions()
{
    const auto fail = [this](int action, const QString& error) {
        return QStringLiteral("seed %1, action %2: %3\nlast actions:%4\nset QUARVEX_TEST_SEED=%1 to repeat it")
            .arg(seed_)
            .arg(action)
            .arg(error, journal_.Recent());
    };
    for (int i = 0; i < ActionCount; ++i) {
        clicks_.BeginAction();
        const Expected expected = RunAction(Pick(100));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GiveFocusBack();
        QString error = error_.isEmpty() ? clicks_.Settle(expected) : error_;
        if (error.isEmpty())
            error = Check();
        if (!error.isEmpty())
            QFAIL(qPrintable(fail(i, error)));
    }
    qInfo("seed %u: %d actions: clicks %d, Space %d, focus moves %d, access keys %d (%d on a disabled button), "
          "menus by key %d, by mouse %d, triggered %d, resizes %d, stray keys %d; How to Play shown "
          "%d times, About %d times with %d actions inside it, %d of them clicks on the puzzle window behind; focus "
          "given back %d times",
          seed_, ActionCount, actionCounts_[0], actionCounts_[1], actionCounts_[2], actionCounts_[3],
          accessKeysOnDisabled_, actionCounts_[4], actionCounts_[5], actionCounts_[6], actionCounts_[7],
          actionCounts_[8], modal_.HowToPlayShown(), modal_.AboutShown(), modal_.AboutActions(),
          modal_.ClicksBehindModal(), focusGivenBack_);
    QVERIFY(modal_.HowToPlayShown() > 100);
    QVERIFY(modal_.AboutShown() > 100);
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
    QPushButton* button = dice_.PickOf(parts_.buttons);
    journal_.Note(QStringLiteral("click %1%2")
                      .arg(button->objectName(), button->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
    const bool reaches = button->isEnabled();
    clicks_.Pressing(button);
    QTest::mouseClick(button, Qt::LeftButton);
    return {reaches ? button : nullptr};
}

Expected WindowMonkeyTest::PressFocusedButton()
{
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    journal_.Note(
        QStringLiteral("Space on %1").arg(focused != nullptr ? focused->objectName() : QStringLiteral("no button")));
    const bool reaches = focused != nullptr && focused->isEnabled();
    clicks_.Pressing(focused);
    QTest::keyClick(ToFocus, Qt::Key_Space);
    return {reaches ? focused : nullptr};
}

Expected WindowMonkeyTest::MoveFocus()
{
    const bool back = Pick(2) == 0;
    journal_.Note(back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"));
    QTest::keyClick(ToFocus, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return {};
}

Expected WindowMonkeyTest::AccessKey()
{
    // The key clicks its button at once, once, and never one that is disabled.
    QPushButton* button = Pick(2) == 0 ? parts_.startOver : parts_.nextHint;
    const QChar letter = button == parts_.startOver ? QLatin1Char('S') : QLatin1Char('N');
    const bool reaches = button->isEnabled();
    accessKeysOnDisabled_ += reaches ? 0 : 1;
    journal_.Note(QStringLiteral("Alt+%1%2").arg(letter).arg(reaches ? QString() : QStringLiteral(" (disabled)")));
    clicks_.Pressing(button);
    QTest::keyClick(ToFocus, button == parts_.startOver ? Qt::Key_S : Qt::Key_N, Qt::AltModifier);
    return {reaches ? button : nullptr};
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
    journal_.Note(QStringLiteral("Alt+%1, %2").arg(file ? 'F' : 'H').arg(QKeySequence(key).toString()));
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
    journal_.Note(QStringLiteral("click %1 > %2")
                      .arg(menuAction->text(), item->isSeparator() ? QStringLiteral("separator") : item->text()));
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
    QAction* item = dice_.PickOf(items);
    journal_.Note(QStringLiteral("trigger %1").arg(item->objectName()));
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
    journal_.Note(QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height()));
    window_->resize(size);
    return {};
}

Expected WindowMonkeyTest::StrayKey()
{
    static const QString Keys = QStringLiteral("abcdeghijklmopqrtuvwyz0123456789");
    const char key = Keys.at(Pick(static_cast<int>(Keys.size()))).toLatin1();
    journal_.Note(QStringLiteral("key %1").arg(key));
    QTest::keyClick(ToFocus, key);
    return {};
}

void WindowMonkeyTest::GiveFocusBack()
{
    if (QGuiApplication::focusWindow() == window_->windowHandle())
        return;
    ++focusGivenBack_;
    window_->activateWindow();
    QCoreApplication::processEvents();
}

void WindowMonkeyTest::Pressed(QPushButton* button)
{
    switch (clicks_.Clicked(button)) {
    case ClickLedger::Arrival::Pressed: break;
    case ClickLedger::Arrival::Unexpected:
        error_ = QStringLiteral("%1 was clicked though nothing pressed it%2")
                     .arg(button->objectName(), QApplication::activeModalWidget() != nullptr
                                                    ? QStringLiteral(", behind a modal window")
                                                    : QString());
        break;
    }
    const std::vector<QPushButton*>& buttons = parts_.buttons;
    const auto index = static_cast<std::size_t>(std::find(buttons.begin(), buttons.end(), button) - buttons.begin());
    if (index < CubeState::LayerMoves.size()) {
        model_.LayerMove(CubeState::LayerMoves[index]);
    } else if (index < CubeState::LayerMoves.size() + 6) {
        model_.CubeTurn(static_cast<Int16>(index - CubeState::LayerMoves.size()));
    } else if (button == parts_.startOver) {
        model_.StartOver(static_cast<int>(window_->Game().MoveLog().size()));
    } else {
        model_.NextHint(window_->Game().MoveLog());
    }
}

void WindowMonkeyTest::NewGameStarted(Int16 count)
{
    clicks_.NewGameStarted(count);
    const Puzzle& game = window_->Game();
    if (game.RotationCount() != count || static_cast<int>(game.MoveLog().size()) != count)
        error_ = QStringLiteral("a new game of %1 moves has rotation count %2 and logs %3")
                     .arg(count)
                     .arg(game.RotationCount())
                     .arg(game.MoveLog().size());
    model_.NewGame(game.State(), count);
}

QString WindowMonkeyTest::Check() const
{
    return WindowChecks::All(*window_, parts_, model_, errorReports_);
}

QTEST_MAIN(WindowMonkeyTest)
#include "WindowMonkeyTest.moc"
