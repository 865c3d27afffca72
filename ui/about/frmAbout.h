#pragma once

#include "Int16.h"
#include "LineAnimation.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class AboutParts;
class AboutWindowBounds;
class LinePicture;
class QImage;
class QKeyEvent;
class QPaintEvent;
class QPushButton;
class QTimer;
class RandomSource;
class ThreedPanel;

// The About window: the product name, credit, version and contact lines on four raised panels over a picture
// of bouncing coloured lines, one new line every 50 ms. Everything is laid out and animated in twips.
// Each procedure traps its errors, reports them through QuarvexBas::ReportError and closes the window.
class frmAbout final : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidthTwips = 5535;
    static constexpr int ClientHeightTwips = 4935;
    static constexpr int TimerIntervalMs = 50;

    // Builds the window and its controls as laid out, taking panels and picture from parts; runs no procedure.
    // The window deletes itself once closed.
    frmAbout(RandomSource& random, AboutParts& parts);
    ~frmAbout() override;
    frmAbout(const frmAbout&) = delete;
    frmAbout& operator=(const frmAbout&) = delete;
    frmAbout(frmAbout&&) = delete;
    frmAbout& operator=(frmAbout&&) = delete;

    // Loading: timer to 50 ms, centred, title, panel captions and fonts, then Initialize. May close the window.
    void Form_Load();

    // One animation step and its line, for timer 0; any other index does nothing.
    void aTimers_Timer(Int16 index);

    // Button 0 ("&OK") closes the window, button 1 ("&Clear") erases the picture; any other index does nothing.
    void aCmdButtons_Click(Int16 index);

    // Runs Form_Unload, then closes the window as QDialog does.
    void done(int result) override;

    // Returns the animation, whose members a caller may read or preset.
    LineAnimation& Animation() { return animation_; }

    // Returns the picture of the lines drawn since opening or the last "&Clear".
    const QImage& Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int PanelCount = 3;
    static constexpr int ShadowBarCount = 6;
    static constexpr int ButtonCount = 2;
    static constexpr Int16 ButtonOk = 0;
    static constexpr Int16 ButtonClear = 1;

    // The controls, in the order they stack: the shadow bars under the panels, the panels, the buttons, and the
    // timer that starts at the layout's interval until Form_Load sets the animation's.
    void BuildControls(AboutParts& parts);
    void BuildShadowBars();
    void BuildPanels(AboutParts& parts);
    void BuildButtons();
    void BuildTimer();
    void Initialize();
    void Form_Unload();

    // Runs a procedure's work; an error in it is reported under the procedure's name, followed by the control's
    // index in brackets for an event of a control array, and closes the window. The text is made only then,
    // so the 50 ms ticks cost no formatting.
    void Trapped(const QString& procedure, std::optional<Int16> index, const std::function<void()>& work);

    LineAnimation animation_;
    std::unique_ptr<AboutWindowBounds> bounds_; // read by animation_ from the panels built below
    std::unique_ptr<LinePicture> picture_;
    std::array<ThreedPanel*, PanelCount> aTxtBoxes {};
    ThreedPanel* pnlEMail = nullptr;
    std::array<QWidget*, ShadowBarCount> aPicBoxes {};
    std::array<QPushButton*, ButtonCount> aCmdButtons {};
    std::array<QTimer*, 1> aTimers {};
};

// The program-wide reference to the About window: empty while none exists. The About command creates the window
// through it, and the window's Form_Unload empties it.
extern QPointer<frmAbout> ProgramWideFrmAbout;
