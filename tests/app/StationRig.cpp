#include "StationRig.h"

#include "ui/ErrorBox.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <stdexcept>

using namespace etiketpost;

namespace {

data::OrderDatabaseSettings settingsFor(const TestOrderDatabase& db, const StationRigSetup& setup) {
    data::OrderDatabaseSettings settings = db.settings();
    if (setup.timeoutSeconds > 0) {
        settings.connectTimeoutSeconds = setup.timeoutSeconds;
        settings.lockWaitTimeoutSeconds = setup.timeoutSeconds;
        // A statement may wait that long for a lock, and must be allowed to.
        settings.readTimeoutSeconds = 3 * setup.timeoutSeconds;
        settings.writeTimeoutSeconds = 3 * setup.timeoutSeconds;
    }
    return settings;
}

station::StationConfig configFor(const StationRigSetup& setup, const JournalFolder& journal) {
    station::StationConfig config;
    config.mailFiles = setup.mailFiles;
    config.erp = setup.erp;
    config.labelFollow = journal.follow(setup.jobTimeoutSeconds);
    config.labelFollow.printers.timeoutSeconds = setup.printServerTimeoutSeconds;
    return config;
}

StationRigSetup withArguments(const QStringList& arguments) {
    StationRigSetup setup;
    setup.arguments = arguments;
    return setup;
}

} // namespace

StationRig::StationRig(const QStringList& arguments) : StationRig(withArguments(arguments)) {}

StationRig::StationRig(const StationRigSetup& setup)
    : db({QStringLiteral("main-window-copies.sql")}, setup.serverSocket), dm(settingsFor(db, setup)),
      printSystem(labels::SystemLabelPrintTarget::Route::OwnPrintSystem,
                  {setup.printServerTimeoutSeconds, {}, {}}),
      parts(dm, op, reports,
            setup.printThroughPrintSystem ? static_cast<labels::LabelPrintTarget&>(printSystem) : printed,
            clock, reader, app::CommandLineSwitches::parse(setup.arguments), configFor(setup, journal)),
      window(parts.window), engine(parts.session.engine()), spineJobs(parts.spineJobs),
      spine(parts.spineWindow) {
    qputenv("TVPLUGIN_SIM_DIR", QFile::encodeName(readerFolder.path()));
    dm.ConnectOrderDatabase(db.settings().host);
    control<QCheckBox>("cbRfid")->setChecked(false);
    ui::ErrorBox::setPresenter([this](const QString& text) { errors << text; });
}

StationRig::~StationRig() {
    ui::ErrorBox::setPresenter({});
    qunsetenv("TVPLUGIN_SIM_DIR");
}

void StationRig::type(const QString& text) {
    auto* field = control<QLineEdit>("eStregkode");
    field->selectAll();
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else if (ascii)
        QTest::keyClicks(field, text);
    else
        field->insert(text); // the test keyboard has ASCII keys only; a scanner sends any character
}

void StationRig::scan(const QString& code) {
    type(code);
    QTest::keyClick(control<QLineEdit>("eStregkode"), Qt::Key_Return);
}

void StationRig::click(const char* button) {
    auto* found = control<QPushButton>(button);
    if (!found)
        throw std::logic_error(std::string("no button ") + button);
    found->click();
}

bool StationRig::searchAndPrintButtonsEnabled() const {
    for (const char* name : {"bVMLabel", "Button3", "bVisBibliografisk", "bMatNr", "bVarenr", "bPrint",
                             "bPrintAlle", "bFindNav"})
        if (!control<QPushButton>(name)->isEnabled())
            return false;
    return true;
}

QString StationRig::copyState(int id) const {
    return db
        .sql(QStringLiteral("SELECT CONCAT(materialenr, '|', vksbarcode, '|', "
                            "IF(klargjort IS NULL, 'unstamped', 'stamped')) FROM eksemplar WHERE id = %1")
                 .arg(id))
        .trimmed();
}

QStringList StationRig::printedNumbers() const {
    QStringList numbers;
    for (const labels::LabelLayout& label : printed.printed)
        numbers << label.component(QStringLiteral("Stregkode")).text;
    return numbers;
}

void StationRig::writeReaderFile(const QString& name, const QByteArray& content) {
    QFile file(readerFolder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write the reader's " + name.toStdString());
}
