#pragma once

#include <QPushButton>

class QEvent;

// A push button whose access key (the "&" letter of its caption) clicks it at once, once per press of the key,
// auto-repeat included. Qt's own buttons show a 100 ms press first and fold a second press within it into the
// first, so quick presses were lost and a click that followed the key could land before it.
class AccessKeyButton final : public QPushButton {
    Q_OBJECT

public:
    AccessKeyButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};
