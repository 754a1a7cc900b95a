#include "TrialUnit/KnownSolutions.h"

#include "ImportSolution/CRC_32.h"
#include "ImportSolution/SolutionDate.h"
#include "TrialUnit/SolutionReplay.h"
#include "board/LevelText.h"
#include "board/Lurd.h"
#include "board/TranslatableText.h"
#include "board/Turn.h"
#include "board/XsbRows.h"

#include <algorithm>

namespace lodrin {

std::string KnownCountText(std::size_t count) {
    return FillPlaceholders(KnownCountTemplate, {std::to_string(count)});
}

std::string SolvedText(int moves, int pushes) {
    return FillPlaceholders(SolvedTemplate, {std::to_string(moves), std::to_string(pushes)});
}

std::string_view KnownLookUpMessage(StoreStatus status) {
    switch (status) {
    case StoreStatus::Ok:
    case StoreStatus::Missing:
    case StoreStatus::Duplicate:
        return {};
    case StoreStatus::Busy:
        return LODRIN_TR_NOOP("Lodrin", "答案库 Lodrin.db 正被其他程序占用，未能查找已存答案");
    case StoreStatus::Damaged:
        return LODRIN_TR_NOOP("Lodrin", "答案库 Lodrin.db 已损坏，未能查找已存答案");
    case StoreStatus::ReadOnly:
    case StoreStatus::Full:
    case StoreStatus::Failed:
        break;
    }
    return LODRIN_TR_NOOP("Lodrin", "答案库 Lodrin.db 读取失败，未能查找已存答案");
}

std::string_view KnownSaveMessage(StoreStatus status) {
    switch (status) {
    case StoreStatus::Ok:
        return KnownSavedMessage;
    case StoreStatus::Duplicate:
        return KnownDuplicateMessage;
    case StoreStatus::Missing:
        return NoStoreMessage;
    case StoreStatus::Busy:
        return LODRIN_TR_NOOP("Lodrin",
                              "答案库 Lodrin.db 正被其他程序占用，答案未存入，请稍后再存");
    case StoreStatus::Damaged:
        return LODRIN_TR_NOOP("Lodrin", "答案库 Lodrin.db 已损坏，答案未存入");
    case StoreStatus::ReadOnly:
        return LODRIN_TR_NOOP("Lodrin", "答案库 Lodrin.db 不能写入（只读），答案未存入");
    case StoreStatus::Full:
        return LODRIN_TR_NOOP("Lodrin", "磁盘已满，答案未存入 Lodrin.db");
    case StoreStatus::Failed:
        break;
    }
    return LODRIN_TR_NOOP("Lodrin", "答案未能存入 Lodrin.db");
}

std::vector<std::string> LevelRowsOf(std::string_view levelText) {
    std::vector<std::string> rows;
    for (std::string& line : SplitTextLines(levelText)) {
        if (IsBoardRow(line)) {
            rows.push_back(std::move(line));
        } else if (!rows.empty()) {
            break;
        }
    }
    return rows;
}

namespace {

std::string Joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row;
        text.push_back('\n');
    }
    return text;
}

} // namespace

std::vector<std::string> LevelTextVariants(const std::vector<std::string>& rows) {
    std::vector<std::string> spaced = rows;
    for (std::string& row : spaced) {
        std::replace(row.begin(), row.end(), '-', ' ');
    }
    std::vector<std::string> trimmed = spaced;
    for (std::string& row : trimmed) {
        row.erase(row.find_last_not_of(' ') + 1);
    }
    std::vector<std::string> texts;
    for (const std::string& text : {Joined(rows), Joined(spaced), Joined(trimmed)}) {
        if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
            texts.push_back(text);
        }
    }
    return texts;
}

int SolvingTurn(const TrialBoard& board, std::string_view moves) {
    if (moves.empty() || moves.size() > MaxLurdLength ||
        !std::all_of(moves.begin(), moves.end(), IsLurdChar)) {
        return -1;
    }
    for (int turn = 0; turn < TurnCount; ++turn) {
        if (SolutionReplays(board, TurnLurd(turn, moves))) {
            return turn;
        }
    }
    return -1;
}

void TKnownSolutions::SetWaits(StoreWait lookUp, StoreWait save) {
    LookUpWait_ = std::move(lookUp);
    SaveWait_ = std::move(save);
}

void TKnownSolutions::SetLevel(std::string_view levelText, const TrialBoard& start) {
    Start_ = start;
    Keys_.clear();
    Own_.reset();
    const std::vector<std::string> rows = LevelRowsOf(levelText);
    if (rows.empty()) {
        return;
    }
    const std::vector<std::string> texts = LevelTextVariants(rows);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const CanonicalLevel level = CanonicalizeLevel(texts[i]);
        if (!level.Ok) {
            continue;
        }
        if (i == 0) {
            Own_ = level; // the editor's own text: the key a save files under
        }
        const LevelKey key{level.XsbCrc32, level.Goals};
        if (std::find(Keys_.begin(), Keys_.end(), key) == Keys_.end()) {
            Keys_.push_back(key);
        }
    }
}

StoreLookUp TKnownSolutions::LookUp() const {
    if (Path_.empty() || Keys_.empty()) {
        return {StoreStatus::Missing, {}, {}};
    }
    return FindSolutionsAt(Path_, Keys_, LookUpWait_);
}

std::vector<KnownEntry> TKnownSolutions::Entries(const StoreLookUp& found) const {
    std::vector<KnownEntry> entries;
    entries.reserve(found.Solutions.size());
    for (const StoredSolution& stored : found.Solutions) {
        entries.push_back({stored.Moves, stored.Pushs, stored.DateTime,
                           SolvingTurn(Start_, stored.SolText), stored.SolText});
    }
    return entries;
}

std::optional<SolutionRow> TKnownSolutions::RowOf(std::string_view moves, int moveCount,
                                                  int pushCount, std::time_t moment) const {
    if (!Own_) {
        return std::nullopt;
    }
    SolutionRow row;
    row.XsbCrc32 = Own_->XsbCrc32;
    row.TurnNum = Own_->TurnNum;
    row.Goals = Own_->Goals;
    row.SolCrc32 = Crc32(moves);
    row.Moves = moveCount;
    row.Pushs = pushCount;
    row.SolText = std::string(moves);
    row.XsbText = Own_->XsbText;
    row.DateTime = SolutionDateText(moment);
    return row;
}

StoreSave TKnownSolutions::Save(const SolutionRow& row) const {
    if (Path_.empty()) {
        return {StoreStatus::Missing, {}};
    }
    return SaveSolutionAt(Path_, row, SaveWait_);
}

} // namespace lodrin
