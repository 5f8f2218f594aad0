/*
 * Lets the user pick one mailing group from a small modal window and hands its code back to the
 * caller. TriaGrupEnviament builds the window, has OmpleLlista fill the grid from the table, runs
 * it and reads CodiTriat. The button, a double click and Enter in the grid all end in
 * AceptarClick, which stores the code of the current row before closing. Focus starts on the
 * accept button, so the event filter turns its arrow keys into moves of the grid's row.
 */
#include "M61GEFF.h"

#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61GEF.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int kTextBuscarGrups = 252;
constexpr int kTextGrupsEnviament = 1480;
constexpr int kTextTitolsGrups = 1481;
constexpr quint32 kBlauGrups = 0xEA7500;
constexpr quint32 kFonsFixGrups = 0xFFEAD5;

// The old platform's $BBGGRR colours.
QColor ColorGrups(quint32 parColor)
{
    // The lowest byte is red and the third one blue, the reverse of the usual RRGGBB order. So
    // 0xEA7500 gives red 0, green 117 and blue 234.
    return QColor(parColor & 0xFF, (parColor >> 8) & 0xFF, (parColor >> 16) & 0xFF);
}

QString TexteGrups(int parNumero, const QString& parDefecte)
{
    // Without M61GLOB no text is looked up, and an empty text counts as missing, so the caller's
    // default is used in both cases.
    const QString text = M61GLOB ? TexteSenseHintM61(parNumero) : QString();
    return text.isEmpty() ? parDefecte : text;
}

}  // namespace

TM61GEFF::TM61GEFF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("TM61GEFF"));
    setProperty("Tag", kTextBuscarGrups);
    setWindowTitle(TexteGrups(kTextBuscarGrups, QStringLiteral("Buscar")));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const bool temes = TemesActiusPrograma();
    setFixedSize(351, 332);
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    // The frame is 2 pixels narrower when themes are off: 351 - 10 = 341 wide with them, 339
    // without. Its height is 332 - 58 = 274, which leaves the buttons their strip below.
    Requadre->setGeometry(5, 5, width() - 10 - (temes ? 0 : 2), height() - 58);
    Titol = new QLabel(TexteGrups(kTextGrupsEnviament, QStringLiteral("Grupos de Envío")), this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setGeometry(12, 12, width() - 24, 26);
    Titol->setAlignment(Qt::AlignCenter);
    QFont lletra = Titol->font();
    lletra.setPointSize(12);
    lletra.setBold(true);
    Titol->setFont(lletra);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorGrups(kBlauGrups));
    Titol->setPalette(paleta);

    Lista = new TM61SGrid(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setGeometry(24, 44, 304, 224);
    Lista->PosaColumnes(2, 0);
    Lista->setColumnWidth(0, 54);
    Lista->setColumnWidth(1, 246);
    Lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lista->Escritura = false;
    Lista->FixarRowSelect = true;
    Lista->MantenirAlcadaFila = true;
    Lista->verticalHeader()->setDefaultSectionSize(19);
    Lista->PosaColorVora(kBlauGrups);
    Lista->PosaColorVoraInterior(kFonsFixGrups);
    // One text carries both column titles, parted by a semicolon. The loop stops at the shorter of
    // the two counts, so a text with one part leaves the second title unset and extra parts are
    // dropped.
    const QStringList titols = TexteGrups(kTextTitolsGrups, QStringLiteral("Grupo;Nombre")).split(QLatin1Char(';'));
    for (int columna = 0; columna < 2 && columna < titols.size(); ++columna)
        Lista->PosaCells(columna, 0, titols.at(columna).trimmed());
    Lista->OnGetEditType = [](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
        parTipus.Tipus = parCol == 0 ? TM61TipusEdit::tNumeric : TM61TipusEdit::tCaracter;
        parTipus.Longitud = parCol == 0 ? 1 : 30;
        parTipus.Decimals = 0;
        parTipus.Formatat = false;
    };
    // The current row is read at every call, so the highlight follows the selection without being
    // stored anywhere.
    Lista->OnObteColor = [this](int, int parFila) -> QColor {
        if (parFila == Lista->Row())
            return QApplication::palette().color(QPalette::Highlight);
        return ColorGrups(0xE1FFFF);
    };
    Lista->OnObteColorFont = [this](int, int parFila) -> QColor {
        return parFila == Lista->Row() ? QColor(Qt::white) : QColor(Qt::black);
    };
    Lista->installEventFilter(this);
    connect(Lista, &QAbstractItemView::doubleClicked, this, [this] { AceptarClick(); });

    M61BotoF1 = new TM61BotoF1(this);
    M61BotoF1->setObjectName(QStringLiteral("M61BotoF1"));
    M61BotoF3 = new TM61BotoF3(this);
    M61BotoF3->setObjectName(QStringLiteral("M61BotoF3"));
    M61BotoF3->setEnabled(false);
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Aceptar->installEventFilter(this);
    Sortir = new TM61BotoSalir(this);
    Sortir->setObjectName(QStringLiteral("Sortir"));
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    connect(Sortir, &QAbstractButton::clicked, this, &QDialog::reject);
    ColocaBotons({Sortir, Aceptar, nullptr, M61BotoF3, M61BotoF1});
    if (M61GLOB)
        PosaIdioma(*M61GLOB->Idioma, this);
    // A library without the caption's text leaves the Spanish one.
    if (windowTitle().trimmed().isEmpty())
        setWindowTitle(QStringLiteral("Buscar"));
    PosicionaFinestra(this);
    Aceptar->setFocus(Qt::OtherFocusReason);
}

void TM61GEFF::OmpleLlista(TM61Taula& parTaula)
{
    const QList<TM61GrupEnviament> grups = DonaGrupsEnviament(parTaula, M61GLOB->LletraUsuari);
    // Row 0 holds the titles, so group i goes to row i + 1 and three groups need four rows. The
    // minimum of 2 keeps a blank row 1 for an empty list, so that VesACella(0, 1) below has a row
    // to go to.
    Lista->PosaRowCount(qMax(2, int(grups.size()) + 1));
    for (int i = 0; i < grups.size(); ++i) {
        Lista->PosaCells(0, i + 1, grups.at(i).Codi);
        Lista->PosaCells(1, i + 1, grups.at(i).Nom);
    }
    Lista->VesACella(0, 1);
}

void TM61GEFF::AceptarClick()
{
    // On the blank row of an empty list this stores empty text, which the caller can't tell from a
    // cancelled window.
    CodiTriat = Lista->Cells(0, Lista->Row()).trimmed();
    accept();
}

bool TM61GEFF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (parObjecte == Lista && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            // Goes through the button, so Enter in the grid takes the same path as a mouse click
            // on it.
            Aceptar->click();
            return true;
        }
        if (parObjecte == Aceptar && tecla == Qt::Key_Down) {
            // The key is consumed on the last row too; otherwise the button would treat the arrow
            // as a move of focus.
            if (Lista->Row() < Lista->RowCount() - 1)
                Lista->VesACella(Lista->Col(), Lista->Row() + 1);
            return true;
        }
        if (parObjecte == Aceptar && tecla == Qt::Key_Up) {
            // The limit is 2 because row 0 holds the titles: from row 2 it moves to row 1, and
            // from row 1 it stays.
            if (Lista->Row() >= 2)
                Lista->VesACella(Lista->Col(), Lista->Row() - 1);
            return true;
        }
    }
    return QDialog::eventFilter(parObjecte, event);
}

QString TriaGrupEnviament(TM61Taula& parTaula)
{
    TM61GEFF finestra(QApplication::activeWindow());
    finestra.OmpleLlista(parTaula);
    // The result of exec is not needed: CodiTriat is written in AceptarClick alone, so it is still
    // empty when the window is cancelled.
    finestra.exec();
    return finestra.CodiTriat;
}
