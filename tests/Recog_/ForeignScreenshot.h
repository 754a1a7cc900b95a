#pragma once

// Screenshots of levels as other Sokoban programs show them, drawn by code: a generic X11
// game's window (32-pixel tiles, bevelled walls, floor with a soft bevel, small round goal
// marks, a title bar, a tool bar and a line of text around the board) on a desktop, and
// other tile looks (flat colours, textures, thin grid lines). Used by the recognition tests
// and the screenshot driver.

#include "Recog_/PictureFile.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace lodrin::test {

// The tile looks.
enum class TileLook {
    Bevelled,  // the X11 game: bevelled walls, soft-bevelled floor, small grey goal marks
    Flat,      // squares of plain colour, pieces drawn as plain shapes
    Textured,  // every tile kind with a grain of its own, the same in every tile
    GridLines, // plain tiles under thin dark grid lines along every tile's top and left
    Joined,    // walls drawn in one piece with a rim where no wall adjoins, a floor pattern
               // that repeats at half a tile diagonally, boxes on goals drawn like boxes
};

// The floor of the joined look: white with small dark squares at the tile's centre and
// corners, so that the pattern repeats half a tile away diagonally; a goal fills the centre
// square yellow.
inline void PaintJoinedFloor(QPainter& p, const QRect& r, bool goal) {
    const int s = r.width();
    const int q = std::max(2, s / 4);
    p.fillRect(r, QColor(250, 250, 250));
    for (const QPoint at :
         {QPoint(s / 2, s / 2), QPoint(0, 0), QPoint(s, 0), QPoint(0, s), QPoint(s, s)}) {
        const QRect square = QRect(r.topLeft() + at - QPoint(q / 2, q / 2), QSize(q, q)) & r;
        p.fillRect(square, QColor(20, 20, 20));
    }
    if (goal) {
        p.fillRect(
            QRect(r.topLeft() + QPoint(s / 2 - q / 2 + 1, s / 2 - q / 2 + 1), QSize(q - 2, q - 2)),
            QColor(250, 240, 0));
    }
}

// A wall of the joined look: a plain body, and on each side without a wall beside it a dark
// outer line and a light rim a little inside.
inline void PaintJoinedWall(QPainter& p, const QRect& r, bool wallAbove, bool wallBelow,
                            bool wallLeft, bool wallRight) {
    const int s = r.width();
    p.fillRect(r, QColor(85, 140, 170));
    const QColor rim(225, 240, 250);
    const int in = std::max(2, s / 8);
    if (!wallAbove) {
        p.fillRect(QRect(r.left(), r.top() + in, s, 2), rim);
    }
    if (!wallBelow) {
        p.fillRect(QRect(r.left(), r.bottom() - in - 1, s, 2), rim);
    }
    if (!wallLeft) {
        p.fillRect(QRect(r.left() + in, r.top(), 2, s), rim);
    }
    if (!wallRight) {
        p.fillRect(QRect(r.right() - in - 1, r.top(), 2, s), rim);
    }
}

// The floor of the bevelled look: light top and left edge, a plain body below the cell's
// mean grey, so that a darker mark on it leaves the described shape pattern unchanged.
inline void PaintBevelFloor(QPainter& p, const QRect& r) {
    const int b = std::max(2, r.width() / 8);
    p.fillRect(r, QColor(190, 190, 190));
    p.fillRect(QRect(r.left(), r.top(), r.width(), b), QColor(236, 236, 236));
    p.fillRect(QRect(r.left(), r.top(), b, r.height()), QColor(236, 236, 236));
}

// A small, rounded, darker grey mark in the middle of a cell: the goal of the bevelled look.
inline void PaintGoalMark(QPainter& p, const QRect& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 140, 140));
    const int side = std::max(4, r.width() * 7 / 32);
    p.drawRoundedRect(
        QRectF(r.center().x() - side / 2.0 + 0.5, r.center().y() - side / 2.0 + 0.5, side, side),
        side / 3.0, side / 3.0);
}

inline void PaintBevelWall(QPainter& p, const QRect& r) {
    const int b = std::max(2, r.width() / 10);
    p.fillRect(r, QColor(112, 112, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 196, 228));
    p.drawPolygon(QPolygon({r.topLeft(), r.topRight() + QPoint(1, 0),
                            r.topRight() + QPoint(1 - b, b), r.topLeft() + QPoint(b, b),
                            r.bottomLeft() + QPoint(b, 1 - b), r.bottomLeft() + QPoint(0, 1)}));
    p.setBrush(QColor(52, 52, 84));
    p.drawPolygon(
        QPolygon({r.bottomRight() + QPoint(1, 1), r.bottomLeft() + QPoint(0, 1),
                  r.bottomLeft() + QPoint(b, 1 - b), r.bottomRight() + QPoint(1 - b, 1 - b),
                  r.topRight() + QPoint(1 - b, b), r.topRight() + QPoint(1, 0)}));
}

inline void PaintCrate(QPainter& p, const QRect& r, QColor body) {
    const QRect box =
        r.adjusted(r.width() / 10, r.height() / 10, -r.width() / 10, -r.height() / 10);
    p.setPen(QPen(body.darker(220), std::max(1, r.width() / 16)));
    p.setBrush(body);
    p.drawRect(box);
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

inline void PaintKeeper(QPainter& p, const QRect& r) {
    const double s = r.width();
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(250, 210, 170));
    p.drawEllipse(QPointF(r.left() + s / 2, r.top() + s * 0.28), s * 0.14, s * 0.14);
    p.setBrush(QColor(30, 90, 200));
    p.drawRect(QRectF(r.left() + s * 0.3, r.top() + s * 0.45, s * 0.4, s * 0.42));
}

// The colour of a tile kind in the flat look, and for the other looks' backgrounds.
inline QColor FlatColour(char ch) {
    switch (ch) {
    case '#':
        return QColor(90, 60, 40);
    case '$':
        return QColor(220, 150, 40);
    case '*':
        return QColor(60, 170, 90);
    case ' ':
        return QColor(24, 24, 32);
    default:
        return QColor(230, 230, 220);
    }
}

// A grain the same in every tile of a kind: a pixel offset from the tile's own seed.
inline int TileGrain(char kind, int x, int y) {
    const unsigned h = (static_cast<unsigned>(x) * 73856093U) ^
                       (static_cast<unsigned>(y) * 19349663U) ^
                       (static_cast<unsigned>(kind) * 83492791U);
    return static_cast<int>((h >> 8) % 41) - 20;
}

inline void PaintTextured(QImage& image, const QRect& r, char kind, QColor base) {
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) {
            const int g = TileGrain(kind, x, y);
            image.setPixel(r.left() + x, r.top() + y,
                           qRgb(std::clamp(base.red() + g, 0, 255),
                                std::clamp(base.green() + g, 0, 255),
                                std::clamp(base.blue() + g, 0, 255)));
        }
    }
}

// One tile of a look at rectangle r; ' ' is left to the background.
inline void PaintTile(QImage& image, QPainter& p, TileLook look, char ch, const QRect& r) {
    if (ch == ' ') {
        return;
    }
    const bool goal = ch == '.' || ch == '*' || ch == '+';
    switch (look) {
    case TileLook::Bevelled:
        if (ch == '#') {
            PaintBevelWall(p, r);
            return;
        }
        PaintBevelFloor(p, r);
        if (goal) {
            PaintGoalMark(p, r);
        }
        break;
    case TileLook::Textured:
        p.end();
        PaintTextured(image, r, ch == '#' ? '#' : '-', FlatColour(ch == '#' ? '#' : '-'));
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        if (ch == '#') {
            return;
        }
        if (goal) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 40, 40));
            p.drawEllipse(QPointF(r.center()) + QPointF(0.5, 0.5), r.width() / 7.0,
                          r.width() / 7.0);
        }
        break;
    case TileLook::Joined:
        if (ch == '#') {
            return; // drawn with its neighbours by ForeignScreenshot
        }
        PaintJoinedFloor(p, r, goal && ch != '*');
        if (ch == '$' || ch == '*') {
            PaintCrate(p, r, QColor(240, 220, 0));
            return;
        }
        break;
    case TileLook::Flat:
    case TileLook::GridLines:
        p.fillRect(r, FlatColour(ch == '#' ? '#' : '-'));
        if (ch == '#') {
            break;
        }
        if (goal) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 120, 220));
            p.drawEllipse(QPointF(r.center()) + QPointF(0.5, 0.5), r.width() / 6.0,
                          r.width() / 6.0);
        }
        break;
    }
    if (ch == '$' || ch == '*') {
        PaintCrate(p, r, ch == '$' ? QColor(200, 130, 50) : QColor(90, 170, 90));
    } else if (ch == '@' || ch == '+') {
        PaintKeeper(p, r);
    }
}

// Where a foreign screenshot put the board: its first cell's top-left pixel and its cells.
struct ForeignBoard {
    QPoint Origin;
    int Cell = 32;
};

// A line of text as a program draws it, without a font: characters of two to four strokes
// in cells of 7 x 11 pixels, spaces between words.
inline void PaintTextLine(QPainter& p, QPoint at, int characters, QColor colour, unsigned seed) {
    std::mt19937 rng(seed);
    p.setPen(QPen(colour, 1));
    for (int i = 0; i < characters; ++i) {
        const QPoint o = at + QPoint(i * 7, 0);
        if (rng() % 6 == 0) {
            continue;
        }
        const int strokes = 2 + static_cast<int>(rng() % 3);
        for (int k = 0; k < strokes; ++k) {
            const QPoint a(o.x() + static_cast<int>(rng() % 6),
                           o.y() + static_cast<int>(rng() % 11));
            const QPoint b(o.x() + static_cast<int>(rng() % 6),
                           o.y() + static_cast<int>(rng() % 11));
            p.drawLine(a, b);
        }
    }
}

// A desktop with a program's window showing the level: title bar, tool bar with buttons,
// the board on the window's background, a status line of text below it. The level's rows are
// padded to a rectangle with outside squares (' ').
inline QImage ForeignScreenshot(const std::vector<std::string>& level, TileLook look, int cell,
                                ForeignBoard* board = nullptr) {
    std::size_t width = 0;
    for (const std::string& row : level) {
        width = std::max(width, row.size());
    }
    const int cols = static_cast<int>(width);
    const int rows = static_cast<int>(level.size());
    const QSize window(std::max(cols * cell + 2 * 23, 420), rows * cell + 123);
    QImage image(window + QSize(157, 119), QImage::Format_RGB32);
    image.fill(QColor(58, 110, 165));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPoint w0(71, 43);
    const QRect frame(w0, window);
    p.fillRect(frame, QColor(212, 208, 200));
    p.setPen(QColor(64, 64, 64));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.fillRect(QRect(w0 + QPoint(3, 3), QSize(window.width() - 6, 21)), QColor(10, 36, 106));
    PaintTextLine(p, w0 + QPoint(9, 8), 17, Qt::white, 1);
    for (int i = 0; i < 6; ++i) {
        const QRect button(w0 + QPoint(7 + i * 57, 29), QSize(53, 25));
        p.fillRect(button, QColor(228, 226, 220));
        p.setPen(QColor(128, 128, 128));
        p.drawRect(button.adjusted(0, 0, -1, -1));
        PaintTextLine(p, button.topLeft() + QPoint(9, 7), 5, Qt::black,
                      10 + static_cast<unsigned>(i));
    }
    const QPoint origin = w0 + QPoint((window.width() - cols * cell) / 2, 63);
    const QRect area(origin - QPoint(7, 5), QSize(cols * cell + 14, rows * cell + 10));
    p.fillRect(area, look == TileLook::Bevelled ? QColor(96, 96, 96)
                     : look == TileLook::Joined ? QColor(0, 0, 0)
                                                : FlatColour(' '));
    p.setRenderHint(QPainter::Antialiasing, look == TileLook::Bevelled);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::string& line = level[static_cast<std::size_t>(r)];
            const char ch =
                c < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(c)] : ' ';
            PaintTile(image, p, look, ch == '_' ? '-' : ch,
                      QRect(origin + QPoint(c * cell, r * cell), QSize(cell, cell)));
        }
    }
    if (look == TileLook::Joined) {
        const auto wallAt = [&](int r, int c) {
            return r >= 0 && r < rows && c >= 0 &&
                   c < static_cast<int>(level[static_cast<std::size_t>(r)].size()) &&
                   level[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#';
        };
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                if (wallAt(r, c)) {
                    PaintJoinedWall(
                        p, QRect(origin + QPoint(c * cell, r * cell), QSize(cell, cell)),
                        wallAt(r - 1, c), wallAt(r + 1, c), wallAt(r, c - 1), wallAt(r, c + 1));
                }
            }
        }
    }
    if (look == TileLook::GridLines) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(40, 40, 40));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const std::string& line = level[static_cast<std::size_t>(r)];
                if (c < static_cast<int>(line.size()) && line[static_cast<std::size_t>(c)] != ' ') {
                    const QPoint at = origin + QPoint(c * cell, r * cell);
                    p.drawLine(at, at + QPoint(cell - 1, 0));
                    p.drawLine(at, at + QPoint(0, cell - 1));
                }
            }
        }
    }
    PaintTextLine(p, w0 + QPoint(9, window.height() - 22), 33, Qt::black, 2);
    p.end();
    if (board != nullptr) {
        *board = {origin, cell};
    }
    return image;
}

// The picture saved as PNG, or as JPEG at a quality, and decoded as the program decodes
// picture files.
inline RgbPicture ThroughFile(const QImage& image, PictureFormat format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format == PictureFormat::Jpeg ? "JPG" : "PNG", quality);
    return DecodePictureData(format, bytes).Picture;
}

} // namespace lodrin::test
