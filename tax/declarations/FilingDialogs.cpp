/*
 * Builds the question lists of the filing and printed-form dialogs and turns the answers into a
 * filing run. For filing, the writer's class name is the dialog's key: it selects the single-file,
 * direct or batch layout, and its last three characters give the model that decides captions,
 * period question and file name. Answers come back under the control names given here, and
 * OpcionsTelematicDeRespostes reads them by those names, so the two must change together. Its
 * result feeds both the file name recalculated on a control change and the run itself, whose
 * outcome stays in DarrerResultat.
 */
#include "FilingDialogs.h"

#include "DialogControlState.h"
#include "FilingRecordHelpers.h"
#include "FolderTreeLogic.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.BD.Estruc.h"
#include "TX.Defs.PeriodeModel.h"
#include "TX.Defs.VarTX.h"

#include <QDate>

namespace {

// Models whose period question is fixed to "AN" and disabled.
const QStringList cModelsAnuals = {QStringLiteral("180"), QStringLiteral("184"), QStringLiteral("190"), QStringLiteral("193"),
                                   QStringLiteral("200"), QStringLiteral("347"), QStringLiteral("390")};
// Chooses captions only. It overlaps the annual list without matching it: 349 is here but not
// there, 200 and 390 the reverse.
const QStringList cModelsInformatius = {QStringLiteral("180"), QStringLiteral("184"), QStringLiteral("190"),
                                        QStringLiteral("193"), QStringLiteral("347"), QStringLiteral("349")};

// The colour comes from the dialog's constants when the key exists there, else the fixed one. A
// value that is present but not numeric converts to 0 and does not fall back.
tM72DialegDefObjecteFormulari Titol(int parTag, const tM72Opcions& parConstants)
{
    tM72DialegDefObjecteFormulari titol = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), parTag);
    const QString clau = QStringLiteral("{color_M72.finestres.llistats}");
    titol.Color = parConstants.ExisteixOpcio(clau) ? tM72Color(parConstants.fBuscaValorOpcio(clau).toUInt()) : 0x004080;
    return titol;
}

// The results in "N$C" go by item index: 0 answers "N" (first returns), 1 answers "C" (later
// ones). The batch layout's formulas test these indexes, so reordering the items would change
// their meaning.
tM72DialegDefObjecteFormulari Declaracions(int parTag)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Declaraciones"), parTag);
    o.NumeroColumnes = 2;
    o.ValorsResultatRadiooCombo = QStringLiteral("N$C");
    o.ItemIndexPredefinitRadiooCombo = 0;
    return o;
}

// Whether a period question of the kind asks for periods like parPeriode.
bool PeriodeDeLaPregunta(tM72PregTipus parTipus, tPeriode parPeriode)
{
    // Both range tests rely on the quarters, and likewise the months, being consecutive in
    // tPeriode.
    const bool trimestre = parPeriode >= peTrimestre1 && parPeriode <= peTrimestre4;
    const bool mes = parPeriode >= peMes01 && parPeriode <= peMes12;
    switch (parTipus) {
    case tM72PregTXPeriodeTrimestralMensual: return trimestre || mes;
    case tM72PregTXPeriodeMensual: return mes;
    case tM72PregTXPeriodeTrimestral: return trimestre;
    // Takes every period except peAutomatic. Kinds without a case, such as the annual one, fall to
    // the default and refuse all, so the caller then asks for the proposed period.
    case tM72PregTXPeriode: return parPeriode != peAutomatic;
    default: return false;
    }
}

// An annual model returns before any period is looked up, so it needs neither thread nor open
// company. The others start from a proposed value that the user can change.
tM72DialegDefObjecteFormulari Periode(const QString& parModel, tM72DadesDeThread* parThread)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjectePreg, QStringLiteral("Periodo"), 40002);
    o.TipusPreg = DonaTipusPreguntaPeriodeModel(parModel);
    if (cModelsAnuals.contains(parModel)) {
        o.TipusInicialitzacioPreg = tM72iValorActualNoEnabled;
        o.ValorPredefinit = QStringLiteral("AN");
        return o;
    }
    o.TipusInicialitzacioPreg = tM72iValorActual;
    try {
        // The period the main window shows (kept as the user's) when the question takes it; else the
        // one the working date proposes.
        tPeriode periode = DonaPeriodePreferitUsuari(parThread);
        // For example, with the second quarter in the main window, a quarterly question keeps it,
        // while a monthly one refuses it and gets the period proposed for the model.
        if (!PeriodeDeLaPregunta(o.TipusPreg, periode))
            periode = DonaPeriodeProposatModel(parModel, QString(), nullptr, parThread);
        // peAutomatic is no real answer to the question, so the field starts empty.
        o.ValorPredefinit = periode == peAutomatic ? QString() : TexteCodiPeriode(periode);
    } catch (const EM72Error&) {
        // Without an open company nothing is proposed.
        o.ValorPredefinit = QString();
    }
    return o;
}

// The model and letter together identify the declaration to the company question: "111" with "T"
// gives "111T" in the filing dialogs, while the printed form passes "P".
tM72DialegDefObjecteFormulari Empresa(const QString& parModel, const QString& parLletra, int parTag,
                                      tM72TipusInicialitzacio parInicial)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjectePreg, QStringLiteral("NumeroEmpresa"), parTag);
    o.TipusPreg = tM72PregTXEmpresa;
    o.PregDeclaracioTAXORA7 = parModel + parLletra;
    o.TipusInicialitzacioPreg = parInicial;
    return o;
}

// A date that may stay blank gets no default, so blank keeps its meaning of any date. A required
// one starts at the user's working date, or empty when there is no thread to ask.
tM72DialegDefObjecteFormulari Data(bool parAdmetBuit, tM72DadesDeThread* parThread)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("Fecha"), 40054);
    o.TipusEdit = tData;
    // Ten characters: the date is typed "ddmmyy" or "ddmmyyyy".
    o.Longitud = 10;
    o.AdmetBuit = parAdmetBuit;
    if (!parAdmetBuit && parThread)
        o.ValorPredefinit = parThread->DataUsuari().date();
    return o;
}

// The marks travel as one string in an object without a name. The layouts differ in the first
// mark: {GrabacionArchivo} where files are the result, {HaciaAEAT} where the agency's page is.
tM72DialegDefObjecteFormulari Document(const QString& parMarques)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteCalculNomLlistat, QString(), 0);
    o.CalculNomInforme = parMarques;
    return o;
}

// Looks for the D_PAG field in the model's own table, "TX" plus the model. Without a thread, table
// or field list the answer is false, which hides the payment question instead of failing.
bool TeCampPagament(const QString& parModel, tM72DadesDeThread* parThread)
{
    if (!parThread)
        return false;
    const int taula = parThread->QuinaTaulaEs(QStringLiteral("TX") + parModel);
    if (taula < 0)
        return false;
    const tM72DefTaula& def = parThread->DefTaules().at(taula);
    return def.DefCamps && def.DefCamps->IndexOf(QStringLiteral("D_PAG")) >= 0;
}

// parTipusT is true for the single-file layout. For example, 349 gives 40008 there and 40064 in
// the others, while 111 gives 40051 in both cases.
int CaptionDeclaracions(const QString& parModel, bool parTipusT)
{
    if (cModelsInformatius.contains(parModel))
        return parTipusT ? 40008 : 40064;
    if (parModel == QLatin1String("390"))
        return parTipusT ? 40009 : 40063;
    return 40051;
}

// Dates need their own branch because the options carry the presentation date as typed text, day
// first; QVariant's own conversion would give ISO order. A null answer becomes an empty text.
QString TextResposta(const tM72Opcions& parRespostes, const char* parClau)
{
    const QVariant valor = parRespostes.fBuscaValorOpcio(QString::fromLatin1(parClau));
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QDateTime || valor.typeId() == QMetaType::QDate)
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return valor.toString();
}

}  // namespace

// Opens the file-local period question to other dialogs, so they propose periods by the same
// rules.
tM72DialegDefObjecteFormulari PreguntaPeriodeModel(const QString& parModel, tM72DadesDeThread* parThread)
{
    return Periode(parModel, parThread);
}

// The model's period letter picks the question; an unlisted letter gets the quarterly one. The
// result also decides, through PeriodeDeLaPregunta, whether the main window's period can be
// proposed.
tM72PregTipus DonaTipusPreguntaPeriodeModel(const QString& parModel)
{
    switch (DonaTipusPeriodeModel(parModel).unicode()) {
    case u'N': return tM72PregTXPeriodeTrimestralMensual;
    case u'S': return tM72PregTXPeriodeAnual;
    case u'T': return tM72PregTXPeriode1P2P3P;
    case u'R': return tM72PregTXPeriodeMensual;
    case u'L': return tM72PregTXPeriode;
    default: return tM72PregTXPeriodeTrimestral;
    }
}

// Starts from the struct's defaults and replaces those whose control exists in the answers. The
// single-file layout asks no FormaPago, for instance, so "C" stays. An answer that exists but is
// null gives an empty text, not the default. MarcaPresentades is not asked, so it remains true.
tTXOpcionsTelematic OpcionsTelematicDeRespostes(const tM72Opcions& parRespostes)
{
    tTXOpcionsTelematic o;
    auto text = [&](const char* parClau, const QString& parDefecte) {
        return parRespostes.ExisteixOpcio(QString::fromLatin1(parClau)) ? TextResposta(parRespostes, parClau) : parDefecte;
    };
    o.Declaraciones = text("Declaraciones", o.Declaraciones);
    o.FormaPago = text("FormaPago", o.FormaPago);
    o.FormatoGrabacion = text("FormatoGrabacion", o.FormatoGrabacion);
    o.Periodo = text("Periodo", QString()).trimmed();
    // Trimmed because a blank company means every company; spaces alone must count as blank.
    o.NumeroEmpresa = text("NumeroEmpresa", QString()).trimmed();
    o.Fecha = text("Fecha", QString());
    o.NombreArchivoDestino = text("NombreArchivoDestino", QString());
    o.CarpetaDestino = text("CarpetaDestino", QString());
    // The run expects the folder to end with a backslash, so "C:\Aeat" becomes "C:\Aeat\". An
    // empty folder stays empty, since a lone backslash would mean the drive's root.
    if (!o.CarpetaDestino.isEmpty() && !o.CarpetaDestino.endsWith(u'\\'))
        o.CarpetaDestino += u'\\';
    o.ParaImprimirPreDeclaracio = EsValorS(text("ParaImprimirPreDeclaración", QString()));
    o.EsImpressioViaWebAEAT = EsValorS(text("EsImpressioViaWebAEAT", QString()));
    return o;
}

// The key is handed unchanged to the question function on each DefineixPreguntes call, so its
// meaning is that function's: a writer class name for filing, a model for the printed form.
tTXDialegPreguntes::tTXDialegPreguntes(const QString& parClau, tTXPreguntesDialeg parPreguntes, QObject* AOwner)
    : tM72TrarDef(AOwner), fClau(parClau), fPreguntes(parPreguntes)
{
}

// With no constants to search, the title takes its fixed colour.
tM72LisrDefArrayObjecteFormulari tTXDialegPreguntes::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    return DefineixPreguntes(parThread, tM72Opcions());
}

tM72LisrDefArrayObjecteFormulari tTXDialegPreguntes::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                                      const tM72Opcions& parConstants)
{
    return fPreguntes(fClau, parThread, parConstants);
}

tTXDialegTelematic::tTXDialegTelematic(const QString& parNomClasseEscriptor, QObject* AOwner)
    : tTXDialegPreguntes(parNomClasseEscriptor, &PreguntesTelematic, AOwner)
{
}

// Building the list also touches the disk: the single-file layout makes the filing folder and the
// batch layout its three folders. "tTXLE111" gives model "111" and the direct batch kind; whatever
// is neither single-file nor direct falls through to the batch layout.
tM72LisrDefArrayObjecteFormulari PreguntesTelematic(const QString& parNomClasse, tM72DadesDeThread* parThread,
                                                    const tM72Opcions& parConstants)
{
    const QString model = parNomClasse.right(3);
    tM72LisrDefArrayObjecteFormulari objectes;
    const tTXTipusDefinicio tipus = TipusProcesDeNomClasse(parNomClasse);
    if (tipus == tfDec_Telematic) {
        objectes << Titol(40050, parConstants) << Declaracions(CaptionDeclaracions(model, true)) << Periode(model, parThread);
        tM72DialegDefObjecteFormulari empresa = Empresa(model, QStringLiteral("T"), 40053, tM72iTodos);
        // The default file name depends on the company here, as it does on FormatoGrabacion in
        // batches; those are the two controls given special validation.
        empresa.TeValidacioEspecial = true;
        objectes << empresa << Data(true, parThread) << ObjecteFormulari(tM72DialegDefTipusObjecteLabel, QStringLiteral("labelarchivo"), 40055);
        tM72DialegDefObjecteFormulari nom = ObjecteFormulari(tM72DialegDefTipusObjecteDescripcio, QStringLiteral("NombreArchivoDestino"), 0);
        nom.CoordenadaX = 126;
        nom.Longitud = 12;
        nom.ValorPredefinit = model + QStringLiteral("eeee.TXT");
        tM72DialegDefObjecteFormulari info = ObjecteFormulari(tM72DialegDefTipusObjecteLabel, QStringLiteral("txtinfo"), 40057);
        info.CoordenadaX = 426;
        // The note shows while the company is blank, when the name keeps its "eeee" because each
        // company gets its own file.
        info.FormulaVisible = QStringLiteral("(len(trim(NumeroEmpresa.text))=0)");
        tM72DialegDefObjecteFormulari carpeta = ObjecteFormulari(tM72DialegDefTipusObjecteTreeCarpetes, QStringLiteral("CarpetaDestino"), 40056);
        // The filing folder, made when missing: the tree proposes only a folder that exists, and a
        // fresh installation would write the file to the drive's root instead.
        carpeta.ValorPredefinit = QStringLiteral("DESKTOP\\DRIVES\\") + DonaCarpetaAEAT();
        carpeta.GuardarAConfiguracio = tM72tc_Si_Empresa_Usuari;
        objectes << nom << info << carpeta << Document(QStringLiteral("{GrabacionArchivo}{SinPreview}{NoRectificable}{NoPautado}"));
        return objectes;
    }
    // This kind files one company's return, so the company does not start as all and the date is
    // required. No file name or folder is asked; both reach the run empty.
    if (tipus == tfDec_TelematicDirecte) {
        objectes << Titol(40100, parConstants) << Declaracions(CaptionDeclaracions(model, false)) << Periode(model, parThread)
                 << Empresa(model, QStringLiteral("T"), 40053, tM72iCap) << Data(false, parThread)
                 << Document(QStringLiteral("{HaciaAEAT}{SinPreview}{NoRectificable}{NoPautado}"));
        return objectes;
    }
    // Batches: the batch-submission program reads its folders from there.
    for (const char* c : {"C:\\Aeat", "C:\\Aeat\\Lotes", "C:\\Aeat\\Lotes\\Enviar"})
        CreaDirectoriSiNoExisteix(QString::fromLatin1(c));
    const bool directe = tipus == tfDec_TelematicLotsDirecte;
    tM72DialegDefObjecteFormulari declaracions = Declaracions(CaptionDeclaracions(model, false));
    // Any change of Declaraciones puts FormaPago at index 0 ("N"): index 1 maps to 0, and index 0
    // passes its own value.
    declaracions.FormulaCanvi = QStringLiteral("FormaPago=IIF(Declaraciones.itemindex=1,0,Declaraciones.itemindex)");
    tM72DialegDefObjecteFormulari format = ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("FormatoGrabacion"), 40151);
    format.NumeroColumnes = 2;
    format.ValorsResultatRadiooCombo = QStringLiteral("M$D");
    // Index 1 is "D", one file per return, the same as the default in tTXOpcionsTelematic.
    format.ItemIndexPredefinitRadiooCombo = 1;
    format.TeValidacioEspecial = true;
    tM72DialegDefObjecteFormulari pagament = ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("FormaPago"), 40152);
    pagament.NumeroColumnes = 2;
    pagament.ValorsResultatRadiooCombo = QStringLiteral("N$C");
    pagament.ItemIndexPredefinitRadiooCombo = 1;
    // The payment form can be chosen for first returns only; for later ones it stays where the
    // change formula put it.
    pagament.FormulaEnabled = QStringLiteral("(Declaraciones.itemindex=0)");
    // Visibility is given as a formula, so a comparison that is never true hides the control for
    // models without a payment field.
    if (!TeCampPagament(model, parThread))
        pagament.FormulaVisible = QStringLiteral("(1=2)");
    tM72DialegDefObjecteFormulari nom = ObjecteFormulari(tM72DialegDefTipusObjecteDescripcio, QStringLiteral("NombreArchivoDestino"), 0);
    nom.CoordenadaX = 126;
    nom.Longitud = 12;
    nom.ValorPredefinit = model + QStringLiteral("eeee.TXT");
    tM72DialegDefObjecteFormulari info = ObjecteFormulari(tM72DialegDefTipusObjecteLabel, QStringLiteral("txtinfo"), 40057);
    info.CoordenadaX = 426;
    info.FormulaVisible = QStringLiteral("(FormatoGrabacion.itemindex=1)");
    tM72DialegDefObjecteFormulari carpeta = ObjecteFormulari(tM72DialegDefTipusObjecteTreeCarpetes, QStringLiteral("CarpetaDestino"), 40056);
    carpeta.ValorPredefinit = QStringLiteral("DESKTOP\\DRIVES\\C:\\Aeat\\Lotes\\Enviar");
    carpeta.GuardarAConfiguracio = tM72tc_Si_Empresa_Usuari;
    // Batches ask no company, so NumeroEmpresa stays blank and the run covers every company.
    objectes << Titol(directe ? 40153 : 40150, parConstants) << declaracions << format << pagament << Periode(model, parThread)
             << Data(false, parThread) << ObjecteFormulari(tM72DialegDefTipusObjecteLabel, QStringLiteral("labelarchivo"), 40055) << nom
             << info << carpeta
             << Document(directe ? QStringLiteral("{HaciaAEAT}{SinPreview}{NoRectificable}{NoPautado}")
                                 : QStringLiteral("{GrabacionArchivo}{SinPreview}{NoRectificable}{NoPautado}"));
    return objectes;
}

// Recalculates the file name whichever control changed, replacing a name typed earlier. For model
// 111 in the single-file layout, company 0012 gives "1110012.TXT" and a blank company
// "111eeee.TXT".
bool tTXDialegTelematic::ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread,
                                            const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta,
                                            QString& parMissatge)
{
    tM72TrarDef::ValidaCanviControl(parControl, parThread, parOpcions, parOpcionsResposta, parMissatge);
    parOpcionsResposta.fPosaValorOpcio(QStringLiteral("NombreArchivoDestino"), NomFitxerTelematic(*DonaEscriptor(Clau()),
                                                                                                 OpcionsTelematicDeRespostes(parOpcions)));
    return true;
}

// Returns once the run has ended. A database error rises from the run before the assignment,
// leaving DarrerResultat with the previous outcome.
void tTXDialegTelematic::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tM72TrarDef::ExecutaProces(parParametres);
    DarrerResultat = ExecutaTelematic(*DonaEscriptor(Clau()), OpcionsTelematicDeRespostes(parParametres.Opcions));
    // A stop at the data check takes the user back to the questions. Any other ending is rp_Ok,
    // even if some returns were refused; EmpresesNoEscrites and Motius in DarrerResultat tell
    // which and why.
    parParametres.Resultat = DarrerResultat.Cancellat ? rp_ContinuaPreguntes : rp_Ok;
}

// The key here is the bare model, not a writer class name, so the question function uses it whole.
tTXDialegFormulariImpres::tTXDialegFormulariImpres(const QString& parModel, QObject* AOwner)
    : tTXDialegPreguntes(parModel, &PreguntesFormulariImpres, AOwner)
{
}

// Informative models and 390 share their captions with the single-file filing layout; the rest
// have one of their own, 40001.
tM72LisrDefArrayObjecteFormulari PreguntesFormulariImpres(const QString& parModel, tM72DadesDeThread* parThread,
                                                          const tM72Opcions& parConstants)
{
    int caption = 40001;
    if (cModelsInformatius.contains(parModel))
        caption = 40008;
    else if (parModel == QLatin1String("390"))
        caption = 40009;
    tM72DialegDefObjecteFormulari fecha = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("Fecha"), 40004);
    fecha.TipusEdit = tData;
    fecha.Longitud = 10;
    // Left empty, the form is printed for every presented return of the period.
    fecha.AdmetBuit = true;
    // The braces fix the order of the questions. The company question uses the letter "P", so
    // model 111 asks as "111P".
    return {Titol(40200, parConstants), Declaracions(caption), Periode(parModel, parThread),
            Empresa(parModel, QStringLiteral("P"), 40003, tM72iCap), fecha,
            Document(QStringLiteral("{HaciaAEAT}{SinPreview}{NoRectificable}{NoPautado}"))};
}
