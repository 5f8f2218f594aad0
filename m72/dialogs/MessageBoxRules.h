#pragma once

// The rules of the framework's message box that need no window: the marks of its text, its
// layout, its icon and beep, which button has the focus first and what Escape answers.

#include <QList>
#include <QString>

// Kinds of message, in the platform's order.
enum tM72TipusMissatge : quint8 { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// The buttons of a box; a set is an OR of these bits.
enum tM72BotoDlg : quint16 {
    mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64,
};
using tM72BotonsDlg = quint16;
// The default button as an ordinal: 0 Yes, 1 No, 2 OK, 3 Cancel, 4 Abort, 5 Retry, 6 Ignore.
enum tM72BotoDefecteDlg : quint8 { mbdYes, mbdNo, mbdOK, mbdCancel, mbdAbort, mbdRetry, mbdIgnore };

// ---- Marks: "{b}" bold and "{s}" underline up to the next "{n}"; "\xd" a line break.

struct tM72TramDlg {
    bool Negreta = false;  // else underlined
    int Inici = 0;         // a character position of the cleaned text
    int Longitud = 0;
};

struct tM72TextDlg {
    QString Text;  // line breaks are single CR characters
    QList<tM72TramDlg> Trams;
};

// The text without marks and the spans they mark. Spans do not nest: a mark inside a span and
// a "{n}" outside one stay as written; an opening mark without its "{n}" runs to the end.
tM72TextDlg FormataMarquesDlg(const QString& parText);

// ---- Layout, for a text that the box shows in parLinies lines

// The controls of the box that hold buttons, in their placement order.
enum tM72BotoFormDlg : quint8 { bfAceptar, bfSi, bfNo, bfCancelar, bfReintentar, bfIgnorar };

struct tM72PosicioBotoDlg {
    tM72BotoFormDlg Boto;
    int Left;
};

struct tM72DisposicioDlg {
    int DesplacamentText = 0;  // added to the text's design top 32
    int TopText = 0;
    int AlcadaText = 0;
    int AlcadaPanell = 0;
    int AlcadaFinestra = 0;
    int TopBotons = 0;
    QList<tM72PosicioBotoDlg> Botons;  // left to right
    bool Abortar = false;              // the Retry place shows Abort
};

constexpr int AmpladaTextDlg = 329;
constexpr int AmpladaFinestraDlg = 420;

tM72DisposicioDlg DisposicioDlg(tM72TipusMissatge parTipus, tM72BotonsDlg parBotons, int parLinies);
// The button the box focuses first: the default when shown, else the first shown of the tab
// order Cancel, OK, No, Yes, Retry or Abort, Ignore.
tM72BotoFormDlg BotoEnfocatDlg(const tM72DisposicioDlg& parDisposicio, tM72BotoDefecteDlg parDefecte);
// What Escape presses: Cancel, else No; false when neither is shown.
bool BotoEscapadaDlg(const tM72DisposicioDlg& parDisposicio, tM72BotoFormDlg& parBoto);

enum tM72IconaDlg : quint8 { idWarning, idError, idInformation, idQuestion };
// Custom boxes show information for {OK} alone, else a warning.
tM72IconaDlg IconaDlg(tM72TipusMissatge parTipus, tM72BotonsDlg parBotons);
