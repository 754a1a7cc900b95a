#include "TrialUnit/KnownForm.h"

#include "platform/QtText.h"
#include "platform/UiFont.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lodrin {
namespace {

constexpr int IndexRole = Qt::UserRole;

QTreeWidgetItem* MakeItem(const KnownEntry& entry, int index) {
    auto* item = new QTreeWidgetItem(QStringList{
        QString::number(entry.Moves), QString::number(entry.Pushs), FromUtf8(entry.DateTime),
        entry.Matches() ? QString() : QCoreApplication::translate("lodrin::TKnownForm", "不匹配")});
    item->setData(0, IndexRole, index);
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    if (!entry.Matches()) {
        item->setFlags(Qt::NoItemFlags); // greyed, never chosen
        item->setToolTip(3, QCoreApplication::translate("lodrin::TKnownForm",
                                                        "此答案在任何旋转下都不能解开本关"));
    }
    return item;
}

} // namespace

TKnownForm::TKnownForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KnownForm"));
    setWindowTitle(tr("已存答案"));
    setFont(UiFont(12));
    setWindowModality(Qt::WindowModal);
    lv_Solutions = new QTreeWidget(this);
    lv_Solutions->setObjectName(QStringLiteral("lv_Solutions"));
    lv_Solutions->setHeaderLabels({tr("移动"), tr("推动"), tr("日期"), QString()});
    lv_Solutions->setRootIsDecorated(false);
    lv_Solutions->setAllColumnsShowFocus(true);
    lv_Solutions->setUniformRowHeights(true);
    lv_Solutions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the columns fit
    lv_Solutions->header()->setStretchLastSection(true);
    lv_Solutions->setColumnWidth(0, 70);
    lv_Solutions->setColumnWidth(1, 60);
    lv_Solutions->setColumnWidth(2, 130);
    connect(lv_Solutions, &QTreeWidget::itemDoubleClicked, this, &TKnownForm::lv_SolutionsDblClick);
    bt_Play = new QPushButton(tr("演示"), this);
    bt_Play->setObjectName(QStringLiteral("bt_Play"));
    bt_Play->setDefault(true); // Enter in the list plays
    bt_Play->setToolTip(tr("从初始局面演示选中的答案【回车键/双击】"));
    connect(bt_Play, &QPushButton::clicked, this, &TKnownForm::bt_PlayClick);
    bt_Close = new QPushButton(tr("关闭"), this);
    bt_Close->setObjectName(QStringLiteral("bt_Close"));
    bt_Close->setAutoDefault(false);
    connect(bt_Close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_Play);
    buttons->addWidget(bt_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lv_Solutions, 1);
    layout->addLayout(buttons);
    resize(380, 240);
}

void TKnownForm::Fill(const std::vector<KnownEntry>& entries) {
    lv_Solutions->clear();
    Matches_.clear();
    QTreeWidgetItem* first = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QTreeWidgetItem* item = MakeItem(entries[i], static_cast<int>(i));
        lv_Solutions->addTopLevelItem(item);
        Matches_.push_back(entries[i].Matches());
        if (first == nullptr && entries[i].Matches()) {
            first = item;
        }
    }
    if (first != nullptr) {
        lv_Solutions->setCurrentItem(first);
    }
    bt_Play->setEnabled(first != nullptr);
    lv_Solutions->setFocus();
}

int TKnownForm::Chosen() const {
    const QTreeWidgetItem* item = lv_Solutions->currentItem();
    if (item == nullptr) {
        return -1;
    }
    const int index = item->data(0, IndexRole).toInt();
    const bool matches = index >= 0 && static_cast<std::size_t>(index) < Matches_.size() &&
                         Matches_[static_cast<std::size_t>(index)];
    return matches ? index : -1;
}

void TKnownForm::bt_PlayClick() {
    const int index = Chosen();
    if (index < 0) {
        return;
    }
    accept();
    emit PlayChosen(index);
}

void TKnownForm::lv_SolutionsDblClick(QTreeWidgetItem* item) {
    if (item != nullptr && item == lv_Solutions->currentItem()) {
        bt_PlayClick();
    }
}

} // namespace lodrin
