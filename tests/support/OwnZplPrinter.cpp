#include "OwnZplPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTcpSocket>
#include <QThread>
#include <stdexcept>

OwnZplPrinter::OwnZplPrinter(const QString& name, double inchesPerSecond, int dpi)
    : dir_(QDir(QStringLiteral(ETIKETPOST_BIN_DIR "/.."))
               .absoluteFilePath(
                   QStringLiteral("test-services/%1-%2").arg(name).arg(QCoreApplication::applicationPid()))),
      inchesPerSecond_(inchesPerSecond), dpi_(dpi) {
    QDir(dir_).removeRecursively();
    QDir().mkpath(dir_);
    switchOn();
}

OwnZplPrinter::~OwnZplPrinter() {
    switchOff();
    QDir(dir_).removeRecursively();
}

void OwnZplPrinter::switchOn() {
    QFile::remove(dir_ + QStringLiteral("/port"));
    QStringList arguments{dir_, QStringLiteral("--speed"), QString::number(inchesPerSecond_),
                          QStringLiteral("--dpi"), QString::number(dpi_)};
    if (port_ > 0)
        arguments << QStringLiteral("--port") << QString::number(port_);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(ETIKETPOST_BIN_DIR "/simulated-zpl-printer"), arguments);
    const QDeadlineTimer deadline(10000);
    QFile portFile(dir_ + QStringLiteral("/port"));
    while (!portFile.exists()) {
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning)
            throw std::runtime_error("the simulated ZPL printer did not start");
        QThread::msleep(10);
    }
    portFile.open(QIODevice::ReadOnly);
    port_ = portFile.readAll().trimmed().toInt();
}

void OwnZplPrinter::switchOff() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    process_.waitForFinished(10000);
}

void OwnZplPrinter::setFlag(const QString& file, bool on) {
    const QString path = dir_ + QLatin1Char('/') + file;
    if (on) {
        QFile flag(path);
        flag.open(QIODevice::WriteOnly);
    } else {
        QFile::remove(path);
    }
}

void OwnZplPrinter::setPaperOut(bool out) {
    setFlag(QStringLiteral("paper-out"), out);
}

void OwnZplPrinter::setHeadOpen(bool open) {
    setFlag(QStringLiteral("head-open"), open);
}

void OwnZplPrinter::setPaused(bool paused) {
    setFlag(QStringLiteral("paused"), paused);
}

void OwnZplPrinter::sendToPort(const QByteArray& bytes) const {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port_));
    if (!socket.waitForConnected(5000) || socket.write(bytes) != bytes.size() ||
        !socket.waitForBytesWritten(5000))
        throw std::runtime_error("the simulated ZPL printer did not take the bytes");
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(5000);
}

QString OwnZplPrinter::writeConfig(const QString& printerName) const {
    const QString path = dir_ + QStringLiteral("/etiketpost.ini");
    QSettings ini(path, QSettings::IniFormat);
    ini.beginWriteArray(QStringLiteral("DirectPrinters"));
    ini.setArrayIndex(0);
    ini.setValue(QStringLiteral("Name"), printerName);
    ini.setValue(QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
    ini.setValue(QStringLiteral("Port"), port_);
    ini.setValue(QStringLiteral("Language"), QStringLiteral("ZPL"));
    ini.setValue(QStringLiteral("Dpi"), dpi_);
    ini.endArray();
    ini.sync();
    return path;
}

int OwnZplPrinter::labelsPrinted() const {
    QFile log(dir_ + QStringLiteral("/printed/log"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<int>(log.readAll().count('\n'));
}

QByteArray OwnZplPrinter::printedLabel(int number) const {
    QFile label(dir_ + QStringLiteral("/printed/%1.zpl").arg(number));
    return label.open(QIODevice::ReadOnly) ? label.readAll() : QByteArray();
}

QStringList OwnZplPrinter::printedLog(int number) const {
    QFile log(dir_ + QStringLiteral("/printed/log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(log.readAll())
        .split(QLatin1Char('\n'))
        .value(number - 1)
        .split(QLatin1Char(' '));
}
