/*
 * Shows a level collection as a table, lets the user narrow it with a filter text, and returns the
 * index of the level picked. TLevelChooser holds the filter, the current row and the chosen level.
 * TLevelListModel reads that chooser's rows for the QTableView, and TPictureDelegate paints each
 * row's picture in the middle of its cell. Fill must run before the dialog is shown: it builds a
 * new chooser, resets the model and hooks the selection model. After that, filter edits, clicks,
 * double clicks and keys first change the chooser, and ShowCurrent then copies its current row
 * into the view, the count label and the OK button.
 */
#include "Editor_/LevelChooserForm.h"

#include "Editor_/CollectionCursor.h"
#include "LoadSkin/LevelPicture.h"
#include "board/LevelPreview.h"
#include "platform/QtText.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCache>
#include <QColor>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace lodrin {

namespace {

// Also sets the page size for PageUp and PageDown: a 320-pixel viewport gives 320 / 64 = 5 rows.
constexpr int RowHeight = 64;
// Each picture is drawn into this size, and it is the view's icon size; the picture column is 12
// pixels wider than this.
const QSize PictureBox(96, 58);
// Maximum cost of the picture cache; each picture is inserted with the default cost of 1, so up to
// 600 pictures are kept and QCache drops the ones used least recently.
constexpr int CachedPictures = 600;

// The enumerators are the view's column order; ColumnCount ends the list and sizes the header
// captions.
enum Column { NumberColumn, PictureColumn, TitleColumn, SizeColumn, BoxesColumn, ColumnCount };

// Paints a level's picture in the middle of its cell, in its own colours also
// when the row is selected.
class TPictureDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The icon is removed from the style option so the style draws only the background (selection,
    // alternating colour) and not its own placed and possibly tinted decoration; the pixmap is
    // then drawn unscaled over that background.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.icon = QIcon();
        background.features &= ~QStyleOptionViewItem::HasDecoration;
        // Falls back to the application style when the option carries no widget.
        const QWidget* view = background.widget;
        (view != nullptr ? view->style() : QApplication::style())
            ->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        QRect target(QPoint(), picture.size());
        // Example: a 96x58 picture in a 108x64 cell at (0,0) has its cell centre at (53,31) and
        // its own centre at (47,28), so it lands with its top-left at (6,3).
        target.moveCenter(option.rect.center());
        painter->drawPixmap(target, picture);
    }
};

} // namespace

// The rows of the chooser's list as Qt's views read them; pictures are drawn
// when a view first asks for them and kept for a while.
class TLevelListModel final : public QAbstractTableModel {
public:
    // Skin_ is held by reference, so the skin must outlive the model; the cache gets its cost
    // limit here.
    TLevelListModel(QObject* parent, const TCurrentSkin& skin)
        : QAbstractTableModel(parent), Skin_(skin), Pictures_(CachedPictures) {}

    // Shows the chooser's rows (after a fill or a new filter).
    void Reset(const TLevelChooser* chooser) {
        // Between begin and end, views drop all indexes and the selection; a null chooser makes
        // rowCount 0.
        beginResetModel();
        Chooser_ = chooser;
        endResetModel();
    }
    // Forgets the pictures (the skin changed).
    void ClearPictures() {
        // Clearing deletes the cached pixmaps; dataChanged on the picture column makes views ask
        // again and redraw with the new skin. It is skipped on an empty model, where row -1 gives
        // no valid index.
        Pictures_.clear();
        if (rowCount() > 0) {
            emit dataChanged(index(0, PictureColumn), index(rowCount() - 1, PictureColumn));
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: a valid parent has no child rows.
        return parent.isValid() || Chooser_ == nullptr ? 0 : static_cast<int>(Chooser_->RowCount());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant Text(std::size_t level, int column) const;
    QVariant ToolTip(std::size_t level, int column) const;
    QPixmap Picture(std::size_t level) const;

    const TCurrentSkin& Skin_;
    const TLevelChooser* Chooser_ = nullptr;
    // Mutable because the const data() fills it; keyed by the level's index in the collection, not
    // by row, so entries survive filter changes.
    mutable QCache<std::size_t, QPixmap> Pictures_;
};

// Maps the view row to a collection index through LevelAt, then answers by role.
QVariant TLevelListModel::data(const QModelIndex& index, int role) const {
    // A row past the current row count gets an empty answer instead of reading past the chooser's
    // rows.
    if (!index.isValid() || Chooser_ == nullptr || index.row() >= rowCount()) {
        return {};
    }
    // level indexes Collection().Levels for every role below, so a filtered row still shows its
    // collection number, name and picture.
    const std::size_t level = Chooser_->LevelAt(static_cast<std::size_t>(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        return Text(level, index.column());
    case Qt::DecorationRole:
        return index.column() == PictureColumn ? QVariant(Picture(level)) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == TitleColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                             : QVariant(Qt::AlignCenter);
    case Qt::ForegroundRole: // a level that cannot go onto the board stands out
        return Chooser_->Collection().Levels[level].Fault == LevelFault::None
                   ? QVariant()
                   : QVariant(QColor(Qt::red));
    case Qt::ToolTipRole:
        return ToolTip(level, index.column());
    default:
        return {};
    }
}

// A faulty level shows its fault message in every column; otherwise only the title column has a
// tooltip, and only when an author is set, as the title and author on two lines.
QVariant TLevelListModel::ToolTip(std::size_t level, int column) const {
    const CollectionLevel& entry = Chooser_->Collection().Levels[level];
    if (entry.Fault != LevelFault::None) {
        // TrText is given the fault templates the message may have been filled from, so it can be
        // translated.
        return TrText(LevelFaultMessage(entry, level),
                      {LevelTooLargeWithSize, LevelTooLarge, LevelUnreadable});
    }
    return column == TitleColumn && !entry.Author.empty()
               ? QVariant(QString::fromStdString(entry.Title) + QStringLiteral("\n") +
                          QString::fromStdString(entry.Author))
               : QVariant();
}

QVariant TLevelListModel::Text(std::size_t level, int column) const {
    const CollectionLevel& entry = Chooser_->Collection().Levels[level];
    switch (column) {
    case NumberColumn:
        // One-based: the level at index 0 shows as "1".
        return QString::number(level + 1);
    case TitleColumn:
        return QString::fromStdString(entry.Title);
    case SizeColumn:
        return TrText(LevelListSizeText(entry), {LevelSizeTooLarge});
    case BoxesColumn:
        // The box count is shown only when the shape is Whole; otherwise the cell stays blank.
        return entry.Shape.Whole ? QVariant(QString::number(entry.Shape.Boxes)) : QVariant();
    default:
        return {};
    }
}

// Returns the cached picture when present. Otherwise it reads the level into a node, builds a
// preview from its rows and draws it with the skin's strip into PictureBox.
QPixmap TLevelListModel::Picture(std::size_t level) const {
    if (const QPixmap* cached = Pictures_.object(level)) {
        return *cached;
    }
    TMapNode node; // stays empty, and the picture blank, for a level the board cannot hold
    ReadCollectionLevel(Chooser_->Collection(), level, node);
    auto* picture = new QPixmap(QPixmap::fromImage(
        DrawLevelPicture(Skin_.Strip(), MakeLevelPreview(node.Rows), PictureBox)));
    // The copy is taken before insert because QCache then owns the pointer and may delete it
    // during the insert.
    const QPixmap result = *picture;
    Pictures_.insert(level, picture);
    return result;
}

QVariant TLevelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // QT_TRANSLATE_NOOP only marks the captions for extraction; the translate call below looks
    // them up in the same context as the form's tr().
    static const char* const Captions[ColumnCount] = {
        QT_TRANSLATE_NOOP("lodrin::TLevelChooserForm", "编号"),
        QT_TRANSLATE_NOOP("lodrin::TLevelChooserForm", "图"),
        QT_TRANSLATE_NOOP("lodrin::TLevelChooserForm", "标题"),
        QT_TRANSLATE_NOOP("lodrin::TLevelChooserForm", "尺寸"),
        QT_TRANSLATE_NOOP("lodrin::TLevelChooserForm", "箱子")};
    // A section outside the columns gets an empty caption.
    return section >= 0 && section < ColumnCount
               ? QCoreApplication::translate("lodrin::TLevelChooserForm", Captions[section])
               : QString();
}

// Builds the filter row, the table and the button row; the model is a child of the dialog, so Qt
// deletes it with the dialog.
TLevelChooserForm::TLevelChooserForm(QWidget* parent, const TCurrentSkin& skin)
    : QDialog(parent), Model_(new TLevelListModel(this, skin)) {
    setObjectName(QStringLiteral("LevelChooserForm"));
    setWindowTitle(tr("选择关卡"));
    resize(660, 560);
    auto* layout = new QVBoxLayout(this);
    auto* filterRow = new QHBoxLayout;
    Label1 = new QLabel(tr("筛选："), this);
    ed_Filter = new QLineEdit(this);
    ed_Filter->setObjectName(QStringLiteral("ed_Filter"));
    ed_Filter->setPlaceholderText(tr("标题或作者"));
    ed_Filter->setClearButtonEnabled(true);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    filterRow->addWidget(Label1);
    filterRow->addWidget(ed_Filter, 1);
    filterRow->addWidget(Label2);
    layout->addLayout(filterRow);

    lv_Levels = new QTableView(this);
    lv_Levels->setObjectName(QStringLiteral("lv_Levels"));
    // The model is set only once, so the selection model created here stays for the dialog's
    // lifetime and Fill can connect to it.
    lv_Levels->setModel(Model_);
    lv_Levels->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv_Levels->setSelectionMode(QAbstractItemView::SingleSelection);
    lv_Levels->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv_Levels->setIconSize(PictureBox);
    lv_Levels->setWordWrap(false);
    lv_Levels->setShowGrid(false);
    lv_Levels->setAlternatingRowColors(true);
    lv_Levels->verticalHeader()->hide();
    lv_Levels->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lv_Levels->verticalHeader()->setDefaultSectionSize(RowHeight);
    QHeaderView* header = lv_Levels->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    // The title column takes the width left over; all other columns keep fixed widths.
    header->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    header->resizeSection(NumberColumn, 56);
    header->resizeSection(PictureColumn, PictureBox.width() + 12);
    header->resizeSection(SizeColumn, 112);
    header->resizeSection(BoxesColumn, 56);
    // The delegate is used only for the picture column; other cells use the default painting.
    lv_Levels->setItemDelegateForColumn(PictureColumn, new TPictureDelegate(lv_Levels));
    layout->addWidget(lv_Levels, 1);

    auto* buttons = new QHBoxLayout;
    Button2 = new QPushButton(tr("确定(&O)"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(tr("取消(&C)"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Neither button becomes the default button; Return and Enter are handled in eventFilter
    // through Confirm.
    Button2->setAutoDefault(false);
    Button1->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);

    connect(ed_Filter, &QLineEdit::textChanged, this, &TLevelChooserForm::FilterChanged);
    connect(lv_Levels, &QAbstractItemView::doubleClicked, this,
            &TLevelChooserForm::RowDoubleClicked);
    connect(Button2, &QPushButton::clicked, this, &TLevelChooserForm::Confirm);
    // Cancel rejects the dialog, so Choose returns no level.
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // Any skin change makes the model forget its cached pictures; the connection ends with the
    // dialog because this is its context.
    connect(&skin, &TCurrentSkin::Changed, this, [this] { Model_->ClearPictures(); });
    // The filter box is watched too, so arrow and page keys typed there still move the list.
    ed_Filter->installEventFilter(this);
    lv_Levels->installEventFilter(this);
}

TLevelChooserForm::~TLevelChooserForm() = default;

void TLevelChooserForm::Fill(std::shared_ptr<const LevelCollection> collection,
                             const QString& fileName) {
    setWindowTitle(tr("选择关卡 - %1").arg(fileName));
    // The model lets go of the old chooser before Chooser_.reset destroys it, so the view never
    // reads a freed chooser.
    Model_->Reset(nullptr);
    Model_->ClearPictures();
    Chooser_.reset();
    // Clearing emits textChanged, and FilterChanged returns early because there is no chooser, so
    // the new chooser starts unfiltered.
    ed_Filter->clear(); // no chooser yet: nothing to filter
    Chooser_ = std::make_unique<TLevelChooser>(std::move(collection));
    Model_->Reset(Chooser_.get());
    // Qt::UniqueConnection keeps repeated Fill calls from connecting the slot more than once.
    connect(lv_Levels->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TLevelChooserForm::CurrentRowChanged, Qt::UniqueConnection);
    // Selects the chooser's starting row and sets the count label and the OK button.
    ShowCurrent();
    ed_Filter->setFocus();
}

// Runs the dialog modally; returns nullopt when it is cancelled or closed.
std::optional<std::size_t>
TLevelChooserForm::Choose(std::shared_ptr<const LevelCollection> collection,
                          const QString& fileName) {
    Fill(std::move(collection), fileName);
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // In this code accept is reached only through Confirm, which checks ChosenLevel first.
    return Chooser_->ChosenLevel();
}

// The filter changes which rows exist, so the model is reset before ShowCurrent selects the
// chooser's current row again.
void TLevelChooserForm::FilterChanged(const QString& text) {
    if (Chooser_ == nullptr) {
        return;
    }
    Chooser_->SetFilter(text.toStdString());
    Model_->Reset(Chooser_.get());
    ShowCurrent();
}

// Keeps the chooser in step with clicks and with ShowCurrent's own selection; OK is enabled only
// when the row yields a chosen level.
void TLevelChooserForm::CurrentRowChanged(const QModelIndex& current) {
    if (Chooser_ != nullptr && current.isValid()) {
        Chooser_->SetCurrentRow(static_cast<std::size_t>(current.row()));
        Button2->setEnabled(Chooser_->ChosenLevel().has_value());
    }
}

// The double-clicked row becomes current first, so Confirm accepts that row's level.
void TLevelChooserForm::RowDoubleClicked(const QModelIndex& index) {
    if (Chooser_ != nullptr && index.isValid()) {
        Chooser_->SetCurrentRow(static_cast<std::size_t>(index.row()));
        Confirm();
    }
}

void TLevelChooserForm::Confirm() {
    if (Chooser_ != nullptr && Chooser_->ChosenLevel()) {
        accept();
    }
}

// Example: a 300-pixel viewport gives 300 / 64 = 4 rows; the minimum of 1 keeps a very short
// viewport still moving.
int TLevelChooserForm::PageRows() const {
    return std::max(1, lv_Levels->viewport()->height() / RowHeight);
}

// Arrow and page keys move the chooser from both widgets. Home and End do so only in the list, and
// they return false in the filter box so that they still move the text cursor there.
bool TLevelChooserForm::NavigationKey(int key, bool inList) {
    switch (key) {
    case Qt::Key_Up:
        Chooser_->Move(-1);
        return true;
    case Qt::Key_Down:
        Chooser_->Move(1);
        return true;
    case Qt::Key_PageUp:
        Chooser_->Move(-PageRows());
        return true;
    case Qt::Key_PageDown:
        Chooser_->Move(PageRows());
        return true;
    case Qt::Key_Home:
        if (inList) {
            Chooser_->MoveToFirst();
        }
        return inList;
    case Qt::Key_End:
        if (inList) {
            Chooser_->MoveToLast();
        }
        return inList;
    default:
        return false;
    }
}

// Sees key presses for the filter box and the list before they do; other events, and any key
// before Fill, pass through.
bool TLevelChooserForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || Chooser_ == nullptr) {
        return QDialog::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return and Enter are consumed even when Confirm does nothing because no level is chosen.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Confirm();
        return true;
    }
    // The chooser moves first, and ShowCurrent then moves the view to match.
    if (NavigationKey(key->key(), watched == lv_Levels)) {
        ShowCurrent();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TLevelChooserForm::ShowCurrent() {
    // With no current row, for example when the filter matches nothing, the selection is left
    // alone and OK is disabled.
    const std::optional<std::size_t> row = Chooser_->CurrentRow();
    if (row) {
        const QModelIndex index = Model_->index(static_cast<int>(*row), NumberColumn);
        lv_Levels->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
        lv_Levels->scrollTo(index);
    }
    const std::size_t all = Chooser_->Collection().Levels.size();
    // Shows the total alone when every level is listed, otherwise shown / total, for example 12 /
    // 80.
    Label2->setText(Chooser_->RowCount() == all
                        ? tr("共 %1 关").arg(all)
                        : tr("%1 / %2 关").arg(Chooser_->RowCount()).arg(all));
    Button2->setEnabled(row.has_value());
}

} // namespace lodrin
