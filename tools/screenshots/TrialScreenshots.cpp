// Puts the trial window into the states worth looking at and saves a PNG of
// each: lodrin_trial_screenshots <output folder> <solved levels file>
// <Skins folder> [<large level file>].
//
// Forward and reverse play of real levels, the keeper's reach, a selected box
// with its marks, odd/even held, turns 1 and 5, the board under all eight turns
// with each shipped seamless skin (one sheet per skin), the keeper's reach with each
// shipped skin, and a 100 x 100 level at the smallest square size. The solver and the
// deadlock hints: a solve running, a solution found and stepped through, the dead
// squares under two turns with two skins and on the large level, and a deadlock.
// The solution store: a level solved and its solution saved, the count of stored
// solutions on opening, their list (one of them not matching) and one of them played.

#include "Editor_/EditorWindows.h"
#include "TrialUnit/KnownForm.h"
#include "TrialUnit/TrialForm.h"
#include "TrialUnit/TrialMapImage.h"
#include "board/LevelText.h"
#include "platform/ScriptedPlatform.h"
#include "platform/UiFont.h"
#include "tools/screenshots/WindowShots.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace lodrin;

// A level of the solved file: its text up to and including the title line, and
// its solution.
struct SolvedLevel {
    QString Text;
    QString Title;
    QString Solution;
};

std::vector<SolvedLevel> ReadSolved(const QString& path) {
    QFile file(path);
    std::vector<SolvedLevel> levels;
    if (!file.open(QIODevice::ReadOnly)) {
        return levels;
    }
    SolvedLevel level;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Solution:"))) {
            level.Solution = line.mid(9).trimmed();
            levels.push_back(level);
            level = {};
        } else {
            level.Text += line + QLatin1Char('\n');
            if (line.startsWith(QStringLiteral("Title:"))) {
                level.Title = line.mid(6).trimmed();
            }
        }
    }
    return levels;
}

const SolvedLevel* Find(const std::vector<SolvedLevel>& levels, const QString& title) {
    for (const SolvedLevel& level : levels) {
        if (level.Title == title) {
            return &level;
        }
    }
    std::fprintf(stderr, "no level titled %s\n", qPrintable(title));
    return nullptr;
}

// Resizes the window and waits (up to a second) for the window system to follow.
void ResizeTo(QWidget* window, QSize size) {
    window->resize(size);
    QElapsedTimer timer;
    timer.start();
    while (window->size() != size && timer.elapsed() < 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    shots::Settle();
}

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool Save(QWidget* window, const QDir& folder, const QString& name) {
    return shots::Save(window, folder, name.toLatin1().constData());
}

// Pastes the level into the editor and opens the trial field on it.
void Open(TEditorWindows& windows, TScriptedPlatform& platform, const QString& text, bool reverse) {
    windows.Editor.Document().MarkSaved();
    QApplication::clipboard()->setText(text);
    platform.Messages.Answer({MessageAnswer::Ok});
    windows.Editor.sb_LoadClick();
    platform.Modifiers.Modifiers = reverse ? Qt::ControlModifier : Qt::NoModifier;
    windows.Editor.sb_TrialClick();
    platform.Modifiers.Modifiers = Qt::NoModifier;
    shots::Settle();
}

// Plays moves through the clipboard, as Ctrl+L does.
void PlayMoves(TTrialForm& trial, const QString& moves) {
    QApplication::clipboard()->setText(moves);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_L, Qt::ControlModifier);
    trial.FormKeyDown(&press);
    trial.FormKeyUp(&release);
}

// The pixel in the middle of a board cell as the window shows it now.
QPoint CellPixel(const TTrialForm& trial, int row, int col) {
    const TTrialPlay& play = trial.Field().Play();
    const ViewCell at =
        BoardToView(trial.Field().Turn(), row, col, play.TrialRows(), play.TrialCols());
    const int size = trial.Field().CellSize();
    return {at.X * size + size / 2, at.Y * size + size / 2};
}

void Click(TTrialForm& trial, int cell) {
    const int cols = trial.Field().Play().TrialCols();
    trial.map_ImageMouseDown(Qt::LeftButton, CellPixel(trial, cell / cols, cell % cols));
}

// The last box in index order: in the level used, one with room to move.
int LastBox(const TTrialForm& trial) {
    const TTrialPlay& play = trial.Field().Play();
    for (int p = play.CellCount() - 1; p >= 0; --p) {
        if (IsBoxCode(play.TrialCells()[static_cast<std::size_t>(p)])) {
            return p;
        }
    }
    return -1;
}

// The trial board as it stands, as level text.
QString BoardText(const TTrialForm& trial) {
    static constexpr char Chars[] = "-#-.$*@+";
    const TTrialPlay& play = trial.Field().Play();
    QString text;
    for (int p = 0; p < play.CellCount(); ++p) {
        text +=
            QLatin1Char(Chars[static_cast<int>(play.TrialCells()[static_cast<std::size_t>(p)])]);
        if ((p + 1) % play.TrialCols() == 0) {
            text += QLatin1Char('\n');
        }
    }
    return text;
}

// The moves that take a solution back from its end, for reverse play.
QString Backwards(const QString& moves) {
    const QString from = QStringLiteral("lrudLRUD");
    const QString to = QStringLiteral("rlduRLDU");
    QString back;
    for (auto it = moves.crbegin(); it != moves.crend(); ++it) {
        back += to[from.indexOf(*it)];
    }
    return back;
}

void SetTurn(TTrialForm& trial, int turn) {
    while (trial.Field().Turn() != turn) {
        trial.pnl_TrunMouseUp(Qt::LeftButton);
    }
}

bool ShootPlay(TEditorWindows& windows, TScriptedPlatform& platform,
               const std::vector<SolvedLevel>& levels, const QDir& out) {
    TTrialForm& trial = *windows.Trial;
    const SolvedLevel* first = Find(levels, QStringLiteral("Original & Extra 1"));
    const SolvedLevel* second = Find(levels, QStringLiteral("Original & Extra 2"));
    if (first == nullptr || second == nullptr) {
        return false;
    }
    Open(windows, platform, first->Text, false);
    PlayMoves(trial, first->Solution.left(60));
    bool ok = Save(&trial, out, QStringLiteral("trial-forward.png"));
    Click(trial, trial.Field().Play().KeeperPos());
    ok = Save(&trial, out, QStringLiteral("trial-keeper-reach.png")) && ok;
    Click(trial, LastBox(trial));
    ok = Save(&trial, out, QStringLiteral("trial-box-selected.png")) && ok;
    trial.bt_OddEvenMouseDown();
    ok = Save(&trial, out, QStringLiteral("trial-odd-even.png")) && ok;
    trial.bt_OddEvenMouseUp();
    trial.close();

    // Reverse play starts from the solved level and pulls the boxes back.
    Open(windows, platform, second->Text, false);
    PlayMoves(trial, second->Solution);
    const QString solved = BoardText(trial);
    trial.close();
    Open(windows, platform, solved, true);
    PlayMoves(trial, Backwards(second->Solution).left(150));
    ok = Save(&trial, out, QStringLiteral("trial-reverse.png")) && ok;
    for (const int turn : {1, 5}) {
        SetTurn(trial, turn);
        ok = Save(&trial, out, QStringLiteral("trial-turn%1.png").arg(turn)) && ok;
    }
    SetTurn(trial, 0);
    trial.close();
    return ok;
}

// The board under turns 0 to 7, four to a row, with a seamless skin.
bool ShootSeams(TEditorWindows& windows, TScriptedPlatform& platform,
                const std::vector<SolvedLevel>& levels, const QDir& skins, const QDir& out) {
    const SolvedLevel* walls = Find(levels, QStringLiteral("Original & Extra 67"));
    if (walls == nullptr) {
        return false;
    }
    TTrialForm& trial = *windows.Trial;
    bool ok = true;
    for (const char* name : {"Stone40", "Garden64", "Ice96"}) {
        windows.Skin.LoadFile(skins.filePath(QStringLiteral("%1.bmp").arg(name)).toStdString());
        Open(windows, platform, walls->Text, false);
        if (!windows.Skin.Tiles().Seamless) {
            std::fprintf(stderr, "%s is not seamless\n", name);
            ok = false;
        }
        std::vector<QImage> pictures;
        QSize cell;
        for (int turn = 0; turn < TurnCount; ++turn) {
            SetTurn(trial, turn);
            pictures.push_back(trial.Picture());
            cell = cell.expandedTo(trial.Picture().size() + QSize(8, 8));
        }
        QImage sheet(4 * cell.width(), 2 * cell.height(), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int turn = 0; turn < TurnCount; ++turn) {
            painter.drawImage((turn % 4) * cell.width() + 4, (turn / 4) * cell.height() + 4,
                              pictures[static_cast<std::size_t>(turn)]);
        }
        painter.end();
        ok = Save(sheet, out, QStringLiteral("trial-seams-%1.png").arg(name)) && ok;
        SetTurn(trial, 3);
        ok = Save(&trial, out, QStringLiteral("trial-skin-%1.png").arg(name)) && ok;
        SetTurn(trial, 0);
        trial.close();
    }
    return ok;
}

// The keeper's reach, over floor and goals, with each shipped skin.
bool ShootReach(TEditorWindows& windows, TScriptedPlatform& platform,
                const std::vector<SolvedLevel>& levels, const QDir& skins, const QDir& out) {
    const SolvedLevel* level = Find(levels, QStringLiteral("Original & Extra 1"));
    if (level == nullptr) {
        return false;
    }
    TTrialForm& trial = *windows.Trial;
    bool ok = true;
    for (const char* name : {"Stone40", "Garden64", "Ice96", "Classic20"}) {
        windows.Skin.LoadFile(skins.filePath(QStringLiteral("%1.bmp").arg(name)).toStdString());
        Open(windows, platform, level->Text, false);
        PlayMoves(trial, level->Solution.left(60));
        Click(trial, trial.Field().Play().KeeperPos());
        ok = Save(&trial, out, QStringLiteral("trial-reach-%1.png").arg(name)) && ok;
        trial.close();
    }
    return ok;
}

// A level of 100 x 100 squares at 10-pixel squares.
bool ShootLarge(TEditorWindows& windows, TScriptedPlatform& platform, const QString& path,
                const QDir& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    Open(windows, platform, QString::fromUtf8(file.readAll()), false);
    TTrialForm& trial = *windows.Trial;
    ResizeTo(&trial, {1240, 990});
    bool ok = Save(&trial, out, QStringLiteral("trial-large.png"));
    ResizeTo(&trial, {800, 600});
    ok = Save(&trial, out, QStringLiteral("trial-large-800x600.png")) && ok;
    trial.close();
    return ok;
}

// Lets the window run for a while, as the user waits.
void Wait(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

void KeyUp(TTrialForm& trial, Qt::Key key) {
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    trial.FormKeyUp(&release);
}

// A solve running on a level the solver takes long over, then a solution found and
// stepped through.
bool ShootSolve(TEditorWindows& windows, TScriptedPlatform& platform,
                const std::vector<SolvedLevel>& levels, const QDir& out) {
    const SolvedLevel* hard = Find(levels, QStringLiteral("Original & Extra 4"));
    const SolvedLevel* easy = Find(levels, QStringLiteral("Original & Extra 1"));
    if (hard == nullptr || easy == nullptr) {
        return false;
    }
    TTrialForm& trial = *windows.Trial;
    Open(windows, platform, hard->Text, false);
    trial.bt_SolveClick();
    Wait(1600);
    bool ok = Save(&trial, out, QStringLiteral("trial-solving.png"));
    KeyUp(trial, Qt::Key_Escape);
    ok = Save(&trial, out, QStringLiteral("trial-solve-stopped.png")) && ok;
    trial.close();

    Open(windows, platform, easy->Text, false);
    trial.bt_SolveClick();
    trial.WaitForSolve();
    ok = Save(&trial, out, QStringLiteral("trial-solved.png")) && ok;
    for (int step = 0; step < 6; ++step) {
        KeyUp(trial, Qt::Key_Space);
    }
    ok = Save(&trial, out, QStringLiteral("trial-solution-stepped.png")) && ok;
    trial.close();
    return ok;
}

// A level solved and saved into a store of its own, then opened again with its stored
// solutions: the count, the list, and one of them played.
bool ShootKnown(TEditorWindows& windows, TScriptedPlatform& platform,
                const std::vector<SolvedLevel>& levels, const QDir& out) {
    const SolvedLevel* level = Find(levels, QStringLiteral("Original & Extra 1"));
    QTemporaryDir store;
    if (level == nullptr || !store.isValid()) {
        return false;
    }
    TTrialForm& trial = *windows.Trial;
    trial.SetSolutionStore(store.filePath(QStringLiteral("Lodrin.db")).toStdString());
    Open(windows, platform, level->Text, false);
    PlayMoves(trial, level->Solution);
    bool ok = Save(&trial, out, QStringLiteral("trial-known-solved.png"));
    QKeyEvent save(QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier);
    trial.FormKeyUp(&save);
    ok = Save(&trial, out, QStringLiteral("trial-known-saved.png")) && ok;
    // A solution of another level filed under this one's key: listed, never played.
    const std::optional<SolutionRow> wrong = trial.Known().RowOf("uuuu", 4, 0, std::time(nullptr));
    ok = wrong && trial.Known().Save(*wrong).Status == StoreStatus::Ok && ok;
    trial.close();
    Open(windows, platform, level->Text, false);
    ok = Save(&trial, out, QStringLiteral("trial-known-count.png")) && ok;
    trial.bt_KnownClick();
    ok = Save(trial.KnownForm, out, QStringLiteral("trial-known-list.png")) && ok;
    trial.KnownForm->bt_Play->click();
    ok = Save(&trial, out, QStringLiteral("trial-known-played.png")) && ok;
    trial.close();
    trial.SetSolutionStore({});
    return ok;
}

// Tries every single push of the position: the first one that leaves a deadlock of two
// boxes or more is kept (else, or when a group is not asked for, the first deadlock of
// any kind). False when none does.
bool PushIntoDeadlock(TTrialForm& trial, bool group) {
    const TTrialField& field = trial.Field();
    const int cols = field.Play().TrialCols();
    int single = -1, singleDir = -1;
    for (int pass = 0; pass < 2; ++pass) {
        for (int p = 0; p < field.Play().CellCount(); ++p) {
            if (!IsBoxCode(field.Play().TrialCells()[static_cast<std::size_t>(p)])) {
                continue;
            }
            for (const int step : {-1, 1, -cols, cols}) {
                if (pass == 1 && (p != single || step != singleDir)) {
                    continue;
                }
                Click(trial, p);
                if (!field.BoxMarkAt(p + step)) {
                    Click(trial, p);
                    continue;
                }
                Click(trial, p + step);
                const std::size_t boxes = field.Deadlock().DeadlockedCells().size();
                if (boxes >= 2 || (boxes == 1 && (pass == 1 || !group))) {
                    return true;
                }
                if (boxes == 1 && single < 0) {
                    single = p;
                    singleDir = step;
                }
                trial.bt_UnDoClick();
            }
        }
        if (single < 0) {
            return false;
        }
    }
    return false;
}

// The dead squares under two turns with two skins, at the skin's size and on the large
// level at the smallest size, and a push into a deadlock.
bool ShootHints(TEditorWindows& windows, TScriptedPlatform& platform,
                const std::vector<SolvedLevel>& levels, const QDir& skins, const QString& large,
                const QDir& out) {
    const SolvedLevel* level = Find(levels, QStringLiteral("Original & Extra 2"));
    if (level == nullptr) {
        return false;
    }
    TTrialForm& trial = *windows.Trial;
    bool ok = true;
    const struct {
        const char* Skin;
        int Turn;
    } looks[] = {{"Stone40", 0}, {"Stone40", 5}, {"Garden64", 2}, {"Garden64", 7}};
    // The deadlock with the small tiles of Classic20, and on the large level at 10 pixels.
    for (const auto& look : looks) {
        windows.Skin.LoadFile(
            skins.filePath(QStringLiteral("%1.bmp").arg(look.Skin)).toStdString());
        Open(windows, platform, level->Text, false);
        if (!trial.Field().DeadSquares()) {
            KeyUp(trial, Qt::Key_D);
        }
        SetTurn(trial, look.Turn);
        PlayMoves(trial, level->Solution.left(40));
        ok =
            Save(
                &trial, out,
                QStringLiteral("trial-dead-squares-%1-turn%2.png").arg(look.Skin).arg(look.Turn)) &&
            ok;
        SetTurn(trial, 0);
        trial.close();
    }
    windows.Skin.LoadFile(skins.filePath(QStringLiteral("Classic20.bmp")).toStdString());
    Open(windows, platform, level->Text, false);
    if (!PushIntoDeadlock(trial, true)) {
        std::fprintf(stderr, "no push into a deadlock found\n");
        ok = false;
    }
    ok = Save(&trial, out, QStringLiteral("trial-deadlock.png")) && ok;
    KeyUp(trial, Qt::Key_D);
    ok = Save(&trial, out, QStringLiteral("trial-deadlock-plain.png")) && ok;
    KeyUp(trial, Qt::Key_D);
    trial.close();
    if (!large.isEmpty()) {
        QFile file(large);
        if (file.open(QIODevice::ReadOnly)) {
            Open(windows, platform, QString::fromUtf8(file.readAll()), false);
            ResizeTo(&trial, {1240, 990});
            ok = Save(&trial, out, QStringLiteral("trial-dead-squares-large.png")) && ok;
            if (!PushIntoDeadlock(trial, false)) {
                std::fprintf(stderr, "no push into a deadlock found on the large level\n");
                ok = false;
            }
            ok = Save(&trial, out, QStringLiteral("trial-deadlock-large.png")) && ok;
            ResizeTo(&trial, {800, 600});
            trial.close();
        }
    }
    if (trial.Field().DeadSquares()) {
        KeyUp(trial, Qt::Key_D);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: %s <output folder> <solved levels> <Skins folder> [<large level>]\n",
                     argv[0]);
        return 2;
    }
    QApplication::setFont(UiFont(12));
    const TQtTranslation language(UiLanguageFromEnvironment(), shots::ShotTranslationFolders());
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::vector<SolvedLevel> levels = ReadSolved(QString::fromLocal8Bit(argv[2]));
    const QDir skins(QString::fromLocal8Bit(argv[3]));
    TScriptedPlatform platform;
    TEditorWindows windows(platform.Seams(), {}, skins.path());
    windows.Editor.show();
    bool ok = ShootPlay(windows, platform, levels, out);
    if (argc == 5) {
        ok = ShootLarge(windows, platform, QString::fromLocal8Bit(argv[4]), out) && ok;
    }
    ok = ShootSeams(windows, platform, levels, skins, out) && ok;
    ok = ShootReach(windows, platform, levels, skins, out) && ok;
    ok = ShootSolve(windows, platform, levels, out) && ok;
    ok = ShootKnown(windows, platform, levels, out) && ok;
    ok = ShootHints(windows, platform, levels, skins,
                    argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString(), out) &&
         ok;
    windows.Editor.Document().MarkSaved();
    return ok ? 0 : 1;
}
