/*
 * Runs two bank-file dialogs, one writing a request file and one taking in the bank's answer file,
 * each with a variant that shows the records on screen instead. A press of the run button enters
 * the shared ExecutaProces, which turns the options into one answers struct, checks period and
 * bank, saves the folder and the bank's suffix, and then hands over to the dialog's own Executa.
 * Messages and lists leave through the callbacks in ServeisNRC, so nothing here opens a window
 * itself. A list gets its records through a memory table owned by the dialog, whose address
 * travels in the options until Previ picks it up.
 */
#include "TX.Processos.NRC.h"

#include "DialogControlState.h"
#include "FilingDialogs.h"
#include "M72.DialegDef.Configuracio.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.Defs.TaulaTemporal.h"
#include "Money.h"
#include "QuestionLookups.h"
#include "TX.Processos.NRC_B.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Each dialog has its own block of texts, and the small offsets below are added to its base: a
// missing period is 34100 + 10 = 34110 in the request and 34200 + 10 = 34210 in the reception. A
// text added to one block needs its twin at the same offset in the other when shared code shows
// it.
constexpr int cTextesSolicitud = 34100;
constexpr int cTextesRecepcio = 34200;
constexpr int cTitolAtencio = 100;
constexpr int cTextFaltaPeriode = 10;   // + the dialog's texts
constexpr int cTextFaltaBanc = 11;
constexpr int cTextCapDetall = 12;      // list mode; file mode the next
constexpr int cTextNoEsPotCrearFitxer = 20;
constexpr int cTextCapcalera = 30;      // + the header's code
constexpr tM72Color cColorTitol = 0x00EA7500;  // blue (0, 117, 234)
// Written in the folder tree's own notation. It names the folder that DefineixPreguntes creates,
// so the two must change together.
const QString cCarpetaPerDefecte = QStringLiteral("DESKTOP\\DRIVES\\C:\\AEAT\\NRC\\");
// OpcionsLlistaNRC writes under this key and Previ reads it back.
const QString cOpcioTaula = QStringLiteral("TaulaTXVIR");

// Brings an answer of whatever type to trimmed text, with null as blank. A numeric answer of zero
// also counts as blank, which is how an untouched number edit reaches the checks as missing.
QString text(const QVariant& parValor)
{
    if (parValor.isNull())
        return {};
    // A numeric edit answers an amount.
    if (parValor.metaType() == QMetaType::fromType<Money>()) {
        const Money import = Money::fromVariant(parValor);
        // Keeps the whole part alone, since bank and suffix are codes: an amount of 49.00 gives
        // "49", which RespostesNRC then pads to "0049".
        return import.units() == 0 ? QString() : QString::number(import.units() / Money::UnitsPerWhole);
    }
    return parValor.toString().trimmed();
}

// A folder answer as a Windows folder: the tree's "DESKTOP\DRIVES\" path or a plain one.
QString carpetaWindows(const QString& parCarpeta)
{
    // "DESKTOP\DRIVES\C:\AEAT\NRC\" becomes "C:\AEAT\NRC\", and "D:\Bank" becomes "D:\Bank\".
    QString carpeta = parCarpeta.trimmed();
    const QString arrel = QStringLiteral("DESKTOP\\DRIVES\\");
    if (carpeta.startsWith(arrel, Qt::CaseInsensitive))
        carpeta = carpeta.mid(arrel.size());
    // Ruta joins folder and file name with nothing between them, so the closing backslash is
    // required. A blank folder stays blank because Continua tests for that.
    if (!carpeta.isEmpty() && !carpeta.endsWith(u'\\'))
        carpeta += u'\\';
    return carpeta;
}

// The answers both files share: declaration number, period, bank and suffix.
template <class T>
void posaRespostes(T& parProces, const tTXRespostesNRC& parRespostes, tM72DadesDeThread* parContext)
{
    // A template because it needs no common base of the request and the reception, just these five
    // members in each.
    parProces.Context = parContext;
    parProces.NumDeclaracio = parRespostes.NumDeclaracio;
    parProces.Periode = parRespostes.Periode;
    parProces.Banc = parRespostes.Banc;
    parProces.Sufix = parRespostes.Sufix;
}

// The whole question set of a list is this one entry, which asks nothing and carries the report's
// name.
tM72DialegDefObjecteFormulari document(const QString& parNom)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteCalculNomLlistat, QString(), 0);
    o.CalculNomInforme = parNom;
    return o;
}

}  // namespace

tTXServeisNRC& ServeisNRC()
{
    // One instance for the whole program: installing a callback changes it for both dialogs at
    // once.
    static tTXServeisNRC serveis;
    return serveis;
}

QDate DataTreballNRC(tM72DadesDeThread* parContext)
{
    // The file name suggested for a bank and the date put in the request both come from here, so
    // the two agree. An invalid user date falls through to today just as a missing context does.
    tM72DadesDeThread* context = parContext ? parContext : ThreadPrincipal();
    const QDate data = context ? context->DataUsuari().date() : QDate();
    return data.isValid() ? data : QDate::currentDate();
}

bool EsPeriodeNRC(const QString& parPeriode)
{
    // Two question kinds are tried because neither covers the whole range: the first lacks "1P" to
    // "3P", which the second accepts.
    return DonaDescripcioSegonsTipus(parPeriode, tM72PregTXPeriode, false, QString()).Valid
           || DonaDescripcioSegonsTipus(parPeriode, tM72PregTXPeriode1P2P3P, false, QString()).Valid;
}

QString tTXRespostesNRC::Ruta() const
{
    return winpaths::toLocal(Carpeta + Arxiu);
}

tTXRespostesNRC RespostesNRC(const tM72Opcions& parOpcions)
{
    tTXRespostesNRC r;
    r.NumDeclaracio = TexteAEnter(text(parOpcions.fBuscaValorOpcio(QStringLiteral("Tipus"))));
    r.Periode = text(parOpcions.fBuscaValorOpcio(QStringLiteral("Periode"))).toUpper();
    const QString banc = text(parOpcions.fBuscaValorOpcio(QStringLiteral("Banc")));
    // A blank bank is left unpadded, otherwise it would turn into zeros and ComprovaPreguntes
    // could no longer see that it is missing. The suffix has no such check and is padded in every
    // case.
    r.Banc = banc.isEmpty() ? QString() : OmpleEsquerra(banc, 4, QStringLiteral("0"));
    r.Sufix = OmpleEsquerra(text(parOpcions.fBuscaValorOpcio(QStringLiteral("Sufix"))), 3, QStringLiteral("0"));
    r.Arxiu = text(parOpcions.fBuscaValorOpcio(QStringLiteral("Arxiu")));
    r.Carpeta = carpetaWindows(text(parOpcions.fBuscaValorOpcio(QStringLiteral("Carpeta"))));
    r.Llista = text(parOpcions.fBuscaValorOpcio(QStringLiteral("{PulsadoF4EnTratamiento}"))) == QLatin1String("S");
    return r;
}

tM72Opcions OpcionsLlistaNRC(int parTitol, tM72TaulaMemoria& parTaula)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("{PreviewDirecto}"), QStringLiteral("S"));
    opcions.fPosaValorOpcio(QStringLiteral("CaptionVentana"), TextMissatge(parTitol));
    // The options carry the bare address and own nothing, so the table must outlive the list that
    // is opened with them.
    opcions.fPosaValorOpcio(cOpcioTaula, QVariant::fromValue(reinterpret_cast<quintptr>(&parTaula)));
    // The table lives in a connection of this thread.
    opcions.fPosaValorOpcio(QStringLiteral("{No_Threaded}"), QStringLiteral("S"));
    return opcions;
}

// ---- Both dialogs

tTXDialegNRC::tTXDialegNRC(int parTextBase, QObject* AOwner) : tM72TrarDef(AOwner), fTextBase(parTextBase) {}

tM72LisrDefArrayObjecteFormulari tTXDialegNRC::DefineixPreguntes(tM72DadesDeThread*)
{
    // The folder tree can only start on a folder that exists.
    QDir().mkpath(winpaths::toLocal(QStringLiteral("C:\\AEAT\\NRC\\")));
    tM72DialegDefObjecteFormulari titol = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), fTextBase);
    titol.Color = cColorTitol;
    // The question names given from here on are the keys that RespostesNRC looks up; renaming one
    // here alone would make its answer read as blank.
    tM72DialegDefObjecteFormulari tipus = ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Tipus"), fTextBase + 1);
    tipus.NumeroColumnes = 2;
    tipus.ItemIndexPredefinitRadiooCombo = 0;
    // The period question kind refuses model 202's instalments, which the files carry as they
    // are: the period is an edit that the dialog checks itself (EsPeriodeNRC).
    tM72DialegDefObjecteFormulari periode = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("Periode"), fTextBase + 2);
    periode.Longitud = 2;
    periode.LongitudMaxima = 2;
    periode.Majuscules = true;
    // Blank is let through here so that the user can leave the field; ComprovaPreguntes stops it
    // when the process is run.
    periode.AdmetBuit = true;
    periode.TeValidacioEspecial = true;
    tM72DialegDefObjecteFormulari banc = ObjecteFormulari(tM72DialegDefTipusObjectePreg, QStringLiteral("Banc"), fTextBase + 3);
    banc.TipusPreg = tM72PregBancs;
    // Asks for ValidaCanviControl on a change of bank, which fills in the suffix and the file
    // name.
    banc.TeValidacioEspecial = true;
    tM72DialegDefObjecteFormulari sufix = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("Sufix"), fTextBase + 4);
    sufix.TipusEdit = tNumericPositiu;
    sufix.Longitud = 3;
    sufix.AdmetBuit = true;
    tM72DialegDefObjecteFormulari arxiu = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("Arxiu"), fTextBase + 5);
    arxiu.Longitud = 40;
    arxiu.LongitudMaxima = 60;
    arxiu.AdmetBuit = true;
    // The request names its file from the bank and the date.
    if (fTextBase == cTextesSolicitud)
        arxiu.FormulaEnabled = QStringLiteral("(1=2)");
    tM72DialegDefObjecteFormulari carpeta = ObjecteFormulari(tM72DialegDefTipusObjecteTreeCarpetes, QStringLiteral("Carpeta"), fTextBase + 6);
    carpeta.ValorPredefinit = cCarpetaPerDefecte;
    // The same configuration level that Continua saves under, so that the remembered folder is
    // found again.
    carpeta.GuardarAConfiguracio = tM72tc_Si_Empresa;
    tM72DialegDefObjecteFormulari f4 = ObjecteFormulari(tM72DialegDefTipusObjecteValorConstant, QStringLiteral("{MostrarF4enTratamiento}"), 0);
    f4.ValorPredefinit = QStringLiteral("S");
    return {titol, tipus, periode, banc, sufix, arxiu, carpeta, f4};
}

void tTXDialegNRC::fPreparaBotons(tModificacionsAFerAControls& parModificacions, const tM72FocusDialeg& parFocus,
                                  bool parTeBotonsF3iINT, bool parTeAjuda)
{
    // The base goes first, so that the F4 settings below are the ones that remain.
    tM72TrarDef::fPreparaBotons(parModificacions, parFocus, parTeBotonsF3iINT, parTeAjuda);
    parModificacions[tBotoF4].pTag = 5007;
    parModificacions[tBotoF4].pTipusImatge = tBoto_F4_Fitxa;
}

bool tTXDialegNRC::ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread,
                                      const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta, QString& parMissatge)
{
    tM72TrarDef::ValidaCanviControl(parControl, parThread, parOpcions, parOpcionsResposta, parMissatge);
    if (parControl.Nom.compare(QLatin1String("Periode"), Qt::CaseInsensitive) == 0) {
        // A code that is no period keeps the user on it; blank is left to the run's check.
        const QString periode = parControl.Text.trimmed();
        return periode.isEmpty() || EsPeriodeNRC(periode);
    }
    if (parControl.Nom.compare(QLatin1String("Banc"), Qt::CaseInsensitive) != 0)
        return true;
    const QString banc = parControl.Text.trimmed();
    tM72DadesDeThread* context = parThread ? parThread : ThreadPrincipal();
    // Both answers are replaced on each change of bank, so a suffix typed earlier gives way to the
    // one stored for the new bank. RespostesNRC later reads them under these same names.
    parOpcionsResposta.fPosaValorOpcio(QStringLiteral("Sufix"), LlegeixOrdenantNRC(banc, context));
    parOpcionsResposta.fPosaValorOpcio(QStringLiteral("Arxiu"), NomArxiuNRC(banc, DataTreballNRC(context)));
    return true;
}

bool tTXDialegNRC::ComprovaPreguntes(tM72ParemetresProces& parParametres, const tTXRespostesNRC& parRespostes) const
{
    const bool senseBanc = parRespostes.Banc.isEmpty();
    // An unknown period is treated like a blank one, since the text may not have passed through
    // the control's own check.
    const bool ambPeriode = EsPeriodeNRC(parRespostes.Periode);
    if (ambPeriode && !senseBanc)
        return true;
    parParametres.Resultat = rp_ContinuaPreguntes;
    // The period takes precedence: with both wrong the focus goes to "Periode", and "Banc" is
    // chosen when the period is good and the bank alone is missing. The message number below
    // follows from this choice.
    parParametres.ControlAEnfocar = senseBanc && ambPeriode ? QStringLiteral("Banc") : QStringLiteral("Periode");
    parParametres.DialegTitol = cTitolAtencio;
    parParametres.DialegDescripcio = fTextBase + (parParametres.ControlAEnfocar == QLatin1String("Banc") ? cTextFaltaBanc : cTextFaltaPeriode);
    parParametres.DialegBotons = mbOK;
    return false;
}

void tTXDialegNRC::Continua(tM72ParemetresProces& parParametres, const tTXRespostesNRC& parRespostes) const
{
    // Set before the early return, so the dialog stays open even when there is no folder to
    // remember.
    parParametres.Resultat = rp_ContinuaPreguntes;
    parParametres.ControlAEnfocar = QStringLiteral("BotoINT");
    if (parRespostes.Carpeta.isEmpty())
        return;
    // The configuration writer works from a control's state, so one is put together by hand with
    // the name, class and text of the folder question. The name has to match that question for the
    // value to return to it.
    tM72EstatControl carpeta;
    carpeta.Nom = QStringLiteral("Carpeta");
    carpeta.Classe = tM72ClasseControl::TreeCarpetes;
    carpeta.Text = parRespostes.Carpeta;
    QDomDocument document;
    CreaDefinicioConfiguracio(document, carpeta);
    tM72DadesDeThread* context = parParametres.Thread ? parParametres.Thread : ThreadPrincipal();
    GravaDocumentConfiguracio(tM72tc_Si_Empresa, IdentificadorConfiguracioDialeg(*this), context ? context->LUsuari() : QString(),
                              context, document);
}

void tTXDialegNRC::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tM72TrarDef::ExecutaProces(parParametres);
    const tTXRespostesNRC respostes = RespostesNRC(parParametres.Opcions);
    // Nothing is saved or run until both answers pass; the check has already filled in the message
    // and the control to focus.
    if (!ComprovaPreguntes(parParametres, respostes))
        return;
    tM72DadesDeThread* context = parParametres.Thread ? parParametres.Thread : ThreadPrincipal();
    try {
        // Folder and suffix are saved before the run, so they are kept even if the run then fails.
        // All three steps sit inside the try, and an EM72Error from any of them ends as a message
        // instead of leaving this method.
        Continua(parParametres, respostes);
        GravaOrdenantNRC(respostes.Banc, respostes.Sufix, context);
        Executa(respostes, context);
    } catch (const EM72Error& error) {
        Avisa(error.Missatge(), mtError);
    }
}

void tTXDialegNRC::Avisa(const QString& parText, tM72TipusMissatge parTipus) const
{
    // Without an installed callback the message is dropped silently and the run goes on.
    if (ServeisNRC().Avisa)
        ServeisNRC().Avisa(parText, parTipus, fTextBase);
}

void tTXDialegNRC::AvisaArxiu(const tTXRespostesNRC& parRespostes) const
{
    Avisa(TextMissatge(fTextBase + cTextNoEsPotCrearFitxer) + u' ' + parRespostes.Carpeta + parRespostes.Arxiu, mtError);
}

void tTXDialegNRC::MostraLlista(const tM72LISRDef& parLlista, int parOperacio, const QStringList& parRegistres, int parAmplada)
{
    // The table is built into TaulaLlista, a member, because the list receives just its address
    // and a local table would be gone when this method returns.
    tM72TaulaMemoria& taula = CreaTaulaLlistaNRC(TaulaLlista, parRegistres, parAmplada);
    if (ServeisNRC().MostraLlista)
        ServeisNRC().MostraLlista(parLlista, parOperacio, OpcionsLlistaNRC(fTextBase, taula));
}

// ---- Request

TTXNRSLF::TTXNRSLF(QObject* AOwner) : tTXDialegNRC(cTextesSolicitud, AOwner) {}

void TTXNRSLF::Executa(const tTXRespostesNRC& parRespostes, tM72DadesDeThread* parContext)
{
    QFile fitxer(parRespostes.Ruta());
    // List mode skips this block, so the file object exists but nothing is created or truncated on
    // disk. In file mode a path that cannot be opened ends the run before the request is built.
    if (!parRespostes.Llista) {
        QDir().mkpath(QFileInfo(fitxer.fileName()).absolutePath());
        if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            AvisaArxiu(parRespostes);
            return;
        }
    }
    tTXSolicitudNRC solicitud;
    posaRespostes(solicitud, parRespostes, parContext);
    solicitud.Arxiu = parRespostes.Arxiu;
    solicitud.Data = DataTreballNRC(parContext);
    const QStringList registres = solicitud.Registres();
    if (registres.isEmpty()) {
        // The list's text is 34100 + 12 = 34112 and the file's is 34113.
        Avisa(TextMissatge(cTextesSolicitud + cTextCapDetall + (parRespostes.Llista ? 0 : 1)), mtWarning);
        return;
    }
    if (parRespostes.Llista) {
        MostraLlista(TTXNRSLF_Llistat(), cOperacioSolicitudNRC, registres, cAmpladaLlistaSolicitudNRC);
        return;
    }
    const QByteArray bytes = tTXSolicitudNRC::Bytes(registres);
    // Writes are buffered, so a full disk may show up no earlier than the flush; both results are
    // checked. A file written in part is removed so that it cannot be taken for a complete
    // request.
    if (fitxer.write(bytes) != bytes.size() || !fitxer.flush()) {
        fitxer.close();
        fitxer.remove();
        AvisaArxiu(parRespostes);
    }
}

// ---- Reception

TTXNRRCF::TTXNRRCF(QObject* AOwner) : tTXDialegNRC(cTextesRecepcio, AOwner) {}

void TTXNRRCF::fPreparaBotons(tModificacionsAFerAControls& parModificacions, const tM72FocusDialeg& parFocus,
                              bool parTeBotonsF3iINT, bool parTeAjuda)
{
    tTXDialegNRC::fPreparaBotons(parModificacions, parFocus, parTeBotonsF3iINT, parTeAjuda);
    // F3 is offered when the focus is on the file name and not on the accept button; the pointer
    // test must precede the use of the control, as the focus may have none.
    if (parTeBotonsF3iINT && !parFocus.BotoAcceptar && parFocus.Control
        && parFocus.Control->Nom.compare(QLatin1String("Arxiu"), Qt::CaseInsensitive) == 0) {
        parModificacions[tBotoF3].pEnabled = true;
        parModificacions[tBotoF3].pF3BuscarATaula = cOperacioRecepcioNRC;
    }
}

void TTXNRRCF::Executa(const tTXRespostesNRC& parRespostes, tM72DadesDeThread* parContext)
{
    // Cleared first, so that a run that stops early does not leave the count of the previous one.
    Actualitzades = 0;
    QFile fitxer(parRespostes.Ruta());
    // With a blank name the path would be the folder itself, so it is refused before any attempt
    // to open it.
    if (parRespostes.Arxiu.isEmpty() || !fitxer.open(QIODevice::ReadOnly)) {
        AvisaArxiu(parRespostes);
        return;
    }
    const QByteArray contingut = fitxer.readAll();
    fitxer.close();
    tTXRecepcioNRC recepcio;
    posaRespostes(recepcio, parRespostes, parContext);
    // List mode checks the header and goes no further, while file mode does the storing here. Both
    // answer in the same way: above zero is a header fault, below zero an error with its own text,
    // and zero means go on.
    const int codi = parRespostes.Llista ? recepcio.ValidaCapcalera(contingut) : recepcio.Executa(contingut);
    if (codi > 0) {
        // Joins a general text with the one for the code: code 2 shows 34230 followed by 34232.
        Avisa(TextMissatge(cTextesRecepcio + cTextCapcalera) + u' ' + TextMissatge(cTextesRecepcio + cTextCapcalera + codi),
              mtWarning);
        return;
    }
    if (codi < 0) {
        Avisa(recepcio.MissatgeError, mtError);
        return;
    }
    const QStringList registres = RegistresFitxerNRC(contingut);
    // The first record is the header, so a single record means there is no detail to show or
    // store.
    if (registres.size() <= 1) {
        Avisa(TextMissatge(cTextesRecepcio + cTextCapDetall + (parRespostes.Llista ? 0 : 1)), mtWarning);
        return;
    }
    if (parRespostes.Llista)
        MostraLlista(TTXNRRCF_Llistat(), cOperacioRecepcioNRC, registres, cAmpladaLlistaRecepcioNRC);
    else
        Actualitzades = recepcio.Actualitzades;
}

// ---- Lists

bool tTXLlistatNRC::Previ(QObject* parPart) const
{
    // Every way out answers true, so a part that is not a report, or a report opened without the
    // table option, carries on with its own connection.
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    const QVariant valor = informe->Opcions.fBuscaValorOpcio(cOpcioTaula);
    if (valor.isNull())
        return true;
    auto* taula = reinterpret_cast<tM72TaulaMemoria*>(valor.value<quintptr>());
    if (!taula)
        return true;
    // The report reads through the table's own connection, since the memory table exists there and
    // not in the company's database. The table is put on its first record before the report takes
    // it over.
    taula->First();
    informe->ConnexioSQL = &taula->Connexio();
    return true;
}

tM72LisrDefArrayObjecteFormulari TTXNRSLF_Llistat::DefineixPreguntes(tM72DadesDeThread*)
{
    return {document(QStringLiteral("TXNRSL01{NoRectificable}"))};
}

tM72LisrDefArrayObjecteFormulari TTXNRRCF_Llistat::DefineixPreguntes(tM72DadesDeThread*)
{
    return {document(QStringLiteral("TXNRRC01{NoRectificable}"))};
}
