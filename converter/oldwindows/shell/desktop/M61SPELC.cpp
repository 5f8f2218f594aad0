/*
 * Builds and runs the spelling configuration window: one sheet of options and three of word lists.
 * FormCreate loads the service's configuration into the controls, and BotoAceptarClick writes it
 * back there; saving the configuration is left to the caller. The word lists work differently:
 * adding or deleting changes the user dictionary of the chosen language at once, and the
 * destructor saves the dictionaries opened, whichever way the window closes. DonaDiccionariUsuari
 * supplies that dictionary to the list methods, and the Actualitza methods then set buttons and
 * highlighted rows from the text in the edits. Keys pass through an application-wide filter that
 * moves between controls and sheets.
 */
#include "M61SPELC.h"

#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61SPEL.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Errors.h"
#include "TM61FDLG.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

namespace {

// Colours are written blue, green, red, as ColorDeBGR takes them: 0xEA7500 is blue EA, green 75,
// red 00.
constexpr quint32 kBlauSpelc = 0xEA7500;
// Fills the two option frames and also highlights the marked row of the word grids.
constexpr quint32 kRelleuSpelc = 0xFFEAD5;
constexpr int kAmpladaSpelc = 589;
constexpr int kAlcadaFilaSpelc = 21;
// Joins the word and its replacement into one string while OrdenaGraella sorts. It must be a
// character that does not occur in words, because the string is split on it again afterwards.
constexpr QChar kSeparadorParellaSpelc = QChar(2);

// The option bits the window shows, each with its check box (filled in FormCreate).
struct tOpcioSpelc {
    // A pointer to member, so the table can be constant and serve whichever window is open. Bit is
    // a bit number, used as 1u << Bit, and not a mask.
    TM61CheckBox* TM61SPELCF::*Casella;
    int Bit;
};
// FormCreate and BotoAceptarClick both loop over this table, so an option added here is loaded and
// stored without further code.
constexpr tOpcioSpelc kOpcionsSpelc[] = {
    {&TM61SPELCF::CheckEscribe, kSpelCorregeixEscrivint}, {&TM61SPELCF::CheckMayDoble, kSpelDuesMajuscules},
    {&TM61SPELCF::CheckPalRepe, kSpelRepetides},          {&TM61SPELCF::CheckIgnoraMaius, kSpelMajuscules},
    {&TM61SPELCF::CheckIgnoraPalNumeros, kSpelNumeros},   {&TM61SPELCF::CheckIgnoraHTML, kSpelEtiquetes},
    {&TM61SPELCF::CheckIgnoraDirInternet, kSpelInternet}, {&TM61SPELCF::CheckIgnoraAbrevia, kSpelAbreviatures},
    {&TM61SPELCF::CheckIgnoraLineasEmpieza, kSpelCitades},
};

QLabel* EtiquetaSpelc(QWidget* parPare, const QString& parText, const QRect& parLloc, bool parAjusta = false)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setGeometry(parLloc);
    etiqueta->setWordWrap(parAjusta);
    return etiqueta;
}

// Makes a word grid with hidden column headings and selection by whole rows.
TM61SGrid* GraellaSpelc(QWidget* parPare, const QString& parNom, int parColumnes)
{
    auto* graella = new TM61SGrid(parPare);
    graella->setObjectName(parNom);
    graella->setColumnCount(parColumnes);
    graella->horizontalHeader()->hide();
    graella->setSelectionBehavior(QAbstractItemView::SelectRows);
    graella->setSelectionMode(QAbstractItemView::SingleSelection);
    graella->verticalHeader()->setDefaultSectionSize(kAlcadaFilaSpelc);
    // An empty list is shown as one blank row, not as no rows; the loading, sorting and deleting
    // code keeps to this.
    graella->setRowCount(1);
    return graella;
}

// A cell that has no item reads as empty text, so blank rows need no special case in the callers.
QString CellaSpelc(const TM61SGrid* parGraella, int parFila, int parColumna = 0)
{
    const QTableWidgetItem* item = parGraella->item(parFila, parColumna);
    return item ? item->text() : QString();
}

// The grid takes the new item over and deletes the one it replaces.
void PosaCellaSpelc(TM61SGrid* parGraella, int parFila, int parColumna, const QString& parText)
{
    parGraella->setItem(parFila, parColumna, new QTableWidgetItem(parText));
}

// The grid's first row whose first cell is the text; -1 none.
int FilaDeTextSpelc(const TM61SGrid* parGraella, const QString& parText)
{
    // The comparison is exact, capitals included. An empty text matches the blank row of an empty
    // list.
    for (int fila = 0; fila < parGraella->rowCount(); ++fila)
        if (CellaSpelc(parGraella, fila) == parText)
            return fila;
    return -1;
}

QPushButton* BotoSpelc(QWidget* parPare, const QString& parNom, const QString& parText, const QRect& parLloc)
{
    auto* boto = new QPushButton(parText, parPare);
    boto->setObjectName(parNom);
    boto->setGeometry(parLloc);
    // In a dialog Qt would otherwise let Enter press one of these buttons by itself; Enter is
    // handled in TeclaPremuda.
    boto->setAutoDefault(false);
    return boto;
}

}  // namespace

TM61SPELCF::TM61SPELCF(QWidget* parOwner) : TM61MantGF(parOwner)
{
    setObjectName(QStringLiteral("M61SPELC"));
    setWindowTitle(QStringLiteral(" Configuración Corrector Ortográfico"));
    // The width is fixed by equal minimum and maximum; only the height can grow, and FormResize
    // shares it out.
    setMinimumSize(kAmpladaSpelc, 488);
    setMaximumWidth(kAmpladaSpelc);
    resize(kAmpladaSpelc, 488);

    Pagecontrol = new QTabWidget(this);
    Pagecontrol->setObjectName(QStringLiteral("Pagecontrol"));

    // Created without a parent because addTab gives the sheet to the tab control.
    TabSheetOpciones = new QWidget();
    TabSheetOpciones->setObjectName(QStringLiteral("TabSheetOpciones"));
    Pagecontrol->addTab(TabSheetOpciones, QStringLiteral("Opciones"));
    LComboIdiomas = EtiquetaSpelc(TabSheetOpciones, QStringLiteral("Idioma"), QRect(16, 18, 80, 18));
    LComboIdiomas->setObjectName(QStringLiteral("LComboIdiomas"));
    ComboIdiomas = new TM61ComboBox(TabSheetOpciones);
    ComboIdiomas->setObjectName(QStringLiteral("ComboIdiomas"));
    ComboIdiomas->setGeometry(100, 15, 220, 22);
    LComboIdiomas->setBuddy(ComboIdiomas);
    MarcOpcGen = new TM61Marc(TabSheetOpciones);
    MarcOpcGen->setObjectName(QStringLiteral("MarcOpcGen"));
    MarcOpcGen->PosaCaption(QStringLiteral("Opciones Generales"));
    MarcOpcGen->setGeometry(12, 50, 552, 100);
    CheckEscribe = CreaCheck(MarcOpcGen, QStringLiteral("CheckEscribe"), QStringLiteral("Corregir errores ortográficos mientras se escribe"), 22);
    CheckMayDoble = CreaCheck(MarcOpcGen, QStringLiteral("CheckMayDoble"), QStringLiteral("Corregir automáticamente mayúsculas Dobles"), 46);
    CheckPalRepe = CreaCheck(MarcOpcGen, QStringLiteral("CheckPalRepe"), QStringLiteral("Detenerse en palabras repetidas"), 70);
    MarcIgnorar = new TM61Marc(TabSheetOpciones);
    MarcIgnorar->setObjectName(QStringLiteral("MarcIgnorar"));
    MarcIgnorar->PosaCaption(QStringLiteral("Durante la revisión ortográfica ignorar :"));
    MarcIgnorar->setGeometry(12, 162, 552, 172);
    CheckIgnoraMaius = CreaCheck(MarcIgnorar, QStringLiteral("CheckIgnoraMaius"), QStringLiteral("Palabras en MAYÚSCULAS"), 22);
    CheckIgnoraPalNumeros = CreaCheck(MarcIgnorar, QStringLiteral("CheckIgnoraPalNumeros"), QStringLiteral("Palabras que contienen números"), 46);
    CheckIgnoraHTML = CreaCheck(MarcIgnorar, QStringLiteral("CheckIgnoraHTML"), QStringLiteral("Lenguajes de etiquetas (HTML, XML, etc.)"), 70);
    CheckIgnoraDirInternet = CreaCheck(MarcIgnorar, QStringLiteral("CheckIgnoraDirInternet"), QStringLiteral("Direcciones de Internet"), 94);
    CheckIgnoraAbrevia = CreaCheck(MarcIgnorar, QStringLiteral("CheckIgnoraAbrevia"), QStringLiteral("Abreviaturas"), 118);
    CheckIgnoraLineasEmpieza = CreaCheck(MarcIgnorar, QStringLiteral("CheckIgnoraLineasEmpieza"),
                                         QStringLiteral("Líneas que empiezan por los caracteres :"), 142);
    // CreaCheck makes boxes 500 wide. From x 20 that would cover the edit at 330; cut to 300, the
    // box ends at 320.
    CheckIgnoraLineasEmpieza->resize(300, 20);
    EditIgnoraLineasCaracteres = new TM61Edit(MarcIgnorar);
    EditIgnoraLineasCaracteres->setObjectName(QStringLiteral("EditIgnoraLineasCaracteres"));
    EditIgnoraLineasCaracteres->setGeometry(330, 141, 80, 21);

    // Fills the edit, button and grid fields through its reference parameters, so it has to run
    // before the connections below use them.
    TabSheetPalAnadidas = CreaPaginaParaules(QStringLiteral("Palabras Añadidas"),
                                             QStringLiteral("Las palabras añadidas se considerarán correctas durante la revisión ortográfica"),
                                             QStringLiteral("Añadir esta palabra:"), QStringLiteral("PalAnadidas"), EditPalAnadidas,
                                             BotoPalAnadidasAnadir, BotoPalAnadidasBorrar, LVPalAnadidas);
    TabSheetPalAnadidas->setObjectName(QStringLiteral("TabSheetPalAnadidas"));

    TabSheetAutoCorreccion = new QWidget();
    TabSheetAutoCorreccion->setObjectName(QStringLiteral("TabSheetAutoCorreccion"));
    Pagecontrol->addTab(TabSheetAutoCorreccion, QStringLiteral("AutoCorrección"));
    EtiquetaSpelc(TabSheetAutoCorreccion, QStringLiteral("Estas palabras serán corregidas automáticamente durante una revisión ortográfica"),
                  QRect(12, 10, 540, 34), true);
    // These two labels are kept only long enough to link them to the edits, which do not exist yet
    // at this point.
    auto* reemplaza = EtiquetaSpelc(TabSheetAutoCorreccion, QStringLiteral("Reemplazar:"), QRect(12, 50, 180, 18));
    auto* amb = EtiquetaSpelc(TabSheetAutoCorreccion, QStringLiteral("Con:"), QRect(200, 50, 180, 18));
    EditAutoCorreccionReemplazar = new TM61Edit(TabSheetAutoCorreccion);
    EditAutoCorreccionReemplazar->setObjectName(QStringLiteral("EditAutoCorreccionReemplazar"));
    EditAutoCorreccionReemplazar->setGeometry(12, 70, 180, 21);
    EditAutoCorreccionCon = new TM61Edit(TabSheetAutoCorreccion);
    EditAutoCorreccionCon->setObjectName(QStringLiteral("EditAutoCorreccionCon"));
    EditAutoCorreccionCon->setGeometry(200, 70, 180, 21);
    reemplaza->setBuddy(EditAutoCorreccionReemplazar);
    amb->setBuddy(EditAutoCorreccionCon);
    BotoAutoCorreccionAnadir = BotoSpelc(TabSheetAutoCorreccion, QStringLiteral("BotoAutoCorreccionAnadir"), QStringLiteral("Anadir"),
                                         QRect(392, 68, 80, 25));
    BotoAutoCorreccionBorrar = BotoSpelc(TabSheetAutoCorreccion, QStringLiteral("BotoAutoCorreccionBorrar"), QStringLiteral("Borrar"),
                                         QRect(478, 68, 80, 25));
    LVAutoCorreccion = GraellaSpelc(TabSheetAutoCorreccion, QStringLiteral("LVAutoCorreccion"), 2);
    LVAutoCorreccion->move(12, 100);

    TabSheetPalExcluidas = CreaPaginaParaules(QStringLiteral("Palabras Excluidas"),
                                              QStringLiteral("Estas palabras siempre serán consideradadas incorrectas durante una revisión ortográfica"),
                                              QStringLiteral("Excluir esta palabra:"), QStringLiteral("PalExcluidas"), EditPalExcluidas,
                                              BotoPalExcluidasAnadir, BotoPalExcluidasBorrar, LVPalExcluidas);
    TabSheetPalExcluidas->setObjectName(QStringLiteral("TabSheetPalExcluidas"));

    BotoAceptar = new TM61BotoAceptar(this);
    BotoAceptar->setObjectName(QStringLiteral("BotoAceptar"));
    BotoSalir = new TM61BotoSalir(this);
    BotoSalir->setObjectName(QStringLiteral("BotoSalir"));

    connect(BotoAceptar, &QAbstractButton::clicked, this, [this] { BotoAceptarClick(); });
    connect(BotoSalir, &QAbstractButton::clicked, this, &QDialog::reject);
    // A change of language reloads the three lists. FormCreate blocks this signal while it fills
    // the box.
    connect(ComboIdiomas, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ComboIdiomasChange(); });
    connect(EditPalAnadidas, &QLineEdit::textChanged, this, [this] { ActualitzaParaulesAfegides(); });
    connect(EditPalExcluidas, &QLineEdit::textChanged, this, [this] { ActualitzaParaulesExcloses(); });
    connect(EditAutoCorreccionReemplazar, &QLineEdit::textChanged, this, [this] { ActualitzaAutoCorreccio(); });
    connect(EditAutoCorreccionCon, &QLineEdit::textChanged, this, [this] { ActualitzaAutoCorreccio(); });
    // The bundle of controls is built at the click, and its last field tells the shared method
    // which of the two word lists to change.
    connect(BotoPalAnadidasAnadir, &QAbstractButton::clicked, this, [this] { AfegeixParaula(Afegides()); });
    connect(BotoPalAnadidasBorrar, &QAbstractButton::clicked, this, [this] { EsborraParaula(Afegides()); });
    connect(BotoPalExcluidasAnadir, &QAbstractButton::clicked, this, [this] { AfegeixParaula(Excloses()); });
    connect(BotoPalExcluidasBorrar, &QAbstractButton::clicked, this, [this] { EsborraParaula(Excloses()); });
    connect(BotoAutoCorreccionAnadir, &QAbstractButton::clicked, this, [this] { AfegeixAutoCorreccio(); });
    connect(BotoAutoCorreccionBorrar, &QAbstractButton::clicked, this, [this] { EsborraAutoCorreccio(); });
    // The function gives the grid the text it should highlight. The flag tells single words from
    // pairs.
    EnllacaGraella(LVPalAnadidas, [this] { return EditPalAnadidas->text(); }, false);
    EnllacaGraella(LVPalExcluidas, [this] { return EditPalExcluidas->text(); }, false);
    EnllacaGraella(LVAutoCorreccion, [this] { return EditAutoCorreccionReemplazar->text(); }, true);
    // Changing sheets first moves the focus to OK.
    connect(Pagecontrol, &QTabWidget::tabBarClicked, this, [this] { BotoAceptar->setFocus(); });

    // Installed on the application so that the window sees keys before its child controls do. It
    // comes after all controls exist, because the filter uses them, as does FormCreate.
    qApp->installEventFilter(this);
    FormCreate();
}

TM61SPELCF::~TM61SPELCF()
{
    // Removed first, so that no event, such as those of a message box shown below, comes into a
    // half-destroyed window.
    qApp->removeEventFilter(this);
    // Every dictionary looked at is saved, with OK and with Exit alike.
    for (int idioma = 0; idioma < int(DiccionarisUsuari.size()); ++idioma)
        if (DiccionarisUsuari[size_t(idioma)]) {
            // An exception leaving a destructor would end the program, so a failed save is told to
            // the user and the loop goes on to the next language.
            try {
                DiccionarisUsuari[size_t(idioma)]->Save();
            } catch (const EM72Error& parError) {
                MostraMissatge(parError.Missatge(), m61Error, m61b::Ok, 0, windowTitle());
            }
            // The dictionary is closed before its language is passed on. The array index is the
            // language number, as in DonaDiccionariUsuari.
            DiccionarisUsuari[size_t(idioma)].reset();
            PujaDiccionariUsuari(idioma);
        }
}

TM61CheckBox* TM61SPELCF::CreaCheck(QWidget* parPare, const QString& parNom, const QString& parText, int parY)
{
    auto* casella = new TM61CheckBox(parPare);
    casella->setObjectName(parNom);
    casella->setText(parText);
    casella->setGeometry(20, parY, 500, 20);
    return casella;
}

// Builds a sheet for a simple word list and returns its controls through the reference parameters.
// Object names come from the prefix: PalAnadidas gives EditPalAnadidas, BotoPalAnadidasAnadir,
// BotoPalAnadidasBorrar and LVPalAnadidas.
QWidget* TM61SPELCF::CreaPaginaParaules(const QString& parTitol, const QString& parText, const QString& parEtiqueta,
                                        const QString& parPrefix, TM61Edit*& parEdit, QPushButton*& parAfegeix,
                                        QPushButton*& parEsborra, TM61SGrid*& parGraella)
{
    auto* pagina = new QWidget();
    Pagecontrol->addTab(pagina, parTitol);
    EtiquetaSpelc(pagina, parText, QRect(12, 10, 540, 34), true);
    auto* etiqueta = EtiquetaSpelc(pagina, parEtiqueta, QRect(12, 50, 300, 18));
    parEdit = new TM61Edit(pagina);
    parEdit->setObjectName(QStringLiteral("Edit") + parPrefix);
    parEdit->setGeometry(12, 70, 368, 21);
    etiqueta->setBuddy(parEdit);
    parAfegeix = BotoSpelc(pagina, QStringLiteral("Boto") + parPrefix + QStringLiteral("Anadir"), QStringLiteral("Añadir"),
                           QRect(392, 68, 80, 25));
    parEsborra = BotoSpelc(pagina, QStringLiteral("Boto") + parPrefix + QStringLiteral("Borrar"), QStringLiteral("Borrar"),
                           QRect(478, 68, 80, 25));
    parGraella = GraellaSpelc(pagina, QStringLiteral("LV") + parPrefix, 1);
    parGraella->move(12, 100);
    return pagina;
}

// Bundles the sheet's controls so that one set of methods serves both word lists; false selects
// the added words and true, in Excloses, the excluded ones.
TM61SPELCF::tLlistaParaules TM61SPELCF::Afegides() const
{
    return {EditPalAnadidas, BotoPalAnadidasAnadir, BotoPalAnadidasBorrar, LVPalAnadidas, false};
}

TM61SPELCF::tLlistaParaules TM61SPELCF::Excloses() const
{
    return {EditPalExcluidas, BotoPalExcluidasAnadir, BotoPalExcluidasBorrar, LVPalExcluidas, true};
}

// Loads the window in a fixed order: the service and engine first, then the languages, then the
// options, and the word lists last, because these need a chosen language to find their dictionary.
void TM61SPELCF::FormCreate()
{
    TM61MantGF::FormCreate();
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    for (TM61Marc* marc : {MarcOpcGen, MarcIgnorar}) {
        marc->PosaColorMarc(ColorDeBGR(kBlauSpelc));
        marc->PosaColorRelleu(ColorDeBGR(kRelleuSpelc));
    }
    // In this window Enter and Backspace in the edits are dealt with by TeclaPremuda.
    for (TM61Edit* edit : findChildren<TM61Edit*>())
        edit->ManualIntroRetro = true;
    fServei = DonaCorrector();
    // The result is not needed: without a readable dictionary folder the language list stays
    // empty, no user dictionary is found, and the add and delete buttons stay disabled.
    fServei->InicialitzaMotor();
    Pagecontrol->setCurrentWidget(TabSheetOpciones);
    const tM61ConfiguracioSpel& configuracio = fServei->Configuracio;
    const QString carpeta = fServei->DonaCarpetaDiccionaris();
    fDisponibles = carpeta.isEmpty() ? QList<tM72DiccionariPrincipal>() : DiccionarisDisponibles(carpeta, QStringLiteral("M61SPEL?.ADM"));
    {
        // Adding the first item to an empty combo box selects it. Unblocked, that would load the
        // lists and open the dictionary of a language nobody chose, which the destructor would
        // then save.
        const QSignalBlocker bloqueig(ComboIdiomas);
        for (const tM72DiccionariPrincipal& diccionari : fDisponibles)
            ComboIdiomas->addItem(diccionari.Titol);
        // Clears that automatic selection, so a configured dictionary that is not in the folder
        // leaves no language chosen.
        ComboIdiomas->setCurrentIndex(-1);
        const QString primer = configuracio.Principals.value(0);
        // File names are compared without regard to capitals, and the first match wins.
        for (int i = 0; i < fDisponibles.size(); ++i)
            if (fDisponibles[i].Fitxer.compare(primer, Qt::CaseInsensitive) == 0) {
                ComboIdiomas->setCurrentIndex(i);
                break;
            }
    }
    // Example: for an option with bit number 3 the mask is 8, and the box is checked when the
    // stored options contain it.
    for (const tOpcioSpelc& opcio : kOpcionsSpelc)
        (this->*opcio.Casella)->SetChecked(configuracio.Opcions & (1u << opcio.Bit));
    EditIgnoraLineasCaracteres->setText(configuracio.CaractersCita);
    RetrocesConsumit = false;
    CarregaParaulesAfegides();
    CarregaAutoCorreccio();
    CarregaParaulesExcloses();
    FormResize();
}

// Returns the user dictionary of the language selected in the combo box, or null with none
// selected, which callers must check. It is opened on first request and kept until the window is
// destroyed, so words changed in one language survive a switch to another and back. It is a
// separate object from the dictionary the engine may have open.
tM72DiccionariUsuari* TM61SPELCF::DonaDiccionariUsuari()
{
    const int escollit = ComboIdiomas->currentIndex();
    if (escollit < 0 || escollit >= fDisponibles.size() || !fServei)
        return nullptr;
    const int idioma = IdiomaDiccionariPrincipalSpel(fDisponibles[escollit].Fitxer);
    // The language number is used directly as the index, so the array must have room for every
    // language the main dictionaries can name.
    std::unique_ptr<tM72DiccionariUsuari>& slot = DiccionarisUsuari[size_t(idioma)];
    if (!slot) {
        // Must come before the file is opened and read, or the loaded words would not reflect what
        // this call brings.
        BaixaDiccionariUsuari(idioma);
        slot = NouDiccionariUsuariSpel(idioma, fServei->DonaNomDiccionariUsuari(idioma));
        slot->Carrega();
    }
    return slot.get();
}

// Refills one word grid from the dictionary. Words are appended below the blank row, and
// OrdenaGraella then drops that row: blank, b, a becomes a, b. Without a dictionary just the blank
// row remains.
void TM61SPELCF::CarregaLlista(const tLlistaParaules& parLlista)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    parLlista.Graella->setRowCount(1);
    // Setting a null item deletes the text left in the row that setRowCount kept.
    parLlista.Graella->setItem(0, 0, nullptr);
    parLlista.Edit->clear();
    if (tM72DiccionariUsuari* diccionari = DonaDiccionariUsuari()) {
        const QStringList& paraules = parLlista.Excloses ? diccionari->Excloses : diccionari->Afegides;
        for (const QString& paraula : paraules) {
            const int fila = parLlista.Graella->rowCount();
            parLlista.Graella->setRowCount(fila + 1);
            PosaCellaSpelc(parLlista.Graella, fila, 0, paraula);
        }
    }
    OrdenaGraella(parLlista.Graella, false);
    QApplication::restoreOverrideCursor();
    // Clearing the edit already triggered an update, but against an empty grid; this one sees the
    // final rows.
    ActualitzaLlista(parLlista);
}

void TM61SPELCF::CarregaParaulesAfegides()
{
    CarregaLlista(Afegides());
}

void TM61SPELCF::CarregaParaulesExcloses()
{
    CarregaLlista(Excloses());
}

// The same procedure as CarregaLlista for the pairs, with two columns and two edits to clear.
void TM61SPELCF::CarregaAutoCorreccio()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LVAutoCorreccion->setRowCount(1);
    LVAutoCorreccion->setItem(0, 0, nullptr);
    LVAutoCorreccion->setItem(0, 1, nullptr);
    EditAutoCorreccionReemplazar->clear();
    EditAutoCorreccionCon->clear();
    if (tM72DiccionariUsuari* diccionari = DonaDiccionariUsuari())
        for (const auto& parella : diccionari->AutoCorreccions) {
            const int fila = LVAutoCorreccion->rowCount();
            LVAutoCorreccion->setRowCount(fila + 1);
            PosaCellaSpelc(LVAutoCorreccion, fila, 0, parella.first);
            PosaCellaSpelc(LVAutoCorreccion, fila, 1, parella.second);
        }
    OrdenaGraella(LVAutoCorreccion, true);
    QApplication::restoreOverrideCursor();
    ActualitzaAutoCorreccio();
}

// Sorts by reading the rows out, ordering them as text and writing them back. Rows with an empty
// first cell are lost on the way, which is how the blank row disappears once there are words.
void TM61SPELCF::OrdenaGraella(TM61SGrid* parGraella, bool parParelles)
{
    QStringList files;
    for (int fila = 0; fila < parGraella->rowCount(); ++fila) {
        const QString primera = CellaSpelc(parGraella, fila);
        // A pair travels as one string, so the replacement stays with its word. The separator
        // sorts below letters, which puts the pair for "ab" before the one for "abc".
        if (!primera.isEmpty())
            files << (parParelles ? primera + kSeparadorParellaSpelc + CellaSpelc(parGraella, fila, 1) : primera);
    }
    files.sort(Qt::CaseInsensitive);
    // Keeps at least one row, so an empty list ends up as the single blank row, whose cells are
    // cleared below.
    parGraella->setRowCount(std::max<int>(1, int(files.size())));
    if (files.isEmpty()) {
        for (int columna = 0; columna < parGraella->columnCount(); ++columna)
            parGraella->setItem(0, columna, nullptr);
        return;
    }
    for (int fila = 0; fila < files.size(); ++fila) {
        const QStringList parts = files[fila].split(kSeparadorParellaSpelc);
        PosaCellaSpelc(parGraella, fila, 0, parts.value(0));
        if (parParelles)
            PosaCellaSpelc(parGraella, fila, 1, parts.value(1));
    }
}

// Brings the buttons and the highlighted row in line with the edit's text. Call it after any
// change to the text, the grid or the dictionary.
void TM61SPELCF::ActualitzaLlista(const tLlistaParaules& parLlista)
{
    const QString text = parLlista.Edit->text();
    // The grid follows the edit only while the user types there. The handler in EnllacaGraella
    // ignores row changes of an unfocused grid, so the text is not written back.
    if (parLlista.Edit->hasFocus())
        if (const int fila = FilaDeTextSpelc(parLlista.Graella, text); fila >= 0)
            parLlista.Graella->setCurrentCell(fila, 0);
    tM72DiccionariUsuari* diccionari = DonaDiccionariUsuari();
    const bool hiEs = diccionari && !text.isEmpty() && (parLlista.Excloses ? diccionari->EsExclosa(text) : diccionari->EsAfegida(text));
    parLlista.Esborra->setEnabled(hiEs);
    // A word may be in just one of the three lists. Example: a word already excluded disables both
    // buttons on the added-words sheet: it cannot be added, and it is not there to delete.
    const bool enUnaLlista =
        diccionari && (diccionari->EsAutoCorreccio(text) || diccionari->EsAfegida(text) || diccionari->EsExclosa(text));
    parLlista.Afegeix->setEnabled(diccionari && !text.isEmpty() && !enUnaLlista);
    // The row colour depends on the edit's text, which the grid does not watch, so it has to be
    // repainted here.
    parLlista.Graella->viewport()->update();
}

void TM61SPELCF::ActualitzaParaulesAfegides()
{
    ActualitzaLlista(Afegides());
}

void TM61SPELCF::ActualitzaParaulesExcloses()
{
    ActualitzaLlista(Excloses());
}

// Counterpart of ActualitzaLlista for pairs. Only the word identifies a pair, while adding also
// needs a replacement.
void TM61SPELCF::ActualitzaAutoCorreccio()
{
    const QString paraula = EditAutoCorreccionReemplazar->text();
    const QString substitut = EditAutoCorreccionCon->text();
    if (EditAutoCorreccionReemplazar->hasFocus() || EditAutoCorreccionCon->hasFocus())
        if (const int fila = FilaDeTextSpelc(LVAutoCorreccion, paraula); fila >= 0)
            LVAutoCorreccion->setCurrentCell(fila, 0);
    tM72DiccionariUsuari* diccionari = DonaDiccionariUsuari();
    BotoAutoCorreccionBorrar->setEnabled(diccionari && !paraula.isEmpty() && diccionari->EsAutoCorreccio(paraula));
    const bool enUnaLlista = diccionari
                             && (diccionari->EsAutoCorreccio(paraula) || diccionari->EsAfegida(paraula) || diccionari->EsExclosa(paraula));
    // A word that already has a replacement cannot be added again; to change the replacement, the
    // pair is deleted first.
    BotoAutoCorreccionAnadir->setEnabled(diccionari && !paraula.isEmpty() && !substitut.isEmpty() && !enUnaLlista);
    LVAutoCorreccion->viewport()->update();
}

void TM61SPELCF::EnllacaGraella(TM61SGrid* parGraella, const std::function<QString()>& parText, bool parParelles)
{
    // The current row of a focused grid, or the row the edit names, stands out.
    parGraella->OnObteColor = [parGraella, parText](int, int parFila) {
        // The callback counts rows from 1 and the table from 0, so its row 1 is table row 0.
        const int fila = parFila - 1;
        const bool marcada = parGraella->hasFocus() ? fila == parGraella->currentRow()
                                                    : !parText().isEmpty() && CellaSpelc(parGraella, fila) == parText();
        return marcada ? ColorDeBGR(kRelleuSpelc) : parGraella->palette().color(QPalette::Base);
    };
    parGraella->OnObteColorFont = [parGraella](int, int) { return parGraella->palette().color(QPalette::Text); };
    connect(parGraella, &QTableWidget::currentCellChanged, this, [this, parGraella, parParelles](int parFila) {
        // Copies a row to the edits only when the user moves in the grid itself. Row changes made
        // by code while an edit has the focus are ignored, or they would overwrite what is being
        // typed. The row is -1 when no cell is current.
        if (!parGraella->hasFocus() || parFila < 0)
            return;
        if (parParelles) {
            EditAutoCorreccionReemplazar->setText(CellaSpelc(parGraella, parFila));
            EditAutoCorreccionCon->setText(CellaSpelc(parGraella, parFila, 1));
        } else {
            (parGraella == LVPalAnadidas ? EditPalAnadidas : EditPalExcluidas)->setText(CellaSpelc(parGraella, parFila));
        }
    });
}

// Adds to the dictionary first and to the grid only when the dictionary accepts the word, so both
// hold the same list.
void TM61SPELCF::AfegeixParaula(const tLlistaParaules& parLlista)
{
    tM72DiccionariUsuari* diccionari = DonaDiccionariUsuari();
    const QString text = parLlista.Edit->text();
    if (!diccionari || text.isEmpty())
        return;
    const bool afegida = parLlista.Excloses ? diccionari->AfegeixExclosa(text) : diccionari->AfegeixParaula(text);
    if (!afegida)
        return;
    // Appended at the end and then sorted into place; the sort also removes the blank row of a
    // formerly empty list.
    const int fila = parLlista.Graella->rowCount();
    parLlista.Graella->setRowCount(fila + 1);
    PosaCellaSpelc(parLlista.Graella, fila, 0, text);
    OrdenaGraella(parLlista.Graella, false);
    ActualitzaLlista(parLlista);
}

// Deletes the word in the edit, then shows the word that has moved into the current row, so
// repeated deletions work down the list.
void TM61SPELCF::EsborraParaula(const tLlistaParaules& parLlista)
{
    const QString text = parLlista.Edit->text().trimmed();
    tM72DiccionariUsuari* diccionari = DonaDiccionariUsuari();
    if (text.isEmpty() || !diccionari)
        return;
    const bool treta = parLlista.Excloses ? diccionari->TreuExclosa(text) : diccionari->TreuParaula(text);
    if (treta) {
        // Goes from the last row up, because removing a row shifts the ones below it and a forward
        // loop would skip one.
        for (int fila = parLlista.Graella->rowCount() - 1; fila >= 0; --fila)
            if (CellaSpelc(parLlista.Graella, fila) == text)
                parLlista.Graella->removeRow(fila);
        if (parLlista.Graella->rowCount() == 0)
            parLlista.Graella->setRowCount(1);
    }
    // With no current row, currentRow is -1 and the first row is used instead.
    const int actual = std::max(0, parLlista.Graella->currentRow());
    parLlista.Edit->setText(CellaSpelc(parLlista.Graella, actual));
    // Nothing left to show means the list has run out or the row is blank, so the user goes back
    // to typing.
    if (parLlista.Edit->text().isEmpty())
        parLlista.Edit->setFocus();
    ActualitzaLlista(parLlista);
}

// Adds a pair; the dictionary has the last word, and on its refusal the grid and edits stay as
// they were.
void TM61SPELCF::AfegeixAutoCorreccio()
{
    tM72DiccionariUsuari* diccionari = DonaDiccionariUsuari();
    const QString paraula = EditAutoCorreccionReemplazar->text();
    const QString substitut = EditAutoCorreccionCon->text();
    if (!diccionari || !diccionari->AfegeixAutoCorreccio(paraula, substitut))
        return;
    // Takes the focus off the grid before its rows change, so that its handler does not refill the
    // edits, and so that the update at the end selects the new pair's row.
    if (LVAutoCorreccion->hasFocus())
        EditAutoCorreccionReemplazar->setFocus();
    const int fila = LVAutoCorreccion->rowCount();
    LVAutoCorreccion->setRowCount(fila + 1);
    PosaCellaSpelc(LVAutoCorreccion, fila, 0, paraula);
    PosaCellaSpelc(LVAutoCorreccion, fila, 1, substitut);
    OrdenaGraella(LVAutoCorreccion, true);
    ActualitzaAutoCorreccio();
}

// Both edits must hold more than blanks, though only the word is used to find the pair in the
// dictionary and the grid.
void TM61SPELCF::EsborraAutoCorreccio()
{
    const QString paraula = EditAutoCorreccionReemplazar->text().trimmed();
    tM72DiccionariUsuari* diccionari = DonaDiccionariUsuari();
    if (paraula.isEmpty() || EditAutoCorreccionCon->text().trimmed().isEmpty() || !diccionari)
        return;
    if (diccionari->TreuAutoCorreccio(paraula)) {
        for (int fila = LVAutoCorreccion->rowCount() - 1; fila >= 0; --fila)
            if (CellaSpelc(LVAutoCorreccion, fila) == paraula)
                LVAutoCorreccion->removeRow(fila);
        if (LVAutoCorreccion->rowCount() == 0)
            LVAutoCorreccion->setRowCount(1);
    }
    // Loads both edits from the row now current, or from the first when there is none.
    const int actual = std::max(0, LVAutoCorreccion->currentRow());
    EditAutoCorreccionReemplazar->setText(CellaSpelc(LVAutoCorreccion, actual));
    EditAutoCorreccionCon->setText(CellaSpelc(LVAutoCorreccion, actual, 1));
    if (EditAutoCorreccionReemplazar->text().isEmpty())
        EditAutoCorreccionReemplazar->setFocus();
    ActualitzaAutoCorreccio();
}

// Each language has its own dictionary, so all three sheets are reloaded. The former language's
// dictionary stays open with its changes.
void TM61SPELCF::ComboIdiomasChange()
{
    CarregaParaulesAfegides();
    CarregaAutoCorreccio();
    CarregaParaulesExcloses();
}

// Puts the choices into the service's configuration and closes the window as accepted;
// MostraConfiguracio then saves and applies them. Nothing is written to Configuracio when the
// window is left by Exit.
void TM61SPELCF::BotoAceptarClick()
{
    tM61ConfiguracioSpel& configuracio = fServei->Configuracio;
    quint32 mostrades = 0;
    for (const tOpcioSpelc& opcio : kOpcionsSpelc)
        if ((this->*opcio.Casella)->Checked())
            mostrades |= 1u << opcio.Bit;
    // The mask covers just the options shown, so it is combined with the former value and does not
    // simply replace it. Example: boxes with bit numbers 1 and 3 checked give 2 + 8 = 10.
    configuracio.Opcions = OpcionsSpelAcceptades(configuracio.Opcions, mostrades);
    configuracio.CaractersCita = EditIgnoraLineasCaracteres->text().trimmed();
    const int escollit = ComboIdiomas->currentIndex();
    // With no language chosen, the main and user dictionaries stay as configured.
    if (escollit >= 0 && escollit < fDisponibles.size()) {
        const QString fitxer = fDisponibles[escollit].Fitxer;
        const int idioma = IdiomaDiccionariPrincipalSpel(fitxer);
        // Only the file name is kept; the service joins it to the root folder when the engine asks
        // for the dictionary.
        const QString usuari = QFileInfo(fServei->DonaNomDiccionariUsuari(idioma)).fileName();
        configuracio.Principals = {fitxer};
        configuracio.Personals = {usuari};
        configuracio.PersonalActiu = usuari;
    }
    accept();
}

// Returns true at the first and last sheets too, so the key is used up and does not reach the
// control. Example: from sheet 0 a step of -1 gives -1 and nothing moves.
bool TM61SPELCF::PassaPagina(int parPas)
{
    const int pagina = Pagecontrol->currentIndex() + parPas;
    if (pagina < 0 || pagina >= Pagecontrol->count())
        return true;
    // Moves the focus off the sheet before it is hidden, as a click on a tab does.
    BotoAceptar->setFocus();
    Pagecontrol->setCurrentIndex(pagina);
    return true;
}

// Decides what a key does in the focused control. True means it has been used up here; false lets
// the control handle it as usual.
bool TM61SPELCF::TeclaPremuda(QWidget* parControl, QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    QWidget* pagina = Pagecontrol->currentWidget();
    const bool esGraella = qobject_cast<TM61SGrid*>(parControl) != nullptr;
    if (tecla == Qt::Key_Backspace) {
        // Going back from the bottom buttons lands on the sheet's last control: the characters
        // edit if its option is checked, otherwise the check box itself, and the grid on the word
        // sheets.
        if (parControl == BotoAceptar || parControl == BotoSalir) {
            if (pagina == TabSheetOpciones)
                (CheckIgnoraLineasEmpieza->Checked() ? static_cast<QWidget*>(EditIgnoraLineasCaracteres) : CheckIgnoraLineasEmpieza)->setFocus();
            else
                (pagina == TabSheetPalAnadidas ? LVPalAnadidas : pagina == TabSheetPalExcluidas ? LVPalExcluidas : LVAutoCorreccion)->setFocus();
            return true;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(parControl)) {
            // Backspace leaves an edit only from the start of the text or with all of it selected.
            // In "casa" with the cursor after "ca" it deletes a letter; with "casa" fully selected
            // it moves to the previous control and the text stays.
            const bool alPrincipi = edit->hasSelectedText() ? edit->selectedText() == edit->text() : edit->cursorPosition() == 0;
            if (!alPrincipi)
                return false;
            RetrocesConsumit = true;
        }
        // The key is used up even when there is no other control to go to.
        if (QWidget* anterior = DonaControlSeguent(this, parControl, false); anterior && anterior != parControl)
            anterior->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    if (tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown) {
        // A focused grid keeps plain Page Up and Page Down for its own scrolling; there, Ctrl is
        // needed to change sheets.
        if ((parTecla->modifiers() & Qt::ControlModifier) || !esGraella)
            return PassaPagina(tecla == Qt::Key_PageUp ? -1 : 1);
        return false;
    }
    if (tecla == Qt::Key_Delete) {
        // Delete acts on the whole word when the sheet's delete button is enabled, even with the
        // cursor in an edit. Otherwise, and on the options sheet, the key does its ordinary work.
        QPushButton* esborra = pagina == TabSheetPalAnadidas ? BotoPalAnadidasBorrar
                               : pagina == TabSheetPalExcluidas ? BotoPalExcluidasBorrar
                               : pagina == TabSheetAutoCorreccion ? BotoAutoCorreccionBorrar
                                                                  : nullptr;
        if (esborra && esborra->isEnabled()) {
            esborra->click();
            return true;
        }
        return false;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // A check box is also a QAbstractButton; it is left out so that Enter moves on from it and
        // does not toggle it.
        if (auto* boto = qobject_cast<QAbstractButton*>(parControl); boto && !qobject_cast<QCheckBox*>(boto)) {
            boto->click();
            return true;
        }
        // From the last stop of a sheet Enter goes to OK. The check box counts as last only while
        // unchecked; when checked, Enter continues to the edit beside it.
        if ((parControl == CheckIgnoraLineasEmpieza && !CheckIgnoraLineasEmpieza->Checked()) || parControl == EditIgnoraLineasCaracteres
            || esGraella) {
            BotoAceptar->setFocus();
            return true;
        }
        // In a word edit Enter first adds the word, if that is allowed, and then moves on in any
        // case.
        if (parControl == EditPalAnadidas && BotoPalAnadidasAnadir->isEnabled())
            BotoPalAnadidasAnadir->click();
        else if (parControl == EditAutoCorreccionCon && BotoAutoCorreccionAnadir->isEnabled())
            BotoAutoCorreccionAnadir->click();
        else if (parControl == EditPalExcluidas && BotoPalExcluidasAnadir->isEnabled())
            BotoPalExcluidasAnadir->click();
        // Starts from the control focused now and not from parControl, since the click above has
        // already run its handler.
        if (QWidget* seguent = DonaControlSeguent(this, QApplication::focusWidget(), true))
            seguent->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

// Sees the events of the whole application, so it picks out the sheets' resizes and this window's
// keys and passes the rest to the base class.
bool TM61SPELCF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // A sheet gets its size from the tab control, possibly after the window's own resize, so the
    // grids are laid out again. The event itself goes on to the sheet.
    if (parEvent->type() == QEvent::Resize
        && (parObjecte == TabSheetPalAnadidas || parObjecte == TabSheetAutoCorreccion || parObjecte == TabSheetPalExcluidas)) {
        FormResize();
        return false;
    }
    if (parEvent->type() == QEvent::KeyPress && parObjecte->isWidgetType()) {
        auto* control = static_cast<QWidget*>(parObjecte);
        // A key that a control ignores is offered to its parents, and each offer passes through
        // here; the focus test makes it count once. The window test leaves other windows alone.
        if (control->window() == this && control == QApplication::focusWidget()) {
            auto* tecla = static_cast<QKeyEvent*>(parEvent);
            if (tecla->key() != Qt::Key_Backspace)
                RetrocesConsumit = false;
            if (TeclaPremuda(control, tecla))
                return true;
        }
    }
    return TM61MantGF::eventFilter(parObjecte, parEvent);
}

void TM61SPELCF::resizeEvent(QResizeEvent* parEvent)
{
    TM61MantGF::resizeEvent(parEvent);
    FormResize();
}

// Lays out the tab control, the grids and the two buttons. Resizing the sheets brings eventFilter
// back here, but setting an unchanged size sends no further resize, so this ends by itself.
void TM61SPELCF::FormResize()
{
    // Example with a height of 488 and buttons 25 high: alcada is 457, the tab control covers 3 to
    // 457, the buttons start at 460 and end at 485, 3 above the border.
    const int alcada = height() - BotoSalir->height() - 6;
    Pagecontrol->setGeometry(4, 3, width() - 8, alcada - 3);
    for (TM61SGrid* graella : {LVPalAnadidas, LVPalExcluidas, LVAutoCorreccion}) {
        QWidget* pagina = graella->parentWidget();
        // Each grid reaches 15 pixels above its sheet's bottom.
        graella->resize(pagina->width() - 2 * graella->x(), std::max(60, pagina->height() - 15 - graella->y()));
        // Room for the vertical scroll bar is kept even when it is hidden, so the columns do not
        // need a horizontal one when it appears.
        const int barra = graella->verticalScrollBar()->sizeHint().width();
        if (graella->columnCount() == 1) {
            graella->setColumnWidth(0, graella->width() - barra - 1);
        } else {
            // Example: a grid 540 wide with a bar of 16 gives columns of 262 and 260, leaving 2
            // for the frame.
            graella->setColumnWidth(0, (graella->width() - barra) / 2);
            graella->setColumnWidth(1, (graella->width() - barra) / 2 - 2);
        }
    }
    const int y = Pagecontrol->y() + Pagecontrol->height() + 3;
    BotoSalir->move(BotoSalir->x(), y);
    BotoAceptar->move(BotoAceptar->x(), y);
    ColocaBotons({BotoSalir, BotoAceptar});
    // Only the horizontal places set by ColocaBotons are kept; the height is set again in case it
    // moved the buttons vertically.
    BotoSalir->move(BotoSalir->x(), y);
    BotoAceptar->move(BotoAceptar->x(), y);
}
