// The 2017 model 190 filing file of a company of 10,000 payees on embedded Firebird (the 2017
// schema, a later declaration), beside the current edition's writer on the same rows and a bare
// read of the payee table writing the same number of 502-byte lines. A writer that does not give
// the declarant's record and every payee's, or the 2017 marks, stops the run with a failure.

#include "Declaracio190Benchmark.h"
#include "Esquema2017Install.h"
#include "InformativeWriters2017.h"
#include "M72.GLOB.h"
#include "ProgramSetup.h"

namespace {

using namespace bench190;

constexpr int cEmpresa = 1;
constexpr int cDeclaracio = 1;

// The 2017 program's set-up and its company 5 of 2017 with declaration 1 of 10,000 payees.
Empresa190& Base()
{
    static Empresa190 base = CreaEmpresa(
        {QStringLiteral("2017"), QStringLiteral("5"), cDeclaracio, QStringLiteral(",D_REF_COMP"),
         QStringLiteral(",' 1900000000123 '")},
        [](Empresa190& parBase) {
            auto glob = std::make_shared<tM72GLOB>(QStringList{});
            ConfiguraGLOBTX(*glob);
            PosaVersioProgramaTX(*glob, QStringLiteral("2017"));
            ed2017::InstallaEsquema2017(*glob);
            parBase.Programa = glob;
        });
    return base;
}

void BM_Escriptor190_2017(benchmark::State& parState)
{
    const ed2017::tTXT190 escriptor;
    MesuraEscriptor(
        parState, Base(),
        [&](QBuffer& parBuffer, QString& parMotiu) {
            return escriptor.GravaTelematic(QStringLiteral("AN"), true, false, cEmpresa, parBuffer, &parMotiu)
                   && parBuffer.size() == cMida && parBuffer.data().mid(120, 15) == " S1900000000123";
        },
        "the 2017 writer did not write every payee with its marks: ");
}

// The current edition's writer on the same declaration (its marks stay blank on a 2017 table).
void BM_Escriptor190Actual(benchmark::State& parState)
{
    const ::tTXT190 escriptor;
    MesuraEscriptor(
        parState, Base(),
        [&](QBuffer& parBuffer, QString& parMotiu) {
            return escriptor.GravaTelematic(QStringLiteral("AN"), true, cDeclaracio, false, cEmpresa, parBuffer,
                                            &parMotiu)
                   && parBuffer.size() == cMida;
        },
        "the current writer did not write every payee: ");
}

void BM_LecturaNua190(benchmark::State& parState)
{
    MesuraLecturaNua(parState, Base(), cDeclaracio);
}

BENCHMARK(BM_Escriptor190_2017)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Escriptor190Actual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LecturaNua190)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return Executa(argc, argv, Base);
}
