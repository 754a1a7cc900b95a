#pragma once

#include "Solver/SolverTypes.h"
#include "board/TranslatableText.h"

#include <string>
#include <string_view>

namespace lodrin {

inline constexpr std::string_view SolvingMessage = LODRIN_TR_NOOP("Lodrin", "求解中…");
inline constexpr std::string_view SolveStoppedMessage = LODRIN_TR_NOOP("Lodrin", "求解已停止");
inline constexpr std::string_view UnsolvableMessage = LODRIN_TR_NOOP("Lodrin", "此局面无解");
inline constexpr std::string_view SolveForwardOnlyMessage =
    LODRIN_TR_NOOP("Lodrin", "求解只用于正推");
inline constexpr std::string_view SolveFailedMessage =
    LODRIN_TR_NOOP("Lodrin", "求解出错，未能完成");

// The texts with figures: %1 positions searched, %2 seconds; or %1 moves, %2 pushes;
// or the memory used in MB as %2 and the seconds as %3; or the moves and the limit.
inline constexpr const char* SolveProgressTemplate =
    LODRIN_TR_NOOP("Lodrin", "求解中… 已搜索 %1 个局面，%2 秒");
inline constexpr const char* SolvedByTheSolver = LODRIN_TR_NOOP("Lodrin", "找到答案：%1 步，%2 推");
inline constexpr const char* SolveOutOfTime =
    LODRIN_TR_NOOP("Lodrin", "求解超时：已搜索 %1 个局面，用时 %2 秒");
inline constexpr const char* SolveOutOfMemory =
    LODRIN_TR_NOOP("Lodrin", "内存不足：已搜索 %1 个局面，用去 %2 MB 内存，用时 %3 秒");
inline constexpr const char* SolutionTooLong =
    LODRIN_TR_NOOP("Lodrin", "找到答案，但有 %1 步，超过 %2 步的上限");

// What the message area says while a solve runs: the positions searched so far and
// the seconds.
std::string SolveProgressText(const SolverProgress& figures);

// What the message area says when a solve has ended: the solution's moves and
// pushes, that the position cannot be solved, which limit ended the search with
// its figures, or why the position could not be solved.
std::string SolveOutcomeText(const SolverResult& result);

} // namespace lodrin
