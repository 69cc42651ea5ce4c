#include "PrinterSettingsSandbox.h"
#include "labels/print/PrinterChoice.h"
#include "labels/print/PrinterMenuItems.h"
#include "labels/ui/TfPrintervalg.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

const QString alm = QStringLiteral("EtiketpostPrinter");

// The dialog as the operator sees it, on the print system's own printers.
class PrinterDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QPrinterInfo::availablePrinterNames().size(), 8) << "run through scripts/test";
    }

    // Opens the dialog for a label kind; `operate` acts while it shows and must close it.
    int choose(const QString& valueName, const std::function<void()>& operate) {
        QTimer::singleShot(0, &dialog, operate);
        return dialog.ChoosePrinter(valueName);
    }

    QComboBox* cPrinter() { return dialog.findChild<QComboBox*>(QStringLiteral("cPrinter")); }
    void press(const char* button) { dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click(); }

    PrinterSettingsSandbox sandbox;
    labels::TfPrintervalg dialog;
};

TEST_F(PrinterDialog, FirstUsePreselectsTheSecondPrinter) {
    int shown = -2;
    choose(alm, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vælg printer"));
        EXPECT_EQ(cPrinter()->count(), 8);
        shown = cPrinter()->currentIndex();
        press("BitBtn2");
    });
    EXPECT_EQ(shown, 1);
}

TEST_F(PrinterDialog, OkStoresTheSelectedPositionAndTypedTextIsIgnored) {
    const int result = choose(alm, [&] {
        cPrinter()->setCurrentIndex(3);
        cPrinter()->setEditText(QStringLiteral("Godex-G500"));
        press("BitBtn1");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(labels::storedPrinterPosition(alm), 3);
    int shown = -2;
    choose(alm, [&] {
        shown = cPrinter()->currentIndex();
        press("BitBtn2");
    });
    EXPECT_EQ(shown, 3);
}

TEST_F(PrinterDialog, AfbrydAndTheCloseBoxStoreNothing) {
    ASSERT_TRUE(labels::storePrinterPosition(alm, 2));
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Afbryd", [&] { press("BitBtn2"); }},
        {"close box", [&] { dialog.close(); }},
    };
    for (const auto& [way, closeIt] : ways) {
        const int result = choose(alm, [&] {
            cPrinter()->setCurrentIndex(4);
            closeIt();
        });
        EXPECT_EQ(result, QDialog::Rejected) << way;
        EXPECT_EQ(labels::storedPrinterPosition(alm), 2) << way;
    }
}

TEST_F(PrinterDialog, EachMenuItemChangesOnlyItsOwnValue) {
    const QList<labels::PrinterMenuItem>& items = labels::printerMenuItems();
    ASSERT_EQ(items.size(), 5);
    for (qsizetype chosen = 0; chosen < items.size(); ++chosen) {
        choose(items[chosen].valueName, [&] {
            cPrinter()->setCurrentIndex(static_cast<int>(chosen));
            press("BitBtn1");
        });
        for (qsizetype i = 0; i < items.size(); ++i) {
            const std::optional<int> expected =
                i <= chosen ? std::optional<int>(static_cast<int>(i)) : std::nullopt;
            EXPECT_EQ(labels::storedPrinterPosition(items[i].valueName), expected)
                << items[chosen].caption.toStdString() << " / " << items[i].valueName.toStdString();
        }
    }
}

TEST_F(PrinterDialog, StoredPositionOutsideTheList) {
    const int printers = static_cast<int>(QPrinterInfo::availablePrinterNames().size());
    ASSERT_TRUE(labels::storePrinterPosition(alm, printers + 2));
    int shown = -2;
    choose(alm, [&] {
        shown = cPrinter()->currentIndex();
        press("BitBtn2");
    });
    EXPECT_EQ(shown, 1) << "beyond the list: the second printer";

    ASSERT_TRUE(labels::storePrinterPosition(alm, printers));
    choose(alm, [&] {
        shown = cPrinter()->currentIndex();
        press("BitBtn1");
    });
    EXPECT_EQ(shown, -1) << "the position just past the end selects nothing";
    EXPECT_EQ(labels::storedPrinterPosition(alm), -1) << "confirming no selection stores -1";
}

TEST_F(PrinterDialog, StoreThatFailsTellsTheOperator) {
    // The settings file cannot be written where a folder stands in its place.
    ASSERT_TRUE(QDir(sandbox.path()).mkpath(QStringLiteral("VKS/Labelprint.conf")));
    QString message;
    const int result = choose(alm, [&] {
        QTimer::singleShot(0, &dialog, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        press("BitBtn1");
    });
    EXPECT_EQ(message, QStringLiteral("Printervalg ikke gemt - Kan ikke skrive til Registry"));
    EXPECT_EQ(result, QDialog::Accepted);
}

} // namespace
