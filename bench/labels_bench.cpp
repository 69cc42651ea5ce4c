#include "BenchSupport.h"
#include "OutputTools.h"
#include "labels/layout/LabelReports.h"
#include "labels/render/BarcodeReadBack.h"
#include "labels/render/LabelOutput.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace etiketpost;

// Labels rendered per second, as a PDF (what the print system receives) and as a 203 dpi raster (what a
// label printer prints): a small bibliographic label with a logo, one with rich text, and a large RFID
// label with a memo (turned a quarter for the printer). And the read-back every label gets before it
// leaves: its bar code decoded from the printer's dots at 203 and 300 dpi, and for a PDF queue from the
// label drawn at 300 dpi (the drawing included).

namespace {

const char* const layouts[] = {"TBibLabel", "TBibLabel5", "Trfid_glos"};

labels::LabelReports& reports() {
    static labels::LabelReports family;
    return family;
}

labels::LabelLayout& filledLayout(int index) {
    labels::LabelLayout& layout = reports().layout(QString::fromLatin1(layouts[index]));
    const std::pair<const char*, const char*> values[] = {
        {"Stregkode", "5032418763"},
        {"Materialenr", "5032418763"},
        {"Faust", "29781134"},
        {"BibNavn", "Nordby Bibliotek"},
        {"Linie1", "Voksen    Skøn    Bjø"},
        {"Bibliografisk", "Bjørnsen, Åse\rSkyggernes hus : roman\r2. udgave, 2019"},
    };
    for (const auto& [name, text] : values) {
        const QString component = QString::fromLatin1(name);
        if (!layout.hasComponent(component))
            continue;
        if (layout.component(component).kind == labels::ComponentKind::RichText)
            layout.setRichText(component,
                               QStringLiteral("Voksen&nbsp;&nbsp;&nbsp;Skøn&nbsp;&nbsp;&nbsp;<b>Bjø</b>"));
        else
            layout.setText(component, QString::fromUtf8(text));
    }
    return layout;
}

void RenderPdf(benchmark::State& state) {
    const labels::LabelLayout& layout = filledLayout(static_cast<int>(state.range(0)));
    state.SetLabel(layout.className().toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(renderLabelPdf(layout));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RenderPdf)->DenseRange(0, std::size(layouts) - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void RenderRaster203Dpi(benchmark::State& state) {
    const labels::LabelLayout& layout = filledLayout(static_cast<int>(state.range(0)));
    state.SetLabel(layout.className().toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(labels::renderLabelImage(layout, 203));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RenderRaster203Dpi)
    ->DenseRange(0, std::size(layouts) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void readBackRaster(benchmark::State& state, int dpi) {
    const labels::LabelLayout& layout = filledLayout(static_cast<int>(state.range(0)));
    state.SetLabel(layout.className().toStdString());
    const QImage dots = labels::renderPrinterRaster(layout, dpi);
    for (auto _ : state)
        labels::checkPrinterRasterReadsBack(layout, dots, dpi);
    state.SetItemsProcessed(state.iterations());
}

void ReadBackRaster203Dpi(benchmark::State& state) {
    readBackRaster(state, 203);
}
BENCHMARK(ReadBackRaster203Dpi)
    ->DenseRange(0, std::size(layouts) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ReadBackRaster300Dpi(benchmark::State& state) {
    readBackRaster(state, 300);
}
BENCHMARK(ReadBackRaster300Dpi)
    ->DenseRange(0, std::size(layouts) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ReadBackPdfDrawnAt300Dpi(benchmark::State& state) {
    const labels::LabelLayout& layout = filledLayout(static_cast<int>(state.range(0)));
    state.SetLabel(layout.className().toStdString());
    for (auto _ : state)
        labels::checkDrawnLabelReadsBack(layout);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ReadBackPdfDrawnAt300Dpi)
    ->DenseRange(0, std::size(layouts) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatformUnlessSet();
    QGuiApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
