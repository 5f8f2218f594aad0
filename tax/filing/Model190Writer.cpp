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

const char16_t* const cImports[] = {u"R_PER_DIN", u"R_RET_PRAC", u"R_PER_ESP", u"R_ING_CTA1", u"R_ING_CTA2",
                                    u"R_PREST_IL", u"R_RPICE_IL", u"R_PESP_IL", u"R_I_CTE_IL", u"R_I_CTR_IL"};

bool TotZero(const tTXFilaTelematic& f)
{
    for (const char16_t* camp : cImports)
        if (f.Import(Nom(camp)).units() != 0)
            return false;
    return true;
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
// fields in their positions, whole numbers as qint64, NULL for a field not set.
class FilaLayout {
public:
    explicit FilaLayout(const std::shared_ptr<tTXFilaTelematic::Noms>& parNoms)
        : fNoms(parNoms), fValors(parNoms->size())
    {
    }
    void Posa(const QString& parCamp, const QVariant& parValor)
    {
        const int i = fNoms->Posicio(parCamp);
        if (i < 0)
            throw EM72DefinicioBD(QStringLiteral("Campo %1 no encontrado").arg(parCamp));
        fValors[i] = parValor;
    }
    // The field at its position in the index (Posicio of the field's name).
    void PosaA(int parPosicio, const QVariant& parValor) { fValors[parPosicio] = parValor; }
    void Posa(const QString& parCamp, int parValor) { Posa(parCamp, QVariant(qint64(parValor))); }
    void Posa(const QString& parCamp, qint64 parValor) { Posa(parCamp, QVariant(parValor)); }
    void Posa(const QString& parCamp, const QString& parValor) { Posa(parCamp, QVariant(parValor)); }
    tTXFilaTelematic Fila() const { return tTXFilaTelematic(fNoms, fValors); }

private:
    std::shared_ptr<tTXFilaTelematic::Noms> fNoms;
    QVariantList fValors;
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

// The amounts and counts copied as they stand from the payee table into the layout.
struct Copia {
    const char16_t* Desti;
    const char16_t* Origen;
};
const Copia cImportsLayout[] = {{u"L_IMP_DIN", u"R_PER_DIN"},   {u"L_RET_DIN", u"R_RET_PRAC"},  {u"L_IMP_ESP", u"R_PER_ESP"},
               {u"L_RET_ESPI", u"R_ING_CTA1"}, {u"L_RET_ESPR", u"R_ING_CTA2"}, {u"L_PREST_IL", u"R_PREST_IL"},
               {u"L_RPICE_IL", u"R_RPICE_IL"}, {u"L_PESP_IL", u"R_PESP_IL"},   {u"L_I_CTE_IL", u"R_I_CTE_IL"},
               {u"L_I_CTR_IL", u"R_I_CTR_IL"}, {u"L_REDUCCI", u"R_REDUCC"},    {u"L_RETSS", u"R_GAS_DED"},
               {u"L_PENCOMP", u"R_PEN_COM"},   {u"L_ANUHIJO", u"R_ANU_ALI"}};
const Copia cComptesLayout[] = {{u"L_HM3", u"R_HM3A"},          {u"L_HM3ENT", u"R_HM3AENT"},     {u"L_COMPHIJ1", u"R_COMPHIJ1"},
               {u"L_COMPHIJ2", u"R_COMPHIJ2"}, {u"L_COMPHIJ3", u"R_COMPHIJ3"},  {u"L_HMI3365", u"R_H3365"},
               {u"L_HM33ENT", u"R_H3365ENT"},  {u"L_HMOVRED", u"R_HMOVR"},      {u"L_HMVRDENT", u"R_HMOVRENT"},
               {u"L_HMIM65", u"R_H65M"},       {u"L_HMI65ENT", u"R_H65MENT"},   {u"L_AM75", u"R_AM75A"},
               {u"L_AM75ENT", u"R_AM75AENT"},  {u"L_A75M", u"R_A75MA"},         {u"L_A75MENT", u"R_A75MAENT"},
               {u"L_AMI3365", u"R_A3365"},     {u"L_A3365ENT", u"R_A3365ENT"},  {u"L_AMOVRED", u"R_AMOVR"},
               {u"L_AMVRDENT", u"R_AMOVRENT"}, {u"L_AMIM65", u"R_A65M"},        {u"L_AM65ENT", u"R_A65MENT"}};

// The positions of those fields in the layout's rows and in the payee table's rows, looked up
// once for the rows that share the table's index of names.
struct PosicionsCopia {
    struct Parell {
        int Desti;
        int Origen;
    };
    PosicionsCopia(const tTXFilaTelematic::Noms& parLayout, const tTXFilaTelematic::Noms* parTaula) : Taula(parTaula)
    {
        const auto resol = [&](const Copia& c) {
            const int desti = parLayout.Posicio(Nom(c.Desti));
            if (desti < 0)
                throw EM72DefinicioBD(QStringLiteral("Campo %1 no encontrado").arg(Nom(c.Desti)));
            return Parell{desti, parTaula ? parTaula->Posicio(Nom(c.Origen)) : -1};
        };
        for (const Copia& c : cImportsLayout)
            Imports.push_back(resol(c));
        for (const Copia& c : cComptesLayout)
            Comptes.push_back(resol(c));
    }
    const tTXFilaTelematic::Noms* Taula;
    std::vector<Parell> Imports;
    std::vector<Parell> Comptes;
};

tTXFilaTelematic Linia(const std::shared_ptr<tTXFilaTelematic::Noms>& parNoms, const PosicionsCopia& p,
                       const tTXFilaTelematic& e, const tTXFilaTelematic& f)
{
    const auto text = [&f](const char16_t* parCamp) { return f.Text(Nom(parCamp)); };
    const auto enter = [&f](const char16_t* parCamp) { return f.Enter(Nom(parCamp)); };
    const auto import = [&f](const char16_t* parCamp) { return f.Import(Nom(parCamp)).toVariant(); };
    const auto senyal = [&f](const char16_t* parCamp) {
        return f.EsS(Nom(parCamp)) ? QStringLiteral("1") : QStringLiteral("0");
    };
    const QString clau = text(u"R_CLAVE").trimmed().toUpper();
    const qint64 subclau = enter(u"R_SUBCLAVE");
    const bool personals = clau.startsWith(u'A') || clau.startsWith(u'C')
                           || (clau == QLatin1String("B") && (subclau == 1 || subclau == 3));
    FilaLayout t(parNoms);
    t.Posa(QStringLiteral("L_NUMEMP"), e.Enter(QStringLiteral("E_NUMERO")));
    t.Posa(QStringLiteral("L_NIFEMP"), e.Text(QStringLiteral("E_NIF")));
    t.Posa(QStringLiteral("L_NIFTRA"), text(u"R_NIF_DEC"));
    t.Posa(QStringLiteral("L_NIFREP"), text(u"R_NIF_REP"));
    t.Posa(QStringLiteral("L_NUMTRA"), 0);
    t.Posa(QStringLiteral("L_DESCTRA"), text(u"R_NOMBRE"));
    t.Posa(QStringLiteral("L_CODPOS"), OmpleEsquerra(text(u"R_PROVIN"), 2, QStringLiteral("0")));
    t.Posa(QStringLiteral("L_ESPERCEP"), personals ? QString() : QStringLiteral("S"));
    t.Posa(QStringLiteral("L_CLVPERC"), text(u"R_CLAVE"));
    t.Posa(QStringLiteral("L_SUBCLAVE"), OmpleEsquerra(text(u"R_SUBCLAVE"), 2, QStringLiteral("0")));
    t.Posa(QStringLiteral("L_ANODEVEN"), enter(u"R_EJER_DEV"));
    for (const auto& camp : p.Imports)
        t.PosaA(camp.Desti, f.ImportA(camp.Origen).toVariant());
    const QVariant naixement = f.Valor(QStringLiteral("R_ANO_NAC"));
    if (naixement.isValid() && !naixement.isNull())
        t.Posa(QStringLiteral("L_F_NACI"), enter(u"R_ANO_NAC"));
    t.Posa(QStringLiteral("L_MINUSV"), text(u"R_MINUSV"));
    t.Posa(QStringLiteral("L_SITUFAM"), text(u"R_SIT_FAM"));
    t.Posa(QStringLiteral("L_NIFCON"), text(u"R_NIF_CONY"));
    t.Posa(QStringLiteral("L_RELACION"), enter(u"R_REL_LAB"));
    t.Posa(QStringLiteral("L_MOV_GEO"), senyal(u"R_MOVILI"));
    t.Posa(QStringLiteral("L_PRESVIV"), senyal(u"R_PRESVIV"));
    for (const auto& camp : p.Comptes)
        t.PosaA(camp.Desti, f.EnterA(camp.Origen));
    t.Posa(QStringLiteral("L_TOTHIJOS"), enter(u"R_HRES") + enter(u"R_HM3A"));
    t.Posa(QStringLiteral("L_TOTHIENT"), enter(u"R_HRESENT") + enter(u"R_HM3AENT"));
    return t.Fila();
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
    // else reads those tables here. Each payee row becomes its layout row as it is read.
    const auto nomsLinies = tPYCalcul190::NomsLinies();
    std::unique_ptr<PosicionsCopia> posicions;
    QList<tTXFilaTelematic> perceptors;
    RecorreLiniesInformativa(QStringLiteral("TX190A"), parFila, parPeriode, QStringLiteral("R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV"),
                             [&](const tTXFilaTelematic& linia) {
                                 if (TotZero(linia))
                                     return;
                                 if (!posicions || posicions->Taula != linia.IndexNoms())
                                     posicions = std::make_unique<PosicionsCopia>(*nomsLinies, linia.IndexNoms());
                                 perceptors << Linia(nomsLinies, *posicions, parFila, linia);
                             });
    return tPYCalcul190::ConstrueixTelematic({Capcalera(tPYCalcul190::NomsCapcaleres(), parFila)}, perceptors, declarant);
}
