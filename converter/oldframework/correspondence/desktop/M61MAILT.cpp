// The old mail, fax and letter window: creation, state, and filling from other windows.

#include "M61MAILT.h"

#include "M61ADJ.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CTTAU.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "RichTextControl.h"

#include "AliasDef.h"
#include "Avaluador.h"

#include <QKeyEvent>
#include <QLabel>

// Two different links are taken here: parPare becomes the Qt parent, which deletes this widget
// with itself, while parPropietari is only recorded in fPropietari as the frame this window works
// for.
TM61MAILTF::TM61MAILTF(TM61MAILEF* parPropietari, QWidget* parPare)
    : QWidget(parPare), fPropietari(parPropietari)
{
    // Runs inside the constructor, so even if a derived class had its own CreaControls, this
    // class's version would be the one called.
    CreaControls();
}

TM61MAILTF::~TM61MAILTF() = default;

void TM61MAILTF::CreaControls() {}
void TM61MAILTF::ConnectaControls() {}
void TM61MAILTF::FormCreate() {}
void TM61MAILTF::FormActivate() {}
void TM61MAILTF::M61CtrlTaulesObraTaules() {}
void TM61MAILTF::M61CtrlTaulesTancaTaules() {}
void TM61MAILTF::FormDestroy() {}
void TM61MAILTF::NetejaFinestra() {}
void TM61MAILTF::NetejaDestinatari() {}
void TM61MAILTF::OmpleFinestra(const QString&, const QString&, const QString&, const QString&, const QString&,
                               const QString&, const QString&, const QString&, const QString&, const QString&,
                               const QString&, quint8) {}
void TM61MAILTF::PosaAdrecaEMail(const QString&) {}
// CanviaMode, CanviaMitja and CanviaEnviamentSerie store the new value and nothing else; no
// control is refreshed by them, so a caller that needs the screen to follow must ask for it
// separately.
void TM61MAILTF::CanviaMode(quint8 parTipus) { Tipus = parTipus; }
void TM61MAILTF::CanviaMitja(quint8 parMedi) { Medi = parMedi; }
void TM61MAILTF::CanviaEnviamentSerie(bool parSerie) { Serie = parSerie; }
// The current code is saved before it is overwritten; the other order would lose it. With
// CodiFocus at 3, ActivaControls(5) leaves CodiFocusAnterior 3 and CodiFocus 5. A second call with
// 5 makes both 5, so only one step back is remembered.
void TM61MAILTF::ActivaControls(quint8 parCodiFocus) { CodiFocusAnterior = CodiFocus; CodiFocus = parCodiFocus; }
void TM61MAILTF::MostraImpressora() {}
void TM61MAILTF::ActualitzaBotoMitja() {}
void TM61MAILTF::M61CTId1CambiaIdioma() {}
void TM61MAILTF::CorreuFaxClick() {}
// The result is null, so a caller has to test it before using the table.
TM61Taula* TM61MAILTF::TaulaFontActual() const { return nullptr; }
bool TM61MAILTF::TeCampCorreuOFax(const QString&) const { return false; }
void TM61MAILTF::RegistraTaulesDestinataris(TLlistaAliases&) {}
void TM61MAILTF::CarregaDestinatari(TM61Taula*, const QString&) {}
bool TM61MAILTF::NumeroValida() { return true; }
void TM61MAILTF::BuscaDestinatari() {}
void TM61MAILTF::TriaAdrecaEMail() {}
void TM61MAILTF::ObreTaulesFitxerExtra(int) {}
void TM61MAILTF::TancaTaulesFitxerExtra() {}
int TM61MAILTF::NombreFitxersDestinataris() const { return 0; }
bool TM61MAILTF::EsFitxerExtra() const { return false; }
// -1 cannot be a position in a list, which agrees with EsFitxerExtra answering false and
// NombreFitxersDestinataris answering 0. Test for it before using the result as an index.
int TM61MAILTF::DonaFitxerExtraActual() const { return -1; }
QString TM61MAILTF::DonaNomTaulaDestinataris() const { return {}; }
quint8 TM61MAILTF::DonaMitjaPerDefecte() const { return 0; }
bool TM61MAILTF::FormKeyDown(QKeyEvent*) { return false; }
void TM61MAILTF::FormResize() {}
void TM61MAILTF::ColocaControls() {}
void TM61MAILTF::PosaFocusPrimerBuit() {}
void TM61MAILTF::BotoINIClick() {}
void TM61MAILTF::BotoF2Click() {}
void TM61MAILTF::BotoF3Click() {}
void TM61MAILTF::M61BotoDELClick() {}
void TM61MAILTF::M61BotoINS1Click() {}
void TM61MAILTF::SortirClick() {}
void TM61MAILTF::BotoAdjuntClick() {}
void TM61MAILTF::BotoConfigurarClick() {}
void TM61MAILTF::ReiniciaFinestra() {}
// QWidget's filter answers false, so a watched object still receives its event.
bool TM61MAILTF::eventFilter(QObject* parObjecte, QEvent* parEvent) { return QWidget::eventFilter(parObjecte, parEvent); }
// QWidget ignores a key it does not use, which lets the key travel on to the parent widget;
// accepting it here would keep it from the frame.
void TM61MAILTF::keyPressEvent(QKeyEvent* parEvent) { QWidget::keyPressEvent(parEvent); }
void TM61MAILTF::resizeEvent(QResizeEvent* parEvent) { QWidget::resizeEvent(parEvent); }
void TM61MAILTF::showEvent(QShowEvent* parEvent) { QWidget::showEvent(parEvent); }
// The base accepts the event, so the close goes ahead.
void TM61MAILTF::closeEvent(QCloseEvent* parEvent) { QWidget::closeEvent(parEvent); }

void ObreFinestraCorreuFax(const QString&, const QString&, const QString&, const QString&, const QString&,
                           const QString&, const QString&, const QString&, const QString&, const QString&,
                           const QString&, quint8, quint8) {}
void EnviaDocumentCorreuFax(const QString&, const QString&, const QString&, const QString&, const QString&,
                            const QString&, const QString&, const QString&, const QString&, const QString&,
                            const QString&, quint8) {}
