/*
 * Builds the company list report: it defines the questions asked beforehand and fills a temporary
 * table with the rows to print. The companies come from the data context as separator-joined
 * texts, not from a query, so Previ copies them into TEMPORAL and then points the report's SQL at
 * that connection. FilesLlistaEmpreses does the selection in between, filtering by year and asking
 * for company details in rounds until nothing is left or nothing more is named. The year and order
 * answers travel from the questions to Previ through the report's options, under the names held in
 * the shared constants.
 */
#include "M72.Llistes.Empreses.h"

#include "CompanyListEntries.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

namespace {

const QString cTemporal = QStringLiteral("TEMPORAL");
const QString cOrdre = QStringLiteral("Expresion_Orden");
const QString cExercici = QStringLiteral("Ejercicio");
// Serves both as the values the order question can return and as the list Previ checks the answer
// against. Each entry is an SQL expression over a TEMPORAL column, so it must stay in step with
// DefinicioTemporal.
const QStringList cOrdres{QStringLiteral("NUMERO"), QStringLiteral("UPPER(NOMBRE)"), QStringLiteral("EJERCICIO")};

// The column names are repeated in the INSERT of Previ and in cOrdres; renaming one here means
// changing it there too.
tM72DefTaula DefinicioTemporal()
{
    tM72DefTaula def;
    def.Nom = cTemporal;
    def.TipusBaseDades = tM72BD_Temporal;
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    def.DefCamps->Add(QStringLiteral("NUMERO"), tCaracter, tcNormal, 4, 0, d_No);
    def.DefCamps->Add(QStringLiteral("NOMBRE"), tCaracter, tcNormal, 40, 0, d_No);
    def.DefCamps->Add(QStringLiteral("EJERCICIO"), tCaracter, tcNormal, 4, 0, d_No);
    return def;
}

tM72DialegDefObjecteFormulari constant(const QString& parNom, const QVariant& parValor)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteValorConstant, parNom, 0);
    o.ValorPredefinit = parValor;
    return o;
}

// Fields count from 0: year, number, name and, in the detailed entries, state. A field beyond the
// end gives an empty string.
QString camp(const QString& parEntrada, int parCamp)
{
    return parEntrada.section(cCodi1, parCamp, parCamp);
}

}  // namespace

std::unique_ptr<tM72LISRDef> tM72LlistaEmpresesF::CreaObjecte() const
{
    return std::make_unique<tM72LlistaEmpresesF>();
}

tM72LisrDefArrayObjecteFormulari tM72LlistaEmpresesF::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    return DefineixPreguntes(parThread, tM72Opcions());
}

tM72LisrDefArrayObjecteFormulari tM72LlistaEmpresesF::DefineixPreguntes(tM72DadesDeThread*,
                                                                        const tM72Opcions& parOpcionsConstants)
{
    tM72DialegDefObjecteFormulari nom = ObjecteFormulari(tM72DialegDefTipusObjecteCalculNomLlistat, QString(), 0);
    nom.CalculNomInforme = QStringLiteral("M72EMPL01");
    tM72DialegDefObjecteFormulari titol = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), 1151);
    titol.Color = 0xEA7500;
    tM72DialegDefObjecteFormulari exercici = ObjecteFormulari(tM72DialegDefTipusObjectePreg, cExercici, 1152);
    exercici.TipusPreg = tM72PregAny;
    exercici.TipusInicialitzacioPreg = tM72iValorActual;
    // The calling window can pass a year to propose; the overload without options passes none.
    exercici.ValorPredefinit = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("EJERCICIO_SELECCIONADO"));
    exercici.AdmetBuit = true;
    tM72DialegDefObjecteFormulari marc = ObjecteFormulari(tM72DialegDefTipusObjecteMarc, QString(), 1153);
    marc.LiniesDinsMarc = 1;
    tM72DialegDefObjecteFormulari ordre = ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, cOrdre, 1154);
    // Joined, this reads NUMERO$UPPER(NOMBRE)$EJERCICIO, one result for each choice in the order
    // of cOrdres.
    ordre.ValorsResultatRadiooCombo = cOrdres.join(u'$');
    return {nom,
            constant(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), QStringLiteral("S")),
            constant(QStringLiteral("Programa"), GLOB() ? GLOB()->Programa() : QString()),
            titol,
            exercici,
            marc,
            ordre};
}

QStringList FilesLlistaEmpreses(tM72DadesDeThread& parContext, int parExercici)
{
    return FilesLlistaEmpreses(parContext.DonaLlistaEmpreses(QString(), QString()), parExercici,
                               [&parContext](const QStringList& parPendents) {
                                   // DonaInfoEmpreses works on the list it is given, so it gets a
                                   // copy and the pending list stays intact for the matching.
                                   QStringList info = parPendents;
                                   parContext.DonaInfoEmpreses(info, QString());
                                   return info;
                               });
}

// A year of 0 means no filter. With 2023 and the entries 2022/1, 2023/1 and 2023/2, the first is
// dropped before asking; if the reply names only 2023/1, the next round asks for 2023/2 alone.
// Companies that are never named are left out of the result.
QStringList FilesLlistaEmpreses(QStringList parLlista, int parExercici, const tM72InfoEmpreses& parInfo)
{
    QStringList& pendents = parLlista;
    if (parExercici != 0)
        pendents.erase(std::remove_if(pendents.begin(), pendents.end(),
                                      [&](const QString& e) { return TexteAEnter(camp(e, 0)) != parExercici; }),
                       pendents.end());
    QStringList files;
    while (!pendents.isEmpty()) {
        // The server may name only some of them at a time; what it named leaves the list.
        bool algun = false;
        for (const QString& entrada : parInfo(pendents)) {
            const int exercici = TexteAEnter(camp(entrada, 0));
            const int numero = TexteAEnter(camp(entrada, 1));
            // Year and number are compared as integers, so differences in zero padding between the
            // two lists do not prevent a match.
            const auto trobada = std::find_if(pendents.begin(), pendents.end(), [&](const QString& e) {
                return TexteAEnter(camp(e, 0)) == exercici && TexteAEnter(camp(e, 1)) == numero;
            });
            // An entry that matches nothing pending, such as one repeated in the reply, is skipped
            // and does not count as progress.
            if (trobada == pendents.end())
                continue;
            // Removal comes before the state check, so an unfinished company also leaves the list
            // and is not asked for again.
            pendents.erase(trobada);
            algun = true;
            // A database whose creation did not finish is no company: it is not listed.
            if (camp(entrada, 3) == cEstatEmpresaNoAcabada)
                continue;
            if (parExercici == 0 || parExercici == exercici)
                files << QStringList{camp(entrada, 0), camp(entrada, 1), camp(entrada, 2)}.join(cCodi1);
        }
        if (!algun)
            break;  // nothing (more) named: asking again would answer the same
    }
    return files;
}

bool tM72LlistaEmpresesF::Previ(QObject* parPart) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    tM72DadesDeThread* context = informe->ContextDades();
    // A report without its own context borrows the main thread's; with neither, Previ returns true
    // before creating the table.
    if (!context && GLOB())
        context = GLOB()->ThreadPrincipal.get();
    if (!context)
        return true;
    context->ObraBDComu();
    CreaTaulaTemporal(informe->ConnexioTemporal(), DefinicioTemporal(), false);
    DbConnection& connexio = *informe->ConnexioTemporal();
    const QVariant resposta = informe->Opcions.fBuscaValorOpcio(cExercici);
    // A missing answer becomes 0, which lists the companies of all years.
    const int exercici = resposta.isNull() ? 0 : TexteAEnter(resposta.toString().trimmed());
    // The name is cut to 40 characters, the width of NOMBRE in DefinicioTemporal.
    for (const QString& fila : FilesLlistaEmpreses(*context, exercici))
        connexio.ExecSQL(QStringLiteral("INSERT INTO TEMPORAL (NUMERO,NOMBRE,EJERCICIO) VALUES "
                                        "(:N,:NOM,:E)"),
                         DbParams({{QStringLiteral("N"), camp(fila, 1)},
                                   {QStringLiteral("NOM"), camp(fila, 2).left(40)},
                                   {QStringLiteral("E"), camp(fila, 0)}}));
    // The order reaches the statement as it is: only one of the question's own values.
    if (!cOrdres.contains(informe->Opcions.fBuscaValorOpcio(cOrdre).toString()))
        informe->Opcions.fPosaValorOpcio(cOrdre, cOrdres.first());
    // From here the report's SQL runs on the connection that holds TEMPORAL, already filled.
    informe->ConnexioSQL = &connexio;
    return true;
}
