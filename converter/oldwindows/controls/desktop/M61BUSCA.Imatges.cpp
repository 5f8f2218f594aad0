// The image view of the record search window: when it is used, its layout, the drawing of its
// rows (picture and the search columns' values) and the lookup and cache of the picture files.

#include "M61BUSCA.h"

#include "DataServer.h"
#include "M61DBGrid.h"
#include "M61DataSource.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "PatternMatch.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>

namespace {

// The size is tested before adding, so the cache levels off at 1001 pictures: at 1001 the oldest
// goes, leaving 1000, and the new one is added.
constexpr int kMaximCacheImatges = 1000;

QColor ColorFonsCodiImatges()
{
    return ColorDeBGR(quint32(M61GLOB ? M61GLOB->ColorFonsCamp : 0xFFFFFF));
}

}  // namespace

// Pictures need two things: the company table's I_IMAGENES field holding "S" in either case, and a
// picture field in the searched table. The field's existence is tested before it is read, so a
// company table without it just means no pictures.
bool TBuscar::ImatgesDisponibles(TM61Taula& parTaula) const
{
    if (!M61GLOB)
        return false;
    TM61Taula& empresa = M61GLOB->TaulaEmpresa();
    if (!empresa.Active() || !empresa.DonaCampMotor(QStringLiteral("I_IMAGENES")))
        return false;
    if (empresa.FieldByName(QStringLiteral("I_IMAGENES")).AsString().trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) != 0)
        return false;
    return TaulaTeCampImatge(parTaula.FieldNames());
}

// Swaps the plain list and the image view, which share one data source and so the same current
// record. In the image view the edits stand one below another with a label at their left, and the
// grid has a picture column and a text column.
void TBuscar::ColocaModeImatges()
{
    if (!fModeImatges) {
        Lista->show();
        DBGridAmbImatges->hide();
        DBGridAmbImatges->PosaDataSource(nullptr);
        Lista->PosaAlcadaFila(19);
        for (QLabel* etiqueta : LBusca)
            etiqueta->hide();
        return;
    }
    Lista->hide();
    DBGridAmbImatges->move(Lista->x(), Lista->y());
    DBGridAmbImatges->PosaDataSource(Lista->DataSource());
    DBGridAmbImatges->show();
    const TM61Columns& columnes = Lista->Columns();
    // One number gives both the picture column's width and the row height, so the picture cell is
    // square. It allows 19 pixels for each text line and is widened to fit the labels: three
    // columns give 57, but a label 70 pixels wide raises it to 76.
    int imatge = 19 * columnes.Count();
    int textAmple = 0;
    for (int k = 0; k < 5; ++k) {
        QLabel* etiqueta = LBusca[size_t(k)];
        // isVisibleTo tells whether the edit would show with the window, which may still be hidden
        // at this point.
        const bool visible = k < columnes.Count() && (k < 2 || EditColumna(k)->isVisibleTo(this));
        etiqueta->setVisible(visible);
        if (!visible)
            continue;
        etiqueta->setText(columnes[k].Title.Caption);
        etiqueta->adjustSize();
        imatge = std::max(imatge, etiqueta->width() + 6);
    }
    for (int c = 0; c < columnes.Count(); ++c)
        textAmple = std::max(textAmple, columnes[c].Width);
    TM61Columns& vista = DBGridAmbImatges->Columns();
    vista.Clear();
    vista.Add(QString(), QString(), imatge);
    vista.Add(columnes.Count() > 0 ? columnes[0].FieldName : QString(), QString(), textAmple);
    vista.Actualitza();
    DBGridAmbImatges->PosaAlcadaFila(imatge);
    // Tracks the bottom of the lowest visible edit. The grid is placed 25 pixels under it, so
    // hidden edits take no room.
    int baix = CodiBusca->y() + CodiBusca->height();
    for (int k = 0; k < 5; ++k) {
        TM61Edit* edit = EditColumna(k);
        edit->move(imatge + DBGridAmbImatges->x() + 3, CodiBusca->y() + 25 * k);
        if (k >= 1 && edit->isVisibleTo(this))
            baix = std::max(baix, edit->y() + edit->height());
        LBusca[size_t(k)]->move(DBGridAmbImatges->x(), edit->y() + 2);
    }
    DBGridAmbImatges->move(DBGridAmbImatges->x(), baix + 25);
    DBGridAmbImatges->resize(imatge + textAmple + 2 * 2 + 4, DBGridAmbImatges->height());
    Observacions->resize(DBGridAmbImatges->width() - 1, Observacions->height());
}

// Paints one cell of the image view. Column 1 writes the value of every list column on its own
// line, and the other column shows the picture. Past the last record nothing is drawn.
void TBuscar::DibuixaCellaImatges(QPainter& parCanvas, const QRect& parRect, int parColumna, bool parSeleccionada)
{
    if (!fModeImatges)
        return;
    TM61Taula* taula = DBGridAmbImatges->Taula();
    if (!taula || !taula->Active() || taula->Eof())
        return;
    const QColor ressaltat = palette().color(QPalette::Highlight);
    if (parColumna == 1) {
        parCanvas.save();
        parCanvas.setClipRect(parRect);
        parCanvas.fillRect(parRect, parSeleccionada ? ressaltat : ColorFonsCodiImatges());
        QFont font(M61GLOB ? M61GLOB->FontEdicio : QStringLiteral("VeltronaFX8"));
        font.setPointSize(M61GLOB ? M61GLOB->MidaFontEdicio : 9);
        parCanvas.setFont(font);
        parCanvas.setPen(parSeleccionada ? palette().color(QPalette::HighlightedText) : QColor(Qt::black));
        const TM61Columns& columnes = Lista->Columns();
        for (int c = 0; c < columnes.Count(); ++c) {
            QString valor;
            // A field that cannot be read leaves its line empty, and the rest of the row is still
            // painted.
            try {
                valor = taula->FieldByName(columnes[c].FieldName).AsString();
            } catch (const EM72Error&) {
            }
            // Each value has a line of 19 pixels, the number the row height was worked out from.
            // The third value starts 3 + 38 = 41 pixels below the top of the cell.
            const QRect linia(parRect.left() + 3, parRect.top() + 3 + 19 * c, parRect.width() - 3, 19);
            parCanvas.drawText(linia, Qt::AlignLeft | Qt::AlignTop, valor);
            if (c == Lista->ColumnaTexteCerca && !Lista->TexteCerca.trimmed().isEmpty() &&
                CoincideixPatro(Lista->TexteCerca, valor))
                DibuixaCoincidencia(valor, Lista->TexteCerca, QColor(0xFF, 0x40, 0x00), nullptr, linia, parCanvas);
        }
        parCanvas.restore();
        return;
    }
    const QStringList camps = taula->FieldNames();
    // The picture field's name is derived from the table's first field, then checked against the
    // table before it is read.
    const QString campImatge = CampImatgeTaula(camps.value(0));
    QString nom;
    try {
        if (taula->DonaCampMotor(campImatge))
            nom = taula->FieldByName(campImatge).AsString().trimmed();
    } catch (const EM72Error&) {
    }
    if (!nom.isEmpty()) {
        const QPixmap imatge = CarregaImatgeCella(nom, taula->TableName(), parRect.size());
        if (!imatge.isNull())
            parCanvas.drawPixmap(parRect, imatge);
    }
    // The picture is framed at the top, left and bottom only. The right side joins the text cell,
    // which is filled with the same colour.
    if (parSeleccionada) {
        parCanvas.fillRect(QRect(parRect.left(), parRect.top(), parRect.width(), 2), ressaltat);
        parCanvas.fillRect(QRect(parRect.left(), parRect.top(), 2, parRect.height()), ressaltat);
        parCanvas.fillRect(QRect(parRect.left(), parRect.bottom() - 1, parRect.width(), 2), ressaltat);
    }
}

// Returns the picture scaled into a cell of the given size, or a null pixmap when there is none.
// Finished cells are cached by the trimmed name alone, in two lists that share positions, and
// FormClose empties them.
QPixmap TBuscar::CarregaImatgeCella(const QString& parNom, const QString& parTaula, const QSize& parMida)
{
    const QString nom = parNom.trimmed();
    if (nom.isEmpty() || !M61GLOB)
        return {};
    if (const int index = int(fNomsCache.indexOf(nom)); index >= 0)
        return fImatgesCache.at(index);
    const QString carpeta = M61GLOB->DonaCarpetaDades() + QStringLiteral("IMG\\");
    QImage imatge;
    // The candidates are tried in the order given, and the first file that exists and loads is
    // used. One that exists but cannot be read gives way to the next.
    for (const QString& fitxer : FitxersImatgeCandidats(carpeta, parTaula, nom, M61GLOB->CodiEmpresa)) {
        const QString local = CamiLocal(fitxer);
        if (QFile::exists(local) && imatge.load(local))
            break;
        imatge = QImage();
    }
    // A missing picture is not cached, so its files are looked up again each time the cell is
    // drawn.
    if (imatge.isNull())
        return {};
    QPixmap cella(parMida);
    // The margins around a picture of other proportions take the colour of its top left pixel.
    cella.fill(imatge.pixelColor(0, 0));
    // A bitmap of 1 x 2 pixels stands for no picture: the cell is only filled.
    if (!(imatge.width() == 1 && imatge.height() == 2)) {
        QPainter pintor(&cella);
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect lloc = RectangleImatgeCella(parMida.width(), parMida.height(), imatge.width(), imatge.height());
        // The added and subtracted pixel cancel out: a place 40 wide becomes 41 and then 40 again.
        pintor.drawImage(QRect(lloc.topLeft(), QSize(lloc.width() + 1, lloc.height() + 1)).adjusted(0, 0, -1, -1), imatge);
    }
    if (fNomsCache.size() > kMaximCacheImatges) {
        // Both lists lose their first entry together, or the names would point to the wrong
        // pictures.
        fNomsCache.removeFirst();
        fImatgesCache.removeFirst();
    }
    fNomsCache << nom;
    fImatgesCache << cella;
    return cella;
}
