#pragma once

// The program's message box: every message, warning, error and question goes through it.
// Each call shows a new modal box and answers the modal result of the button that closed it
// (mr::Ok, mr::Yes...), or mr::Cancel when it was closed from its title bar.

#include "BaseWindow.h"
#include "MessageBoxRules.h"

#include <array>

class QLabel;
class QTextEdit;
class tM72BotoLlarg;

// The form of the box; other windows may derive from it to reuse its layout.
class TM72DLGF : public TM72FinestraF {
    Q_OBJECT
public:
    explicit TM72DLGF(QWidget* parent = nullptr);

    QWidget* Panell;
    QLabel* ImageIcona;
    QTextEdit* Texto;
    tM72BotoLlarg* Cancelar;
    tM72BotoLlarg* Aceptar;
    tM72BotoLlarg* No;
    tM72BotoLlarg* Si;
    tM72BotoLlarg* Reintentar;
    tM72BotoLlarg* Ignorar;

    // Lays the box out for a message; the window is not shown.
    void Prepara(const QString& parText, tM72TipusMissatge parTipus, tM72BotonsDlg parBotons, int parHelpContext,
                 const QString& parCaption, tM72BotoDefecteDlg parDefecte);
    tM72BotoLlarg* BotoForm(tM72BotoFormDlg parBoto) const;
    const tM72DisposicioDlg& Disposicio() const { return fDisposicio; }
    tM72IconaDlg Icona() const { return fIcona; }

    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

public slots:
    void reject() override;

private:
    tM72DisposicioDlg fDisposicio;
    tM72IconaDlg fIcona = idWarning;
    tM72BotoLlarg* fBotoEnfocat = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

int MissatgeDlg(const QString& Text, tM72TipusMissatge Kind, tM72BotonsDlg Buttons, int HelpContext,
                const QString& Caption, tM72BotoDefecteDlg Default);
// Message and caption are language texts.
int MissatgeDlgNum(int TextNumber, tM72TipusMissatge Kind, tM72BotonsDlg Buttons, int HelpContext,
                   int CaptionNumber, tM72BotoDefecteDlg Default);
int MissatgeDlgText(const QString& Text, tM72TipusMissatge Kind, tM72BotonsDlg Buttons, int HelpContext,
                    int CaptionNumber, tM72BotoDefecteDlg Default);
int MissatgeDlgTitol(int TextNumber, tM72TipusMissatge Kind, tM72BotonsDlg Buttons, int HelpContext,
                     const QString& Caption, tM72BotoDefecteDlg Default);

// Replaces the marks of the text in the control by bold and underline ("{b}", "{s}" up to
// "{n}"; "\xd" a line break) and fixes the control's width first, so that its lines wrap at it.
void FormataTextDlg(QTextEdit* parControl, int parAmplada);
// The lines the control shows after wrapping.
int LiniesVisiblesText(QTextEdit* parControl);
