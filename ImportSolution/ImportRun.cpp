#include "ImportSolution/ImportRun.h"

#include "ImportSolution/ImportMessages.h"
#include "ImportSolution/SolutionStoreFile.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace lodrin {
namespace {

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::min<std::int64_t>(value, INT_MAX));
}

ImportOutcome Failed(std::string reason, ImportCounters counters = {},
                     std::string_view text = ImportFailedText, std::string_view detail = {}) {
    return {std::string(text), false, counters, std::move(reason), std::string(detail)};
}

// The outcome of a run that an exception ended, with its reason.
ImportOutcome FailedBy(const ImportCounters& counters) {
    try {
        throw;
    } catch (const TSourceError& error) {
        return Failed(error.what(), counters, error.Message(), error.Detail());
    } catch (const std::exception& error) {
        return Failed(error.what(), counters);
    } catch (...) {
        return Failed("an unknown error", counters);
    }
}

// Hands the run's final text to the window and returns the outcome.
ImportOutcome Finished(ImportOutcome outcome, const ImportReports& reports) {
    if (reports.Finish) {
        reports.Finish(WithReason(OutcomeText(outcome), outcome.Reason));
    }
    return outcome;
}

// The loop over the source rows; throws on any read or write error.
ImportOutcome ImportRows(SQLite::Database& db, TSolutionSource& source,
                         const std::atomic<bool>& StopRequested, const ImportReports& reports,
                         ImportCounters& counters) {
    if (!source.Open(StopRequested)) {
        SourceNotice nothing = source.NothingToImport();
        return {std::move(nothing.Text), false, counters, {}, std::move(nothing.Detail)};
    }
    TSolutionStore store(db);
    const bool old = source.Kind() == ImportSource::Old;
    if (reports.SetMaximum) {
        reports.SetMaximum(ClampToInt(static_cast<std::int64_t>(source.RowCount())));
    }
    SolutionRow row;
    std::int64_t position = 0;
    while (!StopRequested.load(std::memory_order_relaxed) && !source.AtEnd()) {
        if (reports.SetPosition) {
            reports.SetPosition(ClampToInt(++position));
        }
        const SourceRow read = source.Next(row);
        ++counters.Processed;
        if (read == SourceRow::Invalid) {
            continue;
        }
        if (old ? store.IsOldDuplicate(row.Key()) : store.IsMobileDuplicate(row.Key())) {
            ++counters.Duplicates;
            continue;
        }
        old ? store.InsertOld(row) : store.InsertMobile(row);
        ++counters.Imported;
    }
    return {ReportText(counters), true, counters, {}, {}};
}

} // namespace

std::string ReportText(const ImportCounters& counters) {
    return FillPlaceholders(ProcessedLine, {std::to_string(counters.Processed)}) + "\n" +
           FillPlaceholders(ImportedLine, {std::to_string(counters.Imported)}) + "\n" +
           FillPlaceholders(DuplicatesLine, {std::to_string(counters.Duplicates)}) + "\n" +
           FillPlaceholders(InvalidLine, {std::to_string(counters.Invalid())});
}

std::string OutcomeText(const ImportOutcome& outcome) {
    if (outcome.IsReport) {
        return outcome.Text;
    }
    std::string text = outcome.Text;
    if (!outcome.Detail.empty()) {
        text += "\n" + outcome.Detail;
    }
    if (outcome.Counters.Processed > 0) {
        text += "\n" + ReportText(outcome.Counters);
    }
    return text;
}

std::string WithReason(std::string_view text, std::string_view reason) {
    std::string shown(text);
    if (!reason.empty()) {
        shown += "\n" + FillPlaceholders(ReasonLineText, {std::string(reason)});
    }
    return shown;
}

ImportOutcome RunImport(SQLite::Database& store, TSolutionSource& source,
                        const std::atomic<bool>& StopRequested, const ImportReports& reports) {
    // The run writes from its first row on: it takes the store for writing at once, so
    // that a save of the editor's at that moment makes it wait rather than fail.
    try {
        store.exec("BEGIN IMMEDIATE TRANSACTION");
    } catch (...) {
        return Finished(FailedBy({}), reports);
    }
    ImportCounters counters;
    ImportOutcome outcome;
    try {
        outcome = ImportRows(store, source, StopRequested, reports, counters);
    } catch (...) {
        outcome = FailedBy(counters);
    }
    source.Close();
    // Whatever ended the run, the rows inserted so far are kept.
    try {
        store.exec("COMMIT");
    } catch (...) {
        outcome = FailedBy(counters);
    }
    return Finished(std::move(outcome), reports);
}

ImportOutcome RunImportAt(const std::string& storePath, TSolutionSource& source,
                          const std::atomic<bool>& StopRequested, const ImportReports& reports) {
    std::unique_ptr<SQLite::Database> db;
    try {
        db = std::make_unique<SQLite::Database>(storePath, SQLite::OPEN_READWRITE);
        SetStoreWait(*db, ImportStoreWait);
    } catch (...) {
        return Finished(FailedBy({}), reports);
    }
    return RunImport(*db, source, StopRequested, reports);
}

} // namespace lodrin
