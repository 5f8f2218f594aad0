#pragma once

// TM61FDLG, the rules (a split of the old framework's message dialog; the window is in
// desktop/TM61FDLG.h): its kinds and button sets, the layout around a text of so many lines,
// the order and places of the buttons, what Escape answers and the icon and sound of a kind.
// Qt Core only.

#include <QList>
#include <QString>

// Kinds of message (the first argument after the text).
enum tM61TipusMissatge : quint8 { m61Avis, m61Error, m61Informacio, m61Confirmacio, m61Personalitzat };

// The button set: an OR of these flags.
namespace m61b {
constexpr quint16 Si = 1, No = 2, Ok = 4, Cancel = 8, Reintentar = 32, Regresar = 64, Ajuda = 1024;
}

// Modal results the dialog answers.
namespace m61r {
constexpr int Ok = 1, Cancel = 2, Reintentar = 4, Si = 6, No = 7;
}

// The dialog's buttons in their placement order, left to right.
enum tM61BotoFDLG : quint8 { fdAjuda, fdOk, fdSi, fdNo, fdCancel, fdReintentar, fdRegresar };

struct tM61PosicioBotoFDLG {
    tM61BotoFDLG Boto;
    int Left;
};

struct tM61DisposicioFDLG {
    bool Compacte = false;
    int Desplacament = 0;  // the text moves up by it (a negative shift)
    int TopText = 32;
    int AlcadaText = 80;
    int AlcadaPanell = 124;
    int AlcadaFinestra = 183;  // client height
    int AmpladaFinestra = 410;
    int TopBotons = 0;
    int AmpladaBoto = 102;
    int AlcadaBoto = 34;
    QList<tM61PosicioBotoFDLG> Botons;  // left to right
};

// The layout of a dialog of that kind and buttons whose text has parLinies lines; parCompacte
// when the screen is narrower than the dialog.
tM61DisposicioFDLG DisposicioFDLG(tM61TipusMissatge parTipus, quint16 parBotons, int parLinies, bool parCompacte);
// Lines of a text as the box shows it (no wrapping): line breaks plus one.
int NombreLiniesFDLG(const QString& parTextNet);

// The modal result of a button; 0 for Help, which does not close the dialog.
int ResultatBotoFDLG(tM61BotoFDLG parBoto);
// The button the focus starts on: the first shown in tab order Retry, OK, Cancel, Yes, No, go
// back, Help.
tM61BotoFDLG BotoEnfocatFDLG(quint16 parBotons);
// What Escape answers: Cancel (2) when shown, else No (7) when shown; else 1 when only OK and
// Help are shown, or Retry or go back is shown with OK; else 0 (Escape does nothing).
int ResultatEscapadaFDLG(quint16 parBotons);

enum tM61IconaFDLG : quint8 { icCap, icAvis, icError, icInformacio };
// The icon of a kind; a custom dialog shows information for OK alone, else the warning icon.
tM61IconaFDLG IconaFDLG(tM61TipusMissatge parTipus, quint16 parBotons);
// The code given to the warning sound; 0 for none (confirmation).
int SoFDLG(tM61TipusMissatge parTipus);
