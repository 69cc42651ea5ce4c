#include "TfAutoRyg.h"

#include "NamedControls.h"
#include "RadioGroup.h"
#include "SpineColourTable.h"
#include "SpineGridColumns.h"
#include "StationError.h"
#include "TDM.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlTableModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

TfAutoRyg::TfAutoRyg(TDM& dm, QWidget* parent) : QWidget(parent, Qt::Window), dm_(dm) {
    setObjectName(QStringLiteral("fAutoRyg"));
    setWindowTitle(QStringLiteral("Rygplotter 09-06-2026"));
    resize(1180, 640);
    buildControls();
    layOutControls();
}

void TfAutoRyg::buildControls() {
    tPlotRyg = new QSqlTableModel(this, dm_.connection());
    tPlotRyg->setObjectName(QStringLiteral("tPlotRyg"));
    DBGrid1 = makeUncaptioned<QTableView>(this, QStringLiteral("DBGrid1"));
    DBGrid1->setModel(tPlotRyg);
    // Editing comes with the save rule that derives font size and colour codes.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Narrow columns keep the start of their titles, and one line of text is one row.
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);

    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Faust:"));
    eFaust = makeUncaptioned<QLineEdit>(this, QStringLiteral("eFaust"));
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Antal:"));
    eAntal = makeUncaptioned<QLineEdit>(this, QStringLiteral("eAntal"));
    eAntal->setText(QStringLiteral("1"));
    bAddRyg = makeButton(this, QStringLiteral("bAddRyg"), QStringLiteral("Tilføj"));
    bAddRyg->setDefault(true);
    cbFastFarve =
        makeCheckBox(this, QStringLiteral("cbFastFarve"), QStringLiteral("Ignorer farvevalg i NAV"), false);
    Color = new RadioGroup(QStringLiteral("Farve"), this);
    Color->setObjectName(QStringLiteral("Color"));
    connect(Color, &RadioGroup::clicked, this, &TfAutoRyg::ColorClick);
    Button1 = makeButton(this, QStringLiteral("Button1"), QStringLiteral("<- Brug farve"));
    Button2 = makeButton(this, QStringLiteral("Button2"), QStringLiteral("<- Brug farve på resten"));
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Serie/følgeseddel"));
    eSerie = makeUncaptioned<QLineEdit>(this, QStringLiteral("eSerie"));
    eSerie->setText(QStringLiteral("eSerie"));
    eSerie->hide();
    bPlot = makeButton(this, QStringLiteral("bPlot"), QStringLiteral("Print/Plot"));
    cbPlot = makeCheckBox(this, QStringLiteral("cbPlot"), QStringLiteral("Send til plotter"), true);
    cbPrint = makeCheckBox(this, QStringLiteral("cbPrint"), QStringLiteral("Print labels"), false);
    cbSletEfter =
        makeCheckBox(this, QStringLiteral("cbSletEfter"), QStringLiteral("Slet efter print/plot"), false);
    cbStregkode =
        makeCheckBox(this, QStringLiteral("cbStregkode"), QStringLiteral("Stregkode på label"), true);
    cbDBFuge = makeCheckBox(this, QStringLiteral("cbDBFuge"), QStringLiteral("DBF uge på label"), true);
    cbUgenr = makeCheckBox(this, QStringLiteral("cbUgenr"), QStringLiteral("Ugenummer på label"), true);
    cbEx = makeCheckBox(this, QStringLiteral("cbEx"), QStringLiteral("Ex på label"), false);
    cbSkipNav = makeCheckBox(this, QStringLiteral("cbSkipNav"), QStringLiteral("Skip søgning i NAV"), false);
    cbIkkeNav = makeCheckBox(this, QStringLiteral("cbIkkeNav"), QStringLiteral("Brug altid Danbib"), false);
    bSlet = makeButton(this, QStringLiteral("bSlet"), QStringLiteral("Slet alle"));
    Label4 = makeLabel(this, QStringLiteral("Label4"),
                       QStringLiteral("Tykkelse 3 = ombuk, Tykkelse i MM     Højde i MM"));
    bOpdater = makeButton(this, QStringLiteral("bOpdater"), QStringLiteral("Opdater"));
    Button3 = makeButton(this, QStringLiteral("Button3"), QStringLiteral("<- Dan labeltekst"));
    bHentIgen = makeButton(this, QStringLiteral("bHentIgen"), QStringLiteral("Hent titel/forfatter igen"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
}

void TfAutoRyg::layOutControls() {
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(Label2);
    keyRow->addWidget(eFaust);
    keyRow->addWidget(Label3);
    keyRow->addWidget(eAntal);
    eAntal->setMaximumWidth(40);
    keyRow->addWidget(bAddRyg);
    keyRow->addWidget(cbSkipNav);
    keyRow->addWidget(cbIkkeNav);
    keyRow->addWidget(cbFastFarve);
    keyRow->addWidget(bHentIgen);
    keyRow->addWidget(eSerie);
    keyRow->addStretch();

    auto* buttonPanel = new QVBoxLayout;
    buttonPanel->addWidget(Label1);
    buttonPanel->addWidget(Color);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Button1, Button2, Button3, bOpdater, bSlet, cbPlot, cbPrint,
                                         cbSletEfter, cbStregkode, cbDBFuge, cbUgenr, cbEx, bPlot})
        buttonPanel->addWidget(control);
    buttonPanel->addStretch();

    auto* gridAndPanel = new QHBoxLayout;
    gridAndPanel->addWidget(DBGrid1, 1);
    gridAndPanel->addLayout(buttonPanel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keyRow);
    layout->addLayout(gridAndPanel, 1);
    layout->addWidget(Label4);
}

void TfAutoRyg::OpenJobTable() {
    tPlotRyg->setTable(QStringLiteral("plotryg"));
    tPlotRyg->setSort(tPlotRyg->fieldIndex(QStringLiteral("id")), Qt::AscendingOrder);
    if (!tPlotRyg->select())
        throw DatabaseError(tPlotRyg->lastError().text());
    applyGridColumns();
}

void TfAutoRyg::applyGridColumns() {
    QHeaderView* header = DBGrid1->horizontalHeader();
    for (int column = 0; column < tPlotRyg->columnCount(); ++column)
        DBGrid1->setColumnHidden(column, true);
    int position = 0;
    for (const SpineGridColumn& shown : spineGridColumns()) {
        const int column = tPlotRyg->fieldIndex(QString::fromLatin1(shown.field));
        tPlotRyg->setHeaderData(column, Qt::Horizontal, QString::fromUtf8(shown.title));
        header->moveSection(header->visualIndex(column), position++);
        DBGrid1->setColumnHidden(column, !shown.shown);
        if (shown.width > 0)
            DBGrid1->setColumnWidth(column, shown.width);
    }
}

void TfAutoRyg::FillColours() {
    Color->setItems(SpineColourTable(dm_.connection()).names());
    Color->setItemIndex(1);
    ColorClick();
}

void TfAutoRyg::ColorClick() {
    // With no colours at all nothing is selected, and the current colour stays as it was.
    if (Color->itemIndex() < 0)
        return;
    currentColour_ = SpineColourTable(dm_.connection()).colour(Color->selectedItem());
}

void TfAutoRyg::keyPressEvent(QKeyEvent* event) {
    // Enter that no control has used presses the default button, as a scan ends with Enter.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && bAddRyg->isEnabled())
        bAddRyg->click();
    else
        QWidget::keyPressEvent(event);
}
