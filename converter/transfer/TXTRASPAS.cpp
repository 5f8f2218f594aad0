/*
 * Drives the transfer of one old tax company into its new database. OmpleHooksTraspasTX registers
 * the two entry points, and TraspassaDadesTX then runs the stages in order: version check with the
 * settings copy, initial data, access groups, column layouts, the table steps, images, extra
 * fields and finally the version stamp. The settings row that the check copies into the new TXINI
 * is read again at the end to choose the stamp, and the company list filled by the companies step
 * feeds several of the later model steps. A cancelled window ends the run by a plain return
 * between stages, while a refused version or an unreadable bank file ends it with an EM72Error.
 */
#include "TXTRASPAS.h"

#include "CompanyOpening.h"
#include "ConverterHooks.h"
#include "DbConnection.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "OldUtilities.h"
#include "TRCampsExtra.h"
#include "TRCopiaTaula.h"
#include "TRAccessos.h"
#include "TRConfiguracioColumnes.h"
#include "TRDadesComunes.h"
#include "TRMembrets.h"
#include "TRImatges.h"
#include "TRMAIN.h"
#include "TXTRASPAS.Taules.h"
#include "TRTRAR.Regles.h"
#include "TransferHooks.h"
#include "TRXMLConfiguracio.h"
#include "DataServer.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

namespace {

// Text number of the prefix that DonaTextTraspas puts before a stage's own text; the constants
// below are looked up through M61GLOB in the same way.
constexpr int kTextTraspassant = 19039;
constexpr int kTextDadesInicials = 19200;
constexpr int kTextVersioAnterior = 19050;
constexpr int kTextVersioPosterior = 19051;
constexpr int kTextVersioIncorrecta = 19056;
constexpr int kTextExerciciPosterior = 19450;
constexpr int kTextCampsExtra = 19054;

// Opens the old settings table of the company on its first record.
void ObreConfiguracioAntiga(TM61Taula& parTaula, const QString& parCarpeta, const QString& parEmpresa)
{
    parTaula.SetSubdir(parCarpeta);
    parTaula.SetTableName(QStringLiteral("TXINI") + m61::NormalitzaCodiEmpresa(parEmpresa));
    parTaula.SetReadOnly(true);
    // The filter leaves just physical record 1, so First lands on it whatever else the table
    // holds. It is set, like the read-only flag, before the table is opened.
    parTaula.SetFilter(QStringLiteral("RECNO()=1"));
    parTaula.SetFiltered(true);
    parTaula.Obre();
    parTaula.First();
}

// Whether the old company keeps record images (I_IMAGENES of its settings).
bool TeImatgesEmpresaAntiga(const QString& parCarpeta, const QString& parEmpresa)
{
    TM61Taula antiga;
    ObreConfiguracioAntiga(antiga, parCarpeta, parEmpresa);
    // The field is looked up first because the old table may lack it; the && then skips
    // FieldByName and the answer is false.
    const bool imatges = antiga.DonaCampMotor(QStringLiteral("I_IMAGENES")) != nullptr
                         && EsSi(antiga.FieldByName(QStringLiteral("I_IMAGENES")).AsString());
    antiga.Close();
    return imatges;
}

}  // namespace

QString DonaTextTraspas(int parText)
{
    // Only the part of the stage text before the first bar is shown: "Empreses|x" gives the
    // prefix, a space and "Empreses".
    return M61GLOB->Texte(kTextTraspassant) + u' ' + M61GLOB->Texte(parText).section(u'|', 0, 0);
}

// Linear search that ignores case and returns the first match, or -1 when the name is absent;
// callers must test the result before indexing.
int BuscaDefinicioTaula(const QString& parNom, const tM72DefTaules& parTaules)
{
    for (qsizetype i = 0; i < parTaules.size(); ++i)
        if (parTaules.at(i).Nom.compare(parNom, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// Serves both as the final stamp and, cut to four characters, as the upper limit in
// VersionsAcceptades. Every year other than 2016 and 2017 falls to the last value, so the year has
// to be vetted elsewhere.
QString VersioDadesTraspassada(int parExercici)
{
    if (parExercici == 2016)
        return QStringLiteral("16.F000");
    if (parExercici == 2017)
        return QStringLiteral("17.B177");
    return QStringLiteral("17.B18B");
}

// Answers false for a year outside 2016 to 2018 and leaves both output strings untouched, so they
// may be used only after a true result.
bool VersionsAcceptades(int parExercici, QString& parDesDe, QString& parFinsA)
{
    if (parExercici == 2016)
        parDesDe = QStringLiteral("16.E");
    else if (parExercici == 2017 || parExercici == 2018)
        parDesDe = QStringLiteral("17.A");
    else
        return false;
    // The limit keeps the first four characters of the stamp: 2017 gives "17.B177" and so "17.B",
    // and 2018 gives "17.B" as well, so those two years share one range.
    parFinsA = VersioDadesTraspassada(parExercici).left(4);
    return true;
}

// Returns 0 for an accepted version, -1 for one before the range, 1 for one after it and 2 when
// the year itself has no range. The year is tested first because without it there are no limits to
// compare with.
int ComparaVersioDadesTX(int parExercici, const QString& parVersio)
{
    QString desDe, finsA;
    if (!VersionsAcceptades(parExercici, desDe, finsA))
        return 2;
    if (EsVersioAnterior(parVersio, desDe))
        return -1;
    if (EsVersioAnterior(finsA, parVersio))
        return 1;
    return 0;
}

void AfegeixCampsExtraTX(const QString& parCarpeta, const QString& parEmpresa, tM72DefTaules& parTaules)
{
    for (const auto& [taula, ultimCamp] : {std::pair{QStringLiteral("TXINI"), QStringLiteral("I_VERDAT")},
                                           std::pair{QStringLiteral("TXEMP"), QStringLiteral("E_CLAVE")}}) {
        // A table missing from the definitions is skipped rather than treated as an error.
        const int posicio = BuscaDefinicioTaula(taula, parTaules);
        if (posicio >= 0)
            AfegeixCampsExtraDefinicio(parCarpeta, parEmpresa, taula, parTaules[posicio], ultimCamp);
    }
    const int empreses = BuscaDefinicioTaula(QStringLiteral("TXEMP"), parTaules);
    if (empreses <= 0 || !parTaules.at(empreses).DefCamps)
        return;
    const tM72DefinicioCamps& camps = *parTaules.at(empreses).DefCamps;
    for (int i = 0; i < camps.Count(); ++i)
        if (camps[i]->NomCamp == QLatin1String("OBSERVAC")) {
            // The collection is const but its items are reached through pointers, so the new name
            // is written into the definition held by parTaules. Only the first field with exactly
            // this name is changed.
            camps[i]->NomCamp = QStringLiteral("OBSERVACIO");
            break;
        }
}

// Does more than check: when the version is accepted it also copies the old settings table into
// the new TXINI. With any other result nothing is copied, and the caller gets the code from
// ComparaVersioDadesTX.
int ComprovaVersioDadesTX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                          DbConnection& parConnexio)
{
    Q_UNUSED(parModul);
    TM61Taula antiga;
    ObreConfiguracioAntiga(antiga, parCarpeta, parEmpresa);
    const int exercici = static_cast<int>(antiga.FieldByName(QStringLiteral("I_EJERCIC")).AsInteger());
    // The text is trimmed so that padding around the stored version takes no part in the
    // comparison.
    const int resultat = ComparaVersioDadesTX(exercici, antiga.FieldByName(QStringLiteral("I_VERDAT")).AsString().trimmed());
    if (resultat == 0)
        TraspassaTaulaM61(antiga, parConnexio, QStringLiteral("TXINI"));
    antiga.Close();
    return resultat;
}

void TraspassaDadesTX(tTRFinestraTraspas& parFinestra, DbConnection& parConnexio, const QString& parModul,
                      const QString& parCarpeta, const QString& parEmpresa)
{
    parFinestra.PosaProcesActiu(DonaTextTraspas(kTextDadesInicials));
    parFinestra.ProcessaMissatges();
    // This must come first, since the last step of the transfer reads the year back from the TXINI
    // row copied here.
    const int versio = ComprovaVersioDadesTX(parModul, parCarpeta, parEmpresa, parConnexio);
    if (versio != 0) {
        parFinestra.PosaError(M61GLOB->Texte(versio == -1  ? kTextVersioAnterior
                                             : versio == 1 ? kTextVersioPosterior
                                                           : kTextExerciciPosterior));
        parFinestra.PosaProcesActiu(M61GLOB->Texte(kTextVersioIncorrecta));
        throw EM72Error(M61GLOB->Texte(kTextVersioIncorrecta));
    }
    // Cancelling is no error: the method returns quietly, here and at the later checks, and so
    // never reaches the stamp.
    if (parFinestra.ModalResult() != cTRModalEnCurs)
        return;
    parFinestra.PosaProcesActiu(DonaTextTraspas(kTextDadesInicials));
    parFinestra.ProcessaMissatges();
    {
        // The definitions stay empty when no hook is registered. The block limits their life to
        // this one call.
        tM72DefTaules taules;
        if (ProcedureDefinicioTaules)
            ProcedureDefinicioTaules(taules, QString());
        TraspassaMembretesINI(parModul, parCarpeta, parEmpresa, taules, parConnexio);
    }
    if (parFinestra.ModalResult() != cTRModalEnCurs)
        return;
    parFinestra.PosaProcesActiu(DonaTextTraspas(kTextGrupsAcces));
    parFinestra.ProcessaMissatges();
    TraspassaGrupsAcces(parFinestra, parModul, parCarpeta, parEmpresa, parConnexio);
    if (parFinestra.ModalResult() != cTRModalEnCurs)
        return;
    parFinestra.PosaProcesActiu(DonaTextTraspas(kTextConfiguracioFinestres));
    parFinestra.ProcessaMissatges();
    TraspassaConfiguracioColumnes(parFinestra, parModul, parCarpeta, parConnexio);
    bool trobada = false;
    // Called only to fill trobada, which the save below needs; the folder it returns is dropped.
    LlegeixCarpetaImportacio(parConnexio, QStringLiteral("M61SALARO7SUBDIR"), trobada);
    GuardaCarpetaImportacio(parConnexio, QStringLiteral("M61SALARO7SUBDIR"), parCarpeta, trobada);
    if (parFinestra.ModalResult() != cTRModalEnCurs)
        return;
    // Filled by step 19202 and captured by reference, so the steps that receive it see the
    // companies only if they run after that one. Keep this order when adding or moving steps.
    QStringList empreses;
    const QList<std::pair<int, std::function<void()>>> passos{
        {19201, [&] { TraspassaFormularisTX(parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19202, [&] { TraspassaEmpresesTX(parModul, parCarpeta, parEmpresa, parConnexio, empreses); }},
        {19203, [&] { TraspassaModelTX(QStringLiteral("111"), parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19204, [&] { TraspassaModelTX(QStringLiteral("115"), parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19205, [&] { TraspassaModelTX(QStringLiteral("123"), parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19206, [&] { TraspassaModelTX(QStringLiteral("130"), parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19207, [&] { TraspassaModelTX(QStringLiteral("131"), parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19208, [&] { TraspassaModel202TX(parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19209, [&] { TraspassaModelTX(QStringLiteral("303"), parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19210, [&] { TraspassaModel180TX(parModul, parCarpeta, parEmpresa, parConnexio, empreses); }},
        {19211, [&] { TraspassaModel184TX(parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19212, [&] { TraspassaModel190TX(parModul, parCarpeta, parEmpresa, parConnexio, empreses); }},
        {19213, [&] { TraspassaModel193TX(parModul, parCarpeta, parEmpresa, parConnexio, empreses); }},
        {19214, [&] { TraspassaModel200TX(parModul, parCarpeta, parEmpresa, parConnexio, empreses); }},
        {19215, [&] { TraspassaModel340TX(parModul, parCarpeta, parEmpresa, parConnexio, empreses); }},
        {19216, [&] { TraspassaModel347TX(parModul, parCarpeta, parEmpresa, parConnexio, empreses); }},
        {19217, [&] { TraspassaModel349TX(parModul, parCarpeta, parEmpresa, parConnexio, empreses); }},
        {19218, [&] { TraspassaModel390TX(parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19219, [&] { TraspassaPerceptorsTX(parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19220, [&] { TraspassaModulsTX(parModul, parCarpeta, parEmpresa, parConnexio); }},
        {19221, [&] { TraspassaNRCTX(parCarpeta, parEmpresa, parConnexio); }},
    };
    // Messages are handled before each step but the cancel is tested after it, so a cancel taken
    // at that moment still lets the step start.
    for (const auto& pas : passos) {
        parFinestra.PosaProcesActiu(DonaTextTraspas(pas.first));
        parFinestra.ProcessaMissatges();
        pas.second();
        if (parFinestra.ModalResult() != cTRModalEnCurs)
            return;
    }
    // The records' images; a cancel while they are transferred only ends them.
    if (TeImatgesEmpresaAntiga(parCarpeta, parEmpresa)) {
        TraspassaImatgesIAnnexos({QStringLiteral("TXEMP")}, parCarpeta, parConnexio, int(m61::TexteAEnter(parEmpresa)));
        // Puts the window back to running, so that a cancel during the images does not remain as
        // the result of the whole transfer.
        parFinestra.PosaModalResult(cTRModalEnCurs);
    }
    // The extra fields' layouts (no cancel check between them and the stamp).
    parFinestra.PosaProcesActiu(DonaTextTraspas(kTextCampsExtra));
    parFinestra.ProcessaMissatges();
    TraspassaCampsExtra(parCarpeta, parEmpresa, QStringLiteral("TXINI"), parConnexio, QStringLiteral("I_NUM"));
    TraspassaCampsExtra(parCarpeta, parEmpresa, QStringLiteral("TXEMP"), parConnexio, QStringLiteral("E_CLAVE"));
    // The stamp goes last, so that an interrupted transfer never leaves a stamped database.
    int exercici = 0;
    {
        // The year comes from the new database, not the old table. With no row it stays 0, and the
        // update below then has no row to change either.
        const auto fila = parConnexio.Open(QStringLiteral("SELECT I_EJERCIC FROM TXINI"));
        if (fila->Next())
            exercici = fila->Value(0).toInt();
    }
    parConnexio.ExecSQL(QStringLiteral("UPDATE TXINI SET I_VERDAT=:verdat"),
                        DbParams({{QStringLiteral("verdat"), VersioDadesTraspassada(exercici)}}));
}

QString LlegeixOrdenantNRC(const QDomDocument& parDocument)
{
    const QDomElement arrel = parDocument.documentElement();
    // Another root element gives an empty text, the same as a missing ORDENANTE, and the caller
    // skips both cases alike.
    if (arrel.tagName() != QLatin1String("TXNRC"))
        return {};
    return arrel.firstChildElement(QStringLiteral("ORDENANTE")).text();
}

void GravaOrdenantNRC(const QString& parEntitat, const QString& parOrdenant, DbConnection& parConnexio)
{
    QDomDocument document;
    QDomElement arrel = document.createElement(QStringLiteral("dlgcfg"));
    document.appendChild(arrel);
    const auto fill = [&document, &arrel](const QString& parNom, const QString& parValor) {
        QDomElement element = document.createElement(parNom);
        element.appendChild(document.createTextNode(parValor));
        arrel.appendChild(element);
    };
    fill(QStringLiteral("version"), QStringLiteral("40.A"));
    fill(QStringLiteral("ORDENANTE"), parOrdenant);
    // The entity is padded with zeros to four characters to build the configuration's name: "49"
    // is saved as "TXNRC0049".
    GravaXMLConfiguracio(QStringLiteral("TXCNF"), QStringLiteral("TXNRC") + parEntitat.rightJustified(4, u'0'), parConnexio, document);
}

void TraspassaNRCTX(const QString& parCarpeta, const QString& parEmpresa, DbConnection& parConnexio)
{
    const QString empresa = QString::number(m61::TexteAEnter(parEmpresa)).rightJustified(3, u'0');
    const QDir carpeta(CamiLocal(parCarpeta));
    const QStringList fitxers = carpeta.entryList({QStringLiteral("TXNRC????") + empresa + QStringLiteral(".XML")},
                                                  QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive, QDir::Name);
    for (const QString& nom : fitxers) {
        QFile fitxer(carpeta.filePath(nom));
        QDomDocument document;
        // A file that cannot be opened and one that does not parse raise the same error, which
        // stops the whole transfer before the images and the stamp.
        if (!fitxer.open(QIODevice::ReadOnly) || !document.setContent(&fitxer))
            throw EM72Error(QStringLiteral("El fichero %1 no es un documento XML.").arg(parCarpeta + nom));
        const QString ordenant = LlegeixOrdenantNRC(document);
        // The four characters after "TXNRC" are the entity: "TXNRC0049007.XML" gives "0049".
        // Trimming serves only to detect a blank value; the text is saved as it was read.
        if (!ordenant.trimmed().isEmpty())
            GravaOrdenantNRC(nom.mid(5, 4), ordenant, parConnexio);
    }
}

// Has to run before a transfer starts, because the shared transfer code reaches this module
// through these two hooks.
void OmpleHooksTraspasTX()
{
    ProcedureAfegeixCampsExtraCallback = AfegeixCampsExtraTX;
    ProcedureTraspasModul = TraspassaDadesTX;
}
