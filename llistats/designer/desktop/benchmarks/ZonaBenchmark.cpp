// Dragging a group of 500 marked frames in a band zone: each step is one mouse move that the zone
// handles (hit test, cursor) and hands to the host, which moves every marked frame from its
// recorded press position, then one repaint of the band (composed in its off-screen image over
// the page's, then shown). The bare side moves the same 500 rectangles and draws them with their
// four corner handles into an image with QPainter over the same background, then shows that image
// on another one: the least any zone can do per step. Five repetitions, median, spread, min, max.

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "Llistats.Generador.Sprite.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

constexpr int cColumnes = 25;
constexpr int cFiles = 20;   // 500 frames
constexpr int cAmplada = 50;
constexpr int cAlcada = 30;
const QSize cPagina(1700, 1200);
const QRect cBanda(50, 50, 1600, 1100);

QRect RectangleFrame(int parIndex)
{
    return QRect(20 + (parIndex % cColumnes) * 60, 20 + (parIndex / cColumnes) * 50, cAmplada, cAlcada);
}

void EnviaMoviment(QWidget* parZona, QPoint parPunt, Qt::MouseButtons parBotons)
{
    QMouseEvent moviment(QEvent::MouseMove, QPointF(parPunt), QPointF(parZona->mapToGlobal(parPunt)), Qt::NoButton,
                         parBotons, Qt::NoModifier);
    QApplication::sendEvent(parZona, &moviment);
}

void BM_ZonaArrossegament(benchmark::State& state)
{
    tLLSpriteZonaAmbSprites pagina;
    pagina.resize(cPagina);
    pagina.ColorFons = QColor(255, 255, 224);
    auto* banda = new tLLSpriteZonaAmbSprites(&pagina);
    banda->setGeometry(cBanda);
    banda->PosaOperacioCursor(tLLSpriteOPZ_Seleccio);
    for (int i = 0; i < cColumnes * cFiles; ++i) {
        const QRect r = RectangleFrame(i);
        tLLSprite* s = banda->AddSprite(nullptr, 0, r.x(), r.y());
        s->PosaWidth(r.width());
        s->PosaHeight(r.height());
        s->ColorFons = QColor(120, 160, 220);
    }
    // The designer's move: every marked frame follows the pointer from where it was at the press.
    banda->OnMouseMove = [](tLLSpriteZonaAmbSprites* zona, Qt::MouseButtons botons, Qt::KeyboardModifiers, int X,
                            int Y) {
        if (!botons.testFlag(Qt::LeftButton))
            return;
        for (tLLSprite* s : zona->LlistaSprites)
            if (s->EdicioMarquesSeleccio) {
                s->PosaX(s->EdicioMarquesSeleccio->fSpriteXDown + X - zona->fZXDown);
                s->PosaY(s->EdicioMarquesSeleccio->fSpriteYDown + Y - zona->fZYDown);
            }
        zona->update();
    };
    pagina.show();
    QApplication::processEvents();
    banda->MarcaObjectesDeRectangle(QRect(QPoint(0, 0), cBanda.size() - QSize(1, 1)));
    const QPoint des = RectangleFrame(0).center();
    QMouseEvent premsa(QEvent::MouseButtonPress, QPointF(des), QPointF(banda->mapToGlobal(des)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(banda, &premsa);
    int pas = 0;
    for (auto _ : state) {
        ++pas;
        EnviaMoviment(banda, des + QPoint(pas % 40, pas % 25), Qt::LeftButton);
        banda->repaint();
    }
    int marcats = 0;
    for (tLLSprite* s : banda->LlistaSprites)
        marcats += s->EstaSpriteMarcat() != tLLSpriteSPRM_No;
    if (marcats != cColumnes * cFiles)
        state.SkipWithError("the group was lost while dragging");
    state.counters["frames"] = marcats;
}

void BM_BareQPainter(benchmark::State& state)
{
    QImage fons(cPagina, QImage::Format_RGB32);
    fons.fill(QColor(255, 255, 224));
    QImage workspace(cBanda.size(), QImage::Format_RGB32);
    QImage pantalla(cBanda.size(), QImage::Format_RGB32);
    std::vector<QRect> rectangles;
    for (int i = 0; i < cColumnes * cFiles; ++i)
        rectangles.push_back(RectangleFrame(i));
    const QColor cos(120, 160, 220);
    const QColor primer(0xFF, 0, 0);
    const QColor grup(0x80, 0x80, 0x80);
    int pas = 0;
    for (auto _ : state) {
        ++pas;
        const QPoint desplacament(pas % 40, pas % 25);
        QPainter canvas(&workspace);
        canvas.fillRect(workspace.rect(), Qt::white);
        canvas.drawImage(QPoint(0, 0), fons, cBanda);
        for (size_t i = 0; i < rectangles.size(); ++i) {
            const QRect r = rectangles[i].translated(desplacament);
            canvas.fillRect(QRect(r.x(), r.y(), r.width() - 1, r.height() - 1), cos);
            const QColor& color = i == 0 ? primer : grup;
            const int esquerra = r.x() - 2;
            const int dreta = r.x() + r.width() - 4;
            const int dalt = r.y() - 2;
            const int baix = r.y() + r.height() - 4;
            canvas.fillRect(QRect(esquerra, dalt, 5, 5), color);
            canvas.fillRect(QRect(dreta, dalt, 5, 5), color);
            canvas.fillRect(QRect(esquerra, baix, 5, 5), color);
            canvas.fillRect(QRect(dreta, baix, 5, 5), color);
        }
        canvas.end();
        QPainter mostra(&pantalla);
        mostra.drawImage(QPoint(0, 0), workspace);
        benchmark::DoNotOptimize(pantalla.constBits());
    }
    state.counters["frames"] = double(rectangles.size());
}

void Opcions(benchmark::internal::Benchmark* parBenchmark)
{
    parBenchmark->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim)
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ZonaArrossegament)->Apply(Opcions);
BENCHMARK(BM_BareQPainter)->Apply(Opcions);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacio(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
