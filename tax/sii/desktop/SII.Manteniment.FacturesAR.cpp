/*
 * Builds and runs the modal dialog that edits a two-column list held by the caller, with three
 * amounts above the grid for rectifications. MostraRelacioFactures packs the relation kind, the
 * list's address and the edit permission into options; FormCreate unpacks them and shapes the
 * window to the kind. Grid callbacks supply the columns and check rows while the user types.
 * Accepting closes the cell editor, drops empty rows, puts the amounts into the options and lets
 * Desa write the list, and the dialog ends with OK only if Desa succeeds. The caller's list must
 * outlive the dialog, since only its address travels.
 */
#include "SII.Manteniment.FacturesAR.h"

#include "Buttons.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "SII.Processos.Envio.h"
#include "SIIWindowCommon.h"
#include "StringGrid.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QKeyEvent>

namespace
{

// Applies to rows the user adds to property data; CarregaReixa shows a longer stored list in full.
constexpr int cMaxFilesImmobles = 15;
constexpr int cBuscaSituacioImmoble = 102016;
// The grid under the amounts; without them it stands where they stood.
constexpr int cTopImports = 40;
// Leaves room for the amounts: three rows 26 pixels apart from 40, the last edit running from 92
// to 114, then a gap of 8.
constexpr int cTopReixa = 122;
// The grid's bottom edge is fixed and its top moves, so its height is 344 - 122 = 222 with the
// amounts and 344 - 40 = 304 without them.
constexpr int cPeuReixa = 344;
constexpr int cAmpleImmobles = 328;
constexpr int cAmpleReixaImmobles = 253;

bool EsEmesa(tSIITipusRelacio parTipus)
{
    return parTipus == tSIITipusRelacio::AgrupadesEmeses || parTipus == tSIITipusRelacio::RectificadesEmeses
           || parTipus == tSIITipusRelacio::DatosInmuebleEmeses;
}

bool EsAgrupada(tSIITipusRelacio parTipus)
{
    return parTipus == tSIITipusRelacio::AgrupadesEmeses || parTipus == tSIITipusRelacio::AgrupadesRebudes;
}

// These names serve as option keys, as field names and as suffixes of the object names, and their
// order pairs them by index with the Money and edit arrays. Reordering them alone would swap the
// amounts.
const QStringList& CampsImports()
{
    static const QStringList camps{QStringLiteral("R_REC_BASE"), QStringLiteral("R_REC_CUOTA"),
                                   QStringLiteral("R_REC_RECR")};
    return camps;
}

void Informa(int parText)
{
    MissatgeDlg(TexteSII(parText), mtInformation, mbOK, 0, TexteSII(100), mbdOK);
}

} // namespace

// Every control is created whatever the relation kind, because the kind is read from the options
// in FormCreate, which then hides the amounts where they do not apply.
TSIIFacturesAR::TSIIFacturesAR(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TSIIFacturesAR"));
    Titol->setText(QStringLiteral("Rectificadas"));
    Titol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Titol->setGeometry(12, 8, 490, 24);
    const char* etiquetes[] = {"Base Rectificada", "Cuota Rectificada", "Cuota REQ"};
    tM72Label** labels[] = {&LR_REC_BASE, &LR_REC_CUOTA, &LR_REC_RECR};
    tM72Edit** edits[] = {&ER_REC_BASE, &ER_REC_CUOTA, &ER_REC_RECR};
    for (int i = 0; i < 3; ++i) {
        auto* label = new tM72Label(this);
        label->setObjectName(QStringLiteral("L") + CampsImports().at(i));
        label->setText(QString::fromUtf8(etiquetes[i]));
        label->setGeometry(16, cTopImports + 2 + i * 26, 130, 20);
        auto* edit = new tM72Edit(this);
        edit->setObjectName(QStringLiteral("E") + CampsImports().at(i));
        edit->CampTaula = CampsImports().at(i);
        edit->PosaTipus(tMoneda);
        edit->PosaLongitudDecimals(2);
        edit->PosaFormatat(true);
        edit->setGeometry(150, cTopImports + i * 26, 150, 22);
        *labels[i] = label;
        *edits[i] = edit;
    }
    ER_REC_RECR->installEventFilter(this);

    Reixa = new tM72StringGrid(this);
    Reixa->setObjectName(QStringLiteral("Reixa"));
    Reixa->setGeometry(16, cTopReixa, 488, cPeuReixa - cTopReixa);
    Reixa->PosaColCount(2);
    Reixa->Dades().PosaFixedCols(0);
    Reixa->Dades().TextIdioma = [](int parNumero) { return TexteSII(parNumero); };
    Reixa->Dades().OnObtePropietatsCelda = [this](int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) {
        ReixaObtePropietatsCelda(parCol, parRow, parPropietats);
    };
    Reixa->Dades().OnValidaLinea = [this](int parRow, bool parMissatges) { return ReixaValidaLinea(parRow, parMissatges); };
    Reixa->Dades().OnUsuariInsertaFila = [this](int parRow) { ReixaUsuariInsertaFila(parRow); };
    Reixa->Dades().OnPolsatRetroCol1Fila1 = [this] { ReixaPolsatRetroCol1Fila1(); };
    Reixa->Dades().OnCellSelect = [this](int, int) { RefrescaBotonsSegonsPosicio(); };
    Reixa->OnShowEditor = [this](tM72InplaceEdit* parEdit) { ReixaShowEditor(parEdit); };
    // The focus is watched on Site(), the object eventFilter compares with; its FocusIn is what
    // leads to ReixaEnter.
    Reixa->Site()->installEventFilter(this);
    // Each call places its second widget right after its first, so the chain has to be built in
    // walking order: base, quota, surcharge, grid, INT.
    setTabOrder(ER_REC_BASE, ER_REC_CUOTA);
    setTabOrder(ER_REC_CUOTA, ER_REC_RECR);
    setTabOrder(ER_REC_RECR, Reixa);
    setTabOrder(Reixa, BotoINT);

    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });
    connect(BotoF3, &QAbstractButton::clicked, this, [this] { BotoF3Click(); });
}

// The list travels as a plain address inside a QVariant and is edited through it, while the
// amounts travel by value and are copied back at the end. The amounts are passed for
// rectifications only; for other kinds the three references are left as they came.
bool TSIIFacturesAR::MostraRelacioFactures(tSIITipusRelacio parTipus, tSIILlistaDades& parLlista, Money& parRecBase,
                                           Money& parRecCuota, Money& parRecRecR, bool parEnabled, QWidget* parPare)
{
    Q_UNUSED(parPare);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("TipusRelacio"), int(parTipus));
    opcions.fPosaValorOpcio(QStringLiteral("LlistaDades"), QVariant::fromValue(quintptr(&parLlista)));
    opcions.fPosaValorOpcio(QStringLiteral("Enabled"), parEnabled);
    const bool rectificacio = EsRelacioRectificadesSII(parTipus);
    Money* imports[] = {&parRecBase, &parRecCuota, &parRecRecR};
    if (rectificacio)
        for (int i = 0; i < 3; ++i)
            opcions.fPosaValorOpcio(CampsImports().at(i), imports[i]->toVariant());
    // Any result but OK returns before the amounts are read back, so a cancelled dialog leaves the
    // caller's amounts untouched.
    if (ObreFinestraModal<TSIIFacturesAR>(cOperacioSII, opcions) != mr::Ok)
        return false;
    if (rectificacio)
        for (int i = 0; i < 3; ++i)
            *imports[i] = Money::fromVariant(opcions.fBuscaValorOpcio(CampsImports().at(i)));
    return true;
}

void TSIIFacturesAR::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    // Undoes the quintptr conversion made by MostraRelacioFactures. CarregaReixa and Desa both
    // test the pointer: a null one shows as an empty list and cannot be saved.
    LlistaDades = reinterpret_cast<tSIILlistaDades*>(
        Opcions.fBuscaValorOpcio(QStringLiteral("LlistaDades")).value<quintptr>());
    PermetModificar = Opcions.fBuscaValorOpcio(QStringLiteral("Enabled")).toBool();
    TipusRelacio = tSIITipusRelacio(Opcions.fBuscaValorOpcio(QStringLiteral("TipusRelacio")).toInt());
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, BlauTitol());
    Titol->setPalette(paleta);
    Reixa->PosaColor(BlauTitol());
    tM72StringGridOpcions opcions = tM72StringGridOpcions::PerDefecte();
    opcions.Posa(toGrid_PermetCreixer, PermetModificar);
    opcions.Posa(toGrid_PermetInsertar, PermetModificar);
    opcions.Posa(toGrid_PermetEsborrar, PermetModificar);
    Reixa->PosaOpcions(opcions);

    setWindowTitle(TexteSII(EsEmesa(TipusRelacio) ? 62410 : 62411));
    if (EsImmobles())
        Titol->setText(TexteSII(62405));
    else if (EsAgrupada(TipusRelacio))
        Titol->setText(TexteSII(62401));

    int ample = width();
    int ampleReixa = Reixa->width();
    int topReixa = cTopReixa;
    // For property data the amounts go, the grid moves from 122 up to 40 and becomes 253 wide and
    // 304 high, and the window narrows to 328. The other kinds keep the width the window already
    // had.
    if (!EsRectificacio()) {
        for (QWidget* w : std::initializer_list<QWidget*>{LR_REC_BASE, LR_REC_CUOTA, LR_REC_RECR, ER_REC_BASE,
                                                          ER_REC_CUOTA, ER_REC_RECR})
            w->hide();
        topReixa = cTopImports;
    }
    if (EsImmobles()) {
        ample = cAmpleImmobles;
        ampleReixa = cAmpleReixaImmobles;
    }
    Reixa->setGeometry(Reixa->x(), topReixa, ampleReixa, cPeuReixa - topReixa);
    resize(ample, cPeuReixa + 8 + BotoESC->height() + 8);
    if (EsImmobles()) {
        setFixedWidth(ample);
        // The situation column is as wide as its title needs.
        QFont negreta = Reixa->font();
        negreta.setBold(true);
        // Must be settled before AplicaColWidthsiTitols below, because ReixaObtePropietatsCelda
        // hands this width out. The title is measured in bold with 14 pixels to spare, and the
        // field's initial 25 acts as the minimum.
        fAmpladaSituacio = qMax(fAmpladaSituacio, QFontMetrics(negreta).horizontalAdvance(TexteSII(62408)) + 14);
    }
    Requadre->setGeometry(BotoConfig->x() + 1, 4, width() - 4, height() - 4 - BotoESC->height() - 5);

    if (EsRectificacio()) {
        tM72Edit* edits[] = {ER_REC_BASE, ER_REC_CUOTA, ER_REC_RECR};
        for (int i = 0; i < 3; ++i) {
            const Money import = Money::fromVariant(Opcions.fBuscaValorOpcio(CampsImports().at(i)));
            edits[i]->PosaTextSenseFormat(import.isZero() ? QString() : MonedaATexte(import));
            edits[i]->setEnabled(PermetModificar);
        }
    }
    CarregaReixa();
    Reixa->AplicaColWidthsiTitols();
    BotoINT->setFocus();
}

// Each list item is one row, its two columns joined by cSeparadorSII. An item without the
// separator goes whole into column 0 and leaves column 1 blank, and an empty list still gets one
// row to type in.
void TSIIFacturesAR::CarregaReixa()
{
    const QStringList items = LlistaDades ? LlistaDades->Items : QStringList();
    Reixa->PosaRowCount(qMax(1, int(items.size())));
    for (int i = 0; i < items.size(); ++i) {
        const QStringList parts = items.at(i).split(cSeparadorSII);
        Reixa->PosaCells(0, i, parts.value(0));
        Reixa->PosaCells(1, i, parts.value(1));
    }
}

void TSIIFacturesAR::showEvent(QShowEvent* event)
{
    TM72TRAREspecialF::showEvent(event);
    // Show events can come again while the dialog lives; the flag keeps the bar from being
    // shifted, and the focus from being moved, a second time.
    if (fMostrat)
        return;
    fMostrat = true;
    // The bar was laid out for the wider window and follows the narrower one on the right only:
    // F1 to F4 come back inside it.
    const int desplacament = 2 - BotoF1->x();
    // With BotoF1 at x = -60 the shift is 62, which puts it at 2 and moves the other three by the
    // same amount, keeping their spacing. A bar already at 2 or further right stays where it is.
    if (desplacament > 0)
        for (QWidget* boto : std::initializer_list<QWidget*>{BotoF1, BotoF2, BotoF3, BotoF4})
            boto->move(boto->x() + desplacament, boto->y());
    // FormShow: an empty list is there to be filled.
    if (PermetModificar && Reixa->Dades().EstaReixaBuida())
        BotoINIClick();
    RefrescaBotonsSegonsPosicio();
}

// ---- Grid

void TSIIFacturesAR::ReixaObtePropietatsCelda(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats)
{
    // The answer depends on the column, the relation kind and the permission, never on the row.
    // Column 0 is the situation or the invoice date, column 1 the cadastral reference or the
    // invoice number.
    Q_UNUSED(parRow);
    parPropietats.Visible = true;
    parPropietats.Enabled = PermetModificar;
    parPropietats.Editable = PermetModificar;
    if (!PermetModificar && GLOB())
        parPropietats.ColorFons = ColorDeBGR(GLOB()->InactiuFonsColor);
    if (EsImmobles()) {
        parPropietats.Tipus = tCaracter;
        parPropietats.EditorMajuscules = true;
        if (parCol == 0) {
            parPropietats.CampTaula = QStringLiteral("R_SIT_IM");
            parPropietats.TitolNumIdioma = 62408;
            parPropietats.Longitud = 1;
            parPropietats.AmpladaPixelsForcada = fAmpladaSituacio;
        } else {
            parPropietats.CampTaula = QStringLiteral("R_REF_CAT");
            parPropietats.TitolNumIdioma = 62409;
            parPropietats.Longitud = 25;
            parPropietats.AmpladaAutomatica = true;
        }
    } else if (parCol == 0) {
        parPropietats.CampTaula = QStringLiteral("R_FECH_FAC");
        parPropietats.TitolNumIdioma = 62407;
        parPropietats.Tipus = tData;
        parPropietats.TipusBotoDinsEdit = TbDesplegaCalendari;
    } else {
        parPropietats.CampTaula = QStringLiteral("R_NUM_FACAR");
        parPropietats.TitolNumIdioma = 62406;
        parPropietats.Tipus = tCaracter;
        parPropietats.Longitud = 60;
        parPropietats.EditorMajuscules = true;
        parPropietats.AmpladaAutomatica = true;
    }
}

void TSIIFacturesAR::ReixaShowEditor(tM72InplaceEdit* parEdit)
{
    // Emptied first so that the set left by the situation column does not carry over to another
    // cell.
    parEdit->CaractersValids.clear();
    if (EsImmobles() && Reixa->Col() == 0)
        parEdit->CaractersValids = {u'1', u'2', u'3', u'4'};
}

// Takes empty rows too, so that an index in the result is also the grid's row number; Desa relies
// on this to select the row it refuses. Trimming and upper case make rows compare alike however
// they were typed.
QList<QPair<QString, QString>> TSIIFacturesAR::Files() const
{
    QList<QPair<QString, QString>> files;
    for (int f = 0; f < Reixa->RowCount(); ++f)
        files.append({Reixa->Cells(0, f).trimmed().toUpper(), Reixa->Cells(1, f).trimmed().toUpper()});
    return files;
}

bool TSIIFacturesAR::ReixaValidaLinea(int parRow, bool parMostrarMissatges)
{
    // Set by SeleccionaFila while it moves the cursor itself, as the row's message has then been
    // shown already.
    if (fSenseValidarFila)
        return true;
    const QList<QPair<QString, QString>> files = Files();
    if (parRow < 0 || parRow >= files.size())
        return true;
    // The whole list goes along with the row number, so a row can be judged against the others.
    // The result is 0 for a good row, otherwise the number of the text to show.
    const int error = ValidaFilaRelacioSII(files, parRow);
    if (error != 0 && parMostrarMissatges)
        Informa(error);
    return error == 0;
}

void TSIIFacturesAR::ReixaUsuariInsertaFila(int parRow)
{
    // Runs once the row exists: the sixteenth makes the count 16, which is over 15, and that same
    // row is deleted again.
    if (EsImmobles() && Reixa->RowCount() > cMaxFilesImmobles)
        Reixa->Dades().EsborraFiles(parRow);
}

void TSIIFacturesAR::ReixaPolsatRetroCol1Fila1()
{
    // The amounts are hidden for every kind but rectifications, and then there is no field before
    // the grid to go back to.
    if (ER_REC_RECR->isHidden())
        return;
    ER_REC_RECR->setFocus(Qt::BacktabFocusReason);
    ER_REC_RECR->selectAll();
}

void TSIIFacturesAR::ReixaEnter()
{
    // A grid that cannot be edited passes the focus straight on to INT.
    if (!PermetModificar)
        BotoINT->setFocus();
    RefrescaBotonsSegonsPosicio();
}

void TSIIFacturesAR::EsborraFilesBuides()
{
    tM72StringGridModel& dades = Reixa->Dades();
    // Goes from the bottom up so that a deletion does not shift rows still to be looked at. It
    // starts at the row before the last: with rows full, empty, full, empty, row 1 goes and the
    // final empty row stays for typing.
    for (int f = dades.RowCount() - 2; f >= 0; --f)
        if (dades.EstaFilaBuida(f))
            dades.EsborraFiles(f);
}

// ---- Buttons

void TSIIFacturesAR::BotoINIClick()
{
    // The grid is put on its first cell even when the focus then goes to the base amount, so a
    // later move into the grid starts from the top.
    Reixa->EntraAPrimeraCell();
    if (!ER_REC_BASE->isHidden() && ER_REC_BASE->isEnabled())
        ER_REC_BASE->setFocus();
    else
        Reixa->setFocus();
    RefrescaBotonsSegonsPosicio();
}

// Ends the typing without saving or closing: the rows are tidied and the focus waits on INT, whose
// click saves.
void TSIIFacturesAR::BotoFINClick()
{
    Reixa->AmagaEditor(true);
    EsborraFilesBuides();
    BotoINT->setFocus();
    RefrescaBotonsSegonsPosicio();
}

void TSIIFacturesAR::BotoINTClick()
{
    // Closing with Cancel makes MostraRelacioFactures return false, so a list that was only looked
    // at brings nothing back.
    if (!PermetModificar) {
        done(mr::Cancel);
        return;
    }
    // A false result stops the accept here, before any row is deleted or any amount stored.
    if (!Reixa->AmagaEditor(true))
        return;
    EsborraFilesBuides();
    if (EsRectificacio()) {
        // The amounts may go in before Desa has agreed: the opener reads them only after OK, and
        // another accept overwrites them.
        const tM72Edit* edits[] = {ER_REC_BASE, ER_REC_CUOTA, ER_REC_RECR};
        for (int i = 0; i < 3; ++i)
            Opcions.fPosaValorOpcio(CampsImports().at(i), TexteAMoneda(edits[i]->TextSenseFormat()).toVariant());
    }
    if (Desa())
        done(mr::Ok);
}

// Backspace on INT returns to the last row, adding an empty one if that row is filled. The new row
// passes through ReixaUsuariInsertaFila to respect the limit: with 15 full property rows the count
// goes to 16, falls back to 15, and the cursor lands on row 14, the last one.
void TSIIFacturesAR::BotoINTRetroces()
{
    tM72StringGridModel& dades = Reixa->Dades();
    if (!dades.EstaFilaBuida(dades.RowCount() - 1)) {
        dades.PosaRowCount(dades.RowCount() + 1);
        ReixaUsuariInsertaFila(dades.RowCount() - 1);
    }
    dades.Posiciona(0, dades.RowCount() - 1);
    Reixa->setFocus();
    RefrescaBotonsSegonsPosicio();
}

void TSIIFacturesAR::BotoF3Click()
{
    // The cell's editor must be open and focused before the search starts, because the chosen code
    // is written into it. After a choice, Return is posted rather than sent, so it is handled once
    // this click has finished.
    if (!Reixa->MostrantInplaceEdit())
        Reixa->EntraACellActual();
    if (Reixa->MostrantInplaceEdit())
        Reixa->InplaceEdit()->setFocus();
    // The situations of a property; the chosen code is written into the cell's edit.
    if (EnviaAFinestraPrincipal(M72MSG_Busca, cBuscaSituacioImmoble, 0) == 1)
        if (QWidget* focus = QApplication::focusWidget())
            QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
}

void TSIIFacturesAR::SeleccionaFila(int parFila)
{
    // The row is shown for its message already: leaving the current one asks nothing.
    fSenseValidarFila = true;
    Reixa->Dades().Posiciona(0, parFila);
    fSenseValidarFila = false;
    Reixa->setFocus();
}

// Incomplete rows are looked for over the whole list first, and only then does
// DesaLlistaRelacioSII take the rows and report a repeated one. When it reports no row, repetida
// stays at -1 and qMax selects row 0.
bool TSIIFacturesAR::Desa()
{
    const QList<QPair<QString, QString>> files = Files();
    for (int f = 0; f < files.size(); ++f)
        if (ValidaFilaRelacioSII(files, f) == 62413) {
            Informa(62413);
            SeleccionaFila(f);
            return false;
        }
    int repetida = -1;
    if (!LlistaDades || !DesaLlistaRelacioSII(files, *LlistaDades, &repetida)) {
        Informa(62412);
        SeleccionaFila(qMax(0, repetida));
        return false;
    }
    return true;
}

// ---- Keys, focus and the button bar

bool TSIIFacturesAR::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // Return in the last amount enters the grid at its first cell, not at the cell where the
    // cursor was left.
    if (parTecla == VK::Retorn && focusWidget() == ER_REC_RECR) {
        Reixa->EntraAPrimeraCell();
        Reixa->setFocus();
        return true;
    }
    return TM72TRAREspecialF::FormKeyDown(parTecla, parModificadors);
}

bool TSIIFacturesAR::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == BotoINT) {
        // Backspace is consumed here; the focus events below only refresh the buttons and still go
        // on to the base class.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
            BotoINTRetroces();
            return true;
        }
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            RefrescaBotonsSegonsPosicio();
    } else if (parObjecte == Reixa->Site() && event->type() == QEvent::FocusIn) {
        ReixaEnter();
    }
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

void TSIIFacturesAR::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The base fills in its own settings first; the lines below then override them for this
    // dialog.
    TM72TRAREspecialF::fPreparaSetPosicio(parModificacions);
    for (int boto : {tBotoF2, tBotoF4, tBotoINS, tBotoSUP})
        parModificacions[boto].pVisible = false;
    const bool focusINT = focusWidget() == BotoINT;
    const bool focusReixa = Reixa->isAncestorOf(focusWidget());
    parModificacions[tBotoF3].pVisible = true;
    // F3 offers the list of situations, so it is live only in column 0 of an editable property
    // grid that holds the focus.
    parModificacions[tBotoF3].pEnabled = EsImmobles() && PermetModificar && focusReixa && Reixa->Col() == 0;
    parModificacions[tBotoINI].pVisible = true;
    parModificacions[tBotoINI].pTipusImatge = tBoto_INI_Rectificar;
    // INI and FIN take turns: INI works from INT and goes into the data, FIN works anywhere else
    // and returns to INT.
    parModificacions[tBotoINI].pEnabled = focusINT && PermetModificar;
    parModificacions[tBotoFIN].pVisible = true;
    parModificacions[tBotoFIN].pTipusImatge = tBoto_FIN_Final;
    parModificacions[tBotoFIN].pEnabled = !focusINT;
    parModificacions[tBotoINT].pVisible = true;
    parModificacions[tBotoINT].pEnabled = true;
    parModificacions[tBotoESC].pEnabled = true;
}
