// The model 190 filing file of a company of 10,000 payees on embedded Firebird, against a bare
// read of the payee table writing the same number of 502-byte lines. A writer that does not
// give the declarant's record and every payee's stops the run with a failure.

#include "Declaracio190Benchmark.h"
#include "FilingKinds.h"
#include "M72.Controls.Idioma.h"
#include "ProgramaTXProva.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"

namespace {

using namespace bench190;

Empresa190& Base()
{
    static Empresa190 base = CreaEmpresa({QStringLiteral("2018"), QStringLiteral("1"), 0, {}, {}},
                                         [](Empresa190&) { IniciaProgramaTXProva(); });
    return base;
}

void BM_Escriptor190(benchmark::State& parState)
{
    const auto escriptor = DonaClasseTelematic(QStringLiteral("tTXT190"));
    MesuraEscriptor(
        parState, Base(),
        [&](QBuffer& parBuffer, QString& parMotiu) {
            return escriptor->GravaTelematic(QStringLiteral("AN"), false, 0, false, 1, parBuffer, &parMotiu)
                   && parBuffer.size() == cMida;
        },
        "the writer did not write every payee: ");
}

void BM_LecturaNua190(benchmark::State& parState)
{
    MesuraLecturaNua(parState, Base(), 0);
}

BENCHMARK(BM_Escriptor190)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LecturaNua190)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return Executa(argc, argv, Base);
}
