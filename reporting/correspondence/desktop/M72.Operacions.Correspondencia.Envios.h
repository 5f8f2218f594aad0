#pragma once

// TM72CorrespondenciaEnvios: the sending page of the correspondence window: the recipient (one,
// looked up by number or typed, or in serial sending a recipient kind, conditions and a saved
// group), the subject, the attachments and the RTF message, the checks before sending and the
// two presses of the end button that hand the mailing to the sending run. The rules without
// widgets are in Recipients.h.

#include "M72.Operacions.Correspondencia.Pagina.h"
#include "Recipients.h"

#include <QList>
#include <functional>
#include <QPointer>
#include <QString>

class QLabel;
class QMenu;
class TLLRTFGeneradorBarraBotons;
class tM72ComboBox;
class tM72Descripcio;
class tM72Edit;
class tM72EditAdjunts;
class tM72EditCondicions;
class tM72EditorRTF;
class tM72Label;
class tM72RadioGroup;
class tM72SpeedButton;

class TM72CorrespondenciaEnvios : public tM72PaginaCorrespondencia {
    Q_OBJECT
public:
    TM72CorrespondenciaEnvios(TM72Correspondencia& parFinestra, QWidget* parPare);
    ~TM72CorrespondenciaEnvios() override;

    void Activada() override;
    void PreparaBotons(tModificacionsAFerAControls& parModificacions) override;
    void ExecutaPropietats() override;
    bool BotoPremut(tControlsAModificar parBoto) override;
    bool TeclaPremuda(int parTecla, Qt::KeyboardModifiers parMods) override;
    void CarregaIdioma() override;
    void Tanca() override;

    // Empties the message form (recipient, group, conditions, subject, attachments, message);
    // the enabling of subject and attachments stays.
    void BuidaFormulari();
    // The page effects of switching single/serial sending (the window keeps the flag).
    void PosaEnvioEnSerie(bool parEnSerie);
    // The serial fields for the chosen recipient kind: table, e-mail fields, fixed subject and
    // the report attached to each message.
    void RefrescaCampsSerie();
    // The recipient table of the form (a table name, optionally followed by "," or "|" and more).
    void PosaTaulaDestinatari(const QString& parTaula);
    QString TaulaDestinatari() const { return fTaulaDestinatari; }
    // The fields of the recipient table.
    tM72CampsDestinatari CampsTaula() const;
    // The number edit shaped for the recipient table's first field.
    void FormaNumeroPerTaula();
    // Looks the recipient up by number and fills the form; false when there is none.
    bool BuscaDestinatari(const QString& parNumero);
    // Subject and attachments may be changed (not while a backup archive is sent).
    void HabilitaAssumpteiAdjunts(bool parHabilita);
    // The message editor's page shaped for the medium.
    void PosaPaginaMissatge();
    // E-mail becomes letter and letter e-mail (button A).
    void CanviaMedi();
    // The end button as the user presses it: the first press moves to the accept button, the
    // second sends.
    void PremBotoFi();

    // What the sending run reads of the form.
    int IndexTipusDestinatari() const;
    QString ValorTipusDestinatari() const;
    // The stored value of the chosen e-mail field; empty when the list is hidden or has no choice.
    QString CampEMailTriat() const;
    QString Condicions() const;
    QString MinutsTramesa() const;
    // "Sin E-mail" chosen for a serial letter (else "Todos").
    bool SeleccioSenseEMail() const;
    const QList<tM72TipusDestinatariSerie>& TipusDestinataris() const { return fTipusDestinataris; }

    tM72Edit* ENumero() const { return fENumero; }
    tM72Edit* EEmpresa() const { return fEEmpresa; }
    tM72Edit* EPersona() const { return fEPersona; }
    tM72Edit* EEmail() const { return fEEmail; }
    tM72Edit* EFax() const { return fEFax; }
    tM72Edit* EDomicili() const { return fEDomicili; }
    tM72Edit* ELocalitat() const { return fELocalitat; }
    tM72Edit* EPais() const { return fEPais; }
    tM72Edit* EAsunto() const { return fEAsunto; }
    tM72Edit* ENumGrup() const { return fENumGrup; }
    tM72Edit* ENomGrup() const { return fENomGrup; }
    tM72Edit* EMintusTramesaSerie() const { return fEMinuts; }
    tM72EditCondicions* ECondicions() const { return fECondicions; }
    tM72ComboBox* EDestinataris() const { return fEDestinataris; }
    tM72ComboBox* ECampoEMail() const { return fECampoEMail; }
    tM72RadioGroup* SeleccionDestinatarios() const { return fSeleccio; }
    tM72Descripcio* DescripIdioma() const { return fDescripIdioma; }
    QLabel* LEmpresa() const;
    tM72Label* LTitolEnviament() const { return fTitol; }
    tM72EditorRTF& EditorMissatge() const { return *fEditorMissatge; }
    tM72EditAdjunts& Adjunts() const { return *fAdjunts; }
    // The editor's popup menu (built when first shown).
    QMenu* MenuEditor() const { return fMenuEditor; }
    TLLRTFGeneradorBarraBotons* BarraBotons() const { return fBarra; }

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;

private:
    tM72Edit* creaEdit(const QString& parNom, int parLongitud, tM72TipusDada parTipus = tCaracter);
    tM72Label* creaEtiqueta(const QString& parNom, int parText, const QString& parDisseny);
    void creaBarraMissatge();
    void ordenaBarraMissatge();
    void preparaMenuEditor();
    void insereixHyperLink();
    void focusCanviat(QWidget* parNou);
    bool enfocat(const QWidget* parControl) const;
    bool editorTeFocus() const;
    bool acceptaTeFocus() const;
    void posaIdiomaDestinatari(int parIdioma);
    void treuAdjuntsNoEsborrables();
    void carregaGrup();
    void desaGrup();
    void enterGrup();
    // F3 on the field that has the focus.
    void busca();
    void buscaDestinatari();
    void buscaGrup();
    void triaAdrecesEMail();
    void afegeixFitxers();
    bool formulariAmbDades() const;
    void nouMissatge();
    void esborraMissatge();
    // The checks before sending or previewing; false when one failed (its message shown).
    bool comprovaMissatge(bool parEnviant);
    void envia(bool parPreview);
    void disposa();
    void ajustaPanellMissatge();

    tM72Label* fTitol = nullptr;
    tM72Label* fLEmpresa = nullptr;
    tM72Edit* fENumero = nullptr;
    tM72Edit* fEEmpresa = nullptr;
    tM72Descripcio* fDescripIdioma = nullptr;
    tM72Label* fLPersona = nullptr;
    tM72Edit* fEPersona = nullptr;
    tM72Label* fLEmail = nullptr;
    tM72Edit* fEEmail = nullptr;
    tM72Edit* fEFax = nullptr;
    tM72Label* fLDomicili = nullptr;
    tM72Edit* fEDomicili = nullptr;
    tM72Label* fLLocalitat = nullptr;
    tM72Edit* fELocalitat = nullptr;
    tM72Label* fLPais = nullptr;
    tM72Edit* fEPais = nullptr;
    tM72Label* fLNumGrup = nullptr;
    tM72Edit* fENumGrup = nullptr;
    tM72Label* fLNomGrup = nullptr;
    tM72Edit* fENomGrup = nullptr;
    tM72Label* fLDestinataris = nullptr;
    tM72ComboBox* fEDestinataris = nullptr;
    tM72Label* fLCampoEMail = nullptr;
    tM72ComboBox* fECampoEMail = nullptr;
    tM72Label* fLCondicions = nullptr;
    tM72EditCondicions* fECondicions = nullptr;
    tM72Label* fLMinuts = nullptr;
    tM72Edit* fEMinuts = nullptr;
    tM72Label* fLMinuts2 = nullptr;
    tM72Label* fLSeleccio = nullptr;
    tM72RadioGroup* fSeleccio = nullptr;
    tM72Label* fLAsunto = nullptr;
    tM72Edit* fEAsunto = nullptr;
    tM72Label* fLAdjuntar = nullptr;
    tM72EditAdjunts* fAdjunts = nullptr;
    tM72SpeedButton* fBotoAdjunt = nullptr;
    tM72Label* fLMissatge = nullptr;
    QWidget* fPanellMissatge = nullptr;
    tM72EditorRTF* fEditorMissatge = nullptr;
    TLLRTFGeneradorBarraBotons* fBarra = nullptr;
    QMenu* fMenuEditor = nullptr;

    QString fTaulaDestinatari;
    QList<tM72TipusDestinatariSerie> fTipusDestinataris;
    QList<tM72CampEMailSerie> fCampsEMail;
    // The group number held a value when it received the focus: Enter does not reload it.
    bool fGrupAmbValorEnEntrar = false;
    // The focus was last in a serial field.
    bool fDarrerFocusSerie = false;
    QMetaObject::Connection fConnexioFocus;
};
