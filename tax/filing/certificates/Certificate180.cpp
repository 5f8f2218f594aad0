#include "Certificate180.h"

const tTXModelCertificat& ModelCertificat180()
{
    static const tTXModelCertificat model = [] {
        tTXModelCertificat m;
        m.Taula = QStringLiteral("TX180");
        m.TaulaDetall = QStringLiteral("TX180A");
        m.CampNif = "R_NIF_DEC";
        m.CampNifTaula = QStringLiteral("L_NIF_PER");
        m.CampNomTaula = QStringLiteral("L_NOM_PER");
        m.SeleccioPerPerceptor = QStringLiteral("P");
        m.OpcioFiltrePerceptors = QStringLiteral("Expresion_Filtro_Perceptores");
        m.PreguntaPerceptor = QStringLiteral("NifPerceptor");
        m.OrdrePerEmpresa = QStringLiteral("R_REF_CAT,R_MODALID,R_EJER_DEV");
        m.Imports = {"L_IMPORET", "L_BASERET", "L_RET_DIN", "L_BASE_DIN", "L_RET_ESP", "L_BASE_ESP"};
        m.Acumula = [](const tTXCertificatVariables& parVar, tTXGrupCertificat& parGrup) {
            const qint64 ret = parVar.Unitats("R_IMP_RET");
            const qint64 base = parVar.Unitats("R_IMP_BASE");
            const int enEspecie = parVar.Camp("R_MODALID").toInt() == 1 ? 0 : 2;
            parGrup.Sumes[0] += ret;
            parGrup.Sumes[1] += base;
            parGrup.Sumes[2 + enEspecie] += ret;
            parGrup.Sumes[3 + enEspecie] += base;
        };
        m.Emet = [](const tTXGrupCertificat& parGrup) { return parGrup.Sumes[0] != 0 || parGrup.Sumes[1] != 0; };
        return m;
    }();
    return model;
}

std::unique_ptr<tM72LISRDef> tTXCR180F::CreaObjecte() const
{
    return std::make_unique<tTXCR180F>();
}

tM72LisrDefArrayObjecteFormulari tTXCR180F::DefineixPreguntes(tM72DadesDeThread*)
{
    return PreguntesCertificat({42800, tM72PregTXEmpresa180, tM72PregTXDeclaracio180NifPerceptors, QStringLiteral("P"),
                                QStringLiteral("NifPerceptor"), QStringLiteral("TXCR18001")});
}

bool tTXCR180F::Previ(QObject* parPart) const
{
    return PreparaPartCertificat(parPart, ModelCertificat180(),
                                 [](QObject* parOwner) { return new tTXCR180Variables(parOwner); });
}
