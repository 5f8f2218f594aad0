/*
 * Builds the question forms for searching, purging, listing and naming in the correspondence
 * window, and runs the SQL behind them. Each DefineixPreguntes returns a form whose answers come
 * back as named options, which ExecutaProces or Previ then reads. ExecutaProces works in passes:
 * it leaves a result code and a dialog in parParametres and returns, and a later pass goes on from
 * the options it finds. The purge and the list work on the SPOOLER table, while naming works on
 * TEXTOS, where folders and texts share one row layout.
 */
#include "TextLibraryProcesses.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "RecordSource.h"
#include "Spooler.h"

namespace processosTextos {

constexpr tM72Color cColorTitol = 0xEA7500;
// Number of the dialog title shared by the failed purge and the refusals of the naming process.
constexpr int cTitolAtencio = 100;

tM72DialegDefObjecteFormulari titol(int parTag)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), parTag);
    o.Color = cColorTitol;
    return o;
}

// parEnabled is a formula over the form's other answers, not a fixed state. The spooler list
// passes "Seleccion.itemindex=1", so its boxes can be used only while the second radio item is
// chosen.
tM72DialegDefObjecteFormulari casella(const QString& parNom, int parTag, int parX, const QString& parEnabled)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteCheckBox, parNom, parTag);
    o.CoordenadaX = parX;
    o.CheckBoxValorPredefinitNoChecked = true;
    o.FormulaEnabled = parEnabled;
    return o;
}

tM72DialegDefObjecteFormulari etiquetaJunta()
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteLabel, QString(), 0);
    o.JuntAmbObjecteAnterior = true;
    return o;
}

QString opcio(const tM72Opcions& parOpcions, const char* parClau)
{
    return parOpcions.fBuscaValorOpcio(QString::fromLatin1(parClau)).toString();
}

bool esSupervisor(tM72DadesDeThread& parContext)
{
    // The global object decides when there is one; the thread's own data is asked only without it.
    if (tM72GLOB* glob = GLOB())
        return glob->EsSupervisor();
    return parContext.EsSupervisorReal();
}

// ---- The spooler list's report functions, on the current row of the report's query.

const tLLInforme* informeDe(TXprArguments parArgs, int parParamIndex)
{
    // The cast is unchecked. It relies on afegeixFuncio having registered the function with a
    // tLLInforme as its reference object, so these report functions must not be registered with an
    // object of another type.
    return static_cast<const tLLInforme*>(tLLAvaluador::DonaObjecteReferencia(parArgs, parParamIndex));
}

// Reads a column of the cursor's current row by name. An unknown column, a missing report,
// evaluator or cursor and a blank value all give an empty string, so callers can't tell these
// cases apart.
QString campFila(const tLLInforme* parInforme, const QString& parCamp)
{
    const tLLCursor* cursor = parInforme && parInforme->Avaluador ? parInforme->Avaluador->Cursor() : nullptr;
    if (!cursor)
        return {};
    const std::vector<tLLCampFont>& camps = cursor->Camps();
    // The search ignores case, and the first column that matches wins. The position found is also
    // the index that Valor expects.
    for (int i = 0; i < int(camps.size()); ++i)
        if (camps[size_t(i)].Nom.compare(parCamp, Qt::CaseInsensitive) == 0)
            return cursor->Valor(i).toString().trimmed();
    return {};
}

QString textIdioma(const tLLInforme* parInforme, int parNumero)
{
    tM72GLOB* glob = GLOB();
    if (!glob || parNumero == 0)
        return {};
    // NumeroIdioma counts from 1 and the list from 0: language 2 reads slot 1, while language 0
    // gives -1 and is kept out by the range test below. Without a report, the first language is
    // taken.
    const int idioma = (parInforme ? int(parInforme->NumeroIdioma) : 1) - 1;
    QString text;
    if (idioma >= 0 && idioma < int(glob->IdiomaLlistats.size()) && glob->IdiomaLlistats[size_t(idioma)])
        text = glob->IdiomaLlistats[size_t(idioma)]->LlegeixSenseHint(parNumero);
    // The report languages' libraries hold the reports' own texts; the rest are the program's.
    if (text.isEmpty() && glob->Idioma)
        text = glob->Idioma->LlegeixSenseHint(parNumero);
    return text;
}

// Works in two steps: the row's state letter becomes a text number through TextEstatSpooler, and
// textIdioma turns that number into words in the report's language. Number 0 ends as an empty
// text.
void fnEstado(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    const tLLInforme* informe = informeDe(parArgs, parParamIndex);
    parResultat = textIdioma(informe, TextEstatSpooler(campFila(informe, QStringLiteral("S_ESTADO"))));
}

void fnDiaHora(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    const tLLInforme* informe = informeDe(parArgs, parParamIndex);
    const QString diaHora = campFila(informe, QStringLiteral("S_DIAHORA"));
    // The replacement text is looked up only for an empty stamp, since TexteDiaHoraEnviament uses
    // it in no other case.
    parResultat = TexteDiaHoraEnviament(diaHora, diaHora.isEmpty() ? textIdioma(informe, cTextDiaHoraBuit) : QString());
}

// Adds a text function to one report's evaluator. parInforme travels with the record as the
// reference object, and informeDe gets it back when the function is evaluated, so the report must
// outlive the evaluator's use of it.
void afegeixFuncio(tLLAvaluador& parAvaluador, const char* parNom, TStringFunction parCos, const tLLInforme* parInforme)
{
    TFunctionRecord record;
    // The defaults are filled in first, so that the name, result type and address set below stand.
    tLLAvaluador::FunctionRecordPredefinit(record);
    record.Name = QLatin1String(parNom);
    record.ResultType = rdtString;
    record.SFunctionAddr = parCos;
    parAvaluador.AfegeixFuncio(record, parInforme);
}

}  // namespace processosTextos
using namespace processosTextos;

// ---- Search

tM72LisrDefArrayObjecteFormulari TM72CorrespondenciaCercaTextos::DefineixPreguntes(tM72DadesDeThread*,
                                                                                 const tM72Opcions& parOpcionsConstants)
{
    tM72DialegDefObjecteFormulari on = ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("BuscarEn"), 5431);
    // One result per radio item, in order and split by "$": the first item answers "0" and the
    // second "1".
    on.ValorsResultatRadiooCombo = QStringLiteral("0$1");
    tM72DialegDefObjecteFormulari subcarpetes =
        ObjecteFormulari(tM72DialegDefTipusObjecteCheckBox, QStringLiteral("Subcarpetas"), 5432);
    subcarpetes.ValorsResultatChecked_NoChecked = QStringLiteral("true$false");
    // Checked unless the user unticks it.
    subcarpetes.CheckBoxValorPredefinitNoChecked = true;
    return {titol(5430), on, subcarpetes, ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("Valor"), 5433)};
}

// ---- Purge

QDate DataLimitEsborrar(const QVariant& parValor)
{
    // A value that is a date already skips the text parsing; a date with time loses its time.
    if (parValor.typeId() == QMetaType::QDate || parValor.typeId() == QMetaType::QDateTime)
        return parValor.toDate();
    const QString text = parValor.toString().trimmed();
    // An empty answer gives an invalid date, which SQLEsborraEnviaments takes as no limit.
    if (text.isEmpty())
        return {};
    // The four-digit form is tried first, because "05/03/24" doesn't fit it and falls through to
    // the short form. There Qt reads 24 as 1924, and the hundred years added make it 2024.
    QDate data = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid()) {
        data = QDate::fromString(text, QStringLiteral("dd/MM/yy"));
        // Two-digit years belong to this century.
        if (data.isValid() && data.year() < 2000)
            data = data.addYears(100);
    }
    return data;
}

// For a limit of 10 March 2024 the condition is S_DIAHORA<'20240310'. The stamp '20240309235959'
// sorts before it and is deleted; '20240310090000' begins with the same eight digits but is
// longer, so it sorts after and stays.
QString SQLEsborraEnviaments(const QDate& parDataLimit)
{
    const QString sql = QStringLiteral("DELETE FROM SPOOLER WHERE ((S_ESTADO='S') OR (S_ESTADO='Z')) AND ");
    // The stamp "yyyyMMddhhmmss" against eight digits keeps the limit day itself.
    if (parDataLimit.isValid())
        return sql + QStringLiteral("S_DIAHORA<'") + parDataLimit.toString(QStringLiteral("yyyyMMdd")) + u'\'';
    // The fixed part of the statement ends in AND, so a condition must follow even when there is
    // no limit. The state filter still applies: only 'S' and 'Z' rows go.
    return sql + QStringLiteral("(1=1)");
}

tM72LisrDefArrayObjecteFormulari tM72CorrespondenciaEsborrar::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                                              const tM72Opcions& parOpcionsConstants)
{
    tM72DialegDefObjecteFormulari marc = ObjecteFormulari(tM72DialegDefTipusObjecteMarc, QString(), 0);
    marc.LiniesDinsMarc = 1;
    tM72DialegDefObjecteFormulari data = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("Fecha_Limite"), 4876);
    data.TipusEdit = tData;
    // The user's working date comes before the system's, so the proposed limit follows the date
    // the session works with.
    QDate avui = parThread && parThread->DataUsuari().isValid() ? parThread->DataUsuari().date() : QDate::currentDate();
    // Proposes a limit 60 days back: on 1 March 2024 the field opens with 1 January 2024.
    data.ValorPredefinit = DataATexteDDMMAA(avui.addDays(-60));
    tM72DialegDefObjecteFormulari constant =
        ObjecteFormulari(tM72DialegDefTipusObjecteValorConstant, cOpcioMostrarOEnPro, 0);
    constant.ValorPredefinit = QStringLiteral("N");
    return {titol(4875), marc, data, constant};
}

// Runs in up to three passes: the first asks for confirmation, the second switches on the
// in-progress option, and the last one deletes. Nothing touches the database before the last pass.
void tM72CorrespondenciaEsborrar::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tM72TrarDef::ExecutaProces(parParametres);
    tM72Opcions& o = parParametres.Opcions;
    const QVariant limit = o.fBuscaValorOpcio(QStringLiteral("Fecha_Limite"));
    const QDate data = DataLimitEsborrar(limit);
    const bool ambLimit = !limit.toString().trimmed().isEmpty() || data.isValid();
    // Until the options carry the answer "mrok", each pass ends here with the question. The
    // wording differs: with a limit the date is put into text 4877, without one text 4878 is
    // shown.
    if (opcio(o, "{ResultadoDialogoConfirmacion}").trimmed() != QLatin1String("mrok")) {
        parParametres.Resultat = rp_ContinuaPreguntes;
        parParametres.DialegTitol = 900;
        parParametres.DialegBotons = mbOK | mbCancel;
        if (ambLimit) {
            QString text = GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixSenseHint(4877) : QString();
            parParametres.DialegDescripcio = text.replace(QLatin1String("%s"), DataATexteDDMMAA(data));
        } else {
            parParametres.DialegDescripcio = 4878;
        }
        return;
    }
    // Taken once, because the option is "S" on the next pass. Options without this entry skip the
    // step and go straight to the deletion.
    if (o.ExisteixOpcio(cOpcioMostrarOEnPro) && opcio(o, "{MostrarOperacionEnProceso}") != QLatin1String("S")) {
        o.fPosaValorOpcio(cOpcioMostrarOEnPro, QStringLiteral("S"));
        parParametres.Resultat = rp_Continua;
        return;
    }
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        return;
    context->ObraBDCorrespondencia();
    DbConnection& connexio = context->ConnexioCorrespondencia();
    // Clears the error of an earlier statement, so that the message read after a failure belongs
    // to this purge.
    connexio.ClearLastError();
    if (ExecutaScriptSQL({SQLEsborraEnviaments(ambLimit ? data : QDate())}, &connexio))
        return;
    // The purge did not happen: the user reads why instead of a purge reported as done.
    parParametres.Resultat = rp_Cancelat;
    parParametres.DialegTitol = cTitolAtencio;
    parParametres.DialegDescripcio = connexio.LastError().IsSet()
                                         ? connexio.LastError().Message
                                         : QStringLiteral("No se han podido borrar los envíos.");
    parParametres.DialegBotons = mbOK;
}

// ---- Spooler list

QString SeleccioLlistaEnviaments(const tM72Opcions& parOpcions)
{
    // "0" is the first radio item and selects the whole spooler; the state boxes are then ignored,
    // whatever they hold.
    if (opcio(parOpcions, "Seleccion") == QLatin1String("0"))
        return QStringLiteral("(1=1)");
    static const std::pair<const char*, char> estats[] = {{"Enviando", '@'},  {"NoContesta", 'N'}, {"Enviado", 'S'},
                                                          {"Pendiente", 'A'}, {"Error", 'O'},      {"Comunica", 'M'},
                                                          {"Cancelado", 'Z'}};
    // Starts from a condition that is false for all rows, so each ticked state can be added with
    // OR. With "Enviado" and "Error" ticked the result is (1=2)OR (S_ESTADO='S')OR (S_ESTADO='O');
    // with nothing ticked the list is empty.
    QString seleccio = QStringLiteral("(1=2)");
    for (const auto& [nom, estat] : estats) {
        const QVariant valor = parOpcions.fBuscaValorOpcio(QString::fromLatin1(nom));
        // A box may arrive as a boolean or as the text "true" in any case; other values count as
        // unticked.
        const bool marcat = valor.typeId() == QMetaType::Bool ? valor.toBool()
                                                              : valor.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        if (marcat)
            seleccio += QStringLiteral("OR (S_ESTADO='") + QChar::fromLatin1(estat) + QStringLiteral("')");
    }
    return seleccio;
}

QString TexteDiaHoraEnviament(const QString& parS_DIAHORA, const QString& parBuit)
{
    if (parS_DIAHORA.trimmed().isEmpty())
        return parBuit;
    // Cuts the stamp by position: "20240307153000" gives "07/03 15:30". The year and the seconds
    // are dropped.
    return parS_DIAHORA.mid(6, 2) + u'/' + parS_DIAHORA.mid(4, 2) + u' ' + parS_DIAHORA.mid(8, 2) + u':'
           + parS_DIAHORA.mid(10, 2);
}

tM72LisrDefArrayObjecteFormulari tM72CorrespondenciaLlista::DefineixPreguntes(tM72DadesDeThread*,
                                                                             const tM72Opcions& parOpcionsConstants)
{
    tM72DialegDefObjecteFormulari marc = ObjecteFormulari(tM72DialegDefTipusObjecteMarc, QString(), 3910);
    marc.Color = cColorTitol;
    marc.LiniesDinsMarc = 10;
    tM72DialegDefObjecteFormulari seleccio =
        ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Seleccion"), 3901);
    seleccio.NumeroColumnes = 1;
    seleccio.ItemIndexPredefinitRadiooCombo = 0;
    seleccio.ValorsResultatRadiooCombo = QStringLiteral("0$1");
    // Index 1 is the second radio item, the one that answers "1"; the index and the result text
    // are separate things.
    const QString perEstat = QStringLiteral("Seleccion.itemindex=1");
    tM72DialegDefObjecteFormulari nom = ObjecteFormulari(tM72DialegDefTipusObjecteCalculNomLlistat, QString(), 0);
    nom.CalculNomInforme = QStringLiteral("M72CorrLlist");
    return {titol(3900),
            marc,
            seleccio,
            casella(QStringLiteral("Enviando"), 3902, 160, perEstat),
            casella(QStringLiteral("NoContesta"), 3903, 270, perEstat),
            casella(QStringLiteral("Enviado"), 3904, 380, perEstat),
            etiquetaJunta(),
            casella(QStringLiteral("Pendiente"), 3905, 160, perEstat),
            casella(QStringLiteral("Error"), 3906, 270, perEstat),
            etiquetaJunta(),
            casella(QStringLiteral("Comunica"), 3907, 160, perEstat),
            casella(QStringLiteral("Cancelado"), 3908, 270, perEstat),
            nom};
}

// Called with different parts of the run: the document gets its connection, and the report gets
// its filter and functions. Other parts pass through with true, and a refusal by the base class
// ends the call before anything is set.
bool tM72CorrespondenciaLlista::Previ(QObject* parPart) const
{
    if (!tM72LISRDef::Previ(parPart))
        return false;
    if (auto* document = dynamic_cast<tLLDocument*>(parPart)) {
        if (tM72DadesDeThread* context = document->ThreadM72Ptr) {
            // The database is opened before its connection is handed to the document, which keeps
            // a plain pointer to it; the connection belongs to the thread's data.
            context->ObraBDCorrespondencia();
            document->ConnexioSQL = &context->ConnexioCorrespondencia();
        }
        document->Opcions.fPosaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), QStringLiteral("S"));
        return true;
    }
    if (auto* informe = dynamic_cast<tLLInforme*>(parPart)) {
        // The filter is worked out from the report's own options and stored back among them as a
        // ready SQL condition.
        informe->Opcions.fPosaValorOpcio(QStringLiteral("Expresion_Seleccion"), SeleccioLlistaEnviaments(informe->Opcions));
        if (informe->Avaluador) {
            // The names "Estado" and "Dia_Hora" are what the report's expressions call, so
            // renaming them here breaks the report's definition.
            afegeixFuncio(*informe->Avaluador, "Estado", fnEstado, informe);
            afegeixFuncio(*informe->Avaluador, "Dia_Hora", fnDiaHora, informe);
        }
    }
    return true;
}

// ---- Naming of folders and texts

tM72LisrDefArrayObjecteFormulari tM72CorrespondenciaPreguntesNomDocument::DefineixPreguntes(
    tM72DadesDeThread* parThread, const tM72Opcions& parOpcionsConstants)
{
    const bool carpeta = opcio(parOpcionsConstants, "tipo") == QLatin1String("carpetas");
    const bool nou = opcio(parOpcionsConstants, "operacion") == QLatin1String("alta");
    tM72DialegDefObjecteFormulari nom = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("Nombre"), 912);
    nom.TipusEdit = tCaracter;
    // The lengths differ by column: a folder name goes into one of the X_CARPETA columns, a text
    // name into X_NOMBRE.
    nom.Longitud = carpeta ? 15 : 80;
    if (!carpeta) {
        nom.ValorPredefinit = opcio(parOpcionsConstants, "X_NOMBRE");
    } else if (!nou) {
        // A folder's own name is its deepest level that is filled. With X_CARPETA1 "A" and
        // X_CARPETA2 "B" the loop passes 5, 4 and 3 and proposes "B". A new folder gets no
        // proposal.
        for (int i = 5; i >= 1; --i) {
            const QString nivell = opcio(parOpcionsConstants, QStringLiteral("X_CARPETA%1").arg(i).toLatin1().constData());
            if (!nivell.isEmpty()) {
                nom.ValorPredefinit = nivell;
                break;
            }
        }
    }
    tM72DialegDefObjecteFormulari acces = ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Acceso"), 909);
    acces.MostrarMarc = true;
    acces.ValorsResultatRadiooCombo = QStringLiteral("U$R$V");
    const QString accesActual = opcio(parOpcionsConstants, "X_ACCESO");
    // The index follows the order "U$R$V" above: R is 1, V is 2, and new entries or other values
    // fall to 0. Both lines must change together.
    acces.ItemIndexPredefinitRadiooCombo = nou ? 0 : accesActual == QLatin1String("R") ? 1 : accesActual == QLatin1String("V") ? 2 : 0;
    tM72DialegDefObjecteFormulari data = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("Fecha"), 910);
    data.TipusEdit = tData;
    if (nou) {
        tM72DadesDeThread* context = ThreadPrincipal() ? ThreadPrincipal() : parThread;
        data.ValorPredefinit = context ? context->DataUsuari().date() : QDate::currentDate();
    } else {
        data.ValorPredefinit = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("X_FECHA"));
    }
    // A condition that is never true hides the date, since the folder statements in ExecutaProces
    // don't write X_FECHA.
    if (carpeta)
        data.FormulaVisible = QStringLiteral("(1=2)");
    return {titol(carpeta ? (nou ? 914 : 911) : (nou ? 915 : 913)), nom, acces, data};
}

// Chooses one of six statements from "tipo" and "operacion", after checking the name and, for an
// existing folder, the rights on the rows below it. A text is one row, but a folder is its own row
// plus all rows whose path starts with it.
void tM72CorrespondenciaPreguntesNomDocument::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tM72TrarDef::ExecutaProces(parParametres);
    tM72Opcions& o = parParametres.Opcions;
    const bool carpeta = opcio(o, "tipo") == QLatin1String("carpetas");
    const bool nou = opcio(o, "operacion") == QLatin1String("alta");
    const bool esborra = opcio(o, "operacion") == QLatin1String("baja");
    const QString nom = opcio(o, "nombre").trimmed();
    // Keeps the questions open with the focus on the name, so the user can correct it and try
    // again. Deletions have no name to correct and end with rp_Cancelat instead.
    auto refusa = [&parParametres](const QVariant& parDescripcio) {
        parParametres.Resultat = rp_ContinuaPreguntes;
        parParametres.ControlAEnfocar = QStringLiteral("nombre");
        parParametres.DialegTitol = cTitolAtencio;
        parParametres.DialegDescripcio = parDescripcio;
        parParametres.DialegBotons = mbOK;
    };
    if (!esborra && nom.isEmpty()) {
        refusa(cTextNomBuitTextos);
        return;
    }
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        return;
    const QString acces = opcio(o, "acceso");
    // Creating an entry or changing its access makes the current user its owner. A mere rename
    // keeps the owner that came in X_USUARIO. This must precede the USUARIO parameter below, which
    // reads the option.
    if (nou || acces != opcio(o, "X_ACCESO"))
        o.fPosaValorOpcio(QStringLiteral("X_USUARIO"), context->LUsuari());

    tM72CarpetaTextos nivells;
    for (int i = 0; i < 5; ++i)
        nivells[size_t(i)] = opcio(o, QStringLiteral("X_CARPETA%1").arg(i + 1).toLatin1().constData()).trimmed();
    const int profunditat = ProfunditatCarpeta(nivells);

    // Values go bound: the user's name, access and owner never change what the statement does.
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("NOMBRE"), nom);
    params.fPosaValorOpcio(QStringLiteral("ACCESO"), acces);
    params.fPosaValorOpcio(QStringLiteral("USUARIO"), opcio(o, "X_USUARIO"));
    params.fPosaValorOpcio(QStringLiteral("NOMACTUAL"), opcio(o, "X_NOMBRE"));
    params.fPosaValorOpcio(QStringLiteral("FECHA"), DataLimitEsborrar(o.fBuscaValorOpcio(QStringLiteral("fecha"))));
    QStringList condicio;
    for (int i = 0; i < 5; ++i) {
        // A text must match all five levels, empty ones included, or a text of the same name in a
        // subfolder would match too. A folder matches on its filled levels only: for A/B the
        // condition is X_CARPETA1=:C1 AND X_CARPETA2=:C2, which also takes in A/B/C.
        if (!carpeta || !nivells[size_t(i)].isEmpty())
            condicio << QStringLiteral("X_CARPETA%1=:C%1").arg(i + 1);
        params.fPosaValorOpcio(QStringLiteral("C%1").arg(i + 1), nivells[size_t(i)]);
    }
    const QString on = condicio.join(QStringLiteral(" AND "));

    QString sql;
    if (!carpeta) {
        if (nou)
            sql = QStringLiteral("INSERT INTO TEXTOS (X_CARPETA1,X_CARPETA2,X_CARPETA3,X_CARPETA4,X_CARPETA5,X_NOMBRE,"
                                 "X_ACCESO,X_USUARIO,X_FECHA) VALUES (:C1,:C2,:C3,:C4,:C5,:NOMBRE,:ACCESO,:USUARIO,:FECHA)");
        else if (esborra)
            sql = QStringLiteral("DELETE FROM TEXTOS WHERE ") + on + QStringLiteral(" AND X_NOMBRE=:NOMACTUAL");
        else
            sql = QStringLiteral("UPDATE TEXTOS SET X_NOMBRE=:NOMBRE,X_ACCESO=:ACCESO,X_USUARIO=:USUARIO,X_FECHA=:FECHA "
                                 "WHERE ")
                  + on + QStringLiteral(" AND X_NOMBRE=:NOMACTUAL");
    } else if (nou) {
        // There are five level columns, so a folder at level 5 can't hold another.
        if (profunditat >= 5) {
            refusa(cTextDuplicatTextos);
            return;
        }
        // The new name goes into the first free level: under A/B the depth is 2, so C3 receives
        // it. The row gets an empty X_NOMBRE, which is what marks it as a folder.
        params.fPosaValorOpcio(QStringLiteral("C%1").arg(profunditat + 1), nom);
        sql = QStringLiteral("INSERT INTO TEXTOS (X_CARPETA1,X_CARPETA2,X_CARPETA3,X_CARPETA4,X_CARPETA5,X_NOMBRE,"
                             "X_ACCESO,X_USUARIO) VALUES (:C1,:C2,:C3,:C4,:C5,'',:ACCESO,:USUARIO)");
    } else {
        // The root is no folder of its own: nothing to change or delete.
        if (profunditat == 0)
            return;
        // Every row below is rewritten: none may be a row this user may not change.
        if (!esSupervisor(*context)) {
            // The count uses a copy, so the extra parameter JO stays out of the statement that
            // follows.
            tM72Opcions compte = params;
            compte.fPosaValorOpcio(QStringLiteral("JO"), context->LUsuari());
            // Counts the rows that block a user who is no supervisor: 'V' rows whoever owns them,
            // and 'R' rows owned by somebody else. One such row is enough to stop the whole
            // change.
            auto q = ConnexioTextos().Open(QStringLiteral("SELECT COUNT(*) FROM TEXTOS WHERE ") + on
                                               + QStringLiteral(" AND (X_ACCESO='V' OR (X_ACCESO='R' AND X_USUARIO<>:JO))"),
                                           compte);
            const qint64 protegides = q->Next() ? q->Value(0).toLongLong() : 0;
            if (protegides > 0) {
                QString text = GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixSenseHint(cTextFilesProtegidesCarpeta)
                                                         : QString();
                // Without a language text the message is reduced to the number alone.
                if (text.isEmpty())
                    text = QStringLiteral("%d");
                const QString descripcio = text.replace(QLatin1String("%d"), QString::number(protegides));
                if (esborra) {
                    parParametres.Resultat = rp_Cancelat;
                    parParametres.DialegTitol = cTitolAtencio;
                    parParametres.DialegDescripcio = descripcio;
                    parParametres.DialegBotons = mbOK;
                } else {
                    refusa(descripcio);
                }
                return;
            }
        }
        // Both statements share the condition built above. Renaming A/B (depth 2) sets X_CARPETA2
        // on each row under A/B, so subfolders and texts move along; each also takes the new
        // access and owner.
        if (esborra)
            sql = QStringLiteral("DELETE FROM TEXTOS WHERE ") + on;
        else
            sql = QStringLiteral("UPDATE TEXTOS SET X_CARPETA%1=:NOMBRE,X_ACCESO=:ACCESO,X_USUARIO=:USUARIO WHERE ")
                      .arg(profunditat)
                  + on;
    }
    // A failed insert or update is shown as a duplicate name and leaves the form open; a failed
    // deletion just cancels.
    if (ExecutaSQLAmbOpcions({sql}, params, &ConnexioTextos()))
        return;
    if (esborra) {
        parParametres.Resultat = rp_Cancelat;
        return;
    }
    refusa(cTextDuplicatTextos);
}
