#include "labels/ui/TfPrintervalg.h"

#include "labels/print/PrinterChoice.h"
#include "labels/print/StandardPrinterKinds.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace etiketpost::labels {

TfPrintervalg::TfPrintervalg(const PrinterKindSettings& printers, QWidget* parent)
    : QDialog(parent), printers_(standardPrinterKinds(), printerKindsInUse(), printers) {
    setObjectName(QStringLiteral("fPrintervalg"));
    setWindowTitle(QStringLiteral("Vælg printer"));
    setFixedSize(286, 172);

    cPrinter = new QComboBox(this);
    cPrinter->setObjectName(QStringLiteral("cPrinter"));
    cPrinter->setAccessibleName(QStringLiteral("cPrinter"));
    cPrinter->setEditable(true);
    cPrinter->setInsertPolicy(QComboBox::NoInsert);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Afbryd"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cPrinter);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        storeChoice();
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

int TfPrintervalg::ChoosePrinter(const QString& valueName) {
    registryValueName_ = valueName;
    return exec();
}

void TfPrintervalg::showEvent(QShowEvent* event) {
    cPrinter->clear();
    cPrinter->addItems(printers_.list().names);
    cPrinter->setCurrentIndex(
        preselectedPrinterPosition(storedPrinterPosition(registryValueName_), cPrinter->count()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfPrintervalg::storeChoice() {
    if (!storePrinterPosition(registryValueName_, cPrinter->currentIndex()))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Printervalg ikke gemt - Kan ikke skrive til Registry"));
}

} // namespace etiketpost::labels
