/*
 * Owns the picture, the frame and the recognition results, plus a cached automatic grid cut and
 * class map, and routes cell clicks and automatic steps to them. Each new picture increments
 * PictureVersion_; the cut and the class map record version, zoom and frame values and are used
 * only while all of these still match, so changing any of them retires both without further
 * bookkeeping. A left click with an element or erase tool first tries to relabel a whole class,
 * else acts on one cell. Mirror and ReadIntoBoard copy the recognition map to and from a board.
 */
#include "Recog_/RecogState.h"

#include "board/CellCode.h"

namespace lodrin {

TRecogState::TRecogState() : SamplePattern(PatternSide, PatternSide) {}

bool TRecogState::OpenPicture(RgbPicture picture) {
    return TakePicture(std::move(picture), false);
}

bool TRecogState::CapturePicture(RgbPicture picture) {
    return TakePicture(std::move(picture), true);
}

// An empty picture is refused and nothing changes.
bool TRecogState::TakePicture(RgbPicture picture, bool capture) {
    if (picture.IsEmpty()) {
        return false;
    }
    // The sizes are read before the move, which leaves picture moved-from.
    const int width = picture.Width();
    const int height = picture.Height();
    Picture_ = std::move(picture);
    ++PictureVersion_;
    if (capture) {
        Frame.NewCapture(width, height);
    } else {
        Frame.NewPicture(width, height);
    }
    Results.Reset();
    return true;
}

void TRecogState::CellAction(int row, int col, RecogButton button, RecogTool tool,
                             bool manualEditing) {
    const GridSize grid = Grid();
    // Clicks outside the counted grid, or with the frame tool, are ignored.
    if (!HasPicture() || tool == RecogTool::ToolFrame || row < 0 || row >= grid.Rows || col < 0 ||
        col >= grid.Cols) {
        return;
    }
    // Every accepted click makes the clicked cell the sample before acting, so a sweep started by
    // this click compares against it.
    SampleCell = Cells().Cell(row, col);
    Results.SetUnDoReDo(false, grid);
    // Outside manual editing, a left click with an element tool, or with erase as '-', relabels
    // the clicked cell's whole class when a class map fits; only when none fits does it fall
    // through to one-cell actions. Any other button erases.
    if (button == RecogButton::Left && !manualEditing && tool != RecogTool::ToolPlayer &&
        RelabelClass(row, col, tool == RecogTool::ToolErase ? '-' : ToolElementChar(tool))) {
        return;
    }
    if (button != RecogButton::Left || tool == RecogTool::ToolErase) {
        Results.EraseCell(row, col);
    } else if (tool == RecogTool::ToolPlayer) {
        Results.PlaceKeeper(row, col);
    } else {
        ElementAction(row, col, ToolElementChar(tool), manualEditing);
    }
}

// In manual editing the element toggles; otherwise an empty cell ('-') starts a sweep for cells
// like the sample, and a filled one takes the element alone.
void TRecogState::ElementAction(int row, int col, char element, bool manualEditing) {
    if (manualEditing) {
        Results.ToggleElement(row, col, element);
    } else if (Results.RecogMap.At(row, col) == '-') {
        findSubimages(element);
    } else {
        Results.PutElement(row, col, element);
    }
}

bool TRecogState::findSubimages(char elementChar) {
    if (!HasPicture()) {
        return false;
    }
    const SweepGrid grid{Frame.ZoomFactor(), Frame.Left(), Frame.Top(), Frame.RowHeight(),
                         Frame.ColWidth(),   Frame.Rows(), Frame.Cols()};
    // While the automatic grid's cut of a scaled picture is in force, the cells are compared
    // where it cut them, as the window draws them.
    const RecogAutoCut* cut = CurrentAutoCut();
    const std::optional<CellFeatures> sample = SweepCutCells(
        Picture_, grid, cut != nullptr ? std::optional(cut->Grid.Cells()) : std::nullopt,
        SampleCell, elementChar, Settings, Results.RecogMap, Results.SimilarityMap);
    // A failed sweep keeps the previous sample features and pattern.
    if (!sample) {
        return false;
    }
    SampleFeatures = *sample;
    SamplePattern = PatternPicture(sample->Pattern);
    HasSample = true;
    return true;
}

std::optional<AutoGrid> TRecogState::AutoFrame() {
    if (!HasPicture()) {
        return std::nullopt;
    }
    const std::optional<AutoGrid> grid = FindAutoGrid(Picture_);
    if (!grid) {
        return std::nullopt;
    }
    // Zooms in until a found cell reaches the row height minimum, stopping at zoom 4: a 3-pixel
    // cell gives 6 at zoom 2, then 12 at zoom 4.
    while (grid->Cell * Frame.ZoomFactor() < Frame.Box(FrameBox::RowHeight).Minimum &&
           Frame.ZoomFactor() < 4) {
        Frame.CycleZoom();
    }
    const int z = Frame.ZoomFactor();
    // Open the frame to the whole display first, so that no new border meets the old
    // opposite one and swaps with it.
    Frame.QuickBorder(FrameBox::Left);
    Frame.QuickBorder(FrameBox::Top);
    Frame.QuickBorder(FrameBox::Right);
    Frame.QuickBorder(FrameBox::Bottom);
    Frame.SetValue(FrameBox::Left, grid->Left * z);
    Frame.SetValue(FrameBox::Top, grid->Top * z);
    // The last picture pixel r maps to display pixel (r + 1) * z - 1: right 99 at zoom 2 gives
    // 199.
    Frame.SetValue(FrameBox::Right, (grid->Right() + 1) * z - 1);
    Frame.SetValue(FrameBox::Bottom, (grid->Bottom() + 1) * z - 1);
    // Extra pixels in the found grid round each cell up by one picture pixel before scaling.
    Frame.SetValue(FrameBox::RowHeight, (grid->Cell + (grid->ExtraHeight > 0 ? 1 : 0)) * z);
    Frame.SetValue(FrameBox::ColWidth, (grid->Cell + (grid->ExtraWidth > 0 ? 1 : 0)) * z);
    AutoCut_.reset();
    // The cut is kept only for a grid with extra pixels whose counts match the frame's, and it
    // records the frame values after they were set above.
    if ((grid->ExtraWidth != 0 || grid->ExtraHeight != 0) && Frame.Rows() == grid->Rows &&
        Frame.Cols() == grid->Cols) {
        AutoCut_ = RecogAutoCut{PictureVersion_, z, Frame.Values(), *grid};
    }
    return grid;
}

std::optional<AutoRecognition>
TRecogState::AutoRecognize(const std::vector<ReferenceTile>& references) {
    const int z = Frame.ZoomFactor();
    // Sizes below one picture pixel are refused, since dividing by the zoom would give a cell size
    // of 0.
    if (!HasPicture() || Frame.RowHeight() < z || Frame.ColWidth() < z) {
        return std::nullopt;
    }
    const GridSize size = Grid();
    const RecogAutoCut* autoCut = CurrentAutoCut();
    // Without a standing cut, the display values are divided by the zoom into picture coordinates.
    const CellGrid grid =
        autoCut != nullptr ? autoCut->Grid.Cells()
                           : CellGrid{Frame.Left() / z,      Frame.Top() / z, Frame.ColWidth() / z,
                                      Frame.RowHeight() / z, size.Rows,       size.Cols};
    AutoRecognition result = RecognizeCells(Picture_, grid, references);
    // No classes found leaves the results untouched.
    if (result.Classes.ClassCount() == 0) {
        return std::nullopt;
    }
    Results.SetUnDoReDo(false, size);
    Results.ClearMaps();
    for (int r = 0; r < size.Rows; ++r) {
        for (int c = 0; c < size.Cols; ++c) {
            const char element = result.At(r, c);
            Results.PutElement(r, c, element);
            // The last keeper met in row order wins, stored as column then row.
            if (element == '@' || element == '+') {
                Results.RecogKeeperCell = {c, r};
            }
            Results.SimilarityMap.At(r, c) = result.LikenessAt(r, c);
        }
    }
    Classes_ = {PictureVersion_, z, Frame.Values(), size.Rows, size.Cols, result.Classes.ClassOf};
    return result;
}

// The returned pointer lasts until AutoCut_ is reset or reassigned by the next AutoFrame.
const RecogAutoCut* TRecogState::CurrentAutoCut() const {
    const bool stands = AutoCut_ && AutoCut_->PictureVersion == PictureVersion_ &&
                        AutoCut_->Zoom == Frame.ZoomFactor() && AutoCut_->Frame == Frame.Values();
    return stands ? &*AutoCut_ : nullptr;
}

DisplayCells TRecogState::Cells() const {
    if (const RecogAutoCut* autoCut = CurrentAutoCut()) {
        return {autoCut->Grid.Cells(), autoCut->Zoom};
    }
    return TypedCells(Frame);
}

std::optional<RecogCell> TRecogState::CellInFrame(int x, int y) const {
    // Right and bottom are excluded: x equal to Right() lies outside.
    if (x < Frame.Left() || x >= Frame.Right() || y < Frame.Top() || y >= Frame.Bottom()) {
        return std::nullopt;
    }
    return CellInGrid(x, y);
}

const RecogClassMap* TRecogState::CurrentClasses() const {
    const GridSize size = Grid();
    const bool fits = !Classes_.IsEmpty() && Classes_.PictureVersion == PictureVersion_ &&
                      Classes_.Zoom == Frame.ZoomFactor() && Classes_.Frame == Frame.Values() &&
                      Classes_.Rows == size.Rows && Classes_.Cols == size.Cols;
    return fits ? &Classes_ : nullptr;
}

bool TRecogState::RelabelClass(int row, int col, char element) {
    const RecogClassMap* classes = CurrentClasses();
    if (classes == nullptr) {
        return false;
    }
    const auto classOf = [classes](int r, int c) {
        // Class numbers are stored row by row, at r * Cols + c.
        return classes->ClassOf[static_cast<std::size_t>(r * classes->Cols + c)];
    };
    const int target = classOf(row, col);
    for (int r = 0; r < classes->Rows; ++r) {
        for (int c = 0; c < classes->Cols; ++c) {
            if (classOf(r, c) == target) {
                Results.PutElement(r, c, element);
            }
        }
    }
    return true;
}

PictureRect TRecogState::SamplePatchRect() const {
    return SamplePatch(SampleCell, Frame.ZoomFactor());
}

bool TRecogState::Clear(const ConfirmFn& confirm) {
    // The question is asked only when a picture exists; declining changes nothing.
    if (!HasPicture() || !confirm(ClearQuestion)) {
        return false;
    }
    Results.SetUnDoReDo(false, Grid());
    Results.ClearMaps();
    return true;
}

std::optional<std::string> TRecogState::XsbText() const {
    if (!HasPicture()) {
        return std::nullopt;
    }
    return Results.XsbText(Grid());
}

void TRecogState::BeginVisit() {
    // Saves the frame and the flag and turns the flag off, so Mirror does nothing during the
    // visit.
    SavedFrame_ = {Frame.Values(), RecognizedLevelInForce};
    RecognizedLevelInForce = false;
}

void TRecogState::DeclineVisit() {
    // The frame is restored only with a picture, the flag in every case.
    if (HasPicture()) {
        Frame.RestoreFrame(SavedFrame_.Frame);
    }
    RecognizedLevelInForce = SavedFrame_.InForce;
}

std::optional<ColRow> TRecogState::ReadIntoBoard(Board& board) const {
    std::optional<ColRow> keeper;
    // Reads the whole RecogSize square; the keeper comes back 1-based as column then row, the last
    // one in row order.
    for (int r = 0; r < RecogSize; ++r) {
        for (int c = 0; c < RecogSize; ++c) {
            const CellCode code = XsbCharToCell(Results.RecogMap.At(r, c));
            board.Set(r, c, code);
            if (HasKeeper(code)) {
                keeper = ColRow{c + 1, r + 1};
            }
        }
    }
    return keeper;
}

// The keeper cell follows the board: the editor's recorded keeper when its cell holds one,
// else the keeper cell met, and none when the board has no keeper (a stale cell would make
// the next keeper placement erase whatever the editor put there).
void TRecogState::Mirror(const Board& board, ColRow playerPos) {
    if (!RecognizedLevelInForce) {
        return;
    }
    // playerPos is 1-based, as ReadIntoBoard returns it; this converts it to the 0-based cell.
    const RecogCell recorded{playerPos.Col - 1, playerPos.Row - 1};
    const bool recordedHoldsKeeper = !playerPos.IsNone() &&
                                     Board::Contains(recorded.Row, recorded.Col) &&
                                     HasKeeper(board.At(recorded.Row, recorded.Col));
    Results.RecogKeeperCell = {};
    for (int r = 0; r < RecogSize; ++r) {
        for (int c = 0; c < RecogSize; ++c) {
            const std::int32_t code = board.At(r, c);
            Results.RecogMap.At(r, c) = CellToXsbChar(code);
            if (HasKeeper(code)) {
                Results.RecogKeeperCell = recordedHoldsKeeper ? recorded : RecogCell{c, r};
            }
        }
    }
}

} // namespace lodrin
