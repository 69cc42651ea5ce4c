#include "ui/TfAlarm.h"

#include "ui/NamedControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace etiketpost::ui {

namespace {

QFont warningFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    return font;
}

} // namespace

TfAlarm::TfAlarm(QWidget* parent, Beep beep)
    : QDialog(parent), Label1(makeLabel(this, QStringLiteral("Label1"), QString())),
      Label2(makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Tryk ESC for at komme tilbage"))),
      Timer1(new QTimer(this)), beep_(beep ? std::move(beep) : Beep(&QApplication::beep)) {
    setObjectName(QStringLiteral("fAlarm"));
    setWindowTitle(QStringLiteral("ADVARSEL"));
    resize(551, 361);
    setAutoFillBackground(true);
    QPalette red = palette();
    red.setColor(QPalette::Window, Qt::red);
    setPalette(red);

    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(warningFont());
    Label1->setFixedSize(305, 137);

    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(warningFont());

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(Label2);
    layout->addStretch();

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { beep_(); });
}

void TfAlarm::ShowAlarm(const QString& text, bool sound) {
    if (sound)
        Timer1->start();
    else
        Timer1->stop();
    Label1->setText(text);
    exec();
    Timer1->stop();
}

void TfAlarm::keyPressEvent(QKeyEvent* event) {
    // Every key is swallowed; Escape alone closes.
    event->accept();
    if (event->key() == Qt::Key_Escape)
        reject();
}

} // namespace etiketpost::ui
