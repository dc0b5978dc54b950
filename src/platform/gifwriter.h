#pragma once
// Writes GIF files through giflib.

#include <QImage>
#include <QString>

namespace gifwriter {

// Writes the image as a GIF file. A picture of at most 256 colours keeps them
// exactly; a richer one is quantised to 256. Fully transparent pixels of an
// image with alpha become the GIF's transparent colour. On failure returns
// false and, when error is given, says why in one sentence.
bool WriteGif(const QImage& image, const QString& path, QString* error = nullptr);

}  // namespace gifwriter
