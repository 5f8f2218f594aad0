/*
 * Shows the added fields of one table as rows of a grid, lets the user edit them and passes the
 * resulting list on to be applied. ObreConfiguracioCampsExtra leaves the slot number in
 * FitxerObertMANTC, FormCreateMANTC picks it up and OmpleCamps turns the stored fields into rows.
 * Estat steers the rest: PosaEstatBotons derives the enabled buttons and the grid's Escritura flag
 * from it, so a change of state goes through that method. Cells, rows and finally the entire list
 * are checked by rule functions that answer 0 when they accept.
 */
#include "M61MANTC.h"

#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61LSCF.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TM61FDLG.Regles.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

namespace {

constexpr int kAmpladaMANTC = 546;
// One past the five columns laid out by PosaColumnes: it holds TipusIntern, which the user does
// not see but OnPreValida depends on.
constexpr int kColumnaOcultaMANTC = 5;
// Carries the slot into the constructor, which has no parameter for it; it must be set before the
// window is created.
int FitxerObertMANTC = 0;

// The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor ColorMANTC(quint32 parColor)
{
    return QColor(int(parColor & 0xFF), int((parColor >> 8) & 0xFF), int((parColor >> 16) & 0xFF));
}

QString TexteMANTCF(int parNumero)
{
    return M61GLOB->Texte(parNumero);
}

}  // namespace

TTM61MANTC::TTM61MANTC(QWidget* parPare) : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("M61MANTC"));
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Requadre->setGeometry(8, 5, 530, 420);
    Titol = new QLabel(QStringLiteral("Configuración Campos Extra"), Requadre);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setAlignment(Qt::AlignCenter);
    QFont titol(QStringLiteral("Arial"));
    titol.setPixelSize(19);
    Titol->setFont(titol);
    Camps = new TM61SGrid(Requadre);
    Camps->setObjectName(QStringLiteral("Camps"));
    Camps->setGeometry(8, 44, 514, 360);
    BotoF1 = new TM61BotoF1(this);
    BotoF3 = new TM61BotoF3(this);
    BotoINS = new TM61BotoINS(this);
    BotoDEL = new TM61BotoDEL(this);
    BotoINI = new TM61BotoINI(this);
    BotoFIN = new TM61BotoFIN(this);
    Aceptar = new TM61BotoAceptar(this);
    Sortir = new TM61BotoSalir(this);
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    connect(BotoF3, &QAbstractButton::clicked, this, [this] { BotoF3Click(); });
    connect(BotoDEL, &QAbstractButton::clicked, this, [this] { BotoDELClick(); });
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    // Last, because it fills, measures and connects the widgets created above.
    FormCreateMANTC();
}

void TTM61MANTC::FormCreateMANTC()
{
    FormCreate();
    if (M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    Fitxer = FitxerObertMANTC;
    const QStringList& parametres = M61GLOB->ParametresFinestra;
    // With the parameters "7" and "S", SegonFitxer becomes 7 and the caption names that table too;
    // without them SegonFitxer stays -1.
    if (!parametres.isEmpty() && !parametres[0].trimmed().isEmpty())
        SegonFitxer = m61::TexteAEnter(parametres[0]);
    TitolSegonFitxer = parametres.size() > 1 && parametres[1] == QLatin1String("S");
    const M61DefFitx& slot = M61GLOB->Fitxers[size_t(Fitxer)];
    Camps->PosaColumnes(5, 1);
    Camps->PosaColorVora(slot.ColorVora);
    Camps->PosaColorVoraInterior(slot.ColorVoraInterior);
    Camps->verticalHeader()->setDefaultSectionSize(19);
    Camps->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int titols[] = {310, 311, 307, 312, 313};
    for (int c = 0; c < 5; ++c)
        Camps->PosaCells(c, 0, TexteMANTCF(titols[c]));
    // The 0 is a placeholder: the description column is skipped here and gets what is left of the
    // width in resizeEvent.
    const int amplades[] = {84, 40, 0, 68, 68};
    for (int c : {0, 1, 3, 4})
        Camps->setColumnWidth(c, amplades[c]);
    // Everything but the description column: 260 for the four fixed columns, 7 of margins and the
    // scroll bar. A bar of 17 gives 284.
    fAmpladaFixa = 84 + 40 + 68 + 68 + 4 + Camps->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 3;
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorMANTC(slot.ColorVora));
    Titol->setPalette(paleta);
    const bool catala = M61GLOB->CodiIdioma == 2;
    // The range is tested because SegonFitxer comes from a text parameter and indexes the Fitxers
    // array.
    QString caption = m61::UneixAmbApostrof(catala, TexteMANTCF(308), TexteMANTCF(slot.TextTaula));
    if (TitolSegonFitxer && SegonFitxer >= 0 && SegonFitxer < kNombreFitxers)
        caption += TexteMANTCF(363) + TexteMANTCF(M61GLOB->Fitxers[size_t(SegonFitxer)].TextTaula);
    setWindowTitle(caption);
    PermetMemos = slot.Nom != QLatin1String("KVLIN");

    Camps->OnGetEditType = [](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
        parTipus.Formatat = false;
        parTipus.Decimals = 0;
        if (parCol <= 2) {
            // The description column is never edited; it is text, drawn as text.
            parTipus.Tipus = TM61TipusEdit::tCaracter;
            parTipus.Longitud = parCol == 0 ? 10 : parCol == 1 ? 1 : 30;
        } else {
            parTipus.Tipus = TM61TipusEdit::tNumeric;
            parTipus.Longitud = 2;
        }
    };
    // Decides by the hidden type whether the cell may be edited: the description never, the length
    // not for "M" or "D", the decimals only for "N".
    Camps->OnPreValida = [this](TM61SGrid*) {
        const QString tipus = Camps->Cells(kColumnaOcultaMANTC, Camps->Row());
        const int col = Camps->Col();
        return col != 2 && !(col == 3 && (tipus == u"M" || tipus == u"D")) && !(col == 4 && tipus != u"N");
    };
    // A positive result is shown as a message and refuses the text, a negative one refuses it
    // silently, and 0 accepts it.
    Camps->OnValida = [this](TM61SGrid*, QString& parText) {
        TM61FilaCampExtra fila = Fila(Camps->Row());
        const int resultat = ValidaCeldaCampExtra(Camps->Col(), parText, fila, PermetMemos);
        if (resultat > 0)
            Avisa(resultat, m61Informacio, m61b::Ok);
        if (resultat != 0)
            return false;
        // After a change of type the entire row is written back, so that the hidden type read by
        // OnPreValida matches the new letter.
        if (Camps->Col() == 1)
            PosaFila(Camps->Row(), fila);
        return true;
    };
    Camps->OnValidaLinea = [this](TM61SGrid*, int& parColumna, bool) {
        if (Estat == 5 || Camps->Row() < 1)
            return true;  // rows are checked only while they are edited
        const int resultat = ValidaLiniaCampExtra(Fila(Camps->Row()), parColumna);
        if (resultat != 0)
            Avisa(resultat, m61Informacio, m61b::Ok);
        return resultat == 0;
    };
    Camps->OnObteColor = [](int parCol, int) {
        return parCol == 2 ? ColorFonsEdicioM61().darker(104) : ColorFonsEdicioM61();
    };
    // Selecting a cell while editing edits that column (the description column leaves it).
    connect(Camps, &QTableWidget::currentCellChanged, this, [this](int, int parColumna) {
        // The column number becomes the state, which is how F3 gets enabled on column 1 only. The
        // description column keeps the previous state.
        if (Estat != 5 && parColumna != 2 && parColumna >= 0 && parColumna <= 4)
            PosaEstatBotons(parColumna);
    });
    setFixedWidth(kAmpladaMANTC);
    setMinimumHeight(TemesActiusPrograma() ? 491 : 489);
    resize(kAmpladaMANTC, 491);
    PosicionaFinestra(this);
    OmpleCamps();
    PosaEstatBotons(5);
}

int TTM61MANTC::Avisa(int parText, int parTipus, int parBotons)
{
    return MostraMissatgeM61(TexteMANTCF(parText), parTipus, parBotons, 0, windowTitle());
}

void TTM61MANTC::PosaFila(int parFila, const TM61FilaCampExtra& parCamp)
{
    const QString cells[] = {parCamp.Nom, parCamp.Tipus, parCamp.Descripcio, parCamp.Longitud, parCamp.Decimals,
                             parCamp.TipusIntern};
    for (int c = 0; c < 6; ++c)
        Camps->PosaCells(c, parFila, cells[c]);
}

TM61FilaCampExtra TTM61MANTC::Fila(int parFila) const
{
    TM61FilaCampExtra fila;
    fila.Nom = Camps->Cells(0, parFila);
    fila.Tipus = Camps->Cells(1, parFila);
    fila.Descripcio = Camps->Cells(2, parFila);
    fila.Longitud = Camps->Cells(3, parFila);
    fila.Decimals = Camps->Cells(4, parFila);
    fila.TipusIntern = Camps->Cells(kColumnaOcultaMANTC, parFila);
    return fila;
}

// Blank rows are included, so entry n of the list is grid row n + 1; BotoFINClick counts on this
// to find the faulty row.
QList<TM61FilaCampExtra> TTM61MANTC::Files() const
{
    QList<TM61FilaCampExtra> files;
    for (int fila = 1; fila < Camps->RowCount(); ++fila)
        files.append(Fila(fila));
    return files;
}

void TTM61MANTC::OmpleCamps()
{
    if (Camps->EditorVisible())
        Camps->ValidaEditor();
    // Filling is no editing: no row is checked on the way.
    const bool escritura = Camps->Escritura;
    Camps->Escritura = false;
    const QList<TM61FilaCampExtra> files = FilesCampsExtra(Fitxer, Carregats);
    // Shrinking to the heading and one blank row drops the old contents before the grid grows
    // again. Three fields then give 5 rows: heading, three fields and a blank one for a new field.
    Camps->PosaRowCount(2);
    PosaFila(1, TM61FilaCampExtra());
    Camps->PosaRowCount(int(files.size()) + 2);
    for (int n = 0; n < files.size(); ++n)
        PosaFila(n + 1, files[n]);
    PosaFila(int(files.size()) + 1, TM61FilaCampExtra());
    Camps->VesACella(0, 1);
    Camps->Escritura = escritura;
}

// parEstat is 5 for browsing or the column being edited. Accept, delete and exit work only while
// browsing and FIN only while editing, so an unfinished edit cannot be accepted.
void TTM61MANTC::PosaEstatBotons(int parEstat)
{
    Estat = parEstat;
    BotoF1->setEnabled(true);
    BotoINI->setEnabled(true);
    BotoF3->setEnabled(parEstat == 1);
    BotoINS->setEnabled(false);
    BotoDEL->setEnabled(parEstat == 5);
    Aceptar->setEnabled(parEstat == 5);
    Sortir->setEnabled(parEstat == 5);
    BotoFIN->setEnabled(parEstat != 5);
    PosaHintIdioma(BotoINI, parEstat == 5 ? 169 : 101);
    Camps->Escritura = parEstat != 5;
}

// The same button starts the edit and, once editing, abandons it by loading the stored fields
// again.
void TTM61MANTC::BotoINIClick()
{
    if (Estat == 5) {
        PosaEstatBotons(0);
        Camps->VesACella(0, 1);
        Camps->setFocus();
        return;
    }
    OmpleCamps();
    // Comes after the refill, since moving the current cell while Estat is still a column sets an
    // editing state again.
    PosaEstatBotons(5);
    Aceptar->setFocus();
}

void TTM61MANTC::BotoFINClick()
{
    if (Camps->EditorVisible() && !Camps->ValidaEditor())
        return;
    int columna = 0;
    // This first check is silent; OnValidaLinea repeats it to show the message and sets the column
    // where the cursor is then placed.
    if (ValidaLiniaCampExtra(Fila(Camps->Row()), columna) != 0) {
        Camps->OnValidaLinea(Camps, columna, false);
        Camps->VesACella(columna, Camps->Row());
        return;
    }
    int fila = 0;
    // Rows that are correct one by one can still be refused as a list; fila then comes back as a
    // list index, hence the + 1 for the heading.
    if (const int text = ValidaFinalEdicioCampsExtra(Fitxer, Files(), fila); text != 0) {
        Avisa(text, m61Informacio, m61b::Ok);
        Camps->VesACella(0, fila + 1);
        Camps->setFocus();
        return;
    }
    // Accept must be enabled before it gets the focus, because Qt ignores setFocus on a disabled
    // widget.
    PosaEstatBotons(5);
    Aceptar->setFocus();
}

void TTM61MANTC::BotoF3Click()
{
    const M61DefFitx& slot = M61GLOB->Fitxers[size_t(Fitxer)];
    const int triada = MostraLlistaCampsGrid({QStringLiteral("314"), QStringLiteral("A"), QStringLiteral("N"),
                                              QStringLiteral("F"), QStringLiteral("M")},
                                             ColorMANTC(slot.ColorVora), ColorMANTC(slot.ColorVoraInterior));
    // The chosen grid row: 1 A, 2 N, 3 F, 4 M.
    const QString lletres = QStringLiteral("ANFM");
    if (triada < 1 || triada > 4)
        return;
    if (!Camps->EditorVisible())
        Camps->PremEnter();
    if (Camps->EditorVisible()) {
        // Selecting first makes the letter replace the old one, as the column holds a single
        // character. Row 3 of the list takes position 2 of "ANFM", that is "F".
        Camps->Editor()->selectAll();
        Camps->Editor()->insert(lletres.mid(triada - 1, 1));
    }
}

void TTM61MANTC::BotoDELClick()
{
    if (Avisa(332, m61Avis, m61b::Si | m61b::No) == m61r::No)
        return;
    // The rows stay but all six cells are blanked, the hidden type included, so that Files answers
    // only empty fields.
    for (int fila = 1; fila < Camps->RowCount(); ++fila)
        for (int c = 0; c <= kColumnaOcultaMANTC; ++c)
            Camps->PosaCells(c, fila, QString());
    // click() does nothing on a disabled button; this works because delete and accept are both
    // enabled in state 5 and only there.
    Aceptar->click();
}

void TTM61MANTC::AceptarClick()
{
    // The lambda lets the rebuild ask for confirmation and answers true only for OK. A result of 0
    // leaves the window open; another value closes it as the dialog's result.
    const int resultat = AcceptaCampsExtra(Fitxer, Files(), Carregats, [this](int parText) {
        return Avisa(parText, m61Avis, m61b::Ok | m61b::Cancel) == m61r::Ok;
    }, SegonFitxer);
    if (resultat != 0)
        done(resultat);
}

void TTM61MANTC::keyPressEvent(QKeyEvent* event)
{
    // With the focus on the grid the Delete key is not taken as a request to remove all the
    // fields.
    if (event->key() == Qt::Key_Delete && focusWidget() != Camps && BotoDEL->isEnabled()) {
        BotoDEL->click();
        return;
    }
    if (event->key() == Qt::Key_F3 && BotoF3->isEnabled()) {
        BotoF3->click();
        return;
    }
    TM61MantGF::keyPressEvent(event);
}

void TTM61MANTC::resizeEvent(QResizeEvent* event)
{
    TM61MantGF::resizeEvent(event);
    AjustaMidesManteniment(kAmpladaMANTC, 180, 17, nullptr, nullptr,
                           {Sortir, Aceptar, BotoFIN, BotoINI, BotoDEL, BotoINS, nullptr, BotoF3, BotoF1}, Camps, Requadre,
                           this);
    // Needs the grid width just set by AjustaMidesManteniment. With a grid of 514 and a fixed part
    // of 284 the description gets 229, and never less than 40.
    Camps->setColumnWidth(2, qMax(40, Camps->width() - fAmpladaFixa - 1));
    Titol->setGeometry(Camps->x(), 8, Camps->width(), 29);
}

int ObreConfiguracioCampsExtra(int parFitxer, const QStringList& parParametres)
{
    static TTM61MANTC* referencia = nullptr;
    // Before the window is opened, because its constructor reads the slot.
    FitxerObertMANTC = parFitxer;
    return ExecutaFinestraModalAmbParametres(referencia, M61GLOB->OperacioActual, parParametres);
}
