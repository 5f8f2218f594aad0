/*
 * Works out the columns, conditions and edit position of a table search. The column list is built
 * in steps: LlegeixConfiguracioColumnes reads the choice stored for a user, CampsFixesBusca gives
 * the table's own columns, and PreparaLlistaColumnes joins the two, drops repeated and unknown
 * fields and puts extra hidden ones at the end. Apart from that, AplicaCondicionsAgrupacio
 * rewrites the caller's condition list in place, and ColumnaEditCamp turns a field name into the
 * index of its edit. Many of the rules hang on the exact table name.
 */
#include "SearchColumns.h"

#include "M72.Defs.Configuracions.h"
#include "SearchDispatcher.h"

#include <QDomDocument>
#include <QDomElement>

QString IdentColumnesBusca(const QString& parTaula)
{
    return QStringLiteral("BUSCA_COLS:") + parTaula;
}

bool LlegeixDocumentColumnesBusca(const QDomDocument& parDocument, tM72ConfigColumnesBusca& parConfig)
{
    const QDomElement arrel = parDocument.documentElement();
    const QString versio = arrel.firstChildElement(QStringLiteral("version")).text().trimmed();
    // Refuses a document whose version is missing or sorts after cM72VersioConfiguracio. This
    // comes before parConfig is reset, so on false the caller's values are unchanged.
    if (versio.isEmpty() || versio > cM72VersioConfiguracio)
        return false;
    parConfig = {};
    parConfig.MostrarImatges =
        arrel.firstChildElement(QStringLiteral("mostrar_imagenes")).text().trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
    const QDomElement columnes = arrel.firstChildElement(QStringLiteral("columnas"));
    for (QDomElement c = columnes.firstChildElement(QStringLiteral("columna")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("columna"))) {
        const QString camp = c.firstChildElement(QStringLiteral("campo")).text().trimmed();
        // Repeated names and names the table lacks are accepted here; PreparaLlistaColumnes drops
        // them later.
        if (!camp.isEmpty())
            parConfig.Camps << camp;
    }
    return true;
}

tM72ConfigColumnesBusca LlegeixConfiguracioColumnes(const tM72DefTaula& parDef, const QString& parUsuari,
                                                    tM72DadesDeThread* parContext)
{
    tM72ConfigColumnesBusca config;
    const tM72TipusConfiguracio tipus =
        parDef.TipusBaseDades == tM72BD_Empresa ? tM72tc_Si_Empresa_Usuari : tM72tc_Si_Comu_Usuari;
    QDomDocument document;
    try {
        // The reader's result can be ignored: a refused document leaves config at its defaults,
        // just as when nothing is loaded. Only EM72Error is absorbed below; any other exception
        // reaches the caller.
        if (CarregaDocumentConfiguracio(tipus, IdentColumnesBusca(parDef.Nom), parUsuari, parContext, document))
            LlegeixDocumentColumnesBusca(document, config);
    } catch (const EM72Error&) {
        // An unreadable document costs nothing: the fixed columns are shown.
    }
    return config;
}

QStringList CampsFixesBusca(const tM72DefTaula& parDef, bool parUsuarisEspecial, const QStringList& parTaules)
{
    const QString& t = parDef.Nom;
    auto llista = [](std::initializer_list<const char*> parCamps) {
        QStringList l;
        for (const char* c : parCamps)
            l << QString::fromLatin1(c);
        return l;
    };
    // Without the flag, USUARIOS drops through to the general rule at the end of the function.
    if (t == QLatin1String("USUARIOS") && parUsuarisEspecial)
        return llista({"U_CODIGO", "U_NOMBRE", "U_U_EMPRESA", "U_A_ACTIVO"});
    if (t == QLatin1String("KVART")) return llista({"A_CODIGO", "A_REF_PROV", "A_DESCRIP"});
    if (t == QLatin1String("KVOTR")) return llista({"T_NUMERO", "T_ART_COD", "T_CLI_NUM", "T_CLI_EMP", "T_ESTADO"});
    if (t == QLatin1String("PYCON")) return llista({"C_NUMERO", "C_SECTOR", "C_CODCNV"});
    if (t == QLatin1String("PYTCO")) return llista({"T_CL_CNAE", "T_DES_CNAE", "T_TPC_IT", "T_TPC_IMS"});
    if (t == QLatin1String("PYCTR"))
        return llista({"C_CODCONT", "C_DESCONT", "C_IMPCONT", "C_BRD_IMP", "C_BRD_TPC", "C_BRD_ANYS", "C_BRD_COLE", "C_LINEA"});
    if (t == QLatin1String("PYTRA")) return llista({"T_NUMERO", "T_NOMBRE", "T_NUMVAR"});
    if (t == QLatin1String("PYNIV")) return llista({"N_NIVCAT", "N_NOMNIV", "N_NUMCON"});
    if (t == QLatin1String("LMSOR")) return llista({"O_CODIGO", "O_DESCRIP1"});
    if (t == QLatin1String("LMSEX")) return llista({"S_CODIGO", "S_DESCRIP1"});
    // The short list applies only when exactly two tables are given and the second is LMREG; the
    // size is tested first because at(1) needs two entries. Otherwise LMREL follows the general
    // rule.
    if (t == QLatin1String("LMREL") && parTaules.size() == 2 && parTaules.at(1) == QLatin1String("LMREG"))
        return llista({"R_NUMERO", "R_NOMBRE", "R_F_ENTRADA"});
    // General rule: the first fields in definition order, as many as BusquedaNumColumnesFixes asks
    // for but no more than exist. Asking for 5 from a table of 3 gives 3.
    QStringList camps;
    for (int i = 0; i < parDef.BusquedaNumColumnesFixes && i < parDef.DefCamps->Count(); ++i)
        camps << parDef.DefCamps->Items(i)->NomCamp;
    return camps;
}

namespace {

// Read by these tables whatever their columns, never shown.
QString campSempreOcult(const QString& parTaula)
{
    if (parTaula == QLatin1String("PYCTR")) return QStringLiteral("C_LINEA");
    if (parTaula == QLatin1String("PYNIV")) return QStringLiteral("N_NUMCON");
    if (parTaula == QLatin1String("PYTRA")) return QStringLiteral("T_NUMVAR");
    if (parTaula == QLatin1String("LMREF")) return QStringLiteral("ID");
    if (parTaula == QLatin1String("LMREG")) return QStringLiteral("R_LINEA");
    return {};
}

}  // namespace

tM72ColumnesBusca PreparaLlistaColumnes(const tM72DefTaula& parDef, const QStringList& parFixes,
                                        const tM72ConfigColumnesBusca& parConfig, bool parConfigurable,
                                        bool parImatgesActivades,
                                        const QList<tM72ConficioFiltreBusca>& parFiltresExterns)
{
    tM72ColumnesBusca r;
    QStringList llista = parFixes;
    // NumCampsFixes counts the leading entries of Camps that are fixed. It starts from the
    // requested number and is corrected below, once for the image column and once for each fixed
    // field the table lacks.
    r.NumCampsFixes = int(parFixes.size());
    if (parConfigurable)
        llista += parConfig.Camps;
    r.MostrarImatges = parConfigurable && parImatgesActivades && parConfig.MostrarImatges;
    if (r.MostrarImatges) {
        llista.prepend(cColumnaImatge);
        ++r.NumCampsFixes;
    }
    // Fixed fields come first, so a configured field that repeats one is dropped and the fixed
    // position wins. As long as Camps is shorter than NumCampsFixes, an unknown name belongs to
    // the fixed part. With fixed A, B, C and no B in the table, B lowers the count from 3 to 2 and
    // C fills it; an unknown configured field after that no longer changes it.
    for (const QString& camp : std::as_const(llista)) {
        if (r.Camps.contains(camp))
            continue;
        if (camp == cColumnaImatge || parDef.DefCamps->IndexOf(camp) >= 0)
            r.Camps << camp;
        else if (r.Camps.size() < r.NumCampsFixes)
            --r.NumCampsFixes;  // a fixed column the table lacks
    }
    const bool ambCondicions = parDef.Nom != QLatin1String("KVSEC") && parDef.Nom != QLatin1String("KVVEN");
    // Fields used by the caller's conditions are read even when not shown. FilaCompleixCondicions
    // skips a condition whose field is not among the row's fields, so rows built without such a
    // field would not be filtered by it.
    if (ambCondicions)
        for (const tM72ConficioFiltreBusca& f : parFiltresExterns)
            if (!r.Camps.contains(f.Camp) && !r.Ocults.contains(f.Camp) && parDef.DefCamps->IndexOf(f.Camp) >= 0)
                r.Ocults << f.Camp;
    const QString sempre = campSempreOcult(parDef.Nom);
    // Camps is deliberately not tested here, since the field may already be a fixed column. For
    // PYCTR, C_LINEA keeps its place as the last fixed column, still counted in NumCampsFixes, and
    // is listed in Ocults as well. The name is not looked up in DefCamps, so these tables must
    // have the field.
    if (!sempre.isEmpty() && !r.Ocults.contains(sempre))
        r.Ocults << sempre;
    // Hidden fields go after the rest, so the positions of the shown columns and the fixed count
    // stay valid.
    for (const QString& o : std::as_const(r.Ocults))
        if (!r.Camps.contains(o))
            r.Camps << o;
    return r;
}

namespace {

tM72ConficioFiltreBusca igual(const QString& parCamp, const QVariant& parValor, tM72OperadorBooleaCondicioFiltre parOp)
{
    return CondicioBusca(parCamp, tcf_Igual, parValor, parOp);
}

void treu(QList<tM72ConficioFiltreBusca>& parFiltres, const QStringList& parCamps)
{
    parFiltres.removeIf([&](const tM72ConficioFiltreBusca& f) { return parCamps.contains(f.Camp); });
}

}  // namespace

// Old grouping conditions are removed before new ones are added, so repeated calls replace the
// grouping instead of piling it up. A blank value or "F" only removes. Tables not named here keep
// their list as it is.
void AplicaCondicionsAgrupacio(const QString& parTaula, QList<tM72ConficioFiltreBusca>& parFiltres,
                               bool parMantenirFiltreSeccions, const QString& parSeccio,
                               const QString& parVenedorsClients, const QString& parVenedorPreClients)
{
    if (parTaula == QLatin1String("KVART") && !parMantenirFiltreSeccions) {
        const QStringList seccions{"A_SECA5", "A_SECA4", "A_SECA3", "A_SECA2", "A_SECA1", "A_SECCION"};
        treu(parFiltres, seccions);
        // An article belongs to a section through its main section or any of five more.
        if (!parSeccio.trimmed().isEmpty() && parSeccio != QLatin1String("F"))
            for (const char* camp : {"A_SECCION", "A_SECA1", "A_SECA2", "A_SECA3", "A_SECA4", "A_SECA5"})
                parFiltres << igual(QString::fromLatin1(camp), parSeccio, tobcf_or);
    } else if (parTaula == QLatin1String("KVCLI")) {
        treu(parFiltres, {QStringLiteral("C_NUM_VEN")});
        if (!parVenedorsClients.trimmed().isEmpty() && parVenedorsClients != QLatin1String("F")) {
            if (!parVenedorsClients.contains(u','))
                parFiltres << igual(QStringLiteral("C_NUM_VEN"), parVenedorsClients, tobcf_and);
            else
                for (const QString& v : parVenedorsClients.split(u','))
                    if (!v.trimmed().isEmpty())
                        parFiltres << igual(QStringLiteral("C_NUM_VEN"), v.trimmed(), tobcf_or);
        }
    } else if (parTaula == QLatin1String("KVPCL")) {
        treu(parFiltres, {QStringLiteral("C_NUM_VEN")});
        if (!parVenedorPreClients.trimmed().isEmpty() && parVenedorPreClients != QLatin1String("F"))
            parFiltres << igual(QStringLiteral("C_NUM_VEN"), parVenedorPreClients, tobcf_and);
    } else if (parTaula == QLatin1String("PYTRA")) {
        // Replaces the whole list, so whatever conditions the caller had for PYTRA are gone after
        // this call.
        parFiltres = {igual(QStringLiteral("T_NUMVAR"), 999, tobcf_and)};
    }
}

// The result is an index into parCampsEdits, where an empty name marks a column without an edit,
// or -1 when no edit fits. parCamp is taken by value because the special cases below rewrite it.
int ColumnaEditCamp(const QStringList& parCampsEdits, const QString& parTaula, QString parCamp, bool parSenseValor,
                    const QString& parPrograma2, const QString& parPrograma2B)
{
    QList<int> columnes;
    for (int c = 0; c < parCampsEdits.size(); ++c)
        if (!parCampsEdits.at(c).isEmpty())
            columnes << c;
    if (columnes.isEmpty())
        return -1;
    // With no value, a search by code, or by no particular field, moves to the description. This
    // has to run before the first edit is skipped below, so that the search there uses the new
    // name.
    if (parTaula == QLatin1String("KVART") && parSenseValor && (parCamp == QLatin1String("A_CODIGO") || parCamp.isEmpty()))
        parCamp = QStringLiteral("A_DESCRIP");
    if (parPrograma2B == QLatin1String("DU") && parTaula == QLatin1String("ART_DURMA"))
        parCamp = QStringLiteral("DESCRIP");
    static const QStringList primeraPY = {
        QStringLiteral("PYCTR"),          QStringLiteral("PYPERIODOS"),          QStringLiteral("PYAFI_O_ABV_BUSCAR"),
        QStringLiteral("PY_TIPO_IDENTIFICADOR_NIF"), QStringLiteral("PY_COLECTIVOS_BONIFICADOS"),
        QStringLiteral("PY_BUSCA_MANT_TRA"), QStringLiteral("PY_PARAR_EDIT1"), QStringLiteral("PY_SERVICONVENIOS")};
    const bool primera =
        (parPrograma2 == QLatin1String("PY") && primeraPY.contains(parTaula))
        || (parPrograma2 == QLatin1String("TX")
            && (parTaula.startsWith(QLatin1String("SUBCLAUS")) || parTaula.startsWith(QLatin1String("CLAUS"))
                || parTaula.startsWith(QLatin1String("MODALITATS"))));
    // These program and table pairs ignore both the field and the missing value.
    if (primera)
        return columnes.first();
    // With no value the first edit is passed over, except for REGISTRE. With edits "", "A", "B",
    // the candidates are 1 and 2: asking for A gives 2, and so does an empty field. If A were the
    // only edit, the result would be -1.
    if (parSenseValor && parCamp != QLatin1String("REGISTRE")) {
        const int saltada = columnes.takeFirst();
        if (parCampsEdits.at(saltada) == parCamp)
            return columnes.value(0, -1);
    }
    // No field named: the first candidate left, which is the first edit when there is a value and
    // the second when there is none.
    if (parCamp.isEmpty())
        return columnes.value(0, -1);
    for (int c : std::as_const(columnes))
        if (parCampsEdits.at(c) == parCamp)
            return c;
    return -1;
}
