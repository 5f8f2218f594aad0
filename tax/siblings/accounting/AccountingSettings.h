#pragma once

// Settings and entry-line helpers of the accounting product's company database, shared by
// the computations that read it (balances by account range, VAT totals, model 347): the
// settings row LGINI read through a database context whose company connection is that
// database, tests on LGASS lines, and the SQL sums of the monthly columns of LGSBC.

#include "LargeBlockAllocator.h"
#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class DbQuery;
class DbRowView;
class tM72DadesDeThread;

// One LGASS line as the computations walk it, with the LGSBC columns of its subaccount when
// the query joined them. Texts are trimmed of trailing blanks; a NULL reads empty or 0.
struct tLiniaAssentamentLG {
    QString Codi;        // A_CODIGO
    QString CodiBD;      // A_CODIGOBD
    QString NumDocE;     // A_NUM_DOCE
    QString NumDocS;     // A_NUM_DOCS
    qint64 NumDocN = 0;  // A_NUM_DOCN
    QDate Data;          // A_FECHA
    qint64 Linia = 0;    // A_LINEA
    QString Descripcio;  // A_DESCRIP
    QString ClasseIVA;   // A_CL_IVA
    Money TipusIVA;      // A_TC_IVA
    Money Import;        // A_IMPORTE
    QString Subcompte;   // A_SUBCNTA as its digits; empty when NULL
    QString DebitHaver;  // A_DEB_HAB
    QString NIF;         // S_NIF
    QString CodiPais;    // S_CODPAIS
    QString ProIVACaixa; // S_PROIVACJ
    QString Rectifica;   // LGASC.RECTIFICA, when joined
    QString Concepte;    // S_CONCEPTO
    QString NomFiscal;   // S_NOM_FIS
    QString Domicili;    // S_DOMICIL
    QString Localitat;   // S_LOCALID
    QString Comentari;   // S_COMENTAR
    QString Observacions;  // OBSERVACIO, when the query has it
};
using tLiniesAssentamentLG = std::vector<tLiniaAssentamentLG, tAssignadorBlocsGrans<tLiniaAssentamentLG>>;

// Appends every row of the query; columns it lacks stay empty.
void LlegeixLiniesAssentamentLG(DbQuery& parQuery, tLiniesAssentamentLG& parLinies);

// The query's rows one at a time, as LlegeixLiniesAssentamentLG reads them.
class tLectorLiniesAssentamentLG {
public:
    explicit tLectorLiniesAssentamentLG(DbQuery& parQuery);
    ~tLectorLiniesAssentamentLG();
    // The next row into parLinia; false at the end.
    bool Seguent(tLiniaAssentamentLG& parLinia);
    // A whole number of the row the last Seguent read (0 for column -1 and after the end).
    qint64 Enter(int parColumna) const;
    // The row's other columns, for a reader that needs more than a line's: the query's column
    // (-1 when it lacks it), a text without its trailing blanks into parText (empty for -1 and
    // NULL) and a date (null for -1 and NULL).
    int Columna(const char* parNom) const;
    void TextColumna(int parColumna, QString& parText) const;
    QDate DataColumna(int parColumna) const;

private:
    // A text column without its trailing blanks (Observacions as it stands).
    void LlegeixText(int parColumna, QString& parText, bool parSenseBlancs = true) const;
    Money LlegeixImport(int parColumna) const;
    qint64 LlegeixEnter(int parColumna) const;

    DbQuery& fQuery;
    int fCodi, fCodiBD, fDocE, fDocS, fDocN, fData, fLinia, fDescripcio, fClasse, fTipus, fImport, fSubcompte,
        fDebitHaver, fNIF, fPais, fProIVA, fRectifica, fConcepte, fNomFiscal, fDomicili, fLocalitat, fComentari,
        fObservacions;
    // The rows read as the engine left them: no QVariant for a column asked as its type.
    std::unique_ptr<DbRowView> fVista;
    bool fDinsFila = false;
};

// Lines given one at a time in their order: false at the end.
using tFontLiniesLG = std::function<bool(tLiniaAssentamentLG&)>;

// The lines of a source as a walk reaches them, by their position from the first: only those
// from the walk's last release on are held, so a walk of a year keeps a document's lines.
// References to held lines stay valid while more are read.
class tFinestraLiniesLG {
public:
    explicit tFinestraLiniesLG(tFontLiniesLG parFont) : fFont(std::move(parFont)) {}
    // Whether there is a line at the position (reading up to it); false past the last.
    bool Te(std::size_t parPosicio);
    // A line that Te answered for and that is not released.
    const tLiniaAssentamentLG& operator[](std::size_t parPosicio) const { return *fLinies[parPosicio - fInici]; }
    // The lines before the position are not asked again.
    void Allibera(std::size_t parPosicio);

private:
    tFontLiniesLG fFont;
    std::deque<std::unique_ptr<tLiniaAssentamentLG>> fLinies;
    // Released lines, read into again: a line's texts are assigned over the last ones.
    std::vector<std::unique_ptr<tLiniaAssentamentLG>> fLliures;
    std::size_t fInici = 0;
    bool fAcabada = false;
};

// 2 when I_TP_EMP is "C", 1 when it is "P", otherwise 0.
int DonaTipusEmpresaComptable(tM72DadesDeThread& parContext);
// I_SERIE_R trimmed is not empty, the line's code is "C" or "V" and its A_NUM_DOCS equals it.
bool EsSerieRectificativa(tM72DadesDeThread& parContext, const tLiniaAssentamentLG& parLinia);
// I_SERIE_R without its trailing blanks; empty when it is blank.
QString SerieRectificativaLG(tM72DadesDeThread& parContext);
// EsSerieRectificativa on a series read once by SerieRectificativaLG (a walk asks it per document).
bool EsSerieRectificativa(const QString& parSerie, const tLiniaAssentamentLG& parLinia);
// A date in the fiscal year whose month lock is "T", or "S" for the codes "C" and "V".
bool EsDataBloquejadaLG(tM72DadesDeThread& parContext, const QString& parCodi, const QDate& parData);
// I_BLOQ_M<month> is "T"; for the codes "C" and "V" also "S".
bool EsMesBloquejatLG(tM72DadesDeThread& parContext, const QString& parCodi, int parMes);
// The entry code of a database letter: capitals, "A" gives "V" and "Z" a blank.
QString DonaCodiDiariLG(const QString& parLletra);
// "-" when the sign is "-", then the trimmed name and the number in decimal.
QString ComposaNomCampAmbSigne(const QString& parSigne, const QString& parNom, int parNumero);
// A_NUM_DOCE and A_NUM_DOCS in one character each, then A_NUM_DOCN right-aligned in six.
QString ComposaNumeroDocumentLG(const tLiniaAssentamentLG& parLinia);
// Whether both lines compose the same document number, told without composing it where the
// parts tell it (the walks of the entries ask it for every line).
bool MateixNumeroDocumentLG(const tLiniaAssentamentLG& a, const tLiniaAssentamentLG& b);
// On the document of the line at parPosicio (same code and document number): true unless a
// line has class A, C, I, N, V or X, or class E occurs without any O or R line.
bool AssentamentSenseClasseIVA(const tLiniesAssentamentLG& parLinies, std::size_t parPosicio);
// I_PROR_ANT is not 0.
bool TeProrrataAnterior(tM72DadesDeThread& parContext);
// The installation's account-digits marker "C:\ZLINE72\M72_DIG.TXT" is absent.
bool SenseFitxerMarcaDigits();

// The pattern texts of one month ("%s" becomes the two-digit month), each followed by "+";
// mode 0 the first pattern, 1 the second, 2 both.
QString ComposaCampsMes(int parMes, const QString& parPatro1, const QString& parPatro2, int parMode);
// ComposaCampsMes of every month from the first to the last; nothing when the last is before.
QString ComposaCampsMesos(int parPrimerMes, int parUltimMes, const QString& parPatro1,
                          const QString& parPatro2, int parMode);
// "SUM(" the terms of the span ") " and " AS " alias when given. Months 0 to 0: month 00
// only; a last month before the first wraps round December.
void ConstrueixSumaMesos(const QString& parPatro1, const QString& parPatro2, const QString& parAlias,
                         int parPrimerMes, int parUltimMes, int parMode, QString& parResultat);

// A settings value of the context's LGINI as text (trimmed), money (NULL is 0) or date.
QString TexteINILG(tM72DadesDeThread& parContext, const QString& parCamp);
Money MonedaINILG(tM72DadesDeThread& parContext, const QString& parCamp);
QDate DataINILG(tM72DadesDeThread& parContext, const QString& parCamp);
