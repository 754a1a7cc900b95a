#include "Recog_/CellClasses.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

namespace lodrin {

namespace {

// The class whose signature (from candidates) is closest to the cell's, within limit;
// -1 when none is.
int Closest(const CellSignature& cell, const std::vector<CellSignature>& candidates, int limit) {
    int best = -1;
    int bestDistance = limit;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (!SignaturesWithin(cell, candidates[k], bestDistance)) {
            continue;
        }
        const int d = SignatureDistance(cell, candidates[k]);
        if (d < bestDistance || best < 0) {
            best = static_cast<int>(k);
            bestDistance = d;
        }
    }
    return best;
}

// A cell cut at the shifts of up to a pixel in each direction, in half pixels: a bin's mean
// half a pixel off is the mean of the bins a pixel apart, so that the half shifts come from
// blending the whole ones.
class TShiftedCell {
public:
    explicit TShiftedCell(const std::function<CellSignature(int, int)>& cut) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                Whole_[static_cast<std::size_t>((dy + 1) * 3 + dx + 1)] = cut(dx, dy);
            }
        }
    }

    // The signature halfX / 2 pixels right and halfY / 2 pixels down, both in -2 .. 2.
    CellSignature At(int halfX, int halfY) const {
        const CellSignature& first = Whole(FloorHalf(halfX), FloorHalf(halfY));
        CellSignature blended = first;
        if (first.IsEmpty()) {
            return blended;
        }
        const int x1 = FloorHalf(halfX + 1), y1 = FloorHalf(halfY + 1);
        const CellSignature& right = Whole(x1, FloorHalf(halfY));
        const CellSignature& below = Whole(FloorHalf(halfX), y1);
        const CellSignature& both = Whole(x1, y1);
        for (std::size_t k = 0; k < blended.Bins.size(); ++k) {
            const int sum = first.Bins[k] + right.Bins[k] + below.Bins[k] + both.Bins[k];
            blended.Bins[k] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
        return blended;
    }

private:
    // The whole pixel at or before a shift of half pixels (the shift itself when even).
    static int FloorHalf(int half) { return half >= 0 ? half / 2 : -((1 - half) / 2); }
    const CellSignature& Whole(int dx, int dy) const {
        return Whole_[static_cast<std::size_t>((std::clamp(dy, -1, 1) + 1) * 3 +
                                               std::clamp(dx, -1, 1) + 1)];
    }

    std::array<CellSignature, 9> Whole_;
};

// The first cells of the classes, each cell joining the closest one. A cell that lies within
// the limit of no class is tried again up to a pixel off in each direction, by half pixels,
// before it starts a class of its own: a picture scaled by a factor a shade off the whole
// number of pixels a cell takes drifts from the grid by a fraction of a pixel a cell, which
// sharp patterns (thin lines on the floor) turn into differences as large as a goal mark's.
// The cell keeps the signature that matched.
void GroupByLeaders(CellClasses& classes, const std::function<CellSignature(int, int, int)>& cut) {
    std::vector<CellSignature> leaders;
    classes.ClassOf.assign(classes.Signatures.size(), 0);
    for (std::size_t i = 0; i < classes.Signatures.size(); ++i) {
        int k = Closest(classes.Signatures[i], leaders, ClassLimit);
        if (k < 0 && !leaders.empty()) {
            const TShiftedCell shifts(
                [&](int dx, int dy) { return cut(static_cast<int>(i), dx, dy); });
            int bestDistance = ClassLimit;
            for (int halfY = -2; halfY <= 2; ++halfY) {
                for (int halfX = -2; halfX <= 2; ++halfX) {
                    if (halfX == 0 && halfY == 0) {
                        continue;
                    }
                    CellSignature shifted = shifts.At(halfX, halfY);
                    const int other = Closest(shifted, leaders, bestDistance);
                    if (other >= 0) {
                        k = other;
                        bestDistance =
                            SignatureDistance(shifted, leaders[static_cast<std::size_t>(k)]);
                        classes.Signatures[i] = std::move(shifted);
                    }
                }
            }
        }
        if (k >= 0) {
            classes.ClassOf[i] = k;
        } else {
            classes.ClassOf[i] = static_cast<int>(leaders.size());
            leaders.push_back(classes.Signatures[i]);
        }
    }
}

// Numbers the classes afresh in the order their first cells come and makes their means and
// counts.
void Renumber(CellClasses& classes) {
    std::vector<int> number;
    std::vector<int> next(classes.ClassOf.size(), -1);
    for (int& k : classes.ClassOf) {
        if (static_cast<std::size_t>(k) >= next.size()) {
            next.resize(static_cast<std::size_t>(k) + 1, -1);
        }
        int& mapped = next[static_cast<std::size_t>(k)];
        if (mapped < 0) {
            mapped = static_cast<int>(number.size());
            number.push_back(k);
        }
        k = mapped;
    }
    const int side = classes.Signatures.empty() ? 0 : classes.Signatures.front().Side;
    std::vector<TSignatureSum> sums(number.size(), TSignatureSum(side));
    for (std::size_t i = 0; i < classes.ClassOf.size(); ++i) {
        sums[static_cast<std::size_t>(classes.ClassOf[i])].Add(classes.Signatures[i]);
    }
    classes.Means.clear();
    classes.Counts.clear();
    for (const TSignatureSum& sum : sums) {
        classes.Means.push_back(sum.Mean());
        classes.Counts.push_back(sum.Count());
    }
}

// Every cell moves to the class whose mean it lies closest to, when one lies within the limit.
void MoveToClosestMeans(CellClasses& classes) {
    for (std::size_t i = 0; i < classes.Signatures.size(); ++i) {
        const int k = Closest(classes.Signatures[i], classes.Means, ClassLimit);
        if (k >= 0) {
            classes.ClassOf[i] = k;
        }
    }
    Renumber(classes);
}

// Classes whose means lie within the limit become one: the first cells of the classes are
// single cells, and in a picture scaled by a factor a shade off the whole pixels a cell takes
// the floor far from its first cell may lie beyond the limit of it and start a class of its
// own, whose mean lies well within the limit of the floor's.
void JoinCloseClasses(CellClasses& classes) {
    std::vector<int> root(classes.Means.size());
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&root](int k) {
        while (root[static_cast<std::size_t>(k)] != k) {
            k = root[static_cast<std::size_t>(k)];
        }
        return k;
    };
    for (std::size_t a = 0; a < classes.Means.size(); ++a) {
        for (std::size_t b = a + 1; b < classes.Means.size(); ++b) {
            if (SignaturesWithin(classes.Means[a], classes.Means[b], ClassLimit)) {
                const int ra = find(static_cast<int>(a));
                const int rb = find(static_cast<int>(b));
                root[static_cast<std::size_t>(std::max(ra, rb))] = std::min(ra, rb);
            }
        }
    }
    for (int& k : classes.ClassOf) {
        k = find(k);
    }
    Renumber(classes);
}

} // namespace

PictureRect InnerCell(const PictureRect& cell) {
    const int mx = std::max(1, cell.Width / 10);
    const int my = std::max(1, cell.Height / 10);
    return {cell.X + mx, cell.Y + my, cell.Width - 2 * mx, cell.Height - 2 * my};
}

CellClasses GroupCells(const RgbPicture& picture, const CellGrid& grid) {
    CellClasses classes;
    const PictureRect inner = InnerCell(grid.Cell(0, 0));
    const int side = SignatureSideFor(inner.Width, inner.Height);
    if (grid.Rows <= 0 || grid.Cols <= 0 || side < 2) {
        return classes;
    }
    classes.Rows = grid.Rows;
    classes.Cols = grid.Cols;
    const TSignatureCutter cutter(inner.Width, inner.Height, side);
    for (int r = 0; r < grid.Rows; ++r) {
        for (int c = 0; c < grid.Cols; ++c) {
            const PictureRect cell = InnerCell(grid.Cell(r, c));
            classes.Signatures.push_back(cutter.Cut(picture, cell.X, cell.Y));
        }
    }
    GroupByLeaders(classes, [&](int index, int dx, int dy) {
        const PictureRect cell = InnerCell(grid.Cell(index / grid.Cols, index % grid.Cols));
        return cutter.Cut(picture, cell.X + dx, cell.Y + dy);
    });
    Renumber(classes);
    MoveToClosestMeans(classes);
    JoinCloseClasses(classes);
    return classes;
}

} // namespace lodrin
