#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A Windows icon file holding several sizes of one picture, each stored as PNG (as Windows reads them since
// Vista), the smallest first.
class IcoFile {
public:
    // Returns the file's bytes, or an empty array when a picture is larger than 256 px or cannot be encoded.
    static QByteArray Encode(const QList<QImage>& pictures);
};
