#pragma once

#include "board/TranslatableText.h"
#include "platform/UiLanguage.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lodrin {

// What the editor's command line says.
struct StartOptions {
    // The "/m" switch: the recognition window turns its mouse wheel the other way.
    bool MouseWheelSwitch = false;
    // The level file named on the command line, to open at start; empty when none.
    std::string LevelFile;
    // --help and --version: print the text and quit without a window.
    bool ShowHelp = false;
    bool ShowVersion = false;
    // --list-skins: print the skins folder and the files the skin chooser lists, then quit.
    bool ListSkins = false;
    // --dir FOLDER: the folder of the solution store Lodrin.db; empty: the default one,
    // which LodrinSolutions uses too.
    std::string StoreFolder;
    // --recognize PICTURE: recognise the level in the picture, print it as XSB and quit
    // without a window.
    bool Recognize = false;
    std::string RecognizePicture;
    // --lang zh|en: the language the program speaks; none: the desktop's.
    std::optional<UiLanguage> Language;
    // Not empty: the command line is wrong (one of StartOptionFaults, filled); the program
    // says so and ends with code 2.
    std::string Error;
};

// Reads the arguments after the program name: "/m" in either case, at most one level
// file, and the options above (--dir and --lang with their values as the next argument); "--" ends
// the options. The first fault found is kept
// in Error, while --help and --version are still recognised after it.
StartOptions ReadStartOptions(const std::vector<std::string>& arguments);

// The faults ReadStartOptions names in Error, %1 being the argument at fault.
inline constexpr const char* EmptyFileNameFault = LODRIN_TR_NOOP("Lodrin", "文件名为空");
inline constexpr const char* SecondLevelFileFault =
    LODRIN_TR_NOOP("Lodrin", "只能打开一个关卡文件：%1");
inline constexpr const char* LangMissingFault =
    LODRIN_TR_NOOP("Lodrin", "--lang 后面应是 zh 或 en");
inline constexpr const char* LangValueFault =
    LODRIN_TR_NOOP("Lodrin", "--lang 后面应是 zh 或 en，而不是：%1");
inline constexpr const char* RecognizePictureFault =
    LODRIN_TR_NOOP("Lodrin", "--recognize 后面应是图片文件");
inline constexpr const char* DirFolderFault = LODRIN_TR_NOOP("Lodrin", "--dir 后面应是文件夹");
inline constexpr const char* UnknownOptionFault = LODRIN_TR_NOOP("Lodrin", "未知的选项：%1");
// All of them, for translating an Error filled from one of them.
inline constexpr std::array<const char*, 7> StartOptionFaults = {
    EmptyFileNameFault,    SecondLevelFileFault, LangMissingFault,  LangValueFault,
    RecognizePictureFault, DirFolderFault,       UnknownOptionFault};

// The editor's --help text.
inline constexpr const char* EditorHelpText = LODRIN_TR_NOOP(
    "Lodrin", "用法：LodrinEditor [/m] [--dir FOLDER] [--lang zh|en] [FILE]\n"
              "      LodrinEditor --recognize PICTURE\n"
              "推箱子关卡编辑器：绘制、粘贴、规范化和保存关卡，在试推场中试推，从截图中识别关卡。\n"
              "\n"
              "  FILE           启动时打开的关卡文件（.xsb 或 .txt）\n"
              "  /m             在识别窗口中反转鼠标滚轮的方向\n"
              "  --dir FOLDER   答案库 Lodrin.db 所在的文件夹，试推场从中读取答案并把答案存入其中\n"
              "                 （默认：程序所在的文件夹；安装后的程序为 ~/.local/share/lodrin，\n"
              "                 与 LodrinSolutions 相同）\n"
              "  --list-skins   显示皮肤文件夹及其中的皮肤文件，然后退出\n"
              "  --recognize PICTURE\n"
              "                 不开窗口，在截图（PNG、JPEG 或 BMP）中找出网格和各种元素，\n"
              "                 以 XSB 格式输出关卡\n"
              "  --lang zh|en   使用中文或英文（默认：桌面的语言）\n"
              "  -h, --help     显示本帮助并退出\n"
              "  -v, --version  显示版本并退出\n");

// The line that follows a command-line fault.
inline constexpr const char* EditorUsage = LODRIN_TR_NOOP(
    "Lodrin", "用法：LodrinEditor [/m] [--dir FOLDER] [--lang zh|en] [FILE] | --recognize "
              "PICTURE（详见 --help）");

} // namespace lodrin
