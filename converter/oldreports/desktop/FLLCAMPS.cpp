// TFLlistaCamps: the field and variable list window of the old report engine.

#include "FLLCAMPS.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "FLLCAMPB.h"
#include "Informe.h"
#include "ReportDesigner.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "PatternMatch.h"
#include "ResourceLibrary.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"
#include "WindowPlacementRules.h"
#include "WindowRoutines.h"

#include "M72.Defs.Constants.Escriptori.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>

#include <memory>

namespace {

// Runs the modal window in which a file field, a question or a variable is picked, and returns the
// choice as text. MostraModal sets the options, builds the entries, fills the grid, runs the
// dialog and composes the result; the free functions at the end are preset calls to it. The
// position in the LlistaFitxers combo is the key the methods share: files come first, then
// questions, then variables, and EntradaSeleccionada turns it into the kind that filling, choosing
// and searching branch on. Grid row 0 holds the titles, so element f of a list is shown in row f +
// 1.
const QColor kColorTitolLlistaCamps(0, 117, 234);
const QColor kColorFonsLlistaCamps(213, 234, 255);

QColor ColorFinestraLlistaCamps() { return QColor(Qt::white); }

int AmpleBarraLlistaCamps(const QWidget* parControl)
{
    return parControl->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

}  // namespace

TFLlistaCamps::TFLlistaCamps(QWidget* parPare) : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("TFLlistaCamps"));
    setWindowTitle(QStringLiteral(" Diseño del Listado"));
    setProperty("HelpContext", 3205);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setMinimumSize(770, 418);
    CreaComponents();
    FormCreate();
    // FormCreate of the list.
    DobleClic = false;
    AmbPreguntes = false;
    // The full five-column layout is the default; ExecutaAssistentColumnes clears this before it
    // opens the window, because Inicialitza and PosaCapcaleresFitxer read it.
    Complet = true;
    UltimaColumnaCerca = 0;
    AvaluadorBase = std::make_unique<TAvaluadorBasic>();
    resize(770, 418);
}

// Pairs with showEvent, which registers the window as an event filter on the whole application.
TFLlistaCamps::~TFLlistaCamps() { qApp->removeEventFilter(this); }

void TFLlistaCamps::CreaComponents()
{
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Titol = new QLabel(QStringLiteral("Campos Disponibles"), this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    Titol->setFont(font);
    LLlistaFitxers = new QLabel(QStringLiteral("&Archivo"), this);
    LLlistaFitxers->setObjectName(QStringLiteral("LLlistaFitxers"));
    LlistaFitxers = new TM61ComboBox(this);
    LlistaFitxers->setObjectName(QStringLiteral("LlistaFitxers"));
    LLlistaFitxers->setBuddy(LlistaFitxers);
    Llista = new TM61SGrid(this);
    Llista->setObjectName(QStringLiteral("Llista"));
    Llista->Escritura = false;
    Llista->PermetCreixer = false;
    Llista->PermetEnBlanc = true;
    Llista->FixarRowSelect = true;
    Llista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Llista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Llista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Llista->move(12, 84);
    BotoPreguntarValor = new TM61Boto2Lin(this);
    BotoPreguntarValor->setObjectName(QStringLiteral("BotoPreguntarValor"));
    BotoPreguntarValor->PosaCaption2Lin(QStringLiteral("Preguntar#Valor"));
    BotoPreguntarValor->PosaCaptionLlGran(QStringLiteral("?"));
    BotoPreguntarValor->setCheckable(true);
    BotoPreguntarValor->setProperty("Tag", 365);
    BotoPreguntarValor->resize(BotoPreguntarValor->sizeHint());
    BotoPreguntarValor->hide();
    EditLonPreg = new TM61Edit(this);
    EditLonPreg->setObjectName(QStringLiteral("EditLonPreg"));
    EditLonPreg->PosaEditTipus(TM61TipusEdit::tNumeric);
    EditLonPreg->setMaxLength(3);
    EditLonPreg->setText(QStringLiteral("2"));
    EditLonPreg->resize(36, 21);
    EditLonPreg->hide();
    UpDownLonPreg = new QSpinBox(this);
    UpDownLonPreg->setObjectName(QStringLiteral("UpDownLonPreg"));
    UpDownLonPreg->setRange(2, 200);
    UpDownLonPreg->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDownLonPreg->resize(16, 21);
    UpDownLonPreg->hide();
    // The spin box is just a pair of arrows beside the edit. The edit holds the length that
    // ComposaResultat reads, so each step is copied into it.
    connect(UpDownLonPreg, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int parValor) { EditLonPreg->setText(QString::number(parValor)); });
    M61BotoF1 = new TM61BotoF1(this);
    M61BotoF1->setObjectName(QStringLiteral("M61BotoF1"));
    M61BotoF1->setProperty("Tag", 157);
    M61BotoF3 = new TM61BotoF3(this);
    M61BotoF3->setObjectName(QStringLiteral("M61BotoF3"));
    M61BotoF3->setProperty("Tag", 447);
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Aceptar->setProperty("Tag", 448);
    Sortir = new TM61BotoSalir(this);
    Sortir->setObjectName(QStringLiteral("Sortir"));
    Sortir->setProperty("Tag", 166);
    // Without this, QDialog would let Enter press one of these buttons by itself; FormKeyDown
    // decides what Enter does according to the control that has the focus.
    for (QPushButton* boto : {static_cast<QPushButton*>(Aceptar), static_cast<QPushButton*>(Sortir)}) {
        boto->setAutoDefault(false);
        boto->setDefault(false);
    }

    connect(LlistaFitxers, qOverload<int>(&QComboBox::activated), this, [this] { LlistaFitxersChange(); });
    connect(M61BotoF3, &QAbstractButton::clicked, this, [this] { M61BotoF3Click(); });
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    connect(Sortir, &QAbstractButton::clicked, this, [this] { SortirClick(); });
    // Only notes the double click. The choice is made in eventFilter when the mouse button is
    // released.
    connect(Llista, &QTableWidget::cellDoubleClicked, this, [this] { DobleClic = true; });
    // Mouse events of a table go to its viewport, so the filter has to be there and not on the
    // grid itself.
    Llista->viewport()->installEventFilter(this);
    Llista->OnObteColor = [this](int parCol, int parRow) { return LlistaObteColor(parCol, parRow); };
    Llista->OnGetEditType = [](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
        parTipus.Tipus = parCol <= 2 ? TM61TipusEdit::tCaracter : TM61TipusEdit::tNumeric;
        parTipus.Longitud = parCol == 0 ? 10 : parCol == 1 ? 25 : parCol == 2 ? 12 : 2;
        parTipus.Decimals = 0;
    };
}

// ---- Opening

void TFLlistaCamps::MostraModal(TFLlistaCamps* parFinestra, TAvaluadorBasic* parAvaluador,
                                const TFitxerDLL* parFitxerIdioma, int, int, bool parAmbVariables,
                                const QStringList* parLlistaVariables, bool parAmbPreguntarValor, bool parAmbPreguntes,
                                bool parAmbDetalls, bool parAmbEtiquetes, bool parAmbLongitud,
                                const QString& parTextInicial, const std::array<int, 5>& parAjudes,
                                QString& parResultat)
{
    // Cleared first, so a cancelled or empty choice leaves the caller with an empty string.
    parResultat.clear();
    // Owns the window only when the caller passes none, and destroys it on return; a window passed
    // in stays with its caller and keeps its state.
    std::unique_ptr<TFLlistaCamps> propia;
    if (!parFinestra) {
        propia = std::make_unique<TFLlistaCamps>(QApplication::activeWindow());
        parFinestra = propia.get();
    }
    TFLlistaCamps& f = *parFinestra;
    f.setProperty("HelpContext", parAjudes[0]);
    f.LlistaFitxers->setProperty("HelpContext", parAjudes[1]);
    f.Llista->setProperty("HelpContext", parAjudes[2]);
    f.EditLonPreg->setProperty("HelpContext", parAjudes[3]);
    f.AjudaCerca = parAjudes[4];
    f.AmbPreguntarValor = parAmbPreguntarValor;
    f.BotoPreguntarValor->setVisible(parAmbPreguntarValor);
    f.FitxerIdioma = parFitxerIdioma;
    f.LLlistaFitxers->setText(DonaTitolORecurs(parFitxerIdioma, 40500));
    f.AmbPreguntes = parAmbPreguntes;
    if (parAmbPreguntes) {
        f.setWindowTitle(DonaTitolORecurs(parFitxerIdioma, 305));
        // Inicialitza reads the Tag to load the button hints, so it has to be changed before that
        // call.
        f.Aceptar->setProperty("Tag", 446);
        f.Aceptar->setToolTip(DonaHintORecurs(parFitxerIdioma, 446));
    } else {
        f.setWindowTitle(DonaTitolORecurs(parFitxerIdioma, parAmbEtiquetes ? 12290 : 305));
    }
    f.Titol->setText(DonaTitolORecurs(parFitxerIdioma, 40501));
    // OmpleEntrades loads the fields through CarregaFitxer, which reads Aliases and AmbEtiquetes;
    // both must be set before it runs.
    f.Avaluador = parAvaluador;
    f.Aliases = parAvaluador ? parAvaluador->LlistaAliases() : nullptr;
    f.AmbEtiquetes = parAmbEtiquetes;
    f.Inicialitza();
    f.OmpleEntrades(parAvaluador, parFitxerIdioma, parAmbVariables, parLlistaVariables, parAmbPreguntes);
    // The combo's activated signal comes only from the user, not from setCurrentIndex, so the
    // first fill of the grid is called by hand.
    f.LlistaFitxersChange();
    f.AmbDetalls = parAmbDetalls;
    // Used by FormShow, which runs inside exec when the window appears.
    f.fTextInicial = parTextInicial;
    // A window that is opened again would otherwise still hold the text of its previous choice.
    f.TextEscollit.clear();
    const int resultat = f.exec();
    if (resultat != QDialog::Accepted || f.TextEscollit.isEmpty())
        return;
    // Questions ask for the length too, whatever parAmbLongitud says.
    parResultat = f.ComposaResultat(parLlistaVariables, parAmbLongitud || parAmbPreguntes);
}

void TFLlistaCamps::OmpleEntrades(TAvaluadorBasic* parAvaluador, const TFitxerDLL* parFitxerIdioma,
                                  bool parAmbVariables, const QStringList* parLlistaVariables, bool parAmbPreguntes)
{
    // NomsFitxers, CampsFitxer and CampsFitxerCarregats run parallel to the first positions of the
    // combo, so the four are emptied and extended together. Files must be added before the other
    // entries, or the positions would no longer match.
    LlistaFitxers->clear();
    NomsFitxers.clear();
    CampsFitxer.clear();
    CampsFitxerCarregats.clear();
    if (Aliases)
        for (const TEntradaFitxerLlistaCamps& entrada : EntradesFitxersLlistaCamps(*Aliases)) {
            LlistaFitxers->addItem(entrada.Text);
            NomsFitxers.append(entrada.Alias);
            CampsFitxer.append(QList<TLiniaCampsFitxer>());
            CampsFitxerCarregats.append(false);
            // Loaded at once: the backward search in Cerca takes the size of a file's list before
            // it calls CarregaFitxer, and a list not loaded yet would count as empty and be passed
            // over.
            CarregaFitxer(int(NomsFitxers.size()) - 1);
        }
    if (parAmbPreguntes) {
        LlistaFitxers->addItem(DonaTitolORecurs(parFitxerIdioma, 291));
        if (Preguntes.isEmpty())
            Preguntes = PreguntesLlistaCamps();
    }
    // The headers editor (a designer window that is not the report designer) offers only the
    // variables of its own.
    EditorCapcaleres = false;
    // The evaluator is compared by address: the test holds for the designer whose report owns this
    // very object, not for one with equal contents.
    for (const TFInforme* dissenyador : DissenyadorsOberts())
        if (dissenyador->Informe && &dissenyador->Informe->AvaluadorPropi() == parAvaluador &&
            !dissenyador->EsDissenyador)
            EditorCapcaleres = true;
    AmbVariables = false;
    if (parAmbVariables && parAvaluador && parAvaluador->Identificadors().Nombre() > 0) {
        AmbVariables = true;
        LlistaFitxers->addItem(DonaTitolORecurs(parFitxerIdioma, 290));
        // Each line carries the name up to the first character of code 2: "TOTAL", that character
        // and "12" give "TOTAL". A null or empty list falls through to the variables of the
        // evaluator.
        if (parLlistaVariables)
            for (const QString& linia : *parLlistaVariables)
                Variables.append(linia.section(QChar(2), 0, 0));
        if (Variables.isEmpty())
            Variables = VariablesLlistaCamps(*parAvaluador, *AvaluadorBase, EditorCapcaleres);
    }
    // The list is offered when there is something to choose between.
    LlistaFitxers->setEnabled(LlistaFitxers->count() > 1);
    // An empty combo gets -1, which EntradaSeleccionada still reports as Fitxer; code that indexes
    // the file lists has to allow for that.
    LlistaFitxers->setCurrentIndex(LlistaFitxers->count() > 0 ? 0 : -1);
}

QString TFLlistaCamps::ComposaResultat(const QStringList* parLlistaVariables, bool parAmbLongitud) const
{
    TPeticioResultatLlistaCamps peticio;
    peticio.Entrada = EntradaSeleccionada();
    peticio.LlistaVariables = parLlistaVariables;
    peticio.AmbLongitud = parAmbLongitud;
    // Runs after exec, when the window is closed and isVisible() would be false for each child.
    // isHidden() still tells whether the button itself was hidden.
    peticio.PreguntarValor = !BotoPreguntarValor->isHidden() && BotoPreguntarValor->isChecked();
    const int entrada = LlistaFitxers->currentIndex();
    const bool fitxer = peticio.Entrada == TEntradaLlistaCamps::Fitxer && entrada >= 0 && entrada < NomsFitxers.size();
    // Only a file field has a length to look up through the aliases; questions and variables take
    // 2.
    peticio.Longitud = fitxer && Aliases ? LongitudCampLlistaCamps(*Aliases, NomsFitxers[entrada], TextEscollit) : 2;
    peticio.LongitudPregunta = LongitudPreguntaLlistaCamps(EditLonPreg->text());
    return ComposaResultatLlistaCamps(TextEscollit, peticio);
}

// Opens the caller's window in its narrow form, with columns 2 to 4 hidden and the details added
// to the name. The composed result is dropped here, but TextEscollit stays in parFinestra after
// the call.
void TFLlistaCamps::ExecutaAssistentColumnes(TFLlistaCamps& parFinestra, TAvaluadorBasic* parAvaluador,
                                             const TFitxerDLL* parFitxerIdioma)
{
    parFinestra.Complet = false;
    QString resultat;
    MostraModal(&parFinestra, parAvaluador, parFitxerIdioma, 0, 0, false, nullptr, false, false, true, false, false,
                QString(), {24327, 39051, 39052, 0, 39153}, resultat);
}

void TFLlistaCamps::Inicialitza()
{
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, kColorTitolLlistaCamps);
    Titol->setPalette(paleta);
    Llista->verticalHeader()->setDefaultSectionSize(19);
    QPalette graella = Llista->palette();
    graella.setColor(QPalette::Base, ColorFinestraLlistaCamps());
    Llista->setPalette(graella);
    // The mask removes the alpha byte that rgb() puts on top: 0xFF0075EA becomes 0x0075EA.
    Llista->PosaColorVora(kColorTitolLlistaCamps.rgb() & 0xFFFFFF);
    Llista->PosaColorVoraInterior(kColorFonsLlistaCamps.rgb() & 0xFFFFFF);
    PosaCapcaleresFitxer();
    // The Tag of each button is the number of its hint text, so a new button in this list needs
    // its Tag set beforehand.
    for (QWidget* boto : std::initializer_list<QWidget*>{M61BotoF1, M61BotoF3, Aceptar, Sortir})
        boto->setToolTip(DonaHintORecurs(FitxerIdioma, boto->property("Tag").toInt()));
    BotoPreguntarValor->PosaCaption2Lin(DonaTitolORecurs(FitxerIdioma, 365));
    BotoPreguntarValor->setToolTip(DonaHintORecurs(FitxerIdioma, 365));
    // Only the full window is placed on the screen; the narrow one keeps the position it has.
    if (Complet) {
        const tM61Pantalla pantalla = DonaPantallaM61();
        move(DonaDretaFinestra(pantalla, width(), TipusVoraFinestra(this)), pantalla.M.AreaTreball.top());
    }
}

// ---- Entries

TEntradaLlistaCamps TFLlistaCamps::EntradaSeleccionada() const
{
    // With three files and questions offered, 0 to 2 are files, 3 is the questions and 4 the
    // variables; without questions, 3 is already the variables. An index of -1 is below the size
    // and so counts as a file.
    const int i = LlistaFitxers->currentIndex();
    if (i < NomsFitxers.size())
        return TEntradaLlistaCamps::Fitxer;
    if (AmbPreguntes && i == NomsFitxers.size())
        return TEntradaLlistaCamps::Preguntes;
    return TEntradaLlistaCamps::Variables;
}

// Reads the fields of a file the first time and does nothing on later calls, so callers may use it
// freely before they touch CampsFitxer. An index out of range or missing aliases leave everything
// as it was.
void TFLlistaCamps::CarregaFitxer(int parEntrada)
{
    if (parEntrada < 0 || parEntrada >= NomsFitxers.size() || CampsFitxerCarregats[parEntrada] || !Aliases)
        return;
    CampsFitxer[parEntrada] = CampsFitxerLlistaCamps(*Aliases, NomsFitxers[parEntrada], AmbEtiquetes);
    CampsFitxerCarregats[parEntrada] = true;
}

// Puts the grid back to the file layout with its titles and one blank row. LlistaFitxersChange
// starts from here for each kind of entry, so whatever one kind hides or resizes is undone before
// the next is shown.
void TFLlistaCamps::PosaCapcaleresFitxer()
{
    Llista->PosaColumnes(5, ColumnesOcultes);
    const int barra = AmpleBarraLlistaCamps(Llista);
    const QList<int> amples = Complet ? QList<int>{88, 0, 100, 68, 77} : QList<int>{88, 0, 0, 0, 0};
    AmpladaFixa = 0;
    for (int c = 0; c < 5; ++c)
        if (c != 1)
            AmpladaFixa += amples[c];
    // In the full layout the fixed columns add up to 88 + 100 + 68 + 77 = 333; with a 17 pixel
    // scroll bar this gives 357.
    AmpladaFixa += 4 + barra + 3;
    for (int c = 0; c < 5; ++c) {
        Llista->setColumnHidden(c, !Complet && c >= 2);
        if (c != 1)
            Llista->setColumnWidth(c, amples[c]);
    }
    // Column 1 takes what the others leave: 746 - 357 - 1 = 388 in a full grid 746 wide. It never
    // goes below 40.
    Llista->setColumnWidth(1, qMax(40, Llista->width() - AmpladaFixa - 1 + (Complet ? 0 : 3)));
    const int titols[] = {306, 307, 311, 312, 313};
    for (int c = 0; c < 5; ++c)
        Llista->PosaCells(c, 0, DonaTitolORecurs(FitxerIdioma, titols[c]));
    Llista->PosaRowCount(2);
    // Goes past the five titled columns because rows carry further ones, such as column 5, which
    // AceptarClick reads.
    for (int c = 0; c < 9; ++c)
        Llista->PosaCells(c, 1, QString());
    EditLonPreg->hide();
    UpDownLonPreg->hide();
}

void TFLlistaCamps::PosaFilesFitxer(int parEntrada)
{
    const QList<TLiniaCampsFitxer>& files = CampsFitxer[parEntrada];
    // One row for the titles and at least one more, so a file with no fields keeps the blank row
    // instead of leaving the grid with titles alone.
    Llista->PosaRowCount(int(qMax<qsizetype>(1, files.size())) + 1);
    int llarg = 10;
    for (int f = 0; f < files.size(); ++f) {
        const QStringList columnes = files[f].Columnes();
        for (int c = 0; c < columnes.size(); ++c)
            Llista->PosaCells(c, f + 1, columnes[c]);
        llarg = qMax(llarg, int(files[f].Nom.size()));
    }
    // Room for the longest name at 8 pixels a character. The minimum of 10 characters gives 88,
    // the standard width; a name of 15 gives 128, and column 1 pays for the extra 40.
    const int ample0 = 8 * llarg + 8;
    // Has to be worked out before column 0 changes, since it reads the old widths to keep their
    // sum.
    const int resta = Llista->columnWidth(0) + Llista->columnWidth(1) - ample0;
    Llista->setColumnWidth(0, ample0);
    Llista->setColumnWidth(1, qMax(40, resta));
}

void TFLlistaCamps::LlistaFitxersChange()
{
    PosaCapcaleresFitxer();
    const int barra = AmpleBarraLlistaCamps(Llista);
    switch (EntradaSeleccionada()) {
    case TEntradaLlistaCamps::Preguntes: {
        for (int c = 2; c < 5; ++c)
            Llista->setColumnHidden(c, true);
        Llista->setColumnWidth(0, 88);
        AmpladaFixa = 88 + 1 + barra + 3;
        Llista->setColumnWidth(1, qMax(40, Llista->width() - AmpladaFixa - 1));
        BotoPreguntarValor->show();
        // For questions the button is shown but cannot be clicked. Its visibility matters
        // elsewhere: the search dialog and Cerca both test it.
        BotoPreguntarValor->setEnabled(false);
        EditLonPreg->show();
        UpDownLonPreg->show();
        Llista->PosaRowCount(int(Preguntes.size()) + 1);
        for (int f = 0; f < Preguntes.size(); ++f) {
            // A question is stored as code, "#|#" and text: "P1#|#Name" fills the cells with "P1"
            // and "Name". The second section has no end, so a further separator would stay in the
            // text.
            Llista->PosaCells(0, f + 1, Preguntes[f].section(QStringLiteral("#|#"), 0, 0));
            Llista->PosaCells(1, f + 1, Preguntes[f].section(QStringLiteral("#|#"), 1).trimmed());
        }
        break;
    }
    case TEntradaLlistaCamps::Variables:
        for (int c = 1; c < 5; ++c)
            Llista->setColumnHidden(c, true);
        // Variables have only their name, so column 0 takes the whole width except the scroll bar
        // and 4 pixels.
        Llista->setColumnWidth(0, qMax(40, Llista->width() - barra - 1 - 3));
        BotoPreguntarValor->hide();
        BotoPreguntarValor->setEnabled(false);
        Llista->PosaRowCount(int(qMax<qsizetype>(1, Variables.size())) + 1);
        for (int f = 0; f < Variables.size(); ++f)
            Llista->PosaCells(0, f + 1, Variables[f]);
        break;
    case TEntradaLlistaCamps::Fitxer:
        BotoPreguntarValor->setVisible(AmbPreguntarValor);
        BotoPreguntarValor->setEnabled(true);
        // The combo may be empty, with index -1; the blank row from PosaCapcaleresFitxer then
        // stays.
        if (LlistaFitxers->currentIndex() >= 0) {
            CarregaFitxer(LlistaFitxers->currentIndex());
            PosaFilesFitxer(LlistaFitxers->currentIndex());
        }
        break;
    }
    Llista->VesACella(0, 1);
}

// ---- Choosing

void TFLlistaCamps::AceptarClick()
{
    // Choosing by any path drops a pending double click, so a later mouse release cannot choose
    // again.
    DobleClic = false;
    const int fila = Llista->Row();
    QString nom = fila >= 1 ? Llista->Cells(0, fila).trimmed() : QString();
    if (nom.isEmpty())
        return;
    // The index can be -1 only when the combo is empty, and then the grid has just its blank row
    // and the return above has already been taken.
    if (EntradaSeleccionada() == TEntradaLlistaCamps::Fitxer && Aliases)
        nom = QualificaCampLlistaCamps(*Aliases, NomsFitxers[LlistaFitxers->currentIndex()], nom);
    // The details follow the name in the order 5, 3, 4, split by blanks: name "X" with "A", "10"
    // and "2" in those columns gives "X A 10 2".
    if (AmbDetalls)
        nom += QLatin1Char(' ') + Llista->Cells(5, fila) + QLatin1Char(' ') + Llista->Cells(3, fila) +
               QLatin1Char(' ') + Llista->Cells(4, fila);
    TextEscollit = nom;
    accept();
}

void TFLlistaCamps::SortirClick()
{
    // MostraModal treats an empty text as no choice, the same as a rejected dialog.
    TextEscollit.clear();
    reject();
}

// ---- Search

void TFLlistaCamps::MarcaCerca()
{
    // While no search is on, the grid gets -1 and so no column of its own to mark.
    Llista->ColumnaCerca = CercaActiva ? ColumnaCerca : -1;
    Llista->TextCerca = TextCerca;
    Llista->viewport()->update();
    Llista->horizontalHeader()->viewport()->update();
}

// Ends the search and its marks but keeps UltimaColumnaCerca, so the next search dialog can
// propose the same column.
void TFLlistaCamps::AcabaCerca()
{
    CercaActiva = false;
    ColumnaCerca = 0;
    TextCerca.clear();
    M61BotoF3->setToolTip(DonaHintORecurs(FitxerIdioma, 162));
    M61BotoF3->setChecked(false);
    MarcaCerca();
}

// The button works as a switch: with a search on, it ends it; otherwise it asks for a column and
// value and looks for the first match. After a match CercaActiva stays true, which lets the arrow
// keys in FormKeyDown move between matches.
void TFLlistaCamps::M61BotoF3Click()
{
    if (CercaActiva) {
        AcabaCerca();
        return;
    }
    // Set before the dialog opens, so the proposed column is already marked in the grid behind it.
    CercaActiva = true;
    ColumnaCerca = UltimaColumnaCerca;
    TextCerca.clear();
    M61BotoF3->setToolTip(DonaHintORecurs(FitxerIdioma, 167));
    MarcaCerca();
    Llista->setFocus(Qt::OtherFocusReason);
    TFLlistaCampsB dialeg(*this, this);
    dialeg.setProperty("HelpContext", AjudaCerca);
    if (dialeg.exec() != QDialog::Accepted) {
        AcabaCerca();
        return;
    }
    // The combo position is used as a grid column number. The two agree because the columns hidden
    // among the titled five are always the last ones; hiding one in the middle would shift the
    // search to another column.
    ColumnaCerca = UltimaColumnaCerca = dialeg.ComboColumna->currentIndex();
    TextCerca = dialeg.Valor->text().toUpper();
    MarcaCerca();
    if (!Cerca(1)) {
        MostraMissatgeIdioma(187, m61Avis, m61b::Ok, 0, 170);
        AcabaCerca();
    }
}

bool TFLlistaCamps::Cerca(int parMode)
{
    // M61BotoF3Click and FormShow store TextCerca in capitals, so raising the cell text here makes
    // the comparison ignore case.
    const auto coincideix = [this](const QString& parText) {
        return CoincideixPatro(TextCerca, parText.toUpper());
    };
    const int actual = LlistaFitxers->currentIndex();
    // Looks through one file's list from parDesDe in steps of 1 or -1 and returns the index found,
    // or -1. A start outside the list, such as -1 from the first row going up, simply finds
    // nothing.
    const auto buscaFitxer = [&](int parEntrada, int parDesDe, int parPas) -> int {
        CarregaFitxer(parEntrada);
        const QList<TLiniaCampsFitxer>& files = CampsFitxer[parEntrada];
        for (int f = parDesDe; f >= 0 && f < files.size(); f += parPas)
            if (ColumnaCerca <= 4 && coincideix(files[f].Columnes().value(ColumnaCerca)))
                return f;
        return -1;
    };
    const auto mostra = [this](int parEntrada, int parFila) {
        // Changing the entry refills the grid and returns to its first row, so it must come before
        // the move to the match, and is skipped when the match is in the entry already shown.
        if (LlistaFitxers->currentIndex() != parEntrada) {
            LlistaFitxers->setCurrentIndex(parEntrada);
            LlistaFitxersChange();
        }
        Llista->VesACella(0, parFila + 1);
        return true;
    };
    // Row() counts the title row, so grid row 4 is element 3 of the list.
    const int filaActual = Llista->Row() - 1;
    // Mode 2 goes backward from the row above the current one, then through earlier files from
    // their last field. The other modes go forward: 3 starts just below the current row, 0 and 1
    // at the top of the entry.
    if (parMode == 2) {
        if (EntradaSeleccionada() == TEntradaLlistaCamps::Fitxer) {
            if (const int f = buscaFitxer(actual, filaActual - 1, -1); f >= 0)
                return mostra(actual, f);
            for (int e = actual - 1; e >= 0; --e)
                if (const int f = buscaFitxer(e, int(CampsFitxer[e].size()) - 1, -1); f >= 0)
                    return mostra(e, f);
        } else {
            // Here f is a grid row, not a list index. With the cursor on row 4, filaActual is 3,
            // which is already the row above.
            for (int f = filaActual; f >= 1; --f)
                if (coincideix(Llista->Cells(ColumnaCerca, f)))
                    return mostra(actual, f - 1);
        }
        return false;
    }
    const int desDe = parMode == 3 ? filaActual + 1 : 0;
    if (EntradaSeleccionada() == TEntradaLlistaCamps::Fitxer) {
        if (actual >= 0)
            if (const int f = buscaFitxer(actual, desDe, 1); f >= 0)
                return mostra(actual, f);
        for (int e = actual + 1; e < NomsFitxers.size(); ++e)
            if (const int f = buscaFitxer(e, 0, 1); f >= 0)
                return mostra(e, f);
        // Only mode 1, a new search from the dialog, comes round to the files before the current
        // one; modes 0 and 3 do not.
        if (parMode == 1)
            for (int e = 0; e < actual; ++e)
                if (const int f = buscaFitxer(e, 0, 1); f >= 0)
                    return mostra(e, f);
    } else {
        for (int f = desDe + 1; f < Llista->RowCount(); ++f)
            if (coincideix(Llista->Cells(ColumnaCerca, f)))
                return mostra(actual, f - 1);
        return false;
    }
    // Only a search begun in a file gets this far, as the other kinds have returned above.
    const int darrera = LlistaFitxers->count() - 1;
    if (actual != darrera) {
        const QStringList linies = BotoPreguntarValor->isVisible() ? Preguntes : Variables;
        for (int i = 0; i < linies.size(); ++i)
            if (coincideix(linies[i].section(QStringLiteral("#|#"), 0, 0)))
                return mostra(darrera, i);
    }
    return false;
}

// ---- Window

void TFLlistaCamps::showEvent(QShowEvent* parEvent)
{
    TM61MantGF::showEvent(parEvent);
    // The filter is set on the application, so the window sees the keys sent to its controls; each
    // showing registers it afresh.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    FormResize();
    FormShow();
}

void TFLlistaCamps::FormShow()
{
    if (LlistaFitxers->isEnabled())
        LlistaFitxers->setFocus(Qt::OtherFocusReason);
    else
        Llista->setFocus(Qt::OtherFocusReason);
    QString text = fTextInicial.trimmed();
    if (text.isEmpty())
        return;
    // "CLI.NOM" opens the entry CLI and searches for "NOM". If no file has that name the entry
    // stays as it is, and the part after the dot is still searched.
    if (const int punt = text.indexOf(QLatin1Char('.')); punt >= 0) {
        const int entrada = int(NomsFitxers.indexOf(text.left(punt).toUpper()));
        if (entrada >= 0 && entrada != LlistaFitxers->currentIndex()) {
            LlistaFitxers->setCurrentIndex(entrada);
            LlistaFitxersChange();
        }
        text = text.mid(punt + 1);
    }
    // Borrows the search to place the cursor on the initial name in column 0. Nothing is reported
    // if it is not found, and AcabaCerca then removes the marks while the row reached stays
    // selected.
    ColumnaCerca = UltimaColumnaCerca = 0;
    TextCerca = text.toUpper();
    CercaActiva = true;
    MarcaCerca();
    Cerca(0);
    AcabaCerca();
}

void TFLlistaCamps::resizeEvent(QResizeEvent* parEvent)
{
    TM61MantGF::resizeEvent(parEvent);
    FormResize();
}

void TFLlistaCamps::FormResize()
{
    // Must come first: the positions set below are taken from the grid, the frame and the buttons.
    AjustaMidesManteniment(770, 180, 17, nullptr, nullptr,
                           {Sortir, Aceptar, nullptr, M61BotoF3, M61BotoF1, nullptr, BotoPreguntarValor}, Llista,
                           Requadre, this);
    Titol->setGeometry(Llista->x(), Requadre->y() + 12, Llista->width(), 26);
    LLlistaFitxers->setGeometry(Llista->x(), 55, 70, 20);
    LlistaFitxers->setGeometry(Llista->x() + 76, 52, Llista->width() - 76 - 1, 22);
    // Column 1 takes up the change in width, and the other visible columns keep theirs: with 333
    // fixed and a viewport of 729 it gets 396.
    int fixes = 0;
    for (int c = 0; c < Llista->columnCount(); ++c)
        if (c != 1 && !Llista->isColumnHidden(c))
            fixes += Llista->columnWidth(c);
    if (!Llista->isColumnHidden(1))
        Llista->setColumnWidth(1, qMax(40, Llista->viewport()->width() - fixes));
    EditLonPreg->move(BotoPreguntarValor->x() + BotoPreguntarValor->width() + 6, BotoPreguntarValor->y() + 7);
    UpDownLonPreg->move(EditLonPreg->x() + EditLonPreg->width(), EditLonPreg->y());
}

void TFLlistaCamps::keyPressEvent(QKeyEvent* parEvent)
{
    if (!FormKeyDown(parEvent))
        TM61MantGF::keyPressEvent(parEvent);
}

// Returns true when the key has been dealt with and must go no further. The order counts: F3, "?"
// and the search arrows are tried before the keys that depend on the control in focus.
bool TFLlistaCamps::FormKeyDown(QKeyEvent* parEvent)
{
    QWidget* focus = QApplication::focusWidget();
    const bool graella = focus == Llista || Llista->isAncestorOf(focus);
    const int tecla = parEvent->key();
    if (tecla == Qt::Key_F3) {
        if (M61BotoF3->isEnabled())
            M61BotoF3Click();
        return true;
    }
    // Compared as text and not as a key code, because the key that types "?" depends on the
    // keyboard layout.
    if (parEvent->text() == QLatin1String("?") && BotoPreguntarValor->isVisible()) {
        BotoPreguntarValor->toggle();
        return true;
    }
    // During a search the arrows jump to the next or previous match instead of the neighbouring
    // row.
    if (CercaActiva && graella && (tecla == Qt::Key_Down || tecla == Qt::Key_Up)) {
        if (!Cerca(tecla == Qt::Key_Down ? 3 : 2))
            MostraMissatgeIdioma(352, m61Avis, m61b::Ok, 0, 170);
        return true;
    }
    if (graella) {
        // Enter and Escape both end a search first, and then go on: Escape leaves the window,
        // while Enter moves to the length edit if it is shown, or else accepts.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape) {
            if (CercaActiva)
                AcabaCerca();
            if (tecla == Qt::Key_Escape) {
                if (Sortir->isEnabled())
                    SortirClick();
            } else if (EditLonPreg->isVisible() && EditLonPreg->isEnabled()) {
                EditLonPreg->setFocus(Qt::OtherFocusReason);
            } else if (Aceptar->isEnabled()) {
                AceptarClick();
            }
            return true;
        }
        if (tecla == Qt::Key_Backspace) {
            LlistaFitxers->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (focus == LlistaFitxers && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
        Llista->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (focus == EditLonPreg && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
        // Writes back the length as LongitudPreguntaLlistaCamps reads it, the same conversion
        // ComposaResultat applies to this text.
        EditLonPreg->setText(QString::number(LongitudPreguntaLlistaCamps(EditLonPreg->text())));
        if (Aceptar->isEnabled())
            AceptarClick();
        return true;
    }
    return false;
}

bool TFLlistaCamps::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == Llista->viewport() && parEvent->type() == QEvent::MouseButtonRelease && DobleClic) {
        DobleClic = false;
        // Queued, so the grid finishes handling the mouse release before the window closes.
        if (Aceptar->isEnabled())
            QMetaObject::invokeMethod(this, [this] { AceptarClick(); }, Qt::QueuedConnection);
    }
    // The form sees keys before its controls (key preview), while it is the active window.
    if (parEvent->type() == QEvent::KeyPress && QApplication::activeModalWidget() == this) {
        auto* control = qobject_cast<QWidget*>(parObjecte);
        // An ignored key press is passed on to the parent widgets and filtered again for each;
        // asking for the focus widget makes FormKeyDown act only on the first delivery.
        if (control && control->window() == this && control == QApplication::focusWidget() &&
            FormKeyDown(static_cast<QKeyEvent*>(parEvent)))
            return true;
    }
    return TM61MantGF::eventFilter(parObjecte, parEvent);
}

QColor TFLlistaCamps::LlistaObteColor(int, int parRow)
{
    // The current row stays marked without the focus, in a paler tone, so the choice can still be
    // seen from the combo or the length edit.
    if (parRow == Llista->Row())
        return Llista->hasFocus() ? QApplication::palette().color(QPalette::Highlight)
                                  : Llista->palette().color(QPalette::Highlight).lighter(150);
    return ColorFinestraLlistaCamps();
}

// ---- Entries of the expression edits

void MostraLlistaCamps(TAvaluadorBasic* parAvaluador, const TFitxerDLL* parFitxerIdioma, int parX, int parY,
                       bool parAmbVariables, const QString& parTextInicial, const std::array<int, 5>& parAjudes,
                       QString& parResultat)
{
    // The plain form: no questions, details or length, just the chosen name and an initial text to
    // look for.
    TFLlistaCamps::MostraModal(nullptr, parAvaluador, parFitxerIdioma, parX, parY, parAmbVariables, nullptr, false,
                               false, false, false, false, parTextInicial, parAjudes, parResultat);
}

// Offers questions and asks for the length. Variables appear only if the caller's list has some,
// since a null or empty list turns the entry off.
void MostraLlistaCampsText(TAvaluadorBasic* parAvaluador, const TFitxerDLL* parFitxerIdioma, int parX, int parY,
                           const QStringList* parLlistaVariables, bool parAmbPreguntarValor, QString& parResultat)
{
    const bool variables = parLlistaVariables && !parLlistaVariables->isEmpty();
    TFLlistaCamps::MostraModal(nullptr, parAvaluador, parFitxerIdioma, parX, parY, variables, parLlistaVariables,
                               parAmbPreguntarValor, true, false, false, true, QString(),
                               {24411, 39311, 39312, 39324, 39313}, parResultat);
}

// Asks for the length but gives no initial text, so FormShow only sets the focus.
void MostraLlistaCampsSimple(TAvaluadorBasic* parAvaluador, const TFitxerDLL* parFitxerIdioma, int parX, int parY,
                             bool parAmbVariables, QString& parResultat)
{
    TFLlistaCamps::MostraModal(nullptr, parAvaluador, parFitxerIdioma, parX, parY, parAmbVariables, nullptr, false,
                               false, false, false, true, QString(), {0, 0, 0, 0, 0}, parResultat);
}

// Asks for the details, so the text passed on for composing is the name followed by columns 5, 3
// and 4.
void MostraLlistaCampsFormula(TAvaluadorBasic* parAvaluador, const TFitxerDLL* parFitxerIdioma, int parX, int parY,
                              bool parAmbVariables, const QString& parTextInicial, QString& parResultat)
{
    TFLlistaCamps::MostraModal(nullptr, parAvaluador, parFitxerIdioma, parX, parY, parAmbVariables, nullptr, false,
                               false, true, false, false, parTextInicial, {39071, 39085, 39086, 39087, 0}, parResultat);
}
