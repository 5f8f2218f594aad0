/*
 * Shows the checker's options and the word lists of its user dictionaries in a modal dialog and
 * writes the changes back. The two kinds of change take different ways: options and language stay
 * in the controls until Accepta copies them to the checker, while Add and Delete change the
 * selected dictionary at once and the destructor saves it. FCustomDictionary has one slot per
 * language number, filled on first use with the checker's own active dictionary or with one the
 * dialog owns in fPropis. ObreConfiguracioCorrector supplies the checker and the service, and
 * stores the configuration after OK.
 */
#include "M72.Finestres.CorrectorOrtografic.Configuracio.h"

#include "M72.Defs.CorrectorOrtografic.h"
#include "CorrectorTexts.h"
#include "M72.GLOB.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

constexpr int cHelpDialegConfig = 27020, cHelpIdioma = 27030, cHelpGenerals = 27031, cHelpIgnorar = 27032;
const QColor cColorMarc(0x00, 0x75, 0xEA);  // the tool windows' blue
// The values are the tab indexes, so they must follow the order of the addTab calls in the
// constructor. Afegeix and Esborra take them to know which list they work on.
enum { cPaginaOpcions, cPaginaAfegides, cPaginaAuto, cPaginaExcloses };

// Set only while ObreConfiguracioCorrector has the dialog open. DiccionariSeleccionat needs it to
// create the dictionary of a language that is not the active one.
TM72CorrectorOrtografic* serveiConfiguracio = nullptr;

QTableWidget* nouGraella(QWidget* parPare, const char* parNom, int parColumnes)
{
    auto* g = new QTableWidget(1, parColumnes, parPare);
    g->setObjectName(QString::fromLatin1(parNom));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(21);
    g->horizontalHeader()->setStretchLastSection(true);
    // Two columns share the width equally; a single one already fills it as the stretched last
    // section.
    if (parColumnes == 2)
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    g->setStyleSheet(QStringLiteral("QTableWidget { border: 1px solid #0075EA; gridline-color: #0075EA; }"));
    return g;
}

// A cell that was never given an item reads as an empty text, the same as a blank one.
QString cella(QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* item = g->item(r, c);
    return item ? item->text().trimmed() : QString();
}

}  // namespace

TM72FinestraCorrectorOrtograficConfiguracio::TM72FinestraCorrectorOrtograficConfiguracio(QWidget* aOwner, int parNumFinestra,
                                                                                         const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraCorrectorOrtograficConfiguracio"));
    // The checker arrives as a number in the window's options. Zero, or a value that does not
    // convert, gives a null pointer, which the methods using it test for. The dialog does not own
    // it.
    fMotor = reinterpret_cast<tM72MotorOrtografic*>(Opcions.fBuscaValorOpcio(QStringLiteral("AddictSpell")).toULongLong());
    resize(520, 420);
    Pagecontrol = new QTabWidget(this);
    Pagecontrol->setObjectName(QStringLiteral("Pagecontrol"));
    Pagecontrol->setGeometry(8, 8, 504, 340);
    // The pages are created without a parent, and addTab then gives them to the tab widget.
    auto pagina = [](const char* parNom) {
        auto* p = new QWidget;
        p->setObjectName(QString::fromLatin1(parNom));
        return p;
    };
    TabSheetOpciones = pagina("TabSheetOpciones");
    TabSheetPalAnadidas = pagina("TabSheetPalAnadidas");
    TabSheetAutoCorreccion = pagina("TabSheetAutoCorreccion");
    TabSheetPalExcluidas = pagina("TabSheetPalExcluidas");
    Pagecontrol->addTab(TabSheetOpciones, TextCorrector(3537, QStringLiteral("Opciones")));
    Pagecontrol->addTab(TabSheetPalAnadidas, TextCorrector(3538, QStringLiteral("Palabras Añadidas")));
    Pagecontrol->addTab(TabSheetAutoCorreccion, TextCorrector(3539, QStringLiteral("AutoCorrección")));
    Pagecontrol->addTab(TabSheetPalExcluidas, TextCorrector(3540, QStringLiteral("Palabras Excluidas")));
    // The pages get the contexts 27021 to 27024 in tab order.
    for (int i = 0; i < 4; ++i)
        Pagecontrol->widget(i)->setProperty("HelpContext", 27021 + i);

    auto etiqueta = [](QWidget* parPare, int parNum, const QString& parDefecte, QRect parLloc) {
        auto* l = new QLabel(TextCorrector(parNum, parDefecte), parPare);
        l->setGeometry(parLloc);
        l->setWordWrap(true);
        return l;
    };
    auto marca = [](QWidget* parPare, const char* parNom, int parNum, const QString& parDefecte, int parY) {
        auto* c = new QCheckBox(TextCorrector(parNum, parDefecte), parPare);
        c->setObjectName(QString::fromLatin1(parNom));
        c->setGeometry(12, parY, 460, 20);
        return c;
    };
    // Options page
    etiqueta(TabSheetOpciones, 3541, QStringLiteral("Idioma"), QRect(12, 12, 80, 20));
    ComboIdiomas = new QComboBox(TabSheetOpciones);
    ComboIdiomas->setObjectName(QStringLiteral("ComboIdiomas"));
    ComboIdiomas->setGeometry(100, 10, 220, 24);
    ComboIdiomas->setProperty("HelpContext", cHelpIdioma);
    MarcOpcGen = new QGroupBox(TextCorrector(3542, QStringLiteral("Opciones Generales")), TabSheetOpciones);
    MarcOpcGen->setObjectName(QStringLiteral("MarcOpcGen"));
    MarcOpcGen->setGeometry(6, 42, 486, 92);
    MarcOpcGen->setProperty("HelpContext", cHelpGenerals);
    CheckEscribe = marca(MarcOpcGen, "CheckEscribe", 3543, QStringLiteral("Corregir errores ortográficos mientras se escribe"), 20);
    CheckMayDoble = marca(MarcOpcGen, "CheckMayDoble", 3544, QStringLiteral("Corregir automáticamente mayúsculas Dobles"), 42);
    CheckPalRepe = marca(MarcOpcGen, "CheckPalRepe", 3545, QStringLiteral("Detenerse en palabras repetidas"), 64);
    MarcIgnorar = new QGroupBox(TextCorrector(3546, QStringLiteral("Durante la revisión ortográfica ignorar:")), TabSheetOpciones);
    MarcIgnorar->setObjectName(QStringLiteral("MarcIgnorar"));
    MarcIgnorar->setGeometry(6, 140, 486, 164);
    MarcIgnorar->setProperty("HelpContext", cHelpIgnorar);
    CheckIgnoraMaius = marca(MarcIgnorar, "CheckIgnoraMaius", 3547, QStringLiteral("Palabras en MAYÚSCULAS"), 20);
    CheckIgnoraPalNumeros = marca(MarcIgnorar, "CheckIgnoraPalNumeros", 3548, QStringLiteral("Palabras que contienen números"), 42);
    CheckIgnoraHTML = marca(MarcIgnorar, "CheckIgnoraHTML", 3549, QStringLiteral("Lenguajes de etiquetas (HTML, XML, etc.)"), 64);
    CheckIgnoraDirInternet = marca(MarcIgnorar, "CheckIgnoraDirInternet", 3550, QStringLiteral("Direcciones de Internet"), 86);
    CheckIgnoraAbrevia = marca(MarcIgnorar, "CheckIgnoraAbrevia", 3551, QStringLiteral("Abreviaturas"), 108);
    CheckIgnoraLineasEmpieza = marca(MarcIgnorar, "CheckIgnoraLineasEmpieza", 3552,
                                     QStringLiteral("Líneas que empiezan por los caracteres:"), 130);
    // The 460 pixels given by the helper would reach x = 472 and cover the edit that starts at
    // 316; with 300 the box ends at 312.
    CheckIgnoraLineasEmpieza->setGeometry(12, 130, 300, 20);
    EditIgnoraLineasCaracteres = new QLineEdit(MarcIgnorar);
    EditIgnoraLineasCaracteres->setObjectName(QStringLiteral("EditIgnoraLineasCaracteres"));
    EditIgnoraLineasCaracteres->setMaxLength(10);
    EditIgnoraLineasCaracteres->setGeometry(316, 128, 100, 22);
    EditIgnoraLineasCaracteres->setProperty("HelpContext", cHelpIgnorar);
    for (QGroupBox* g : {MarcOpcGen, MarcIgnorar})
        g->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid #0075EA; margin-top: 8px; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 8px; color: #0075EA; }"));

    // The three word pages alike: explanation, label, edit(s), Add and Delete, grid.
    auto paginaParaules = [&](QWidget* parPagina, int parExplicacio, const QString& parDefExpl, int parEtiqueta,
                              const QString& parDefEtiq, QLineEdit*& parEdit, const char* parNomEdit, int parMax) {
        etiqueta(parPagina, parExplicacio, parDefExpl, QRect(12, 8, 470, 36));
        etiqueta(parPagina, parEtiqueta, parDefEtiq, QRect(12, 50, 200, 20));
        // The edit comes in as a reference to the member pointer, so this assignment fills the
        // class's own field; the button helper below works the same way.
        parEdit = new QLineEdit(parPagina);
        parEdit->setObjectName(QString::fromLatin1(parNomEdit));
        parEdit->setMaxLength(parMax);
        parEdit->setGeometry(12, 72, 300, 22);
    };
    auto botons = [&](QWidget* parPagina, QPushButton*& parAfegir, const char* parNomA, int parNumA, QPushButton*& parBorrar,
                      const char* parNomB, int parNumB) {
        parAfegir = new QPushButton(TextCorrector(parNumA, QStringLiteral("Añadir")), parPagina);
        parAfegir->setObjectName(QString::fromLatin1(parNomA));
        parAfegir->setGeometry(390, 70, 90, 26);
        parBorrar = new QPushButton(TextCorrector(parNumB, QStringLiteral("Borrar")), parPagina);
        parBorrar->setObjectName(QString::fromLatin1(parNomB));
        parBorrar->setGeometry(390, 102, 90, 26);
    };
    paginaParaules(TabSheetPalAnadidas, 3553, QString(), 3554, QStringLiteral("Añadir esta palabra:"), EditPalAnadidas,
                   "EditPalAnadidas", 48);
    botons(TabSheetPalAnadidas, BotoPalAnadidasAnadir, "BotoPalAnadidasAnadir", 3555, BotoPalAnadidasBorrar,
           "BotoPalAnadidasBorrar", 3556);
    LVPalAnadidas = nouGraella(TabSheetPalAnadidas, "LVPalAnadidas", 1);
    LVPalAnadidas->setGeometry(12, 102, 370, 200);

    etiqueta(TabSheetAutoCorreccion, 3557, QString(), QRect(12, 8, 470, 36));
    etiqueta(TabSheetAutoCorreccion, 3558, QStringLiteral("Reemplazar:"), QRect(12, 50, 180, 20));
    etiqueta(TabSheetAutoCorreccion, 3559, QStringLiteral("Con:"), QRect(200, 50, 180, 20));
    EditAutoCorreccionReemplazar = new QLineEdit(TabSheetAutoCorreccion);
    EditAutoCorreccionReemplazar->setObjectName(QStringLiteral("EditAutoCorreccionReemplazar"));
    EditAutoCorreccionReemplazar->setMaxLength(22);
    EditAutoCorreccionReemplazar->setGeometry(12, 72, 180, 22);
    EditAutoCorreccionCon = new QLineEdit(TabSheetAutoCorreccion);
    EditAutoCorreccionCon->setObjectName(QStringLiteral("EditAutoCorreccionCon"));
    EditAutoCorreccionCon->setMaxLength(22);
    EditAutoCorreccionCon->setGeometry(200, 72, 182, 22);
    botons(TabSheetAutoCorreccion, BotoAutoCorreccionAnadir, "BotoAutoCorreccionAnadir", 3560, BotoAutoCorreccionBorrar,
           "BotoAutoCorreccionBorrar", 3561);
    LVAutoCorreccion = nouGraella(TabSheetAutoCorreccion, "LVAutoCorreccion", 2);
    LVAutoCorreccion->setGeometry(12, 102, 370, 200);

    paginaParaules(TabSheetPalExcluidas, 3562, QString(), 3563, QStringLiteral("Excluir esta palabra:"), EditPalExcluidas,
                   "EditPalExcluidas", 48);
    botons(TabSheetPalExcluidas, BotoPalExcluidasAnadir, "BotoPalExcluidasAnadir", 3564, BotoPalExcluidasBorrar,
           "BotoPalExcluidasBorrar", 3565);
    LVPalExcluidas = nouGraella(TabSheetPalExcluidas, "LVPalExcluidas", 1);
    LVPalExcluidas->setGeometry(12, 102, 370, 200);

    connect(BotoPalAnadidasAnadir, &QPushButton::clicked, this, [this] { Afegeix(cPaginaAfegides); });
    connect(BotoAutoCorreccionAnadir, &QPushButton::clicked, this, [this] { Afegeix(cPaginaAuto); });
    connect(BotoPalExcluidasAnadir, &QPushButton::clicked, this, [this] { Afegeix(cPaginaExcloses); });
    connect(BotoPalAnadidasBorrar, &QPushButton::clicked, this, [this] { Esborra(cPaginaAfegides); });
    connect(BotoAutoCorreccionBorrar, &QPushButton::clicked, this, [this] { Esborra(cPaginaAuto); });
    connect(BotoPalExcluidasBorrar, &QPushButton::clicked, this, [this] { Esborra(cPaginaExcloses); });
    for (QLineEdit* e : {EditPalAnadidas, EditAutoCorreccionReemplazar, EditAutoCorreccionCon, EditPalExcluidas}) {
        connect(e, &QLineEdit::textChanged, this, &TM72FinestraCorrectorOrtograficConfiguracio::RefrescaBotons);
        e->installEventFilter(this);
    }
    for (QTableWidget* g : {LVPalAnadidas, LVAutoCorreccion, LVPalExcluidas}) {
        connect(g, &QTableWidget::currentCellChanged, this, &TM72FinestraCorrectorOrtograficConfiguracio::RefrescaBotons);
        g->installEventFilter(this);
    }
    // The buttons depend on which widget has the focus, so each focus change in the application
    // evaluates them again. The destructor cuts this connection.
    connect(qApp, &QApplication::focusChanged, this, [this] { RefrescaBotons(); });
    // Another language shows another dictionary, so all three lists are filled again. FormCreate
    // blocks this signal while it fills the combo.
    connect(ComboIdiomas, &QComboBox::currentIndexChanged, this, [this] { CarregaLlistes(); });
    // Connections from this button to the window are cut first, so that a click reaches this class
    // only through Accepta. The order matters, as the disconnect would also remove the new
    // connection; the same goes for BotoESC.
    disconnect(BotoINT, &QAbstractButton::clicked, this, nullptr);
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72FinestraCorrectorOrtograficConfiguracio::Accepta);
    disconnect(BotoESC, &QAbstractButton::clicked, this, nullptr);
    connect(BotoESC, &QAbstractButton::clicked, this, &TM72FinestraCorrectorOrtograficConfiguracio::Cancela);
    // BotoFIN jumps to OK and BotoINI back to the first field of the page on view. RefrescaBotons
    // enables just one of them at a time.
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoINT->setFocus(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] {
        switch (Pagecontrol->currentIndex()) {
        case cPaginaExcloses: EditPalExcluidas->setFocus(); break;
        case cPaginaAuto: EditAutoCorreccionReemplazar->setFocus(); break;
        case cPaginaAfegides: EditPalAnadidas->setFocus(); break;
        default: ComboIdiomas->setFocus(); break;
        }
    });
}

// The slots may hold the checker's active dictionary as well as the dialog's own ones. The own
// ones are still alive here, because members are destroyed after this body. Accepta empties the
// slot of a dictionary that it makes the checker drop, so none is used here after its end.
TM72FinestraCorrectorOrtograficConfiguracio::~TM72FinestraCorrectorOrtograficConfiguracio()
{
    // Focus can still move while the child widgets are being destroyed, and RefrescaBotons must
    // not run on a half-destroyed dialog.
    disconnect(qApp, nullptr, this, nullptr);
    // Only the modified dictionaries are written.
    for (tM72DiccionariUsuari* d : FCustomDictionary)
        if (d)
            d->Save();
}

void TM72FinestraCorrectorOrtograficConfiguracio::FormCreate()
{
    // The base goes first, so that the size, title and hidden parts set below are the ones that
    // remain.
    TM72TRAREspecialF::FormCreate();
    resize(520, 420);
    setProperty("HelpContext", cHelpDialegConfig);
    Requadre->hide();
    Titol->hide();
    setWindowTitle(TextCorrector(3536, QStringLiteral("Configuración Corrector Ortográfico")));
    Pagecontrol->setCurrentIndex(0);
    // Without a checker the dialog opens with an empty language combo and unfilled lists, and
    // Accepta then has nothing to write.
    if (!fMotor)
        return;
    fDisponibles = DiccionarisDisponibles(fMotor->CarpetaDiccionaris);
    {
        // The first addItem moves the current index from -1 to 0 and setCurrentIndex may move it
        // again. Unblocked, each move would run CarregaLlistes and could load the dictionary of a
        // language nobody chose; the lists are filled once, further down.
        const QSignalBlocker bloqueig(ComboIdiomas);
        for (const tM72DiccionariPrincipal& d : fDisponibles)
            ComboIdiomas->addItem(d.Titol, d.Fitxer);
        // Only the first main dictionary is shown. If it is not among those found in the folder,
        // findData gives -1 and nothing is selected: there is then no dictionary to edit, and
        // Accepta keeps the language as it was.
        ComboIdiomas->setCurrentIndex(ComboIdiomas->findData(fMotor->DiccionarisPrincipals.value(0)));
    }
    const tM72OpcionsOrtografiques& o = fMotor->Opcions;
    CheckEscribe->setChecked(o.test(soLiveCorrect));
    CheckMayDoble->setChecked(o.test(soDualCaps));
    CheckPalRepe->setChecked(o.test(soRepeated));
    CheckIgnoraMaius->setChecked(o.test(soUpcase));
    CheckIgnoraPalNumeros->setChecked(o.test(soNumbers));
    CheckIgnoraHTML->setChecked(o.test(soHTML));
    CheckIgnoraDirInternet->setChecked(o.test(soInternet));
    CheckIgnoraAbrevia->setChecked(o.test(soAbbreviations));
    CheckIgnoraLineasEmpieza->setChecked(o.test(soQuoted));
    EditIgnoraLineasCaracteres->setText(fMotor->QuoteChars);
    CarregaLlistes();
    // The dialog opens on the language, not on OK.
    ComboIdiomas->setFocus();
}

// Returns the user dictionary of the language in the combo, creating and loading it on first use.
// It is null without a checker, without a selection, or when a new one is needed and no service is
// set, so callers have to test it.
tM72DiccionariUsuari* TM72FinestraCorrectorOrtograficConfiguracio::DiccionariSeleccionat()
{
    if (!fMotor || ComboIdiomas->currentIndex() < 0)
        return nullptr;
    // The language number taken from the file name is the slot index, so two main dictionaries
    // with the same number share one user dictionary.
    const int n = NumeroIdiomaPosicio8(ComboIdiomas->currentData().toString());
    if (!FCustomDictionary[n]) {
        tM72DiccionariUsuari* actiu = fMotor->DiccionariUsuariActiu();
        // For the active language the checker's own object is edited. A second object for the same
        // stored row would not show its words to the checker, and the later save of the two would
        // overwrite the other.
        if (actiu && actiu->NumIdioma == n) {
            FCustomDictionary[n] = actiu;
        } else if (serveiConfiguracio) {
            // fPropis owns the new dictionary and the slot only points to it. It is loaded right
            // away, so the lists show the stored words.
            fPropis[n] = serveiConfiguracio->NouDiccionari(n);
            fPropis[n]->Carrega();
            FCustomDictionary[n] = fPropis[n].get();
        }
    }
    return FCustomDictionary[n];
}

// Fills the three grids from the selected dictionary. With no dictionary the lists stay empty and
// each grid ends with the single blank row that Reordena leaves.
void TM72FinestraCorrectorOrtograficConfiguracio::CarregaLlistes()
{
    // The first visit to a language loads its dictionary, which may take a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tM72DiccionariUsuari* d = DiccionariSeleccionat();
    auto omple = [](QTableWidget* g, const QList<QStringList>& parFiles) {
        g->setRowCount(0);
        for (const QStringList& fila : parFiles) {
            const int r = g->rowCount();
            g->insertRow(r);
            for (int c = 0; c < fila.size(); ++c)
                g->setItem(r, c, new QTableWidgetItem(fila.at(c).trimmed()));
        }
    };
    QList<QStringList> afegides, autos, excloses;
    if (d) {
        for (const QString& p : d->Afegides)
            afegides << QStringList{p};
        for (const auto& parella : d->AutoCorreccions)
            autos << QStringList{parella.first, parella.second};
        for (const QString& p : d->Excloses)
            excloses << QStringList{p};
    }
    omple(LVPalAnadidas, afegides);
    omple(LVAutoCorreccion, autos);
    omple(LVPalExcluidas, excloses);
    for (QLineEdit* e : {EditPalAnadidas, EditAutoCorreccionReemplazar, EditAutoCorreccionCon, EditPalExcluidas})
        e->clear();
    // The rows were inserted in the dictionary's own order; this sorts them and gives an empty
    // grid its blank row.
    for (QTableWidget* g : {LVPalAnadidas, LVAutoCorreccion, LVPalExcluidas})
        Reordena(g);
    QApplication::restoreOverrideCursor();
    RefrescaBotons();
}

// Rebuilds a grid from its own cells: blank rows are dropped, the rest sorted without regard to
// case, and at least one row is kept. Rows "zorro", blank and "Abeja" become "Abeja" and "zorro";
// a grid with only blank rows ends with one.
void TM72FinestraCorrectorOrtograficConfiguracio::Reordena(QTableWidget* g)
{
    QList<QStringList> files;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList fila;
        for (int c = 0; c < g->columnCount(); ++c)
            fila << cella(g, r, c);
        if (!fila.join(QString()).isEmpty())
            files << fila;
    }
    // The columns are joined with a character lower than any letter, so the first column decides
    // before the second. The pair "a", "z" comes before "ab", "c"; joined directly they would
    // compare as "az" and "abc" and change places.
    std::sort(files.begin(), files.end(), [](const QStringList& a, const QStringList& b) {
        return a.join(QChar(2)).compare(b.join(QChar(2)), Qt::CaseInsensitive) < 0;
    });
    // The minimum of one row means that the row count can exceed the list only when the list is
    // empty, which is the case tested before files.at(r) is reached.
    g->setRowCount(qMax<int>(1, int(files.size())));
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            g->setItem(r, c, new QTableWidgetItem(files.isEmpty() ? QString() : files.at(r).value(c)));
}

// Looks in all three lists, because a word may be in only one of them: an excluded word cannot be
// added or used as an autocorrection until it is deleted from the excluded list. Without a
// dictionary the answer is false, so callers test for that themselves.
bool TM72FinestraCorrectorOrtograficConfiguracio::JaHiEs(const QString& p)
{
    tM72DiccionariUsuari* d = DiccionariSeleccionat();
    return d && (d->EsAfegida(p) || d->EsAutoCorreccio(p) || d->EsExclosa(p));
}

// Works out every button again from the focus, the edits and the current rows. It runs on each
// text, row and focus change, and after each Add or Delete.
void TM72FinestraCorrectorOrtograficConfiguracio::RefrescaBotons()
{
    QWidget* focus = QApplication::focusWidget();
    const bool okEnfocat = focus == BotoINT;
    // With the focus on OK no dictionary is looked up, and the null pointer switches off all the
    // Add and Delete buttons.
    tM72DiccionariUsuari* d = okEnfocat ? nullptr : DiccionariSeleccionat();
    // Add needs the focus in its own edit and a word that is neither blank nor in any list. Blanks
    // around the word are ignored, as they are when Afegeix stores it.
    auto potAfegir = [&](QLineEdit* e) { return d && focus == e && !e->text().trimmed().isEmpty() && !JaHiEs(e->text().trimmed()); };
    BotoPalAnadidasAnadir->setEnabled(potAfegir(EditPalAnadidas));
    BotoPalExcluidasAnadir->setEnabled(potAfegir(EditPalExcluidas));
    // Either of the two edits may have the focus, but both need a text. Only the word to be
    // replaced is looked up; the replacement may be in a list already.
    BotoAutoCorreccionAnadir->setEnabled(d && (focus == EditAutoCorreccionReemplazar || focus == EditAutoCorreccionCon)
                                         && !EditAutoCorreccionReemplazar->text().trimmed().isEmpty()
                                         && !EditAutoCorreccionCon->text().trimmed().isEmpty()
                                         && !JaHiEs(EditAutoCorreccionReemplazar->text().trimmed()));
    auto actual = [](QTableWidget* g) { return g->currentRow() >= 0 ? cella(g, g->currentRow(), 0) : QString(); };
    // Delete needs the focus in the grid and a current row whose word the dictionary really has in
    // that list.
    BotoPalAnadidasBorrar->setEnabled(d && focus == LVPalAnadidas && d->EsAfegida(actual(LVPalAnadidas)));
    BotoAutoCorreccionBorrar->setEnabled(d && focus == LVAutoCorreccion && d->EsAutoCorreccio(actual(LVAutoCorreccion)));
    BotoPalExcluidasBorrar->setEnabled(d && focus == LVPalExcluidas && d->EsExclosa(actual(LVPalExcluidas)));
    BotoINI->setEnabled(okEnfocat);
    BotoFIN->setEnabled(!okEnfocat);
}

// Adds the word of a page to the dictionary first and shows it in the grid only if the dictionary
// took it. A refused word stays in the edit.
void TM72FinestraCorrectorOrtograficConfiguracio::Afegeix(int parPagina)
{
    tM72DiccionariUsuari* d = DiccionariSeleccionat();
    if (!d)
        return;
    QTableWidget* g = parPagina == cPaginaAfegides ? LVPalAnadidas : parPagina == cPaginaAuto ? LVAutoCorreccion : LVPalExcluidas;
    QStringList fila;
    bool acceptat = false;
    if (parPagina == cPaginaAuto) {
        fila = {EditAutoCorreccionReemplazar->text().trimmed(), EditAutoCorreccionCon->text().trimmed()};
        // The lists are checked again here, so a word already in one of them never reaches the
        // dictionary call, whatever state the button was in.
        acceptat = !JaHiEs(fila[0]) && d->AfegeixAutoCorreccio(fila[0], fila[1]);
    } else {
        QLineEdit* e = parPagina == cPaginaAfegides ? EditPalAnadidas : EditPalExcluidas;
        fila = {e->text().trimmed()};
        acceptat = !JaHiEs(fila[0]) && (parPagina == cPaginaAfegides ? d->AfegeixParaula(fila[0]) : d->AfegeixExclosa(fila[0]));
    }
    if (!acceptat)
        return;
    // The new row goes at the end, and Reordena moves it to its place and removes the blank row.
    // In an empty list the blank is row 0 and the word row 1; afterwards the word alone is left in
    // row 0.
    const int r = g->rowCount();
    g->insertRow(r);
    for (int c = 0; c < fila.size(); ++c)
        g->setItem(r, c, new QTableWidgetItem(fila.at(c)));
    Reordena(g);
    // The edits are cleared and the first one takes the focus, ready for the next word.
    if (parPagina == cPaginaAuto) {
        EditAutoCorreccionReemplazar->clear();
        EditAutoCorreccionCon->clear();
        EditAutoCorreccionReemplazar->setFocus();
    } else {
        QLineEdit* e = parPagina == cPaginaAfegides ? EditPalAnadidas : EditPalExcluidas;
        e->clear();
        e->setFocus();
    }
    RefrescaBotons();
}

void TM72FinestraCorrectorOrtograficConfiguracio::Esborra(int parPagina)
{
    tM72DiccionariUsuari* d = DiccionariSeleccionat();
    QTableWidget* g = parPagina == cPaginaAfegides ? LVPalAnadidas : parPagina == cPaginaAuto ? LVAutoCorreccion : LVPalExcluidas;
    const int r = g->currentRow();
    // currentRow() is -1 when no row is current.
    if (!d || r < 0)
        return;
    const QString paraula = cella(g, r, 0);
    // The blank row of an empty list is not a word and cannot be deleted; an autocorrection needs
    // both of its parts.
    if (paraula.isEmpty() || (parPagina == cPaginaAuto && cella(g, r, 1).isEmpty()))
        return;
    const bool tret = parPagina == cPaginaAfegides ? d->TreuParaula(paraula)
                      : parPagina == cPaginaAuto   ? d->TreuAutoCorreccio(paraula)
                                                   : d->TreuExclosa(paraula);
    // The row goes only when the dictionary removed the word, so grid and dictionary stay alike.
    // The remaining rows are still in order, so Reordena is needed only to put the blank row back
    // after the last word.
    if (tret) {
        g->removeRow(r);
        if (g->rowCount() == 0)
            Reordena(g);
    }
    (parPagina == cPaginaAfegides ? EditPalAnadidas : parPagina == cPaginaAuto ? EditAutoCorreccionReemplazar : EditPalExcluidas)
        ->setFocus();
    RefrescaBotons();
}

// With the button bar at y = 400 the pages are 384 high and end at 392, 8 pixels above it. When
// the bar is higher than y = 356, the height stays at 340.
void TM72FinestraCorrectorOrtograficConfiguracio::resizeEvent(QResizeEvent* event)
{
    TM72TRAREspecialF::resizeEvent(event);
    // The pages reach down to the button bar.
    Pagecontrol->setGeometry(8, 8, width() - 16, qMax(340, BotoESC->y() - 16));
}

// The base fills in the button states first, so the changes made here win. F3 is only disabled,
// while the buttons in the list are hidden.
void TM72FinestraCorrectorOrtograficConfiguracio::fPreparaSetPosicio(tModificacionsAFerAControls& m)
{
    TM72TRAREspecialF::fPreparaSetPosicio(m);
    for (auto b : {tBotoConfig, tBoto2LinA, tBoto2LinB, tBoto2LinC, tBoto2LinD, tBotoF2, tBotoF4, tBotoANT,
                   tBotoSIG, tBotoINS, tBotoSUP})
        m[b].pVisible = false;
    m[tBotoF3].pEnabled = false;
}

// Makes Enter in a word edit press the Add button of its page. For autocorrections this holds in
// the second edit only; Enter in the first, and in the grids, goes on to the base class like any
// other key.
bool TM72FinestraCorrectorOrtograficConfiguracio::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            QPushButton* boto = parObjecte == EditPalAnadidas                  ? BotoPalAnadidasAnadir
                                : parObjecte == EditAutoCorreccionCon          ? BotoAutoCorreccionAnadir
                                : parObjecte == EditPalExcluidas               ? BotoPalExcluidasAnadir
                                                                               : nullptr;
            if (boto) {
                if (boto->isEnabled())
                    boto->click();
                // The key is consumed even when the button is disabled, so that Enter on a blank
                // or known word does not go on to the window's own handling.
                return true;
            }
        }
    }
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

// Copies the controls to the checker and closes with OK. The words need nothing here, since
// Afegeix and Esborra have already changed the dictionaries.
void TM72FinestraCorrectorOrtograficConfiguracio::Accepta()
{
    if (fMotor) {
        // The options are built from a new set: the six that have no check box keep their present
        // value, and the nine with one follow it.
        tM72OpcionsOrtografiques o;
        for (int keep : {soLiveSpelling, soPrimaryOnly, soUser1, soUser2, soUser3, soUser4})
            o.set(keep, fMotor->Opcions.test(keep));
        const QList<QPair<QCheckBox*, int>> marques{{CheckEscribe, soLiveCorrect},       {CheckMayDoble, soDualCaps},
                                                   {CheckPalRepe, soRepeated},          {CheckIgnoraMaius, soUpcase},
                                                   {CheckIgnoraPalNumeros, soNumbers},  {CheckIgnoraHTML, soHTML},
                                                   {CheckIgnoraDirInternet, soInternet}, {CheckIgnoraAbrevia, soAbbreviations},
                                                   {CheckIgnoraLineasEmpieza, soQuoted}};
        for (const auto& [marca, opcio] : marques)
            if (marca->isChecked())
                o.set(opcio);
        fMotor->Opcions = o;
        fMotor->QuoteChars = EditIgnoraLineasCaracteres->text().trimmed();
        const int i = ComboIdiomas->currentIndex();
        // The combo was filled in the order of fDisponibles, so its index serves for both. The
        // comparison is with the whole list: with "M72SPEL1.ADM" and "M72SPEL2.ADM" in use,
        // choosing the first one still counts as a change and leaves it alone in the list.
        if (i >= 0 && i < fDisponibles.size() && fMotor->DiccionarisPrincipals != QStringList{fDisponibles.at(i).Fitxer}) {
            // Another language: its own user dictionary becomes the active one; the words of the
            // one left are saved with the dialog's slots or here.
            tM72DiccionariUsuari* actiu = fMotor->DiccionariUsuariActiu();
            // BuidaDiccionarisUsuari drops this object, so its slot is emptied now; otherwise the
            // destructor would call Save on a dictionary that no longer exists.
            for (tM72DiccionariUsuari*& d : FCustomDictionary)
                if (d == actiu)
                    d = nullptr;
            if (actiu)
                actiu->Save();
            // It drops the dictionaries without saving, so it has to come after Save. The next
            // request for the active dictionary then creates the one of the new language.
            fMotor->BuidaDiccionarisUsuari();
            fMotor->DiccionarisPrincipals = {fDisponibles.at(i).Fitxer};
        }
    }
    done(mr::Ok);
}

// Clearing the mark keeps the destructor's Save from writing the selected dictionary. The options
// need no undoing, because only Accepta writes them to the checker.
void TM72FinestraCorrectorOrtograficConfiguracio::Cancela()
{
    if (tM72DiccionariUsuari* d = DiccionariSeleccionat())
        d->Modificat = false;
    done(mr::Cancel);
}

// Opens the dialog on a checker and returns its result.
int ObreConfiguracioCorrector(TM72CorrectorOrtografic& parServei, tM72MotorOrtografic* parMotor)
{
    tM72Opcions opcions;
    // The pointer travels as an integer among the window's options, and the constructor turns it
    // back.
    opcions.fPosaValorOpcio(QStringLiteral("AddictSpell"), qulonglong(reinterpret_cast<quintptr>(parMotor)));
    // Set before the window opens, because filling the lists can already ask the service for a
    // dictionary, and cleared after it closes so that no pointer to the service is left behind.
    serveiConfiguracio = &parServei;
    const int resultat = ObreFinestraModal<TM72FinestraCorrectorOrtograficConfiguracio>(0, opcions);
    serveiConfiguracio = nullptr;
    // The checker keeps running with what OK wrote into it (a check under way goes on with it).
    if (resultat == mr::Ok)
        parServei.GravaConfiguracio();
    return resultat;
}
