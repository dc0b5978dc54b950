// Draws every picture the program loads from its resources folder and writes
// them as GIF files into the folder given on the command line; and the
// program's icon, as PNG files at the icon theme's usual sizes, for the
// desktop's menus and, in the same folder as the other pictures, for the
// program's windows.

#include "app/pictures.h"
#include "platform/files/atomicfile.h"
#include "platform/files/gifwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

namespace {

// Draws each picture named in the program's picture table and writes it as a GIF file, then
// renders the program's icon as PNG files at each side in kIconSides. main runs WritePictures
// first and WriteIcons only when every picture was written. WritePictures finds each table entry's
// drawing by name in Drawings(), encodes it with gifwriter and writes it through WriteFile. Most
// drawings paint through Icon, whose Settle step makes each pixel clear or opaque for GIF. The
// icons, figures, logo and banner all build their spiral with GoldenSpiral.
constexpr double kPhi = 1.6180339887498949;
// kMinor + kMajor = 1, so At(kMinor, …) and At(kMajor, …) mark the same golden cut measured from
// opposite ends of a span.
constexpr double kMinor = 1.0 - 1.0 / kPhi;  // 0.382: the shorter golden section
constexpr double kMajor = 1.0 / kPhi;        // 0.618

const QColor kInk(0x33, 0x33, 0x33);
const QColor kGold(0xC0, 0x7C, 0x00);       // golden-ratio lines on light icons
const QColor kGoldFill(0xF4, 0xCC, 0x60);   // filled golden shapes
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kTint(0xFF, 0xF3, 0xD6);       // inside of the aspect rectangles
const QColor kBrandDark(0x3A, 0x2A, 0x1A);  // logos and banner
const QColor kBrandGold(0xE8, 0xB0, 0x40);
const QColor kCream(0xF8, 0xEC, 0xD2);
// Buttons are light grey: soft edges are settled against it.
const QColor kMatte(0xEC, 0xEC, 0xEC);

// Premultiplied ARGB filled with transparent: pixels the drawing never touches keep alpha 0 and
// come out clear after Settle, while antialiased edges keep a partial alpha for Settle to judge.
QImage Canvas(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A GIF pixel is either clear or opaque. Faint edge pixels go clear; the rest
// take their colour as seen on a button, so curves keep looking smooth there.
QImage Settle(const QImage& painted) {
  // Converted to straight (non-premultiplied) ARGB so that qRed and the others return the colour
  // itself rather than the colour already scaled by alpha, and mix applies alpha exactly once.
  QImage image = painted.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int a = qAlpha(line[x]);
      // 96 of 255 is the cut: pixels covered less than about 38% become fully clear (0); every
      // other pixel is made opaque below.
      if (a < 96) {
        line[x] = 0;
        continue;
      }
      // Rounded blend of the pixel over kMatte. For example, ink channel 0x33 (51) at a = 128:
      // (51·128 + 236·127 + 127) / 255 = 36627 / 255, which gives 143.
      auto mix = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
      // qRgb sets alpha to 255, so every pixel kept here is opaque, as a GIF needs.
      line[x] = qRgb(mix(qRed(line[x]), kMatte.red()), mix(qGreen(line[x]), kMatte.green()),
                     mix(qBlue(line[x]), kMatte.blue()));
    }
  }
  return image;
}

QImage Icon(int w, int h, const std::function<void(QPainter&)>& draw) {
  QImage image = Canvas(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  // The painter has to end before Settle reads and converts the image it is still painting on.
  p.end();
  return Settle(image);
}

QImage Icon22(const std::function<void(QPainter&)>& draw) { return Icon(22, 22, draw); }

// Flat caps and miter joins make a line stop exactly at its end points. RoundPen's caps reach half
// the width past them, which suits the softer strokes.
QPen Pen(const QColor& colour, double width = 1.0) {
  return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QPen RoundPen(const QColor& colour, double width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A one-pixel outline covering exactly the pixels x..x+w-1, y..y+h-1.
void Frame(QPainter& p, int x, int y, int w, int h, const QColor& line,
           const QColor& fill = QColor()) {
  // The fill covers the same pixels as the outline, and the outline is drawn over its edge
  // afterwards.
  if (fill.isValid()) p.fillRect(QRect(x, y, w, h), fill);
  p.setPen(Pen(line));
  p.setBrush(Qt::NoBrush);
  // A 1-pixel stroke through the pixel centres fills whole pixels. For example, Frame(1, 4, 20,
  // 14) strokes x from 1.5 to 20.5, which lights exactly pixels 1..20.
  p.drawRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width = 1.0) {
  p.setPen(RoundPen(colour, width));
  p.drawLine(a, b);
}

void ArrowHead(QPainter& p, QPointF tip, double angleDegrees, double length, double halfWidth,
               const QColor& colour) {
  // Angles are in screen space, where y grows downward, so 90 points straight down (Orientation
  // relies on this).
  const double a = qDegreesToRadians(angleDegrees);
  const QPointF along(std::cos(a), std::sin(a));
  const QPointF across(-along.y(), along.x());
  // The base is length back from the tip along the direction of travel, and the triangle is
  // 2·halfWidth wide there.
  const QPointF base = tip - along * length;
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({tip, base + across * halfWidth, base - across * halfWidth}));
}

// A straight arrow with heads at both ends.
void DoubleArrow(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width = 1.2,
                 double head = 3.5) {
  const QPointF d = b - a;
  const double angle = qRadiansToDegrees(std::atan2(d.y(), d.x()));
  const double len = std::hypot(d.x(), d.y());
  const QPointF unit = d / len;
  // The shaft is cut back by head − 1 at each end so its round caps stay inside the two heads
  // instead of poking out past their tips.
  Line(p, a + unit * (head - 1), b - unit * (head - 1), colour, width);
  ArrowHead(p, b, angle, head, head * 0.62, colour);
  // The second head points back toward a: the same angle turned by 180 degrees.
  ArrowHead(p, a, angle + 180, head, head * 0.62, colour);
}

// A pixel size rather than a point size keeps text the same number of pixels whatever the screen's
// DPI. The style hint chooses a serif or sans fallback when the named family is not installed.
QFont Font(int pixelSize, bool bold = false, const QString& family = QStringLiteral("DejaVu Sans")) {
  QFont font(family);
  font.setStyleHint(family.contains(QLatin1String("Serif")) ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void CentredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& colour) {
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

// ---------------------------------------------------------------------------
// Golden spiral: quarter arcs through the squares cut off a golden rectangle.

struct Spiral {
  // A polyline of one 24-segment quarter arc per square, joined end to end into one path.
  QPainterPath curve;
  QPainterPath divisions;  // the square edges
  // The centre of the rectangle left after the last square is cut, which is where the spiral
  // closes in.
  QPointF pole;
};

Spiral GoldenSpiral(const QRectF& target, bool poleLeft, bool poleTop, int squares = 14) {
  // Built in the unit rectangle (0,0)-(phi,1), cutting squares off the
  // left, top, right and bottom in turn, then mirrored to put the pole where
  // it is wanted.
  QRectF rest(0, 0, kPhi, 1);
  QPainterPath curve;
  QPainterPath divisions;
  for (int i = 0; i < squares; ++i) {
    // Sides run left, top, right, bottom. Cuts from the left or right take a square as tall as the
    // rest, and cuts from the top or bottom take one as wide. From (0,0,φ,1): the square is 1×1 on
    // the left, leaving (1,0,0.618,1); then 0.618 on top, leaving (1,0.618,0.618,0.382); then
    // 0.382 on the right.
    const int side = i % 4;
    const double s = side % 2 == 0 ? rest.height() : rest.width();
    QRectF square;
    QPointF centre, from;
    QLineF edge;
    switch (side) {
      case 0:
        square = QRectF(rest.left(), rest.top(), s, s);
        centre = square.bottomRight();
        from = square.bottomLeft();
        edge = QLineF(square.topRight(), square.bottomRight());
        rest.setLeft(rest.left() + s);
        break;
      case 1:
        square = QRectF(rest.left(), rest.top(), s, s);
        centre = square.bottomLeft();
        from = square.topLeft();
        edge = QLineF(square.bottomLeft(), square.bottomRight());
        rest.setTop(rest.top() + s);
        break;
      case 2:
        square = QRectF(rest.right() - s, rest.top(), s, s);
        centre = square.topLeft();
        from = square.topRight();
        edge = QLineF(square.topLeft(), square.bottomLeft());
        rest.setRight(rest.right() - s);
        break;
      default:
        square = QRectF(rest.left(), rest.bottom() - s, s, s);
        centre = square.topRight();
        from = square.bottomRight();
        edge = QLineF(square.topLeft(), square.topRight());
        rest.setBottom(rest.bottom() - s);
        break;
    }
    // Each arc, of radius s, starts at from and sweeps +90°, which turns clockwise on screen. Its
    // end is the next square's from. In case 0, centre (1,1) and from (0,1) give start π, and the
    // arc ends at (1,0), the top-left corner of the next square.
    const double start = std::atan2(from.y() - centre.y(), from.x() - centre.x());
    const int steps = 24;
    for (int k = 0; k <= steps; ++k) {
      const double a = start + (M_PI / 2) * k / steps;
      const QPointF point = centre + QPointF(std::cos(a), std::sin(a)) * s;
      // Only the very first point moves the pen, so the squares' arcs form one continuous path.
      if (i == 0 && k == 0) {
        curve.moveTo(point);
      } else {
        curve.lineTo(point);
      }
    }
    divisions.moveTo(edge.p1());
    divisions.lineTo(edge.p2());
  }
  QPointF pole = rest.center();

  // Mirror an axis only when the pole built here lies on the other side of the centre line from
  // the side the caller asked for.
  const bool flipX = (pole.x() < kPhi / 2) != poleLeft;
  const bool flipY = (pole.y() < 0.5) != poleTop;
  // QTransform applies the later calls to a point first: the point is mirrored inside the unit
  // rectangle, then scaled to the target's size, then moved to the target's corner.
  QTransform toTarget;
  toTarget.translate(target.left(), target.top());
  toTarget.scale(target.width() / kPhi, target.height());
  if (flipX) {
    toTarget.translate(kPhi, 0);
    toTarget.scale(-1, 1);
  }
  if (flipY) {
    toTarget.translate(0, 1);
    toTarget.scale(1, -1);
  }
  return Spiral{toTarget.map(curve), toTarget.map(divisions), toTarget.map(pole)};
}

// ---------------------------------------------------------------------------
// A 3x5 pixel font, legible at 1:1 where a scaled outline font is a smudge.

struct Glyph {
  int width;
  // Each row string holds at least width characters. A '#' lights a pixel and any other character
  // leaves it clear.
  const char* rows[5];
};

// Built once. at() throws std::out_of_range for a character not in the map, so labels may use only
// digits, ':', '.' and φ.
const std::map<QChar, Glyph>& PixelGlyphs() {
  static const std::map<QChar, Glyph> glyphs = {
      {QChar('0'), {3, {"###", "#.#", "#.#", "#.#", "###"}}},
      {QChar('1'), {2, {".#", "##", ".#", ".#", ".#"}}},
      {QChar('2'), {3, {"###", "..#", "###", "#..", "###"}}},
      {QChar('3'), {3, {"###", "..#", ".##", "..#", "###"}}},
      {QChar('4'), {3, {"#.#", "#.#", "###", "..#", "..#"}}},
      {QChar('5'), {3, {"###", "#..", "###", "..#", "###"}}},
      {QChar('6'), {3, {"###", "#..", "###", "#.#", "###"}}},
      {QChar('7'), {3, {"###", "..#", "..#", ".#.", ".#."}}},
      {QChar('8'), {3, {"###", "#.#", "###", "#.#", "###"}}},
      {QChar('9'), {3, {"###", "#.#", "###", "..#", "###"}}},
      {QChar(':'), {1, {".", "#", ".", "#", "."}}},
      {QChar('.'), {1, {".", ".", ".", ".", "#"}}},
      {QChar(0x03C6), {5, {"..#..", ".###.", "#.#.#", ".###.", "..#.."}}},
  };
  return glyphs;
}

int PixelTextWidth(const QString& text) {
  // Starting at −1 leaves one gap fewer than glyphs. For "3:2": −1 + (3+1) + (1+1) + (3+1) = 9
  // pixels.
  int width = -1;
  for (QChar c : text) width += PixelGlyphs().at(c).width + 1;
  return width;
}

void PixelText(QPainter& p, int x, int y, const QString& text, const QColor& colour) {
  for (QChar c : text) {
    const Glyph& glyph = PixelGlyphs().at(c);
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < glyph.width; ++col) {
        // Whole 1×1 rectangles on integer coordinates, so the glyphs stay crisp even with
        // antialiasing turned on.
        if (glyph.rows[row][col] == '#') p.fillRect(QRect(x + col, y + row, 1, 1), colour);
      }
    }
    x += glyph.width + 1;
  }
}

// ---------------------------------------------------------------------------
// 22-pixel tool icons.

QImage GridType() {
  return Icon22([](QPainter& p) {
    // The lines sit symmetrically in the frame's inner pixels: inside x = 2..19 they leave 6
    // pixels on either side and 4 between, and inside y = 5..16 they leave 4, 2 and 4.
    Frame(p, 1, 4, 20, 14, kInk, kPaper);
    // Golden sections of the frame's inner span, snapped to whole pixels.
    for (int x : {8, 13}) p.fillRect(QRect(x, 5, 1, 12), kGold);
    for (int y : {9, 12}) p.fillRect(QRect(2, y, 18, 1), kGold);
  });
}

QImage Diagonals() {
  return Icon22([](QPainter& p) {
    Frame(p, 1, 4, 20, 14, kInk, kPaper);
    const QRectF r(1.5, 4.5, 19, 13);
    Line(p, r.bottomLeft(), r.topRight(), kGold, 1.2);
    // Perpendiculars from the other two corners onto that diagonal.
    const QPointF d(r.width(), -r.height());
    const double len2 = QPointF::dotProduct(d, d);
    for (QPointF corner : {r.topLeft(), r.bottomRight()}) {
      // t is the projection of the corner onto the diagonal, so bottomLeft + d·t is the foot of
      // the perpendicular from that corner.
      const double t = QPointF::dotProduct(corner - r.bottomLeft(), d) / len2;
      Line(p, corner, r.bottomLeft() + d * t, kGold, 1.2);
    }
  });
}

QImage SpiralIcon() {
  return Icon22([](QPainter& p) {
    Frame(p, 1, 5, 20, 13, kInk, kPaper);
    const Spiral s = GoldenSpiral(QRectF(1.5, 5.5, 19, 12), false, false, 6);
    // The clip keeps the round caps and the spiral's division lines inside the frame.
    p.setClipRect(QRect(1, 5, 20, 13));
    p.setPen(Pen(QColor(0xB0, 0xB0, 0xB0), 1));
    p.drawPath(s.divisions);
    p.setPen(RoundPen(kGold, 1.6));
    p.drawPath(s.curve);
  });
}

QImage BorderType() {
  return Icon22([](QPainter& p) {
    Frame(p, 2, 3, 18, 16, kInk, kGoldFill);
    Frame(p, 6, 7, 10, 8, kInk, kPaper);
  });
}

QImage ColourWheel() {
  return Icon22([](QPainter& p) {
    const QRectF disc(1.5, 1.5, 19, 19);
    const QColor hues[] = {QColor(0xE0, 0x3A, 0x2E), QColor(0xF0, 0x96, 0x1E),
                           QColor(0xF5, 0xD0, 0x2A), QColor(0x3E, 0xA8, 0x48),
                           QColor(0x2E, 0x6C, 0xD0), QColor(0x8A, 0x4C, 0xC0)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
      p.setBrush(hues[i]);
      // drawPie takes sixteenths of a degree, counterclockwise positive. Starting at 90 − i·60
      // with a span of −60 lays the six slices clockwise from twelve o'clock and covers the whole
      // disc.
      p.drawPie(disc, (90 - i * 60) * 16, -60 * 16);
    }
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(11, 11), 3.2, 3.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(kInk, 1));
    p.drawEllipse(disc);
  });
}

QImage Transparency() {
  return Icon22([](QPainter& p) {
    // A 6×6 checkerboard of 3-pixel cells fills pixels 2..19, inside the frame drawn after it.
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col < 6; ++col) {
        p.fillRect(QRect(2 + col * 3, 2 + row * 3, 3, 3),
                   (row + col) % 2 ? QColor(0xB8, 0xB8, 0xB8) : kPaper);
      }
    }
    Frame(p, 1, 1, 20, 20, kInk);
    QColor veil = kGold;
    veil.setAlpha(150);
    // The half-transparent square is blended by the painter onto opaque pixels, so its overlap
    // still settles opaque.
    p.fillRect(QRect(8, 8, 12, 12), veil);
    p.setPen(Pen(kInk, 1));
    p.drawRect(QRectF(7.5, 7.5, 13, 13));
  });
}

QImage Orientation() {
  return Icon22([](QPainter& p) {
    Frame(p, 1, 1, 10, 14, kInk, kPaper);    // portrait
    Frame(p, 6, 10, 15, 10, kInk, kTint);    // landscape, in front
    // Turning arrow from the portrait's top towards the landscape's side.
    QPainterPath arc;
    arc.moveTo(13.0, 3.5);
    arc.quadTo(18.5, 3.5, 18.5, 7.0);
    p.setPen(RoundPen(kGold, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // The tip points down at y 9.5, and its base lies 3.5 above at y 6, just covering the arc's
    // end at y 7.
    ArrowHead(p, QPointF(18.5, 9.5), 90, 3.5, 2.5, kGold);
  });
}

// A crisp arrow head in whole pixels: a tip and two wider rows behind it.
void PixelHead(QPainter& p, int tipX, int tipY, int dx, int dy, const QColor& colour) {
  // Rows k = 0..2 step from the tip along (dx, dy), each 2k+1 pixels long and centred on the axis.
  // PixelHead(3, 11, 1, 0) fills column 3 with 1 pixel, column 4 with 3 and column 5 with 5.
  for (int k = 0; k < 3; ++k) {
    const int x = tipX + dx * k;
    const int y = tipY + dy * k;
    if (dx != 0) {
      p.fillRect(QRect(x, y - k, 1, 2 * k + 1), colour);
    } else {
      p.fillRect(QRect(x - k, y, 2 * k + 1, 1), colour);
    }
  }
}

QImage FreeAspect() {
  return Icon22([](QPainter& p) {
    Frame(p, 1, 4, 21, 15, kInk, kPaper);
    // Width and height each free to change on their own.
    p.fillRect(QRect(4, 11, 15, 1), kGold);
    // The shaft fills x = 4..18, and the heads have their tips at 3 and 19, pointing outward.
    PixelHead(p, 3, 11, 1, 0, kGold);
    PixelHead(p, 19, 11, -1, 0, kGold);
    p.fillRect(QRect(11, 7, 1, 9), kGold);
    PixelHead(p, 11, 6, 0, 1, kGold);
    PixelHead(p, 11, 16, 0, -1, kGold);
  });
}

QImage DataXY() {
  return Icon22([](QPainter& p) {
    Frame(p, 7, 8, 14, 12, kInk, kPaper);
    // Dimension lines for width (above) and height (left), end ticks included.
    p.fillRect(QRect(7, 4, 14, 1), kGold);
    p.fillRect(QRect(7, 2, 1, 5), kGold);
    p.fillRect(QRect(20, 2, 1, 5), kGold);
    p.fillRect(QRect(3, 8, 1, 12), kGold);
    p.fillRect(QRect(1, 8, 5, 1), kGold);
    p.fillRect(QRect(1, 19, 5, 1), kGold);
  });
}

void Padlock(QPainter& p, bool open) {
  QPainterPath shackle;
  // In this state the 2-pixel shackle is drawn before the body, so the body's fill covers the leg
  // that enters it.
  if (open) {
    // Lifted and swung aside: one leg stays in the body, the other is free.
    shackle.moveTo(13.5, 10);
    shackle.lineTo(13.5, 6);
    shackle.arcTo(QRectF(13.5, 1.5, 6, 7), 180, -180);
    shackle.lineTo(19.5, 7.5);
  } else {
    shackle.moveTo(7.5, 10);
    shackle.lineTo(7.5, 7);
    shackle.arcTo(QRectF(7.5, 3, 7, 7.5), 180, -180);
    shackle.lineTo(14.5, 10);
  }
  p.setPen(Pen(kInk, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shackle);
  p.setPen(Pen(kInk, 1));
  p.setBrush(kGoldFill);
  p.drawRoundedRect(QRectF(4.5, 10.5, 13, 10), 1.5, 1.5);
  p.fillRect(QRect(10, 13, 2, 5), kInk);
}

QImage Save() {
  return Icon22([](QPainter& p) {
    QPainterPath tray;
    tray.moveTo(2, 13);
    tray.lineTo(2, 20);
    tray.lineTo(20, 20);
    tray.lineTo(20, 13);
    p.setPen(Pen(kInk, 2));
    p.drawPath(tray);
    p.fillRect(QRect(9, 2, 4, 8), kGold);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawPolygon(QPolygonF({QPointF(4.5, 9.5), QPointF(17.5, 9.5), QPointF(11, 16.5)}));
  });
}

QImage Copy() {
  return Icon22([](QPainter& p) {
    Frame(p, 2, 1, 12, 15, kInk, kPaper);
    Frame(p, 8, 6, 12, 15, kInk, kPaper);
    for (int y : {10, 13, 16}) p.fillRect(QRect(11, y, 6, 1), QColor(0x99, 0x99, 0x99));
  });
}

QImage Reset() {
  return Icon22([](QPainter& p) {
    QPainterPath arc;
    const QRectF circle(3.5, 3.5, 15, 15);
    // arcMoveTo sets the start at 80° without drawing. The 290° counterclockwise sweep ends at
    // 370°, that is 10°, leaving a 70° gap at the top right.
    arc.arcMoveTo(circle, 80);
    arc.arcTo(circle, 80, 290);
    p.setPen(RoundPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // The head sits at the end of the sweep, pointing the way it turns.
    const double a = qDegreesToRadians(80.0 + 290.0 + 90.0);
    const QPointF along(std::cos(a), -std::sin(a));
    ArrowHead(p, arc.currentPosition() + along * 3.5, qRadiansToDegrees(std::atan2(along.y(), along.x())),
              6, 3.6, kInk);
  });
}

QImage Scaling() {
  return Icon22([](QPainter& p) {
    p.setPen(Pen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(1.5, 2.5, 19, 13), 1, 1);
    p.fillRect(QRect(10, 16, 2, 3), kInk);
    p.fillRect(QRect(6, 19, 10, 2), kInk);
    DoubleArrow(p, QPointF(4.5, 13), QPointF(17.5, 5), kGold, 1.3, 4.2);
  });
}

QImage Options() {
  return Icon22([](QPainter& p) {
    // Each knob spans rows[i] − 3 to rows[i] + 4, which is 3 pixels above and 3 below its 2-pixel
    // track.
    const int rows[] = {4, 11, 18};
    const int knobs[] = {13, 5, 15};
    for (int i = 0; i < 3; ++i) {
      p.fillRect(QRect(2, rows[i], 18, 2), kInk);
      Frame(p, knobs[i], rows[i] - 3, 4, 8, kInk, kGoldFill);
    }
  });
}

QImage Quick() {
  return Icon22([](QPainter& p) {
    p.setPen(QPen(kInk, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(kGoldFill);
    p.drawPolygon(QPolygonF({QPointF(13.5, 0.5), QPointF(3.5, 12.5), QPointF(10, 12.5),
                             QPointF(7.5, 21.5), QPointF(18.5, 8.5), QPointF(12, 8.5),
                             QPointF(15.5, 0.5)}));
  });
}

QImage Help() {
  return Icon22([](QPainter& p) {
    p.setPen(Pen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(1.25, 1.25, 19.5, 19.5));
    // The glyph is centred in the whole 22×22 box, so where it lands depends on the installed
    // font's metrics.
    CentredText(p, QRectF(0, 0, 22, 22), QStringLiteral("?"), Font(15, true), kInk);
  });
}

QImage LearnPhi() {
  return Icon22([](QPainter& p) {
    CentredText(p, QRectF(0, 0, 22, 22), QString(QChar(0x03C6)),
                Font(21, true, QStringLiteral("DejaVu Serif")), kGold);
  });
}

// A landscape rectangle of the given size in pixels, with its ratio written
// inside when it fits.
QImage AspectIcon(int w, int h, const QString& label) {
  return Icon22([=](QPainter& p) {
    // Integer centring puts an odd spare pixel on the right. With w = 21, x = 0, and column 21
    // stays empty.
    const int x = (22 - w) / 2;
    const int y = (22 - h) / 2;
    Frame(p, x, y, w, h, kInk, kTint);
    const int tw = PixelTextWidth(label);
    // The label is drawn only if it fits inside the 1-pixel border and the frame is tall enough
    // for 5 rows plus border. "16:9" measures 12 ≤ 14 in a 9-high frame, and "8.5:11" measures 17
    // ≤ 18.
    if (tw <= w - 2 && h >= 7) {
      // For "3:2" in a 21-wide frame: (21 − 9 + 1) / 2 = 6, so the text covers columns 6..14 and
      // leaves 5 clear pixels inside the border on each side.
      PixelText(p, x + (w - tw + 1) / 2, y + (h - 5) / 2, label, kInk);
    }
  });
}

QImage AspectUser() {
  return Icon22([](QPainter& p) {
    Frame(p, 1, 4, 17, 12, kInk, kTint);
    // A pencil writing into the lower right corner.
    p.save();
    // The pencil is drawn in a frame turned −45° about (11,17) with its point at the origin. save
    // and restore keep that turn from reaching later drawing.
    p.translate(11, 17);
    p.rotate(-45);
    p.setPen(Pen(kInk, 1));
    p.setBrush(kGoldFill);
    p.drawRect(QRectF(4, -2, 10, 4));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({QPointF(4, -2), QPointF(4, 2), QPointF(0, 0)}));
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({QPointF(1.3, -0.65), QPointF(1.3, 0.65), QPointF(0, 0)}));
    p.restore();
  });
}

// ---------------------------------------------------------------------------
// 21-pixel-high figures for the diagonal choice, all the same size: a
// rectangle close to golden, since that is what the figures are built on.

constexpr int kFigW = 34;
constexpr int kFigH = 21;
// The frame pixels run 1..32 across and 1..19 down, so (1.5,1.5) to (32.5,19.5) are their centres,
// and At(0,0) and At(1,1) land on opposite corners.
const QRectF kFig(1.5, 1.5, 31, 18);  // pixel centres of the frame

QPointF At(double fx, double fy) {
  return QPointF(kFig.left() + fx * kFig.width(), kFig.top() + fy * kFig.height());
}

QImage Figure(const std::function<void(QPainter&)>& lines) {
  return Icon(kFigW, kFigH, [&](QPainter& p) {
    // Every figure shares this frame, so only the lines differ between the diagonal choices.
    Frame(p, 1, 1, 32, 19, kInk, kPaper);
    lines(p);
  });
}

void FigLine(QPainter& p, QPointF a, QPointF b) { Line(p, a, b, kGold, 1.3); }

QImage Diagonal1() {
  // Corner to corner, and the perpendicular to it from another corner.
  return Figure([](QPainter& p) {
    const QPointF from = At(0, 1);
    const QPointF d = At(1, 0) - from;
    FigLine(p, from, At(1, 0));
    const QPointF corner = At(0, 0);
    // (d.y, −d.x) has a dot product of zero with d. With d = (31, −18), the normal is (−18, −31).
    const QPointF normal(d.y(), -d.x());
    // Carried on to the bottom edge, where it meets a golden point.
    const double t = (kFig.bottom() - corner.y()) / -normal.y();
    FigLine(p, corner, corner - normal * t);
  });
}

QImage Diagonal2() {
  return Figure([](QPainter& p) {
    FigLine(p, At(0, 0), At(kMajor, 1));
    // Each line runs from a corner to a golden cut on the opposite edge, measured from opposite
    // ends, so the figure is point-symmetric.
    FigLine(p, At(1, 1), At(kMinor, 0));
  });
}

QImage Diagonal3() {
  return Figure([](QPainter& p) {
    FigLine(p, At(0, 0), At(kMajor, 1));
    FigLine(p, At(1, 0), At(kMajor, 1));
  });
}

QImage Diagonal4() {
  return Figure([](QPainter& p) {
    // The four points are golden cuts of the four edges, taken in turn around the frame, and
    // together they form a tilted quadrilateral.
    const QPointF points[] = {At(kMinor, 0), At(1, kMinor), At(kMajor, 1), At(0, kMajor)};
    for (int i = 0; i < 4; ++i) FigLine(p, points[i], points[(i + 1) % 4]);
  });
}

QImage Diagonal5() {
  // Both lines pass through the golden point (0.618, 0.382).
  return Figure([](QPainter& p) {
    FigLine(p, At(0, 1), At(1, 0));
    // Along this line y = x·kMinor/kMajor, so at x = 0.618 it is at 0.382. The other diagonal, y =
    // 1 − x, is also at 0.382 there.
    FigLine(p, At(0, 0), At(1, kMinor / kMajor));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(At(kMajor, kMinor), 1.4, 1.4);
  });
}

QImage DiagonalX() {
  return Figure([](QPainter& p) {
    FigLine(p, At(0, 0), At(1, 1));
    FigLine(p, At(0, 1), At(1, 0));
  });
}

QImage DiagonalI() {
  return Figure([](QPainter& p) {
    // The 2-pixel band at x 16..17 straddles the frame's centre at 16.5, and row 10 is the middle
    // of rows 1..19.
    p.fillRect(QRect(16, 2, 2, 17), kGold);
    p.fillRect(QRect(2, 10, 30, 1), kGold);
  });
}

QImage SpiralFigure(bool poleLeft, bool poleTop) {
  return Figure([=](QPainter& p) {
    const Spiral s = GoldenSpiral(kFig, poleLeft, poleTop, 8);
    p.setClipRect(QRect(1, 1, 32, 19));
    p.setPen(Pen(QColor(0xD0, 0xD0, 0xD0), 1));
    p.drawPath(s.divisions);
    p.setPen(RoundPen(kGold, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s.curve);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(s.pole, 1.3, 1.3);
  });
}

// ---------------------------------------------------------------------------
// Logos: our dark tile with a gold mark, none of them borrowed.

// The tile, side by side pixels, its corners rounded as at 22 pixels.
void Tile(QPainter& p, double side) {
  p.setPen(Qt::NoPen);
  p.setBrush(kBrandDark);
  // The radius grows in proportion to the side: 4.5 at 22 and about 9.8 at 48.
  const double radius = 4.5 * side / 22;
  p.drawRoundedRect(QRectF(0, 0, side, side), radius, radius);
}

QImage Logo(const std::function<void(QPainter&)>& mark) {
  return Icon22([&](QPainter& p) {
    Tile(p, 22);
    mark(p);
  });
}

// The program's own mark on a tile of any side: a golden rectangle, its
// squares and its spiral. The lines have their 22-pixel weight there and
// grow as the square root of the tile beyond, so the large icons stay light.
void QuorvandeMark(QPainter& p, double side) {
  const double scale = side / 22;
  // The weight is 1 at 22 or smaller and 2 at 88 (√4).
  const double weight = std::max(1.0, std::sqrt(scale));
  // 17 × 10.5 is about 1.619, a golden rectangle, placed at the same spot on every tile size.
  const QRectF r(2.5 * scale, 5.5 * scale, 17 * scale, 10.5 * scale);
  // Larger tiles show two more squares, which would be too small to draw at small sizes.
  const Spiral s = GoldenSpiral(r, false, false, side > 32 ? 9 : 7);
  QColor faint = kBrandGold;
  faint.setAlpha(120);
  p.setPen(Pen(faint, weight));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  p.drawPath(s.divisions);
  p.setPen(RoundPen(kBrandGold, 1.6 * weight));
  p.drawPath(s.curve);
}

QImage LogoQuorvande() {
  return Logo([](QPainter& p) { QuorvandeMark(p, 22); });
}

QImage LogoCommunity() {
  return Logo([](QPainter& p) {
    const QColor back(0xB0, 0x84, 0x38);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawEllipse(QPointF(14.5, 7.5), 3, 3);
    p.drawChord(QRectF(9.5, 11, 10, 10), 0, 180 * 16);
    p.setPen(QPen(kBrandDark, 1.2));
    p.setBrush(kBrandGold);
    p.drawEllipse(QPointF(8, 9), 3.3, 3.3);
    p.drawChord(QRectF(2.5, 13, 11, 11), 0, 180 * 16);
  });
}

QImage LogoNews() {
  return Logo([](QPainter& p) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 4, 16, 11), 3, 3);
    QPainterPath tail;
    tail.moveTo(6, 14);
    tail.lineTo(5, 19);
    tail.lineTo(11, 14);
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kBrandGold);
    // The union makes the bubble and its tail one filled shape, so no seam shows where they meet.
    p.drawPath(bubble.united(tail));
    p.setBrush(kBrandDark);
    for (double x : {7.0, 11.0, 15.0}) p.drawEllipse(QPointF(x, 9.5), 1.3, 1.3);
  });
}

QImage LogoVideos() {
  return Logo([](QPainter& p) {
    p.setPen(Pen(kBrandGold, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.25, 5.25, 15.5, 11.5), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kBrandGold);
    p.drawPolygon(QPolygonF({QPointF(9, 8), QPointF(9, 14), QPointF(14, 11)}));
  });
}

// The program's icon: its logo with soft edges, as the desktop blends icons.
QImage AppIcon(int side) {
  // No Settle: PNG keeps partial alpha, so the icon's edges stay soft as the desktop blends them.
  QImage image = Canvas(side, side);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Tile(p, side);
  QuorvandeMark(p, side);
  return image;
}

// ---------------------------------------------------------------------------
// Start-up banner and its mask. Both come from one thresholded outline so the
// mask matches the banner's corners pixel for pixel.

constexpr int kBannerW = 420;
constexpr int kBannerH = 160;

QPainterPath BannerOutline() {
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, kBannerW, kBannerH), 18, 18);
  return path;
}

QImage BannerInside() {
  // One coverage image, thresholded the same way by Inside, decides both the mask and the banner's
  // cleared corners, so the two cannot disagree.
  QImage coverage(kBannerW, kBannerH, QImage::Format_Alpha8);
  coverage.fill(0);
  QPainter p(&coverage);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(BannerOutline(), Qt::black);
  return coverage;
}

bool Inside(const QImage& coverage, int x, int y) {
  // 128 is half coverage. The caller keeps x and y inside the image.
  return coverage.constScanLine(y)[x] >= 128;
}

QImage BannerMask() {
  const QImage coverage = BannerInside();
  QImage mask(kBannerW, kBannerH, QImage::Format_RGB32);
  for (int y = 0; y < kBannerH; ++y) {
    for (int x = 0; x < kBannerW; ++x) {
      // The mask is black inside the outline and white outside.
      mask.setPixel(x, y, Inside(coverage, x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  }
  return mask;
}

QImage Banner() {
  // RGB32 is not cleared when created. The flat fill below covers every pixel before anything else
  // is drawn.
  QImage art(kBannerW, kBannerH, QImage::Format_RGB32);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // Flat: a gradient would band once the picture is cut to 256 colours.
  p.fillRect(art.rect(), QColor(0x36, 0x27, 0x19));

  // The golden rectangle and its spiral, quietly behind the text.
  const double motifH = 136;
  // The motif is right-aligned 12 pixels from the edge: about 220 wide, so it starts near x = 188.
  const QRectF motif(kBannerW - 12 - motifH * kPhi, 12, motifH * kPhi, motifH);
  const Spiral s = GoldenSpiral(motif, false, false, 10);
  QColor faint = kBrandGold;
  faint.setAlpha(60);
  p.setPen(Pen(faint, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(motif);
  p.drawPath(s.divisions);
  QColor curve = kBrandGold;
  curve.setAlpha(150);
  p.setPen(RoundPen(curve, 2.5));
  p.drawPath(s.curve);

  QColor rim = kBrandGold;
  rim.setAlpha(170);
  p.setPen(Pen(rim, 1.5));
  // Inset by 6.75 with a 1.5 pen, the rim's outer edge lies on pixel 6, inside the rounded
  // corners.
  p.drawRoundedRect(QRectF(6.75, 6.75, kBannerW - 13.5, kBannerH - 13.5), 13, 13);

  const QString name = QStringLiteral("Quorvande Devuva Varid");
  int size = 36;
  QFont nameFont = Font(size, true);
  // The font is shrunk one pixel at a time until the name fits with 24 pixels of margin on each
  // side, and never below 12 pixels.
  while (size > 12 && QFontMetricsF(nameFont).horizontalAdvance(name) > kBannerW - 48) {
    nameFont = Font(--size, true);
  }
  p.setFont(nameFont);
  // A dark offset copy keeps the name readable over the spiral.
  p.setPen(QColor(0x14, 0x0D, 0x06));
  p.drawText(QPointF(25.5, 83.5), name);
  p.setPen(kCream);
  p.drawText(QPointF(24, 82), name);

  p.fillRect(QRectF(24, 96, 150, 2), kBrandGold);
  p.setFont(Font(18));
  p.setPen(kBrandGold);
  p.drawText(QPointF(24, 124), QStringLiteral("Version 4.0.0"));
  p.end();

  const QImage coverage = BannerInside();
  for (int y = 0; y < kBannerH; ++y) {
    auto* line = reinterpret_cast<QRgb*>(art.scanLine(y));
    for (int x = 0; x < kBannerW; ++x) {
      // Corners outside the shared outline become white, matching the mask pixel for pixel.
      if (!Inside(coverage, x, y)) line[x] = qRgb(255, 255, 255);
    }
  }
  return art;
}

// ---------------------------------------------------------------------------

std::map<QString, std::function<QImage()>> Drawings() {
  // Each key must match a name in the picture table: WritePictures fails on a listed name with no
  // drawing here, and on a drawing here that the table does not list.
  return {
      {"QVBanner", Banner},
      {"QVBannerMask", BannerMask},
      {"qvicon22gridtype", GridType},
      {"qvicon22diagonals", Diagonals},
      {"qvicon22spiral", SpiralIcon},
      {"qvicon22bordertype", BorderType},
      {"qvicon22color", ColourWheel},
      {"qvicon22transparency", Transparency},
      {"qvicon22orientation", Orientation},
      {"qvicon22aspect", FreeAspect},
      {"qvicon22dataxy", DataXY},
      {"qvicon22lockopen", [] { return Icon22([](QPainter& p) { Padlock(p, true); }); }},
      {"qvicon22lockclosed", [] { return Icon22([](QPainter& p) { Padlock(p, false); }); }},
      {"qvicon22save", Save},
      {"qvicon22copy", Copy},
      {"qvicon22reset", Reset},
      {"qvicon22scaling", Scaling},
      {"qvicon22options", Options},
      {"qvicon22aspect3x2", [] { return AspectIcon(21, 14, "3:2"); }},
      {"qvicon22aspect4x3", [] { return AspectIcon(20, 15, "4:3"); }},
      {"qvicon22aspect16x9", [] { return AspectIcon(16, 9, "16:9"); }},
      {"qvicon22aspect5x7", [] { return AspectIcon(21, 15, "5:7"); }},
      {"qvicon22aspect8x10", [] { return AspectIcon(20, 16, "8:10"); }},
      {"qvicon22aspect85x11", [] { return AspectIcon(22, 17, "8.5:11"); }},
      {"qvicon22aspect1x1", [] { return AspectIcon(16, 16, "1:1"); }},
      {"qvicon22aspect1xphi", [] { return AspectIcon(21, 13, QString("1:") + QChar(0x03C6)); }},
      {"qvicon22aspectuser", AspectUser},
      {"qvicon21diagonal1", Diagonal1},
      {"qvicon21diagonal2", Diagonal2},
      {"qvicon21diagonal3", Diagonal3},
      {"qvicon21diagonal4", Diagonal4},
      {"qvicon21diagonal5", Diagonal5},
      {"qvicon21diagonalX", DiagonalX},
      {"qvicon21diagonalI", DiagonalI},
      {"qvicon21spiralul", [] { return SpiralFigure(true, true); }},
      {"qvicon21spiralur", [] { return SpiralFigure(false, true); }},
      {"qvicon21spirallr", [] { return SpiralFigure(false, false); }},
      {"qvicon21spiralll", [] { return SpiralFigure(true, false); }},
      {"qvicon22quick", Quick},
      {"qvicon22help", Help},
      {"qvicon22learnphi", LearnPhi},
      {"logoquorvande", LogoQuorvande},
      {"logofacebook", LogoCommunity},
      {"logotwitter", LogoNews},
      {"logoyoutube", LogoVideos},
  };
}

struct Entry {
  const char* name;
  const char* file;
};

// QDV_PICTURES calls the macro once for each picture. #name turns its first argument into the
// lookup string, and file is the output path relative to the picture folder.
constexpr Entry kPictures[] = {
#define QDV_PICTURE_ENTRY(name, file) {#name, file},
    QDV_PICTURES(QDV_PICTURE_ENTRY)
#undef QDV_PICTURE_ENTRY
};

bool WriteFile(const QString& path, const QByteArray& bytes) {
  const QString folder = QFileInfo(path).path();
  // mkpath creates any missing parent folders and also succeeds when the folder already exists.
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "picturegen: cannot create the folder %s\n", qPrintable(folder));
    return false;
  }
  // An empty reason means the write succeeded. Any other reason is printed, and the run stops.
  const QString error = atomicfile::Write(path, bytes).reason;
  if (!error.isEmpty()) {
    std::fprintf(stderr, "picturegen: %s: %s\n", qPrintable(path), qPrintable(error));
    return false;
  }
  return true;
}

bool WritePictures(const QString& folder) {
  const auto drawings = Drawings();
  std::set<QString> used;
  // The run stops at the first failure. Files written before it stay on disk.
  for (const Entry& entry : kPictures) {
    const auto found = drawings.find(QString::fromLatin1(entry.name));
    if (found == drawings.end()) {
      std::fprintf(stderr, "picturegen: nothing draws %s\n", entry.name);
      return false;
    }
    used.insert(found->first);
    QString error;
    // EncodeGif returns an empty array on failure and sets error.
    const QByteArray gif = gifwriter::EncodeGif(found->second(), &error);
    if (gif.isEmpty()) {
      std::fprintf(stderr, "picturegen: %s\n", qPrintable(error));
      return false;
    }
    if (!WriteFile(folder + QLatin1Char('/') + QString::fromLatin1(entry.file), gif)) return false;
  }
  // This runs after every file is written, so a drawing left out of the table still fails the run,
  // but the listed pictures are already on disk.
  for (const auto& [name, draw] : drawings) {
    if (!used.count(name)) {
      std::fprintf(stderr, "picturegen: %s is drawn but not in the picture list\n",
                   qPrintable(name));
      return false;
    }
  }
  return true;
}

// Into theme/NxN/apps/NAME.png, as the icon theme lays them out, each side
// drawn for itself; and the same into the picture folder, where the program
// finds its windows' icon wherever it runs from.
bool WriteIcons(const QString& theme, const QString& name, const QString& pictures) {
  for (const int side : kIconSides) {
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is encoded into memory so it can go through the same atomic WriteFile as the GIFs.
    if (!buffer.open(QIODevice::WriteOnly) || !AppIcon(side).save(&buffer, "PNG")) {
      std::fprintf(stderr, "picturegen: the %dx%d icon could not be encoded\n", side, side);
      return false;
    }
    // %2 appears twice and both take the side, so 48 gives theme/48x48/apps/NAME.png.
    const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(theme).arg(side).arg(name);
    // The same bytes are written to both places, and the run stops if either write fails.
    if (!WriteFile(path, png) || !WriteFile(pictures + QLatin1Char('/') + IconFileName(side), png)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The application object is created before any QFont or text drawing, which need a running GUI
  // application.
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: picturegen PICTURE_FOLDER ICON_THEME_FOLDER ICON_NAME\n");
    // Exit code 2 means wrong usage, and 1 means a failed run.
    return 2;
  }
  const QString pictures = QString::fromLocal8Bit(argv[1]);
  const QString theme = QString::fromLocal8Bit(argv[2]);
  const QString icon = QString::fromLocal8Bit(argv[3]);
  // && makes the icons run only after every picture was written.
  return WritePictures(pictures) && WriteIcons(theme, icon, pictures) ? 0 : 1;
}
