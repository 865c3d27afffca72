// The File menu's keys and clicks start exactly what Qt's own menu starts: each sequence of keys and mouse events
// goes to a plain QMenu with the same items and to the game's File menu, and the same item must start in both, or
// none; in the game it starts one new game, whose report comes before the button the closing menu hands the focus.
#include "WindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

// One thing the player does in the open menu.
struct Step {
    enum class Kind { Key, Press, Move, Release };
    Kind kind;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    int target = 0; // for the mouse: an index into the menu's items (the separator too), or Outside
    Qt::MouseButton button = Qt::LeftButton;
};

constexpr int Separator = 9;
constexpr int Outside = -1;
constexpr int NoItem = -1;

Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {Step::Kind::Key, key, modifiers};
}

Step Press(int target, Qt::MouseButton button = Qt::LeftButton)
{
    return {Step::Kind::Press, Qt::Key_unknown, {}, target, button};
}

Step Move(int target)
{
    return {Step::Kind::Move, Qt::Key_unknown, {}, target};
}

Step Release(int target, Qt::MouseButton button = Qt::LeftButton)
{
    return {Step::Kind::Release, Qt::Key_unknown, {}, target, button};
}

using Steps = std::vector<Step>;

QPoint Where(const QMenu& menu, int target)
{
    if (target == Outside)
        return {menu.width() + 40, menu.height() / 2};
    return menu.actionGeometry(menu.actions().at(target)).center();
}

// Opens the window's first menu by its access key, as a player at the keyboard does (the first item highlighted),
// and plays the steps into it; leaves the menu and the menu bar closed.
void Play(QMainWindow& window, const Steps& steps)
{
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    QMenu* menu = window.menuBar()->actions().constFirst()->menu();
    QTRY_VERIFY(menu->isVisible());
    Qt::MouseButtons held;
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Key: QTest::keyClick(menu, step.key, step.modifiers); break;
        case Step::Kind::Press:
            QTest::mousePress(menu, step.button, {}, Where(*menu, step.target));
            held |= step.button;
            break;
        case Step::Kind::Move: {
            // A move with a button held, as a drag is.
            const QPoint at = Where(*menu, step.target);
            QMouseEvent move(QEvent::MouseMove, at, menu->mapToGlobal(at), Qt::NoButton, held, {});
            QApplication::sendEvent(menu, &move);
            break;
        }
        case Step::Kind::Release:
            QTest::mouseRelease(menu, step.button, {}, Where(*menu, step.target));
            held &= ~step.button;
            break;
        }
    }
    if (menu->isVisible())
        QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

// Which item of a plain menu with the same items the steps trigger, NoItem for none.
int ChosenInPlainMenu(const QMenu& file, const Steps& steps)
{
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu(file.title());
    for (const QAction* item : file.actions()) {
        if (item->isSeparator())
            menu->addSeparator();
        else
            menu->addAction(item->text());
    }
    // The focus on a button, as in the game, for the menu to hand back.
    auto* button = new QPushButton(QStringLiteral("&Start Over"), &window);
    window.setCentralWidget(button);
    button->setFocus();
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return -2;
    std::vector<int> chosen;
    QObject::connect(menu, &QMenu::triggered, [&](QAction* item) { chosen.push_back(menu->actions().indexOf(item)); });
    Play(window, steps);
    if (chosen.size() > 1)
        return -3;
    return chosen.empty() ? NoItem : chosen.front();
}

} // namespace

class MenuActionFirstTest : public QObject {
    Q_OBJECT

private slots:
    void sameItemStartsAsInQtsMenu_data();
    void sameItemStartsAsInQtsMenu();
};

void MenuActionFirstTest::sameItemStartsAsInQtsMenu_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("expected"); // the item Qt's menu starts: 0 is "&2 Random Rotations", 8 "1&0 …"

    // The menu opens with its first item highlighted.
    QTest::newRow("Return") << Steps {Key(Qt::Key_Down), Key(Qt::Key_Return)} << 1;
    QTest::newRow("keypad Enter") << Steps {Key(Qt::Key_Down), Key(Qt::Key_Enter, Qt::KeypadModifier)} << 1;
    QTest::newRow("Space") << Steps {Key(Qt::Key_Down), Key(Qt::Key_Space)} << NoItem;
    QTest::newRow("access key 5") << Steps {Key(Qt::Key_5)} << 3;
    QTest::newRow("access key 0") << Steps {Key(Qt::Key_0)} << 8;
    QTest::newRow("keypad 5, Num Lock on") << Steps {Key(Qt::Key_5, Qt::KeypadModifier)} << NoItem;
    QTest::newRow("keypad 3, Num Lock off") << Steps {Key(Qt::Key_PageDown, Qt::KeypadModifier)} << NoItem;
    QTest::newRow("Escape") << Steps {Key(Qt::Key_Down), Key(Qt::Key_Escape)} << NoItem;
    QTest::newRow("Alt") << Steps {Key(Qt::Key_Down), Key(Qt::Key_Alt)} << NoItem;
    QTest::newRow("release on the highlighted item") << Steps {Press(4), Release(4)} << 4;
    QTest::newRow("press on one item, release on another") << Steps {Press(2), Move(6), Release(6)} << 6;
    QTest::newRow("release after the keys moved the highlight")
        << Steps {Press(2), Key(Qt::Key_Down), Release(2)} << NoItem;
    QTest::newRow("release on the separator") << Steps {Press(8), Move(Separator), Release(Separator)} << NoItem;
    QTest::newRow("release outside the menu") << Steps {Press(4), Move(Outside), Release(Outside)} << NoItem;
#ifdef Q_OS_WIN
    // Windows starts a menu bar's items with the left button only.
    const int rightClick = NoItem;
#else
    const int rightClick = 5;
#endif
    QTest::newRow("right click") << Steps {Press(5, Qt::RightButton), Release(5, Qt::RightButton)} << rightClick;
}

void MenuActionFirstTest::sameItemStartsAsInQtsMenu()
{
    QFETCH(Steps, steps);
    QFETCH(int, expected);
    WindowHarness harness;
    frmQuarvex& window = harness.Window();
    auto* file = window.findChild<QMenu*>(QStringLiteral("MenuGame"));
    QVERIFY(file != nullptr);

    // The oracle first: the row means what it says.
    QCOMPARE(ChosenInPlainMenu(*file, steps), expected);

    QVERIFY(harness.ShowAndWait());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // What a reader is told, in order: the report shows, the focus comes back to a button.
    QStringList told;
    auto* report = window.findChild<QWidget*>(QStringLiteral("SpokenReport"));
    QVERIFY(report != nullptr);
    struct Listener : QObject {
        QWidget* report;
        QStringList& told;
        Listener(QWidget* r, QStringList& t) : report(r), told(t) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == report && event->type() == QEvent::Show)
                told << QStringLiteral("report");
            else if (event->type() == QEvent::FocusIn && qobject_cast<QPushButton*>(watched) != nullptr)
                told << QStringLiteral("focus");
            return false;
        }
    } listener(report, told);
    qApp->installEventFilter(&listener);
    const int gamesBefore = harness.Random().Reseeds();
    Play(window, steps);
    qApp->removeEventFilter(&listener);
    const int games = harness.Random().Reseeds() - gamesBefore;

    QCOMPARE(games, expected == NoItem ? 0 : 1);
    const int count = expected == NoItem ? 2 : expected + 2;
    QCOMPARE(int(window.Game().RotationCount()), count);
    for (int n = 2; n <= 10; ++n)
        QCOMPARE(harness.Action(QStringLiteral("Menu%1Flips").arg(n))->isChecked(), n == count);
    if (games == 1) {
        QVERIFY2(told.contains(QStringLiteral("report")), qPrintable(told.join(' ')));
        QVERIFY2(!told.contains(QStringLiteral("focus")) ||
                     told.indexOf(QStringLiteral("report")) < told.indexOf(QStringLiteral("focus")),
                 qPrintable(told.join(' ')));
    }
}

QTEST_MAIN(MenuActionFirstTest)
#include "MenuActionFirstTest.moc"
