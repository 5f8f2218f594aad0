/*
 * Prepares the two parts of the model 190 certificate from the same detail table, each with its
 * own model and its own way of adding up rows. tTXCR190F asks the questions and sends each part to
 * tTXCRT190F or tTXCRP190F by its place in the document. Both models start from ModelBase and
 * differ in their name fields, amounts and Acumula. The sums are held by position, so the order of
 * the Imports names must agree with the subscripts the two accumulating functions use. The second
 * part first runs a query to see whether it has anything to show.
 */
#include "Certificate190.h"

#include "M72.BD.SQL.h"
#include "M72.BD.h"

namespace {

// Slots in Sumes, in the same order as the Imports of ModelCertificatTreball190; a new amount must
// go at the same place in both.
enum { cRetDin, cImpDin, cImpEsp, cIngEfe, cIngRep, cPrestIl, cRpiceIl, cICtrIl, cRedRirr, cRetSS, cRetAtr, cImpAtr,
       cRetSSAtr, cBExent, cIndem };

// An accrual year of NULL or 0 is the exercise's own.
bool DelExercici(const tTXCertificatVariables& parVar)
{
    const QVariant any = parVar.Camp("R_EJER_DEV");
    return any.isNull() || any.toInt() == 0 || any.toInt() == parVar.Exercici;
}

// Adds one row to the earned-income sums. Rows of A, E and F split by accrual year, while their
// R_REDUCC counts whatever the year. A key L row counts only once the group has seen a key A row;
// E or F alone do not open the way for it.
void AcumulaLiniaTreballador(const tTXCertificatVariables& parVar, tTXGrupCertificat& parGrup)
{
    const QString clau = parVar.Text("R_CLAVE");
    QVector<qint64>& s = parGrup.Sumes;
    if (clau == QLatin1String("A") || clau == QLatin1String("E") || clau == QLatin1String("F")) {
        if (clau == QLatin1String("A"))
            parGrup.MarcaClauA = true;
        if (DelExercici(parVar)) {
            s[cRetDin] += parVar.Unitats("R_RET_PRAC");
            s[cIngEfe] += parVar.Unitats("R_ING_CTA1");
            s[cIngRep] += parVar.Unitats("R_ING_CTA2");
            s[cImpDin] += parVar.Unitats("R_PER_DIN");
            s[cPrestIl] += parVar.Unitats("R_PREST_IL");
            s[cRpiceIl] += parVar.Unitats("R_RPICE_IL");
            s[cICtrIl] += parVar.Unitats("R_I_CTR_IL");
            s[cImpEsp] += parVar.Unitats("R_PER_ESP");
            s[cRetSS] += parVar.Unitats("R_GAS_DED");
        } else {
            // Other years' income is merged into few slots: in a 2018 certificate, a 2016 row with
            // R_PER_DIN 300, R_PREST_IL 50 and R_PER_ESP 20 adds 370 to L_IMPATR and nothing to
            // L_IMPDIN.
            s[cRetAtr] += parVar.Unitats("R_RET_PRAC") + parVar.Unitats("R_RPICE_IL") + parVar.Unitats("R_ING_CTA1");
            s[cImpAtr] += parVar.Unitats("R_PER_DIN") + parVar.Unitats("R_PREST_IL") + parVar.Unitats("R_PER_ESP");
            s[cRetSSAtr] += parVar.Unitats("R_GAS_DED");
        }
        s[cRedRirr] += parVar.Unitats("R_REDUCC");
    } else if (clau == QLatin1String("L") && parGrup.MarcaClauA) {
        // Key L rows follow the key A rows of the same payee (the order is by key).
        s[TextSubclau(parVar.Camp("R_SUBCLAVE")) == QLatin1String("1") ? cBExent : cIndem] += parVar.Unitats("R_PER_DIN");
    }
}

// Same column order as cComencaments in DonaColumnaClau190, which yields the column number;
// reordering one alone would put amounts under another key.
const char* const cSufixos[] = {"_G", "H1", "H2", "H3", "H4", "_I", "K1", "K2", "_J"};
const char* const cPrefixos[] = {"L_RETDIN", "L_IMPDIN", "L_IMPESP", "L_INGEFE", "L_INGREP"};
// The row's amounts in the order the column's fields take them: R_RET_PRAC, R_PER_DIN,
// R_PER_ESP, R_ING_CTA1, R_ING_CTA2.
const char* const cCampsColumna[] = {"R_RET_PRAC", "R_PER_DIN", "R_PER_ESP", "R_ING_CTA1", "R_ING_CTA2"};

// Each column owns five consecutive slots. For an H2 row, column 2, R_PER_ESP (i = 2) goes to slot
// 2 * 5 + 2 = 12, which is L_IMPESPH2.
void AcumulaLiniaPerceptor(const tTXCertificatVariables& parVar, tTXGrupCertificat& parGrup)
{
    const int columna = DonaColumnaClau190(parVar.Text("R_CLAVE") + TextSubclau(parVar.Camp("R_SUBCLAVE")));
    // Column 9 would start at slot 45, past the last of the 45 amounts, so rows without a column
    // are dropped here.
    if (columna > 8)
        return;
    for (int i = 0; i < 5; ++i)
        parGrup.Sumes[columna * 5 + i] += parVar.Unitats(cCampsColumna[i]);
}

tTXModelCertificat ModelBase()
{
    tTXModelCertificat m;
    m.Taula = QStringLiteral("TX190");
    m.TaulaDetall = QStringLiteral("TX190A");
    m.CampNif = "R_NIF_DEC";
    m.SeleccioPerPerceptor = QStringLiteral("T");
    m.OpcioFiltrePerceptors = QStringLiteral("Expresion_Filtro_Perceptores");
    m.PreguntaPerceptor = QStringLiteral("Nif");
    // R_CLAVE must stay first: AcumulaLiniaTreballador needs a payee's A rows before the L rows.
    m.OrdrePerEmpresa = QStringLiteral("R_CLAVE,R_SUBCLAVE,R_EJER_DEV");
    return m;
}

// Whether a payee line of keys F to K with an amount passes the part's filters in a return
// that counts.
bool HiHaAltresPerceptors(tLLInforme& parInforme)
{
    // The text is kept with its bracketed filters unfilled; AdaptaSQL fills them on each call from
    // the options of the part at hand.
    static const QString sql = ConsultaAltresPerceptors190(QString(), QStringLiteral("[Expresion_Filtro_ComSus]"));
    tM72DadesDeThread* context = parInforme.ContextDades();
    if (!context)
        return false;
    tM72ArrayOfVariant valors;
    DonaValorsSQLSimple(tLLInforme::AdaptaSQL(sql, parInforme.Opcions, context), &context->ConnexioEmpresa(), valors);
    return !valors.isEmpty();
}

}  // namespace

// Matches by prefix, so "G1" and "G3" both give 0, while H and K need a listed subkey: "H2" gives
// 2, but "H" alone or "K3" gives 9.
int DonaColumnaClau190(const QString& parClauSubclau)
{
    static const char* const cComencaments[] = {"G", "H1", "H2", "H3", "H4", "I", "K1", "K2", "J"};
    for (int i = 0; i < 9; ++i)
        if (parClauSubclau.startsWith(QLatin1String(cComencaments[i])))
            return i;
    return 9;
}

// parUnio is pasted right before WHERE, so it must be empty or end in a space;
// parFiltreDeclaracions must be a complete condition, as AND follows it. A negative amount counts
// as an amount, but a line whose five amounts are all zero or NULL does not.
QString ConsultaAltresPerceptors190(const QString& parUnio, const QString& parFiltreDeclaracions)
{
    return QStringLiteral("SELECT TX190A.R_EMPRESA FROM TX190A JOIN TX190 ON (TX190.D_EMPRESA=TX190A.R_EMPRESA AND "
                          "TX190.D_PERIODO=TX190A.R_PERIODO AND TX190.D_NUM_DEC=TX190A.R_NUM_DEC) "
                          "LEFT JOIN TXEMP ON (TXEMP.E_NUMERO=TX190A.R_EMPRESA) ") +
           parUnio +
           QStringLiteral("WHERE [Expresion_Filtro_Empresas] AND [Expresion_Filtro_Perceptores] AND ") +
           parFiltreDeclaracions +
           QStringLiteral(" AND (TX190.D_FECHA IS NOT NULL) AND (TX190A.R_CLAVE>='F') AND (TX190A.R_CLAVE<='K') "
                          "AND (TX190A.R_RET_PRAC<>0 OR TX190A.R_ING_CTA1<>0 OR TX190A.R_ING_CTA2<>0 OR TX190A.R_PER_DIN<>0 "
                          "OR TX190A.R_PER_ESP<>0)");
}

const tTXModelCertificat& ModelCertificatTreball190()
{
    static const tTXModelCertificat model = [] {
        tTXModelCertificat m = ModelBase();
        m.CampNifTaula = QStringLiteral("L_NIF_TRA");
        m.CampNomTaula = QStringLiteral("L_NOM_TRA");
        m.Imports = {"L_RETDIN",  "L_IMPDIN", "L_IMPESP", "L_INGEFE", "L_INGREP",   "L_PREST_IL", "L_RPICE_IL", "L_I_CTR_IL",
                     "L_RED_RIRR", "L_RETSS", "L_RETATR", "L_IMPATR", "L_RETSSATR", "L_BEXENT",   "L_INDEM"};
        m.Acumula = AcumulaLiniaTreballador;
        return m;
    }();
    return model;
}

const tTXModelCertificat& ModelCertificatAltres190()
{
    static const tTXModelCertificat model = [] {
        tTXModelCertificat m = ModelBase();
        m.CampNifTaula = QStringLiteral("L_NIF_PER");
        m.CampNomTaula = QStringLiteral("L_NOM_PER");
        // Suffix outside, prefix inside: this keeps the five amounts of a column together, as
        // AcumulaLiniaPerceptor's columna * 5 + i expects.
        for (const char* sufix : cSufixos)
            for (const char* prefix : cPrefixos)
                m.Imports << QLatin1String(prefix) + QLatin1String(sufix);
        m.Acumula = AcumulaLiniaPerceptor;
        return m;
    }();
    return model;
}

std::unique_ptr<tM72LISRDef> tTXCR190F::CreaObjecte() const
{
    return std::make_unique<tTXCR190F>();
}

tM72LisrDefArrayObjecteFormulari tTXCR190F::DefineixPreguntes(tM72DadesDeThread*)
{
    // "T" and "Nif" must match the selection and question names set in ModelBase.
    return PreguntesCertificat({42700, tM72PregTXEmpresa190, tM72PregTXDeclaracio190NifPerceptors, QStringLiteral("T"),
                                QStringLiteral("Nif"), QStringLiteral("TXCR19001")});
}

bool tTXCR190F::Previ(QObject* parPart) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    const tLLDocument* document = informe->Document();
    // Only the document's first part is the earned income; a later part, or a report with no
    // document, is prepared as the other payees' part.
    if (document && !document->Parts().isEmpty() && document->Parts().first() == informe)
        return tTXCRT190F().Previ(parPart);
    return tTXCRP190F().Previ(parPart);
}

std::unique_ptr<tM72LISRDef> tTXCRT190F::CreaObjecte() const
{
    return std::make_unique<tTXCRT190F>();
}

bool tTXCRT190F::Previ(QObject* parPart) const
{
    return PreparaPartCertificat(parPart, ModelCertificatTreball190(),
                                 [](QObject* parOwner) { return new tTXIRTRVariables(parOwner); });
}

std::unique_ptr<tM72LISRDef> tTXCRP190F::CreaObjecte() const
{
    return std::make_unique<tTXCRP190F>();
}

bool tTXCRP190F::Previ(QObject* parPart) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    // The options come first because the query in HiHaAltresPerceptors takes its payee filter from
    // them.
    PreparaOpcionsCertificat(*informe, ModelCertificatAltres190());
    if (!HiHaAltresPerceptors(*informe))
        return false;
    return PreparaPartCertificat(parPart, ModelCertificatAltres190(),
                                 [](QObject* parOwner) { return new tTXIRPCVariables(parOwner); });
}
