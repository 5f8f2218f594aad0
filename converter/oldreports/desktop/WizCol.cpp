// TWizColF: the old designer's column wizard over the field list window.

#include "WizCol.h"

#include "DesignerGlyphs.h"
#include "Informe.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "ReportDesigner.h"
#include "ResourceLibrary.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"
#include "WindowPlacementRules.h"
#include "WindowRoutines.h"

#include "M72.Defs.Constants.Escriptori.h"

#include <QApplication>
#include <QFontDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The marks' column comes after columns 0 to 8, from which AceptarClick reads a field's data, all
// but column 2.
constexpr int kColumnaMarquesWizard = 9;

// The four font descriptions share one size; at 21 pixels high they fit the 25 pixel steps in
// which FormResize stacks them.
TM61Descripcio* DescripcioFontWizard(QWidget* parPare, const char* parNom)
{
    auto* descripcio = new TM61Descripcio(parPare);
    descripcio->setObjectName(QString::fromLatin1(parNom));
    descripcio->resize(180, 21);
    return descripcio;
}

}  // namespace

// Builds the wizard on top of the field list window. The captions given here are placeholders that
// Inicialitza replaces with the language file's texts, and FormResize gives the controls their
// places.
TWizColF::TWizColF(TFInforme& parDissenyador, QWidget* parPare) : TFLlistaCamps(parPare), Dissenyador(&parDissenyador)
{
    setObjectName(QStringLiteral("TWizColF"));
    setProperty("HelpContext", 24327);
    ColumnesOcultes = 5;
    Llista->ColumnaMarca = kColumnaMarquesWizard;
    // Several rows can be chosen at once, by mark or by selection; AceptarClick accepts both.
    Llista->PermetSeleccioRang = true;
    Llista->setSelectionMode(QAbstractItemView::ExtendedSelection);

    MarcFuente = new TM61Marc(this);
    MarcFuente->setObjectName(QStringLiteral("MarcFuente"));
    MarcFuente->PosaCaption(QStringLiteral("Fuente General"));
    MarcFuente->resize(500, 130);
    Fuente = new TM61RadioGroup(this);
    Fuente->setObjectName(QStringLiteral("Fuente"));
    Fuente->PosaAmagaMarc(true);
    Fuente->PosaItems({QStringLiteral("Normal"), QStringLiteral("Comprimida"), QStringLiteral("MicroComprimida"),
                       QStringLiteral("Otra")});
    Fuente->resize(170, 104);
    DescFontN = DescripcioFontWizard(this, "DescFontN");
    DescFontC = DescripcioFontWizard(this, "DescFontC");
    DescFontE = DescripcioFontWizard(this, "DescFontE");
    DescFontO = DescripcioFontWizard(this, "DescFontO");
    BFuente = new QPushButton(QStringLiteral("Seleccionar"), this);
    BFuente->setObjectName(QStringLiteral("BFuente"));
    BFuente->resize(100, 24);
    M61BotoINS = new TM61BotoINS(this);
    M61BotoINS->setObjectName(QStringLiteral("M61BotoINS"));
    M61BotoINS->setProperty("Tag", 164);
    M61BotoDEL = new TM61BotoDEL(this);
    M61BotoDEL->setObjectName(QStringLiteral("M61BotoDEL"));
    M61BotoDEL->setProperty("Tag", 163);
    BotoINI = new TM61BotoINI(this);
    BotoINI->setObjectName(QStringLiteral("BotoINI"));
    // Inicialitza reads the Tag of BotoINI and BotoFIN back as the number of their hint; the INS
    // and DEL buttons get theirs by fixed numbers there.
    BotoINI->setProperty("Tag", 169);
    BotoFIN = new TM61BotoFIN(this);
    BotoFIN->setObjectName(QStringLiteral("BotoFIN"));
    BotoFIN->setProperty("Tag", 132);
    Aceptar->setProperty("Tag", 12295);

    // INS adds the chosen columns through the same handler as Aceptar, but works while the focus
    // is in the list.
    connect(M61BotoINS, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    connect(M61BotoDEL, &QAbstractButton::clicked, this, [this] { BotoEsborrarColumnaClick(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    connect(BFuente, &QAbstractButton::clicked, this, [this] { BFuenteClick(); });
    // The signal covers the whole application, so a null widget and the controls of other windows
    // are ignored and the last mode stays. The modes are 0 for the file box, 1 for the field list,
    // 2 for the font controls and 3 for Aceptar; other controls of this window change nothing.
    // Inner widgets count as their list or group, since they may be what holds the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* parAra) {
        if (!parAra || parAra->window() != this)
            return;
        if (parAra == LlistaFitxers)
            PosaModeFocus(0);
        else if (parAra == Llista || Llista->isAncestorOf(parAra)) {
            // Stays true when the focus moves on, so rows selected in the list still count on
            // reaching Aceptar by keyboard.
            FocusLlista = true;
            PosaModeFocus(1);
        } else if (parAra == Fuente || Fuente->isAncestorOf(parAra) || parAra == BFuente)
            PosaModeFocus(2);
        else if (parAra == Aceptar)
            PosaModeFocus(3);
    });

    // Until the list has had the focus, a selected row is not taken as the user's choice.
    FocusLlista = false;
    // Equal limits fix the window's size.
    setMinimumSize(538, 572);
    setMaximumSize(538, 572);
    resize(538, 572);
}

TWizColF::~TWizColF() = default;

void TWizColF::Inicialitza()
{
    // The base goes first, so that the texts set below are the ones that stay.
    TFLlistaCamps::Inicialitza();
    setWindowTitle(DonaTitolORecurs(FitxerIdioma, 40000));
    setWindowIcon(QIcon(DonaRecursBitmap(QStringLiteral("BOTO_PREVIEW"))));
    Titol->setText(DonaTitolORecurs(FitxerIdioma, 12291));
    MarcFuente->PosaCaption(DonaTitolORecurs(FitxerIdioma, 40101));
    MarcFuente->PosaColorMarc(QColor(0, 117, 234));
    MarcFuente->PosaColorRelleu(QColor(213, 234, 255));
    Fuente->PosaItems({DonaTitolORecurs(FitxerIdioma, 40102), DonaTitolORecurs(FitxerIdioma, 40103),
                       DonaTitolORecurs(FitxerIdioma, 40104), DonaTitolORecurs(FitxerIdioma, 40105)});
    DescFontN->PosaCaption(QStringLiteral("Arial 9"));
    DescFontC->PosaCaption(QStringLiteral("AbadiMT 10"));
    DescFontE->PosaCaption(QStringLiteral("Arial Narrow 7"));
    // Starts as the normal font's name and is replaced below when the report uses a font of its
    // own.
    DescFontO->PosaCaption(DescFontN->Caption());
    BFuente->setText(DonaTitolORecurs(FitxerIdioma, 40105));
    for (QWidget* boto : std::initializer_list<QWidget*>{BotoINI, BotoFIN})
        boto->setToolTip(DonaHintORecurs(FitxerIdioma, boto->property("Tag").toInt()));
    M61BotoINS->setToolTip(DonaHintORecurs(FitxerIdioma, 12292));
    M61BotoDEL->setToolTip(DonaHintORecurs(FitxerIdioma, 12293));
    int item = 0;
    // Without a report the first option, the normal font, stays chosen. Index 3 is the fourth
    // option, whose font is held in FontPropia and named beside it.
    if (Dissenyador && Dissenyador->Informe) {
        item = ItemFontInicialWizard(*Dissenyador->Informe, FontPropia);
        if (item == 3)
            DescFontO->PosaCaption(FontPropia.Name + QLatin1Char(' ') + QString::number(FontPropia.Size()));
    }
    Fuente->PosaItemIndex(item);
    const tM61Pantalla pantalla = DonaPantallaM61();
    // The place is computed from the window's own size, which the constructor has already fixed.
    move(DonaDretaFinestra(pantalla, width(), TipusVoraFinestra(this)),
         LlocSuperiorFinestra(pantalla, height(), TipusVoraFinestra(this)));
    ActivaBotons();
}

void TWizColF::PosaModeFocus(int parMode)
{
    ModeFocus = parMode;
    ActivaBotons();
}

// Sets each button from the focus mode and the report, so it must run after either changes:
// PosaModeFocus calls it, and so do the handlers that add or delete columns. INS belongs to the
// list, Aceptar and BotoINI to the last step, and BotoFIN to the others.
void TWizColF::ActivaBotons()
{
    M61BotoF1->setEnabled(true);
    M61BotoF3->setEnabled(true);
    M61BotoINS->setEnabled(ModeFocus == 1);
    // Besides the mode, deleting needs a report that has a wizard column left, so the button goes
    // off after the last one is deleted.
    M61BotoDEL->setEnabled(ModeFocus != 2 && Dissenyador && Dissenyador->Informe &&
                           HiHaColumnaWizard(*Dissenyador->Informe));
    BotoINI->setEnabled(ModeFocus == 3);
    Aceptar->setEnabled(ModeFocus == 3);
    BotoFIN->setEnabled(ModeFocus != 3);
    Sortir->setEnabled(true);
}

// Adds a report column for each chosen row, from top to bottom, and stops at the first one
// refused. Columns added before a refusal stay in the report.
void TWizColF::AceptarClick()
{
    if (!Dissenyador || !Dissenyador->Informe)
        return;
    TInforme& informe = *Dissenyador->Informe;
    // With no option chosen the index is -1, which is taken as the first option.
    const TFontWizard font = FontGeneralWizard(qMax(0, Fuente->ItemIndex()), FontPropia);
    TMesuresWizard mesures;
    // Measures a heading with the screen's font metrics, in bold at the given point size, and
    // answers twips, so that a column can be made wide enough for its title.
    mesures.AmpladaCapcalera = [](const QString& parText, const QString& parFont, int parMida) {
        QFont f(parFont);
        f.setPointSize(parMida);
        f.setBold(true);
        return PixelsCapcaleraATwips(QFontMetrics(f).horizontalAdvance(parText));
    };
    const QModelIndexList seleccio = Llista->selectionModel()->selectedRows();
    QSet<int> seleccionades;
    // The model counts its rows from 0 and the grid calls below from 1, after the heading: model
    // row 0 is grid row 1.
    for (const QModelIndex& i : seleccio)
        seleccionades.insert(i.row() + 1);
    bool complet = true;
    for (int fila = 1; fila < Llista->RowCount(); ++fila) {
        const bool marcada = Llista->FilaMarcada(fila);
        // A marked row is always taken; a row that is only selected needs FocusLlista as well. A
        // row both marked and selected is added once.
        if (!(FocusLlista && seleccionades.contains(fila)) && !marcada)
            continue;
        TCampWizard camp;
        camp.Nom = Llista->Cells(0, fila).trimmed();
        if (camp.Nom.isEmpty())
            continue;
        camp.Descripcio = Llista->Cells(1, fila);
        // toInt answers 0 for an empty or non-numeric cell, so such a field goes on with zero
        // length, decimals or type.
        camp.Longitud = Llista->Cells(3, fila).toInt();
        camp.Decimals = Llista->Cells(4, fila).toInt();
        camp.TipusCodi = Llista->Cells(5, fila).toInt();
        camp.Descripcio2 = Llista->Cells(6, fila);
        camp.Hint = Llista->Cells(7, fila);
        camp.Hint2 = Llista->Cells(8, fila);
        if (!InsereixColumnaWizard(informe, camp, font, mesures)) {
            // The message names the field by its description, or by its name when the description
            // is blank.
            const QString descripcio = camp.Descripcio.trimmed().isEmpty() ? camp.Nom : camp.Descripcio.trimmed();
            MostraMissatge(DonaTitolORecurs(FitxerIdioma, 12294).arg(descripcio), m61Avis, m61b::Ok, 0,
                           DonaTitolORecurs(FitxerIdioma, 12291));
            complet = false;
            break;
        }
    }
    // Marks are cleared only when every chosen row went in; after a refusal they stay for the user
    // to see.
    if (complet)
        for (int fila = 1; fila < Llista->RowCount(); ++fila)
            Llista->MarcaFila(fila, false, false);
    Llista->viewport()->update();
    // Runs after a refusal too, because earlier rows may already have added columns.
    Dissenyador->Refresca();
    ActivaBotons();
}

void TWizColF::SortirClick()
{
    // Emptied so that leaving the window hands no chosen field to whoever reads it.
    TextEscollit.clear();
    reject();
}

void TWizColF::BotoEsborrarColumnaClick()
{
    // Removes the last wizard column and redraws the designer only if there was one to remove.
    if (Dissenyador && Dissenyador->Informe && EsborraDarreraColumnaWizard(*Dissenyador->Informe))
        Dissenyador->Refresca();
    ActivaBotons();
}

void TWizColF::BFuenteClick()
{
    bool ok = false;
    QFont actual(FontPropia.Name);
    // QFont accepts only point sizes above zero, so a font with no size yet opens the dialog at 1.
    actual.setPointSize(qMax(1, FontPropia.Size()));
    const QFont font = QFontDialog::getFont(&ok, actual, this, QString(), QFontDialog::DontUseNativeDialog);
    // Cancelling leaves both the font and the chosen option as they were.
    if (!ok)
        return;
    FontPropia.Name = font.family();
    FontPropia.SetSize(font.pointSize());
    FontPropia.Bold = font.bold();
    FontPropia.Italic = font.italic();
    DescFontO->PosaCaption(FontPropia.Name + QLatin1Char(' ') + QString::number(FontPropia.Size()));
    // Picking a font also chooses the fourth option, as FontPropia is the font that goes with it.
    Fuente->PosaItemIndex(3);
}

void TWizColF::BotoINIClick()
{
    FocusLlista = true;
    // The focus change switches the buttons to list mode through the handler in the constructor.
    Llista->setFocus(Qt::OtherFocusReason);
    Llista->VesAInici();
}

void TWizColF::BotoFINClick()
{
    // The mode is set before the focus because Aceptar is enabled only in mode 3, and a disabled
    // button cannot take the focus.
    PosaModeFocus(3);
    // From here selected rows no longer count, so Aceptar adds the marked ones only, until the
    // list gets the focus again.
    FocusLlista = false;
    Aceptar->setFocus(Qt::OtherFocusReason);
}

void TWizColF::FormResize()
{
    // Must come first: the places below are worked out from Llista and Requadre as this call
    // leaves them.
    AjustaMidesManteniment(530, 180, MarcFuente->height() + 31, nullptr, nullptr,
                           {Sortir, Aceptar, BotoFIN, BotoINI, M61BotoDEL, M61BotoINS, nullptr, M61BotoF3, M61BotoF1},
                           Llista, Requadre, this);
    Titol->setGeometry(Llista->x(), Requadre->y() + 12, Llista->width(), 26);
    LLlistaFitxers->setGeometry(Llista->x(), 55, 70, 20);
    LlistaFitxers->setGeometry(Llista->x() + 76, 52, Llista->width() - 76 - 1, 22);
    // The description column takes the width the first column leaves, but at least 40 pixels.
    if (!Llista->isColumnHidden(1))
        Llista->setColumnWidth(1, qMax(40, Llista->viewport()->width() - Llista->columnWidth(0)));
    // The font frame ends 17 pixels above the bottom of Requadre: with Requadre at y 40 and 400
    // high, the 130 pixel frame starts at 293.
    MarcFuente->setGeometry(Llista->x(), Requadre->y() + Requadre->height() - 17 - MarcFuente->height(),
                            Llista->width(), MarcFuente->height());
    Fuente->move(MarcFuente->x() + 12, MarcFuente->y() + 16);
    // Each description stands beside its option, 25 pixels below the one before; the later ones
    // are placed from the earlier, so the order of these lines matters.
    DescFontN->move(Fuente->x() + Fuente->width() + 10, Fuente->y() + 14);
    DescFontC->move(DescFontN->x(), DescFontN->y() + 25);
    DescFontE->move(DescFontN->x(), DescFontC->y() + 25);
    DescFontO->move(DescFontN->x(), DescFontE->y() + 25);
    BFuente->move(DescFontO->x() + DescFontO->width() + 10, DescFontO->y() - 2);
}

bool TWizColF::FormKeyDown(QKeyEvent* parEvent)
{
    // The keys press the buttons, so they follow the same enabling rules. With its button
    // disabled, a key goes on to the base window, for instance Insert outside the list.
    if (parEvent->key() == Qt::Key_Insert && M61BotoINS->isEnabled()) {
        M61BotoINS->click();
        return true;
    }
    if (parEvent->key() == Qt::Key_Delete && M61BotoDEL->isEnabled()) {
        M61BotoDEL->click();
        return true;
    }
    return TFLlistaCamps::FormKeyDown(parEvent);
}

QColor TWizColF::LlistaObteColor(int, int)
{
    // Every row in the window colour: the grid shows its own marks.
    return QColor(Qt::white);
}
