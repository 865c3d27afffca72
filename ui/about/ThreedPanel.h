#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QEvent;
class QPaintEvent;

// A raised panel in the button-face colour with a centred caption of one or more lines (CR LF between them)
// in its own font and text colour; a caption too wide for the panel in the font at hand is drawn smaller, never
// cut. Screen readers read it as a label with the caption as its text. The properties the About window sets are
// virtual so a window can be built with panels that fail; a property that is refused throws
// NumberedError(ErrorCatalogue::InvalidPropertyValue).
class ThreedPanel : public QWidget {
    Q_OBJECT

public:
    // Makes an empty panel with the parent's font and black text; it takes no focus.
    explicit ThreedPanel(QWidget* parent);

    // Sets the caption, exactly as given.
    virtual void SetCaption(const QString& caption);

    // Sets the caption's font to bold or not.
    virtual void SetFontBold(bool bold);

    // Sets the caption's font to italic or not.
    virtual void SetFontItalic(bool italic);

    // Sets the caption's font family; an empty name is refused.
    virtual void SetFontName(const QString& name);

    // Sets the caption's font size in points; a size outside (0, 2048] is refused.
    virtual void SetFontSize(double points);

    virtual void SetForeColor(const QColor& colour);

    // Returns the top edge in the parent's twips.
    virtual int Top() const;

    const QString& Caption() const { return caption_; }

    // Returns the caption as drawn and as a screen reader reads it: a plain line break between its lines.
    QString DisplayedCaption() const;

    // Returns the font the caption is drawn in: its own, or the same smaller where a wider stand-in would cut it.
    QFont CaptionFont() const;

    // Returns the area the caption is laid out in, inside the bevel.
    QRect CaptionArea() const;

    const QColor& ForeColor() const { return foreColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Returns the face, bevel and caption, in device pixels at the given ratio.
    QPixmap DrawFace(QSize pixels, double ratio) const;
    // Forgets the drawn face and schedules a repaint, after anything the face shows has changed.
    void DropFace();

    QString caption_;
    QColor foreColor_ = Qt::black;
    // The face as last drawn. The About window's lines pass beneath the panels many times a second, and each
    // time Qt repaints the panels they cross; a blit then costs far less than laying out the caption again.
    QPixmap face_;
    double faceRatio_ = 0;
};
