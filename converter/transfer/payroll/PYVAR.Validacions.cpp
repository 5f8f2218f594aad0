/*
 * Fills the two global maps, validations and activations, through which the field layer finds
 * payroll routines by name. A validation gets the sender's name and the typed text, may rewrite
 * that text and answers whether it is accepted; an activation answers whether a field may be used.
 * Simple rules come from a table turned into closures, while the others look into the focused
 * record and related tables. Those tables are shared by slot, so a check can move their position.
 * Registration must run first, as it also stores the module that some routines ask for its tag or
 * period.
 */
#include "PYVAR.Validacions.h"

#include "FieldLists.h"
#include "FocusedRecord.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldRecordAccess.h"
#include "OldUtilities.h"
#include "PYVAR.Dates.h"
#include "PYVAR.Rutines.h"
#include "PYVAR.ValidacionsVSL.h"
#include "PYVAR.h"
#include "TableList.h"

#include <QPointer>

#include <array>

namespace pyvar {

// A sender with this name is a global replacement, not a control. Routines compare with it to hold
// back messages and questions, and some skip checks that depend on the focused worker.
const QString kSubstitucioGlobal = QStringLiteral("*SUSTITUCIONEDGLO");

void AvisaRefus(const QString& parSender, int parText, int parTipus, int parTitol)
{
    // Only the message is held back; the caller still has to answer false for the text to be
    // refused.
    if (parSender != kSubstitucioGlobal)
        MostraMissatgeIdiomaM61(parText, parTipus, m61b::Ok, 0, parTitol);
}

QString Normalitza(const QString& parText)
{
    return m61::TreuEspais(parText).toUpper();
}

TM61Taula* TaulaRegistreActiu(int parSlot)
{
    // No focused record is a normal case. Callers must test for null, and they then either accept
    // the text or judge it without the record.
    const std::optional<long> registre = DonaRegistreControlActiu();
    if (!registre)
        return nullptr;
    TM61Taula& taula = DonaTaulaFitxer(parSlot);
    // The slot's shared table is moved, so the pointer returned means the focused record only
    // until another seek on the same slot.
    VesARegistre(taula, *registre);
    return &taula;
}

namespace {
// The registered routines outlive the module that registered them: they read it while it lives.
QPointer<TPYFVAR> gModul;
}  // namespace

int TagModul()
{
    // The guarded pointer turns null when the module is destroyed, so a routine still held in the
    // maps gets 0 here instead of reading a dead object.
    return gModul ? gModul->Tag : 0;
}

QString PeriodeAcumulacioModul()
{
    return gModul ? gModul->DonaPeriodeAcumulacio() : QString();
}

void PosaModul(TPYFVAR& parModul)
{
    // There is one module for all the routines: registering a second one replaces the first.
    gModul = &parModul;
}

}  // namespace pyvar

namespace {

constexpr int kTextCodiCompteIncompatible = 33483;
constexpr int kTextNivellsConveni = 33482;
constexpr int kTextCanviJornada = 35517;

QChar PrimerCaracter(const QString& parText)
{
    // An empty text reads as a blank, so a list of accepted characters allows an empty field
    // simply by containing a blank.
    return parText.isEmpty() ? QChar(u' ') : parText.at(0);
}

bool EsUnDe(QChar parCaracter, QLatin1String parAdmesos)
{
    return QString(parAdmesos).contains(parCaracter);
}

// The rules that judge the text alone, as a table: the text is read as an integer, or its first
// character (blank when empty) is tested, or the whole text must be one of a list.
enum class tLectura { Enter, PrimerCaracter, Codi };
// The values are bits: kNormalitza is 1 | 2 = 3, so a rule with it passes both preparation tests.
enum tPreparacio : quint8 { kTalQual = 0, kRetalla = 1, kMajuscules = 2, kNormalitza = kRetalla | kMajuscules };

// One row of the rule table. Lectura decides which of Enters and Admesos is read; the other one
// stays empty or null and must not be used.
struct tReglaText {
    const char* Rutina;
    tLectura Lectura;
    quint8 Preparacio;
    QList<int> Enters;   // the integers accepted (Lectura Enter)
    const char* Admesos;  // characters or "|"-separated codes accepted
    int Missatge;         // 0: no message
};

bool CompleixRegla(const tReglaText& parRegla, const QString& parText)
{
    switch (parRegla.Lectura) {
    case tLectura::Enter:
        return parRegla.Enters.contains(m61::TexteAEnter(parText));
    case tLectura::PrimerCaracter:
        // Only the first character is judged: with " MN" both "M" and "MX" pass.
        return EsUnDe(PrimerCaracter(parText), QLatin1String(parRegla.Admesos));
    case tLectura::Codi:
        // A trailing separator yields an empty last code, so "P|" accepts "P" and an empty text,
        // while "H|M" refuses an empty one.
        return QString::fromLatin1(parRegla.Admesos).split(u'|').contains(parText);
    }
    return false;
}

QList<int> DeA(int parDe, int parA)
{
    QList<int> enters;
    // Both ends are included: DeA(1, 3) gives 1, 2, 3. An end below the start gives an empty list,
    // which accepts nothing.
    for (int i = parDe; i <= parA; ++i)
        enters << i;
    return enters;
}

const QList<tReglaText>& ReglesText()
{
    // Built once, on the first call. The first column is the key under which the routine is
    // registered, so changing a name there makes it unreachable for whoever asks by the old one.
    static const QList<tReglaText> regles = {
        {"ValidaCalculFiniquit", tLectura::PrimerCaracter, kNormalitza, {}, " MN", 33492},
        {"ValidaCalculAT", tLectura::PrimerCaracter, kNormalitza, {}, " D", 33494},
        {"ValidaConstruccio", tLectura::PrimerCaracter, kNormalitza, {}, " MA", 33496},
        {"ValidaSexe", tLectura::Codi, kNormalitza, {}, "H|M", 33664},
        {"ValidaCodiCotitzacioTreballador", tLectura::Codi, kNormalitza, {}, "G|F|C|S|E|A|B|R", 33730},
        {"ValidaGrupCotitzacio", tLectura::Enter, kTalQual, DeA(0, 11), nullptr, 33731},
        {"ValidaCalculRebut", tLectura::Codi, kNormalitza, {}, "M|D", 33665},
        {"ValidaCalculPagaExtra", tLectura::Codi, kNormalitza, {}, "P|", 33666},
        {"ValidaCausaBaixa", tLectura::Enter, kTalQual,
         {0, 1, 51, 53, 54, 55, 56, 58, 61, 63, 65, 68, 69, 73, 74, 77, 80, 82, 85, 91, 92, 93, 94, 99}, nullptr, 33735},
        {"ValidaExclusioDesocupacio", tLectura::Enter, kTalQual, {0, 2, 5}, nullptr, 35542},
        {"ValidaVinculacioFamiliar", tLectura::Enter, kTalQual, {0, 1, 2, 3, 4, 6, 7}, nullptr, 35556},
        {"ValidaInactivitat", tLectura::PrimerCaracter, kTalQual, {}, " 123456BCDIJK", 35541},
        {"ValidaExclusioSocial", tLectura::PrimerCaracter, kMajuscules, {}, " 123456789ABCDEFGHK", 35540},
        {"ValidaBeneficiSGJ", tLectura::Enter, kTalQual, {0, 1, 11}, nullptr, 0},
        {"ValidaCopBasi", tLectura::Enter, kTalQual, DeA(0, 4), nullptr, 35543},
        {"ValidaBonificacioReduccio", tLectura::Codi, kNormalitza, {}, "B|R|", 33733},
        {"ValidaBaseBonificacio", tLectura::Codi, kNormalitza, {}, "C|T|", 33734},
        {"ValidaSituacioPersonal", tLectura::Enter, kTalQual, DeA(1, 3), nullptr, 33781},
    };
    return regles;
}

TM61ValidaEvent RutinaDeRegla(const tReglaText& parRegla)
{
    // The rule is captured by value, since the closure lives on in the global map after
    // registration has ended.
    return [parRegla](const QString& parSender, QString& parText) {
        // The text is prepared before it is judged, and the caller keeps the prepared form even
        // when it is refused.
        if (parRegla.Preparacio & kRetalla)
            parText = m61::TreuEspais(parText);
        if (parRegla.Preparacio & kMajuscules)
            parText = parText.toUpper();
        if (CompleixRegla(parRegla, parText))
            return true;
        if (parRegla.Missatge)
            pyvar::AvisaRefus(parSender, parRegla.Missatge);
        return false;
    };
}

// A validation that refuses with the message when the test fails.
TM61ValidaEvent AmbMissatge(int parMissatge, std::function<bool(QString&)> parProva)
{
    // The test sees only the text. Routines that need the sender, or choose between several
    // messages, are registered without this wrapper.
    return [parMissatge, parProva](const QString& parSender, QString& parText) {
        if (parProva(parText))
            return true;
        pyvar::AvisaRefus(parSender, parMissatge);
        return false;
    };
}

bool ValidaIdenNIF(QString& parText)
{
    // A blank text is refused. The text is trimmed just for the test, so the caller gets it back
    // as typed.
    return EsUnDe(PrimerCaracter(m61::TreuEspais(parText)), QLatin1String("169")) && !m61::TreuEspais(parText).isEmpty();
}

bool ValidaCalculExtres(QString& parText)
{
    parText = pyvar::Normalitza(parText);
    // Padding makes the loop cover five places for short texts too: "EMA" becomes "EMA" and two
    // blanks, and blanks are accepted. Letters may repeat and come in any order.
    const QString cinc = m61::OmpleDreta(parText, 5).left(5);
    for (QChar caracter : cinc)
        if (!EsUnDe(caracter, QLatin1String(" EMAHS")))
            return false;
    return true;
}

bool ValidaClau110(QString& parText)
{
    parText = pyvar::Normalitza(parText);
    // The empty test must come first, as at(0) needs a character.
    return !parText.isEmpty() && EsUnDe(parText.at(0), QLatin1String("TM"));
}

bool ValidaMinusvalidesa(QString& parText)
{
    return m61::TexteAEnter(parText) <= 3;
}

bool ValidaAnyFill(QString& parText)
{
    parText = pyvar::Normalitza(parText);
    // "a" passes as well, because the text was put into capitals; otherwise a number of at least
    // four digits is needed, so 98 is refused and 1998 accepted.
    return parText == QLatin1String("A") || m61::TexteAEnter(parText) >= 1000;
}

bool ValidaData(QString& parText)
{
    return m61::TexteADataSegur(parText) != 0;
}

bool ExisteixAmbClau(int parSlot, const QStringList& parCamps, const QStringList& parValors)
{
    // Beyond the answer, a hit leaves the slot's shared table on the record found, and callers may
    // read its fields straight afterwards.
    return BuscaRegistre(DonaTaulaFitxer(parSlot), QStringLiteral("TAG1"), parCamps, parValors);
}

bool ExisteixEmpresa(qint64 parNumero)
{
    return ExisteixAmbClau(kSlotPYEMP, {QStringLiteral("E_NUMERO")}, {QString::number(parNumero)});
}

bool ExisteixConveni(qint64 parNumero)
{
    // The "C" restricts the search to agreements proper; a company's own "E" record with the same
    // number does not count.
    return ExisteixAmbClau(kSlotPYCON, {QStringLiteral("C_CLAVE"), QStringLiteral("C_NUMERO")},
                           {QStringLiteral("C"), QString::number(parNumero)});
}

// ---- Occupation: small letters, some of them only for the years before the code went.

bool ValidaOcupacio(QString& parText)
{
    parText = m61::TreuEspais(parText).toLower();
    if (parText.isEmpty())
        return true;
    if (parText.size() != 1 || !EsUnDe(parText.at(0), QLatin1String("abcdefghixz")))
        return false;
    TM61Taula& empresa = M61GLOB->TaulaEmpresa();
    // Without open company settings the year is unknown, so the letters limited to certain years
    // are accepted too.
    if (!empresa.Active())
        return true;
    const int any = DonaExerciciTaulaINI(empresa);
    const QChar lletra = parText.at(0);
    // The last accepted years are 2012 for "e", 2007 for "i" and 2009 for "z"; the other letters
    // have no limit.
    return !(lletra == u'e' && any >= 2013) && !(lletra == u'i' && any >= 2008) && !(lletra == u'z' && any >= 2010);
}

bool ValidaCNAE(const QString& parSender, QString& parText)
{
    TM61Taula& empresa = M61GLOB->TaulaEmpresa();
    // A company file up to 2007 accepts the code unchecked. From 2008 on it must exist in PYTCO.
    if (!empresa.Active() || DonaExerciciTaulaINI(empresa) <= 2007)
        return true;
    if (ExisteixAmbClau(kSlotPYTCO, {QStringLiteral("T_CL_CNAE")}, {parText}))
        return true;
    // A global replacement is silent only while a record is focused; with none, the message is
    // shown for it as well.
    if (!(parSender == pyvar::kSubstitucioGlobal && DonaRegistreControlActiu()))
        MostraMissatgeIdiomaM61(33573, m61Informacio, m61b::Ok, 0, 179);
    return false;
}

// ---- Contribution-account codes of a company.

enum tFamiliaCodi : quint8 { kGFCSE = 1, kAN = 2, kR = 4 };

bool ValidaCodiCompteCotitzacio(const QString& parSender, QString& parText)
{
    parText = pyvar::Normalitza(parText);
    const QChar nova = PrimerCaracter(parText);
    // The letter itself is judged before any record is looked at, so a wrong one is refused even
    // when no company is focused.
    if (!EsUnDe(nova, QLatin1String(" GFCSEANR"))) {
        pyvar::AvisaRefus(parSender, 33497);
        return false;
    }
    TM61Taula* registre = pyvar::TaulaRegistreActiu(kSlotPYEMP);
    if (!registre)
        return true;
    // One counter per letter: S (a valid code) and a code stored in small letters repeat a code too.
    std::array<int, 26> comptadors{};
    auto compta = [&comptadors](QChar parLletra) {
        // Small letters count with their capitals. Anything outside A to Z is ignored, which keeps
        // the index within the 26 counters.
        const QChar lletra = parLletra.toUpper();
        if (lletra >= u'A' && lletra <= u'Z')
            ++comptadors[size_t(lletra.unicode() - u'A')];
    };
    // Clearing a code is not counted, and a blank belongs to no family, so it clashes with nothing
    // stored.
    if (nova != u' ')
        compta(nova);
    quint8 families = 0;
    TM61Taula& empreses = DonaTaulaFitxer(kSlotPYEMP);
    // The number is read into a text before the seek, because registre and empreses come from the
    // same slot and the seek can move both.
    const QString numero = QString::number(EnterCampPY(*registre, QStringLiteral("E_NUMERO")));
    if (BuscaRegistre(empreses, QStringLiteral("TAG1"), {QStringLiteral("E_NUMERO")}, {numero})) {
        for (int n = 1; n <= 4; ++n) {
            const QString codi = empreses.FieldByName(QStringLiteral("E_CO_NISS%1").arg(n)).AsString();
            const QChar lletra = PrimerCaracter(codi);
            if (EsUnDe(lletra, QLatin1String("GFCSE")))
                families |= kGFCSE;
            else if (EsUnDe(lletra, QLatin1String("AN")))
                families |= kAN;
            else if (codi == QLatin1String("R"))
                families |= kR;
            if (!m61::TreuEspais(codi).isEmpty())
                compta(lletra);
        }
    }
    // Stored and new codes must be of one family: with "A" stored, "G" is refused and "N"
    // accepted. Within a family a letter may appear once, so with "G" stored "C" passes, but a
    // second "G" brings its counter to 2 and is refused. The counters also catch two equal codes
    // that were already stored.
    const bool refusat = ((families & kGFCSE) && EsUnDe(nova, QLatin1String("ANR")))
                         || ((families & kAN) && EsUnDe(nova, QLatin1String("GFCSER")))
                         || ((families & kR) && EsUnDe(nova, QLatin1String("GFCSEAN")))
                         || std::any_of(comptadors.begin(), comptadors.end(), [](int parN) { return parN > 1; });
    if (refusat)
        pyvar::AvisaRefus(parSender, kTextCodiCompteIncompatible);
    return !refusat;
}

// The slot of the caller (E_CO_NISS1 ... E_CO_NISS4 or a control named after it ends in its
// digit); 0 when the name tells none.
int SlotCodiCompte(const QString& parSender)
{
    // A last character that is no digit converts to 0, which the range test below treats like any
    // other number outside 1 to 4.
    const int slot = parSender.isEmpty() ? 0 : parSender.right(1).toInt();
    return slot >= 1 && slot <= 4 ? slot : 0;
}

bool ActivaCodiCompteCotitzacio(const QString& parSender, TM61Taula* parTaula)
{
    const int slot = SlotCodiCompte(parSender);
    // The lock applies only while browsing. Once the record is being edited or added, the field
    // stays active.
    if (!parTaula || !slot || parTaula->State() != TDataSetState::dsBrowse)
        return true;
    auto codi = [parTaula](int parSlot) { return parTaula->FieldByName(QStringLiteral("E_CO_NISS%1").arg(parSlot)).AsString(); };
    const QString propi = codi(slot);
    // A code that no worker of the company uses can be changed freely, and so can an empty one,
    // which never counts as used.
    if (!CodiCotitzacioUsat(int(EnterCampPY(*parTaula, QStringLiteral("E_NUMERO"))), propi))
        return true;
    // With "G" in slots 1 and 3, slot 1 stays active although workers use "G", because slot 3
    // still holds the code.
    for (int altre = 1; altre <= 4; ++altre)
        if (altre != slot && codi(altre) == propi)
            return true;
    return false;
}

// ---- The company's agreement and its levels.

QStringList NivellsConveni(qint64 parConveni)
{
    TM61Taula& nivells = DonaTaulaFitxer(kSlotPYNIV);
    // The seek need not land on the agreement; the loop condition checks the number, so an
    // agreement without levels gives an empty list.
    BuscaRegistreAproximat(nivells, QStringLiteral("TAG1"), {QStringLiteral("C_NUMCON")}, {QString::number(parConveni)});
    QStringList llista;
    for (; !nivells.Eof() && EnterCampPY(nivells, QStringLiteral("C_NUMCON")) == parConveni; nivells.Next())
        llista << TextCampPY(nivells, QStringLiteral("C_NUMNIV"));
    return llista;
}

bool ComprovaNivellsConveni(qint64 parAnterior, qint64 parNou, TM61Taula* parEmpresa)
{
    // Without a focused company or an earlier agreement there are no old levels to compare.
    if (!parEmpresa || parAnterior == 0)
        return true;
    TM61Taula& treballadors = DonaTaulaFitxer(kSlotPYTRA);
    const qint64 empresa = EnterCampPY(*parEmpresa, QStringLiteral("E_NUMERO"));
    BuscaRegistreAproximat(treballadors, QStringLiteral("TAG3"), {QStringLiteral("T_NUMEMP")}, {QString::number(empresa)});
    if (!treballadors.Eof() && EnterCampPY(treballadors, QStringLiteral("T_NUMEMP")) == empresa)
        return true;
    // Both lists come in key order: a merge finds the old levels missing from the new agreement.
    const QStringList anteriors = NivellsConveni(parAnterior);
    const QStringList nous = NivellsConveni(parNou);
    // j only moves forward. Old levels 1, 2, 3 against new 1, 3: level 2 moves j on to 3, which
    // differs, so the change is refused. Extra levels in the new agreement do no harm.
    qsizetype j = 0;
    for (const QString& nivell : anteriors) {
        while (j < nous.size() && nous.at(j) < nivell)
            ++j;
        if (j == nous.size() || nous.at(j) != nivell)
            return false;
    }
    return true;
}

bool ValidaConveniEmpresa(const QString& parSender, QString& parText)
{
    const qint64 nou = m61::TexteAEnter(parText);
    // The company is positioned in PYEMP and the agreement sought in PYCON, so the later search
    // does not disturb the record whose E_NUMCON is read below.
    TM61Taula* empresa = pyvar::TaulaRegistreActiu(kSlotPYEMP);
    if (!ExisteixConveni(nou)) {
        if (!(parSender == pyvar::kSubstitucioGlobal && empresa))
            MostraMissatgeIdiomaM61(33570, m61Informacio, m61b::Ok, 0, 179);
        return false;
    }
    // E_NUMCON still holds the agreement stored in the record, while parText holds the one being
    // typed.
    const qint64 anterior = empresa ? EnterCampPY(*empresa, QStringLiteral("E_NUMCON")) : 0;
    if (ComprovaNivellsConveni(anterior, nou, empresa))
        return true;
    pyvar::AvisaRefus(parSender, kTextNivellsConveni, m61Informacio, pyvar::TagModul());
    return false;
}

// ---- Worker fields that depend on his record.

bool ValidaNumeroDepartament(QString& parText)
{
    // The limit stays 0 without a focused worker or when his company is not found, so a department
    // number above 0 is then refused.
    qint64 maxim = 0;
    if (TM61Taula* treballador = pyvar::TaulaRegistreActiu(kSlotPYTRA)) {
        const qint64 empresa = EnterCampPY(*treballador, QStringLiteral("T_NUMEMP"));
        // ExisteixEmpresa is called for its side effect too: it leaves PYEMP on the worker's
        // company, whose E_NUM_DEP is read next.
        if (ExisteixEmpresa(empresa))
            maxim = EnterCampPY(DonaTaulaFitxer(kSlotPYEMP), QStringLiteral("E_NUM_DEP"));
    }
    return m61::TexteAEnter(parText) <= maxim;
}

bool ValidaClauContracte(QString& parText)
{
    return ExisteixAmbClau(kSlotPYCTR, {QStringLiteral("C_CODCONT")}, {m61::TreuEspais(parText)});
}

bool TeTempsParcial(TM61Taula& parTreballador)
{
    // Either percentage is enough: a worker counts as part-time through his ordinary or his
    // maternity one.
    return ImportCampPY(parTreballador, QStringLiteral("T_PORCJORN")).units() != 0 || ImportCampPY(parTreballador, QStringLiteral("T_PORCJMAT")).units() != 0;
}

bool ValidaHoresContracte(const QString& parSender, QString& parText)
{
    if (parSender == pyvar::kSubstitucioGlobal)
        return true;
    TM61Taula* treballador = pyvar::TaulaRegistreActiu(kSlotPYTRA);
    if (!treballador || !TeTempsParcial(*treballador))
        return true;
    const qint64 hores = m61::TexteAMonedaSimple(parText);
    // Hours that stay as stored pass without a message, even when they are 0; both sides are
    // compared in the same money units.
    if (hores == ImportCampPY(*treballador, QStringLiteral("T_HOR_CONT")).units())
        return true;
    // For a part-time worker, changed hours are accepted with a notice, but changing them to 0 is
    // refused with an error.
    if (hores != 0) {
        MostraMissatgeIdiomaM61(kTextCanviJornada, m61Avis, m61b::Ok, 0, 179);
        return true;
    }
    MostraMissatgeIdiomaM61(33679, m61Error, m61b::Ok, 0, 179);
    return false;
}

// A part-time percentage back to 0 leaves no part-time days when the other percentage is 0 too.
void TreuDiesTempsParcial(TM61Taula& parTreballador, const char* parAltrePercentatge)
{
    // Only the other percentage is read from the record, because the one being typed to 0 is not
    // stored yet. Days that are already blank need no edit.
    if (m61::TreuEspais(TextCampPY(parTreballador, QStringLiteral("T_DTP_DIAS"))).isEmpty() || ImportCampPY(parTreballador, QLatin1String(parAltrePercentatge)).units() != 0)
        return;
    // If the record cannot be put into edit mode the days stay as they are, and the validation
    // that called still accepts the percentage.
    if (!PosaEnEdicio(parTreballador, 0))
        return;
    parTreballador.FieldByName(QStringLiteral("T_DTP_DIAS")).SetAsString(QString());
    // The emptied days are posted at once, before the caller has answered for the percentage
    // itself.
    parTreballador.Post();
}

// The worker on the focused row when the typed percentage is not the one he has; null when the
// caller is the global replacement, nothing is focused or nothing changes.
TM61Taula* TreballadorAmbCanvi(const QString& parSender, const QString& parText, const QString& parCamp)
{
    if (parSender == pyvar::kSubstitucioGlobal)
        return nullptr;
    TM61Taula* treballador = pyvar::TaulaRegistreActiu(kSlotPYTRA);
    // Typed text and stored value are compared as money units, so a different way of writing the
    // same percentage is no change.
    if (!treballador || m61::TexteAMonedaSimple(parText) == ImportCampPY(*treballador, parCamp).units())
        return nullptr;
    return treballador;
}

bool ValidaPercentatgeJornada(const QString& parSender, QString& parText)
{
    TM61Taula* treballador = TreballadorAmbCanvi(parSender, parText, QStringLiteral("T_PORCJORN"));
    // Null means there is nothing to announce, not an error. This routine never refuses a
    // percentage: it notifies and, for 0, tidies up the days.
    if (!treballador)
        return true;
    const qint64 percentatge = m61::TexteAMonedaSimple(parText);
    MostraMissatgeIdiomaM61(kTextCanviJornada, m61Avis, m61b::Ok, 0, 179);
    if (percentatge == 0)
        TreuDiesTempsParcial(*treballador, "T_PORCJMAT");
    return true;
}

bool ValidaPercentatgeJornadaMaternitat(const QString& parSender, QString& parText)
{
    TM61Taula* treballador = TreballadorAmbCanvi(parSender, parText, QStringLiteral("T_PORCJMAT"));
    if (!treballador)
        return true;
    const qint64 percentatge = m61::TexteAMonedaSimple(parText);
    // Only a percentage of 0 goes on to clear the days; any other value gets its own notice and
    // leaves T_DTP_DIAS alone.
    if (percentatge != 0) {
        MostraMissatgeIdiomaM61(35567, m61Avis, m61b::Ok, 0, 179);
        return true;
    }
    MostraMissatgeIdiomaM61(kTextCanviJornada, m61Avis, m61b::Ok, 0, 179);
    TreuDiesTempsParcial(*treballador, "T_PORCJORN");
    return true;
}

bool ValidaDiesTempsParcial(const QString& parSender, QString& parText)
{
    parText = m61::TreuEspais(parText);
    // Either the single letter "I" or a run of day letters is accepted, never a mix: "LMX" passes,
    // "LI" does not. An empty text is refused as well.
    bool valid = parText.toUpper() == QLatin1String("I");
    if (valid) {
        parText = QStringLiteral("I");
    } else {
        valid = !parText.isEmpty();
        // The capitals are used for the test alone, so day letters go back as typed; only "i" is
        // rewritten, to "I".
        for (QChar dia : parText.toUpper())
            valid = valid && EsUnDe(dia, QLatin1String("DJLMSVX"));
    }
    if (!valid) {
        pyvar::AvisaRefus(parSender, 35564);
        return false;
    }
    if (parSender == pyvar::kSubstitucioGlobal)
        return true;
    if (TM61Taula* treballador = pyvar::TaulaRegistreActiu(kSlotPYTRA))
        if (parText != m61::TreuEspais(TextCampPY(*treballador, QStringLiteral("T_DTP_DIAS"))))
            MostraMissatgeIdiomaM61(kTextCanviJornada, m61Avis, m61b::Ok, 0, 179);
    return true;
}

// ---- Activation routines of the worker.

bool ActivaSiVariacioActual(const QString&, TM61Taula* parTaula)
{
    // Fields tied to this routine are open on variation 999 alone; without a table nothing can be
    // tested and they stay active.
    return !parTaula || EnterCampPY(*parTaula, QStringLiteral("T_NUMVAR")) == 999;
}

bool ActivaSiSenseJornadaMaternitat(const QString&, TM61Taula* parTaula)
{
    return !parTaula || ImportCampPY(*parTaula, QStringLiteral("T_PORCJMAT")).units() == 0;
}

bool ActivaSiTempsParcial(const QString&, TM61Taula* parTaula)
{
    // The counterpart for fields that need part-time work: one percentage above 0 activates them,
    // such as 0 and 50.
    return !parTaula || ImportCampPY(*parTaula, QStringLiteral("T_PORCJORN")).units() > 0 || ImportCampPY(*parTaula, QStringLiteral("T_PORCJMAT")).units() > 0;
}

}  // namespace

bool CodiCotitzacioUsat(int parEmpresa, const QString& parCodi)
{
    const QString codi = m61::TreuEspais(parCodi);
    // Without this test an empty code would match workers whose own code is blank and count as
    // used.
    if (codi.isEmpty())
        return false;
    TM61Taula& treballadors = DonaTaulaFitxer(kSlotPYTRA);
    BuscaRegistreAproximat(treballadors, QStringLiteral("TAG3"), {QStringLiteral("T_NUMEMP")}, {QString::number(parEmpresa)});
    // TAG3 keeps a company's workers together, so the walk starts at the first one and stops at
    // another company. It leaves the shared PYTRA table wherever it ended.
    for (; !treballadors.Eof() && EnterCampPY(treballadors, QStringLiteral("T_NUMEMP")) == parEmpresa; treballadors.Next()) {
        if (TextCampPY(treballadors, QStringLiteral("T_CO_COTIZ")) == codi)
            return true;
        // A company code can cover several worker codes: "A" also counts as used through workers
        // with B, Y or Z, and "N" through those with J.
        if (codi == QLatin1String("A")
            && (EsCodiCotitzacioB(treballadors) || EsCodiCotitzacioY(treballadors) || EsCodiCotitzacioZ(treballadors)))
            return true;
        if (codi == QLatin1String("N") && EsCodiCotitzacioJ(treballadors))
            return true;
    }
    return false;
}

void RegistraRutinesCampsPY(TPYFVAR& parModul)
{
    // Stored before any routine is registered, so that none can be called through the maps without
    // its module.
    pyvar::PosaModul(parModul);
    auto& validacions = RutinesValidacioCamps();
    auto& activacions = RutinesActivacioCamps();
    // Assigning by key means that registering again replaces the entries and adds no duplicates.
    for (const tReglaText& regla : ReglesText())
        validacions[QLatin1String(regla.Rutina)] = RutinaDeRegla(regla);
    validacions[QStringLiteral("ValidaIdenNIF")] = AmbMissatge(33488, ValidaIdenNIF);
    validacions[QStringLiteral("ValidaCalculExtres")] = AmbMissatge(33487, ValidaCalculExtres);
    validacions[QStringLiteral("ValidaClau110")] = AmbMissatge(33493, ValidaClau110);
    validacions[QStringLiteral("ValidaClauTC1")] =
        AmbMissatge(33495, [](QString& parText) { return m61::TexteAEnter(m61::TreuEspais(parText)) <= 7; });
    validacions[QStringLiteral("ValidaCodiCompteCotitzacio")] = ValidaCodiCompteCotitzacio;
    validacions[QStringLiteral("ValidaCompteCotitzacio")] = [](const QString& parSender, QString& parText) {
        parText = pyvar::Normalitza(parText);
        // A valid number passes silently, as parConfirma is false. A wrong one brings up the
        // question, except in a global replacement, where it is simply refused.
        return ValidaDigitsControlSS(parText, 11, false, parSender != pyvar::kSubstitucioGlobal);
    };
    validacions[QStringLiteral("ValidaConveniEmpresa")] = ValidaConveniEmpresa;
    validacions[QStringLiteral("ValidaCNAE")] = ValidaCNAE;
    validacions[QStringLiteral("ValidaDataNaixement")] = AmbMissatge(35536, ValidaData);
    validacions[QStringLiteral("ValidaDataAlta")] = AmbMissatge(33656, ValidaData);
    validacions[QStringLiteral("ValidaDataAntiguitat")] = AmbMissatge(33657, ValidaData);
    validacions[QStringLiteral("ValidaEmpresaTreballador")] =
        AmbMissatge(33737, [](QString& parText) { return ExisteixEmpresa(m61::TexteAEnter(parText)); });
    validacions[QStringLiteral("ValidaConveniTreballador")] =
        AmbMissatge(33738, [](QString& parText) { return ExisteixConveni(m61::TexteAEnter(parText)); });
    // Registered without AmbMissatge, so a department number above the limit is refused with no
    // message from here.
    validacions[QStringLiteral("ValidaNumeroDepartament")] = [](const QString&, QString& parText) {
        return ValidaNumeroDepartament(parText);
    };
    validacions[QStringLiteral("ValidaClauContracte")] = AmbMissatge(33658, ValidaClauContracte);
    validacions[QStringLiteral("ValidaOcupacio")] = AmbMissatge(36373, ValidaOcupacio);
    validacions[QStringLiteral("ValidaHoresContracte")] = ValidaHoresContracte;
    validacions[QStringLiteral("ValidaPercentatgeJornada")] = ValidaPercentatgeJornada;
    validacions[QStringLiteral("ValidaPercentatgeJornadaMaternitat")] = ValidaPercentatgeJornadaMaternitat;
    validacions[QStringLiteral("ValidaDiesTempsParcial")] = ValidaDiesTempsParcial;
    validacions[QStringLiteral("ValidaMinusvalidesa")] = AmbMissatge(33782, ValidaMinusvalidesa);
    validacions[QStringLiteral("ValidaAnyFill")] = AmbMissatge(33784, ValidaAnyFill);
    activacions[QStringLiteral("ActivaCodiCompteCotitzacio")] = ActivaCodiCompteCotitzacio;
    activacions[QStringLiteral("ActivaSiVariacioActual")] = ActivaSiVariacioActual;
    activacions[QStringLiteral("ActivaSiSenseJornadaMaternitat")] = ActivaSiSenseJornadaMaternitat;
    activacions[QStringLiteral("ActivaSiTempsParcial")] = ActivaSiTempsParcial;
    RegistraRutinesCampsVSL();
}
