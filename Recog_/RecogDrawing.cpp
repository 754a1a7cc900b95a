#include "Recog_/RecogDrawing.h"

#include "LoadSkin/SkinStrip.h"
#include "Recog_/FrameDrawing.h"
#include "Recog_/PictureFile.h"
#include "board/CellCode.h"

#include <algorithm>

namespace lodrin {

namespace {

// The overlays' sizes in points, at the 96 dots per inch the window is laid out for.
constexpr int XsbPixelSize = 21;   // 16 points
constexpr int FigurePixelSize = 9; // 7 points
// Figures above this similarity are shown, at this offset from the cell's bottom-left corner.
constexpr int ShownSimilarity = 30;
constexpr int FigureLeft = 4;
constexpr int FigureRise = 13;
constexpr int SampleSide = PatternSide;

QFont OverlayFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

void WhiteOutline(QPainter& painter, const QRect& rect) {
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace

const QImage& TPictureImage::Of(const TRecogState& recog) {
    if (Version_ != recog.PictureVersion()) {
        Image_ = recog.HasPicture()
                     ? WrapPicture(recog.Picture()).convertToFormat(QImage::Format_RGB32)
                     : QImage();
        Version_ = recog.PictureVersion();
    }
    return Image_;
}

RecogOverlayFonts MakeRecogOverlayFonts(const QString& family) {
    return {OverlayFont(family, XsbPixelSize), OverlayFont(family, FigurePixelSize)};
}

TRecogPainter::TRecogPainter(RecogOverlayFonts fonts) : Fonts_(std::move(fonts)) {}

QRect ExposedCells(const DisplayCells& cells, const QRect& exposed) {
    if (exposed.isEmpty()) {
        return {};
    }
    const int c0 = std::max(0, cells.ColAt(exposed.left()));
    const int r0 = std::max(0, cells.RowAt(exposed.top()));
    const int c1 = std::min(cells.Cols() - 1, cells.ColAt(exposed.right()));
    const int r1 = std::min(cells.Rows() - 1, cells.RowAt(exposed.bottom()));
    if (c1 < c0 || r1 < r0) {
        return {};
    }
    return QRect(QPoint(c0, r0), QPoint(c1, r1));
}

void TRecogPainter::Paint(QPainter& painter, const TRecogWindowState& window,
                          const SkinStrip& strip, const QRect& exposed) {
    const TRecogState& recog = window.Recog;
    if (!recog.HasPicture()) {
        return;
    }
    const DisplayCells cells = recog.Cells();
    DrawRecogFrame(painter, Picture_.Of(recog), recog.Frame, cells, exposed);
    const QRect exposedCells = ExposedCells(cells, exposed);
    if (exposedCells.isEmpty()) {
        return;
    }
    PaintElements(painter, window, strip, cells, exposedCells);
    if (window.SamplePanelOpen) {
        PaintFigures(painter, window, cells, exposedCells);
    }
}

void TRecogPainter::PaintElements(QPainter& painter, const TRecogWindowState& window,
                                  const SkinStrip& strip, const DisplayCells& cells,
                                  const QRect& exposedCells) {
    // The tiles are stretched once to the cells' size; a cell of an automatic grid's cut a
    // picture pixel wider, narrower, taller or lower than that takes its tile stretched to it.
    const QSize size(cells.Scale * cells.Lines.CellWidth, cells.Scale * cells.Lines.CellHeight);
    for (int r = exposedCells.top(); r <= exposedCells.bottom(); ++r) {
        for (int c = exposedCells.left(); c <= exposedCells.right(); ++c) {
            if (!window.ShowsElement(r, c)) {
                continue;
            }
            const char ch = window.Recog.Results.RecogMap.At(r, c);
            const DisplayRect cell = cells.Cell(r, c);
            const QRect target(cell.Left, cell.Top, cell.Right - cell.Left, cell.Bottom - cell.Top);
            if (window.XsbDisplay) {
                PaintXsbCharacter(painter, target.topLeft(), ch);
            } else if (target.size() == size) {
                painter.drawImage(target.topLeft(), Tile(strip, XsbCharToCell(ch), size));
            } else {
                painter.drawImage(target, Tile(strip, XsbCharToCell(ch), size));
            }
        }
    }
}

QString XsbDisplayText(char ch) {
    return ch == '.' ? QStringLiteral("o") : QString(QLatin1Char(ch));
}

void TRecogPainter::PaintXsbCharacter(QPainter& painter, QPoint at, char ch) {
    const QString text = XsbDisplayText(ch);
    painter.setFont(Fonts_.Xsb);
    const QRect box = painter.fontMetrics().boundingRect(QRect(at, QSize(1, 1)),
                                                         Qt::AlignLeft | Qt::AlignTop, text);
    painter.fillRect(box, Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

void TRecogPainter::PaintFigures(QPainter& painter, const TRecogWindowState& window,
                                 const DisplayCells& cells, const QRect& exposedCells) {
    const TRecogState& recog = window.Recog;
    painter.setFont(Fonts_.Figures);
    for (int r = exposedCells.top(); r <= exposedCells.bottom(); ++r) {
        for (int c = exposedCells.left(); c <= exposedCells.right(); ++c) {
            const int similarity = recog.Results.SimilarityMap.At(r, c);
            if (similarity <= ShownSimilarity || window.HiddenCell == RecogCell{c, r}) {
                continue;
            }
            const DisplayRect cell = cells.Cell(r, c);
            const QPoint at(cell.Left + FigureLeft, cell.Bottom - FigureRise);
            PaintBackedFigure(
                painter, QRect(at, QSize(cell.Right - cell.Left, FigureRise + FigurePixelSize)),
                QString::number(similarity));
        }
    }
}

// White on a small black background, readable on white and on black floors alike (an
// outline round glyphs of this size fills them in).
void TRecogPainter::PaintBackedFigure(QPainter& painter, const QRect& box, const QString& text) {
    const QRect glyphs =
        painter.fontMetrics().boundingRect(box, Qt::AlignLeft | Qt::AlignTop, text);
    painter.fillRect(glyphs.adjusted(-1, 0, 1, 0), Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

const QImage& TRecogPainter::Tile(const SkinStrip& strip, int code, QSize size) {
    if (TilesSize_ != size) {
        for (int k = 0; k < static_cast<int>(Tiles_.size()); ++k) {
            const QImage tile = strip.HasTile(k) ? strip.Tile(k) : QImage();
            Tiles_[static_cast<std::size_t>(k)] =
                tile.isNull() ? QImage()
                              : tile.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        }
        TilesSize_ = size;
    }
    return Tiles_[static_cast<std::size_t>(
        std::clamp(code, 0, static_cast<int>(Tiles_.size()) - 1))];
}

QImage SamplePanelPicture(const TRecogState& recog) {
    QImage panel(2 * SampleSide, SampleSide, QImage::Format_RGB32);
    panel.fill(Qt::black);
    if (!recog.HasSample) {
        return panel;
    }
    QPainter painter(&panel);
    painter.drawImage(QRect(0, 0, SampleSide, SampleSide), WrapPicture(recog.SamplePattern));
    WhiteOutline(painter, QRect(0, 0, SampleSide, SampleSide));
    const PictureRect patch = recog.SamplePatchRect();
    const RgbPicture cell = recog.Picture().Block(patch.X, patch.Y, patch.Width, patch.Height);
    if (!cell.IsEmpty()) {
        painter.drawImage(QRect(SampleSide, 0, SampleSide, SampleSide), WrapPicture(cell));
    }
    WhiteOutline(painter, QRect(SampleSide, 0, SampleSide, SampleSide));
    return panel;
}

} // namespace lodrin
