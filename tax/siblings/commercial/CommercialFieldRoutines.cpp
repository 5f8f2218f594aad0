#include "CommercialFieldRoutines.h"

#include "CommercialSettings.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"

#include <QFileInfo>

tMostraMissatgeKV OnMostraMissatgeKV;

namespace {

const QString cSi = QStringLiteral("(1=1)");
const QString cNo = QStringLiteral("(1=2)");
const QChar cUltimaSerie = QLatin1Char('A' + 20);  // 21 series: A to U

bool EsPrograma(const char* parNom)
{
    return ProgramaActualKV() == QLatin1String(parNom);
}

tM72DadesDeThread* Principal()
{
    return ThreadPrincipal();
}

QVariant Valor(const QString& parCamp, const tM72ArrayOfString& parNoms, const tM72ArrayOfVariant& parValors,
               bool* parTrobat = nullptr)
{
    const int index = parNoms.indexOf(parCamp);
    if (parTrobat)
        *parTrobat = index >= 0 && index < parValors.size();
    return index >= 0 && index < parValors.size() ? parValors.at(index) : QVariant();
}

bool EsNumero(const QVariant& parValor)
{
    switch (parValor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Short:
        return true;
    default:
        return false;
    }
}

// A text read tolerantly, a number as an integer, anything else 0.
int Enter(const QVariant& parValor)
{
    if (parValor.typeId() == QMetaType::QString)
        return TexteAEnter(parValor.toString());
    return EsNumero(parValor) ? int(parValor.toLongLong()) : 0;
}

bool SiNo(bool parNomesRetornaExpressio, QString& parExpressio, bool parCondicio)
{
    parExpressio = parNomesRetornaExpressio ? (parCondicio ? cSi : cNo) : QString();
    return parNomesRetornaExpressio || parCondicio;
}

bool SiINI(tM72DadesDeThread* parContext, const char* parClau)
{
    return parContext && parContext->GetConnexioEmpresa().Connected()
           && EsValorS(parContext->ValorINI(QLatin1String(parClau)).toString());
}

void Missatge(bool parMostra, tTipusMissatgeKV parTipus, int parTexte, int parTitol, const QString& parArgument = {})
{
    if (parMostra && OnMostraMissatgeKV)
        OnMostraMissatgeKV(parTipus, parTexte, parTitol, parArgument);
}

// Upper-cases the value, then checks it among the allowed ones.
bool ValidaLletres(bool parNomesRetornaExpressio, QString& parExpressio, QString& parValor, bool parMostra,
                   const QString& parCondicio, std::initializer_list<const char*> parValids, int parTexte,
                   int parTitol)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = parCondicio;
        return true;
    }
    parValor = parValor.toUpper();
    for (const char* valid : parValids)
        if (parValor == QLatin1String(valid))
            return true;
    Missatge(parMostra, tTipusMissatgeKV::Avis, parTexte, parTitol);
    return false;
}

bool SeccioAdmetPreus(const tM72ArrayOfString& parNoms, const tM72ArrayOfVariant& parValors)
{
    if (!EsPrograma("DURMA7"))
        return true;
    return Enter(Valor(QStringLiteral("A_SECCION"), parNoms, parValors)) > 99;
}

bool ProveidorTeDivisa(const tM72ArrayOfString& parNoms, const tM72ArrayOfVariant& parValors)
{
    if (!TeMultidivisa(Principal()))
        return true;
    const int proveidor = Enter(Valor(QStringLiteral("A_PROVEED"), parNoms, parValors));
    if (proveidor == 0)
        return true;
    tM72ArrayOfVariant valors;
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("PROVEIDOR"), proveidor);
    DonaValorsSQL(QStringLiteral("SELECT P_DIVISA FROM KVPRO WHERE P_NUMERO=:PROVEIDOR"), parametres,
                  &Principal()->GetConnexioEmpresa(), valors);
    return valors.size() != 1 || !valors.first().toString().trimmed().isEmpty();
}

bool FormulaSegonsTipus(bool parCompres, int (*parTipus)(bool, tM72DadesDeThread*))
{
    return EsPrograma("KORVA7") && parTipus(parCompres, Principal()) != 0 && NivellAccesKV(21015) == AcTotal;
}

bool PreuVenda(int parOperacio, bool parNomesRetornaExpressio, QString& parExpressio,
               const tM72ArrayOfString& parNoms, const tM72ArrayOfVariant& parValors)
{
    const int acces = NivellAccesKV(parOperacio);
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        if (acces != AcTotal)
            parExpressio = cNo;
        else if (EsPrograma("DURMA7") && parNoms.isEmpty() && parValors.isEmpty())
            parExpressio = QStringLiteral("(A_SECCION>=100)");
        else
            parExpressio = SeccioAdmetPreus(parNoms, parValors) ? cSi : cNo;
        return true;
    }
    return acces != AcNingun && SeccioAdmetPreus(parNoms, parValors);
}

bool SerieValida(QString& parValor, bool parBuidaEsQueda)
{
    if (parValor.trimmed().isEmpty()) {
        if (!parBuidaEsQueda)
            parValor = QStringLiteral("A");
        return true;
    }
    parValor = parValor.toUpper();
    const QChar primer = parValor.at(0);
    return primer <= cUltimaSerie || primer == QLatin1Char('_');
}

QString Subcompte(const char* parArrel, const QString& parCodi)
{
    return QString::fromLatin1(parArrel).left(qMax(0, 8 - int(parCodi.size()))) + parCodi;
}

}  // namespace

int NivellAccesKV(int parOperacio)
{
    tM72GLOB* global = GLOB();
    if (!global || !global->DretsAcces)
        return AcTotal;
    return global->DretsAcces->QuinAccesHiHa(parOperacio, true);
}

bool ActivaSegonsIdiomesKV(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                           const tM72ArrayOfString&, const tM72ArrayOfVariant&)
{
    return SiNo(parNomesRetornaExpressio, parExpressio, SiINI(Principal(), "I_IDIOMAS"));
}

bool ActivaSegonsMultidivisa(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                             const tM72ArrayOfString&, const tM72ArrayOfVariant&)
{
    return SiNo(parNomesRetornaExpressio, parExpressio, SiINI(Principal(), "I_MULTIDIV"));
}

bool ActivaSegonsMultimagatzem(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                               const tM72ArrayOfString&, const tM72ArrayOfVariant&)
{
    return SiNo(parNomesRetornaExpressio, parExpressio, SiINI(Principal(), "I_MULTIALM"));
}

bool ActivaProveidorArticle(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                            const tM72ArrayOfString&, const tM72ArrayOfVariant&)
{
    return SiNo(parNomesRetornaExpressio, parExpressio, EsPrograma("KORVA7") || KORVA7InstallatAmbProveidors());
}

bool ActivaSenseCaixes(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, const tM72ArrayOfString&,
                       const tM72ArrayOfVariant&)
{
    return SiNo(parNomesRetornaExpressio, parExpressio, !TeQuantitatsEnCaixes(Principal()));
}

bool ActivaSegonsPreu3PerMarge(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                               const tM72ArrayOfString&, const tM72ArrayOfVariant&)
{
    return SiNo(parNomesRetornaExpressio, parExpressio, TePreuVenda3PerMarge(Principal()));
}

bool ActivaPreuDivisa(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                      const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return SiNo(parNomesRetornaExpressio, parExpressio, ProveidorTeDivisa(parNomCamps, parValorsCamps));
}

bool ActivaTipusIVAArticle(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                           const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    const QString codi = Valor(QStringLiteral("A_CODIGO"), parNomCamps, parValorsCamps).toString();
    return SiNo(parNomesRetornaExpressio, parExpressio,
                !TeSectorCarni(Principal()) || codi != QLatin1String("CER"));
}

bool ActivaUbicacioArticle(const QString& parCampAActivar, bool parNomesRetornaExpressio, QString& parExpressio,
                           const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return ActivaTipusIVAArticle(parCampAActivar, parNomesRetornaExpressio, parExpressio, parNomCamps,
                                 parValorsCamps);
}

bool ActivaSegonsSeccionsAddicionals(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                                     const tM72ArrayOfString&, const tM72ArrayOfVariant&)
{
    return SiNo(parNomesRetornaExpressio, parExpressio, TeSeccionsAddicionals(Principal()));
}

bool ActivaNomesKORVA7(const QString&, bool, QString& parExpressio, const tM72ArrayOfString&,
                       const tM72ArrayOfVariant&)
{
    parExpressio.clear();
    return EsPrograma("KORVA7");
}

#define KV_FORMULA(nom, compres, tipus)                                                                         \
    bool nom(const QString&, bool, QString& parExpressio, const tM72ArrayOfString&, const tM72ArrayOfVariant&)   \
    {                                                                                                           \
        parExpressio.clear();                                                                                   \
        return FormulaSegonsTipus(compres, &tipus);                                                             \
    }
KV_FORMULA(ActivaFormulaCompraC1, true, DonaTipusCV1)
KV_FORMULA(ActivaFormulaCompraC2, true, DonaTipusCV2)
KV_FORMULA(ActivaFormulaCompraC12, true, DonaTipusCV12)
KV_FORMULA(ActivaFormulaVendaC1, false, DonaTipusCV1)
KV_FORMULA(ActivaFormulaVendaC2, false, DonaTipusCV2)
KV_FORMULA(ActivaFormulaVendaC12, false, DonaTipusCV12)
#undef KV_FORMULA

bool ActivaFormulaPreuVenda(const QString&, bool, QString& parExpressio, const tM72ArrayOfString& parNomCamps,
                            const tM72ArrayOfVariant& parValorsCamps)
{
    parExpressio.clear();
    if (!EsPrograma("DURMA7"))
        return true;
    bool trobat = false;
    const QVariant familia = Valor(QStringLiteral("S_FAMILIA"), parNomCamps, parValorsCamps, &trobat);
    return trobat && TexteAEnter(familia.toString()) != 0;
}

bool ActivaSegonsTipusComissio(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                               const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = QStringLiteral("(V_TIP_COM<>0)");
        return true;
    }
    bool trobat = false;
    const QVariant tipus = Valor(QStringLiteral("V_TIP_COM"), parNomCamps, parValorsCamps, &trobat);
    if (!trobat)
        return true;
    if (tipus.typeId() == QMetaType::QString)
        return TexteAEnter(tipus.toString()) > 0;
    if (EsNumero(tipus))
        return tipus.toDouble() > 0;
    return true;
}

bool ActivaPreuCompra(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, const tM72ArrayOfString&,
                      const tM72ArrayOfVariant&)
{
    const int acces = NivellAccesKV(33184);
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = acces == AcTotal ? cSi : cNo;
        return true;
    }
    return acces != AcNingun;
}

bool ActivaPreuVenda1(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                      const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return PreuVenda(33181, parNomesRetornaExpressio, parExpressio, parNomCamps, parValorsCamps);
}

bool ActivaPreuVenda2(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                      const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return PreuVenda(33182, parNomesRetornaExpressio, parExpressio, parNomCamps, parValorsCamps);
}

bool ActivaPreuVenda3(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                      const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return PreuVenda(33183, parNomesRetornaExpressio, parExpressio, parNomCamps, parValorsCamps);
}

bool ActivaDescompteVenda2(const QString&, bool, QString& parExpressio, const tM72ArrayOfString& parNomCamps,
                           const tM72ArrayOfVariant& parValorsCamps)
{
    parExpressio.clear();
    if (EsPrograma("DURMA7") && parNomCamps.isEmpty() && parValorsCamps.isEmpty()) {
        parExpressio = QStringLiteral("(A_SECCION>=100)");
        return true;
    }
    return SeccioAdmetPreus(parNomCamps, parValorsCamps);
}

bool ValidaSempre(const QString&, bool, QString& parExpressio, QString&, bool)
{
    parExpressio.clear();
    return true;
}

bool ValidaPortsClient(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                       bool parPotMostrarMissatges)
{
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges,
                         QStringLiteral("((&='') OR (&='P') OR (&='D'))"), {"", "P", "D"}, 32118, 32000);
}

bool ValidaPortsPotencial(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                          QString& parValoraValidar, bool parPotMostrarMissatges)
{
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges,
                         QStringLiteral("((&='') OR (&='P') OR (&='D'))"), {"", "P", "D"}, 31601, 31500);
}

bool ValidaTarifa(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar, bool)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = QStringLiteral("((&>=0) AND (&<=5))");
        return true;
    }
    parValoraValidar = parValoraValidar.toUpper();
    const int tarifa = TexteAEnter(parValoraValidar);
    return ComencaAmbDigit(parValoraValidar) && tarifa >= 0 && tarifa <= 5;
}

bool ValidaClasseIVAProveidor(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                              QString& parValoraValidar, bool)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = QStringLiteral("((&='E') OR (&='I') OR (&='C') OR (&='O') OR (&='N') OR (&='R') OR (&='A') OR "
                                      "(&='V') OR (&='J'))");
        return true;
    }
    parValoraValidar = parValoraValidar.toUpper();
    const QChar primer = parValoraValidar.isEmpty() ? QLatin1Char(' ') : parValoraValidar.at(0);
    return QStringLiteral("ACEIJNORV").contains(primer);
}

bool ValidaClasseIVAClient(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                           QString& parValoraValidar, bool)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = QStringLiteral("((&='E') OR (&='G') OR (&='D') OR (&='O') OR (&='R') OR (&='A') OR (&='X') OR "
                                      "(&='V'))");
        return true;
    }
    parValoraValidar = parValoraValidar.toUpper();
    const QChar primer = parValoraValidar.isEmpty() ? QLatin1Char(' ') : parValoraValidar.at(0);
    return QStringLiteral("ACDEGORVX").contains(primer);
}

bool ValidaSerie(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                 bool parPotMostrarMissatges)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = QStringLiteral("((& >='A') AND (& <='%1')) OR (& ='_')").arg(cUltimaSerie);
        return true;
    }
    const bool valid = SerieValida(parValoraValidar, false);
    if (!valid)
        Missatge(parPotMostrarMissatges, tTipusMissatgeKV::Informacio, 39575, cTitolAtencioKV, QString(cUltimaSerie));
    return valid;
}

bool ValidaSerieOBuida(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                       bool parPotMostrarMissatges)
{
    parExpressio.clear();
    parValoraValidar = parValoraValidar.toUpper();
    if (parNomesRetornaExpressio) {
        parExpressio = QStringLiteral("((& >='A') AND (& <='%1')) OR (& ='_') OR (& ='')").arg(cUltimaSerie);
        return true;
    }
    const bool valid = SerieValida(parValoraValidar, true);
    if (!valid)
        Missatge(parPotMostrarMissatges, tTipusMissatgeKV::Informacio, 39575, cTitolAtencioKV, QString(cUltimaSerie));
    return valid;
}

bool ValidaTipusIVA(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                    bool parPotMostrarMissatges)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = QStringLiteral("(NOT((&<0) OR (&>3)))");
        return true;
    }
    const int tipus = TexteAEnter(parValoraValidar);
    const bool valid = tipus >= 0 && tipus <= 3;
    if (!valid)
        Missatge(parPotMostrarMissatges, tTipusMissatgeKV::Avis, 33187, cTitolProgramaKV);
    return valid;
}

bool ValidaSiNo(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                bool parPotMostrarMissatges)
{
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges,
                         QStringLiteral("((&='S') OR (&='N'))"), {"S", "N"}, 11031, cTitolProgramaKV);
}

bool ValidaCodiVGR(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges,
                         QStringLiteral("((&='V') OR (&='G') OR (&='R') OR (&=''))"), {"V", "G", "R", ""}, 23016,
                         cTitolProgramaKV);
}

bool ValidaCodiDS(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                  bool parPotMostrarMissatges)
{
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges,
                         QStringLiteral("((&='D') OR (&='S') OR (&=''))"), {"D", "S", ""}, 23017, cTitolProgramaKV);
}

bool ValidaCodiC(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                 bool parPotMostrarMissatges)
{
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges,
                         QStringLiteral("((&='C') OR (&=''))"), {"C", ""}, 23020, cTitolProgramaKV);
}

bool ValidaCodiBanc(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                    bool parPotMostrarMissatges)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = QStringLiteral("({LTRIM({RTRIM(&)})}<>'') AND ({LENGTH(&)}=4)");
        return true;
    }
    parValoraValidar = parValoraValidar.toUpper();
    const bool valid = !parValoraValidar.trimmed().isEmpty() && parValoraValidar.size() == 4
                       && NomesDigits(parValoraValidar);
    if (!valid)
        Missatge(parPotMostrarMissatges, tTipusMissatgeKV::Avis, 11032, cTitolProgramaKV);
    return valid;
}

bool ValidaHora(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                bool parPotMostrarMissatges)
{
    parExpressio.clear();
    bool valid = false;
    if (!parValoraValidar.trimmed().isEmpty()) {
        QString v = parValoraValidar;
        if (v.size() == 2)
            v += QStringLiteral(":00");
        else if (v.size() == 4)
            v = v.left(2) + QLatin1Char(':') + v.right(2);
        const auto digit = [&](int i) { return i < v.size() && v.at(i).isDigit(); };
        valid = v.size() == 5 && digit(0) && digit(1) && digit(3) && digit(4) && v.left(2).toInt() < 24
                && v.right(2).toInt() < 60;
        parValoraValidar = valid ? v.left(2) + QLatin1Char(':') + v.right(2) : v;
    }
    if (parNomesRetornaExpressio) {
        parExpressio = QStringLiteral(
            "(({SUBSTRING(&,1,1)} >='0') AND  ({SUBSTRING(&,1,1)} <='2')) AND (({SUBSTRING(&,2,1)} >='0') AND  "
            "({SUBSTRING(&,2,1)} <='9')) AND ({SUBSTRING(&,3,1)} =':') AND (({SUBSTRING(&,4,1)} >='0') AND  "
            "({SUBSTRING(&,4,1)} <='5')) AND (({SUBSTRING(&,5,1)} >='0') AND  ({SUBSTRING(&,5,1)} <='9')) AND "
            "({SUBSTRING(&,1,2)} <='23') AND ({SUBSTRING(&,4,2)} <='59')");
        return true;
    }
    if (!valid)
        Missatge(parPotMostrarMissatges, tTipusMissatgeKV::Informacio, 50133, cTitolAtencioKV);
    return valid;
}

// New-record routines.

tM72Opcions CalculaDefecteArticle(const QString& parCodi)
{
    tM72Opcions o;
    tM72DadesDeThread* context = Principal();
    o.fPosaValorOpcio(QStringLiteral("A_OTALLCOL"),
                      TeTallesiColors(context) ? DonaCodiOrdreTallaColor(context, parCodi.toUpper()) : parCodi);
    const bool carn = TeSectorCarni(context) && parCodi == QLatin1String("CER");
    o.fPosaValorOpcio(QStringLiteral("A_TIPO_IVA"), carn ? 0 : 1);
    if (carn)
        o.fPosaValorOpcio(QStringLiteral("A_UBICACIO"), QStringLiteral("00000"));
    o.fPosaValorOpcio(QStringLiteral("A_DTO_PV2"), 0);
    return o;
}

tM72Opcions CalculaDefectePromocio(const QString&)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("O_AMBITO"), QStringLiteral("A"));
    o.fPosaValorOpcio(QStringLiteral("O_CONFIRMA"), QStringLiteral("N"));
    return o;
}

tM72Opcions CalculaDefecteProveidor(const QString& parCodi)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("-P_NIF"), QString(""));
    o.fPosaValorOpcio(QStringLiteral("-P_SUBCTA"), QString(""));
    o.fPosaValorOpcio(QStringLiteral("P_TARIFA"), 0);
    o.fPosaValorOpcio(QStringLiteral("P_CL_IVA"), QStringLiteral("O"));
    o.fPosaValorOpcio(QStringLiteral("P_PED_VAL"), QStringLiteral("N"));
    o.fPosaValorOpcio(QStringLiteral("P_ACT_PCOS"), QStringLiteral("N"));
    o.fPosaValorOpcio(QStringLiteral("P_SUBCTA"), Subcompte("40000000", parCodi));
    o.fPosaValorOpcio(QStringLiteral("P_SER_FAC"), QStringLiteral("A"));
    o.fPosaValorOpcio(QStringLiteral("P_DTO_GEN"), QStringLiteral("0"));
    o.fPosaValorOpcio(QStringLiteral("P_FOR_PAGO"), QStringLiteral("0000000"));
    o.fPosaValorOpcio(QStringLiteral("P_DTO_PP"), QStringLiteral("0"));
    return o;
}

tM72Opcions CalculaDefecteClient(const QString& parCodi)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("-C_NIF"), QString(""));
    o.fPosaValorOpcio(QStringLiteral("-C_SUBCTA"), QString(""));
    o.fPosaValorOpcio(QStringLiteral("C_ALB_VAL"), parCodi == QLatin1String("0") ? QStringLiteral("N") : QStringLiteral("S"));
    o.fPosaValorOpcio(QStringLiteral("C_CL_IVA"), EsPrograma("DURMA7") ? QStringLiteral("D") : QStringLiteral("O"));
    o.fPosaValorOpcio(QStringLiteral("C_TARIFA"), 1);
    o.fPosaValorOpcio(QStringLiteral("C_SER_FAC"), QStringLiteral("A"));
    o.fPosaValorOpcio(QStringLiteral("C_SIS_FACT"), QStringLiteral("0"));
    o.fPosaValorOpcio(QStringLiteral("C_IMPU_ESP"), QStringLiteral("S"));
    o.fPosaValorOpcio(QStringLiteral("C_DTO_GRAL"), QStringLiteral("0"));
    o.fPosaValorOpcio(QStringLiteral("C_DTO_PP"), QStringLiteral("0"));
    o.fPosaValorOpcio(QStringLiteral("C_NUM_VEN"), QStringLiteral("0"));
    if (EsPrograma("SILVEX7")) {
        const QString executable = RutaFitxerInstallacio(QStringLiteral("KORVA7.EXE"));
        if (executable.isEmpty() || !QFileInfo::exists(executable)) {
            tM72DadesDeThread* context = Principal();
            const QString serie = context ? context->ValorINI(QStringLiteral("I_SER_FACT")).toString() : QString();
            o.fPosaValorOpcio(QStringLiteral("C_SER_FAC"), serie.isEmpty() ? QStringLiteral(" ") : serie.left(1));
        }
    }
    o.fPosaValorOpcio(QStringLiteral("C_SUBCTA"), Subcompte("43000000", parCodi));
    o.fPosaValorOpcio(QStringLiteral("C_FOR_PAGO"), QStringLiteral("0000000"));
    return o;
}

tM72Opcions CalculaDefecteClientPotencial(const QString& parCodi)
{
    return CalculaDefecteClient(parCodi);
}

tM72Opcions CalculaDefecteMoneda(const QString&)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("M_LECTOR"), QString(""));
    return o;
}

tM72Opcions CalculaDefecteVenedor(const QString&)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("V_TIP_COM"), 0);
    o.fPosaValorOpcio(QStringLiteral("-V_PSW_TPV"), QString(""));
    // The commercial product reads its point-of-sale password in its stored form.
    o.fPosaValorOpcio(QStringLiteral("V_PSW_TPV"), DesxifraClau(QString("")));
    o.fPosaValorOpcio(QStringLiteral("V_REC_TPV"), QStringLiteral("S"));
    return o;
}

tM72Opcions CalculaDefecteTerminal(const QString&)
{
    tM72Opcions o;
    const std::pair<const char*, const char*> valors[] = {
        {"V_CLI_ENV", "N"}, {"V_CLI_TIP", ""}, {"V_ART_ENV", "N"}, {"V_ART_TIP", ""},  {"V_DOC_SERF", "A"},
        {"V_REC_PRE", "S"}, {"V_PLT_ENV", "N"}, {"V_PLT_TIP", ""}, {"V_REB_ENV", "N"}, {"V_PLT_ORD", "A"}};
    for (const auto& [camp, valor] : valors)
        o.fPosaValorOpcio(QLatin1String(camp), QString::fromLatin1(valor));
    return o;
}
