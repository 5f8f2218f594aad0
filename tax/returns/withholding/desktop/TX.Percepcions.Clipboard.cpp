/*
 * Carries rows of the perceptions grid through the clipboard as a container object with one child
 * object per row, each cell being a text property. Copying and pasting both derive the format name
 * from the model, so rows copied under one model are not found when pasting under another.
 */
#include "TX.Percepcions.Clipboard.h"

#include "StringGridModel.h"
#include "TX.Percepcions.Linies.h"

TDadesClipBoardTXPER::TDadesClipBoardTXPER(QObject* parent) : tM72DadesClipboard(parent) {}

TDadesClipBoardTXPERLin::TDadesClipBoardTXPERLin(QObject* parent) : QObject(parent) {}

QStringList TDadesClipBoardTXPERLin::Cells() const
{
    // The order must match both the grid's columns and the list in PosaCells; a swap in just one
    // of them would move texts to another column on pasting.
    return {ColPERFecha,          ColPERClave,      ColPERSubclave,           ColPERRefCadastral,
            ColPERModalidad,      ColPERDescModalidad, ColPERPercepcion,      ColPERPorcenMultiplicador,
            ColPERBaseRetencion,  ColPERPorcenRetencion, ColPERRetencion,     ColPEREjercicio};
}

void TDadesClipBoardTXPERLin::PosaCells(const QStringList& parCells)
{
    QString* camps[] = {&ColPERFecha,         &ColPERClave,         &ColPERSubclave,   &ColPERRefCadastral,
                        &ColPERModalidad,     &ColPERDescModalidad, &ColPERPercepcion, &ColPERPorcenMultiplicador,
                        &ColPERBaseRetencion, &ColPERPorcenRetencion, &ColPERRetencion, &ColPEREjercicio};
    // value(i) gives an empty text past the end, so a short list blanks the remaining fields. The
    // array must hold cPerNumColumnes pointers.
    for (int i = 0; i < cPerNumColumnes; ++i)
        *camps[i] = parCells.value(i);
}

QString FormatClipboardPercepcions(const QString& parModel)
{
    // Spaces around the code don't matter: " 190 " gives "TX72190 Ver001".
    const QString model = parModel.trimmed();
    if (model == QLatin1String("180") || model == QLatin1String("190") || model == QLatin1String("193"))
        return QStringLiteral("TX72%1 Ver001").arg(model);
    return QString();
}

bool ClipboardTePercepcions(const QString& parModel)
{
    const QString format = FormatClipboardPercepcions(parModel);
    // An unknown model answers false without asking the clipboard.
    return !format.isEmpty() && tM72Clipboard::ClipboardTeFormat(format);
}

void CopiaLiniesPercepcions(const QString& parModel, const tM72StringGridModel& parGrid, int parPrimera, int parDarrera)
{
    const QString format = FormatClipboardPercepcions(parModel);
    if (format.isEmpty())
        return;
    TDadesClipBoardTXPER dades;
    // The range is cut to the grid: rows -1 to 9 of a grid with three rows copy rows 0 to 2.
    for (int fila = qMax(parPrimera, 0); fila <= parDarrera && fila < parGrid.RowCount(); ++fila) {
        // Owned by the container, which deletes its lines when it leaves scope.
        auto* linia = new TDadesClipBoardTXPERLin(&dades);
        QStringList cells;
        for (int col = 0; col < cPerNumColumnes; ++col)
            cells << parGrid.Cells(col, fila);
        linia->PosaCells(cells);
    }
    tM72Clipboard::SetM72Component(format, dades);
}

int EnganxaLiniesPercepcions(const QString& parModel, tM72StringGridModel& parGrid, int parFila)
{
    const QString format = FormatClipboardPercepcions(parModel);
    if (format.isEmpty())
        return -1;
    tM72ClassesClipboard classes;
    // The same two classes that the copy writes.
    classes.Dades = &TDadesClipBoardTXPER::staticMetaObject;
    classes.Linies = {&TDadesClipBoardTXPERLin::staticMetaObject};
    const std::unique_ptr<tM72DadesClipboard> dades = tM72Clipboard::GetM72Component(format, classes);
    if (!dades)
        return -1;
    // The row count itself is allowed and appends at the end: row 9 in a grid of four becomes 4.
    int fila = qBound(0, parFila, parGrid.RowCount());
    for (QObject* fill : dades->GetChildren()) {
        const auto* linia = qobject_cast<const TDadesClipBoardTXPERLin*>(fill);
        if (!linia)
            continue;
        parGrid.InsertaFila(fila);
        const QStringList cells = linia->Cells();
        for (int col = 0; col < cPerNumColumnes; ++col)
            parGrid.PosaCells(col, fila, cells.at(col));
        // Moves on so that the lines keep their order: three lines pasted at row 2 fill 2, 3 and
        // 4, and 5 is returned.
        ++fila;
    }
    return fila;
}
