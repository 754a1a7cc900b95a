#pragma once

#include "Solver/Assignment.h"
#include "Solver/BoxMoves.h"
#include "Solver/CorralDeadlock.h"
#include "Solver/CorralPruner.h"
#include "Solver/DeadlockDetector.h"
#include "Solver/FeatureQueue.h"
#include "Solver/FrozenGoals.h"
#include "Solver/GoalRoom.h"
#include "Solver/Hotspots.h"
#include "Solver/PositionStore.h"
#include "Solver/PushDistances.h"
#include "Solver/SolutionMoves.h"
#include "Solver/SolverLevel.h"
#include "Solver/SolverTypes.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lodrin {

// Solves one level by searching push positions: a position is the box squares
// and the keeper's area, stored once each. Pushes that end on dead squares or
// freeze a box off its goal are never made, a PI-corral limits the pushes to its
// own, and a lower bound of the pushes still needed (a minimum-cost assignment of
// the boxes to the goals) orders the search and drops positions whose boxes cannot
// all get goals.
//
// The optimal mode is A*: single pushes, taken by pushes made plus the bound, so
// the first solution found has the fewest pushes. The default mode finds some
// solution fast: a move takes one box to any square it can reach; the open
// positions are kept in cells by how many boxes stand on goals and how many areas
// they close off, and the search takes the cells in turn. Three such searches take
// turns, each with its own table and queue: the second one's cells also count the
// hotspots (boxes that cut another box off from every goal), the third one's the
// boxes on goals that the packing order fills later, which leads each down other
// lines than the first. Within a cell a search takes the position reached
// with the fewest moves that no advisor recommended (the move that lowers the
// bound most, the one that puts a box on a goal, the one that opens an area), then
// the lowest bound.
class TSolver {
public:
    TSolver(SolverLevel level, const SolverOptions& options);
    ~TSolver();
    TSolver(const TSolver&) = delete;
    TSolver& operator=(const TSolver&) = delete;

    // Runs the search; stop (may be null) ends it early, progress (may be empty)
    // hears of it at least twice a second and once at the end.
    SolverResult Solve(const std::atomic<bool>* stop = nullptr,
                       const SolverProgressFn& progress = {});

    const SolverLevel& Level() const { return Level_; }

private:
    // A child of the position being expanded, before the advisors have looked at it.
    struct Child {
        PositionHeader Header;
        std::size_t Boxes = 0;         // its boxes in ChildBoxes_
        PositionId Known = NoPosition; // the stored position it is, if any
        int OnGoals = 0;
        int Packed = 0;
        int Areas = 0;
    };

    // What a search's cells count besides the boxes packed and the areas.
    enum class RunCells {
        Areas,     // nothing else
        Hotspots,  // boxes that cut another off from every goal
        OutOfPlan, // boxes on goals that the packing order fills later
    };

    // One search from the start: its own positions and open queue. The fast mode
    // runs several that order their positions differently, in turns.
    struct Run {
        std::unique_ptr<TPositionStore> Store;
        TFeatureQueue Open;
        RunCells Cells = RunCells::Areas;
        bool OutOfMemory = false; // it stopped when memory ran out
        std::uint32_t Pushed = 0; // positions put into its queue, for the order of equal keys
    };

    bool Prepare();
    SolverResult Search(const std::vector<RunCells>& runs);
    void Switch(Run& run);
    void LoadPosition(PositionId id);
    void UnloadPosition();
    int Reach(int from, std::vector<std::uint32_t>& marks, std::uint32_t stamp);
    void CountOtherAreasOfBoxes();
    // Only a search whose cells count hotspots calls these, and it runs only when
    // the level's hotspot table is known.
    void CountHotspots();
    int ChildHotspots(int box, int from, int to) const;
    int PackedInOrder() const;
    std::uint32_t Bound();
    std::uint32_t ChildBound(int box, int to);
    std::uint32_t NearestBound(const PushDistances& distances, int box, int to) const;
    std::uint32_t FrozenBound(std::uint16_t set, int box, int to);
    std::uint16_t FrozenAfter(std::uint16_t set, int square);
    std::uint32_t Primary(const PositionHeader& header) const;
    std::uint64_t Key(const PositionHeader& header);
    std::uint16_t CellOf(int packed, int areas, int second) const;
    int AreasOfCell(std::uint16_t cell) const;

    void Expand(PositionId id);
    void ExpandPushes(bool corral);
    void ExpandBoxMoves(bool corral);
    bool CanPushFirst(int from, unsigned dirs) const;
    void TryPush(int box, int dir);
    bool OnTunnel(int keeper, int box, int dir) const;
    void CountPacked();
    void PackIntoRoom(int& to, int& keeper, std::uint32_t& steps);
    std::uint64_t ChildHash(int from, int to, int keeper) const;
    void AddChild(int box, int to, int keeper, std::uint32_t pushes, int areaLow, int parts);
    void CommitChildren();
    std::size_t UsedBytes() const;
    bool Store(const PositionHeader& header, const std::uint16_t* boxes, PositionId& id);
    void Queue(const PositionHeader& header, PositionId id);
    std::size_t SearchBytes() const;

    std::optional<SolverOutcome> CheckLimits();
    void Report();
    SolverResult Finish(SolverOutcome outcome);
    SolverResult Solution(PositionId last);

    SolverLevel Level_;
    SolverOptions Options_;
    SideGroups Sides_;
    PushDistances Distances_;
    std::unique_ptr<TDeadlockDetector> Detector_;
    std::unique_ptr<TCorralPruner> Pruner_;
    std::unique_ptr<TBoxMoves> Mover_;
    std::unique_ptr<TCorralDeadlocks> Corrals_;
    std::unique_ptr<TBoxRouter> Router_;
    std::unique_ptr<THotspots> Hotspots_;
    std::vector<GoalRoom> Rooms_;
    std::vector<int> RoomOf_; // square -> room it lies in, or -1
    std::vector<int> DoorOf_; // square -> room whose doorway it is, or -1
    std::vector<int> Packed_; // per room: its goals filled in order in the loaded position, or -1
    std::vector<int> Order_;  // the goals in an order they can be filled in
    std::vector<std::uint64_t> BoxKey_, KeeperKey_;
    std::vector<Run> Runs_;
    Run* Run_ = nullptr;              // the search taking its turn
    TPositionStore* Store_ = nullptr; // its positions
    TAssignment Assignment_;
    // The boxes frozen on goals: the bound of the loaded position uses the
    // distances of its set.
    std::unique_ptr<TFrozenGoals> Frozen_;
    const PushDistances* Dist_ = nullptr;
    std::uint16_t ParentFrozen_ = 0;
    TAssignment FreshAssignment_; // a child's matching with another set's distances
    bool UseAssignment_ = true;
    std::size_t MemoryLimit_ = 0;
    std::size_t FixedBytes_ = 0;

    // How the search runs: macros (tunnels, rooms filled in order), box moves and
    // feature cells belong to the fast mode; a search that is to prove a level
    // unsolvable runs without the macros.
    bool Macros_ = true;
    bool MacroUsed_ = false;
    bool BoxMoves_ = false;
    bool Cells_ = false;
    bool ByWeight_ = false;

    // The position being expanded.
    int BoxCount_ = 0;
    PositionId Parent_ = NoPosition;
    PositionHeader ParentHeader_;
    int ParentOnGoals_ = 0;
    bool ParentMatched_ = false; // the assignment holds the parent's matching
    int ParentAreas_ = 0;
    int ParentPacked_ = 0;
    std::vector<std::uint16_t> Boxes_;
    std::vector<int> BoxAt_; // square -> index into Boxes_, or -1
    std::vector<std::uint32_t> ReachMark_, ChildMark_;
    std::uint32_t ReachStamp_ = 0, ChildStamp_ = 0;
    std::vector<int> Queue_;
    std::uint64_t BoxHash_ = 0;
    std::vector<std::int32_t> SavedRow_;
    std::vector<unsigned> FirstDirs_; // per box: the directions its first push may take
    std::vector<int> OtherAreas_;     // per box: the areas not touching its square
    std::vector<int> Hot_;            // per box: the boxes it cuts off from every goal
    std::vector<Child> Children_;
    std::vector<std::uint16_t> ChildBoxes_;
    PositionId Found_ = NoPosition;
    bool OutOfMemory_ = false;

    // Control.
    const std::atomic<bool>* Stop_ = nullptr;
    SolverProgressFn Progress_;
    std::chrono::steady_clock::time_point Start_, LastReport_;
    SolverProgress Figures_;
};

// Solves a level read by ReadSolverLevel, or reports its problem.
SolverResult SolveLevel(const SolverLevelRead& read, const SolverOptions& options,
                        const std::atomic<bool>* stop = nullptr,
                        const SolverProgressFn& progress = {});

} // namespace lodrin
