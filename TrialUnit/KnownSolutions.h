#pragma once

#include "ImportSolution/CanonicalLevel.h"
#include "ImportSolution/SolutionStoreFile.h"
#include "TrialUnit/TrialHandOver.h"
#include "board/TranslatableText.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lodrin {

// The number of stored solutions found (%1), and a solved level's moves (%1) and
// pushes (%2).
inline constexpr const char* KnownCountTemplate = LODRIN_TR_NOOP("Lodrin", "已存答案：%1 个");
inline constexpr const char* SolvedTemplate = LODRIN_TR_NOOP("Lodrin", "过关！%1 步，%2 推");
inline constexpr std::string_view KnownSavedMessage =
    LODRIN_TR_NOOP("Lodrin", "答案已存入 Lodrin.db");
inline constexpr std::string_view KnownDuplicateMessage = LODRIN_TR_NOOP("Lodrin", "答案已存在");
inline constexpr std::string_view SaveInReverseMessage =
    LODRIN_TR_NOOP("Lodrin", "逆推的动作不是答案，不能存答案！");
inline constexpr std::string_view SaveUnsolvedMessage =
    LODRIN_TR_NOOP("Lodrin", "尚未过关，不能存答案！");
inline constexpr std::string_view SaveNoKeyMessage =
    LODRIN_TR_NOOP("Lodrin", "关卡无效（箱子数与目标数不符），不能存答案！");
inline constexpr std::string_view NoStoreMessage =
    LODRIN_TR_NOOP("Lodrin", "没有指定答案库，不能存答案！");
inline constexpr std::string_view NoKnownMessage =
    LODRIN_TR_NOOP("Lodrin", "答案库中没有此关卡的答案");
inline constexpr std::string_view KnownForwardOnlyMessage =
    LODRIN_TR_NOOP("Lodrin", "已存答案只用于正推");
inline constexpr std::string_view KnownNotMatchingMessage =
    LODRIN_TR_NOOP("Lodrin", "此答案与本关不符，不能演示！");

// "已存答案：N 个": how many solutions the store holds for the level.
std::string KnownCountText(std::size_t count);

// "过关！N 步，M 推": the level is solved with the moves and pushes.
std::string SolvedText(int moves, int pushes);

// What the message area says when a look-up failed (nothing for Ok and Missing).
std::string_view KnownLookUpMessage(StoreStatus status);

// What the message area says after a save.
std::string_view KnownSaveMessage(StoreStatus status);

// The board rows of a level text as the editor writes it (the first run of rows).
std::vector<std::string> LevelRowsOf(std::string_view levelText);

// The texts a store may hold for the rows: as the editor writes them ("-" for floor),
// with spaces for floor, and with spaces and no trailing spaces (as other programs write
// them), without repeats.
std::vector<std::string> LevelTextVariants(const std::vector<std::string>& rows);

// The turn (0 to 7) under which stored moves, turned as a key typed on that view would
// be, solve the board from its start; -1 when no turn does.
int SolvingTurn(const TrialBoard& board, std::string_view moves);

// A stored solution as the list of known solutions shows it.
struct KnownEntry {
    std::int64_t Moves = 0;
    std::int64_t Pushs = 0;
    std::string DateTime;
    int Turn = -1;       // the turn under which it solves the level; -1: it does not
    std::string SolText; // as stored
    bool Matches() const { return Turn >= 0; }
};

// The solutions the solution store holds for the level a trial plays, and the save of
// a solution found in the trial. The level's keys are made as the importer makes them,
// from the level text the editor writes and from its variants for other programs.
class TKnownSolutions {
public:
    // The store file; empty: no store, look-ups find nothing and saves are refused.
    void SetStorePath(std::string path) { Path_ = std::move(path); }
    const std::string& StorePath() const { return Path_; }
    // How long look-ups and saves wait for a store another program holds.
    void SetWaits(StoreWait lookUp, StoreWait save);

    // The level of a new trial: the editor's level text and the board the trial starts
    // from.
    void SetLevel(std::string_view levelText, const TrialBoard& start);
    // The keys the store is searched under; the first is the key a save uses.
    const std::vector<LevelKey>& Keys() const { return Keys_; }

    // The store's solutions for the level (Missing when there is no store).
    StoreLookUp LookUp() const;
    // The solutions found, each with the turn under which it solves the start board.
    std::vector<KnownEntry> Entries(const StoreLookUp& found) const;

    // The store row of a solution played in the trial; none when the level has no key.
    std::optional<SolutionRow> RowOf(std::string_view moves, int moveCount, int pushCount,
                                     std::time_t moment) const;
    // Saves the row into the store.
    StoreSave Save(const SolutionRow& row) const;

private:
    std::string Path_;
    StoreWait LookUpWait_{StoreLookUpWaitMs, {}};
    StoreWait SaveWait_{StoreSaveWaitMs, {}};
    std::vector<LevelKey> Keys_;
    std::optional<CanonicalLevel> Own_; // the canonical level of the editor's text
    TrialBoard Start_;
};

} // namespace lodrin
