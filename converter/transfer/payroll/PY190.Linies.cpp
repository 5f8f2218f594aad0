/*
 * Turns the old payroll data of one company NIF into the lines of model 190 and their summaries.
 * The copying functions first fill the work tables: the workers' rows, marked with NIFs and
 * contract marks, and the other perceptors' rows. ImportaLinies190 then walks each of them in
 * index order, adds up neighbouring rows of the same person and writes the sums as lines in REGIS,
 * from which the summaries are taken last. The tables' current records are the shared state:
 * helpers read whatever record PYTRA, PYEMP or PYPER stands on, so the positioning must come
 * before the reading. tTaulesTreball190 owns the work tables, and tRegistresTreballador190
 * remembers where each worker's record lies.
 */
#include "PY190.Linies.h"

#include "OldRecordAccess.h"
#include "PY190.CopiaCamps.h"
#include "PY190.Salaris.h"
#include "PYVAR.Dates.h"
#include "PYVAR.Registres.h"

#include "FieldNumbers.h"

#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TemporaryTables.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using enum TM61TipusEdit;

// The accumulations of the NIF's workers, with the marks that group them.
constexpr tTRCampLlista kCampsTXNIF[] = {
    {"A_NIFEMP", 9, 0, tCaracter, 0},
    {"A_NIFTRA", 9, 0, tCaracter, 0},
    {"A_CT_INF_1", 1, 0, tCaracter, 0},
    {"A_ADMINIST", 1, 0, tCaracter, 0},
    {"A_NUMERO", 5, 0, tNumeric, 0},
    {"A_NUMVAR", 3, 0, tNumeric, 0},
    {"A_MESNORM", 2, 0, tCaracter, 0},
    {"A_NUMEMP", 3, 0, tNumeric, 0},
    {"A_VUNIT1", 12, 4, tNumeric, 0},
    {"A_VUNIT2", 12, 4, tNumeric, 0},
    {"A_VUNIT3", 12, 4, tNumeric, 0},
    {"A_VUNIT4", 12, 4, tNumeric, 0},
    {"A_VUNIT5", 12, 4, tNumeric, 0},
    {"A_VUNIT6", 12, 4, tNumeric, 0},
    {"A_VUNIT7", 12, 4, tNumeric, 0},
    {"A_VUNIT8", 12, 4, tNumeric, 0},
    {"A_VUNIT9", 12, 4, tNumeric, 0},
    {"A_VUNIT10", 12, 4, tNumeric, 0},
    {"A_VUNIT11", 12, 4, tNumeric, 0},
    {"A_VUNIT12", 12, 4, tNumeric, 0},
    {"A_VUNIT13", 12, 4, tNumeric, 0},
    {"A_VUNIT14", 12, 4, tNumeric, 0},
    {"A_VUNIT15", 12, 4, tNumeric, 0},
    {"A_VUNIT16", 12, 4, tNumeric, 0},
    {"A_VUNIT17", 12, 4, tNumeric, 0},
    {"A_VUNIT18", 12, 4, tNumeric, 0},
    {"A_CANT1", 7, 2, tNumeric, 0},
    {"A_CANT2", 7, 2, tNumeric, 0},
    {"A_CANT3", 7, 2, tNumeric, 0},
    {"A_CANT4", 7, 2, tNumeric, 0},
    {"A_CANT5", 7, 2, tNumeric, 0},
    {"A_CANT6", 7, 2, tNumeric, 0},
    {"A_CANT7", 7, 2, tNumeric, 0},
    {"A_CANT8", 7, 2, tNumeric, 0},
    {"A_CANT9", 7, 2, tNumeric, 0},
    {"A_CANT10", 7, 2, tNumeric, 0},
    {"A_CANT11", 7, 2, tNumeric, 0},
    {"A_CANT12", 7, 2, tNumeric, 0},
    {"A_CANT13", 7, 2, tNumeric, 0},
    {"A_CANT14", 7, 2, tNumeric, 0},
    {"A_CANT15", 7, 2, tNumeric, 0},
    {"A_CANT16", 7, 2, tNumeric, 0},
    {"A_CANT17", 7, 2, tNumeric, 0},
    {"A_CANT18", 7, 2, tNumeric, 0},
    {"A_BREN_PDI", 11, 2, tNumeric, 0},
    {"A_BREN_PES", 11, 2, tNumeric, 0},
    {"A_RREN_PDI", 10, 2, tNumeric, 0},
    {"A_RREN_PES", 10, 2, tNumeric, 0},
    {"A_RETCC", 9, 2, tNumeric, 0},
    {"A_RETDES", 9, 2, tNumeric, 0},
    {"A_RETFP", 9, 2, tNumeric, 0},
    {"A_RETHE", 9, 2, tNumeric, 0},
    {"A_RETHN", 9, 2, tNumeric, 0},
    {"A_RETRAE", 9, 2, tNumeric, 0},
    {"A_BEXENTA", 10, 2, tNumeric, 0},
    {"A_P_ENF_DI", 6, 2, tNumeric, 0},
    {"A_P_ENFADI", 6, 2, tNumeric, 0},
    {"A_P_ENF_CC", 11, 2, tNumeric, 0},
    {"A_P_ENFACC", 11, 2, tNumeric, 0},
    {"A_P_ENF_IM", 11, 2, tNumeric, 0},
    {"A_P_ENFAIM", 11, 2, tNumeric, 0},
    {"A_P_ENFEIM", 11, 2, tNumeric, 0},
    {"A_P_ACC_IM", 11, 2, tNumeric, 0},
    {"A_P_ACCAIM", 11, 2, tNumeric, 0},
    {"A_P_ACCEIM", 11, 2, tNumeric, 0},
    {"A_GRUPO", 2, 0, tNumeric, 0},
    {"A_RET_IRPF", 5, 2, tNumeric, 0},
    {"A_MES_IRPF", 2, 0, tNumeric, 0},
};

// The perceptors other than workers, of every old payroll company.
constexpr tTRCampLlista kCampsPRNIF[] = {
    {"P_NIFEMP", 9, 0, tCaracter, 0},
    {"P_NIFPER", 9, 0, tCaracter, 0},
    {"P_NUMERO", 5, 0, tNumeric, 0},
    {"P_NUMEMP", 3, 0, tNumeric, 0},
};

// The 190 lines.
constexpr tTRCampLlista kCampsREGIS[] = {
    {"L_NUMEMP", 3, 0, tNumeric, 0},
    {"L_NIFEMP", 9, 0, tCaracter, 0},
    {"L_NIFTRA", 9, 0, tCaracter, 0},
    {"L_NIFREP", 9, 0, tCaracter, 0},
    {"L_ESPERCEP", 1, 0, tCaracter, 0},
    {"L_CLVPERC", 1, 0, tCaracter, 0},
    {"L_SUBCLAVE", 2, 0, tCaracter, 0},
    {"L_ANODEVEN", 4, 0, tNumeric, 0},
    {"L_NUMTRA", 5, 0, tNumeric, 0},
    {"L_NUMVAR", 3, 0, tNumeric, 0},
    {"L_DESCTRA", 30, 0, tCaracter, 0},
    {"L_RET_OK", 1, 0, tCaracter, 0},
    {"L_CODPOS", 2, 0, tCaracter, 0},
    {"L_IMP_DIN", 16, 2, tNumeric, 0},
    {"L_RET_DIN", 16, 2, tNumeric, 0},
    {"L_IMP_ESP", 16, 2, tNumeric, 0},
    {"L_RET_ESPI", 16, 2, tNumeric, 0},
    {"L_RET_ESPR", 16, 2, tNumeric, 0},
    {"L_PREST_IL", 16, 2, tNumeric, 0},
    {"L_RPICE_IL", 16, 2, tNumeric, 0},
    {"L_I_CTR_IL", 16, 2, tNumeric, 0},
    {"L_RET_M1", 16, 2, tNumeric, 0},
    {"L_RET_M2", 16, 2, tNumeric, 0},
    {"L_RET_M3", 16, 2, tNumeric, 0},
    {"L_RET_M4", 16, 2, tNumeric, 0},
    {"L_RET_M5", 16, 2, tNumeric, 0},
    {"L_RET_M6", 16, 2, tNumeric, 0},
    {"L_RET_M7", 16, 2, tNumeric, 0},
    {"L_RET_M8", 16, 2, tNumeric, 0},
    {"L_RET_M9", 16, 2, tNumeric, 0},
    {"L_RET_M10", 16, 2, tNumeric, 0},
    {"L_RET_M11", 16, 2, tNumeric, 0},
    {"L_RET_M12", 16, 2, tNumeric, 0},
    {"L_F_NACI", 4, 0, tNumeric, 0},
    {"L_MINUSV", 1, 0, tCaracter, 0},
    {"L_SITUFAM", 1, 0, tCaracter, 0},
    {"L_NIFCON", 9, 0, tCaracter, 0},
    {"L_MOV_GEO", 1, 0, tCaracter, 0},
    {"L_PRESVIV", 1, 0, tCaracter, 0},
    {"L_HM3", 1, 0, tNumeric, 0},
    {"L_HM3ENT", 1, 0, tNumeric, 0},
    {"L_H316", 2, 0, tNumeric, 0},
    {"L_H1625", 2, 0, tNumeric, 0},
    {"L_COMPHIJ1", 1, 0, tNumeric, 0},
    {"L_COMPHIJ2", 1, 0, tNumeric, 0},
    {"L_COMPHIJ3", 1, 0, tNumeric, 0},
    {"L_HMI3365", 2, 0, tNumeric, 0},
    {"L_HM33ENT", 2, 0, tNumeric, 0},
    {"L_HMIM65", 2, 0, tNumeric, 0},
    {"L_HMI65ENT", 2, 0, tNumeric, 0},
    {"L_HMOVRED", 2, 0, tNumeric, 0},
    {"L_HMVRDENT", 2, 0, tNumeric, 0},
    {"L_TOTHIJOS", 2, 0, tNumeric, 0},
    {"L_TOTHIENT", 2, 0, tNumeric, 0},
    {"L_AM75", 1, 0, tNumeric, 0},
    {"L_AM75ENT", 1, 0, tNumeric, 0},
    {"L_A75M", 1, 0, tNumeric, 0},
    {"L_A75MENT", 1, 0, tNumeric, 0},
    {"L_AMI3365", 1, 0, tNumeric, 0},
    {"L_A3365ENT", 1, 0, tNumeric, 0},
    {"L_AMOVRED", 1, 0, tNumeric, 0},
    {"L_AMVRDENT", 1, 0, tNumeric, 0},
    {"L_AMIM65", 1, 0, tNumeric, 0},
    {"L_AM65ENT", 1, 0, tNumeric, 0},
    {"L_RELACION", 1, 0, tCaracter, 0},
    {"L_REDUCCI", 14, 2, tNumeric, 0},
    {"L_RETSS", 14, 2, tNumeric, 0},
    {"L_PENCOMP", 14, 2, tNumeric, 0},
    {"L_ANUHIJO", 14, 2, tNumeric, 0},
};

// The summary of each company NIF: each figure must fit its field's width, as when it was a table's row.
constexpr tTRCampLlista kCampsCAPSA[] = {
    {"L_NIFEMP", 9, 0, tCaracter, 0},
    {"L_NUMEMP", 3, 0, tNumeric, 0},
    {"L_DECSUST", 13, 0, tCaracter, 0},
    {"L_NUMPERC", 4, 0, tNumeric, 0},
    {"L_SUMAPERC", 16, 2, tNumeric, 0},
    {"L_RET_PERC", 16, 2, tNumeric, 0},
    {"L_RET_M1", 16, 2, tNumeric, 0},
    {"L_RET_M2", 16, 2, tNumeric, 0},
    {"L_RET_M3", 16, 2, tNumeric, 0},
    {"L_RET_M4", 16, 2, tNumeric, 0},
    {"L_RET_M5", 16, 2, tNumeric, 0},
    {"L_RET_M6", 16, 2, tNumeric, 0},
    {"L_RET_M7", 16, 2, tNumeric, 0},
    {"L_RET_M8", 16, 2, tNumeric, 0},
    {"L_RET_M9", 16, 2, tNumeric, 0},
    {"L_RET_M10", 16, 2, tNumeric, 0},
    {"L_RET_M11", 16, 2, tNumeric, 0},
    {"L_RET_M12", 16, 2, tNumeric, 0},
    {"L_NUMENTI", 4, 0, tNumeric, 0},
    {"L_NUMPERT", 5, 0, tNumeric, 0},
};

// The index of the old tables by which PYEMP, PYTRA and PYPER are sought here. Posa also compares
// it with PYTRA's current index before it trusts a shortcut.
const QString kTag1Linies = QStringLiteral("TAG1");

bool EsNIF(const QString& parValor, const QString& parNIF)
{
    // Both sides go through TreuEspais, so a NIF padded to the nine characters of its field equals
    // the same NIF without padding.
    return m61::TreuEspais(parValor) == m61::TreuEspais(parNIF);
}

// parNumero: PYEMP's E_NUMERO, when the caller found it once for many rows.
void PosaEmpresa(TM61Taula& parPYEMP, qint64 parEmpresa, const TM61Camp* parNumero = nullptr)
{
    // The seek is spared when PYEMP already stands on the company, the usual case in a run of rows
    // of one company. Eof and IsEmpty are asked first because without a current record there is no
    // number to compare.
    if (parPYEMP.Eof() || parPYEMP.IsEmpty()
        || EnterCamp190(parNumero ? *parNumero : parPYEMP.FieldByName(QStringLiteral("E_NUMERO"))) != parEmpresa)
        BuscaRegistre(parPYEMP, kTag1Linies, {QStringLiteral("E_NUMERO")}, {QString::number(parEmpresa)});
}

// parCamps: PYTRA's fields found once, for the rows of a loop.
bool EstaSobreTreballador(TM61Taula& parPYTRA, qint64 parNumero, qint64 parVariacio, tCampsTaula190* parCamps = nullptr)
{
    // Without a current record no worker can match, and the fields below must not be read.
    if (parPYTRA.Eof() || parPYTRA.IsEmpty())
        return false;
    // Both branches compare the same two fields. A worker is the pair of number and variation: 12
    // with variation 0 and 12 with variation 999 are two different records.
    if (parCamps)
        return EnterCamp190((*parCamps)("T_NUMERO")) == parNumero && EnterCamp190((*parCamps)("T_NUMVAR")) == parVariacio;
    return EnterCamp190(parPYTRA.FieldByName(QStringLiteral("T_NUMERO"))) == parNumero
           && EnterCamp190(parPYTRA.FieldByName(QStringLiteral("T_NUMVAR"))) == parVariacio;
}

// Whether the table's next record is the worker's; false also when the move failed.
bool ProvaSeguentTreballador(TM61Taula& parPYTRA, qint64 parNumero, qint64 parVariacio)
{
    // A failed move is not an error for the caller: the engine's error state is reset and the
    // answer is false, so that Posa goes on to its seek. After a false answer PYTRA may no longer
    // be on the record it started from.
    try {
        parPYTRA.Next();
    } catch (const EM61TaulaError&) {
        parPYTRA.ReiniciaErrorMotor();
        return false;
    }
    return EstaSobreTreballador(parPYTRA, parNumero, parVariacio);
}

// One perceptor's amounts under one key: the key letter and the two-digit subkey.
struct RPercep {
    // Three characters when the letter has one, such as "G01". GravaLiniesPerceptor190 cuts it
    // again with left(1) and right(2), so the subkey must be padded to two digits before it gets
    // here.
    QString Clau;
    // IngresRepercutit is not a further amount but the part of IngresEspecie that comes from
    // perceptors marked "P", so the two must not be added together.
    Money Diners, RetencioDiners, Especie, IngresEspecie, IngresRepercutit;
    // Index 0 is month 1. Each month holds the retention on money and the payment on account in
    // kind together.
    std::array<Money, 12> RetencionsMes{};
    bool TeImports() const
    {
        // Amounts are compared with zero, not for being positive, so a negative total still gives
        // a line. The months are not looked at: 50 in one month and -50 in another leave a yearly
        // total of zero, and if the other totals are zero too the key gives no line.
        return !Diners.isZero() || !RetencioDiners.isZero() || !Especie.isZero() || !IngresEspecie.isZero()
               || !IngresRepercutit.isZero();
    }
};
using tLlistaPerceptors190 = std::vector<RPercep>;

void AcumulaPerceptor190(qint64 parPerceptor, TM61Taula& parPYPER, tLlistaPerceptors190& parLlista)
{
    // A perceptor that is not found adds no entry at all, so the list can stay empty after this
    // call. The callers therefore test it before writing.
    if (!BuscaRegistre(parPYPER, kTag1Linies, {QStringLiteral("P_NUMERO")}, {QString::number(parPerceptor)}))
        return;
    // Key "G" with subkey "1" gives "G01", and an empty subkey gives "G00". Without the padding
    // "1" and "01" would be two entries, and so two lines.
    const QString clau = TextCampPY(parPYPER, QStringLiteral("P_CLV_IRPF"))
                         + m61::OmpleEsquerra(TextCampPY(parPYPER, QStringLiteral("P_SUBCLAVE")), 2, QStringLiteral("0"));
    // Perceptors of the same NIF and the same key share one entry. The list keeps the order in
    // which the keys first appeared, and the lines are written in that order.
    auto entrada = std::find_if(parLlista.begin(), parLlista.end(), [&clau](const RPercep& p) { return p.Clau == clau; });
    if (entrada == parLlista.end()) {
        RPercep nova;
        nova.Clau = clau;
        parLlista.push_back(nova);
        // push_back may move the vector's storage, so the iterator from the search is no longer
        // valid and is taken again.
        entrada = parLlista.end() - 1;
    }
    const bool repercutit = TextCampPY(parPYPER, QStringLiteral("P_REPERCUT")) == QLatin1String("P");
    // The old record has one field per month, numbered from 1. With P_RR_PDI3 at 150 and P_RR_PES3
    // at 20, RetencioDiners grows by 150, IngresEspecie by 20, IngresRepercutit by 20 if the
    // perceptor is marked "P", and RetencionsMes[2] by 170.
    for (int m = 1; m <= 12; ++m) {
        const Money diners = ImportCampPY(parPYPER, QStringLiteral("P_BR_PDI%1").arg(m));
        const Money retencio = ImportCampPY(parPYPER, QStringLiteral("P_RR_PDI%1").arg(m));
        const Money especie = ImportCampPY(parPYPER, QStringLiteral("P_BR_PES%1").arg(m));
        const Money ingres = ImportCampPY(parPYPER, QStringLiteral("P_RR_PES%1").arg(m));
        entrada->Diners += diners;
        entrada->RetencioDiners += retencio;
        entrada->Especie += especie;
        entrada->IngresEspecie += ingres;
        if (repercutit)
            entrada->IngresRepercutit += ingres;
        entrada->RetencionsMes[size_t(m - 1)] += retencio + ingres;
    }
}

void GravaLiniesPerceptor190(TM61Taula& parREGIS, TM61Taula& parPRNIF, TM61Taula& parPYEMP,
                             const tLlistaPerceptors190& parLlista, long parRegistre, TM61Taula& parPYPER)
{
    // The caller notices the end of a group when PRNIF is already on the next group's row, or past
    // the last one. That position is kept here and restored at the end so that its walk goes on
    // where it was.
    const TPosicioTaula posicio = parPRNIF.DonaPosicio();
    // parRegistre is the group's first row: the line takes its company, perceptor number, name and
    // province from there, whichever perceptors of the same NIF were added later.
    VesARegistre(parPRNIF, parRegistre);
    // The accumulation left PYPER on the last perceptor of the group, so it is brought back to the
    // one of the first row.
    BuscaRegistre(parPYPER, kTag1Linies, {QStringLiteral("P_NUMERO")},
                  {QString::number(EnterCampPY(parPRNIF, QStringLiteral("P_NUMERO")))});
    PosaEmpresa(parPYEMP, EnterCampPY(parPRNIF, QStringLiteral("P_NUMEMP")));
    const QString nifEmpresa = TextCampPY(parPYEMP, QStringLiteral("E_NIF"));
    const QString nif = TextCampPY(parPYPER, QStringLiteral("P_NIF"));
    // The old payroll program itself merged a perceptor's lines of several companies.
    const bool fusiona = M61GLOB->NomPrograma == QLatin1String("SALARO7");
    // Each key of the perceptor gives its own line, so one person with "G01" and "G02" gets two.
    for (const RPercep& entrada : parLlista) {
        if (!entrada.TeImports())
            continue;
        const QString clau = entrada.Clau.left(1);
        const QString subclau = entrada.Clau.right(2);
        if (fusiona
            && BuscaRegistre(parREGIS, DonaTagTemporal(parREGIS),
                             {QStringLiteral("L_NIFEMP"), QStringLiteral("L_ESPERCEP"), QStringLiteral("L_NIFTRA"),
                              QStringLiteral("L_CLVPERC"), QStringLiteral("L_SUBCLAVE"), QStringLiteral("L_ANODEVEN")},
                             {nifEmpresa, QStringLiteral("S"), nif, clau, subclau, QStringLiteral("0")})) {
            // The line found keeps its company number, perceptor number, name and province. Just
            // the amounts below are added to it.
            parREGIS.Edit();
        } else {
            parREGIS.Append();
            parREGIS.FieldByName(QStringLiteral("L_NUMEMP")).SetAsInteger(EnterCampPY(parPRNIF, QStringLiteral("P_NUMEMP")));
            parREGIS.FieldByName(QStringLiteral("L_NIFEMP")).SetAsString(nifEmpresa);
            parREGIS.FieldByName(QStringLiteral("L_NIFTRA")).SetAsString(nif);
            parREGIS.FieldByName(QStringLiteral("L_NIFREP")).SetAsString(QString());
            parREGIS.FieldByName(QStringLiteral("L_ESPERCEP")).SetAsString(QStringLiteral("S"));
            parREGIS.FieldByName(QStringLiteral("L_CLVPERC")).SetAsString(clau);
            parREGIS.FieldByName(QStringLiteral("L_SUBCLAVE")).SetAsString(subclau);
            // Zero is also what the seek above asks for in L_ANODEVEN. Another value here would
            // keep later groups from finding this line, and they would append a second one.
            parREGIS.FieldByName(QStringLiteral("L_ANODEVEN")).SetAsInteger(0);
            parREGIS.FieldByName(QStringLiteral("L_NUMTRA")).SetAsInteger(EnterCampPY(parPYPER, QStringLiteral("P_NUMERO")));
            parREGIS.FieldByName(QStringLiteral("L_DESCTRA")).SetAsString(TextCampPY(parPYPER, QStringLiteral("P_NOMBRE")));
            parREGIS.FieldByName(QStringLiteral("L_CODPOS")).SetAsString(DonaProvincia190(TextCampPY(parPYPER, QStringLiteral("P_LOCALIDA"))));
        }
        // Adds to what the field holds instead of replacing it, so that the same calls serve a new
        // line and an existing one: a line found with 250.00 that receives 100.00 ends with
        // 350.00.
        const auto afegeix = [&parREGIS](const QString& parCamp, const Money& parImport) {
            TM61Camp camp = parREGIS.FieldByName(parCamp);
            camp.SetAsMoney(camp.AsMoney() + parImport);
        };
        afegeix(QStringLiteral("L_IMP_DIN"), entrada.Diners);
        afegeix(QStringLiteral("L_RET_DIN"), entrada.RetencioDiners);
        afegeix(QStringLiteral("L_IMP_ESP"), entrada.Especie);
        afegeix(QStringLiteral("L_RET_ESPI"), entrada.IngresEspecie);
        afegeix(QStringLiteral("L_RET_ESPR"), entrada.IngresRepercutit);
        for (int m = 0; m < 12; ++m)
            afegeix(CampRetencioMes190(m + 1), entrada.RetencionsMes[size_t(m)]);
        parREGIS.Post();
    }
    // Needed before the caller's next step, which reads the key of the row PRNIF stands on.
    parPRNIF.RestauraPosicio(posicio);
}

// A summary's figure that would not have fit its field raises as the field's assignment did.
void ComprovaAmplada190(const char* parCamp, QByteArrayView parText)
{
    // The width is counted in characters of the written number, a minus sign included. L_NUMPERC
    // has four: 9999 fits, while 10000 and -1000 take five and raise. A name that is not in the
    // table is not checked.
    for (const tTRCampLlista& camp : kCampsCAPSA) {
        if (std::string_view(camp.Nom) != parCamp || parText.size() <= qsizetype(camp.Longitud))
            continue;
        throw ErrorValorNoCap(QString::fromLatin1(parText), QString::fromLatin1(parCamp), camp.Longitud,
                              QStringLiteral("CAPSA"));
    }
}

void ComprovaResum190(const tResum190& parResum)
{
    // Counts and company numbers are measured as plain whole numbers, without decimals or padding.
    const auto enter = [](const char* parCamp, qint64 parValor) {
        ComprovaAmplada190(parCamp, QByteArray::number(parValor));
    };
    // Amounts are measured with two decimals, as the fields hold them. The text may lie in the
    // local buffer, so it is used before the lambda returns and must not be kept.
    const auto import = [](const char* parCamp, const Money& parValor) {
        std::array<char, 32> text;
        ComprovaAmplada190(parCamp, TextImport(parValor, 2, text));
    };
    // L_NUMEMP has three characters, so a company number of 1000 stops the import here as well.
    enter("L_NUMEMP", parResum.Empresa);
    enter("L_NUMPERC", parResum.Linies);
    import("L_SUMAPERC", parResum.Percepcions);
    import("L_RET_PERC", parResum.Retencions);
    // The twelve month fields have the same width in kCampsCAPSA, so the first one stands for them
    // all. The error therefore names L_RET_M1 whichever month was too wide.
    for (const Money& retencio : parResum.RetencionsMes)
        import("L_RET_M1", retencio);
}

// The summary of each company NIF of the lines, in index order; one with zero counts for the NIF
// when there are none.
void CalculaResumNIF190(TM61Taula& parREGIS, std::vector<tResum190>& parResums, const QString& parNIF)
{
    // The check comes before the summary is added, so one that raises is not in the list, while
    // those written earlier stay there.
    const auto grava = [&parResums](const tResum190& parResum) {
        ComprovaResum190(parResum);
        parResums.push_back(parResum);
    };
    // Every field taken once: the loop reads them for every line of the NIF.
    const TM61Camp nifEmpresa = parREGIS.FieldByName(QStringLiteral("L_NIFEMP"));
    const TM61Camp numeroEmpresa = parREGIS.FieldByName(QStringLiteral("L_NUMEMP"));
    const TM61Camp dinersCamp = parREGIS.FieldByName(QStringLiteral("L_IMP_DIN"));
    const TM61Camp especieCamp = parREGIS.FieldByName(QStringLiteral("L_IMP_ESP"));
    const TM61Camp prestacionsCamp = parREGIS.FieldByName(QStringLiteral("L_PREST_IL"));
    const TM61Camp retencioDiners = parREGIS.FieldByName(QStringLiteral("L_RET_DIN"));
    const TM61Camp ingresEspecie = parREGIS.FieldByName(QStringLiteral("L_RET_ESPI"));
    const TM61Camp retencioPrestacions = parREGIS.FieldByName(QStringLiteral("L_RPICE_IL"));
    std::vector<TM61Camp> retencionsMes;
    for (int m = 0; m < 12; ++m)
        retencionsMes.push_back(parREGIS.FieldByName(CampRetencioMes190(m + 1)));
    tResum190 resum;
    // Set beforehand for the case without lines: the loop does not run, and the summary written at
    // the end carries this NIF with zero lines and amounts.
    resum.NIF = parNIF;
    // The lines must come with equal NIFs together, as REGIS's index gives them. A NIF met again
    // after another one would start a second summary.
    for (parREGIS.First(); !parREGIS.Eof(); parREGIS.Next()) {
        const QString nif = nifEmpresa.AsString();
        // The count keeps the first line from closing the summary that was only prepared with
        // parNIF, which would give an extra one with zero lines.
        if (resum.Linies > 0 && nif != resum.NIF) {
            grava(resum);
            resum = tResum190();
        }
        resum.NIF = nif;
        ++resum.Linies;
        const Money diners = ImportCamp190(dinersCamp);
        const Money especie = ImportCamp190(especieCamp);
        const Money prestacions = ImportCamp190(prestacionsCamp);
        // The three amounts go in whatever their sign, while each retention below depends on the
        // sign of its own amount. With 1000 in money retaining 150, 200 in kind with 20 on
        // account, and benefits of -50 with -5, the perceptions are 1150 and the retentions 170.
        resum.Percepcions += diners + especie + prestacions;
        if (diners > Money())
            resum.Retencions += ImportCamp190(retencioDiners);
        // Zero counts here, unlike for money and benefits: a line without anything in kind still
        // contributes its L_RET_ESPI.
        if (especie >= Money())
            resum.Retencions += ImportCamp190(ingresEspecie);
        if (prestacions > Money())
            resum.Retencions += ImportCamp190(retencioPrestacions);
        // The months hold money and kind together and cannot be split by sign, so they go in whole
        // when either condition holds. They are left out just when money is zero or negative and
        // kind is negative. Benefits play no part.
        if (diners > Money() || especie >= Money())
            for (int m = 0; m < 12; ++m)
                resum.RetencionsMes[size_t(m)] += ImportCamp190(retencionsMes[size_t(m)]);
        // Overwritten with each line, so the summary ends with the company number of the last line
        // of its NIF.
        resum.Empresa = EnterCamp190(numeroEmpresa);
    }
    // Closes the last NIF, which has no following line to do it, or writes the zero summary when
    // REGIS is empty.
    grava(resum);
}

// The group key: the company and worker NIFs and the two marks, each as its text padded to 9, 9,
// 1 and 1. Text fields of just those widths hold that already: their bytes are decoded at once.
class tClauGrup190 {
public:
    tClauGrup190(const tCampsFont190& parCamps, TM61Taula& parOrigen) : fCamps(parCamps), fOrigen(parOrigen)
    {
        // A field counts as fixed text when it is of type 'C' and has exactly the width asked.
        const auto es = [](const TM61Camp& parCamp, int parAmplada) {
            return parCamp.DataType() == u'C' && parCamp.Size() == parAmplada;
        };
        // All four must qualify. With one field narrower, the joined bytes would be shorter than
        // 20 and the cuts made by CanviGrupTreballador190 would fall on other characters.
        fDeBytes = es(parCamps.NIFEMP, 9) && es(parCamps.NIFTRA, 9) && es(parCamps.CT_INF_1, 1) && es(parCamps.ADMINIST, 1);
    }
    QString operator()() const
    {
        const tCampsFont190& c = fCamps;
        // The slow path builds the same layout by padding: company NIF in positions 0 to 8, worker
        // NIF in 9 to 17, short-contract mark in 18 and director mark in 19.
        if (!fDeBytes)
            return m61::OmpleDreta(c.NIFEMP.AsString(), 9) + m61::OmpleDreta(c.NIFTRA.AsString(), 9)
                   + m61::OmpleDreta(c.CT_INF_1.AsString(), 1) + m61::OmpleDreta(c.ADMINIST.AsString(), 1);
        const std::array<QByteArrayView, 4> parts{c.NIFEMP.BytesDelRegistre(), c.NIFTRA.BytesDelRegistre(),
                                                  c.CT_INF_1.BytesDelRegistre(), c.ADMINIST.BytesDelRegistre()};
        // A group's rows share their key bytes: they are compared where they lie and decoded once
        // for the group.
        if (!SonDarrera(parts)) {
            QByteArray bytes;
            bytes.reserve(20);
            for (const QByteArrayView part : parts)
                bytes.append(part);
            // The bytes and their text are replaced together, since the next call returns the text
            // on the strength of the bytes alone.
            fBytesDarrera = bytes;
            fDarrera = fOrigen.Descodifica(bytes);
        }
        return fDarrera;
    }

private:
    // Compares the four fields with the remembered bytes piece by piece, without joining them
    // first. Before the first key nothing is remembered, so any part with content fails the size
    // test and the key is decoded.
    bool SonDarrera(const std::array<QByteArrayView, 4>& parParts) const
    {
        qsizetype posicio = 0;
        for (const QByteArrayView part : parParts) {
            // The size test must come first: sliced requires the range to lie within the bytes.
            if (part.size() > fBytesDarrera.size() - posicio || QByteArrayView(fBytesDarrera).sliced(posicio, part.size()) != part)
                return false;
            posicio += part.size();
        }
        // The parts must also use up all the remembered bytes, otherwise a shorter key that begins
        // alike would pass for the same.
        return posicio == fBytesDarrera.size();
    }

    // Held by reference: the fields and the table must outlive this object, and it reads the row
    // the table is on when it is called.
    const tCampsFont190& fCamps;
    TM61Taula& fOrigen;
    bool fDeBytes = false;
    // Mutable because the call operator is const for its users, though it renews this memory of
    // the last key.
    mutable QByteArray fBytesDarrera;
    mutable QString fDarrera;
};

// Whether the work table's row starts a new worker group: another worker, a short contract
// without continuity, or another director mark (a change of the short-contract mark alone does
// not).
bool CanviGrupTreballador190(const tFont190& parFont, const tCampsFont190& parCamps, const tClauGrup190& parClauGrup,
                             TM61Taula& parOrigen, TM61Taula& parPYTRA, const QString& parClau)
{
    // parClau is the key the group began with, not the previous row's. A row equal to it continues
    // the group at once, even if it has the short-contract mark.
    const QString clau = parClauGrup();
    if (clau == parClau)
        return false;
    // The first 18 characters are the two NIFs: another worker, or the same worker under another
    // company NIF, starts a group in any case.
    if (clau.left(18) != parClau.left(18))
        return true;
    // The mark is asked first, so the contract is examined just for the rows that carry it. The
    // examination receives PYTRA, which the caller has already placed on the row's worker.
    if (EsMarcaS190(parCamps.CT_INF_1) && EsContracteCurtSenseContinuitat(parFont, parPYTRA, parOrigen))
        return true;
    // Only the director mark in the last position decides now. From a group key ending in "SN" to
    // a row ending in "NN" the answer is false; to one ending in "NS" it is true.
    return clau.right(1) != parClau.right(1);
}

void ObreAnyAnterior190(const tTaules190& t)
{
    // With 2014 data or older the previous year is not even asked for; from 2015 on the check
    // decides. When this returns early, the previous year's tables are left as they were.
    if (DonaExerciciTaulaINI(t.PYINI) <= 2014 || !ComprovaDadesAnyAnterior(t.PYINI, t.PYINIAnterior))
        return;
    // The check leaves the previous year's settings named on the table object.
    if (!t.PYINIAnterior.Active())
        ObreTaula(t.PYINIAnterior, 1001);
    ObreTreballadorsAnyAnterior(t.PYINI, t.PYTRAAnterior);
    ObreIncidenciesAnyAnterior(t.PYINI, t.PYINTAnterior);
}

// Whether the row's company NIF is the NIF; rows of the same stored NIF, one after another in the
// work table, are told by their bytes without reading the text again.
class tMateixNIF190 {
public:
    // Keeps references to the field and the NIF, so both must live as long as the walk that uses
    // it.
    tMateixNIF190(const TM61Camp& parCamp, const QString& parNIF) : fCamp(parCamp), fNIF(parNIF) {}
    bool operator()()
    {
        // The bytes in a memo's record do not stand for its text, so it is read each time.
        if (fCamp.IsMemo())
            return EsNIF(fCamp.AsString(), fNIF);
        const QByteArrayView bytes = fCamp.BytesDelRegistre();
        // The flag forces the reading on the first call, when a field without bytes would
        // otherwise equal the still empty memory and return false unread.
        if (!fConegut || bytes != QByteArrayView(fBytes)) {
            // A copy, since a view does not own its bytes and the table moves on to other records
            // between calls.
            fBytes = bytes.toByteArray();
            fIgual = EsNIF(fCamp.AsString(), fNIF);
            fConegut = true;
        }
        return fIgual;
    }

private:
    const TM61Camp& fCamp;
    const QString& fNIF;
    QByteArray fBytes;
    bool fConegut = false, fIgual = false;
};

// Walks the NIF's rows in index order and writes a group's lines when a row of another group
// arrives. Within each step the order matters: the worker's record, then his company, then the
// test for a new group, then the accumulation.
void ImportaTreballadors190(const tFont190& parFont, const QString& parNIF, const tTaules190& t)
{
    TM61Taula& origen = t.Origen;
    tCampsTaula190 campsREGIS(t.REGIS);
    tCampsTaula190 campsPYTRA(t.PYTRA);
    const tTaulesTreballador190 taules{origen, t.PYINI, t.PYEMP, t.PYTRA, t.PYCON, t.PYINT, t.PYLCS, t.Mensuals,
                                       t.PYINIAnterior, t.PYTRAAnterior, t.PYINTAnterior, t.REGIS, campsREGIS, campsPYTRA};
    AcumuladorTreballador190 acumulador;
    acumulador.Buida();
    // The approximate seek may stop on a row of another NIF or at the end, so the row reached is
    // checked. When it is not the NIF's, there are no workers to import.
    BuscaRegistreAproximat(origen, DonaTagTemporal(origen), {parFont.NIFEMP}, {parNIF});
    if (origen.Eof() || !EsNIF(TextCampPY(origen, parFont.NIFEMP), parNIF))
        return;
    const tCampsFont190 camps(parFont, origen);
    const tClauGrup190 clauGrupActual(camps, origen);
    QString clauGrup;
    // Takes the group's identity from the current row: its key and the worker's record and
    // T_F_BAJA date. These stay those of the group's first row while later rows of the same group
    // are added.
    const auto iniciaGrup = [&] {
        t.RegistresPYTRA.Posa(t.PYTRA, EnterCamp190(camps.NUMERO), EnterCamp190(camps.NUMVAR));
        PosaEmpresa(t.PYEMP, EnterCamp190(campsPYTRA("T_NUMEMP")));
        clauGrup = clauGrupActual();
        acumulador.RegistreTreballador = DonaRecNo(t.PYTRA);
        acumulador.BaixaTreballador = DataCampPY(t.PYTRA, QStringLiteral("T_F_BAJA"));
    };
    t.RegistresPYTRA.Posa(t.PYTRA, EnterCamp190(camps.NUMERO), EnterCamp190(camps.NUMVAR));
    // The amount belongs to the worker's record, so PYTRA must be on it first. iniciaGrup asks for
    // the same worker again, which costs nothing because Posa returns at once.
    acumulador.Pendent = DonaImportRevDevn(t.PYTRA);
    iniciaGrup();
    tMateixNIF190 delNIF(camps.NIFEMP, parNIF);
    const TM61Camp numeroEmpresa = t.PYEMP.FieldByName(QStringLiteral("E_NUMERO"));
    for (; !origen.Eof() && delNIF(); origen.Next()) {
        const qint64 numero = EnterCamp190(camps.NUMERO);
        const qint64 variacio = EnterCamp190(camps.NUMVAR);
        // A worker's consecutive rows skip this block, so his pending amount is read once per
        // stretch of rows and not for each month.
        if (!EstaSobreTreballador(t.PYTRA, numero, variacio, &campsPYTRA)) {
            t.RegistresPYTRA.Posa(t.PYTRA, numero, variacio);
            acumulador.Pendent = DonaImportRevDevn(t.PYTRA);
        }
        // T_NUMEMP is read from PYTRA, so this must follow the placing of the worker above.
        PosaEmpresa(t.PYEMP, EnterCamp190(campsPYTRA("T_NUMEMP")), &numeroEmpresa);
        // The finished group is written before iniciaGrup replaces its record and date. iniciaGrup
        // also places PYTRA and PYEMP on the current row's worker and company again before the row
        // is accumulated.
        if (CanviGrupTreballador190(parFont, camps, clauGrupActual, origen, t.PYTRA, clauGrup)) {
            GravaLiniesTreballador190(acumulador, taules);
            iniciaGrup();
        }
        AcumulaRegistreTreballador190(parFont, camps, acumulador, taules);
    }
    // The last group has no following row to close it.
    GravaLiniesTreballador190(acumulador, taules);
}

void ImportaPerceptors190(const QString& parNIF, const tTaules190& t)
{
    TM61Taula& prnif = t.PRNIF;
    tLlistaPerceptors190 llista;
    // PRNIF holds perceptors of every company, so the NIF's first row is sought and the loop ends
    // at the first row of another NIF.
    BuscaRegistreAproximat(prnif, DonaTagTemporal(prnif), {QStringLiteral("P_NIFEMP")}, {parNIF});
    if (prnif.Eof() || !EsNIF(TextCampPY(prnif, QStringLiteral("P_NIFEMP")), parNIF))
        return;
    // Eighteen characters, company NIF and perceptor NIF. The fixed width keeps the boundary
    // between them, so two different pairs cannot join into the same text.
    const auto clauPerceptor = [&prnif] {
        return m61::OmpleDreta(TextCampPY(prnif, QStringLiteral("P_NIFEMP")), 9)
               + m61::OmpleDreta(TextCampPY(prnif, QStringLiteral("P_NIFPER")), 9);
    };
    QString clau = clauPerceptor();
    PosaEmpresa(t.PYEMP, EnterCampPY(prnif, QStringLiteral("P_NUMEMP")));
    // The group's first row, whose data will name the line when the group is written.
    long registre = DonaRecNo(prnif);
    for (; !prnif.Eof() && EsNIF(TextCampPY(prnif, QStringLiteral("P_NIFEMP")), parNIF); prnif.Next()) {
        // Perceptors without a NIF give no line and do not close the group in progress. If the
        // NIF's first row is one of them, the starting key has a blank perceptor, and the next row
        // with a NIF opens a new group with the list still empty.
        if (m61::TreuEspais(TextCampPY(prnif, QStringLiteral("P_NIFPER"))).isEmpty())
            continue;
        PosaEmpresa(t.PYEMP, EnterCampPY(prnif, QStringLiteral("P_NUMEMP")));
        if (clauPerceptor() != clau) {
            if (!llista.empty())
                GravaLiniesPerceptor190(t.REGIS, prnif, t.PYEMP, llista, registre, t.PYPER);
            // GravaLiniesPerceptor190 has put PRNIF back on the current row, so the key and record
            // taken here are the new group's. The list is emptied after the writing, or the next
            // perceptor would inherit these amounts.
            clau = clauPerceptor();
            registre = DonaRecNo(prnif);
            llista.clear();
        }
        AcumulaPerceptor190(EnterCampPY(prnif, QStringLiteral("P_NUMERO")), t.PYPER, llista);
    }
    // Writes the last group. The list is empty when no row had a NIF or no perceptor was found.
    if (!llista.empty())
        GravaLiniesPerceptor190(t.REGIS, prnif, t.PYEMP, llista, registre, t.PYPER);
}

}  // namespace

void tRegistresTreballador190::Posa(TM61Taula& parPYTRA, qint64 parNumero, qint64 parVariacio)
{
    // Repeated calls for the same worker cost two comparisons, so the callers can ask without
    // keeping track themselves.
    if (EstaSobreTreballador(parPYTRA, parNumero, parVariacio))
        return;
    const std::pair<qint64, qint64> clau{parNumero, parVariacio};
    // Both shortcuts are taken just when TAG1 is the current index; with another one the seek
    // runs, which names TAG1. For workers 12, 13 and 12 again, the first is sought, the second may
    // be the tag's next record, and the third is reached through its remembered record number.
    const bool perTag1 = parPYTRA.IndexName() == kTag1Linies;
    if (const auto trobat = fRegistres.find(clau); trobat != fRegistres.end() && perTag1) {
        VesARegistre(parPYTRA, trobat->second);
        return;
    }
    // Salaries come in the order of their workers: the record sought is mostly the tag's next.
    // Its key, of the number and variation, is not the key of the record the table is on, so the
    // next record of the tag with it is the first the seek would find.
    // A move that fails leaves the worker to the seek, which tries again after a pause.
    if (perTag1 && !parPYTRA.Eof() && !parPYTRA.IsEmpty() && ProvaSeguentTreballador(parPYTRA, parNumero, parVariacio)) {
        // The record number is remembered here too, so a worker who returns later in the salaries
        // needs no seek.
        fRegistres[clau] = DonaRecNo(parPYTRA);
        return;
    }
    // A worker who is not found is not remembered and will be sought again at the next call.
    // Nothing is answered either: CopiaRegistresNIF190 looks at Eof and at the company before
    // using the record.
    if (BuscaRegistre(parPYTRA, kTag1Linies, {QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR")},
                      {QString::number(parNumero), QString::number(parVariacio)}))
        fRegistres[clau] = DonaRecNo(parPYTRA);
}

std::span<const tTRCampLlista> CampsTXNIF()
{
    // The span points to a constant table of the program, so it stays valid for the whole run and
    // the caller has nothing to release.
    return kCampsTXNIF;
}

std::span<const tTRCampLlista> CampsPRNIF()
{
    return kCampsPRNIF;
}

std::span<const tTRCampLlista> CampsREGIS()
{
    return kCampsREGIS;
}

tTaulesTreball190::tTaulesTreball190(bool parSalaris)
{
    // Just the workers' table depends on the source: salaries use the SANIF fields and key,
    // accumulations the TXNIF ones. Perceptors and lines have the same structure in both cases.
    Crea(fOrigen, parSalaris ? "SANIF" : "TXNIF", parSalaris ? CampsSANIF() : CampsTXNIF(), parSalaris ? kClauSANIF : kClauTXNIF,
         kTipusClauNIFs190);
    Crea(fPRNIF, "PRNIF", CampsPRNIF(), kClauPRNIF, kTipusClauNIFs190);
    Crea(fREGIS, "REGIS", CampsREGIS(), kClauREGIS, kTipusClauREGIS);
}

tTaulesTreball190::~tTaulesTreball190()
{
    // Goes through the addresses of the members, so that AlliberaTaulaTemporal receives the member
    // itself and not a copy of the pointer.
    for (TM61TaulaAmbTemporal** taula : {&fOrigen, &fPRNIF, &fREGIS}) {
        // A table that was not created has nothing to release.
        if (!*taula)
            continue;
        // Left also while an error of the return rises: a table that cannot be released now
        // stays with its owner, which frees it at the end of the run.
        try {
            // The index goes first, then the table is closed and deleted, and its object is
            // released last, since the earlier steps still use it. The try is inside the loop, so
            // a table that fails does not keep the others from being released.
            AlliberaIndexTemporal(**taula);
            (*taula)->TancaIEsborra();
            AlliberaTaulaTemporal(*taula);
        } catch (const EM72Error&) {
        }
    }
}

void tTaulesTreball190::Crea(TM61TaulaAmbTemporal*& parTaula, const char* parAlias, std::span<const tTRCampLlista> parCamps,
                             const QString& parClau, quint16 parTipusClau)
{
    // The structure comes from the same field lists that the rest of the code names its fields by,
    // so a change in a list changes the table.
    CreaTaulaAmbTemporalExclusiva(parTaula, QString::fromLatin1(parAlias), nullptr, EstructuraTaulaTreball190(parCamps));
    // Set while the table is still empty. The walks above depend on it: they seek the NIF through
    // this index and expect equal keys to come together.
    parTaula->ActivaIndexTemporal(parClau, parTipusClau);
    parTaula->MantenRegistresEnMemoria();
}

QList<M61EstrucCamp> EstructuraTaulaTreball190(std::span<const tTRCampLlista> parCamps)
{
    QList<M61EstrucCamp> estructura;
    // Character fields get type 1 and any other kind type 3. A_VUNIT1, for example, becomes a
    // field of type 3 with length 12 and 4 decimals.
    for (const tTRCampLlista& camp : parCamps)
        estructura.append({QString::fromLatin1(camp.Nom), quint8(camp.EditTipus == TM61TipusEdit::tCaracter ? 1 : 3), camp.Longitud,
                           camp.Decimals});
    return estructura;
}

bool EsContracteAdministrador(TM61Taula& parPYTRA, int parAny)
{
    // The contract name is put in capitals first, so "Administrador" and "ADMINISTRADOR" both
    // pass. Any name without "ADMIN" ends here, whatever its code and percentage.
    if (!TextCampPY(parPYTRA, QStringLiteral("T_NOM_CONT")).toUpper().contains(QLatin1String("ADMIN")))
        return false;
    const QString contracte = m61::TreuEspais(TextCampPY(parPYTRA, QStringLiteral("T_CLV_CONT")));
    // Taken in whole units so that the comparison below is exact. The percentage is given there in
    // hundredths and multiplied by 100: 37.00 is 3700, which must equal 370000 units.
    const qint64 percentatge = ImportCampPY(parPYTRA, QStringLiteral("T_POR_REFI")).units();
    const auto es = [&](const char* parContracte, qint64 parCentesimes) {
        return contracte == QLatin1String(parContracte) && percentatge == parCentesimes * 100;
    };
    // Code and percentage must match as a pair. In 2015 the pairs are "999" with 37.00 or 19.50;
    // after 2015, "995" with 19.00 or "999" with 35.00. Before 2015 the answer is always false.
    if (parAny == 2015)
        return es("999", 3700) || es("999", 1950);
    return parAny > 2015 && (es("995", 1900) || es("999", 3500));
}

namespace {

// The marks a worker record gives its copied records, and their bytes in the work table's code
// page once the first of them is written (an unwritable NIF raises there, as its assignment did).
struct tMarquesTreballador190 {
    explicit tMarquesTreballador190(const QString& parNIF = QString(), bool parCurt = false, bool parAdministrador = false)
        : NIF(parNIF), Curt(parCurt), Administrador(parAdministrador)
    {
    }
    QString NIF;
    bool Curt = false, Administrador = false;
    QByteArray BytesNIF;
    // Needed apart from the bytes, because an empty NIF also has empty bytes and would otherwise
    // be encoded again for each row.
    bool Codificat = false;
    void Codifica(CodePage parPagina)
    {
        // The flag is set after the encoding, so one that raises leaves the marks as not encoded.
        if (!Codificat)
            BytesNIF = CodificaCodePage(NIF, parPagina);
        Codificat = true;
    }
};

tMarquesTreballador190 MarquesTreballador190(TM61Taula& parPYTRA, int parAny)
{
    // Only "S" counts as a short contract; a blank or any other mark is written as "N" in the work
    // table.
    return tMarquesTreballador190(TextCampPY(parPYTRA, QStringLiteral("T_NIF")),
                                  TextCampPY(parPYTRA, QStringLiteral("T_CT_INF_1")) == QLatin1String("S"),
                                  EsContracteAdministrador(parPYTRA, parAny));
}

}  // namespace

void CopiaRegistresNIF190(const tFont190& parFont, const QString& parNIF, TM61Taula& parMensuals, TM61Taula& parPYINI,
                          TM61Taula& parPYEMP, TM61Taula& parPYTRA, tRegistresTreballador190& parRegistres,
                          TM61Taula& parTreball)
{
    // The fields to copy are the work table's own less those filled in here from the worker and
    // company records. A field added to the list of the table is thus handed to the copy without
    // further change, and the source must have it.
    QStringList copiats;
    for (const QString& camp : parTreball.FieldNames())
        if (camp != parFont.NIFEMP && camp != parFont.NIFTRA && camp != parFont.CT_INF_1 && camp != parFont.ADMINIST
            && camp != parFont.Registre)
            copiats << camp;
    // The year decides which contract codes and percentages count as a director's.
    const int any = DonaExerciciTaulaINI(parPYINI);
    const CodePage pagina = parTreball.PaginaCodi();
    // Every field taken once: a year's salary records copy the same fields thousands of times.
    const TM61Camp numEmpresa = parMensuals.FieldByName(parFont.NUMEMP);
    const TM61Camp periode = parMensuals.FieldByName(parFont.Periode);
    const TM61Camp numero = parMensuals.FieldByName(parFont.NUMERO);
    const TM61Camp variacio = parMensuals.FieldByName(parFont.NUMVAR);
    const TM61Camp empresaTreballador = parPYTRA.FieldByName(QStringLiteral("T_NUMEMP"));
    const TM61Camp numeroTreballador = parPYTRA.FieldByName(QStringLiteral("T_NUMERO"));
    const TM61Camp variacioTreballador = parPYTRA.FieldByName(QStringLiteral("T_NUMVAR"));
    TM61Camp nifEmpresa = parTreball.FieldByName(parFont.NIFEMP);
    // The marks after the first field go to the engine's assignment alone (parFont is kept).
    tCampsTaula190 marca(parTreball);
    // The concepts left in the salary record are still refused there as their copy refused them.
    std::optional<tComprovacioCopiats190> conceptes;
    // Registre is named just by a source whose rows keep their record number; without it there is
    // nothing to check after the copy.
    if (!parFont.Registre.isEmpty())
        conceptes.emplace(parMensuals, ConceptesSANIF());
    // Its fields are taken at the first record copied, as a table with none to copy asks none.
    std::optional<tCopiaCamps190> copia;
    // Several old companies can share the NIF, and the rows of each go into the same work table.
    // The monthly table is walked whole once per company.
    for (parPYEMP.First(); !parPYEMP.Eof(); parPYEMP.Next()) {
        if (!EsNIF(TextCampPY(parPYEMP, QStringLiteral("E_NIF")), parNIF))
            continue;
        const qint64 empresa = EnterCampPY(parPYEMP, QStringLiteral("E_NUMERO"));
        const TPosicioTaula empresaActual = parPYEMP.DonaPosicio();
        // The company's NIF is the same for all its rows, so these marks live outside the inner
        // loop and are encoded once.
        tMarquesTreballador190 empresaMarques(TextCampPY(parPYEMP, QStringLiteral("E_NIF")));
        // The worker record's marks, taken again when the salaries reach another record.
        long registreTreballador = 0;
        tMarquesTreballador190 marques;
        for (parMensuals.First(); !parMensuals.Eof(); parMensuals.Next()) {
            // Leaves out the rows of other companies and those whose period is "0" apart from
            // blanks.
            if (EnterCamp190(numEmpresa) != empresa || EsTextSenseBlancs190(periode, QLatin1StringView("0")))
                continue;
            const qint64 treballador = EnterCamp190(numero);
            const qint64 variacioSalari = EnterCamp190(variacio);
            // A worker's months follow one another: his record is sought only when they end.
            if (parPYTRA.Eof() || parPYTRA.IsEmpty() || EnterCamp190(numeroTreballador) != treballador
                || EnterCamp190(variacioTreballador) != variacioSalari)
                parRegistres.Posa(parPYTRA, treballador, variacioSalari);
            // The worker's record must exist and belong to the same company as the row; otherwise
            // the row is not copied.
            if (parPYTRA.Eof() || EnterCamp190(empresaTreballador) != empresa)
                continue;
            // The marks change only with the worker's record. A record number of 0 identifies
            // none, so the marks are then read anew for each row. Fresh marks are not yet encoded,
            // and Codifica below does it at the first row.
            if (const long registre = DonaRecNo(parPYTRA); registre != registreTreballador || registre == 0) {
                registreTreballador = registre;
                marques = MarquesTreballador190(parPYTRA, any);
            }
            // The record must be open before the assignments below, and Post closes it after the
            // check of the concepts.
            parTreball.Append();
            empresaMarques.Codifica(pagina);
            // Through its own assignment: it checks that the record is being edited.
            nifEmpresa.SetAsByteView(empresaMarques.BytesNIF);
            marques.Codifica(pagina);
            marca.PosaBytes(parFont.NIFTRA, marques.BytesNIF);
            marca.PosaBytes(parFont.CT_INF_1, marques.Curt ? "S" : "N");
            marca.PosaBytes(parFont.ADMINIST, marques.Administrador ? "S" : "N");
            // Keeps the way back from the work row to the salary it came from.
            if (!parFont.Registre.isEmpty())
                marca.PosaEnter(parFont.Registre, DonaRecNo(parMensuals));
            if (!copia)
                copia.emplace(parMensuals, parTreball, copiats);
            // The list left out the marks set above, so the copy cannot overwrite them.
            copia->Copia();
            if (conceptes)
                conceptes->Comprova(parTreball);
            parTreball.Post();
        }
        // Puts PYEMP back on this company before the loop moves to the next one.
        parPYEMP.RestauraPosicio(empresaActual);
    }
}

void CopiaAcumulacionsNIF190(const QString& parNIF, TM61Taula& parPYTRX, TM61Taula& parPYINI, TM61Taula& parPYEMP,
                             TM61Taula& parPYTRA, tRegistresTreballador190& parRegistres, TM61Taula& parTXNIF)
{
    CopiaRegistresNIF190(FontAcumulats190(), parNIF, parPYTRX, parPYINI, parPYEMP, parPYTRA, parRegistres, parTXNIF);
}

void CopiaPerceptorsNIF190(TM61Taula& parPYPER, TM61Taula& parPYEMP, TM61Taula& parPRNIF)
{
    // Takes the perceptors of every company without looking at the NIF; ImportaPerceptors190 picks
    // those of one NIF later through the index. Rows are only added, so a second call on the same
    // table would count each perceptor twice.
    for (parPYPER.First(); !parPYPER.Eof(); parPYPER.Next()) {
        const TPosicioTaula perceptor = parPYPER.DonaPosicio();
        // The company's NIF is not in PYPER, so it is read from the PYEMP record of the
        // perceptor's company.
        PosaEmpresa(parPYEMP, EnterCampPY(parPYPER, QStringLiteral("P_NUMEMP")));
        parPYPER.RestauraPosicio(perceptor);
        parPRNIF.Append();
        parPRNIF.FieldByName(QStringLiteral("P_NIFEMP")).SetAsString(TextCampPY(parPYEMP, QStringLiteral("E_NIF")));
        parPRNIF.FieldByName(QStringLiteral("P_NIFPER")).SetAsString(TextCampPY(parPYPER, QStringLiteral("P_NIF")));
        parPRNIF.FieldByName(QStringLiteral("P_NUMERO")).SetAsInteger(EnterCampPY(parPYPER, QStringLiteral("P_NUMERO")));
        parPRNIF.FieldByName(QStringLiteral("P_NUMEMP")).SetAsInteger(EnterCampPY(parPYPER, QStringLiteral("P_NUMEMP")));
        parPRNIF.Post();
    }
}

void ImportaLinies190(const tFont190& parFont, const QString& parNIF, const tTaules190& parTaules)
{
    // The previous year's tables come first because the workers' import hands them on. The summary
    // comes last and reads the whole of REGIS, not just parNIF's lines, so lines left there from
    // an earlier NIF would be summarised again.
    ObreAnyAnterior190(parTaules);
    ImportaTreballadors190(parFont, parNIF, parTaules);
    ImportaPerceptors190(parNIF, parTaules);
    CalculaResumNIF190(parTaules.REGIS, parTaules.Resums, parNIF);
}

void ImportaLinies190NIF(const QString& parNIF, const tTaules190& parTaules)
{
    // The same import with the accumulations as its source: Origen must then be the table that
    // CopiaAcumulacionsNIF190 filled.
    ImportaLinies190(FontAcumulats190(), parNIF, parTaules);
}

Money DonaImportRevDevn(TM61Taula& parPYTRA)
{
    const QString contracte = m61::TreuEspais(TextCampPY(parPYTRA, QStringLiteral("T_CLV_CONT")));
    // Variation 999 is required in every case, together with group 0 or contract "999" or "995".
    // Variation 999 with group 5 and contract "995" gives T_REV_DEVN; the same worker with
    // variation 1 gives zero.
    const bool revisa = EnterCampPY(parPYTRA, QStringLiteral("T_NUMVAR")) == 999
                        && (EnterCampPY(parPYTRA, QStringLiteral("T_GRUPO")) == 0 || contracte == QLatin1String("999")
                            || contracte == QLatin1String("995"));
    return revisa ? ImportCampPY(parPYTRA, QStringLiteral("T_REV_DEVN")) : Money();
}
