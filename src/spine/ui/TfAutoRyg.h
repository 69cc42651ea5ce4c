#pragma once

#include "SpineColour.h"

#include <QWidget>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlTableModel;
class QTableView;
class QTimer;
class RadioGroup;
class TDM;

// The spine window: the shared list of spine jobs (table plotryg) and the colour the operator
// gives them. Created at start-up and kept for the whole run; shown on demand.
class TfAutoRyg : public QWidget {
    Q_OBJECT
public:
    explicit TfAutoRyg(TDM& dm, QWidget* parent = nullptr);

    // Opens the job table in the grid, ordered by id. Throws DatabaseError.
    void OpenJobTable();
    // Offers the colours of plotfarver in the colour group, selects the second one and takes it
    // as the current colour. Throws DatabaseError.
    void FillColours();
    // Takes the selected colour of the colour group as the current colour.
    void ColorClick();
    const SpineColour& CurrentColour() const { return currentColour_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void layOutControls();
    void applyGridColumns();

    TDM& dm_;
    SpineColour currentColour_;

    QSqlTableModel* tPlotRyg;
    QTableView* DBGrid1;
    QLabel* Label2;
    QLineEdit* eFaust;
    QLabel* Label3;
    QLineEdit* eAntal;
    QPushButton* bAddRyg;
    QCheckBox* cbFastFarve;
    RadioGroup* Color;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label1;
    QLineEdit* eSerie;
    QPushButton* bPlot;
    QCheckBox* cbPlot;
    QCheckBox* cbPrint;
    QCheckBox* cbSletEfter;
    QCheckBox* cbStregkode;
    QCheckBox* cbDBFuge;
    QCheckBox* cbUgenr;
    QCheckBox* cbEx;
    QCheckBox* cbSkipNav;
    QCheckBox* cbIkkeNav;
    QPushButton* bSlet;
    QLabel* Label4;
    QPushButton* bOpdater;
    QPushButton* Button3;
    QPushButton* bHentIgen;
    QTimer* Timer1;
};
