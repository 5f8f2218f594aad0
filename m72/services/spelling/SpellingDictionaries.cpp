/*
 * Reads main dictionary descriptions, answers spelling questions through hunspell and keeps a
 * user's own words, including their binary form. A description gives the affix and word paths that
 * a tM72Hunspell opens; the answers are then cached per word. The user dictionary is filled and
 * stored from outside through two callbacks: its editing methods set Modificat, and Save hands it
 * over only while that flag is set. Bloc and CarregaBloc are two directions of one layout, so a
 * change to either has to be matched in the other.
 */
#include "SpellingDictionaries.h"

#include "M72.Defs.Errors.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <hunspell.hxx>

const QStringList& NomsOpcionsOrtografiques()
{
    // Position i names bit i of the option set, and the configuration code indexes this list up to
    // cNumOpcionsOrtografiques, so a new option needs its name at the same position as in the
    // enum.
    static const QStringList noms{
        QStringLiteral("soUpcase"),        QStringLiteral("soNumbers"),     QStringLiteral("soHTML"),
        QStringLiteral("soInternet"),      QStringLiteral("soQuoted"),      QStringLiteral("soAbbreviations"),
        QStringLiteral("soPrimaryOnly"),   QStringLiteral("soRepeated"),    QStringLiteral("soDualCaps"),
        QStringLiteral("soLiveSpelling"),  QStringLiteral("soLiveCorrect"), QStringLiteral("soUser1"),
        QStringLiteral("soUser2"),         QStringLiteral("soUser3"),       QStringLiteral("soUser4")};
    return noms;
}

// Works line by line on key=value text: lines starting with # or without = are passed over, and a
// key given twice keeps its last value. Relative paths are resolved against parCarpeta, not the
// current directory.
std::optional<tM72DiccionariPrincipal> LlegeixDiccionariPrincipal(const QString& parCarpeta, const QString& parNom)
{
    QFile fitxer(QDir(parCarpeta).filePath(parNom));
    if (!fitxer.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    tM72DiccionariPrincipal diccionari;
    diccionari.Fitxer = QFileInfo(parNom).fileName();
    QTextStream entrada(&fitxer);
    entrada.setEncoding(QStringConverter::Utf8);
    const QDir carpeta(parCarpeta);
    while (!entrada.atEnd()) {
        const QString linia = entrada.readLine().trimmed();
        if (linia.startsWith(u'#'))
            continue;
        const qsizetype igual = linia.indexOf(u'=');
        if (igual < 0)
            continue;
        const QString clau = linia.left(igual).trimmed();
        const QString valor = linia.mid(igual + 1).trimmed();
        if (clau.compare(QLatin1String("Titulo"), Qt::CaseInsensitive) == 0)
            diccionari.Titol = valor;
        else if (clau.compare(QLatin1String("Afijos"), Qt::CaseInsensitive) == 0)
            diccionari.Afixos = carpeta.absoluteFilePath(valor);
        else if (clau.compare(QLatin1String("Palabras"), Qt::CaseInsensitive) == 0)
            diccionari.Paraules = carpeta.absoluteFilePath(valor);
    }
    if (diccionari.Afixos.isEmpty() || diccionari.Paraules.isEmpty())
        return std::nullopt;
    if (diccionari.Titol.isEmpty())
        diccionari.Titol = diccionari.Fitxer;
    return diccionari;
}

QList<tM72DiccionariPrincipal> DiccionarisDisponibles(const QString& parCarpeta, const QString& parMascara)
{
    QList<tM72DiccionariPrincipal> diccionaris;
    const QStringList noms = QDir(parCarpeta).entryList({parMascara}, QDir::Files, QDir::Name);
    for (const QString& nom : noms)
        if (auto diccionari = LlegeixDiccionariPrincipal(parCarpeta, nom))
            diccionaris << *diccionari;
    return diccionaris;
}

int NumeroIdiomaDiccionari(const QString& parFitxer)
{
    const QString base = QFileInfo(parFitxer).completeBaseName();
    return !base.isEmpty() && base.back().isDigit() ? base.back().digitValue() : 0;
}

// Counts from the start of the string as given, so a folder in front would shift the position:
// "M72SPEL2.ADM" has its digit at index 7 and gives 2. Names shorter than eight characters give 0.
int NumeroIdiomaPosicio8(const QString& parFitxer)
{
    return parFitxer.size() >= 8 && parFitxer.at(7).isDigit() ? parFitxer.at(7).digitValue() : 0;
}

tM72Hunspell::tM72Hunspell(const tM72DiccionariPrincipal& parDiccionari)
{
    // Hunspell's constructor does not report a missing file, so both are looked for first and an
    // absence becomes an EM72Error that the engine catches.
    if (!QFileInfo::exists(parDiccionari.Afixos) || !QFileInfo::exists(parDiccionari.Paraules))
        throw EM72Error(QStringLiteral("No se encuentra el diccionario ") + parDiccionari.Paraules);
    fHunspell = std::make_unique<Hunspell>(QFile::encodeName(parDiccionari.Afixos).constData(),
                                           QFile::encodeName(parDiccionari.Paraules).constData());
}

// Defined here because the header only declares Hunspell, and unique_ptr needs the complete type
// to delete it.
tM72Hunspell::~tM72Hunspell() = default;

bool tM72Hunspell::Correcta(const QString& parParaula) const
{
    // Enough for any vocabulary a user types; beyond it the answers start again.
    constexpr qsizetype cMaximRespostes = 200000;
    const auto trobada = fRespostes.constFind(parParaula);
    if (trobada != fRespostes.cend())
        return trobada.value();
    if (fRespostes.size() >= cMaximRespostes)
        fRespostes.clear();
    const bool correcta = fHunspell->spell(parParaula.toStdString());
    fRespostes.insert(parParaula, correcta);
    return correcta;
}

QStringList tM72Hunspell::Suggeriments(const QString& parParaula) const
{
    QStringList suggeriments;
    for (const std::string& s : fHunspell->suggest(parParaula.toStdString()))
        suggeriments << QString::fromStdString(s);
    return suggeriments;
}

// ---- tM72DiccionariUsuari

namespace {

bool conte(const QStringList& parLlista, const QString& parParaula)
{
    return parLlista.contains(parParaula, Qt::CaseInsensitive);
}

// FNV-1a over the lower-case UTF-8 bytes: the slot of a word in the stored hash table.
quint32 hashParaula(const QString& parParaula)
{
    quint32 h = 2166136261u;
    for (const char c : parParaula.toLower().toUtf8()) {
        // The cast keeps bytes from 0x80 up, as in accented letters, from being sign-extended
        // where char is signed; the product below wraps modulo 2^32, which the hash relies on.
        h ^= quint8(c);
        h *= 16777619u;
    }
    return h;
}

}  // namespace

void tM72DiccionariUsuari::Carrega()
{
    if (OnCarrega)
        OnCarrega(*this);
}

// The flag falls only after OnDesa returns, so without a handler, or when it throws, the changes
// still count as unsaved.
void tM72DiccionariUsuari::Save()
{
    if (Modificat && OnDesa) {
        OnDesa(*this);
        Modificat = false;
    }
}

bool tM72DiccionariUsuari::EsAfegida(const QString& p) const { return conte(Afegides, p); }
bool tM72DiccionariUsuari::EsExclosa(const QString& p) const { return conte(Excloses, p); }

bool tM72DiccionariUsuari::EsAutoCorreccio(const QString& p) const
{
    for (const auto& parella : AutoCorreccions)
        if (parella.first.compare(p, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Gives the first matching pair's replacement, or an empty string when there is none;
// AfegeixAutoCorreccio refuses empty replacements, which keeps the two cases apart.
QString tM72DiccionariUsuari::AutoCorreccio(const QString& p) const
{
    for (const auto& parella : AutoCorreccions)
        if (parella.first.compare(p, Qt::CaseInsensitive) == 0)
            return parella.second;
    return {};
}

bool tM72DiccionariUsuari::AfegeixParaula(const QString& p)
{
    if (p.isEmpty() || EsAfegida(p))
        return false;
    Afegides << p;
    Modificat = true;
    return true;
}

bool tM72DiccionariUsuari::TreuParaula(const QString& p)
{
    const bool tret = Afegides.removeIf([&](const QString& s) { return s.compare(p, Qt::CaseInsensitive) == 0; }) > 0;
    // Joined with the old value so that a removal that finds nothing does not wipe out the mark of
    // an earlier unsaved change.
    Modificat = Modificat || tret;
    return tret;
}

bool tM72DiccionariUsuari::AfegeixExclosa(const QString& p)
{
    if (p.isEmpty() || EsExclosa(p))
        return false;
    Excloses << p;
    Modificat = true;
    return true;
}

bool tM72DiccionariUsuari::TreuExclosa(const QString& p)
{
    const bool tret = Excloses.removeIf([&](const QString& s) { return s.compare(p, Qt::CaseInsensitive) == 0; }) > 0;
    Modificat = Modificat || tret;
    return tret;
}

// An existing pair is not overwritten: to give a word another replacement, take it out with
// TreuAutoCorreccio first.
bool tM72DiccionariUsuari::AfegeixAutoCorreccio(const QString& p, const QString& parSubstitut)
{
    if (p.isEmpty() || parSubstitut.isEmpty() || EsAutoCorreccio(p))
        return false;
    AutoCorreccions << qMakePair(p, parSubstitut);
    Modificat = true;
    return true;
}

bool tM72DiccionariUsuari::TreuAutoCorreccio(const QString& p)
{
    const bool tret = AutoCorreccions.removeIf([&](const auto& s) { return s.first.compare(p, Qt::CaseInsensitive) == 0; }) > 0;
    Modificat = Modificat || tret;
    return tret;
}

// Word area: per entry a kind byte ('I' added, 'E' excluded, 'A' auto-correct), the word in
// UTF-8 and a 0, and for 'A' the replacement and a 0. A hash-table entry is the entry's offset
// in the area plus one (0: free slot), placed by linear probing from the word's hash.
QByteArray tM72DiccionariUsuari::Bloc() const
{
    QByteArray area;
    QList<QPair<QString, quint32>> entrades;
    auto afegeix = [&](char parTipus, const QString& parParaula, const QString& parSubstitut) {
        // The offset is taken before anything is appended. With "casa" as the first word its entry
        // is 1, it fills 1 + 4 + 1 = 6 bytes, and the next entry is 7.
        entrades << qMakePair(parParaula, quint32(area.size() + 1));
        area.append(parTipus);
        area.append(parParaula.toUtf8());
        area.append('\0');
        if (parTipus == 'A') {
            area.append(parSubstitut.toUtf8());
            area.append('\0');
        }
    };
    for (const QString& p : Afegides)
        afegeix('I', p, {});
    for (const QString& p : Excloses)
        afegeix('E', p, {});
    for (const auto& parella : AutoCorreccions)
        afegeix('A', parella.first, parella.second);
    // A power of two at least twice the number of entries: 8 entries fit in 16 slots, 9 need 18
    // and so get 32. That lets a mask stand for the modulo and leaves free slots, without which
    // the probing below would not end.
    quint32 mida = 16;
    while (mida < quint32(entrades.size()) * 2)
        mida *= 2;
    QList<quint32> taula(mida, 0);
    for (const auto& [paraula, posicio] : entrades) {
        quint32 i = hashParaula(paraula) & (mida - 1);
        while (taula[i] != 0)
            i = (i + 1) & (mida - 1);
        taula[i] = posicio;
    }
    QByteArray bloc;
    QDataStream sortida(&bloc, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise; CarregaBloc sets the same order.
    sortida.setByteOrder(QDataStream::LittleEndian);
    sortida << quint32(Afegides.size()) << quint32(Excloses.size()) << quint32(AutoCorreccions.size())
            << quint32(entrades.size()) << mida;
    for (quint32 e : taula)
        sortida << e;
    sortida << quint32(area.size());
    // Written raw, since the stream operator for QByteArray would put a length of its own in
    // front.
    sortida.writeRawData(area.constData(), int(area.size()));
    return bloc;
}

bool tM72DiccionariUsuari::CarregaBloc(const QByteArray& parBloc)
{
    // Emptied first, and filled only at the end from local lists, so that an early return leaves
    // no half-read words behind.
    Afegides.clear();
    Excloses.clear();
    AutoCorreccions.clear();
    QDataStream entrada(parBloc);
    entrada.setByteOrder(QDataStream::LittleEndian);
    quint32 afegides = 0, excloses = 0, auto_ = 0, paraules = 0, mida = 0;
    entrada >> afegides >> excloses >> auto_ >> paraules >> mida;
    // The product is taken in 64 bits so that a huge mida cannot wrap round and pass as a table
    // that fits in the block.
    if (entrada.status() != QDataStream::Ok || paraules != afegides + excloses + auto_
        || qint64(mida) * 4 > parBloc.size())
        return false;
    // The table is only an index into the area and is not needed to rebuild the lists.
    entrada.skipRawData(int(mida) * 4);
    quint32 midaArea = 0;
    entrada >> midaArea;
    if (entrada.status() != QDataStream::Ok || qint64(midaArea) > parBloc.size())
        return false;
    QByteArray area(int(midaArea), '\0');
    if (entrada.readRawData(area.data(), int(midaArea)) != int(midaArea))
        return false;
    QStringList afeg, excl;
    QList<QPair<QString, QString>> autoc;
    qsizetype i = 0;
    // Reads up to the next 0 and leaves i just after it: with the kind at 0 and "casa" from 1, the
    // 0 is found at 5 and i ends at 6. A text without its 0 makes the whole load fail.
    auto llegeix = [&](QString& parText) {
        const qsizetype fi = area.indexOf('\0', i);
        if (fi < 0)
            return false;
        parText = QString::fromUtf8(area.mid(i, fi - i));
        i = fi + 1;
        return true;
    };
    while (i < area.size()) {
        const char tipus = area.at(i++);
        QString paraula, substitut;
        if (!llegeix(paraula))
            return false;
        if (tipus == 'I')
            afeg << paraula;
        else if (tipus == 'E')
            excl << paraula;
        else if (tipus == 'A' && llegeix(substitut))
            autoc << qMakePair(paraula, substitut);
        else
            return false;
    }
    if (quint32(afeg.size()) != afegides || quint32(excl.size()) != excloses || quint32(autoc.size()) != auto_)
        return false;
    Afegides = afeg;
    Excloses = excl;
    AutoCorreccions = autoc;
    // What was just read equals what is stored, so Save has nothing to write.
    Modificat = false;
    return true;
}
