#pragma once

// The printer information panel that printing windows embed: the printer, paper, colour and
// orientation the next print will use, on a printer object of its own that the window hands
// to the report engine. Clicks open the set-up dialog, switch colour or turn the page.

#include "PassiveControls.h"
#include "PrinterPanelRules.h"

#include <functional>
#include <memory>

class tM72InfoImpre : public tM72Descripcio {
    Q_OBJECT
public:
    // Outside design mode the current user's first printer is applied.
    explicit tM72InfoImpre(QWidget* parent = nullptr,
                           std::shared_ptr<tM72ServeiImpressores> parServei = ServeiImpressoresSistema(),
                           bool parDisseny = false);
    ~tM72InfoImpre() override;

    tM72Printer& Impressora() { return *fImpressora; }
    bool ImpressoraActivada() const { return fImpressoraActivada; }

    void ActivaImpressora(const QString& parNomImpressora);
    void ActivaSegonsPropietatsUsuari();
    void ActivaSegonsPropietats2Usuari();
    void ActivaSegonsPropietats3Usuari();
    // The printer set-up dialog on the panel's printer; true when the user confirmed.
    bool DialegConfigImpressora();

    // After a click changed something (or tried to: the set may be empty).
    std::function<void(QObject* parSender, tM72InfoImpreConfiguracionsImpressoraCanviades parCanvis)>
        OnCanviadaConfiguracio;

    // What the last painting showed.
    const tM72VistaInfoImpre& VistaPintada() const { return fVista; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void activaSegonsUsuari(const char* parNom, const char* parSafata, const char* parColor, bool parNulAtura);

    std::unique_ptr<tM72Printer> fImpressora;
    bool fImpressoraActivada = false;
    tM72VistaInfoImpre fVista;
};
