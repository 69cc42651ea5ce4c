#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// A simulated ZPL label printer of the test's own (simulated-zpl-printer), in a folder of the build, on a
// local port the system chose. It stands in for the hardware: its front panel is files in its folder.
class OwnZplPrinter {
public:
    // Switched on. At the given speed in inches per second; tests that are not about time print faster.
    explicit OwnZplPrinter(const QString& name, double inchesPerSecond = 6, int dpi = 203);
    ~OwnZplPrinter(); // switched off, its folder gone

    int port() const { return port_; }
    QString folder() const { return dir_; }
    // An INI file naming this printer as the station's direct printer `printerName`.
    QString writeConfig(const QString& printerName) const;

    // Off forgets what its buffer held; on again on the same port.
    void switchOff();
    void switchOn();
    void setPaperOut(bool out);
    void setHeadOpen(bool open);
    // The pause key on its front panel; the host's ~PP and ~PS go through sendToPort.
    void setPaused(bool paused);
    void sendToPort(const QByteArray& bytes) const;

    // The labels it has printed, from 1 in the order they came out.
    int labelsPrinted() const;
    QByteArray printedLabel(int number) const;
    // Its log line of the label: file, format complete, started, out (wall-clock ns), length in dots.
    QStringList printedLog(int number) const;

private:
    void setFlag(const QString& file, bool on);

    QString dir_;
    double inchesPerSecond_;
    int dpi_;
    int port_ = 0;
    QProcess process_;
};
