#include "stats/ui/TfStatistik.h"

#include "data/TDM.h"
#include "stats/ProductionCounts.h"
#include "stats/ui/CountChart.h"
#include "ui/NamedControls.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace etiketpost::stats {

namespace {

// The items of "Vælg type", in the order of StatisticsType.
const char* const typeCaptions[] = {"Total pr dag", "Total pr uge", "Pr time"};

void fillGrid(QStandardItemModel& model, const CountTable& table) {
    model.clear();
    model.setHorizontalHeaderLabels(table.columns);
    for (const QVariantList& row : table.rows) {
        QList<QStandardItem*> items;
        for (const QVariant& value : row) {
            auto* item = new QStandardItem(countCellText(value));
            item->setEditable(false);
            items << item;
        }
        model.appendRow(items);
    }
}

} // namespace

TfStatistik::TfStatistik(data::TDM& dm, QWidget* parent)
    : QDialog(parent), dm_(dm), Stat(ui::makeUncaptioned<QTableView>(this, QStringLiteral("Stat"))),
      qStat(new QStandardItemModel(this)),
      chStat(ui::makeUncaptioned<QChartView>(this, QStringLiteral("chStat"))),
      Label1(ui::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Årstal"))),
      Aar(ui::makeUncaptioned<QLineEdit>(this, QStringLiteral("Aar"))),
      Label2(ui::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Uge"))),
      Uge(ui::makeUncaptioned<QLineEdit>(this, QStringLiteral("Uge"))),
      rgType(new QGroupBox(QStringLiteral("Vælg type"), this)), types_(new QButtonGroup(this)),
      Button1(ui::makeButton(this, QStringLiteral("Button1"), QStringLiteral("Beregn"))),
      Button2(ui::makeButton(this, QStringLiteral("Button2"), QStringLiteral("Afslut"))) {
    setObjectName(QStringLiteral("fStatistik"));
    setWindowTitle(QStringLiteral("Etiketpost - Statistik"));
    resize(634, 443);

    qStat->setObjectName(QStringLiteral("qStat"));
    Stat->setModel(qStat);
    Stat->verticalHeader()->hide();
    chStat->setChart(countChartOf({}));
    chStat->setRenderHint(QPainter::Antialiasing);

    Label1->setBuddy(Aar);
    Label2->setBuddy(Uge);
    Aar->setMaximumWidth(60);
    Uge->setMaximumWidth(40);

    rgType->setObjectName(QStringLiteral("rgType"));
    auto* typeItems = new QVBoxLayout(rgType);
    for (int id = 0; id < int(std::size(typeCaptions)); ++id) {
        auto* item = new QRadioButton(QString::fromUtf8(typeCaptions[id]), rgType);
        types_->addButton(item, id);
        typeItems->addWidget(item);
    }

    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TfStatistik::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::close);

    auto* result = new QHBoxLayout;
    result->addWidget(Stat, 2);
    result->addWidget(chStat, 3);

    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Aar, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(Uge, 1, 1);

    auto* panel = new QHBoxLayout;
    panel->addLayout(fields);
    panel->addWidget(rgType);
    panel->addStretch();
    panel->addWidget(Button1, 0, Qt::AlignBottom);
    panel->addWidget(Button2, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(result, 1);
    layout->addLayout(panel);
}

int TfStatistik::ShowForDate(const QDate& today) {
    Aar->setText(QString::number(today.year()));
    Uge->setText(QString::number(today.weekNumber()));
    move(screen()->availableGeometry().center() - rect().center());
    return exec();
}

void TfStatistik::Button1Click() {
    const int type = types_->checkedId();
    if (type < 0)
        return;
    const CountTable table =
        ProductionCounts(dm_.connection()).count(static_cast<StatisticsType>(type), Aar->text(), Uge->text());
    fillGrid(*qStat, table);
    Stat->resizeColumnsToContents();
    // A chart of its own for every result: axes taken out of a chart leave their labels behind.
    QChart* shown = chStat->chart();
    chStat->setChart(countChartOf(table));
    delete shown;
}

} // namespace etiketpost::stats
