/*
 * Shows the SPOOLER table in a grid, with the selected message's detail below it, and lets the
 * user resend, reuse, cancel, preview, print, list or delete mailings. The state and id of the
 * active row decide what is possible: PreparaBotons turns them into button states, and BotoPremut
 * leads each press to its action, which mostly tests the row again. CanviFila is the common end of
 * row changes and reopenings, bringing buttons and detail up to date. The window keeps the serial
 * flag, which takes part in the row filter. The grid stays closed until ObraTaules has given it a
 * connection.
 */
#include "M72.Operacions.Correspondencia.Estat.h"

#include "Buttons.h"
#include "DBGrid.h"
#include "DbConnection.h"
#include "GridSearch.h"
#include "M72.BD.h"
#include "M72.Controls.EditAdjunts.h"
#include "M72.Controls.Idioma.h"
#include "M72.Correspondencia.Detall.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Errors.h"
#include "M72.Finestres.Llista.h"
#include "M72.GLOB.h"
#include "M72.Operacions.Correspondencia.Botons.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.h"
#include "M72.TrarF.h"
#include "MailMerge.h"
#include "MessageBox.h"
#include "MessagePackage.h"
#include "MessagePreview.h"
#include "RichTextEditor.h"
#include "Spooler.h"
#include "SpoolerState.h"
#include "TextLibraryProcesses.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The window's title blue, also the grids'.
const QColor cColorReixa(0, 117, 234);
constexpr int cHelpContextEstat = 16400;

// The splitter accepts a detail above 60 points that leaves the grid more than 150.
constexpr int cMinimDetall = 60, cMinimReixa = 150;

// One grid column as OnObtePropietatsDBCelda hands it to the grid. Titol is a language text
// number, 0 in the hidden columns, which show no title.
struct Columna {
    const char* Camp;
    bool Visible;
    int Titol;
    int Longitud;  // 0: automatic width
};
// The position in this table is the column index that the col constants refer to, so a column
// inserted or moved here must be moved there too. Hidden columns are not spare: the row colour,
// the computed texts and IDActual read their raw values from them.
const Columna cColumnes[TM72CorrespondenciaEstat::cNombreColumnes] = {
    {"S_ESTADO", false, 0, 10},   {"*S_ESTADO", true, 922, 10},  {"S_DIAHORA", false, 0, 10},
    {"S_DIAHORAO", false, 0, 10}, {"*S_DIAHORAO", true, 923, 17}, {"S_RPERSONA", true, 924, 10},
    {"S_DADDR", false, 0, 10},    {"S_DEMPRESA", true, 925, 40},  {"*S_ASUNTO", true, 926, 0},
    {"S_ASUNTO", false, 0, 10},   {"S_ID", false, 0, 10},
};

QString Text(int parNumero)
{
    return TextPrograma(parNumero);
}

// Opens the correspondence database on first use and returns the main thread's connection. GLOB()
// and ThreadPrincipal are used untested, so callers come here after testing them (ObraTaules) or
// once the grid has a connection or an active row.
DbConnection& ConnexioCorrespondencia()
{
    tM72DadesDeThread& context = *GLOB()->ThreadPrincipal;
    if (!context.ConnexioCorrespondencia().Connected())
        context.ObraBDCorrespondencia();
    return context.ConnexioCorrespondencia();
}

// Background handed to ColorFilaSpooler: a light shade of the configured inactive colour, or of
// the default one while there is no global object.
QColor FonsPendent()
{
    tM72GLOB* glob = GLOB();
    return DonaColorClar(QColor::fromRgba(glob ? glob->InactiuFonsColor : cColorFonsInactiuDefecte));
}

}  // namespace

TM72CorrespondenciaEstat::TM72CorrespondenciaEstat(TM72Correspondencia& parFinestra, QWidget* parPare)
    : tM72PaginaCorrespondencia(parFinestra, parPare)
{
    setObjectName(QStringLiteral("TabEstat"));
    setProperty(tM72Idioma::PropietatTag, 903);
    SplitterDetall = new QSplitter(Qt::Vertical, this);
    SplitterDetall->setObjectName(QStringLiteral("SplitterDetall"));
    // Neither part can be dragged down to nothing, so the detail disappears only through
    // MostraDetall and DetallMostrat stays true to what is seen.
    SplitterDetall->setChildrenCollapsible(false);
    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->addWidget(SplitterDetall);
    CreaReixa();
    SplitterDetall->addWidget(ReixaEstado);
    PanellDetall = new QWidget(SplitterDetall);
    PanellDetall->setObjectName(QStringLiteral("PanelDetalle"));
    // The extra point turns the strict limits into minimum heights: the detail never gets below 61
    // nor the grid below 151.
    PanellDetall->setMinimumHeight(cMinimDetall + 1);
    ReixaEstado->setMinimumHeight(cMinimReixa + 1);
    auto* disposicioDetall = new QVBoxLayout(PanellDetall);
    disposicioDetall->setContentsMargins(0, 0, 0, 0);
    // The detail frame is reached through the window but becomes a child of this panel, so Qt
    // destroys it with the page. Without a frame the panel stays empty, and RefrescaDetall allows
    // for that.
    if (TM72DetallCorrespondencia* detall = Finestra().FrameDetalleCorrespondencia) {
        detall->setParent(PanellDetall);
        disposicioDetall->addWidget(detall);
        detall->show();
    }
    SplitterDetall->addWidget(PanellDetall);
    // When the page is resized, the extra height is shared 3 to 2 between grid and detail.
    SplitterDetall->setStretchFactor(0, 3);
    SplitterDetall->setStretchFactor(1, 2);
    PanellDetall->hide();
}

TM72CorrespondenciaEstat::~TM72CorrespondenciaEstat() = default;

// Sets up the grid and its callbacks but opens nothing: the connection comes later, in ObraTaules.
// The callbacks may therefore run before there are rows, and before the constructor has made the
// detail panel.
void TM72CorrespondenciaEstat::CreaReixa()
{
    ReixaEstado = new tM72DBGrid(this);
    ReixaEstado->setObjectName(QStringLiteral("ReixaEstado"));
    ReixaEstado->PosaColor(cColorReixa);
    ReixaEstado->PosaOpcions({todbGrid_CursorLineaEntera, todbGrid_PermetCanviarTamanyColumnes});
    ReixaEstado->PosaColCount(cNombreColumnes);
    ReixaEstado->OnObtePropietatsDBCelda = [](tM72DBGrid*, tM72GridPropietatsCelda& parPropietats, int parCol,
                                              const QVariantList&, const QVariantList& parValors) {
        // parCol is used unchecked as an index, so the column count given to the grid must not
        // exceed the table.
        const Columna& c = cColumnes[parCol];
        parPropietats.CampTaula = QString::fromLatin1(c.Camp);
        parPropietats.Visible = c.Visible;
        parPropietats.TitolNumIdioma = c.Titol;
        parPropietats.Tipus = tCaracter;
        parPropietats.Decimals = 0;
        parPropietats.Enabled = true;
        parPropietats.Editable = false;
        // For example, S_DEMPRESA gets a fixed length of 40, while *S_ASUNTO has 0 and takes an
        // automatic width.
        if (c.Longitud)
            parPropietats.Longitud = c.Longitud;
        else
            parPropietats.AmpladaAutomatica = true;
        // Without row values only the column properties are wanted. With them, every cell takes
        // its colour from the row's state, so the whole row is painted alike.
        if (!parValors.isEmpty())
            parPropietats.ColorFons = ColorFilaSpooler(parValors.value(colS_ESTADO), FonsPendent());
    };
    // Fills the columns whose text is not stored as such: state, date and time, and subject are
    // made from the raw values of the same row, in the program's language.
    ReixaEstado->OnCalculaCamps = [](tM72DBGrid*, int parCol, const QVariantList& parValors, QString& parText) {
        switch (parCol) {
        case colTextEstat: {
            // Text number 0 means the state has no text, and the cell stays blank.
            const int text = TextEstatFilaSpooler(parValors.value(colS_ESTADO).toString().trimmed());
            parText = text ? Text(text) : QString();
            break;
        }
        case colTextDiaHora:
            parText = TextDiaHoraSpooler(parValors.value(colS_DIAHORA).toString(), Text(cTextSenseDiaHoraSpooler));
            break;
        case colTextAssumpte:
            parText = TextAssumpteSpooler(parValors.value(colS_ASUNTO).toString(), Text);
            break;
        default:
            break;
        }
    };
    ReixaEstado->OnCellSelect = [this](tM72DBGrid*, int, int) { CanviFila(); };
    ReixaEstado->PosaNomTaula(QStringLiteral("SPOOLER"));
    ReixaEstado->PosaColumnesOrdenades(QStringLiteral("1,4"));
    TM72BuscaDinsDBGrid::ActivaBusquedaTipusEdGloADBGrid(ReixaEstado);
    // Entering the grid hands the focus on to the accept button (eventFilter).
    ReixaEstado->Site()->installEventFilter(this);
}

// Attaches the database and applies widths and titles. Rows are read now only if this page is the
// active one; otherwise Activada reads them when the user comes to it.
void TM72CorrespondenciaEstat::ObraTaules()
{
    if (GLOB() && GLOB()->ThreadPrincipal)
        ReixaEstado->PosaConnection(&ConnexioCorrespondencia());
    ReixaEstado->AplicaColWidthsiTitols(-1);
    if (Finestra().PaginaActiva() == TM72Correspondencia::pgEstat)
        Refresca();
}

void TM72CorrespondenciaEstat::Activada()
{
    // Reopening the grid already refreshes a shown detail (CanviFila): only without a grid to
    // reopen is it done here, so that the message is not drawn twice.
    Refresca();
    if (DetallMostrat() && !ReixaEstado->Connection())
        RefrescaDetall();
}

// Only stores the condition and its values, which belong together and must be replaced together.
// The rows change when the grid is next reopened.
void TM72CorrespondenciaEstat::AplicaFiltre()
{
    tM72GLOB* glob = GLOB();
    const bool supervisor = glob && glob->EsSupervisor();
    const tM72FiltreSpooler filtre =
        FiltreEstatSpooler(Finestra().EnvioEnSerie(), supervisor, glob ? glob->LUsuari() : QString());
    // The grid's second condition is its search's (showing the matching rows).
    ReixaEstado->FiltreAfegit() = filtre.Condicio;
    ReixaEstado->ValorsFiltreAfegit() = filtre.Valors;
}

// The filter is set even when another page is active, so any later reopening uses the current one;
// the query itself is spared until the page is shown.
void TM72CorrespondenciaEstat::Refresca()
{
    AplicaFiltre();
    if (Finestra().PaginaActiva() != TM72Correspondencia::pgEstat)
        return;
    ReobreReixa();
}

// Closing and opening again makes the grid read the table anew. The active row may then be another
// one, or none, hence CanviFila at the end.
void TM72CorrespondenciaEstat::ReobreReixa()
{
    if (!ReixaEstado->Connection())
        return;
    ReixaEstado->PosaActive(false);
    ReixaEstado->PosaNomTaula(QStringLiteral("SPOOLER"));
    ReixaEstado->PosaActive(true);
    CanviFila();
}

void TM72CorrespondenciaEstat::CanviFila()
{
    Finestra().ReavaluaBotons();
    if (DetallMostrat())
        RefrescaDetall();
}

bool TM72CorrespondenciaEstat::DetallMostrat() const
{
    // isHidden tells whether the panel itself was hidden, whatever its parents do: the detail
    // still counts as shown while another page covers this one, and Activada relies on that. The
    // panel is made after the grid's callbacks, hence the null test.
    return PanellDetall && !PanellDetall->isHidden();
}

void TM72CorrespondenciaEstat::RefrescaDetall()
{
    TM72DetallCorrespondencia* detall = Finestra().FrameDetalleCorrespondencia;
    if (!detall)
        return;
    // With no active row the id is 0: no reason is looked up, an empty one replaces the previous
    // text, and the frame is still told to show id 0.
    const qint64 id = IDActual();
    detall->MostraMotiu(id > 0 && ReixaEstado->Connection() ? MotiuFilaSpooler(ConnexioCorrespondencia(), id) : QString());
    detall->Mostra(id);
}

// The even split is applied only at the first showing, so a height the user has dragged afterwards
// is kept when the detail is hidden and shown again.
void TM72CorrespondenciaEstat::MostraDetall(bool parMostra)
{
    const bool primeraVegada = parMostra && !fDetallMostratAbans;
    PanellDetall->setVisible(parMostra);
    // The first time, the message's page takes half of the page's height.
    if (primeraVegada) {
        fDetallMostratAbans = true;
        // The subtraction keeps the odd point: a height of 501 gives 250 for the grid and 251 for
        // the detail. The panel must already be visible, as a splitter gives no room to a hidden
        // widget.
        const int alcada = SplitterDetall->height();
        SplitterDetall->setSizes({alcada / 2, alcada - alcada / 2});
    }
    if (parMostra)
        RefrescaDetall();
    Finestra().ReavaluaBotons();
}

// A null value means that there is no active row or that its state is null. Otherwise the state
// comes without surrounding blanks, ready to compare.
QVariant TM72CorrespondenciaEstat::EstatActual() const
{
    if (!ReixaEstado->Active() || !ReixaEstado->TeDades())
        return {};
    const QVariant estat = ReixaEstado->ObteValorDBFilaActiva(colS_ESTADO);
    return estat.isNull() ? QVariant() : QVariant(estat.toString().trimmed());
}

// Returns 0 when there is no row, and also for a null or non-numeric id, so callers take 0 as "no
// message".
qint64 TM72CorrespondenciaEstat::IDActual() const
{
    if (!ReixaEstado->Active() || !ReixaEstado->TeDades())
        return 0;
    return ReixaEstado->ObteValorDBFilaActiva(colS_ID).toLongLong();
}

// ---- Buttons

void TM72CorrespondenciaEstat::PreparaBotons(tModificacionsAFerAControls& parModificacions)
{
    const QVariant estat = EstatActual();
    const bool reenviable = EstatPermetReenviar(estat);
    auto& m = parModificacions;
    m[tBotoConfig].pEnabled = false;
    m[tBoto2LinA].pTag = 927;
    m[tBoto2LinA].pEnabled = reenviable;
    m[tBoto2LinB].pTag = 928;
    // Reusing reads the stored row by its id, so it needs one as well as a suitable state.
    m[tBoto2LinB].pEnabled = reenviable && IDActual() != 0;
    m[tBoto2LinC].pTag = 929;
    m[tBoto2LinC].pEnabled = EstatPermetCancelar(estat);
    // The text number follows the window's mode: 961 in serial sending, 960 otherwise.
    // CanviaEnvioEnSerie has to re-evaluate the buttons for it to change.
    m[tBoto2LinD].pTag = Finestra().EnvioEnSerie() ? 961 : 960;
    m[tBotoF2].pTag = 5035;
    m[tBotoF2].pTipusImatge = tboto_F2_Ordre;
    // While a search runs, F3 cancels it instead of starting one; BuscaAReixa tests the same
    // condition, so button and action agree.
    const bool buscant = ReixaEstado->EstaBuscant();
    m[tBotoF3].pTag = buscant ? 5006 : 5036;
    m[tBotoF3].pTipusImatge = buscant ? tBoto_F3_Desactivat : tBoto_F3;
    m[tBotoF4].pTipusImatge = tBoto_F4_Fitxa;
    m[tBotoINS].pEnabled = false;
    tM72GLOB* glob = GLOB();
    m[tBotoSUP].pEnabled = glob && glob->EsSupervisor();
    m[tBotoINI].pEnabled = false;
    m[tBotoINI].pTag = 5014;
    m[tBotoINI].pTipusImatge = tBoto_INI_Rectificar;
    const bool ambMissatge = IDActual() != 0;
    m[tBotoFIN].pTag = 5020;
    m[tBotoFIN].pTipusImatge = tBoto_FIN_Impres;
    m[tBotoFIN].pEnabled = ambMissatge;
    m[tBotoINT].pTag = 19231;
    m[tBotoINT].pTipusImatge = tBoto_INT_Pantalla;
    m[tBotoINT].pEnabled = ambMissatge;
    m[tModBotoDetall].pTag = 962;
}

void TM72CorrespondenciaEstat::CarregaIdioma()
{
    ReixaEstado->AplicaColWidthsiTitols(-1);
}

// Returns true when the press belongs to this page, even if the action then finds nothing to do;
// false leaves it unhandled.
bool TM72CorrespondenciaEstat::BotoPremut(tControlsAModificar parBoto)
{
    switch (parBoto) {
    case tBoto2LinA: ReenviaMissatge(); return true;
    case tBoto2LinB: ReutilitzaMissatge(); return true;
    case tBoto2LinC: CancelaMissatge(); return true;
    case tBoto2LinD: CanviaEnvioEnSerie(); return true;
    case tBotoF2: InverteixOrdre(); return true;
    case tBotoF3: BuscaAReixa(); return true;
    case tBotoF4: LlistaEnviaments(); return true;
    case tBotoSUP: EsborraEnviaments(); return true;
    case tBotoINT: MostraMissatge(false); return true;
    case tBotoFIN: MostraMissatge(true); return true;
    default: break;
    }
    if (parBoto == tModBotoDetall) {
        MostraDetall(!DetallMostrat());
        return true;
    }
    return false;
}

// ---- Actions

void TM72CorrespondenciaEstat::ReenviaMissatge()
{
    const QVariant estat = EstatActual();
    if (estat.isNull() || !EstatPermetReenviar(estat))
        return;
    // Taken before the writes, so the steps below keep to this message whatever row the grid makes
    // active afterwards.
    const qint64 id = IDActual();
    // The message goes back to pending with both of its times emptied, as if it had not been
    // processed yet.
    ReixaEstado->GravaValorDBFilaActiva(colS_ESTADO, QString(QChar(cEstatPendent)));
    ReixaEstado->GravaValorDBFilaActiva(colS_DIAHORA, QString());
    ReixaEstado->GravaValorDBFilaActiva(colS_DIAHORAO, QString());
    tM72DadesDeThread& context = *GLOB()->ThreadPrincipal;
    // The queued row takes the user's current U_SMTP_S and U_SMTP_U values, replacing those it was
    // stored with.
    ActualitzaCompteFilaSpooler(ConnexioCorrespondencia(), id,
                                context.ValorUSU(QStringLiteral("U_SMTP_S")).toString().trimmed(),
                                context.ValorUSU(QStringLiteral("U_SMTP_U")).toString().trimmed());
    // The window starts following the id before the processing is launched, so that it is already
    // watching when the message is handled.
    Finestra().SegueixEnviament(id);
    tM72CorrespondenciaProcessadorSpooler::ProcessaEnviamentSpooler(id, Finestra().EnvioEnSerie());
    Finestra().ReavaluaBotons();
}

void TM72CorrespondenciaEstat::ReutilitzaMissatge()
{
    const qint64 id = IDActual();
    if (id == 0 || !EstatPermetReenviar(EstatActual()))
        return;
    // Read before the page changes, so a row that no longer exists leaves the user here with the
    // form untouched.
    const std::optional<tM72FilaSpooler> fila = LlegeixFilaSpooler(ConnexioCorrespondencia(), id);
    if (!fila)
        return;
    TM72Correspondencia& f = Finestra();
    f.ActivaPagina(TM72Correspondencia::pgEnvios);
    // Lets the events of the page change run before the form is filled, so that they do not act on
    // the new contents.
    QCoreApplication::processEvents();
    TM72CorrespondenciaEnvios& envios = *f.PaginaEnvios();
    envios.BuidaFormulari();
    QByteArray missatge;
    try {
        // Attachments are unpacked straight into the form's own list, while the message body goes
        // to missatge and is loaded at the end.
        tM72CorrespondenciaProcessadorSpooler::DecodificaZIPEnvio(fila->S_MENSAJE, &envios.Adjunts().Adjunts(), missatge,
                                                                  NomMissatgeSpooler(fila->S_ID, fila->S_ASUNTO));
    } catch (const EM72Error& error) {
        // A package that cannot be unpacked leaves the form empty.
        envios.Adjunts().Clear();
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
        return;
    }
    // The list was filled through a reference, behind the control's back, so it must be told to
    // repaint.
    envios.Adjunts().update();
    // Normal is the starting point; a subject that AssumpteReutilitzat reports as locked replaces
    // the kind below, sets its own subject text and disables subject and attachments.
    f.TipusEnviamentAdjunts = teaNormal;
    envios.EEmpresa()->setText(fila->S_DEMPRESA.trimmed());
    envios.EPersona()->setText(fila->S_DPERSONA.trimmed());
    envios.EAsunto()->setText(fila->S_ASUNTO.trimmed());
    const tM72AssumpteReutilitzat assumpte = AssumpteReutilitzat(fila->S_ASUNTO, Text);
    if (assumpte.Bloquejat) {
        envios.EAsunto()->setText(assumpte.Assumpte);
        f.TipusEnviamentAdjunts = assumpte.Tipus;
        envios.HabilitaAssumpteiAdjunts(false);
    }
    // The medium is set before its address is written. A type other than E or F leaves the medium
    // as it was and fills in no address.
    if (fila->S_DTIPO == QLatin1String("E")) {
        f.SetCorrespondenciaTipusEnviament(teEMail);
        envios.EEmail()->setText(fila->S_DADDR);
        envios.EEmail()->setFocus();
    } else if (fila->S_DTIPO == QLatin1String("F")) {
        f.SetCorrespondenciaTipusEnviament(teFax);
        if (envios.EFax())
            envios.EFax()->setText(fila->S_DADDR);
    }
    tM72EditorRTF& editor = envios.EditorMissatge();
    editor.clear();
    editor.CarregaRTF(missatge);
    TreuPeuUltimaPagina(editor.CapcaleresPeus);
    // Re-evaluated first because the accept button's enabling depends on it. If it is enabled it
    // takes the focus, also from the e-mail edit focused above.
    f.ReavaluaBotons();
    if (f.BotoINT && f.BotoINT->isEnabled())
        f.BotoINT->setFocus();
}

void TM72CorrespondenciaEstat::CancelaMissatge()
{
    const QVariant estat = EstatActual();
    if (!EstatPermetCancelar(estat))
        return;
    // One reading of the clock yields the state and both times, so the three written values agree
    // with each other.
    const tM72CancelacioSpooler cancelacio = CancelacioSpooler(QDateTime::currentDateTime());
    tM72DBGridOpcions opcions = ReixaEstado->Opcions();
    // The delayed-post option is on only for these three writes. It is taken off while the grid is
    // closed, so the reopened grid works with its usual options.
    opcions.Posa(todbGrid_PostRetardat);
    ReixaEstado->PosaOpcions(opcions);
    ReixaEstado->GravaValorDBFilaActiva(colS_ESTADO, cancelacio.S_ESTADO);
    ReixaEstado->GravaValorDBFilaActiva(colS_DIAHORA, cancelacio.S_DIAHORA);
    ReixaEstado->GravaValorDBFilaActiva(colS_DIAHORAO, cancelacio.S_DIAHORAO);
    ReixaEstado->PosaActive(false);
    opcions.Posa(todbGrid_PostRetardat, false);
    ReixaEstado->PosaOpcions(opcions);
    ReixaEstado->PosaActive(true);
    CanviFila();
}

// Printer and screen use the same report, limited to one message by its S_ID; only the destination
// differs.
void TM72CorrespondenciaEstat::MostraMissatge(bool parImpressora)
{
    const qint64 id = IDActual();
    if (id == 0)
        return;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("S_ID"), id);
    ExecutaLlistatEnviament(opcions, parImpressora ? tM72DestiLlistaImpressora : tM72DestiLlistaPantalla);
}

void TM72CorrespondenciaEstat::EsborraEnviaments()
{
    tM72GLOB* glob = GLOB();
    // The role is tested here again, so the action does not depend on the button being disabled.
    if (!glob || !glob->EsSupervisor())
        return;
    const int caption = Finestra().property(tM72Idioma::PropietatTag).toInt();
    if (ObreDialegTractamentOpcions<tM72CorrespondenciaEsborrar>(caption, cHelpContextEstat, tM72Opcions()) != mr::Ok)
        return;
    // The dialog has worked on the table outside the grid, so the grid is reopened to drop deleted
    // rows, and CanviFila moves buttons and detail off a message that may be gone.
    ReixaEstado->PosaActive(false);
    QCoreApplication::processEvents();
    ReixaEstado->PosaActive(true);
    CanviFila();
}

void TM72CorrespondenciaEstat::LlistaEnviaments()
{
    ObreDefinicioLlista(tM72CorrespondenciaLlista(), TM72Correspondencia::cOperacio, cHelpContextEstat);
}

void TM72CorrespondenciaEstat::InverteixOrdre()
{
    const QString ordre = ReixaEstado->ColumnesOrdenades();
    // Toggles a leading minus on the whole column list: "1,4" becomes "-1,4", and the next press
    // gives "1,4" back.
    ReixaEstado->PosaColumnesOrdenades(ordre.startsWith(u'-') ? ordre.mid(1).trimmed() : QStringLiteral("-") + ordre);
    CanviFila();
}

void TM72CorrespondenciaEstat::BuscaAReixa()
{
    if (ReixaEstado->EstaBuscant()) {
        ReixaEstado->CancelaBusqueda();
    } else {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("captionfinestra"), Finestra().property(tM72Idioma::PropietatTag).toInt());
        opcions.fPosaValorOpcio(QStringLiteral("iconofinestra"), TM72Correspondencia::cOperacio);
        ReixaEstado->IniciaBusqueda(opcions);
    }
    Finestra().ReavaluaBotons();
}

// The window's flag changes first because Refresca builds the filter from it. The buttons are
// re-evaluated separately, since Refresca does not reach them when the grid has no connection.
void TM72CorrespondenciaEstat::CanviaEnvioEnSerie()
{
    Finestra().PosaEnvioEnSerie(!Finestra().EnvioEnSerie());
    Refresca();
    Finestra().ReavaluaBotons();
}

bool TM72CorrespondenciaEstat::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // Entering the grid hands the focus on to the accept button: the bar passes the navigation
    // keys to the grid from there.
    if (parObjecte == ReixaEstado->Site() && parEvent->type() == QEvent::FocusIn) {
        // The change waits until the current focus event is over, as moving the focus from inside
        // it would nest one change in another. The button is tested when the timer fires, and with
        // the page as context the call is dropped if the page is destroyed first.
        QTimer::singleShot(0, this, [this] {
            QWidget* acceptar = Finestra().BotoINT;
            if (acceptar && acceptar->isEnabled() && acceptar->isVisible())
                acceptar->setFocus();
        });
    }
    return tM72PaginaCorrespondencia::eventFilter(parObjecte, parEvent);
}
