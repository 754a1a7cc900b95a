/*
 * A fixed-size window that imports solutions from one of two sources into the store. The Import
 * button opens the chosen source through StartImport and hands it to a TLoadMapThread worker,
 * whose receiver callbacks set the progress bar's range and value and finally show the outcome
 * text. The Abort button and Escape only set StopRequested, which the worker is given. Closing or
 * destroying the window also sets it and then resets the worker. Running_ blocks a second start
 * until RunFinished.
 */
#include "ImportSolution/ImportForm.h"

#include "ImportSolution/ImportMessages.h"
#include "ImportSolution/ImportRun.h"

#include "platform/PlacedChild.h"
#include "platform/QtText.h"
#include "platform/UiFont.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace lodrin {
namespace {

constexpr int EscapeKey = 27;

} // namespace

TImportForm::TImportForm(TDataModule1& data, const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), Data_(data),
      ProgramFolder_(programFolder) {
    setObjectName(QStringLiteral("ImportForm"));
    setFont(UiFont(13));
    setFixedSize(370, 185);
    // The memo and the progress bar overlap; ShowMessage and ShowRunning keep only one of them
    // visible.
    Label1 = PlacedChild<QLabel>(this, "Label1", QRect(8, 4, 39, 19));
    RadioButton1 = PlacedChild<QRadioButton>(this, "RadioButton1", QRect(48, 8, 313, 17));
    RadioButton2 = PlacedChild<QRadioButton>(this, "RadioButton2", QRect(48, 32, 313, 17));
    Memo1 = PlacedChild<QPlainTextEdit>(this, "Memo1", QRect(24, 64, 329, 73));
    ProgressBar1 = PlacedChild<QProgressBar>(this, "ProgressBar1", QRect(8, 80, 353, 25));
    Button2 = PlacedChild<QPushButton>(this, "Button2", QRect(144, 152, 75, 25));
    Button1 = PlacedChild<QPushButton>(this, "Button1", QRect(272, 152, 75, 25));
    connect(Button1, &QPushButton::clicked, this, &TImportForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TImportForm::Button2Click);
    connect(RadioButton1, &QRadioButton::clicked, this, &TImportForm::RadioButton1Click);
    // Both buttons clear the memo, so an old result is not left next to a new choice.
    connect(RadioButton2, &QRadioButton::clicked, this, &TImportForm::RadioButton1Click);
    FormCreate();
}

TImportForm::~TImportForm() {
    FormClose();
}

void TImportForm::FormCreate() {
    setWindowTitle(tr("导入答案"));
    Label1->setText(tr("选择:"));
    RadioButton1->setText(tr("从手机版《Quarvo》答案库导入"));
    RadioButton2->setText(tr("从旧版《Lodrin》答案库导入"));
    RadioButton1->setChecked(true);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(UiFont(12));
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    Memo1->setPalette(palette);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    Button2->setText(tr("中止"));
    Button1->setText(tr("导入"));
    // The paths are worked out once from the folder passed to the constructor.
    Paths_ = ImportPaths::In(ProgramFolder_.toStdString());
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this); // the window sees every key before its controls
    }
    // Centres the window on the primary screen when there is one.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TImportForm::Button1Click() {
    if (Running_) {
        return;
    }
    Worker_.reset(); // the finished worker's source must go before the old store reopens
    // The second radio button means the old store; any other state means the mobile store.
    const ImportSource kind = RadioButton2->isChecked() ? ImportSource::Old : ImportSource::Mobile;
    ImportStart start = StartImport(Paths_, kind, Data_);
    // When the source cannot be opened, the message and its reason are shown, no worker starts and
    // Running_ stays false.
    if (!start.Message.empty()) {
        ShowMessage(QString::fromStdString(WithReason(start.Message, start.Reason)));
        return;
    }
    // Cleared before the new worker starts, so an earlier stop request does not end the new run at
    // once.
    StopRequested = false;
    ShowRunning();
    // The callbacks capture this and are tied to the form as their receiver object.
    TLoadMapThread::Receiver receiver{this, [this](int m) { SetMaximum(m); },
                                      [this](int p) { ProgressBar1->setValue(p); },
                                      [this](const QString& text) { RunFinished(text); }};
    Worker_ = std::make_unique<TLoadMapThread>(Paths_.Store(), std::move(start.Source),
                                               StopRequested, std::move(receiver));
}

// Only raises the flag; the run ends by itself and reports through RunFinished.
void TImportForm::Button2Click() {
    if (Worker_) {
        StopRequested = true;
    }
}

void TImportForm::FormKeyUp(int key) {
    if (key == EscapeKey) {
        Button2Click();
    }
}

void TImportForm::RadioButton1Click() {
    Memo1->clear();
}

// Runs from both closeEvent and the destructor; on the second call there is no worker left to
// reset.
void TImportForm::FormClose() {
    StopRequested = true;
    Worker_.reset(); // waits: the run stops before its next row and commits
}

void TImportForm::ShowStoreFolder() {
    const QString folder = QDir::toNativeSeparators(ProgramFolder_);
    setWindowTitle(tr("导入答案 - %1").arg(folder));
    Memo1->setPlainText(tr("答案库目录：\n%1").arg(folder));
}

void TImportForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// Only the first release of a key counts; Qt's Escape is mapped to EscapeKey before FormKeyUp
// compares it.
void TImportForm::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) {
        FormKeyUp(event->key() == Qt::Key_Escape ? EscapeKey : event->key());
    }
    QWidget::keyReleaseEvent(event);
}

// Installed on every child, so Escape released in any control asks the run to stop.
bool TImportForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            if (!key->isAutoRepeat()) {
                FormKeyUp(EscapeKey);
            }
            return true; // handled here, not again where it would bubble up
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Translates the text line by line against the templates its lines may have been filled from.
QString ImportText(std::string_view text) {
    return TrLines(text, {FolderLineText, ProcessedLine, ImportedLine, DuplicatesLine, InvalidLine,
                          ReasonLineText});
}

void TImportForm::ShowMessage(const QString& text) {
    // The text goes through UTF-8 so ImportText can match it against the untranslated templates.
    Memo1->setPlainText(ImportText(ToUtf8(text)));
    ProgressBar1->hide();
    Memo1->show();
}

void TImportForm::ShowRunning() {
    Running_ = true;
    Button1->setEnabled(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Memo1->hide();
    ProgressBar1->show();
}

// The minimum of 1 keeps a zero count from giving the range 0 to 0, which QProgressBar shows as a
// busy indicator.
void TImportForm::SetMaximum(int maximum) {
    ProgressBar1->setMaximum(std::max(maximum, 1));
}

// Enables Import again and shows the outcome in place of the progress bar.
void TImportForm::RunFinished(const QString& text) {
    Running_ = false;
    Button1->setEnabled(true);
    ShowMessage(text);
}

} // namespace lodrin
