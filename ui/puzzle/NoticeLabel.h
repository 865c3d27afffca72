#pragma once

#include <QLabel>
#include <QString>

class QWidget;

// A label that screen readers announce when it appears: it is exposed as a notification, which they speak
// as soon as it shows (AT-SPI has no alert event that Qt 6.4 would send).
class NoticeLabel final : public QLabel {
    Q_OBJECT

public:
    NoticeLabel(const QString& text, QWidget* parent);

    // Announces the shown label once more, for when something spoke over it (such as a focus change).
    void AnnounceAgain();
};
