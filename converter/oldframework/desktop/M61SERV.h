#pragma once

// TM61SERVF: the old framework's "Servicios y Herramientas" window: links to the maker's
// customer services (assistance, suggestions, seminars, tutorials, questions, videos, the
// program update) and to its tools and pages (home page, news, social network, invoices
// intranet, program information, uninstall), each with its description, and the settings of
// the automatic search for program updates, kept in the update settings file.
//
// Opened by the old main window with ObreServeisM61 (as an MDI child). The e-mail links open
// the old mail window (through OnObreFinestraCorreu); remote assistance, the program update and
// uninstalling start the maker's Windows programs: those links stay disabled.

#include "M61MantG.h"
#include "M61SERV.Regles.h"
#include "M72.Operacions.ServeisiEines.Logica.h"

#include <QMap>

#include <functional>

class QLabel;
class QTextEdit;
class TM61BotoSalir;
class TM61CheckBox;
class TM61CTId;
class TM61Descripcio;
class TM61Edit;
class TM61Marc;
class QSpinBox;

class TM61SERVF : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61SERVF(QWidget* parPare = nullptr);
    ~TM61SERVF() override;

    QLabel* Servicios;
    TM61Marc* MarcServeisClientsPAD;
    QLabel* LServeisClientsPAD;
    QWidget* PanellSerCliPAD;
    TM61Marc* MarcEinesiUtilitats;
    QLabel* LEinesiUtilitats;
    QWidget* PanellEinesiUtilitats;
    // The link labels by name ("LClaveAcceso" ... "LDesinstalar") and their descriptions ("T...").
    QMap<QString, QLabel*> Enllacos;
    QMap<QString, QTextEdit*> Descripcions;
    QWidget* PanelActualizaciones;
    QTextEdit* DAutoActualizaciones;
    QTextEdit* Ldias;
    QTextEdit* LFechaBusqueda;
    TM61Descripcio* FechaBusqueda;
    TM61CheckBox* BuscarActAuto;
    TM61Edit* Dias;
    QSpinBox* UDdias;
    QWidget* BuscarActAutoInactiu;
    TM61BotoSalir* BotoESC;
    TM61CTId* M61CTId1;

    // The language folder of the maker's pages and the program's page name.
    QString CarpetaIdioma;
    QString NomPaginaProgramaWeb;

    // Shows the old mail window on its own, modally, to the address with the subject, and frees
    // it. Set by the correspondence layer that owns that window; without it, and for an e-mail
    // link whose address the maker's settings leave empty, the e-mail links stay disabled.
    static std::function<void(const QString& Adreca, const QString& Assumpte, QWidget* Pare)> OnObreFinestraCorreu;

    // The address a web link opens; empty for the other links and without the maker's host.
    QString AdrecaEnllac(const QString& parEnllac) const;
    // The maker's address an e-mail link writes to; empty for the other links.
    QString AdrecaCorreuEnllac(const QString& parEnllac) const;
    // The click of a link: the web page, or the program information box.
    void EnllacClick(const QString& parEnllac);
    void BuscarActAutoCheckedChanged();
    void UDdiasClick();
    void M61CTId1CambiaIdioma();
    void ColocaPanellEines();
    // The link labels sized to their texts and the description panels placed beside them.
    void ColocaPanells();
    // Writes the update settings: the search from the check box, the days from the day edit.
    void DesaConfigActualitzacio();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    QLabel* CreaEnllac(QWidget* parMarc, const char* parNom, int parTag, QWidget* parPanell, const char* parDescripcio,
                       int parTagDescripcio, int parFila);
    QTextEdit* CreaDescripcio(QWidget* parPare, const char* parNom, int parTag);
    void FormCreate();
    void FormResize();
    void PosaEnllacActiu(const QString& parEnllac, bool parActiu);
    // The maker's addresses, read once when the window opens.
    tM72AdrecesFabricant fAdreces;
};

// The window's reference, cleared when it closes.
extern TM61SERVF* FinestraServeisM61;
// Opens the window (or brings it forward) for the menu item's operation.
void ObreServeisM61(int parOperacio);
