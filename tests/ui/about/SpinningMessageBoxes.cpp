/*
 * Show stores a box before its nested loop runs and completes the entry afterwards, so boxes
 * opened from that loop follow it in shown, and nesting_ counts those open at once.
 */
#include "SpinningMessageBoxes.h"

#include "frmAbout.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace {

void Snapshot(LineAnimation::Members& members, QImage& picture)
{
    if (ProgramWideFrmAbout.isNull())
        return;
    members = ProgramWideFrmAbout->Animation().State();
    picture = ProgramWideFrmAbout->Picture().copy();
}

} // namespace

void SpinningMessageBoxes::Show(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon)
{
    Box box {title, text, icon, parent, ProgramWideFrmAbout.data(), {}, {}, {}, {},
             QGuiApplication::overrideCursor() != nullptr};
    Snapshot(box.openedAt, box.pictureOpenedAt);
    // An index outlives what a reference would not: a nested Show may push_back and reallocate
    // shown.
    const std::size_t index = shown.size();
    shown.push_back(box);

    ++nesting_;
    deepestNesting = std::max(deepestNesting, nesting_);
    if (spinMs_ > 0) {
        QEventLoop loop;
        QTimer::singleShot(spinMs_, &loop, &QEventLoop::quit);
        loop.exec();
    }
    --nesting_;

    Snapshot(shown[index].closedAt, shown[index].pictureClosedAt);
}
