/*
 * Builds and runs one shared dialog in which the user finds a record by typing in up to five
 * search edits above a list. PresentarFinestraCerques takes the data sources and options the
 * caller has set, PreparaFinestra fits columns, edits and sizes to the table, and exec shows the
 * result. Search column n has the same position in fCampsCerca, fTagsCerca, the edits and the
 * list's first columns, so these must change together. Keys, focus and wheel events of edits and
 * grids pass through eventFilter. Every way out goes through done, where FormClose releases
 * cursors, handlers and the caller's data before exec returns.
 */
#include "M61BUSCA.h"

#include "ColumnLayoutsGrid.h"
#include "FormTranslation.h"
#include "LanguageTexts.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61DBGrid.h"
#include "M61EGC.h"
#include "M61DataSource.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldUtilities.h"
#include "TM61FDLG.h"
#include "TableList.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>


namespace {

constexpr int kEsquerraLlistaCerca = 20;

// The main window may free the shared window with itself: the pointer then reads null.
QPointer<TBuscar>& InstanciaBuscar()
{
    static QPointer<TBuscar> instancia;
    return instancia;
}

// Keeps the part of the text before the first bar. Without the globals it gives an empty string.
QString TextBuscar(int parNumero)
{
    return M61GLOB ? M61GLOB->Texte(parNumero).section(u'|', 0, 0) : QString();
}

}  // namespace

// Creates the window on the first request as a child of the main window, and again if it has been
// freed since. Options set on it reach the next search, because every caller gets the same object.
TBuscar& Buscar()
{
    QPointer<TBuscar>& instancia = InstanciaBuscar();
    if (!instancia)
        instancia = new TBuscar(FinestraPrincipalM61());
    return *instancia;
}

// Deleting a null pointer does nothing, so this may be called when the window was never made. The
// QPointer then clears itself and Buscar() can create a new one.
void AlliberaBuscar()
{
    delete InstanciaBuscar().data();
}

// Creates the controls once. What depends on the table, such as columns, edit types and most
// sizes, is set for each search by PreparaFinestra.
TBuscar::TBuscar(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("Buscar"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContext", 23160);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPixelSize(12);
    setFont(font);
    resize(392, 318);

    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Titol = new QLabel(this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setProperty("Tag", 252);
    Titol->setAlignment(Qt::AlignCenter);
    QFont fontTitol(QStringLiteral("Arial"));
    fontTitol.setPixelSize(19);
    Titol->setFont(fontTitol);
    const char* nomsEdits[] = {"CodiBusca", "ConcepteBusca", "TercerEdit", "QuartEdit", "CinqueEdit"};
    TM61Edit** edits[] = {&CodiBusca, &ConcepteBusca, &TercerEdit, &QuartEdit, &CinqueEdit};
    for (int i = 0; i < 5; ++i) {
        auto* edit = new TM61Edit(this);
        edit->setObjectName(QLatin1String(nomsEdits[i]));
        edit->AutoSelect = false;
        // The filter lets eventFilter see the edit's keys before the edit does, and its focus
        // changes too.
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, i] { EditChange(i); });
        *edits[i] = edit;
        LBusca[size_t(i)] = new QLabel(this);
        LBusca[size_t(i)]->setObjectName(QStringLiteral("LBusca%1").arg(i + 1));
        LBusca[size_t(i)]->hide();
    }
    for (int i = 0; i < 4; ++i)
        setTabOrder(*edits[i], *edits[i + 1]);
    CodiBusca->PosaMajuscules(true);
    CreaLlistes();
    LObs = new QLabel(this);
    LObs->setObjectName(QStringLiteral("LObs"));
    LObs->setProperty("Tag", 258);
    LObs->setText(QStringLiteral("Observaciones"));
    Observacions = new TM61Descripcio(this);
    Observacions->setObjectName(QStringLiteral("Observacions"));
    Observacions->Alignment = Qt::AlignLeft | Qt::AlignVCenter;

    CreaBotons();
    M61CTId1 = new TM61CTId(this);
    M61CTId1->setObjectName(QStringLiteral("M61CTId1"));
    M61CTId1->OnCambiaIdioma = [this](QObject*) { M61CTId1CambiaIdioma(); };
    // Gives the focus back to the edit last left, 400 milliseconds after a grid took it, so typing
    // goes on searching. Visibility is tested when it fires because the window may have closed
    // meanwhile.
    Timer1 = new QTimer(this);
    Timer1->setInterval(400);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (isVisible())
            if (TM61Edit* edit = EditColumna(fColumnaSortida))
                edit->setFocus();
    });
    TaulaCercaSeq.Name = QStringLiteral("TaulaCercaSeq");

    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    PermetConfigurar = true;
    TaulaInicial = 1;
}

// Creates the plain list and the image view with the same behaviour. Neither keeps the focus:
// entering one starts Timer1, which returns it to an edit.
void TBuscar::CreaLlistes()
{
    Lista = new TM61DBGrid(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    DBGridAmbImatges = new TM61DBGrid(this);
    DBGridAmbImatges->setObjectName(QStringLiteral("DBGridAmbImatges"));
    DBGridAmbImatges->hide();
    for (TM61DBGrid* grid : {Lista, DBGridAmbImatges}) {
        grid->ReadOnly = true;
        grid->setFocusPolicy(Qt::ClickFocus);
        grid->BarraNomesFiltrat = true;
        grid->installEventFilter(this);
        grid->OnEnter = [this](TM61DBGrid*) { Timer1->start(); };
        grid->OnDblClick = [this](TM61DBGrid* parGrid) {
            if (parGrid == Lista || fModeImatges)
                AceptarClick();
        };
        // Rows of deleted records get a pale red ground, and the others the general field colour,
        // or white without the globals.
        grid->OnObteColorLinea = [](TM61DBGrid* parGrid) {
            TM61Taula* taula = parGrid->Taula();
            if (taula && taula->Active() && !taula->Eof() && RegistreEsborrat(*taula))
                return QColor(0xFF, 0xD5, 0xD5);
            return M61GLOB ? ColorDeBGR(quint32(M61GLOB->ColorFonsCamp)) : QColor(Qt::white);
        };
    }
    Lista->PosaOptions(dgTitles | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    DBGridAmbImatges->PosaOptions(dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    Lista->move(kEsquerraLlistaCerca, 86);
    Lista->OnTitleClick = [this](TM61DBGrid*, int parColumna) {
        // Entering the list by this click has started the timer, which would otherwise take the
        // focus away from the edit chosen here.
        Timer1->stop();
        if (TM61Edit* edit = EditColumna(parColumna); edit && edit->isVisibleTo(this))
            edit->setFocus();
        else
            Timer1->start();
    };
    Lista->OnMouseMove = [this](TM61DBGrid*, QMouseEvent* parEvent) {
        const QPoint punt = parEvent->position().toPoint();
        // Only the top strip, one row high, is of interest: it holds the titles.
        if (punt.y() > Lista->AlcadaFila())
            return;
        const int columna = Lista->columnAt(punt.x());
        TM61Edit* edit = EditColumna(columna);
        TM61Taula* taula = Lista->Taula();
        const QString ordenat = taula ? taula->IndexName() : QString();
        // The title reacts when clicking it would change the order, that is, when its column has a
        // visible edit and is not the one in force.
        if (edit && edit->isVisible() && TagDeEntrada(fTagsCerca.value(columna)) != ordenat)
            Lista->MouseSobreTitol(parEvent->modifiers(), punt.x(), punt.y());
    };
    DBGridAmbImatges->OnDrawColumnCell = [this](TM61DBGrid*, QPainter& parCanvas, const QRect& parRect, int parColumna,
                                                bool parSeleccionada) {
        DibuixaCellaImatges(parCanvas, parRect, parColumna, parSeleccionada);
    };
}

void TBuscar::CreaBotons()
{
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Aceptar->setProperty("Tag", 100);
    // With result 0 the button does not end the dialog by itself. AceptarClick does so once the
    // record has been validated.
    Aceptar->ModalResult = 0;
    // Pressing the button leaves the focus in the search edit.
    Aceptar->setFocusPolicy(Qt::NoFocus);
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    Sortir = new TM61BotoSalir(this);
    Sortir->setObjectName(QStringLiteral("Sortir"));
    Sortir->setProperty("Tag", 101);
    // Result 2 means leaving without a choice, the same value Escape passes to done.
    Sortir->ModalResult = 2;
    M61BotoF1 = new TM61BotoF1(this);
    M61BotoF1->setObjectName(QStringLiteral("M61BotoF1"));
    M61BotoF1->setProperty("Tag", 157);
    M61BotoF3 = new TM61BotoF3(this);
    M61BotoF3->setObjectName(QStringLiteral("M61BotoF3"));
    M61BotoF3->setProperty("Tag", 162);
    connect(M61BotoF3, &QAbstractButton::clicked, this, [this] { M61BotoF3Click(); });
    BotoConfigurar = new TM61BotoConfig(this);
    BotoConfigurar->setObjectName(QStringLiteral("BotoConfigurar"));
    BotoConfigurar->setProperty("Tag", 299);
    connect(BotoConfigurar, &QAbstractButton::clicked, this, [this] { BotoConfigurarClick(); });
}

TBuscar::~TBuscar()
{
    if (TaulaCercaSeq.Active())
        TaulaCercaSeq.Close();
}

QList<TM61Edit*> TBuscar::Edits() const
{
    return {CodiBusca, ConcepteBusca, TercerEdit, QuartEdit, CinqueEdit};
}

// Returns null for any position outside 0 to 4, including the -1 of a failed lookup, so callers
// test the pointer and not the number.
TM61Edit* TBuscar::EditColumna(int parColumna) const
{
    return parColumna >= 0 && parColumna < 5 ? Edits().at(parColumna) : nullptr;
}

// Any number other than 2, 3 or 4 gives the first table's source.
TM61DataSource* TBuscar::DataSourceDeTaula(int parTaula) const
{
    switch (parTaula) {
    case 2:
        return DataSourceTaula2;
    case 3:
        return DataSourceTaula3;
    case 4:
        return DataSourceTaula4;
    default:
        return DataSourceTaula1;
    }
}

TM61Taula* TBuscar::TaulaLlista() const
{
    return Lista->Taula();
}

// Finds the table's place in the global list, or -1 when it is unknown, has slot 0 or has no field
// definitions. A slot of 0 or more therefore promises that Camps is set, and the callers use it
// without testing.
int TBuscar::SlotTaula(TM61Taula& parTaula) const
{
    try {
        const int slot = DonaIndexFitxer(parTaula.TableName());
        return slot > 0 && slot < kNombreFitxers && M61GLOB->Fitxers[size_t(slot)].Camps ? slot : -1;
    } catch (const EM72Error&) {
        return -1;
    }
}

// Entry point of a search. It returns 1 when a record was accepted and 2 when the user left or the
// window could not be shown.
int TBuscar::PresentarFinestraCerques()
{
    if (fCampsCerca.size() > 5) {
        // Not shown: what the caller gave goes as after a search.
        OblidaDadesCridador();
        return 2;
    }
    M61BotoF3->setEnabled(DataSourceTaula2 != nullptr);
    // Forces the starting table into 1 to 4: a 7 becomes 4. If that table has no data source,
    // PreparaFinestra returns 2 without showing anything.
    fTaulaActual = std::clamp(TaulaInicial, 1, 4);
    const bool observacions = !CampObservacions.trimmed().isEmpty();
    LObs->setVisible(observacions);
    Observacions->setVisible(observacions);
    LObs->setEnabled(observacions);
    Observacions->setEnabled(observacions);
    // Height kept free for the remarks line. The layout routines take it off the list, and 0 means
    // the caller named no remarks field.
    fAltObservacions = observacions ? (TemesActius() ? 39 : 29) : 0;
    CodiBusca->move(kEsquerraLlistaCerca, observacions ? 60 : 61);
    for (TM61Edit* edit : Edits())
        edit->move(edit->x(), CodiBusca->y());
    Lista->move(Lista->x(), CodiBusca->y() + 25);
    const int resultat = PreparaFinestra(DataSourceDeTaula(fTaulaActual), true);
    // FormClose has cleared fPreparada too, so this covers both a failed preparation and a window
    // left with 2. Closing by the title bar gives 0: the table last shown is then put back in
    // TaulaInicial, which FormClose had set to 1.
    if (resultat == 2 && !fPreparada)
        OblidaDadesCridador();
    else if (resultat != 1)
        TaulaInicial = fTaulaActual;
    return resultat;
}

// Binds the list to a table and rebuilds everything that depends on it. The order matters: the
// search columns come first, then the edits and columns made from them, then the sizes, which need
// the final widths. It returns 2 when the table is not open or has more than five search columns.
// With parMostra it runs the dialog, otherwise it returns the current result.
int TBuscar::PreparaFinestra(TM61DataSource* parDataSource, bool parMostra)
{
    if (!parDataSource || !parDataSource->DataSet() || !parDataSource->DataSet()->Active())
        return 2;
    TM61Taula& taula = *parDataSource->DataSet();
    Lista->PosaDataSource(parDataSource);
    VigilaObservacions(parDataSource);
    // Columns already chosen are kept. Callers that want them worked out again clear fCampsCerca
    // and fTagsCerca first.
    if (fCampsCerca.isEmpty())
        PreparaTags(parDataSource);
    if (fCampsCerca.size() > 5)
        return 2;
    MostraEditsCerca();
    const int slot = SlotTaula(taula);
    PosaColorsTaula(slot);
    PosaColumnes(taula, slot);
    if (slot >= 0) {
        const QString titolTaula = TextBuscar(M61GLOB->Fitxers[size_t(slot)].TextTaula);
        setWindowTitle(QLatin1Char(' ') + m61::UneixAmbApostrof(M61GLOB->CodiIdioma == 2, TextBuscar(263), titolTaula));
        // Starts false, and becomes true only if loading the stored column layout says so. A table
        // outside the global list therefore has no image view.
        fMostrarImatges = false;
        QString condicio;
        CarregaColumnesGridAmbTitols(*Lista, slot, &taula, fMostrarImatges, condicio, int(fCampsCerca.size()), true);
    } else {
        setWindowTitle(QLatin1Char(' ') + TextBuscar(252).trimmed());
        fMostrarImatges = false;
    }
    fModeImatges = fMostrarImatges && ImatgesDisponibles(taula);
    TAlturesCerca& altures = AlturesFinestraCerca();
    // Each view remembers its own last height, with -1 for none yet. While F3 is changing table
    // the present height is kept.
    if (!fCanviantTaula) {
        if (fModeImatges && altures.AlturaImatges != -1)
            resize(width(), altures.AlturaImatges);
        else if (!fModeImatges && altures.AlturaLlista != -1)
            resize(width(), altures.AlturaLlista);
    }
    if (!AjustaAmpladaLlista())
        ColocaEdits();
    AjustaMides(true);
    taula.Refresh();
    for (TM61Edit* edit : Edits()) {
        // Silent, so that emptying the edits starts no search on the table just bound.
        QSignalBlocker bloqueig(edit);
        edit->clear();
    }
    ColocaModeImatges();
    if (fModeImatges) {
        Recoloca();
        // Free height below the image rows beyond 10 pixels is cut off the window. With 34 pixels
        // free, 24 are cut. fAltRetallat keeps that number and FormClose adds it back when it
        // saves the height, or the window would shrink at every opening.
        const int lliure = LObs->y() - (DBGridAmbImatges->y() + DBGridAmbImatges->height());
        fAltRetallat = 0;
        if (lliure > 10 && y() > DBGridAmbImatges->AlcadaFila()) {
            fAltRetallat = lliure - 10;
            resize(width(), height() - fAltRetallat);
        }
    }
    Lista->Refresca();
    // From here on FormClose has something to undo. It clears the flag again and so acts once for
    // each preparation.
    fPreparada = true;
    if (parMostra)
        return exec();
    return result();
}

// Borrows the source's OnDataChange to refresh the remarks whenever the record changes, keeping
// the earlier handler to give it back. Only one source is borrowed at a time. The test for the
// same source matters: without it a second call would save this window's own handler as the
// earlier one.
void TBuscar::VigilaObservacions(TM61DataSource* parDataSource)
{
    if (!CampObservacions.trimmed().isEmpty() && fDataSourceObservacions != parDataSource) {
        if (fDataSourceObservacions)
            fDataSourceObservacions->OnDataChange = fVellOnDataChange;
        fDataSourceObservacions = parDataSource;
        fVellOnDataChange = parDataSource->OnDataChange;
        parDataSource->OnDataChange = [this](TM61DataSource*) { MostraObservacions(); };
    }
}

// Tells the list which field goes with each of TAG1 to TAG5, empty where no column has that tag,
// and shows the edits that can be searched. An edit needs a tag, or else must be the TAG2 column
// of a description search.
void TBuscar::MostraEditsCerca()
{
    QString* tags[] = {&Lista->Tag1Camp, &Lista->Tag2Camp, &Lista->Tag3Camp, &Lista->Tag4Camp, &Lista->Tag5Camp};
    for (int t = 0; t < 5; ++t) {
        const int columna = fTagsCerca.indexOf(QStringLiteral("TAG%1").arg(t + 1));
        *tags[t] = columna >= 0 ? CampDeEntradaCerca(fCampsCerca.value(columna)) : QString();
    }
    fPosicioTag2 = LlistaTags.indexOf(QStringLiteral("TAG2"));
    CodiBusca->setVisible(!fTagsCerca.value(0).trimmed().isEmpty());
    for (int k = 1; k < 5; ++k)
        EditColumna(k)->setVisible((fPosicioTag2 == k && BuscarPerDescripcio) ||
                                   (k < fTagsCerca.size() && !fTagsCerca.at(k).trimmed().isEmpty()));
}

void TBuscar::PosaColorsTaula(int parSlot)
{
    Titol->setText(TextBuscar(252));
    // A colour of 0 in the table's definition counts as none: the border is then black and the
    // inner lines take the button colour. The heading uses the border's colour.
    Lista->PosaColorVora(parSlot >= 0 && M61GLOB->Fitxers[size_t(parSlot)].ColorVora
                             ? ColorDeBGR(M61GLOB->Fitxers[size_t(parSlot)].ColorVora)
                             : QColor(Qt::black));
    Lista->PosaColorVoraInterior(parSlot >= 0 && M61GLOB->Fitxers[size_t(parSlot)].ColorVoraInterior
                                     ? ColorDeBGR(M61GLOB->Fitxers[size_t(parSlot)].ColorVoraInterior)
                                     : palette().color(QPalette::Button));
    QPalette paletaTitol = Titol->palette();
    paletaTitol.setColor(QPalette::WindowText, Lista->ColorVora);
    Titol->setPalette(paletaTitol);
    if (parSlot >= 0)
        PosaIconaFinestraMenu(this, M61GLOB->Fitxers[size_t(parSlot)].Operacio);
}

// Creates one list column for each search field, in the same order, so that a column number is
// also an edit and tag number. The width of 49 is provisional, as ConfiguraEditColumna replaces
// it.
void TBuscar::PosaColumnes(TM61Taula& parTaula, int parSlot)
{
    TM61Columns& columnes = Lista->Columns();
    columnes.Clear();
    for (int c = 0; c < fCampsCerca.size(); ++c) {
        const QString camp = CampDeEntradaCerca(fCampsCerca.at(c));
        columnes.Add(camp, camp, 49);
        ConfiguraEditColumna(c, parTaula, parSlot);
    }
    // The call sets the general titles as well as telling whether the code is numeric, so it is
    // made just for tables outside the list, which have no titles of their own.
    if (parSlot < 0 && TitolaColumnesForaLlista() && columnes.Count() > 0)
        columnes[0].Title.Alignment = Qt::AlignRight;
    columnes.Actualitza();
}

bool TBuscar::TitolaColumnesForaLlista()
{
    const int tipus = int(CodiBusca->EditTipus());
    const bool numeric = tipus >= 1 && tipus <= 14;
    TM61Columns& columnes = Lista->Columns();
    // Only the first two columns have general titles: texts 259 and 260 when the code's edit type
    // is 1 to 14, and 250 and 251 otherwise.
    for (int c = 0; c < std::min(2, columnes.Count()); ++c)
        columnes[c].Title.Caption = TextBuscar(numeric ? 259 + c : 250 + c);
    return numeric;
}

// Gives one edit its length, decimals, type, width and place, and its list column the title,
// alignment and width. The field definitions of the table supply them when there are any.
// Otherwise the engine's field does so for the first two columns, an 8 character date is assumed
// for the third, and 30 characters for the rest.
void TBuscar::ConfiguraEditColumna(int parColumna, TM61Taula& parTaula, int parSlot)
{
    TM61Column& columna = Lista->Columns()[parColumna];
    TM61Edit* edit = EditColumna(parColumna);
    const QString camp = CampDeEntradaCerca(fCampsCerca.at(parColumna));
    const TCampoDefs* definicions = parSlot >= 0 ? M61GLOB->Fitxers[size_t(parSlot)].Camps.get() : nullptr;
    int posicio = definicions ? definicions->IndexDe(camp) : -1;
    int longitud = 30, decimals = 0;
    TM61TipusEdit tipus = TM61TipusEdit::tCaracter;
    if (definicions) {
        // A field missing from the definitions borrows the length and type of the table's first
        // field, except in the second and third columns, which keep the defaults.
        if (posicio < 0 && parColumna != 1 && parColumna != 2 && definicions->Nombre() > 0)
            posicio = 0;
        if (posicio >= 0) {
            const TCampoDef& definicio = definicions->DonaCampIndex(posicio);
            longitud = definicio.Longitud;
            decimals = definicio.Decimals;
            tipus = TM61TipusEdit(definicio.EditTipus);
            // Tests the field itself, not posicio, which may have been borrowed: a borrowed
            // definition must not lend its title.
            if (definicions->IndexDe(camp) >= 0) {
                // A table's field titles follow its own name in the text list. With TextTaula 400,
                // the field at position 2 is titled by text 403. Fields beyond CampsTitolats have
                // no text, and their title is made from the field name.
                if (posicio < M61GLOB->Fitxers[size_t(parSlot)].CampsTitolats)
                    columna.Title.Caption = TextBuscar(M61GLOB->Fitxers[size_t(parSlot)].TextTaula + posicio + 1);
                else
                    columna.Title.Caption = TitolDeNomCamp(definicio.Nom);
            }
            columna.Title.Alignment = TitolAlineatDreta(tipus) ? Qt::AlignRight : Qt::AlignLeft;
        }
    } else if (parColumna <= 1) {
        // A table outside the list: the engine's field size and kind.
        longitud = std::max(1, DonaLongitudCamp(parTaula, camp));
        const QChar lletra = DonaTipusCamp(parTaula, camp);
        tipus = lletra == u'N' || lletra == u'F' ? TM61TipusEdit::tNumericPositiu
                : lletra == u'D'                 ? TM61TipusEdit::tData
                                                 : TM61TipusEdit::tCaracter;
    } else if (parColumna == 2) {
        longitud = 8;
        tipus = TM61TipusEdit::tData;
    }
    if (parColumna == 0)
        tipus = TipusEditCodi(tipus);
    edit->setMaxLength(std::max(1, longitud));
    edit->PosaDecimals(quint8(decimals));
    edit->PosaEditTipus(tipus);
    int amplada = 0;
    if (parColumna == 0) {
        amplada = AmpladaEditCodi(longitud, PixelsCaracterLlista(Lista->TipusFont));
        edit->resize(amplada, edit->height());
        columna.Width = amplada + 1;
    } else {
        amplada = AmpladaEditCerca(longitud);
        edit->resize(amplada, edit->height());
        columna.Width = amplada + 1;
        // Long descriptions are shown in a small font. AjustaAmpladaLlista recognises the column
        // by this font's family name, so the two must be changed together.
        if (parColumna == 1 && longitud >= 100) {
            columna.Font = QFont(QStringLiteral("VeltronaTW6"), 6);
        }
        TM61Edit* anterior = EditColumna(parColumna - 1);
        // Each edit is placed from the one before it, so the columns have to be configured from
        // left to right.
        edit->move(anterior->x() + anterior->width() + 3, CodiBusca->y());
    }
}

// Sizes the list from its column widths, the scroll bar and the width of the main window, 1024 if
// there is none. It returns whether the columns fit; when they do not, PreparaFinestra spaces the
// edits with ColocaEdits.
bool TBuscar::AjustaAmpladaLlista()
{
    const TM61Columns& columnes = Lista->Columns();
    QList<int> amplades;
    QList<bool> petites;
    for (int c = 0; c < columnes.Count(); ++c) {
        amplades << columnes[c].Width;
        petites << (c == 1 && columnes[c].Font.family() == QLatin1String("VeltronaTW6"));
    }
    QWidget* principal = FinestraPrincipalM61();
    const int ampladaPrincipal = principal ? principal->width() : 1024;
    const bool petita = ampladaPrincipal <= 1024 || (M61GLOB && (M61GLOB->Indicadors & kInd1024));
    const TAmpladaLlistaCerca amplada = CalculaAmpladaLlista(amplades, style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                                              ampladaPrincipal, Lista->x(), petita, petites);
    Lista->resize(amplada.Amplada, Lista->height());
    return amplada.HiCap;
}

// Lines up the edits by their own widths instead of by the list's columns. The code edit has 8
// pixels for each character plus 8, and at least 56: ten characters give 88, and the first column
// then takes 86.
void TBuscar::ColocaEdits()
{
    const int c = 8;
    const int longitud = CodiBusca->maxLength();
    CodiBusca->resize(std::max(56, c * longitud + 8), CodiBusca->height());
    if (Lista->Columns().Count() > 0) {
        Lista->Columns()[0].Width = CodiBusca->width() - 2;
        Lista->Columns().Actualitza();
    }
    int x = CodiBusca->x() + CodiBusca->width() + 3;
    for (int k = 1; k < 5; ++k) {
        TM61Edit* edit = EditColumna(k);
        // In the image view the edits go one below another, 25 pixels apart, so none can run out
        // of the list's width.
        if (fModeImatges) {
            edit->move(CodiBusca->x(), CodiBusca->y() + 25 * k);
            continue;
        }
        edit->move(x, CodiBusca->y());
        // From the third edit on, one that would start less than 20 pixels from the list's right
        // edge, or past it, is hidden.
        if (k >= 2 && x > Lista->x() + Lista->width() - 20)
            edit->hide();
        x += edit->width() + 3;
    }
}

// Settles the last widths once the columns are known, and places the window. When the list has
// more columns than the search uses, the search columns are made fixed.
void TBuscar::AjustaMides(bool parRecoloca)
{
    TM61Columns& columnes = Lista->Columns();
    const int cerca = int(fCampsCerca.size());
    if (columnes.Count() > cerca) {
        ColocaEdits();
        Lista->SetFixedCols(cerca);
    } else {
        Lista->SetFixedCols(0);
    }
    const int util = Lista->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
    // A single column takes all the usable width. With several, the last one takes what is left
    // over, counting 2 pixels extra for each column: in 300 pixels, widths of 80 and 150 use 234,
    // so the last grows by 66 to 216.
    if (columnes.Count() == 1) {
        columnes[0].Width = util;
    } else if (!fModeImatges && columnes.Count() > 0) {
        int suma = 0;
        for (int c = 0; c < columnes.Count(); ++c)
            suma += columnes[c].Width + 2;
        if (suma < util)
            columnes[columnes.Count() - 1].Width += util - suma;
    }
    columnes.Actualitza();
    if (cerca == 2) {
        const bool finsVora = columnes.Count() <= cerca && !fModeImatges;
        // With two search columns and nothing after them, the description edit reaches the list's
        // right edge. Otherwise its width follows its length: 30 characters give 247 pixels.
        ConcepteBusca->resize(finsVora ? Lista->x() + Lista->width() - 1 - ConcepteBusca->x()
                                       : 8 * ConcepteBusca->maxLength() + 7,
                              ConcepteBusca->height());
    } else if (cerca >= 3) {
        TM61Edit* darrer = EditColumna(cerca - 1);
        darrer->resize(8 * darrer->maxLength() + 7, darrer->height());
    }
    TM61DBGrid* visible = fModeImatges ? DBGridAmbImatges : Lista;
    Observacions->resize(visible->width() - 1, 21);
    if (parRecoloca)
        Recoloca();
    PosicionaFinestra(this);
}

void TBuscar::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Calls ColocaControls and not Recoloca, which resizes the window and would bring another
    // resize from inside this one.
    ColocaControls();
}

void TBuscar::Recoloca()
{
    // The width follows the visible list; the height keeps within its minimum.
    TM61DBGrid* visible = fModeImatges ? DBGridAmbImatges : Lista;
    const int amplada = AmpladaFinestraCerca(visible->width() + 39, TemesActiusPrograma(), TemesActius());
    const int minima = AlcadaMinimaFinestraCerca(fAltObservacions, TemesActiusPrograma());
    // Equal minimum and maximum widths leave the user free to change the height only.
    setMinimumSize(amplada, minima);
    setMaximumSize(amplada, QWIDGETSIZE_MAX);
    if (width() != amplada || height() < minima)
        resize(amplada, std::max(height(), minima));
    // Called even when the size did not change, since no resize event then comes to do it.
    ColocaControls();
}

// Lays out the window from the bottom up. The buttons are placed first, and the top of Aceptar
// then decides the list's height and the place of the remarks: with it at 280, the remarks go to
// 242 and their label to 227.
void TBuscar::ColocaControls()
{
    ColocaBotons({Sortir, Aceptar, nullptr, M61BotoF3, M61BotoF1, BotoConfigurar});
    const int topAceptar = Aceptar->y();
    if (fModeImatges)
        DBGridAmbImatges->resize(DBGridAmbImatges->width(),
                                 AlcadaVistaImatges(topAceptar, DBGridAmbImatges->y(), fAltObservacions,
                                                    DBGridAmbImatges->AlcadaFila()));
    else
        Lista->resize(Lista->width(), AlcadaLlistaCerca(topAceptar, fAltObservacions));
    TM61DBGrid* visible = fModeImatges ? DBGridAmbImatges : Lista;
    Observacions->setGeometry(visible->x(), topAceptar - 38, visible->width() - 1, 21);
    LObs->setGeometry(visible->x(), Observacions->y() - 15, 200, 15);
    Requadre->setGeometry(4, 2, visible->width() + 39, topAceptar - 5);
    Titol->setGeometry(Requadre->x() + 2, Requadre->y() + 8, Requadre->width() - 4, 26);
    // A narrow list (the image view) would cut the heading: its letters get smaller instead.
    QFont font = Titol->font();
    // Starts again from 19 each time, so the heading recovers its size when the window becomes
    // wider. It stops shrinking at 12 even if the text is still too long.
    font.setPixelSize(19);
    while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(Titol->text()) > Titol->width())
        font.setPixelSize(font.pixelSize() - 1);
    Titol->setFont(font);
}

void TBuscar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Activa();
}

void TBuscar::Activa()
{
    // Laid out again now that the window is shown.
    if (fModeImatges) {
        ColocaModeImatges();
        ColocaControls();
    }
    TM61Taula* taula = TaulaLlista();
    // Columns can be configured when the caller allows it and the table's name begins with the
    // current module's code.
    BotoConfigurar->setEnabled(PermetConfigurar && taula && M61GLOB &&
                               taula->TableName().startsWith(M61GLOB->CodiModul, Qt::CaseInsensitive));
    fPrimeraVisita = {true, true, true};
    PosaFocusIOrdre(DataSourceTaula1, true);
}

void TBuscar::MostraObservacions()
{
    TM61Taula* taula = TaulaLlista();
    if (!taula || CampObservacions.trimmed().isEmpty())
        return;
    try {
        const QString primer = taula->FieldNames().value(0);
        // The remarks field takes the first letter of the table's own fields: with a first field
        // "C_CODI", a given "X_OBS" is read as "C_OBS". One name can thus serve tables whose
        // fields differ in that letter. If there is no such field, the remarks are left blank.
        const QString camp = primer.left(1) + CampObservacions.trimmed().mid(1);
        Observacions->PosaCaption(taula->Eof() ? QString() : taula->FieldByName(camp).AsString());
    } catch (const EM72Error&) {
        Observacions->PosaCaption(QString());
    }
}

// Accepts the current record. An empty table only sounds a warning, and ValidaResultat may refuse
// the value; in both cases the window stays open.
void TBuscar::AceptarClick()
{
    Aceptar->setEnabled(false);
    // The destructor enables the button again on every way out, including the early returns and an
    // exception.
    struct TReactiva {
        TM61BotoAceptar* Boto;
        ~TReactiva() { Boto->setEnabled(true); }
    } reactiva{Aceptar};
    TM61Taula* taula = TaulaLlista();
    if (!taula || taula->IsEmpty()) {
        SoAvis(48);
        return;
    }
    QString valor = taula->Eof() ? QString() : taula->FieldByName(CampDeEntradaCerca(fCampsCerca.value(0))).AsString();
    if (ValidaResultat && !ValidaResultat(objectName(), valor))
        return;
    // The caller's synchronised table follows only a choice made in the first table, since the
    // record number would mean nothing in another one. This has to come before done, which forgets
    // the data source.
    if (fTaulaActual == 1 && DataSourceSincronitzar && DataSourceSincronitzar->DataSet()) {
        TM61Taula& sincronitzada = *DataSourceSincronitzar->DataSet();
        VesARegistre(sincronitzada, DonaRecNo(*taula));
        DataSourceSincronitzar->NotificaCanvi();
    }
    done(1);
}

// Moves on to the caller's next table, going back to the first after the fourth or when the next
// one has no data source.
void TBuscar::M61BotoF3Click()
{
    if (fCanviantTaula)
        return;
    fCanviantTaula = true;
    hide();
    // Must run while the list is still bound to the old table, whose index files it closes and
    // deletes.
    TreuIndexsTemporals();
    // The fields and tags belonged to the old table. With these lists empty, PreparaTags works out
    // those of the new one.
    LlistaCamps.clear();
    LlistaTags.clear();
    fCampsCerca.clear();
    fTagsCerca.clear();
    int seguent = 1;
    if (fTaulaActual == 1 && DataSourceTaula2)
        seguent = 2;
    else if (fTaulaActual == 2 && DataSourceTaula3)
        seguent = 3;
    else if (fTaulaActual == 3 && DataSourceTaula4)
        seguent = 4;
    fTaulaActual = seguent;
    TM61DataSource* origen = DataSourceDeTaula(seguent);
    if (PreparaFinestra(origen, false) == 2 && !origen) {
        fCanviantTaula = false;
        show();
        return;
    }
    const bool primera = seguent > 1 && fPrimeraVisita[size_t(seguent - 2)];
    if (seguent > 1)
        fPrimeraVisita[size_t(seguent - 2)] = false;
    PosaFocusIOrdre(origen, primera);
    Recoloca();
    PosicionaFinestra(this);
    fCanviantTaula = false;
    show();
}

// Lets the user choose the list's columns and, if confirmed, prepares the window again on the same
// table. A table outside the global list has no layout to configure.
void TBuscar::BotoConfigurarClick()
{
    TM61Taula* taula = TaulaLlista();
    if (!taula)
        return;
    TreuIndexsTemporals();
    // Saved now because PreparaFinestra sets the height from these values.
    if (fModeImatges)
        AlturesFinestraCerca().AlturaImatges = height() + fAltRetallat;
    else
        AlturesFinestraCerca().AlturaLlista = height();
    const int slot = SlotTaula(*taula);
    // The scan cursor is closed during the configuration and opened again afterwards, whether or
    // not it was confirmed.
    if (TaulaCercaSeq.Active())
        TaulaCercaSeq.Close();
    const bool confirmat = slot >= 0 && ConfiguraColumnesCerca(*Lista, slot, fMostrarImatges, ImatgesDisponibles(*taula),
                                                                int(LlistaCamps.size()), int(fCampsCerca.size()));
    PreparaTaulaCercaSeq();
    if (confirmat) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QPoint lloc = pos();
        // The window is rebuilt far below the screen, so the intermediate steps are not seen, and
        // then returns to its place.
        move(x(), 30000);
        fCampsCerca.clear();
        fTagsCerca.clear();
        PreparaFinestra(DataSourceDeTaula(fTaulaActual), false);
        Lista->ColumnesCanviades = false;
        move(lloc);
        QApplication::restoreOverrideCursor();
    }
    AjustaMides(true);
}

// Writes the titles of the search columns again in the new language. Further columns are not
// touched.
void TBuscar::M61CTId1CambiaIdioma()
{
    TM61Taula* taula = TaulaLlista();
    if (!taula || !M61GLOB)
        return;
    TM61Columns& columnes = Lista->Columns();
    const int slot = SlotTaula(*taula);
    if (slot < 0) {
        TitolaColumnesForaLlista();
    } else {
        const M61DefFitx& fitxer = M61GLOB->Fitxers[size_t(slot)];
        for (int c = 0; c < std::min<int>(columnes.Count(), int(fCampsCerca.size())); ++c) {
            // A field missing from the definitions gives -1, which is raised to 0 and so takes the
            // first field's title.
            const int posicio = std::max(0, fitxer.Camps->IndexDe(CampDeEntradaCerca(fCampsCerca.at(c))));
            columnes[c].Title.Caption = TextBuscar(fitxer.TextTaula + posicio + 1);
        }
    }
    columnes.Actualitza();
}

// Accepting, Escape and closing the window all pass here. The clean-up goes first, so by the time
// exec returns the window no longer refers to the caller's data.
void TBuscar::done(int parResultat)
{
    FormClose();
    QDialog::done(parResultat);
}

// Undoes what PreparaFinestra and the search set up, once for each preparation. The temporary
// indexes must go while the list still has its table, so they come before the data sources are
// taken off the grids.
void TBuscar::FormClose()
{
    if (!fPreparada)
        return;
    fPreparada = false;
    Timer1->stop();
    if (fModeImatges)
        AlturesFinestraCerca().AlturaImatges = height() + fAltRetallat;
    else
        AlturesFinestraCerca().AlturaLlista = height();
    fNomsCache.clear();
    fImatgesCache.clear();
    TreuIndexsTemporals();
    if (fDataSourceObservacions) {
        fDataSourceObservacions->OnDataChange = fVellOnDataChange;
        fDataSourceObservacions = nullptr;
    }
    // Back to the default: a caller that forbids configuring must say so before each search.
    PermetConfigurar = true;
    TancaTaulaCercaSeq();
    Lista->PosaDataSource(nullptr);
    DBGridAmbImatges->PosaDataSource(nullptr);
    OblidaDadesCridador();
}

// Empties the working column lists too, so the next search derives them again. TextInicial,
// ColumnaInicial, BuscarPerDescripcio and ValidaResultat are not touched here.
void TBuscar::OblidaDadesCridador()
{
    // The window outlives its callers: none of their data sources stays behind it.
    DataSourceTaula1 = DataSourceTaula2 = DataSourceTaula3 = DataSourceTaula4 = nullptr;
    DataSourceSincronitzar = nullptr;
    CampObservacions.clear();
    TaulaInicial = 1;
    LlistaCamps.clear();
    LlistaTags.clear();
    fCampsCerca.clear();
    fTagsCerca.clear();
    fCercaPerPatro = false;
}

// Sees the events of the five edits and both grids. Keys go to Tecla, and those it uses stop here.
// Focus changes are only noted: entering an edit prepares its search, and leaving it records where
// Timer1 must return.
bool TBuscar::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        bool consumida = false;
        Tecla(static_cast<QKeyEvent*>(event), consumida);
        if (consumida)
            return true;
    }
    if (event->type() == QEvent::FocusIn)
        for (int k = 0; k < 5; ++k)
            if (parObjecte == EditColumna(k))
                EditEnter(k);
    if (event->type() == QEvent::FocusOut)
        for (int k = 0; k < 5; ++k)
            if (parObjecte == EditColumna(k))
                fColumnaSortida = k;
    if (event->type() == QEvent::Wheel) {
        auto* roda = static_cast<QWheelEvent*>(event);
        // The wheel moves one record for each event, however large the turn, and the event goes no
        // further. With Alt held it reaches the control as usual. Moving Lista also serves the
        // image view, which shares its data source.
        if (!(roda->modifiers() & Qt::AltModifier)) {
            if (roda->angleDelta().y() < 0)
                Lista->RegistreSeguent();
            else if (roda->angleDelta().y() > 0)
                Lista->RegistreAnterior();
            return true;
        }
    }
    return QDialog::eventFilter(parObjecte, event);
}

// Handles the keys that close or accept, then Backspace, and leaves the rest to TeclaNavegacio.
// parConsumida tells eventFilter whether to stop the key.
void TBuscar::Tecla(QKeyEvent* parTecla, bool& parConsumida)
{
    const int codi = parTecla->key();
    if (codi == Qt::Key_Escape) {
        parConsumida = true;
        done(2);
        return;
    }
    if (codi == Qt::Key_Return || codi == Qt::Key_Enter) {
        parConsumida = true;
        AceptarClick();
        return;
    }
    if (codi == Qt::Key_Backspace) {
        auto* edit = qobject_cast<TM61Edit*>(QApplication::focusWidget());
        const int columna = int(Edits().indexOf(edit));
        // Backspace with the cursor at the start of an edit goes back to the nearest visible,
        // enabled edit before it. In the first edit it leaves the window as Escape does. Anywhere
        // else it deletes as usual.
        if (columna >= 0 && edit->cursorPosition() == 0) {
            parConsumida = true;
            if (columna == 0) {
                done(2);
                return;
            }
            for (int k = columna - 1; k >= 0; --k)
                if (EditColumna(k)->isVisible() && EditColumna(k)->isEnabled()) {
                    EditColumna(k)->setFocus();
                    return;
                }
            CodiBusca->setFocus();
            return;
        }
    }
    parConsumida = TeclaNavegacio(codi, parTecla->modifiers());
}
