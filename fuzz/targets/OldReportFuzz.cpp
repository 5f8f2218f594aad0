// An old report file (".IFR", the component stream "TPF0"): the bare stream, then the report
// read from it as the designer, the runner and a letterhead read it, the report written back
// and read again, and the stream turned into a part of a current report document.
#include "FuzzTargets.h"

#include "ComponentStream.h"
#include "FuzzSupport.h"
#include "Informe.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.LlegirIfrM61.h"

int FuzzInformeAntic(const uint8_t* parDades, size_t parMida)
{
    const QByteArray dades(reinterpret_cast<const char*>(parDades), qsizetype(parMida));
    try {
        (void)EscriuStreamComponents(LlegeixStreamComponents(dades));
    } catch (const EM72Error&) {
    }
    std::optional<EStreamDanyat> fallada;
    (void)LlegeixStreamComponentsParcial(dades, nullptr, fallada);
    for (int manera = 0; manera < 3; ++manera) {
        TInforme informe;
        try {
            if (manera == 0)
                informe.LlegeixDeStream(dades, QStringLiteral("FUZZ.IFR"));
            else if (manera == 1)
                informe.LlegeixDeStreamTolerant(dades, QStringLiteral("FUZZ.IFR"));
            else
                informe.LlegeixMembrete(dades, QStringLiteral("FUZZ.IFR"));
            if (manera == 1) {
                TInforme relegit;
                relegit.LlegeixDeStreamTolerant(informe.GuardaEnStream(), QStringLiteral("FUZZ.IFR"));
            }
        } catch (const EM72Error&) {
        }
    }
    AsseguraAplicacioFuzz();
    tLLDocument document;
    auto* part = new tLLInforme(&document);
    static const tLLTransformaIFRM61 generica;
    (void)generica.LLlegirIfrM61(*part, dades, tM72DefTaules(), QStringLiteral("FUZZ"));
    return 0;
}
