// Part of the unit M61TAULA: index tags, index files, seeks, key ranges and filters.

#include "M61TAULA.h"

#include "OldUtilities.h"
#include "TimingWindows.h"

#include <QFile>
#include <QMap>
#include <QMutex>

#include <algorithm>
#include <optional>

namespace {

// Index files made in this process, by the local path of the ".CDX" they stand for. The old
// data's folders never get an index written by us (one in another format would break the old
// program); the tags are built in memory again whenever the table opens.
QMutex mutexIndexs;  // the print threads of the old framework open tables too
// The static map is built on first use. It has no locking of its own, so callers hold mutexIndexs
// for as long as they use the reference.
QMap<QString, QList<TagNode>>& indexsEnMemoria()
{
    static QMap<QString, QList<TagNode>> mapa;
    return mapa;
}

// The tags of an index made in this process, when there is one.
std::optional<QList<TagNode>> TagsEnMemoria(const QString& parClau)
{
    QMutexLocker bloqueig(&mutexIndexs);
    auto it = indexsEnMemoria().constFind(parClau);
    if (it == indexsEnMemoria().constEnd())
        return std::nullopt;
    // Hands out a copy, so the caller can work on the tags after the lock is released.
    return it.value();
}

void DesaTagsEnMemoria(const QString& parClau, const QList<TagNode>& parTags)
{
    QMutexLocker bloqueig(&mutexIndexs);
    indexsEnMemoria().insert(parClau, parTags);
}

// Different spellings of one file must give one key, so the name gets .CDX if it has no extension,
// is resolved to its local path and is put in capitals. A save and a lookup that skipped this step
// would miss each other.
QString ClauIndexMemoria(const QString& parFitxer)
{
    QString fitxer = parFitxer;
    if (TreuExtensio(fitxer) == fitxer)
        fitxer += QStringLiteral(".CDX");
    return CamiLocal(fitxer).toUpper();
}

// The engine's tag array for a list of nodes; the texts live in `textos`.
std::vector<TAG4INFO> InformacioTags(const QList<TagNode>& parTags, std::vector<QByteArray>& textos, CodePage parPagina)
{
    std::vector<TAG4INFO> informacio;
    // The engine array points into textos, so the caller must keep textos alive until i4create has
    // returned. Three texts are stored per tag: name, expression and filter.
    textos.reserve(size_t(parTags.size()) * 3);
    for (const TagNode& tag : parTags) {
        textos.push_back(tag.Nom.toLatin1());
        const char* nom = textos.back().constData();
        textos.push_back(CodificaCodePageSubstituint(tag.Expressio, parPagina));
        const char* expressio = textos.back().constData();
        textos.push_back(CodificaCodePageSubstituint(tag.Filtre, parPagina));
        // An empty filter is passed as null, which tells the engine that the tag covers all
        // records.
        const char* filtre = tag.Filtre.isEmpty() ? nullptr : textos.back().constData();
        informacio.push_back({nom, expressio, filtre, short(tag.Unic ? r4uniqueContinue : 0),
                              static_cast<unsigned short>(tag.Descendent ? r4descending : 0)});
    }
    informacio.push_back({nullptr, nullptr, nullptr, 0, 0});
    return informacio;
}

// Date keys count as numeric here. The type comes out of ClauRegistre through its pointer
// argument, and 'C' stands if nothing is written there.
bool EsClauNumerica(TM61Taula& parTaula)
{
    char tipus = 'C';
    parTaula.ClauRegistre(&tipus);
    return tipus == 'N' || tipus == 'D';
}

bool EsAscii(QByteArrayView parBytes)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative and pass as
    // ASCII.
    for (char byte : parBytes)
        if ((unsigned char)byte >= 0x80)
            return false;
    return true;
}

// Folds only a to z, whatever the locale, so other bytes must match exactly.
// CoincideixClauCodificada calls it just when both sides are plain ASCII.
bool IgualsAsciiSenseMajuscules(QByteArrayView parA, QByteArrayView parB)
{
    if (parA.size() != parB.size())
        return false;
    const auto majuscula = [](char parByte) { return parByte >= 'a' && parByte <= 'z' ? char(parByte - 'a' + 'A') : parByte; };
    for (qsizetype i = 0; i < parA.size(); ++i)
        if (majuscula(parA.at(i)) != majuscula(parB.at(i)))
            return false;
    return true;
}

QByteArray SenseBlancsFinals(QByteArray parText)
{
    while (!parText.isEmpty() && parText.endsWith(' '))
        parText.chop(1);
    return parText;
}

}  // namespace

bool ExisteixIndexEnMemoria(const QString& parFitxer)
{
    return TagsEnMemoria(ClauIndexMemoria(parFitxer)).has_value();
}

// Changes what later openings find; a table that is already open keeps the index its engine holds.
void OblidaIndexEnMemoria(const QString& parFitxer)
{
    QMutexLocker bloqueig(&mutexIndexs);
    indexsEnMemoria().remove(ClauIndexMemoria(parFitxer));
}

// The parameters come as name, expression, filter, but TagNode takes the filter before the
// expression. The tag is only queued here; CreaIndex builds it. Each text is cut to 255
// characters.
void TM61Taula::AfegeixTag(const QString& parNom, const QString& parExpressio, const QString& parFiltre, bool parUnic,
                           bool parDescendent)
{
    Tags.append({parNom.left(255), parFiltre.left(255), parExpressio.left(255), parUnic, parDescendent});
}

// Gives a newly opened table the tags that this process has recorded for its production index,
// built afresh in its own engine handle. Without such a record it returns and leaves the table's
// indexes as they are.
void TM61Taula::ObreIndexsRegistrats()
{
    const QString produccio = DonaNomIndex(DonaNomComplet());
    const QString clau = ClauIndexMemoria(produccio);
    const auto tags = TagsEnMemoria(clau);
    if (!tags)
        return;
    TW14PtrCBDLL& binding = Binding();
    // Tags of this process replace the directory of an old index file of the same name.
    AlliberaExpressioClau();
    if (INDEX4* anterior = binding.d4index(fDades, nullptr))
        binding.i4close(anterior);
    std::vector<QByteArray> textos;
    const auto informacio = InformacioTags(*tags, textos, fPaginaCodi);
    if (!binding.i4create(fDades, QFile::encodeName(CamiLocal(produccio)).constData(), informacio.data()))
        ErrorMotor(QStringLiteral("Could not create index"), 0);
    // Removing before appending keeps a single entry per file and moves it to the end of the list.
    fFitxersIndex.removeAll(produccio.toUpper());
    fFitxersIndex.append(produccio.toUpper());
}

// Builds an index from the queued Tags and records them in memory, so that later openings of the
// table can build it again. A name without a backslash is placed in the table's folder. Tags is
// empty afterwards, whether the call succeeds or throws.
void TM61Taula::CreaIndex(const QString& parFitxer)
{
    QString fitxer = parFitxer;
    if (!fitxer.contains('\\'))
        fitxer = fSubdir + fitxer;
    if (TreuExtensio(fitxer) == fitxer)
        fitxer += QStringLiteral(".CDX");
    // The guard in crea empties Tags when an attempt ends, so a retry has to build from this copy.
    const QList<TagNode> tags = Tags;
    auto crea = [&] {
        struct Buida {
            TM61Taula& taula;
            ~Buida() { taula.BuidaTags(); }
        } buida{*this};
        // The primary index is the one named in fIndexName, compared exactly. It needs the table
        // closed and opened again on both sides of the build; for another index an open table
        // stays open.
        const bool primari = fitxer == fIndexName;
        if (primari) {
            if (!Exclusive)
                throw EM61TaulaError(fitxer + QStringLiteral(" must be opened exclusively to create the primary index."));
            Close();
            ObreBase();
        } else if (Active()) {
            // An index open under this name, in any mix of capitals, is closed first so that the
            // new one can take its place.
            for (const QString& obert : IndexFiles())
                if (obert.compare(fitxer, Qt::CaseInsensitive) == 0)
                    TancaIndex(obert);
        } else {
            ObreBase();
        }
        if (!tags.isEmpty()) {
            AlliberaExpressioClau();
            std::vector<QByteArray> textos;
            const auto informacio = InformacioTags(tags, textos, fPaginaCodi);
            const QString local = CamiLocal(fitxer);
            if (!Binding().i4create(fDades, QFile::encodeName(local).constData(), informacio.data())) {
                ReiniciaErrorMotor();
                throw EM61TaulaError(QStringLiteral("Could not create index: ") + fitxer);
            }
            Binding().d4top(fDades);
            // Recorded only after the engine has accepted the tags, so a failed build leaves the
            // earlier record as it was.
            DesaTagsEnMemoria(ClauIndexMemoria(fitxer), tags);
            fFitxersIndex.removeAll(fitxer.toUpper());
            fFitxersIndex.append(fitxer.toUpper());
        }
        if (primari) {
            Close();
            Obre();
        }
    };
    Tags = tags;
    AmbReintentsCreacio([&] {
        Tags = tags;
        crea();
    });
}

// Attaches an index to a table that is already open. Tags recorded in memory come first and are
// built again for this table; a file is opened only when there are none. This is how an index made
// through one TM61Taula becomes usable in another.
void TM61Taula::AfegeixFitxerIndex(const QString& parFitxer)
{
    AmbReintentsCreacio([&] {
        if (!Active())
            throw EM61TaulaError(QStringLiteral("La tabla %1 no está abierta").arg(DonaNomComplet()));
        TW14PtrCBDLL& binding = Binding();
        const QString local = CamiLocalExistent(parFitxer);
        const auto tags = TagsEnMemoria(ClauIndexMemoria(parFitxer));
        AlliberaExpressioClau();
        INDEX4* index = nullptr;
        if (tags) {
            std::vector<QByteArray> textos;
            const auto informacio = InformacioTags(*tags, textos, fPaginaCodi);
            index = binding.i4create(fDades, QFile::encodeName(local).constData(), informacio.data());
        } else {
            index = binding.i4open(fDades, QFile::encodeName(local).constData());
        }
        if (!index) {
            const int codi = binding.code4errorCode(Context(), 0);
            throw EM61TaulaError(QStringLiteral("No se puede abrir el índice ") + parFitxer, codi);
        }
        fFitxersIndex.removeAll(parFitxer.toUpper());
        fFitxersIndex.append(parFitxer.toUpper());
    });
}

// Does nothing on a closed table. The name leaves fFitxersIndex even when the engine has no such
// index open.
void TM61Taula::TancaIndex(const QString& parFitxer)
{
    if (!Active())
        return;
    TW14PtrCBDLL& binding = Binding();
    if (INDEX4* index = binding.d4index(fDades, QFile::encodeName(CamiLocalExistent(parFitxer)).constData())) {
        // The selected tag is noted before the close. If the engine has none selected afterwards,
        // it belonged to this index, and fIndexName must not go on naming it.
        TAG4* seleccionat = binding.d4tagSelected(fDades);
        AlliberaExpressioClau();
        binding.i4close(index);
        if (seleccionat && !binding.d4tagSelected(fDades))
            fIndexName.clear();
    }
    fFitxersIndex.removeAll(parFitxer.toUpper());
}

// Builds a one-tag index through a second table on the same file, then attaches it to parTaula and
// selects it. Tag and file share the base name stored in IndexTemporal, which EsborraIndexTemporal
// later uses to undo all this.
void CreaIndexTemporal(TM61Taula& parTaula, const QString& parExpressio)
{
    // The second table could not open a file held exclusively, so parTaula is closed meanwhile; a
    // shared one stays open.
    const bool tancada = parTaula.Active() && parTaula.Exclusive;
    if (tancada)
        parTaula.Close();
    const QString temporal = DonaNomFitxerTemporal(parTaula.Subdir(), parTaula.ServidorDades);
    if (temporal.isEmpty())
        throw EM61TaulaError(QStringLiteral("No se puede crear un fichero temporal en ") + parTaula.Subdir());
    parTaula.IndexTemporal = temporal.mid(temporal.lastIndexOf('\\') + 1);
    const QString base = TreuExtensio(parTaula.IndexTemporal);
    {
        TM61Taula segona;
        segona.AssignaServidor(parTaula.ServidorDades);
        segona.SetSubdir(parTaula.Subdir());
        segona.SetTableName(parTaula.TableName());
        segona.Obre();
        EsborraFitxer(parTaula.Subdir() + base + QStringLiteral(".CDX"), parTaula.ServidorDades);
        segona.BuidaTags();
        QString expressio = parExpressio;
        // A leading asterisk asks for a unique tag and is not part of the expression: "*CODI"
        // gives a unique tag on CODI.
        const bool unic = expressio.startsWith('*');
        if (unic)
            expressio = expressio.mid(1, 1000);
        segona.AfegeixTag(base, expressio, QString(), unic, false);
        segona.CreaIndex(base + QStringLiteral(".CDX"));
        segona.Close();
    }
    parTaula.SetIndexName(QString());
    if (tancada) {
        parTaula.Obre();
        parTaula.SeleccionaTagInicial();
    }
    // The index must be attached before its tag can be selected. The name matches the one
    // CreaIndex recorded, so the tags come from memory.
    parTaula.AfegeixFitxerIndex((parTaula.Subdir() + base + QStringLiteral(".CDX")).toUpper());
    parTaula.SetIndexName(DonaTagTemporal(parTaula));
}

// Can be called more than once, as an empty IndexTemporal ends it at once. The tag is deselected
// and its index closed before the files are deleted, and the name is cleared last because the
// paths are made from it.
void EsborraIndexTemporal(TM61Taula& parTaula)
{
    if (parTaula.IndexTemporal.isEmpty())
        return;
    const QString base = TreuExtensio(parTaula.IndexTemporal);
    if (parTaula.Active()) {
        parTaula.SetIndexName(QString());
        for (const QString& fitxer : parTaula.IndexFiles())
            if (NomSenseCarpetaNiExtensio(fitxer).compare(base, Qt::CaseInsensitive) == 0)
                parTaula.TancaIndex(fitxer);
    }
    EsborraFitxer(parTaula.Subdir() + parTaula.IndexTemporal, parTaula.ServidorDades);
    EsborraFitxer(parTaula.Subdir() + base + QStringLiteral(".CDX"), parTaula.ServidorDades);
    OblidaIndexEnMemoria(parTaula.Subdir() + base + QStringLiteral(".CDX"));
    parTaula.IndexTemporal.clear();
}

QString DonaTagTemporal(TM61Taula& parTaula)
{
    return TreuExtensio(parTaula.IndexTemporal);
}

namespace {

// CoincideixClau with the sought key already in the table's code page (`parBuscada`).
bool CoincideixClauCodificada(TM61Taula& parTaula, const QString& parClau, QByteArrayView parBuscada)
{
    // At the end of the table there is no current record and so no key to compare.
    if (parTaula.MotorAlFinal())
        return false;
    char tipus = 'C';
    const QByteArray clau = parTaula.ClauRegistre(&tipus);
    if (tipus == 'N') {
        // Numeric keys are compared by value, so " 12" matches 12. Text that is empty or does not
        // parse counts as 0.
        const QString text = parClau.trimmed();
        bool correcte = false;
        const double buscat = text.isEmpty() ? 0 : text.toDouble(&correcte);
        return clau.toDouble() == (correcte ? buscat : 0);
    }
    // Compares just the shorter length, so a sought "AB" matches the key "ABCD", and an empty key
    // matches any text key.
    const QByteArrayView inici = QByteArrayView(clau).first(std::min(clau.size(), parBuscada.size()));
    if (EsAscii(inici) && EsAscii(parBuscada))
        return IgualsAsciiSenseMajuscules(inici, parBuscada);
    // Accented letters cannot be folded byte by byte in a code page, so the key is decoded and
    // both sides are folded as Unicode.
    return parTaula.Descodifica(inici).toUpper() == parClau.toUpper();
}

}  // namespace

bool CoincideixClau(TM61Taula& parTaula, const QString& parClau)
{
    return CoincideixClauCodificada(parTaula, parClau, parTaula.Codifica(parClau));
}

// Looks for a record whose key starts with parClau and which ProvaRegistre accepts. On success the
// table stands on that record; on a miss it is put at the end. A key outside the active range is
// refused without a seek.
bool BuscaClau(TM61Taula& parTaula, const QString& parClau)
{
    parTaula.CheckBrowseMode();
    TW14PtrCBDLL& binding = parTaula.Binding();
    DATA4* dades = parTaula.DadesMotor();
    const QByteArray clau = parTaula.Codifica(parClau);
    if (parTaula.RangActiu
        && (clau < parTaula.Codifica(parTaula.RangBaix) || clau > parTaula.Codifica(parTaula.RangAlt))) {
        parTaula.PosaEof();
        return false;
    }
    // Trailing blanks are cut so that the engine searches by the beginning of the key. A negative
    // result is an engine error; positive ones other than success mean not found.
    const int resultat = binding.d4seek(dades, SenseBlancsFinals(clau).constData());
    if (resultat < 0)
        parTaula.ErrorMotor(QStringLiteral("Error al buscar en la tabla"), resultat);
    if (resultat != r4success) {
        parTaula.PosaEof();
        return false;
    }
    int acceptacio = parTaula.ProvaRegistre();
    if (!CoincideixClauCodificada(parTaula, parClau, clau))
        acceptacio = 3;
    // Candidates are checked only while their keys still match the sought one.
    while (acceptacio != 0 && acceptacio != 3) {
        // 0 accepts the record and 3 ends the search; other results skip to the next one. Running
        // out of records is turned into 3 as well.
        acceptacio = binding.d4skip(dades, 1) == r4success ? parTaula.ProvaRegistre() : 3;
        if (!CoincideixClauCodificada(parTaula, parClau, clau))
            acceptacio = 3;
    }
    if (acceptacio == 0) {
        parTaula.Resincronitza();
        return true;
    }
    parTaula.PosaEof();
    return false;
}

// The tag is selected before the key is built, since the key depends on the current index. After
// an EM61TaulaError the whole search is run once more, so BeforeScroll may fire twice; a second
// error reaches the caller.
bool BuscaRegistre(TM61Taula& parTaula, const QString& parTag, const QStringList& parCamps, const QStringList& parValors)
{
    auto cerca = [&] {
        parTaula.SetIndexName(parTag);
        parTaula.CheckBrowseMode();
        const QString clau = OnObteClauIndex(parTaula, parCamps, parValors);
        if (parTaula.BeforeScroll)
            parTaula.BeforeScroll(parTaula);
        const bool trobat = BuscaClau(parTaula, clau);
        parTaula.DisparaAfterScroll();
        if (!trobat)
            parTaula.PosaEof();
        return trobat;
    };
    try {
        return cerca();
    } catch (const EM61TaulaError&) {
        m61::Pausa(10);
        parTaula.ReiniciaErrorMotor();
        return cerca();
    }
}

// Settles on the first acceptable record at or after parClau. True does not mean that the key
// exists, only that the table was placed on a record near it.
bool BuscaClauAproximada(TM61Taula& parTaula, const QString& parClau)
{
    parTaula.CheckBrowseMode();
    TW14PtrCBDLL& binding = parTaula.Binding();
    DATA4* dades = parTaula.DadesMotor();
    QByteArray clau = parTaula.Codifica(parClau);
    // With a range from "B" to "D", a search for "A" starts at "B", while "E" goes to the last
    // record and returns false.
    if (parTaula.RangActiu) {
        if (clau < parTaula.Codifica(parTaula.RangBaix))
            clau = parTaula.Codifica(parTaula.RangBaix);
        if (clau > parTaula.Codifica(parTaula.RangAlt)) {
            parTaula.Last();
            return false;
        }
    }
    clau = SenseBlancsFinals(clau);
    int resultat = -1;
    // A key ending in a slash is first sought as it stands. If it is not found, the lowest
    // non-zero byte is added and the seek is done again below.
    if (clau.endsWith('/')) {
        resultat = binding.d4seek(dades, clau.constData());
        if (resultat != r4success)
            clau += '\x01';
    }
    if (resultat != r4success)
        resultat = binding.d4seek(dades, clau.constData());
    // r4after means that the engine stopped on the next higher key, which is good enough here.
    const bool trobat = resultat == r4success || resultat == r4after;
    if (!trobat) {
        parTaula.PosaEof();
        return false;
    }
    int acceptacio = parTaula.ProvaRegistre();
    while (acceptacio != 0 && acceptacio != 3)
        acceptacio = binding.d4skip(dades, 1) == r4success ? parTaula.ProvaRegistre() : 3;
    // No acceptable record follows, so the table goes back to the last one it can show.
    if (acceptacio == 3)
        parTaula.Last();
    else
        parTaula.Resincronitza();
    return true;
}

void BuscaRegistreAproximat(TM61Taula& parTaula, const QString& parTag, const QStringList& parCamps,
                            const QStringList& parValors)
{
    parTaula.SetIndexName(parTag);
    const QString clau = OnObteClauIndex(parTaula, parCamps, parValors);
    if (!BuscaClauAproximada(parTaula, clau))
        parTaula.Next();
}

// Sets both bounds and moves to the first record in them. The tag must be selected before, because
// the type of its key decides whether the bounds are also kept as numbers.
void PosaRang(TM61Taula& parTaula, const QString& parBaix, const QString& parAlt)
{
    parTaula.RangBaix = parBaix;
    parTaula.RangAlt = parAlt;
    if (parTaula.Active() && EsClauNumerica(parTaula)) {
        parTaula.RangBaixNumeric = m61::TexteAReal(parBaix);
        parTaula.RangAltNumeric = m61::TexteAReal(parAlt);
    }
    // Set before First and Last, so that these moves already respect the new bounds.
    parTaula.RangActiu = true;
    if (parTaula.PosicionsSeguides) {
        TW14PtrCBDLL& binding = parTaula.Binding();
        // Last is measured before First, which leaves the table at the start of the range.
        // Positions of 0.25 and 0.75 give a span of 0.5, and max keeps it from going below 0.
        parTaula.Last();
        const double darrera = binding.d4position(parTaula.DadesMotor());
        parTaula.First();
        parTaula.PosicioPrimera = binding.d4position(parTaula.DadesMotor());
        parTaula.PosicioSpan = std::max(0.0, darrera - parTaula.PosicioPrimera);
    } else {
        parTaula.First();
    }
}

void PosaRangCamps(TM61Taula& parTaula, const QStringList& parCampsBaix, const QStringList& parValorsBaix,
                   const QStringList& parCampsAlt, const QStringList& parValorsAlt)
{
    PosaRang(parTaula, OnObteClauIndex(parTaula, parCampsBaix, parValorsBaix),
             OnObteClauIndex(parTaula, parCampsAlt, parValorsAlt));
}

// A source without a range leaves the target as it is, including a range of its own.
void CopiaRang(TM61Taula& parTaula, TM61Taula& parOrigen)
{
    if (!parOrigen.RangActiu)
        return;
    parTaula.RangBaix = parOrigen.RangBaix;
    parTaula.RangAlt = parOrigen.RangAlt;
    // The tag has to be in place before PosaRang looks at the key type.
    parTaula.SetIndexName(parOrigen.IndexName());
    PosaRang(parTaula, parOrigen.RangBaix, parOrigen.RangAlt);
}

bool TreuRang(TM61Taula& parTaula)
{
    parTaula.PosicioPrimera = 0;
    parTaula.PosicioSpan = 1;
    parTaula.CheckBrowseMode();
    const bool teniaRang = parTaula.RangActiu;
    parTaula.RangActiu = false;
    if (teniaRang && parTaula.Active())
        parTaula.Resincronitza();
    return parTaula.RangActiu;
}

namespace {

struct ParellFiltre {
    const char* paraula;
    const char* operador;
};
// Words and operators carry their blanks, so the "o" inside a name is not taken for an operator.
// NormalitzaCondicio reads the rows the other way round, and the first row with an operator wins:
// " .and. " goes back to " y ", not to " and ".
const ParellFiltre kParellsFiltre[] = {
    {" y ", " .and. "}, {" o ", " .or. "},   {" Y ", " .AND. "},   {" O ", " .OR. "},   {" and ", " .and. "},
    {" or ", " .or. "}, {" AND ", " .AND. "}, {" OR ", " .OR. "}, {" not ", " .not. "}, {" NOT ", " .NOT. "},
};

}  // namespace

QString NormalitzaFiltre(const QString& parCondicio)
{
    // The added blank lets a word at the very start match, as in "not A"; trimmed() takes it off
    // again.
    QString text = ' ' + parCondicio;
    for (const ParellFiltre& parell : kParellsFiltre) {
        const QString paraula = QString::fromLatin1(parell.paraula);
        const QString operador = QString::fromLatin1(parell.operador);
        const QString nua = paraula.trimmed();
        const QString enganxat = ')' + operador + '(';
        // Handles words stuck to brackets, which the blank-delimited replacement would miss:
        // "(A=1)y(B=2)" becomes "(A=1) .and. (B=2)".
        text = m61::SubstitueixTexte(text, ')' + nua + '(', enganxat);
        text = m61::SubstitueixTexte(text, QStringLiteral(") ") + nua + '(', enganxat);
        text = m61::SubstitueixTexte(text, ')' + nua + QStringLiteral(" ("), enganxat);
        text = m61::SubstitueixTexte(text, paraula, operador);
    }
    return text.trimmed();
}

QString NormalitzaCondicio(const QString& parCondicio)
{
    QString text = ' ' + parCondicio;
    for (const ParellFiltre& parell : kParellsFiltre)
        text = m61::SubstitueixTexte(text, QString::fromLatin1(parell.operador), QString::fromLatin1(parell.paraula));
    return text.trimmed();
}

// Expressions are separated by a zero character, so one separator means two expressions. An empty
// list has none.
int ComptaExpressions(const QString& parLlista)
{
    return parLlista.isEmpty() ? 0 : 1 + int(parLlista.count(QChar(0)));
}

// Positions start at 1 and the sign picks the answer: for "*CODI", 1 gives "CODI" and -1 gives
// "*". Without the mark, -1 gives an empty string, as do 0 and positions past the end.
QString DonaExpressio(const QString& parLlista, int parN)
{
    const QStringList items = parLlista.split(QChar(0));
    const int index = std::abs(parN) - 1;
    if (parLlista.isEmpty() || index < 0 || index >= items.size())
        return QString();
    const QString& item = items.at(index);
    if (parN > 0)
        return item.startsWith('*') ? item.mid(1) : item;
    return item.startsWith('*') ? QStringLiteral("*") : QString();
}
