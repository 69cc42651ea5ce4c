#include "ui/TfSelectKunde.h"

#include "ui/NamedControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace etiketpost::ui {

TfSelectKunde::TfSelectKunde(QWidget* parent)
    : QDialog(parent),
      Label1(makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Indtast kundenummer"))),
      eKundeNr(makeUncaptioned<QLineEdit>(this, QStringLiteral("eKundeNr"))),
      bOk(makeButton(this, QStringLiteral("bOk"), QStringLiteral("OK"))) {
    setObjectName(QStringLiteral("fSelectKunde"));
    setWindowTitle(QStringLiteral("Tast kundenummer"));
    resize(309, 198);

    bOk->setDefault(true);
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(Label1);
    layout->addWidget(eKundeNr);
    layout->addStretch();
    layout->addWidget(bOk, 0, Qt::AlignHCenter);
}

QString TfSelectKunde::AskCustomerNumber() {
    exec();
    return eKundeNr->text();
}

} // namespace etiketpost::ui
