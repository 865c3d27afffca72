#include "ModalAboutOpener.h"

#include <QDialog>

// Placeholder until the About window lands.
void ModalAboutOpener::OpenAbout(QWidget* parent)
{
    (void)random_;
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("About Quarvex"));
    dialog.exec();
}
