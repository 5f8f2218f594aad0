#pragma once

// The company reports: the report group of the companies (two lists, the company sheet with
// the models each company files, address labels, and the user's own lists and letters over
// TXEMP), and the report functions that print the coded values of the companies table and of
// the returns in words. The sheet registers six of the functions; the computed-periods list of
// the returns and the printed forms register the address functions and TIPODECLARACION.

#include "M72.FinestresDef.Llista.h"
#include "M72.FinestresDef.LlistaProgUsuari.h"
#include "M72.FinestresDef.Llistats.h"

#include <QStringList>

#include <functional>

class tLLInforme;

// ---- Report functions

// The functions the company sheet registers.
const QStringList& FuncionsFitxaEmpresa();
// The functions the computed-periods list registers (and the printed forms reuse).
const QStringList& FuncionsPeriodesCalculats();

// Registers the named functions with the report's evaluator; a report without one gets
// nothing. An unknown name raises EM72Error.
void AfegeixFuncionsEmpresesInforme(tLLInforme& parInforme, const QStringList& parNoms);

// The values behind the functions, given the text reader of the report's language.
using tTXLectorText = std::function<QString(int parNum)>;
QString TextPresentacio(const QString& parCodi, const tTXLectorText& parText);
QString TextPagament(const QString& parCodi, const tTXLectorText& parText);
QString TextPeriodicitat(const QString& parCodi, const tTXLectorText& parText);
QString TextActivat(const QString& parCodi, const tTXLectorText& parText);
// "CS" for the informative returns, "S" for 340 and 390, "C" for any other model.
QString TipusDeclaracioModel(const QString& parModel);
// What TIPODECLARACION prints for a report's model: TipusDeclaracioModel unless another year's
// edition puts its own in place at start-up.
extern std::function<QString(const QString& parModel)> OnTipusDeclaracioModel;
// The fiscal address, or the ordinary one when that is blank.
QString DomiciliEmpresa(const QString& parDomFiscal, const QString& parDomicili);
// The town after the postal code, and the postal code's digits padded to five positions.
QString LocalitatEmpresa(const QString& parLocalitat);
QString CodiPostalEmpresa(const QString& parLocalitat);
// The bank's name of an account or IBAN; empty when its bank is unknown.
QString NomBancCompte(const QString& parCompte);

// ---- Report definitions

// TTXEMLGF: the company list on plain paper.
class TTXEMLGF : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
};

// TTXEMFFF: the second company list layout on plain paper.
class TTXEMFFF : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
};

// TTXEMFTF: the company sheet with the models filed; from the companies window (option
// "CridatDesdeMantenimentEMP" "S") it prints the company shown and nothing else.
class TTXEMFTF : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    bool Previ(QObject* parPart) const override;
};

// TTXEMETF: address labels on ruled paper.
class TTXEMETF : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
};

// The user's lists over the companies: nothing beyond the framework's.
class tTXLISRDefProgramablesUsuariEMP : public tM72LISRDefProgramablesUsuari {
    Q_OBJECT
public:
    using tM72LISRDefProgramablesUsuari::tM72LISRDefProgramablesUsuari;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
};

// The range and order options of a company report: "Expresion_Orden" from "Orden", a blank
// "Expresion_Condiciones" as "1=1" when asked, and the range of the order not chosen left
// open (null) so that only the chosen one limits the companies.
void PreparaOpcionsLlistatEmpreses(tM72Opcions& parOpcions, bool parAmbCondicions);

class tTXLlistesEmpresesDEFF : public tM72LlistDEFF {
public:
    tM72PropietatsGrupLlistes DefineixPropietatsGrupLlistes() const override;
    tM72ArrayDefLlistesFixes DefineixArrayLlistesFixes() const override;
    tM72ArrayDefLlistesUsuari DefineixArrayLlistesUsuari() const override;
};

std::unique_ptr<tM72LlistDEFF> CreaLlistesEmpreses();
