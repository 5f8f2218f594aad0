#pragma once

// The perceptions window's lines on the system clipboard, one private format per model, so that
// the lines of one payee can be pasted into another payee or company of the same model: every
// cell's text exactly as shown.

#include "M72.Controls.SGrid.CopiarPegar.h"

class tM72StringGridModel;

class TDadesClipBoardTXPER : public tM72DadesClipboard {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDadesClipBoardTXPER(QObject* parent = nullptr);
};

class TDadesClipBoardTXPERLin : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ColPERFecha MEMBER ColPERFecha)
    Q_PROPERTY(QString ColPERClave MEMBER ColPERClave)
    Q_PROPERTY(QString ColPERSubclave MEMBER ColPERSubclave)
    Q_PROPERTY(QString ColPERRefCadastral MEMBER ColPERRefCadastral)
    Q_PROPERTY(QString ColPERModalidad MEMBER ColPERModalidad)
    Q_PROPERTY(QString ColPERDescModalidad MEMBER ColPERDescModalidad)
    Q_PROPERTY(QString ColPERPercepcion MEMBER ColPERPercepcion)
    Q_PROPERTY(QString ColPERPorcenMultiplicador MEMBER ColPERPorcenMultiplicador)
    Q_PROPERTY(QString ColPERBaseRetencion MEMBER ColPERBaseRetencion)
    Q_PROPERTY(QString ColPERPorcenRetencion MEMBER ColPERPorcenRetencion)
    Q_PROPERTY(QString ColPERRetencion MEMBER ColPERRetencion)
    Q_PROPERTY(QString ColPEREjercicio MEMBER ColPEREjercicio)
public:
    Q_INVOKABLE explicit TDadesClipBoardTXPERLin(QObject* parent = nullptr);

    QString ColPERFecha, ColPERClave, ColPERSubclave, ColPERRefCadastral, ColPERModalidad, ColPERDescModalidad,
        ColPERPercepcion, ColPERPorcenMultiplicador, ColPERBaseRetencion, ColPERPorcenRetencion, ColPERRetencion,
        ColPEREjercicio;

    // The twelve cells of a grid row, in column order.
    QStringList Cells() const;
    void PosaCells(const QStringList& parCells);
};

// "TX72180 Ver001", "TX72190 Ver001", "TX72193 Ver001"; empty for another model.
QString FormatClipboardPercepcions(const QString& parModel);
bool ClipboardTePercepcions(const QString& parModel);
// Rows parPrimera..parDarrera on the clipboard under the model's format; nothing for another model.
void CopiaLiniesPercepcions(const QString& parModel, const tM72StringGridModel& parGrid, int parPrimera, int parDarrera);
// The clipboard's lines of the model inserted from parFila on, pushing the rows below down; the
// row after the last inserted, or -1 when there was nothing to paste.
int EnganxaLiniesPercepcions(const QString& parModel, tM72StringGridModel& parGrid, int parFila);
