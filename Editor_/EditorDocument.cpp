/*
 * Holds the editor's board and carries out the edits made on it: mouse strokes, shifts, clears,
 * paste, opening and saving levels, normalization and taking over a recognized level. Undo and
 * redo keep whole-board snapshot texts. An edit pushes the current board through PushSnapshot
 * before it changes anything, and Undo and Redo move entries between the two stacks, restoring
 * through the same text reader. MarkModified clears the Saved flag on edits, while opening a
 * level, Copy and a successful Save set it. Recount refreshes the box and goal counters and the
 * recognition mirror, and runs at the end of MouseUp, Undo, Redo, Clear and TakeOverRecognition.
 */
#include "Editor_/EditorDocument.h"

#include "Editor_/EditRules.h"
#include "Recog_/RecogState.h"
#include "board/LevelFile.h"
#include "board/LevelText.h"
#include "board/TranslatableText.h"
#include "board/XsbRows.h"

#include <algorithm>
#include <exception>
#include <filesystem>

namespace lodrin {
namespace {

// Asked before a level read from the clipboard or a file replaces the board.
constexpr std::string_view OverwriteQuestion =
    LODRIN_TR_NOOP("Lodrin", "当前绘制的内容将被覆盖，确定吗？");

// Every tool but SelectTool snapshots the board on a left press, so a BoxPlacement press can be
// undone even though it does not mark the document modified.
bool DrawsWithUndo(EditTool tool) {
    return tool != EditTool::SelectTool;
}

// Only the five drawing tools mark the document modified; BoxPlacement and SelectTool presses
// leave Saved as it was.
bool MarksModified(EditTool tool) {
    return tool == EditTool::WallTool || tool == EditTool::BoxTool || tool == EditTool::GoalTool ||
           tool == EditTool::FloorTool || tool == EditTool::PlayerTool;
}

// Right-button erasing is off in select mode and in box-placement mode.
bool Erases(EditTool tool) {
    return tool != EditTool::SelectTool && tool != EditTool::BoxPlacement;
}

} // namespace

std::string_view ShiftQuestion(ShiftDirection direction) {
    switch (direction) {
    case ShiftDirection::Right:
        return LODRIN_TR_NOOP("Lodrin", "最右列上的元素会丢失，确定吗？");
    case ShiftDirection::Left:
        return LODRIN_TR_NOOP("Lodrin", "最左列上的元素会丢失，确定吗？");
    case ShiftDirection::Down:
        return LODRIN_TR_NOOP("Lodrin", "最底行上的元素会丢失，确定吗？");
    case ShiftDirection::Up:
        return LODRIN_TR_NOOP("Lodrin", "最顶行上的元素会丢失，确定吗？");
    }
    return {};
}

// Writing a code without a keeper over the keeper's cell forgets the recorded position, so
// PlayerPos does not keep pointing at a cell that lost the keeper.
void TEditorDocument::Write(int row, int col, std::int32_t code) {
    if (HasKeeper(board.At(row, col)) && !HasKeeper(code)) {
        PlayerPos = {};
    }
    board.Set(row, col, code);
}

void TEditorDocument::ApplyClick(int row, int col) {
    const std::int32_t old = board.At(row, col);
    const std::int32_t code = ClickRule(Tool, old);
    // Other tools write the ClickRule result through Write. Only the keeper tool has to remove the
    // keeper it replaces.
    if (Tool != EditTool::PlayerTool) {
        Write(row, col, code);
        return;
    }
    // Placing the keeper on a cell that had none removes the old one. PlayerPos is stored from 1,
    // so a keeper recorded at column 3, row 5 is looked up at row 4, column 2 and turned back into
    // Floor or Goal. If the clicked cell already held the keeper, no other cell is touched.
    if (!HasKeeper(old) && !PlayerPos.IsNone()) {
        const int pr = PlayerPos.Row - 1;
        const int pc = PlayerPos.Col - 1;
        if (Board::Contains(pr, pc)) {
            const std::int32_t there = board.At(pr, pc);
            if (there == Player) {
                board.Set(pr, pc, Floor);
            } else if (there == PlayerOnGoal) {
                board.Set(pr, pc, Goal);
            }
        }
    }
    board.Set(row, col, code);
    // The position is stored 1-based, column first.
    PlayerPos = {col + 1, row + 1};
}

void TEditorDocument::Erase(int row, int col) {
    Write(row, col, EraseRule(board.At(row, col)));
    MarkModified();
}

// Presses outside the board are ignored. A right press starts an erase stroke and a left press
// applies the tool once; both remember the cell so that MouseMove skips it.
void TEditorDocument::MouseDown(MouseButton button, int row, int col) {
    if (!Board::Contains(row, col)) {
        return;
    }
    if (button == MouseButton::Right) {
        if (!Erases(Tool)) {
            return;
        }
        // One snapshot covers the whole stroke. MouseMove adds none, so a single Undo takes back
        // every cell of the drag.
        PushSnapshot(Stack::Undo);
        Erase(row, col);
        Erasing_ = true;
    } else {
        if (DrawsWithUndo(Tool)) {
            PushSnapshot(Stack::Undo);
        }
        ApplyClick(row, col);
        if (MarksModified(Tool)) {
            MarkModified();
        }
    }
    MouseDown_ = true;
    LastRow_ = row;
    LastCol_ = col;
}

void TEditorDocument::MouseMove(int row, int col) {
    // A move acts only during a stroke and only when the pointer reaches a new cell, so the same
    // cell is not written twice in a row.
    if (!MouseDown_ || !Board::Contains(row, col) || (row == LastRow_ && col == LastCol_)) {
        return;
    }
    if (Erasing_) {
        Erase(row, col);
    } else {
        // Dragging applies DragRule to the cell's current code through Write; a PlayerTool drag
        // does not mark the document modified.
        Write(row, col, DragRule(Tool, board.At(row, col)));
        if (MarksModified(Tool) && Tool != EditTool::PlayerTool) {
            MarkModified();
        }
    }
    LastRow_ = row;
    LastCol_ = col;
}

// Ends the stroke and recounts once, rather than after every cell of the drag.
void TEditorDocument::MouseUp() {
    LastRow_ = LastCol_ = -1;
    MouseDown_ = false;
    Erasing_ = false;
    Recount();
}

// Trailing floor is trimmed. lastRow is the last row holding a non-floor cell, and lastCol is the
// widest such column across all rows, so every row has the same width. With non-floor cells only
// at (0,4) and (2,1), the text is 3 rows of 5 characters. An all-floor board gives an empty
// string.
std::string TEditorDocument::SnapshotText() const {
    int lastRow = -1;
    int lastCol = -1;
    for (int r = 0; r < BoardSize; ++r) {
        for (int c = 0; c < BoardSize; ++c) {
            if (board.At(r, c) != Floor) {
                lastRow = r;
                lastCol = std::max(lastCol, c);
            }
        }
    }
    std::string text;
    for (int r = 0; r <= lastRow; ++r) {
        if (r > 0) {
            text.push_back('\n');
        }
        for (int c = 0; c <= lastCol; ++c) {
            text.push_back(CellToXsbChar(board.At(r, c)));
        }
    }
    return text;
}

void TEditorDocument::PushSnapshot(Stack target) {
    (target == Stack::Undo ? UndoStack : RedoStack).push_back(SnapshotText());
}

// PlayerPos changes only when the reader reports a keeper; otherwise the old position stays.
void TEditorDocument::RestoreSnapshot(std::string_view snapshot) {
    if (std::optional<ColRow> keeper = ReadRowsIntoBoard(SplitTextLines(snapshot), board)) {
        PlayerPos = *keeper;
    }
}

// The current board goes onto the other stack before the newest entry is taken, so Undo feeds Redo
// and Redo feeds Undo. An empty source stack changes nothing.
void TEditorDocument::RestoreFrom(std::vector<std::string>& from, Stack saveTo) {
    if (from.empty()) {
        return;
    }
    PushSnapshot(saveTo);
    // The entry is moved out before pop_back, which destroys the vector's last element.
    const std::string snapshot = std::move(from.back());
    from.pop_back();
    RestoreSnapshot(snapshot);
}

// After the restore, the document is marked modified only while older undo entries remain.
void TEditorDocument::Undo() {
    RestoreFrom(UndoStack, Stack::Redo);
    if (!UndoStack.empty()) {
        MarkModified();
    }
    Recount();
}

void TEditorDocument::Redo() {
    RestoreFrom(RedoStack, Stack::Undo);
    MarkModified();
    Recount();
}

// Checks the line a shift would push off the board: the rightmost column for Right, the top row
// for Up, and so on.
bool TEditorDocument::LineHoldsSomething(ShiftDirection direction) const {
    for (int i = 0; i < BoardSize; ++i) {
        std::int32_t code = Floor;
        switch (direction) {
        case ShiftDirection::Right:
            code = board.At(i, BoardSize - 1);
            break;
        case ShiftDirection::Left:
            code = board.At(i, 0);
            break;
        case ShiftDirection::Down:
            code = board.At(BoardSize - 1, i);
            break;
        case ShiftDirection::Up:
            code = board.At(0, i);
            break;
        }
        if (code != Floor) {
            return true;
        }
    }
    return false;
}

void TEditorDocument::Shift(ShiftDirection direction, const ConfirmFn& confirm) {
    // The snapshot is pushed before the question, so a declined shift still leaves an undo entry.
    PushSnapshot(Stack::Undo);
    // The question is asked only when the line to be lost holds something other than floor.
    if (!LineHoldsSomething(direction) || confirm(ShiftQuestion(direction))) {
        const int dr = direction == ShiftDirection::Down ? 1
                       : direction == ShiftDirection::Up ? -1
                                                         : 0;
        const int dc = direction == ShiftDirection::Right  ? 1
                       : direction == ShiftDirection::Left ? -1
                                                           : 0;
        // Cells are read from a copy so that cells already moved are not read again. For Right, dc
        // is 1 and cell (r, c) takes old (r, c-1); column 0 reads column -1, which is outside the
        // board, and becomes Floor.
        const Board old = board;
        for (int r = 0; r < BoardSize; ++r) {
            for (int c = 0; c < BoardSize; ++c) {
                const int sr = r - dr;
                const int sc = c - dc;
                board.Set(r, c, Board::Contains(sr, sc) ? old.At(sr, sc) : Floor);
            }
        }
        UpdateCounts();
    }
    MarkModified();
}

void TEditorDocument::Clear(ClearKind kind) {
    PushSnapshot(Stack::Undo);
    // Boxes removes boxes but keeps the goals under them. Goals removes goals but keeps what stood
    // on them. KeepWalls turns everything except walls into floor, the keeper included.
    for (std::int32_t& code : board.Cells) {
        switch (kind) {
        case ClearKind::Boxes:
            code = code == Box ? Floor : code == BoxOnGoal ? Goal : code;
            break;
        case ClearKind::Goals:
            code = code == Goal           ? Floor
                   : code == BoxOnGoal    ? Box
                   : code == PlayerOnGoal ? Player
                                          : code;
            break;
        case ClearKind::KeepWalls:
            code = code == Wall ? Wall : Floor;
            break;
        }
    }
    MarkModified();
    Recount();
}

void TEditorDocument::ClearAll(const ConfirmFn& confirm) {
    // When the question is declined, nothing happens, not even a snapshot.
    if (!confirm(LODRIN_TR_NOOP("Lodrin", "当前绘制的内容将被全部擦除，确定吗？"))) {
        return;
    }
    PushSnapshot(Stack::Undo);
    board.Clear();
    UpdateCounts();
    // Ends a recognized level in force, as TakeMapNodeRows does.
    if (Recog_ != nullptr) {
        Recog_->EndForce();
    }
    MarkModified();
}

void TEditorDocument::ToggleBoxPlacement() {
    Tool = Tool == EditTool::BoxPlacement ? EditTool::SelectTool : EditTool::BoxPlacement;
}

// A text without a level returns before anything changes. MapNode is replaced before the question,
// so a declined paste returns false with the board unchanged and the read header kept.
bool TEditorDocument::Paste(std::string_view clipboardText, const ConfirmFn& confirm) {
    TMapNode read;
    if (!ReadLevelText(clipboardText, read)) {
        return false;
    }
    MapNode = std::move(read);
    if (!confirm(OverwriteQuestion)) {
        return false;
    }
    TakeMapNodeRows();
    // A pasted level comes from no file, so the source is cleared.
    Source = {};
    return true;
}

void TEditorDocument::TakeMapNodeRows() {
    PushSnapshot(Stack::Undo);
    // A level of its own: the screenshot of a recognized level no longer belongs to it.
    if (Recog_ != nullptr) {
        Recog_->EndForce();
    }
    if (std::optional<ColRow> keeper = ReadRowsIntoBoard(MapNode.Rows, board)) {
        PlayerPos = *keeper;
    }
    UpdateCounts();
    MarkModified();
}

bool TEditorDocument::HoldsSomething() const {
    return std::any_of(board.Cells.begin(), board.Cells.end(),
                       [](std::int32_t code) { return code != Floor; });
}

bool TEditorDocument::OpenLevel(TMapNode level, const ConfirmFn& confirm) {
    // An empty level is refused. The question is skipped when the board is saved or all floor, so
    // opening over such a board goes ahead without asking.
    if (level.Rows.empty() || (!Saved && HoldsSomething() && !confirm(OverwriteQuestion))) {
        return false;
    }
    MapNode = std::move(level);
    TakeMapNodeRows();
    // TakeMapNodeRows marks the document modified; MarkSaved after it makes the opened level count
    // as saved.
    MarkSaved(); // just as the file holds it
    return true;
}

// For a source "d/pack.SLC" holding 3 levels with Level 1, this gives "d/pack-2.xsb". For
// "d/one.TXT" holding 1 level, it gives "d/one.TXT", keeping the original case of the extension.
std::string TEditorDocument::SaveStartName() const {
    if (Source.Path.empty()) {
        return {};
    }
    // The path is built from a u8string so the bytes of Source.Path are read as UTF-8 whatever the
    // platform's narrow encoding.
    const std::filesystem::path path(std::u8string(Source.Path.begin(), Source.Path.end()));
    std::u8string ext = path.extension().u8string();
    // Only ASCII capitals are lowered, and only in the copy used for the comparison.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](char8_t ch) {
        return ch >= u8'A' && ch <= u8'Z' ? static_cast<char8_t>(ch - u8'A' + u8'a') : ch;
    });
    std::u8string name = path.stem().u8string();
    if (Source.Levels > 1) {
        const std::string number = "-" + std::to_string(Source.Level + 1);
        name.append(number.begin(), number.end());
    }
    name += ext == u8".xsb" || ext == u8".txt" ? path.extension().u8string() : u8".xsb";
    const std::u8string start = (path.parent_path() / name).u8string();
    return std::string(start.begin(), start.end());
}

std::string TEditorDocument::SourceFileName() const {
    const std::u8string name =
        std::filesystem::path(std::u8string(Source.Path.begin(), Source.Path.end()))
            .filename()
            .u8string();
    return std::string(name.begin(), name.end());
}

// Copying marks the document saved before producing the text.
std::string TEditorDocument::Copy() {
    MarkSaved();
    return MakeLevelText(board, MapNode);
}

SaveOutcome TEditorDocument::Save(std::string_view chosenName, const ConfirmFn& confirmOverwrite) {
    const SaveOutcome failed{SaveOutcome::Failed, LODRIN_TR_NOOP("Lodrin", "遇到错误，保存失败！")};
    try {
        // The existence check, the question and the write all use the fixed name, not the chosen
        // one.
        const std::string name = FixLevelFileName(chosenName);
        if (LevelFileExists(name) &&
            !confirmOverwrite(FillPlaceholders(OverwriteFileQuestion, {name}))) {
            return {SaveOutcome::Cancelled, {}};
        }
        if (!SaveLevelFile(name, MakeLevelText(board, MapNode))) {
            return failed;
        }
        // The saved file holds just this level, so Source becomes its name, level 0 of 1.
        Source = {name, 0, 1};
    } catch (const std::exception&) {
        return failed; // a path or memory error is a failed save like any other
    }
    MarkSaved();
    return {SaveOutcome::Saved, LODRIN_TR_NOOP("Lodrin", "保存成功！")};
}

// Works on a copy so that a failed normalization leaves the board untouched. The counters take the
// outcome's counts whenever it knows them, even when normalization did not succeed.
NormalizeOutcome TEditorDocument::Normalize(bool minimal) {
    Board work = board;
    const NormalizeOutcome outcome = NormalizeBoard(work, minimal);
    if (outcome.CountsKnown) {
        BoxCount = outcome.Boxes;
        GoalCount = outcome.Goals;
    }
    if (outcome.Result == NormalizeResult::NormalizeOk) {
        PushSnapshot(Stack::Undo);
        board = work;
        MarkModified();
    }
    return outcome;
}

void TEditorDocument::ApplyLevelInfo(bool changed, std::string title, std::string author,
                                     std::string comment) {
    if (!changed) {
        return;
    }
    MarkModified();
    MapNode.Title = std::move(title);
    MapNode.Author = std::move(author);
    MapNode.Comment = std::move(comment);
}

// Returns true at once when nothing is unsaved; a failed or cancelled save keeps the editor open.
bool TEditorDocument::QueryClose(const std::function<CloseAnswer()>& ask,
                                 const std::function<SaveOutcome()>& save) {
    if (Saved) {
        return true;
    }
    switch (ask()) {
    case CloseAnswer::Yes:
        return save().Result == SaveOutcome::Saved;
    case CloseAnswer::No:
        MarkSaved();
        return true;
    case CloseAnswer::Cancel:
        return false;
    }
    return false;
}

// Each cell adds the bool results of HasBox and HasGoal, so each adds 0 or 1 to each counter.
void TEditorDocument::UpdateCounts() {
    BoxCount = 0;
    GoalCount = 0;
    for (const std::int32_t code : board.Cells) {
        BoxCount += HasBox(code);
        GoalCount += HasGoal(code);
    }
}

void TEditorDocument::Recount() {
    UpdateCounts();
    if (Recog_ != nullptr) {
        Recog_->Mirror(board, PlayerPos);
    }
}

// Without a recognition state nothing happens, not even the snapshot. The source is cleared
// because the board no longer holds a file's level.
void TEditorDocument::TakeOverRecognition() {
    if (Recog_ == nullptr) {
        return;
    }
    PushSnapshot(Stack::Undo);
    if (const std::optional<ColRow> keeper = Recog_->ReadIntoBoard(board)) {
        PlayerPos = *keeper;
    }
    Recount();
    MarkModified();
    Source = {};
}

} // namespace lodrin
