#pragma once
// Encodes GIF files through giflib.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace gifwriter {

// The image as the bytes of a GIF file. A picture of at most 256 colours
// keeps them exactly; a richer one is quantised to 256. Fully transparent
// pixels of an image with alpha become the GIF's transparent colour. On
// failure returns nothing and, when error is given, says why in one
// sentence.
QByteArray EncodeGif(const QImage& image, QString* error = nullptr);

}  // namespace gifwriter
