#pragma once

#include "Editor_/EditorDocument.h"
#include "board/LevelCollection.h"
#include "board/TranslatableText.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace lodrin {

// How a step through a collection ended.
struct CollectionStep {
    bool Opened = false; // the level went onto the board
    std::string Error;   // why the level cannot go onto the board, or empty
};

// The texts about a collection's levels: %1 is the level's number from 1.
inline constexpr const char* LevelTooLargeWithSize =
    LODRIN_TR_NOOP("Lodrin", "第 %1 关太大（%2 行 × %3 列），超出 100 × 100 的棋盘，无法打开。");
inline constexpr const char* LevelTooLarge =
    LODRIN_TR_NOOP("Lodrin", "第 %1 关太大，超出 100 × 100 的棋盘，无法打开。");
inline constexpr const char* LevelUnreadable =
    LODRIN_TR_NOOP("Lodrin", "第 %1 关中有无法读取的行，无法打开。");
// The current level's number and the collection's level count.
inline constexpr const char* LevelPosition = LODRIN_TR_NOOP("Lodrin", "第 %1 / %2 关");

// Why level `index` (from 0) of a collection cannot go onto the board, as the
// editor says it; empty when it can.
std::string LevelFaultMessage(const CollectionLevel& level, std::size_t index);

// The last opened collection and which of its levels went onto the board last:
// opening a level of it, the next and the previous one, and the position the
// status bar shows.
class TCollectionCursor {
public:
    // Reads level `index` of the collection and puts it onto the document's board
    // (with the overwrite question), the collection's file as the document's
    // source. The collection becomes the last opened one and the level its current
    // level when the level went onto the board, and also when it cannot go there
    // (the error says why), so that the next step goes on past it.
    CollectionStep OpenLevel(TEditorDocument& doc,
                             std::shared_ptr<const LevelCollection> collection, std::size_t index,
                             const ConfirmFn& confirm);
    // The level after (or before) the current one; nothing happens at the end,
    // when no collection was opened, or when the question was cancelled.
    CollectionStep OpenNext(TEditorDocument& doc, const ConfirmFn& confirm);
    CollectionStep OpenPrevious(TEditorDocument& doc, const ConfirmFn& confirm);

    bool HasCollection() const { return Collection_ != nullptr; }
    std::size_t Index() const { return Index_; }
    // "第 N / M 关": the current level's number and the collection's level count.
    std::string PositionText() const;

private:
    CollectionStep OpenAt(TEditorDocument& doc, std::optional<std::size_t> index,
                          const ConfirmFn& confirm);

    std::shared_ptr<const LevelCollection> Collection_;
    std::size_t Index_ = 0;
};

} // namespace lodrin
