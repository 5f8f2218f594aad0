/*
 * Reads declaration rows by column name and builds fixed-width filing records field by field. The
 * loaders give tTXFilaTelematic rows, whose names sit in a tTXNomsFila index that rows can share
 * while the values are their own; Busca joins the two and the typed readers convert what it finds.
 * tTXRegistreTelematic appends fields to fTexte in the order the caller asks for them, refuses
 * values its checks do not admit by throwing ETXTelematic, and gives the text as Windows-1252
 * bytes. Bytes leaves the text in place, while TreuBytes and TreuBytesA empty it for the next
 * record.
 */
#include "FilingRecord.h"

#include "M72.Defs.Funcions.Bancs.h"

#include "CodePages.h"
#include "DbConnection.h"
#include "FilingRecordHelpers.h"
#include "M72.Defs.Funcions.h"
#include "TX.Valida.NIF.h"

#include <QIODevice>
#include <memory>

#include <algorithm>
#include <array>
#include <atomic>

namespace {

// The digits of a field without its sign and left zeros: what must fit the field.
QString SenseZerosEsquerra(const QString& parText)
{
    qsizetype i = 0;
    while (i < parText.size() && (parText.at(i) == u'0' || parText.at(i) == u'N' || parText.at(i) == u' '))
        ++i;
    return parText.mid(i);
}

// 10 to the power given (0 to 14), as an amount.
Money DeuElevatA(int parExponent)
{
    qint64 unitats = Money::UnitsPerWhole;
    for (int i = 0; i < parExponent; ++i)
        unitats *= 10;
    return Money::fromUnits(unitats);
}

// Whether every character has the byte of its own code in Windows-1252: ASCII and Latin-1 past
// the C1 controls, and the five controls that travel as the bytes the page leaves undefined.
// Anything else is for iconv to judge.
bool EsLatin1DeWindows1252(QStringView parText)
{
    // Plain ASCII, the usual text, told in one pass the compiler can widen.
    char16_t tots = 0;
    // Bits are only ever added, so one high character shows in the result: 'A' (0x41) with 'ñ'
    // (0xF1) gives 0xF1, which is past ASCII, and the slower pass below decides.
    for (const QChar c : parText)
        tots |= c.unicode();
    if (tots < 0x80)
        return true;
    for (const QChar c : parText) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            continue;
        if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
            continue;
        return false;
    }
    return true;
}

}  // namespace

QString IbanTelematic(const QString& parValor)
{
    QString iban = NormalitzaLletresTelematic(parValor);
    iban.removeIf([](QChar c) { return c.isSpace(); });
    return iban;
}

namespace {

// Whether upper-casing leaves the name as it is, told without building the upper-case copy.
bool EsMajuscules(const QString& parNom)
{
    for (const QChar c : parNom) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= u'a' && u <= u'z'))
            return false;
    }
    return true;
}

}  // namespace

namespace {

// Numbers start at 1, so the zeroed slots of Posicio's table match no set and their null Clau is
// never followed. The atomic counter keeps the numbers different across threads.
quint64 NovaSerie()
{
    static std::atomic<quint64> serie{0};
    return ++serie;
}

// A name asked of a set of names, with its answer: the set's name it matched (which lives as
// long as the set stands as it was) and its position.
struct PosicioRecordada {
    quint64 Serie;
    const QChar* Dades;
    const QString* Clau;
    int Posicio;
};

}  // namespace

tTXNomsFila::tTXNomsFila() : fSerie(NovaSerie()) {}

tTXNomsFila::tTXNomsFila(const tTXNomsFila& parAltre) : fPosicions(parAltre.fPosicions), fSerie(NovaSerie()) {}

void tTXNomsFila::reserve(qsizetype parN)
{
    fPosicions.reserve(parN);
    // The names may have moved.
    fSerie = NovaSerie();
}

void tTXNomsFila::insert(const QString& parNom, int parPosicio)
{
    // A repeated name keeps one entry, with the later position, and is noted in fRepetits: columns
    // A, B, A give A=2 and B=1.
    if (fPosicions.contains(parNom))
        fRepetits.insert(parNom);
    fPosicions.insert(parNom, parPosicio);
    // What threads remember of these names no longer holds.
    fSerie = NovaSerie();
}

int tTXNomsFila::Posicio(const QString& parNom) const
{
    // Keyed by where the name's text lies (the program's own names are literals) and confirmed
    // by the text itself, so a name at another text's old address is never taken for it. A set
    // gone or changed has another serial number, so its names are never looked at.
    thread_local PosicioRecordada recordades[1024] = {};
    // Mixing the serial into the address lets the same literal, asked of two sets, fall in
    // different slots. Names that share a slot just replace each other, which costs a new hash
    // lookup and not a wrong answer.
    const quintptr clau = (quintptr(parNom.constData()) >> 3) ^ quintptr(fSerie * 0x9E3779B97F4A7C15ull);
    PosicioRecordada& r = recordades[(clau ^ (clau >> 17)) & 1023];
    const auto nota = [this](int parPosicio) {
        if (!fPreguntats.empty() && parPosicio >= 0 && std::size_t(parPosicio) < fPreguntats.size())
            fPreguntats[std::size_t(parPosicio)] = true;
        return parPosicio;
    };
    // The order matters: the serial proves that Clau still points at a living key before the text
    // behind it is compared.
    if (r.Serie == fSerie && r.Dades == parNom.constData() && *r.Clau == parNom)
        return nota(r.Posicio);
    const auto i = fPosicions.constFind(parNom);
    if (i == fPosicions.cend())
        return -1;
    r = {fSerie, parNom.constData(), &i.key(), *i};
    return nota(*i);
}

void tTXNomsFila::NotaPreguntats() const
{
    // Sized by the highest position and not by the number of names: columns A, B, A leave two
    // names but positions up to 2, so three marks are needed. Calling this again clears the
    // earlier marks.
    int mida = 0;
    for (const int posicio : std::as_const(fPosicions))
        mida = std::max(mida, posicio + 1);
    fPreguntats.assign(std::size_t(mida), false);
}

QStringList tTXNomsFila::Preguntats() const
{
    QStringList noms;
    for (auto i = fPosicions.cbegin(); i != fPosicions.cend(); ++i)
        if (std::size_t(*i) < fPreguntats.size() && fPreguntats[std::size_t(*i)])
            noms << i.key();
    return noms;
}

tTXFilaTelematic::tTXFilaTelematic(const QHash<QString, QVariant>& parValors) : fNoms(std::make_shared<Noms>())
{
    // Keys enter as they are spelled, while Busca tries the name as asked and then in upper case;
    // a lower-case key is thus found only by its exact spelling.
    fNoms->reserve(parValors.size());
    fValors.reserve(parValors.size());
    for (auto i = parValors.cbegin(); i != parValors.cend(); ++i) {
        fNoms->insert(i.key(), int(fValors.size()));
        fValors.append(i.value());
    }
}

std::shared_ptr<tTXFilaTelematic::Noms> tTXFilaTelematic::NomsDeQuery(const DbQuery& parQuery)
{
    auto noms = std::make_shared<Noms>();
    noms->reserve(parQuery.FieldCount());
    // A name given twice reads as its last column, as the rows by name always did.
    for (int i = 0; i < parQuery.FieldCount(); ++i)
        noms->insert(parQuery.FieldName(i).toUpper(), i);
    return noms;
}

tTXFilaTelematic tTXFilaTelematic::DeQuery(const DbQuery& parQuery)
{
    return tTXFilaTelematic(NomsDeQuery(parQuery), QVariantList(parQuery.FieldCount()));
}

bool tTXFilaTelematic::LlegeixSeguent(DbQuery& parQuery)
{
    const int columnes = int(fValors.size());
    // The values are made in place by the query; the list holds them again whatever happens.
    QVariant* valors = fValors.data();
    // From here the slots are raw memory. NextInto must build all of them when it returns true and
    // leave none built when it returns false or throws, because the branches below construct them
    // anew without destroying anything.
    std::destroy_n(valors, columnes);
    bool llegida = false;
    try {
        llegida = parQuery.NextInto(valors, columnes);
    } catch (...) {
        std::uninitialized_value_construct_n(valors, columnes);
        throw;
    }
    // After the last row the width stays but the values are invalid, so the previous row is not
    // read again by mistake.
    if (!llegida)
        std::uninitialized_value_construct_n(valors, columnes);
    return llegida;
}

// Tries the name as spelled, then in upper case, and then has the row completed. The pointer leads
// into fValors: Posa, LlegeixSeguent or a later lookup that completes the row can leave it stale,
// so it is for immediate use.
const QVariant* tTXFilaTelematic::Busca(const QString& parCamp) const
{
    if (!fNoms)
        return nullptr;
    int i = fNoms->Posicio(parCamp);
    if (i < 0 && !EsMajuscules(parCamp))
        i = fNoms->Posicio(parCamp.toUpper());
    if (i < 0 && Completa(parCamp))
        return Busca(parCamp);
    if (i < 0 || i >= fValors.size())
        return nullptr;
    return &fValors.at(i);
}

// parTots holds, in upper case, the names the full row has. A row read with few columns can so
// answer for those and fetch the rest only when one of them is first asked for.
void tTXFilaTelematic::PosaCompleta(std::shared_ptr<const QSet<QString>> parTots, tCompleta parCompleta)
{
    fTots = std::move(parTots);
    fCompleta = std::move(parCompleta);
}

bool tTXFilaTelematic::Completa(const QString& parCamp) const
{
    if (!fCompleta || !fTots || !fTots->contains(EsMajuscules(parCamp) ? parCamp : parCamp.toUpper()))
        return false;
    // Taken out before the call, so the full row is fetched at most once, even when the call
    // throws or finds nothing. It also keeps Busca from calling itself more than once.
    const tCompleta completa = std::exchange(fCompleta, tCompleta());
    fTots.reset();
    const std::optional<tTXFilaTelematic> sencera = completa();
    if (!sencera || !sencera->fNoms)
        return false;
    // Names and values change together, because a position in one index means nothing in another
    // row's list. The full row takes the whole place of this one, including values put by Posa.
    fNoms = sencera->fNoms;
    fValors = sencera->fValors;
    return true;
}

void tTXFilaTelematic::Posa(const QString& parCamp, const QVariant& parValor)
{
    const QString nom = parCamp.toUpper();
    if (!fNoms)
        fNoms = std::make_shared<Noms>();
    if (const int i = fNoms->Posicio(nom); i >= 0 && i < fValors.size()) {
        fValors[i] = parValor;
        return;
    }
    // The index is shared with the other rows of the query: this row takes its own.
    if (fNoms.use_count() > 1)
        fNoms = std::make_shared<Noms>(*fNoms);
    fNoms->insert(nom, int(fValors.size()));
    fValors.append(parValor);
}

QString tTXFilaTelematic::TextDe(const QVariant* valor)
{
    if (!valor || !valor->isValid() || valor->isNull())
        return QString();
    // Texts and whole numbers, what the rows mostly hold, without the general conversion.
    if (valor->typeId() == QMetaType::QString)
        return *static_cast<const QString*>(valor->constData());
    if (valor->typeId() == QMetaType::LongLong)
        return QString::number(*static_cast<const qlonglong*>(valor->constData()));
    if (valor->metaType() == QMetaType::fromType<Money>())
        return valor->value<Money>().toString();
    return valor->toString();
}

Money tTXFilaTelematic::Import(const QString& parCamp) const
{
    const QVariant* valor = Busca(parCamp);
    return valor ? Money::fromVariant(*valor) : Money::fromVariant(QVariant());
}

double tTXFilaTelematic::Real(const QString& parCamp) const
{
    const QVariant valor = Valor(parCamp);
    if (valor.metaType() == QMetaType::fromType<Money>())
        return valor.value<Money>().toDouble();
    return valor.isValid() ? valor.toDouble() : 0.0;
}

qint64 tTXFilaTelematic::EnterDe(const QVariant* valor)
{
    if (!valor)
        return 0;
    if (valor->typeId() == QMetaType::LongLong)
        return *static_cast<const qlonglong*>(valor->constData());
    // Integer division drops the fraction toward zero: 12.99 gives 12 and -12.99 gives -12.
    if (valor->metaType() == QMetaType::fromType<Money>())
        return valor->value<Money>().units() / Money::UnitsPerWhole;
    return valor->isValid() ? valor->toLongLong() : 0;
}

QDate tTXFilaTelematic::Data(const QString& parCamp) const
{
    const QVariant valor = Valor(parCamp);
    if (valor.metaType() == QMetaType::fromType<QDateTime>())
        return valor.toDateTime().date();
    return valor.toDate();
}

bool tTXFilaTelematic::EsS(const QString& parCamp) const
{
    return EsValorS(Text(parCamp));
}

std::optional<tTXFilaTelematic> LlegeixDeclaracioTelematic(DbConnection& parConnexio, const QString& parModel,
                                                            const QString& parPeriode, bool parEsComplementaria,
                                                            int parNumeroDeclaracio, int parNumEmpresa)
{
    // The model becomes part of a table name, TX303 for "303", which a query parameter cannot
    // stand for; it must therefore be one of the program's own models.
    const QString sql = QStringLiteral("SELECT * FROM TXEMP\r\nJOIN TX") + parModel
                        + QStringLiteral("\r\nON (E_NUMERO=D_EMPRESA) AND (D_PERIODO=:PERIODO) AND (D_NUM_DEC=:NUMDEC)\r\n"
                                         "WHERE (E_NUMERO=:EMPRESA)\r\nORDER BY E_NUMERO");
    // An ordinary declaration has number 0; parNumeroDeclaracio counts only for a complementary
    // one.
    auto query = parConnexio.Open(sql, DbParams({{QStringLiteral("PERIODO"), parPeriode},
                                                 {QStringLiteral("NUMDEC"), parEsComplementaria ? parNumeroDeclaracio : 0},
                                                 {QStringLiteral("EMPRESA"), parNumEmpresa}}));
    if (!query->Next())
        return std::nullopt;
    return tTXFilaTelematic(tTXFilaTelematic::NomsDeQuery(*query), query->Values());
}

QHash<std::pair<int, int>, tTXFilaTelematic> LlegeixDeclaracionsTelematic(DbConnection& parConnexio,
                                                                         const QString& parModel,
                                                                         const QString& parPeriode,
                                                                         bool parEsComplementaria, int parDesde,
                                                                         int parFins, const QStringList& parColumnes)
{
    // The columns of LlegeixDeclaracioTelematic's statement, in its order, so that a writer
    // reads each row as it would alone; or those named, with the keys.
    QStringList columnes = parColumnes;
    // Both keys are needed below to place each row in the result. With only "X" asked for, the
    // list becomes E_NUMERO, D_NUM_DEC, X. The test is case-sensitive, so names should come in
    // upper case.
    if (!columnes.isEmpty())
        for (const char* clau : {"D_NUM_DEC", "E_NUMERO"})
            if (!columnes.contains(QLatin1String(clau)))
                columnes.prepend(QLatin1String(clau));
    const QString llista = columnes.isEmpty() ? QStringLiteral("*") : columnes.join(u',');
    // A complementary run reads all the declaration numbers of the period, 0 among them; the
    // number in the key keeps a company's rows apart.
    const QString sql = QStringLiteral("SELECT ") + llista + QStringLiteral(" FROM TXEMP\r\nJOIN TX") + parModel
                        + QStringLiteral("\r\nON (E_NUMERO=D_EMPRESA) AND (D_PERIODO=:PERIODO)")
                        + (parEsComplementaria ? QString() : QStringLiteral(" AND (D_NUM_DEC=0)"))
                        + QStringLiteral("\r\nWHERE (E_NUMERO BETWEEN :DESDE AND :FINS)\r\nORDER BY E_NUMERO");
    auto query = parConnexio.Open(sql, DbParams({{QStringLiteral("PERIODO"), parPeriode},
                                                 {QStringLiteral("DESDE"), parDesde},
                                                 {QStringLiteral("FINS"), parFins}}));
    QHash<std::pair<int, int>, tTXFilaTelematic> files;
    std::shared_ptr<tTXFilaTelematic::Noms> noms;
    int columnaEmpresa = -1;
    int columnaNumero = -1;
    while (query->Next()) {
        if (!noms) {
            noms = tTXFilaTelematic::NomsDeQuery(*query);
            columnaEmpresa = noms->Posicio(QStringLiteral("E_NUMERO"));
            columnaNumero = noms->Posicio(QStringLiteral("D_NUM_DEC"));
        }
        tTXFilaTelematic fila(noms, query->Values());
        const std::pair<int, int> clau{int(fila.EnterA(columnaEmpresa)), int(fila.EnterA(columnaNumero))};
        files.insert(clau, std::move(fila));
    }
    return files;
}

tTXRegistreTelematic& tTXRegistreTelematic::Fix(const QString& parText)
{
    fTexte += parText;
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::Blancs(int parN)
{
    if (parN > 0)
        fTexte.resize(fTexte.size() + parN, u' ');
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::Zeros(int parN)
{
    if (parN > 0)
        fTexte.resize(fTexte.size() + parN, u'0');
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::ComprovaCodePage(const QString& parCamp, const QString& parValor)
{
    QString caracter;
    if (!EsLatin1DeWindows1252(parValor) && !CapEnCodePage(parValor, CodePage::Windows1252, &caracter))
        Refusa(parCamp, QStringLiteral("contiene el carácter «%1», que el archivo de la Agencia Tributaria no admite")
                            .arg(caracter));
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::Text(const QString& parCamp, const QString& parValor, int parAmplada)
{
    // As OmpleDreta: cut to the width, or padded on the right with blanks (which every page holds).
    const QStringView valor = QStringView(parValor).left(std::max(parAmplada, 0));
    // Judged after the cut, so a character beyond the width cannot refuse the field.
    if (!EsLatin1DeWindows1252(valor))
        ComprovaCodePage(parCamp, valor.toString());
    fTexte += valor;
    Blancs(int(parAmplada - valor.size()));
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::TextSencer(const QString& parCamp, const QString& parValor,
                                                       int parAmplada)
{
    // Only blanks on the right are dropped before measuring, as they would be padding anyway; what
    // is still too long is refused, where Text alone would cut it.
    QString valor = parValor;
    while (valor.endsWith(u' '))
        valor.chop(1);
    if (valor.size() > parAmplada)
        Refusa(parCamp, QStringLiteral("tiene %1 caracteres y el archivo solo admite %2").arg(valor.size()).arg(parAmplada));
    return Text(parCamp, valor, parAmplada);
}

tTXRegistreTelematic& tTXRegistreTelematic::Codi(const QString& parCamp, const QString& parValor,
                                                 const QStringList& parAdmesos, int parAmplada)
{
    // The admitted codes must be in upper case to match. An empty text in the list is what lets
    // the field stay blank.
    const QString valor = parValor.trimmed().toUpper();
    if (!parAdmesos.contains(valor)) {
        QStringList admesos;
        for (const QString& admes : parAdmesos)
            admesos << (admes.isEmpty() ? QStringLiteral("en blanco") : QStringLiteral("«%1»").arg(admes));
        Refusa(parCamp, QStringLiteral("tiene el valor «%1» y solo admite %2").arg(valor, admesos.join(QStringLiteral(", "))));
    }
    return Text(parCamp, valor, parAmplada);
}

tTXRegistreTelematic& tTXRegistreTelematic::Iban(const QString& parCamp, const QString& parValor)
{
    const QString iban = IbanTelematic(parValor);
    if (iban.size() > 34)
        Refusa(parCamp, QStringLiteral("tiene una cuenta IBAN de %1 caracteres y el IBAN no admite más de 34").arg(iban.size()));
    // A blank account is admitted and written as 34 blanks. The characters are judged before the
    // control digits, so the message names the character and not the account.
    if (!iban.isEmpty()) {
        ComprovaCodePage(parCamp, iban);
        if (!EsIBANValid(iban))
            Refusa(parCamp, QStringLiteral("tiene la cuenta IBAN %1, cuyos dígitos de control no son correctos").arg(iban));
    }
    return Text(parCamp, iban, 34);
}

tTXRegistreTelematic& tTXRegistreTelematic::Import(const QString& parCamp, const Money& parValor, int parAmplada,
                                                   bool parAmbDecimals)
{
    // The condition groups as "negative, or with decimals": in a field of 17, a positive amount
    // without decimals may have 17 digits, and any other 16.
    const int espai = parValor.units() < 0 || parAmbDecimals ? parAmplada - 1 : parAmplada;
    if (DigitsImportTelematic(parAmbDecimals, parValor) > espai)
        Refusa(parCamp, QStringLiteral("tiene un importe que no cabe en las %1 cifras del campo").arg(espai));
    AfegeixImportTelematic(fTexte, qint16(parAmplada), parAmbDecimals, parValor, false);
    return *this;
}

// The fit is judged on the rounded amount: with 3 integer digits and 2 decimals, 999.99 passes,
// while 999.996 becomes 1000.00, reaches 10 to the power 3 and is refused.
tTXRegistreTelematic& tTXRegistreTelematic::Decimal(const QString& parCamp, const Money& parValor, int parEnters,
                                                    int parDecimals)
{
    if (parValor.units() < 0)
        Refusa(parCamp, QStringLiteral("tiene un valor negativo en una casilla que no admite signo"));
    // Most boxes are empty: zero fits every width and is its zeros.
    if (parValor.units() == 0)
        return Zeros(parEnters + parDecimals);
    // Fifteen integer digits hold every amount the money type can.
    if (parEnters < 15 && parValor.roundedTo(std::min(parDecimals, 4)) >= DeuElevatA(parEnters))
        Refusa(parCamp, QStringLiteral("tiene un valor que no cabe en %1 cifras enteras").arg(parEnters));
    AfegeixDecimalTelematic(fTexte, qint16(parEnters), qint16(parDecimals), parValor);
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::Decimal(const QString& parCamp, double parValor, int parEnters,
                                                    int parDecimals)
{
    if (parValor < 0)
        Refusa(parCamp, QStringLiteral("tiene un valor negativo en una casilla que no admite signo"));
    // The text is already rounded when it is measured: 999.996 with 2 decimals reads 1000.00 and
    // needs 4 digits. 0.50 needs none, as its single zero is stripped.
    if (SenseZerosEsquerra(QString::number(parValor, 'f', parDecimals).section(u'.', 0, 0)).size() > parEnters)
        Refusa(parCamp, QStringLiteral("tiene un valor que no cabe en %1 cifras enteras").arg(parEnters));
    fTexte += FormataDecimalTelematic(qint16(parEnters), qint16(parDecimals), parValor);
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::ImportAmbSigne(const QString& parCamp, const Money& parValor,
                                                           int parAmplada)
{
    // The amount is written first and measured only when its first digit leaves doubt, so the
    // start is kept to take the text back before refusing.
    const qsizetype inici = fTexte.size();
    AfegeixImportTelematic(fTexte, qint16(parAmplada), true, parValor, true);
    // A zero after the sign leaves room to spare; any other first digit may stand for more
    // digits than the field holds.
    if (parAmplada < 2 || fTexte.at(inici + 1) != u'0') {
        if (DigitsImportTelematic(true, parValor) > parAmplada - 1) {
            fTexte.truncate(inici);
            Refusa(parCamp, QStringLiteral("tiene un importe que no cabe en %1 posiciones").arg(parAmplada - 1));
        }
    }
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::Centims(const QString& parCamp, const Money& parValor, int parAmplada)
{
    return Decimal(parCamp, parValor, parAmplada - 2, 2);
}

tTXRegistreTelematic& tTXRegistreTelematic::Enter(const QString& parCamp, qint64 parValor, int parAmplada)
{
    if (parValor < 0)
        Refusa(parCamp, QStringLiteral("tiene un valor negativo en una casilla que no admite signo"));
    // Room enough for the 19 digits a qint64 can have. They are written from the end backwards, as
    // the remainders come lowest digit first, and zero still gives one digit.
    char digits[24];
    char* const fi = digits + sizeof digits;
    char* inici = fi;
    quint64 resta = quint64(parValor);
    do {
        *--inici = char('0' + resta % 10);
        resta /= 10;
    } while (resta != 0);
    const qsizetype n = fi - inici;
    if (n > parAmplada)
        Refusa(parCamp, QStringLiteral("tiene el valor %1, que no cabe en %2 %3")
                            .arg(QString::fromLatin1(inici, n))
                            .arg(parAmplada)
                            .arg(parAmplada == 1 ? QStringLiteral("cifra") : QStringLiteral("cifras")));
    // The zeros and the digits written in one widening of the text.
    const qsizetype desti = fTexte.size();
    fTexte.resize(desti + parAmplada);
    QChar* c = fTexte.data() + desti;
    // 42 in a field of 5 gets three zeros and then its digits, 00042; the refusal above keeps the
    // count of zeros from going negative.
    c = std::fill_n(c, parAmplada - n, QChar(u'0'));
    for (const char* d = inici; d != fi; ++d)
        *c++ = QChar(char16_t(*d));
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::NIF(const QString& parCamp, const QString& parValor)
{
    ComprovaCodePage(parCamp, parValor);
    const QString nif = NormalitzaLletresTelematic(parValor.trimmed());
    if (!nif.isEmpty()) {
        // The check works on a copy, so whatever it does to its argument, the number written is
        // the normalised one. A blank number skips the check and is written as nine blanks;
        // Obligatori is the call that refuses blanks.
        QString comprovat = nif;
        QString control;
        if (nif.size() > 9 || !ValidaNIF(comprovat, false, control))
            Refusa(parCamp, QStringLiteral("tiene el NIF «%1», que no es correcto").arg(nif));
    }
    return Text(parCamp, nif, 9);
}

tTXRegistreTelematic& tTXRegistreTelematic::TextNet(const QString& parCamp, const QString& parValor, quint8 parTipus,
                                                    int parAmplada)
{
    ComprovaCodePage(parCamp, parValor);
    // parTipus is the kind of cleaning: the validator passes 0 for alphabetic and 1 for
    // alphanumeric values. The cut to the width comes last, so characters that cleaning drops take
    // no room.
    return Text(parCamp, NetejaTexteTelematic(NormalitzaLletresTelematic(parValor), parTipus), parAmplada);
}

QByteArray tTXRegistreTelematic::Bytes() const
{
    // In this set a character's code is its byte in the page, so the plain Latin-1 conversion
    // gives the right bytes.
    if (EsLatin1DeWindows1252(fTexte))
        return fTexte.toLatin1();
    return CodificaCodePage(fTexte, CodePage::Windows1252);
}

QByteArray tTXRegistreTelematic::TreuBytes()
{
    QByteArray bytes = Bytes();
    // The room stays for the next record.
    fTexte.truncate(0);
    return bytes;
}

void tTXRegistreTelematic::TreuBytesA(QByteArray& parDesti)
{
    // Each character written as its own byte while telling whether any lies past ASCII; only
    // then is the text judged again, and encoded by the code page where it must be.
    const qsizetype inici = parDesti.size();
    parDesti.resize(inici + fTexte.size());
    char* desti = parDesti.data() + inici;
    char16_t tots = 0;
    for (const QChar c : std::as_const(fTexte)) {
        tots |= c.unicode();
        *desti++ = char(c.unicode());
    }
    // An ñ was already written right, as 0xF1. A euro sign was cut from 0x20AC to 0xAC, so this
    // record's bytes are dropped, the earlier ones in parDesti kept, and the text encoded anew.
    if (tots >= 0x80 && !EsLatin1DeWindows1252(fTexte)) {
        parDesti.truncate(inici);
        parDesti += CodificaCodePage(fTexte, CodePage::Windows1252);
    }
    fTexte.truncate(0);
}

tTXRegistreTelematic& tTXRegistreTelematic::Obligatori(const QString& parCamp, const QString& parValor)
{
    // Only checks and writes nothing: the call that writes the field must still be made.
    if (parValor.trimmed().isEmpty())
        Refusa(parCamp, QStringLiteral("está en blanco y el archivo de la Agencia Tributaria lo exige"));
    return *this;
}

void tTXRegistreTelematic::Refusa(const QString& parCamp, const QString& parMotiu) const
{
    const QString nom = fRegistreTipus2 > 0 ? QStringLiteral("del registro de tipo 2 n.º %1").arg(fRegistreTipus2) : fRegistre;
    const QString registre = nom.isEmpty() ? QString() : u' ' + nom;
    // The four texts go in through one arg call, so a "%1" inside a value is left as it stands and
    // not filled in.
    throw ETXTelematic(QStringLiteral("Empresa %1: el campo %2%3 %4.").arg(fEmpresa, parCamp, registre, parMotiu));
}

bool EscriuTotTelematic(QIODevice& parDesti, const QByteArray& parBytes)
{
    // A short write and the -1 of a failed one both give false.
    return parDesti.write(parBytes) == parBytes.size();
}
