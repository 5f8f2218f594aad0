/*
 * Finds a value in a grid's column, or replaces values throughout its table, through a dialog that
 * works on a second opening of that table. Once the dialog is accepted, the search runs on the
 * copy and the grid's table is then moved to the record found. The dialog stays attached to the
 * grid, so ContinuaCerca can go on from the copy's record with the same value. The copy takes the
 * grid table's filter, range and index so that both see the same records. Replacement writes
 * through the copy while the dialog is open, then refreshes the grid's table.
 */
#include "ColumnSearchWindow.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "ColumnSearchRules.h"
#include "FieldDictionary.h"
#include "FormTranslation.h"
#include "LanguageTexts.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61BUSCA.Regles.h"
#include "M61DBGrid.Regles.h"
#include "M61Controls.h"
#include "M61DTPCK.h"
#include "M61Edit.h"
#include "M61LSCF.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "Noutable.h"
#include "OldUtilities.h"
#include "PatternMatch.h"
#include "TM61FDLG.h"
#include "TableList.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>

namespace {

// Compared without regard to case. The table of this name is searched without field definitions,
// so its table number stays -1.
const QString kTaulaSpoolCercaColumna = QStringLiteral("PSSPOOL2");

// The owner's "TM61BOTOF3" button in its search or end-of-search role.
void PosaRolBotoF3CercaColumna(TM61DBGrid& parGrid, bool parFinalCerca)
{
    QWidget* propietari = parGrid.window();
    auto* boto = qobject_cast<TM61SpeedBotoQ9*>(BuscaComponentPerClasse(propietari, QStringLiteral("TM61BOTOF3")));
    // A window without this button is left as it is; the search works without it.
    if (!boto)
        return;
    boto->PosaTipusImatge(parFinalCerca ? tBoto_F3_Desactivat : tBoto_F3);
    if (M61GLOB && M61GLOB->Idioma)
        PosaHintIdioma(boto, parFinalCerca ? 167 : 144);
}

TM61FinestraBusca* FinestraCercaDeGrid(TM61DBGrid& parGrid)
{
    // Null both when the grid has no search window and when another kind of window is attached;
    // ObreCercaColumnaGrid then makes a new one.
    return dynamic_cast<TM61FinestraBusca*>(parGrid.FinestraCerca);
}

}  // namespace

// State kept between the opening of the dialog, the search that follows and later continuations.
// The declaration order matters: members are destroyed in reverse, so the alias list outlives the
// evaluators that hold a plain pointer to it.
struct TM61FinestraBusca::Privat {
    std::unique_ptr<TLlistaAliases> LlistaAliases = std::make_unique<TLlistaAliases>(nullptr);
    // A second opening of the grid's table with a record position of its own, so a search that
    // finds nothing has not moved the grid.
    std::unique_ptr<NouTTableInforme> Copia = std::make_unique<NouTTableInforme>(nullptr);
    TAval3 AvalCondicions;
    TAval3 AvalSubstituir;
    // Entry 0 holds the number of the table's title text; the entries after it hold a field name,
    // character 2 and the field's title.
    QStringList LlistaCampsTaula;
    // For each row of the field combo, the index of its grid column as text. Hidden columns have
    // no row, so row and column numbers can differ.
    QStringList LlistaColumnes;
    // Edit type of the chosen field, noted by PreparaEditors for Busca, which treats sub-accounts
    // in its own way.
    int TipusEditCamp = 0;
    // Index into M61GLOB's files, or -1 for the spool table, so it has to be tested before it is
    // used as an index.
    int NumeroTaula = -1;
    bool Spool = false;
    bool CanviantCamp = false;
    bool RetrocesPendent = false;
    QColor ColorTitol, ColorVoraLlista;
    // The formula editor that last had the focus, where a field picked from the list is inserted.
    // It belongs to Panel.
    TM61Edit* EditorF3 = nullptr;

    TM61Taula* Taula() const { return Copia->Taula(); }
};

// Creates the controls once, and Obre adapts them at each opening. The grid is the Qt parent, so
// the dialog is destroyed with it at the latest.
TM61FinestraBusca::TM61FinestraBusca(TM61DBGrid& parGrid)
    : QDialog(&parGrid, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint), Grid(&parGrid),
      d(std::make_unique<Privat>())
{
    setObjectName(QStringLiteral("M61FinestraBusca"));
    setWindowTitle(QStringLiteral(" Buscar / Substituir"));
    setProperty("HelpContext", 23300);
    setFont(FontEdicioM61());
    resize(524, 215);

    Requadre = new TM61Bevel(this);
    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFrameShape(QFrame::NoFrame);
    Titol = new QLabel(QStringLiteral("Buscar"), Panel);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setAlignment(Qt::AlignCenter);
    Titol->setGeometry(0, 4, 507, 22);
    QFont titol = Titol->font();
    titol.setPointSize(12);
    titol.setBold(true);
    Titol->setFont(titol);

    // The text stands 3 pixels below the top of its row, to line up with an editor 22 pixels high.
    // ColocaControls resizes the labels at each opening.
    auto etiqueta = [this](const char* parNom, const char* parText, int parTag, int parTop) {
        auto* label = new QLabel(QString::fromUtf8(parText), Panel);
        label->setObjectName(QLatin1String(parNom));
        label->setProperty("Tag", parTag);
        label->setGeometry(12, parTop + 3, 100, 17);
        return label;
    };
    LCamp = etiqueta("LCamp", "Campo", 185, 38);
    ComboDescCamps = new TM61ComboBox(Panel);
    ComboDescCamps->setObjectName(QStringLiteral("ComboDescCamps"));
    LValor = etiqueta("LValor", "Valor", 196, 70);
    EditorAlfaNumeric = new TM61Edit(Panel);
    EditorAlfaNumeric->setObjectName(QStringLiteral("EditorAlfaNumeric"));
    EditorNumeric = new TM61Edit(Panel);
    EditorNumeric->setObjectName(QStringLiteral("EditorNumeric"));
    EditorNumeric->PosaEditTipus(TM61TipusEdit::tNumeric);
    DatePickerBusca = new TM61DatePicker(Panel);
    DatePickerBusca->setObjectName(QStringLiteral("DatePickerBusca"));
    CheckMarcaBanc = new TM61CheckBox(Panel);
    CheckMarcaBanc->setObjectName(QStringLiteral("CheckMarcaBanc"));
    Substituir = new TM61Edit(Panel);
    Substituir->setObjectName(QStringLiteral("Substituir"));
    Substituir->setProperty("HelpContext", 23321);
    Substituir->hide();
    LCondicions = etiqueta("LCondicions", "Condiciones Substitución", 197, 102);
    LCondicions->resize(140, 17);
    LCondicions->hide();
    Condicions = new TM61Edit(Panel);
    Condicions->setObjectName(QStringLiteral("Condicions"));
    Condicions->setProperty("HelpContext", 23322);
    Condicions->hide();
    CheckOrdenacion = new TM61CheckBox(Panel);
    CheckOrdenacion->setObjectName(QStringLiteral("CheckOrdenacion"));
    CheckOrdenacion->setText(QStringLiteral("Ordenación Previa"));
    CheckOrdenacion->setProperty("Tag", 229);
    CheckDesdeInicio = new TM61CheckBox(Panel);
    CheckDesdeInicio->setObjectName(QStringLiteral("CheckDesdeInicio"));
    CheckDesdeInicio->setText(QStringLiteral("Desde el Principio"));
    CheckDesdeInicio->setProperty("Tag", 192);
    for (TM61CheckBox* caixa : {CheckOrdenacion, CheckDesdeInicio, CheckMarcaBanc})
        caixa->JustificacioDreta = false;

    BotoF3 = new TM61BotoF3(this);
    BotoF3->setObjectName(QStringLiteral("BotoF3"));
    BotoF3->setProperty("Tag", 162);
    // Stays off until eventFilter sees the focus enter one of the two formula editors.
    BotoF3->setEnabled(false);
    BotoF1 = new TM61BotoF1(this);
    BotoF1->setObjectName(QStringLiteral("BotoF1"));
    BotoF1->setProperty("Tag", 157);
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Aceptar->setProperty("Tag", 100);
    Cancelar = new TM61BotoSalir(this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    Cancelar->setProperty("Tag", 166);

    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    connect(Cancelar, &QAbstractButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(BotoF3, &QAbstractButton::clicked, this, [this] { TriaCampLlista(); });
    connect(ComboDescCamps, &QComboBox::activated, this, [this](int) { CampCanviat(); });
    for (QWidget* control : Panel->findChildren<QWidget*>())
        control->installEventFilter(this);
    // The application filter also brings in the buttons, which lie outside Panel. It receives the
    // events of other windows too, which eventFilter must let through, and an event of a Panel
    // control that is not consumed passes the filter twice.
    qApp->installEventFilter(this);

    d->LlistaAliases->Lista.clear();
    // Both evaluators share one alias list, so the single alias that Obre enters serves the
    // condition and the replacement alike.
    d->AvalCondicions.SetLlistaAliases(d->LlistaAliases.get());
    d->AvalSubstituir.SetLlistaAliases(d->LlistaAliases.get());
    // Comes last, when the controls to be translated exist.
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
}

TM61FinestraBusca::~TM61FinestraBusca()
{
    qApp->removeEventFilter(this);
    // Clears the grid's pointer so that it does not lead to a destroyed window, but leaves it
    // alone if another window has taken the place.
    if (Grid && Grid->FinestraCerca == this)
        Grid->FinestraCerca = nullptr;
    TancaTaula();
}

TM61Taula* TM61FinestraBusca::Taula() const
{
    return d->Taula();
}

void TM61FinestraBusca::TancaTaula()
{
    // The copy's temporary index file is the grid table's: it stays with that table.
    if (TM61Taula* copia = d->Taula(); copia && copia->Active())
        copia->Close();
}

// Turns the combo row into a grid column. With columns 0, 1 and 2 and column 1 hidden, the second
// row answers 2. Callers check the result against the grid's column count.
int TM61FinestraBusca::DonaCampTriat() const
{
    return m61::TexteAEnter(d->LlistaColumnes.value(ComboDescCamps->currentIndex()));
}

// Mode 1 goes forward and 2 backward, both from the copy's present record. The value is read again
// from the editors, which keep it while the dialog is closed.
void TM61FinestraBusca::ContinuaCerca(bool parEndavant)
{
    if (Grid)
        Busca(*Grid, parEndavant ? 1 : 2, false);
}

// ---- Opening

bool TM61FinestraBusca::PreparaCopia(TM61Taula& parTaulaGrid)
{
    TM61Taula* copia = d->Taula();
    // The copy is reused between openings, but one that belongs to another table has to be closed
    // first so that the right one is opened below.
    if (copia && copia->Active() && copia->DonaNomComplet().compare(parTaulaGrid.DonaNomComplet(), Qt::CaseInsensitive) != 0)
        copia->Close();
    if (!copia || !copia->Active()) {
        d->Copia->Name = parTaulaGrid.Name;
        d->Copia->Subdir = parTaulaGrid.Subdir();
        d->Copia->TableName = parTaulaGrid.TableName();
        d->Copia->Obre();
        copia = d->Taula();
        copia->IndexTemporalActiu = true;
    }
    // The copy reads the grid table's temporary index, when it has one, and no other.
    const QStringList propis = copia->IndexFiles();
    // Built in the form in which the open index files are compared, in capitals: subdirectory
    // "data/" and index "tmp1.idx" give "DATA/TMP1.CDX".
    const QString temporal = parTaulaGrid.IndexTemporal.isEmpty()
                                 ? QString()
                                 : (parTaulaGrid.Subdir() + TreuExtensio(parTaulaGrid.IndexTemporal) + QStringLiteral(".CDX")).toUpper();
    // Starts at 1, so the first index file stays open. The list was taken beforehand, and closing
    // files does not disturb the loop.
    for (qsizetype i = 1; i < propis.size(); ++i)
        if (propis.at(i) != temporal)
            copia->TancaIndex(propis.at(i));
    if (!temporal.isEmpty() && !copia->IndexFiles().contains(temporal))
        copia->AfegeixFitxerIndex(temporal);
    // Read again after index files were closed or added, because CopiaOrdenadaPer looks up the
    // expression of the active index in these definitions.
    ActualitzaIndexDefs(*copia);
    // Filter and range are taken over at each preparation, so a copy that was already open follows
    // what the grid's table has now.
    copia->SetFilter(parTaulaGrid.Filter());
    copia->SetFiltered(parTaulaGrid.Filtered());
    CopiaRang(*copia, parTaulaGrid);
    return true;
}

void TM61FinestraBusca::OmpleCamps(int parColumna)
{
    ComboDescCamps->clear();
    d->LlistaColumnes.clear();
    int seleccionada = 0;
    const TM61Columns& columnes = Grid->Columns();
    for (int i = 0; i < columnes.Count(); ++i) {
        if (!columnes[i].Visible)
            continue;
        // Taken before the row is added, when the count equals the number the new row will get. If
        // the wanted column is hidden, the first row stays selected.
        if (i == parColumna)
            seleccionada = ComboDescCamps->count();
        ComboDescCamps->addItem(columnes[i].Title.Caption.trimmed().isEmpty() ? columnes[i].FieldName
                                                                              : columnes[i].Title.Caption.trimmed());
        d->LlistaColumnes << QString::number(i);
    }
    // Does not set off CampCanviat, which is tied to a choice made by the user; Obre prepares the
    // editors itself.
    ComboDescCamps->setCurrentIndex(seleccionada);
}

void TM61FinestraBusca::OmpleLlistaCampsTaula()
{
    d->LlistaCampsTaula.clear();
    if (d->NumeroTaula < 0 || !M61GLOB)
        return;
    const M61DefFitx& definicio = M61GLOB->Fitxers[size_t(d->NumeroTaula)];
    // Takes row 0, so the fields start at 1, as TriaCampLlista expects.
    d->LlistaCampsTaula << QString::number(definicio.TextTaula);
    if (!definicio.Camps)
        return;
    for (int i = 0; i < definicio.Camps->Nombre(); ++i) {
        const TCampoDef& camp = definicio.Camps->DonaCampIndex(i);
        // Fields for which the access answer is 0 are left out of the list.
        if (DonaAccesCamp(d->NumeroTaula, camp.Nom) == 0)
            continue;
        // The title number follows the field's place in the definition, not the row, so fields
        // left out do not shift the titles: with TextTaula 5000, index 3 reads 5004.
        d->LlistaCampsTaula << camp.Nom + QChar(2) + TexteSenseHintM61(definicio.TextTaula + i + 1);
    }
}

void TM61FinestraBusca::PosaTitolIAjuda(TM61Taula& parTaulaGrid)
{
    // Has to come first: the spool has table number -1 and must not reach the array access below.
    // It borrows the title of the grid's window.
    if (d->Spool) {
        setProperty("HelpContext", 10232);
        setWindowTitle(Grid->window()->windowTitle());
        return;
    }
    const M61DefFitx& definicio = M61GLOB->Fitxers[size_t(d->NumeroTaula)];
    setProperty("HelpContext", Grid->AjudaCerca);
    if (Grid->TitolCerca != 0)
        setWindowTitle(u' ' + TexteSenseHintM61(Grid->TitolCerca));
    else {
        // A prefix that ends in an apostrophe is joined directly to the table's title, any other
        // gets a space between.
        QString prefix = TexteSenseHintM61(263).trimmed();
        if (!prefix.isEmpty() && !prefix.endsWith(u'\''))
            prefix += u' ';
        setWindowTitle(u' '
                       + m61::UneixAmbApostrof(M61GLOB->CodiIdioma == 2, prefix,
                                               TexteSenseHintM61(definicio.TextTaula).trimmed()));
    }
    Q_UNUSED(parTaulaGrid);
}

// Lays out the dialog from the mode and from which check boxes are shown, so PreparaEditors has to
// run before it.
void TM61FinestraBusca::ColocaControls()
{
    const bool substitucio = fModeSubstitucio;
    // Replacement has longer labels and starts further right; the right edge stays the same, 156 +
    // 336 = 119 + 373 = 492.
    const int esquerra = substitucio ? 156 : 119;
    const int amplada = substitucio ? 336 : 373;
    const int filaValor = 70;
    ComboDescCamps->setGeometry(esquerra, 38, amplada, 22);
    // The value editors lie on the same spot, as PreparaEditors shows just the one that suits the
    // field.
    for (QWidget* valor : {static_cast<QWidget*>(EditorAlfaNumeric), static_cast<QWidget*>(EditorNumeric),
                           static_cast<QWidget*>(DatePickerBusca), static_cast<QWidget*>(Substituir)})
        valor->setGeometry(esquerra, filaValor, valor == DatePickerBusca ? 110 : amplada, 22);
    CheckMarcaBanc->setGeometry(esquerra - 2, filaValor, 24, 22);
    LCamp->resize(esquerra - 16, 17);
    LValor->resize(esquerra - 16, 17);
    int baix = 0;
    LCondicions->setWordWrap(true);
    LCondicions->setGeometry(12, 96, esquerra - 16, 34);
    if (substitucio) {
        Condicions->setGeometry(esquerra, 102, amplada, 22);
        baix = Condicions->y() + (TemesActiusPrograma() ? 36 : 37);
    } else {
        const auto ampladaCaixa = [](const TM61CheckBox* parCaixa) {
            return parCaixa->fontMetrics().horizontalAdvance(parCaixa->text()) + 30;
        };
        // The 30 pixels added to the text make room for the box itself.
        CheckOrdenacion->setGeometry(esquerra - 2, 102, ampladaCaixa(CheckOrdenacion), 22);
        // Moves up into the row of the ordering box when that one is hidden. The panel then ends
        // at 102 + 30 = 132 instead of 135 + 30 = 165.
        CheckDesdeInicio->setGeometry(esquerra - 2, CheckOrdenacion->isVisibleTo(Panel) ? 135 : 102,
                                      ampladaCaixa(CheckDesdeInicio), 22);
        baix = CheckDesdeInicio->y() + 30;
    }
    Panel->resize(507, baix);
    const bool tema = TemesActiusPrograma();
    Panel->move(tema ? 7 : 8, tema ? 6 : 5);
    // The frame surrounds the panel by 8 pixels in all: a panel of 507 gives a frame of 515 and,
    // with the program's themes on, a window 527 wide.
    Requadre->setGeometry(tema ? 4 : 5, tema ? 3 : 2, Panel->width() + 8, Panel->height() + 8);
    Requadre->show();
    const int ampladaClient = Requadre->width() + (tema ? 12 : (TemesActius() ? 14 : 16));
    setFixedSize(ampladaClient, Requadre->height() + Cancelar->height() + 7);
    ColocaBotons({Cancelar, Aceptar, nullptr, BotoF3, BotoF1});
}

// The order of the steps matters: the copy is opened before its alias is entered, the mode and the
// chosen column are set before the editors are prepared, and the controls are placed once it is
// known which are shown. The grid must have a table, which ObreCercaColumnaGrid checks.
void TM61FinestraBusca::Obre(int parColumna, bool parSubstituir, int parNumeroTaula, bool parSpool)
{
    TM61Taula& taulaGrid = *Grid->Taula();
    d->NumeroTaula = parNumeroTaula;
    d->Spool = parSpool;
    PreparaCopia(taulaGrid);
    fModeSubstitucio = parSubstituir;
    OmpleCamps(parColumna);
    PreparaEditors();
    d->LlistaAliases->Lista.clear();
    // Formulas reach the copy's fields under the first five characters of the table name, so
    // "CLIENTES" is entered as "CLIEN". They therefore read the record on which the copy stands.
    d->LlistaAliases->AfegeixAlias(taulaGrid.TableName().left(5), d->Copia.get(), true);
    PosaTitolIAjuda(taulaGrid);
    OmpleLlistaCampsTaula();
    if (fModeSubstitucio) {
        setProperty("HelpContext", 23320);
        Titol->setText(TexteSenseHintM61(228).isEmpty() ? QStringLiteral("Substituir") : TexteSenseHintM61(228));
        Substituir->show();
    } else {
        // The spool keeps the help number that PosaTitolIAjuda gave it.
        if (!d->Spool)
            setProperty("HelpContext", 23310);
        Titol->setText(TexteSenseHintM61(227).isEmpty() ? QStringLiteral("Buscar") : TexteSenseHintM61(227));
    }
    ColocaControls();
    PosicionaFinestra(this);
    EditorAlfaNumeric->clear();
    EditorNumeric->clear();
    // Busca works from this number and not from the combo, so it has to follow the choice here and
    // in CampCanviat.
    fColumnaActiva = DonaCampTriat();
    Grid->viewport()->update();
    if (!TexteSenseHintM61(192).isEmpty())
        CheckDesdeInicio->setText(TexteSenseHintM61(192));
    if (QWidget* valor = PrimerControlValor())
        valor->setFocus();
}

// The control where typing begins: the replacement text in replace mode, otherwise the first value
// editor shown. Of the date picker it answers the inner edit, which takes the keys, and null if
// none is shown.
QWidget* TM61FinestraBusca::PrimerControlValor() const
{
    if (fModeSubstitucio)
        return Substituir;
    for (QWidget* control : {static_cast<QWidget*>(EditorAlfaNumeric), static_cast<QWidget*>(EditorNumeric),
                             static_cast<QWidget*>(DatePickerBusca), static_cast<QWidget*>(CheckMarcaBanc)})
        if (control->isVisibleTo(Panel))
            return control == DatePickerBusca ? static_cast<QWidget*>(DatePickerBusca->Edit()) : control;
    return nullptr;
}

// ---- Editors for the chosen column

void TM61FinestraBusca::PreparaEditors()
{
    TM61Taula* copia = d->Taula();
    // A replacement keeps the column it was opened on: the combo is locked and the search controls
    // are hidden, so nothing below applies to it.
    if (fModeSubstitucio) {
        for (QWidget* control : {static_cast<QWidget*>(LCondicions), static_cast<QWidget*>(Condicions),
                                 static_cast<QWidget*>(Substituir)})
            control->show();
        Condicions->clear();
        Substituir->clear();
        ComboDescCamps->setEnabled(false);
        for (QWidget* control :
             {static_cast<QWidget*>(EditorAlfaNumeric), static_cast<QWidget*>(EditorNumeric),
              static_cast<QWidget*>(DatePickerBusca), static_cast<QWidget*>(CheckMarcaBanc),
              static_cast<QWidget*>(CheckOrdenacion), static_cast<QWidget*>(CheckDesdeInicio)})
            control->hide();
        CheckOrdenacion->SetChecked(false);
        return;
    }
    const int c = DonaCampTriat();
    // Without a valid choice the field name is empty, and the field is then looked up as an
    // unknown one.
    const QString camp = c >= 0 && c < Grid->Columns().Count() ? Grid->Columns()[c].FieldName : QString();
    CheckMarcaBanc->hide();
    ComboDescCamps->setEnabled(true);
    CheckDesdeInicio->show();
    // Ticked again whenever the field changes, so a search on a new field starts at the first
    // record unless the user says otherwise.
    CheckDesdeInicio->SetChecked(true);
    for (QWidget* control :
         {static_cast<QWidget*>(LCondicions), static_cast<QWidget*>(Condicions), static_cast<QWidget*>(Substituir)})
        control->hide();
    CheckOrdenacion->setVisible(Grid->EsEdiGlo);
    if (Grid->EsEdiGlo) {
        const QStringList tags{Grid->Tag1Camp, Grid->Tag2Camp, Grid->Tag3Camp, Grid->Tag4Camp, Grid->Tag5Camp};
        // Ticked beforehand when the field is one of the grid's tag fields or the temporary index
        // is on this column.
        CheckOrdenacion->SetChecked(tags.contains(camp, Qt::CaseInsensitive) || ColumnaIndexTemporal(Grid, c));
    }
    TM61Taula* taulaGrid = Grid->Taula();
    // A field the table does not have, or a grid without a table, is treated as character.
    const QChar tipus = taulaGrid && taulaGrid->DonaCampMotor(camp) ? DonaTipusCamp(*taulaGrid, camp).toUpper() : QChar(u'C');
    EditorAlfaNumeric->clear();
    EditorNumeric->clear();
    // Dates leave here, before the dictionary is consulted, so the engine's type alone brings up
    // the date picker. It starts with the date of the grid's current record, or with none at the
    // end of the table.
    if (tipus == u'D') {
        EditorAlfaNumeric->hide();
        EditorNumeric->hide();
        DatePickerBusca->show();
        QDate valor;
        if (taulaGrid && !taulaGrid->Eof())
            valor = taulaGrid->FieldByName(camp).AsDate();
        DatePickerBusca->PosaDate(valor);
        EnviaMostrarEditor();
        return;
    }
    EditorAlfaNumeric->show();
    EditorNumeric->hide();
    DatePickerBusca->hide();
    // The spool has no dictionary table; its fields go by the engine's type further down.
    const TCampoDef* definicio = d->Spool ? nullptr : EntradaDiccionariCamp(d->NumeroTaula, camp);
    if (definicio) {
        // A field defined without a length gets 32767, so that its editor is not limited to
        // nothing.
        EditorAlfaNumeric->setMaxLength(definicio->Longitud > 0 ? definicio->Longitud : 32767);
        EditorNumeric->setMaxLength(EditorAlfaNumeric->maxLength());
        d->TipusEditCamp = definicio->EditTipus;
        const auto tipusEdit = TM61TipusEdit(definicio->EditTipus);
        // These two fields are asked for with a check box, which Busca turns into "*" or a blank.
        if (camp.compare(QLatin1String("A_BANCO"), Qt::CaseInsensitive) == 0
            || camp.compare(QLatin1String("N_MARCA"), Qt::CaseInsensitive) == 0) {
            EditorAlfaNumeric->hide();
            CheckMarcaBanc->show();
            CheckMarcaBanc->SetChecked(false);
        } else if (tipusEdit == TM61TipusEdit::tSubcompte) {
            // Sub-accounts are typed as text, limited to digits and the point, though the table
            // may hold them as numbers.
            EditorAlfaNumeric->PosaDecimals(0);
            EditorAlfaNumeric->PosaEditTipus(TM61TipusEdit::tCaracter);
            EditorAlfaNumeric->CaractersPermesos = QStringLiteral(".0123456789");
        } else if (definicio->EditTipus == 0 || definicio->EditTipus > 12) {
            // The permitted characters are cleared because the same editor may have served a
            // sub-account before.
            EditorAlfaNumeric->PosaDecimals(definicio->Decimals == 98 ? 0 : definicio->Decimals);
            EditorAlfaNumeric->PosaEditTipus(tipusEdit);
            EditorAlfaNumeric->CaractersPermesos.clear();
        } else {
            EditorAlfaNumeric->hide();
            EditorNumeric->show();
            EditorNumeric->PosaEditTipus(tipusEdit);
            // From type 9 on, the decimals come from the currency, 2 with euros and 0 without;
            // below it they come from the definition, where 98 counts as none.
            const bool moneda = definicio->EditTipus >= 9;
            EditorNumeric->PosaDecimals(moneda ? (M61GLOB->Euros ? 2 : 0) : (definicio->Decimals == 98 ? 0 : definicio->Decimals));
        }
    } else {
        // A field the dictionary does not know: by the engine's type.
        d->TipusEditCamp = EsCampNumericGrid(tipus) ? int(TM61TipusEdit::tNumeric) : 0;
        if (EsCampNumericGrid(tipus)) {
            EditorAlfaNumeric->hide();
            EditorNumeric->show();
            EditorNumeric->PosaEditTipus(TM61TipusEdit::tNumeric);
            EditorNumeric->PosaDecimals(quint8(taulaGrid ? DonaDecimalsCamp(*taulaGrid, camp) : 0));
        } else {
            EditorAlfaNumeric->PosaEditTipus(TM61TipusEdit::tCaracter);
            EditorAlfaNumeric->PosaDecimals(0);
            EditorAlfaNumeric->CaractersPermesos.clear();
        }
    }
    // Emptied, so that a date chosen for an earlier field does not remain.
    DatePickerBusca->PosaDate(QDate());
    EnviaMostrarEditor();
    Q_UNUSED(copia);
}

// Hands the editor in use to the grid's own routine, so it must run after the editors are shown or
// hidden. Visibility is asked relative to Panel because the dialog may not be on screen yet. The
// check box is not announced.
void TM61FinestraBusca::EnviaMostrarEditor()
{
    if (!Grid->OnMostrarEditor)
        return;
    if (EditorAlfaNumeric->isVisibleTo(Panel))
        Grid->OnMostrarEditor(Grid, EditorAlfaNumeric);
    else if (EditorNumeric->isVisibleTo(Panel))
        Grid->OnMostrarEditor(Grid, EditorNumeric);
    else if (DatePickerBusca->isVisibleTo(Panel))
        Grid->OnMostrarEditor(Grid, DatePickerBusca->Edit());
}

void TM61FinestraBusca::CampCanviat()
{
    // First, since it decides which control PrimerControlValor finds for the focus.
    PreparaEditors();
    if (QWidget* valor = PrimerControlValor())
        valor->setFocus();
    fColumnaActiva = DonaCampTriat();
    Grid->viewport()->update();
}

// ---- Keys and buttons

void TM61FinestraBusca::TriaCampLlista()
{
    // The button can be pressed after the focus has moved on, hence the remembered editor; before
    // either had the focus, the condition is used.
    TM61Edit* edit = d->EditorF3 ? d->EditorF3 : Condicions;
    const int fila = MostraLlistaCampsGrid(d->LlistaCampsTaula, d->ColorTitol, d->ColorVoraLlista);
    // Row 0 is the table's own entry and no field, so it inserts nothing.
    if (fila > 0 && fila < d->LlistaCampsTaula.size()) {
        const QString nom = d->LlistaCampsTaula.at(fila).section(QChar(2), 0, 0);
        edit->insert(nom);
    }
    edit->setFocus();
}

// A search is merely checked here and the dialog closed; ObreCercaColumnaGrid starts it once exec
// returns. A replacement does its work while the dialog is still open, and closes it itself.
void TM61FinestraBusca::AceptarClick()
{
    if (fModeSubstitucio) {
        Substitueix();
        return;
    }
    fColumnaActiva = DonaCampTriat();
    Grid->ColumnaCerca = fColumnaActiva;
    // Null when the value is a date or a check box, which do not go through the grid's validation.
    TM61Edit* editor = EditorAlfaNumeric->isVisibleTo(Panel) ? EditorAlfaNumeric
                       : EditorNumeric->isVisibleTo(Panel)   ? EditorNumeric
                                                             : nullptr;
    if (editor) {
        editor->setFocus();
        if (Grid->OnValida && fColumnaActiva >= 0 && fColumnaActiva < Grid->Columns().Count()) {
            QString text = editor->text();
            // The grid's routine can refuse the value, which leaves the dialog open, or change the
            // text, which is then put back into the editor.
            if (!Grid->OnValida(Grid->Columns()[fColumnaActiva].FieldName, text))
                return;
            editor->setText(text);
        }
    } else if (DatePickerBusca->isVisibleTo(Panel)) {
        DatePickerBusca->Edit()->setFocus();
    } else {
        CheckMarcaBanc->setFocus();
    }
    done(QDialog::Accepted);
}

// Where Backspace leads from a control. The cases named here skip hidden controls and the buttons;
// the rest follow the window's own order backwards.
QWidget* TM61FinestraBusca::ControlAnterior(QWidget* parControl) const
{
    if (parControl == CheckOrdenacion)
        return PrimerControlValor();
    if (parControl == CheckDesdeInicio || parControl == CheckMarcaBanc)
        return CheckOrdenacion->isVisibleTo(Panel) ? static_cast<QWidget*>(CheckOrdenacion) : PrimerControlValor();
    if (parControl == Aceptar || parControl == Cancelar)
        return fModeSubstitucio ? static_cast<QWidget*>(Condicions) : static_cast<QWidget*>(CheckDesdeInicio);
    return DonaControlSeguent(const_cast<TM61FinestraBusca*>(this), parControl, false);
}

bool TM61FinestraBusca::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    auto* control = qobject_cast<QWidget*>(parObjecte);
    // The filter hangs on the whole application, so events of other windows and of objects that
    // are not widgets have to pass untouched.
    if (!control || control->window() != this)
        return QDialog::eventFilter(parObjecte, parEvent);
    if (parEvent->type() == QEvent::FocusIn) {
        // The list button follows the focus, whereas EditorF3 keeps the last formula editor after
        // the focus has gone elsewhere.
        const bool f3 = control == Condicions || control == Substituir;
        BotoF3->setEnabled(f3);
        if (f3)
            d->EditorF3 = static_cast<TM61Edit*>(control);
    }
    if (parEvent->type() == QEvent::KeyPress)
        return TractaTecla(control, static_cast<QKeyEvent*>(parEvent));
    return QDialog::eventFilter(parObjecte, parEvent);
}

// True means the key is used up here; false lets the control handle it as usual.
bool TM61FinestraBusca::TractaTecla(QWidget* parControl, QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    if (tecla == Qt::Key_Escape) {
        Cancelar->click();
        return true;
    }
    if (tecla == Qt::Key_F3 && (parControl == Condicions || parControl == Substituir)) {
        d->EditorF3 = static_cast<TM61Edit*>(parControl);
        TriaCampLlista();
        return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // Enter walks through the dialog instead of accepting at once: combo, value, accept
        // button. From a value editor it takes one Enter to reach the button and a second to press
        // it.
        if (parControl == ComboDescCamps) {
            if (QWidget* valor = PrimerControlValor())
                valor->setFocus();
            return true;
        }
        if (parControl == CheckOrdenacion) {
            CheckDesdeInicio->setFocus();
            return true;
        }
        if (parControl == Aceptar || parControl == Cancelar) {
            static_cast<QAbstractButton*>(parControl)->click();
            return true;
        }
        if (parControl == Condicions || (parControl->parentWidget() == Condicions)) {
            Aceptar->setFocus();
            return true;
        }
        Aceptar->setFocus();
        return true;
    }
    if (tecla == Qt::Key_Backspace) {
        // In an editor Backspace deletes as usual unless the cursor stands at the start with
        // nothing selected, or the whole text is selected; then it goes back one control and the
        // text stays. With the cursor after the B of "ABC", the B is deleted.
        if (auto* edit = qobject_cast<QLineEdit*>(parControl)) {
            const bool alPrincipi = edit->cursorPosition() == 0 && !edit->hasSelectedText();
            const bool totSeleccionat = !edit->text().isEmpty() && edit->selectedText() == edit->text();
            if (!alPrincipi && !totSeleccionat)
                return false;
        }
        QWidget* anterior = ControlAnterior(parControl);
        if (anterior)
            anterior->setFocus();
        return true;
    }
    return false;
}

// ---- The search

void TM61FinestraBusca::Busca(TM61DBGrid& parGrid, quint8 parMode, bool parDesDelPrincipi)
{
    TM61Taula* taulaGrid = parGrid.Taula();
    if (!taulaGrid)
        return;
    // Opens the copy again if it was closed since the last search.
    if (!d->Taula() || !d->Taula()->Active())
        PreparaCopia(*taulaGrid);
    TM61Taula& copia = *d->Taula();
    // The copy must run in the grid's direction, or forward and backward would not mean the same
    // in both.
    copia.PosaDescendent(taulaGrid->Descendent());
    // The grid's columns may have changed since the number was noted.
    if (fColumnaActiva < 0 || fColumnaActiva >= parGrid.Columns().Count())
        return;
    // Set while the search runs; a return added below has to clear it again.
    fOcupat = true;
    // The record to go back to when nothing is found or the value cannot be used.
    const long inici = DonaRecNo(copia);
    parGrid.PosaSelectedIndex(fColumnaActiva);
    const QString camp = parGrid.Columns()[fColumnaActiva].FieldName;
    const QChar tipus = copia.DonaCampMotor(camp) ? DonaTipusCamp(copia, camp).toUpper() : QChar(u'C');
    const bool ordenat = CopiaOrdenadaPer(parGrid, camp);
    const bool subcompte = d->TipusEditCamp == int(TM61TipusEdit::tSubcompte);

    QString valor;
    // Asked relative to Panel, which holds with the dialog closed, as it is when the search runs
    // after exec or is continued.
    if (CheckMarcaBanc->isVisibleTo(Panel))
        valor = CheckMarcaBanc->Checked() ? QStringLiteral("*") : QStringLiteral(" ");
    else if (EditorNumeric->isVisibleTo(Panel))
        valor = EditorNumeric->Valor();
    else
        valor = m61::TreuAccents(EditorAlfaNumeric->Valor());
    const bool patro = EsTextPatroCerca(valor);
    if (patro) {
        // The grid remembers the pattern and its column, for as long as a later pattern does not
        // replace them.
        parGrid.TexteCerca = valor;
        parGrid.ColumnaTexteCerca = fColumnaActiva;
    }
    // The full account form is needed just for the key search; a scan compares the text as typed.
    if (subcompte && ordenat && parDesDelPrincipi)
        valor = NormalitzaCompte(valor);

    bool trobat = false;
    bool valorInvalid = false;
    try {
        // The key search needs the copy sorted by this field, a start from the beginning and a
        // value without pattern characters. A date has no pattern and goes by a key of year, month
        // and day, so 5 March 2024 becomes 20240305. Other cases scan record by record.
        if (ordenat && parDesDelPrincipi && !patro && tipus != u'D')
            trobat = BuscaPerClau(copia, camp, tipus, valor, &valorInvalid);
        else if (ordenat && parDesDelPrincipi && tipus == u'D')
            trobat = BuscaPerClau(copia, camp, tipus, m61::DataATexteAAAAMMDD(m61::DataADies(DatePickerBusca->Date())),
                                  &valorInvalid);
        else
            trobat = Escaneja(copia, camp, tipus, subcompte, valor, patro, ordenat, parMode, parDesDelPrincipi,
                              &valorInvalid);
    } catch (const EM72Error&) {
        valorInvalid = true;
    }
    // A value that cannot be read as the field needs, or an error on the way, ends the search with
    // the copy back where it was and without a message from here.
    if (valorInvalid) {
        VesARegistre(copia, inici);
        RestauraCercaGrid(&parGrid);
        fOcupat = false;
        return;
    }
    if (trobat) {
        parGrid.PosaTitolsNegres();
        // Both are openings of the same table, so a record number of the copy is valid in the
        // grid's table.
        VesARegistre(*taulaGrid, DonaRecNo(copia));
        parGrid.Refresca();
    } else {
        if (inici > 0)
            VesARegistre(copia, inici);
        // A first search without a result ends the search. A continued one leaves it on, so the
        // user can still look in the other direction, and it has its own message.
        if (parMode == 0)
            RestauraCercaGrid(&parGrid);
        MostraMissatge(TexteSenseHintM61(parMode == 0 ? 233 : 232), m61Informacio, m61b::Ok, 0, windowTitle());
    }
    // After exec the dialog is already closed, and there is nothing left to end.
    if (isVisible())
        done(QDialog::Accepted);
    fOcupat = false;
}

// Tells whether equal values of the field lie together in the copy, on which the key search and
// the short test in Escaneja rely.
bool TM61FinestraBusca::CopiaOrdenadaPer(TM61DBGrid& parGrid, const QString& parCamp) const
{
    TM61Taula& copia = *d->Taula();
    const QString index = copia.IndexName().toUpper();
    if (!d->Spool) {
        const QStringList tags{parGrid.Tag1Camp, parGrid.Tag2Camp, parGrid.Tag3Camp, parGrid.Tag4Camp, parGrid.Tag5Camp};
        // The grid's tag fields correspond by number to the index tags: the field in Tag2Camp
        // counts as sorted when TAG2 is the active index.
        for (int n = 0; n < tags.size(); ++n)
            if (!tags.at(n).isEmpty() && tags.at(n).compare(parCamp, Qt::CaseInsensitive) == 0
                && index == QStringLiteral("TAG%1").arg(n + 1))
                return true;
    }
    // Past the fixed tags, only the temporary index is left to consider.
    if (index.isEmpty() || index != DonaTagTemporal(copia).toUpper())
        return false;
    for (const TIndexDef& definicio : copia.IndexDefs()) {
        if (definicio.Name.compare(index, Qt::CaseInsensitive) != 0)
            continue;
        QString expressio = definicio.Expression.trimmed().toUpper();
        // Takes the field out of its capitals function: "UPPER(NAME)" has 11 characters, and 4 of
        // them from position 6 give "NAME". An expression of several fields does not equal one
        // name and is refused.
        if (expressio.startsWith(QLatin1String("UPPER(")) && expressio.endsWith(u')'))
            expressio = expressio.mid(6, expressio.size() - 7).trimmed();
        return expressio == parCamp.toUpper();
    }
    return false;
}

// Gives the field in the form of the search key, so the two can be compared as text: dates as
// year, month and day, the rest trimmed and without accents.
QString TM61FinestraBusca::TextCampCopia(TM61Taula& parCopia, const QString& parCamp, QChar parTipus) const
{
    const TM61Camp camp = parCopia.FieldByName(parCamp);
    if (parTipus == u'D')
        return camp.IsEmpty() ? QString() : camp.AsDate().toString(QStringLiteral("yyyyMMdd"));
    return m61::TreuAccents(camp.AsString().trimmed());
}

// Goes to the nearest key and accepts the first record that is not below it, so an exact match is
// not needed. Searching "MAR" finds "MARTA", and where no such name exists it may stop at "NURIA",
// since "NUR" is not less than "MAR".
bool TM61FinestraBusca::BuscaPerClau(TM61Taula& parCopia, const QString& parCamp, QChar parTipus, QString parValor,
                                     bool* parInvalid)
{
    QString clau = parValor;
    if (EsCampNumericGrid(parTipus)) {
        bool correcte = false;
        // Accepts a decimal comma and writes the number with the field's decimals: "12,5" in a
        // field with two becomes "12.50". Text that is no number is reported through parInvalid,
        // not as a failed search.
        const double numero = QString(parValor).replace(u',', u'.').trimmed().toDouble(&correcte);
        if (!correcte) {
            *parInvalid = true;
            return false;
        }
        clau = QString::number(numero, 'f', DonaDecimalsCamp(parCopia, parCamp));
    } else if (parTipus != u'D') {
        clau = m61::TreuAccents(parValor);
    }
    BuscaClauAproximada(parCopia, clau);
    // The end of the table means that the key lies beyond the last one.
    if (parCopia.Eof())
        return false;
    if (EsCampNumericGrid(parTipus))
        return parCopia.FieldByName(parCamp).AsFloat() >= clau.toDouble();
    const QString text = TextCampCopia(parCopia, parCamp, parTipus);
    return text.left(clau.size()) >= clau;
}

// Looks for the next match from the copy's present place and leaves the copy on it. parInvalid is
// set if a number is needed and the value is none.
bool TM61FinestraBusca::Escaneja(TM61Taula& parCopia, const QString& parCamp, QChar parTipus, bool parSubcompte,
                                 const QString& parValor, bool parPatro, bool parOrdenat, quint8 parMode,
                                 bool parDesDelPrincipi, bool* parInvalid)
{
    const bool enrere = parMode == 2;
    // A search that goes on steps off the current record first, or it would find the same one
    // again.
    if (parDesDelPrincipi)
        parCopia.First();
    else if (enrere)
        parCopia.Prior();
    else
        parCopia.Next();
    auto mou = [&] {
        if (enrere)
            parCopia.Prior();
        else
            parCopia.Next();
    };
    // The limit depends on the direction: the start of the table going back, the end going
    // forward.
    auto fora = [&] { return enrere ? parCopia.Bof() : parCopia.Eof(); };
    std::function<bool()> coincideix;
    if (parTipus == u'D') {
        const QDate data = DatePickerBusca->Date();
        coincideix = [&parCopia, parCamp, data] { return parCopia.FieldByName(parCamp).AsDate() == data; };
    } else if (EsCampNumericGrid(parTipus) && !parSubcompte) {
        bool correcte = false;
        const double numero = QString(parValor).replace(u',', u'.').trimmed().toDouble(&correcte);
        if (!correcte) {
            *parInvalid = true;
            return false;
        }
        coincideix = [&parCopia, parCamp, numero] { return parCopia.FieldByName(parCamp).AsFloat() == numero; };
    } else {
        coincideix = [&parCopia, parCamp, parValor] { return CoincideixPatro(parValor, parCopia.FieldByName(parCamp).AsString()); };
    }
    // In a sorted copy equal values are neighbours, so one look at the next record settles it. A
    // pattern can match records that lie apart and has to scan on.
    if (parOrdenat && !parPatro)
        return !fora() && coincideix();
    quint8 comptador = 0;
    while (!fora() && !coincideix()) {
        mou();
        // The counter is kept between calls so that pending events are handled at intervals during
        // a long scan.
        ProcessaMissatgesCada(comptador, 100);
    }
    return !fora();
}

// ---- The replacement

void TM61FinestraBusca::Substitueix()
{
    TM61Taula& copia = *d->Taula();
    const int columna = DonaCampTriat();
    if (columna < 0 || columna >= Grid->Columns().Count())
        return;
    const QString camp = Grid->Columns()[columna].FieldName;
    const TCampoDef* definicio = EntradaDiccionariCamp(d->NumeroTaula, camp);
    const QChar tipus = DonaTipusCamp(copia, camp).toUpper();
    QString condicio = ConverteixDatesCondicio(Condicions->text().trimmed());
    // An empty condition becomes one that is true for every record.
    if (condicio.isEmpty())
        condicio = QStringLiteral("(1=1)");
    QString substitucio = ConverteixDatesCondicio(Substituir->text().trimmed());
    if (tipus == u'C') {
        if (substitucio.isEmpty()) {
            substitucio = QStringLiteral("''");
        } else {
            // A trial evaluation tells a formula from plain text. What cannot be evaluated is
            // turned into a literal, so a word can be typed without quotes, while a valid field
            // name is taken as that field's value.
            try {
                d->AvalSubstituir.AvaluaFormula(substitucio);
            } catch (const EM72Error&) {
                substitucio = LiteralSubstitucio(substitucio);
            }
        }
    }
    // The condition once, to see that it is one.
    try {
        const TValorAval resultat = d->AvalCondicions.AvaluaFormula(condicio);
        // A formula that works but gives no yes or no, such as 1+1, is refused as a condition.
        if (resultat.Tipus() != TTipusVariant::Boolean) {
            MostraMissatge(TexteSenseHintM61(40445), m61Informacio, m61b::Ok, 0, windowTitle());
            Condicions->setFocus();
            return;
        }
    } catch (const EM72Error&) {
        MostraMissatge(TexteSenseHintM61(40445), m61Informacio, m61b::Ok, 0, windowTitle());
        SoAvis(48);
        Condicions->setFocus();
        return;
    }
    // For edit types 9 to 12 the text as typed may be a percentage, which becomes a formula on the
    // field itself. An empty answer keeps the replacement prepared above.
    if (definicio && definicio->EditTipus >= 9 && definicio->EditTipus <= 12) {
        const QString percentatge = FormulaPercentatge(camp, Substituir->text());
        if (!percentatge.isEmpty())
            substitucio = percentatge;
    }
    bool buida = false;
    try {
        const TValorAval resultat = d->AvalSubstituir.AvaluaFormula(substitucio);
        // Marks that the field is to be cleared and not given a value: nothing was typed, the
        // result is Boolean, and the edit type admits an empty value. The check of types is then
        // left out.
        buida = Substituir->text().trimmed().isEmpty() && resultat.Tipus() == TTipusVariant::Boolean && definicio
                && TipusAdmetValorBuit(static_cast<TM61TipusEdit>(definicio->EditTipus));
        if (!buida && !CompatibleTipusValor(tipus, resultat.Tipus())) {
            SoAvis(48);
            Substituir->setFocus();
            return;
        }
    } catch (const EM72Error&) {
        MostraMissatge(TexteSenseHintM61(40445), m61Informacio, m61b::Ok, 0, windowTitle());
        Substituir->setFocus();
        return;
    }
    // The last chance to stop: an answer other than OK leaves the records as they are.
    if (MostraMissatge(TexteSenseHintM61(198), m61Informacio, m61b::Ok | m61b::Cancel, 0, windowTitle()) != m61r::Ok)
        return;
    const int fallits = SubstitueixRegistres(copia, camp, tipus, definicio, condicio, substitucio, buida);
    // The changes were written through the copy, so the grid's own table has to read them before
    // it is drawn.
    Grid->Taula()->Refresh();
    Grid->Refresca();
    // Records that refused the value are told, never passed over in silence.
    if (fallits > 0)
        MostraMissatge(TexteSenseHintM61(234).arg(fallits), m61Avis, m61b::Ok, 0, windowTitle());
    done(QDialog::Accepted);
}

// Goes through the whole copy and answers how many records failed; those that do not meet the
// condition are not counted. One failure does not stop the others.
int TM61FinestraBusca::SubstitueixRegistres(TM61Taula& parCopia, const QString& parCamp, QChar parTipus,
                                            const TCampoDef* parDefinicio, const QString& parCondicio,
                                            const QString& parSubstitucio, bool parBuida)
{
    const QString index = parCopia.IndexName();
    const int tag = parCopia.Tag;
    // In index order, a changed key would move the record while the loop runs: a price raised from
    // 10 to 20 could be met again further on and raised twice.
    parCopia.SetIndexName(QString());
    parCopia.Tag = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    repaint();
    QCoreApplication::processEvents();
    int fallits = 0;
    quint8 comptador = 0;
    // Puts back the cursor, Tag and index also when an error leaves the loop. The inner catch
    // keeps an error from escaping a guard that runs on destruction, which would end the program.
    auto restaura = qScopeGuard([&] {
        QApplication::restoreOverrideCursor();
        parCopia.Tag = tag;
        try {
            parCopia.SetIndexName(index);
        } catch (const EM72Error&) {
        }
    });
    parCopia.First();
    while (!parCopia.Eof()) {
        const long registre = DonaRecNo(parCopia);
        try {
            if (SubstitueixRegistre(parCopia, parCamp, parTipus, parDefinicio, parCondicio, parSubstitucio, parBuida)
                == TResultatRegistre::Fallit)
                ++fallits;
        } catch (const EM72Error&) {
            // An edit left open by the error is cancelled, so that the loop can move on from this
            // record.
            ++fallits;
            if (parCopia.State() != TDataSetState::dsBrowse)
                parCopia.Cancel();
        }
        // Steps on only if the write left the copy on the same record. If the record has dropped
        // out of the filter, the copy may already stand on the next one, which a further step
        // would skip.
        if (DonaRecNo(parCopia) == registre)
            parCopia.Next();
        ProcessaMissatgesCada(comptador, 10);
    }
    return fallits;
}

TM61FinestraBusca::TResultatRegistre TM61FinestraBusca::SubstitueixRegistre(
    TM61Taula& parCopia, const QString& parCamp, QChar parTipus, const TCampoDef* parDefinicio,
    const QString& parCondicio, const QString& parSubstitucio, bool parBuida)
{
    bool compleix = d->AvalCondicions.AvaluaFormula(parCondicio).ComBoolea();
    // The field's own routine can still exclude a record that meets the condition; such a record
    // counts as skipped, not as failed.
    if (compleix && parDefinicio && parDefinicio->OnActiva)
        compleix = parDefinicio->OnActiva(objectName(), &parCopia);
    if (!compleix)
        return TResultatRegistre::Saltat;
    // Evaluated again for this record, so a formula on its fields gives each record its own value.
    const TValorAval valor = d->AvalSubstituir.AvaluaFormula(parSubstitucio);
    // Text form for the validation routines. Dates, logical values and numbers are written from
    // valor further down; text is stored just in the last branch.
    QString text = valor.Tipus() == TTipusVariant::Date ? m61::DataATexteDDMMAAAA(valor.ComData()) : valor.ComText();
    if (parDefinicio && parDefinicio->OnValida && !parDefinicio->OnValida(QStringLiteral("*SUSTITUCIONEDGLO"), text))
        return TResultatRegistre::Fallit;
    if (Grid->OnValida) {
        // The grid's routine is told the field of the selected column, which ObreCercaColumnaGrid
        // set to the searched one; without a valid selection the field being written is named.
        const int seleccionada = Grid->SelectedIndex();
        const QString campGrid = seleccionada >= 0 && seleccionada < Grid->Columns().Count()
                                     ? Grid->Columns()[seleccionada].FieldName
                                     : parCamp;
        if (!Grid->OnValida(campGrid, text))
            return TResultatRegistre::Fallit;
    }
    if (!PosaEnEdicio(parCopia, 0))
        return TResultatRegistre::Fallit;
    TM61Camp camp = parCopia.FieldByName(parCamp);
    // Clearing goes first, as the value that came with it is not meant to be stored. After that a
    // date result decides by its own type, and the rest by the type of the field.
    if (parBuida)
        camp.Clear();
    else if (valor.Tipus() == TTipusVariant::Date)
        camp.SetAsDate(m61::DiesAData(valor.ComData()));
    else if (parTipus == u'L')
        camp.SetAsBoolean(valor.ComBoolea());
    else if (EsCampNumericGrid(parTipus))
        camp.SetAsFloat(valor.ComReal());
    else
        camp.SetAsString(text);
    // An error raised here is caught in SubstitueixRegistres, which cancels the edit and counts
    // the record as failed.
    parCopia.Post();
    return TResultatRegistre::Escrit;
}

// ---- Opening and ending a grid's search

void ObreCercaColumnaGrid(TM61DBGrid& parGrid, int parColumna, bool parSubstituir)
{
    TM61Taula* taula = parGrid.Taula();
    if (!taula || !M61GLOB || parColumna < 0 || parColumna >= parGrid.Columns().Count())
        return;
    // The spool is known by the table's Name or by its file name without extension.
    const bool spool = taula->Name.compare(kTaulaSpoolCercaColumna, Qt::CaseInsensitive) == 0
                       || TreuExtensio(taula->TableName()).compare(kTaulaSpoolCercaColumna, Qt::CaseInsensitive) == 0;
    int numero = -1;
    if (!spool) {
        try {
            // A table that is not among the known files raises an error here, and the search is
            // simply not opened.
            numero = DonaIndexFitxer(taula->Name.isEmpty() ? taula->TableName() : taula->Name);
        } catch (const EM72Error&) {
            return;
        }
    }
    const QString camp = parGrid.Columns()[parColumna].FieldName;
    // Looked up again by field name; the number received is used if the name is not found.
    const int columna = parGrid.Columns().IndexDe(camp);
    parGrid.ColumnaCerca = columna < 0 ? parColumna : columna;
    // A grid inside a "TBuscar" window notes the column but opens no second search window.
    if (parGrid.window()->inherits("TBuscar") || camp.isEmpty())
        return;
    PosaRolBotoF3CercaColumna(parGrid, true);
    // A pending edit is finished before the search can move the grid to another record.
    parGrid.AcabaEdicio();
    parGrid.PosaSelectedIndex(parGrid.ColumnaCerca);
    TM61FinestraBusca* finestra = FinestraCercaDeGrid(parGrid);
    // Made once for the grid and used again, so its copy of the table stays open between searches.
    // The colours are taken at this moment and not renewed later.
    if (!finestra) {
        finestra = new TM61FinestraBusca(parGrid);
        parGrid.FinestraCerca = finestra;
        finestra->Titol->setStyleSheet(QStringLiteral("color: %1").arg(parGrid.ColorVora.name()));
        finestra->PosaColorsLlista(parGrid.ColorVora, parGrid.ColorVoraInterior);
    }
    finestra->Obre(parGrid.ColumnaCerca, parSubstituir, numero, spool);
    const int resultat = finestra->exec();
    // A replacement has done its work by now and a cancelled dialog has none, so both end the
    // search at once.
    if (finestra->ModeSubstitucio() || resultat != QDialog::Accepted) {
        RestauraCercaGrid(&parGrid);
        return;
    }
    finestra->DespresAcceptar(parGrid);
}

void TM61FinestraBusca::PosaColorsLlista(const QColor& parTitol, const QColor& parVora)
{
    d->ColorTitol = parTitol;
    d->ColorVoraLlista = parVora;
}

void TM61FinestraBusca::DespresAcceptar(TM61DBGrid& parGrid)
{
    TM61Taula& taulaGrid = *parGrid.Taula();
    parGrid.PosaSelectedIndex(fColumnaActiva);
    parGrid.ColumnaCerca = fColumnaActiva;
    // Sorts the grid before searching if the user asked for it and ColumnaOrdenable answers false
    // for the column.
    if (CheckOrdenacion->isVisibleTo(Panel) && CheckOrdenacion->Checked() && !parGrid.ColumnaOrdenable(fColumnaActiva))
        OrdenaPerColumna(&parGrid, false, fColumnaActiva);
    TM61Taula& copia = *d->Taula();
    // The sorting may have given the grid a temporary index that the copy has not opened yet; it
    // must be attached before it can be chosen below.
    if (!taulaGrid.IndexTemporal.isEmpty()) {
        PreparaCopia(taulaGrid);
    }
    try {
        // With the same index the copy meets the records in the grid's order. If it cannot be set,
        // the copy goes without one and the search scans.
        copia.SetIndexName(taulaGrid.IndexName());
    } catch (const EM72Error&) {
        copia.SetIndexName(QString());
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    // Places the copy on the grid's record. The search steps off it first, so that record itself
    // is not tested.
    if (!CheckDesdeInicio->Checked())
        VesARegistre(copia, DonaRecNo(taulaGrid));
    // Mode 0 marks a first search, which on failure ends the search and has its own message.
    Busca(parGrid, 0, CheckDesdeInicio->Checked());
    QApplication::restoreOverrideCursor();
    parGrid.viewport()->update();
    parGrid.PosaTitolsNegres();
    parGrid.Refresca();
    QCoreApplication::processEvents();
}

// Must be called before a grid can open this search. The routine is static in TM61DBGrid, so one
// call serves all grids, and a second call just sets the same one again.
void InstallaCercaColumnesGrid()
{
    TM61DBGrid::OnObreCercaColumna = [](TM61DBGrid* parGrid, int parColumna, bool parSubstituir) {
        if (parGrid)
            ObreCercaColumnaGrid(*parGrid, parColumna, parSubstituir);
    };
}
