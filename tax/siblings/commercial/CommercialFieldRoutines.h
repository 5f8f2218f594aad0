#pragma once

// Activation, validation and new-record routines of the commercial product's table
// definitions. They read the main thread's context, the global object's access rights and
// the running program's name.

#include "M72.Defs.Tipus.h"

#include <QString>

#include <functional>

// Shows a commercial message (warning or information, OK only) with its caption text; the
// caption text 3408 is followed by the program's name, parArgument fills a "%s" of the text.
// The window half installs it; with none, nothing is shown.
enum class tTipusMissatgeKV { Avis, Informacio };
using tMostraMissatgeKV =
    std::function<void(tTipusMissatgeKV parTipus, int parNumTexte, int parNumTitol, const QString& parArgument)>;
extern tMostraMissatgeKV OnMostraMissatgeKV;

constexpr int cTitolAtencioKV = 100;
constexpr int cTitolProgramaKV = 3408;

#define KV_ACTIVA(nom)                                                                                          \
    bool nom(const QString& parCampAActivar, bool parNomesRetornaExpressio, QString& parExpressio,               \
             const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
#define KV_VALIDA(nom)                                                                                          \
    bool nom(const QString& parCampAValidar, bool parNomesRetornaExpressio, QString& parExpressio,               \
             QString& parValoraValidar, bool parPotMostrarMissatges)

KV_ACTIVA(ActivaSegonsIdiomesKV);
KV_ACTIVA(ActivaSegonsMultidivisa);
KV_ACTIVA(ActivaSegonsMultimagatzem);
KV_ACTIVA(ActivaProveidorArticle);
KV_ACTIVA(ActivaSenseCaixes);
KV_ACTIVA(ActivaSegonsPreu3PerMarge);
KV_ACTIVA(ActivaPreuDivisa);
KV_ACTIVA(ActivaTipusIVAArticle);
KV_ACTIVA(ActivaUbicacioArticle);
KV_ACTIVA(ActivaSegonsSeccionsAddicionals);
KV_ACTIVA(ActivaNomesKORVA7);
KV_ACTIVA(ActivaFormulaCompraC1);
KV_ACTIVA(ActivaFormulaCompraC2);
KV_ACTIVA(ActivaFormulaCompraC12);
KV_ACTIVA(ActivaFormulaVendaC1);
KV_ACTIVA(ActivaFormulaVendaC2);
KV_ACTIVA(ActivaFormulaVendaC12);
KV_ACTIVA(ActivaFormulaPreuVenda);
KV_ACTIVA(ActivaSegonsTipusComissio);
KV_ACTIVA(ActivaPreuCompra);
KV_ACTIVA(ActivaPreuVenda1);
KV_ACTIVA(ActivaPreuVenda2);
KV_ACTIVA(ActivaPreuVenda3);
KV_ACTIVA(ActivaDescompteVenda2);

KV_VALIDA(ValidaSempre);
KV_VALIDA(ValidaPortsClient);
KV_VALIDA(ValidaPortsPotencial);
KV_VALIDA(ValidaTarifa);
KV_VALIDA(ValidaClasseIVAProveidor);
KV_VALIDA(ValidaClasseIVAClient);
KV_VALIDA(ValidaSerie);
KV_VALIDA(ValidaSerieOBuida);
KV_VALIDA(ValidaTipusIVA);
KV_VALIDA(ValidaSiNo);
KV_VALIDA(ValidaCodiVGR);
KV_VALIDA(ValidaCodiDS);
KV_VALIDA(ValidaCodiC);
KV_VALIDA(ValidaCodiBanc);
KV_VALIDA(ValidaHora);

#undef KV_ACTIVA
#undef KV_VALIDA

tM72Opcions CalculaDefecteArticle(const QString& parCodi);
tM72Opcions CalculaDefectePromocio(const QString& parCodi);
tM72Opcions CalculaDefecteProveidor(const QString& parCodi);
tM72Opcions CalculaDefecteClient(const QString& parCodi);
tM72Opcions CalculaDefecteClientPotencial(const QString& parCodi);
tM72Opcions CalculaDefecteMoneda(const QString& parCodi);
tM72Opcions CalculaDefecteVenedor(const QString& parCodi);
tM72Opcions CalculaDefecteTerminal(const QString& parCodi);

// The access level of an operation for the running user: AcTotal without a global object.
int NivellAccesKV(int parOperacio);
