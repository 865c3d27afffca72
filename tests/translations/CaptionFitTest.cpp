// Guards every language the game ships: each caption whole in its fixed-size control in the fonts in force, push
// buttons' clear of their bevel (with the package's fonts at the size it was laid out for), the access keys of each
// menu and window distinct, each rotation count's on its digit, and nothing but the product name and addresses left
// in English.
#include "AboutParts.h"
#include "ButtonCaption.h"
#include "FontSubstitutes.h"
#include "ProductInfo.h"
#include "QuarvexBas.h"
#include "RecordingMessageBoxes.h"
#include "ScriptedRandomSource.h"
#include "ThreedPanel.h"
#include "Translations.h"
#include "WindowHarness.h"
#include "WindowStyle.h"
#include "frmAbout.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <map>
#include <memory>
#include <set>

namespace {

// Texts that stay as they are in a language because that language uses the same words (access keys aside).
const std::set<std::pair<QString, QString>> SameInLanguage {
    {QStringLiteral("de"), QStringLiteral("OK")},          {QStringLiteral("fr"), QStringLiteral("OK")},
    {QStringLiteral("it"), QStringLiteral("OK")},          {QStringLiteral("pt_BR"), QStringLiteral("OK")},
    {QStringLiteral("pl"), QStringLiteral("OK")},          {QStringLiteral("ru"), QStringLiteral("OK")},
    {QStringLiteral("de"), QStringLiteral("Version 1.1")}, {QStringLiteral("fr"), QStringLiteral("Version 1.1")},
    {QStringLiteral("it"), QStringLiteral("File")},        {QStringLiteral("es"), QStringLiteral("Quarvex - Error")},
};

// Languages to check: English, then every translation built.
QStringList Languages()
{
    return QStringList {QString()} + Translations::Shipped(QStringLiteral(QUARVEX_QM_FOLDER));
}

// The access key of a caption, lower-cased, or an empty string when it has none.
QString AccessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption.mid(i + 1, 1).toLower();
        ++i;
    }
    return {};
}

// Returns an empty string when text, laid out as the control lays it out, fits space with clearance to spare on
// the left and right; else what is cut or crowded.
QString Cut(const QString& what, const QFont& font, const QString& text, const QRect& space,
            int flags = Qt::TextShowMnemonic, int clearance = 0)
{
    const QSize needed = QFontMetrics(font).size(flags, text);
    if (needed.width() + 2 * clearance <= space.width() && needed.height() <= space.height())
        return {};
    return QStringLiteral("%1 \"%2\" in %3 needs %4 x %5 px with %6 px clear each side, has %7 x %8")
        .arg(what, text, QFontInfo(font).family())
        .arg(needed.width())
        .arg(needed.height())
        .arg(clearance)
        .arg(space.width())
        .arg(space.height());
}

// Both windows in one language, built after its translation is installed, as the game builds them.
class Windows {
public:
    explicit Windows(const QString& language)
    {
        if (!language.isEmpty()) {
            translator_ = std::make_unique<QTranslator>();
            if (translator_->load(QStringLiteral("quarvex_") + language, QStringLiteral(QUARVEX_QM_FOLDER)))
                QCoreApplication::installTranslator(translator_.get());
            else
                translator_.reset();
        }
        puzzle_ = std::make_unique<WindowHarness>();
        about_ = std::make_unique<frmAbout>(random_, parts_);
        about_->Form_Load();
    }

    ~Windows()
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }

    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;
    Windows(Windows&&) = delete;
    Windows& operator=(Windows&&) = delete;

    bool Loaded() const { return translator_ != nullptr; }
    frmQuarvex& Puzzle() { return puzzle_->Window(); }
    frmAbout& About() { return *about_; }

    // Every text the player sees or hears, by where it stands.
    std::map<QString, QString> Texts()
    {
        std::map<QString, QString> texts;
        for (QWidget* window : {static_cast<QWidget*>(&Puzzle()), static_cast<QWidget*>(&About())}) {
            const QString place = window->objectName().isEmpty() ? QStringLiteral("frmQuarvex") : window->objectName();
            texts[place + QStringLiteral(" title")] = window->windowTitle();
            for (QWidget* control : window->findChildren<QWidget*>()) {
                const QString name = place + QLatin1Char('/') + control->objectName();
                if (const auto* button = qobject_cast<QPushButton*>(control))
                    texts[name] = button->text();
                if (const auto* label = qobject_cast<QLabel*>(control))
                    texts[name] = label->text();
                if (const auto* panel = qobject_cast<ThreedPanel*>(control))
                    texts[name] = panel->Caption();
                texts[name + QStringLiteral(" tooltip")] = control->toolTip();
                texts[name + QStringLiteral(" name")] = control->accessibleName();
                texts[name + QStringLiteral(" description")] = control->accessibleDescription();
                // What a screen reader reads, such as the cube's colours, comes through the accessibility interface.
                if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control)) {
                    texts[name + QStringLiteral(" spoken name")] = spoken->text(QAccessible::Name);
                    texts[name + QStringLiteral(" spoken description")] = spoken->text(QAccessible::Description);
                }
            }
            for (const QAction* action : window->findChildren<QAction*>())
                texts[place + QLatin1Char('/') + action->objectName()] = action->text();
            for (const QMenu* menu : window->findChildren<QMenu*>())
                texts[place + QLatin1Char('/') + menu->objectName()] = menu->title();
        }
        Puzzle().MenuInstructions_Click();
        texts[QStringLiteral("How to Play")] = puzzle_->Boxes().LastText();
        RecordingMessageBoxes reports;
        QuarvexBas::InstallMessageBoxes(&reports);
        QuarvexBas::ReportError(QStringLiteral("Form_Load"), QStringLiteral("frmAbout"), QString(), 6);
        QuarvexBas::InstallMessageBoxes(nullptr);
        texts[QStringLiteral("error title")] = reports.shown.back().title;
        texts[QStringLiteral("error text")] = reports.shown.back().text;
        return texts;
    }

private:
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<WindowHarness> puzzle_;
    ScriptedRandomSource random_;
    AboutParts parts_;
    std::unique_ptr<frmAbout> about_;
};

// Adds one row per language.
void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages())
        QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
}

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLanguageIsBuilt();
    void captionsFitTheirControls_data() { AddLanguageRows(); }
    void captionsFitTheirControls();
    void accessKeysAreDistinct_data() { AddLanguageRows(); }
    void accessKeysAreDistinct();
    void rotationCountsTakeTheirDigit_data() { AddLanguageRows(); }
    void rotationCountsTakeTheirDigit();
    void nothingIsLeftInEnglish_data() { AddLanguageRows(); }
    void nothingIsLeftInEnglish();
};

void CaptionFitTest::initTestCase()
{
    InstallFontSubstitutes();
    // A run that names its fonts (QUARVEX_EXPECT_FONTS, comma-separated) measures in exactly those, not in a fallback.
    const QString expected = qEnvironmentVariable("QUARVEX_EXPECT_FONTS");
    if (expected.isEmpty())
        return;
    const QStringList families = expected.split(QLatin1Char(','));
    // The windows' own fonts, as they ask for them: a panel names its face on the window's font.
    QFont serif = WindowStyle::SansBold(8.25);
    serif.setFamily(WindowStyle::SerifFamily());
    for (const QFont& requested : {WindowStyle::SansBold(8.25), serif}) {
        const QString resolved = QFontInfo(requested).family();
        QVERIFY2(families.contains(resolved),
                 qPrintable(requested.family() + QStringLiteral(" is drawn in ") + resolved));
    }
}

void CaptionFitTest::everyLanguageIsBuilt()
{
    QStringList expected = QStringLiteral(QUARVEX_LANGUAGES).split(QLatin1Char(','));
    expected.sort();
    QCOMPARE(Translations::Shipped(QStringLiteral(QUARVEX_QM_FOLDER)), expected);
    for (const QString& language : expected)
        QVERIFY2(Windows(language).Loaded(), qPrintable(language));
}

void CaptionFitTest::captionsFitTheirControls()
{
    QFETCH(QString, language);
    const bool atLaidOutSize = qEnvironmentVariableIntValue("QUARVEX_FIT_AT_LAID_OUT_SIZE") == 1;
    Windows windows(language);
    QStringList cuts;
    int measured = 0;
    for (QWidget* window : {static_cast<QWidget*>(&windows.Puzzle()), static_cast<QWidget*>(&windows.About())}) {
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text().trimmed().isEmpty())
                continue;
            // Drawn a little smaller rather than crowd the bevel; with the package's fonts none may need to.
            const double laidOut = button->parentWidget()->font().pointSizeF();
            if (atLaidOutSize && button->font().pointSizeF() < laidOut)
                cuts << QStringLiteral("%1 \"%2\" is drawn at %3 pt instead of %4 pt")
                            .arg(button->objectName(), button->text())
                            .arg(button->font().pointSizeF())
                            .arg(laidOut);
            cuts << Cut(button->objectName(), button->font(), button->text(), ButtonCaption::Space(*button),
                        Qt::TextShowMnemonic, ButtonCaption::Clearance);
            ++measured;
        }
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            cuts << Cut(label->objectName(), label->font(), label->text(), label->contentsRect());
            ++measured;
        }
        for (const ThreedPanel* panel : window->findChildren<ThreedPanel*>()) {
            QString caption = panel->Caption();
            caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // A panel draws a caption smaller rather than cut it; with the package's fonts none may need to.
            const QFont drawn = panel->CaptionFont();
            if (atLaidOutSize && drawn.pointSizeF() < panel->font().pointSizeF())
                cuts << QStringLiteral("%1 \"%2\" is drawn at %3 pt instead of %4 pt")
                            .arg(panel->objectName(), caption)
                            .arg(drawn.pointSizeF())
                            .arg(panel->font().pointSizeF());
            cuts << Cut(panel->objectName(), drawn, caption, panel->CaptionArea(), 0);
            ++measured;
        }
    }
    // The puzzle window is no wider than its client area: the menu bar must hold both menus on one line.
    const QMenuBar* bar = windows.Puzzle().menuBar();
    for (QAction* menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        if (place.isEmpty() || place.right() >= frmQuarvex::ClientWidth || place.top() > 0)
            cuts << QStringLiteral("menu \"%1\" at %2, %3").arg(menu->text()).arg(place.x()).arg(place.y());
        ++measured;
    }
    cuts.removeAll(QString());
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
    // Start Over, Next Hint, the win label, OK, Clear, four panels and the two menus.
    QCOMPARE(measured, 11);
}

void CaptionFitTest::accessKeysAreDistinct()
{
    QFETCH(QString, language);
    Windows windows(language);
    // Keys that act together: the menu bar with the window's buttons, each menu's items, the About buttons.
    std::vector<std::pair<QString, QStringList>> groups;
    QStringList puzzle;
    for (const QAction* menu : windows.Puzzle().menuBar()->actions())
        puzzle << menu->text();
    for (const QPushButton* button : windows.Puzzle().centralWidget()->findChildren<QPushButton*>())
        puzzle << button->text();
    groups.emplace_back(QStringLiteral("puzzle window"), puzzle);
    for (const QAction* menu : windows.Puzzle().menuBar()->actions()) {
        QStringList items;
        for (const QAction* item : menu->menu()->actions()) {
            if (!item->isSeparator())
                items << item->text();
        }
        groups.emplace_back(menu->text(), items);
    }
    QStringList about;
    for (const QPushButton* button : windows.About().findChildren<QPushButton*>())
        about << button->text();
    groups.emplace_back(QStringLiteral("About window"), about);

    for (const auto& [group, captions] : groups) {
        std::map<QString, QString> owners;
        for (const QString& caption : captions) {
            if (caption.trimmed().isEmpty())
                continue;
            const QString key = AccessKey(caption);
            QVERIFY2(!key.isEmpty() && key.front().isLetterOrNumber(),
                     qPrintable(group + QStringLiteral(": no letter or digit for a key in ") + caption));
            const auto [owner, added] = owners.emplace(key, caption);
            QVERIFY2(added, qPrintable(group + QStringLiteral(": \"") + caption + QStringLiteral("\" and \"") +
                                       owner->second + QStringLiteral("\" share the key ") + key));
        }
    }
}

void CaptionFitTest::rotationCountsTakeTheirDigit()
{
    QFETCH(QString, language);
    Windows windows(language);
    // In an open File menu the count's digit chooses it, ten's on the 0 (its 1 would be a second key of 1).
    for (int count = 2; count <= 10; ++count) {
        const QAction* item = windows.Puzzle().findChild<QAction*>(QStringLiteral("Menu%1Flips").arg(count));
        QVERIFY(item != nullptr);
        QVERIFY2(AccessKey(item->text()) == QString::number(count % 10),
                 qPrintable(QStringLiteral("\"%1\" for %2").arg(item->text()).arg(count)));
    }
}

void CaptionFitTest::nothingIsLeftInEnglish()
{
    QFETCH(QString, language);
    if (language.isEmpty())
        QSKIP("English is the game's own language");
    std::map<QString, QString> english;
    {
        Windows windows {QString()};
        english = windows.Texts();
    }
    Windows windows(language);
    QVERIFY(windows.Loaded());
    const std::map<QString, QString> translated = windows.Texts();
    // Not translated: the product name, the version and the addresses, and the cube buttons' blank captions.
    const std::set<QString> own {ProductInfo::Name(), QString(), QStringLiteral(" ")};
    QStringList untranslated;
    for (const auto& [place, text] : english) {
        if (translated.at(place) == text && !own.contains(text) &&
            !SameInLanguage.contains({language, QString(text).remove(QLatin1Char('&'))}))
            untranslated << place + QStringLiteral(": ") + text;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    QVERIFY(translated.at(QStringLiteral("frmAbout/pnlEMail")).contains(ProductInfo::EMail()));
    QVERIFY(translated.at(QStringLiteral("frmAbout/pnlEMail")).contains(ProductInfo::HomePage()));
}

QTEST_MAIN(CaptionFitTest)
#include "CaptionFitTest.moc"
