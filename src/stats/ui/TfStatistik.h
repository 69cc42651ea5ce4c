#pragma once

#include <QDialog>

class QButtonGroup;
class QChartView;
class QDate;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
namespace etiketpost::data {
class TDM;
} // namespace etiketpost::data

namespace etiketpost::stats {

// Counts of prepared copies per day of a week, per week of a year or per hour, as a grid and, beside
// it, as bars. The chosen type and the last result stay between openings.
class TfStatistik : public QDialog {
    Q_OBJECT
public:
    explicit TfStatistik(data::TDM& dm, QWidget* parent = nullptr);

    // "Vis statistik": the year and ISO 8601 week of today in the fields, then the window modally,
    // centred on the screen.
    int ShowForDate(const QDate& today);

private:
    // Counts the selected type for the year and week as typed; nothing happens without a type.
    void Button1Click();

    data::TDM& dm_;
    QTableView* Stat;
    QStandardItemModel* qStat;
    QChartView* chStat;
    QLabel* Label1;
    QLineEdit* Aar;
    QLabel* Label2;
    QLineEdit* Uge;
    QGroupBox* rgType;
    QButtonGroup* types_;
    QPushButton* Button1;
    QPushButton* Button2;
};

} // namespace etiketpost::stats
