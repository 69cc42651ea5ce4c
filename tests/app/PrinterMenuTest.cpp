#include "CapturingPrintTarget.h"
#include "MainWindowParts.h"
#include "PrinterSettingsSandbox.h"
#include "StationFakes.h"
#include "data/OrderDatabaseSettings.h"
#include "data/TDM.h"
#include "labels/print/PrinterChoice.h"
#include "labels/print/PrinterMenuItems.h"
#include "labels/ui/TfPrintervalg.h"
#include "rfid/ReaderPlugin.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// Each printer command of "Filer" opens the printer dialog for its own label kind: confirming the
// dialog stores a printer under that kind's value and under no other.
TEST(PrinterMenu, EachItemOpensTheDialogForItsOwnLabelKind) {
    PrinterSettingsSandbox sandbox;
    data::TDM dm{data::OrderDatabaseSettings{}};
    rfid::ReaderPlugin reader{QStringLiteral("tvplugin")};
    FakeOperator op;
    CapturingPrintTarget printed;
    FakeClock clock{QDateTime::currentDateTime()};
    labels::LabelReports reports;
    MainWindowParts parts{dm, op, reports, printed, clock, reader, app::CommandLineSwitches{}};
    app::TfAutoModt& window = parts.window;
    labels::TfPrintervalg& dialog = parts.printerDialog;

    const QList<QAction*> actions = window.menuBar()->findChild<QMenu*>(QStringLiteral("Filer1"))->actions();
    const QList<labels::PrinterMenuItem>& items = labels::printerMenuItems();
    ASSERT_GE(actions.size(), items.size());
    for (qsizetype chosen = 0; chosen < items.size(); ++chosen) {
        ASSERT_EQ(actions[chosen]->text(), items[chosen].caption);
        QWidget* shown = nullptr;
        QTimer::singleShot(0, &dialog, [&] {
            shown = QApplication::activeModalWidget();
            dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        actions[chosen]->trigger();
        EXPECT_EQ(shown, &dialog) << items[chosen].caption.toStdString();
        for (qsizetype i = 0; i < items.size(); ++i)
            EXPECT_EQ(labels::storedPrinterPosition(items[i].valueName).has_value(), i <= chosen)
                << items[chosen].caption.toStdString() << " / " << items[i].valueName.toStdString();
    }
}

} // namespace
