#include "PrivateServices.h"

#include "TestOrderDatabase.h"
#include "ToolRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <stdexcept>

namespace {

const QString scripts = QStringLiteral(ETIKETPOST_SOURCE_DIR "/scripts/");

// A folder of the build of this program's own.
QString servicesFolder(const QString& name) {
    const QString path =
        QDir(QStringLiteral(ETIKETPOST_BIN_DIR "/.."))
            .absoluteFilePath(
                QStringLiteral("test-services/%1-%2").arg(name).arg(QCoreApplication::applicationPid()));
    QDir().mkpath(path);
    return path;
}

// The signal to the process whose id the file holds, if it holds one.
void signalFile(const QString& pidPath, int number) {
    QFile pidFile(pidPath);
    if (!pidFile.open(QIODevice::ReadOnly))
        return;
    if (const pid_t pid = pidFile.readAll().trimmed().toInt(); pid > 0)
        ::kill(pid, number);
}

} // namespace

OwnOrderServer::OwnOrderServer(const QString& name, int port) : dir_(servicesFolder(name)), port_(port) {
    start();
}

OwnOrderServer::~OwnOrderServer() {
    try {
        thaw();
        stop();
    } catch (const std::exception&) {
        // Already gone.
    }
    QDir(dir_).removeRecursively(); // a data folder of several hundred megabytes
}

QString OwnOrderServer::socket() const {
    return dir_ + QStringLiteral("/mariadb/mysqld.sock");
}

void OwnOrderServer::start() {
    runTool(QStringLiteral("bash"),
            {scripts + QStringLiteral("order-db"), QStringLiteral("start"), dir_ + QStringLiteral("/mariadb"),
             port_ > 0 ? QString::number(port_) : QStringLiteral("socket")});
}

void OwnOrderServer::stop() {
    runTool(QStringLiteral("bash"), {scripts + QStringLiteral("order-db"), QStringLiteral("stop"),
                                     dir_ + QStringLiteral("/mariadb")});
    // The script asks the server to shut down; wait until it has.
    for (int i = 0; i < 300 && QFile::exists(dir_ + QStringLiteral("/mariadb/mysqld.pid")); ++i)
        QThread::msleep(100);
}

void OwnOrderServer::freeze() {
    signal(SIGSTOP);
}

void OwnOrderServer::thaw() {
    signal(SIGCONT);
}

void OwnOrderServer::signal(int number) const {
    signalFile(dir_ + QStringLiteral("/mariadb/mysqld.pid"), number);
}

QString OwnOrderServer::sql(const QString& statements) const {
    return TestOrderDatabase::serverSql(socket(), statements);
}

OwnCluster::OwnCluster(const QString& name, int nodes)
    : dir_(servicesFolder(name)), nodes_(nodes),
      port_(qEnvironmentVariableIsSet("ETIKETPOST_TEST_CLUSTER_PORT")
                ? qEnvironmentVariableIntValue("ETIKETPOST_TEST_CLUSTER_PORT")
                : 23401) {
    start();
}

OwnCluster::~OwnCluster() {
    try {
        runTool(QStringLiteral("bash"), {scripts + QStringLiteral("order-db"), QStringLiteral("cluster"),
                                         QStringLiteral("stop"), dir_});
    } catch (const std::exception&) {
        // Already gone.
    }
    QDir(dir_).removeRecursively();
}

QString OwnCluster::socket(int node) const {
    return dir_ + QStringLiteral("/node%1/mysqld.sock").arg(node);
}

QString OwnCluster::hosts(int firstNode) const {
    QStringList list;
    for (int i = 0; i < nodes_; ++i)
        list << QStringLiteral("127.0.0.1:%1").arg(port_ + (firstNode - 1 + i) % nodes_);
    return list.join(u',');
}

void OwnCluster::start() {
    runTool(QStringLiteral("bash"),
            {scripts + QStringLiteral("order-db"), QStringLiteral("cluster"), QStringLiteral("start"), dir_,
             QString::number(nodes_), QString::number(port_)});
}

void OwnCluster::killNode(int node) {
    runTool(QStringLiteral("bash"), {scripts + QStringLiteral("order-db"), QStringLiteral("cluster"),
                                     QStringLiteral("kill-node"), dir_, QString::number(node)});
}

void OwnCluster::freezeNode(int node) {
    signalFile(dir_ + QStringLiteral("/node%1/mysqld.pid").arg(node), SIGSTOP);
}

void OwnCluster::thawNode(int node) {
    signalFile(dir_ + QStringLiteral("/node%1/mysqld.pid").arg(node), SIGCONT);
}

QString OwnCluster::logFile(int node) const {
    return dir_ + QStringLiteral("/node%1/error.log").arg(node);
}

QString OwnCluster::sql(int node, const QString& statements) const {
    return TestOrderDatabase::serverSql(socket(node), statements);
}

OwnPrintSystem::OwnPrintSystem(const QString& name) : dir_(servicesFolder(name)) {
    start();
    qputenv("CUPS_SERVER", QFile::encodeName(dir_ + QStringLiteral("/cups/cups.sock")));
    qputenv("ETIKETPOST_TEST_PRINT_OUTPUT", QFile::encodeName(dir_ + QStringLiteral("/cups/pdf")));
}

OwnPrintSystem::~OwnPrintSystem() {
    try {
        stop();
    } catch (const std::exception&) {
        // Already gone.
    }
    // The spool and the labels, where the script keeps them for this folder, then the folder.
    const QString output = QFileInfo(dir_ + QStringLiteral("/cups/pdf")).symLinkTarget();
    if (!output.isEmpty())
        QDir(QFileInfo(output).absolutePath()).removeRecursively();
    QDir(dir_).removeRecursively();
}

void OwnPrintSystem::start() {
    qputenv("ETIKETPOST_LISTENING_PRINTER", ETIKETPOST_BIN_DIR "/listening-printer");
    runTool(QStringLiteral("bash"), {scripts + QStringLiteral("print-system"), QStringLiteral("start"),
                                     dir_ + QStringLiteral("/cups")});
}

void OwnPrintSystem::stop() {
    runTool(QStringLiteral("bash"), {scripts + QStringLiteral("print-system"), QStringLiteral("stop"),
                                     dir_ + QStringLiteral("/cups")});
}

void OwnPrintSystem::reject(const QString& queue, const QString& reason) {
    queueCommand(QStringLiteral("cupsreject"), {QStringLiteral("-r"), reason, queue});
}

void OwnPrintSystem::accept(const QString& queue) {
    queueCommand(QStringLiteral("cupsaccept"), {queue});
}

void OwnPrintSystem::disable(const QString& queue, const QString& reason) {
    queueCommand(QStringLiteral("cupsdisable"), {QStringLiteral("-r"), reason, queue});
}

void OwnPrintSystem::enable(const QString& queue) {
    queueCommand(QStringLiteral("cupsenable"), {queue});
}

void OwnPrintSystem::queueCommand(const QString& command, const QStringList& arguments) {
    runTool(command, QStringList{QStringLiteral("-h"), dir_ + QStringLiteral("/cups/cups.sock")} + arguments);
}

void OwnPrintSystem::waitUntilIdle() const {
    for (int i = 0; i < 600; ++i) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"),
                     {QStringLiteral("-h"), dir_ + QStringLiteral("/cups/cups.sock"), QStringLiteral("-o")});
        // A print system that is down has no jobs either.
        if (!lpstat.waitForFinished(10000) || lpstat.readAllStandardOutput().trimmed().isEmpty())
            return;
        QThread::msleep(100);
    }
    throw std::runtime_error("the print system never finished its jobs");
}

QString OwnPrintSystem::outputFolder(const QString& queue) const {
    return dir_ + QStringLiteral("/cups/pdf/") + queue;
}

QString OwnPrintSystem::accessLog() const {
    QFile log(dir_ + QStringLiteral("/cups/log/access_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

void OwnPrintSystem::freeze() {
    signalFile(dir_ + QStringLiteral("/cups/cupsd.pid"), SIGSTOP);
}

void OwnPrintSystem::thaw() {
    signalFile(dir_ + QStringLiteral("/cups/cupsd.pid"), SIGCONT);
}

void OwnPrintSystem::switchOff(const QString& queue) {
    runTool(QStringLiteral("bash"), {scripts + QStringLiteral("print-system"), QStringLiteral("printer"),
                                     dir_ + QStringLiteral("/cups"), queue, QStringLiteral("off")});
}

void OwnPrintSystem::switchOn(const QString& queue) {
    runTool(QStringLiteral("bash"), {scripts + QStringLiteral("print-system"), QStringLiteral("printer"),
                                     dir_ + QStringLiteral("/cups"), queue, QStringLiteral("on")});
}

void OwnPrintSystem::freezePrinter(const QString& queue) {
    signalPrinter(queue, SIGSTOP);
}

void OwnPrintSystem::thawPrinter(const QString& queue) {
    signalPrinter(queue, SIGCONT);
}

void OwnPrintSystem::signalPrinter(const QString& queue, int number) const {
    signalFile(dir_ + QStringLiteral("/cups/printers/%1/pid").arg(queue), number);
}

int OwnPrintSystem::labelsReceived(const QString& queue) const {
    QFile received(dir_ + QStringLiteral("/cups/printers/%1/received").arg(queue));
    if (!received.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<int>(received.readAll().count('\n'));
}

void OwnPrintSystem::addUnreachablePrinter(const QString& queue) {
    // Port 9 (discard) has no listener here; the socket backend gives up after contimeout seconds.
    queueCommand(QStringLiteral("lpadmin"),
                 {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                  QStringLiteral("socket://127.0.0.1:9/?contimeout=1"), QStringLiteral("-P"),
                  dir_ + QStringLiteral("/cups/drivers/zebra.ppd"), QStringLiteral("-o"),
                  QStringLiteral("printer-error-policy=abort-job")});
}

void OwnPrintSystem::cancelAll() {
    queueCommand(QStringLiteral("cancel"), {QStringLiteral("-a")});
}

void OwnPrintSystem::printNamed(const QString& queue, const QString& name) {
    queueCommand(QStringLiteral("lp"), {QStringLiteral("-d"), queue, QStringLiteral("-t"), name,
                                        QStringLiteral("/usr/share/cups/data/default.pdf")});
}

void OwnPrintSystem::purgeAll() {
    queueCommand(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
}

void OwnPrintSystem::moveJobs(const QString& from, const QString& to) {
    queueCommand(QStringLiteral("lpmove"), {from, to});
}

void OwnPrintSystem::restart(bool emptySpool) {
    QStringList arguments{scripts + QStringLiteral("print-system"), QStringLiteral("restart"),
                          dir_ + QStringLiteral("/cups")};
    if (emptySpool)
        arguments << QStringLiteral("empty");
    runTool(QStringLiteral("bash"), arguments);
}

void OwnPrintSystem::keepJobHistory(bool keep) {
    runTool(QStringLiteral("bash"),
            {scripts + QStringLiteral("print-system"), QStringLiteral("history"),
             dir_ + QStringLiteral("/cups"), keep ? QStringLiteral("yes") : QStringLiteral("no")});
}
