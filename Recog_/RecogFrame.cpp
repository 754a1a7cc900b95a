/*
 * Keeps the recognition frame's six value boxes (four borders, row height, column width)
 * consistent with each other and with the displayed picture, and derives the grid's row and column
 * counts from them. Input from typing, arrows, the wheel and drags ends in SetValue or the border
 * setters; a border change goes through SetLow or SetHigh, which swap crossing borders, then
 * BordersChanged, which caps both cell sizes at the frame's extent and recounts. A new picture
 * sets the border limits from the display before the default frame and the cell sizes are fitted,
 * so the default frame is clamped to the new display. Zoom cycling resets those limits and scales
 * every value up by 2 or down by 4.
 */
#include "Recog_/RecogFrame.h"

#include <algorithm>
#include <cstdlib>

namespace lodrin {

namespace {

// Smallest row height and column width the boxes allow.
constexpr int MinCellSize = 10;
// The cell size a new picture starts with.
constexpr int DefaultCellSize = 50;
// Pictures at least this wide and high get a 50-pixel margin as their default frame.
constexpr int MarginFrameMinSize = 200;
constexpr int DefaultMargin = 50;

bool IsBorder(FrameBox box) {
    return box != FrameBox::RowHeight && box != FrameBox::ColWidth;
}

// Reads typed text as the box reads it: an optional sign and digits, else the minimum.
int ParseTyped(std::string_view text, int minimum) {
    // Worked cases: "-12" gives -12, while "", a lone sign or "12a" give the minimum. Callers cut
    // the text to at most four characters first, so the value stays within 9999 either way.
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i >= text.size()) {
        return minimum;
    }
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return minimum;
        }
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// Matches within 3 pixels either side: a line at 100 is grabbed from 97 to 103.
bool Near(int a, int line) {
    return std::abs(a - line) < 4;
}

} // namespace

// Equal limits mean no limits: border boxes start at 0/0/0, so they take any value until a picture
// sets their limits.
int ValueBox::Clamp(int value) const {
    if (Minimum == Maximum) {
        return value;
    }
    // A maximum below the minimum (a frame lower than ten pixels) leaves only the minimum:
    // a row height or column width never falls to 0 by a set.
    if (value < Minimum || Maximum < Minimum) {
        return Minimum;
    }
    return value > Maximum ? Maximum : value;
}

// The cell size corner itself resizes diagonally; only a hover inside the first cell shows the
// wheel cursor.
PointerShape ZonePointerShape(const FrameHit& hit) {
    switch (hit.Zone) {
    case FrameZone::ZoneTopLeft:
        return PointerShape::ResizeDiagonal;
    case FrameZone::ZoneCellSize:
        return hit.InsideFirstCell ? PointerShape::CellSizeWheel : PointerShape::ResizeDiagonal;
    case FrameZone::ZoneLeft:
    case FrameZone::ZoneRight:
    case FrameZone::ZoneColWidth:
        return PointerShape::ResizeLeftRight;
    case FrameZone::ZoneTop:
    case FrameZone::ZoneBottom:
    case FrameZone::ZoneRowHeight:
        return PointerShape::ResizeUpDown;
    case FrameZone::None:
        break;
    }
    return PointerShape::Cross;
}

// Traced: away, not over a hot zone gives +1; away over a hot zone gives -1; with the reversed
// switch set, away gives +1 whatever the zone.
int WheelStep(bool awayFromUser, bool overHotZone, bool reversedWheel) {
    const int away = reversedWheel || !overHotZone ? 1 : -1;
    return awayFromUser ? away : -away;
}

// The sign takes one of these characters, so a size box accepts "-12" but not "-123".
int TypedLength(FrameBox box) {
    return IsBorder(box) ? 4 : 3;
}

const std::vector<FrameBox>& GrabbedBoxes(FrameZone zone) {
    using enum FrameBox;
    // Indexed by the numeric value of FrameZone (0 to 8), so the rows must stay in the enum's
    // order.
    static const std::vector<FrameBox> boxes[] = {
        {},         {Left},     {Right},     {Top},
        {Bottom},   {ColWidth}, {RowHeight}, {ColWidth, RowHeight},
        {Left, Top}};
    return boxes[static_cast<std::size_t>(zone)];
}

// Borders stay at 0 with no limits until a picture arrives; Recount then gives one row and one
// column, since (0 - 0) / 50 + 1 = 1.
TRecogFrame::TRecogFrame() {
    BoxRef(FrameBox::RowHeight) = {DefaultCellSize, MinCellSize, 1920};
    BoxRef(FrameBox::ColWidth) = {DefaultCellSize, MinCellSize, 1920};
    Recount();
}

FrameValues TRecogFrame::Values() const {
    return {Left(), Top(), Right(), Bottom(), RowHeight(), ColWidth()};
}

// The change procedure runs only when the clamped value differs, which is also what stops the
// setters re-entering through it from looping.
void TRecogFrame::SetValue(FrameBox box, int value) {
    ValueBox& target = BoxRef(box);
    const int clamped = target.Clamp(value);
    if (clamped != target.Value) {
        target.Value = clamped;
        BoxChanged(box);
    }
}

// A typed value is used as it stands: the counts follow it, but a border is neither clamped
// nor swapped with the opposite one before the focus leaves. Swapping on every keystroke
// would move the opposite border while the user is still typing (typing 750 into the right
// box would first swap at "7" and leave the left border at 7).
void TRecogFrame::TypeText(FrameBox box, std::string_view text) {
    // Characters past the length are dropped before parsing: "12345" in a border box reads 1234.
    const std::size_t length = static_cast<std::size_t>(TypedLength(box));
    BoxRef(box).Value = ParseTyped(text.substr(0, length), Box(box).Minimum);
    if (IsBorder(box)) {
        BordersChanged();
    } else {
        Recount();
    }
}

// The change procedure runs even when clamping changed nothing, so a border typed past its
// opposite swaps at this point.
void TRecogFrame::LeaveBox(FrameBox box) {
    BoxRef(box).Value = Box(box).Clamp(Box(box).Value);
    BoxChanged(box);
}

void TRecogFrame::StepBox(FrameBox box, int delta) {
    SetValue(box, Box(box).Value + delta);
}

// Sizes get their own range, 10 up to the frame's extent, instead of the box's limits. A column
// width of 10 stepped by -1 gives 9, which is refused and leaves the box untouched.
bool TRecogFrame::WheelStepBox(FrameBox box, int step) {
    const int value = Box(box).Value + step;
    int lowest = 0;
    int highest = Box(box).Maximum;
    if (box == FrameBox::RowHeight) {
        lowest = MinCellSize;
        highest = Bottom() - Top();
    } else if (box == FrameBox::ColWidth) {
        lowest = MinCellSize;
        highest = Right() - Left();
    }
    if (value < lowest || value > highest) {
        return false;
    }
    SetValue(box, value);
    return true;
}

// Each box is stepped on its own: at the cell size corner one size may stop at its limit while the
// other still moves.
void TRecogFrame::WheelStepZone(FrameZone zone, int step) {
    for (FrameBox box : GrabbedBoxes(zone)) {
        WheelStepBox(box, step);
    }
}

// A border is passed back through its setter with its own stored value, so a crossed pair swaps
// and the size maxima follow; sizes only recount.
void TRecogFrame::BoxChanged(FrameBox box) {
    switch (box) {
    case FrameBox::Left:
        SetLeft(Left());
        break;
    case FrameBox::Right:
        SetRight(Right());
        break;
    case FrameBox::Top:
        SetTop(Top());
        break;
    case FrameBox::Bottom:
        SetBottom(Bottom());
        break;
    case FrameBox::RowHeight:
    case FrameBox::ColWidth:
        Recount();
        break;
    }
}

void TRecogFrame::SetLeft(int x) {
    SetLow(FrameBox::Left, FrameBox::Right, x);
}
void TRecogFrame::SetRight(int x) {
    SetHigh(FrameBox::Left, FrameBox::Right, x);
}
void TRecogFrame::SetTop(int y) {
    SetLow(FrameBox::Top, FrameBox::Bottom, y);
}
void TRecogFrame::SetBottom(int y) {
    SetHigh(FrameBox::Top, FrameBox::Bottom, y);
}

// Traced: left 100, right 300, SetLeft(400) stores left 300, then right 400. Each SetValue
// re-enters SetLeft or SetRight through BoxChanged, which ends at once because the value no longer
// changes. Both values are clamped, so limits can cut the swapped pair.
void TRecogFrame::SetLow(FrameBox low, FrameBox high, int value) {
    const int opposite = Box(high).Value;
    if (value > opposite) {
        SetValue(low, opposite);
        SetValue(high, value);
    } else {
        SetValue(low, value);
    }
    BordersChanged();
}

// Mirror of SetLow: a value below the low border moves the low border's value up into the high box
// and takes the low box itself.
void TRecogFrame::SetHigh(FrameBox low, FrameBox high, int value) {
    const int opposite = Box(low).Value;
    if (value < opposite) {
        SetValue(high, opposite);
        SetValue(low, value);
    } else {
        SetValue(high, value);
    }
    BordersChanged();
}

// Traced: left 50, right 749 gives a column width maximum of 699. A frame narrower than 10 puts
// the maximum below the minimum of 10, and Clamp then returns 10.
void TRecogFrame::BordersChanged() {
    BoxRef(FrameBox::RowHeight).Maximum = Bottom() - Top();
    BoxRef(FrameBox::ColWidth).Maximum = Right() - Left();
    Recount();
}

void TRecogFrame::Recount() {
    // A size of 0 or less is a transient typed value: the counts keep their values.
    if (RowHeight() > 0) {
        // Traced: top 50, bottom 549, row height 50 gives 499 / 50 + 1 = 10 rows, the +1 counting
        // the partial last cell. A bottom typed above the top counts as an extent of 0, so 1 row;
        // the result is capped at RecogSize.
        Rows_ = std::min(RecogSize, std::max(0, Bottom() - Top()) / RowHeight() + 1);
    }
    if (ColWidth() > 0) {
        Cols_ = std::min(RecogSize, std::max(0, Right() - Left()) / ColWidth() + 1);
    }
}

void TRecogFrame::QuickBorder(FrameBox box) {
    if (!HasPicture_) {
        return;
    }
    switch (box) {
    case FrameBox::Right:
        // Goes through SetValue, so the change procedure runs only when the border actually moves.
        SetValue(box, DisplayWidth() - 1);
        break;
    case FrameBox::Bottom:
        SetValue(box, DisplayHeight() - 1);
        break;
    case FrameBox::Left:
    case FrameBox::Top:
        SetValue(box, 0);
        break;
    case FrameBox::RowHeight:
    case FrameBox::ColWidth:
        break;
    }
}

// Only the borders are limited here, to the display's pixels; the sizes' limits come from
// BordersChanged.
void TRecogFrame::SetFileLimits() {
    for (FrameBox box : {FrameBox::Left, FrameBox::Right}) {
        BoxRef(box).Minimum = 0;
        BoxRef(box).Maximum = DisplayWidth() - 1;
    }
    for (FrameBox box : {FrameBox::Top, FrameBox::Bottom}) {
        BoxRef(box).Minimum = 0;
        BoxRef(box).Maximum = DisplayHeight() - 1;
    }
}

// The limits are drawn from the frame just applied: left and top stay below right and bottom,
// bottom above top. Current values are not re-clamped here; the limits bite on the next set.
// TakePicture calls this at zoom 1, where the picture size is the display size.
void TRecogFrame::SetCaptureLimits() {
    const int top = Top();
    const int right = Right();
    const int bottom = Bottom();
    BoxRef(FrameBox::Left).Minimum = 0;
    BoxRef(FrameBox::Left).Maximum = right - 1;
    BoxRef(FrameBox::Top).Minimum = 0;
    BoxRef(FrameBox::Top).Maximum = bottom - 1;
    BoxRef(FrameBox::Right).Minimum = 1;
    BoxRef(FrameBox::Right).Maximum = PictureWidth_ - 1;
    BoxRef(FrameBox::Bottom).Minimum = top + 1;
    BoxRef(FrameBox::Bottom).Maximum = PictureHeight_ - 1;
}

void TRecogFrame::NewPicture(int width, int height) {
    TakePicture(width, height, false);
}

void TRecogFrame::NewCapture(int width, int height) {
    TakePicture(width, height, true);
}

// Order matters: file limits first so the default frame is clamped to the new display, capture
// limits after because they read that frame, and cell sizes last once the maxima match the frame.
void TRecogFrame::TakePicture(int width, int height, bool capture) {
    HasPicture_ = true;
    PictureWidth_ = width;
    PictureHeight_ = height;
    Zoom_ = 1;
    SetFileLimits();
    ApplyDefaultFrame();
    if (capture) {
        SetCaptureLimits();
    }
    FitCellSize();
}

// Traced: a 120x80 picture at zoom 1 gets a frame of 0..119 by 0..79 and both sizes 50; a
// 30-pixel-high picture gets row height min(50, 29) = 29.
void TRecogFrame::FitCellSize() {
    BordersChanged();
    SetValue(FrameBox::RowHeight, std::min(DefaultCellSize, Bottom() - Top()));
    SetValue(FrameBox::ColWidth, std::min(DefaultCellSize, Right() - Left()));
}

// Sets the four borders at once, each clamped by its box. Going through the border setters
// one by one would let the old frame's values swap with the new ones (a frame at the far
// right of a large picture would keep its right border on a smaller picture).
void TRecogFrame::AssignBorders(int left, int top, int right, int bottom) {
    // Values are stored directly, so no border swaps mid-way; left and top are then pulled down to
    // right and bottom if clamping crossed them, and BordersChanged runs once for all four.
    BoxRef(FrameBox::Left).Value = Box(FrameBox::Left).Clamp(left);
    BoxRef(FrameBox::Top).Value = Box(FrameBox::Top).Clamp(top);
    BoxRef(FrameBox::Right).Value = Box(FrameBox::Right).Clamp(right);
    BoxRef(FrameBox::Bottom).Value = Box(FrameBox::Bottom).Clamp(bottom);
    BoxRef(FrameBox::Left).Value = std::min(Left(), Right());
    BoxRef(FrameBox::Top).Value = std::min(Top(), Bottom());
    BordersChanged();
}

// Traced: an 800x600 display gets 50, 50, 750, 550; a 150x400 display is below 200 wide and gets
// 0, 0, 149, 399.
void TRecogFrame::ApplyDefaultFrame() {
    const int width = DisplayWidth();
    const int height = DisplayHeight();
    if (width < MarginFrameMinSize || height < MarginFrameMinSize) {
        AssignBorders(0, 0, width - 1, height - 1);
    } else {
        AssignBorders(DefaultMargin, DefaultMargin, width - DefaultMargin, height - DefaultMargin);
    }
}

// A frame whose borders are all 0 or less counts as none saved. The sizes are set after the
// borders so they clamp against the restored frame's extent.
void TRecogFrame::RestoreFrame(const FrameValues& saved) {
    if (saved.Left > 0 || saved.Top > 0 || saved.Right > 0 || saved.Bottom > 0) {
        AssignBorders(saved.Left, saved.Top, saved.Right, saved.Bottom);
    } else {
        ApplyDefaultFrame();
    }
    SetValue(FrameBox::RowHeight, saved.RowHeight);
    SetValue(FrameBox::ColWidth, saved.ColWidth);
}

bool TRecogFrame::CycleZoom() {
    if (!HasPicture_) {
        return false;
    }
    // Going up doubles every value (1 to 2, 2 to 4); going back from 4 to 1 divides by 4. Limits
    // are set before rescaling so the grown borders clamp to the larger display.
    Zoom_ = Zoom_ == 1 ? 2 : (Zoom_ == 2 ? 4 : 1);
    SetFileLimits();
    Rescale(Zoom_ == 1);
    return true;
}

void TRecogFrame::Rescale(bool down) {
    using enum FrameBox;
    if (down) {
        for (FrameBox box : {Left, Top, Right, Bottom, RowHeight, ColWidth}) {
            // Left and top shrink while right and bottom still hold their larger values, so no
            // pair crosses. Division truncates: 4x display borders 200 and 2999 become 50 and 749.
            SetValue(box, Box(box).Value / 4);
        }
    } else {
        // Right and bottom grow first, so that left and top never pass them.
        for (FrameBox box : {Right, Bottom, Left, Top, RowHeight, ColWidth}) {
            // The sizes double after the borders, when their maxima already reflect the doubled
            // frame.
            SetValue(box, Box(box).Value * 2);
        }
    }
}

// Zones are tried in priority order: the two corners, the inside of the first cell when hovering,
// the four borders, then the first column and row lines. A border line needs the pointer more than
// 8 pixels from both perpendicular borders: with top 100 and bottom 300 the left border is grabbed
// for y from 109 to 291.
FrameHit TRecogFrame::HitTest(int x, int y, HitVariant variant) const {
    if (!HasPicture_) {
        return {};
    }
    const int l = Left(), t = Top(), r = Right(), b = Bottom();
    const int colLine = l + ColWidth();
    const int rowLine = t + RowHeight();
    const bool betweenTopBottom = y - t > 8 && b - y > 8;
    const bool betweenLeftRight = x - l > 8 && r - x > 8;
    using enum FrameZone;
    if (Near(x, l) && Near(y, t)) {
        return {ZoneTopLeft};
    }
    if (Near(x, colLine) && Near(y, rowLine)) {
        return {ZoneCellSize};
    }
    // The 4-pixel strips keep the inside of the first cell clear of the lines' grab bands.
    if (variant == HitVariant::Hover && l + 4 < x && x < colLine - 4 && t + 4 < y &&
        y < rowLine - 4) {
        return {ZoneCellSize, true};
    }
    if (Near(x, l) && betweenTopBottom) {
        return {ZoneLeft};
    }
    if (Near(x, r) && betweenTopBottom) {
        return {ZoneRight};
    }
    if (Near(y, t) && betweenLeftRight) {
        return {ZoneTop};
    }
    if (Near(y, b) && betweenLeftRight) {
        return {ZoneBottom};
    }
    if (Near(x, colLine) && betweenTopBottom) {
        return {ZoneColWidth};
    }
    if (Near(y, rowLine) && betweenLeftRight) {
        return {ZoneRowHeight};
    }
    return {};
}

void TRecogFrame::Drag(FrameZone zone, int x, int y) {
    const int l = Left(), t = Top(), r = Right(), b = Bottom();
    // A size drag needs the pointer at least 10 pixels past the left or top and before the right
    // or bottom: with left 100, x = 110 gives a column width of 10.
    const bool widthOk = x - l > 9 && x < r;
    const bool heightOk = y - t > 9 && y < b;
    switch (zone) {
    case FrameZone::ZoneLeft:
        SetLeft(x);
        break;
    case FrameZone::ZoneRight:
        SetRight(x);
        break;
    case FrameZone::ZoneTop:
        SetTop(y);
        break;
    case FrameZone::ZoneBottom:
        SetBottom(y);
        break;
    case FrameZone::ZoneColWidth:
        if (widthOk) {
            SetValue(FrameBox::ColWidth, x - l);
        }
        break;
    case FrameZone::ZoneRowHeight:
        if (heightOk) {
            SetValue(FrameBox::RowHeight, y - t);
        }
        break;
    case FrameZone::ZoneCellSize:
        if (widthOk && heightOk) {
            SetValue(FrameBox::ColWidth, x - l);
            SetValue(FrameBox::RowHeight, y - t);
        }
        break;
    case FrameZone::ZoneTopLeft:
        // The corner moves only while it stays inside the right and bottom borders, so the setters
        // never swap it; top is set before left.
        if (0 < x && x < r && 0 < y && y < b) {
            SetValue(FrameBox::Top, y);
            SetValue(FrameBox::Left, x);
        }
        break;
    case FrameZone::None:
        break;
    }
}

// Traced: left 50, column width 40, column 2 gives x from 130 to 170. The rectangle is not clipped
// to the frame.
DisplayRect TRecogFrame::CellRect(int row, int col) const {
    const int x = Left() + col * ColWidth();
    const int y = Top() + row * RowHeight();
    return {x, y, x + ColWidth(), y + RowHeight()};
}

} // namespace lodrin
