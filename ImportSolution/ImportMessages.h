#pragma once

#include "ImportSolution/SolutionStore.h"
#include "board/TranslatableText.h"

#include <string>
#include <string_view>

namespace lodrin {

// The importer's own texts, shown in the window's memo and by the scripted import.
inline constexpr std::string_view MobileStoreMissingText = LODRIN_TR_NOOP(
    "Lodrin",
    "没有找到手机版Quarvo的答案库！\n请先把手机版答案库改名为 Lodrin_An.db 并复制到当前目录下。");
inline constexpr std::string_view ImportFailedText =
    LODRIN_TR_NOOP("Lodrin", "遇到错误，导入失败！");
inline constexpr std::string_view StoreCreateFailedText =
    LODRIN_TR_NOOP("Lodrin", "新版的答案库文档创建失败：");
inline constexpr std::string_view OldStoreMissingText = LODRIN_TR_NOOP(
    "Lodrin", "没有找到旧版的答案库文档：\n请先把旧版答案库文档 Lodrin.dat 复制到当前目录下。");
inline constexpr std::string_view OldStoreOpenFailedText =
    LODRIN_TR_NOOP("Lodrin", "打开旧版答案库文档时遇到错误！");
inline constexpr std::string_view MobileStoreEmptyText =
    LODRIN_TR_NOOP("Lodrin", "手机版Quarvo的答案库 Lodrin_An.db 是一个空文档（0 字节）！");
inline constexpr std::string_view OldStoreDamagedText =
    LODRIN_TR_NOOP("Lodrin", "旧版答案库文档 Lodrin.dat 已损坏，只能读到损坏处之前的答案。");
inline constexpr std::string_view StoreDamagedText =
    LODRIN_TR_NOOP("Lodrin", "新版的答案库文档已损坏，未做任何改动：");
// The line with the reason behind a message (%1), where the window shows it.
inline constexpr const char* ReasonLineText = LODRIN_TR_NOOP("Lodrin", "详细原因：%1");

// The line that names the folder a store was looked for in (%1).
inline constexpr const char* FolderLineText = LODRIN_TR_NOOP("Lodrin", "当前目录：%1");
// The lines of an import's report, each with its count as %1.
inline constexpr const char* ProcessedLine = LODRIN_TR_NOOP("Lodrin", "已处理的答案总数：%1");
inline constexpr const char* ImportedLine = LODRIN_TR_NOOP("Lodrin", "成功导入数：%1");
inline constexpr const char* DuplicatesLine = LODRIN_TR_NOOP("Lodrin", "因重复未导入数：%1");
inline constexpr const char* InvalidLine = LODRIN_TR_NOOP("Lodrin", "无效答案数：%1");

// The line that names the folder a store was looked for in.
inline std::string FolderLine(std::string_view folder) {
    if (folder.size() > 1 && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    return FillPlaceholders(FolderLineText, {std::string(folder)});
}

// The files beside the program.
inline constexpr std::string_view MobileStoreFileName = "Lodrin_An.db";
inline constexpr std::string_view OldStoreFileName = "Lodrin.dat";

} // namespace lodrin
