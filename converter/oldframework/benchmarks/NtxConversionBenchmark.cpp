// Converting a Clipper-layout table of 100,000 records (a quarter with a DBT memo, texts in
// DOS characters) into the FoxPro layout, beside a bare reader of the same records through the
// Clipper build and a bare converter: the same reads, glibc's iconv on every text and memo and
// the same writes through the local build, with nothing of the conversion unit in between.

#include "OldDataFixture.h"

#include "DataServer.h"
#include "EngineBinding.h"
#include "NtxConversion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <iconv.h>

namespace {

const int kRegistres = FullOrBrief(100000, 2000);
constexpr int kCadaMemo = 4;

void Comprova(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "Check failed: %s\n", parQue);
        std::exit(1);
    }
}

QByteArray EnDos(const QString& parText)
{
    QByteArray bytes;
    for (QChar c : parText) {
        // The few accented letters the fixture uses, in code page 850.
        switch (c.unicode()) {
        case u'ñ': bytes += '\xA4'; break;
        case u'í': bytes += '\xA1'; break;
        case u'é': bytes += '\x82'; break;
        case u'Ç': bytes += '\x80'; break;
        default: bytes += char(c.unicode());
        }
    }
    return bytes;
}

// CODIGO C(6), NOMBRE C(30), IMPORTE N(12,2), NOTAS M: a dBase III table (0x83) with its DBT,
// as Clipper wrote them, byte by byte.
void EscriuTaulaClipper(const QString& parBase)
{
    QFile dbf(parBase + QStringLiteral(".DBF"));
    QFile dbt(parBase + QStringLiteral(".DBT"));
    Comprova(dbf.open(QIODevice::WriteOnly | QIODevice::Truncate) && dbt.open(QIODevice::WriteOnly | QIODevice::Truncate),
             "create the Clipper table");
    const int llargadaRegistre = 1 + 6 + 30 + 12 + 10;
    const int llargadaCapcalera = 32 + 4 * 32 + 1;
    QByteArray capcalera(32, '\0');
    capcalera[0] = char(0x83);
    capcalera[1] = 98;
    capcalera[2] = 5;
    capcalera[3] = 17;
    for (int i = 0; i < 4; ++i)
        capcalera[4 + i] = char((kRegistres >> (8 * i)) & 0xFF);
    capcalera[8] = char(llargadaCapcalera & 0xFF);
    capcalera[9] = char(llargadaCapcalera >> 8);
    capcalera[10] = char(llargadaRegistre);
    const struct {
        const char* nom;
        char tipus;
        int llargada;
        int decimals;
    } camps[] = {{"CODIGO", 'C', 6, 0}, {"NOMBRE", 'C', 30, 0}, {"IMPORTE", 'N', 12, 2}, {"NOTAS", 'M', 10, 0}};
    for (const auto& camp : camps) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, int(qstrlen(camp.nom)), camp.nom);
        descriptor[11] = camp.tipus;
        descriptor[16] = char(camp.llargada);
        descriptor[17] = char(camp.decimals);
        capcalera += descriptor;
    }
    capcalera += '\x0D';
    dbf.write(capcalera);

    QByteArray memos(512, '\0');
    quint32 seguentBloc = 1;
    QByteArray registres;
    registres.reserve(llargadaRegistre * kRegistres + 1);
    for (int i = 0; i < kRegistres; ++i) {
        registres += i % 97 == 0 ? '*' : ' ';
        registres += QByteArray::number(i).rightJustified(6, '0');
        registres += EnDos(QStringLiteral("Peñíscola Çervera %1").arg(i)).leftJustified(30, ' ');
        registres += QByteArray::number(double(i) / 7, 'f', 2).rightJustified(12, ' ');
        if (i % kCadaMemo == 0) {
            registres += QByteArray::number(seguentBloc).rightJustified(10, ' ');
            QByteArray memo = EnDos(QStringLiteral("Nota de la empresa %1: pagó él, año %2").arg(i).arg(1990 + i % 20));
            memo += "\x1A\x1A";
            memo = memo.leftJustified(512, '\0');
            memos += memo;
            ++seguentBloc;
        } else {
            registres += QByteArray(10, ' ');
        }
    }
    registres += '\x1A';
    dbf.write(registres);
    for (int i = 0; i < 4; ++i)
        memos[i] = char((seguentBloc >> (8 * i)) & 0xFF);
    dbt.write(memos);
}

double Segons(const std::function<void()>& parFeina)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parFeina();
    return double(rellotge.nsecsElapsed()) / 1e9;
}

// The Clipper build's entries the bare reader calls.
struct LectorNu {
    Fn_code4initP code4initP;
    Fn_code4setting code4autoOpen;
    Fn_d4open d4open;
    Fn_data d4close, d4top, d4eof;
    Fn_d4skip d4skip;
    Fn_d4fieldJ d4fieldJ;
    Fn_f4text f4str, f4memoStr;
    Fn_f4memoLen f4memoLen;
    CODE4* context;
    LectorNu()
    {
        void* modul = ::dlopen(DonaCamiLlibreriaCB(QStringLiteral("M61CB03.DLL")).constData(), RTLD_NOW | RTLD_LOCAL);
        Comprova(modul, "load M61CB03");
        auto resol = [&](auto& parEntrada, const char* parNom) {
            parEntrada = reinterpret_cast<std::remove_reference_t<decltype(parEntrada)>>(::dlsym(modul, parNom));
            Comprova(parEntrada, parNom);
        };
        resol(code4initP, "code4initP");
        resol(code4autoOpen, "code4autoOpen");
        resol(d4open, "d4open");
        resol(d4close, "d4close");
        resol(d4top, "d4top");
        resol(d4eof, "d4eof");
        resol(d4skip, "d4skip");
        resol(d4fieldJ, "d4fieldJ");
        resol(f4str, "f4str");
        resol(f4memoStr, "f4memoStr");
        resol(f4memoLen, "f4memoLen");
        context = code4initP();
        code4autoOpen(context, 0);
    }
};

LectorNu& Lector()
{
    static LectorNu lector;
    return lector;
}

// Every field of every record read; with parEscriptura, each text and memo through iconv and
// the record appended to a new FoxPro table through the local build.
qint64 LlegeixICopia(const QString& parOrigen, const QString& parDesti, TW14PtrCBDLL* parEscriptura, CODE4* parContext)
{
    LectorNu& lector = Lector();
    DATA4* font = lector.d4open(lector.context, QFile::encodeName(parOrigen).constData());
    Comprova(font, "open the Clipper table");
    iconv_t conversor = iconv_open("WINDOWS-1252", "CP850");
    Comprova(conversor != iconv_t(-1), "open iconv");
    static const FIELD4INFO camps[] = {{"CODIGO", 'C', 6, 0, 0}, {"NOMBRE", 'C', 30, 0, 0}, {"IMPORTE", 'N', 12, 2, 0},
                                       {"NOTAS", 'M', 10, 0, 0}, {nullptr, 0, 0, 0, 0}};
    DATA4* desti = parEscriptura ? parEscriptura->d4create(parContext, QFile::encodeName(parDesti).constData(), camps, nullptr)
                                 : nullptr;
    Comprova(!parEscriptura || desti, "create the new table");
    std::string entrada, sortida(4096, '\0');
    auto converteix = [&](const char* parText, size_t parLlargada) {
        char* in = const_cast<char*>(parText);
        size_t quedaIn = parLlargada;
        char* out = sortida.data();
        size_t quedaOut = sortida.size();
        iconv(conversor, &in, &quedaIn, &out, &quedaOut);
        return size_t(out - sortida.data());
    };
    qint64 registres = 0;
    for (int rc = lector.d4top(font); rc == r4success && !lector.d4eof(font); rc = lector.d4skip(font, 1)) {
        if (desti) {
            parEscriptura->d4appendStart(desti, 0);
            parEscriptura->d4blank(desti);
        }
        for (short j = 1; j <= 4; ++j) {
            FIELD4* camp = lector.d4fieldJ(font, j);
            const bool memo = j == 4;
            const char* text = memo ? lector.f4memoStr(camp) : lector.f4str(camp);
            const size_t llargada = memo ? lector.f4memoLen(camp) : std::strlen(text);
            benchmark::DoNotOptimize(text);
            if (!desti)
                continue;
            FIELD4* nou = parEscriptura->d4fieldJ(desti, j);
            const size_t convertit = j == 3 ? 0 : converteix(text, llargada);
            if (memo)
                parEscriptura->f4memoAssignN(nou, sortida.data(), unsigned(convertit));
            else if (j == 3)
                parEscriptura->f4assignN(nou, text, unsigned(llargada));
            else
                parEscriptura->f4assignN(nou, sortida.data(), unsigned(convertit));
        }
        if (desti)
            Comprova(parEscriptura->d4append(desti) == r4success, "append");
        ++registres;
    }
    iconv_close(conversor);
    lector.d4close(font);
    if (desti)
        parEscriptura->d4close(desti);
    return registres;
}

struct Entorn {
    OldDataFixture fixture;
    QString Original, Treball;
    Entorn()
    {
        QDir().mkpath(fixture.Local(QStringLiteral("ORIGEN")));
        Original = fixture.Local(QStringLiteral("ORIGEN/BENCH"));
        Treball = fixture.Local(QStringLiteral("BENCH"));
        EscriuTaulaClipper(Original);
    }
};

Entorn& entorn()
{
    static std::unique_ptr<Entorn> instancia = std::make_unique<Entorn>();
    return *instancia;
}

void CopiaOriginal(const Entorn& parEntorn)
{
    for (const char* extensio : {".DBF", ".DBT", ".FPT", ".NT1"})
        QFile::remove(parEntorn.Treball + QLatin1String(extensio));
    Comprova(QFile::copy(parEntorn.Original + QStringLiteral(".DBF"), parEntorn.Treball + QStringLiteral(".DBF")), "copy");
    Comprova(QFile::copy(parEntorn.Original + QStringLiteral(".DBT"), parEntorn.Treball + QStringLiteral(".DBT")), "copy");
    QFile ntx(parEntorn.Treball + QStringLiteral(".NT1"));
    Comprova(ntx.open(QIODevice::WriteOnly), "index file");
}

void BM_ConversioContraConversorNu(benchmark::State& state)
{
    Entorn& e = entorn();
    tConnexioCB* connexio = DonaConnexio(QStringLiteral("Q9DBCS1"));
    Comprova(connexio, "connection Q9DBCS1");
    TW14PtrCBDLL& escriptura = connexio->Binding();
    CODE4* context = escriptura.code4initP();
    escriptura.code4codePage(context, 3);
    const QString nuDesti = e.fixture.Local(QStringLiteral("NU.DBF"));
    double lectura = 0, nu = 0, conversio = 0;
    for (auto _ : state) {
        lectura += Segons([&] { Comprova(LlegeixICopia(e.Original + QStringLiteral(".DBF"), {}, nullptr, nullptr) == kRegistres, "read"); });
        QFile::remove(nuDesti);
        QFile::remove(e.fixture.Local(QStringLiteral("NU.FPT")));
        nu += Segons([&] { Comprova(LlegeixICopia(e.Original + QStringLiteral(".DBF"), nuDesti, &escriptura, context) == kRegistres, "bare copy"); });
        CopiaOriginal(e);
        const double ara = Segons([] { TransformaTaulaNTXaCDX(OldDataFixture::Carpeta() + QStringLiteral("BENCH.DBF")); });
        conversio += ara;
        state.SetIterationTime(ara);
        Comprova(!QFile::exists(e.Treball + QStringLiteral(".NT1")) && QFile::exists(e.Treball + QStringLiteral(".FPT")),
                 "the table converted in place");
    }
    // The converted table holds what the bare converter wrote.
    Comprova(QFile(e.Treball + QStringLiteral(".DBF")).size() == QFile(nuDesti).size(), "same table size as the bare copy");
    escriptura.code4initUndo(context);
    const double n = double(state.iterations());
    state.counters["lectura_nua_ms"] = 1000 * lectura / n;
    state.counters["conversor_nu_ms"] = 1000 * nu / n;
    state.counters["conversio/conversor_nu"] = conversio / nu;
    state.counters["conversio/lectura_nua"] = conversio / lectura;
}

BENCHMARK(BM_ConversioContraConversorNu)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(BenchmarkRounds(5))
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);

}  // namespace

BENCHMARK_MAIN();
