#pragma once

// tSIIEnvio: the dialog through which the user sends the SII books of one
// company, cancels the records marked for cancellation, or consults the
// agency's contrast state of the invoice books for one month. It chooses the
// certificate and the books; the send process itself is the logic half's
// (AcceptaEnvioSII).

#include "SII.InteraccioFinestres.h"
#include "SII.Processos.Envio.Crida.h"
#include "ToolDialog.h"

#include <map>

class tM72CheckBox;
class QSpinBox;
class tM72ComboBox;
class tM72Edit;
class tM72Marc;

class tSIIEnvio : public TM72TRAREspecialF
{
    Q_OBJECT
public:
    // Options: "empresa", "pagina" ("A" to "I", "1"), "helpcontext", "EsConsulta"
    // ("S"). parContext: the certificate store, settings, exercise and
    // interaction to send with.
    tSIIEnvio(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions, tSIIContextEnvio& parContext);

    tM72Marc* MarcDatos;
    tM72Label* LCertificado;
    tM72ComboBox* CCertificado;
    tM72Label* lPregContrastMES;
    QSpinBox* PregContrastMES;  // the month 1 to 12
    std::map<QChar, tM72CheckBox*> Caselles; // by book letter "A" to "I"

    bool EsConsulta() const;
    // The letters of the ticked books, "A" to "I" in order.
    QString LlibresMarcats() const;
    QString SerialSeleccionat() const;

    void BotoINTClick();

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;

private:
    int Empresa() const;
    tSIIContextEnvio& fContext;
    QStringList fSerials;
};

// The context a send runs with in the program: the user's certificate store,
// SII.INI, the working exercise, the command line, message boxes.
tSIIContextEnvio ContextEnvioSIIPrograma();
// The dialog for the company opened from the records page parPagina;
// parConsulta for the consultation button.
int ExecutaDialegEnvioSII(int parEmpresa, const QString& parPagina, bool parConsulta);
int ExecutaDialegEnvioSII(tSIIContextEnvio& parContext, int parEmpresa, const QString& parPagina, bool parConsulta);
