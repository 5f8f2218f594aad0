/*
 * Describes the model 184 certificate to the shared certificate functions and sorts each row's
 * money into the amounts of its income key. DefineixPreguntes supplies the questions; Previ passes
 * the part on with the model, whose Acumula adds one row at a time to the group's Sumes. The
 * position of a name in cImports184 is also its slot in Sumes, so both sides depend on that one
 * list.
 */
#include "Certificate184.h"

namespace {

const QStringList cImports184 = {"L_I_A01", "L_I_A02", "L_R_A02", "L_I_C",   "L_R_C",   "L_PG_D",  "L_I_D",
                                 "L_R_D",   "L_I_E",   "L_I_F01", "L_I_F02", "L_I_G01", "L_I_G02", "L_I_I01",
                                 "L_I_I02", "L_I_I03", "L_I_I04", "L_I_I05", "L_I_I06", "L_I_J01", "L_I_J02",
                                 "L_I_J03", "L_I_J04", "L_I_K01", "L_I_K02", "L_I_K03", "L_I_K04", "L_I_K05"};

// Gives -1 for a name that is not in the list; the result is used directly as a subscript, so pass
// only names written in cImports184.
int Index(const char* parCamp)
{
    return int(cImports184.indexOf(QLatin1String(parCamp)));
}

}  // namespace

int DonaColumnaClau184(const QString& parClau)
{
    // The key is compared as stored: "A01" goes to its slot, "A1" or "a01" to the last one.
    const int index = parClau.isEmpty() ? -1 : int(cImports184.indexOf(QStringLiteral("L_I_") + parClau));
    // "F02" becomes "L_I_F02" and gives slot 10; the reduction and L_PG_D slots cannot be reached
    // from a key, as their names lack the L_I_ prefix.
    return index >= 0 ? index : Index("L_I_K05");
}

const tTXModelCertificat& ModelCertificat184()
{
    static const tTXModelCertificat model = [] {
        tTXModelCertificat m;
        m.Taula = QStringLiteral("TX184");
        m.TaulaDetall = QStringLiteral("TX184B");
        m.CampNif = "R_NIF";
        m.CampNifTaula = QStringLiteral("L_NIF_MIE");
        m.CampNomTaula = QStringLiteral("L_NOM_MIE");
        m.SeleccioPerPerceptor = QStringLiteral("M");
        m.OpcioFiltrePerceptors = QStringLiteral("Expresion_Filtro_Miembros");
        m.PreguntaPerceptor = QStringLiteral("NifMiembro");
        m.OrdrePerEmpresa = QStringLiteral("R_CLVSCA");
        m.Imports = cImports184;
        m.Acumula = [](const tTXCertificatVariables& parVar, tTXGrupCertificat& parGrup) {
            // A fixed-width column pads the key with blanks.
            QString clau = parVar.Camp("R_CLVSCA").toString();
            // With the blanks left in, "C  " would miss L_I_C, fall to L_I_K05 and fail the
            // comparisons below. A key of blanks alone ends up empty and goes to L_I_K05.
            while (clau.endsWith(u' '))
                clau.chop(1);
            parGrup.Sumes[DonaColumnaClau184(clau)] += parVar.Unitats("R_IMPORTE");
            // These amounts come on top of the income: a D row with R_IMPORTE 100, R_REDUCCIO 20
            // and R_PROV_DED 5 adds 100 to L_I_D, 20 to L_R_D and 5 to L_PG_D.
            if (clau == QLatin1String("A02") || clau == QLatin1String("C") || clau == QLatin1String("D"))
                parGrup.Sumes[Index(clau == QLatin1String("A02") ? "L_R_A02" : clau == QLatin1String("C") ? "L_R_C" : "L_R_D")] +=
                    parVar.Unitats("R_REDUCCIO");
            if (clau == QLatin1String("D"))
                parGrup.Sumes[Index("L_PG_D")] += parVar.Unitats("R_PROV_DED");
        };
        return m;
    }();
    return model;
}

std::unique_ptr<tM72LISRDef> tTXCR184F::CreaObjecte() const
{
    return std::make_unique<tTXCR184F>();
}

tM72LisrDefArrayObjecteFormulari tTXCR184F::DefineixPreguntes(tM72DadesDeThread*)
{
    // "M" and "NifMiembro" repeat SeleccioPerPerceptor and PreguntaPerceptor of the model; change
    // them together.
    return PreguntesCertificat({43700, tM72PregTXEmpresa184, tM72PregTXDeclaracio184NifPerceptors, QStringLiteral("M"),
                                QStringLiteral("NifMiembro"), QStringLiteral("TXCR18401")});
}

bool tTXCR184F::Previ(QObject* parPart) const
{
    return PreparaPartCertificat(parPart, ModelCertificat184(),
                                 [](QObject* parOwner) { return new tTXCR184Variables(parOwner); });
}
