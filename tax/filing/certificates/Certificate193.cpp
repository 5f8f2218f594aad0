#include "Certificate193.h"

const tTXModelCertificat& ModelCertificat193()
{
    static const tTXModelCertificat model = [] {
        tTXModelCertificat m;
        m.Taula = QStringLiteral("TX193");
        m.TaulaDetall = QStringLiteral("TX193A");
        m.CampNif = "R_NIF_DEC";
        m.CampNifTaula = QStringLiteral("L_NIF_PER");
        m.CampNomTaula = QStringLiteral("L_NOM_PER");
        m.SeleccioPerPerceptor = QStringLiteral("P");
        m.OpcioFiltrePerceptors = QStringLiteral("Expresion_Filtro_Perceptores");
        m.PreguntaPerceptor = QStringLiteral("NifPerceptor");
        m.OrdrePerEmpresa = QStringLiteral("R_CLAVE,R_SUBCLAVE,R_MODALID,R_EJER_DEV");
        m.Imports = {"L_IMPORET", "L_BASERET", "L_RET_DIN", "L_BASE_DIN", "L_PEN_DIN", "L_RET_ESP", "L_BASE_ESP", "L_PEN_ESP"};
        m.Acumula = [](const tTXCertificatVariables& parVar, tTXGrupCertificat& parGrup) {
            const qint64 ret = parVar.Unitats("R_IMP_RET");
            const qint64 base = parVar.Unitats("R_IMP_BASE");
            const int enEspecie = parVar.Camp("R_MODALID").toInt() == 1 ? 0 : 3;
            parGrup.Sumes[0] += ret;
            parGrup.Sumes[1] += base;
            parGrup.Sumes[2 + enEspecie] += ret;
            parGrup.Sumes[3 + enEspecie] += base;
            parGrup.Sumes[4 + enEspecie] += parVar.Unitats("R_IMP_PNL");
        };
        m.Emet = [](const tTXGrupCertificat& parGrup) { return parGrup.Sumes[0] != 0 || parGrup.Sumes[1] != 0; };
        return m;
    }();
    return model;
}

std::unique_ptr<tM72LISRDef> tTXCR193F::CreaObjecte() const
{
    return std::make_unique<tTXCR193F>();
}

tM72LisrDefArrayObjecteFormulari tTXCR193F::DefineixPreguntes(tM72DadesDeThread*)
{
    return PreguntesCertificat({42900, tM72PregTXEmpresa193, tM72PregTXDeclaracio193NifPerceptors, QStringLiteral("P"),
                                QStringLiteral("NifPerceptor"), QStringLiteral("TXCR19301")});
}

bool tTXCR193F::Previ(QObject* parPart) const
{
    return PreparaPartCertificat(parPart, ModelCertificat193(),
                                 [](QObject* parOwner) { return new tTXCR193Variables(parOwner); });
}
