/*
 * Turns a rectangle of picture pixels into features that can be compared: a count of pixels per
 * hue bin, a mean grey cut to steps of eight, and a square bit pattern of where the stretched
 * patch is brighter than its own mean. TPatchAnalyzer does this for every patch of one size,
 * reusing its grey buffer and stretch indices. CompareWithSample scores a cell against a sample by
 * the share of pattern bits they agree on, and can also demand equal greys and agreeing hues.
 * SweepCutCells cuts the sample patch out of a display rectangle, then walks the grid's cells and
 * writes the matching element and each score into the two maps; findSubimages is the same walk
 * without a cut grid.
 */
#include "Recog_/CellMatching.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

namespace lodrin {

namespace {

// Hue bins of the 32 x 32 x 32 colours whose channels have their low three bits cleared,
// indexed (R >> 3) << 10 | (G >> 3) << 5 | (B >> 3).
using HueBinTable = std::array<std::uint8_t, 32 * 32 * 32>;

// Each entry is filled once by converting its colour to HSL; the hue is truncated to whole degrees
// before binning, so 19.9 degrees goes to bin 0.
HueBinTable BuildHueBinTable() {
    HueBinTable table{};
    for (int r = 0; r < 32; ++r) {
        for (int g = 0; g < 32; ++g) {
            for (int b = 0; b < 32; ++b) {
                const double hue = rgbToHsl(r << 3, g << 3, b << 3).Hue;
                table[static_cast<std::size_t>(r << 10 | g << 5 | b)] =
                    static_cast<std::uint8_t>(HueBinOfDegrees(static_cast<int>(hue)));
            }
        }
    }
    return table;
}

const HueBinTable& HueBins() {
    // Built on the first call only; the language makes this static local's initialisation
    // thread-safe, and later calls return the same table.
    static const HueBinTable table = BuildHueBinTable();
    return table;
}

// Drops the low three bits of each channel, so the 512 colours that share the top five bits share
// one entry; (7, 7, 7) and (0, 0, 0) both land on entry 0.
int TableBin(const HueBinTable& table, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return table[static_cast<std::size_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))];
}

// The grey of the weights in extended precision; the slow path of GreyOf.
int ExtendedGrey(int r, int g, int b) {
    return static_cast<int>(std::rint(0.30L * r + 0.59L * g + 0.11L * b));
}

// GreyOf on channel values. The exact value is s / 100 with s = 30 R + 59 G + 11 B; unless it
// is an exact half, it lies at least 0.01 from one, far beyond the error of the extended
// computation, so the integer rounding gives the same result. Halves take the slow path,
// where the extended computation's own error decides, as it does in the plain formula.
int FastGrey(int r, int g, int b) {
    const int s = 30 * r + 59 * g + 11 * b;
    // Example: (5, 0, 0) gives s = 150, an exact half, so it takes ExtendedGrey; (1, 0, 0) gives s
    // = 30, and (30 + 50) / 100 = 0.
    return s % 100 != 50 ? (s + 50) / 100 : ExtendedGrey(r, g, b);
}

// Analyses patches of one size: keeps the grey values of the patch and the stretch indices.
class TPatchAnalyzer {
public:
    TPatchAnalyzer(int w, int h)
        : W_(w), H_(h), Grey_(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
        // Xs_ and Ys_ hold the patch column and row that StretchSource picks for each pattern
        // column and row. They depend only on the size, so one analyzer serves many patches.
        for (int i = 0; i < PatternSide; ++i) {
            Xs_[static_cast<std::size_t>(i)] = StretchSource(i, w);
            Ys_[static_cast<std::size_t>(i)] = StretchSource(i, h);
        }
    }

    CellFeatures Analyze(const RgbPicture& picture, int x0, int y0) {
        CellFeatures features;
        const std::uint64_t sum = ReadPixels(picture, x0, y0, features.HueHistogram);
        const std::uint64_t count = static_cast<std::uint64_t>(W_) * static_cast<std::uint64_t>(H_);
        // Clearing the low three bits cuts the mean grey to steps of 8: means 128 to 135 all
        // become 128, while 127 becomes 120.
        features.AverageGrey = static_cast<int>(sum / count) & 248;
        FillPattern(features.Pattern);
        return features;
    }

private:
    // Greys every pixel into Grey_, counts the hue bins and returns the sum of the greys.
    std::uint64_t ReadPixels(const RgbPicture& picture, int x0, int y0, HueCounts& bins) {
        // The patch's columns are clipped to the picture once for all rows; xa == xb means the
        // patch lies wholly left or right of it.
        const int xa = std::clamp(x0, 0, picture.Width());
        const int xb = std::max(xa, std::clamp(x0 + W_, 0, picture.Width()));
        std::uint64_t sum = 0;
        std::uint64_t black = 0;
        // Zeroing first leaves every pixel outside the picture at grey 0, and the pattern then
        // reads that value there.
        std::fill(Grey_.begin(), Grey_.end(), std::uint8_t{0});
        for (int row = 0; row < H_; ++row) {
            const int y = y0 + row;
            if (y < 0 || y >= picture.Height() || xa == xb) {
                black += static_cast<std::uint64_t>(W_);
                continue;
            }
            // Pixels cut off on either side are counted as black, here and in the hue bin of (0,
            // 0, 0), so every patch adds W_ x H_ pixels to the histogram.
            black += static_cast<std::uint64_t>(W_ - (xb - xa));
            const std::uint8_t* p = picture.Row(y) + static_cast<std::ptrdiff_t>(xa) * 3;
            // Offset by xa - x0 so that a row clipped on the left still lands in its own columns
            // of the patch.
            std::uint8_t* grey = Grey_.data() + static_cast<std::ptrdiff_t>(row) * W_ + (xa - x0);
            sum += ReadRow(p, grey, xb - xa, bins);
        }
        bins[static_cast<std::size_t>(TableBin(HueBins(), 0, 0, 0))] += static_cast<int>(black);
        return sum;
    }

    // One row of n pixels. The bin counts run in eight 8-bit lanes of one register, emptied
    // into the histogram every 255 pixels, so that runs of one colour do not wait on memory.
    static std::uint64_t ReadRow(const std::uint8_t* p, std::uint8_t* grey, int n,
                                 HueCounts& bins) {
        const HueBinTable& table = HueBins();
        std::uint64_t sum = 0;
        for (int done = 0; done < n;) {
            // At most 255 pixels per chunk, so the byte lane counting one bin reaches 255 at most
            // and never carries into its neighbour.
            const int chunk = std::min(n - done, 255);
            std::uint64_t lanes = 0;
            for (int x = 0; x < chunk; ++x, p += 3) {
                const int g = FastGrey(p[0], p[1], p[2]);
                *grey++ = static_cast<std::uint8_t>(g);
                sum += static_cast<std::uint64_t>(g);
                // Each hue bin owns one byte of the 64-bit register; HueBinOfDegrees gives bins 0
                // .. 7, which is eight bytes.
                lanes += std::uint64_t{1} << (8 * TableBin(table, p[0], p[1], p[2]));
            }
            for (std::size_t b = 0; b < bins.size(); ++b) {
                bins[b] += static_cast<int>(lanes >> (8 * b) & 0xFF);
            }
            done += chunk;
        }
        return sum;
    }

    // The stretched picture's rows; a source row used twice (patches under 32 pixels high)
    // is read once.
    void FillPattern(CellPattern& pattern) const {
        std::array<std::array<std::uint8_t, PatternSide>, PatternSide> v{};
        std::array<int, PatternSide> rowSums{};
        int total = 0;
        for (std::size_t i = 0; i < PatternSide; ++i) {
            // A row that repeats the one before is copied together with its sum instead of being
            // read again from Grey_.
            if (i > 0 && Ys_[i] == Ys_[i - 1]) {
                v[i] = v[i - 1];
                rowSums[i] = rowSums[i - 1];
            } else {
                const std::uint8_t* row = Grey_.data() + static_cast<std::ptrdiff_t>(Ys_[i]) * W_;
                for (std::size_t j = 0; j < PatternSide; ++j) {
                    v[i][j] = row[Xs_[j]];
                    rowSums[i] += row[Xs_[j]];
                }
            }
            total += rowSums[i];
        }
        // The threshold is the integer mean of the sampled greys only; a flat patch has no sample
        // above it and gives an empty pattern.
        const int mean = total / PatternSize;
        std::array<std::uint32_t, PatternSide> rowBits{};
        for (std::size_t i = 0; i < PatternSide; ++i) {
            if (i > 0 && Ys_[i] == Ys_[i - 1]) {
                rowBits[i] = rowBits[i - 1];
                continue;
            }
            for (std::size_t j = 0; j < PatternSide; ++j) {
                // Bit j of a row is pattern column j; it is set where that sample is strictly
                // brighter than the mean.
                rowBits[i] |= static_cast<std::uint32_t>(v[i][j] > mean) << j;
            }
        }
        // Position y * 32 + x: rows 2w and 2w + 1 share word w.
        for (std::size_t w = 0; w < pattern.Words.size(); ++w) {
            pattern.Words[w] = rowBits[2 * w] | static_cast<std::uint64_t>(rowBits[2 * w + 1])
                                                    << 32;
        }
    }

    int W_;
    int H_;
    std::vector<std::uint8_t> Grey_;
    std::array<int, PatternSide> Xs_{};
    std::array<int, PatternSide> Ys_{};
};

bool IsSweepElement(char ch) {
    // Only these four elements can be swept; for any other character SweepCutCells returns nothing
    // and writes nothing.
    return std::string_view("#$*.").find(ch) != std::string_view::npos;
}

} // namespace

Hsl rgbToHsl(int red, int green, int blue) {
    const double r = red / 255.0;
    const double g = green / 255.0;
    const double b = blue / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    Hsl hsl;
    const double l = (max + min) / 2;
    hsl.Lightness = l * 100;
    // A grey (all channels equal) returns with only the lightness set, because it has no hue.
    if (max == min) {
        return hsl;
    }
    const double d = max - min;
    // Example: pure blue (0, 0, 255) has max 1 and min 0, so l = 0.5 and s = 1 / (2 - 1) = 1; blue
    // is the max, so h = (0 - 0) / 1 + 4 = 4, and 4 / 6 x 360 gives 240 degrees.
    const double s = l < 0.5 ? d / (max + min) : d / (2 - max - min);
    double h = 0;
    if (r == max) {
        h = (g - b) / d;
    } else if (g == max) {
        h = (b - r) / d + 2;
    } else {
        h = (r - g) / d + 4;
    }
    h /= 6;
    // A negative sextant wraps round: (255, 0, 128) gives h = -0.5 / 6, and adding 1 gives about
    // 330 degrees.
    if (h < 0) {
        h += 1;
    }
    hsl.Saturation = s * 100;
    hsl.Hue = h * 360;
    return hsl;
}

int HueBinOfDegrees(int hue) {
    // Bin 0 wraps round 0 degrees, taking 316 .. 359 and 0 .. 19; blue at 240 falls in bin 5 (191
    // .. 270).
    if (hue > 315 || hue < 20) {
        return 0;
    }
    if (hue > 295) {
        return 7;
    }
    if (hue > 270) {
        return 6;
    }
    if (hue > 190) {
        return 5;
    }
    if (hue > 155) {
        return 4;
    }
    if (hue > 75) {
        return 3;
    }
    return hue > 40 ? 2 : 1;
}

int HueBinOf(Rgb pixel) {
    return TableBin(HueBins(), pixel.R, pixel.G, pixel.B);
}

int GreyOf(Rgb pixel) {
    return FastGrey(pixel.R, pixel.G, pixel.B);
}

CellFeatures getAverageGrey(const RgbPicture& picture) {
    return PatchFeatures(picture, 0, 0, picture.Width(), picture.Height());
}

CellFeatures PatchFeatures(const RgbPicture& picture, int x0, int y0, int w, int h) {
    if (w <= 0 || h <= 0) {
        return {};
    }
    // An empty or negative size gives default features without reading the picture.
    return TPatchAnalyzer(w, h).Analyze(picture, x0, y0);
}

RgbPicture PatternPicture(const CellPattern& pattern) {
    RgbPicture picture(PatternSide, PatternSide);
    for (int y = 0; y < PatternSide; ++y) {
        for (int x = 0; x < PatternSide; ++x) {
            // Set bits become white; the other pixels keep whatever RgbPicture's constructor gives
            // them.
            if (pattern[static_cast<std::size_t>(y * PatternSide + x)]) {
                picture.SetPixel(x, y, {255, 255, 255});
            }
        }
    }
    return picture;
}

void CellPattern::Set(std::size_t k, bool value) {
    // Position k lives in word k / 64 at bit k % 64; for example, k = 70 is bit 6 of word 1.
    const std::uint64_t bit = std::uint64_t{1} << (k % 64);
    Words[k / 64] = value ? Words[k / 64] | bit : Words[k / 64] & ~bit;
}

int CellPattern::Count() const {
    int count = 0;
    for (const std::uint64_t word : Words) {
        count += std::popcount(word);
    }
    return count;
}

int EqualPositions(const CellPattern& a, const CellPattern& b) {
    int differing = 0;
    for (std::size_t w = 0; w < a.Words.size(); ++w) {
        // XOR marks the positions where the two patterns differ, and popcount counts them word by
        // word.
        differing += std::popcount(a.Words[w] ^ b.Words[w]);
    }
    return PatternSize - differing;
}

double calSimilarity(const CellPattern& a, const CellPattern& b) {
    // The share of equal positions is squared, so scores fall off fast: 90 percent equal positions
    // give 0.81, which SimilarityPercent truncates to 81.
    const double share = static_cast<double>(EqualPositions(a, b)) / PatternSize;
    return share * share;
}

int SimilarityPercent(const CellPattern& a, const CellPattern& b) {
    return static_cast<int>(calSimilarity(a, b) * 100);
}

bool hueAgrees(const HueCounts& p, const HueCounts& q) {
    int maxP = 0, a = 0, maxQ = 0, b = 0;
    // The running maximum of each histogram must point to the same bin after every step, not only
    // at the end; ties keep the earlier bin because the comparison is strict.
    for (int i = 0; i < HueBinCount; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (p[k] > maxP) {
            maxP = p[k];
            a = i;
        }
        if (q[k] > maxQ) {
            maxQ = q[k];
            b = i;
        }
        if (a != b) {
            return false;
        }
    }
    return true;
}

MatchOutcome CompareWithSample(const CellFeatures& sample, const CellFeatures& cell,
                               const MatchSettings& settings) {
    MatchOutcome outcome;
    outcome.Similarity = SimilarityPercent(sample.Pattern, cell.Pattern);
    // The grey check compares the quantised greys exactly, so it passes only for means in the same
    // step of 8.
    outcome.Matches = outcome.Similarity >= settings.Threshold &&
                      (!settings.GreyCheck || sample.AverageGrey == cell.AverageGrey) &&
                      (!settings.HueCheck || hueAgrees(sample.HueHistogram, cell.HueHistogram));
    return outcome;
}

MatchOutcome isSubimage(const RgbPicture& cellPicture, const CellFeatures& sample,
                        const MatchSettings& settings) {
    return CompareWithSample(sample, getAverageGrey(cellPicture), settings);
}

PatchSize SweepPatchSize(const DisplayRect& sampleCell, int zoom) {
    // Each side is divided by the zoom before four pixels are taken off: a display cell 96 wide at
    // zoom 2 gives 48 - 4 = 44 picture pixels.
    return {(sampleCell.Right - sampleCell.Left) / zoom - 4,
            (sampleCell.Bottom - sampleCell.Top) / zoom - 4};
}

PictureRect SamplePatch(const DisplayRect& sampleCell, int zoom) {
    const PatchSize size = SweepPatchSize(sampleCell, zoom);
    return {sampleCell.Left / zoom + 2, sampleCell.Top / zoom + 2, size.Width, size.Height};
}

PictureRect CellPatch(const SweepGrid& grid, PatchSize size, int row, int col,
                      const std::optional<CellGrid>& cut) {
    if (cut) {
        // With a cut grid, each cell starts at its share of the frame, so the extra pixels spread
        // over the cells.
        return {cut->ColStart(col) + 2, cut->RowStart(row) + 2, size.Width, size.Height};
    }
    const int z = grid.Zoom;
    // Without one, the column width is divided by the zoom before multiplying: ColWidth 97 at zoom
    // 2 steps 48 picture pixels per column.
    return {grid.Left / z + col * (grid.ColWidth / z) + 2,
            grid.Top / z + row * (grid.RowHeight / z) + 2, size.Width, size.Height};
}

std::optional<CellFeatures> SweepCutCells(const RgbPicture& picture, const SweepGrid& grid,
                                          const std::optional<CellGrid>& cut,
                                          const DisplayRect& sampleCell, char elementChar,
                                          const MatchSettings& settings, RecogCharGrid& recogMap,
                                          SimilarityGrid& similarityMap) {
    // Nothing is swept or written when the zoom is below one or the element is not one of '#',
    // '$', '*', '.'.
    if (grid.Zoom < 1 || !IsSweepElement(elementChar)) {
        return std::nullopt;
    }
    const PictureRect samplePatch = SamplePatch(sampleCell, grid.Zoom);
    const PatchSize size{samplePatch.Width, samplePatch.Height};
    if (!size.HasPixels()) {
        return std::nullopt;
    }
    // One analyzer serves the sample and every cell because all patches share the sample's size.
    TPatchAnalyzer analyzer(size.Width, size.Height);
    const CellFeatures sample = analyzer.Analyze(picture, samplePatch.X, samplePatch.Y);
    // The walk is clamped to RecogSize rows and columns, the size of the maps.
    const int rows = std::clamp(grid.Rows, 0, RecogSize);
    const int cols = std::clamp(grid.Cols, 0, RecogSize);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const PictureRect patch = CellPatch(grid, size, i, j, cut);
            const MatchOutcome outcome =
                CompareWithSample(sample, analyzer.Analyze(picture, patch.X, patch.Y), settings);
            // A cell named by an earlier sweep keeps its element and only '-' cells take this one,
            // but the score is written for every cell.
            if (recogMap.At(i, j) == '-' && outcome.Matches) {
                recogMap.At(i, j) = elementChar;
            }
            similarityMap.At(i, j) = outcome.Similarity;
        }
    }
    return sample;
}

std::optional<CellFeatures> findSubimages(const RgbPicture& picture, const SweepGrid& grid,
                                          const DisplayRect& sampleCell, char elementChar,
                                          const MatchSettings& settings, RecogCharGrid& recogMap,
                                          SimilarityGrid& similarityMap) {
    // Sweeps without a cut grid, so patches step by the display grid's column and row sizes.
    return SweepCutCells(picture, grid, std::nullopt, sampleCell, elementChar, settings, recogMap,
                         similarityMap);
}

} // namespace lodrin
