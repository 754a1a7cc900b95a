#include "Recog_/AutoGrid.h"

#include "Recog_/CellSignature.h"
#include "Recog_/RecogGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace lodrin {

namespace {

// A colour step of at least this much (in the channel that changes most) is an edge.
constexpr int EdgeLimit = 20;
// Cells whose signatures stay this close are copies of each other (room for compression).
constexpr int CopyLimit = 24;
// A copy of a tile differs from it by less than this on average over its bins.
constexpr int CopyMeanLimit = 10;
// Copies of a cell are looked for this many cells around it.
constexpr int CopyReach = 2;
// Side of the signatures that tell copies.
constexpr int CopySignatureSide = 8;
// The strongest periods of the edges that are tried, with their multiples and divisors.
constexpr int PeakCount = 5;
// A half cell that leaves no more than this share of a cell's unexplained edges is the board's.
constexpr long HalfCellExcess = 4;
// When none of those sizes holds a board, this many periods are tried, and the grid lines of
// a board found among them must hold this many times their share of its edges.
constexpr double FallbackLineExcess = 1.5;
constexpr int FallbackPeakCount = 20;
// A larger cell wins over the best one while the edges it leaves unexplained grow by no more
// than this share of the edges the best one explains (tiles drawn in repeated pieces, a few
// unique tiles).
constexpr double UnexplainedSlack = 0.03;
// The grid lines of a board hold at least this many times their share of its edges.
constexpr double LineExcess = 1.15;
// A thin line's two edges are alike in strength: the earlier phase is kept when the frames of
// both hold as many cells and it carries at least this share of the later one's edges.
constexpr double ThinLineTie = 0.85;
// Smallest board the grid accepts, in rows and columns.
constexpr int MinBoardSide = 3;
// Every second or third line of a grid carrying at least this many times the edges of each of
// the lines between them marks the grid as part of a tile (a texture or a drawing that repeats
// within the tile).
constexpr double HalfTileExcess = 2.0;
// The most parts of a tile that such a grid is looked for in: a texture smoothed by scaling
// a picture up may repeat within a tile at a sixth of it.
constexpr int MaxTileParts = 6;

// Another phase of the board's cell whose edges reach this share of the strongest phase's,
// and whose edges in runs of a cell's side or longer hold this many times the phase taken's,
// is the board's (compression smears the inner side of a bevel into runs a cell long, but
// not this many).
constexpr double PhaseEdgeShare = 0.25;
constexpr double LongLineExcess = 4;
// A grid whose lines hold less than this share of the long edges inside its frame in either
// direction misses the board's lines.
constexpr double LongLinesMissed = 0.375;

constexpr std::uint8_t EdgeAcrossX = 1;
constexpr std::uint8_t EdgeAcrossY = 2;

// Called for every pixel twice over: kept inline.
[[gnu::always_inline]] inline int Step(const std::uint8_t* p, const std::uint8_t* q) {
    return std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])});
}

// The best phase of a period in an edge profile and how far it stands above the mean phase.
struct Comb {
    int Phase = 0;
    double Excess = 0;
};

Comb BestComb(const std::vector<long>& profile, int period) {
    std::vector<long> sums(static_cast<std::size_t>(period), 0);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        sums[i % static_cast<std::size_t>(period)] += profile[i];
    }
    long total = 0;
    Comb comb;
    for (int phase = 0; phase < period; ++phase) {
        const long sum = sums[static_cast<std::size_t>(phase)];
        total += sum;
        if (sum > sums[static_cast<std::size_t>(comb.Phase)]) {
            comb.Phase = phase;
        }
    }
    comb.Excess = static_cast<double>(sums[static_cast<std::size_t>(comb.Phase)]) -
                  static_cast<double>(total) / period;
    return comb;
}

// The periods of a scaled picture's lines are looked for in 16ths of a pixel, then each
// direction's in 64ths.
constexpr int Fine = 16;

// The best phase of a period given in units of a pixel (unit of them a pixel), both in those
// units, and how far the edges on its lines stand above the mean phase's: a line takes the
// edges of the pixel nearest to it. Pixel i lies at unit * i, so its edges go to the bin of
// unit * i modulo the period, and the lines of a phase take the bins within half a pixel of
// it. The phases that take the most edges run on over a stretch as wide as a line's edges
// leave room for: the middle of the first such stretch is taken. On a whole period the
// phase's excess is BestComb's.
struct FineComb {
    int Period = 0;
    int Phase = 0;
    double Excess = 0;
};

// Values fed at positions in order: the most of them, and the middle of the first stretch of
// positions that hold it.
template <typename T> class TFirstPeak {
public:
    void Add(int at, T value) {
        if (!Seen_ || value > Most_) {
            Most_ = value;
            First_ = Last_ = at;
            Seen_ = Running_ = true;
        } else if (value == Most_ && Running_) {
            Last_ = at;
        } else {
            Running_ = false;
        }
    }
    T Most() const { return Most_; }
    int Middle() const { return (First_ + Last_) / 2; }

private:
    T Most_{};
    int First_ = 0;
    int Last_ = 0;
    bool Seen_ = false;
    bool Running_ = false;
};

FineComb BestFineComb(const std::vector<long>& profile, int period, int unit,
                      std::vector<long>& bins) {
    // The bins laid out from unit / 2 - 1 before the first to unit / 2 past the last, so that
    // the window of phase p is bins [p, p + unit) without wrapping.
    const int before = unit / 2 - 1;
    bins.assign(static_cast<std::size_t>(period + unit), 0);
    long total = 0;
    int at = before;
    for (const long edges : profile) {
        bins[static_cast<std::size_t>(at)] += edges;
        total += edges;
        at += unit;
        at -= at >= period + before ? period : 0;
    }
    std::copy_n(bins.begin() + period, before, bins.begin());
    std::copy_n(bins.begin() + before, unit - before, bins.begin() + period + before);
    long window = std::accumulate(bins.begin(), bins.begin() + unit, 0L);
    TFirstPeak<long> peak;
    peak.Add(0, window);
    const long* add = bins.data() + unit;
    const long* drop = bins.data();
    for (int phase = 1; phase < period; ++phase) {
        window += *add++ - *drop++;
        peak.Add(phase, window);
    }
    return {period, peak.Middle(),
            static_cast<double>(peak.Most()) - static_cast<double>(total) * unit / period};
}

// A grid to try: the side of a cell and where the first whole column and row start. A grid
// whose cells are a fraction of a pixel off Cell (a scaled picture) has the distance from one
// line to the next in 64ths of a pixel (0 when it is Cell), and its first line FineX (FineY)
// 64ths of a pixel past PhaseX (PhaseY); its lines lie at the pixel nearest to theirs.
struct Candidate {
    int Cell = 0;
    int PhaseX = 0;
    int PhaseY = 0;
    int PitchX = 0;
    int PitchY = 0;
    int FineX = 0;
    int FineY = 0;
};

// 64ths of a pixel.
constexpr int Sub = 64;
// A drifting grid's cells lie at most this many 64ths of a pixel off the whole cell.
constexpr int MaxDrift = 40;
// The fit of a drifting grid's lines to the edges: how many times it is made over the board's
// lines at most, and how far from a line (in pixels) its edges are looked for, at the start
// and then.
constexpr int DriftRounds = 4;
constexpr int DriftStartReach = 3;
constexpr int DriftReach = 2;
// The final fit of a drifting board's frame takes the edges within this many pixels of its
// lines: bevels and outlines a few pixels inside the tiles stay out.
constexpr int RefineReach = 1;
// A board found on drifting lines that holds as many cells as the one before must have lines
// that lie right on this many times the edges.
constexpr double DriftGain = 1.2;
// A period a fraction of a pixel off whole ones is the board's when its edges stand out this
// many times as much as at the best whole period.
constexpr double FractionalGain = 1.25;
// ... and lies at least this many 16ths of a pixel off the nearest whole period: a picture
// that drifts less is fitted to its drift on the board found on whole cells.
constexpr int MinFractionalOff = 2;
// Each direction takes its own period within this share of the common one (a quarter of a
// pixel at 40 pixels a cell).
constexpr int OwnPeriodShare = 160;
// A grid found on fractional periods whose lines hold this many times their share of the
// edges is taken without looking for one on whole cells.
constexpr double FractionalSure = 3.0;
// Below this it is not taken at all: a fractional period gathers some of the edges of window
// decorations and text around a small board wherever they lie.
constexpr double FractionalLineExcess = 2.0;
// A board on whole cells whose cells are blocks of two by two of the fractional board's bears
// it out: then lines this strong will do.
constexpr double FractionalBorneOut = 1.5;
// How many cells beyond the board found on whole cells its lines are looked for in the edges
// of long runs.
constexpr int DriftSearchCells = 3;

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((b - 1 - a) / b);
}

// A rectangle of pixels, right and bottom exclusive.
struct Region {
    int X0 = 0;
    int Y0 = 0;
    int X1 = 0;
    int Y1 = 0;
};

// The cells of a candidate that lie wholly inside the picture, which of them have a copy
// nearby, and how many edge pixels the copied and the other cells hold inside a region.
struct Lattice {
    Candidate Grid;
    int Rows = 0;
    int Cols = 0;
    std::vector<std::uint8_t> Explained; // row-major
    int Side = 0;                        // of the cells' signatures
    // 3 * Side * Side bytes a cell, row-major; left unset until cut, every byte is written.
    std::unique_ptr<std::uint8_t[]> Signatures;
    long ExplainedEdges = 0;
    long UnexplainedEdges = 0;

    int X(int col) const {
        return Grid.PitchX == 0 ? Grid.PhaseX + col * Grid.Cell
                                : Grid.PhaseX + (Grid.FineX + col * Grid.PitchX + Sub / 2) / Sub;
    }
    int Y(int row) const {
        return Grid.PitchY == 0 ? Grid.PhaseY + row * Grid.Cell
                                : Grid.PhaseY + (Grid.FineY + row * Grid.PitchY + Sub / 2) / Sub;
    }
    bool IsExplained(int row, int col) const {
        return Explained[static_cast<std::size_t>(row * Cols + col)] != 0;
    }
    const std::uint8_t* Signature(int row, int col) const {
        return Signatures.get() + static_cast<std::ptrdiff_t>(row * Cols + col) * 3 * Side * Side;
    }
    // Per cell, the sums of its bins in each channel: bins that agree sum alike, so cells
    // whose sums lie further apart than their bins may are no copies, without a look at them.
    std::vector<int> ChannelSums;
    int SumsApart(int row, int col, int otherRow, int otherCol) const {
        const int* a = ChannelSums.data() + static_cast<std::ptrdiff_t>(row * Cols + col) * 3;
        const int* b =
            ChannelSums.data() + static_cast<std::ptrdiff_t>(otherRow * Cols + otherCol) * 3;
        return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
    }
    // Copies let all but ToleratedBins - 1 bins differ by less than CopyLimit, those by 255.
    int CopySumsApart() const {
        const int bins = Side * Side;
        const int free = std::min(ToleratedBins(Side), bins) - 1;
        return (bins - free) * (CopyLimit - 1) + free * 255;
    }
    bool Copies(int row, int col, int otherRow, int otherCol) const {
        return SumsApart(row, col, otherRow, otherCol) <= CopySumsApart() &&
               BinsWithin(Signature(row, col), Signature(otherRow, otherCol), Side, CopyLimit);
    }
    // A copy whose colours also agree on the whole: a plain window background a shade off the
    // floor lies within CopyLimit in every bin, but all of its bins lie off the same way,
    // where the noise of compression comes and goes.
    bool TrueCopies(int row, int col, int otherRow, int otherCol) const {
        // The steps summed below are at least the sums' difference in every channel; that
        // bound is tighter than Copies' own, so only its bins are compared after it.
        const std::uint8_t* a = Signature(row, col);
        const std::uint8_t* b = Signature(otherRow, otherCol);
        if (SumsApart(row, col, otherRow, otherCol) >= CopyMeanLimit * Side * Side ||
            !BinsWithin(a, b, Side, CopyLimit)) {
            return false;
        }
        int total = 0;
        for (int i = 0; i < Side * Side; ++i, a += 3, b += 3) {
            total += Step(a, b);
        }
        return total < CopyMeanLimit * Side * Side;
    }
};

// The edges of one direction of a frame on its lines, at lineAt(k) for the count lines of its
// cells, on the pixels just before and just after them, and in all; profile holds the edges of
// each column (row) of the frame.
struct LineEdges {
    long On = 0;
    long Before = 0;
    long After = 0;
    long All = 0;
};

template <typename LineAt>
LineEdges EdgesAtLines(const std::vector<long>& profile, int count, const LineAt& lineAt) {
    const auto at = [&](int i) {
        return i >= 0 && i < static_cast<int>(profile.size()) ? profile[static_cast<std::size_t>(i)]
                                                              : 0L;
    };
    LineEdges edges;
    edges.All = std::accumulate(profile.begin(), profile.end(), 0L);
    for (int k = 0; k < count; ++k) {
        const int i = lineAt(k);
        edges.On += at(i);
        edges.Before += at(i - 1);
        edges.After += at(i + 1);
    }
    return edges;
}

class TGridFinder {
public:
    explicit TGridFinder(const RgbPicture& picture);
    std::optional<AutoGrid> Find() const;

private:
    std::optional<AutoGrid> FindWhole() const;
    std::optional<std::pair<FineComb, FineComb>> FractionalPeriods() const;
    std::optional<AutoGrid> FindFractional(FineComb across, FineComb down) const;
    AutoGrid Drifted(const AutoGrid& grid) const;
    AutoGrid Refined(const AutoGrid& grid) const;
    AutoGrid DriftedOn(const AutoGrid& grid, const std::vector<long>& columns,
                       const std::vector<long>& rows, bool& moved) const;
    std::pair<std::vector<long>, std::vector<long>> LongRunProfiles(const Region& region,
                                                                    int minRun) const;
    std::optional<AutoGrid> HalfCell(const std::vector<Lattice>& lattices, const Lattice*& chosen,
                                     const AutoGrid& grid) const;
    std::optional<AutoGrid> SmallBoard(std::vector<Lattice>& lattices, const Region& common,
                                       int largerThan = 0) const;
    std::vector<long> ColumnProfile() const;
    std::vector<long> RowProfile() const;
    std::vector<Candidate> Candidates(int peakCount) const;
    static Region CommonRegion(const std::vector<Candidate>& candidates, int width, int height);
    Lattice Evaluate(const Candidate& candidate) const;
    void Weigh(Lattice& lattice, const Region& region) const;
    static const Lattice* Choose(const std::vector<Lattice>& lattices);
    long EdgesIn(int x0, int y0, int x1, int y1) const;
    std::optional<AutoGrid> Extent(const Lattice& lattice) const;
    bool LinesStandOut(const AutoGrid& grid, double excess = LineExcess) const;
    double LineStrength(const AutoGrid& grid) const;
    std::pair<LineEdges, LineEdges> GridLineEdges(const AutoGrid& grid) const;
    AutoGrid ThinLineShift(const Lattice& lattice, const AutoGrid& grid) const;
    // A grid that splits every tile in Parts x Parts: every Parts-th line carries the tile's
    // sides, the first of them line LineX (LineY) of the grid.
    struct TileSplit {
        int Parts = 0;
        int LineX = 0;
        int LineY = 0;
    };
    std::optional<TileSplit> TileParts(const AutoGrid& grid) const;
    std::optional<Candidate> WholeTile(const AutoGrid& grid) const;
    std::optional<AutoGrid> LongestLines(const AutoGrid& grid) const;
    std::pair<double, double> LongLineShares(const AutoGrid& grid, bool spread = false) const;
    // Edge pixels in runs down the columns (X) and along the rows (Y) of a rectangle, per
    // phase of a cell's side: all of them, and those in runs of the side or longer.
    struct EdgeRunTally {
        std::vector<long> AllX, LongX, AllY, LongY;
    };
    EdgeRunTally EdgeRuns(int x0, int y0, int x1, int y1, int s) const;
    // The edge runs of the whole picture by the line they end on, so that EdgeRuns over it
    // costs a pass over the lines for each cell tried: per column (X) and row (Y), its edge
    // pixels in runs, and for each length up to the largest cell those in runs at least as long.
    struct PictureRunTable {
        std::vector<long> AllX, AllY;
        std::vector<long> AtLeastX, AtLeastY; // line * (AutoGridMaxCell + 1) + length
    };
    const PictureRunTable& PictureRuns() const;
    bool LongLinesOnGrid(const AutoGrid& grid, bool spread = false) const {
        const auto [acrossX, acrossY] = LongLineShares(grid, spread);
        return acrossX > 0.5 && acrossY > 0.5;
    }
    bool SplitLines(const AutoGrid& grid) const;
    bool Unlikelier(const Lattice& chosen, const Lattice& lattice, const AutoGrid& grid) const;
    std::vector<std::uint8_t> Evidence(const Lattice& lattice) const;
    bool StrongLeft(const Lattice& lattice, int row, int col, int shift = 0) const;
    bool StrongTop(const Lattice& lattice, int row, int col, int shift = 0) const;
    bool StrongAcrossX(int x, int y) const;
    bool StrongAcrossY(int x, int y) const;
    std::uint8_t EdgeAt(int x, int y) const {
        return Edges_[static_cast<std::size_t>(y) * static_cast<std::size_t>(W_) +
                      static_cast<std::size_t>(x)];
    }

    // The sums of the four channels at corner (x, y) of the summed-area tables.
    const std::uint32_t* Corner(int x, int y) const {
        return Sums_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(W_ + 1) * 4 +
               static_cast<std::size_t>(x) * 4;
    }
    // The sum of a channel (0..2), or of the edge pixels (3), over the rect [x0, x1) x [y0, y1).
    std::uint32_t SumIn(int channel, int x0, int y0, int x1, int y1) const {
        const auto ch = static_cast<std::size_t>(channel);
        return Corner(x1, y1)[ch] - Corner(x0, y1)[ch] - Corner(x1, y0)[ch] + Corner(x0, y0)[ch];
    }
    // Where a lattice's signature bins start in a cell, and what their areas divide by.
    struct SignatureBins {
        std::vector<int> Starts;             // Side + 1 offsets
        std::vector<std::uint64_t> Inverses; // per bin, row-major: 2^40 / area, rounded up
    };
    static SignatureBins BinsOf(int cell, int side);
    void CutSignature(int x, int y, const SignatureBins& bins, std::uint8_t* out) const;

    const RgbPicture& Picture_; // outlives the finder (FindAutoGrid holds it)
    int W_;
    int H_;
    std::vector<std::uint8_t> Edges_; // EdgeAcrossX | EdgeAcrossY per pixel
    // Summed-area tables of red, green, blue and the edge pixels, (W + 1) x (H + 1), four
    // values a point, so that a bin's mean and a cell's edges cost four reads each.
    std::vector<std::uint32_t> Sums_;
    std::vector<long> Columns_;                          // ColumnProfile()
    std::vector<long> Rows_;                             // RowProfile()
    mutable std::optional<PictureRunTable> PictureRuns_; // made on first use
};

TGridFinder::TGridFinder(const RgbPicture& picture)
    : Picture_(picture), W_(picture.Width()), H_(picture.Height()),
      Edges_(static_cast<std::size_t>(W_) * static_cast<std::size_t>(H_), 0) {
    for (int y = 0; y < H_; ++y) {
        const std::uint8_t* row = picture.Row(y);
        const std::uint8_t* above = y > 0 ? picture.Row(y - 1) : nullptr;
        std::uint8_t* edges = Edges_.data() + static_cast<std::ptrdiff_t>(y) * W_;
        for (int x = 0; x < W_; ++x) {
            const std::uint8_t* p = row + 3 * x;
            std::uint8_t bits = 0;
            if (x > 0 && Step(p - 3, p) >= EdgeLimit) {
                bits |= EdgeAcrossX;
            }
            if (above != nullptr && Step(above + 3 * x, p) >= EdgeLimit) {
                bits |= EdgeAcrossY;
            }
            edges[x] = bits;
        }
    }
    const std::size_t stride = static_cast<std::size_t>(W_ + 1) * 4;
    Sums_.assign(stride * static_cast<std::size_t>(H_ + 1), 0);
    for (int y = 0; y < H_; ++y) {
        const std::uint8_t* row = picture.Row(y);
        const std::uint8_t* edges = Edges_.data() + static_cast<std::ptrdiff_t>(y) * W_;
        const std::uint32_t* above = Sums_.data() + static_cast<std::size_t>(y) * stride;
        std::uint32_t* sums = Sums_.data() + static_cast<std::size_t>(y + 1) * stride;
        std::array<std::uint32_t, 4> run{};
        for (int x = 0; x < W_; ++x) {
            run[0] += row[3 * x];
            run[1] += row[3 * x + 1];
            run[2] += row[3 * x + 2];
            run[3] += edges[x] != 0 ? 1U : 0U;
            for (std::size_t k = 0; k < 4; ++k) {
                sums[4 * (x + 1) + k] = above[4 * (x + 1) + k] + run[k];
            }
        }
    }
    Columns_ = ColumnProfile();
    Rows_ = RowProfile();
}

// Offset i of a cell lies in bin i * side / s, as TSignatureCutter cuts. A bin's mean rounded,
// (sum + area / 2) / area, is taken as a product with the area's inverse to 40 bits: exact
// while the sum times the area stays below 2^40 (sums below 2^17, areas of at most 16 x 16).
TGridFinder::SignatureBins TGridFinder::BinsOf(int cell, int side) {
    SignatureBins bins;
    for (int b = 0; b <= side; ++b) {
        bins.Starts.push_back((b * cell + side - 1) / side);
    }
    for (int by = 0; by < side; ++by) {
        for (int bx = 0; bx < side; ++bx) {
            const auto span = [&](int b) {
                return static_cast<std::uint64_t>(bins.Starts[static_cast<std::size_t>(b + 1)] -
                                                  bins.Starts[static_cast<std::size_t>(b)]);
            };
            const std::uint64_t area = span(bx) * span(by);
            bins.Inverses.push_back(((std::uint64_t{1} << 40) + area - 1) / area);
        }
    }
    return bins;
}

// The signature of the cell x cell block at (x, y), which lies inside the picture: the bin
// means as TSignatureCutter makes them, read from the summed-area tables.
void TGridFinder::CutSignature(int x, int y, const SignatureBins& bins, std::uint8_t* out) const {
    const std::vector<int>& binStarts = bins.Starts;
    const int side = static_cast<int>(binStarts.size()) - 1;
    if (binStarts.back() == side) {
        // Bins of one pixel: the pixels themselves.
        for (int by = 0; by < side; ++by) {
            const std::uint8_t* row = Picture_.Row(y + by) + 3 * x;
            out = std::copy(row, row + 3 * side, out);
        }
        return;
    }
    const std::uint64_t* inverse = bins.Inverses.data();
    for (int by = 0; by < side; ++by) {
        const int y0 = y + binStarts[static_cast<std::size_t>(by)];
        const int y1 = y + binStarts[static_cast<std::size_t>(by + 1)];
        for (int bx = 0; bx < side; ++bx, ++inverse) {
            const int x0 = x + binStarts[static_cast<std::size_t>(bx)];
            const int x1 = x + binStarts[static_cast<std::size_t>(bx + 1)];
            const auto half = static_cast<std::uint64_t>((x1 - x0) * (y1 - y0) / 2);
            const std::uint32_t* a = Corner(x0, y0);
            const std::uint32_t* b = Corner(x1, y0);
            const std::uint32_t* c = Corner(x0, y1);
            const std::uint32_t* d = Corner(x1, y1);
            for (int ch = 0; ch < 3; ++ch) {
                const std::uint64_t sum = d[ch] - c[ch] - b[ch] + a[ch];
                *out++ = static_cast<std::uint8_t>(((sum + half) * *inverse) >> 40);
            }
        }
    }
}

// Per column: the pixels with an edge to their left whose neighbours above and below have
// one too, so that lines count and scattered texture little.
std::vector<long> TGridFinder::ColumnProfile() const {
    std::vector<long> profile(static_cast<std::size_t>(W_), 0);
    for (int y = 1; y + 1 < H_; ++y) {
        for (int x = 1; x < W_; ++x) {
            if ((EdgeAt(x, y - 1) & EdgeAt(x, y) & EdgeAt(x, y + 1) & EdgeAcrossX) != 0) {
                ++profile[static_cast<std::size_t>(x)];
            }
        }
    }
    return profile;
}

std::vector<long> TGridFinder::RowProfile() const {
    std::vector<long> profile(static_cast<std::size_t>(H_), 0);
    for (int y = 1; y < H_; ++y) {
        for (int x = 1; x + 1 < W_; ++x) {
            if ((EdgeAt(x - 1, y) & EdgeAt(x, y) & EdgeAt(x + 1, y) & EdgeAcrossY) != 0) {
                ++profile[static_cast<std::size_t>(y)];
            }
        }
    }
    return profile;
}

// The periods whose edges stand out most over both directions, with their multiples and
// divisors: a tile drawn in repeated pieces shows the piece's period, a regular layout a
// multiple of the tile's.
std::vector<Candidate> TGridFinder::Candidates(int peakCount) const {
    const int largest = std::min({AutoGridMaxCell, W_ / MinBoardSide, H_ / MinBoardSide});
    if (largest < AutoGridMinCell) {
        return {};
    }
    const std::vector<long>& columns = Columns_;
    const std::vector<long>& rows = Rows_;
    std::vector<std::pair<double, int>> peaks;
    for (int s = AutoGridMinCell; s <= largest; ++s) {
        const double excess = BestComb(columns, s).Excess + BestComb(rows, s).Excess;
        if (excess > 0) {
            peaks.emplace_back(-excess, s);
        }
    }
    std::sort(peaks.begin(), peaks.end());
    std::vector<int> sizes;
    for (std::size_t i = 0; i < peaks.size() && i < static_cast<std::size_t>(peakCount); ++i) {
        const int s = peaks[i].second;
        for (int k = 1; k <= 4; ++k) {
            if (s * k <= largest) {
                sizes.push_back(s * k);
            }
            if (s % k == 0 && s / k >= AutoGridMinCell) {
                sizes.push_back(s / k);
            }
        }
    }
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    std::vector<Candidate> candidates;
    for (const int s : sizes) {
        candidates.push_back({s, BestComb(columns, s).Phase, BestComb(rows, s).Phase});
    }
    return candidates;
}

// The part of the picture that every candidate's whole cells cover, where their edges are
// weighed against each other.
Region TGridFinder::CommonRegion(const std::vector<Candidate>& candidates, int width, int height) {
    Region region{0, 0, width, height};
    for (const Candidate& c : candidates) {
        region.X0 = std::max(region.X0, c.PhaseX);
        region.Y0 = std::max(region.Y0, c.PhaseY);
        region.X1 = std::min(region.X1, c.PhaseX + (width - c.PhaseX) / c.Cell * c.Cell);
        region.Y1 = std::min(region.Y1, c.PhaseY + (height - c.PhaseY) / c.Cell * c.Cell);
    }
    return region;
}

long TGridFinder::EdgesIn(int x0, int y0, int x1, int y1) const {
    if (x1 <= x0 || y1 <= y0) {
        return 0;
    }
    return static_cast<long>(SumIn(3, x0, y0, x1, y1));
}

Lattice TGridFinder::Evaluate(const Candidate& candidate) const {
    Lattice lattice;
    lattice.Grid = candidate;
    const int s = candidate.Cell;
    while (lattice.X(lattice.Cols) + s <= W_) {
        ++lattice.Cols;
    }
    while (lattice.Y(lattice.Rows) + s <= H_) {
        ++lattice.Rows;
    }
    const std::size_t count = static_cast<std::size_t>(lattice.Rows * lattice.Cols);
    lattice.Explained.assign(count, 0);
    lattice.Side = std::min(CopySignatureSide, s);
    const SignatureBins bins = BinsOf(s, lattice.Side);
    const int bytes = 3 * lattice.Side * lattice.Side;
    lattice.Signatures.reset(new std::uint8_t[count * static_cast<std::size_t>(bytes)]);
    lattice.ChannelSums.assign(3 * count, 0);
    for (int r = 0; r < lattice.Rows; ++r) {
        for (int c = 0; c < lattice.Cols; ++c) {
            const std::ptrdiff_t cell = r * lattice.Cols + c;
            std::uint8_t* signature = lattice.Signatures.get() + cell * bytes;
            CutSignature(lattice.X(c), lattice.Y(r), bins, signature);
            int* sums = lattice.ChannelSums.data() + cell * 3;
            for (int i = 0; i < bytes; i += 3) {
                sums[0] += signature[i];
                sums[1] += signature[i + 1];
                sums[2] += signature[i + 2];
            }
        }
    }
    // Being a copy goes both ways: a cell found as an earlier cell's copy is not searched.
    for (int r = 0; r < lattice.Rows; ++r) {
        for (int c = 0; c < lattice.Cols; ++c) {
            std::uint8_t& explained =
                lattice.Explained[static_cast<std::size_t>(r * lattice.Cols + c)];
            for (int dr = -CopyReach; dr <= CopyReach && explained == 0; ++dr) {
                for (int dc = -CopyReach; dc <= CopyReach && explained == 0; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    if ((dr != 0 || dc != 0) && rr >= 0 && rr < lattice.Rows && cc >= 0 &&
                        cc < lattice.Cols && lattice.Copies(r, c, rr, cc)) {
                        explained = 1;
                        lattice.Explained[static_cast<std::size_t>(rr * lattice.Cols + cc)] = 1;
                    }
                }
            }
        }
    }
    return lattice;
}

// Counts the edge pixels inside the region that the lattice's copied cells hold and those
// the others hold.
void TGridFinder::Weigh(Lattice& lattice, const Region& region) const {
    lattice.ExplainedEdges = 0;
    lattice.UnexplainedEdges = 0;
    const int s = lattice.Grid.Cell;
    for (int r = 0; r < lattice.Rows; ++r) {
        for (int c = 0; c < lattice.Cols; ++c) {
            const long edges = EdgesIn(
                std::max(lattice.X(c), region.X0), std::max(lattice.Y(r), region.Y0),
                std::min(lattice.X(c) + s, region.X1), std::min(lattice.Y(r) + s, region.Y1));
            (lattice.IsExplained(r, c) ? lattice.ExplainedEdges : lattice.UnexplainedEdges) +=
                edges;
        }
    }
}

// The largest cell whose unexplained edges stay within the slack of the fewest.
const Lattice* TGridFinder::Choose(const std::vector<Lattice>& lattices) {
    const auto fewest =
        std::min_element(lattices.begin(), lattices.end(), [](const Lattice& a, const Lattice& b) {
            return a.UnexplainedEdges < b.UnexplainedEdges;
        });
    const double allowed = static_cast<double>(fewest->UnexplainedEdges) +
                           UnexplainedSlack * static_cast<double>(fewest->ExplainedEdges);
    const Lattice* chosen = &*fewest;
    for (const Lattice& lattice : lattices) {
        if (static_cast<double>(lattice.UnexplainedEdges) <= allowed &&
            lattice.Grid.Cell > chosen->Grid.Cell) {
            chosen = &lattice;
        }
    }
    return chosen;
}

// A pixel of a grid line carries an edge: a step right at it, or one spread over the pixels
// around it (smoothed or compressed pictures).
bool TGridFinder::StrongAcrossX(int x, int y) const {
    return (EdgeAt(x, y) & EdgeAcrossX) != 0;
}

bool TGridFinder::StrongAcrossY(int x, int y) const {
    return (EdgeAt(x, y) & EdgeAcrossY) != 0;
}

// Whether the grid line at the left of cell (row, col), or the line shift pixels right of it,
// carries an edge along most of the cell's side (its ends left out, where corners and bevels
// meet). A drifting grid's line lies at the pixel nearest to the true line, whose edge a
// smoothed picture may show on the pixel after or before it: the pixels on either side count
// too.
bool TGridFinder::StrongLeft(const Lattice& lattice, int row, int col, int shift) const {
    const int x = lattice.X(col) + shift;
    if (x <= 0 || x >= W_) {
        return false;
    }
    const int s = lattice.Grid.Cell;
    const int y0 = lattice.Y(row) + s / 8;
    const int y1 = lattice.Y(row) + s - s / 8;
    const bool drifts = lattice.Grid.PitchX != 0;
    int strong = 0;
    for (int y = y0; y < y1; ++y) {
        strong +=
            StrongAcrossX(x, y) ||
                    (drifts && (StrongAcrossX(x - 1, y) || (x + 1 < W_ && StrongAcrossX(x + 1, y))))
                ? 1
                : 0;
    }
    return 2 * strong >= y1 - y0;
}

bool TGridFinder::StrongTop(const Lattice& lattice, int row, int col, int shift) const {
    const int y = lattice.Y(row) + shift;
    if (y <= 0 || y >= H_) {
        return false;
    }
    const int s = lattice.Grid.Cell;
    const int x0 = lattice.X(col) + s / 8;
    const int x1 = lattice.X(col) + s - s / 8;
    const bool drifts = lattice.Grid.PitchY != 0;
    int strong = 0;
    for (int x = x0; x < x1; ++x) {
        strong +=
            StrongAcrossY(x, y) ||
                    (drifts && (StrongAcrossY(x, y - 1) || (y + 1 < H_ && StrongAcrossY(x, y + 1))))
                ? 1
                : 0;
    }
    return 2 * strong >= x1 - x0;
}

// Cells that belong to a board: they have a copy nearby and an edge along a side.
std::vector<std::uint8_t> TGridFinder::Evidence(const Lattice& lattice) const {
    std::vector<std::uint8_t> evidence(lattice.Explained.size(), 0);
    for (int r = 0; r < lattice.Rows; ++r) {
        for (int c = 0; c < lattice.Cols; ++c) {
            evidence[static_cast<std::size_t>(r * lattice.Cols + c)] =
                lattice.IsExplained(r, c) &&
                        (StrongLeft(lattice, r, c) || StrongLeft(lattice, r, c + 1) ||
                         StrongTop(lattice, r, c) || StrongTop(lattice, r + 1, c))
                    ? 1
                    : 0;
        }
    }
    return evidence;
}

// The board: the largest eight-connected group of evidence cells that spans two rows and two
// columns at least, its bounding box narrowed while an outer line carries no edge (the plain
// background that touches the walls is a copy of itself and has the walls' edge on one side).
std::optional<AutoGrid> TGridFinder::Extent(const Lattice& lattice) const {
    std::vector<std::uint8_t> evidence = Evidence(lattice);
    const int rows = lattice.Rows, cols = lattice.Cols;
    struct Box {
        int R0, C0, R1, C1;
        int Count;
    };
    std::optional<Box> best;
    std::vector<int> stack;
    for (int start = 0; start < rows * cols; ++start) {
        if (evidence[static_cast<std::size_t>(start)] != 1) {
            continue;
        }
        Box box{start / cols, start % cols, start / cols, start % cols, 0};
        evidence[static_cast<std::size_t>(start)] = 2;
        stack.assign(1, start);
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            const int r = cell / cols, c = cell % cols;
            box = {std::min(box.R0, r), std::min(box.C0, c), std::max(box.R1, r),
                   std::max(box.C1, c), box.Count + 1};
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    if (rr >= 0 && rr < rows && cc >= 0 && cc < cols &&
                        evidence[static_cast<std::size_t>(rr * cols + cc)] == 1) {
                        evidence[static_cast<std::size_t>(rr * cols + cc)] = 2;
                        stack.push_back(rr * cols + cc);
                    }
                }
            }
        }
        if (box.R1 > box.R0 && box.C1 > box.C0 && (!best || box.Count > best->Count)) {
            best = box;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    Box b = *best;
    // An outer row of the board has an edge along its outer line and shows a tile that
    // comes again further inside (a wall); a title bar or a tool bar whose edge happens to lie
    // on a grid line shows nothing of the board. A dark grid line one pixel wide along the
    // tiles' sides shows no edge against a dark background, only a pixel further in; scaled
    // up, the line spreads over more pixels, a pixel per 24 of the cell.
    // A row that shows one tile all along (a plain window background whose border lies on a
    // grid line) must find it in a cell with an edge on a side of its own, and away from the
    // far side, two rows in from either end of the box where the box is tall enough: a box
    // that spans the background on both sides of the board finds its copy on the far side, or
    // in the plain background between the window's border and the board.
    const int inwardReach = std::max(1, lattice.Grid.Cell / 24);
    const auto boardTile = [&](int row, int col) {
        return evidence[static_cast<std::size_t>(row * cols + col)] != 0;
    };
    const auto innerEnd = [](int line, int inward, int first, int last) {
        const int far = inward > 0 ? last - 2 : first + 2;
        return (far - line) * inward >= 2 ? far : (inward > 0 ? last : first);
    };
    // Whether a cell that `where` admits is a true copy of (row, col). True copies' first
    // channel sums lie less than CopyMeanLimit a bin apart: with the cells in the order of that
    // sum, made on first use, only that stretch is read.
    std::vector<std::pair<int, int>> bySum; // (sum, cell)
    const int sumReach = CopyMeanLimit * lattice.Side * lattice.Side - 1;
    const auto hasCopy = [&](int row, int col, const auto& where) {
        if (bySum.empty()) {
            bySum.reserve(static_cast<std::size_t>(rows * cols));
            for (int cell = 0; cell < rows * cols; ++cell) {
                bySum.emplace_back(lattice.ChannelSums[static_cast<std::size_t>(3 * cell)], cell);
            }
            std::sort(bySum.begin(), bySum.end());
        }
        const int sum = lattice.ChannelSums[static_cast<std::size_t>(3 * (row * cols + col))];
        for (auto it = std::lower_bound(bySum.begin(), bySum.end(),
                                        std::pair{sum - sumReach, std::numeric_limits<int>::min()});
             it != bySum.end() && it->first <= sum + sumReach; ++it) {
            const int r = it->second / cols, c = it->second % cols;
            if (where(r, c) && lattice.TrueCopies(row, col, r, c)) {
                return true;
            }
        }
        return false;
    };
    const auto rowHolds = [&](int row, int line, int inward) {
        bool edge = lattice.Y(line) >= H_;
        for (int c = b.C0; c <= b.C1 && !edge; ++c) {
            for (int k = 0; k <= inwardReach && !edge; ++k) {
                edge = StrongTop(lattice, line, c, k * inward);
            }
        }
        bool uniform = true;
        for (int c = b.C0 + 1; c <= b.C1 && uniform; ++c) {
            uniform = lattice.TrueCopies(row, b.C0, row, c);
        }
        const int last = uniform ? innerEnd(row, inward, b.R0, b.R1) : (inward > 0 ? b.R1 : b.R0);
        const auto further = [&](int r, int cc) {
            return (r - row - 2 * inward) * inward >= 0 && (last - r) * inward >= 0 && cc >= b.C0 &&
                   cc <= b.C1 && (!uniform || boardTile(r, cc));
        };
        for (int c = b.C0; c <= b.C1 && edge; ++c) {
            if (hasCopy(row, c, further)) {
                return true;
            }
        }
        return false;
    };
    const auto colHolds = [&](int col, int line, int inward) {
        bool edge = lattice.X(line) >= W_;
        for (int r = b.R0; r <= b.R1 && !edge; ++r) {
            for (int k = 0; k <= inwardReach && !edge; ++k) {
                edge = StrongLeft(lattice, r, line, k * inward);
            }
        }
        bool uniform = true;
        for (int r = b.R0 + 1; r <= b.R1 && uniform; ++r) {
            uniform = lattice.TrueCopies(b.R0, col, r, col);
        }
        const int last = uniform ? innerEnd(col, inward, b.C0, b.C1) : (inward > 0 ? b.C1 : b.C0);
        const auto further = [&](int rr, int c) {
            return (c - col - 2 * inward) * inward >= 0 && (last - c) * inward >= 0 && rr >= b.R0 &&
                   rr <= b.R1 && (!uniform || boardTile(rr, c));
        };
        for (int r = b.R0; r <= b.R1 && edge; ++r) {
            if (hasCopy(r, col, further)) {
                return true;
            }
        }
        return false;
    };
    for (bool narrowed = true; narrowed && b.R0 < b.R1 && b.C0 < b.C1;) {
        narrowed = true;
        if (!rowHolds(b.R0, b.R0, 1)) {
            ++b.R0;
        } else if (!rowHolds(b.R1, b.R1 + 1, -1)) {
            --b.R1;
        } else if (!colHolds(b.C0, b.C0, 1)) {
            ++b.C0;
        } else if (!colHolds(b.C1, b.C1 + 1, -1)) {
            --b.C1;
        } else {
            narrowed = false;
        }
    }
    // A drifting grid's frame reaches to the next line, inside the picture.
    const int boardRows = b.R1 - b.R0 + 1, boardCols = b.C1 - b.C0 + 1, s = lattice.Grid.Cell;
    const int width = std::min(lattice.X(b.C1 + 1), W_) - lattice.X(b.C0);
    const int height = std::min(lattice.Y(b.R1 + 1), H_) - lattice.Y(b.R0);
    const AutoGrid grid{lattice.X(b.C0),       lattice.Y(b.R0),       s, boardRows, boardCols,
                        width - boardCols * s, height - boardRows * s};
    if (grid.Rows < MinBoardSide || grid.Cols < MinBoardSide || grid.Rows > RecogSize ||
        grid.Cols > RecogSize) {
        return std::nullopt;
    }
    return grid;
}

// Whether the coarse board's cell is two of the fine board's cells, within a pixel, and its
// frame lies inside the fine board's (a cell's slack each side). Three or four fine cells to a
// coarse one are parts of tiles: pieces drawn in thirds or quarters of the tile.
bool DoubleInside(const AutoGrid& coarse, const AutoGrid& fine) {
    const double pitch = static_cast<double>(fine.Width()) / fine.Cols;
    return std::abs(coarse.Cell - 2 * pitch) <= 1 && coarse.Left >= fine.Left - fine.Cell &&
           coarse.Top >= fine.Top - fine.Cell && coarse.Right() <= fine.Right() + fine.Cell &&
           coarse.Bottom() <= fine.Bottom() + fine.Cell;
}

// A picture scaled by a factor that gives no whole number of pixels a cell may show its
// period clearly only in fractions of a pixel: the board on those lines is taken when its
// lines stand out strongly, or more than the lines of the board found on whole cells (a
// fractional period can also gather the edges of a texture), or, less strong, when that
// board's cells are blocks of two by two of its cells inside its frame (a large board of few
// tile kinds repeats so, and fewer lines may stand out more). Either board is fitted
// to its drift.
std::optional<AutoGrid> TGridFinder::Find() const {
    const auto periods = FractionalPeriods();
    const std::optional<AutoGrid> fractional =
        periods ? FindFractional(periods->first, periods->second) : std::nullopt;
    const double strength = fractional ? LineStrength(*fractional) : 0;
    if (strength >= FractionalSure) {
        return Refined(Drifted(*fractional));
    }
    const std::optional<AutoGrid> whole = FindWhole();
    const bool borneOut = whole && fractional && DoubleInside(*whole, *fractional);
    if ((strength >= FractionalLineExcess && (!whole || strength > LineStrength(*whole))) ||
        (borneOut && strength >= FractionalBorneOut)) {
        return Refined(Drifted(*fractional));
    }
    return whole ? Refined(Drifted(*whole)) : whole;
}

// A direction's own period in 64ths of a pixel within a share of the period given (in 64ths),
// for a picture scaled a shade more one way: the middle of the first stretch of periods whose
// lines take the most edges.
FineComb OwnPeriod(const std::vector<long>& profile, int around) {
    const int reach = std::max(1, around / OwnPeriodShare);
    std::vector<long> bins;
    TFirstPeak<double> peak;
    for (int p = std::max(around - reach, AutoGridMinCell * Sub); p <= around + reach; ++p) {
        peak.Add(p, BestFineComb(profile, p, Sub, bins).Excess);
    }
    return BestFineComb(profile, peak.Middle(), Sub, bins);
}

// The periods of the edges across and down, in 16ths of a pixel, when a period a fraction of
// a pixel off whole ones stands out clearly more than any whole period (a picture scaled by a
// factor that gives no whole number of pixels a cell: lines of whole cells drift off the
// board's lines, and the edges no longer pile up on them) and lies at least MinFractionalOff
// off them (a smaller drift is fitted on the board found on whole cells). Each direction then
// takes its own period near the common one, in 64ths of a pixel.
std::optional<std::pair<FineComb, FineComb>> TGridFinder::FractionalPeriods() const {
    const int largest = std::min({AutoGridMaxCell, W_ / MinBoardSide, H_ / MinBoardSide});
    if (largest < AutoGridMinCell) {
        return std::nullopt;
    }
    std::vector<long> bins;
    double most = 0, mostWhole = 0;
    int best = 0;
    for (int p = AutoGridMinCell * Fine; p <= largest * Fine; ++p) {
        const double excess = BestFineComb(Columns_, p, Fine, bins).Excess +
                              BestFineComb(Rows_, p, Fine, bins).Excess;
        if (excess > most) {
            most = excess;
            best = p;
        }
        if (p % Fine == 0) {
            mostWhole = std::max(mostWhole, excess);
        }
    }
    const int off = std::abs(best - (best + Fine / 2) / Fine * Fine);
    if (best == 0 || off < MinFractionalOff || most < FractionalGain * mostWhole) {
        return std::nullopt;
    }
    return std::pair{OwnPeriod(Columns_, best * (Sub / Fine)),
                     OwnPeriod(Rows_, best * (Sub / Fine))};
}

// The board on lines the given periods apart, at their phases: cells of the whole pixels
// within the smaller period, the lines at the pixels nearest to theirs.
std::optional<AutoGrid> TGridFinder::FindFractional(FineComb across, FineComb down) const {
    const auto lay = [this](const FineComb& x, const FineComb& y) {
        const int cell = std::min(x.Period, y.Period) / Sub;
        const auto pitch = [cell](const FineComb& comb) {
            return comb.Period == cell * Sub && comb.Phase % Sub == 0 ? 0 : comb.Period;
        };
        return Evaluate(Candidate{cell, x.Phase / Sub, y.Phase / Sub, pitch(x), pitch(y),
                                  x.Phase % Sub, y.Phase % Sub});
    };
    std::optional<AutoGrid> grid = Extent(lay(across, down));
    bool grouped = false;
    // A texture that repeats within the tile: the grid of the tile on every k-th line.
    for (std::optional<TileSplit> split = grid ? TileParts(*grid) : std::nullopt; split;
         split = TileParts(*grid)) {
        // The comb's line at the grid's line given, and the comb of k times its period there.
        const auto whole = [k = split->Parts](const FineComb& comb, int first, int line) {
            const int at = FloorDiv(first * Sub - comb.Phase + comb.Period / 2, comb.Period);
            const int period = k * comb.Period;
            const int phase = (comb.Phase + (at + line) * comb.Period) % period;
            return FineComb{period, phase < 0 ? phase + period : phase, 0};
        };
        if (split->Parts * std::max(across.Period, down.Period) > AutoGridMaxCell * Sub) {
            break;
        }
        const FineComb x = whole(across, grid->Left, split->LineX);
        const FineComb y = whole(down, grid->Top, split->LineY);
        const std::optional<AutoGrid> larger = Extent(lay(x, y));
        if (!larger) {
            break;
        }
        across = x;
        down = y;
        grid = larger;
        grouped = true;
    }
    // The tile's own periods, which the part's carried k times over.
    if (grouped) {
        const FineComb x = OwnPeriod(Columns_, across.Period);
        const FineComb y = OwnPeriod(Rows_, down.Period);
        const std::optional<AutoGrid> own = Extent(lay(x, y));
        if (own && own->Rows >= grid->Rows && own->Cols >= grid->Cols) {
            grid = own;
        }
    }
    return grid && LinesStandOut(*grid) ? grid : std::nullopt;
}

// The lines of a board along one direction: the first at First, the next Pitch 64ths of a
// pixel further each, Count lines in all (its cells and one more).
struct LineRun {
    int First = 0;
    int Pitch = 0;
    int Count = 0;

    int At(int k) const { return FloorDiv(First + k * Pitch + Sub / 2, Sub); }
};

// The edges of a profile that lie right on the lines.
long EdgesOnLines(const std::vector<long>& profile, const LineRun& lines) {
    long sum = 0;
    for (int k = 0; k < lines.Count; ++k) {
        const int at = lines.At(k);
        sum += at >= 0 && at < static_cast<int>(profile.size())
                   ? profile[static_cast<std::size_t>(at)]
                   : 0;
    }
    return sum;
}

// The lines that fit the edges of a profile around the given lines best. The grid of whole
// cells need not fit best around the board's middle, and its lines may lie a few pixels off
// their edges there: the start is the lines a fraction of a pixel further or nearer apart,
// moved by up to DriftStartReach pixels, that lie on the most edges. Then every line's edges
// within DriftReach pixels of it have a centre, and the centres' offsets from the lines,
// weighed by their edges, are fitted by a straight line, whose slope changes the distance and
// whose height moves the lines; the fit starts with the lines around the middle and takes in
// twice as many lines each time, around the lines moved, until it takes all of them, twice.
// The lines as given when the fit drifts from them by less than minMove pixels over the lines
// (three quarters by default), or by more than MaxDrift 64ths a line. The centres are taken
// over the edges within reach pixels of a line.
LineRun FitLines(const std::vector<long>& profile, const LineRun& lines, double minMove = 0.75,
                 int reach = DriftReach) {
    constexpr int FinalRounds = 2;
    if (lines.Count < 3) {
        return lines;
    }
    const int middle = lines.Count / 2;
    // The edges on the lines whose middle one lies at `anchor`, `step` apart.
    const auto onLines = [&](int anchor, int step) {
        return EdgesOnLines(profile, LineRun{anchor - middle * step, step, lines.Count});
    };
    int bestAnchor = lines.First + middle * lines.Pitch, bestPitch = lines.Pitch;
    long most = onLines(bestAnchor, bestPitch);
    for (int shift = -DriftStartReach * Sub; shift <= DriftStartReach * Sub; shift += Sub / 8) {
        for (int drift = -MaxDrift; drift <= MaxDrift; ++drift) {
            const int anchor = lines.First + middle * lines.Pitch + shift;
            const long sum = onLines(anchor, lines.Pitch + drift);
            if (sum > most) {
                most = sum;
                bestAnchor = anchor;
                bestPitch = lines.Pitch + drift;
            }
        }
    }
    double pitch = static_cast<double>(bestPitch) / Sub;
    double first = static_cast<double>(bestAnchor) / Sub - middle * pitch;
    int finalRounds = FinalRounds;
    for (int span = 2; finalRounds > 0; span *= 2) {
        const int k0 = std::max(0, middle - span), k1 = std::min(lines.Count - 1, middle + span);
        finalRounds -= k0 == 0 && k1 == lines.Count - 1 ? 1 : 0;
        double sw = 0, sk = 0, sr = 0, skk = 0, skr = 0;
        for (int k = k0; k <= k1; ++k) {
            const double exact = first + k * pitch;
            const auto at = static_cast<int>(std::floor(exact + 0.5));
            double weight = 0, moment = 0;
            for (int d = -reach; d <= reach; ++d) {
                const int x = at + d;
                if (x >= 0 && x < static_cast<int>(profile.size())) {
                    const auto e = static_cast<double>(profile[static_cast<std::size_t>(x)]);
                    weight += e;
                    moment += e * (x - exact);
                }
            }
            if (weight <= 0) {
                continue;
            }
            const double offset = moment / weight;
            sw += weight;
            sk += weight * k;
            sr += weight * offset;
            skk += weight * k * k;
            skr += weight * k * offset;
        }
        const double det = sw * skk - sk * sk;
        if (det <= 0) {
            return lines;
        }
        const double slope = (sw * skr - sk * sr) / det;
        first += (sr - slope * sk) / sw;
        pitch += slope;
    }
    const double slope = pitch - static_cast<double>(lines.Pitch) / Sub;
    const int drift = static_cast<int>(std::lround(slope * Sub));
    const LineRun fitted{static_cast<int>(std::lround(first * Sub)), lines.Pitch + drift,
                         lines.Count};
    if (std::abs(slope) * (lines.Count - 1) < minMove || std::abs(drift) > MaxDrift) {
        return lines;
    }
    return fitted;
}

// The lines pitch 64ths of a pixel apart whose middle one lies within DriftStartReach pixels
// of the middle one of the lines given, at the shift that puts them on the most edges.
LineRun AlignLines(const std::vector<long>& profile, const LineRun& lines, int pitch) {
    const int middle = lines.Count / 2;
    const int anchor = lines.First + middle * lines.Pitch;
    LineRun best{anchor - middle * pitch, pitch, lines.Count};
    long most = EdgesOnLines(profile, best);
    for (int shift = -DriftStartReach * Sub; shift <= DriftStartReach * Sub; shift += Sub / 8) {
        const LineRun shifted{anchor + shift - middle * pitch, pitch, lines.Count};
        const long sum = EdgesOnLines(profile, shifted);
        if (sum > most) {
            most = sum;
            best = shifted;
        }
    }
    return best;
}

// A picture scaled by a factor that gives no whole number of pixels a cell drifts off a grid
// of whole cells, by a fraction of a pixel a cell, and the board found is the part of it
// where the drift stays within a pixel or two. The board's lines are fitted to its edges.
// Pieces drawn a little inside the tiles (crates) may hold most of the edges near the lines
// where few tiles of different kinds adjoin, and pull the fit off: when the lines moved but
// gave no better board, they are fitted again to the edges in runs of a cell's side or
// longer only, which the sides between tiles make and the pieces do not, over the board and a
// few cells around it, where the rows or columns lost to the drift lie.
AutoGrid TGridFinder::Drifted(const AutoGrid& grid) const {
    bool moved = false;
    const AutoGrid fitted = DriftedOn(grid, Columns_, Rows_, moved);
    if (!(fitted == grid)) {
        return fitted;
    }
    const int s = grid.Cell, reach = DriftSearchCells * s;
    const Region around{std::max(grid.Left - reach, 0), std::max(grid.Top - reach, 0),
                        std::min(grid.Right() + 1 + reach, W_),
                        std::min(grid.Bottom() + 1 + reach, H_)};
    const auto [columns, rows] = LongRunProfiles(around, s - 1);
    return DriftedOn(grid, columns, rows, moved);
}

// A drifting grid's frame (one with extra pixels) fitted to the centres of its lines' edges,
// each end kept within a pixel of where it was and inside the picture: the lattice's lines lie
// at whole pixels and its distance comes from the distances the search tries, and over a
// board of twenty cells a sixtieth of a pixel a cell adds up to a pixel between the first
// cells and the last, enough to cut a thin outline or a goal mark differently at either end.
AutoGrid TGridFinder::Refined(const AutoGrid& grid) const {
    const auto fit = [](const std::vector<long>& profile, int start, int length, int count) {
        const LineRun lines{start * Sub, length * Sub / count, count + 1};
        const LineRun fitted = FitLines(profile, lines, 0.0, RefineReach);
        const int first = fitted.At(0), end = fitted.At(count);
        return std::abs(first - start) <= 1 && std::abs(end - (start + length)) <= 1 &&
                       first >= 0 && end <= static_cast<int>(profile.size())
                   ? std::pair{first, end - first}
                   : std::pair{start, length};
    };
    const auto [left, width] = grid.ExtraWidth != 0
                                   ? fit(Columns_, grid.Left, grid.Width(), grid.Cols)
                                   : std::pair{grid.Left, grid.Width()};
    const auto [top, height] = grid.ExtraHeight != 0
                                   ? fit(Rows_, grid.Top, grid.Height(), grid.Rows)
                                   : std::pair{grid.Top, grid.Height()};
    return AutoGrid{left,
                    top,
                    grid.Cell,
                    grid.Rows,
                    grid.Cols,
                    width - grid.Cols * grid.Cell,
                    height - grid.Rows * grid.Cell};
}

// Per column and per row: the edge pixels inside the region that lie in runs of at least
// minRun pixels down the column (along the row).
std::pair<std::vector<long>, std::vector<long>> TGridFinder::LongRunProfiles(const Region& region,
                                                                             int minRun) const {
    std::vector<long> columns(static_cast<std::size_t>(W_), 0);
    std::vector<long> rows(static_cast<std::size_t>(H_), 0);
    std::vector<int> down(static_cast<std::size_t>(W_), 0);
    const auto endDown = [&](int x) {
        int& run = down[static_cast<std::size_t>(x)];
        columns[static_cast<std::size_t>(x)] += run >= minRun ? run : 0;
        run = 0;
    };
    for (int y = region.Y0; y < region.Y1; ++y) {
        int along = 0;
        for (int x = region.X0; x < region.X1; ++x) {
            const std::uint8_t e = EdgeAt(x, y);
            if ((e & EdgeAcrossX) != 0) {
                ++down[static_cast<std::size_t>(x)];
            } else {
                endDown(x);
            }
            if ((e & EdgeAcrossY) != 0) {
                ++along;
            } else {
                rows[static_cast<std::size_t>(y)] += along >= minRun ? along : 0;
                along = 0;
            }
        }
        rows[static_cast<std::size_t>(y)] += along >= minRun ? along : 0;
    }
    for (int x = region.X0; x < region.X1; ++x) {
        endDown(x);
    }
    return {std::move(columns), std::move(rows)};
}

// The board looked for again on the lines fitted to the edge profiles given. It is taken when
// it keeps every row and column count of the board found before, holds more cells, and its
// lines lie right on more of the profiles' edges than the lines before do over it, or as many
// cells on lines that lie on clearly more edges; the fit is made again over that board, until
// the lines no longer move. Where the lines drift one way only, the other way tries the same
// distance. Moved tells whether a fit moved the lines.
AutoGrid TGridFinder::DriftedOn(const AutoGrid& grid, const std::vector<long>& columns,
                                const std::vector<long>& rows, bool& moved) const {
    AutoGrid best = grid;
    moved = false;
    LineRun across{grid.Left * Sub, grid.Width() * Sub / grid.Cols, grid.Cols + 1};
    LineRun down{grid.Top * Sub, grid.Height() * Sub / grid.Rows, grid.Rows + 1};
    const int s = grid.Cell;
    // The board on the lines given, taken when it passes.
    const auto take = [&](const LineRun& fitX, const LineRun& fitY) {
        // The lattice starts at the first line inside the picture.
        const auto start = [](const LineRun& lines) {
            return LineRun{lines.First - FloorDiv(lines.First, lines.Pitch) * lines.Pitch,
                           lines.Pitch, 0};
        };
        const LineRun x = start(fitX), y = start(fitY);
        // A direction whose lines lie on whole cells stays a grid of whole cells.
        const auto pitch = [s](const LineRun& lines) {
            return lines.Pitch == s * Sub && lines.First % Sub == 0 ? 0 : lines.Pitch;
        };
        const Candidate c{s,        x.First / Sub, y.First / Sub, pitch(x),
                          pitch(y), x.First % Sub, y.First % Sub};
        const Lattice lattice = Evaluate(c);
        const std::optional<AutoGrid> found = Extent(lattice);
        if (!found) {
            return false;
        }
        // The found board's lines, as the lattice lays them, and the lines before over the
        // same stretch.
        int col = 0, row = 0;
        while (lattice.X(col) < found->Left) {
            ++col;
        }
        while (lattice.Y(row) < found->Top) {
            ++row;
        }
        const auto run = [](const LineRun& lines, int first, int count) {
            return LineRun{lines.First + first * lines.Pitch, lines.Pitch, count + 1};
        };
        const auto before = [](const LineRun& lines, int at, int count) {
            const int k = FloorDiv(at * Sub - lines.First + lines.Pitch / 2, lines.Pitch);
            return LineRun{lines.First + k * lines.Pitch, lines.Pitch, count + 1};
        };
        const LineRun nextX = run(x, col, found->Cols), nextY = run(y, row, found->Rows);
        // The board must keep its rows and columns and hold at least as many cells (a fit
        // that trades a column for a row has not found the drift), and its lines must lie
        // right on more edges than the lines before do there, clearly more for as many cells
        // (compression and pieces drawn inside the tiles move the centres of the edges, and
        // the fit with them, while the lines of whole cells lie on the edges all the same).
        const int cells = best.Rows * best.Cols, foundCells = found->Rows * found->Cols;
        const auto onLines = [&](const LineRun& acrossLines, const LineRun& downLines) {
            return static_cast<double>(EdgesOnLines(columns, acrossLines) +
                                       EdgesOnLines(rows, downLines));
        };
        if (foundCells < cells || found->Rows < best.Rows || found->Cols < best.Cols ||
            onLines(nextX, nextY) <= (foundCells == cells ? DriftGain : 1.0) *
                                         onLines(before(across, found->Left, found->Cols),
                                                 before(down, found->Top, found->Rows))) {
            return false;
        }
        best = *found;
        across = nextX;
        down = nextY;
        return true;
    };
    for (int round = 0; round < DriftRounds; ++round) {
        const LineRun fitX = FitLines(columns, across);
        const LineRun fitY = FitLines(rows, down);
        if (fitX.Pitch != across.Pitch || fitY.Pitch != down.Pitch) {
            moved = true;
            if (take(fitX, fitY)) {
                continue;
            }
        }
        // A picture scaled alike both ways drifts alike: when the lines taken drift one way
        // only, the other way (too few lines for its fit to tell) tries their distance, at the
        // shift that puts its lines on the most edges.
        const int whole = s * Sub;
        if (across.Pitch != whole && down.Pitch == whole &&
            take(across, AlignLines(rows, down, across.Pitch))) {
            continue;
        }
        if (down.Pitch != whole && across.Pitch == whole &&
            take(AlignLines(columns, across, down.Pitch), down)) {
            continue;
        }
        break;
    }
    return best;
}

// The cell size is weighed twice: over the whole picture to find where the board lies, then
// over the board alone, where the tool bars and text around it no longer count.
std::optional<AutoGrid> TGridFinder::FindWhole() const {
    const std::vector<Candidate> candidates = Candidates(PeakCount);
    if (candidates.empty()) {
        return std::nullopt;
    }
    const Region common = CommonRegion(candidates, W_, H_);
    std::vector<Lattice> lattices;
    for (const Candidate& c : candidates) {
        lattices.push_back(Evaluate(c));
        Weigh(lattices.back(), common);
    }
    const Lattice* first = Choose(lattices);
    const std::optional<AutoGrid> rough = first->ExplainedEdges > 0 ? Extent(*first) : std::nullopt;
    if (!rough) {
        return SmallBoard(lattices, common);
    }
    const Region board{std::max(rough->Left, common.X0), std::max(rough->Top, common.Y0),
                       std::min(rough->Right() + 1, common.X1),
                       std::min(rough->Bottom() + 1, common.Y1)};
    for (Lattice& lattice : lattices) {
        Weigh(lattice, board);
    }
    const Lattice* chosen = Choose(lattices);
    Lattice whole;
    std::optional<AutoGrid> grid = chosen == first ? rough : Extent(*chosen);
    grid = grid ? HalfCell(lattices, chosen, *grid) : grid;
    for (std::optional<Candidate> larger = grid ? WholeTile(*grid) : std::nullopt; larger;
         larger = WholeTile(*grid)) {
        Lattice doubled = Evaluate(*larger);
        const std::optional<AutoGrid> doubledGrid = Extent(doubled);
        if (!doubledGrid) {
            break;
        }
        whole = std::move(doubled);
        chosen = &whole;
        grid = doubledGrid;
    }
    if (grid) {
        grid = ThinLineShift(*chosen, *grid);
    }
    if (!grid) {
        return SmallBoard(lattices, common);
    }
    // Most tile looks run their long edges along the grid lines. Where they do not, the phase
    // may lie on pieces inside the tiles; or a small board in a window was framed at a small
    // cell with the window around it, whose lines the board's long edges miss in both
    // directions, and a small board at a larger cell inside that frame is looked for.
    if (!LongLinesOnGrid(*grid)) {
        const std::optional<AutoGrid> rephased = LongestLines(*grid);
        if (rephased) {
            return rephased;
        }
        const auto [acrossX, acrossY] = LongLineShares(*grid);
        const std::optional<AutoGrid> inside = std::max(acrossX, acrossY) < LongLinesMissed
                                                   ? SmallBoard(lattices, common, grid->Cell)
                                                   : std::nullopt;
        if (inside && inside->Cell > grid->Cell && inside->Left >= grid->Left &&
            inside->Top >= grid->Top && inside->Right() <= grid->Right() &&
            inside->Bottom() <= grid->Bottom()) {
            return inside;
        }
    }
    return LinesStandOut(*grid) ? grid : SmallBoard(lattices, common);
}

// Pieces drawn a little inside every tile (a crate's outline two pixels in from the tile's
// side) may carry more edges than the tiles' own sides where few tiles adjoin a tile of
// another kind: then the period is right but the phase lies on the pieces, and every cell
// holds parts of four tiles. A piece ends within its tile, while the side between two tiles of
// different kinds (a wall beside the floor) runs the whole side of a cell and on along the
// next: of the strong phases of the period, the one whose edges in runs of a whole cell or
// more clearly outnumber the phase taken's is the board's, when its frame holds a board and
// most of the long runs inside that frame lie on or beside its lines (a scaled picture spreads
// the sides over two pixels). Its lines need not carry most of the edges (those lie on the
// pieces), and the phase taken's lines need not have stood out.
std::optional<AutoGrid> TGridFinder::LongestLines(const AutoGrid& grid) const {
    const int s = grid.Cell;
    const EdgeRunTally tally = EdgeRuns(0, 0, W_, H_, s);
    // The phase among the strong ones whose long runs hold LongLineExcess times those of the
    // phase taken and more than any other's; the phase taken when there is none.
    const auto longest = [s](const std::vector<long>& all, const std::vector<long>& runs,
                             int taken) {
        const long strongest = *std::max_element(all.begin(), all.end());
        int best = taken;
        for (int p = 0; p < s; ++p) {
            const auto at = static_cast<std::size_t>(p);
            if (static_cast<double>(all[at]) >= PhaseEdgeShare * static_cast<double>(strongest) &&
                runs[at] > runs[static_cast<std::size_t>(best)] &&
                static_cast<double>(runs[at]) >=
                    LongLineExcess * static_cast<double>(runs[static_cast<std::size_t>(taken)])) {
                best = p;
            }
        }
        return best;
    };
    const Candidate taken{s, grid.Left % s, grid.Top % s};
    const Candidate other{s, longest(tally.AllX, tally.LongX, taken.PhaseX),
                          longest(tally.AllY, tally.LongY, taken.PhaseY)};
    if (other.PhaseX == taken.PhaseX && other.PhaseY == taken.PhaseY) {
        return std::nullopt;
    }
    const Lattice lattice = Evaluate(other);
    std::optional<AutoGrid> found = Extent(lattice);
    if (found) {
        found = ThinLineShift(lattice, *found);
    }
    return found && LongLinesOnGrid(*found, true) ? found : std::nullopt;
}

// The shares of the edges in runs of a cell's side or longer inside the board that lie on its
// grid lines, across columns and across rows (nought where there are no such runs): the sides
// of tiles run along the lines, pieces inside the tiles and texture end within a cell. Most of
// them lie on the lines when the share exceeds a half in both directions. Spread counts the
// runs a pixel beside the lines too, on the side that holds more: a picture smoothed by
// scaling shows a tile's side on two pixels.
std::pair<double, double> TGridFinder::LongLineShares(const AutoGrid& grid, bool spread) const {
    const int s = grid.Cell;
    const EdgeRunTally runs = EdgeRuns(grid.Left, grid.Top, std::min(grid.Right() + 1, W_),
                                       std::min(grid.Bottom() + 1, H_), s);
    const auto share = [s, spread](const std::vector<long>& longer, int phase) {
        const long all = std::accumulate(longer.begin(), longer.end(), 0L);
        const auto at = [&](int p) { return longer[static_cast<std::size_t>((p + s) % s)]; };
        const long line = at(phase) + (spread ? std::max(at(phase - 1), at(phase + 1)) : 0);
        return all > 0 ? static_cast<double>(line) / static_cast<double>(all) : 0.0;
    };
    return {share(runs.LongX, grid.Left % s), share(runs.LongY, grid.Top % s)};
}

// One pass row by row (the rows lie in memory one after the other): the runs down each column
// go on from row to row, a run along a row ends with it. Runs end at the rectangle's sides.
// Each run's length goes to end(line, length) with the column or row it lies on.
template <typename EndX, typename EndY>
void ForEachEdgeRun(const std::vector<std::uint8_t>& edgeBits, int width, int x0, int y0, int x1,
                    int y1, EndX endX, EndY endY) {
    std::vector<int> columnRuns(static_cast<std::size_t>(std::max(x1 - x0, 0)), 0);
    for (int y = y0; y <= y1; ++y) {
        const std::uint8_t* edges =
            y < y1 ? edgeBits.data() + static_cast<std::ptrdiff_t>(y) * width : nullptr;
        int rowRun = 0;
        for (int x = x0; x <= x1; ++x) {
            const std::uint8_t e = edges != nullptr && x < x1 ? edges[x] : 0;
            if (x < x1 && x > 0) {
                int& run = columnRuns[static_cast<std::size_t>(x - x0)];
                if ((e & EdgeAcrossX) != 0) {
                    ++run;
                } else if (run > 0) {
                    endX(x, run);
                    run = 0;
                }
            }
            if (edges == nullptr || y == 0) {
                continue;
            }
            if ((e & EdgeAcrossY) != 0) {
                ++rowRun;
            } else if (rowRun > 0) {
                endY(y, rowRun);
                rowRun = 0;
            }
        }
    }
}

const TGridFinder::PictureRunTable& TGridFinder::PictureRuns() const {
    if (PictureRuns_) {
        return *PictureRuns_;
    }
    constexpr int Lengths = AutoGridMaxCell + 1;
    PictureRunTable table;
    table.AllX.assign(static_cast<std::size_t>(W_), 0);
    table.AllY.assign(static_cast<std::size_t>(H_), 0);
    table.AtLeastX.assign(static_cast<std::size_t>(W_) * Lengths, 0);
    table.AtLeastY.assign(static_cast<std::size_t>(H_) * Lengths, 0);
    const auto ender = [](std::vector<long>& all, std::vector<long>& atLeast) {
        return [&all, &atLeast](int line, int run) {
            all[static_cast<std::size_t>(line)] += run;
            atLeast[static_cast<std::size_t>(line) * Lengths +
                    static_cast<std::size_t>(std::min(run, AutoGridMaxCell))] += run;
        };
    };
    ForEachEdgeRun(Edges_, W_, 0, 0, W_, H_, ender(table.AllX, table.AtLeastX),
                   ender(table.AllY, table.AtLeastY));
    // Runs of each length so far; from the longest down, those at least as long.
    for (std::vector<long>* atLeast : {&table.AtLeastX, &table.AtLeastY}) {
        for (std::size_t line = 0; line < atLeast->size() / Lengths; ++line) {
            long* lengths = atLeast->data() + line * Lengths;
            for (int length = AutoGridMaxCell; length-- > 0;) {
                lengths[length] += lengths[length + 1];
            }
        }
    }
    PictureRuns_ = std::move(table);
    return *PictureRuns_;
}

TGridFinder::EdgeRunTally TGridFinder::EdgeRuns(int x0, int y0, int x1, int y1, int s) const {
    EdgeRunTally tally;
    for (std::vector<long>* phases : {&tally.AllX, &tally.LongX, &tally.AllY, &tally.LongY}) {
        phases->assign(static_cast<std::size_t>(s), 0);
    }
    if (x0 == 0 && y0 == 0 && x1 == W_ && y1 == H_ && s <= AutoGridMaxCell) {
        const PictureRunTable& table = PictureRuns();
        const auto add = [s](const std::vector<long>& all, const std::vector<long>& atLeast,
                             std::vector<long>& phases, std::vector<long>& longer) {
            for (std::size_t line = 0; line < all.size(); ++line) {
                const std::size_t phase = line % static_cast<std::size_t>(s);
                phases[phase] += all[line];
                longer[phase] +=
                    atLeast[line * (AutoGridMaxCell + 1) + static_cast<std::size_t>(s)];
            }
        };
        add(table.AllX, table.AtLeastX, tally.AllX, tally.LongX);
        add(table.AllY, table.AtLeastY, tally.AllY, tally.LongY);
        return tally;
    }
    const auto ender = [s](std::vector<long>& all, std::vector<long>& longer) {
        return [s, &all, &longer](int line, int run) {
            all[static_cast<std::size_t>(line % s)] += run;
            longer[static_cast<std::size_t>(line % s)] += run >= s ? run : 0;
        };
    };
    ForEachEdgeRun(Edges_, W_, x0, y0, x1, y1, ender(tally.AllX, tally.LongX),
                   ender(tally.AllY, tally.LongY));
    return tally;
}

// A large board of few tile kinds repeats in blocks of two by two tiles nearly as well as
// tile by tile, and the block may win within the slack, though its cells repeat less. When
// the half cell leaves a small share of the block's unexplained edges and its frame holds the
// block's, the half cell is the board's (a tile whose drawing repeats at half the tile
// explains the board about as well at either size).
std::optional<AutoGrid> TGridFinder::HalfCell(const std::vector<Lattice>& lattices,
                                              const Lattice*& chosen, const AutoGrid& grid) const {
    for (const Lattice& half : lattices) {
        if (2 * half.Grid.Cell != chosen->Grid.Cell ||
            HalfCellExcess * half.UnexplainedEdges > chosen->UnexplainedEdges) {
            continue;
        }
        const std::optional<AutoGrid> halved = Extent(half);
        if (halved && halved->Left <= grid.Left && halved->Top <= grid.Top &&
            halved->Right() >= grid.Right() && halved->Bottom() >= grid.Bottom()) {
            chosen = &half;
            return halved;
        }
    }
    return grid;
}

// A small board in a large window: the window's tool bars and text may explain the whole
// picture best at a size that holds no board, and the board's period may stand out less than
// theirs. The weaker periods are tried too, the largest cell first, and the first is taken
// whose frame holds a board, whose lines stand out (clearly, or as a board's lines do and with
// most of the frame's long edges on them: between like tiles of a texture, a long and thin
// board's lines carry little more than the texture's edges), and whose cell is the one chosen with
// the edges weighed over that frame alone (a multiple of the board's cell may frame the board too,
// but its cells repeat less there); each at the phase of its strongest edges and, failing that, at
// the phase of its longest ones. The lattices of the cells tried already come in and the
// weaker periods' join them (in the order of their cells), so that a second search evaluates
// nothing again; only boards of cells larger than largerThan are taken.
std::optional<AutoGrid> TGridFinder::SmallBoard(std::vector<Lattice>& lattices,
                                                const Region& common, int largerThan) const {
    for (const Candidate& c : Candidates(FallbackPeakCount)) {
        if (std::none_of(lattices.begin(), lattices.end(),
                         [&](const Lattice& t) { return t.Grid.Cell == c.Cell; })) {
            lattices.push_back(Evaluate(c));
        }
    }
    std::stable_sort(lattices.begin(), lattices.end(),
                     [](const Lattice& a, const Lattice& b) { return a.Grid.Cell > b.Grid.Cell; });
    const auto board = [&](std::size_t i) -> std::optional<AutoGrid> {
        const Lattice& lattice = lattices[i];
        std::optional<AutoGrid> grid = Extent(lattice);
        if (!grid) {
            return std::nullopt;
        }
        const Region frame{std::max(grid->Left, common.X0), std::max(grid->Top, common.Y0),
                           std::min(grid->Right() + 1, common.X1),
                           std::min(grid->Bottom() + 1, common.Y1)};
        if (frame.X1 <= frame.X0 || frame.Y1 <= frame.Y0) {
            return std::nullopt;
        }
        for (Lattice& other : lattices) {
            Weigh(other, frame);
        }
        const Lattice& chosen = *Choose(lattices);
        if (&chosen != &lattice && !Unlikelier(chosen, lattice, *grid)) {
            return std::nullopt;
        }
        grid = ThinLineShift(lattice, *grid);
        return LinesStandOut(*grid, FallbackLineExcess) ||
                       (LinesStandOut(*grid) && LongLinesOnGrid(*grid))
                   ? grid
                   : std::nullopt;
    };
    for (std::size_t i = 0; i < lattices.size() && lattices[i].Grid.Cell > largerThan; ++i) {
        std::optional<AutoGrid> grid = board(i);
        if (grid) {
            return grid;
        }
        // Compression moves the strongest phase of a small board's few edges, while the
        // sides of its tiles still run whole cells along its lines: the phase whose edges in
        // runs of a cell's side or longer are the most is tried too, when its frame's long
        // edges lie on its lines.
        const Candidate c = lattices[i].Grid;
        const EdgeRunTally runs = EdgeRuns(0, 0, W_, H_, c.Cell);
        const auto most = [](const std::vector<long>& longer) {
            return static_cast<int>(std::max_element(longer.begin(), longer.end()) -
                                    longer.begin());
        };
        const Candidate longest{c.Cell, most(runs.LongX), most(runs.LongY)};
        if (longest.PhaseX == c.PhaseX && longest.PhaseY == c.PhaseY) {
            continue;
        }
        Lattice strongest = std::move(lattices[i]);
        lattices[i] = Evaluate(longest);
        grid = board(i);
        if (grid && LongLinesOnGrid(*grid)) {
            return grid;
        }
        lattices[i] = std::move(strongest);
    }
    return std::nullopt;
}

// Whether the cell chosen with the edges weighed over a frame found at another cell is the
// unlikelier board's: it does not divide the frame's cell (a board of that cell would split
// its tiles), the frame's cells are not split by lines that carry edges as their own lines do,
// its long edges lie on its lines, and the chosen cell frames no board whose long edges do
// (tiny boards whose pieces each appear once, where smaller cells that straddle the pieces
// repeat more).
bool TGridFinder::Unlikelier(const Lattice& chosen, const Lattice& lattice,
                             const AutoGrid& grid) const {
    if (lattice.Grid.Cell % chosen.Grid.Cell == 0 || SplitLines(grid) || !LongLinesOnGrid(grid)) {
        return false;
    }
    const std::optional<AutoGrid> other = Extent(chosen);
    return !other || !LongLinesOnGrid(*other);
}

// Whether the lines that split the grid's cells in halves or thirds carry, in both
// directions, at least a share of 1 / HalfTileExcess of the edges the cells' own lines carry
// each: then the grid is a multiple of the board's.
bool TGridFinder::SplitLines(const AutoGrid& grid) const {
    const int s = grid.Cell;
    const int x1 = std::min(grid.Right(), W_ - 1), y1 = std::min(grid.Bottom(), H_ - 1);
    for (int k = 2; k <= 3; ++k) {
        const int part = s / k;
        if (s % k != 0 || part < AutoGridMinCell) {
            continue;
        }
        long ownX = 0, splitX = 0, ownY = 0, splitY = 0;
        for (int y = grid.Top; y <= y1; ++y) {
            for (int x = grid.Left; x <= x1; ++x) {
                const std::uint8_t e = EdgeAt(x, y);
                if ((e & EdgeAcrossX) != 0 && (x - grid.Left) % part == 0) {
                    ((x - grid.Left) % s == 0 ? ownX : splitX) += 1;
                }
                if ((e & EdgeAcrossY) != 0 && (y - grid.Top) % part == 0) {
                    ((y - grid.Top) % s == 0 ? ownY : splitY) += 1;
                }
            }
        }
        // The split lines are k - 1 to each of the cell's own.
        const auto split = [k](long own, long splitting) {
            return HalfTileExcess * static_cast<double>(splitting) >=
                   static_cast<double>((k - 1) * own);
        };
        if (split(ownX, splitX) && split(ownY, splitY)) {
            return true;
        }
    }
    return false;
}

// A grid line one pixel wide has an edge on either side, a pixel apart, and the phase may
// have settled on the far one: then the board's last row or column pokes a pixel past the
// board and is lost. The phases a pixel earlier are tried, and the grid that keeps the most
// cells is taken, a pixel earlier on a tie when both phases carry a thin line's edges: the
// line's pixel is the first of the tile.
AutoGrid TGridFinder::ThinLineShift(const Lattice& lattice, const AutoGrid& grid) const {
    const Candidate c = lattice.Grid;
    const std::vector<long>& columns = Columns_;
    const std::vector<long>& rows = Rows_;
    // The edges on the phase a pixel earlier, as a share of those on the phase.
    const auto before = [](const std::vector<long>& profile, int phase, int period) {
        long at = 0, earlier = 0;
        for (std::size_t i = 0; i < profile.size(); ++i) {
            const int p = static_cast<int>(i % static_cast<std::size_t>(period));
            at += p == phase ? profile[i] : 0;
            earlier += p == (phase + period - 1) % period ? profile[i] : 0;
        }
        return at > 0 ? static_cast<double>(earlier) / static_cast<double>(at) : 0.0;
    };
    const double beforeX = before(columns, c.PhaseX, c.Cell);
    const double beforeY = before(rows, c.PhaseY, c.Cell);
    const bool tryX = beforeX >= 0.5;
    const bool tryY = beforeY >= 0.5;
    AutoGrid best = grid;
    int bestCells = grid.Rows * grid.Cols;
    int bestShift = 0;
    for (int dx = 0; dx <= (tryX ? 1 : 0); ++dx) {
        for (int dy = 0; dy <= (tryY ? 1 : 0); ++dy) {
            if (dx == 0 && dy == 0) {
                continue;
            }
            const Candidate shifted{c.Cell, (c.PhaseX - dx + c.Cell) % c.Cell,
                                    (c.PhaseY - dy + c.Cell) % c.Cell};
            // The board's outer line may show no edge on the shifted phase (a dark line on a
            // dark background): the shifted frame reaches as far as either frame does.
            const std::optional<AutoGrid> other = Extent(Evaluate(shifted));
            if (!other) {
                continue;
            }
            const int left = std::min(grid.Left - dx, other->Left);
            const int top = std::min(grid.Top - dy, other->Top);
            const int right = std::max(grid.Right() - dx, other->Right());
            const int bottom = std::max(grid.Bottom() - dy, other->Bottom());
            const AutoGrid merged{left, top, c.Cell, (bottom - top + 1) / c.Cell,
                                  (right - left + 1) / c.Cell};
            if (left >= 0 && top >= 0 && right < W_ && bottom < H_ && merged.Rows <= RecogSize &&
                merged.Cols <= RecogSize &&
                (merged.Rows * merged.Cols > bestCells ||
                 (merged.Rows * merged.Cols == bestCells && dx + dy > bestShift &&
                  (dx == 0 || beforeX >= ThinLineTie) && (dy == 0 || beforeY >= ThinLineTie)))) {
                bestCells = merged.Rows * merged.Cols;
                bestShift = dx + dy;
                best = merged;
            }
        }
    }
    return best;
}

// A tile drawn from a texture whose period is half the tile (hexagons offset by half a tile),
// or from copies of a half or a third of it, repeats at that part's size, and the grid of the
// part explains as much of the picture as the tile's; so does a texture that scaling smoothed
// until its small blocks pass for copies of each other. The tile's own lines carry the edges
// between tiles, the lines between them only the texture's: when every k-th line of the grid
// (k from two to MaxTileParts) in both directions carries clearly more edges than any of the
// others, the grid of k times the cell on those lines is the tile's.
std::optional<TGridFinder::TileSplit> TGridFinder::TileParts(const AutoGrid& grid) const {
    // The edges on each column line and each row line of the grid inside the picture, at the
    // lines as the cells are cut. Lines a fraction of a pixel apart lie at the pixel nearest
    // to theirs, and their edges may show a pixel either side.
    const int x1 = std::min(grid.Right(), W_ - 1), y1 = std::min(grid.Bottom(), H_ - 1);
    const CellGrid cells = grid.Cells();
    const int reachX = grid.ExtraWidth != 0 ? 1 : 0, reachY = grid.ExtraHeight != 0 ? 1 : 0;
    std::vector<long> columnLines(static_cast<std::size_t>(grid.Cols + 1), 0);
    std::vector<long> rowLines(static_cast<std::size_t>(grid.Rows + 1), 0);
    for (int i = 0; i <= grid.Cols && cells.ColStart(i) <= x1; ++i) {
        const int x = cells.ColStart(i);
        for (int y = grid.Top; y <= y1; ++y) {
            bool edge = false;
            for (int d = -reachX; d <= reachX && !edge; ++d) {
                edge = x + d > 0 && x + d < W_ && (EdgeAt(x + d, y) & EdgeAcrossX) != 0;
            }
            columnLines[static_cast<std::size_t>(i)] += edge ? 1 : 0;
        }
    }
    for (int j = 0; j <= grid.Rows && cells.RowStart(j) <= y1; ++j) {
        const int y = cells.RowStart(j);
        for (int x = grid.Left; x <= x1; ++x) {
            bool edge = false;
            for (int d = -reachY; d <= reachY && !edge; ++d) {
                edge = y + d > 0 && y + d < H_ && (EdgeAt(x, y + d) & EdgeAcrossY) != 0;
            }
            rowLines[static_cast<std::size_t>(j)] += edge ? 1 : 0;
        }
    }
    const int s = grid.Cell;
    for (int k = 2; k <= MaxTileParts; ++k) {
        if (k * s > AutoGridMaxCell || grid.Rows < k * MinBoardSide ||
            grid.Cols < k * MinBoardSide) {
            break;
        }
        std::array<long, MaxTileParts> acrossX{}, acrossY{}; // by the line's index modulo k
        for (std::size_t i = 0; i < columnLines.size(); ++i) {
            acrossX[i % static_cast<std::size_t>(k)] += columnLines[i];
        }
        for (std::size_t j = 0; j < rowLines.size(); ++j) {
            acrossY[j % static_cast<std::size_t>(k)] += rowLines[j];
        }
        // The residue of the lines that stand out over all the others, or -1.
        const auto strong = [k](const std::array<long, MaxTileParts>& lines) {
            for (int p = 0; p < k; ++p) {
                bool stands = lines[static_cast<std::size_t>(p)] > 0;
                for (int o = 0; o < k && stands; ++o) {
                    stands = o == p || static_cast<double>(lines[static_cast<std::size_t>(p)]) >=
                                           HalfTileExcess * static_cast<double>(
                                                                lines[static_cast<std::size_t>(o)]);
                }
                if (stands) {
                    return p;
                }
            }
            return -1;
        };
        const int px = strong(acrossX), py = strong(acrossY);
        if (px >= 0 && py >= 0) {
            return TileSplit{k, px, py};
        }
    }
    return std::nullopt;
}

std::optional<Candidate> TGridFinder::WholeTile(const AutoGrid& grid) const {
    const std::optional<TileSplit> split = TileParts(grid);
    if (!split) {
        return std::nullopt;
    }
    const int k = split->Parts, s = grid.Cell;
    return Candidate{k * s, (grid.Left + split->LineX * s) % (k * s),
                     (grid.Top + split->LineY * s) % (k * s)};
}

// The edges on the grid's lines across columns and across rows, the lines as the cells are
// cut: on a scaled picture a fraction of a pixel more or less than whole cells apart.
std::pair<LineEdges, LineEdges> TGridFinder::GridLineEdges(const AutoGrid& grid) const {
    const int x0 = grid.Left, y0 = grid.Top;
    const int x1 = std::min(grid.Right(), W_ - 1), y1 = std::min(grid.Bottom(), H_ - 1);
    // Per column (row) of the frame: its edges across x (across y).
    std::vector<long> columns(static_cast<std::size_t>(std::max(x1 - x0 + 1, 0)), 0);
    std::vector<long> rows(static_cast<std::size_t>(std::max(y1 - y0 + 1, 0)), 0);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const std::uint8_t e = EdgeAt(x, y);
            columns[static_cast<std::size_t>(x - x0)] += (e & EdgeAcrossX) != 0 ? 1 : 0;
            rows[static_cast<std::size_t>(y - y0)] += (e & EdgeAcrossY) != 0 ? 1 : 0;
        }
    }
    const CellGrid cells = grid.Cells();
    return {EdgesAtLines(columns, grid.Cols, [&](int k) { return cells.ColStart(k) - x0; }),
            EdgesAtLines(rows, grid.Rows, [&](int k) { return cells.RowStart(k) - y0; })};
}

// Whether the board's grid lines carry clearly more edges than its other columns and rows:
// noise and texture repeat at every size, a grid only along its lines. The lines are one
// column in a cell's width; they stand out when they hold excess times their share of the
// edges.
bool TGridFinder::LinesStandOut(const AutoGrid& grid, double excess) const {
    const auto [acrossX, acrossY] = GridLineEdges(grid);
    const auto standsOut = [excess](const LineEdges& edges, int length, int count) {
        return static_cast<double>(edges.On) * length / count >=
               excess * static_cast<double>(edges.All);
    };
    return standsOut(acrossX, grid.Width(), grid.Cols) &&
           standsOut(acrossY, grid.Height(), grid.Rows);
}

// How many times their share of the edges inside the frame its grid's lines hold, in the
// direction where they hold fewer: each line's pixel and the one beside it that holds more (a
// line a fraction of a pixel off whole pixels shows its edge on two).
double TGridFinder::LineStrength(const AutoGrid& grid) const {
    const auto [acrossX, acrossY] = GridLineEdges(grid);
    const auto strength = [](const LineEdges& edges, int length, int count) {
        return edges.All > 0 ? static_cast<double>(edges.On + std::max(edges.Before, edges.After)) *
                                   length / count / (2.0 * static_cast<double>(edges.All))
                             : 0.0;
    };
    return std::min(strength(acrossX, grid.Width(), grid.Cols),
                    strength(acrossY, grid.Height(), grid.Rows));
}

} // namespace

std::optional<AutoGrid> FindAutoGrid(const RgbPicture& picture) {
    if (picture.Width() < MinBoardSide * AutoGridMinCell ||
        picture.Height() < MinBoardSide * AutoGridMinCell) {
        return std::nullopt;
    }
    return TGridFinder(picture).Find();
}

} // namespace lodrin
