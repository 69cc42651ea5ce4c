#include "WorkNoteImportRig.h"

using namespace etiketpost;

WorkNoteImportRig::WorkNoteImportRig(const QStringList& erpFixtures, const QString& serverSocket)
    : erpDemo(erpFixtures), db({QStringLiteral("work-note-customers.sql")}, serverSocket) {
    dm.ConnectOrderDatabase(db.settings().host);
}

QString WorkNoteImportRig::copyRows(const QString& condition) const {
    return db.sql(
        QStringLiteral("SELECT ordrenr, ordrelinie, copynr, materialenr, filial, afdeling, opstilling, "
                       "delopstilling, faust, brugtkundenr, brugtkundenavn, brugtlabeltype, vksbarcode, "
                       "klargjort IS NULL FROM eksemplar WHERE %1 ORDER BY id")
            .arg(condition));
}

QStringList WorkNoteImportRig::printedLabels() const {
    QStringList labels;
    for (const labels::LabelLayout& label : printed.printed)
        labels << label.component(QStringLiteral("Linie1")).text + u'|' +
                      label.component(QStringLiteral("Materialenr")).text;
    return labels;
}

QString WorkNoteImportRig::unchangedByAFailure() const {
    return copyRows(QStringLiteral("1")) + db.sql(QStringLiteral("SELECT naeste FROM sekvensnr")) +
           QString::number(printed.printed.size());
}
