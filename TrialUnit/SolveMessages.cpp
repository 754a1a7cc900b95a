#include "TrialUnit/SolveMessages.h"

#include "board/Lurd.h"
#include "board/TranslatableText.h"

namespace lodrin {
namespace {

std::string Seconds(const SolverProgress& figures) {
    return std::to_string(static_cast<long long>(figures.Seconds));
}

std::string Searched(const SolverProgress& figures) {
    return std::to_string(figures.Explored);
}

std::string ProblemText(LevelProblem problem) {
    switch (problem) {
    case LevelProblem::NoKeeper:
        return LODRIN_TR_NOOP("Lodrin", "没有仓管员，无法求解");
    case LevelProblem::SeveralKeepers:
        return LODRIN_TR_NOOP("Lodrin", "仓管员数不正确，无法求解");
    case LevelProblem::BoxGoalCount:
        return LODRIN_TR_NOOP("Lodrin", "箱子数与目标数不等，无法求解");
    case LevelProblem::OpenBorder:
        return LODRIN_TR_NOOP("Lodrin", "尚未封闭的地图，无法求解");
    case LevelProblem::TooLarge:
        return LODRIN_TR_NOOP("Lodrin", "关卡太大，无法求解");
    case LevelProblem::Unreadable:
    case LevelProblem::None:
        break;
    }
    return LODRIN_TR_NOOP("Lodrin", "关卡无法读取，无法求解");
}

} // namespace

std::string SolveProgressText(const SolverProgress& figures) {
    return FillPlaceholders(SolveProgressTemplate, {Searched(figures), Seconds(figures)});
}

std::string SolveOutcomeText(const SolverResult& result) {
    const SolverProgress& figures = result.Figures;
    switch (result.Outcome) {
    case SolverOutcome::Solved:
        return FillPlaceholders(SolvedByTheSolver,
                                {std::to_string(result.Moves), std::to_string(result.Pushes)});
    case SolverOutcome::Unsolvable:
        return std::string(UnsolvableMessage);
    case SolverOutcome::OutOfTime:
        return FillPlaceholders(SolveOutOfTime, {Searched(figures), Seconds(figures)});
    case SolverOutcome::OutOfMemory:
        return FillPlaceholders(SolveOutOfMemory,
                                {Searched(figures),
                                 std::to_string(figures.MemoryBytes / (1024 * 1024)),
                                 Seconds(figures)});
    case SolverOutcome::InvalidLevel:
        return ProblemText(result.Problem);
    case SolverOutcome::TooLong:
        return FillPlaceholders(SolutionTooLong,
                                {std::to_string(result.Moves), std::to_string(MaxLurdLength)});
    case SolverOutcome::NotReplayed:
        return LODRIN_TR_NOOP("Lodrin", "求解出错：答案未能通过验证");
    case SolverOutcome::Stopped:
        break;
    }
    return std::string(SolveStoppedMessage);
}

} // namespace lodrin
