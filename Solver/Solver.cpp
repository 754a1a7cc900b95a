#include "Solver/Solver.h"
#include "Solver/StampedMarks.h"

#include "Solver/PackingOrder.h"
#include "board/Lurd.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unistd.h>

namespace lodrin {

namespace {

// More boxes than this take the sum of their nearest goals as the bound.
constexpr int AssignmentLimit = 250;
constexpr std::uint32_t NoBound = 0xFFFFFFFFu;
// Expansions between two looks at the clock and the stop flag.
constexpr std::uint64_t CheckEvery = 64;
constexpr double ReportSeconds = 0.25;
// Feature cells: boxes on goals (or packed) times this, plus the areas, capped below it.
constexpr int AreaCells = 64;
// The hotspots or boxes out of plan a position's cell tells apart in a search that
// counts them; there, the areas are capped at the same figure, and a cell is
// (packed, areas, hotspots or boxes out of plan).
constexpr int SecondCap = 7;
// Expansions a search makes in its turn before the next one takes over.
constexpr std::uint64_t TurnExpansions = 512;
// More boxes than this go without hotspots: each child counts them for every box.
constexpr int HotspotBoxLimit = 64;
// The tables of the sets of boxes frozen on goals take at most this share of the
// memory (one part in FrozenShare).
constexpr std::size_t FrozenShare = 16;
// A position's flags keep its frozen set above the bit that marks it expanded.
constexpr int FrozenShift = 1;
static_assert((TFrozenGoals::MaxSets << FrozenShift) <= 0xFFFF);

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A box's row of the matching: its pushes to each goal, Unmatchable where it reaches none.
void FillRow(std::int32_t* row, const std::uint16_t* dist, int goals) {
    for (int g = 0; g < goals; ++g) {
        row[g] = dist[g] == NoDistance ? Unmatchable : dist[g];
    }
}

} // namespace

std::size_t DefaultSolverMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return std::size_t{1} << 30;
    }
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) / 4;
}

TSolver::TSolver(SolverLevel level, const SolverOptions& options)
    : Level_(std::move(level)), Options_(options) {}

TSolver::~TSolver() = default;

bool TSolver::Prepare() {
    const auto squares = static_cast<std::size_t>(Level_.SquareCount());
    Sides_ = ComputeSideGroups(Level_);
    Distances_ = ComputePushDistances(Level_, Sides_);
    Detector_ = std::make_unique<TDeadlockDetector>(Level_, Distances_);
    Pruner_ = std::make_unique<TCorralPruner>(Level_, Distances_);
    Mover_ = std::make_unique<TBoxMoves>(Level_, Distances_);
    Corrals_ = std::make_unique<TCorralDeadlocks>(Level_, Distances_);
    Router_ = std::make_unique<TBoxRouter>(Level_);
    if (!Options_.Optimal && Level_.BoxCount() <= HotspotBoxLimit) {
        Hotspots_ = std::make_unique<THotspots>(Level_, Sides_, Distances_);
    }
    std::uint64_t seed = 0x5EED1234ABCDull;
    BoxKey_.resize(squares);
    KeeperKey_.resize(squares);
    for (std::size_t s = 0; s < squares; ++s) {
        BoxKey_[s] = SplitMix(seed);
        KeeperKey_[s] = SplitMix(seed);
    }
    BoxCount_ = Level_.BoxCount();
    Boxes_.resize(static_cast<std::size_t>(BoxCount_));
    BoxAt_.assign(squares, -1);
    ReachMark_.assign(squares, 0);
    ChildMark_.assign(squares, 0);
    FirstDirs_.assign(static_cast<std::size_t>(BoxCount_), 15u);
    OtherAreas_.assign(static_cast<std::size_t>(BoxCount_), 0);
    Hot_.assign(static_cast<std::size_t>(BoxCount_), 0);
    UseAssignment_ = BoxCount_ <= AssignmentLimit;
    if (UseAssignment_) {
        Assignment_.Reset(BoxCount_);
    }
    RoomOf_.assign(squares, -1);
    DoorOf_.assign(squares, -1);
    if (!Options_.Optimal) {
        Rooms_ = FindGoalRooms(Level_);
    }
    for (std::size_t r = 0; r < Rooms_.size(); ++r) {
        for (const int square : Rooms_[r].Squares) {
            RoomOf_[static_cast<std::size_t>(square)] = static_cast<int>(r);
        }
        DoorOf_[static_cast<std::size_t>(Rooms_[r].Entrance)] = static_cast<int>(r);
    }
    Packed_.assign(Rooms_.size(), -1);
    if (!Options_.Optimal) {
        Order_ = FindPackingOrder(Level_);
    }
    MemoryLimit_ =
        Options_.MemoryLimitBytes != 0 ? Options_.MemoryLimitBytes : DefaultSolverMemory();
    Dist_ = &Distances_;
    // The fast mode only: the optimal mode's bound must not depend on the way a
    // position was reached, and a set depends on the frozen boxes found on the way.
    if (!Options_.Optimal) {
        Frozen_ = std::make_unique<TFrozenGoals>(Level_, Distances_, MemoryLimit_ / FrozenShare);
    }
    FixedBytes_ = Distances_.Dist.size() * sizeof(std::uint16_t) + squares * 96 +
                  static_cast<std::size_t>(BoxCount_) * static_cast<std::size_t>(BoxCount_) * 16;
    return FixedBytes_ < MemoryLimit_;
}

// The keeper's area from `from` around the boxes of the loaded position, marked
// with the stamp; returns its lowest square.
int TSolver::Reach(int from, std::vector<std::uint32_t>& marks, std::uint32_t stamp) {
    int lowest = from;
    marks[static_cast<std::size_t>(from)] = stamp;
    Queue_.assign(1, from);
    for (std::size_t head = 0; head < Queue_.size(); ++head) {
        const int at = Queue_[head];
        for (int dir = 0; dir < 4; ++dir) {
            const int next = Level_.Next(at, dir);
            if (next == NoSquare || BoxAt_[static_cast<std::size_t>(next)] >= 0 ||
                marks[static_cast<std::size_t>(next)] == stamp) {
                continue;
            }
            marks[static_cast<std::size_t>(next)] = stamp;
            lowest = std::min(lowest, next);
            Queue_.push_back(next);
        }
    }
    return lowest;
}

// Per box of the loaded position, whose floor the box moves have just walked: the
// areas that do not touch its square.
void TSolver::CountOtherAreasOfBoxes() {
    for (int i = 0; i < BoxCount_; ++i) {
        const int square = Boxes_[static_cast<std::size_t>(i)];
        std::array<std::uint32_t, 4> seen{};
        std::size_t touching = 0;
        for (int dir = 0; dir < 4; ++dir) {
            const int next = Level_.Next(square, dir);
            if (next == NoSquare || BoxAt_[static_cast<std::size_t>(next)] >= 0) {
                continue;
            }
            const auto area = static_cast<std::uint32_t>(Mover_->PieceOf(next));
            if (std::find(seen.begin(), seen.begin() + touching, area) == seen.begin() + touching) {
                seen[touching++] = area;
            }
        }
        OtherAreas_[static_cast<std::size_t>(i)] = ParentAreas_ - static_cast<int>(touching);
    }
}

// Per box of the loaded position: how many other boxes it cuts off from every goal.
void TSolver::CountHotspots() {
    for (int b = 0; b < BoxCount_; ++b) {
        const int at = Boxes_[static_cast<std::size_t>(b)];
        int hot = 0;
        for (int c = 0; c < BoxCount_; ++c) {
            hot += c != b && Hotspots_->Blocks(at, Boxes_[static_cast<std::size_t>(c)]);
        }
        Hot_[static_cast<std::size_t>(b)] = hot;
    }
}

// The hotspots after box `box` of the loaded position went from `from` to `to`: the
// others' counts change only by what they block on those two squares.
int TSolver::ChildHotspots(int box, int from, int to) const {
    int hotspots = 0;
    int moved = 0;
    for (int c = 0; c < BoxCount_; ++c) {
        if (c == box) {
            continue;
        }
        const int at = Boxes_[static_cast<std::size_t>(c)];
        moved += Hotspots_->Blocks(to, at);
        const int hot = Hot_[static_cast<std::size_t>(c)] - Hotspots_->Blocks(at, from) +
                        Hotspots_->Blocks(at, to);
        hotspots += hot > 0;
    }
    return hotspots + (moved > 0);
}

// How many goals of the packing order, from its start, hold boxes.
int TSolver::PackedInOrder() const {
    int packed = 0;
    while (static_cast<std::size_t>(packed) < Order_.size() &&
           BoxAt_[static_cast<std::size_t>(Order_[static_cast<std::size_t>(packed)])] >= 0) {
        ++packed;
    }
    return packed;
}

void TSolver::LoadPosition(PositionId id) {
    const std::uint16_t* boxes = Store_->Boxes(id);
    std::copy(boxes, boxes + BoxCount_, Boxes_.begin());
    ParentOnGoals_ = 0;
    for (int i = 0; i < BoxCount_; ++i) {
        BoxAt_[Boxes_[static_cast<std::size_t>(i)]] = i;
        ParentOnGoals_ += Level_.IsGoal(Boxes_[static_cast<std::size_t>(i)]);
    }
    Parent_ = id;
    ParentHeader_ = Store_->Header(id);
    ParentFrozen_ = static_cast<std::uint16_t>(ParentHeader_.Flags >> FrozenShift);
    Dist_ = Frozen_ ? &Frozen_->Distances(ParentFrozen_) : &Distances_;
    BoxHash_ = ParentHeader_.Hash ^ KeeperKey_[ParentHeader_.Keeper];
}

void TSolver::UnloadPosition() {
    for (const std::uint16_t square : Boxes_) {
        BoxAt_[square] = -1;
    }
}

// Without the matching: the sum of each box's pushes to its nearest goal, the box
// `box` on `to` (none when box is -1).
std::uint32_t TSolver::NearestBound(const PushDistances& distances, int box, int to) const {
    std::int64_t total = 0;
    for (int i = 0; i < BoxCount_; ++i) {
        const int square = i == box ? to : Boxes_[static_cast<std::size_t>(i)];
        const std::uint16_t nearest = distances.Nearest[static_cast<std::size_t>(square)];
        if (nearest == NoDistance) {
            return NoBound;
        }
        total += nearest;
    }
    return static_cast<std::uint32_t>(total);
}

// The bound of the loaded position; matches the boxes to the goals afresh.
std::uint32_t TSolver::Bound() {
    if (UseAssignment_) {
        for (int i = 0; i < BoxCount_; ++i) {
            FillRow(Assignment_.Row(i), Dist_->Row(Boxes_[static_cast<std::size_t>(i)]), BoxCount_);
        }
        const std::int64_t total = Assignment_.Solve();
        Assignment_.Keep();
        return total >= Unmatchable ? NoBound : static_cast<std::uint32_t>(total);
    }
    return NearestBound(*Dist_, -1, -1);
}

// The bound after box `box` of the loaded position went to `to`.
std::uint32_t TSolver::ChildBound(int box, int to) {
    if (!UseAssignment_) {
        const std::uint16_t from = Boxes_[static_cast<std::size_t>(box)];
        const std::uint16_t nearest = Dist_->Nearest[static_cast<std::size_t>(to)];
        return nearest == NoDistance ? NoBound
                                     : ParentHeader_.Bound - Dist_->Nearest[from] + nearest;
    }
    if (!ParentMatched_) {
        Bound();
        ParentMatched_ = true;
    }
    std::int32_t* row = Assignment_.Row(box);
    SavedRow_.assign(row, row + BoxCount_);
    FillRow(row, Dist_->Row(to), BoxCount_);
    const std::int64_t total = Assignment_.Rematch(box);
    Assignment_.Restore();
    std::copy(SavedRow_.begin(), SavedRow_.end(), row);
    return total >= Unmatchable ? NoBound : static_cast<std::uint32_t>(total);
}

// The bound after box `box` of the loaded position went to `to` and froze there,
// with the distances of the child's frozen set `set`. These only grow from the
// parent's set's, so the parent's matching, copied, needs only the rows whose pairs
// grew to be matched again.
std::uint32_t TSolver::FrozenBound(std::uint16_t set, int box, int to) {
    const PushDistances& distances = Frozen_->Distances(set);
    if (!UseAssignment_) {
        return NearestBound(distances, box, to);
    }
    if (!ParentMatched_) {
        Bound();
        ParentMatched_ = true;
    }
    FreshAssignment_ = Assignment_;
    for (int i = 0; i < BoxCount_; ++i) {
        const int square = i == box ? to : Boxes_[static_cast<std::size_t>(i)];
        FillRow(FreshAssignment_.Row(i), distances.Row(square), BoxCount_);
    }
    const std::int64_t total = FreshAssignment_.Raise(box);
    return total >= Unmatchable ? NoBound : static_cast<std::uint32_t>(total);
}

// The order within a cell: A* by pushes plus bound; the fast mode by pushes plus
// three times the bound, or by the moves no advisor recommended. Equal keys go
// latest first, which goes deeper.
std::uint32_t TSolver::Primary(const PositionHeader& header) const {
    if (Options_.Optimal) {
        return header.Pushes + header.Bound;
    }
    if (ByWeight_) {
        return header.Weight;
    }
    return header.Pushes + 3 * header.Bound;
}

std::uint64_t TSolver::Key(const PositionHeader& header) {
    const std::uint32_t second = ByWeight_ ? header.Bound : ~Run_->Pushed++;
    return std::uint64_t{Primary(header)} << 32 | second;
}

// The feature cell of a position in the running search: boxes packed and areas
// closed off, and the hotspots or the boxes out of plan where it counts them.
std::uint16_t TSolver::CellOf(int packed, int areas, int second) const {
    if (!Cells_) {
        return 0;
    }
    const int features =
        Run_->Cells == RunCells::Areas
            ? std::min(areas, AreaCells - 1)
            : std::min(areas, SecondCap) * (SecondCap + 1) + std::min(second, SecondCap);
    return static_cast<std::uint16_t>(std::min(packed, 511) * AreaCells + features);
}

// The areas a cell of the running search counts (capped as the cell caps them).
int TSolver::AreasOfCell(std::uint16_t cell) const {
    const int features = cell % AreaCells;
    return Run_->Cells == RunCells::Areas ? features : features / (SecondCap + 1);
}

// A box in a corridor one square wide, with the keeper behind it in the same
// corridor and no goal under it, can only go on or come back: it goes on.
bool TSolver::OnTunnel(int keeper, int box, int dir) const {
    if (!Macros_ || Level_.IsGoal(box)) {
        return false;
    }
    const int left = (dir + 1) & 3;
    const int right = (dir + 3) & 3;
    return Level_.Next(keeper, left) == NoSquare && Level_.Next(keeper, right) == NoSquare &&
           Level_.Next(box, left) == NoSquare && Level_.Next(box, right) == NoSquare;
}

// How many goals of each room are filled in the room's order, with no other box
// in the room; -1 where the room holds boxes out of that order.
void TSolver::CountPacked() {
    for (std::size_t r = 0; r < Rooms_.size(); ++r) {
        const GoalRoom& room = Rooms_[r];
        int inside = 0;
        for (const int square : room.Squares) {
            inside += BoxAt_[static_cast<std::size_t>(square)] >= 0;
        }
        // A room may hold more boxes than it has goals; then it is out of order.
        const int goals = static_cast<int>(room.Order.size());
        int packed = 0;
        while (packed < inside && packed < goals &&
               BoxAt_[static_cast<std::size_t>(room.Order[static_cast<std::size_t>(packed)])] >=
                   0) {
            ++packed;
        }
        Packed_[r] = packed == inside ? packed : -1;
    }
}

// A box pushed onto the doorway of a room that is filled in order goes on to the
// room's next goal, when it can.
void TSolver::PackIntoRoom(int& to, int& keeper, std::uint32_t& steps) {
    const int room = DoorOf_[static_cast<std::size_t>(to)];
    if (room < 0 || Packed_[static_cast<std::size_t>(room)] < 0) {
        return;
    }
    const auto& order = Rooms_[static_cast<std::size_t>(room)].Order;
    const auto packed = static_cast<std::size_t>(Packed_[static_cast<std::size_t>(room)]);
    if (packed >= order.size() || order[packed] == to) {
        return;
    }
    int pushes = 0;
    int lastKeeper = keeper;
    if (Router_->Route(BoxAt_.data(), to, order[packed], keeper, pushes, lastKeeper)) {
        to = order[packed];
        keeper = lastKeeper;
        steps += static_cast<std::uint32_t>(pushes);
        MacroUsed_ = true;
    }
}

void TSolver::Queue(const PositionHeader& header, PositionId id) {
    Run_->Open.Push(header.Cell, Key(header), id);
}

// The bytes every search holds in its table and queue.
std::size_t TSolver::SearchBytes() const {
    std::size_t bytes = 0;
    for (const Run& run : Runs_) {
        bytes += (run.Store ? run.Store->MemoryBytes() : 0) + run.Open.MemoryBytes();
    }
    return bytes;
}

// The bytes the solver holds: its fixed tables, the searches and the frozen sets' tables.
std::size_t TSolver::UsedBytes() const {
    return FixedBytes_ + SearchBytes() + (Frozen_ ? Frozen_->MemoryBytes() : 0);
}

bool TSolver::Store(const PositionHeader& header, const std::uint16_t* boxes, PositionId& id) {
    const std::size_t used = UsedBytes();
    if (used + Store_->BytesForNext() > MemoryLimit_) {
        OutOfMemory_ = true;
        return false;
    }
    id = Store_->Add(header, boxes);
    if (id == NoPosition) {
        OutOfMemory_ = true;
        return false;
    }
    Queue(header, id);
    return true;
}

// One push of box `box` of the loaded position, with the tunnel and room macros.
void TSolver::TryPush(int box, int dir) {
    const int from = Boxes_[static_cast<std::size_t>(box)];
    const int behind = Level_.Next(from, OppositeDirection(dir));
    if (behind == NoSquare || ReachMark_[static_cast<std::size_t>(behind)] != ReachStamp_) {
        return;
    }
    auto open = [&](int square) {
        return square != NoSquare && BoxAt_[static_cast<std::size_t>(square)] < 0 &&
               !Distances_.IsDead(square);
    };
    int to = Level_.Next(from, dir);
    if (!open(to)) {
        return;
    }
    int keeper = from;
    std::uint32_t steps = 1;
    while (OnTunnel(keeper, to, dir) && open(Level_.Next(to, dir))) {
        keeper = to;
        to = Level_.Next(to, dir);
        ++steps;
        MacroUsed_ = true;
    }
    BoxAt_[static_cast<std::size_t>(from)] = -1;
    if (Macros_ && DoorOf_[static_cast<std::size_t>(to)] >= 0) {
        PackIntoRoom(to, keeper, steps);
    }
    BoxAt_[static_cast<std::size_t>(to)] = box;
    AddChild(box, to, keeper, steps, -1, -1);
    BoxAt_[static_cast<std::size_t>(to)] = -1;
    BoxAt_[static_cast<std::size_t>(from)] = box;
}

void TSolver::ExpandPushes(bool corral) {
    if (corral) {
        for (const BoxPush& push : Pruner_->Pushes()) {
            TryPush(BoxAt_[static_cast<std::size_t>(push.Square)], push.Dir);
        }
        return;
    }
    for (int box = 0; box < BoxCount_; ++box) {
        for (int dir = 0; dir < 4; ++dir) {
            TryPush(box, dir);
        }
    }
}

// Whether the keeper, where it can walk now, can push the box on `from` one square
// in one of the directions of the mask (bit d).
bool TSolver::CanPushFirst(int from, unsigned dirs) const {
    for (int dir = 0; dir < 4; ++dir) {
        if ((dirs & (1u << dir)) == 0) {
            continue;
        }
        const int behind = Level_.Next(from, OppositeDirection(dir));
        const int to = Level_.Next(from, dir);
        if (behind != NoSquare && to != NoSquare &&
            ReachMark_[static_cast<std::size_t>(behind)] == ReachStamp_ &&
            BoxAt_[static_cast<std::size_t>(to)] < 0 && !Distances_.IsDead(to)) {
            return true;
        }
    }
    return false;
}

// Every box moved to every square it can reach (the others still), each a child;
// in a PI-corral only the corral's boxes, starting with a push into it. A room
// filled in order takes a box only on its next goal.
void TSolver::ExpandBoxMoves(bool corral) {
    std::fill(FirstDirs_.begin(), FirstDirs_.end(), corral ? 0u : 15u);
    if (corral) {
        for (const BoxPush& push : Pruner_->Pushes()) {
            FirstDirs_[static_cast<std::size_t>(BoxAt_[static_cast<std::size_t>(push.Square)])] |=
                1u << push.Dir;
        }
    }
    for (int box = 0; box < BoxCount_; ++box) {
        if (FirstDirs_[static_cast<std::size_t>(box)] == 0) {
            continue;
        }
        const int from = Boxes_[static_cast<std::size_t>(box)];
        if (!CanPushFirst(from, FirstDirs_[static_cast<std::size_t>(box)])) {
            continue;
        }
        const auto& moves =
            Mover_->Compute(from, ParentHeader_.Keeper, FirstDirs_[static_cast<std::size_t>(box)]);
        for (const TBoxMoves::Destination& move : moves) {
            Store_->Prefetch(ChildHash(from, move.Square, move.AreaLow));
        }
        for (const TBoxMoves::Destination& move : moves) {
            const int room = RoomOf_[static_cast<std::size_t>(move.Square)];
            if (Macros_ && room >= 0 && Packed_[static_cast<std::size_t>(room)] >= 0 &&
                RoomOf_[static_cast<std::size_t>(from)] != room) {
                const auto& order = Rooms_[static_cast<std::size_t>(room)].Order;
                const auto packed =
                    static_cast<std::size_t>(Packed_[static_cast<std::size_t>(room)]);
                if (packed >= order.size() || order[packed] != move.Square) {
                    MacroUsed_ = true;
                    continue;
                }
            }
            BoxAt_[static_cast<std::size_t>(from)] = -1;
            BoxAt_[static_cast<std::size_t>(move.Square)] = box;
            AddChild(box, move.Square, move.Keeper, static_cast<std::uint32_t>(move.Pushes),
                     move.AreaLow, move.Parts);
            BoxAt_[static_cast<std::size_t>(move.Square)] = -1;
            BoxAt_[static_cast<std::size_t>(from)] = box;
        }
    }
}

// The frozen set after the freeze check of the box on `square` found no deadlock:
// `set`, with the boxes the check found frozen when the box stands on a goal.
std::uint16_t TSolver::FrozenAfter(std::uint16_t set, int square) {
    if (!Frozen_ || !Level_.IsGoal(square)) {
        return set;
    }
    const std::vector<int> held = Detector_->FrozenBoxes();
    return held.empty() ? set : Frozen_->Add(set, held);
}

// The hash of the loaded position with a box moved from `from` to `to` and the
// keeper's area's lowest square `keeper`.
std::uint64_t TSolver::ChildHash(int from, int to, int keeper) const {
    return BoxHash_ ^ BoxKey_[static_cast<std::size_t>(from)] ^
           BoxKey_[static_cast<std::size_t>(to)] ^ KeeperKey_[static_cast<std::size_t>(keeper)];
}

// The position after the loaded one's box `box` went to `to` (BoxAt_ shows it
// there) with `pushes` pushes, the keeper on `keeper`; areaLow, when known, is the
// lowest square of the keeper's area, and parts the parts the box cuts its floor
// into (TBoxMoves::PartsAround). Kept for CommitChildren unless deadlocked.
void TSolver::AddChild(int box, int to, int keeper, std::uint32_t pushes, int areaLow, int parts) {
    if (Detector_->IsFreezeDeadlock(BoxAt_.data(), to)) {
        return;
    }
    const int from = Boxes_[static_cast<std::size_t>(box)];
    Child child;
    child.Areas = 1;
    int lowest = areaLow;
    // The box moves know the keeper's area; after a single push it is walked.
    if (lowest < 0) {
        MakeStampRoom(ChildStamp_, {&ChildMark_});
        lowest = Reach(keeper, ChildMark_, ++ChildStamp_);
    }
    child.Boxes = ChildBoxes_.size();
    ChildBoxes_.insert(ChildBoxes_.end(), Boxes_.begin(), Boxes_.end());
    std::uint16_t* boxes = ChildBoxes_.data() + child.Boxes;
    auto at = static_cast<std::size_t>(box);
    boxes[at] = static_cast<std::uint16_t>(to);
    while (at > 0 && boxes[at - 1] > boxes[at]) {
        std::swap(boxes[at - 1], boxes[at]);
        --at;
    }
    while (at + 1 < static_cast<std::size_t>(BoxCount_) && boxes[at + 1] < boxes[at]) {
        std::swap(boxes[at + 1], boxes[at]);
        ++at;
    }
    PositionHeader& header = child.Header;
    // A box that froze on its goal, with the boxes it holds there, joins the
    // parent's set; frozen boxes stay so in every position after.
    const std::uint16_t frozen = FrozenAfter(ParentFrozen_, to);
    header.Flags = static_cast<std::uint16_t>(frozen << FrozenShift);
    header.Keeper = static_cast<std::uint16_t>(lowest);
    header.Hash = ChildHash(from, to, lowest);
    header.Parent = Parent_;
    header.Pushes = ParentHeader_.Pushes + pushes;
    header.BoxFrom = static_cast<std::uint16_t>(from);
    header.BoxTo = static_cast<std::uint16_t>(to);
    child.OnGoals = ParentOnGoals_ - Level_.IsGoal(from) + Level_.IsGoal(to);
    child.Packed = PackedInOrder();
    child.Known = Store_->Find(header.Hash, boxes, header.Keeper);
    if (child.Known != NoPosition &&
        (Store_->Header(child.Known).Flags & TPositionStore::Expanded) != 0) {
        ChildBoxes_.resize(child.Boxes);
        return;
    }
    if (Cells_ && child.Known != NoPosition) {
        child.Areas = AreasOfCell(Store_->Header(child.Known).Cell);
    } else if (Cells_) {
        // Cells go with the box moves, which give `parts`. The areas away from the
        // box's old square stay; the one it left, joined with that square, falls
        // into `parts`.
        child.Areas = OtherAreas_[static_cast<std::size_t>(box)] + parts;
    }
    if (child.Known != NoPosition) {
        // A stored position keeps its bound, hotspots and cell; only its way here may
        // change.
        header.Bound = Store_->Header(child.Known).Bound;
    } else {
        header.Bound = frozen != ParentFrozen_ ? FrozenBound(frozen, box, to) : ChildBound(box, to);
        if (header.Bound == NoBound) {
            ChildBoxes_.resize(child.Boxes);
            return;
        }
        // Boxes out of plan: on goals that the packing order fills later.
        const int second = Run_->Cells == RunCells::Hotspots    ? ChildHotspots(box, from, to)
                           : Run_->Cells == RunCells::OutOfPlan ? child.OnGoals - child.Packed
                                                                : 0;
        header.Cell = CellOf(Order_.empty() ? child.OnGoals : child.Packed, child.Areas, second);
    }
    Children_.push_back(child);
}

// The advisors pick the children worth following first; each child is stored, or
// the stored position it is gets the shorter way to it.
void TSolver::CommitChildren() {
    std::size_t byBound = Children_.size(), byGoals = Children_.size(), byAreas = Children_.size();
    for (std::size_t i = 0; i < Children_.size(); ++i) {
        const Child& c = Children_[i];
        if (c.Header.Bound < ParentHeader_.Bound &&
            (byBound == Children_.size() || c.Header.Bound < Children_[byBound].Header.Bound)) {
            byBound = i;
        }
        if ((c.OnGoals > ParentOnGoals_ || c.Packed > ParentPacked_) &&
            (byGoals == Children_.size() || c.Packed > Children_[byGoals].Packed ||
             (c.Packed == Children_[byGoals].Packed &&
              c.Header.Bound < Children_[byGoals].Header.Bound))) {
            byGoals = i;
        }
        if (c.Areas < ParentAreas_ &&
            (byAreas == Children_.size() || c.Areas < Children_[byAreas].Areas)) {
            byAreas = i;
        }
    }
    for (std::size_t i = 0; i < Children_.size() && !OutOfMemory_; ++i) {
        Child& c = Children_[i];
        const bool advised = i == byBound || i == byGoals || i == byAreas;
        c.Header.Weight =
            static_cast<std::uint16_t>(std::min(ParentHeader_.Weight + (advised ? 0 : 1), 0xFFFF));
        const std::uint16_t* boxes = ChildBoxes_.data() + c.Boxes;
        if (c.Known == NoPosition) {
            PositionId id = NoPosition;
            if (Store(c.Header, boxes, id) && c.Header.Bound == 0 && !Options_.Optimal &&
                Found_ == NoPosition) {
                Found_ = id;
            }
            continue;
        }
        PositionHeader& known = Store_->Header(c.Known);
        const bool better =
            Options_.Optimal ? c.Header.Pushes < known.Pushes
                             : c.Header.Weight < known.Weight || (c.Header.Weight == known.Weight &&
                                                                  c.Header.Pushes < known.Pushes);
        if (better) {
            known.Parent = c.Header.Parent;
            known.Pushes = c.Header.Pushes;
            known.Weight = c.Header.Weight;
            known.BoxFrom = c.Header.BoxFrom;
            known.BoxTo = c.Header.BoxTo;
            Queue(known, c.Known);
        }
    }
    Children_.clear();
    ChildBoxes_.clear();
}

void TSolver::Expand(PositionId id) {
    LoadPosition(id);
    Store_->Header(id).Flags |= TPositionStore::Expanded;
    MakeStampRoom(ReachStamp_, {&ReachMark_});
    ++ReachStamp_;
    if (BoxMoves_) {
        // One walk of the floor serves the box moves, the keeper's area and the areas.
        Mover_->Prepare(BoxAt_.data());
        for (const int square : Mover_->PieceSquares(Mover_->PieceOf(ParentHeader_.Keeper))) {
            ReachMark_[static_cast<std::size_t>(square)] = ReachStamp_;
        }
        ParentAreas_ = Mover_->Pieces();
        CountOtherAreasOfBoxes();
    } else {
        Reach(ParentHeader_.Keeper, ReachMark_, ReachStamp_);
    }
    // The parent's matching is made when the first new child needs its bound.
    ParentMatched_ = false;
    CountPacked();
    ParentPacked_ = PackedInOrder();
    if (Run_->Cells == RunCells::Hotspots) {
        CountHotspots();
    }
    const bool corral = Pruner_->Find(BoxAt_.data(), ReachMark_.data(), ReachStamp_);
    Figures_.Corrals += corral;
    if (corral && !Pruner_->Pushes().empty() &&
        Corrals_->IsDeadlock(
            Pruner_->CorralBoxes(), [&](int square) { return Pruner_->InCorral(square); },
            ParentHeader_.Keeper)) {
        UnloadPosition();
        return;
    }
    if (BoxMoves_) {
        ExpandBoxMoves(corral);
    } else {
        ExpandPushes(corral);
    }
    CommitChildren();
    UnloadPosition();
}

void TSolver::Report() {
    const auto now = std::chrono::steady_clock::now();
    Figures_.Seconds = std::chrono::duration<double>(now - Start_).count();
    Figures_.Stored = 0;
    for (const Run& run : Runs_) {
        Figures_.Stored += run.Store ? run.Store->Count() : 0;
    }
    Figures_.MemoryBytes = UsedBytes();
    LastReport_ = now;
    if (Progress_) {
        Progress_(Figures_);
    }
}

// Looks at the stop flag and the clock; reports progress when it is time.
std::optional<SolverOutcome> TSolver::CheckLimits() {
    if (Stop_ != nullptr && Stop_->load(std::memory_order_relaxed)) {
        return SolverOutcome::Stopped;
    }
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - Start_).count();
    if (Options_.TimeLimitSeconds > 0 && seconds >= Options_.TimeLimitSeconds) {
        return SolverOutcome::OutOfTime;
    }
    if (std::chrono::duration<double>(now - LastReport_).count() >= ReportSeconds) {
        Report();
    }
    return std::nullopt;
}

SolverResult TSolver::Finish(SolverOutcome outcome) {
    Report();
    SolverResult result;
    result.Outcome = outcome;
    result.Figures = Figures_;
    return result;
}

SolverResult TSolver::Solution(PositionId last) {
    std::vector<PushStep> pushes;
    for (PositionId id = last; Store_->Header(id).Parent != NoPosition;
         id = Store_->Header(id).Parent) {
        const PositionHeader& header = Store_->Header(id);
        pushes.push_back({header.BoxFrom, header.BoxTo, header.Keeper});
    }
    std::reverse(pushes.begin(), pushes.end());
    std::optional<std::string> moves = MovesOfPushes(Level_, pushes);
    if (!moves) {
        return Finish(SolverOutcome::NotReplayed);
    }
    SolverResult result =
        Finish(moves->size() > MaxLurdLength ? SolverOutcome::TooLong : SolverOutcome::Solved);
    result.Moves = static_cast<int>(moves->size());
    result.Pushes = static_cast<int>(std::count_if(moves->begin(), moves->end(), IsPushChar));
    result.Lurd = std::move(*moves);
    return result;
}

void TSolver::Switch(Run& run) {
    Run_ = &run;
    Store_ = run.Store.get();
}

// Searches from the start with the present rules, a search for each kind of cells
// taking turns; the outcome, or a solution. All of them follow the same moves, so
// the one that runs out of positions has proved that no solution exists under
// these rules.
SolverResult TSolver::Search(const std::vector<RunCells>& runs) {
    Runs_.clear();
    Runs_.resize(runs.size());
    Found_ = NoPosition;
    OutOfMemory_ = false;
    MacroUsed_ = false;
    for (int i = 0; i < BoxCount_; ++i) {
        Boxes_[static_cast<std::size_t>(i)] =
            static_cast<std::uint16_t>(Level_.StartBoxes[static_cast<std::size_t>(i)]);
        BoxAt_[Boxes_[static_cast<std::size_t>(i)]] = i;
    }
    PositionHeader root;
    MakeStampRoom(ReachStamp_, {&ReachMark_});
    root.Keeper = static_cast<std::uint16_t>(Reach(Level_.StartKeeper, ReachMark_, ++ReachStamp_));
    bool deadlocked = false;
    std::uint16_t frozen = 0;
    for (const std::uint16_t square : Boxes_) {
        deadlocked = deadlocked || Distances_.IsDead(square) ||
                     Detector_->IsFreezeDeadlock(BoxAt_.data(), square);
        // Boxes may stand frozen on goals from the start.
        if (!deadlocked) {
            frozen = FrozenAfter(frozen, square);
        }
        root.Hash ^= BoxKey_[square];
    }
    root.Flags = static_cast<std::uint16_t>(frozen << FrozenShift);
    Dist_ = Frozen_ ? &Frozen_->Distances(frozen) : &Distances_;
    root.Bound = Bound();
    deadlocked = deadlocked || root.Bound == NoBound;
    root.Hash ^= KeeperKey_[root.Keeper];
    UnloadPosition();
    if (deadlocked) {
        return Finish(SolverOutcome::Unsolvable);
    }
    for (std::size_t r = 0; r < Runs_.size(); ++r) {
        Run& run = Runs_[r];
        run.Cells = runs[r];
        run.Store = std::make_unique<TPositionStore>(BoxCount_);
        Switch(run);
        PositionId rootId = NoPosition;
        if (!Store(root, Boxes_.data(), rootId)) {
            return Finish(SolverOutcome::OutOfMemory);
        }
        if (root.Bound == 0) {
            return Solution(rootId);
        }
    }
    std::size_t turn = 0;
    std::uint64_t turnStart = 0;
    Switch(Runs_[turn]);
    for (;;) {
        if (Figures_.Explored % CheckEvery == 0) {
            if (const auto outcome = CheckLimits()) {
                return Finish(*outcome);
            }
        }
        if (Figures_.Explored - turnStart >= TurnExpansions) {
            // The next search that still has memory takes its turn.
            do {
                turn = (turn + 1) % Runs_.size();
            } while (Runs_[turn].OutOfMemory);
            Switch(Runs_[turn]);
            turnStart = Figures_.Explored;
        }
        if (Run_->Open.Empty()) {
            return Finish(SolverOutcome::Unsolvable);
        }
        std::uint64_t key = 0;
        const PositionId id = Run_->Open.Pop(key);
        const PositionHeader& header = Store_->Header(id);
        if ((header.Flags & TPositionStore::Expanded) != 0 || Primary(header) != key >> 32) {
            continue;
        }
        if (header.Bound == 0) {
            return Solution(id);
        }
        Figures_.Bound = static_cast<int>(Options_.Optimal ? key >> 32 : header.Bound);
        ++Figures_.Explored;
        Expand(id);
        if (Found_ != NoPosition) {
            return Solution(Found_);
        }
        if (OutOfMemory_) {
            // This search gives its memory to the others, if any are left; the last
            // one keeps its figures for the report.
            Run_->OutOfMemory = true;
            if (std::all_of(Runs_.begin(), Runs_.end(),
                            [](const Run& run) { return run.OutOfMemory; })) {
                return Finish(SolverOutcome::OutOfMemory);
            }
            Run_->Store.reset();
            Run_->Open = TFeatureQueue{};
            Store_ = nullptr;
            OutOfMemory_ = false;
            turnStart = Figures_.Explored - TurnExpansions;
        }
    }
}

SolverResult TSolver::Solve(const std::atomic<bool>* stop, const SolverProgressFn& progress) {
    Stop_ = stop;
    Progress_ = progress;
    Start_ = LastReport_ = std::chrono::steady_clock::now();
    Figures_ = {};
    if (!Prepare()) {
        return Finish(SolverOutcome::OutOfMemory);
    }
    Macros_ = !Options_.Optimal;
    BoxMoves_ = !Options_.Optimal;
    Cells_ = !Options_.Optimal;
    ByWeight_ = !Options_.Optimal;
    // Only the fast mode's cells tell the searches apart. One that counts hotspots
    // needs their table, one that counts boxes out of plan a packing order.
    std::vector<RunCells> runs = {RunCells::Areas};
    if (Cells_ && Hotspots_ && Hotspots_->Known()) {
        runs.push_back(RunCells::Hotspots);
    }
    if (Cells_ && !Order_.empty()) {
        runs.push_back(RunCells::OutOfPlan);
    }
    SolverResult result = Search(runs);
    if (result.Outcome == SolverOutcome::Unsolvable && MacroUsed_) {
        // The macros never leave a box inside a tunnel or out of a room's order;
        // only a search without them proves that no solution exists.
        Macros_ = false;
        result = Search({RunCells::Areas});
    }
    return result;
}

SolverResult SolveLevel(const SolverLevelRead& read, const SolverOptions& options,
                        const std::atomic<bool>* stop, const SolverProgressFn& progress) {
    if (read.Problem != LevelProblem::None) {
        SolverResult result;
        result.Outcome = SolverOutcome::InvalidLevel;
        result.Problem = read.Problem;
        return result;
    }
    TSolver solver(read.Level, options);
    return solver.Solve(stop, progress);
}

} // namespace lodrin
