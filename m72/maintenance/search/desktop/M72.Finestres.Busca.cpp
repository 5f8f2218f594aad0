/*
 * Shows a modal search window over one or more tables and hands back the chosen row.
 * MostraFinestra picks the table, PreparaTaula finds its definition and PreparaColumnes builds the
 * grid with one edit above each visible column; typing then filters the grid or moves its current
 * row until done() ends exec() with an answer. Column lists, edits and lengths share one column
 * index, and TaulaActual says which table everything refers to. F4 passes through a list of groups
 * by changing TaulaActual and three marker strings. The result must be read before TancaFinestra
 * closes the grid.
 */
#include "M72.Finestres.Busca.h"

#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "M72.Finestres.ConfiguraColumnes.h"
#include "M72.GLOB.h"
#include "MaintenanceLogic.h"
#include "PlainGridFilter.h"
#include "SearchColumns.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>

namespace {

// The tables F4 can narrow by group: KVART through the list KVSEC, KVCLI and KVPCL through KVVEN.
// The lists themselves are not included, so F4 is hidden while one of them is on screen.
bool EsTaulaAgrupable(const QString& parTaula)
{
    return parTaula == QLatin1String("KVART") || parTaula == QLatin1String("KVCLI") || parTaula == QLatin1String("KVPCL");
}

// The height of the last search window of the run.
int gUltimaAlcada = 0;

// Where the grid starts (its edits stand above it), and the room under it for the button bar.
constexpr int cTopReixa = 100;
constexpr int cAlcadaEdit = 22;
// Taken from the window height together with the grid's top: a window 476 high with the grid at
// 100 leaves 476 - 100 - 64 = 312 for the grid.
constexpr int cMargeInferior = 64;

// Gives an empty text when the globals or the language object are absent; the column captions rely
// on that to fall back to the field name.
QString textIdioma(int parNumero)
{
    tM72GLOB* glob = GLOB();
    return glob && glob->Idioma ? glob->Idioma->LlegeixText(parNumero) : QString();
}

// The function keys have consecutive codes, so F3 and F4 are counted from F2.
constexpr int cVK_F3 = VK::F2 + 1;
constexpr int cVK_F4 = VK::F2 + 2;

}  // namespace

TM72FinestraBuscar::TM72FinestraBuscar(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraBuscar"));
    resize(width(), 476);
    DBGrid = new tM72DBGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->setGeometry(22, cTopReixa, 537, 312);
    DBGrid->PosaOpcions(tM72DBGridOpcions({todbGrid_CursorLineaEntera, todbGrid_PermetOrdenarColumnes}));
    DBGrid->OnDblClick = [this](tM72DBGrid*) { Accepta(); };
    // Kept now because the picture layout raises the row height to 100; PreparaColumnes needs the
    // original to return to plain rows.
    fAlcadaFila = DBGrid->DefaultRowHeight();
    DBGrid->EstaDinsFinestraBuscar = true;
    DBGrid->OnDrawCelda = [this](QPainter& parCanvas, const QRect& parRect, int parCol, int parRow, const QVariantList&,
                                 const QVariantList& parValors, bool& parFet) {
        // parFet stays false outside the picture layout and for the columns DibuixaCelda declines,
        // so it is true just for cells painted here.
        parFet = fMostrarImatges && DibuixaCelda(parCanvas, parRect, parCol, parRow, parValors);
    };
    if (ThreadPrincipal())
        DefTaules = &ThreadPrincipal()->DefTaules();
    // Created stopped: MostraFinestra starts it when the caller asked for RefrescAutomatic and
    // stops it when the window closes.
    TimerRefrescAutomatic = new QTimer(this);
    TimerRefrescAutomatic->setInterval(3000);
    connect(TimerRefrescAutomatic, &QTimer::timeout, this, [this] { RefrescaAutomatic(); });
}

void TM72FinestraBuscar::RefrescaAutomatic()
{
    // In the plain grid mode DBGrid is never opened, so this timer has no effect there.
    if (!isVisible() || !DBGrid->Active())
        return;
    // Another station's changes show up; a refresh that fails waits for the next one.
    try {
        // Emptied before the refresh so that pictures are asked for again along with the rows;
        // otherwise a changed picture would keep showing its old copy.
        fImatgesFiles.clear();
        DBGrid->Refresh();
    } catch (const EM72Error&) {
    } catch (const std::exception&) {
    }
}

void TM72FinestraBuscar::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    Titol->setText(QStringLiteral("Buscar"));
    BotoF2->setVisible(false);
    BotoF4->setVisible(false);
    Boto2LinA->setVisible(false);
    for (QWidget* b : {static_cast<QWidget*>(BotoINS), static_cast<QWidget*>(BotoSUP),
                       static_cast<QWidget*>(BotoINI), static_cast<QWidget*>(BotoFIN),
                       static_cast<QWidget*>(BotoANTERIOR), static_cast<QWidget*>(BotoSEGUENT),
                       static_cast<QWidget*>(Boto2LinB), static_cast<QWidget*>(Boto2LinC),
                       static_cast<QWidget*>(Boto2LinD)})
        if (b)
            b->setVisible(false);
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { Accepta(); });
    connect(BotoF3, &QAbstractButton::clicked, this, [this] { SeguentTaula(); });
    connect(BotoF2, &QAbstractButton::clicked, this, [this] { done(cBuscaF2); });
    connect(Boto2LinA, &QAbstractButton::clicked, this, [this] { EsborraRegistre(); });
    // DGrid exists just in the simple mode, and every later test of the pointer is the choice
    // between the two grids. It is created once, even if this method runs again.
    if (ModeReixaSimple() && !DGrid) {
        DGrid = new tM72DGrid(this);
        DGrid->setObjectName(QStringLiteral("DGrid"));
        DGrid->setGeometry(DBGrid->geometry());
        connect(DGrid->VCLDBGrid(), &QAbstractItemView::doubleClicked, this, [this] { Accepta(); });
    }
    BotoF4->PosaTipusImatge(tBoto_F4_GrupoBusca);
    // Tag 0 means that no caption has been chosen; PreparaTaula sees it and sets the one that
    // suits the table.
    PosaTagTexte(BotoF4, 0);
    connect(BotoF4, &QAbstractButton::clicked, this, [this] { BotoF4Click(); });
    // Esc leaves, except from a group list, which goes back to the grouped table.
    disconnect(BotoESC, &QAbstractButton::clicked, this, nullptr);
    connect(BotoESC, &QAbstractButton::clicked, this, [this] {
        if (MostrantGrups())
            CancelaLlistaGrups();
        else
            done(cBuscaCancelat);
    });
    BotoConfig->PosaTipusImatge(tBoto_ConfigReixa);
    PosaTagTexte(BotoConfig, 5054);
    connect(BotoConfig, &QAbstractButton::clicked, this, [this] { BotoConfigClick(); });
}

bool TM72FinestraBuscar::MostrarF2() const
{
    // Asks for the button's own hidden state, because isVisible() would also be false while the
    // window itself has not been shown, which is when a caller sets it up.
    return !BotoF2->isHidden();
}

void TM72FinestraBuscar::PosaMostrarF2(bool parMostrar)
{
    BotoF2->setVisible(parMostrar);
    RecolocaBotons();
}

bool TM72FinestraBuscar::MostrarEsborrarRegistre() const
{
    return !Boto2LinA->isHidden();
}

void TM72FinestraBuscar::PosaMostrarEsborrarRegistre(bool parMostrar)
{
    Boto2LinA->setVisible(parMostrar);
}

// A special connection overrides the table's own database for every table of the search. Otherwise
// the definition's kind decides, and any kind but company or correspondence reads the common
// database. The answer is null without a main context, and the caller does not own it.
DbConnection* TM72FinestraBuscar::ConnexioDeTaula(const tM72DefTaula& parDef) const
{
    if (ConnexioEspecial)
        return ConnexioEspecial;
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        return nullptr;
    switch (parDef.TipusBaseDades) {
    case tM72BD_Empresa:
        return &context->ConnexioEmpresa();
    case tM72BD_Correspondencia:
        return &context->ConnexioCorrespondencia();
    default:
        return &context->ConnexioComu();
    }
}

// Points the whole window at TaulaActual, which must be set beforehand. Called again after each
// change of table, group or column configuration; it rebuilds the edits, so pointers to earlier
// ones are no longer valid.
void TM72FinestraBuscar::PreparaTaula()
{
    // Looked up afresh each time, since positions change as temporary lists come and go. The loop
    // does not stop at the first match: among equal names the last definition added wins.
    fNumTaula = -1;
    for (int i = 0; DefTaules && i < DefTaules->size(); ++i)
        if (DefTaules->at(i).Nom == TaulaActual)
            fNumTaula = i;
    if (fNumTaula < 0)
        throw EM72Error(QStringLiteral("Tabla desconocida : ") + TaulaActual);
    const tM72DefTaula& def = DefTaules->at(fNumTaula);
    // With a special query, these two tables lose the column configuration button even when their
    // definition allows it.
    const bool especialSenseConfig = !SQLEspecial.isEmpty()
                                     && (TaulaActual == QLatin1String("USUARIOS") || TaulaActual == QLatin1String("LMREL"));
    BotoConfig->setVisible(!def.BusquedaNoConfigurable && !especialSenseConfig);
    // isVisibleTo() answers as if the window were already on screen; isVisible() would be false
    // here before exec() and would leave the button disabled.
    BotoConfig->setEnabled(BotoConfig->isVisibleTo(this));
    setWindowTitle(textIdioma(1801) + textIdioma(def.TitolFitxeriCamps));
    // A caption already set is respected: TriaGrup puts 5055 or 5057 before coming here, and those
    // must survive the rebuild.
    if (BotoF4->property(tM72Idioma::PropietatTag).toInt() == 0) {
        if (TaulaActual == QLatin1String("KVART"))
            PosaTagTexte(BotoF4, 5056);
        else if (TaulaActual == QLatin1String("KVPCL") || TaulaActual == QLatin1String("KVCLI"))
            PosaTagTexte(BotoF4, 5058);
    }
    // The stored colour has red in the lowest byte. ColorRGB(0, 117, 234) is 0xEA7500, which
    // splits back into 0x00, 0x75 and 0xEA, that is 0, 117 and 234.
    const QColor color(def.Color & 0xFF, (def.Color >> 8) & 0xFF, (def.Color >> 16) & 0xFF);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, color);
    Titol->setPalette(paleta);
    DBGrid->PosaColor(color);
    PreparaColumnes(def);
}

// Rebuilds grid, edits and window width for a definition. The order matters: the grid is closed
// first, the group conditions are settled before the columns and filter that use them, and the
// column widths are applied before the edits that copy them.
void TM72FinestraBuscar::PreparaColumnes(const tM72DefTaula& parDef)
{
    DBGrid->PosaActive(false);
    // Hidden columns hold null entries, which deleting ignores. A query still queued for a deleted
    // edit is dropped by the QPointer in EditCanviat.
    qDeleteAll(fEdits);
    fEdits.clear();
    fLongituds.clear();
    // Receives FiltresExterns along with the group markers, and so must run before
    // PreparaLlistaColumnes and AplicaFiltre read those conditions.
    AplicaCondicionsAgrupacio(TaulaActual, FiltresExterns, MantenirFiltreSeccionsArticles, MostrarArticlesDeSeccio,
                              MostrarClientsDeVenedor, MostrarPreClientsDeVenedor);
    const bool usuarisEspecial = TaulaActual == QLatin1String("USUARIOS") && !SQLEspecial.isEmpty();
    const bool configurable = !parDef.BusquedaNoConfigurable && !usuarisEspecial;
    tM72GLOB* glob = GLOB();
    // A table that cannot be configured, or a run without a main context, gets an empty
    // configuration instead of the user's saved columns.
    const tM72ConfigColumnesBusca config =
        configurable && ThreadPrincipal()
            ? LlegeixConfiguracioColumnes(parDef, glob ? glob->LUsuari() : QString(), ThreadPrincipal())
            : tM72ConfigColumnesBusca{};
    // The ImatgesActivades hook, when set, replaces the check of the company's own setting.
    const bool imatgesEmpresa = ImatgesActivades ? ImatgesActivades() : tM72GLOB::ImatgesiAnexosActivat(ThreadPrincipal());
    const tM72ColumnesBusca columnes = PreparaLlistaColumnes(parDef, CampsFixesBusca(parDef, usuarisEspecial, Taules),
                                                             config, configurable, imatgesEmpresa, FiltresExterns);
    fLListaFieldNames = columnes.Camps;
    fOcults = columnes.Ocults;
    fNumCampsFixes = columnes.NumCampsFixes;
    fMostrarImatges = columnes.MostrarImatges;
    fImatgesFiles.clear();

    // Kept in step with fLListaFieldNames: a name the definition does not know, such as the
    // picture column, gets a null entry and length 0 rather than being skipped, which would shift
    // every later column.
    QList<const tM72DefinicioCamp*> camps;
    for (const QString& nom : std::as_const(fLListaFieldNames)) {
        const int i = parDef.DefCamps->IndexOf(nom);
        camps << (i >= 0 ? parDef.DefCamps->Items(i) : nullptr);
        fLongituds << (i >= 0 ? parDef.DefCamps->Items(i)->Longitud : 0);
    }
    const quint16 titol = parDef.TitolFitxeriCamps;
    // The handler below outlives this call. It copies the lists but keeps this raw pointer, so the
    // definition must live for as long as the grid can ask for cell properties.
    const tM72DefinicioCamps* defCamps = parDef.DefCamps.get();
    const QStringList ocults = fOcults;
    const bool imatges = fMostrarImatges;
    // In the picture layout column 1 holds every value, as wide as the longest of them.
    int longitudMaxima = 0;
    for (int c = 1; c < camps.size(); ++c)
        if (camps[c])
            longitudMaxima = qMax<int>(longitudMaxima, camps[c]->Longitud);
    DBGrid->OnObtePropietatsDBCelda = [camps, titol, defCamps, ocults, imatges, longitudMaxima](
                                          tM72DBGrid*, tM72GridPropietatsCelda& p, int c, const QVariantList&,
                                          const QVariantList&) {
        const tM72DefinicioCamp* camp = camps.value(c);
        if (imatges && c == 0 && !camp) {
            // Drawn, never read: no field.
            p.CampTaula.clear();
            p.Tipus = tCaracter;
            p.Longitud = 6;
            p.Decimals = 0;
            p.Alineacio = tM72alcCentrat;
            // Matches the row height of 100 set further down, which gives each picture a square
            // cell.
            p.AmpladaPixelsForcada = 100;
            p.Visible = true;
            p.TitolText = QStringLiteral(" ");
            return;
        }
        if (!camp)
            return;
        p.CampTaula = camp->NomCamp;
        p.Tipus = camp->Tipus;
        p.Longitud = imatges && c > 0 ? longitudMaxima : camp->Longitud;
        p.Decimals = camp->Decimals;
        // In the picture layout the columns after 1 are not shown but stay in the grid, because
        // DibuixaCelda writes their values inside column 1.
        p.Visible = camp->Acces != d_No && !ocults.contains(camp->NomCamp) && (!imatges || c <= 1);
        p.Editable = false;
        // Field captions follow the table's title text, by the field's place in the definition.
        const QString t = titol ? textIdioma(titol + 1 + defCamps->IndexOf(camp->NomCamp)) : QString();
        // The text number is the title's plus one plus the field's position: with title 1000, the
        // third field (position 2) reads text 1003. Without a title number or a text, the field
        // name is the caption.
        p.TitolText = t.isEmpty() ? camp->NomCamp : t;
    };
    DBGrid->PosaColCount(int(camps.size()));
    DBGrid->PosaFixedCols(0);
    DBGrid->PosaConnection(ConnexioDeTaula(parDef));
    if (SQLEspecial.isEmpty())
        DBGrid->PosaNomTaula(TaulaActual);
    else
        DBGrid->PosaSQL(SQLEspecial);
    // Every primary key field counts, generated ones included, joined by semicolons. A definition
    // without a key falls back to the first listed column, so the grid still has something to tell
    // its rows apart.
    QStringList claus;
    for (int i = 0; i < parDef.DefCamps->Count(); ++i) {
        const tM72DefinicioCamp* camp = parDef.DefCamps->Items(i);
        if (camp->Constraints == tcPrimarykey || camp->Constraints == tcPrimaryKeyGenerator)
            claus << camp->NomCamp;
    }
    if (claus.isEmpty() && !fLListaFieldNames.isEmpty())
        claus << fLListaFieldNames.first();
    DBGrid->PosaKeyFieldNames(claus.join(u';'));
    // Must come before the edits and the plain grid are laid out, as both read their widths from
    // ColWidths.
    DBGrid->AplicaColWidthsiTitols(-1);
    DBGrid->AplicaFiltre(FiltresExterns);
    if (DGrid) {
        // The database grid lays the columns out but is never opened in this mode.
        QStringList llegits;
        for (const QString& camp : std::as_const(fLListaFieldNames))
            if (!llegits.contains(camp) && camp != cColumnaImatge)
                llegits << camp;
        fSQLBase = SQLEspecial.isEmpty() ? QStringLiteral("SELECT ") + llegits.join(u',') + QStringLiteral(" FROM ") + TaulaActual
                                         : SQLEspecial;
        DBGrid->hide();
    } else {
        DBGrid->PosaActive(true);
    }

    // Each visible column's edit stands over it; the grid below is exactly as wide as its
    // columns and the window as the grid and its margins (only the height is the user's). In the
    // picture layout the edits stand one under another, each with its caption, over the grid.
    qDeleteAll(fEtiquetes);
    fEtiquetes.clear();
    // Set in both directions: going from a table with pictures to one without must bring the saved
    // height back.
    DBGrid->SetDefaultRowHeight(fMostrarImatges ? 100 : fAlcadaFila);
    const int esquerra = DBGrid->x();
    // The picture layout starts its edits past the captions, which occupy 98 pixels from 2 pixels
    // inside the grid's left edge.
    int x = esquerra + (fMostrarImatges ? 102 : 2);
    int y = cTopReixa;
    int ampleColumnes = 0;
    for (int c = 0; c < camps.size(); ++c) {
        // Counted before the test below, since the picture column has no edit and would otherwise
        // be left out of the grid's width.
        if (fMostrarImatges && c <= 1)
            ampleColumnes += DBGrid->ColWidths(c);
        // The null entry keeps fEdits aligned with the columns, so an edit's place in the list is
        // its column number.
        if (fOcults.contains(fLListaFieldNames.at(c)) || !camps[c] || camps[c]->Acces == d_No) {
            fEdits << nullptr;
            continue;
        }
        auto* edit = new tM72Edit(this);
        edit->setObjectName(QStringLiteral("EditFiltre%1").arg(c));
        edit->PosaTipus(camps[c]->Tipus);
        edit->PosaFormatat(false);
        edit->Longitud = camps[c]->Longitud;
        edit->setMaxLength(qMax<int>(1, camps[c]->Longitud));
        // In the picture layout an edit is sized by its field: 20 characters give 20 * 8 + 7 = 167
        // pixels, never wider than column 1. Elsewhere it is exactly as wide as the column it
        // stands over.
        const int ample = fMostrarImatges ? qMin(camps[c]->Longitud * 8 + 7, DBGrid->ColWidths(1)) : DBGrid->ColWidths(c);
        // Leaves 10 pixels under the edit: with y at 100 its top is 68 and its bottom 90. In the
        // picture layout the following ones stand at 95, 122 and so on.
        edit->setGeometry(x, y - cAlcadaEdit - 10, ample, cAlcadaEdit);
        if (fMostrarImatges) {
            auto* etiqueta = new tM72Label(this);
            etiqueta->setText(DBGrid->TitolColumna(c));
            etiqueta->setBuddy(edit);
            etiqueta->setGeometry(esquerra + 2, edit->y(), 98, cAlcadaEdit);
            etiqueta->show();
            fEtiquetes << etiqueta;
            y += 27;
        } else {
            x += ample;
            ampleColumnes += ample;
        }
        // Sends the edit's keys and focus changes through eventFilter, which makes the window's
        // shortcuts and EditEnter work while the user types.
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditCanviat(edit); });
        edit->show();
        fEdits << edit;
    }
    // y has already advanced past the last edit, so one step is taken back. Three edits leave y at
    // 181 and the grid at 154, 10 pixels below the last edit, which ends at 144.
    const int topReixa = fMostrarImatges ? y - 27 : cTopReixa;
    // The grid's frame, the frozen band's edge and the gap after it, the vertical scroll bar.
    const int ampleGrid = ampleColumnes + 4 + (DBGrid->FixedCols() > 0 ? 3 : 0)
                          + DBGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, DBGrid) + 1;
    const int ampleFinestra = ampleGrid + 2 * esquerra;
    // The previous table fixed both limits to its own width. They are released first, or the
    // resize would be held to the old size.
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    resize(ampleFinestra, height());
    setMinimumWidth(ampleFinestra);
    setMaximumWidth(ampleFinestra);
    // Follows the resize because resizeEvent adjusts the height alone and keeps whatever width the
    // grid had.
    DBGrid->setGeometry(esquerra, topReixa, ampleGrid, height() - topReixa - cMargeInferior);
    if (DGrid) {
        DGrid->setGeometry(DBGrid->geometry());
        DGrid->show();
        // Column -1 stands for no column: the rows come without an added order and with the
        // caller's conditions alone.
        ObreDGrid(-1);
    }
    Requadre->setGeometry(Requadre->x(), Requadre->y(), width() - 2 * Requadre->x(), height() - 64);
    RecolocaBotons();
}

// Paints the two visible columns of the picture layout and returns true for them; other columns
// return false untouched. The background is filled first, so a record without a picture shows as
// an empty cell, highlighted when its row is the current one.
bool TM72FinestraBuscar::DibuixaCelda(QPainter& parCanvas, const QRect& parRect, int parCol, int parRow,
                                      const QVariantList& parValors)
{
    if (parCol > 1)
        return false;
    const bool seleccionada = parRow == DBGrid->Row();
    const QPalette paleta = DBGrid->palette();
    parCanvas.fillRect(parRect, seleccionada ? paleta.color(QPalette::Highlight) : paleta.color(QPalette::Base));
    if (parCol == 0) {
        // The record's picture, found by the value of its first shown field, over the whole cell.
        const QImage imatge = ImatgeFila(parValors.value(1).toString().trimmed(), parRow);
        if (!imatge.isNull())
            parCanvas.drawImage(parRect, imatge);
        return true;
    }
    // Every value of the row, one line each, 20 pixels apart.
    parCanvas.setPen(seleccionada ? paleta.color(QPalette::HighlightedText) : paleta.color(QPalette::Text));
    QRect linia = parRect.adjusted(2, 2, -2, -2);
    linia.setHeight(20);
    for (int c = 1; c < fLListaFieldNames.size(); ++c) {
        if (fOcults.contains(fLListaFieldNames.at(c)))
            continue;
        QString text = parValors.value(c).toString().trimmed();
        // A zero time such as 0:00:00 is left blank, but its line is still used, so the values
        // below keep their places.
        if (text.startsWith(QLatin1String("0:00:")))
            text.clear();
        parCanvas.drawText(linia, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        linia.translate(0, 20);
    }
    return true;
}

// Answers from fImatgesFiles, keyed by the record's value in column 1. On a miss it asks for the
// visible rows' unknown keys in one call and stores them all. PreparaColumnes and the automatic
// refresh empty the store.
QImage TM72FinestraBuscar::ImatgeFila(const QString& parClau, int parRow)
{
    if (const auto llegida = fImatgesFiles.constFind(parClau); llegida != fImatgesFiles.cend())
        return *llegida;
    // One search for the rows on screen: painting them one by one would ask once per row.
    QStringList claus{parClau};
    const tM72DBGridModel& model = DBGrid->Model();
    // The range always takes in the row being painted, even outside the visible ones. With the top
    // row 5, 10 visible rows, row 12 wanted and 50 in total, it runs from 5 to 15.
    const int primera = qMax(0, qMin(parRow, DBGrid->TopRow()));
    const int darrera = qMin(model.rowCount() - 1, qMax(parRow, DBGrid->TopRow() + DBGrid->VisibleRowCount()));
    for (int r = primera; r <= darrera; ++r) {
        const QString clau = model.ValorsColumnes(r).value(1).toString().trimmed();
        if (!fImatgesFiles.contains(clau) && !claus.contains(clau))
            claus << clau;
    }
    const QHash<QString, QByteArray> fitxers =
        OnCarregaImatgesAnnex ? OnCarregaImatgesAnnex(TaulaActual, claus) : QHash<QString, QByteArray>();
    // Each key asked for gets an entry, a null image when nothing came back, so a record without a
    // picture is not looked up again at every repaint.
    for (const QString& clau : std::as_const(claus)) {
        QImage imatge;
        // Bytes that cannot be decoded count as no picture.
        if (const QByteArray fitxer = fitxers.value(clau); !fitxer.isEmpty() && !imatge.loadFromData(fitxer))
            imatge = QImage();
        fImatgesFiles.insert(clau, imatge);
    }
    return fImatgesFiles.value(parClau);
}

// Hidden buttons leave no gap, so this must run again whenever one is shown or hidden or the
// accept button moves. With the accept button at 500, F2 hidden and the others 40 wide, F4 goes to
// 444, F3 to 404 and F1 to 364.
void TM72FinestraBuscar::RecolocaBotons()
{
    // The function keys stand together just left of the accept button, F1 the furthest.
    int x = BotoINT->x() - 16;
    for (QWidget* b : {static_cast<QWidget*>(BotoF4), static_cast<QWidget*>(BotoF3), static_cast<QWidget*>(BotoF2),
                       static_cast<QWidget*>(BotoF1)}) {
        if (b->isHidden())
            continue;
        x -= b->width();
        b->move(x, b->y());
    }
}

void TM72FinestraBuscar::resizeEvent(QResizeEvent* event)
{
    TM72TRAREspecialF::resizeEvent(event);
    // The user changes the height only: the grid and the frame follow it.
    if (DBGrid)
        DBGrid->resize(DBGrid->width(), qMax(60, height() - DBGrid->y() - cMargeInferior));
    if (DGrid && DBGrid)
        DGrid->setGeometry(DBGrid->geometry());
    if (Requadre)
        Requadre->resize(width() - 2 * Requadre->x(), height() - 64);
    RecolocaBotons();
}

// Runs the plain grid's query again, ordered by a column, and reapplies widths, hidden columns and
// filter. DBGrid is never opened in this mode but still supplies the connection and the column
// widths.
void TM72FinestraBuscar::ObreDGrid(int parColumnaOrdre)
{
    tM72QueryGridModel& query = DGrid->Query();
    query.PosaActive(false);
    query.Connection = DBGrid->Connection();
    // An index outside the list, such as -1, gives an empty name and therefore no ORDER BY.
    const QString camp = fLListaFieldNames.value(parColumnaOrdre);
    // A field name from the table's definition: never typed text.
    query.SQL = camp.isEmpty() ? fSQLBase : fSQLBase + QStringLiteral(" ORDER BY ") + camp;
    query.PosaActive(true);
    QTableView* vista = DGrid->VCLDBGrid();
    for (int c = 0; c < query.columnCount(); ++c) {
        // A special query may return more columns than the list names; the extra ones are hidden.
        const bool oculta = c >= fLListaFieldNames.size() || fOcults.contains(fLListaFieldNames.at(c));
        vista->setColumnHidden(c, oculta);
        if (!oculta)
            vista->setColumnWidth(c, DBGrid->ColWidths(c));
    }
    // Hidden rows belong to the previous result, so the filter has to be worked out again over the
    // new one.
    FiltraDGrid(parColumnaOrdre);
}

// Filters without asking the database again: each loaded row is compared by its displayed texts
// and hidden or shown. Just the edit of the given column counts here, together with the caller's
// conditions; text in other edits is not looked at.
void TM72FinestraBuscar::FiltraDGrid(int parColumna)
{
    tM72QueryGridModel& query = DGrid->Query();
    QTableView* vista = DGrid->VCLDBGrid();
    tM72Edit* edit = fEdits.value(parColumna);
    const QString teclejat = edit ? edit->text().trimmed() : QString();
    int primera = -1;
    for (int r = 0; r < query.rowCount(); ++r) {
        QStringList valors;
        for (int c = 0; c < query.columnCount(); ++c)
            valors << query.data(query.index(r, c), Qt::DisplayRole).toString();
        const bool mostra = FilaCompleixCondicions(fLListaFieldNames, valors, FiltresExterns)
                            && (teclejat.isEmpty() || CoincideixTextTeclejat(valors.value(parColumna), teclejat));
        vista->setRowHidden(r, !mostra);
        if (mostra && primera < 0)
            primera = r;
    }
    // The first row left in sight becomes the current one. With none, the current index is
    // cleared, which TeDades reads as nothing to choose.
    if (primera >= 0)
        vista->setCurrentIndex(query.index(primera, 0));
    else
        vista->setCurrentIndex({});
}

// In the plain grid the current index can rest on a row the filter has hidden, so being valid is
// not enough to count as a choice.
bool TM72FinestraBuscar::TeDades() const
{
    if (!DGrid)
        return DBGrid->TeDades();
    const QModelIndex actual = DGrid->VCLDBGrid()->currentIndex();
    return actual.isValid() && !DGrid->VCLDBGrid()->isRowHidden(actual.row());
}

void TM72FinestraBuscar::EditCanviat(tM72Edit* parEdit)
{
    // Set while EditEnter empties several edits, which would otherwise queue one query for each of
    // them.
    if (SemaforDinsEditChange)
        return;
    // The query follows the edit's own handling of the key: it reads the text as it ends up.
    QTimer::singleShot(0, this, [this, edit = QPointer<tM72Edit>(parEdit)] {
        if (edit)
            ExecutaConsultaLocal(int(fEdits.indexOf(edit)));
    });
}

// Prepares the search for the edit that receives the focus: it clears the other searches, repeats
// the query if something was cleared, and orders the grid by this column. Returning to the same
// edit clears nothing.
void TM72FinestraBuscar::EditEnter(tM72Edit* parEdit)
{
    const int columna = int(fEdits.indexOf(parEdit));
    CampActiuCerca = fLListaFieldNames.value(columna);
    if (fPrimeraVegada) {
        // The value the window was opened with stays.
        fPrimeraVegada = false;
        fUltimEditEnfocat = parEdit;
    } else if (parEdit != fUltimEditEnfocat) {
        fUltimEditEnfocat = parEdit;
        // Another edit starts a new search; with Ctrl held the typed filters combine, and only
        // the positioning edits are emptied (all of them when this edit positions).
        const bool combina = QApplication::keyboardModifiers() & Qt::ControlModifier;
        const bool positiona = EsColumnaDeLocalitzacio(columna);
        bool haviaText = false;
        {
            const QScopedValueRollback<bool> semafor(SemaforDinsEditChange, true);
            for (int c = 0; c < fEdits.size(); ++c) {
                tM72Edit* e = fEdits.at(c);
                // With Ctrl held in an ordinary column, text in the other ordinary columns stays.
                // In a positioning column Ctrl makes no difference and every edit is emptied.
                if (!e || e->text().isEmpty() || (combina && !positiona && !EsColumnaDeLocalitzacio(c)))
                    continue;
                haviaText = true;
                e->clear();
            }
        }
        // One query after all the clearing, and none when the edits were already empty.
        if (haviaText) {
            if (DGrid)
                FiltraDGrid(columna);
            else
                AplicaFiltres();
        }
    }
    // The order is changed just when it differs. The plain grid does this later, in
    // ExecutaConsultaLocal, because there it means running the query again.
    if (!DGrid && DBGrid->Active() && DBGrid->ColumnesOrdenades() != QString::number(columna))
        DBGrid->PosaColumnesOrdenades(QString::number(columna));
}

// Tells whether typing in a column moves the grid to a row instead of filtering. It applies to
// column 0 alone, when it has an edit, and then to numbers, subaccounts and two code fields; plain
// text qualifies just on an SQLite connection. In the picture layout column 0 has no edit, so the
// answer is false.
bool TM72FinestraBuscar::EsColumnaDeLocalitzacio(int parNumColumna) const
{
    tM72Edit* edit = fEdits.value(parNumColumna);
    if (parNumColumna != 0 || !edit)
        return false;
    const QString camp = fLListaFieldNames.value(0);
    if (edit->Tipus() == tNumeric || edit->Tipus() == tNumericPositiu || edit->Tipus() == tSubcompte || camp == QLatin1String("REGISTRE")
        || camp == QLatin1String("U_CODIGO"))
        return true;
    DbConnection* connexio = DBGrid->Connection();
    return edit->Tipus() == tCaracter && connexio
           && connexio->Param(QStringLiteral("DriverID")).trimmed().compare(QLatin1String("SQLITE"), Qt::CaseInsensitive) == 0;
}

// Carries out the search for the column just typed in. An index without an edit, such as the -1 of
// an edit no longer listed, is ignored.
void TM72FinestraBuscar::ExecutaConsultaLocal(int parNumColumna)
{
    tM72Edit* parEdit = fEdits.value(parNumColumna);
    if (!parEdit)
        return;
    CampActiuCerca = fLListaFieldNames.value(parNumColumna);
    if (DGrid) {
        // A new column needs the query again for its order; further typing in the same column just
        // hides and shows rows.
        if (DGrid->ColumnesOrdenades() != QString::number(parNumColumna)) {
            DGrid->PosaColumnesOrdenades(QString::number(parNumColumna));
            ObreDGrid(parNumColumna);
        } else {
            FiltraDGrid(parNumColumna);
        }
        return;
    }
    AplicaFiltres();
    // Typed in the first column of codes: the grid moves to that row and keeps every row in sight.
    const QString valor = parEdit->text().trimmed().remove(u'\'');
    if (!EsColumnaDeLocalitzacio(parNumColumna) || valor.isEmpty())
        return;
    // Numbers go to the first row equal or above: typing 120 where the codes are 100 and 150 asks
    // for 150. Text tries the exact value first and then the next one in order.
    if (parEdit->Tipus() == tNumeric || parEdit->Tipus() == tNumericPositiu) {
        DBGrid->Localitza(0, qint64(TexteAEnter(valor)), tcf_major_o_igual);
    } else if (!DBGrid->Localitza(0, valor, tcf_Igual)) {
        DBGrid->Localitza(0, valor, tcf_major_o_igual);
    }
}

// Rebuilds the filter from every edit on each call, so clearing one edit removes its condition and
// nothing has to be undone separately.
void TM72FinestraBuscar::AplicaFiltres()
{
    QList<tM72ConficioFiltreBusca> teclejats;
    for (int c = 0; c < fEdits.size(); ++c) {
        tM72Edit* edit = fEdits[c];
        const QString valor = edit ? edit->text().trimmed() : QString();
        // A positioning column must stay out of the filter, or the rows around the one found would
        // disappear.
        if (valor.isEmpty() || EsColumnaDeLocalitzacio(c))
            continue;
        // Numbers and amounts are compared for equality. Texts go through CondicioTextTeclejat,
        // which also receives the field's length.
        if (EsTipusDadaNumeric(edit->Tipus()) || edit->Tipus() == tMoneda) {
            tM72ConficioFiltreBusca f;
            f.Camp = fLListaFieldNames[c];
            f.Condicio = tcf_Igual;
            f.Valor = valor;
            teclejats << f;
        } else {
            teclejats << CondicioTextTeclejat(fLListaFieldNames[c], valor, fLongituds.value(c));
        }
    }
    // The typed values and, all of them, the caller's conditions.
    DBGrid->AplicaFiltre(teclejats, tobcf_and, FiltresExterns);
}

// Picks the edit that takes the opening value. Columns without an edit are passed as empty names
// to keep the positions, and a column outside the list gives null.
tM72Edit* TM72FinestraBuscar::BuscaEditCamp(const QString& parCamp, bool parSenseValor) const
{
    QStringList campsEdits;
    for (int c = 0; c < fEdits.size(); ++c)
        campsEdits << (fEdits.at(c) ? fLListaFieldNames.value(c) : QString());
    tM72GLOB* glob = GLOB();
    const int columna = ColumnaEditCamp(campsEdits, TaulaActual, parCamp, parSenseValor,
                                        glob ? glob->Programa2() : QString(), glob ? glob->Programa2B() : QString());
    return fEdits.value(columna);
}

// Sets up the first table, places the opening value and blocks until done() is called; the
// returned number is the one done() received. The caller must have filled Taules and the other
// settings beforehand, and an empty list throws.
int TM72FinestraBuscar::MostraFinestra(const QString& parCampOnBuscar, const QString& parValorABuscarPredefinit,
                                       const QString& parValorTaulaPredefinida)
{
    if (Taules.isEmpty())
        throw EM72Error(QStringLiteral("Búsqueda en 0 tablas"));
    ensurePolished();
    BotoF3->setEnabled(Taules.size() > 1);
    BotoF4->setVisible(EsTaulaAgrupable(Taules.first()));
    RecolocaBotons();
    // The preset table need not be one of Taules; PreparaTaula throws if it has no definition.
    TaulaActual = parValorTaulaPredefinida.isEmpty() ? Taules.first() : parValorTaulaPredefinida;
    PreparaTaula();
    QString valor = parValorABuscarPredefinit.trimmed();
    if (tM72Edit* edit = BuscaEditCamp(parCampOnBuscar, valor.isEmpty())) {
        // A field that takes positive numbers drops the sign: -15 is searched as 15.
        if (!valor.isEmpty() && edit->Tipus() == tNumericPositiu)
            valor = QString::number(std::abs(TexteAEnter(valor)));
        // The change queues a query that runs once exec() is handling events. EditEnter leaves
        // this text alone because fPrimeraVegada marks the first focus.
        edit->setText(valor);
        edit->setFocus();
        edit->selectAll();
    }
    if (RefrescAutomatic)
        TimerRefrescAutomatic->start();
    const int resultat = exec();
    TimerRefrescAutomatic->stop();
    // Holds for a single showing: the caller has to ask for it again next time.
    RefrescAutomatic = false;
    return resultat;
}

// Only postal codes are deleted from here, without confirmation: the row whose code and town
// are the current row's.
void TM72FinestraBuscar::EsborraRegistre()
{
    DbConnection* connexio = DBGrid->Connection();
    if (TaulaActual != QLatin1String("CODPOST") || !connexio || !DBGrid->TeDades())
        return;
    // Relies on columns 0 and 1 being the code and the town, as ValorResultat also does for this
    // table. The values travel as parameters, so quotes in a town's name do no harm.
    connexio->ExecSQLPositional(QStringLiteral("DELETE FROM CODPOST WHERE C_CODPOSTA = ? AND C_POBLACIO = ?"),
                                {DBGrid->ObteValorDBFilaActiva(0), DBGrid->ObteValorDBFilaActiva(1)});
    DBGrid->Refresh();
}

// Enter, the accept button and a double click all arrive here. In a group list the row narrows the
// table and the window stays open, and an empty list does nothing. Otherwise accepting without a
// row beeps and answers as cancelled.
void TM72FinestraBuscar::Accepta()
{
    if (MostrantGrups()) {
        if (TeDades())
            TriaGrup();
        return;
    }
    if (TeDades()) {
        done(cBuscaTriat);
    } else {
        QApplication::beep();
        done(cBuscaCancelat);
    }
}

// Moves to the next table of Taules, returning to the first after the last, and keeps the user in
// the equivalent edit. fProcessant stops a second key or click from entering while the table is
// being rebuilt.
void TM72FinestraBuscar::SeguentTaula()
{
    if (fProcessant || Taules.size() < 2)
        return;
    const QScopedValueRollback<bool> processant(fProcessant, true);
    // With three tables, index 2 leads to (2 + 1) % 3 = 0. A current table not in the list gives
    // -1 and so also leads to the first.
    const int i = int(Taules.indexOf(TaulaActual));
    // The next table's edit of the same field, else of the same column, takes the focus.
    auto* enfocat = qobject_cast<tM72Edit*>(QApplication::focusWidget());
    // Column and field name are read before PreparaTaula, which deletes the focused edit and
    // replaces the list of names.
    const int columna = enfocat ? int(fEdits.indexOf(enfocat)) : -1;
    const QString camp = fLListaFieldNames.value(columna);
    TaulaActual = Taules.value((i + 1) % Taules.size());
    // The next edit to take the focus is treated as the first one, so EditEnter just records it
    // instead of starting a new search.
    fPrimeraVegada = true;
    PreparaTaula();
    tM72Edit* e = camp.isEmpty() ? nullptr : fEdits.value(int(fLListaFieldNames.indexOf(camp)));
    if (!e && columna >= 0)
        e = fEdits.value(columna);
    if (!e)
        e = BuscaEditCamp(QString(), true);
    if (e)
        e->setFocus();
}

// Opens the column configuration for the current table and rebuilds the window if it was accepted.
// The window is shown again on every way out, errors included.
void TM72FinestraBuscar::BotoConfigClick()
{
    if (fProcessant || !BotoConfig->isVisible() || !BotoConfig->isEnabled())
        return;
    const QScopedValueRollback<bool> processant(fProcessant, true);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("taula"), TaulaActual);
    opcions.fPosaValorOpcio(QStringLiteral("campsfixes"), TaulaActual == QLatin1String("PYTRA") ? 2 : fNumCampsFixes);
    int n = 0;
    // Numbers the visible columns without gaps: with the second of three hidden, the first becomes
    // camp1 and the third camp2.
    for (const QString& camp : std::as_const(fLListaFieldNames))
        if (!fOcults.contains(camp))
            opcions.fPosaValorOpcio(QStringLiteral("camp") + QString::number(++n), camp);
    // Out of sight while the other window is up; QDialog's own hide would end this one's exec().
    QWidget::setVisible(false);
    int resultat = mr::Cancel;
    try {
        resultat = ObreFinestraModal<TM72FinestraCFGCol>(0, opcions);
    } catch (...) {
        QWidget::setVisible(true);
        throw;
    }
    QWidget::setVisible(true);
    if (resultat == mr::Ok)
        PreparaTaula();
    if (tM72Edit* e = DonaEditAEnfocar())
        e->setFocus();
}

// Each marker has three states: empty for no grouping, F while the list of groups is shown, and
// otherwise the code of the chosen group.
bool TM72FinestraBuscar::MostrantGrups() const
{
    const QString f = QStringLiteral("F");
    return MostrarArticlesDeSeccio == f || MostrarClientsDeVenedor == f || MostrarPreClientsDeVenedor == f;
}

// Toggles the grouping. With a group chosen it drops the condition and shows the whole table
// again; without one it opens the list of sections for KVART or of KVVEN for the other two. It
// does nothing while that list is already open.
void TM72FinestraBuscar::BotoF4Click()
{
    if (fProcessant || MostrantGrups())
        return;
    const QScopedValueRollback<bool> processant(fProcessant, true);
    const bool agrupat = !MostrarArticlesDeSeccio.isEmpty() || !MostrarClientsDeVenedor.isEmpty()
                         || !MostrarPreClientsDeVenedor.isEmpty();
    if (agrupat) {
        MostrarArticlesDeSeccio.clear();
        MostrarClientsDeVenedor.clear();
        MostrarPreClientsDeVenedor.clear();
        BotoF4->PosaTipusImatge(tBoto_F4_GrupoBusca);
        PosaTagTexte(BotoF4, 0);
        PosaTagTexte(Titol, 1800);
    } else {
        // Remembered across the group list, so that AcabaPasAgrupacio can return the focus to the
        // field the user was searching by.
        fCampAEnfocarAlRetornardeF4 = CampActiuCerca;
        if (TaulaActual == QLatin1String("KVART")) {
            MostrarArticlesDeSeccio = QStringLiteral("F");
            TaulaActual = QStringLiteral("KVSEC");
            PosaTagTexte(Titol, 1803);
        } else {
            if (TaulaActual == QLatin1String("KVCLI"))
                MostrarClientsDeVenedor = QStringLiteral("F");
            else
                MostrarPreClientsDeVenedor = QStringLiteral("F");
            TaulaActual = QStringLiteral("KVVEN");
            PosaTagTexte(Titol, 1806);
        }
    }
    AcabaPasAgrupacio();
}

// Turns the chosen row of the group list into a condition: its code replaces the F marker, and
// PreparaColumnes passes it on to AplicaCondicionsAgrupacio.
void TM72FinestraBuscar::TriaGrup()
{
    if (fProcessant)
        return;
    const QScopedValueRollback<bool> processant(fProcessant, true);
    // Read before TaulaActual changes and the grid is rebuilt; afterwards the chosen row is gone.
    const QString codi = ValorResultat();
    int titol = 1802;
    if (MostrarArticlesDeSeccio == QLatin1String("F")) {
        MostrarArticlesDeSeccio = codi;
        TaulaActual = QStringLiteral("KVART");
        PosaTagTexte(BotoF4, 5055);
    } else {
        if (MostrarClientsDeVenedor == QLatin1String("F")) {
            MostrarClientsDeVenedor = codi;
            TaulaActual = QStringLiteral("KVCLI");
            titol = 1804;
        } else {
            MostrarPreClientsDeVenedor = codi;
            TaulaActual = QStringLiteral("KVPCL");
            titol = 1805;
        }
        PosaTagTexte(BotoF4, 5057);
    }
    // The title is no longer one numbered text but one with the code put in place of %s, so its
    // tag is cleared before the text is set.
    PosaTagTexte(Titol, 0);
    Titol->setText(textIdioma(titol).replace(QLatin1String("%s"), codi));
    BotoF4->PosaTipusImatge(tBoto_F4_CancelaGrupoBusca);
    AcabaPasAgrupacio();
}

// Leaves the group list without choosing. The table to return to is worked out from which marker
// holds F, so the markers are cleared last.
void TM72FinestraBuscar::CancelaLlistaGrups()
{
    if (fProcessant)
        return;
    const QScopedValueRollback<bool> processant(fProcessant, true);
    PosaTagTexte(Titol, 1800);
    if (MostrarArticlesDeSeccio == QLatin1String("F")) {
        TaulaActual = QStringLiteral("KVART");
        PosaTagTexte(BotoF4, 5056);
    } else {
        TaulaActual = MostrarClientsDeVenedor == QLatin1String("F") ? QStringLiteral("KVCLI") : QStringLiteral("KVPCL");
        PosaTagTexte(BotoF4, 5058);
    }
    MostrarArticlesDeSeccio.clear();
    MostrarClientsDeVenedor.clear();
    MostrarPreClientsDeVenedor.clear();
    BotoF4->PosaTipusImatge(tBoto_F4_GrupoBusca);
    AcabaPasAgrupacio();
}

// The common end of the three grouping steps, which must already have set TaulaActual and the
// markers. It rebuilds the window, shows or hides F4 and gives the focus to an edit.
void TM72FinestraBuscar::AcabaPasAgrupacio()
{
    PreparaTaula();
    BotoF4->setVisible(EsTaulaAgrupable(TaulaActual));
    RecolocaBotons();
    tM72Edit* edit = nullptr;
    // While the group list is on screen the remembered field is kept; it is used, and forgotten,
    // once the grouped table is back.
    if (!fCampAEnfocarAlRetornardeF4.isEmpty() && !MostrantGrups()) {
        const int i = int(fLListaFieldNames.indexOf(fCampAEnfocarAlRetornardeF4));
        edit = fEdits.value(i);
        fCampAEnfocarAlRetornardeF4.clear();
    }
    if (!edit)
        edit = DonaEditAEnfocar();
    if (edit)
        edit->setFocus();
}

// Tries column 1 and then 2, skipping those without an edit. Null when neither has one, so callers
// must check.
tM72Edit* TM72FinestraBuscar::DonaEditAEnfocar() const
{
    for (int c : {1, 2})
        if (tM72Edit* e = fEdits.value(c))
            return e;
    return nullptr;
}

// Returns true when the key is dealt with and must go no further. F2, F3 and F4 are consumed even
// when their button is not available, so the edit does not receive them.
bool TM72FinestraBuscar::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    switch (parTecla) {
    case VK::F2:
        if (MostrarF2() && BotoF2->isEnabled())
            done(cBuscaF2);
        return true;
    case cVK_F3:
        if (BotoF3->isEnabled())
            SeguentTaula();
        return true;
    case VK::Retorn:
        Accepta();
        return true;
    case VK::Escapada:
        if (MostrantGrups())
            CancelaLlistaGrups();
        else
            done(cBuscaCancelat);
        return true;
    case cVK_F4:
        if (BotoF4->isVisible() && BotoF4->isEnabled())
            BotoF4Click();
        return true;
    case VK::Avall:
    case VK::Amunt:
    case VK::AvPag:
    case VK::RePag: {
        // The grid's own handling of the key comes back through here: pass it on once.
        QWidget* focus = QApplication::focusWidget();
        if (fPassantTecla || focus == DBGrid || DBGrid->isAncestorOf(focus) || (DGrid && DGrid->isAncestorOf(focus)))
            return false;
        fPassantTecla = true;
        if (DGrid) {
            // The plain grid is a Qt view and needs a Qt key event, whereas DBGrid takes the key
            // code as it is.
            const Qt::Key tecla = parTecla == VK::Avall ? Qt::Key_Down
                                  : parTecla == VK::Amunt ? Qt::Key_Up
                                  : parTecla == VK::AvPag ? Qt::Key_PageDown
                                                          : Qt::Key_PageUp;
            QKeyEvent ev(QEvent::KeyPress, tecla, parModificadors);
            QApplication::sendEvent(DGrid->VCLDBGrid(), &ev);
        } else {
            DBGrid->DoKeyDown(parTecla, parModificadors);
        }
        fPassantTecla = false;
        return true;
    }
    default:
        return TM72TRAREspecialF::FormKeyDown(parTecla, parModificadors);
    }
}

// Receives an edit's events before the edit does. Keys that FormKeyDown handles stop here; the
// rest go on to the edit as ordinary typing.
bool TM72FinestraBuscar::eventFilter(QObject* parObjecte, QEvent* event)
{
    auto* edit = qobject_cast<tM72Edit*>(parObjecte);
    if (edit && fEdits.contains(edit) && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Backspace at the start of the first column's edit leaves the window.
        if (tecla->key() == Qt::Key_Backspace && edit == fEdits.first() && edit->cursorPosition() == 0
            && !edit->hasSelectedText()) {
            done(cBuscaCancelat);
            return true;
        }
        // The keypad's Enter is turned into Return first, so both accept.
        if (FormKeyDown(VKDeTeclaQt(tecla->key() == Qt::Key_Enter ? Qt::Key_Return : tecla->key()), tecla->modifiers()))
            return true;
    }
    // The focus change is noted but not consumed, as the edit still needs it to show its cursor.
    if (edit && fEdits.contains(edit) && event->type() == QEvent::FocusIn)
        EditEnter(edit);
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

// Reads the current row of whichever grid is in use, trimmed, or an empty text without a row. All
// the result methods go through here, so they give nothing once the grid is closed.
QString TM72FinestraBuscar::Columna(int parCol) const
{
    if (!TeDades())
        return {};
    if (DGrid) {
        // This mode never opens the database grid: the row chosen is the plain grid's.
        const tM72QueryGridModel& query = DGrid->Query();
        return query.data(query.index(DGrid->VCLDBGrid()->currentIndex().row(), parCol), Qt::DisplayRole).toString().trimmed();
    }
    return DBGrid->ObteValorDBFilaActiva(parCol).toString().trimmed();
}

// A postal code comes back with its town, such as 17001 Girona. In the picture layout column 0
// holds the picture, so the value is in column 1.
QString TM72FinestraBuscar::ValorResultat() const
{
    if (TaulaActual == QLatin1String("CODPOST"))
        return Columna(0) + u' ' + Columna(1);
    return Columna(fMostrarImatges ? 1 : 0);
}

QString TM72FinestraBuscar::ValorResultatColumna2() const
{
    return Columna(TaulaActual == QLatin1String("KVART") ? 2 : 1);
}

// Depends on the position of the field in the PYCTR list: changing the order of its columns would
// return another field here.
QString TM72FinestraBuscar::ValorResultatColumnaPYCTR_C_LINEA() const
{
    return TaulaActual == QLatin1String("PYCTR") ? Columna(7) : QString();
}

// Saves the height for the next window and closes the grid. Deletion waits for the event loop, so
// the window can be released from within its own handlers.
void TM72FinestraBuscar::TancaFinestra()
{
    gUltimaAlcada = height();
    DBGrid->PosaActive(false);
    deleteLater();
}

// The command line is read once, at the first call, ignoring upper or lower case. The reference
// lets a caller change the mode, which takes effect for windows whose FormCreate runs afterwards.
bool& ModeReixaSimple()
{
    static bool mode = [] {
        for (const QString& a : QCoreApplication::arguments())
            if (a.toUpper() == QLatin1String("/DBGRIDVCL"))
                return true;
        return false;
    }();
    return mode;
}

// The window has no parent, so TancaFinestra is what releases it. Just the height carries over
// from the previous search, since the width is set by each table's columns.
TM72FinestraBuscar* CreaFinestraBuscar()
{
    auto* finestra = new TM72FinestraBuscar(nullptr, 0, tM72Opcions());
    if (gUltimaAlcada > 0)
        finestra->resize(finestra->width(), gUltimaAlcada);
    return finestra;
}
