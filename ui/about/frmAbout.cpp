#include "frmAbout.h"

#include "AboutParts.h"
#include "AboutWindowBounds.h"
#include "AccessKeyButton.h"
#include "ButtonCaption.h"
#include "ColourCodes.h"
#include "ConsolePalette.h"
#include "CubeIconEngine.h"
#include "DevicePixelPainter.h"
#include "ErrorCatalogue.h"
#include "FrameLayout.h"
#include "LinePicture.h"
#include "NumberedError.h"
#include "ProductInfo.h"
#include "QuarvexBas.h"
#include "ThreedPanel.h"
#include "Twips.h"
#include "WindowPlacement.h"
#include "WindowStyle.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

QPointer<frmAbout> ProgramWideFrmAbout;

namespace {

const QColor LightBlue = ConsolePalette::Colour(ColourCode::LightBlue);
const QColor LightRed = ConsolePalette::Colour(ColourCode::LightRed);

// The controls' places in twips: left, top, width, height.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;

    QRect Pixels() const { return Twips::Rect(left, top, width, height); }
};

constexpr std::array<TwipsBox, 3> PanelBoxes {{
    {240, 360, 4935, 735},   // title
    {1200, 1560, 3015, 615}, // credit
    {1680, 2640, 2055, 495}, // version
}};
constexpr TwipsBox ContactBox {0, 4440, 5535, 495};

// Each pair of bars lies under and right of one panel, reaching 120 twips beyond its edges.
constexpr std::array<TwipsBox, 6> ShadowBarBoxes {{
    {480, 1080, 4695, 135},
    {5160, 600, 135, 615},
    {1440, 2160, 2775, 135},
    {4200, 1800, 135, 495},
    {1920, 3120, 1815, 135},
    {3720, 2880, 135, 375},
}};

constexpr std::array<TwipsBox, 2> ButtonBoxes {{
    {1440, 3720, 1215, 375},
    {2760, 3720, 1215, 375},
}};

constexpr int LayoutTimerIntervalMs = 1000;

void SetPanelFont(ThreedPanel* panel, bool bold, bool italic, const QString& name, double points)
{
    panel->SetFontBold(bold);
    panel->SetFontItalic(italic);
    panel->SetFontName(name);
    panel->SetFontSize(points);
}

// The line colour; a code outside the palette is an invalid property value.
QColor LineColourOf(Int16 code)
{
    if (!ConsolePalette::Contains(code)) {
        throw NumberedError(ErrorCatalogue::InvalidPropertyValue);
    }
    return ConsolePalette::Colour(code);
}

// The team's own credit line speaks the player's language; one set at build time is shown as it was given.
QString CreditCaption()
{
    static const char* const teamCredit = QT_TRANSLATE_NOOP("frmAbout", "by the Quarvex team");
    const QString credit = ProductInfo::Credit();
    return credit == QLatin1String(teamCredit) ? frmAbout::tr(teamCredit) : credit;
}

} // namespace

frmAbout::frmAbout(RandomSource& random, AboutParts& parts) : animation_(random)
{
    new FrameLayout(*this, Qt::Dialog,
                    {.sizable = false,
                     .systemMenu = false,
                     .minimizeButton = false,
                     .maximizeButton = false,
                     .closeButton = false});
    setObjectName(QStringLiteral("frmAbout"));
    // Its own icon, the game's, for task switchers and frames that draw one; its title bar shows none.
    setWindowIcon(CubeIconEngine::Icon());
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent covers all it is asked to with the picture, so Qt need not fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Twips::ToPixels(ClientWidthTwips), Twips::ToPixels(ClientHeightTwips));
    setFont(WindowStyle::SansBold(8.25));
    setPalette(WindowStyle::WindowPalette(palette()));
    const QColor background = palette().color(QPalette::Window);

    picture_ = parts.CreatePicture(size(), background, devicePixelRatioF());
    BuildControls(parts);
}

frmAbout::~frmAbout() = default;

void frmAbout::BuildControls(AboutParts& parts)
{
    // Bars first: the panels lie over the edge they overlap.
    BuildShadowBars();
    BuildPanels(parts);
    BuildButtons();
    BuildTimer();
}

void frmAbout::BuildShadowBars()
{
    for (std::size_t k = 0; k < ShadowBarBoxes.size(); ++k) {
        auto* bar = new QWidget(this);
        bar->setObjectName(QStringLiteral("aPicBoxes(%1)").arg(k));
        bar->setGeometry(ShadowBarBoxes[k].Pixels());
        QPalette black = bar->palette();
        black.setColor(QPalette::Window, Qt::black);
        bar->setPalette(black);
        bar->setAutoFillBackground(true);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setEnabled(false);
        aPicBoxes[k] = bar;
    }
}

// The three caption panels and the contact panel below them.
void frmAbout::BuildPanels(AboutParts& parts)
{
    const std::array<QColor, PanelCount> panelColours {LightBlue, LightRed, LightRed};
    for (std::size_t k = 0; k < PanelBoxes.size(); ++k) {
        const QString name = QStringLiteral("aTxtBoxes(%1)").arg(k);
        ThreedPanel* panel = parts.CreatePanel(this, name);
        panel->setObjectName(name);
        panel->setGeometry(PanelBoxes[k].Pixels());
        panel->SetForeColor(panelColours[k]);
        aTxtBoxes[k] = panel;
    }
    aTxtBoxes[1]->SetCaption(CreditCaption());

    pnlEMail = parts.CreatePanel(this, QStringLiteral("pnlEMail"));
    bounds_ = std::make_unique<AboutWindowBounds>(*this, *pnlEMail);
    pnlEMail->setObjectName(QStringLiteral("pnlEMail"));
    pnlEMail->setGeometry(ContactBox.Pixels());
    pnlEMail->SetForeColor(LightBlue);
    SetPanelFont(pnlEMail, true, false, WindowStyle::SansFamily(), 8.25);
}

void frmAbout::BuildButtons()
{
    const std::array<QString, ButtonCount> captions {tr("&OK"), tr("&Clear")};
    for (Int16 k = 0; k < ButtonCount; ++k) {
        auto* button = new AccessKeyButton(captions[k], this);
        button->setObjectName(QStringLiteral("aCmdButtons(%1)").arg(k));
        button->setGeometry(ButtonBoxes[k].Pixels());
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, k] { aCmdButtons_Click(k); });
        aCmdButtons[k] = button;
    }
    aCmdButtons[ButtonOk]->setDefault(true);
    for (QPushButton* button : aCmdButtons)
        ButtonCaption::Fit(*button);
    setTabOrder(aCmdButtons[ButtonOk], aCmdButtons[ButtonClear]);
    aCmdButtons[ButtonOk]->setFocus();
}

void frmAbout::BuildTimer()
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("aTimers(0)"));
    timer->setInterval(LayoutTimerIntervalMs);
    connect(timer, &QTimer::timeout, this, [this] { aTimers_Timer(0); });
    timer->start();
    aTimers[0] = timer;
}

void frmAbout::Form_Load()
{
    Trapped(QStringLiteral("Form_Load"), std::nullopt, [this] {
        aTimers[0]->setInterval(TimerIntervalMs);

        CentreOnScreen(*this);

        setWindowTitle(tr("About %1").arg(ProductInfo::Name()));

        aTxtBoxes[0]->SetCaption(ProductInfo::Name());
        SetPanelFont(aTxtBoxes[0], true, false, WindowStyle::SerifFamily(), 24);
        SetPanelFont(aTxtBoxes[1], true, false, WindowStyle::SerifFamily(), 14);
        aTxtBoxes[2]->SetCaption(tr("Version %1").arg(ProductInfo::Version()));
        SetPanelFont(aTxtBoxes[2], false, true, WindowStyle::SerifFamily(), 12);
        pnlEMail->SetCaption(tr("e-mail: %1").arg(ProductInfo::EMail()) + QStringLiteral("\r\n") +
                             tr("home page: %1").arg(ProductInfo::HomePage()));

        Initialize();
    });
}

void frmAbout::Initialize()
{
    Trapped(QStringLiteral("Initialize"), std::nullopt, [this] { animation_.Initialize(*bounds_); });
}

void frmAbout::aTimers_Timer(Int16 index)
{
    Trapped(QStringLiteral("aTimers_Timer"), index, [this, index] {
        if (index != 0)
            return;
        animation_.Step(*bounds_);
        const LineAnimation::Members& m = animation_.State();
        update(picture_->DrawLine({m.LineX1, m.LineY1}, {m.LineX2, m.LineY2}, LineColourOf(m.LineColour)));
    });
}

void frmAbout::aCmdButtons_Click(Int16 index)
{
    Trapped(QStringLiteral("aCmdButtons_Click"), index, [this, index] {
        if (index == ButtonOk)
            reject();
        else if (index == ButtonClear)
            update(picture_->Clear());
    });
}

void frmAbout::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmAbout::Form_Unload()
{
    try {
        aTimers[0]->stop();
        ProgramWideFrmAbout = nullptr;
    } catch (...) {
        // Closing goes on whatever fails here.
    }
}

void frmAbout::Trapped(const QString& procedure, std::optional<Int16> index, const std::function<void()>& work)
{
    Int16 number = 0;
    try {
        work();
        return;
    } catch (...) {
        number = NumberedError::NumberOfCurrentException();
    }
    // The box runs an event loop of its own: hold the ticks back so no step runs, or fails again, behind it.
    aTimers[0]->stop();
    const QString procedureText = index ? procedure + QStringLiteral("(%1)").arg(*index) : procedure;
    QuarvexBas::ReportError(procedureText, QStringLiteral("frmAbout"), QString(), number);
    reject();
}

const QImage& frmAbout::Picture() const
{
    return picture_->Image();
}

void frmAbout::paintEvent(QPaintEvent* event)
{
    // One copy per rectangle of the region. The shadow bars, opaque, cut holes in it, and through a clip of
    // many rectangles Qt would blend the picture span by span on its thread pool, which costs more than it saves.
    // The picture has the screen's pixels: in them each part is copied one to one.
    QPainter painter(this);
    const DevicePixelPainter devicePixels(painter, picture_->Ratio());
    for (const QRect& part : event->region()) {
        const QRect pixels = devicePixels.Covering(part);
        painter.setClipRect(pixels);
        painter.drawImage(pixels.topLeft(), picture_->Image(), pixels);
    }
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Esc presses "&OK", the cancel button, rather than rejecting the dialog behind its back.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        aCmdButtons[ButtonOk]->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
