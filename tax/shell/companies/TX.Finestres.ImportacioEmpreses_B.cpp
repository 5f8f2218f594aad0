/*
 * Copies company identification from accounting databases into TXEMP, inside one transaction on
 * the tax database. Executa lists the source companies, opens each one's database in turn, reads
 * its LGINI row and turns it into named parameters with parametres. The row joins one of two
 * tLotImportacio batches, inserts or updates, depending on whether its number is already in TXEMP.
 * Batches run when full and once more after the loop, and the commit comes last, so leaving
 * earlier writes nothing. TTXTREMF wraps the same run as a process dialog and passes the user's
 * answers to it.
 */
#include "TX.Finestres.ImportacioEmpreses_B.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.ValorsPerDefecte.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PosicionsiNomsTaulesTX.h"

#include <QDate>
#include <QRegularExpression>

// The aliases are the keys that parametres looks up. A renamed alias raises no error: the lookup
// finds nothing and the field is written blank.
const QString cSQLOrigenImportacioEmpreses = QStringLiteral(
    "SELECT I_EMPRESA AS NOMBRE, I_DOMICIL AS DOMICILIO, I_LOCALID AS LOCALIDAD, I_TELEFONO AS TELEFONO, I_TELEFAX AS "
    "TELEFAX, I_E_MAIL AS E_MAIL, I_NIF AS NIF, I_COD_ADM AS ADM_FIS, I_OBSERVAC AS COMENTARIO, I_TITULAR AS "
    "REPRESENTANTE, I_NIF_REP AS NIF_REPRESENTANTE, I_NOTARIA AS NOTARIA, I_FECH_POD AS FECHA_PODERES, I_IBAN AS IBAN, "
    "I_LETRAS AS LETRAS, I_CLAVE_SE AS CLAVE FROM LGINI");

// Each parameter name must be a key that parametres fills. tLotImportacio binds by order of
// appearance, so pE_NUMERO in the WHERE clause is bound last. Columns not named here keep their
// values.
const QString cSQLModificacioEmpresaImportada = QStringLiteral(
    "UPDATE TXEMP SET E_NOMBRE=:pE_NOMBRE, E_DOMICIL=:pE_DOMICIL, E_LOCALID=:pE_LOCALID, E_TELEFONO=:pE_TELEFONO, "
    "E_TELEFAX=:pE_TELEFAX, E_E_MAIL=:pE_E_MAIL, E_NIF=:pE_NIF, E_LETRAS=:pE_LETRAS, E_IBAN_BCO=:pE_IBAN_BCO, "
    "E_NOM_FIS=:pE_NOM_FIS, E_DOM_FIS=:pE_DOM_FIS, E_LOC_FIS=:pE_LOC_FIS, E_REPNOMBR=:pE_REPNOMBR, "
    "E_NIF_REP=:pE_NIF_REP, E_ADM_FIS=:pE_ADM_FIS, E_NOTARIA=:pE_NOTARIA, E_FPODERES=:pE_FPODERES, "
    "E_COMENTAR=:pE_COMENTAR, E_CLAVE=:pE_CLAVE WHERE (E_NUMERO=:pE_NUMERO)");

namespace {

// These names, with "p" in front, must match the keys of parametres, because the insert is built
// from them. They also shut out defaults for the same columns, so a source value is not replaced
// by a default.
const QStringList& columnesImportades()
{
    static const QStringList columnes = {
        QStringLiteral("E_NUMERO"),   QStringLiteral("E_NOMBRE"),   QStringLiteral("E_DOMICIL"),  QStringLiteral("E_LOCALID"),
        QStringLiteral("E_TELEFONO"), QStringLiteral("E_TELEFAX"),  QStringLiteral("E_E_MAIL"),   QStringLiteral("E_NIF"),
        QStringLiteral("E_LETRAS"),   QStringLiteral("E_IBAN_BCO"), QStringLiteral("E_NOM_FIS"),  QStringLiteral("E_DOM_FIS"),
        QStringLiteral("E_LOC_FIS"),  QStringLiteral("E_REPNOMBR"), QStringLiteral("E_NIF_REP"),  QStringLiteral("E_ADM_FIS"),
        QStringLiteral("E_NOTARIA"),  QStringLiteral("E_FPODERES"), QStringLiteral("E_COMENTAR"), QStringLiteral("E_CLAVE")};
    return columnes;
}

QString text(const QVariantMap& parFila, const char* parAlias, int parLongitud)
{
    // Trimming comes before the cut, so leading blanks don't use up the field's width. A missing
    // alias gives an empty string.
    return parFila.value(QLatin1String(parAlias)).toString().trimmed().left(parLongitud);
}

// The parameters of one company from its settings row; values are cut to their fields.
QVariantMap parametres(const QVariantMap& parFila, int parNumero)
{
    QVariantMap p;
    p.insert(QStringLiteral("pE_NUMERO"), parNumero);
    // The name fills two columns of different width: one of 35 characters is cut to 30 in E_NOMBRE
    // and stays whole in E_NOM_FIS. Address and town are likewise written twice, to the general
    // and the _FIS columns.
    p.insert(QStringLiteral("pE_NOMBRE"), text(parFila, "NOMBRE", 30));
    p.insert(QStringLiteral("pE_NOM_FIS"), text(parFila, "NOMBRE", 40));
    p.insert(QStringLiteral("pE_DOMICIL"), text(parFila, "DOMICILIO", 40));
    p.insert(QStringLiteral("pE_DOM_FIS"), text(parFila, "DOMICILIO", 40));
    p.insert(QStringLiteral("pE_LOCALID"), text(parFila, "LOCALIDAD", 40));
    p.insert(QStringLiteral("pE_LOC_FIS"), text(parFila, "LOCALIDAD", 40));
    p.insert(QStringLiteral("pE_TELEFONO"), text(parFila, "TELEFONO", 22));
    p.insert(QStringLiteral("pE_TELEFAX"), text(parFila, "TELEFAX", 14));
    p.insert(QStringLiteral("pE_E_MAIL"), text(parFila, "E_MAIL", 60));
    p.insert(QStringLiteral("pE_NIF"), text(parFila, "NIF", 14));
    p.insert(QStringLiteral("pE_ADM_FIS"), text(parFila, "ADM_FIS", 5));
    p.insert(QStringLiteral("pE_COMENTAR"), text(parFila, "COMENTARIO", 35));
    p.insert(QStringLiteral("pE_REPNOMBR"), text(parFila, "REPRESENTANTE", 30));
    p.insert(QStringLiteral("pE_NIF_REP"), text(parFila, "NIF_REPRESENTANTE", 9));
    p.insert(QStringLiteral("pE_NOTARIA"), text(parFila, "NOTARIA", 12));
    const QVariant data = parFila.value(QStringLiteral("FECHA_PODERES"));
    // A missing or unreadable date becomes a null that still has the date type, so no invalid date
    // is bound.
    p.insert(QStringLiteral("pE_FPODERES"), data.isNull() || !data.toDate().isValid() ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(data.toDate()));
    p.insert(QStringLiteral("pE_IBAN_BCO"), text(parFila, "IBAN", 34));
    p.insert(QStringLiteral("pE_LETRAS"), text(parFila, "LETRAS", 4));
    // A null or non-numeric value becomes 0.
    p.insert(QStringLiteral("pE_CLAVE"), parFila.value(QStringLiteral("CLAVE")).toInt());
    return p;
}

// A statement with named parameters run for a batch of rows: built once, run row after row
// inside the caller's transaction.
class tLotImportacio {
public:
    tLotImportacio(QString parTipus, const QString& parSQL, QVariantMap parFixos = {})
        : fTipus(std::move(parTipus)), fFixos(std::move(parFixos))
    {
        // Matches a colon, "p" and then capitals, digits or underscores: "E_NIF=:pE_NIF" becomes
        // "E_NIF=?" and records "pE_NIF". A lower-case letter would end the name early, so column
        // names must reach the statement in capitals.
        static const QRegularExpression nom(QStringLiteral(":(p[A-Z_0-9]+)"));
        auto it = nom.globalMatch(parSQL);
        while (it.hasNext())
            fNoms << it.next().captured(1);
        fSQL = parSQL;
        fSQL.replace(nom, QStringLiteral("?"));
    }
    void Afegeix(const QVariantMap& parParametres)
    {
        QVariantList valors;
        // Values follow the order of the question marks. The row's own value wins over the fixed
        // one of the same name, and a name found in neither is bound as an invalid variant.
        for (const QString& n : fNoms)
            valors << parParametres.value(n, fFixos.value(n));
        fFiles << valors;
    }
    int Files() const { return int(fFiles.size()); }
    void Executa(DbConnection& parConnexio, const std::function<void(const QString&, int)>& parOnExecucio)
    {
        // An empty batch returns before the callback, so OnExecucio is not told of batches with 0
        // rows.
        if (fFiles.isEmpty())
            return;
        if (parOnExecucio)
            parOnExecucio(fTipus, Files());
        for (const QVariantList& fila : fFiles)
            parConnexio.ExecSQLPositional(fSQL, fila);
        // Reached only when every row succeeded. The same object then collects the next batch
        // without sending these rows again.
        fFiles.clear();
    }

private:
    QString fTipus;
    QVariantMap fFixos;
    QString fSQL;
    QStringList fNoms;
    QList<QVariantList> fFiles;
};

}  // namespace

// Builds the insert in two parts: the imported columns first, then the table's defaults. A default
// for a column E_X would add "E_X" to the columns and ":pPRED_E_X" to the values, with its text
// kept in Predefinits.
tTXAltaEmpresaImportada DonaSQLAltaEmpresaImportada(const tM72DefTaula& parTXEMP, DbConnection& parConnexio,
                                                    tM72DadesDeThread* parContext)
{
    tTXAltaEmpresaImportada alta;
    QStringList columnes = columnesImportades();
    QStringList valors;
    for (const QString& c : columnes)
        valors << QStringLiteral(":p") + c;
    const tM72Opcions defectes = CalculaValorsPerDefecteiPredefinits(parTXEMP, QStringLiteral("0"), parConnexio, false, parContext);
    for (const tM72Opcio& opcio : defectes.fOpcions) {
        const QString camp = opcio.Clau.trimmed().toUpper();
        // Skips keys starting with "-", null defaults and names that TXEMP does not define. The
        // contains test also sees columns added by earlier turns, so no column is listed twice,
        // which SQL would refuse, and the first default for a column wins.
        if (camp.startsWith(u'-') || opcio.Valor.isNull() || columnes.contains(camp) || !parTXEMP.DefCamps
            || parTXEMP.DefCamps->IndexOf(camp) < 0)
            continue;
        // The users' values are text of their own: they go as parameters, never into the statement.
        const QString parametre = QStringLiteral("pPRED_") + camp;
        columnes << camp;
        valors << u':' + parametre;
        alta.Predefinits.insert(parametre, opcio.Valor.toString());
    }
    alta.SQL = QStringLiteral("INSERT INTO TXEMP (") + columnes.join(u',') + QStringLiteral(") VALUES (")
               + valors.join(u',') + u')';
    return alta;
}

tM72ResultatProces tTXImportacioEmpreses::Executa()
{
    MissatgeError.clear();
    tM72DadesDeThread* context = Context ? Context : ThreadPrincipal();
    if (!context)
        return rp_Cancelat;
    DbConnection& connexio = context->GetConnexioEmpresa();
    // Character 1 separates tax year and company number in an origin. The single-company branch
    // builds the same form as the list, so the loop below splits both alike.
    const QChar codi1(1);
    try {
        // Each return before Commit leaves the transaction uncommitted, including those inside the
        // loop.
        DbTransactionScope transaccio(connexio);
        QStringList origens;
        if (!Empresa.trimmed().isEmpty())
            origens << context->Exercici() + codi1 + Empresa.trimmed();
        else
            origens = context->DonaCopiaLlistaEmpreses(QStringLiteral("LG"), context->Exercici());
        if (!origens.isEmpty()) {
            QStringList existents;
            {
                // Numbers are stored as four digits with leading zeros, 7 as "0007". numeroText
                // uses the same format, and the later lookup compares text.
                auto q = connexio.Open(QStringLiteral("SELECT E_NUMERO FROM TXEMP ORDER BY E_NUMERO"));
                while (q->Next())
                    existents << QStringLiteral("%1").arg(q->Value(0).toInt(), 4, 10, QLatin1Char('0'));
            }
            const int index = context->QuinaTaulaEs(NomTaulaTXEMP);
            if (index < 0)
                return rp_Cancelat;
            // Built once, before the loop, so every new company of the run gets the same defaults.
            const tTXAltaEmpresaImportada alta = DonaSQLAltaEmpresaImportada(context->Taules.at(index), connexio, context);
            tLotImportacio altes(QStringLiteral("A"), alta.SQL, alta.Predefinits);
            tLotImportacio modificacions(QStringLiteral("M"), cSQLModificacioEmpresaImportada);
            for (const QString& origen : origens) {
                const QStringList parts = origen.split(codi1);
                const QString exercici = parts.value(0).trimmed();
                const int numero = parts.value(1).trimmed().toInt();
                // Text that is not a number converts to 0 and is skipped here.
                if (numero <= 0)
                    continue;
                const QString numeroText = QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0'));
                QVariantMap fila;
                bool oberta = false;
                {
                    // The connection lives only in this block, so one accounting database is let
                    // go before the next is opened. The values needed later are copied into fila.
                    DbConnection origenBD;
                    try {
                        context->ObraBDEmpresaDeterminada(QStringLiteral("LG"), exercici, numeroText, origenBD);
                        oberta = origenBD.Connected();
                    } catch (const EM72Error&) {
                        // A database that fails to open only marks this company as not open. An
                        // EM72Error from the query below is not caught here: it reaches the outer
                        // handler and ends the whole import.
                        oberta = false;
                    }
                    if (oberta) {
                        auto q = origenBD.Open(cSQLOrigenImportacioEmpreses);
                        if (q->Next())
                            for (int i = 0; i < q->FieldCount(); ++i)
                                fila.insert(q->FieldName(i).toUpper(), q->Value(i));
                    }
                }
                // When one company was asked for, its missing database cancels the run after the
                // warning. In a run over all of them the company is passed over and the rest go
                // on.
                if (!oberta) {
                    if (!Empresa.trimmed().isEmpty()) {
                        if (AvisSenseBaseDades)
                            AvisSenseBaseDades();
                        return rp_Cancelat;
                    }
                    continue;
                }
                if (!fila.isEmpty()) {
                    // With 0001 and 0003 present and origins 1, 2 and 3, operation 0 inserts only
                    // 2. Operation 1 inserts 2 and updates 1 and 3.
                    const bool existeix = existents.contains(numeroText);
                    if (!existeix)
                        altes.Afegeix(parametres(fila, numero));
                    else if (Operacio == 1)
                        modificacions.Afegeix(parametres(fila, numero));
                }
                if (altes.Files() >= FilesPerLot)
                    altes.Executa(connexio, OnExecucio);
                if (modificacions.Files() >= FilesPerLot)
                    modificacions.Executa(connexio, OnExecucio);
            }
            // Sends what the loop left below the limit: 250 new companies run as 100 and 100
            // inside the loop and 50 here.
            altes.Executa(connexio, OnExecucio);
            modificacions.Executa(connexio, OnExecucio);
        }
        transaccio.Commit();
        return rp_Ok;
    } catch (const EM72Error& error) {
        // Prefers the tax connection's own message. When that is empty, for instance because the
        // error arose in an accounting database, the exception's text is used.
        MissatgeError = connexio.LastError().Message.isEmpty() ? error.Missatge() : connexio.LastError().Message;
    }
    return rp_Cancelat;
}

tM72LisrDefArrayObjecteFormulari TTXTREMF::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 25480;
    titol.Color = 0x00057A05;  // green (5, 122, 5)
    tM72DialegDefObjecteFormulari operacio;
    operacio.Tipus = tM72DialegDefTipusObjecteRadioGroup;
    operacio.Name = QStringLiteral("Operacion");
    operacio.Tag = 25482;
    operacio.MostrarMarc = true;
    // Item 0 is preselected, so existing companies are rewritten only if the user picks the other
    // item.
    operacio.ItemIndexPredefinitRadiooCombo = 0;
    tM72DialegDefObjecteFormulari progres;
    progres.Tipus = tM72DialegDefTipusObjecteValorConstant;
    progres.Name = cOpcioMostrarOEnPro;
    progres.ValorPredefinit = QStringLiteral("S");
    return {titol, operacio, progres};
}

void TTXTREMF::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tTXImportacioEmpreses importacio;
    importacio.Context = parParametres.Thread;
    // Any answer other than 1 becomes 0, the operation that leaves existing companies alone.
    importacio.Operacio = TexteAEnter(parParametres.Opcions.fBuscaValorOpcio(QStringLiteral("Operacion")).toString()) == 1 ? 1 : 0;
    importacio.Empresa = parParametres.Opcions.fBuscaValorOpcio(QStringLiteral("Empresa")).toString();
    parParametres.Resultat = importacio.Executa();
}
