/*
 * Reads and writes the activities of TXMOD and loads the company and epigraph they depend on. Each
 * call takes its connection from the context, builds its SQL with named parameters and copies the
 * first row found into the caller's structure. Saving and deleting run inside a transaction that
 * is committed only after its statements have succeeded. Loading an epigraph, saving and deleting
 * share one message field, cleared at the start of each, so a caller must read it before the next
 * of those calls.
 */
#include "TX.Processos.Moduls_B.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.h"
#include "M72.Defs.Missatges.h"
#include "TX.Defs.Moduls.h"
#include "TX.Processos.Moduls.Comu.h"

namespace {

// These columns find the row in the UPDATE and so stay out of its SET list.
const QString cClaus[] = {QStringLiteral("M_EMPRESA"), QStringLiteral("M_ORDEN"), QStringLiteral("M_EPI")};

// "UPDATE TXMOD SET <every column but the key>=:p<column> WHERE <key>".
QString SentenciaUpdate()
{
    QStringList assignacions;
    // Walks the same column list that GravaActivitat binds, so each placeholder has its parameter;
    // a column X gives "X=:pX".
    for (const tTXCampActivitat& camp : CampsActivitat()) {
        if (camp.Nom == cClaus[0] || camp.Nom == cClaus[1] || camp.Nom == cClaus[2])
            continue;
        assignacions << camp.Nom + QStringLiteral("=:p") + camp.Nom;
    }
    return QStringLiteral("UPDATE TXMOD SET ") + assignacions.join(QStringLiteral(", "))
           + QStringLiteral(" WHERE (M_EMPRESA=:pM_EMPRESA) AND (M_ORDEN=:pM_ORDEN) AND (M_EPI=:pM_EPI)");
}

}  // namespace

QString TextAmbArgument(int parText, const QString& parArgument)
{
    const QString text = TextMissatge(parText);
    // The trim drops the trailing space left when the argument is empty and the text has no
    // marker.
    return text.contains(QLatin1String("%1")) ? text.arg(parArgument) : (text + u' ' + parArgument).trimmed();
}

void VariantATexte(const QVariant& parValor, QString& parTexte)
{
    // Assigns in both cases, so a null value does not leave the text of an earlier row behind.
    parTexte = parValor.isNull() ? QString() : parValor.toString();
}

// The context is kept as a plain pointer and not owned; it must outlive this object.
TTXModulsF_B::TTXModulsF_B(QObject* aOwner, tM72DadesDeThread* parContext)
    : tM72FillaMDIF_B(aOwner), fContext(parContext)
{
}

tM72DadesDeThread& TTXModulsF_B::Context()
{
    // Resolved at each call, so an object built without a context follows the main thread's one as
    // it is set or replaced. With neither available it throws instead of returning a null
    // reference.
    tM72DadesDeThread* context = fContext ? fContext : ThreadPrincipal();
    if (!context)
        throw EM72Error(QStringLiteral("TTXModulsF_B"));
    return *context;
}

int TTXModulsF_B::IdiomaUsuari()
{
    const int idioma = Context().ValorUSU(QStringLiteral("U_IDIOMA")).toInt();
    // Any value other than 2, including a null setting read as 0, becomes language 1.
    return idioma == 2 ? 2 : 1;
}

// On false the name and tax number are left empty, but E_NUMERO keeps whatever it held. The
// message field is not touched, so the caller supplies its own reason.
bool TTXModulsF_B::CarregaEmpresa(int parEmpresa, tTXEmpresaDades& parTXEmpresaDades)
{
    parTXEmpresaDades.E_NOMBRE.clear();
    parTXEmpresaDades.E_NIF.clear();
    const tM72Opcions params = DbParams({{"pE_NUMERO", parEmpresa},
                                         {"pE_131", QStringLiteral("S")},
                                         {"pE_303", QStringLiteral("S")},
                                         {"pE_303_PER", QStringLiteral("T")},
                                         {"pE_390", QStringLiteral("S")}});
    // Model 303 counts only together with period "T". A company with E_303 "S" and another period
    // still qualifies through E_131 or E_390.
    auto query = Context().GetConnexioEmpresa().Open(
        QStringLiteral("SELECT E_NUMERO,E_NOMBRE, E_NIF FROM TXEMP WHERE (E_NUMERO=:pE_NUMERO) AND ((E_131=:pE_131) OR "
                       "((E_303=:pE_303) AND (E_303_PER=:pE_303_PER)) OR (E_390=:pE_390))"),
        params);
    if (!query->Next())
        return false;
    parTXEmpresaDades.E_NUMERO = query->Value(0).toInt();
    VariantATexte(query->Value(1), parTXEmpresaDades.E_NOMBRE);
    VariantATexte(query->Value(2), parTXEmpresaDades.E_NIF);
    return true;
}

// Scans the sheet rows in order and takes the first match. The output is written only on a match,
// and either failure leaves its reason in fMissatge.
bool TTXModulsF_B::CarregaEpigraf(const QString& parEpigraf, tTXEpigrafDades& parTXEpigrafDades)
{
    fMissatge.clear();
    tTXEpigrafesIAEModuls epigrafs;
    if (!epigrafs.ObreDefinicio(IdiomaUsuari())) {
        fMissatge = epigrafs.Missatge();
        return false;
    }
    for (int f = 0; f < epigrafs.Count(); ++f) {
        epigrafs.SetFila(f);
        // The comparison is sensitive to case and blanks, so a caller holding a padded database
        // value trims it first, as RecalculaModuls does.
        if (epigrafs.Epigraf() != parEpigraf)
            continue;
        parTXEpigrafDades.E_EPI = epigrafs.Epigraf();
        parTXEpigrafDades.E_NOMBRE = epigrafs.Descripcio();
        parTXEpigrafDades.E_MAX_IMP = epigrafs.ImportMaxEpigraf();
        parTXEpigrafDades.E_MAX_PER = epigrafs.PersonesMaxEpigraf();
        parTXEpigrafDades.E_TPC_CTA = epigrafs.TpcACompteEpigraf();
        parTXEpigrafDades.E_TPC_CMIN = epigrafs.TpcQuotaMinEpigraf();
        return true;
    }
    fMissatge = TextAmbArgument(cTextEpigrafSenseModuls, parEpigraf.trimmed());
    return false;
}

// Every movement is a sorted query of which only the first row is used, so the sort direction
// decides where the user lands. The epigraph counts only for tTXBuscarEmpresa, and parOrdre only
// for the two movements between activities.
bool TTXModulsF_B::CarregaActivitat(int parEmpresa, const QString& parEpigraf, tTXActivitatDades& parTXActivitatDades,
                                    bool parAnyActual, tTXModulsMoviments parMoviment, int parOrdre)
{
    // The texts are emptied before the query, so they are blank when no row is found, while the
    // numbers keep their old values. For this reason parEpigraf must not refer to the M_EPI of
    // this same structure.
    parTXActivitatDades.M_EPI.clear();
    parTXActivitatDades.M_USUARIO.clear();
    parTXActivitatDades.OBSERVACIO.clear();
    for (QString* t : {&parTXActivitatDades.M_A_DEDCM, &parTXActivitatDades.M_A_RED5, &parTXActivitatDades.M_A_DISC33,
                       &parTXActivitatDades.M_A_UNLOCP, &parTXActivitatDades.M_A_UNLOCR,
                       &parTXActivitatDades.M_A_CARGAP, &parTXActivitatDades.M_A_CARGAR})
        t->clear();
    DbConnection& connexio =
        parAnyActual ? Context().GetConnexioEmpresa() : Context().ConnexioEmpresaAnterior();
    const QString select = QStringLiteral("SELECT * FROM TXMOD ");
    QString sql;
    tM72Opcions params;
    // Each movement binds just the parameters its own SQL names.
    const auto empresa = [&] { params.fPosaValorOpcio(QStringLiteral("pM_EMPRESA"), parEmpresa); };
    const auto ordre = [&] { params.fPosaValorOpcio(QStringLiteral("pM_ORDEN"), parOrdre); };
    switch (parMoviment) {
    case tTXBuscarEmpresa:
        empresa();
        // A blank epigraph asks for the company's first activity.
        if (!parEpigraf.trimmed().isEmpty()) {
            params.fPosaValorOpcio(QStringLiteral("pM_EPI"), parEpigraf);
            sql = select + QStringLiteral("WHERE (M_EMPRESA=:pM_EMPRESA) AND (M_EPI=:pM_EPI) ORDER BY M_EMPRESA, M_ORDEN");
        } else {
            sql = select + QStringLiteral("WHERE (M_EMPRESA=:pM_EMPRESA) ORDER BY M_EMPRESA, M_ORDEN");
        }
        break;
    case tTXPrimer:
        sql = select + QStringLiteral("ORDER BY M_EMPRESA, M_ORDEN");
        break;
    case tTXAnterior_Empresa:
        empresa();
        // Companies descend but orders ascend: from company 103, with 101 and 102 stored, this
        // lands on the first activity of 102.
        sql = select + QStringLiteral("WHERE (M_EMPRESA<:pM_EMPRESA) ORDER BY M_EMPRESA DESC, M_ORDEN");
        break;
    case tTXAnterior_Activitat:
        empresa();
        ordre();
        // Orders descend so that the nearest lower one comes first: from 3 it gives 2, not 1.
        sql = select
              + QStringLiteral("WHERE (M_EMPRESA=:pM_EMPRESA) AND (M_ORDEN<:pM_ORDEN) ORDER BY M_EMPRESA, M_ORDEN DESC");
        break;
    case tTXSeguent_Activitat:
        empresa();
        ordre();
        // Stays within the company; from its last activity there is no row and the call returns
        // false.
        sql = select + QStringLiteral("WHERE (M_EMPRESA=:pM_EMPRESA) AND (M_ORDEN>:pM_ORDEN) ORDER BY M_EMPRESA, M_ORDEN");
        break;
    case tTXSeguent_Empresa:
        empresa();
        sql = select + QStringLiteral("WHERE (M_EMPRESA>:pM_EMPRESA) ORDER BY M_EMPRESA, M_ORDEN");
        break;
    case tTXUltim:
        sql = select + QStringLiteral("ORDER BY M_EMPRESA DESC, M_ORDEN DESC");
        break;
    }
    auto query = connexio.Open(sql, params);
    if (!query->Next())
        return false;
    ActivitatDeTaula(*query, parTXActivitatDades);
    return true;
}

bool TTXModulsF_B::GravaActivitat(bool parEsAlta, const tTXActivitatDades& parTXActivitatDades)
{
    fMissatge.clear();
    tM72Opcions params;
    // The key columns are bound as well, since both the INSERT and the WHERE of the UPDATE need
    // them.
    for (const tTXCampActivitat& camp : CampsActivitat())
        params.fPosaValorOpcio(QStringLiteral("p") + camp.Nom, ValorCampActivitat(parTXActivitatDades, camp));
    DbConnection& connexio = Context().GetConnexioEmpresa();
    // Key row and figures together: a half-saved new activity would hold zeros.
    try {
        DbTransactionScope transaccio(connexio);
        if (parEsAlta)
            connexio.ExecSQL(QStringLiteral("INSERT INTO TXMOD (M_EMPRESA, M_ORDEN, M_EPI) VALUES (:pM_EMPRESA, "
                                            ":pM_ORDEN, :pM_EPI)"),
                             params);
        // The key is in the WHERE, so an existing activity cannot change its company, order or
        // epigraph through this call: the new key would match no row and the save would fail.
        if (connexio.ExecSQL(SentenciaUpdate(), params) == 0) {
            fMissatge = QStringLiteral("TXMOD %1/%2 %3")
                            .arg(parTXActivitatDades.M_EMPRESA)
                            .arg(parTXActivitatDades.M_ORDEN)
                            .arg(parTXActivitatDades.M_EPI.trimmed());
            return false;
        }
        // Reached only when the update has touched a row; the failure paths return without
        // committing.
        transaccio.Commit();
        return true;
    } catch (const DbEngineError& e) {
        // Only engine errors become a false result; other exceptions pass on to the caller.
        fMissatge = e.Missatge();
        return false;
    }
}

bool TTXModulsF_B::EsborraActivitat_i_Renumera(const tTXActivitatDades& parTXActivitatDades)
{
    fMissatge.clear();
    const tM72Opcions params =
        DbParams({{"pM_EMPRESA", parTXActivitatDades.M_EMPRESA}, {"pM_ORDEN", parTXActivitatDades.M_ORDEN}});
    DbConnection& connexio = Context().GetConnexioEmpresa();
    try {
        DbTransactionScope transaccio(connexio);
        if (connexio.ExecSQL(QStringLiteral("DELETE FROM TXMOD WHERE (M_EMPRESA=:pM_EMPRESA) AND (M_ORDEN=:pM_ORDEN)"),
                             params)
            == 0) {
            fMissatge = QStringLiteral("TXMOD %1/%2").arg(parTXActivitatDades.M_EMPRESA).arg(parTXActivitatDades.M_ORDEN);
            return false;
        }
        // Runs after the delete so that two rows never share an order: with 1, 2, 3, 4 and 2
        // deleted, 3 becomes 2 and 4 becomes 3. Shifting first would put the old 3 beside the 2
        // still stored.
        connexio.ExecSQL(
            QStringLiteral("UPDATE TXMOD SET M_ORDEN=M_ORDEN-1 WHERE (M_EMPRESA=:pM_EMPRESA) AND (M_ORDEN>:pM_ORDEN)"),
            params);
        transaccio.Commit();
        return true;
    } catch (const DbEngineError& e) {
        fMissatge = e.Missatge();
        return false;
    }
}
