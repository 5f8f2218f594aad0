#pragma once

// TFPropSeccio: the old designer's section properties dialog (height and width of a section,
// page break after it, page number restarted before it, background picture, print condition);
// TFSecAvanzada: its advanced options for the general header pages (the section read from a
// file or from an alias). The page fills and reads the values (SectionDialogRules.h).

#include "PROPPOS.h"

#include "../SectionDialogRules.h"

class QRadioButton;
class QPushButton;
class TM61CheckBox;

class TFPropSeccio : public TFPropietatsPosicio {
    Q_OBJECT
public:
    explicit TFPropSeccio(QWidget* parPare = nullptr, TValorsPropSeccio* parValors = nullptr);
    ~TFPropSeccio() override;

    TValorsPropSeccio& Valors() { return static_cast<TValorsPropSeccio&>(TFPareDia::Valors()); }

    TM61CheckBox *CheckSalt, *CheckIniNumPlana;
    QLabel* LFondo;
    TM61Edit* EditFondo;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void CarregaValors() override;
    void DesaValors() override;

    void FormShow();
    // A background picture missing from the report folder: the name emptied, the dialog open.
    void BAceptarClick() override;
    void BotoINIClick() override;
    // F3 in the picture edit: the picture chooser (copied into the report folder).
    void BExaminarClick();
    void ECondicionPulsaBusca();
    // The extra-information button: the advanced options.
    void BotoPosicioClick() override;

protected:
    void showEvent(QShowEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    std::unique_ptr<TValorsPropSeccio> fValorsSeccioPropis;
};

class TFSecAvanzada : public TFPareDia {
    Q_OBJECT
public:
    explicit TFSecAvanzada(QWidget* parPare = nullptr, TValorsSecAvanzada* parValors = nullptr);
    ~TFSecAvanzada() override;

    TValorsSecAvanzada& Valors() { return static_cast<TValorsSecAvanzada&>(TFPareDia::Valors()); }

    TM61Marc* MarcLectura;
    QRadioButton *RadioArchivo, *RadioAlias;
    TM61Edit *EditArchivo, *EditAliasExterna;
    QPushButton* BExaminar;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void CarregaValors() override;
    void DesaValors() override;
    void FormShow();
    void BotoINIClick() override;
    void RadioArchivoClick();
    void RadioAliasClick();
    // The section file chooser ("*.ifc"); also the Tab key in the file edit.
    void BExaminarClick();
    bool BotonsKeyDown(int parTecla) override;
    // A source chosen but left empty keeps the dialog open with its message.
    void done(int parResultat) override;

protected:
    void showEvent(QShowEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    std::unique_ptr<TValorsSecAvanzada> fValorsPropis;
    bool fMostrat = false;
};

// Registers the section, advanced options and barcode dialogs with the property dialogs.
void InstallaDialegsSeccio();
