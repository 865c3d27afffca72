// The puzzle window's two dialogs, About and How to Play, as the program wires them: each is shown as the puzzle
// window's dialog to the window system (its transient parent), so the window system keeps it over that window
// and gives that window the focus back. On Wayland, dialogs_under_weston.sh reads the same run's protocol.
#include "ClockRandomSource.h"
#include "ModalAboutOpener.h"
#include "QtMessageBoxes.h"
#include "frmQuarvex.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest>

class DialogParentsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogsAreThePuzzleWindowsOwn()
    {
        ClockRandomSource random;
        QtMessageBoxes boxes;
        ModalAboutOpener about(random);
        frmQuarvex window(random, boxes, about);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Closes each dialog once the window system shows it, noting whose dialog it was told it is.
        QStringList shown;
        QList<QWindow*> parents;
        QTimer closer;
        closer.setInterval(50);
        connect(&closer, &QTimer::timeout, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || dialog->windowHandle() == nullptr || !dialog->windowHandle()->isExposed())
                return;
            shown << QString::fromLatin1(dialog->metaObject()->className());
            parents << dialog->windowHandle()->transientParent();
            dialog->close();
        });
        closer.start();
        window.MenuAbout_Click();
        window.MenuInstructions_Click();
        closer.stop();

        QCOMPARE(shown, (QStringList {"frmAbout", "QMessageBox"}));
        QCOMPARE(parents, (QList<QWindow*> {window.windowHandle(), window.windowHandle()}));
    }
};

QTEST_MAIN(DialogParentsTest)
#include "DialogParentsTest.moc"
