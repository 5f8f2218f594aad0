/*
 * Asks for a column, a value and one of three search modes, and applies the answer to a grid as a
 * locate search or as an added filter. IniciaBusqueda opens the window with the grid's pointer in
 * the options; BotoINTClick writes the column, value and mode into them, and IniciaBusqueda reads
 * them back after OK. A locate search is kept in a dynamic property of the grid and a filter in
 * its FiltreAfegit2, so both outlive the window, and the static methods that continue, test or
 * cancel a search work from the grid alone. A grid reaches them once
 * ActivaBusquedaTipusEdGloADBGrid has set its hooks.
 */
#include "GridSearch.h"

#include "ButtonKinds.h"
#include "ControlTag.h"
#include "GridSearchLogic.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "Money.h"
#include "WindowOpening.h"

#include <QGridLayout>

namespace {

// The locate search a grid is on: the column, how it compares and the value.
const char* const cPropietatBusca = "q9BuscaDinsDBGrid";
// Gathers one locate search while IniciaBusqueda builds it. The grid's property holds the same
// three values as a list, in this order.
struct BuscaActiva {
    int Columna = -1;
    tM72CondicioFiltre Condicio = tcf_Igual;
    QVariant Valor;
};

// Gives an empty text while there is no global object or language, so callers keep a Spanish text
// to fall back on.
QString Text(int parNumero)
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixSenseHint(parNumero) : QString();
}

// The six captions of a text and its hint ("A|B|C..."), or the fall-back ones.
QStringList SisCaptions(int parNumero, const QStringList& parPerDefecte)
{
    if (!GLOB() || !GLOB()->Idioma)
        return parPerDefecte;
    const QString tot = GLOB()->Idioma->LlegeixText(parNumero) + QLatin1Char('|') + GLOB()->Idioma->LlegeixHint(parNumero);
    QStringList parts = tot.split(QLatin1Char('|'));
    // The result has six entries in either case, which the constructor's loop over six boxes
    // relies on. "A|B" with the hint "C|D|E|F|G" gives A to F; five parts, or an empty first one,
    // give the fall-back list.
    return parts.size() >= 6 && !parts.first().isEmpty() ? parts.mid(0, 6) : parPerDefecte;
}

// The order matters: the position of a caption is also the position of its letter in
// cLletresEstatSII, and cContrastos goes with cLletresContrastSII in the same way.
const QStringList cEstats = {"Pendiente", "Aceptado", "No aceptado", "Aceptado parcialmente", "Baja pendiente",
                             "Baja aceptada"};
const QStringList cContrastos = {"No contrastable",  "En proceso de contraste", "No contrastado",
                                 "Parcialmente contrastado", "Contrastado", "Pendiente de consulta"};

// Finds a field's definition in the main thread's tables. It returns null for a missing context, a
// table number out of range (the -1 of an unknown table included), a table with no field list or a
// name not found; ComboCampoChange then works from the grid's own column data.
const tM72DefinicioCamp* CampDeTaula(int parNumTaula, const QString& parCamp)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context || parNumTaula < 0 || parNumTaula >= context->DefTaules().size())
        return nullptr;
    const tM72DefTaula& taula = context->DefTaules().at(parNumTaula);
    const int i = taula.DefCamps ? taula.DefCamps->IndexOf(parCamp) : -1;
    return i >= 0 ? (*taula.DefCamps)[i] : nullptr;
}

// Closes the grid, changes its added filter and opens it again. A non-empty filter opens the grid
// even if it was closed; with an empty one, a closed grid stays closed.
void ReobreAmbFiltre(tM72DBGrid* parGrid, const QString& parFiltre, const QVariantList& parValors)
{
    const bool obert = parGrid->Active();
    parGrid->PosaActive(false);
    parGrid->FiltreAfegit2() = parFiltre;
    parGrid->ValorsFiltreAfegit2() = parValors;
    if (obert || !parFiltre.isEmpty())
        parGrid->PosaActive(true);
}

}  // namespace

// Builds the controls, fills the column list and connects the signals last. The value field, the
// tick box, the two panels and the two radio groups share one place, so the ones that do not suit
// the chosen column have to be hidden.
TM72BuscaDinsDBGrid::TM72BuscaDinsDBGrid(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72BuscaDinsDBGrid"));
    resize(600, 360);
    // The pointer travels through the options as an integer, written by IniciaBusqueda under the
    // same key. The grid must therefore outlive the window. A zero gives null, which the code
    // below tests before use.
    DBGrid = reinterpret_cast<tM72DBGrid*>(parOpcions.fBuscaValorOpcio(QStringLiteral("dbgrid")).toLongLong());
    NumTaula = parOpcions.ExisteixOpcio(QStringLiteral("numtaula"))
                   ? parOpcions.fBuscaValorOpcio(QStringLiteral("numtaula")).toInt()
                   : -1;

    LTipus = new tM72Label(this);
    LTipus->setText(Text(498).isEmpty() ? QStringLiteral("Tipo de búsqueda") : Text(498));
    PosaTag(LTipus, 498);
    LTipus->move(24, 44);
    RTipus = new tM72RadioGroup(this);
    RTipus->setObjectName(QStringLiteral("RTipus"));
    RTipus->PosaItems({QStringLiteral("A partir de registro &actual"), QStringLiteral("A partir de &primer registro"),
                       QStringLiteral("Sólo &mostrar registros coincidentes")});
    PosaTag(RTipus, 497);
    RTipus->setGeometry(24, 62, 552, 96);
    // Starts from the mode that BotoINTClick last remembered.
    RTipus->PosaItemIndex(TipusBuscaDBGridRecordat());

    LCamp = new tM72Label(this);
    LCamp->setText(QStringLiteral("Campo"));
    PosaTag(LCamp, 491);
    LCamp->move(24, 172);
    ComboCampo = new tM72ComboBox(this);
    ComboCampo->setObjectName(QStringLiteral("ComboCampo"));
    ComboCampo->setGeometry(120, 168, 300, 22);
    LValor = new tM72Label(this);
    LValor->setText(QStringLiteral("Valor"));
    PosaTag(LValor, 492);
    LValor->move(24, 202);
    EValor = new tM72Edit(this);
    EValor->setObjectName(QStringLiteral("EValor"));
    EValor->setGeometry(120, 198, 300, 22);
    ECheckValor = new tM72CheckBox(this);
    ECheckValor->setObjectName(QStringLiteral("ECheckValor"));
    ECheckValor->setGeometry(120, 198, 40, 22);
    ECheckValor->hide();

    // Makes a hidden panel of six ticked boxes in two rows of three: box 4 goes to row 1, column
    // 1. The boxes are appended in caption order, on which the letters of the answer depend.
    auto panell = [this](const QString& parNom, QList<tM72CheckBox*>& parCaselles) {
        auto* p = new QWidget(this);
        p->setObjectName(parNom);
        p->setGeometry(120, 198, 470, 66);
        auto* graella = new QGridLayout(p);
        graella->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 6; ++i) {
            auto* caixa = new tM72CheckBox(p);
            caixa->PosaChecked(true);
            graella->addWidget(caixa, i / 3, i % 3);
            parCaselles << caixa;
        }
        p->hide();
        return p;
    };
    PanellSII = panell(QStringLiteral("PanellSII"), CheckSII_Estat);
    PanellSIIContrast = panell(QStringLiteral("PanellSIIContrast"), CheckSII_Constrast);
    auto radio = [this](const QString& parNom, int parTag) {
        auto* r = new tM72RadioGroup(this);
        r->setObjectName(parNom);
        PosaTag(r, parTag);
        r->PosaColumns(3);
        r->setGeometry(120, 198, 470, 70);
        r->hide();
        return r;
    };
    RadioSII = radio(QStringLiteral("RadioSII"), 496);
    RadioSIIContrast = radio(QStringLiteral("RadioSIIContrast"), 499);
    const QStringList estats = SisCaptions(496, cEstats);
    const QStringList contrastos = SisCaptions(499, cContrastos);
    // The boxes and the radio groups take their captions from the same lists, so a position means
    // the same state in both.
    for (int i = 0; i < 6; ++i) {
        CheckSII_Estat[i]->PosaCaption(estats.at(i));
        CheckSII_Constrast[i]->PosaCaption(contrastos.at(i));
    }
    RadioSII->PosaItems(estats);
    RadioSII->PosaItemIndex(0);
    RadioSIIContrast->PosaItems(contrastos);
    RadioSIIContrast->PosaItemIndex(0);

    // The searchable columns of the grid, in visible order.
    if (DBGrid) {
        const int activa = DBGrid->Col();
        // With no current column the name stays empty, and the first searchable column is
        // preselected.
        const QString campActiu = activa >= 0 ? DBGrid->ObtePropietatsDBCelda(activa, {}, {}).CampTaula : QString();
        int triat = 0;
        for (int v = 0; v < DBGrid->VisibleColCount(); ++v) {
            // v counts visible positions and c is the grid's own column index. fColumnes keeps c,
            // so a position in the combo leads back to the right column even when columns are
            // moved or skipped.
            const int c = DBGrid->ColIndex(v);
            const tM72GridPropietatsCelda p = DBGrid->ObtePropietatsDBCelda(c, {}, {});
            if (!EsCampBuscable(p.CampTaula))
                continue;
            if (!campActiu.isEmpty() && p.CampTaula == campActiu)
                triat = int(fColumnes.size());
            fColumnes << c;
            ComboCampo->addItem(DBGrid->TitolColumna(c).isEmpty() ? p.CampTaula : DBGrid->TitolColumna(c));
            ComboCampo->ItemsFitxer << p.CampTaula;
        }
        ComboCampo->setCurrentIndex(fColumnes.isEmpty() ? -1 : triat);
    }
    // Connected after the combo is filled, because adding the first item already changes its
    // index. The call at the end then sets up the value controls once.
    connect(ComboCampo, &QComboBox::currentIndexChanged, this, [this] { ComboCampoChange(); });
    connect(RTipus, &TCustomRadioGroup2::OnClick, this, [this] { RTipusClick(); });
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72BuscaDinsDBGrid::BotoINTClick);
    ComboCampoChange();
}

void TM72BuscaDinsDBGrid::FormCreate()
{
    // The inherited setup goes first, so that the hiding, sizes and title below are applied on top
    // of it.
    TM72TRAREspecialF::FormCreate();
    // The bar stays as designed: F1, F3 (disabled), OK and ESC.
    for (QWidget* boto : std::initializer_list<QWidget*>{BotoF2, BotoF4, BotoANTERIOR, BotoSEGUENT, BotoINS, BotoSUP,
                                                         BotoINI, BotoFIN})
        boto->hide();
    BotoF3->setEnabled(false);
    resize(600, height());
    // Leaves the same margin on the right as on the left: at x 10 in a window 600 wide, the frame
    // is 580 wide.
    Requadre->resize(width() - 2 * Requadre->x(), Requadre->height());
    // The caller may choose the title by its text number in captionfinestra; otherwise it is text
    // 490.
    const int titol = Opcions.ExisteixOpcio(QStringLiteral("captionfinestra"))
                          ? Opcions.fBuscaValorOpcio(QStringLiteral("captionfinestra")).toInt()
                          : 490;
    PosaTag(Titol, titol);
    Titol->setText(Text(titol).isEmpty() ? QStringLiteral("Buscar") : Text(titol));
    if (DBGrid) {
        QPalette paleta = Titol->palette();
        paleta.setColor(QPalette::Window, DBGrid->Color());
        Titol->setPalette(paleta);
        RTipus->PosaColorMarcs(DBGrid->Color());
    }
    if (Opcions.ExisteixOpcio(QStringLiteral("helpcontext")))
        setProperty("HelpContext", Opcions.fBuscaValorOpcio(QStringLiteral("helpcontext")));
    // isVisible() is false for a child while its window is not yet shown, so isHidden() is asked
    // as well: it tells whether the field itself was hidden in favour of a tick box or the SII
    // controls.
    if (EValor->isVisible() || !EValor->isHidden())
        EValor->setFocus();
    else
        BotoINT->setFocus();
}

// Adapts the value controls to the chosen column. Type, length and decimals come from the table's
// definition when the field is found there, otherwise from the grid's cell properties.
void TM72BuscaDinsDBGrid::ComboCampoChange()
{
    const int col = ColumnaTriada();
    // Goes back to a plain, empty value field first; the previous column may have left a tick box
    // or SII controls in its place.
    fCampSII = CampSII::Cap;
    fValorsColumnaMarca.clear();
    ECheckValor->hide();
    EValor->show();
    EValor->clear();
    if (col < 0 || !DBGrid)
        return MostraControlsSII();
    const tM72GridPropietatsCelda p = DBGrid->ObtePropietatsDBCelda(col, {}, {});
    const tM72DefinicioCamp* camp = CampDeTaula(NumTaula, p.CampTaula);
    if (!camp) {
        // One semicolon means two values. With "N;S", BotoINTClick answers "N" for an unticked box
        // and "S" for a ticked one.
        if (p.ValorsColumnaMarca.count(QLatin1Char(';')) == 1) {
            // A two-value mark: ticked or not.
            EValor->hide();
            ECheckValor->show();
            ECheckValor->PosaChecked(false);
            fValorsColumnaMarca = p.ValorsColumnaMarca;
        }
        EValor->PosaTipus(p.Tipus);
        EValor->PosaTipusBoto(p.Tipus == tData ? TbDesplegaCalendari : TbCapBoto);
        EValor->Longitud = p.Longitud.toInt();
        // A length of zero or less means no limit here; 32767 is the line edit's own default
        // maximum.
        EValor->setMaxLength(EValor->Longitud > 0 ? EValor->Longitud : 32767);
        EValor->PosaLongitudDecimals(p.Decimals.toInt());
        EValor->PosaDataAmbAny4Digits(p.DataAmbAny4Digits);
        return MostraControlsSII();
    }
    // The field names count only in a table that EsTaulaSII accepts; elsewhere a field of the same
    // name gets the ordinary value field.
    const bool sii = EsTaulaSII(DBGrid->NomTaulaSegonsNomTaulaoSQL());
    if (sii && camp->NomCamp.compare(QLatin1String("R_ESTADO"), Qt::CaseInsensitive) == 0)
        fCampSII = CampSII::Estat;
    else if (sii && camp->NomCamp.compare(QLatin1String("R_CONTRASTE"), Qt::CaseInsensitive) == 0)
        fCampSII = CampSII::Contrast;
    const bool dataAmpla = camp->NomCamp.compare(QLatin1String("M_FECHA_AM"), Qt::CaseInsensitive) == 0;
    EValor->PosaTipus(camp->Tipus);
    EValor->PosaTipusBoto(camp->Tipus == tData ? TbDesplegaCalendari : TbCapBoto);
    // M_FECHA_AM takes its length from the grid's column and not from the table, and it alone may
    // show a four-digit year here.
    EValor->Longitud = dataAmpla ? p.Longitud.toInt() : camp->Longitud;
    EValor->setMaxLength(EValor->Longitud > 0 ? EValor->Longitud : 32767);
    EValor->PosaLongitudDecimals(camp->Decimals);
    EValor->PosaDataAmbAny4Digits(dataAmpla && p.DataAmbAny4Digits);
    MostraControlsSII();
}

// Shows at most one of the four SII controls. Filtering accepts several states at once, so it gets
// the tick boxes; locating looks for one value and gets the radio group. The value field is hidden
// here but never shown again: ComboCampoChange does that when the column changes.
void TM72BuscaDinsDBGrid::MostraControlsSII()
{
    const bool nomesCoincidents = RTipus->ItemIndex() == tbd_NomesCoincidents;
    PanellSII->setVisible(fCampSII == CampSII::Estat && nomesCoincidents);
    RadioSII->setVisible(fCampSII == CampSII::Estat && !nomesCoincidents);
    PanellSIIContrast->setVisible(fCampSII == CampSII::Contrast && nomesCoincidents);
    RadioSIIContrast->setVisible(fCampSII == CampSII::Contrast && !nomesCoincidents);
    if (fCampSII != CampSII::Cap) {
        EValor->hide();
        ECheckValor->hide();
    }
}

void TM72BuscaDinsDBGrid::RTipusClick()
{
    // A new mode can swap tick boxes for radio buttons on the same column, while the value already
    // typed is kept.
    MostraControlsSII();
}

// Handles the keys that the inherited handler leaves, and returns true for a key that is used up.
// Return on a last tick box goes to the OK button; Backspace walks back from a first box to the
// column and from there to the mode.
bool TM72BuscaDinsDBGrid::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (TM72TRAREspecialF::FormKeyDown(parTecla, parModificadors))
        return true;
    QWidget* focus = focusWidget();
    const bool senseTecles = !(parModificadors & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    // The focus may sit on a widget inside the tick box, so its descendants count too.
    if (parTecla == VK::Retorn && (CheckSII_Estat.last()->isAncestorOf(focus) || focus == CheckSII_Estat.last()
                                   || focus == CheckSII_Constrast.last() || CheckSII_Constrast.last()->isAncestorOf(focus))) {
        BotoINT->setFocus();
        return true;
    }
    if (parTecla == VK::Retroces && (focus == CheckSII_Estat.first() || focus == CheckSII_Constrast.first()
                                     || CheckSII_Estat.first()->isAncestorOf(focus)
                                     || CheckSII_Constrast.first()->isAncestorOf(focus))) {
        ComboCampo->setFocus();
        return true;
    }
    if (parTecla == VK::Retroces && focus == ComboCampo) {
        RTipus->setFocus();
        return true;
    }
    // Up and Down change the column without leaving the value field, but the change of column
    // empties it. At either end the key is still used up: with three columns and index 2, Down
    // would give 3 and nothing moves.
    if (focus == EValor && senseTecles && (parTecla == VK::Avall || parTecla == VK::Amunt)) {
        const int i = ComboCampo->currentIndex() + (parTecla == VK::Avall ? 1 : -1);
        if (i >= 0 && i < ComboCampo->count())
            ComboCampo->setCurrentIndex(i);
        return true;
    }
    return false;
}

// Turns the visible control into the camp and valor options and closes with OK. Which control is
// visible decides the branch, so MostraControlsSII must be up to date.
void TM72BuscaDinsDBGrid::BotoINTClick()
{
    // Remembered before the answer is checked, so the mode is kept even when the window stays open
    // for lack of a ticked box.
    RecordaTipusBuscaDBGrid(RTipus->ItemIndex());
    // Both flags start at "N", and the branch taken raises its own. IniciaBusqueda can then read
    // either of them in each case.
    Opcions.fPosaValorOpcio(QStringLiteral("Es_SII_R_ESTADO"), QStringLiteral("N"));
    Opcions.fPosaValorOpcio(QStringLiteral("Es_SII_R_CONTRASTE"), QStringLiteral("N"));
    // Puts the letters of the ticked boxes in parValor. When LletresMarcades sets cap, it shows
    // message 493 and returns false, and the caller leaves with the window still open and no value
    // written.
    auto lletres = [](const QList<tM72CheckBox*>& parCaselles, const QString& parLletres, QString& parValor) {
        QList<bool> marcades;
        for (const tM72CheckBox* caixa : parCaselles)
            marcades << caixa->Checked();
        bool cap = false;
        parValor = LletresMarcades(parLletres, marcades, cap);
        if (cap)
            MissatgeDlgNum(493, mtError, mbOK, 0, 100, mbdOK);
        return !cap;
    };
    QString valorText;
    // isVisibleTo(this) asks about the control within this window, whether or not the window
    // itself is on screen.
    if (PanellSII->isVisibleTo(this)) {
        if (!lletres(CheckSII_Estat, cLletresEstatSII, valorText))
            return;
        Opcions.fPosaValorOpcio(QStringLiteral("camp"), 1);
        Opcions.fPosaValorOpcio(QStringLiteral("Es_SII_R_ESTADO"), QStringLiteral("S"));
        Opcions.fPosaValorOpcio(QStringLiteral("valor"), valorText);
    } else if (RadioSII->isVisibleTo(this)) {
        Opcions.fPosaValorOpcio(QStringLiteral("camp"), 1);
        Opcions.fPosaValorOpcio(QStringLiteral("Es_SII_R_ESTADO"), QStringLiteral("S"));
        // The item's position picks the letter: index 2 takes the third. With nothing selected the
        // index is -1, and the max turns it into the first letter, as at() needs a valid position.
        Opcions.fPosaValorOpcio(QStringLiteral("valor"), QString(cLletresEstatSII.at(std::max(0, RadioSII->ItemIndex()))));
    } else if (PanellSIIContrast->isVisibleTo(this)) {
        if (!lletres(CheckSII_Constrast, cLletresContrastSII, valorText))
            return;
        Opcions.fPosaValorOpcio(QStringLiteral("camp"), 4);
        Opcions.fPosaValorOpcio(QStringLiteral("Es_SII_R_CONTRASTE"), QStringLiteral("S"));
        Opcions.fPosaValorOpcio(QStringLiteral("valor"), valorText);
    } else if (RadioSIIContrast->isVisibleTo(this)) {
        Opcions.fPosaValorOpcio(QStringLiteral("camp"), 4);
        Opcions.fPosaValorOpcio(QStringLiteral("Es_SII_R_CONTRASTE"), QStringLiteral("S"));
        Opcions.fPosaValorOpcio(QStringLiteral("valor"),
                                QString(cLletresContrastSII.at(std::max(0, RadioSIIContrast->ItemIndex()))));
    } else {
        Opcions.fPosaValorOpcio(QStringLiteral("camp"), ColumnaTriada());
        QVariant valor;
        const tM72TipusDada tipus = EValor->Tipus();
        if (ECheckValor->isVisibleTo(this)) {
            const QStringList valors = fValorsColumnaMarca.split(QLatin1Char(';'));
            valor = ECheckValor->Checked() ? valors.value(1) : valors.value(0);
        } else if (tipus == tData || tipus == tDataHora) {
            // The time is dropped, for a date-and-time column too.
            valor = TexteADataSegur(EValor->TextSenseFormat()).date();
        } else if (tipus == tNumeric || tipus == tNumericPositiu || tipus == tMoneda) {
            // Kept as an amount and not as text, because IniciaBusqueda takes a QString value for
            // a pattern.
            valor = QVariant::fromValue(TexteAMoneda(EValor->TextSenseFormat()));
        } else {
            valor = PatroBuscaText(EValor->TextSenseFormat());
        }
        Opcions.fPosaValorOpcio(QStringLiteral("valor"), valor);
    }
    // These two options exist in their own modes alone, and IniciaBusqueda tests for their
    // presence, not their value. With neither, the search starts at the current record.
    if (RTipus->ItemIndex() == tbd_DesDePrincipi)
        Opcions.fPosaValorOpcio(QStringLiteral("desdeprincipi"), QStringLiteral("S"));
    if (RTipus->ItemIndex() == tbd_NomesCoincidents)
        Opcions.fPosaValorOpcio(QStringLiteral("mostrarcoincidents"), QStringLiteral("S"));
    done(mr::Ok);
}

// ---- Class-level operations

void TM72BuscaDinsDBGrid::ActivaBusquedaTipusEdGloADBGrid(tM72DBGrid* parGrid)
{
    // Static functions are enough as hooks: the grid passes itself on each call, and no window has
    // to exist between searches.
    parGrid->OnDBGRIDBuscaEdGlo_IniciaBusqueda = &TM72BuscaDinsDBGrid::IniciaBusqueda;
    parGrid->OnDBGRIDBuscaEdGlo_ContinuaBusqueda = &TM72BuscaDinsDBGrid::ContinuaBusqueda;
    parGrid->OnDBGRIDBuscaEdGlo_EstaBuscant = &TM72BuscaDinsDBGrid::EstaBuscant;
    parGrid->OnDBGRIDBuscaEdGlo_CancelaBusqueda = &TM72BuscaDinsDBGrid::CancelaBusqueda;
}

// Returns false when the window is left without OK, and true otherwise, even if no record matches.
bool TM72BuscaDinsDBGrid::IniciaBusqueda(tM72DBGrid* parGrid, const tM72Opcions& parOpcions)
{
    // A copy, since the window writes its answers into the options and the caller's are const.
    tM72Opcions opcions = parOpcions;
    opcions.fPosaValorOpcio(QStringLiteral("dbgrid"), qint64(reinterpret_cast<qintptr>(parGrid)));
    opcions.fPosaValorOpcio(QStringLiteral("numtaula"),
                            ThreadPrincipal() ? ThreadPrincipal()->QuinaTaulaEs(parGrid->NomTaulaSegonsNomTaulaoSQL()) : -1);
    if (ObreFinestraModal<TM72BuscaDinsDBGrid>(0, opcions) != mr::Ok)
        return false;
    const int camp = opcions.fBuscaValorOpcio(QStringLiteral("camp")).toInt();
    const QVariant valor = opcions.fBuscaValorOpcio(QStringLiteral("valor"));
    const bool estats = opcions.fBuscaValorOpcio(QStringLiteral("Es_SII_R_ESTADO")).toString() == u"S";
    const bool contrastos = opcions.fBuscaValorOpcio(QStringLiteral("Es_SII_R_CONTRASTE")).toString() == u"S";
    // The earlier search is forgotten only now, after OK. Leaving the window otherwise keeps it,
    // so it can still be continued.
    parGrid->setProperty(cPropietatBusca, QVariant());
    if (opcions.ExisteixOpcio(QStringLiteral("mostrarcoincidents"))) {
        // Letters become a condition on the SII field itself. Other values take the field name of
        // the chosen column and go to the filter as separate values beside the SQL.
        if (estats || contrastos) {
            const QString filtre = CondicioLletresSII(estats ? QStringLiteral("R_ESTADO") : QStringLiteral("R_CONTRASTE"),
                                                      valor.toString());
            ReobreAmbFiltre(parGrid, filtre, {});
        } else {
            const tM72CondicioBuscaDBGrid condicio = CondicioMostrarCoincidents(parGrid->Model().CampColumna(camp), valor);
            ReobreAmbFiltre(parGrid, condicio.SQL, condicio.Valors);
        }
        return true;
    }
    // A filter left by an earlier search goes first; otherwise the locate would see just the rows
    // that filter lets through.
    if (!parGrid->FiltreAfegit2().isEmpty())
        ReobreAmbFiltre(parGrid, QString(), {});
    if (opcions.ExisteixOpcio(QStringLiteral("desdeprincipi")))
        parGrid->PosaRow(0);
    // A text pattern matches anywhere in the field; the rest compare equal.
    BuscaActiva busca{camp, tcf_Igual, valor};
    if (valor.typeId() == QMetaType::QString && !estats && !contrastos) {
        busca.Condicio = tcf_Like;
        // Changes the pattern's SQL wildcard to the asterisk used for locating, and adds one at
        // the end so that more text may follow: "%ana" becomes "*ana*".
        busca.Valor = QString(valor.toString()).replace(QLatin1Char('%'), QLatin1Char('*')) + QLatin1Char('*');
    }
    // Starts from the current row, or from row 0 when there is none and Row() is negative.
    const int fila = parGrid->Model().Localitza(busca.Columna, busca.Condicio, busca.Valor, std::max(0, parGrid->Row()));
    if (fila < 0) {
        // The property was cleared above and stays so: a search that finds nothing cannot be
        // continued.
        MissatgeDlgNum(494, mtError, mbOK, 0, 100, mbdOK);
        return true;
    }
    parGrid->PosaRow(fila);
    // Stored in the order in which ContinuaBusqueda reads it: column, condition, value. The
    // condition goes as an int and is cast back there.
    parGrid->setProperty(cPropietatBusca, QVariantList{busca.Columna, int(busca.Condicio), busca.Valor});
    return true;
}

// Repeats the stored search from the row next to the current one, in the direction asked. It
// returns false, after message 495, when no further match exists or no locate search is stored,
// and the current row does not move.
bool TM72BuscaDinsDBGrid::ContinuaBusqueda(tM72DBGrid* parGrid, bool parCapEndavant)
{
    const QVariantList busca = parGrid->property(cPropietatBusca).toList();
    int fila = -1;
    // A property that is not set gives an empty list, so a grid that is merely filtered goes
    // straight to the message.
    if (busca.size() == 3) {
        // Starting one row away keeps the present match from being found again. From row 9 of 10,
        // forward gives 10, which is out of range, so nothing is searched.
        const int desDe = parGrid->Row() + (parCapEndavant ? 1 : -1);
        if (desDe >= 0 && desDe < parGrid->Model().RowCount())
            fila = parGrid->Model().Localitza(busca[0].toInt(), tM72CondicioFiltre(busca[1].toInt()), busca[2], desDe,
                                              parCapEndavant);
    }
    if (fila < 0) {
        MissatgeDlgNum(495, mtInformation, mbOK, 0, 100, mbdOK);
        return false;
    }
    parGrid->PosaRow(fila);
    return true;
}

// True for either kind of search: an added filter that is not blank, or a stored locate. Setting
// the property to an invalid QVariant removes it, which is how the other methods mark the end of a
// search.
bool TM72BuscaDinsDBGrid::EstaBuscant(tM72DBGrid* parGrid)
{
    if (!parGrid->FiltreAfegit2().trimmed().isEmpty())
        return true;
    return parGrid->property(cPropietatBusca).isValid();
}

// Ends both kinds of search. The grid is reopened only if a filter has to go, so cancelling a
// plain locate neither reloads it nor moves its row.
void TM72BuscaDinsDBGrid::CancelaBusqueda(tM72DBGrid* parGrid)
{
    parGrid->setProperty(cPropietatBusca, QVariant());
    if (!parGrid->FiltreAfegit2().isEmpty())
        ReobreAmbFiltre(parGrid, QString(), {});
}
