#include "Recog_/AutoRecognition.h"

#include "Solver/DeadlockHints.h"
#include "board/BorderReach.h"
#include "board/TrialCode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace lodrin {

namespace {

// A class takes a reference tile's element when its mean lies this close to the tile.
constexpr double ReferenceMeanLimit = 14;
constexpr int ReferencePeakLimit = 64;
// The classes tried as walls: the largest ones of at least three cells.
constexpr std::size_t WallTrials = 12;
constexpr int WallMinCells = 3;
// A class joins the walls' family when it differs from them on no more than this share of the
// cell.
constexpr double WallFamilyDiffers = 0.5;
// At most this many classes inside the level are named by trying every naming.
constexpr std::size_t NamedByTrial = 7;
// When there are more, a class follows the larger class nearest to it within this distance.
constexpr int FollowLimit = 96;

// The share of the cell a keeper usually covers: a figure with floor around it, where a box
// fills most of its cell.
constexpr double KeeperShare = 0.4;
// A program draws each element one way: a second class with the same element costs this.
constexpr double SecondLookCost = 3;

// The labels a class inside the level can take; '-' is floor or nothing.
constexpr std::string_view TrialLabels = "$.*@+-";
// How much more than the cheapest kind of label a kind may cost and still be tried.
constexpr double LookMargin = 3;
// Boxes all on goals: no class of plain boxes. Rare, so it costs more than one box too many.
constexpr double AllOnGoalsCost = 12;
// A box or the keeper on a goal, once a class: the counts decide them.
constexpr double OnGoalCost = 2;
// The keeper, or every box, put on a goal while the boxes and goals still differ in number.
constexpr double UnsettledOnGoalCost = 1000;
// A level without boxes.
constexpr double NoBoxesCost = 20;
// Each box more or fewer than the goals costs as much as a cell named against its look.
constexpr double BalanceCost = 8;
// Namings that cost the same within this are tied; at most this many of them are kept.
constexpr double TieMargin = 1e-9;
constexpr std::size_t MaxTies = 8;

bool IsKeeper(char ch) {
    return ch == '@' || ch == '+';
}

// What the naming knows of a class inside the level.
struct ClassTraits {
    int Class = 0;
    int Count = 0;      // cells inside the level
    double Differs = 0; // share of the cell that differs from the floor
    double Rim = 0;     // share of the cell's rim that agrees with the floor
};

// What a label costs a class: a goal differs from the floor on a small part of the cell,
// boxes and the keeper on much of it; something that is none of them (a hole drawn like
// the background) shares little of the floor's rim. Boxes on goals and the keeper on a goal
// look like boxes and the keeper; OnGoalCost and the counts decide them.
double LabelCost(const ClassTraits& t, char label) {
    switch (label) {
    case '.':
        return 10 * t.Differs + (t.Differs > 0.5 ? 10 : 0);
    case '$':
        return 10 * (1 - t.Differs);
    case '*':
        return 10 * (1 - t.Differs);
    case '@':
        return 10 * std::abs(t.Differs - KeeperShare);
    case '+':
        return 10 * std::abs(t.Differs - KeeperShare);
    default:
        return 10 * t.Rim + 5;
    }
}

// The kind a label belongs to: a box with or without a goal under it, the keeper with or
// without one, a goal, nothing. The look of a class decides its kind; the counts only choose
// within a kind.
int LabelKind(char label) {
    switch (label) {
    case '$':
    case '*':
        return 0;
    case '@':
    case '+':
        return 1;
    case '.':
        return 2;
    default:
        return 3;
    }
}

// Whether the look of a class leaves a label open. Goals and nothing always are (goal marks
// come in every size); a class of one cell may be the keeper; a box needs a look no more than
// LookMargin from the cheapest label, so that no keeper or goal is called a box to make the
// counts agree.
bool LabelOpen(const ClassTraits& t, char label) {
    if (IsKeeper(label)) {
        return t.Count == 1;
    }
    if (LabelKind(label) != 0) {
        return true;
    }
    double cheapest = LabelCost(t, '-');
    for (const char l : TrialLabels) {
        if (!IsKeeper(l) || t.Count == 1) {
            cheapest = std::min(cheapest, LabelCost(t, l));
        }
    }
    return std::min(LabelCost(t, '$'), LabelCost(t, '*')) <= cheapest + LookMargin;
}

class TClassNamer {
public:
    TClassNamer(AutoRecognition& result, const std::vector<ReferenceTile>& references);
    void Name();

private:
    void NameByReferences(const std::vector<ReferenceTile>& references);
    std::vector<int> WallClasses() const;
    std::vector<std::uint8_t> Outside(const std::vector<char>& isWall) const;
    std::vector<int> WallFamily(int wallClass) const;
    double Enclosure(const std::vector<int>& wallClasses) const;
    void NameInside(const std::vector<std::uint8_t>& outside);
    int FloorClass(const std::vector<int>& inside) const;
    std::vector<int> Followers(std::vector<ClassTraits>& sorted) const;
    void NameByTrial(const std::vector<ClassTraits>& all, const std::vector<int>& inside);
    void WriteCells(const std::vector<std::uint8_t>& outside);
    void BreakTie(const std::vector<std::uint8_t>& outside);
    int MeanDistance(int a, int b) const {
        return SignatureDistance(C_.Means[static_cast<std::size_t>(a)],
                                 C_.Means[static_cast<std::size_t>(b)]);
    }

    AutoRecognition& R_;
    const CellClasses& C_;
    std::vector<char> Named_; // per class: the element a reference gave, '\0' for none
    // The namings of every class that the trial found equally cheap, the one taken first.
    std::vector<std::vector<char>> Ties_;
};

TClassNamer::TClassNamer(AutoRecognition& result, const std::vector<ReferenceTile>& references)
    : R_(result), C_(result.Classes), Named_(static_cast<std::size_t>(C_.ClassCount()), '\0') {
    NameByReferences(references);
}

// Each class takes the element of the reference tile closest to its mean, when that is close
// in the mean and over every part of the cell. A keeper tile names a class of one cell only.
void TClassNamer::NameByReferences(const std::vector<ReferenceTile>& references) {
    const CellGrid& grid = R_.Grid;
    const PictureRect inner = InnerCell({0, 0, grid.CellWidth, grid.CellHeight});
    const int side = C_.Means.empty() ? 0 : C_.Means.front().Side;
    const TSignatureCutter cutter(inner.Width, inner.Height, side);
    std::vector<std::pair<char, CellSignature>> tiles;
    for (const ReferenceTile& tile : references) {
        if (!tile.Picture.IsEmpty()) {
            const RgbPicture scaled =
                ResampledPicture(tile.Picture, grid.CellWidth, grid.CellHeight);
            tiles.emplace_back(tile.Element, cutter.Cut(scaled, inner.X, inner.Y));
        }
    }
    for (int k = 0; k < C_.ClassCount(); ++k) {
        const CellSignature& mean = C_.Means[static_cast<std::size_t>(k)];
        std::optional<std::pair<int, double>> best;
        char element = '\0';
        for (const auto& [ch, signature] : tiles) {
            const int peak = SignatureDistance(mean, signature);
            const double average = MeanDifference(mean, signature);
            if (peak < ReferencePeakLimit && average < ReferenceMeanLimit &&
                (!best || std::pair(peak, average) < *best)) {
                best = std::pair(peak, average);
                element = ch;
            }
        }
        if (IsKeeper(element) && C_.Counts[static_cast<std::size_t>(k)] != 1) {
            element = '\0';
        }
        Named_[static_cast<std::size_t>(k)] = element;
    }
}

// Cells reached from the grid's border without crossing a wall: the outside of the level.
std::vector<std::uint8_t> TClassNamer::Outside(const std::vector<char>& isWall) const {
    return ReachFromBorder(C_.Rows, C_.Cols, [&](int index) {
        return isWall[static_cast<std::size_t>(C_.ClassOf[static_cast<std::size_t>(index)])] == 0;
    });
}

// How well a set of classes serves as the walls: the cells it encloses, weighed by the share
// of its cells that touch what they enclose (a wall lines the level; the background around a
// level encloses it too, but most of it lies far from it).
double TClassNamer::Enclosure(const std::vector<int>& wallClasses) const {
    std::vector<char> isWall(static_cast<std::size_t>(C_.ClassCount()), 0);
    for (const int k : wallClasses) {
        isWall[static_cast<std::size_t>(k)] = 1;
    }
    const std::vector<std::uint8_t> outside = Outside(isWall);
    const int rows = C_.Rows, cols = C_.Cols;
    const auto wallAt = [&](int r, int c) {
        return isWall[static_cast<std::size_t>(C_.ClassAt(r, c))] != 0;
    };
    const auto inside = [&](int r, int c) {
        return outside[static_cast<std::size_t>(r * cols + c)] == 0 && !wallAt(r, c);
    };
    int enclosed = 0;
    int walls = 0;
    int lining = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!wallAt(r, c)) {
                enclosed += inside(r, c) ? 1 : 0;
                continue;
            }
            ++walls;
            bool touches = false;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    touches =
                        touches || (rr >= 0 && rr < rows && cc >= 0 && cc < cols && inside(rr, cc));
                }
            }
            lining += touches ? 1 : 0;
        }
    }
    return walls == 0 ? 0 : static_cast<double>(enclosed) * lining / walls;
}

// A class with the classes that share its body: walls drawn in one piece show a rim or a seam
// only on the sides where no wall adjoins, so that the walls along an edge, at a corner and
// inside a block of walls fall into classes of their own that agree on most of the cell.
std::vector<int> TClassNamer::WallFamily(int wallClass) const {
    std::vector<int> family{wallClass};
    const CellSignature& body = C_.Means[static_cast<std::size_t>(wallClass)];
    for (int k = 0; k < C_.ClassCount(); ++k) {
        if (k != wallClass && Named_[static_cast<std::size_t>(k)] == '\0' &&
            DifferingShare(C_.Means[static_cast<std::size_t>(k)], body, ClassLimit) <=
                WallFamilyDiffers) {
            family.push_back(k);
        }
    }
    return family;
}

// The wall classes: those a reference names walls, else the class (with its family) that
// encloses best.
std::vector<int> TClassNamer::WallClasses() const {
    std::vector<int> walls;
    for (int k = 0; k < C_.ClassCount(); ++k) {
        if (Named_[static_cast<std::size_t>(k)] == '#') {
            walls.push_back(k);
        }
    }
    if (!walls.empty()) {
        return walls;
    }
    std::vector<int> trials;
    for (int k = 0; k < C_.ClassCount(); ++k) {
        const char named = Named_[static_cast<std::size_t>(k)];
        if (C_.Counts[static_cast<std::size_t>(k)] >= WallMinCells && named == '\0') {
            trials.push_back(k);
        }
    }
    std::stable_sort(trials.begin(), trials.end(), [this](int a, int b) {
        return C_.Counts[static_cast<std::size_t>(a)] > C_.Counts[static_cast<std::size_t>(b)];
    });
    trials.resize(std::min(trials.size(), WallTrials));
    double best = 0;
    for (const int k : trials) {
        std::vector<int> family = WallFamily(k);
        const double enclosure = Enclosure(family);
        if (enclosure > best) {
            best = enclosure;
            walls = std::move(family);
        }
    }
    return walls;
}

int TClassNamer::FloorClass(const std::vector<int>& inside) const {
    int floor = -1;
    for (int k = 0; k < C_.ClassCount(); ++k) {
        const char named = Named_[static_cast<std::size_t>(k)];
        const int count = inside[static_cast<std::size_t>(k)];
        if (count == 0 || R_.ClassElement[static_cast<std::size_t>(k)] != '\0' ||
            (named != '\0' && named != '-')) {
            continue;
        }
        const auto better = [&](int other) {
            const bool namedFloor = named == '-';
            const bool otherNamedFloor = Named_[static_cast<std::size_t>(other)] == '-';
            if (namedFloor != otherNamedFloor) {
                return namedFloor;
            }
            return count > inside[static_cast<std::size_t>(other)];
        };
        if (floor < 0 || better(floor)) {
            floor = k;
        }
    }
    return floor;
}

// Names the classes inside the level: the floor, then the others by their references or by
// the trial of every naming.
void TClassNamer::NameInside(const std::vector<std::uint8_t>& outside) {
    std::vector<int> inside(static_cast<std::size_t>(C_.ClassCount()), 0);
    std::vector<char> seenOutside(static_cast<std::size_t>(C_.ClassCount()), 0);
    for (std::size_t i = 0; i < C_.ClassOf.size(); ++i) {
        const auto k = static_cast<std::size_t>(C_.ClassOf[i]);
        if (outside[i] != 0) {
            seenOutside[k] = 1;
        } else {
            ++inside[k];
        }
    }
    for (int k = 0; k < C_.ClassCount(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (R_.ClassElement[i] == '\0' && seenOutside[i] != 0 && Named_[i] == '\0') {
            R_.ClassElement[i] = '-';
        }
    }
    const int floor = FloorClass(inside);
    if (floor >= 0) {
        R_.ClassElement[static_cast<std::size_t>(floor)] = '-';
    }
    std::vector<ClassTraits> open;
    for (int k = 0; k < C_.ClassCount(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (R_.ClassElement[i] != '\0') {
            continue;
        }
        if (Named_[i] != '\0') {
            R_.ClassElement[i] = Named_[i];
            continue;
        }
        if (inside[i] == 0) {
            R_.ClassElement[i] = '-';
            continue;
        }
        ClassTraits traits{k, inside[i], 1, 0};
        if (floor >= 0) {
            const CellSignature& floorMean = C_.Means[static_cast<std::size_t>(floor)];
            traits.Differs = DifferingShare(C_.Means[i], floorMean, ClassLimit);
            traits.Rim = RimAgreement(C_.Means[i], floorMean, ClassLimit);
        }
        open.push_back(traits);
    }
    NameByTrial(open, inside);
}

// More classes than the trial takes: a picture scaled by a factor a fraction of a pixel off
// whole cells cuts a piece at different phases, and its cells may fall into classes that
// differ beyond the class limit, yet lie far closer to each other than to any other piece.
// From the smallest up, such a class follows the larger class nearest to it within
// FollowLimit, which counts its cells too, so that a keeper of one cell still takes part in the
// trial. The index in sorted (largest first) of the class each class follows, or -1.
std::vector<int> TClassNamer::Followers(std::vector<ClassTraits>& sorted) const {
    std::vector<int> follows(sorted.size(), -1);
    if (sorted.size() <= NamedByTrial) {
        return follows;
    }
    for (std::size_t i = sorted.size(); i-- > 1;) {
        int nearest = -1;
        int nearestDistance = FollowLimit + 1;
        for (std::size_t j = 0; j < i; ++j) {
            const int d = MeanDistance(sorted[i].Class, sorted[j].Class);
            if (d < nearestDistance) {
                nearest = static_cast<int>(j);
                nearestDistance = d;
            }
        }
        if (nearest >= 0) {
            follows[i] = nearest;
            sorted[static_cast<std::size_t>(nearest)].Count += sorted[i].Count;
        }
    }
    return follows;
}

// Tries every naming of the open classes (the largest few; the rest are floor) and keeps the
// cheapest: one keeper, as many boxes ('$') as goals ('.', '+'), each class's label cost.
void TClassNamer::NameByTrial(const std::vector<ClassTraits>& all, const std::vector<int>& inside) {
    std::vector<ClassTraits> sorted = all;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ClassTraits& a, const ClassTraits& b) { return a.Count > b.Count; });
    const std::vector<int> follows = Followers(sorted);
    std::vector<ClassTraits> open;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (follows[i] < 0) {
            open.push_back(sorted[i]);
        }
    }
    for (std::size_t i = NamedByTrial; i < open.size(); ++i) {
        R_.ClassElement[static_cast<std::size_t>(open[i].Class)] = '-';
    }
    open.resize(std::min(open.size(), NamedByTrial));
    int fixedKeepers = 0, fixedBalance = 0, fixedBoxes = 0;
    for (int k = 0; k < C_.ClassCount(); ++k) {
        const char e = R_.ClassElement[static_cast<std::size_t>(k)];
        const int n = inside[static_cast<std::size_t>(k)];
        fixedKeepers += IsKeeper(e) ? n : 0;
        fixedBalance += e == '$' ? n : (e == '.' || e == '+') ? -n : 0;
        fixedBoxes += (e == '$' || e == '*') ? n : 0;
    }
    std::vector<char> labels(open.size(), '-');
    std::vector<std::vector<char>> cheapest;
    double bestCost = -1;
    const auto score = [&]() {
        int keepers = fixedKeepers, balance = fixedBalance, boxes = fixedBoxes;
        bool plainBoxes = fixedBalance > 0;
        bool keeperOnGoal = false;
        double cost = 0;
        for (std::size_t i = 0; i < open.size(); ++i) {
            const char l = labels[i];
            const int n = open[i].Count;
            if (l != '-' &&
                std::find(labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(i), l) !=
                    labels.begin() + static_cast<std::ptrdiff_t>(i)) {
                cost += SecondLookCost;
            }
            keepers += IsKeeper(l) ? n : 0;
            balance += l == '$' ? n : (l == '.' || l == '+') ? -n : 0;
            boxes += (l == '$' || l == '*') ? n : 0;
            plainBoxes = plainBoxes || l == '$';
            keeperOnGoal = keeperOnGoal || l == '+';
            cost += LabelCost(open[i], l) * n + (l == '*' || l == '+' ? OnGoalCost : 0);
        }
        cost += 1000.0 * std::abs(keepers - 1) + BalanceCost * std::abs(balance);
        cost += boxes > 0 && !plainBoxes ? AllOnGoalsCost : 0;
        // The keeper, and boxes drawn one way only, look the same on a goal and off it: only
        // counts that then agree put them on goals, never counts that stay unequal (boxes on
        // goals drawn like boxes).
        const bool allOnGoals = boxes > 0 && !plainBoxes;
        cost += (keeperOnGoal || allOnGoals) && balance != 0 ? UnsettledOnGoalCost : 0;
        return boxes == 0 && !open.empty() ? cost + NoBoxesCost : cost;
    };
    const auto trial = [&](const auto& self, std::size_t i) -> void {
        if (i == open.size()) {
            const double cost = score();
            if (bestCost < 0 || cost < bestCost - TieMargin) {
                bestCost = cost;
                cheapest.assign(1, labels);
            } else if (cost <= bestCost + TieMargin && cheapest.size() < MaxTies) {
                cheapest.push_back(labels);
            }
            return;
        }
        for (const char l : TrialLabels) {
            if (!LabelOpen(open[i], l)) {
                continue;
            }
            labels[i] = l;
            self(self, i + 1);
        }
    };
    trial(trial, 0);
    // Among equally cheap namings, a class that shares its label with a larger class should
    // look like it: a piece cut at another phase of a scaled picture lies near its own piece's
    // class, far from another piece's.
    const auto spread = [&](const std::vector<char>& l) {
        int sum = 0;
        for (std::size_t i = 0; i < open.size(); ++i) {
            int nearest = -1;
            for (std::size_t j = 0; j < i; ++j) {
                if (l[j] == l[i] && l[i] != '-') {
                    const int d = MeanDistance(open[i].Class, open[j].Class);
                    nearest = nearest < 0 ? d : std::min(nearest, d);
                }
            }
            sum += std::max(nearest, 0);
        }
        return sum;
    };
    std::vector<std::pair<int, std::size_t>> order; // (spread, index in cheapest)
    for (std::size_t t = 0; t < cheapest.size(); ++t) {
        order.emplace_back(spread(cheapest[t]), t);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each naming for every class: the open classes' labels, and followers take the label of
    // the class they follow (larger, so named first).
    Ties_.clear();
    for (const auto& entry : order) {
        const std::vector<char>& naming = cheapest[entry.second];
        for (std::size_t i = 0; i < open.size(); ++i) {
            R_.ClassElement[static_cast<std::size_t>(open[i].Class)] = naming[i];
        }
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (follows[i] >= 0) {
                R_.ClassElement[static_cast<std::size_t>(sorted[i].Class)] =
                    R_.ClassElement[static_cast<std::size_t>(
                        sorted[static_cast<std::size_t>(follows[i])].Class)];
            }
        }
        Ties_.push_back(R_.ClassElement);
    }
    R_.ClassElement = Ties_.front();
}

// Every cell takes its class's element; the outside is '-' whatever its class (walls stay);
// a second keeper is dropped.
void TClassNamer::WriteCells(const std::vector<std::uint8_t>& outside) {
    R_.Cells.assign(C_.ClassOf.size(), '-');
    R_.Likeness.assign(C_.ClassOf.size(), 0);
    bool keeperSeen = false;
    for (std::size_t i = 0; i < C_.ClassOf.size(); ++i) {
        const auto k = static_cast<std::size_t>(C_.ClassOf[i]);
        char e = R_.ClassElement[k];
        if (outside[i] != 0 && e != '#') {
            e = '-';
        }
        if (IsKeeper(e)) {
            e = keeperSeen ? '-' : e;
            keeperSeen = true;
        }
        R_.Cells[i] = e;
        R_.Likeness[i] = 100 - std::min(100, SignatureDistance(C_.Signatures[i], C_.Means[k]));
    }
}

// Whether the level the cells show is lost before its first push: a box that can never reach
// a goal, boxes frozen off goals, boxes that cannot all get goals of their own. No level a
// program shows starts so, unless it is broken.
bool StartsDeadlocked(const AutoRecognition& r) {
    std::vector<TrialCode> cells(r.Cells.size());
    std::vector<int> boxes;
    for (std::size_t i = 0; i < r.Cells.size(); ++i) {
        cells[i] = TrialCodeOfXsb(r.Cells[i]);
        if (IsBoxCode(cells[i])) {
            boxes.push_back(static_cast<int>(i));
        }
    }
    TDeadlockHints hints;
    return hints.SetLevel(r.Grid.Rows, r.Grid.Cols, cells) && !hints.Deadlock(cells, boxes).empty();
}

// Namings the look and the counts cannot tell apart (a class of boxes and one of boxes on
// goals with as many cells each), in the order of their likeness within labels: the first
// whose level does not start deadlocked is taken.
void TClassNamer::BreakTie(const std::vector<std::uint8_t>& outside) {
    if (Ties_.size() < 2 || !StartsDeadlocked(R_)) {
        return;
    }
    for (std::size_t i = 1; i < Ties_.size(); ++i) {
        R_.ClassElement = Ties_[i];
        WriteCells(outside);
        if (!StartsDeadlocked(R_)) {
            return;
        }
    }
    R_.ClassElement = Ties_.front();
    WriteCells(outside);
}

void TClassNamer::Name() {
    R_.ClassElement.assign(static_cast<std::size_t>(C_.ClassCount()), '\0');
    const std::vector<int> walls = WallClasses();
    std::vector<char> isWall(static_cast<std::size_t>(C_.ClassCount()), 0);
    for (const int k : walls) {
        isWall[static_cast<std::size_t>(k)] = 1;
        R_.ClassElement[static_cast<std::size_t>(k)] = '#';
    }
    R_.WallsFound = !walls.empty();
    const std::vector<std::uint8_t> outside =
        walls.empty() ? std::vector<std::uint8_t>(C_.ClassOf.size(), 0) : Outside(isWall);
    NameInside(outside);
    WriteCells(outside);
    BreakTie(outside);
    R_.ReferenceNamedCells =
        static_cast<int>(std::count_if(C_.ClassOf.begin(), C_.ClassOf.end(), [this](int k) {
            return Named_[static_cast<std::size_t>(k)] != '\0';
        }));
}

} // namespace

int AutoRecognition::Boxes() const {
    return static_cast<int>(
        std::count_if(Cells.begin(), Cells.end(), [](char ch) { return ch == '$' || ch == '*'; }));
}

int AutoRecognition::Goals() const {
    return static_cast<int>(std::count_if(
        Cells.begin(), Cells.end(), [](char ch) { return ch == '.' || ch == '*' || ch == '+'; }));
}

AutoRecognition RecognizeCells(const RgbPicture& picture, const CellGrid& grid,
                               const std::vector<ReferenceTile>& references) {
    return NameCells(grid, GroupCells(picture, grid), references);
}

AutoRecognition NameCells(const CellGrid& grid, CellClasses classes,
                          const std::vector<ReferenceTile>& references) {
    AutoRecognition result;
    result.Grid = grid;
    result.Classes = std::move(classes);
    if (result.Classes.ClassCount() == 0) {
        result.Grid.Rows = result.Grid.Cols = 0;
        return result;
    }
    TClassNamer namer(result, references);
    namer.Name();
    return result;
}

} // namespace lodrin
