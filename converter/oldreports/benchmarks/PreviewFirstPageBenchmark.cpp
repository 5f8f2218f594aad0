// Page 1 of a 2,000-page old report shown in the preview's way (a run started, the page source
// over it, the three page caches, the page loader rendering page 1 into the caches and the page
// drawn at 100 % on a screen image) beside a bare side doing that work with plain code (the
// table's first record read from the file, its two fields laid out and drawn at 100 % into an
// image of the same size, checked equal pixel for pixel), and beside rendering that page alone
// onto a recording canvas (which draws nothing). Each starts anew every time; the preview must
// not produce the 1,999 pages after it.

#include "Formula.h"
#include "Informe.h"
#include "InformeImpressio.h"
#include "Noutable.h"
#include "OldDataFixture.h"
#include "OldReportPageSource.h"

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "Llistats.Motor.Canvas.h"
#include "Llistats.Preview.FontPlanes.h"
#include "Llistats.Preview.Thread.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPlanes = 2000;

OldDataFixture& Dades()
{
    static std::unique_ptr<OldDataFixture> dades = [] {
        auto d = std::make_unique<OldDataFixture>();
        const QString codi = QStringLiteral(
            "import dbf,sys\n"
            "t=dbf.Table(sys.argv[1], 'CODIGO N(6,0); NOMBRE C(30)', dbf_type='db3', codepage='cp1252')\n"
            "t.open(dbf.READ_WRITE)\n"
            "for i in range(%1):\n"
            "    t.append((i + 1, 'CLIENTE %d' % (i + 1)))\n"
            "t.close()\n")
                                 .arg(kPlanes);
        if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral("-c"), codi, d->Local(QStringLiteral("BENCHPV.DBF"))})
            != 0)
            qFatal("python3-dbf could not write the table");
        return d;
    }();
    return *dades;
}

// One record a page: a detail section taller than half the sheet with the code and the name.
std::unique_ptr<TInforme> InformeDUnRegistrePerPlana()
{
    auto informe = std::make_unique<TInforme>();
    informe->InicialitzaDisseny();
    informe->SetCapiPeuPlana(true);
    informe->SetCapiPeuInforme(true);
    for (int i = 0; i < informe->count(); ++i)
        informe->Plana(i)->SetTBounds(0, 0, 9000, i == informe->Detall ? -9000 : 0);
    auto* taula = new NouTTableInforme(informe.get());
    taula->Name = QStringLiteral("BenchPv");
    taula->Subdir = OldDataFixture::Carpeta();
    taula->TableName = QStringLiteral("BENCHPV.DBF");
    auto* alias = new TAliasDef(informe.get());
    alias->Alias = QStringLiteral("B");
    alias->SetTaula(taula);
    informe->NomTaulaPrincipal = QStringLiteral("B");
    informe->ActualitzaLlistaAlias();
    for (const auto& [text, x] : {std::pair{QStringLiteral("B.CODIGO"), 0}, std::pair{QStringLiteral("B.NOMBRE"), 1500}}) {
        auto* f = new TFormula(informe.get());
        f->SetPare(informe->Plana(informe->Detall));
        f->Text = text;
        f->SetTBounds(x, 0, 3000, -200);
        f->SetAvaluador(&informe->AvaluadorPropi());
    }
    return informe;
}

QStringList Textos(const tLLPaginaGravada& parPagina)
{
    QStringList r;
    for (const tLLDrawRecord& registre : parPagina)
        if (registre.Type == tLLDrawRecord::Text)
            r << registre.Texte.trimmed();
    return r;
}

// Page 1 as the preview shows it: the page loader over the page source and the caches, the
// loaded page drawn at 100 % on a screen image.
struct PlanaMostrada {
    QImage Pantalla;
    QStringList Textos;
    bool Carregada = false;
    bool EnCache = false;
};

PlanaMostrada MostraPrimeraPlana(TExecucioDInforme& parExecucio, TInforme& parInforme)
{
    TCacheStream cache(QStringLiteral("Q9TMP")), pautat(QStringLiteral("Q9TMP")), hints(QStringLiteral("Q9TMP"));
    tLLCachesPreview caches{&cache, &pautat, &hints};
    std::unique_ptr<TFontPlanesInforme> font = FontPlanesInformeAntic(parExecucio, &parInforme);
    tM72Metafile meta, metaPautat;
    meta.Mida = metaPautat.Mida = QSize(793, 1122);
    meta.Font = font.get();
    QList<tLLCampHint> camps;
    tLLCarregaPlana carrega;
    carrega.Font = font.get();
    carrega.Caches = &caches;
    carrega.Meta = &meta;
    carrega.MetaPautat = &metaPautat;
    carrega.CampsPlanaMostrada = &camps;
    PlanaMostrada r;
    r.Carregada = CarregaPlana(carrega, 1, true);
    r.Pantalla = QImage(meta.Mida, QImage::Format_RGB32);
    r.Pantalla.fill(Qt::white);
    QPainter painter(&r.Pantalla);
    meta.Draw(painter, QRect(QPoint(0, 0), meta.Mida));
    painter.end();
    r.Textos = Textos(meta.Registres);
    r.EnCache = cache.UltimaPagina() == 1;
    return r;
}

void BM_PreviewPrimeraPlanaMostrada(benchmark::State& parEstat)
{
    Dades();
    std::unique_ptr<TInforme> informe = InformeDUnRegistrePerPlana();
    TExecucioDInforme execucio(*informe);
    QStringList textos;
    int produides = 0;
    for (auto _ : parEstat) {
        execucio.Atura();
        const PlanaMostrada plana = MostraPrimeraPlana(execucio, *informe);
        if (!plana.Carregada)
            parEstat.SkipWithError("page 1 did not load");
        benchmark::DoNotOptimize(plana.Pantalla.constBits());
        textos = plana.Textos;
        produides = execucio.PlanesGenerades();
        if (!plana.EnCache)
            parEstat.SkipWithError("page 1 was not cached");
    }
    execucio.Atura();
    if (textos != QStringList{QStringLiteral("1"), QStringLiteral("CLIENTE 1")})
        parEstat.SkipWithError("page 1 did not show the first record");
    if (produides != 1)
        parEstat.SkipWithError("showing page 1 produced other pages");
    parEstat.counters["planes_produides"] = produides;
}

// The bare side: the report's one detail line laid out by hand, as a plain program would.
struct ColumnaNua {
    int Camp;  // field index in the table
    int TLeft, TWidth, THeight;  // twips
};

struct CampNu {
    qsizetype Offset, Mida;
};

// Twips to pixels at 96 per inch, rounded as the platform's MulDiv does.
int PixelsDeTwips(int parTwips) { return int((qint64(parTwips) * 96 * 2 + 1440) / (1440 * 2)); }

QImage PrimeraPlanaNua(const QString& parFitxer)
{
    // The DBF header: its length, the record length and a 32-byte descriptor per field.
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly))
        return {};
    const QByteArray capcalera = fitxer.read(32);
    if (capcalera.size() < 32)
        return {};
    const int midaCapcalera = quint8(capcalera[8]) | quint8(capcalera[9]) << 8;
    const int midaRegistre = quint8(capcalera[10]) | quint8(capcalera[11]) << 8;
    const QByteArray descriptors = fitxer.read(midaCapcalera - 32);
    QList<CampNu> camps;
    qsizetype offset = 1;  // the deletion flag
    for (qsizetype d = 0; d + 32 <= descriptors.size() && descriptors[d] != '\r'; d += 32) {
        const qsizetype mida = quint8(descriptors[d + 16]);
        camps.append({offset, mida});
        offset += mida;
    }
    const QByteArray registre = fitxer.read(midaRegistre);
    if (registre.size() < midaRegistre || camps.size() < 2)
        return {};

    static const ColumnaNua kColumnes[] = {{0, 0, 3000, 200}, {1, 1500, 3000, 200}};
    QImage pantalla(793, 1122, QImage::Format_RGB32);
    pantalla.fill(Qt::white);
    QPainter painter(&pantalla);
    QFont lletra(QStringLiteral("MS Sans Serif"));
    lletra.setPixelSize(11);  // 8 points at 96 per inch
    painter.setFont(lletra);
    painter.setPen(Qt::black);
    for (const ColumnaNua& c : kColumnes) {
        const CampNu& camp = camps[c.Camp];
        const QString text = QString::fromLatin1(registre.constData() + camp.Offset, camp.Mida).trimmed();
        const QRect marc(PixelsDeTwips(c.TLeft), 0, PixelsDeTwips(c.TWidth), PixelsDeTwips(c.THeight));
        painter.fillRect(marc, Qt::white);
        painter.drawText(marc, Qt::AlignTop | Qt::AlignLeft, text);
    }
    painter.end();
    return pantalla;
}

void BM_PrimeraPlanaNua(benchmark::State& parEstat)
{
    Dades();
    std::unique_ptr<TInforme> informe = InformeDUnRegistrePerPlana();
    TExecucioDInforme execucio(*informe);
    const QImage delPrograma = MostraPrimeraPlana(execucio, *informe).Pantalla;
    execucio.Atura();
    const QString fitxer = Dades().Local(QStringLiteral("BENCHPV.DBF"));
    QImage pantalla;
    for (auto _ : parEstat) {
        pantalla = PrimeraPlanaNua(fitxer);
        benchmark::DoNotOptimize(pantalla.constBits());
    }
    if (pantalla.isNull() || pantalla != delPrograma)
        parEstat.SkipWithError("the bare page is not the page the preview shows");
}

void BM_NomesRenderitzarPlana1(benchmark::State& parEstat)
{
    Dades();
    std::unique_ptr<TInforme> informe = InformeDUnRegistrePerPlana();
    TExecucioDInforme execucio(*informe);
    QStringList textos;
    for (auto _ : parEstat) {
        execucio.Atura();
        tLLCanvasGravador gravador(DpiPreview());
        TCanvasInforme canvas(gravador, TTipusCanvasInforme::tciPreview);
        execucio.ImprimeixPagina(&canvas, 1);
        textos = Textos(gravador.Registres());
        benchmark::DoNotOptimize(textos);
    }
    execucio.Atura();
    if (textos != QStringList{QStringLiteral("1"), QStringLiteral("CLIENTE 1")})
        parEstat.SkipWithError("page 1 did not show the first record");
    // The report really has its 2,000 pages.
    TExecucioDInforme total(*informe);
    if (!total.ImprimeixPagina(nullptr, kPlanes) || total.ImprimeixPagina(nullptr, kPlanes + 1))
        if (total.PlanesGenerades() != kPlanes)
            parEstat.SkipWithError("the report does not have 2,000 pages");
    total.Atura();
}

}  // namespace

BENCHMARK(BM_PreviewPrimeraPlanaMostrada)->Unit(benchmark::kMillisecond)->Repetitions(BenchmarkRounds(5))->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);
BENCHMARK(BM_PrimeraPlanaNua)->Unit(benchmark::kMillisecond)->Repetitions(BenchmarkRounds(5))->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);
BENCHMARK(BM_NomesRenderitzarPlana1)->Unit(benchmark::kMillisecond)->Repetitions(BenchmarkRounds(5))->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
