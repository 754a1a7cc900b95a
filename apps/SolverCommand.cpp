/*
 * Parses the solver's command line and runs it: every level of the named files is read into a job,
 * solved on a pool of worker threads, and written to the output in file order with its solution or
 * a comment on its outcome. ReadLevels fills the LevelJob list. TSolverPool workers take jobs by a
 * shared index under one mutex and store each result and the live search figures there.
 * RunSolverCommand waits for the jobs one by one and shows progress between waits, so later levels
 * may already be solving while output order stays fixed. The exit code is 2 for an unreadable
 * file, 1 when any level is unsolved and 0 when all are solved.
 */
#include "apps/SolverCommand.h"

#include "platform/UiLanguage.h"

#include "Solver/SolverLevel.h"
#include "TrialUnit/SolutionReplay.h"
#include "board/LevelCollection.h"

#include "board/TranslatableText.h"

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

// Only the first fault is reported, so a later bad option cannot hide an earlier one.
void KeepFirstError(SolverCommandOptions& options, std::string error) {
    if (options.Error.empty()) {
        options.Error = std::move(error);
    }
}

template <typename Number> bool ReadNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12x" fails because ptr stops before end, and an empty
    // text fails with an error code.
    return ec == std::errc() && ptr == end;
}

// Reads the option at args[i] and its value; returns the index of the last argument used.
std::size_t ReadOption(const std::vector<std::string>& args, std::size_t i,
                       SolverCommandOptions& options) {
    const std::string& option = args[i];
    // An option that needs a value but comes last is not matched by its branch; "--time" at the
    // end of the line falls through to the unknown-option fault.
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
        // The value is stored even when rejected, but the recorded error makes the run stop before
        // solving.
        if (!ReadNumber(args[++i], seconds) || seconds < 0 || seconds > 1e9) {
            KeepFirstError(options, FillPlaceholders(SolverTimeFault, {args[i]}));
        }
        options.Seconds = seconds;
    } else if (option == "--memory" && hasValue) {
        std::size_t mb = 0;
        // The upper bound keeps MemoryMB * 1024 * 1024 within 2^50 bytes when it is turned into
        // bytes.
        if (!ReadNumber(args[++i], mb) || mb == 0 || mb > (std::size_t{1} << 30)) {
            KeepFirstError(options, FillPlaceholders(SolverMemoryFault, {args[i]}));
        }
        options.MemoryMB = mb;
    } else if (option == "--jobs" && hasValue) {
        int jobs = 0;
        if (!ReadNumber(args[++i], jobs) || jobs < 1 || jobs > 256) {
            KeepFirstError(options, FillPlaceholders(SolverJobsFault, {args[i]}));
        }
        options.Jobs = jobs;
    } else if (option == "--lang" && hasValue) {
        options.Language = UiLanguageFromName(args[++i]);
        if (!options.Language) {
            KeepFirstError(options, FillPlaceholders(SolverLangFault, {args[i]}));
        }
    } else if (!option.empty() && option[0] == '-' && option != "-") {
        KeepFirstError(options, FillPlaceholders(SolverArgumentFault, {option}));
    } else {
        options.Files.push_back(option);
    }
    // Returning the advanced index lets the caller's loop skip the value that was just consumed.
    return i;
}

// One level of the run and what became of it.
struct LevelJob {
    std::vector<std::string> Rows;
    // When set, this overrides whatever problem the solver's own level reader finds for these
    // rows.
    LevelProblem Fault = LevelProblem::None; // the file's level cannot go onto the board
    std::string Title;
    SolverResult Result;
    SolverProgress Live;
    bool Done = false;
};

const char* ProblemText(LevelProblem problem) {
    switch (problem) {
    case LevelProblem::NoKeeper:
        return LODRIN_TR_NOOP("Lodrin", "关卡中没有仓管员");
    case LevelProblem::SeveralKeepers:
        return LODRIN_TR_NOOP("Lodrin", "关卡中的仓管员不止一个");
    case LevelProblem::BoxGoalCount:
        return LODRIN_TR_NOOP("Lodrin", "仓管员所在区域内的箱子数与目标数不等");
    case LevelProblem::OpenBorder:
        return LODRIN_TR_NOOP("Lodrin", "关卡没有封闭：仓管员能走出地图");
    case LevelProblem::TooLarge:
        return LODRIN_TR_NOOP("Lodrin", "关卡大于 100 x 100 格");
    case LevelProblem::Unreadable:
        return LODRIN_TR_NOOP("Lodrin", "关卡中有一行无法读取");
    case LevelProblem::None:
        break;
    }
    return LODRIN_TR_NOOP("Lodrin", "关卡无法读取");
}

// The marked texts in the language the run speaks, filled with their figures.
class TRunTexts {
public:
    explicit TRunTexts(const TextTranslator& translate) : Translate_(translate) {}

    // The translator is held by reference, so it must outlive the texts object; RunSolverCommand
    // keeps both for the whole run.
    std::string operator()(const char* source) const { return Translated(Translate_, source); }
    std::string operator()(const char* source, std::initializer_list<std::string> values) const {
        return FillPlaceholders((*this)(source), values);
    }

private:
    const TextTranslator& Translate_;
};

// A number as printf's format writes it (the same in every language).
std::string Number(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The seconds, the positions stored and the memory of a search.
std::string Figures(const TRunTexts& texts, const SolverProgress& figures) {
    // The memory is shown in whole mebibytes, for example 3,000,000 bytes gives 2.86, which prints
    // as "3".
    return texts(LODRIN_TR_NOOP("Lodrin", "%1 秒，%2 个局面，%3 MB"),
                 {Number("%.2f", figures.Seconds), std::to_string(figures.Stored),
                  Number("%.0f", static_cast<double>(figures.MemoryBytes) / (1024.0 * 1024.0))});
}

// The comment of a level that was not solved, after its "; ".
std::string OutcomeComment(const TRunTexts& texts, const SolverResult& result) {
    switch (result.Outcome) {
    case SolverOutcome::Unsolvable:
        return texts(LODRIN_TR_NOOP("Lodrin", "无解：从开局能到达的局面已全部搜索（%1）"),
                     {Figures(texts, result.Figures)});
    case SolverOutcome::OutOfTime:
        return texts(LODRIN_TR_NOOP("Lodrin", "未解出：超时（%1）"),
                     {Figures(texts, result.Figures)});
    case SolverOutcome::OutOfMemory:
        return texts(LODRIN_TR_NOOP("Lodrin", "未解出：内存不足（%1）"),
                     {Figures(texts, result.Figures)});
    case SolverOutcome::Stopped:
        return texts(LODRIN_TR_NOOP("Lodrin", "未解出：已中止"));
    case SolverOutcome::InvalidLevel:
        // The level problem is translated first and then placed into the outer text.
        return texts(LODRIN_TR_NOOP("Lodrin", "未解出：%1"), {texts(ProblemText(result.Problem))});
    case SolverOutcome::TooLong:
        return texts(LODRIN_TR_NOOP("Lodrin", "未解出：找到的答案超过 200000 步"));
    case SolverOutcome::NotReplayed:
        return texts(LODRIN_TR_NOOP("Lodrin", "未解出：找到的答案重放不通过（求解器的错误）"));
    case SolverOutcome::Solved:
        break;
    }
    return {};
}

// Writes the level, its title and its solution; the comment lines start with "; ", so
// that whoever reads the output as a level file takes them as comments in any language.
void WriteLevel(std::ostream& out, const LevelJob& job, bool stats, const TRunTexts& texts) {
    for (const std::string& row : job.Rows) {
        out << row << '\n';
    }
    // Unsolved levels still get their rows and title, so the output stays a complete level file.
    out << "Title: " << job.Title << '\n';
    if (job.Result.Outcome == SolverOutcome::Solved) {
        out << "Solution: " << job.Result.Lurd << '\n';
        if (stats) {
            out << "; "
                << texts(LODRIN_TR_NOOP("Lodrin", "已解出：%1 步，%2 推（%3）"),
                         {std::to_string(job.Result.Moves), std::to_string(job.Result.Pushes),
                          Figures(texts, job.Result.Figures)})
                << '\n';
        }
    } else {
        out << "; " << OutcomeComment(texts, job.Result) << '\n';
    }
    // Flushing after each level lets a reader see results as each one finishes instead of at the
    // end.
    out << '\n' << std::flush;
}

// Reads every level of the files; false with a message on err when one cannot be read.
bool ReadLevels(const std::vector<std::string>& files, std::vector<LevelJob>& jobs,
                std::ostream& err, const TRunTexts& texts) {
    for (const std::string& file : files) {
        LevelFileRead read = ReadLevelFile(file);
        if (read.Error != LevelFileError::None) {
            // Any read error other than too large or no level is reported as unreadable.
            const char* why =
                read.Error == LevelFileError::TooLarge ? LODRIN_TR_NOOP("Lodrin", "文件太大")
                : read.Error == LevelFileError::NoLevel ? LODRIN_TR_NOOP("Lodrin", "文件中没有关卡")
                                                        : LODRIN_TR_NOOP("Lodrin", "文件无法读取");
            err << "LodrinSolver: " << file << ": " << texts(why) << '\n';
            // One bad file stops the whole run before any solving starts.
            return false;
        }
        for (std::size_t i = 0; i < read.Collection.Levels.size(); ++i) {
            const CollectionLevel& level = read.Collection.Levels[i];
            TMapNode node;
            LevelJob job;
            // A level that cannot be read still becomes a job with no rows, so it keeps its place
            // and is reported with its fault.
            if (ReadCollectionLevel(read.Collection, i, node)) {
                job.Rows = std::move(node.Rows);
            } else {
                job.Fault = level.Fault == LevelFault::TooLarge ? LevelProblem::TooLarge
                                                                : LevelProblem::Unreadable;
            }
            const std::string& title = node.Title.empty() ? level.Title : node.Title;
            // The fallback number counts from 1 within its own file, so an untitled third level of
            // the second file becomes "Level 3".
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
        // The predicate makes the wait return at once for a finished job and ignore wake-ups
        // caused by other jobs finishing.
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
                // Each index is taken exactly once across all workers because the increment
                // happens under the mutex.
                i = Next_++;
            }
            SolverResult result;
            // Once stop is set, the remaining jobs are not solved and keep a default-constructed
            // result.
            if (!Stop_.load()) {
                const auto progress = [this, i](const SolverProgress& figures) {
                    // Live figures are written under the same mutex WaitFor reads them with.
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
            // One notification serves every finish; the waiter checks only the job it is waiting
            // for.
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

// Rewrites the terminal's line with the level being solved and its figures so far.
void ShowProgress(std::ostream& err, std::size_t i, std::size_t count, const SolverProgress& live,
                  const TRunTexts& texts) {
    // The carriage return and the erase-to-end-of-line sequence rewrite one terminal line, so a
    // shorter line leaves no stray characters from the last one.
    err << '\r'
        << texts(LODRIN_TR_NOOP("Lodrin", "第 %1 关（共 %2 关）：%3 个局面，%4 秒"),
                 {std::to_string(i + 1), std::to_string(count), std::to_string(live.Stored),
                  Number("%.1f", live.Seconds)})
        << "\033[K" << std::flush;
}

} // namespace

SolverCommandOptions ParseSolverCommand(const std::vector<std::string>& args) {
    SolverCommandOptions options;
    // ReadOption may advance i past an option's value, and the loop's increment then moves to the
    // next argument.
    for (std::size_t i = 0; i < args.size(); ++i) {
        i = ReadOption(args, i, options);
    }
    if (options.Error.empty() && options.Files.empty()) {
        options.Error = SolverNoFileFault;
    }
    return options;
}

int RunSolverCommand(const SolverCommandOptions& options, SolverCommandStreams streams,
                     const std::atomic<bool>& stop) {
    const auto start = std::chrono::steady_clock::now();
    const TRunTexts texts(streams.Translate);
    std::vector<LevelJob> jobs;
    if (!ReadLevels(options.Files, jobs, streams.Err, texts)) {
        return 2;
    }
    SolverOptions solver;
    solver.TimeLimitSeconds = options.Seconds;
    solver.Optimal = options.Optimal;
    const auto threads = static_cast<std::size_t>(std::max(1, options.Jobs));
    solver.MemoryLimitBytes =
        options.MemoryMB != 0 ? options.MemoryMB * 1024 * 1024 : DefaultSolverMemory() / threads;
    TSolverPool pool(jobs, solver, stop);
    // At most one worker per level is started, and at least one, so a run with no levels still
    // starts a worker that ends at once.
    pool.Start(static_cast<int>(std::min(threads, std::max<std::size_t>(jobs.size(), 1))));
    std::size_t solved = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SolverProgress live;
        // The main thread polls every 250 ms, refreshing the progress line each time the job is
        // still running.
        while (!pool.WaitFor(i, std::chrono::milliseconds(250), live)) {
            if (streams.ShowProgress) {
                ShowProgress(streams.Err, i, jobs.size(), live, texts);
            }
        }
        // The bool adds 1 for a solved level and 0 otherwise.
        solved += jobs[i].Result.Outcome == SolverOutcome::Solved;
        WriteLevel(streams.Out, jobs[i], options.Stats, texts);
    }
    // Every job is done by this point, so joining only waits for the workers to notice that no
    // jobs are left.
    pool.Join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string summary =
        texts(LODRIN_TR_NOOP("Lodrin", "共 %3 关，解出 %1 关，未解出 %2 关，用时 %4 秒"),
              {std::to_string(solved), std::to_string(jobs.size() - solved),
               std::to_string(jobs.size()), Number("%.1f", seconds)});
    if (streams.ShowProgress) {
        // The last progress line is erased so the summary does not share a line with it.
        streams.Err << "\r\033[K";
    }
    streams.Err << summary << '\n' << std::flush;
    return solved == jobs.size() ? 0 : 1;
}

} // namespace lodrin
