#pragma once

// tTXMantenimentDeclaracioAbsMF_B: the logic half of every return window. It owns the
// return's header table TX<model> of the company database, moves over the returns of one
// period (hidden returns of companies that no longer file the model passed over), saves a
// box as it is left, creates and deletes later returns and blanks a return's boxes. Every
// value reaches SQL as a parameter; a failed statement leaves the engine's message.

#include "BoundControls.h"
#include "DeclarationRules.h"
#include "MaintenanceLogic.h"
#include "TX.Defs.VarTX.h"

#include <QMap>
#include <QVariant>

enum tTXDecMantenimentMoviment {
    tTXMovDec_Primer,
    tTXMovDec_Anterior,
    tTXMovDec_Seguent,
    tTXMovDec_Ultim,
    tTXMovDec_BuscarEmpresa,
    tTXMovDec_BuscarEmpresaComplementaria,
    tTXMovDec_AnteriorPeriode,
    tTXMovDec_SeguentPeriode,
    tTXMovDec_Recarrega
};

// What saving one control did.
struct tTXResultatGravaControl {
    bool Escrit = false;  // the row was written (and D_USUARIO stamped)
};

// A later return created, or why not.
struct tTXResultatNovaDeclaracio {
    int Numero = -1;          // the new D_NUM_DEC; -1 when none was created
    bool MassaDeclaracions = false;  // 98 later returns already (text 25776)
    QString Error;            // the engine's message of a failed insert
};

class tTXMantenimentDeclaracioAbsMF_B : public tM72MantMDI_B {
    Q_OBJECT
public:
    tTXMantenimentDeclaracioAbsMF_B(QObject* aOwner, const QString& parDeclaracio,
                                    tM72DadesDeThread* parContext = nullptr);

    const QString& Declaracio() const { return fDeclaracio; }
    QString NomTaula() const { return QStringLiteral("TX") + fDeclaracio; }

    using tM72MantMDI_B::Moure;
    // Moves the table; true when it stands on a matching return, the controls then loaded.
    bool Moure(tTXDecMantenimentMoviment parMoviment, const QString& parEmpresa, tPeriode parPeriode,
               const tM72LlistaObj& parLlistaObj);
    // The current row is, or has, a complementary or substitutive return.
    bool CalculaSiTeComplementaria();
    void ActualitzaEstatEditorsSegonsFnValida(const tM72LlistaObj& parLlistaObj);
    // The current row is not presented and its company has the model marked "D".
    bool DeclaracioAmagada();

    // ---- The current row
    bool Carregada() const;
    int EmpresaActual() const;
    tPeriode PeriodeActual() const;
    int NumeroActual() const;
    bool Presentada() const;
    // The highest return number of the row's company and period.
    int UltimNumero() const;

    // ---- The company of the return (TXEMP), cached by number
    QVariant DonaValorCampEmpresa(const QString& parEmpresa, const QString& parCamp);
    void BuidaCacheEmpresa() { fCacheEmpresa.clear(); fCacheNumero.clear(); }
    bool EmpresaExisteix(const QString& parEmpresa);
    // E_<model> of the company is "S" / "D".
    bool EmpresaPresentaModel(const QString& parEmpresa);
    bool EmpresaModelMarcaD(const QString& parEmpresa);
    // The periods this model allows for the company: by its own periodicity when a return is
    // loaded and it files the model, else by the forms table.
    tConjuntPeriodesValids PeriodesValids(const QString& parEmpresa, bool parCarregada);

    // ---- Saving
    // The decimals of the return table's field parCamp; 0 for none or an unknown field.
    int DecimalsCamp(const QString& parCamp) const;
    // The control's value into the current row when it differs, stamped with the user and
    // posted; a presentation date sets the payment code D_PAG. Raises EM72Error "Tipo no
    // soportado" for an edit of another type, and the table's errors.
    tTXResultatGravaControl GravaControl(tM72ControlEnllacat& parControl, const QString& parEmpresa);
    // One field of the current row, stamped and posted (the account proposed, observations).
    void GravaCamp(const QString& parCamp, const QVariant& parValor);

    // ---- Later returns, deletion and blanking
    // Inserts the next later return of the row's company and period (with D_COM_SUS for
    // informative models).
    tTXResultatNovaDeclaracio CreaDeclaracioPosterior(const QString& parComSus);
    // Deletes return parNumDec of the company and period from every table of the model, in
    // one transaction. False with the engine's message when anything failed (nothing deleted).
    bool EsborraDeclaracio(int parEmpresa, tPeriode parPeriode, int parNumDec, QString& parError);
    // Blanks the boxes of one return in every table of the model, in one transaction.
    bool PosaEnBlancDeclaracio(int parEmpresa, tPeriode parPeriode, int parNumDec, const QString& parCampsObligatoris,
                               QString& parError);
    // Blanks every return of the period that has no presentation date, except those of
    // companies that keep the model marked "D".
    bool PosaEnBlancPeriode(tPeriode parPeriode, const QString& parCampsObligatoris, QString& parError);
    // The company database's tables of the model ("TX" + model code + detail letter).
    QStringList TaulesModel() const;

private:
    bool FilaCoincideix(int parEmpresa, tPeriode parPeriode) const;
    bool MouFiltrat(tTXDecMantenimentMoviment parMoviment, tPeriode parPeriode);
    bool MouVei(int parPas);
    bool MouPeriode(int parPas);
    void Filtra(tPeriode parPeriode);
    void TreuFiltre();
    bool ExecutaEnTransaccio(const QStringList& parSQL, const QList<tM72Opcions>& parParams, QString& parError);
    tM72DadesDeThread& Ctx() const;
    // A model table that has boxes to blank: its name, its column prefix and its statement's start
    // ("UPDATE <table>\r\nSET <each box>=<blank>").
    struct tTaulaEnBlanc {
        QString Nom;
        QString Prefix;
        QString Update;
    };
    QList<tTaulaEnBlanc> TaulesEnBlanc(const QString& parCampsObligatoris) const;

    QString fDeclaracio;
    QString fCacheNumero;
    QMap<QString, QVariant> fCacheEmpresa;
};
