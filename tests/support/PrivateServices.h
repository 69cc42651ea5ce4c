#pragma once

#include <QString>
#include <QStringList>

// Servers of a test program's own, started by the project's scripts in a folder of the build, so
// that a test can stop, start or freeze them without disturbing the other test programs.

// A private MariaDB server (scripts/order-db) with the station's user.
class OwnOrderServer {
public:
    // With a port, the server takes TCP connections on loopback as well.
    explicit OwnOrderServer(const QString& name, int port = 0);
    ~OwnOrderServer(); // stops it, thawed first

    QString socket() const;
    void start();
    void stop();
    // SIGSTOP: the server keeps its connections but answers nothing, as a frozen machine.
    void freeze();
    void thaw();
    // Runs SQL as the server's administrator, outside any database.
    QString sql(const QString& statements) const;

private:
    void signal(int number) const;
    QString dir_;
    int port_;
};

// A private Galera cluster (scripts/order-db cluster) of nodes on loopback TCP ports from
// ETIKETPOST_TEST_CLUSTER_PORT (23401 unless set), each with the station's user.
class OwnCluster {
public:
    OwnCluster(const QString& name, int nodes);
    ~OwnCluster(); // stops every node

    int nodes() const { return nodes_; }
    // Node 1 to nodes().
    QString socket(int node) const;
    // The host setting that lists every node, the given one first and the others after it in turn.
    QString hosts(int firstNode) const;
    // Starts the nodes that are not running; they join the others and catch up.
    void start();
    // SIGKILL, as a crash or a pulled cable does.
    void killNode(int node);
    // SIGSTOP: the node keeps its connections but answers nothing, as a frozen machine; SIGCONT.
    void freezeNode(int node);
    void thawNode(int node);
    // The node's own log.
    QString logFile(int node) const;
    // The first node's SQL port; the cluster's other ports lie 1, 2 and 101 to 303 above it.
    int firstPort() const { return port_; }
    // Runs SQL as the node's administrator, outside any database; tab-separated, without column names.
    QString sql(int node, const QString& statements) const;

private:
    QString dir_;
    int nodes_;
    int port_;
};

// A private CUPS (scripts/print-system) with its cups-pdf label queues. Made the print system of this
// whole process (CUPS_SERVER, ETIKETPOST_TEST_PRINT_OUTPUT) before any label is printed.
class OwnPrintSystem {
public:
    explicit OwnPrintSystem(const QString& name);
    ~OwnPrintSystem();

    void start();
    void stop();
    // SIGSTOP on cupsd: it keeps its socket but answers nothing, as a frozen print server.
    void freeze();
    void thaw();
    // cupsreject / cupsaccept on one queue.
    void reject(const QString& queue, const QString& reason);
    void accept(const QString& queue);
    // cupsdisable / cupsenable on one queue: stopped, it keeps its jobs and prints none.
    void disable(const QString& queue, const QString& reason);
    void enable(const QString& queue);
    // Returns when no job is waiting or printing any more.
    void waitUntilIdle() const;
    // Where the queue leaves the PDF of each job.
    QString outputFolder(const QString& queue) const;
    // The print server's log of every request it answered, one line each with its HTTP status.
    QString accessLog() const;

    // A label queue's listening printer switched off (nothing listens on its port) and on again on the
    // same port; frozen (SIGSTOP), it holds a job's connection without reading it.
    void switchOff(const QString& queue);
    void switchOn(const QString& queue);
    void freezePrinter(const QString& queue);
    void thawPrinter(const QString& queue);
    // The jobs a label queue's printer has received whole.
    int labelsReceived(const QString& queue) const;
    // A label queue whose printer is never reached: its jobs end aborted after a second.
    void addUnreachablePrinter(const QString& queue);
    // cancel -a: every waiting job of every queue.
    void cancelAll();
    // A job of someone else's on the queue under the given name: CUPS's own test page.
    void printNamed(const QString& queue, const QString& name);
    // cancel -a -x: every job of every queue, its history too.
    void purgeAll();
    // lpmove: every job waiting on one queue to another.
    void moveJobs(const QString& from, const QString& to);
    // cupsd stopped and started again; with an empty spool it forgets every job and hands out ids from 1.
    void restart(bool emptySpool);
    // cupsd restarted keeping the history of ended jobs (PreserveJobHistory) or not.
    void keepJobHistory(bool keep);

private:
    void signalPrinter(const QString& queue, int number) const;
    // A CUPS command run against this print system.
    void queueCommand(const QString& command, const QStringList& arguments);
    QString dir_;
};
