#include "Model190Writer.h"

#include "FilingRecordHelpers.h"
#include "InformativeReturnHead.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Errors.h"
#include "PY.Calcul190.h"
#include "SelfAssessmentFrame.h"

#include <memory>
#include <vector>

namespace {

// A field name of the layout or of the return's table written as a UTF-16 literal, read in place.
QString Nom(const char16_t* parNom)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(parNom), qsizetype(std::char_traits<char16_t>::length(parNom)));
}

QString Alternativa(const tTXFilaTelematic& f, const char* parFiscal, const char* parGeneral)
{
    const QString fiscal = f.Text(QLatin1String(parFiscal));
    return fiscal.trimmed().isEmpty() ? f.Text(QLatin1String(parGeneral)) : fiscal;
}

tPYTipusCampsFitxerEmpresa Declarant(const tTXFilaTelematic& f)
{
    tPYTipusCampsFitxerEmpresa e;
    // The legal name, as every other model files it; the trade name when there is none.
    e.E_NOMBRE = Alternativa(f, "E_NOM_FIS", "E_NOMBRE");
    e.E_NIF = f.Text(QStringLiteral("E_NIF"));
    e.E_TELEFONO = f.Text(QStringLiteral("E_TELEFONO"));
    e.E_REPNOMBR = f.Text(QStringLiteral("E_REPNOMBR"));
    e.E_REPCARGO = f.Text(QStringLiteral("E_CAR_REP"));
    e.E_DOMICILI = Alternativa(f, "E_DOM_FIS", "E_DOMICIL");
    e.E_LOCALIDA = Alternativa(f, "E_LOC_FIS", "E_LOCALID");
    e.E_E_MAIL = f.Text(QStringLiteral("E_E_MAIL"));
    e.E_CL_ADM = f.Text(QStringLiteral("E_ADM_FIS"));
    return e;
}

// A row of the payroll layout as its memory table would give it back: the values of its
// fields in their positions, whole numbers as qint64, NULL for a field not set. The row is kept
// and changed in place, and the builder reads it where it stands.
class FilaLayout {
public:
    explicit FilaLayout(const std::shared_ptr<tTXFilaTelematic::Noms>& parNoms)
        : fFila(parNoms, QVariantList(parNoms->size()))
    {
    }
    void Posa(const QString& parCamp, const QVariant& parValor)
    {
        const int i = fFila.IndexNoms()->Posicio(parCamp);
        if (i < 0)
            throw EM72DefinicioBD(QStringLiteral("Campo %1 no encontrado").arg(parCamp));
        fFila.PosaA(i, parValor);
    }
    // The field at its position in the index (Posicio of the field's name).
    void PosaA(int parPosicio, QVariant parValor) { fFila.PosaA(parPosicio, std::move(parValor)); }
    void PosaEnterA(int parPosicio, qint64 parValor) { fFila.PosaEnterA(parPosicio, parValor); }
    void PosaImportA(int parPosicio, const Money& parValor) { fFila.PosaImportA(parPosicio, parValor); }
    void PosaTextA(int parPosicio, const QString& parValor) { fFila.PosaTextA(parPosicio, parValor); }
    void Posa(const QString& parCamp, int parValor) { Posa(parCamp, QVariant(qint64(parValor))); }
    void Posa(const QString& parCamp, qint64 parValor) { Posa(parCamp, QVariant(parValor)); }
    void Posa(const QString& parCamp, const QString& parValor) { Posa(parCamp, QVariant(parValor)); }
    const tTXFilaTelematic& Fila() const { return fFila; }

private:
    tTXFilaTelematic fFila;
};

tTXFilaTelematic Capcalera(const std::shared_ptr<tTXFilaTelematic::Noms>& parNoms, const tTXFilaTelematic& f)
{
    FilaLayout t(parNoms);
    t.Posa(QStringLiteral("L_NIFEMP"), f.Text(QStringLiteral("E_NIF")));
    t.Posa(QStringLiteral("L_NUMEMP"), f.Enter(QStringLiteral("E_NUMERO")));
    if (f.Enter(QStringLiteral("D_NUM_DEC")) >= 1) {
        t.Posa(QStringLiteral("L_COM_SUS"), f.Text(QStringLiteral("D_COM_SUS")));
        // Whole: the writer refuses an identifier longer than its 13 positions.
        t.Posa(QStringLiteral("L_DECSUST"), f.Text(QStringLiteral("D_REF_COMP")).trimmed());
    }
    t.Posa(QStringLiteral("L_NUMPERC"), f.Enter(QStringLiteral("D_001")));
    t.Posa(QStringLiteral("L_SUMAPERC"), f.Import(QStringLiteral("D_002")).toVariant());
    t.Posa(QStringLiteral("L_RET_PERC"), f.Import(QStringLiteral("D_003")).toVariant());
    t.Posa(QStringLiteral("L_NUMENTI"), 0);
    t.Posa(QStringLiteral("L_NUMPERT"), 0);
    return t.Fila();
}

// The payee table's columns copied as they stand into the layout: texts, amounts and counts.
struct Copia {
    const char16_t* Desti;
    const char16_t* Origen;
};
const Copia cTextosLayout[] = {{u"L_NIFTRA", u"R_NIF_DEC"}, {u"L_NIFREP", u"R_NIF_REP"}, {u"L_DESCTRA", u"R_NOMBRE"},
               {u"L_CLVPERC", u"R_CLAVE"},   {u"L_MINUSV", u"R_MINUSV"},   {u"L_SITUFAM", u"R_SIT_FAM"},
               {u"L_NIFCON", u"R_NIF_CONY"}};
// The amounts paid and withheld: a row with all of them at zero is not filed.
const Copia cImportsPagatsLayout[] = {{u"L_IMP_DIN", u"R_PER_DIN"},   {u"L_RET_DIN", u"R_RET_PRAC"},  {u"L_IMP_ESP", u"R_PER_ESP"},
               {u"L_RET_ESPI", u"R_ING_CTA1"}, {u"L_RET_ESPR", u"R_ING_CTA2"}, {u"L_PREST_IL", u"R_PREST_IL"},
               {u"L_RPICE_IL", u"R_RPICE_IL"}, {u"L_PESP_IL", u"R_PESP_IL"},   {u"L_I_CTE_IL", u"R_I_CTE_IL"},
               {u"L_I_CTR_IL", u"R_I_CTR_IL"}};
// The other amounts, filed as they stand.
const Copia cAltresImportsLayout[] = {{u"L_REDUCCI", u"R_REDUCC"}, {u"L_RETSS", u"R_GAS_DED"},
               {u"L_PENCOMP", u"R_PEN_COM"}, {u"L_ANUHIJO", u"R_ANU_ALI"}};
const Copia cComptesLayout[] = {{u"L_ANODEVEN", u"R_EJER_DEV"}, {u"L_RELACION", u"R_REL_LAB"},
               {u"L_HM3", u"R_HM3A"},          {u"L_HM3ENT", u"R_HM3AENT"},     {u"L_COMPHIJ1", u"R_COMPHIJ1"},
               {u"L_COMPHIJ2", u"R_COMPHIJ2"}, {u"L_COMPHIJ3", u"R_COMPHIJ3"},  {u"L_HMI3365", u"R_H3365"},
               {u"L_HM33ENT", u"R_H3365ENT"},  {u"L_HMOVRED", u"R_HMOVR"},      {u"L_HMVRDENT", u"R_HMOVRENT"},
               {u"L_HMIM65", u"R_H65M"},       {u"L_HMI65ENT", u"R_H65MENT"},   {u"L_AM75", u"R_AM75A"},
               {u"L_AM75ENT", u"R_AM75AENT"},  {u"L_A75M", u"R_A75MA"},         {u"L_A75MENT", u"R_A75MAENT"},
               {u"L_AMI3365", u"R_A3365"},     {u"L_A3365ENT", u"R_A3365ENT"},  {u"L_AMOVRED", u"R_AMOVR"},
               {u"L_AMVRDENT", u"R_AMOVRENT"}, {u"L_AMIM65", u"R_A65M"},        {u"L_AM65ENT", u"R_A65MENT"}};

// The positions of the fields of the layout's rows and of the payee table's columns they are
// made from, looked up once for the rows that share the table's index of names.
struct PosicionsLinia {
    struct Parell {
        int Desti;
        int Origen;
    };
    PosicionsLinia(const tTXFilaTelematic::Noms& parLayout, const tTXFilaTelematic::Noms* parTaula)
        : Taula(parTaula)
    {
        const auto origen = [&](const char16_t* parCamp) { return parTaula ? parTaula->Posicio(Nom(parCamp)) : -1; };
        const auto desti = [&](const char16_t* parCamp) {
            const int i = parLayout.Posicio(Nom(parCamp));
            if (i < 0)
                throw EM72DefinicioBD(QStringLiteral("Campo %1 no encontrado").arg(Nom(parCamp)));
            return i;
        };
        const auto resol = [&](const Copia& c) { return Parell{desti(c.Desti), origen(c.Origen)}; };
        for (const Copia& c : cTextosLayout)
            Textos.push_back(resol(c));
        for (const Copia& c : cImportsPagatsLayout)
            ImportsPagats.push_back(resol(c));
        for (const Copia& c : cAltresImportsLayout)
            AltresImports.push_back(resol(c));
        for (const Copia& c : cComptesLayout)
            Comptes.push_back(resol(c));
        Provincia = {desti(u"L_CODPOS"), origen(u"R_PROVIN")};
        Subclau = {desti(u"L_SUBCLAVE"), origen(u"R_SUBCLAVE")};
        Clau = origen(u"R_CLAVE");
        EsPerceptor = desti(u"L_ESPERCEP");
        Naixement = {desti(u"L_F_NACI"), origen(u"R_ANO_NAC")};
        Mobilitat = {desti(u"L_MOV_GEO"), origen(u"R_MOVILI")};
        Habitatge = {desti(u"L_PRESVIV"), origen(u"R_PRESVIV")};
        Fills = {desti(u"L_TOTHIJOS"), origen(u"R_HRES")};
        FillsSencers = {desti(u"L_TOTHIENT"), origen(u"R_HRESENT")};
        FillsMenors3 = origen(u"R_HM3A");
        FillsMenors3Sencers = origen(u"R_HM3AENT");
    }
    const tTXFilaTelematic::Noms* Taula;
    std::vector<Parell> Textos;
    std::vector<Parell> ImportsPagats;
    std::vector<Parell> AltresImports;
    std::vector<Parell> Comptes;
    int Clau, EsPerceptor, FillsMenors3, FillsMenors3Sencers;
    Parell Provincia, Subclau, Naixement, Mobilitat, Habitatge, Fills, FillsSencers;
};

bool TotZero(const PosicionsLinia& p, const tTXFilaTelematic& f)
{
    for (const auto& camp : p.ImportsPagats)
        if (f.ImportA(camp.Origen).units() != 0)
            return false;
    return true;
}

// The layout row of a payee row, made in parLinia over what the previous row left there (the
// declarant's fields, the same for every payee, are not written again).
void Linia(FilaLayout& parLinia, const PosicionsLinia& p, const tTXFilaTelematic& f)
{
    const auto senyal = [&f](int parOrigen) { return EsValorS(f.TextA(parOrigen)) ? QStringLiteral("1") : QStringLiteral("0"); };
    const QString clau = f.TextA(p.Clau).trimmed().toUpper();
    const qint64 subclau = f.EnterA(p.Subclau.Origen);
    const bool personals = clau.startsWith(u'A') || clau.startsWith(u'C')
                           || (clau == QLatin1String("B") && (subclau == 1 || subclau == 3));
    for (const auto& camp : p.Textos)
        parLinia.PosaTextA(camp.Desti, f.TextA(camp.Origen));
    parLinia.PosaTextA(p.Provincia.Desti, OmpleEsquerra(f.TextA(p.Provincia.Origen), 2, QStringLiteral("0")));
    parLinia.PosaTextA(p.EsPerceptor, personals ? QString() : QStringLiteral("S"));
    parLinia.PosaTextA(p.Subclau.Desti, OmpleEsquerra(f.TextA(p.Subclau.Origen), 2, QStringLiteral("0")));
    for (const auto& camp : p.ImportsPagats)
        parLinia.PosaImportA(camp.Desti, f.ImportA(camp.Origen));
    for (const auto& camp : p.AltresImports)
        parLinia.PosaImportA(camp.Desti, f.ImportA(camp.Origen));
    const QVariant* naixement = f.ValorA(p.Naixement.Origen);
    if (naixement && naixement->isValid() && !naixement->isNull())
        parLinia.PosaEnterA(p.Naixement.Desti, f.EnterA(p.Naixement.Origen));
    else
        parLinia.PosaA(p.Naixement.Desti, QVariant());
    parLinia.PosaTextA(p.Mobilitat.Desti, senyal(p.Mobilitat.Origen));
    parLinia.PosaTextA(p.Habitatge.Desti, senyal(p.Habitatge.Origen));
    for (const auto& camp : p.Comptes)
        parLinia.PosaEnterA(camp.Desti, f.EnterA(camp.Origen));
    parLinia.PosaEnterA(p.Fills.Desti, f.EnterA(p.Fills.Origen) + f.EnterA(p.FillsMenors3));
    parLinia.PosaEnterA(p.FillsSencers.Desti, f.EnterA(p.FillsSencers.Origen) + f.EnterA(p.FillsMenors3Sencers));
}

}  // namespace

QByteArray tTXT190::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool) const
{
    // Held whole in the layout: a declarant NIF the record cannot carry is refused there. The
    // name is checked against the code page under the field it comes from.
    const tPYTipusCampsFitxerEmpresa declarant = Declarant(parFila);
    tTXRegistreTelematic comprovacio(EmpresaTelematic(parFila));
    comprovacio.Registre(QStringLiteral("del registro de tipo 1 (declarante)"));
    for (const char* camp : {"E_NOM_FIS", "E_NOMBRE"})
        comprovacio.ComprovaCodePage(QLatin1String(camp), parFila.Text(QLatin1String(camp)));
    // The rows go to the payroll layout's writer as its tables would give them back; nothing
    // else reads those tables here. Each payee row becomes its layout row, and its record, as
    // it is read; the layout row is made again in the same place for the next one.
    Model190RecordBuilder registres(declarant);
    registres.Declarant(Capcalera(tPYCalcul190::NomsCapcaleres(), parFila));
    const auto nomsLinies = tPYCalcul190::NomsLinies();
    FilaLayout layout(nomsLinies);
    layout.Posa(QStringLiteral("L_NUMEMP"), parFila.Enter(QStringLiteral("E_NUMERO")));
    layout.Posa(QStringLiteral("L_NIFEMP"), parFila.Text(QStringLiteral("E_NIF")));
    layout.Posa(QStringLiteral("L_NUMTRA"), 0);
    std::unique_ptr<PosicionsLinia> posicions;
    bool mesPerceptors = true;
    RecorreLiniesInformativa(QStringLiteral("TX190A"), parFila, parPeriode, QStringLiteral("R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV"),
                             [&](const tTXFilaTelematic& linia) {
                                 if (!mesPerceptors)
                                     return;
                                 if (!posicions || posicions->Taula != linia.IndexNoms())
                                     posicions = std::make_unique<PosicionsLinia>(*nomsLinies, linia.IndexNoms());
                                 if (TotZero(*posicions, linia))
                                     return;
                                 Linia(layout, *posicions, linia);
                                 mesPerceptors = registres.Perceptor(layout.Fila());
                             });
    return registres.Bytes();
}
