#pragma once

// The machinery every withholding certificate shares: the report part's variables object, the
// options its preparation leaves for the document's query, and the row source that condenses
// the query's payee rows into one certificate row per payee and paying company in the memory
// table "TXVIR". A model describes its amounts, how a row adds to them and when a group gives
// a certificate; everything else is here.

#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.FinestresDef.Llista.h"

#include <QHash>
#include <QVector>

#include <functional>

class DbQuery;

// The part's state: the last row number given, the values of the row appended last (and of
// the one before), and the query's columns bound by name.
class tTXCertificatVariables : public tLLVariables {
public:
    using tLLVariables::tLLVariables;

    quint32 ContadorID = 0;
    QVector<QVariant> Valors;
    QVector<QVariant> CopiaAnteriorValors;
    // The tax year (I_EJERCIC of the document's context), read by the preparation.
    int Exercici = 0;

    void ValorsActualsAAnteriors() { CopiaAnteriorValors = Valors; }
    void RecuperaUltimsValors() { Valors.swap(CopiaAnteriorValors); }

    // Binds the query's columns and stands on its first row.
    void AssignaCampsConsulta(DbQuery& parQuery);
    const DbQuery* Consulta() const { return fQuery; }
    bool AlFinal() const { return fFinal; }
    void Avanca();
    // The current row's column; NULL when the query lacks it or is at its end.
    QVariant Camp(const char* parNom) const;
    // An amount in ten-thousandths (Money units); NULL counts as 0.
    qint64 Unitats(const char* parNom) const;
    QString Text(const char* parNom) const { return Camp(parNom).toString().trimmed(); }

private:
    DbQuery* fQuery = nullptr;
    QHash<QString, int> fIndexos;
    bool fFinal = true;
};

// The sums of one certificate (Money units), in the order of the model's amount fields, and the key-A mark
// of the model 190 earned-income part.
struct tTXGrupCertificat {
    QVector<qint64> Sumes;
    bool MarcaClauA = false;
};

struct tTXModelCertificat {
    QString Taula;           // "TX180": the header table, as the document's query names it
    QString TaulaDetall;     // "TX180A"
    const char* CampNif;     // payee columns of the query: "R_NIF_DEC", "R_NIF"
    QString CampNifTaula;    // "L_NIF_PER"
    QString CampNomTaula;    // "L_NOM_PER"
    QString SeleccioPerPerceptor;  // the answer that walks by company: "P", "T", "M"
    QString OpcioFiltrePerceptors; // "Expresion_Filtro_Perceptores"
    QString PreguntaPerceptor;     // "NifPerceptor"
    QString OrdrePerEmpresa;       // order after R_EMPRESA,R_PERIODO,R_NUM_DEC,<payee> (selection "E")
    QStringList Imports;           // the amount fields of "TXVIR"
    std::function<void(const tTXCertificatVariables&, tTXGrupCertificat&)> Acumula;
    // Whether a group gives a certificate; by default any sum not zero.
    std::function<bool(const tTXGrupCertificat&)> Emet;
};

// A certificate per payee of "TX...A" (180, 193): the amounts are withholding and base in all,
// then each of parCamps in money and again in kind (R_MODALID other than 1), as parImports names them.
tTXModelCertificat ModelCertificatPerPerceptor(const QString& parTaula, const QString& parOrdrePerEmpresa,
                                               const QStringList& parImports, const QVector<const char*>& parCamps);

// "TXVIR": ID, L_EMPRESA, L_NIF_EMP, the payee's NIF and name, the amounts, the company texts.
tM72DefTaula DefinicioTaulaCertificat(const tTXModelCertificat& parModel);

// The query's options of a part from its answers ("Seleccion", "NumeroEmpresa", the payee
// question): company and payee filters, the declarations that count and the order.
// EM72Error for a company answer that is not a number.
void PreparaOpcionsCertificat(tLLInforme& parInforme, const tTXModelCertificat& parModel);

// Prepares a report part: its variables object (one of the caller's kind when the part has
// none), the row source, the options and the address functions. False for nothing.
using tTXCreaVariables = std::function<tTXCertificatVariables*(QObject* parOwner)>;
bool PreparaPartCertificat(QObject* parPart, const tTXModelCertificat& parModel, const tTXCreaVariables& parCrea);

// The row source of a certificate part.
void CarregaRegistresCertificat(tLLInforme* parInforme, tM72TaulaMemoria*& parTaula, tLLSalta parMoviment,
                                const tTXModelCertificat& parModel);

// The six questions of a certificate: title, "Seleccion" (E and the by-payee letter), the
// company question, the payee question, "{Pautado}" "N" and the document's name.
struct tTXPreguntesCertificat {
    int PrimerText;              // title; +1 selection, +2 company, +3 payee
    tM72PregTipus PreguntaEmpresa;
    tM72PregTipus PreguntaNif;
    QString SeleccioPerPerceptor;
    QString NomPreguntaNif;
    QString Document;
};
tM72LisrDefArrayObjecteFormulari PreguntesCertificat(const tTXPreguntesCertificat& parPreguntes);

// The memory table of a row source stands on the row of that ID, or past the last row when
// there is none (0); then keeps at most the row before it (the engine may go back one row).
void SituaFilaPIPE(tM72TaulaMemoria& parTaula, qint64 parId);
void TreuFilesAntiguesPIPE(tM72TaulaMemoria& parTaula);

// The row's subkey as text: "1" for 1, empty for NULL.
QString TextSubclau(const QVariant& parSubclau);
