// A part of the modules reports (TX.Informes.Moduls): the report functions,
// their values on a row and their registration with a report part.

#include "TX.Informes.Moduls.h"

#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.SQL.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "RecordSource.h"
#include "TX.Defs.Moduls.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.Processos.Moduls.DialegsRegles.h"

#include <QSet>

namespace {

// Reads an amount column as 0 when the reader gives null, which covers both an empty field and a
// name the row lacks. A misspelt column therefore shows up as a zero amount, not as an error.
Money ImportFila(const tTXLectorFilaModuls& parFila, const QString& parCamp)
{
    const QVariant valor = parFila(parCamp);
    return valor.isNull() ? Money() : Money::fromVariant(valor);
}

int EnterFila(const tTXLectorFilaModuls& parFila, const QString& parCamp)
{
    // Same rule as ImportFila for whole numbers: null, or a column the row lacks, reads as 0.
    const QVariant valor = parFila(parCamp);
    return valor.isNull() ? 0 : valor.toInt();
}

// IRPF modules 1, 2, 15 and 16 (personnel) stand for VAT module 26.
int ModulIVAEquivalent(int parModulIRPF)
{
    // Several IRPF modules collapse into one value here, so an epigraph with modules 1 and 2 puts
    // a single 26 into a set. ComissionsQuotaMinima relies on that when it compares the set with
    // the VAT modules, while it still counts the rows one by one.
    return parModulIRPF == 1 || parModulIRPF == 2 || parModulIRPF == 15 || parModulIRPF == 16 ? 26 : parModulIRPF;
}

// ---- Reaching the report from a function's body

tLLInforme* InformeDe(TXprArguments parArgs, int parParamIndex)
{
    // The reference is taken as a QObject first; the dynamic_cast then turns it into a report
    // part, or into null when it is an object of another kind.
    auto* objecte = static_cast<QObject*>(tLLAvaluador::DonaObjecteReferencia(parArgs, parParamIndex));
    auto* informe = dynamic_cast<tLLInforme*>(objecte);
    // A part without a document counts as no part at all, so that the bodies below need a single
    // null check.
    return informe && informe->Document() ? informe : nullptr;
}

const tLLCursor* CursorDe(const tLLInforme* parInforme)
{
    // Null when the part, its evaluator or the cursor is lacking. The bodies test this before they
    // call LectorFila, which dereferences the evaluator unchecked.
    return parInforme && parInforme->Avaluador ? parInforme->Avaluador->Cursor() : nullptr;
}

// The current row by the evaluator's names of its columns.
tTXLectorFilaModuls LectorFila(const tLLInforme& parInforme)
{
    // Precondition: CursorDe has given a cursor for this part. The returned reader keeps the
    // cursor's address and a reference to the names, not copies, so it is for use within the
    // evaluation that made it and must not be stored.
    const tLLCursor* cursor = CursorDe(&parInforme);
    const QStringList& noms = parInforme.Avaluador->NomsCamps();
    return [cursor, &noms](const QString& parCamp) -> QVariant {
        // A name's position in the list is also its column number in the cursor. Case is ignored
        // and the first match wins.
        for (int i = 0; i < noms.size(); ++i)
            if (noms.at(i).compare(parCamp, Qt::CaseInsensitive) == 0)
                return cursor->Valor(i);
        // An unknown name gives an invalid QVariant, whose isNull is true; ImportFila and
        // EnterFila turn it into 0.
        return {};
    };
}

// The reader stored by the activity sheet's Previ under that option.
template <typename tLector>
tLector* LectorOpcio(const tLLInforme& parInforme, const char* parOpcio)
{
    if (!parInforme.Opcions.ExisteixOpcio(QLatin1String(parOpcio)))
        return nullptr;
    // The option holds the address of a QObject as an integer, written by ObreFullesModuls. It has
    // to be read back as QObject, the type it was stored from, before the dynamic_cast looks for
    // the reader asked for; a sheet of another type gives null.
    const quintptr adreca = parInforme.Opcions.fBuscaValorOpcio(QLatin1String(parOpcio)).value<quintptr>();
    return dynamic_cast<tLector*>(reinterpret_cast<QObject*>(adreca));
}

QString EpigrafFila(const tLLInforme& parInforme)
{
    return LectorFila(parInforme)(QStringLiteral("M_EPI")).toString();
}

// ---- Bodies

template <bool tReal>
void fnUnitats(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    // No part gives an empty text, but a part without a current row gives the blank mark " ", the
    // same as a row whose units are all 0. The template parameter picks real or forecast units,
    // which lets one body serve two entries of the table with the plain function signature.
    const tLLInforme* informe = InformeDe(parArgs, parParamIndex);
    if (!informe) {
        parResultat.clear();
        return;
    }
    parResultat = CursorDe(informe) ? MarcaUnitatsModuls(LectorFila(*informe), tReal) : QStringLiteral(" ");
}

void fnDescEpigrafe(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    const tLLInforme* informe = InformeDe(parArgs, parParamIndex);
    // The sheet is looked up only with a row at hand, so a non-null result also proves that
    // EpigrafFila below has a cursor to read.
    auto* epigrafs =
        informe && CursorDe(informe) ? LectorOpcio<tTXEpigrafesIAEModuls>(*informe, "XLSModulsEpigrafs") : nullptr;
    parResultat = epigrafs ? DescripcioEpigrafModuls(*epigrafs, EpigrafFila(*informe)) : QString();
}

double fnTpcQuotaMinima(TXprArguments parArgs, int parParamIndex)
{
    const tLLInforme* informe = InformeDe(parArgs, parParamIndex);
    // Same guard as in fnDescEpigrafe; a missing part, row or sheet ends as 0.
    auto* epigrafs =
        informe && CursorDe(informe) ? LectorOpcio<tTXEpigrafesIAEModuls>(*informe, "XLSModulsEpigrafs") : nullptr;
    return epigrafs ? TpcQuotaMinimaEpigrafModuls(*epigrafs, EpigrafFila(*informe)).toDouble() : 0;
}

template <typename tLector>
void fnDescModul(TXprArguments parArgs, int parParamIndex, QString& parResultat, const char* parOpcio)
{
    // The reader type is a parameter so that the cast in LectorOpcio checks for the exact sheet,
    // while DescripcioModulInforme takes both kinds as tTXModulsIRPF. The report's first argument
    // is the module's order within the epigraph, passed as text.
    const tLLInforme* informe = InformeDe(parArgs, parParamIndex);
    auto* moduls = informe && CursorDe(informe) ? LectorOpcio<tLector>(*informe, parOpcio) : nullptr;
    parResultat =
        moduls ? DescripcioModulInforme(*moduls, EpigrafFila(*informe), TexteAEnter(XprString(parArgs, 0))) : QString();
}

void fnDescModIRPF(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    fnDescModul<tTXModulsIRPF>(parArgs, parParamIndex, parResultat, "XLSModulsIRPF");
}

void fnDescModIVA(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    fnDescModul<tTXModulsIVA>(parArgs, parParamIndex, parResultat, "XLSModulsIVA");
}

void fnDescHabit(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    // The result is cleared before the checks, so each early return leaves an empty text.
    const tLLInforme* informe = InformeDe(parArgs, parParamIndex);
    parResultat.clear();
    tM72GLOB* glob = GLOB();
    if (!informe || !CursorDe(informe) || !glob)
        return;
    const int idioma = informe->NumeroIdioma;
    // Languages count from 1 and the list from 0: language 2 reads element 1. A number outside the
    // list, or an element that is null, leaves the text empty.
    if (idioma < 1 || idioma > int(glob->IdiomaLlistats.size()) || !glob->IdiomaLlistats[size_t(idioma - 1)])
        return;
    // The bracket is added to the base text number: bracket 3 reads text 28503, and a null column
    // reads 28500 itself.
    const int tram = EnterFila(LectorFila(*informe), QStringLiteral("M_A_HABIT"));
    parResultat = glob->IdiomaLlistats[size_t(idioma - 1)]->LlegeixText(cTextTramsHabitants + tram);
}

double fnUniPersonal(TXprArguments parArgs, int parParamIndex)
{
    const tLLInforme* informe = InformeDe(parArgs, parParamIndex);
    if (!informe || !CursorDe(informe))
        return 0;
    // The first argument is the kind of personnel and the second the column letter; both reach the
    // column names and the choice of formula unchanged.
    return UnitatsPersonalInformeModuls(LectorFila(*informe), XprString(parArgs, 0), XprString(parArgs, 1)).toDouble();
}

qint32 fnActividad(TXprArguments parArgs, int parParamIndex)
{
    const tLLInforme* informe = InformeDe(parArgs, parParamIndex);
    if (!informe || !CursorDe(informe))
        return 0;
    // The company goes in as a bound parameter and the count runs on the part's own connection,
    // one query for each evaluation. With three activities the row of order 2 answers 2; with a
    // single one it answers 0.
    const tTXLectorFilaModuls fila = LectorFila(*informe);
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("pM_EMPRESA"), EnterFila(fila, QStringLiteral("M_EMPRESA")));
    tM72ArrayOfVariant valors;
    DonaValorsSQL(QStringLiteral("SELECT COUNT(M_ORDEN) FROM TXMOD WHERE (M_EMPRESA=:pM_EMPRESA)"), parametres,
                  informe->ConnexioSQL, valors);
    const int activitats = valors.isEmpty() ? 0 : valors.first().toInt();
    return ActivitatInformeModuls(activitats, EnterFila(fila, QStringLiteral("M_ORDEN")));
}

double fnCuotaMinima(TXprArguments parArgs, int parParamIndex)
{
    const tLLInforme* informe = InformeDe(parArgs, parParamIndex);
    if (!informe || !CursorDe(informe))
        return 0;
    tM72GLOB* glob = GLOB();
    // The language is that of the running program, or 1 when there is none, whereas fnDescHabit
    // goes by the language of the report part.
    const int idioma = glob && glob->Idioma ? glob->Idioma->NumIdioma : 1;
    return QuotaMinimaInformeModuls(ActivitatDeFila(LectorFila(*informe)), idioma).toDouble();
}

// One report function. Exactly one of the three pointers is set in each entry, and it has to be
// the one that matches Resultat: Texte for rdtString, Real for rdtDouble, Enter for rdtInteger.
struct tFuncioModuls {
    const char* Nom;
    TXprDataType Resultat;
    int Arguments;  // texts
    TStringFunction Texte;
    TRealFunction Real;
    TIntegerFunction Enter;
};

// To add a function, give it an entry here and name it in the Previ of the definition that uses
// it; an entry alone registers nothing.
const tFuncioModuls cFuncions[] = {
    {"U_PREV", rdtString, 0, fnUnitats<false>, nullptr, nullptr},
    {"U_REAL", rdtString, 0, fnUnitats<true>, nullptr, nullptr},
    {"DESC_EPIGRAFE", rdtString, 0, fnDescEpigrafe, nullptr, nullptr},
    {"E_TPC_CMIN", rdtDouble, 0, nullptr, fnTpcQuotaMinima, nullptr},
    {"DESC_MOD_IRPF", rdtString, 1, fnDescModIRPF, nullptr, nullptr},
    {"DESC_MOD_IVA", rdtString, 1, fnDescModIVA, nullptr, nullptr},
    {"DESC_HABIT", rdtString, 0, fnDescHabit, nullptr, nullptr},
    {"UNI_PERSONAL", rdtDouble, 2, nullptr, fnUniPersonal, nullptr},
    {"ACTIVIDAD", rdtInteger, 0, nullptr, nullptr, fnActividad},
    {"CUOTAMINIMA", rdtDouble, 0, nullptr, fnCuotaMinima, nullptr},
};

}  // namespace

// ---- Values

tTXActivitatDades ActivitatDeFila(const tTXLectorFilaModuls& parFila)
{
    // Driven by the activity's own field list: each field asks the row for the column of the same
    // name, so a new field there needs no change here, only a column in the query.
    tTXActivitatDades a;
    for (const tTXCampActivitat& camp : CampsActivitat())
        PosaValorCampActivitat(a, camp, parFila(camp.Nom));
    return a;
}

QString MarcaUnitatsModuls(const tTXLectorFilaModuls& parFila, bool parReal)
{
    const QString lletra = parReal ? QStringLiteral("R") : QStringLiteral("P");
    for (int n = 1; n <= cLiniesIRPF; ++n)
        if (!ImportFila(parFila, QStringLiteral("M_M_U%1%2").arg(lletra).arg(n)).isZero())
            return QStringLiteral("X");
    // VAT lines have their own count, separate from the IRPF one, hence a second loop.
    for (int n = 1; n <= cLiniesIVA; ++n)
        if (!ImportFila(parFila, QStringLiteral("M_I_U%1%2").arg(lletra).arg(n)).isZero())
            return QStringLiteral("X");
    return QStringLiteral(" ");
}

Money UnitatsPersonalInformeModuls(const tTXLectorFilaModuls& parFila, const QString& parTipus,
                                   const QString& parColumna)
{
    // The columns are named from the column's letter: only the income-tax hours
    // are reached.
    const auto hores = [&](const char* parInici, const char* parFi) {
        // With column "P", "M_P_AH" and "19" make M_P_AHP19. A letter that names no column of the
        // row gives 0 hours.
        return EnterFila(parFila, QLatin1String(parInici) + parColumna + QLatin1String(parFi));
    };
    // Only an exact "A" means salaried; an empty text, a lower-case "a" or anything else takes the
    // non-salaried formula.
    if (parTipus == QLatin1String("A"))
        return UnitatsPersonalAssalariatHores(EnterFila(parFila, QStringLiteral("M_P_HORAS")), hores("M_P_AH", ""),
                                              hores("M_P_AH", "19"), hores("M_P_AH", "D"));
    return UnitatsPersonalNoAssalariatPersones(hores("M_P_H", "18"), hores("M_P_H", "C"), hores("M_P_H", "T"),
                                               Money(EnterFila(parFila, QStringLiteral("M_A_PERS"))));
}

int ActivitatInformeModuls(int parActivitatsEmpresa, int parOrdre)
{
    return parActivitatsEmpresa > 1 ? parOrdre : 0;
}

QString DescripcioEpigrafModuls(tTXEpigrafesIAEModuls& parEpigrafs, const QString& parEpigraf)
{
    // The scan moves the sheet's current row and leaves it at the match, or at the last row when
    // there is none. The functions of a report share these sheets, so each must set its own row
    // and never count on the position left by another.
    for (int f = 0; f < parEpigrafs.Count(); ++f) {
        parEpigrafs.SetFila(f);
        if (parEpigrafs.Epigraf().trimmed() == parEpigraf.trimmed())
            return parEpigrafs.Descripcio();
    }
    return {};
}

Money TpcQuotaMinimaEpigrafModuls(tTXEpigrafesIAEModuls& parEpigrafs, const QString& parEpigraf)
{
    // Same scan as DescripcioEpigrafModuls; blanks around either epigraph do not matter.
    for (int f = 0; f < parEpigrafs.Count(); ++f) {
        parEpigrafs.SetFila(f);
        if (parEpigrafs.Epigraf().trimmed() == parEpigraf.trimmed())
            return parEpigrafs.TpcQuotaMinEpigraf();
    }
    return {};
}

QString DescripcioModulInforme(tTXModulsIRPF& parModuls, const QString& parEpigraf, int parOrdre)
{
    // Epigraph and order must match in the same row, because an order number alone recurs under
    // other epigraphs.
    for (int f = 0; f < parModuls.Count(); ++f) {
        parModuls.SetFila(f);
        if (parModuls.Epigraf().trimmed() == parEpigraf.trimmed() && parModuls.Ordre() == parOrdre)
            return parModuls.Descripcio();
    }
    return {};
}

tTXComissionsQuotaMinima ComissionsQuotaMinima(const QString& parEpigraf, tTXModulsIRPF& parIRPF, tTXModulsIRPF& parIVA)
{
    const QString epigraf = parEpigraf.trimmed();
    // Counts the epigraph's IRPF rows that carry a module, whereas the set below holds their VAT
    // equivalents without repeats. Both are needed for the comparison at the end.
    int i = 0;
    QSet<int> modulsIRPF;
    for (int f = 0; f < parIRPF.Count(); ++f) {
        parIRPF.SetFila(f);
        if (parIRPF.Epigraf().trimmed() != epigraf || parIRPF.Modul() == 0)
            continue;
        ++i;
        modulsIRPF.insert(ModulIVAEquivalent(parIRPF.Modul()));
    }
    int j = 0;
    QSet<int> modulsIVA;
    bool nota = false;
    tTXComissionsQuotaMinima resultat;
    for (int f = 0; f < parIVA.Count(); ++f) {
        parIVA.SetFila(f);
        if (parIVA.Epigraf().trimmed() != epigraf)
            continue;
        const int modul = parIVA.Modul();
        // A VAT row with module 0 is a note, not a module, and stays out of the count and the set.
        // If the epigraph has several, the last one decides whether there is a note.
        if (modul == 0) {
            nota = !parIVA.Descripcio().trimmed().isEmpty();
            continue;
        }
        // Module 54 supplies the factor and is still counted as a module. The factor is filled in
        // whether or not Aplica turns out true, so callers have to look at both.
        if (modul == 54)
            resultat.Factor = parIVA.RendimentAnual();
        ++j;
        modulsIVA.insert(modul);
    }
    // The lists match when IRPF has one row more and each of its modules, translated, is among the
    // VAT ones. IRPF 1, 2 and 4 make i = 3 and the set {26, 4}; VAT 26 and 4 make j = 2, so they
    // match. Two empty lists do not, since 0 + 1 is not 0.
    const bool iguals = j + 1 == i && modulsIVA.contains(modulsIRPF);
    resultat.Aplica = iguals || nota;
    return resultat;
}

Money QuotaMinimaInformeModuls(const tTXActivitatDades& parActivitat, int parIdioma)
{
    const tTXActivitatDades& a = parActivitat;
    // Real units do not count here: only the other real figures.
    tTXActivitatDades senseUnitats = a;
    // Only the copy loses its units. The quota further down is worked out on the full activity.
    senseUnitats.M_M_URn = {};
    senseUnitats.M_I_URn = {};
    if (!ActivitatTeDadesReals(senseUnitats))
        return Money();
    tTXEpigrafesIAEModuls epigrafs;
    // Without a readable sheet the percentage is 0.
    const Money tpc = epigrafs.ObreDefinicio(parIdioma) ? TpcQuotaMinimaEpigrafModuls(epigrafs, a.M_EPI) : Money();
    Money quotes;
    for (const Money& q : a.M_I_CUn)
        quotes += q;
    tTXModulsIRPF irpf;
    tTXModulsIVA iva;
    irpf.ObreDefinicio(parIdioma);
    iva.ObreDefinicio(parIdioma);
    const tTXComissionsQuotaMinima comissions = ComissionsQuotaMinima(a.M_EPI, irpf, iva);
    Money k;
    // k is the commission quota: the four quarterly commissions times the factor, and 0 unless the
    // comparison allows it and a factor exists.
    if (comissions.Aplica && !comissions.Factor.isZero())
        k = ArrodoneixCentims((a.M_I_COM1T + a.M_I_COM2T + a.M_I_COM3T + a.M_I_COM4T) * comissions.Factor);
    // One per cent of quotas plus commissions, added to M_I_CSO. Quotas of 1000.00, no commissions
    // and an M_I_CSO of 50.00 give 10.00 + 50.00 = 60.00.
    const Money operacionsCorrents = (quotes + k).percentInCents(Money(1)) + a.M_I_CSO;
    tQuotaIVAModul quota;
    CalculaQuotaIVAModul(etMostra, a, quota, a.M_I_DCSOP, operacionsCorrents, tpc, k, quotes);
    return quota.Minima;
}

// ---- Registration

void AfegeixFuncionsInformeModuls(tLLInforme& parInforme, const QStringList& parNoms)
{
    // Without an evaluator nothing is registered. A name that is not in the table is passed over
    // silently, and the comparison heeds case.
    if (!parInforme.Avaluador)
        return;
    for (const QString& nom : parNoms) {
        for (const tFuncioModuls& f : cFuncions) {
            if (nom != QLatin1String(f.Nom))
                continue;
            TFunctionRecord record;
            // The defaults go in first, since the lines below overwrite just the fields this table
            // knows.
            tLLAvaluador::FunctionRecordPredefinit(record);
            record.Name = nom;
            // All arguments are texts, as many as the entry says; the bodies convert them. A count
            // of 0 leaves the list empty.
            record.InputDataTypes.assign(size_t(f.Arguments), rdtString);
            record.ResultType = f.Resultat;
            record.SFunctionAddr = f.Texte;
            record.RFunctionAddr = f.Real;
            record.IFunctionAddr = f.Enter;
            // The part goes along with the record as the object that InformeDe later asks the
            // evaluator for.
            parInforme.Avaluador->AfegeixFuncio(record, &parInforme);
        }
    }
}
