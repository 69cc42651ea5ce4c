#include "ui/ErrorBox.h"
#include "app/StationApplication.h"
#include "data/StationError.h"

#include <QEvent>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace etiketpost;

namespace {

// A receiver whose handler fails as a command may fail, then works again.
class FailingReceiver : public QObject {
public:
    std::function<void()> handler;
    int handled = 0;

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        handler();
        return true;
    }
};

TEST(ErrorBoxTest, AnUnhandledErrorReachesTheBoxWithItsTextAndTheStationGoesOn) {
    QStringList shown;
    ui::ErrorBox::setPresenter([&shown](const QString& text) { shown << text; });
    const struct {
        std::function<void()> failure;
        QString text;
    } cases[] = {
        {[] {
             throw data::DatabaseError(
                 QStringLiteral("Lock wait timeout exceeded; try restarting transaction"));
         },
         QStringLiteral("Lock wait timeout exceeded; try restarting transaction")},
        {[] { throw data::ConversionError(QStringLiteral("'12345678x' is not a valid integer value")); },
         QStringLiteral("'12345678x' is not a valid integer value")},
        {[] { throw std::runtime_error("bad file"); }, QStringLiteral("bad file")},
        {[] { throw data::DatabaseError(QString()); },
         QStringLiteral("Kommandoen stoppede på en fejl uden forklaring.")},
    };
    FailingReceiver receiver;
    for (const auto& c : cases) {
        shown.clear();
        receiver.handler = c.failure;
        QEvent failing(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &failing);
        EXPECT_EQ(shown, QStringList{c.text});

        receiver.handler = [] {};
        QEvent next(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &next);
        EXPECT_EQ(shown.size(), 1) << "the next event is handled normally";
    }
    EXPECT_EQ(receiver.handled, 8);
    ui::ErrorBox::setPresenter({});
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app::StationApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
