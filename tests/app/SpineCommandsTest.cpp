/*
 * Presses the main window's spine buttons and checks the plotryg table, the spine window and its
 * job model afterwards. The fixture creates the ERP demo database first and hands its settings to
 * the rig. Input goes in through type() and click(); results are read back by SQL or from widgets
 * found by object name.
 */
#include "ErpDemoDatabase.h"
#include "StationRig.h"
#include "spine/SpineJobTable.h"
#include "spine/SpineJobsSession.h"
#include "spine/ui/TfAutoRyg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSqlTableModel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

// The main window with its spine window, which reads the ERP demo database.
class SpineCommandsTest : public ::testing::Test {
protected:
    template <typename T> T* spineControl(const char* name) const {
        // The name must equal the widget's object name: findChild gives null when name or type
        // does not match.
        return spine.findChild<T*>(QString::fromLatin1(name));
    }
    QString jobs() const {
        return rig.db.sql(QStringLiteral("SELECT serie, faust, antal, rygtekst FROM plotryg ORDER BY id"));
    }

    // Declared before rig, which takes its settings: members are built in this order and destroyed
    // in reverse.
    ErpDemoDatabase erp;
    StationRig rig{StationRigSetup{.erp = erp.settings()}};
    spine::SpineJobsSession& session = rig.spineJobs;
    spine::TfAutoRyg& spine = rig.spine;
};

TEST_F(SpineCommandsTest, DanRyglinierAddsASpineJobPerCopyOfTheSalesOrderAndShowsThem) {
    session.openJobTable();
    rig.control<QCheckBox>("cbPlotRyg")->setChecked(true);
    // The blank and the underscore around the number must not reach the jobs, which carry plain
    // SO-1.
    rig.type(QStringLiteral(" SO-1_"));
    rig.click("Button3");
    ASSERT_TRUE(rig.errors.isEmpty()) << rig.errors.join(u'\n').toStdString();
    // The copies in order-line order, each with its title from the title table.
    EXPECT_EQ(jobs(), QStringLiteral("SO-1\t11111111\t1\tOle Lind: Havets sang\n"
                                     "SO-1\t22222222\t1\tTove Ditlevsen: Gaden\n"));
    EXPECT_TRUE(spine.isVisible());
    EXPECT_EQ(spineControl<QLineEdit>("eSerie")->text(), QStringLiteral("SO-1"));
    // The job table was opened while still empty, so the new jobs must also reach a model already
    // open.
    EXPECT_EQ(session.jobs().rowCount(), 2);

    // An empty scan field searches nothing, and the jobs come from the copy list as it stands.
    rig.type(QString());
    rig.click("Button3");
    // id > 2 leaves out the two jobs of the first press; each row starts with a tab because serie
    // is empty.
    EXPECT_EQ(rig.db.sql(QStringLiteral("SELECT serie, faust FROM plotryg WHERE id > 2 ORDER BY id")),
              QStringLiteral("\t11111111\n\t22222222\n"));
    EXPECT_EQ(spineControl<QLineEdit>("eSerie")->text(), QString());
}

TEST_F(SpineCommandsTest, WithoutDanRyglinierTheSalesOrderSearchMakesNoSpineJobs) {
    session.openJobTable();
    rig.type(QStringLiteral("SO-1"));
    rig.click("Button3");
    EXPECT_EQ(jobs(), QString());
    EXPECT_FALSE(spine.isVisible());
}

TEST_F(SpineCommandsTest, VisRygplotterShowsTheJobsReadAgainWithTheCounterRunningAndTheKeyFieldReady) {
    rig.db.sql(QStringLiteral("INSERT INTO plotryg (faust, rygtekst) VALUES ('11111111', 'Havets sang');"));
    // An old key makes the selection visible; an empty field would have no selected text.
    spineControl<QLineEdit>("eFaust")->setText(QStringLiteral("29045678"));
    rig.click("bVisPlotRyg");
    ASSERT_TRUE(rig.errors.isEmpty()) << rig.errors.join(u'\n').toStdString();
    EXPECT_TRUE(spine.isVisible());
    EXPECT_TRUE(session.isJobTableOpen());
    EXPECT_EQ(session.jobs().rowCount(), 1);
    EXPECT_TRUE(spineControl<QTimer>("Timer1")->isActive());
    auto* key = spineControl<QLineEdit>("eFaust");
    EXPECT_EQ(key->selectedText(), QStringLiteral("29045678"));
    EXPECT_EQ(spine.focusWidget(), key);

    // Jobs another station added meanwhile show at the next press.
    rig.db.sql(QStringLiteral("INSERT INTO plotryg (faust) VALUES ('22222222');"));
    rig.click("bVisPlotRyg");
    EXPECT_EQ(session.jobs().rowCount(), 2);
}

} // namespace
