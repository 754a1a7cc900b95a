#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace lodrin {

// Index of a stored position; NoPosition marks none.
using PositionId = std::uint32_t;
inline constexpr PositionId NoPosition = 0xFFFFFFFFu;

// What the search keeps of a position besides its boxes.
struct PositionHeader {
    std::uint64_t Hash = 0; // Zobrist hash of the boxes and the keeper's square
    PositionId Parent = NoPosition;
    std::uint32_t Pushes = 0;  // pushes from the start
    std::uint32_t Bound = 0;   // lower bound of the pushes still needed
    std::uint16_t Keeper = 0;  // the keeper's area, as its lowest square
    std::uint16_t BoxFrom = 0; // the box moved to get here: its square before,
    std::uint16_t BoxTo = 0;   // its square after (one push or several)
    std::uint16_t Flags = 0;   // Expanded, and the search's own marks above it
    std::uint16_t Cell = 0;    // the feature cell of the open positions it lies in
    std::uint16_t Weight = 0;  // moves from the start that no advisor recommended
};

// Positions of one level: box squares (ascending) and a header each, in blocks
// of fixed-size records, found again through an open-addressing table keyed by
// the Zobrist hash. Records are never moved or freed one by one.
class TPositionStore {
public:
    static constexpr std::uint8_t Expanded = 1;

    explicit TPositionStore(int boxCount);

    // Finds the position with this hash, boxes and keeper; NoPosition when absent.
    PositionId Find(std::uint64_t hash, const std::uint16_t* boxes, std::uint16_t keeper) const;
    // Starts loading the table slot a look-up of this hash reads first, so that a
    // batch of look-ups waits for memory once rather than once each.
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&Table_[hash & Mask_]); }
    // Stores a new position; NoPosition when the store holds 2^32 - 1 already.
    PositionId Add(const PositionHeader& header, const std::uint16_t* boxes);

    PositionHeader& Header(PositionId id) { return *reinterpret_cast<PositionHeader*>(Record(id)); }
    const PositionHeader& Header(PositionId id) const {
        return *reinterpret_cast<const PositionHeader*>(Record(id));
    }
    const std::uint16_t* Boxes(PositionId id) const {
        return reinterpret_cast<const std::uint16_t*>(Record(id) + sizeof(PositionHeader));
    }
    std::size_t Count() const { return Count_; }
    // Bytes held by the records and the table.
    std::size_t MemoryBytes() const;
    // Bytes one more position may take, the table's growth included.
    std::size_t BytesForNext() const;

private:
    static constexpr int BlockShift = 12; // positions per block: 4096

    std::uint8_t* Record(PositionId id) const {
        return Blocks_[id >> BlockShift].get() +
               static_cast<std::size_t>(id & ((1u << BlockShift) - 1)) * Stride_;
    }
    void Grow();
    bool Same(PositionId id, std::uint64_t hash, const std::uint16_t* boxes,
              std::uint16_t keeper) const;

    int BoxCount_;
    std::size_t Stride_;
    std::size_t Count_ = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> Blocks_;
    std::vector<PositionId> Table_;
    std::size_t Mask_ = 0;
};

} // namespace lodrin
