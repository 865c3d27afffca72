#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

class MonkeyDice;
class QMessageBox;
class QPushButton;
class frmAbout;

// Plays the player's part in the modal windows while their loops run, from a timer: closes How to Play the
// ways a player does, and acts inside the About window, whose animation steps it takes itself so that their
// random draws repeat from the seed. Clicks on the puzzle window behind go to the given buttons.
class ModalPlayer final : public QObject {
public:
    ModalPlayer(MonkeyDice& dice, const std::vector<QPushButton*>& puzzleButtons, QString& error);

    void Start();
    void Stop();

    int HowToPlayShown() const { return howToPlayShown_; }
    int AboutShown() const { return aboutShown_; }
    int AboutActions() const { return aboutActions_; }
    int ClicksBehindModal() const { return clicksBehindModal_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DriveModal();
    void CloseHowToPlay(QMessageBox& box);
    void StepAbout(frmAbout& about);

    MonkeyDice& dice_;
    const std::vector<QPushButton*>& puzzleButtons_;
    QString& error_;
    QTimer driver_;
    int howToPlayShown_ = 0;
    int aboutShown_ = 0;
    int aboutActions_ = 0;
    int clicksBehindModal_ = 0;
};
