#pragma once

// Activation, validation and default-values routines of the accounting product's table
// definitions. Asked for an expression they give an SQL condition over the table's rows
// ("&" standing for the field in validations); otherwise they answer for one row or value.
// Settings are read from the main thread's database context.

#include "M72.Defs.Tipus.h"

#include <QString>

#include <functional>

// Shows the accounting message of a language text (information, OK, caption text 100).
// The window half of the program installs it; with none, validations show nothing.
using tMostraMissatgeLG = std::function<void(int parNumTexte)>;
extern tMostraMissatgeLG OnMostraMissatgeLG;

// Language texts of the validation messages.
constexpr int cTexteSubcompteNoGrup6o7LG = 59900;
constexpr int cTexteSubcompteInexistentLG = 59901;
constexpr int cTexteSubcompteNoProveidorLG = 59902;
constexpr int cTexteSubcompteNoBancLG = 59903;

// Tests on the leading digits of an 8-digit subaccount.
bool EsGrupContrapartidaLG(const QString& parSubcompte);
bool EsGrupIVACaixaLG(const QString& parSubcompte);
bool EsSubcompteGrup6o7LG(const QString& parSubcompte);

bool ActivaDadesTercerLG(const QString& parCampAActivar, bool parNomesRetornaExpressio, QString& parExpressio,
                         const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps);
bool ActivaNIFTercerLG(const QString& parCampAActivar, bool parNomesRetornaExpressio, QString& parExpressio,
                       const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps);
bool ActivaSubcompteContrapartidaLG(const QString& parCampAActivar, bool parNomesRetornaExpressio,
                                    QString& parExpressio, const tM72ArrayOfString& parNomCamps,
                                    const tM72ArrayOfVariant& parValorsCamps);
bool ActivaSubcompteIVACaixaLG(const QString& parCampAActivar, bool parNomesRetornaExpressio, QString& parExpressio,
                               const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps);
bool ActivaSaldosSiNoBloquejatLG(const QString& parCampAActivar, bool parNomesRetornaExpressio,
                                 QString& parExpressio, const tM72ArrayOfString& parNomCamps,
                                 const tM72ArrayOfVariant& parValorsCamps);
bool ActivaSegonsTipusEmpresaLG(const QString& parCampAActivar, bool parNomesRetornaExpressio,
                                QString& parExpressio, const tM72ArrayOfString& parNomCamps,
                                const tM72ArrayOfVariant& parValorsCamps);
bool ActivaSegonsBloqueigMesLG(const QString& parCampAActivar, bool parNomesRetornaExpressio, QString& parExpressio,
                               const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps);

bool ValidaSiNoLG(const QString& parCampAValidar, bool parNomesRetornaExpressio, QString& parExpressio,
                  QString& parValoraValidar, bool parPotMostrarMissatges);
bool ValidaSubcompteContrapartidaLG(const QString& parCampAValidar, bool parNomesRetornaExpressio,
                                    QString& parExpressio, QString& parValoraValidar, bool parPotMostrarMissatges);
bool ValidaSubcompteProveidorLG(const QString& parCampAValidar, bool parNomesRetornaExpressio, QString& parExpressio,
                                QString& parValoraValidar, bool parPotMostrarMissatges);
bool ValidaSubcompteBancLG(const QString& parCampAValidar, bool parNomesRetornaExpressio, QString& parExpressio,
                           QString& parValoraValidar, bool parPotMostrarMissatges);

// The balance, budget and sum fields of LGSBC, as "-" keys: none takes the user's
// predefined values.
tM72Opcions ExclouValorsPredefinitsSubcompteLG(const QString& parCodi);
