/*
 * Steps through the levels of a shared, read-only level collection and opens them in an editor
 * document. OpenLevel is the one place that changes the remembered collection and index. OpenNext
 * and OpenPrevious work out a neighbouring index from that state and pass it to OpenAt, which
 * turns a missing index into an empty step. A level with a fault still becomes current so that
 * stepping can move past it, while a failed read or a declined overwrite leaves the cursor where
 * it was.
 */
#include "Editor_/CollectionCursor.h"

namespace lodrin {

std::string LevelFaultMessage(const CollectionLevel& level, std::size_t index) {
    // The message counts levels from 1, so index 2 is shown as level 3.
    const std::string number = std::to_string(index + 1);
    switch (level.Fault) {
    case LevelFault::None:
        return {};
    case LevelFault::TooLarge:
        // The size is named only when the level's shape is known as a whole; otherwise the short
        // message leaves out rows and columns.
        if (level.Shape.Whole) {
            return FillPlaceholders(
                LevelTooLargeWithSize,
                {number, std::to_string(level.Shape.Rows), std::to_string(level.Shape.Cols)});
        }
        return FillPlaceholders(LevelTooLarge, {number});
    case LevelFault::Unreadable:
        return FillPlaceholders(LevelUnreadable, {number});
    }
    return {};
}

CollectionStep TCollectionCursor::OpenLevel(TEditorDocument& doc,
                                            std::shared_ptr<const LevelCollection> collection,
                                            std::size_t index, const ConfirmFn& confirm) {
    // A null collection or an index past the end gives an empty step (not opened, no error) and
    // leaves the cursor unchanged.
    if (collection == nullptr || index >= collection->Levels.size()) {
        return {};
    }
    const CollectionLevel& level = collection->Levels[index];
    if (level.Fault != LevelFault::None) {
        std::string error = LevelFaultMessage(level, index);
        Collection_ = std::move(collection);
        Index_ = index;
        return {false, std::move(error)};
    }
    TMapNode node;
    if (!ReadCollectionLevel(*collection, index, node) ||
        !doc.OpenLevel(std::move(node), confirm)) {
        return {};
    }
    // Source is set before the std::move below, because `collection` is null once it has been
    // moved.
    doc.Source = {collection->FileName, index, collection->Levels.size()};
    Collection_ = std::move(collection);
    Index_ = index;
    return {true, {}};
}

CollectionStep TCollectionCursor::OpenAt(TEditorDocument& doc, std::optional<std::size_t> index,
                                         const ConfirmFn& confirm) {
    return index ? OpenLevel(doc, Collection_, *index, confirm) : CollectionStep{};
}

CollectionStep TCollectionCursor::OpenNext(TEditorDocument& doc, const ConfirmFn& confirm) {
    const bool more = HasCollection() && Index_ + 1 < Collection_->Levels.size();
    return OpenAt(doc, more ? std::optional<std::size_t>(Index_ + 1) : std::nullopt, confirm);
}

CollectionStep TCollectionCursor::OpenPrevious(TEditorDocument& doc, const ConfirmFn& confirm) {
    const bool before = HasCollection() && Index_ > 0;
    return OpenAt(doc, before ? std::optional<std::size_t>(Index_ - 1) : std::nullopt, confirm);
}

std::string TCollectionCursor::PositionText() const {
    if (!HasCollection()) {
        return {};
    }
    return FillPlaceholders(
        LevelPosition, {std::to_string(Index_ + 1), std::to_string(Collection_->Levels.size())});
}

} // namespace lodrin
