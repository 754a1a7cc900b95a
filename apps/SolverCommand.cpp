#include "apps/SolverCommand.h"

#include "platform/UiLanguage.h"

#include "Solver/SolverLevel.h"
#include "TrialUnit/SolutionReplay.h"
#include "board/LevelCollection.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <thread>

namespace lodrin {

namespace {

void KeepFirstError(SolverCommandOptions& options, std::string error) {
    if (options.Error.empty()) {
        options.Error = std::move(error);
    }
}

template <typename Number> bool ReadNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Reads the option at args[i] and its value; returns the index of the last argument used.
std::size_t ReadOption(const std::vector<std::string>& args, std::size_t i,
                       SolverCommandOptions& options) {
    const std::string& option = args[i];
    const bool hasValue = i + 1 < args.size();
    if (option == "-h" || option == "--help") {
        options.ShowHelp = true;
    } else if (option == "-v" || option == "--version") {
        options.ShowVersion = true;
    } else if (option == "--optimal") {
        options.Optimal = true;
    } else if (option == "--stats") {
        options.Stats = true;
    } else if (option == "--time" && hasValue) {
        double seconds = 0;
        if (!ReadNumber(args[++i], seconds) || seconds < 0 || seconds > 1e9) {
            KeepFirstError(options, "--time takes a number of seconds: " + args[i]);
        }
        options.Seconds = seconds;
    } else if (option == "--memory" && hasValue) {
        std::size_t mb = 0;
        if (!ReadNumber(args[++i], mb) || mb == 0 || mb > (std::size_t{1} << 30)) {
            KeepFirstError(options, "--memory takes a number of megabytes: " + args[i]);
        }
        options.MemoryMB = mb;
    } else if (option == "--jobs" && hasValue) {
        int jobs = 0;
        if (!ReadNumber(args[++i], jobs) || jobs < 1 || jobs > 256) {
            KeepFirstError(options, "--jobs takes a number from 1 to 256: " + args[i]);
        }
        options.Jobs = jobs;
    } else if (option == "--lang" && hasValue) {
        // The solver's texts are English in either language; the option is taken so that
        // the three programs share it, and checked all the same.
        if (!UiLanguageFromName(args[++i])) {
            KeepFirstError(options, "--lang takes zh or en: " + args[i]);
        }
    } else if (!option.empty() && option[0] == '-' && option != "-") {
        KeepFirstError(options, "unknown or incomplete argument: " + option);
    } else {
        options.Files.push_back(option);
    }
    return i;
}

// One level of the run and what became of it.
struct LevelJob {
    std::vector<std::string> Rows;
    LevelProblem Fault = LevelProblem::None; // the file's level cannot go onto the board
    std::string Title;
    SolverResult Result;
    SolverProgress Live;
    bool Done = false;
};

std::string ProblemText(LevelProblem problem) {
    switch (problem) {
    case LevelProblem::NoKeeper:
        return "the level has no keeper";
    case LevelProblem::SeveralKeepers:
        return "the level has more than one keeper";
    case LevelProblem::BoxGoalCount:
        return "the keeper's area holds different numbers of boxes and goals";
    case LevelProblem::OpenBorder:
        return "the level is not closed: the keeper can walk off the board";
    case LevelProblem::TooLarge:
        return "the level is larger than 100 x 100 squares";
    case LevelProblem::Unreadable:
        return "a row of the level cannot be read";
    case LevelProblem::None:
        break;
    }
    return "the level cannot be read";
}

std::string Figures(const SolverProgress& figures) {
    char text[128];
    std::snprintf(text, sizeof text, "%.2f s, %llu positions, %.0f MB", figures.Seconds,
                  static_cast<unsigned long long>(figures.Stored),
                  static_cast<double>(figures.MemoryBytes) / (1024.0 * 1024.0));
    return text;
}

// The comment line of a level that was not solved.
std::string OutcomeLine(const SolverResult& result) {
    switch (result.Outcome) {
    case SolverOutcome::Unsolvable:
        return "; Unsolvable: every position reachable from the start was searched (" +
               Figures(result.Figures) + ")";
    case SolverOutcome::OutOfTime:
        return "; Not solved: out of time (" + Figures(result.Figures) + ")";
    case SolverOutcome::OutOfMemory:
        return "; Not solved: out of memory (" + Figures(result.Figures) + ")";
    case SolverOutcome::Stopped:
        return "; Not solved: stopped";
    case SolverOutcome::InvalidLevel:
        return "; Not solved: " + ProblemText(result.Problem);
    case SolverOutcome::TooLong:
        return "; Not solved: the solution found has more than 200000 moves";
    case SolverOutcome::NotReplayed:
        return "; Not solved: the solution found did not replay (a fault of the solver)";
    case SolverOutcome::Solved:
        break;
    }
    return {};
}

void WriteLevel(std::ostream& out, const LevelJob& job, bool stats) {
    for (const std::string& row : job.Rows) {
        out << row << '\n';
    }
    out << "Title: " << job.Title << '\n';
    if (job.Result.Outcome == SolverOutcome::Solved) {
        out << "Solution: " << job.Result.Lurd << '\n';
        if (stats) {
            out << "; Solved: " << job.Result.Moves << " moves, " << job.Result.Pushes
                << " pushes (" << Figures(job.Result.Figures) << ")\n";
        }
    } else {
        out << OutcomeLine(job.Result) << '\n';
    }
    out << '\n' << std::flush;
}

// Reads every level of the files; false with a message on err when one cannot be read.
bool ReadLevels(const std::vector<std::string>& files, std::vector<LevelJob>& jobs,
                std::ostream& err) {
    for (const std::string& file : files) {
        LevelFileRead read = ReadLevelFile(file);
        if (read.Error != LevelFileError::None) {
            const char* why = read.Error == LevelFileError::TooLarge  ? "the file is too large"
                              : read.Error == LevelFileError::NoLevel ? "it holds no level"
                                                                      : "it cannot be read";
            err << "LodrinSolver: " << file << ": " << why << '\n';
            return false;
        }
        for (std::size_t i = 0; i < read.Collection.Levels.size(); ++i) {
            const CollectionLevel& level = read.Collection.Levels[i];
            TMapNode node;
            LevelJob job;
            if (ReadCollectionLevel(read.Collection, i, node)) {
                job.Rows = std::move(node.Rows);
            } else {
                job.Fault = level.Fault == LevelFault::TooLarge ? LevelProblem::TooLarge
                                                                : LevelProblem::Unreadable;
            }
            const std::string& title = node.Title.empty() ? level.Title : node.Title;
            job.Title = title.empty() ? "Level " + std::to_string(i + 1) : title;
            jobs.push_back(std::move(job));
        }
    }
    return true;
}

// Solves the jobs on `threads` workers; the caller waits for each in turn.
class TSolverPool {
public:
    TSolverPool(std::vector<LevelJob>& jobs, SolverOptions options, const std::atomic<bool>& stop)
        : Jobs_(jobs), Options_(options), Stop_(stop) {}

    void Start(int threads) {
        for (int t = 0; t < threads; ++t) {
            Workers_.emplace_back([this] { Work(); });
        }
    }
    void Join() {
        for (std::thread& worker : Workers_) {
            worker.join();
        }
    }
    // Waits up to `wait` for job i; returns whether it is done, and its live figures.
    bool WaitFor(std::size_t i, std::chrono::milliseconds wait, SolverProgress& live) {
        std::unique_lock lock(Mutex_);
        Changed_.wait_for(lock, wait, [&] { return Jobs_[i].Done; });
        live = Jobs_[i].Live;
        return Jobs_[i].Done;
    }

private:
    void Work() {
        for (;;) {
            std::size_t i = 0;
            {
                std::lock_guard lock(Mutex_);
                if (Next_ >= Jobs_.size()) {
                    return;
                }
                i = Next_++;
            }
            SolverResult result;
            if (!Stop_.load()) {
                const auto progress = [this, i](const SolverProgress& figures) {
                    std::lock_guard lock(Mutex_);
                    Jobs_[i].Live = figures;
                };
                SolverLevelRead read = ReadSolverLevel(Jobs_[i].Rows);
                if (Jobs_[i].Fault != LevelProblem::None) {
                    read.Problem = Jobs_[i].Fault;
                }
                result = SolveAndReplay(read, Options_, &Stop_, progress);
            }
            std::lock_guard lock(Mutex_);
            Jobs_[i].Result = std::move(result);
            Jobs_[i].Done = true;
            Changed_.notify_all();
        }
    }

    std::vector<LevelJob>& Jobs_;
    SolverOptions Options_;
    const std::atomic<bool>& Stop_;
    std::mutex Mutex_;
    std::condition_variable Changed_;
    std::size_t Next_ = 0;
    std::vector<std::thread> Workers_;
};

void ShowProgress(std::ostream& err, std::size_t i, std::size_t count, const SolverProgress& live) {
    char text[160];
    std::snprintf(text, sizeof text, "\rLevel %zu of %zu: %llu positions, %.1f s\033[K", i + 1,
                  count, static_cast<unsigned long long>(live.Stored), live.Seconds);
    err << text << std::flush;
}

} // namespace

SolverCommandOptions ParseSolverCommand(const std::vector<std::string>& args) {
    SolverCommandOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        i = ReadOption(args, i, options);
    }
    if (options.Error.empty() && options.Files.empty()) {
        options.Error = "no level file given";
    }
    return options;
}

int RunSolverCommand(const SolverCommandOptions& options, SolverCommandStreams streams,
                     const std::atomic<bool>& stop) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<LevelJob> jobs;
    if (!ReadLevels(options.Files, jobs, streams.Err)) {
        return 2;
    }
    SolverOptions solver;
    solver.TimeLimitSeconds = options.Seconds;
    solver.Optimal = options.Optimal;
    const auto threads = static_cast<std::size_t>(std::max(1, options.Jobs));
    solver.MemoryLimitBytes =
        options.MemoryMB != 0 ? options.MemoryMB * 1024 * 1024 : DefaultSolverMemory() / threads;
    TSolverPool pool(jobs, solver, stop);
    pool.Start(static_cast<int>(std::min(threads, std::max<std::size_t>(jobs.size(), 1))));
    std::size_t solved = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SolverProgress live;
        while (!pool.WaitFor(i, std::chrono::milliseconds(250), live)) {
            if (streams.ShowProgress) {
                ShowProgress(streams.Err, i, jobs.size(), live);
            }
        }
        solved += jobs[i].Result.Outcome == SolverOutcome::Solved;
        WriteLevel(streams.Out, jobs[i], options.Stats);
    }
    pool.Join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char summary[160];
    std::snprintf(summary, sizeof summary, "%zu solved, %zu unsolved of %zu in %.1f s", solved,
                  jobs.size() - solved, jobs.size(), seconds);
    if (streams.ShowProgress) {
        streams.Err << "\r\033[K";
    }
    streams.Err << summary << '\n' << std::flush;
    return solved == jobs.size() ? 0 : 1;
}

} // namespace lodrin
