/*
 * Edits the label text of one extra field and, where its type allows, the list of values it
 * accepts. Prepara must run before the dialog first shows; showEvent then fits the layout to the
 * field, loads the list and enters mode 0. Focus on the grid gives mode 2 or 3 by column, while
 * the label text keeps the base dialog's mode 1. The grid callbacks check values during entry, and
 * AcceptaDialeg checks the whole list again before anything is written to the element.
 */
#include <QToolButton>  // M61Edit.h keeps a guarded pointer to one

#include "M61MANTX4.h"

#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61MANTX.Regles.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "TM61FDLG.h"
#include "W22CExtra.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

namespace {

QLabel* EtiquetaMANTX4(const QString& parText, int parTag, QWidget* parPare, const QRect& parLloc)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setProperty("Tag", parTag);
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

TM61Descripcio* DescripcioMANTX4(const char* parNom, QWidget* parPare, const QRect& parLloc)
{
    auto* descripcio = new TM61Descripcio(parPare);
    descripcio->setObjectName(QString::fromLatin1(parNom));
    descripcio->setGeometry(parLloc);
    descripcio->Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return descripcio;
}

}  // namespace

TM61MANTXF4::TM61MANTXF4(QWidget* parPare, const QColor& parColorTitol)
    : tM61DialegTextCExtra(parPare, QStringLiteral("Propiedades Campo"), 491, 23060, parColorTitol)
{
    setObjectName(QStringLiteral("M61MANTXF4"));
    Label1 = EtiquetaMANTX4(QStringLiteral("Campo"), 494, Panell, QRect(40, 64, 60, 18));
    DCamp = DescripcioMANTX4("DCamp", Panell, QRect(100, 62, 120, 21));
    Label2 = EtiquetaMANTX4(QStringLiteral("Tipo"), 495, Panell, QRect(232, 64, 40, 18));
    DTipus = DescripcioMANTX4("DTipus", Panell, QRect(272, 62, 30, 21));
    LLongitud = EtiquetaMANTX4(QStringLiteral("Longitud"), 496, Panell, QRect(316, 64, 64, 18));
    DLongitud = DescripcioMANTX4("DLongitud", Panell, QRect(380, 62, 60, 21));
    // The base put the text where name, type and size now stand, so label and edit both move down
    // 28 pixels.
    LTexto->move(40, 92);
    Texto->move(100, 90);
    MarcValors = new TM61Marc(Panell);
    MarcValors->setObjectName(QStringLiteral("MarcValors"));
    MarcValors->PosaCaption(QStringLiteral("Restricción Valores"));
    MarcValors->setProperty("Tag", 497);
    MarcValors->setGeometry(40, 122, 290, 190);
    MarcValors->PosaColorMarc(parColorTitol);
    Valors = new TM61SGrid(MarcValors);
    Valors->setObjectName(QStringLiteral("Valors"));
    Valors->setGeometry(8, 18, 274, 164);
    Valors->PosaColumnes(2, 0);
    Valors->verticalHeader()->hide();
    Valors->verticalHeader()->setDefaultSectionSize(19);
    Valors->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Valors->Escritura = true;
    Valors->PermetEnBlanc = true;
    Valors->PosaCells(0, 0, TexteSenseHintM61(499));
    Valors->PosaCells(1, 0, TexteSenseHintM61(498));
    Valors->OnGetEditType = [this](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
        if (parCol == 0) {
            parTipus.Tipus = EsNumeric() ? TM61TipusEdit::tNumeric : TM61TipusEdit::tCaracter;
            parTipus.Longitud = quint16(Longitud());
            // A size of "8.2" gives length 8 and 2 decimals; "10" gives length 10 and none.
            const QString mida = DLongitud->Caption();
            parTipus.Decimals = mida.contains(u'.') ? quint16(mida.section(u'.', 1).toInt()) : 0;
        } else {
            parTipus.Tipus = TM61TipusEdit::tCaracter;
            // At least 1, so that a MaxDescripcio of 0 does not give the column a zero length.
            parTipus.Longitud = std::max<quint16>(MaxDescripcio, 1);
        }
    };
    // Refuses the description cell of a numeric field while the value beside it is blank; other
    // cells and types pass.
    Valors->OnPreValida = [this](TM61SGrid* parGrid) {
        return !(EsNumeric() && parGrid->Col() == 1 && parGrid->Cells(0, parGrid->Row()).trimmed().isEmpty());
    };
    Valors->OnValida = [this](TM61SGrid* parGrid, QString& parValor) {
        // Descriptions are accepted here and checked only at OK.
        if (parGrid->Col() != 0)
            return true;
        const QList<tM61ValorCampExtra> files = FilesValors();
        // Row 0 holds the titles, so grid row 3 is entry 2 of the list.
        if (ValidaValorCampExtraDisseny(files, parGrid->Row() - 1, parValor, EsNumeric()) == 0)
            return true;
        MostraMissatgeIdioma(396, m61Informacio, m61b::Ok, 0, 389);
        return false;
    };
    Valors->OnObteColor = [this](int, int) { return DTipus->Caption() == QLatin1String("F") ? ColorFonsDesactivatM61() : ColorFonsEdicioM61(); };
    Valors->installEventFilter(this);
    // Only a provisional size: column widths, a shorter panel and the first mode depend on the
    // element, so they wait for showEvent.
    Panell->resize(Panell->width(), 320);
    AjustaFinestraText();
    FormCreate();
}

// The value list is not loaded here but at the first show, and only then, so one dialog serves one
// element.
void TM61MANTXF4::Prepara(tCExtra_AmbEtiqueta* parElement, const QString& parTipus, const QString& parLongitud,
                          quint16 parMaxDescripcio)
{
    Element = parElement;
    DCamp->PosaCaption(parElement->FCampo);
    DTipus->PosaCaption(parTipus);
    DLongitud->PosaCaption(parLongitud);
    Texto->setText(parElement->FEtiTexto);
    MaxDescripcio = parMaxDescripcio;
    Valors->PosaEnabled(parTipus != QLatin1String("F"));
}

bool TM61MANTXF4::EsNumeric() const
{
    return DTipus->Caption() == QLatin1String("N");
}

bool TM61MANTXF4::SenseLlista() const
{
    return dynamic_cast<tCExtra_Memo*>(Element) || DTipus->Caption() == QLatin1String("F") || DTipus->Caption() == QLatin1String("M");
}

int TM61MANTXF4::Longitud() const
{
    return DLongitud->Caption().section(u'.', 0, 0).toInt();
}

// Blank rows are kept, so that entry i stays grid row i + 1; AcceptaDialeg relies on this to find
// the cell at fault.
QList<tM61ValorCampExtra> TM61MANTXF4::FilesValors() const
{
    QList<tM61ValorCampExtra> files;
    for (int fila = 1; fila < Valors->RowCount(); ++fila)
        files.append({Valors->Cells(0, fila), Valors->Cells(1, fila)});
    return files;
}

void TM61MANTXF4::OmpleGraella()
{
    auto* editor = dynamic_cast<tCExtra_Editor*>(Element);
    const QList<tM61ValorCampExtra> files = LlegeixValorsCampExtraDisseny(editor ? editor->FValores : QString(), EsNumeric());
    // The title row counts too: three values make four rows, filled from row 1.
    Valors->PosaRowCount(int(files.size()) + 1);
    for (int i = 0; i < files.size(); ++i) {
        Valors->PosaCells(0, i + 1, files[i].Valor);
        Valors->PosaCells(1, i + 1, files[i].Descripcio);
    }
}

void TM61MANTXF4::showEvent(QShowEvent* event)
{
    tM61DialegTextCExtra::showEvent(event);
    // Layout and loading happen once; showing the dialog again keeps what was typed in the grid.
    if (fMostrat)
        return;
    fMostrat = true;
    if (SenseLlista()) {
        // No list for memos and dates: the panel ends below the text.
        const int alt = Texto->y() + 36;
        if (dynamic_cast<tCExtra_Memo*>(Element)) {
            LLongitud->hide();
            DLongitud->hide();
        }
        Valors->PosaEnabled(false);
        Valors->Escritura = false;
        MarcValors->hide();
        // Texto stands at y 90, so the panel shrinks from 320 to 126 pixels.
        Panell->resize(Panell->width(), alt);
        AjustaFinestraText();
    } else {
        const int titol0 = int(Valors->Cells(0, 0).size());
        const int titol1 = int(Valors->Cells(1, 0).size());
        // The value column counts 8 pixels a character plus 4: a size of 10 under a 5-letter title
        // gives 84.
        Valors->setColumnWidth(0, std::max(Longitud(), titol0) * 8 + 4);
        Valors->AjustaUltimaColumna();
        int guany = 0;
        const int columna1 = Valors->columnWidth(1);
        // A description column too narrow for its title grows to the title's width; one that fits
        // the title but is under 164 grows to 164. With an 11-letter title (92 pixels), 80 becomes
        // 92 and 100 becomes 164.
        if (columna1 < 8 * titol1 + 4)
            guany = 8 * titol1 + 4 - columna1;
        else if (columna1 <= 163)
            guany = 164 - columna1;
        if (guany > 0) {
            // Grid, frame and panel lie inside one another, so all three must grow; the last
            // column is then fitted again to use the gained width.
            Valors->resize(Valors->width() + guany, Valors->height());
            MarcValors->resize(MarcValors->width() + guany, MarcValors->height());
            Panell->resize(std::max(Panell->width(), MarcValors->geometry().right() + 8), Panell->height());
            AjustaFinestraText();
            Valors->AjustaUltimaColumna();
        }
    }
    OmpleGraella();
    // Comes last because INI's state depends on whether the grid was left enabled above.
    PosaModeEdicio(0);
}

void TM61MANTXF4::PosaModeEdicio(quint8 parMode)
{
    // The base sets all the buttons, so it must run first or it would undo the two lines below. It
    // turns FIN on in any mode but 0, while here mode 3 leaves it off.
    tM61DialegTextCExtra::PosaModeEdicio(parMode);
    M61BotoFIN->setEnabled(parMode == 1 || parMode == 2);
    M61BotoINI->setEnabled(Valors->isEnabled() || SenseLlista());
}

void TM61MANTXF4::BotoFINClick()
{
    if (fMode == 0)
        return;
    // Modes 2 and 3 belong to the grid, whose open cell is validated before editing ends.
    if (fMode >= 2)
        Valors->ValidaEditor();
    PosaModeEdicio(0);
    Aceptar->setFocus();
}

void TM61MANTXF4::EnfocaCella(int parColumna, int parFila)
{
    Valors->setFocus();
    Valors->VesACella(parColumna, parFila);
}

bool TM61MANTXF4::AcceptaDialeg()
{
    auto* camp = dynamic_cast<tCExtra_AmbEtiqueta*>(Element);
    if (!camp)
        return false;
    auto* editor = dynamic_cast<tCExtra_Editor*>(camp);
    // Without a list only the label text is written and a stored FValores stays as it is.
    if (!editor || SenseLlista()) {
        camp->FEtiTexto = Texto->text();
        return true;
    }
    const QList<tM61ValorCampExtra> files = FilesValors();
    int fila = 0;
    // The check sets fila to a list index, hence the + 1 for the grid row below.
    if (ComprovaValorsBuitsCampExtra(files, fila) != 0) {
        MostraMissatgeIdioma(396, m61Informacio, m61b::Ok, 0, 389);
        EnfocaCella(0, fila + 1);
        return false;
    }
    QString valor;
    // Results 465 and 466 both send the user to the description column; only 465 names the value
    // in its message.
    const int text = ComprovaDescripcionsCampExtra(files, fila, valor);
    if (text == 465) {
        MostraMissatge(TexteSenseHintM61(465).arg(valor.trimmed()), m61Informacio, m61b::Ok, 0, TexteSenseHintM61(389));
        EnfocaCella(1, fila + 1);
        return false;
    }
    if (text == 466) {
        MostraMissatgeIdioma(466, m61Informacio, m61b::Ok, 0, 389);
        EnfocaCella(1, fila + 1);
        return false;
    }
    // Reached only after both checks pass, so a refused OK changes neither label text nor list.
    editor->FEtiTexto = Texto->text();
    editor->FValores = EscriuValorsCampExtraDisseny(files, EsNumeric());
    return true;
}

bool TM61MANTXF4::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == Valors && event->type() == QEvent::FocusIn) {
        // Clamped so that Columna is not negative and Fila stays off the title row.
        Columna = std::max(Valors->Col(), 0);
        Fila = std::max(Valors->Row(), 1);
        PosaModeEdicio(Columna == 1 ? 3 : 2);
    }
    if (parObjecte == Valors && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Backspace at the first value goes back to the label text.
        if (tecla->key() == Qt::Key_Backspace && fMode == 2 && Valors->Row() == 1) {
            Texto->setFocus();
            // Returning true keeps the grid from handling the same Backspace.
            return true;
        }
    }
    return tM61DialegTextCExtra::eventFilter(parObjecte, event);
}
