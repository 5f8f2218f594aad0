/*
 * Wraps the C functions of an xBase engine in a dataset-like table: opening with retries, moving,
 * editing, locking and typed field access. A move places the engine on a record, passes it through
 * ProvaRegistre, which weighs deletion, range and filter, and records the outcome in fEof and
 * fBof. First, Next, Prior and Last choose a physical move and swap direction and flags for
 * descending reading. Writing goes through Edit or Insert, the field setters, then Post or Cancel.
 * Field handles and parsed expressions depend on the open table and are dropped when it closes.
 * The free routines set folder and name for a numbered table, open it and take locks.
 */
#include "M61TAULA.h"

#include "FieldNumbers.h"
#include "NtxConversion.h"
#include "TableCodePage.h"
#include "TableList.h"
#include "TimingWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

// Only the values count here; the table and the other list are ignored. Values " 12 " and "X" give
// "12", and an empty list gives a null text instead of a read past its end.
TObteClauIndex OnObteClauIndex = [](TM61Taula&, const QStringList&, const QStringList& parValors) {
    // The default builder: the first value without its surrounding blanks.
    return parValors.isEmpty() ? QString() : parValors.first().trimmed();
};

// Optional log hook. Calling an empty std::function throws, so Obre tests it before each use.
std::function<void(int, const QString&)> OnRegistraOperacio;

namespace {

// Answers of the record test. A plain 1, which has no name here, means refused with no hint of
// position (deleted or filtered out), so a scan goes on. The values 2 and 3 say the key lies below
// or above the range, which lets a scan stop early.
constexpr int kRegistreAcceptat = 0;
constexpr int kRegistreSotaRang = 2;
constexpr int kRegistrePassatRang = 3;
constexpr int kPausaBloqueig = 50;  // milliseconds between two attempts at a record lock

QString TextCodi(int parCodi)
{
    return QStringLiteral(" (código %1)").arg(parCodi);
}

// The digits on the stack: a line of many numbers allocates no text per field.
void AssignaEnterCamp(TM61Camp& parCamp, qint64 parValor)
{
    // The longest qint64 takes 20 characters with its sign, so 24 always suffice and the error
    // code of to_chars needs no test. No terminating zero is written, hence the explicit length of
    // the view.
    std::array<char, 24> text;
    const auto resultat = std::to_chars(text.data(), text.data() + text.size(), parValor);
    parCamp.SetAsByteView(QByteArrayView(text.data(), resultat.ptr - text.data()));
}

}  // namespace

// Chooses the code page from the language byte at offset 29 of the DBF header. A file that cannot
// be opened or is shorter than the 32 byte header, or a byte that is not in the list, gives
// Windows-1252, so a doubt here does not stop an opening.
CodePage PaginaDeCapcalera(const QString& parFitxerLocal)
{
    QFile fitxer(parFitxerLocal);
    if (!fitxer.open(QIODevice::ReadOnly))
        return CodePage::Windows1252;
    const QByteArray capcalera = fitxer.read(32);
    if (capcalera.size() < 32)
        return CodePage::Windows1252;
    const unsigned char controlador = (unsigned char)capcalera.at(29);
    static const unsigned char oem[] = {0x01, 0x02, 0x0A, 0x0B, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x14, 0x15,
                                        0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x24, 0x25, 0x37, 0x40,
                                        0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C};
    for (unsigned char codi : oem)
        if (codi == controlador)
            return CodePage::Cp850;
    return CodePage::Windows1252;
}


// --- fields ----------------------------------------------------------------------------------

QString TM61Camp::FieldName() const
{
    return QString::fromLatin1(fTaula->Binding().f4name(fCamp));
}

// Asked of the engine once and then kept, with zero meaning not asked yet. This holds as long as
// fCamp stays the same field.
char TM61Camp::Tipus() const
{
    if (!fTipus)
        fTipus = char(fTaula->Binding().f4type(fCamp));
    return fTipus;
}

// A negative value marks the length as not asked yet, so even a length of 0 would be kept. It is
// the length inside the record; for a memo's contents AsBytes asks f4memoLen instead.
qsizetype TM61Camp::Llargada() const
{
    if (fLlargada < 0)
        fLlargada = qsizetype(fTaula->Binding().f4len(fCamp));
    return fLlargada;
}

QChar TM61Camp::DataType() const
{
    return QChar(Tipus());
}

int TM61Camp::Size() const
{
    return int(Llargada());
}

int TM61Camp::Decimals() const
{
    return fTaula->Binding().f4decimals(fCamp);
}

// The contents of these three types live in the memo file and not in the record, so reads and
// writes must take the memo functions of the engine.
bool TM61Camp::IsMemo() const
{
    const char tipus = Tipus();
    return tipus == 'M' || tipus == 'B' || tipus == 'G';
}

namespace {

// Out of line, so that the read of a field's bytes keeps a small frame.
[[noreturn, gnu::cold, gnu::noinline]] void LlancaMemoDanyat(const TM61Camp& parCamp, const TM61Taula& parTaula)
{
    TW14PtrCBDLL& binding = parTaula.Binding();
    // Setting the code to 0 returns the one that was pending: it travels in the exception, and the
    // engine is left without an error that would disturb later calls.
    const int codi = binding.code4errorCode(parTaula.Context(), 0);
    throw EM61MemoDanyat(QStringLiteral("El memo del campo %1 del registro %2 de la tabla %3 está dañado")
                             .arg(parCamp.FieldName())
                             .arg(binding.d4recNoLow(parTaula.DadesMotor()))
                             .arg(parTaula.DonaNomComplet()),
                         codi);
}

}  // namespace

// Returns a copy that stays valid after the table moves. A memo the engine cannot deliver raises
// an error and is not passed off as an empty text, which could later be saved over the real one.
QByteArray TM61Camp::AsBytes() const
{
    TW14PtrCBDLL& binding = fTaula->Binding();
    const char tipus = Tipus();
    if (tipus == 'M' || tipus == 'B' || tipus == 'G') [[unlikely]] {
        const char* memo = binding.f4memoPtr(fCamp);
        if (!memo)
            LlancaMemoDanyat(*this, *fTaula);
        return QByteArray(memo, int(binding.f4memoLen(fCamp)));
    }
    // The field's bytes inside the current record, copied once.
    return QByteArray(binding.f4ptr(fCamp), int(Llargada()));
}

// A view into the engine's record buffer, not a copy: it must be used before the table moves,
// rereads the record or closes. For a memo these bytes are not its text, so callers test IsMemo
// first.
QByteArrayView TM61Camp::BytesDelRegistre() const
{
    return QByteArrayView(fTaula->Binding().f4ptr(fCamp), Llargada());
}

namespace {

// A number field's bytes as Latin-1 characters on the stack, trimmed as a QString would be: the
// loops over a table's records read its numbers without a text on the heap.
class tNumeroCurt {
public:
    static constexpr qsizetype kMaxim = 40;
    // The size is not checked here: BytesNumeroCurt refuses fields longer than kMaxim, and a
    // number may only be built from what it returns.
    explicit tNumeroCurt(QByteArrayView parBytes) : fLlargada(parBytes.size())
    {
        // The step through uchar avoids sign extension: where char is signed, byte 0xE9 would
        // otherwise become 0xFFE9 and not the Latin-1 character 0x00E9.
        for (qsizetype i = 0; i < fLlargada; ++i)
            fText[i] = char16_t(uchar(parBytes[i]));
    }
    // The view points into this object and must not outlive it, which is why AsMoney keeps the
    // number in a named variable while it uses the text.
    QStringView Retallat() const { return QStringView(fText, fLlargada).trimmed(); }

private:
    char16_t fText[kMaxim];
    qsizetype fLlargada;
};

}  // namespace

// A null view means that the field is a memo or too long and the caller must take the path through
// a QString. Callers therefore test data() and not the size.
QByteArrayView TM61Camp::BytesNumeroCurt() const
{
    const char tipus = Tipus();
    const qsizetype llargada = Llargada();
    if (tipus == 'M' || tipus == 'B' || tipus == 'G' || llargada > tNumeroCurt::kMaxim)
        return {};
    return QByteArrayView(fTaula->Binding().f4ptr(fCamp), llargada);
}

// Dates come out as dd/MM/yyyy, or empty when not valid, and memos are decoded whole. Character
// fields lose trailing blanks but keep leading ones, as in "  AB  " giving "  AB"; the remaining
// types are trimmed at both ends, as in "   12.50" giving "12.50".
QString TM61Camp::AsString() const
{
    const QChar tipus = DataType();
    if (tipus == 'D') {
        const QDate data = AsDate();
        return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }
    if (IsMemo())
        return fTaula->Descodifica(AsBytes());
    // The record's bytes without their trailing blanks, copied once.
    QByteArrayView bytes = BytesDelRegistre();
    while (!bytes.isEmpty() && bytes.endsWith(' '))
        bytes.chop(1);
    if (tipus != 'C')
        return QString::fromLatin1(bytes).trimmed();
    return fTaula->Descodifica(bytes);
}

double TM61Camp::AsFloat() const
{
    double valor = 0;
    fTaula->Binding().f4double2(fCamp, &valor);
    return valor;
}

// The digits are read directly because a double is not exact for whole numbers beyond 2^53. A text
// that is not a whole number, a blank one included, falls back to AsFloat, and the cast drops the
// fraction: "12.75" gives 12 and "-12.75" gives -12.
qint64 TM61Camp::AsInteger() const
{
    bool correcte = false;
    qint64 valor = 0;
    if (const QByteArrayView bytes = BytesNumeroCurt(); bytes.data())
        valor = tNumeroCurt(bytes).Retallat().toLongLong(&correcte);
    else
        valor = QString::fromLatin1(AsBytes()).trimmed().toLongLong(&correcte);
    return correcte ? valor : qint64(AsFloat());
}

// A blank field counts as a zero amount, an unreadable one as an error. When the quick reading on
// the stack fails, the same bytes are read again as a QString, which the error message needs
// anyway.
Money TM61Camp::AsMoney() const
{
    if (const QByteArrayView bytes = BytesNumeroCurt(); bytes.data()) {
        const tNumeroCurt numero(bytes);
        const QStringView text = numero.Retallat();
        if (text.isEmpty())
            return Money();
        if (const std::optional<Money> import = Money::tryFromString(text))
            return *import;
    }
    const QString text = QString::fromLatin1(AsBytes()).trimmed();
    if (text.isEmpty())
        return Money();
    // An amount the field cannot be read as (an overflowed "****") is never taken as 0.
    const std::optional<Money> import = Money::tryFromString(text);
    if (!import)
        throw EM61TaulaError(QStringLiteral("El campo %1 de la tabla %2 no contiene un importe válido: %3")
                                 .arg(FieldName(), fTaula->DonaNomComplet(), text));
    return *import;
}

namespace {

// A date stored as eight digits or left blank, read without a text: the loops over a year's
// records read a worker's dates for every record. Anything else is left to the parser.
std::optional<QDate> DataVuitXifres(QByteArrayView parBytes)
{
    // Two kinds of empty answer must be kept apart: nullopt means not decided here, so the parser
    // takes over, while a null QDate means the field is blank and the answer is final.
    if (parBytes.size() < 8)
        return std::nullopt;
    if (std::all_of(parBytes.begin(), parBytes.begin() + 8, [](char c) { return c == ' '; }))
        return QDate();
    int valors[8];
    for (int i = 0; i < 8; ++i) {
        const char c = parBytes[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        valors[i] = c - '0';
    }
    // "20240315" gives 2*1000 + 0*100 + 2*10 + 4 = 2024, month 3 and day 15. Digits that form no
    // real date, such as month 13, give an invalid QDate and not an error.
    const int any = valors[0] * 1000 + valors[1] * 100 + valors[2] * 10 + valors[3];
    return QDate(any, valors[4] * 10 + valors[5], valors[6] * 10 + valors[7]);
}

}  // namespace

// Memos skip the quick path because their bytes in the record are not their text. Whatever the
// parser cannot read comes back as an invalid date, so callers test isValid.
QDate TM61Camp::AsDate() const
{
    if (!IsMemo())
        if (const std::optional<QDate> data = DataVuitXifres(BytesDelRegistre()))
            return *data;
    return QDate::fromString(QString::fromLatin1(AsBytes().left(8)), QStringLiteral("yyyyMMdd"));
}

bool TM61Camp::AsBoolean() const
{
    return fTaula->Binding().f4true(fCamp) != 0;
}

// Empty means blank, not zero: a number field holding "0" is not empty. A memo has to be fetched
// to know, so a damaged one throws here too.
bool TM61Camp::IsEmpty() const
{
    if (IsMemo())
        return AsBytes().trimmed().isEmpty();
    // Read in place: a loop over records asks this of every field.
    return BytesDelRegistre().trimmed().isEmpty();
}

// Builds the error and leaves the throw to the caller. It carries e4valueTooBig as its code, so a
// handler can tell a value that does not fit from other failures.
EM61TaulaError ErrorValorNoCap(const QString& parValor, const QString& parCamp, int parMida, const QString& parTaula)
{
    return EM61TaulaError(QStringLiteral("El valor %1 no cabe en el campo %2 (%3 posiciones) de la tabla %4")
                              .arg(parValor, parCamp)
                              .arg(parMida)
                              .arg(parTaula),
                          e4valueTooBig);
}

// Keeps values out of the record buffer while the table is only browsing, when Edit has not yet
// taken the lock and reread the record.
void TM61Camp::ComprovaEdicio() const
{
    const TDataSetState estat = fTaula->State();
    if (estat != TDataSetState::dsEdit && estat != TDataSetState::dsInsert)
        throw EM61TaulaError(QStringLiteral("La tabla %1 no está en edición").arg(fTaula->DonaNomComplet()));
}

// Reads the engine's code without clearing it, as r4check asks. The answer is about this value
// only if ReiniciaErrorMotor ran before the assignment; an older code would otherwise be blamed on
// it.
void TM61Camp::ComprovaValorAcceptat(const QString& parValor) const
{
    if (fTaula->Binding().code4errorCode(fTaula->Context(), r4check) == e4valueTooBig)
        RebutjaValor(parValor);
}

// Clears the engine's error before throwing, so the table stays in edition and the caller can
// assign a shorter value.
void TM61Camp::RebutjaValor(const QString& parValor) const
{
    fTaula->ReiniciaErrorMotor();
    throw ErrorValorNoCap(parValor.trimmed(), FieldName(), Size(), fTaula->DonaNomComplet());
}

void TM61Camp::SetAsBytes(const QByteArray& parValor)
{
    SetAsByteView(QByteArrayView(parValor));
}

// The text, whole number, date and boolean setters all end here. The order is fixed: check the
// state, clear any old error, assign, then read the code left by this assignment. The length is
// passed along, so the bytes need no terminating zero.
void TM61Camp::SetAsByteView(QByteArrayView parValor)
{
    ComprovaEdicio();
    fTaula->ReiniciaErrorMotor();
    if (IsMemo())
        fTaula->Binding().f4memoAssignN(fCamp, parValor.constData(), unsigned(parValor.size()));
    else
        fTaula->Binding().f4assignN(fCamp, parValor.constData(), unsigned(parValor.size()));
    // The text of the value only for the message.
    if (fTaula->Binding().code4errorCode(fTaula->Context(), r4check) == e4valueTooBig)
        RebutjaValor(QString::fromLatin1(parValor.data(), parValor.size()));
}

// Uses the strict converter and not the substituting one of Codifica, since this text is going to
// be stored.
void TM61Camp::SetAsString(const QString& parValor)
{
    SetAsBytes(CodificaCodePage(parValor, fTaula->PaginaCodi()));
}

void TM61Camp::SetAsFloat(double parValor)
{
    ComprovaEdicio();
    fTaula->ReiniciaErrorMotor();
    fTaula->Binding().f4assignDouble(fCamp, parValor);
    // The figure in the message has the decimals of the field: 1234.5 in a field with two decimals
    // is shown as 1234.50.
    ComprovaValorAcceptat(QString::number(parValor, 'f', Decimals()));
}

void TM61Camp::SetAsInteger(qint64 parValor)
{
    AssignaEnterCamp(*this, parValor);
}

void TM61Camp::SetAsMoney(const Money& parValor)
{
    AssignaImportCamp(*this, parValor, Decimals());
}

// An invalid date is stored as eight blanks, which AsDate reads back as a null date, so an absent
// date survives being saved and read.
void TM61Camp::SetAsDate(const QDate& parValor)
{
    SetAsBytes(parValor.isValid() ? parValor.toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray(8, ' '));
}

void TM61Camp::SetAsBoolean(bool parValor)
{
    SetAsBytes(parValor ? "T" : "F");
}

void TM61Camp::Clear()
{
    ComprovaEdicio();
    fTaula->Binding().f4blank(fCamp);
}

// --- the table -------------------------------------------------------------------------------

// Plain ASCII is the same in both code pages: keys and codes skip the converter.
QByteArray TM61Taula::Codifica(const QString& parText) const
{
    // The bounds of a range pass through here to be compared with keys. A character that the code
    // page lacks is substituted, so it does not raise an error in the middle of a move.
    for (QChar caracter : parText)
        if (caracter.unicode() >= 0x80)
            return CodificaCodePageSubstituint(parText, fPaginaCodi);
    return parText.toLatin1();
}

// The cast matters: where char is signed no byte reaches 0x80, and every accented character would
// be taken for ASCII.
QString TM61Taula::Descodifica(QByteArrayView parBytes) const
{
    // Plain ASCII reads the same in every code page the tables use: no copy of the bytes.
    for (char byte : parBytes)
        if ((unsigned char)byte >= 0x80)
            return DescodificaCodePage(parBytes.toByteArray(), fPaginaCodi);
    return QString::fromLatin1(parBytes);
}

TM61Taula::TM61Taula()
{
    AssignaServidor(true);
}

TM61Taula::~TM61Taula()
{
    // Close can throw when the engine reports an error, and an exception that leaves a destructor
    // ends the program.
    try {
        Close();
    } catch (const EM72Error&) {
        // A destructor cannot report; the table's files stay as the engine left them.
    }
}

// The closing backslash lets other routines join folder and name by plain concatenation:
// "C:\DATOS" becomes "C:\DATOS\". An empty folder stays empty, or the name would point to the root
// of the drive.
void TM61Taula::SetSubdir(const QString& parSubdir)
{
    fSubdir = parSubdir;
    if (!fSubdir.isEmpty() && !fSubdir.endsWith('\\'))
        fSubdir += '\\';
}

void TM61Taula::SetTableName(const QString& parNom)
{
    fTableName = parNom;
    FileAlias = TreuExtensio(parNom);
}

// The text is always stored, but it is parsed only with the table open, filtering on and the text
// not empty. Obre and SetFiltered call again with the stored text when those conditions change.
// The current record is not tested or moved here.
void TM61Taula::SetFilter(const QString& parFiltre)
{
    fFilter = NormalitzaFiltre(parFiltre);
    if (fExpressioFiltre) {
        Binding().expr4free(fExpressioFiltre);
        fExpressioFiltre = nullptr;
    }
    if (Active() && fFiltered && !fFilter.isEmpty()) {
        // A character the table's code page cannot hold is refused, never searched as "?".
        fExpressioFiltre = Binding().expr4parse(fDades, CodificaCodePage(fFilter, fPaginaCodi).constData());
        // ProvaRegistre asks the expression for true or false, so one that parses well but yields
        // a text or a number is refused as well.
        if (!fExpressioFiltre || Binding().expr4type(fExpressioFiltre) != 'L') {
            const int codi = Binding().code4errorCode(Context(), 0);
            // A condition of any length may come in: the message shows its start.
            const QString condicio = fFilter.size() > 80 ? fFilter.left(80) + QStringLiteral("...") : fFilter;
            if (codi == e4exprLimit)
                throw EM61TaulaError(QStringLiteral("La condición de filtro anida más de 64 niveles o pide una longitud "
                                                    "mayor que la de cualquier campo (254): ")
                                         + condicio,
                                     codi);
            throw EM61TaulaError(QStringLiteral("Condición de filtro no válida: ") + condicio, codi);
        }
    }
}

// Passing the stored text through SetFilter does both jobs: switching on parses it, switching off
// frees the parsed expression. The current record stays where it is, so a caller that needs an
// accepted one must move.
void TM61Taula::SetFiltered(bool parFiltrat)
{
    fFiltered = parFiltrat;
    if (Active())
        SetFilter(fFilter);
}

// On a closed table the name is only stored, and SeleccionaTagInicial applies it after the
// opening. On an open one an empty name selects no tag, which gives record order. The name is
// stored last, so an unknown tag leaves both the former order and the former name in place.
void TM61Taula::SetIndexName(const QString& parNom)
{
    if (Active()) {
        TAG4* tag = nullptr;
        if (!parNom.isEmpty()) {
            tag = Binding().d4tag(fDades, parNom.toLatin1().constData());
            if (!tag)
                throw EM61TaulaError(QStringLiteral("El índice %1 no existe en la tabla %2").arg(parNom, DonaNomComplet()));
        }
        // A seek selects its tag again every time: the key expression parsed for that same tag
        // stays (closing or opening an index frees it, so the tag it names is still that one).
        if (tag != fTagExpressioClau)
            AlliberaExpressioClau();
        Binding().d4tagSelectP(fDades, tag);
    }
    fIndexName = parNom;
}

// Chooses the name of the connection. The ending 1 is for the main thread, the 2 for other threads
// or when EstatConnexionsCB is 2. In client-server mode a table not served by the data server
// takes Q9DBSA1 or Q9DBSA2; otherwise the other pair is used.
void TM61Taula::AssignaServidor(bool parServidorDades)
{
    ServidorDades = parServidorDades;
    const bool principal = EstatConnexionsCB != 2 && EsFilPrincipal();
    if (DadesClientServidor && !ServidorDades)
        fConnexio = principal ? QStringLiteral("Q9DBSA1") : QStringLiteral("Q9DBSA2");
    else
        fConnexio = principal ? QStringLiteral("Q9DBCS1") : QStringLiteral("Q9DBCS2");
    // The pointer belongs to the previous name; once dropped, the engine connection is looked up
    // again under the new one.
    fConnexioMotor = nullptr;
}

// Keeps the generation number next to the pointer it finds, so that a pointer from before a change
// of connections can be told from a current one.
tConnexioCB& TM61Taula::BuscaConnexioMotor() const
{
    fConnexioMotor = DonaConnexio(fConnexio);
    if (!fConnexioMotor)
        throw EM61TaulaError(QStringLiteral("No hay conexión con el motor de datos (") + fConnexio + ')');
    fGeneracioConnexioMotor = GeneracioConnexionsCB;
    return *fConnexioMotor;
}


void TM61Taula::ReiniciaErrorMotor() const
{
    Binding().code4errorCode(Context(), 0);
}

// Always throws. A negative parCodi is an engine error and is the one reported; any other outcome
// says little, so the code pending in the connection is used. With -70 pending, parCodi -5 reports
// -5 and parCodi 3 reports -70. The pending code is cleared in both cases.
void TM61Taula::ErrorMotor(const QString& parOperacio, int parCodi) const
{
    const int codiConnexio = Binding().code4errorCode(Context(), 0);
    const int codi = parCodi < 0 ? parCodi : codiConnexio;
    throw EM61TaulaError(parOperacio + QStringLiteral(" : ") + DonaNomComplet() + TextCodi(codi), codi);
}

// Makes a single attempt, without retries and without moving to a record; Obre adds both. On
// failure fDades stays null and the table remains inactive.
void TM61Taula::ObreBase()
{
    if (Active())
        return;
    const QString local = CamiLocal(DonaNomComplet());
    if (local.isEmpty())
        throw EM61TaulaError(QStringLiteral("M61QTE : Nombre de fichero incorrecto : ") + DonaNomComplet(), e4open);
    TW14PtrCBDLL& binding = Binding();
    CODE4* context = Context();
    // Access mode and read-only are settings of the connection, which other tables share. They are
    // set just before d4open and put back right after it, ahead of the test for failure, so that
    // no other table is opened exclusive or read-only by accident.
    binding.code4accessMode(context, Exclusive ? OPEN4DENY_RW : OPEN4DENY_NONE);
    binding.code4readOnly(context, ReadOnly() ? 1 : 0);
    binding.code4autoOpen(context, 1);
    DATA4* dades = binding.d4open(context, QFile::encodeName(local).constData());
    binding.code4accessMode(context, OPEN4DENY_NONE);
    binding.code4readOnly(context, 0);
    if (!dades) {
        const int codi = binding.code4errorCode(context, 0);
        throw EM61TaulaError(QStringLiteral("No se puede abrir la tabla ") + DonaNomComplet() + TextCodi(codi), codi);
    }
    fDades = dades;
    // Field handles from an earlier opening point into a table that no longer exists.
    OblidaCampsMotor();
    fPaginaCodi = PaginaDeCapcalera(CamiLocalExistent(DonaNomComplet()));
    fFitxersIndex.clear();
    if (binding.d4index(fDades, nullptr))
        fFitxersIndex.append(DonaNomIndex(DonaNomComplet()).toUpper());
    ObreIndexsRegistrats();
    fEstat = TDataSetState::dsBrowse;
    // A range belongs to one opening: its bounds refer to keys of the tag then selected.
    RangActiu = false;
}

void TM61Taula::Obre()
{
    // Under client-server, a table in the program or data folder moves to the other connection
    // when its name starts with the module's file code or "KVDSPNN" and has "NN" as sixth and
    // seventh characters. "KVDSPNN.DBF" meets both conditions on the name.
    if (DadesClientServidor && M61GLOB && (fSubdir == M61GLOB->CarpetaPrograma || fSubdir == M61GLOB->DonaCarpetaDades())
        && (fTableName.left(2) == M61GLOB->CodiModulFitxers || fTableName.left(7) == QLatin1String("KVDSPNN"))
        && fTableName.mid(5, 2) == QLatin1String("NN") && ServidorDades)
        AssignaServidor(false);
    try {
        ObreBase();
    } catch (const EM61TaulaError& primer) {
        // The window is counted in days, the unit of DiesTranscorreguts. Pending messages are
        // processed at each turn so the interface keeps responding, and that may run other code;
        // the loop therefore checks Active again before each attempt.
        const double t0 = m61::DiesTranscorreguts();
        while (m61::DiesTranscorreguts() - t0 < m61::kFinestraObrir && !Active() && !SenseReintents) {
            m61::ProcessaMissatgesPendents();
            try {
                ObreBase();
                break;
            } catch (const EM61TaulaError& error) {
                const bool e200 = error.CodiMotor() == e4data;
                if (!Exclusive && e200)
                    break;
                // Waiting does not help when the file is missing or still has its old .DBT memo
                // without an .FPT, so those errors leave at once. In shared use e4data ends the
                // loop and other errors are retried. In exclusive use e4data leads to one repair
                // and one last attempt, and any other error ends the loop.
                if (!ExisteixFitxer(DonaNomComplet(), ServidorDades))
                    throw;
                const QString base = fSubdir + TreuExtensio(fTableName);
                if (ExisteixFitxer(base + QStringLiteral(".DBT"), ServidorDades)
                    && !ExisteixFitxer(base + QStringLiteral(".FPT"), ServidorDades))
                    throw;
                if (!Exclusive)
                    continue;
                if (!e200)
                    break;
                if (OnRegistraOperacio)
                    OnRegistraOperacio(22, QStringLiteral("Fichero : ") + DonaNomComplet());
                QString informe;
                // Reached only when the table was asked for in exclusive use, since shared
                // openings have already left or gone round the loop: the header is not rewritten
                // for a table that others may share.
                ReparaCapcaleraDBF(DonaNomComplet(), ServidorDades, &informe);
                if (OnRegistraOperacio && !informe.isEmpty())
                    OnRegistraOperacio(22, informe);
                try {
                    ObreBase();
                } catch (const EM61TaulaError&) {
                }
                break;
            }
        }
        // The first error is the one reported, since it describes the original trouble better than
        // whatever the later attempts met.
        if (!Active())
            throw primer;
    }
    SenseReintents = false;
    // Parsing needs an open table, and it must come before First, so that the record the table
    // starts on already obeys the filter.
    if (fFiltered)
        SetFilter(fFilter);
    First();
    DoAfterOpen();
    NotificaObservadors(TEventTaula::Estat);
}

// To be called once the table is open. An index whose tags are exactly TAG1, TAG2 and so on is
// kept. With any other tags the index files are closed, and with no tags a .CDX named after the
// table is adopted if it exists. An index name set before the opening wins over TAG1.
void TM61Taula::SeleccionaTagInicial()
{
    if (!Active())
        return;
    const QList<TIndexDef> definicions = IndexDefs();
    bool tag1 = false;
    if (!definicions.isEmpty()) {
        // Only tags named TAG1, TAG2, ... in their order belong to the table's definition.
        for (int n = 0; n < definicions.size(); ++n) {
            if (definicions[n].Name == QLatin1String("TAG1"))
                tag1 = true;
        }
        bool enOrdre = true;
        // Position decides: with the tags TAG1 and TAG3 the second should be TAG2, so the whole
        // set is turned down.
        for (int n = 0; n < definicions.size(); ++n)
            enOrdre = enOrdre && definicions[n].Name == QStringLiteral("TAG%1").arg(n + 1);
        if (!enOrdre) {
            tag1 = false;
            for (const QString& fitxer : fFitxersIndex)
                TancaIndex(fitxer);
        }
    } else {
        const QString cdx = fSubdir + NomSenseCarpetaNiExtensio(fTableName) + QStringLiteral(".CDX");
        if (ExisteixFitxer(cdx, ServidorDades) || ExisteixIndexEnMemoria(cdx)) {
            fFitxersIndex.clear();
            AfegeixFitxerIndex(cdx);
        }
    }
    if (!fIndexName.isEmpty()) {
        // Cleared before the attempt: if the tag does not exist the failure is ignored, and the
        // name must not remain as if it were selected.
        const QString nom = fIndexName;
        fIndexName.clear();
        try {
            SetIndexName(nom);
        } catch (const EM61TaulaError&) {
        }
    } else if (tag1) {
        try {
            SetIndexName(QStringLiteral("TAG1"));
        } catch (const EM61TaulaError&) {
        }
    }
}

void TM61Taula::Close()
{
    Tanca(false);
}

// Records held in memory are not visible to other users until they are written, so this is granted
// only in exclusive use.
void TM61Taula::MantenRegistresEnMemoria()
{
    if (!Active() || !Exclusive)
        throw EM61TaulaError(QStringLiteral("La tabla %1 debe estar abierta en exclusiva para mantener sus registros en memoria").arg(DonaNomComplet()));
    if (const int resultat = Binding().d4optimizeWrite(fDades, 1); resultat < 0)
        ErrorMotor(QStringLiteral("No se pueden mantener en memoria los registros de la tabla"), resultat);
}

// A closed table is left alone, its files included: only one that is open and held in exclusive
// use is erased.
void TM61Taula::TancaIEsborra()
{
    if (!Active())
        return;
    if (!Exclusive)
        throw EM61TaulaError(QStringLiteral("La tabla %1 debe estar abierta en exclusiva para borrarla").arg(DonaNomComplet()));
    Tanca(true);
}

// Shared by Close and TancaIEsborra. Unsaved changes are cancelled, not posted, and DoBeforeClose
// still finds the table open. The parsed expressions are freed while the engine's table they refer
// to exists.
void TM61Taula::Tanca(bool parEsborra)
{
    if (!Active())
        return;
    if (fEstat == TDataSetState::dsEdit || fEstat == TDataSetState::dsInsert)
        Cancel();
    DoBeforeClose();
    TW14PtrCBDLL& binding = Binding();
    if (fExpressioFiltre) {
        binding.expr4free(fExpressioFiltre);
        fExpressioFiltre = nullptr;
    }
    AlliberaExpressioClau();
    DATA4* dades = fDades;
    // The object becomes inactive before the engine is asked to close. Should that call fail,
    // nothing here keeps a handle to a table the engine may already have released.
    fDades = nullptr;
    OblidaCampsMotor();
    fEstat = TDataSetState::dsInactive;
    fEof = fBof = true;
    RangActiu = false;
    fFitxersIndex.clear();
    const int resultat = parEsborra ? binding.d4remove(dades) : binding.d4close(dades);
    // The temporary index can go only after the engine has let go of its file.
    if (IndexTemporalActiu)
        EsborraIndexTemporal(*this);
    fIndexName.clear();
    fDescendent = false;
    NotificaObservadors(TEventTaula::Estat);
    // Reported last, so that the temporary index, the names and the watchers have been dealt with
    // even when the engine fails.
    if (resultat < 0) {
        binding.code4errorCode(Context(), 0);
        const QString operacio = parEsborra ? QStringLiteral("No se puede borrar la tabla ") : QStringLiteral("Error al cerrar la tabla ");
        throw EM61TaulaError(operacio + DonaNomComplet() + TextCodi(resultat), resultat);
    }
}

QList<TIndexDef> TM61Taula::IndexDefs() const
{
    QList<TIndexDef> definicions;
    if (!Active())
        return definicions;
    TW14PtrCBDLL& binding = Binding();
    const QString propi = DonaNomIndex(DonaNomComplet()).toUpper();
    for (TAG4* tag = binding.d4tagNext(fDades, nullptr); tag; tag = binding.d4tagNext(fDades, tag)) {
        const QString nom = QString::fromLatin1(binding.t4alias(tag));
        // A tag of an index file of its own (the temporary index) bears the file's name.
        QString fitxer = propi;
        // With C:\TMP\ORD1.CDX open, a tag called ord1 is put down to that file, and a tag that
        // matches no file name keeps the table's own index.
        for (const QString& altre : fFitxersIndex)
            if (NomSenseCarpetaNiExtensio(altre).compare(nom, Qt::CaseInsensitive) == 0)
                fitxer = altre.toUpper();
        definicions.append({nom, Descodifica(binding.t4exprCB(tag)), binding.t4unique(tag) != 0, fitxer});
    }
    return definicions;
}

// Looks in three places, the quickest first: the few names used last, the hash of names already
// found, and the engine. A closed table and an unknown field both give null, so callers must test
// the answer.
FIELD4* TM61Taula::DonaCampMotorPerNom(const QString& parNom) const
{
    if (!Active())
        return nullptr;
    for (const CampRecent& recent : fCampsRecents)
        if (recent.Camp && recent.Nom == parNom)
            return recent.Camp;
    return BuscaCampMotor(parNom);
}

FIELD4* TM61Taula::BuscaCampMotor(const QString& parNom) const
{
    FIELD4* camp = fCampsMotor.value(parNom);
    if (!camp) {
        const int numero = Binding().d4fieldNumber(fDades, parNom.toLatin1().constData());
        if (numero < 1) {
            // Asking for a field that may not exist is a normal question; the error it leaves in
            // the engine must not be taken for one of the next operation.
            ReiniciaErrorMotor();
            return nullptr;
        }
        camp = Binding().d4fieldJ(fDades, short(numero));
        fCampsMotor.insert(parNom, camp);
    }
    // The counter modulo the size makes a ring in which the oldest entry is overwritten: with four
    // slots, count 5 falls on slot 1.
    fCampsRecents[fSeguentCampRecent++ % fCampsRecents.size()] = {parNom, camp};
    return camp;
}

// Both caches go together, because either one could hand out a handle of a closed table.
void TM61Taula::OblidaCampsMotor() const
{
    fCampsMotor.clear();
    fCampsRecents.fill({});
}

void TM61Taula::ErrorCampInexistent(const QString& parNom) const
{
    throw EM61TaulaError(QStringLiteral("Campo %1 no encontrado en la tabla %2").arg(parNom, DonaNomComplet()));
}

QStringList TM61Taula::FieldNames() const
{
    QStringList noms;
    if (!Active())
        return noms;
    // The engine numbers fields from 1, not from 0.
    for (short j = 1; j <= Binding().d4numFields(fDades); ++j)
        noms.append(QString::fromLatin1(Binding().f4name(Binding().d4fieldJ(fDades, j))));
    return noms;
}

int TM61Taula::FieldCount() const
{
    return Active() ? Binding().d4numFields(fDades) : 0;
}

// This is the count of the file, with deleted, filtered and out-of-range records in it, so it can
// exceed the number of records that the moves visit.
int TM61Taula::RecordCount()
{
    return Active() ? int(Binding().d4recCountDo(fDades)) : 0;
}

bool TM61Taula::MotorAlFinal() const
{
    return Binding().d4eof(fDades) != 0;
}

// Expression and tag are reset as a pair. A tag left behind without its expression would make
// ClauRegistre believe that the right one is already parsed.
void TM61Taula::AlliberaExpressioClau() const
{
    if (fExpressioClau)
        Binding().expr4free(fExpressioClau);
    fExpressioClau = nullptr;
    fTagExpressioClau = nullptr;
}

// Evaluates the selected tag's expression on the current record, and parses it again only when the
// tag changes. Without a tag, or if parsing fails, the key is empty and parTipus is left
// untouched, which is why callers start it at 'C'.
QByteArray TM61Taula::ClauRegistre(char* parTipus) const
{
    TW14PtrCBDLL& binding = Binding();
    TAG4* tag = binding.d4tagSelected(fDades);
    if (!tag)
        return QByteArray();
    if (tag != fTagExpressioClau) {
        AlliberaExpressioClau();
        fExpressioClau = binding.expr4parse(fDades, binding.t4exprCB(tag));
        if (!fExpressioClau) {
            ReiniciaErrorMotor();
            return QByteArray();
        }
        fTagExpressioClau = tag;
    }
    const char tipus = char(binding.expr4type(fExpressioClau));
    if (parTipus)
        *parTipus = tipus;
    if (tipus == 'N' || tipus == 'D')
        return QByteArray::number(binding.expr4double(fExpressioClau), 'g', 17);
    return QByteArray(binding.expr4str(fExpressioClau), binding.expr4lenCB(fExpressioClau));
}

// Both taken on every move: the read of every record calls no function for a table that
// has no scroll handlers and no watchers.
inline void TM61Taula::AbansMoviment()
{
    // A count above zero in fSilenci mutes handlers and watchers, so that code may move through
    // the table unnoticed.
    if (fSilenci == 0 && BeforeScroll)
        BeforeScroll(*this);
}

inline void TM61Taula::DespresMoviment()
{
    if (fSilenci > 0)
        return;
    if (AfterScroll)
        AfterScroll(*this);
    if (!fObservadors.isEmpty())
        NotificaObservadors(TEventTaula::Moviment);
}

int TM61Taula::ProvaRegistre()
{
    return ProvaRegistre(Binding());
}

// Answers whether the current record may be shown. A deleted record gives 1 before its key is
// looked at. The range is tested ahead of the filter, so that its 2 or 3 reaches the scan and can
// end it.
inline int TM61Taula::ProvaRegistre(TW14PtrCBDLL& parBinding)
{
    if (!fMostraEsborrats && parBinding.d4deleted(fDades))
        return 1;
    if (RangActiu) {
        if (const int rang = ProvaRang(parBinding); rang != kRegistreAcceptat)
            return rang;
    }
    if (fFiltered && fExpressioFiltre && !parBinding.expr4true(fExpressioFiltre))
        return 1;
    return kRegistreAcceptat;
}

// A range means something only in key order, so without a selected tag every record passes. Both
// bounds are inclusive.
int TM61Taula::ProvaRang(TW14PtrCBDLL& parBinding)
{
    if (!parBinding.d4tagSelected(fDades))
        return kRegistreAcceptat;
    char tipus = 'C';
    const QByteArray clau = ClauRegistre(&tipus);
    if (tipus == 'N' || tipus == 'D') {
        const double valor = clau.toDouble();
        if (valor < RangBaixNumeric)
            return kRegistreSotaRang;
        if (valor > RangAltNumeric)
            return kRegistrePassatRang;
    } else {
        // Texts are compared over the length of each bound, as prefixes. With bounds "10" and
        // "12", key "1299" is accepted because its first two bytes are "12", while "1300" gives 3.
        // An empty bound sets no limit on its side.
        const QByteArray baix = Codifica(RangBaix);
        const QByteArray alt = Codifica(RangAlt);
        if (clau.left(baix.size()) < baix)
            return kRegistreSotaRang;
        if (clau.left(alt.size()) > alt)
            return kRegistrePassatRang;
    }
    return kRegistreAcceptat;
}

// From the engine's current record, the first accepted one in the direction of parPas; the
// answer is the last acceptance result (3 when the range or the file ends, 2 below the range).
int TM61Taula::EscanejaEndavant(int parPas)
{
    // Works in both directions despite its name, and tests the current record before moving, so
    // callers must already have placed the engine. Leaving the range in the direction of travel
    // ends the scan; being outside on the other side does not, because the range may still lie
    // ahead.
    TW14PtrCBDLL& binding = Binding();
    for (;;) {
        if (binding.d4eof(fDades))
            return kRegistrePassatRang;
        const int resultat = ProvaRegistre(binding);
        if (resultat == kRegistreAcceptat)
            return resultat;
        if (parPas > 0 && resultat == kRegistrePassatRang)
            return resultat;
        if (parPas < 0 && resultat == kRegistreSotaRang)
            return resultat;
        const int moviment = binding.d4skip(fDades, parPas);
        if (moviment < 0)
            ErrorMotor(QStringLiteral("Error al recorrer la tabla"), moviment);
        // Any other answer, such as the start of the file when going back, means that no accepted
        // record was found. The callers here compare only with kRegistreAcceptat, so one value
        // serves for both ends.
        if (moviment != r4success)
            return kRegistrePassatRang;
    }
}

// For use after the engine was moved directly, without the move routines: both flags are derived
// again from whether it stands on a record.
void TM61Taula::Resincronitza()
{
    fEof = MotorAlFinal();
    fBof = fEof;
}

void TM61Taula::PosaEof()
{
    Binding().d4goEof(fDades);
    fEof = true;
}

// With a range and a tag it seeks the lower bound instead of reading from the top of the index,
// then scans past refused records. When nothing is accepted, both flags are set and the engine is
// left at the end, the state IsEmpty looks for.
void TM61Taula::PrimerFisic()
{
    if (!Active())
        return;
    CheckBrowseMode();
    AbansMoviment();
    TW14PtrCBDLL& binding = Binding();
    int moviment;
    if (RangActiu && binding.d4tagSelected(fDades)) {
        char tipus = 'C';
        // Only the type of the key is wanted here: numbers and dates are sought as a double, the
        // rest as encoded text.
        ClauRegistre(&tipus);
        moviment = (tipus == 'N' || tipus == 'D') ? binding.d4seekDouble(fDades, RangBaixNumeric)
                                                  : binding.d4seek(fDades, Codifica(RangBaix).constData());
        // No key equals the bound, but the engine stands on the next higher one, which is a good
        // start. With keys 95 and 120 and a lower bound of 100 it stands on 120, and the scan then
        // checks it against the upper bound.
        if (moviment == r4after)
            moviment = r4success;
    } else {
        moviment = binding.d4top(fDades);
    }
    if (moviment < 0)
        ErrorMotor(QStringLiteral("Error al ir al primer registro"), moviment);
    const bool trobat = moviment == r4success && EscanejaEndavant(1) == kRegistreAcceptat;
    if (trobat) {
        fEof = false;
        fBof = true;
    } else {
        PosaEof();
        fBof = true;
    }
    DespresMoviment();
}

void TM61Taula::SeguentFisic()
{
    if (!Active() || fEof)
        return;
    CheckBrowseMode();
    AbansMoviment();
    TW14PtrCBDLL& binding = Binding();
    // Kept because a step that finds no accepted record has by then moved the engine away from the
    // last good one.
    const long anterior = binding.d4recNoLow(fDades);
    const int moviment = binding.d4skip(fDades, 1);
    if (moviment < 0)
        ErrorMotor(QStringLiteral("Error al ir al registro siguiente"), moviment);
    // The next record is usually accepted as it stands; the scan looks further when it is not.
    if (moviment == r4success
        && ((!binding.d4eof(fDades) && ProvaRegistre(binding) == kRegistreAcceptat)
            || EscanejaEndavant(1) == kRegistreAcceptat)) {
        fBof = false;
    } else {
        // Eof stays on the last record, as the datasets of the platform do.
        binding.d4go(fDades, anterior);
        fEof = true;
    }
    DespresMoviment();
}

void TM61Taula::AnteriorFisic()
{
    if (!Active())
        return;
    CheckBrowseMode();
    // Only when the engine itself is past the last record does a step back mean the last record.
    // After SeguentFisic has set fEof the engine is still on that record, and an ordinary step
    // back is right. The test of fBof leaves out a table without records.
    if (fEof && !fBof && MotorAlFinal()) {
        DarrerFisic();
        return;
    }
    AbansMoviment();
    TW14PtrCBDLL& binding = Binding();
    const long anterior = binding.d4recNoLow(fDades);
    const int moviment = binding.d4skip(fDades, -1);
    if (moviment < 0)
        ErrorMotor(QStringLiteral("Error al ir al registro anterior"), moviment);
    if (moviment == r4success && EscanejaEndavant(-1) == kRegistreAcceptat) {
        fEof = false;
    } else {
        // With nothing acceptable before it, the table returns to the record it was on and only
        // fBof tells the caller.
        binding.d4go(fDades, anterior);
        fBof = true;
    }
    DespresMoviment();
}

void TM61Taula::DarrerFisic()
{
    if (!Active())
        return;
    CheckBrowseMode();
    TW14PtrCBDLL& binding = Binding();
    // The last record of a range is found by walking from the first one, so the cost grows with
    // the size of the range. Each accepted number is kept, as the step that ends the walk
    // overshoots. Scroll handlers also run for the first record on the way.
    if (RangActiu) {
        PrimerFisic();
        if (fEof)
            return;
        long darrer = binding.d4recNoLow(fDades);
        for (;;) {
            if (binding.d4skip(fDades, 1) != r4success || EscanejaEndavant(1) != kRegistreAcceptat)
                break;
            darrer = binding.d4recNoLow(fDades);
        }
        binding.d4go(fDades, darrer);
    } else {
        AbansMoviment();
        const int moviment = binding.d4bottom(fDades);
        if (moviment < 0)
            ErrorMotor(QStringLiteral("Error al ir al último registro"), moviment);
        if (moviment != r4success || EscanejaEndavant(-1) != kRegistreAcceptat) {
            PosaEof();
            fBof = true;
            DespresMoviment();
            return;
        }
    }
    fEof = true;
    fBof = false;
    DespresMoviment();
}


// Descending order needs a selected tag; in plain record order fDescendent has no effect.
bool TM61Taula::LecturaInversa() const
{
    return fDescendent && fDades && Binding().d4tagSelected(fDades);
}

// Read backwards, the ends swap with the moves: the physical move runs between two swaps of
// the end flags, so that each routine sees its own ends.
void TM61Taula::First()
{
    if (!LecturaInversa())
        return PrimerFisic();
    std::swap(fEof, fBof);
    DarrerFisic();
    std::swap(fEof, fBof);
}

void TM61Taula::Last()
{
    if (!LecturaInversa())
        return DarrerFisic();
    std::swap(fEof, fBof);
    PrimerFisic();
    std::swap(fEof, fBof);
}

void TM61Taula::Next()
{
    if (!LecturaInversa())
        return SeguentFisic();
    // For example, a descending Next on the first physical record makes AnteriorFisic set fBof.
    // The second swap turns it into fEof, and a loop that runs until Eof ends as it should.
    std::swap(fEof, fBof);
    AnteriorFisic();
    std::swap(fEof, fBof);
}

void TM61Taula::Prior()
{
    if (!LecturaInversa())
        return AnteriorFisic();
    std::swap(fEof, fBof);
    SeguentFisic();
    std::swap(fEof, fBof);
}


void TM61Taula::DisparaAfterScroll()
{
    DespresMoviment();
}

// The key returned is what TreuObservador needs. Keys keep growing and are not reused after a
// removal, so an old key cannot take off a newer watcher.
int TM61Taula::AfegeixObservador(TObservadorTaula parObservador)
{
    fObservadors.append({++fSeguentObservador, std::move(parObservador)});
    return fSeguentObservador;
}

void TM61Taula::TreuObservador(int parClau)
{
    for (qsizetype i = 0; i < fObservadors.size(); ++i)
        if (fObservadors.at(i).first == parClau) {
            fObservadors.removeAt(i);
            return;
        }
}

void TM61Taula::NotificaObservadors(TEventTaula parEvent)
{
    if (fSilenci > 0 || fObservadors.isEmpty())
        return;
    // A watcher may take itself off while it is told.
    const QList<QPair<int, TObservadorTaula>> observadors = fObservadors;
    // The round goes over the copy, so a watcher taken off during it is still called this once.
    for (const auto& observador : observadors)
        if (observador.second)
            observador.second(*this, parEvent);
}

TPosicioTaula TM61Taula::DonaPosicio() const
{
    TPosicioTaula posicio;
    if (!fDades)
        return posicio;
    posicio.Registre = Binding().d4recNoLow(fDades);
    posicio.Eof = fEof;
    posicio.Bof = fBof;
    return posicio;
}

// The flags are put back as they were saved and not derived, because fEof may be true while the
// engine is on the last record. Neither filter nor range is tested, and no scroll handler runs.
void TM61Taula::RestauraPosicio(const TPosicioTaula& parPosicio)
{
    if (!fDades)
        return;
    // The move reads the file's count again only for a record beyond the one it knows, and
    // answers r4entry when there is none.
    if (parPosicio.Registre <= 0 || Binding().d4go(fDades, parPosicio.Registre) == r4entry)
        Binding().d4goEof(fDades);
    fEof = parPosicio.Eof;
    fBof = parPosicio.Bof;
}

// A name that starts with TAG wins. Otherwise the order number carries the tag: 50002 gives TAG2
// and 49003 gives TAG3. The test against 50000 must come first, or 50002 would give TAG1002.
QString TM61Taula::TagOrdreActual() const
{
    if (fIndexName.startsWith(QLatin1String("TAG"), Qt::CaseInsensitive))
        return fIndexName;
    if (OrdreCerca > 50000)
        return QStringLiteral("TAG") + QString::number(OrdreCerca - 50000);
    if (OrdreCerca > 49000)
        return QStringLiteral("TAG") + QString::number(OrdreCerca - 49000);
    return fIndexName;
}

// The two flags are not enough: on a table with one record, First sets fBof and Next adds fEof
// while the engine is still on that record. Only the engine at its end tells that there is none.
bool TM61Taula::IsEmpty()
{
    return !Active() || (fEof && fBof && MotorAlFinal());
}


// A second call while editing does nothing, so the values already assigned are kept. If the lock
// is refused, an error is raised and the table goes on browsing.
void TM61Taula::Edit()
{
    if (!Active())
        throw EM61TaulaError(QStringLiteral("La tabla %1 no está abierta").arg(DonaNomComplet()));
    if (fEstat == TDataSetState::dsEdit || fEstat == TDataSetState::dsInsert)
        return;
    if (ReadOnly())
        throw EM61TaulaError(QStringLiteral("La tabla %1 es de sólo lectura").arg(DonaNomComplet()));
    if (MotorAlFinal())
        throw EM61TaulaError(QStringLiteral("La tabla %1 no tiene registro actual").arg(DonaNomComplet()));
    TW14PtrCBDLL& binding = Binding();
    const long registre = binding.d4recNoLow(fDades);
    if (!Exclusive && !SenseBloqueigEdicio) {
        const int resultat = binding.d4lock(fDades, registre);
        if (resultat != r4success) {
            ReiniciaErrorMotor();
            throw EM61TaulaError(QStringLiteral("El registro %1 de la tabla %2 está bloqueado por otro usuario")
                                     .arg(registre)
                                     .arg(DonaNomComplet()),
                                 resultat);
        }
    }
    // Reread after the lock is held: another user may have saved the record since it was loaded,
    // and editing the old buffer would undo those changes.
    binding.d4refreshRecord(fDades);
    fEstat = TDataSetState::dsEdit;
}

void TM61Taula::Insert()
{
    if (!Active())
        throw EM61TaulaError(QStringLiteral("La tabla %1 no está abierta").arg(DonaNomComplet()));
    if (ReadOnly())
        throw EM61TaulaError(QStringLiteral("La tabla %1 es de sólo lectura").arg(DonaNomComplet()));
    CheckBrowseMode();
    TW14PtrCBDLL& binding = Binding();
    // The blank fill is needed because the buffer still holds the values of the current record.
    // Nothing reaches the file until Post calls d4append.
    binding.d4appendStart(fDades, 0);
    binding.d4blank(fDades);
    fEstat = TDataSetState::dsInsert;
    NotificaObservadors(TEventTaula::Estat);
}

// Writes over the record being edited, or appends the one being inserted; in any other state it
// only tells the watchers. When the write fails it throws before the state changes, so the values
// can be corrected and posted again, or cancelled.
void TM61Taula::Post()
{
    TW14PtrCBDLL& binding = Binding();
    if (fEstat == TDataSetState::dsEdit) {
        const long registre = binding.d4recNoLow(fDades);
        const int resultat = binding.d4write(fDades, registre);
        // A record from AfegeixRegistreDirecte is already in the file as a blank, so a failed save
        // has to withdraw it. The number is cleared afterwards, as it concerns a single Post.
        if (resultat != r4success && registre == RegistreAfegitDirecte)
            RetiraRegistreAfegit(registre);
        RegistreAfegitDirecte = 0;
        if (resultat == r4unique)
            throw EM61TaulaError(QStringLiteral("DoUniqueTagViolation"), resultat);
        if (resultat != r4success)
            ErrorMotor(QStringLiteral("Error al grabar el registro"), resultat);
        if (!Exclusive)
            binding.d4unlock(fDades);
        fEstat = TDataSetState::dsBrowse;
    } else if (fEstat == TDataSetState::dsInsert) {
        const int resultat = binding.d4append(fDades);
        if (resultat == r4unique)
            throw EM61TaulaError(QStringLiteral("DoUniqueTagViolation"), resultat);
        if (resultat != r4success)
            ErrorMotor(QStringLiteral("Error al añadir el registro"), resultat);
        fEstat = TDataSetState::dsBrowse;
        fEof = fBof = false;
    }
    NotificaObservadors(TEventTaula::Estat);
}

void TM61Taula::RetiraRegistreAfegit(long parRegistre)
{
    // The blank record of a direct append whose values could not be saved: marked deleted, so
    // that no empty record stays among the data.
    TW14PtrCBDLL& binding = Binding();
    // Read here and set again at the end, because Post still has to report why the original write
    // failed and the calls in between may change the code.
    const int codi = binding.code4errorCode(Context(), r4check);
    // Drops the refused values before the reread, so that the write below carries the deletion
    // mark over the stored blank record and not those values.
    binding.d4changed(fDades, 0);
    binding.d4refreshRecord(fDades);
    binding.d4delete(fDades);
    binding.d4write(fDades, parRegistre);
    binding.code4errorCode(Context(), codi);
}

void TM61Taula::Cancel()
{
    RegistreAfegitDirecte = 0;
    TW14PtrCBDLL& binding = Binding();
    if (fEstat == TDataSetState::dsEdit) {
        // A buffer still marked as changed could be written by the engine at the next move; the
        // mark has to go before the stored record is read back.
        binding.d4changed(fDades, 0);
        binding.d4refreshRecord(fDades);
        if (!Exclusive)
            binding.d4unlock(fDades);
    } else if (fEstat == TDataSetState::dsInsert) {
        binding.d4changed(fDades, 0);
        // Set before First, because the move goes through CheckBrowseMode and must not find the
        // insertion still open. The move is needed since the buffer matches no stored record.
        fEstat = TDataSetState::dsBrowse;
        First();
    }
    fEstat = TDataSetState::dsBrowse;
    NotificaObservadors(TEventTaula::Estat);
}

void TM61Taula::Delete()
{
    if (fEstat == TDataSetState::dsEdit)
        Cancel();
    if (IsEmpty() || MotorAlFinal())
        throw EM61TaulaError(QStringLiteral("La tabla %1 no tiene registro actual").arg(DonaNomComplet()));
    TW14PtrCBDLL& binding = Binding();
    const long registre = binding.d4recNoLow(fDades);
    // The record is only marked and written back; it keeps its place and number in the file, and
    // ProvaRegistre hides it unless fMostraEsborrats is set.
    binding.d4delete(fDades);
    const int resultat = binding.d4write(fDades, registre);
    if (!Exclusive)
        binding.d4unlock(fDades);
    if (resultat != r4success)
        ErrorMotor(QStringLiteral("Error al borrar el registro"), resultat);
    // Moves to the next accepted record. If there is none Last is called, which also sets both
    // flags when the deletion has left nothing to show.
    if (binding.d4skip(fDades, 1) != r4success || EscanejaEndavant(1) != kRegistreAcceptat)
        Last();
    else
        fEof = fBof = false;
    NotificaObservadors(TEventTaula::Estat);
}

void TM61Taula::Refresh()
{
    if (!Active())
        return;
    // The first call drops what the engine holds in memory for the table, the second reads the
    // current record again; fEof and fBof stay as they were.
    Binding().d4refresh(fDades);
    Binding().d4refreshRecord(fDades);
    NotificaObservadors(TEventTaula::Estat);
}

// --- free routines ---------------------------------------------------------------------------

namespace {

M61DefFitx DefinicioUnaClau(const QString& parClau)
{
    M61DefFitx definicio;
    definicio.Claus = parClau;
    return definicio;
}

// The module's "DSP" table still in the Clipper layout: converted and its index rebuilt.
void ConverteixTaulaNTX(TM61Taula& parTaula)
{
    // The old .NT1 index beside the table is the sign that it has not been converted; without it
    // there is nothing to do.
    const QString nom = parTaula.Subdir() + TreuExtensio(parTaula.TableName());
    if (!ExisteixFitxer(nom + QStringLiteral(".NT1"), parTaula.ServidorDades))
        return;
    TransformaTaulaNTXaCDX(nom + QStringLiteral(".DBF"));
    RegeneraIndexs(TreuExtensio(parTaula.TableName()), parTaula.ServidorDades,
                   DefinicioUnaClau(QStringLiteral("D_CODIGO+D_DESCRIP")), parTaula.Subdir(), false);
}

// A report library still in the old memo layout: converted, with its old memo and index files
// kept beside the new ones; then its index is built when it has none.
void ConverteixLlibreriaInformes(TM61Taula& parTaula)
{
    const QString base = parTaula.Subdir() + TreuExtensio(parTaula.TableName());
    const QString dbf = base + QStringLiteral(".DBF");
    const QString temporal = base + QStringLiteral(".TMP");
    // A library an interrupted check left under its temporary name is the library: back it goes,
    // never deleted unread.
    if (!ExisteixFitxer(dbf, false) && ExisteixFitxer(temporal, false))
        MouFitxer(temporal, dbf, false);
    if (!ExisteixFitxer(base + QStringLiteral(".FPT"), false) && ExisteixFitxer(base + QStringLiteral(".DBT"), false)) {
        // A library another program holds cannot be converted under it.
        EsborraFitxer(temporal, false);
        // Renaming there and back is a test: Windows refuses to rename a file that another program
        // holds open. The library must have its own name again before the conversion starts.
        const bool mogut = MouFitxer(dbf, temporal, false);
        const bool tornat = mogut && MouFitxer(temporal, dbf, false);
        if (!tornat) {
            OnMissatgePlataforma(mogut ? QStringLiteral("El programa no ha podido devolver su nombre a la librería de "
                                                        "listados %1, que ha quedado como %2.")
                                             .arg(dbf, temporal)
                                       : QStringLiteral("El programa no puede transformar las librerías de listados "
                                                        "porque hay otro programa que las está utilizando."));
            // quit only asks the event loop to end, so the routine has to return by itself, and
            // the flag tells the rest of the program that it is closing.
            FrameworkTerminant = true;
            QCoreApplication::quit();
            return;
        }
        const QString copiaDBT = parTaula.Subdir() + M61GLOB->CodiModul + QStringLiteral("TMPDBT.TMP");
        const QString copiaNTX = parTaula.Subdir() + M61GLOB->CodiModul + QStringLiteral("TMPNTX.TMP");
        // The old files are set aside before the conversion and moved back to their names after
        // it, so they remain whatever the conversion does with the originals.
        CopiaFitxer(base + QStringLiteral(".DBT"), parTaula.ServidorDades, copiaDBT, parTaula.ServidorDades);
        CopiaFitxer(base + QStringLiteral(".NT1"), parTaula.ServidorDades, copiaNTX, parTaula.ServidorDades);
        TransformaTaulaNTXaCDX(base + QStringLiteral(".DBF"));
        MouFitxer(copiaDBT, base + QStringLiteral(".DBT"), false);
        MouFitxer(copiaNTX, base + QStringLiteral(".NT1"), false);
    }
    const QString index = parTaula.Subdir() + NomSenseCarpetaNiExtensio(parTaula.TableName()) + QStringLiteral(".CDX");
    if (!ExisteixFitxer(index, parTaula.ServidorDades) && !ExisteixIndexEnMemoria(index))
        RegeneraIndexs(TreuExtensio(parTaula.TableName()), parTaula.ServidorDades,
                       DefinicioUnaClau(QStringLiteral("NOMBRE")), parTaula.Subdir(), false);
}

}  // namespace

// Gives the table its folder, name, connection and mode from a number. The order of the tests is
// part of the rule: fixed numbers come first, then 2000 and 1002 ahead of the general case from
// 1000 on, and last the slots, split by P and Q. The number 1000 is first replaced by the one
// found for the table's Name.
void AssignaTaula(TM61Taula& parTaula, int parNumero)
{
    if (!M61GLOB)
        throw EM61TaulaError(QStringLiteral("No existe el módulo global del programa"));
    TM61GLOB& glob = *M61GLOB;
    if (parNumero == 1000)
        parNumero = DonaIndexFitxer(parTaula.Name);
    // P: the first free slot from slot 17 on; Q: the first free slot after P.
    int p = 17;
    // If slots 17 to 19 are taken and 20 is free, P is 20; if 21 to 24 are taken and 25 is free, Q
    // is 25. Numbers up to 20 are then company tables, 21 to 25 take the "NN" ending, and higher
    // ones are the remaining shared tables. With no free slot the search stops at kNombreFitxers.
    while (p < kNombreFitxers && !glob.Fitxers[size_t(p)].Nom.isEmpty())
        ++p;
    int q = p + 1;
    while (q < kNombreFitxers && !glob.Fitxers[size_t(q)].Nom.isEmpty())
        ++q;
    // A number outside the slots gives an empty name instead of an access beyond the array.
    auto nom = [&](int parSlot) { return parSlot >= 0 && parSlot < kNombreFitxers ? glob.Fitxers[size_t(parSlot)].Nom : QString(); };
    if (parNumero == 0) {
        parTaula.SetSubdir(glob.CarpetaArrel);
        parTaula.SetTableName(DonaProgramaDades() + QStringLiteral(".DBF"));
    } else if (parNumero == 5) {
        parTaula.SetSubdir(glob.CarpetaArrel);
        parTaula.SetTableName(nom(5) + QStringLiteral(".DBF"));
    } else if (parNumero == 6) {
        parTaula.SetSubdir(glob.CarpetaArrel);
        parTaula.SetTableName(QStringLiteral("M61CP.DBF"));
    } else if (parNumero == 7 || parNumero == 8) {
        parTaula.SetSubdir(glob.DonaCarpetaDades());
        parTaula.SetTableName(parNumero == 7 ? QStringLiteral("M61PA.DBF") : QStringLiteral("M61IAE.DBF"));
        parTaula.AssignaServidor(false);
        parTaula.SetReadOnly(true);
    } else if (parNumero == 2000) {
        ConverteixTaulaNTX(parTaula);
    } else if (parNumero == 1002) {
        ConverteixLlibreriaInformes(parTaula);
    } else if (parNumero >= 1000) {
        // The caller has set folder and name.
    } else if (parNumero <= p) {
        // The company code is part of the name: slot name "CLI" with company "01" gives
        // "CLI01.DBF" in the company's folder.
        parTaula.SetSubdir(glob.CarpetaEmpresa);
        parTaula.SetTableName(nom(parNumero) + glob.CodiEmpresa + QStringLiteral(".DBF"));
    } else if (parNumero <= q) {
        parTaula.SetSubdir(glob.DonaCarpetaDades());
        parTaula.SetTableName(nom(parNumero) + QStringLiteral("NN.DBF"));
        parTaula.AssignaServidor(false);
        parTaula.SetReadOnly(true);
    } else {
        // In the module QX the caller's folder and name are kept; only the connection and the
        // read-only mode are set.
        if (glob.CodiModul != QLatin1String("QX")) {
            parTaula.SetSubdir(glob.DonaCarpetaDades());
            parTaula.SetTableName(nom(parNumero) + QStringLiteral(".DBF"));
        }
        parTaula.AssignaServidor(false);
        parTaula.SetReadOnly(true);
    }
}

// The steps depend on each other: the name is needed to open, the table must be open to choose a
// tag, and First comes after the tag so that it lands on the first record of that order. A Tag of
// 2 leaves the table ready to insert.
void ObreTaula(TM61Taula& parTaula, int parNumero)
{
    AssignaTaula(parTaula, parNumero);
    parTaula.Obre();
    parTaula.SeleccionaTagInicial();
    if (!parTaula.IndexFiles().isEmpty()) {
        try {
            parTaula.SetIndexName(QStringLiteral("TAG1"));
        } catch (const EM61TaulaError&) {
        }
    }
    parTaula.First();
    if (parTaula.Tag == 2)
        parTaula.Insert();
}

void TancaTaula(TM61Taula& parTaula)
{
    parTaula.Close();
}

// Goes to a record by its number, even one that range or filter would refuse, as no test is made.
// Unsaved changes are cancelled, not posted. A number of 0 or less leaves the engine where it is
// and only renews the flags and calls the handlers.
void VesARegistre(TM61Taula& parTaula, long parRegistre)
{
    if (parTaula.State() != TDataSetState::dsBrowse)
        parTaula.Cancel();
    if (parRegistre > 0)
        parTaula.Binding().d4go(parTaula.DadesMotor(), parRegistre);
    if (parTaula.BeforeScroll)
        parTaula.BeforeScroll(parTaula);
    parTaula.Resincronitza();
    parTaula.DisparaAfterScroll();
}

// Records are numbered from 1, so 0 can stand for a closed table or one with no record to show.
long DonaRecNo(TM61Taula& parTaula)
{
    if (!parTaula.Active() || parTaula.IsEmpty())
        return 0;
    return parTaula.Binding().d4recNoLow(parTaula.DadesMotor());
}

bool RegistreEsborrat(TM61Taula& parTaula)
{
    return parTaula.Binding().d4deleted(parTaula.DadesMotor()) != 0;
}

DATA4* DonaNumeroDBF(TM61Taula& parTaula)
{
    return parTaula.DadesMotor();
}

void InsereixRegistre(TM61Taula& parTaula)
{
    parTaula.Insert();
}

bool NoEstaEnInsercio(TM61Taula& parTaula)
{
    return parTaula.State() != TDataSetState::dsInsert;
}

void ValidaEdicio(TM61Taula& parTaula)
{
    if (parTaula.State() == TDataSetState::dsEdit || parTaula.State() == TDataSetState::dsInsert)
        parTaula.Post();
}

// The answer is true whenever it returns: a save that fails leaves through the exception thrown by
// Post.
bool DesaRegistre(TM61Taula& parTaula)
{
    ValidaEdicio(parTaula);
    return true;
}

void PrimerRegistre(TM61Taula& parTaula)
{
    parTaula.First();
}

void ActualitzaIndexDefs(TM61Taula&)
{
    // The definitions are read from the engine whenever they are asked for.
}

bool BloquejaRegistre(TM61Taula& parTaula)
{
    TW14PtrCBDLL& binding = parTaula.Binding();
    DATA4* dades = parTaula.DadesMotor();
    const double t0 = m61::DiesTranscorreguts();
    auto intentaBloqueig = [&] {
        if (parTaula.Exclusive)
            return true;
        if (binding.d4lock(dades, binding.d4recNoLow(dades)) != r4success)
            return false;
        // Read again under the lock, so that the values are those left by whoever held the record
        // before.
        binding.d4refreshRecord(dades);
        return true;
    };
    // One engine attempt at a time with a pause between them, so another user's lock is waited
    // for within the window instead of the window being spent spinning.
    const int intents = binding.code4lockAttempts(parTaula.Context(), 1);
    bool bloquejat = intentaBloqueig();
    while (!bloquejat && m61::DiesTranscorreguts() - t0 < m61::kFinestraBloqueig) {
        m61::Pausa(kPausaBloqueig);
        bloquejat = intentaBloqueig();
    }
    // The number of attempts is a setting of the whole connection, so the earlier value returns
    // whether or not the lock was obtained.
    binding.code4lockAttempts(parTaula.Context(), intents);
    if (!bloquejat)
        return false;
    // Locked already: entering edit mode takes the lock it holds.
    const bool senseBloqueig = parTaula.SenseBloqueigEdicio;
    parTaula.SenseBloqueigEdicio = true;
    parTaula.Edit();
    parTaula.SenseBloqueigEdicio = senseBloqueig;
    return true;
}

// Unlike Insert, which reaches the file at Post, this appends a blank record at once and then
// edits it, so the new record has its number from the start. A duplicate key throws; any other
// failure clears the engine's error and gives false.
bool AfegeixRegistreDirecte(TM61Taula& parTaula)
{
    TW14PtrCBDLL& binding = parTaula.Binding();
    DATA4* dades = parTaula.DadesMotor();
    binding.d4appendStart(dades, 0);
    binding.d4blank(dades);
    const int resultat = binding.d4append(dades);
    if (resultat == r4unique)
        throw EM61TaulaError(QStringLiteral("DoUniqueTagViolation"), resultat);
    if (resultat != r4success) {
        parTaula.ReiniciaErrorMotor();
        return false;
    }
    // Flushed so that other users can find the new record before its values are filled in.
    binding.d4flush(dades);
    // The lock has to be taken here, because Edit is called below with locking turned off.
    if (!parTaula.Exclusive && !parTaula.SenseBloqueigEdicio)
        binding.d4lock(dades, binding.d4recNoLow(dades));
    // Lets Post recognise this record and withdraw it if its values cannot be saved.
    parTaula.RegistreAfegitDirecte = binding.d4recNoLow(dades);
    parTaula.Resincronitza();
    const bool senseBloqueig = parTaula.SenseBloqueigEdicio;
    parTaula.SenseBloqueigEdicio = true;
    parTaula.Edit();
    parTaula.SenseBloqueigEdicio = senseBloqueig;
    return true;
}

namespace {
int bloqueigFitxersActiu = 0;  // 0 not asked yet, 1 the switch file exists, 2 it does not
}

bool BloqueigFitxersActiu()
{
    // The disk is asked once in the whole run. The file's presence turns file locks off, hence the
    // state 2, file not found, is the one that answers true.
    if (bloqueigFitxersActiu == 0)
        bloqueigFitxersActiu = ExisteixFitxer(QStringLiteral("C:\\VELTR\\NOFLOCK.M61"), false) ? 1 : 2;
    return bloqueigFitxersActiu == 2;
}

// An exclusive table needs no lock. Otherwise there is one attempt without waiting, and false
// covers both a refused lock and file locks being turned off. After success the engine's memory is
// refreshed, so that later reads see what others have saved.
bool BloquejaFitxerTaula(TM61Taula& parTaula)
{
    if (parTaula.Exclusive)
        return true;
    if (!BloqueigFitxersActiu())
        return false;
    TW14PtrCBDLL& binding = parTaula.Binding();
    if (binding.d4lockFile(parTaula.DadesMotor()) == r4success) {
        binding.d4refresh(parTaula.DadesMotor());
        return true;
    }
    binding.code4errorCode(parTaula.Context(), 0);
    return false;
}

QChar DonaTipusCamp(TM61Taula& parTaula, const QString& parCamp)
{
    FIELD4* camp = parTaula.DonaCampMotor(parCamp);
    return camp ? QChar(parTaula.Binding().f4type(camp)) : QChar();
}

int DonaDecimalsCamp(TM61Taula& parTaula, const QString& parCamp)
{
    FIELD4* camp = parTaula.DonaCampMotor(parCamp);
    return camp ? parTaula.Binding().f4decimals(camp) : 0;
}

// An unknown field gives -1, which no real length can be. DonaDecimalsCamp gives 0 in that case,
// the same as for a field without decimals.
int DonaLongitudCamp(TM61Taula& parTaula, const QString& parCamp)
{
    FIELD4* camp = parTaula.DonaCampMotor(parCamp);
    return camp ? int(parTaula.Binding().f4len(camp)) : -1;
}

// A dot counts only after the last backslash: "C:\DAT\CLI.DBF" gives "C:\DAT\CLI", while
// "C:\A.B\TABLA" is unchanged because its dot belongs to the folder.
QString TreuExtensio(const QString& parNom)
{
    const int punt = parNom.lastIndexOf('.');
    if (punt >= 0 && punt > parNom.lastIndexOf('\\'))
        return parNom.left(punt);
    return parNom;
}

QString NomSenseCarpetaNiExtensio(const QString& parNom)
{
    const QString sense = TreuExtensio(parNom);
    // Without a backslash lastIndexOf gives -1, so the cut starts at 0 and the whole name is kept.
    return sense.mid(sense.lastIndexOf('\\') + 1);
}
