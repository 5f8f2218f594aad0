/*
 * Runs the window where each return model is marked with its periodicities, presentations and
 * payments, on two grids that share one set of rules. Focus drives it: entering a grid turns
 * showing into modifying, and the mark button, the cancel button and the unmarking check work on
 * the grid that holds the focus. The marks are not linked fields, so a flag raised by the grid
 * models' change signals is what makes a save go through. Loading and cancelling also raise that
 * flag, so both clear it as a last step. The rules object holds pointers to both grid models,
 * which must be cleared before the grids go.
 */
#include "TX.Finestres.Formularis.h"

#include "FormGrids.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "ShellWindowTexts.h"
#include "StringGrid.h"
#include "TX.Finestres.Formularis_B.h"
#include "TypedEdit.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>

QPointer<TTXFORMF> TXFORMF;

namespace {

constexpr int cOperacioFormularis = 10101;
constexpr int cOperacioLlistesFormularis = 10105;
const QColor cColorMarcsFormularis(0x80, 0x40, 0x00);  // $00004080
constexpr int cAlcadaMinimaFormularis = 400;

// The result can be null, so the callers here test the pointer before they use it, and those that
// query the company also need its connection open.
tM72DadesDeThread* contextPrincipal()
{
    return ThreadPrincipal();
}


// The label belongs to parPare, which deletes it with its other children. Its white text needs a
// dark background behind it, here the coloured strip TitolFormularis.
QLabel* etiqueta(QWidget* parPare, const QString& parNom, int parText, const QString& parDefecte)
{
    auto* l = new QLabel(parPare);
    l->setObjectName(parNom);
    l->setText(text(parText, parDefecte));
    l->setAlignment(Qt::AlignCenter);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(paleta);
    QFont font = l->font();
    font.setBold(true);
    l->setFont(font);
    return l;
}

}  // namespace

// Builds the controls in dependency order: strip and labels, then both grids, then the rules
// object that points at their models, and last the layout, which measures the finished grids.
TTXFORMF::TTXFORMF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : tM72DatosInicialesMFF(aOwner, parNumFinestra, parOpcions, cColorMarcsFormularis)
{
    setObjectName(QStringLiteral("TXFORMF"));
    setWindowTitle(text(25200, QStringLiteral("Formularios")));
    TitolFitxer->setText(text(25201, QStringLiteral("Formularios")));
    // A single record: only the record page, without its tab.
    PageControl->setCurrentWidget(Mant);
    PageControl->tabBar()->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Codi, LabelCodi, Descrip, LabelDescrip})
        w->hide();

    TitolFormularis = new QWidget(Mant);
    TitolFormularis->setObjectName(QStringLiteral("TitolFormularis"));
    TitolFormularis->setAutoFillBackground(true);
    QPalette paleta = TitolFormularis->palette();
    paleta.setColor(QPalette::Window, cColorMarcsFormularis);
    TitolFormularis->setPalette(paleta);
    LPeriodo = etiqueta(TitolFormularis, QStringLiteral("LPeriodo"), 25110, QStringLiteral("Período"));
    LPresentacion = etiqueta(TitolFormularis, QStringLiteral("LPresentacion"), 25111, QStringLiteral("Presentación"));
    LFormaPago = etiqueta(TitolFormularis, QStringLiteral("LFormaPago"), 25112, QStringLiteral("Forma de Pago"));

    Formularis = CreaReixa(QStringLiteral("Formularis"), false);
    FormularisSII = CreaReixa(QStringLiteral("FormularisSII"), true);
    tM72DadesDeThread* context = contextPrincipal();
    // Without an open company the grids are prepared with a null connection rather than with a
    // closed one.
    DbConnection* connexio = context && context->GetConnexioEmpresa().Connected() ? &context->GetConnexioEmpresa() : nullptr;
    // Enter past the SII's last mark saves the window.
    PreparaReixesFormularis(*Formularis, *FormularisSII, connexio, BotoFIN);
    connect(Boto2LinA, &QAbstractButton::clicked, this, [this] { Boto2LinAClickFormularis(); });
    // A change in any column's width moves the group limits, so the labels above are placed again
    // at once and not only when the window is resized.
    connect(Formularis->Site()->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { PosaEtiquetesGrups(); });

    auto* logica = new TTXFORMF_B;
    // The rules object gets the addresses of the grids' own models, not copies, so it works on the
    // cells the user sees. The destructor takes these pointers back.
    logica->Formularis = &Formularis->Dades();
    logica->FormularisSII = &FormularisSII->Dades();
    PosaBackEnd(logica);
    NoMostrarPestanyesCampsExtra = true;
    DistribueixMant();
}

void TTXFORMF::FormCreate()
{
    tM72DatosInicialesMFF::FormCreate();
    // Two grids of a few lines: the window keeps to the main window's area rather than taking the
    // record windows' reference height, which overflows it on a 1024x768 screen.
    setMinimumHeight(cAlcadaMinimaFormularis);
    // The lower minimum is set before this call, since a window cannot be sized or fitted below
    // the minimum height it has at that moment.
    PosaMidaFinestraEstandard(this);
    CapDinsAreaMDI(this);
    // The record window's creation leaves it empty: the single record is read after it.
    ObreTaulesAmbDret();
    // Reading the record writes marks into the grids, and those writes raise the flag just as a
    // user's click would. Cleared here, after the read, it means only changes made since opening.
    fMarquesCanviades = false;
}

TTXFORMF::~TTXFORMF()
{
    // A shown window hides its grids while it goes: they must not ask this one for their cells.
    Formularis->DropWindowHandlers(this);
    FormularisSII->DropWindowHandlers(this);
    // The rules object may be torn down after the grids, so its pointers are emptied while both
    // models still exist. The null check covers a window whose back end is of another type or was
    // never set.
    if (auto* logica = Logica()) {
        logica->Formularis = nullptr;
        logica->FormularisSII = nullptr;
    }
}

TTXFORMF_B* TTXFORMF::Logica() const
{
    return qobject_cast<TTXFORMF_B*>(BackEnd());
}

// Both grids are made here and differ by parEsSII alone. The cell callback is asked again whenever
// a cell's properties are needed, so a change of state or of rights shows without rebuilding the
// grid.
tM72StringGrid* TTXFORMF::CreaReixa(const QString& parNom, bool parEsSII)
{
    auto* reixa = new tM72StringGrid(Mant);
    reixa->setObjectName(parNom);
    reixa->PosaColor(cColorMarcsFormularis);
    tM72StringGridModel& dades = reixa->Dades();
    dades.OnObtePropietatsCelda = [this, reixa, parEsSII](int parCol, int parRow, tM72GridPropietatsCelda& p) {
        tTXReixaFormularis::OnObtePropietatsCeldaReixaFormularis(reixa->Dades(), parCol, parRow, tmFOR, parEsSII, p,
                                                                 NumIdiomaPrograma());
        // The shared rules fill the properties first and this can only narrow them: a cell they
        // left editable is closed when the user may not modify, and one they closed is never
        // opened.
        if (!PotModificarFormularis()) {
            p.Enabled = false;
            p.Editable = false;
        }
        // Columns up to the model's name get their own font. Below, the help topic follows the
        // column: 3 gives 1102, 6 gives 1103, 9 gives 1104, and columns 0 and 1 keep what the
        // rules set.
        if (parCol <= cColNomFormulari)
            p.FontName = QStringLiteral("VeltronaPR9");
        if (parCol >= 2 && parCol <= 4)
            p.HelpContext = 1102;
        else if (parCol >= 5 && parCol <= 7)
            p.HelpContext = 1103;
        else if (parCol >= 8)
            p.HelpContext = 1104;
    };
    dades.OnCellSelect = [this](int, int) { RefrescaBotonsSegonsPosicio(); };
    // The marks are no linked fields: the save is told of their changes.
    connect(&dades, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& parDes) {
        // Only the mark columns count as changes. CarregaIdioma rewrites the names in column 1,
        // and switching language must not leave the window with something to save.
        if (parDes.column() >= cColPrimeraPeriodicitat)
            fMarquesCanviades = true;
    });
    // The filter goes on the inner table, the widget that receives the keyboard focus, so
    // eventFilter compares with Site() and not with the grid around it.
    reixa->Site()->installEventFilter(this);
    return reixa;
}

bool TTXFORMF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::FocusIn
        && (parObjecte == Formularis->Site() || parObjecte == FormularisSII->Site()))
        EntraAReixa();
    return tM72DatosInicialesMFF::eventFilter(parObjecte, event);
}

// Entering a grid starts modifying; like any focused field it leaves the buttons' position, so
// finishing (and Enter past the last mark) can save.
void TTXFORMF::EntraAReixa()
{
    // The state changes before the position because fPreparaSetPosicio reads Estat() to choose the
    // buttons. Someone without the right to modify still enters the grid, but the window stays in
    // etMostra.
    if (Estat() == etMostra && PotModificarFormularis())
        PosaEstat(etModificant);
    PosaPosicio(poMRCodi);
}

bool TTXFORMF::PotModificarFormularis() const
{
    const bool supervisor = GLOB() && GLOB()->EsSupervisor();
    // The leading :: selects the free rule function, since inside the class the member of the same
    // name hides it. With no GLOB() the user counts as no supervisor.
    return ::PotModificarFormularis(supervisor, DonaAccesFinestra(), Estat());
}

tM72StringGrid* TTXFORMF::ReixaActiva() const
{
    QWidget* focus = QApplication::focusWidget();
    // Focus normally rests on the grid's inner table or on a cell editor, so descendants count as
    // well as the grid itself.
    for (tM72StringGrid* reixa : {Formularis, FormularisSII})
        if (focus && (focus == reixa || reixa->isAncestorOf(focus)))
            return reixa;
    return nullptr;
}

bool TTXFORMF::ComprovaDesmarcatgeFormulari()
{
    tM72StringGrid* reixa = ReixaActiva();
    tM72DadesDeThread* context = contextPrincipal();
    // With no focused grid or no context the answer is false, so a mark whose use cannot be
    // checked stays as it is. Otherwise the free function queries the company and calls back to
    // show message 25204.
    if (!reixa || !context)
        return false;
    return ::ComprovaDesmarcatgeFormulari(context->GetConnexioEmpresa(), reixa->Dades(), reixa == FormularisSII, [] {
        MissatgeDlgNum(25204, mtWarning, mbOK, 0, 100, mbdOK);
    });
}

void TTXFORMF::Boto2LinAClickFormularis()
{
    // The button acts only while the focus stays in a grid. If clicking it took the focus,
    // ReixaActiva would return null and the click would do nothing.
    tM72StringGrid* reixa = ReixaActiva();
    if (!reixa)
        return;
    tTXReixaFormularis::MarcaDesmarcaCellaActiva(reixa->Dades(), tmFOR,
                                                 [this](QObject*) { return ComprovaDesmarcatgeFormulari(); }, QString(),
                                                 this);
    reixa->Site()->viewport()->update();
    RefrescaBotonsSegonsPosicio();
}

void TTXFORMF::CarregaIdioma()
{
    // The base may call for the language before the grids exist or with no company open, hence the
    // test that follows. Language 2 reads F_NOMBRE_2 and any other number F_NOMBRE_1.
    tM72DatosInicialesMFF::CarregaIdioma();
    tM72DadesDeThread* context = contextPrincipal();
    if (!Formularis || !context || !context->GetConnexioEmpresa().Connected())
        return;
    const QString camp = NumIdiomaPrograma() == 2 ? QStringLiteral("F_NOMBRE_2") : QStringLiteral("F_NOMBRE_1");
    auto q = context->GetConnexioEmpresa().Open(QStringLiteral("SELECT F_CODIGO, %1 FROM TXFOR ORDER BY F_CODIGO").arg(camp));
    for (int linia = 0; q->Next(); ++linia) {
        const QString codi = q->Value(0).toString().trimmed();
        const QString nom = q->Value(1).toString().trimmed();
        if (codi == QLatin1String("SII")) {
            if (FormularisSII->Cells(0, 0) == QLatin1String("SII"))
                FormularisSII->PosaCells(1, 0, nom);
        } else if (Formularis->Cells(0, linia).trimmed() == codi) {
            Formularis->PosaCells(1, linia, nom);
        }
    }
}

int TTXFORMF::GravaSiCal(bool parPreguntar, bool parForzarGravacio)
{
    const auto avisa = [](int parNumText) { MissatgeDlgNum(parNumText, mtWarning, mbOK, 0, 100, mbdOK); };
    for (tM72StringGrid* reixa : {Formularis, FormularisSII}) {
        // A hidden SII grid is not verified, since the user could not reach the cell to mend it.
        // The main grid is verified even when hidden.
        if (!reixa->isVisible() && reixa == FormularisSII)
            continue;
        int col = 0;
        int fila = 0;
        if (!tTXReixaFormularis::VerificaReixa(reixa->Dades(), tmFOR, reixa == FormularisSII, col, fila, avisa)) {
            // VerificaReixa leaves the offending cell in col and fila. The cursor goes there
            // before the focus does, and result 2 returns without reaching the base save.
            reixa->Dades().Posiciona(col, fila);
            reixa->setFocus();
            return 2;
        }
    }
    if (tM72DadesDeThread* context = contextPrincipal())
        Codi->setText(context->NomEmpresa());
    // Changed marks force the save, because the base cannot notice them by itself. After result 6
    // or 7 the flag drops; any other result keeps it, so the next attempt forces the save again.
    const int resultat = tM72DatosInicialesMFF::GravaSiCal(parPreguntar, parForzarGravacio || fMarquesCanviades);
    if (resultat == 6 || resultat == 7)
        fMarquesCanviades = false;
    return resultat;
}

void TTXFORMF::BotoINIClick()
{
    // From the focused BotoINT the button starts editing: focusing the grid raises FocusIn, and
    // EntraAReixa changes the state. While modifying inside a grid it cancels instead, after a
    // question. In other cases the base decides.
    if (PotModificarFormularis() && BotoINT->hasFocus()) {
        fCalEditarTotsElsCampsAlModificar = true;
        Formularis->Dades().Posiciona(cColPrimeraPeriodicitat, 0);
        Formularis->setFocus();
        return;
    }
    if (Estat() == etModificant && ReixaActiva()) {
        if (MissatgeDlgTitol(25205, mtWarning, mbYes | mbNo, 0, windowTitle(), mbdNo) == mr::Yes) {
            // Both grids are blanked before the record is read again, so no unsaved mark survives
            // where the stored data has none. The names come back through CarregaIdioma, and the
            // flag is cleared after these writes, which raise it.
            tTXReixaFormularis::PosaTotEnBlanc(&Formularis->Dades(), &FormularisSII->Dades());
            MouRegistre(t40MRM_Primer);
            CarregaIdioma();
            fMarquesCanviades = false;
            PosaEstat(etMostra);
            RefrescaBotonsSegonsPosicio();
        }
        return;
    }
    tM72DatosInicialesMFF::BotoINIClick();
}

void TTXFORMF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72DatosInicialesMFF::fPreparaSetPosicio(parModificacions);
    // The record page's tab is hidden with the tab bar: a hidden page would not show.
    for (tControlsAModificar c : {tModFullaEdGlo, tModCodi, tBotoConfig})
        parModificacions[c].pVisible = false;
    tModificacions& marca = parModificacions[tBoto2LinA];
    marca.pVisible = true;
    tM72StringGrid* reixa = ReixaActiva();
    const tM72StringGridModel* dades = reixa ? &reixa->Dades() : nullptr;
    const bool hiHaCella = dades && dades->Row() >= 0 && dades->Col() >= 0;
    // ReixaActiva and the cell's own Editable are both consulted, so the mark button goes off
    // outside the grids and on cells the rules close. The tag is 25203 over a cell marked "S", in
    // either case, and 25202 otherwise.
    marca.pEnabled = hiHaCella && TeDretModificar() && dades->ObtePropietatsCelda(dades->Col(), dades->Row()).Editable;
    marca.pTag = hiHaCella && dades->Cells(dades->Col(), dades->Row()).toUpper() == QLatin1String("S") ? 25203 : 25202;
    tModificacions& llistes = parModificacions[tBotoF4];
    llistes.pEnabled = Estat() == etMostra;
    llistes.pTipusImatge = tBoto_F4;
    llistes.pEnllac = cOperacioLlistesFormularis;
    if (Estat() == etModificant) {
        parModificacions[tBotoINI].pVisible = true;
        parModificacions[tBotoINI].pEnabled = TeDretModificar();
        parModificacions[tBotoINI].pTipusImatge = tBoto_INI_Cancelar;
    }
    parModificacions[tBotoESC].pEnabled = Estat() == etMostra;
}

void TTXFORMF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72DatosInicialesMFF::fExecutaPropietatsSetPosicio(parModificacions);
    if (!Formularis)
        return;
    const bool dret = TeDretModificar();
    Formularis->setEnabled(dret);
    FormularisSII->setEnabled(dret);
}

void TTXFORMF::DistribueixMant()
{
    tM72DatosInicialesMFF::DistribueixMant();
    if (!Formularis)
        return;
    const QRect client = Mant->rect();
    const int ample = client.width() - 16;
    TitolFormularis->setGeometry(8, 86, ample, 24);
    // With rows 20 high the SII grid takes 48. In a page 500 high the main grid gets 500 - 114 -
    // 48 - 12 = 326, and the SII starts at 444 and ends 8 above the bottom. The main grid never
    // drops below 120, even if the SII then passes the page's edge.
    const int alcadaSII = FormularisSII->DefaultRowHeight() * 2 + 8;
    const int alt = qMax(120, client.height() - 114 - alcadaSII - 12);
    // The grids first: the name column takes what the fixed columns leave, so the group labels
    // can only be placed over the widths the grid has now.
    Formularis->setGeometry(8, 112, ample, alt);
    FormularisSII->setGeometry(8, 112 + alt + 6, ample, alcadaSII);
    PosaEtiquetesGrups();
}

// Each group label spans its columns, a pixel in from either edge, as the title separators do.
void TTXFORMF::PosaEtiquetesGrups()
{
    const auto posa = [this](QLabel* parEtiqueta, int parPrimera, int parDarrera) {
        const QRect primera = Formularis->RectangleCelda(parPrimera, 0);
        const QRect darrera = Formularis->RectangleCelda(parDarrera, 0);
        if (!primera.isValid() || !darrera.isValid())
            return;
        // Cell rectangles are relative to the grid and the labels to the strip, so both corners go
        // through Mant, their common ancestor. Edges at 100 and 199 give a label at 101, 98 wide,
        // ending at 198.
        const QPoint esquerra = TitolFormularis->mapFrom(Mant, Formularis->mapTo(Mant, primera.topLeft()));
        const int dreta = TitolFormularis->mapFrom(Mant, Formularis->mapTo(Mant, darrera.topRight())).x();
        parEtiqueta->setGeometry(esquerra.x() + 1, 2, dreta - esquerra.x() - 1, TitolFormularis->height() - 4);
    };
    posa(LPeriodo, cColPrimeraPeriodicitat, cColPrimeraPresentacio - 1);
    posa(LPresentacion, cColPrimeraPresentacio, cColPrimerPagament - 1);
    posa(LFormaPago, cColPrimerPagament, cColumnesReixaFormularis - 1);
}

QWidget* ObreFinestraFormularis()
{
    // TXFORMF is a guarded pointer that turns null when the window is destroyed, so the result is
    // null if no window could be opened.
    ObreFinestraMDISimple(TXFORMF, cOperacioFormularis);
    return TXFORMF.data();
}
