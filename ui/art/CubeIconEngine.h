#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <map>

// The program's cube icon for windows: each size drawn by CubeIconArt at exactly the pixels asked for, screen
// scale included, so title bars and task switchers show it crisp at 125 % or 150 % too, never a scaled copy.
class CubeIconEngine final : public QIconEngine {
public:
    // Returns the icon, for QWidget::setWindowIcon.
    static QIcon Icon();

    // Returns the art at the smaller side of size; every mode and state look the same.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;

    // Paints the art into rect at the painter's device resolution.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;

    // Returns the sizes a window system is offered: those of title bars, menus and task switchers.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;

    QIconEngine* clone() const override;
    QString key() const override;

private:
    std::map<int, QPixmap> drawn_; // by side, as drawn so far
};
