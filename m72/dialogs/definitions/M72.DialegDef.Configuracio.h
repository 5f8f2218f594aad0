#pragma once

// Remembered answers of declared dialogs: a small XML document per definition class and
// storage kind ("IDDLG_" + class name less its first letter) in the settings documents of the
// common or the company database, shared or per user; in the payroll program some answers are
// kept in the global object until it ends. A password edit is never remembered.

#include "DialogControlState.h"
#include "M72.DialegDef.h"

#include <QDomDocument>

class tM72DadesDeThread;

inline const QString cVersioDocumentDialeg = QStringLiteral("40.A");

QString IdentificadorConfiguracioDialeg(const tM72DialegDEF& parDefinicio);

// Appends the control's element to the document (a new one, with dlgcfg, version and
// controles, when it has no root yet); other classes add nothing.
void CreaDefinicioConfiguracio(QDomDocument& parXML, const tM72EstatControl& parControl);
// Appends an edit element named parIdentificador holding parValor.
void CreaDefinicioConfiguracio(QDomDocument& parXML, const QString& parIdentificador, const QString& parValor);
// The first element named like the control applied to it (no object record changes).
void CarregaDefinicioConfiguracioControl(tM72EstatControl& parControl, const QDomDocument& parXML);
// The text of the element named parIdentificador; false when there is none.
bool CarregaDefinicioConfiguracioControl(const QString& parIdentificador, QString& parValor, const QDomDocument& parXML);
// Whether a read document may be used: root dlgcfg, a version not above ours, controles.
bool DocumentDialegValid(const QDomDocument& parXML);
// One element applied to its control; with an object index the value also becomes the
// object's initial value.
void AplicaNodeConfiguracio(tM72EstatControl& parControl, const QDomElement& parNode, int parIndexObjecte,
                            tM72LisrDefArrayObjecteFormulari& parObjectes);

// Writes the remembered answers after a successful run.
void GuardaConfiguracioSiCal(tM72DialegDEF& parDefinicio, const tM72EstatDialeg& parEstat, tM72DadesDeThread* parThread);
// Restores them right after the controls are built.
void CarregaConfiguracioSiCal(tM72DialegDEF& parDefinicio, tM72EstatDialeg& parEstat, tM72DadesDeThread* parThread);
