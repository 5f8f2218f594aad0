/*
 * Carries the users' levels from the window to a report through the run's options.
 * OpcionsLlistaDretsAcces packs each row into one option with its level in Spanish; when the
 * report runs, Previ unpacks the rows into a scratch table, puts the level into the report's
 * language and points the part at that table's connection. Spanish is the common form between the
 * two steps, so the screen's language and the report's can differ. Both sides rely on the same
 * separator and on option numbers that start at 1.
 */
#include "M72.LlistaDretsAccesUsuari.h"

#include "Llistats.Motor.Informe.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.Programa.h"
#include "M72.Controls.Idioma.h"
#include "M72.DretsAccesUsuari_B.h"
#include "M72.GLOB.h"

namespace {

// The INSERT in Previ spells the table name out, so the two must change together.
const QString cTemporal = QStringLiteral("TEMPORAL");
const QString cOrdre = QStringLiteral("Expresion_Orden");
// These serve both as the answers offered by the order question and as the only values Previ lets
// through; the first is the fallback.
const QStringList cOrdres{QStringLiteral("USUARIO"), QStringLiteral("UPPER(NOMBRE)"), QStringLiteral("UPPER(NIVEL)")};
// The position ties each name to its text number: index 2 here is text 1212. Reordering the list
// would give users the wrong level in print.
const QStringList cNivellsCastella{QStringLiteral("Predeterminado"), QStringLiteral("Supervisor"),
                                   QString::fromUtf8("Sólo Lectura"), QStringLiteral("Sin Acceso")};
// A control character, so blanks, commas or dollar signs within a name do not split the row.
const QChar cSeparador(1);

tM72DefTaula DefinicioTemporal()
{
    tM72DefTaula def;
    def.Nom = cTemporal;
    def.TipusBaseDades = tM72BD_Temporal;
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    def.DefCamps->Add(QStringLiteral("USUARIO"), tCaracter, tcNormal, 10, 0, d_No);
    def.DefCamps->Add(QStringLiteral("NOMBRE"), tCaracter, tcNormal, 40, 0, d_No);
    def.DefCamps->Add(QStringLiteral("NIVEL"), tCaracter, tcNormal, 40, 0, d_No);
    return def;
}

// Texts 1210 to 1213 in the report's language: the program's own library when it is the
// screen's, else that language's.
QStringList NivellsEnIdioma(int parIdioma)
{
    QStringList noms;
    tM72Idioma* actual = GLOB() ? GLOB()->Idioma.get() : nullptr;
    // Owns the second library until the function returns; idioma only points to it or to the
    // program's own.
    std::unique_ptr<tM72Idioma> altre;
    tM72Idioma* idioma = actual;
    if (!actual || actual->NumIdioma != parIdioma) {
        altre = std::make_unique<tM72Idioma>();
        altre->ObraLlibreria(programa::Programa2B(), false, parIdioma, QString());
        idioma = altre.get();
    }
    for (int text = 1210; text <= 1213; ++text) {
        const QString nom = idioma->LlegeixSenseHint(text);
        // A text missing from the library falls back to Spanish: 1213 takes index 3, "Sin Acceso".
        noms << (nom.isEmpty() ? cNivellsCastella.at(text - 1210) : nom);
    }
    return noms;
}

}  // namespace

std::unique_ptr<tM72LISRDef> tM72LlistaDretsAcces_UsuariF::CreaObjecte() const
{
    return std::make_unique<tM72LlistaDretsAcces_UsuariF>();
}

tM72LisrDefArrayObjecteFormulari tM72LlistaDretsAcces_UsuariF::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 1191;
    titol.Color = 0xEA7500;
    tM72DialegDefObjecteFormulari marc;
    marc.Tipus = tM72DialegDefTipusObjecteMarc;
    marc.Tag = 1192;
    tM72DialegDefObjecteFormulari ordre;
    ordre.Tipus = tM72DialegDefTipusObjecteRadioGroup;
    ordre.Name = cOrdre;
    ordre.Tag = 1193;
    // One value per choice, in the order of the buttons: USUARIO$UPPER(NOMBRE)$UPPER(NIVEL).
    ordre.ValorsResultatRadiooCombo = cOrdres.join(QLatin1Char('$'));
    return {titol, marc, ordre};
}

bool tM72LlistaDretsAcces_UsuariF::Previ(QObject* parPart) const
{
    // Parts of another kind have no scratch table to fill and go ahead unchanged.
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    CreaTaulaTemporal(informe->ConnexioTemporal(), DefinicioTemporal(), false);
    DbConnection& connexio = *informe->ConnexioTemporal();
    // Only languages 1 and 2 are used for the names: 2 stays 2 and any other number, 3 for
    // instance, becomes 1.
    const QStringList nivells = NivellsEnIdioma(informe->NumeroIdioma == 2 ? 2 : 1);
    // A count that is not a number converts to 0, which leaves the table empty.
    const int usuaris = informe->Opcions.fBuscaValorOpcio(QStringLiteral("NUMERO_USUARIOS")).toInt();
    for (int i = 1; i <= usuaris; ++i) {
        const QStringList camps =
            informe->Opcions.fBuscaValorOpcio(QStringLiteral("USUARIO ") + QString::number(i)).toString().split(cSeparador);
        // value() gives an empty text when the row has fewer fields, where at() would fail.
        QString nivell = camps.value(2);
        // Only the four built-in names are translated; a level with any other name is printed as
        // it came.
        if (const qsizetype n = cNivellsCastella.indexOf(nivell); n >= 0)
            nivell = nivells.at(n);
        // The values are bound as parameters, so an apostrophe in a name cannot break the
        // statement.
        connexio.ExecSQL(QStringLiteral("INSERT INTO TEMPORAL (USUARIO,NOMBRE,NIVEL) VALUES (:U,:N,:L)"),
                         DbParams({{QStringLiteral("U"), camps.value(0)},
                                   {QStringLiteral("N"), camps.value(1)},
                                   {QStringLiteral("L"), nivell}}));
    }
    // The order reaches the statement as it is: only one of the question's own values.
    if (!cOrdres.contains(informe->Opcions.fBuscaValorOpcio(cOrdre).toString()))
        informe->Opcions.fPosaValorOpcio(cOrdre, cOrdres.first());
    informe->ConnexioSQL = &connexio;
    return true;
}

tM72Opcions OpcionsLlistaDretsAcces(const QStringList& parFiles)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("M72ACCUS01"));
    opcions.fPosaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), QStringLiteral("S"));
    opcions.fPosaValorOpcio(QStringLiteral("NUMERO_USUARIOS"), int(parFiles.size()));
    for (qsizetype i = 0; i < parFiles.size(); ++i) {
        QStringList camps = parFiles.at(i).split(cSeparador);
        // A row without a third field has no level to convert and is passed on as it is.
        if (camps.size() > 2)
            camps[2] = tM72DretsAccesUsuarimf_B::DonaNomAccesEnCastella(camps[2]);
        // The first row, index 0, becomes "USUARIO 1", the number at which the loop in Previ
        // starts.
        opcions.fPosaValorOpcio(QStringLiteral("USUARIO ") + QString::number(i + 1), camps.join(cSeparador));
    }
    return opcions;
}
