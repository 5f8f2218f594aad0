#include "AccountingFieldRoutines.h"

#include "AccountingSettings.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Funcions.h"

tMostraMissatgeLG OnMostraMissatgeLG;

namespace {

const QString cCondicioSi = QStringLiteral("(1=1)");
const QString cCondicioNo = QStringLiteral("(1=2)");

QString Subcompte(const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps, bool& parTrobat)
{
    const int index = parNomCamps.indexOf(QStringLiteral("S_NUMERO"));
    parTrobat = index >= 0 && index < parValorsCamps.size();
    return parTrobat ? parValorsCamps.at(index).toString().trimmed() : QString();
}

bool ComencaPer(const QString& parSubcompte, std::initializer_list<const char*> parPrefixos)
{
    for (const char* prefix : parPrefixos)
        if (parSubcompte.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

// The first two characters lie from "40" to "44".
bool EsGrup40a44(const QString& parSubcompte)
{
    const QString dos = parSubcompte.left(2);
    return dos.size() == 2 && dos >= QLatin1String("40") && dos <= QLatin1String("44");
}

// The first three characters lie in [parDesDe, parFins).
bool Entre3(const QString& parSubcompte, const char* parDesDe, const char* parFins)
{
    const QString tres = parSubcompte.left(3);
    return tres.size() == 3 && tres >= QLatin1String(parDesDe) && tres < QLatin1String(parFins);
}

// Answers an activation: the fixed condition in expression mode, else the row test on S_NUMERO.
bool ActivaPerSubcompte(bool parNomesRetornaExpressio, QString& parExpressio, const QString& parCondicio,
                        const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps,
                        const std::function<bool(const QString&)>& parTest)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = parCondicio;
        return true;
    }
    bool trobat = false;
    const QString subcompte = Subcompte(parNomCamps, parValorsCamps, trobat);
    return trobat && parTest(subcompte);
}

void Missatge(bool parPotMostrarMissatges, int parNumTexte)
{
    if (parPotMostrarMissatges && OnMostraMissatgeLG)
        OnMostraMissatgeLG(parNumTexte);
}

const QString cExisteixSubcompte = QStringLiteral(" AND (& IN (SELECT S_NUMERO FROM LGSBC WHERE S_NUMERO=&))");

bool ExisteixSubcompte(const QString& parSubcompte)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        return false;
    bool esNumero = false;
    const qint64 numero = parSubcompte.trimmed().toLongLong(&esNumero);
    if (!esNumero)
        return false;
    tM72ArrayOfVariant valors;
    DonaValorsSQL(QStringLiteral("SELECT S_NUMERO FROM LGSBC WHERE S_NUMERO=:NUMERO"),
                  DbParams({{QStringLiteral("NUMERO"), numero}}), &context->GetConnexioEmpresa(), valors);
    return !valors.isEmpty();
}

// A subaccount of the right group that exists in LGSBC; the message of the first test failed.
bool ValidaSubcompteExistent(bool parNomesRetornaExpressio, QString& parExpressio, const QString& parCondicio,
                             const QString& parValor, bool parPotMostrarMissatges, bool parGrupValid,
                             int parTexteGrup)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = parCondicio + cExisteixSubcompte;
        return true;
    }
    if (!parGrupValid) {
        Missatge(parPotMostrarMissatges, parTexteGrup);
        return false;
    }
    if (!ExisteixSubcompte(parValor)) {
        Missatge(parPotMostrarMissatges, cTexteSubcompteInexistentLG);
        return false;
    }
    return true;
}

}  // namespace

bool EsGrupContrapartidaLG(const QString& parSubcompte)
{
    return ComencaPer(parSubcompte, {"400", "410", "430", "431"});
}

bool EsGrupIVACaixaLG(const QString& parSubcompte)
{
    return Entre3(parSubcompte, "400", "430") || Entre3(parSubcompte, "520", "530") || Entre3(parSubcompte, "170", "180");
}

bool EsSubcompteGrup6o7LG(const QString& parSubcompte)
{
    return ComencaPer(parSubcompte, {"6", "7"});
}

bool ActivaDadesTercerLG(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                         const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return ActivaPerSubcompte(
        parNomesRetornaExpressio, parExpressio,
        QStringLiteral("(((S_NUMERO>=17300000) AND (S_NUMERO<=17399999)) OR ((S_NUMERO>=52300000) AND "
                       "(S_NUMERO<=52399999)) OR ((S_NUMERO>=40000000) AND (S_NUMERO<=44999999)))"),
        parNomCamps, parValorsCamps,
        [](const QString& s) { return ComencaPer(s, {"173", "523"}) || EsGrup40a44(s); });
}

bool ActivaNIFTercerLG(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                       const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return ActivaPerSubcompte(
        parNomesRetornaExpressio, parExpressio,
        QStringLiteral("(((S_NUMERO>=17300000) AND (S_NUMERO<=17399999)) OR ((S_NUMERO>=52300000) AND "
                       "(S_NUMERO<=52499999)) OR ((S_NUMERO>=52800000) AND (S_NUMERO<=52899999)) OR "
                       "((S_NUMERO>=40000000) AND (S_NUMERO<=44999999)))"),
        parNomCamps, parValorsCamps,
        [](const QString& s) { return ComencaPer(s, {"173", "523", "524", "528"}) || EsGrup40a44(s); });
}

bool ActivaSubcompteContrapartidaLG(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                                    const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return ActivaPerSubcompte(
        parNomesRetornaExpressio, parExpressio,
        QStringLiteral("(((S_NUMERO>=40000000) AND (S_NUMERO<=40099999)) OR ((S_NUMERO>=41000000) AND "
                       "(S_NUMERO<=41099999)) OR ((S_NUMERO>=43000000) AND (S_NUMERO<=43099999)) OR "
                       "((S_NUMERO>=43100000) AND (S_NUMERO<=43199999)))"),
        parNomCamps, parValorsCamps, EsGrupContrapartidaLG);
}

bool ActivaSubcompteIVACaixaLG(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                               const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return ActivaPerSubcompte(
        parNomesRetornaExpressio, parExpressio,
        QStringLiteral("(((S_NUMERO>=40000000) AND (S_NUMERO<43000000)) OR ((S_NUMERO>=52000000) AND "
                       "(S_NUMERO<53000000)) OR ((S_NUMERO>=17000000) AND (S_NUMERO<18000000)))"),
        parNomCamps, parValorsCamps, EsGrupIVACaixaLG);
}

bool ActivaSaldosSiNoBloquejatLG(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                                 const tM72ArrayOfString&, const tM72ArrayOfVariant&)
{
    parExpressio.clear();
    tM72DadesDeThread* context = ThreadPrincipal();
    const bool bloquejat = context && EsValorS(context->ValorINI(QStringLiteral("I_S_BLOQ")).toString().trimmed());
    if (parNomesRetornaExpressio) {
        parExpressio = bloquejat ? cCondicioNo : cCondicioSi;
        return true;
    }
    return !bloquejat;
}

bool ActivaSegonsTipusEmpresaLG(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                                const tM72ArrayOfString&, const tM72ArrayOfVariant&)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        tM72DadesDeThread* context = ThreadPrincipal();
        parExpressio = context && DonaTipusEmpresaComptable(*context) == 1 ? cCondicioNo : cCondicioSi;
    }
    return true;
}

bool ActivaSegonsBloqueigMesLG(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                               const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    parExpressio.clear();
    tM72DadesDeThread* context = ThreadPrincipal();
    if (parNomesRetornaExpressio) {
        if (!context)
            return true;
        const QString mesData = context->Engine == te_MySql ? QStringLiteral("MONTH(A_FECHA)")
                                                            : QStringLiteral("EXTRACT(MONTH FROM A_FECHA)");
        QStringList totals, factures;
        for (int mes = 1; mes <= 12; ++mes) {
            const QString condicio = u'(' + mesData + QStringLiteral("<>") + QString::number(mes) + u')';
            if (EsMesBloquejatLG(*context, QString(), mes))
                totals << condicio;
            else if (EsMesBloquejatLG(*context, QStringLiteral("V"), mes))
                factures << condicio;
        }
        QStringList parts;
        if (!totals.isEmpty())
            parts << u'(' + totals.join(QStringLiteral(" AND ")) + u')';
        if (!factures.isEmpty())
            parts << QStringLiteral("(((A_CODIGO<>'C') AND (A_CODIGO<>'V')) OR (")
                         + factures.join(QStringLiteral(" AND ")) + QStringLiteral("))");
        parExpressio = parts.join(QStringLiteral(" AND "));
        return true;
    }
    const int data = parNomCamps.indexOf(QStringLiteral("A_FECHA"));
    const int codiBD = parNomCamps.indexOf(QStringLiteral("A_CODIGOBD"));
    if (data < 0 || codiBD < 0 || data >= parValorsCamps.size() || codiBD >= parValorsCamps.size() || !context)
        return false;
    return !EsDataBloquejadaLG(*context, DonaCodiDiariLG(parValorsCamps.at(codiBD).toString().trimmed()),
                               parValorsCamps.at(data).toDate());
}

bool ValidaSiNoLG(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                  bool)
{
    parExpressio.clear();
    if (parNomesRetornaExpressio) {
        parExpressio = QStringLiteral("((&='S') OR (&='N'))");
        return true;
    }
    parValoraValidar = parValoraValidar.toUpper() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    return true;
}

bool ValidaSubcompteContrapartidaLG(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                                    QString& parValoraValidar, bool parPotMostrarMissatges)
{
    if (!parNomesRetornaExpressio && parValoraValidar.trimmed().isEmpty()) {
        parExpressio.clear();
        return true;
    }
    const QString valor = parValoraValidar.trimmed();
    return ValidaSubcompteExistent(parNomesRetornaExpressio, parExpressio,
                                   QStringLiteral("(& >= 60000000) AND (& <= 79999999)"), valor, parPotMostrarMissatges,
                                   EsSubcompteGrup6o7LG(valor), cTexteSubcompteNoGrup6o7LG);
}

bool ValidaSubcompteProveidorLG(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                                QString& parValoraValidar, bool parPotMostrarMissatges)
{
    const QString valor = parValoraValidar.trimmed();
    return ValidaSubcompteExistent(
        parNomesRetornaExpressio, parExpressio,
        QStringLiteral("(((& >= 17300000) AND (& <= 17399999)) OR ((& >= 40000000) AND (& <= 40099999)) OR "
                       "((& >= 41000000) AND (& <= 41099999)) OR ((& >= 52300000) AND (& <= 52399999)))"),
        valor, parPotMostrarMissatges, ComencaPer(valor, {"173", "400", "410", "523"}), cTexteSubcompteNoProveidorLG);
}

bool ValidaSubcompteBancLG(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                           QString& parValoraValidar, bool parPotMostrarMissatges)
{
    const QString valor = parValoraValidar.trimmed();
    return ValidaSubcompteExistent(parNomesRetornaExpressio, parExpressio,
                                   QStringLiteral("((& >= 52000000) AND (& <= 57999999))"), valor,
                                   parPotMostrarMissatges, ComencaPer(valor, {"572"}), cTexteSubcompteNoBancLG);
}

tM72Opcions ExclouValorsPredefinitsSubcompteLG(const QString&)
{
    tM72Opcions opcions;
    const auto exclou = [&](const QString& parCamp) { opcions.fPosaValorOpcio(u'-' + parCamp, QString()); };
    for (const char* camp : {"S_NIF", "S_SBC_CNTP", "S_PROIVACJ", "S_PRESUP_D", "S_PRESUP_H", "S_SALANT_D",
                             "S_SALANT_H", "S_SUMA00_D", "S_SUMA00_H", "S_PRESUI_D", "S_PRESUI_H", "S_SALANI_D",
                             "S_SALANI_H", "S_SUMA0I_D", "S_SUMA0I_H"})
        exclou(QLatin1String(camp));
    for (int mes = 1; mes <= 12; ++mes) {
        const QString mm = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
        for (const char* patro : {"S_SUMA%1_D", "S_SUMI%1_D", "S_SUMA%1_H", "S_SUMI%1_H"})
            exclou(QString::fromLatin1(patro).arg(mm));
    }
    exclou(QStringLiteral("S_SAL_BANC"));
    exclou(QStringLiteral("S_SAL_N43"));
    return opcions;
}
