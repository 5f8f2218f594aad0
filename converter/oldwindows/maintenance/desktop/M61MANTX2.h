#pragma once

// The text property dialogs of the old extra-field layout designer, process dialogs of the old
// framework: TM61MANTXF2 the caption of a sheet, TM61MANTXF3 the text of a stand-alone label,
// TM61MANTXF5 the caption of a frame. tM61DialegTextCExtra is their common part (the edit
// "Texto", the INI/FIN buttons and the editing mode), which the field dialog TM61MANTXF4
// (M61MANTX4) shares. Each holds the element it edits; OK writes Texto into it.

#include "M61TRAR.h"

class QLabel;
class TM61BotoFIN;
class TM61BotoINI;
class TM61Edit;

class tM61DialegTextCExtra : public TTM61TRAR {
    Q_OBJECT
public:
    // parTag: the title's text number; parColorTitol: the title's colour (the table's line colour).
    tM61DialegTextCExtra(QWidget* parPare, const QString& parTitol, int parTag, int parAjuda, const QColor& parColorTitol);

    QLabel* LTexto;
    TM61Edit* Texto;
    TM61BotoINI* M61BotoINI;
    TM61BotoFIN* M61BotoFIN;
    // The element edited (set before the dialog shows).
    QObject* Element = nullptr;

    quint8 ModeEdicio() const { return fMode; }
    virtual void PosaModeEdicio(quint8 parMode);

protected:
    // The panel 100 pixels high, the buttons placed and the dialog in its first mode.
    void ColocaBotonsText();
    // The window fitted to the panel, the buttons from the right: Cancel, OK, FIN, INI, a gap,
    // F3, F1.
    void AjustaFinestraText();
    virtual void BotoFINClick();
    virtual void BotoINIClick();
    // OK: false keeps the dialog open.
    virtual bool AcceptaDialeg() = 0;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    quint8 fMode = 0;
    QString fTextEntrada;
};

// The sheet's caption: FNombre of its tCExtra_ScrollBox.
class TM61MANTXF2 : public tM61DialegTextCExtra {
    Q_OBJECT
public:
    TM61MANTXF2(QWidget* parPare, const QColor& parColorTitol);

protected:
    bool AcceptaDialeg() override;
};

// A stand-alone label's text: FTexto of its tCExtra_EtiquetaSola.
class TM61MANTXF3 : public tM61DialegTextCExtra {
    Q_OBJECT
public:
    TM61MANTXF3(QWidget* parPare, const QColor& parColorTitol);

protected:
    bool AcceptaDialeg() override;
};

// A frame's caption: FTexto of its tCExtra_Marc.
class TM61MANTXF5 : public tM61DialegTextCExtra {
    Q_OBJECT
public:
    TM61MANTXF5(QWidget* parPare, const QColor& parColorTitol);

protected:
    bool AcceptaDialeg() override;
};
