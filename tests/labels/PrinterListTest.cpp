#include "labels/print/Printers.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace etiketpost;

// The printer list over its kinds: the print system's printers first, in its order, then each kind of
// direct printers in the order registered, so that the positions stored for the print system's printers
// stay right when direct printers are added.

namespace {

class NamedPrinter : public labels::LabelPrinter {
public:
    explicit NamedPrinter(QString name) : name_(std::move(name)) {}
    QString name() const override { return name_; }
    QString kind() const override { return QStringLiteral("test"); }
    QString printedMeans() const override { return {}; }
    labels::PrinterReading reading() override { return {}; }
    labels::LabelPrintJob print(const labels::LabelLayout&, const labels::BeforeDocumentSent&,
                                labels::QueueStateOncePerScan*) override {
        return {};
    }
    std::optional<QHash<QString, labels::LabelJobStanding>>
    standings(const QList<labels::LabelPrintJob>&) override {
        return std::nullopt;
    }
    QString holdUp() override { return {}; }
    bool cancel(const labels::LabelPrintJob&) override { return true; }

private:
    QString name_;
};

class NamedKind : public labels::PrinterKind {
public:
    NamedKind(const QStringList& names, QString defaultName) : default_(std::move(defaultName)) {
        for (const QString& name : names)
            printers_.push_back(std::make_unique<NamedPrinter>(name));
    }
    QString address() const override { return {}; }
    std::optional<QString> silence() override { return std::nullopt; }
    std::vector<labels::LabelPrinter*> printers() override {
        std::vector<labels::LabelPrinter*> listed;
        for (const auto& printer : printers_)
            listed.push_back(printer.get());
        return listed;
    }
    QString defaultPrinterName() override { return default_; }
    std::optional<QString> cannotFollowLabels() override { return std::nullopt; }

private:
    std::vector<std::unique_ptr<NamedPrinter>> printers_;
    QString default_;
};

labels::PrinterKindFactory kindOf(const QStringList& names, const QString& defaultName = {}) {
    return [names, defaultName](const labels::PrinterKindSettings&) {
        return std::make_unique<NamedKind>(names, defaultName);
    };
}

TEST(PrinterList, ThePrintSystemsPrintersComeFirstAndDirectPrintersAfterInTheOrderRegistered) {
    labels::PrinterKinds kinds;
    kinds.add(QStringLiteral("direct-b"), labels::PrinterKindRole::DirectPrinters,
              kindOf({QStringLiteral("ZT-b")}));
    kinds.add(
        QStringLiteral("system"), labels::PrinterKindRole::PrintSystem,
        kindOf({QStringLiteral("Godex-G500"), QStringLiteral("Zebra-ZD420")}, QStringLiteral("Zebra-ZD420")));
    kinds.add(QStringLiteral("other-system"), labels::PrinterKindRole::PrintSystem,
              kindOf({QStringLiteral("Other")}));
    kinds.add(QStringLiteral("direct-a"), labels::PrinterKindRole::DirectPrinters,
              kindOf({QStringLiteral("ZT-a")}));

    EXPECT_EQ(
        kinds.listedWith(QStringLiteral("system")),
        (QStringList{QStringLiteral("system"), QStringLiteral("direct-b"), QStringLiteral("direct-a")}));
    labels::Printers printers(kinds, kinds.listedWith(QStringLiteral("system")), {});
    const labels::PrinterList list = printers.list();
    EXPECT_EQ(list.names, (QStringList{QStringLiteral("Godex-G500"), QStringLiteral("Zebra-ZD420"),
                                       QStringLiteral("ZT-b"), QStringLiteral("ZT-a")}));
    EXPECT_EQ(list.defaultName, QStringLiteral("Zebra-ZD420"));
    ASSERT_NE(printers.find(QStringLiteral("ZT-a")), nullptr);
    EXPECT_EQ(printers.find(QStringLiteral("Other")), nullptr) << "a print system not in use lists nothing";
}

} // namespace
