// Part of the unit M61TAULA: creating tables, temporary tables, structure updates, index
// rebuilding, packing, deleting a table's files and repairing a damaged header.

#include "M61TAULA.h"

#include "BlobStreams.h"
#include "OldUtilities.h"
#include "TimingWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Keeps the trailing backslash, so "C:\DADES\A.DBF" gives "C:\DADES\" and two results can be
// compared directly. Only a backslash counts as a separator; a name without one gives an empty
// string.
QString CarpetaDe(const QString& parNom)
{
    const int barra = parNom.lastIndexOf('\\');
    return barra < 0 ? QString() : parNom.left(barra + 1);
}

// Builds a little-endian value byte by byte, so neither the alignment of the buffer nor the byte
// order of the machine matters: 2C 01 00 00 gives 300. The caller must make sure that four bytes
// exist from parPosicio on.
quint32 Llegeix32(const QByteArray& parBytes, int parPosicio)
{
    const auto* p = reinterpret_cast<const unsigned char*>(parBytes.constData() + parPosicio);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// The first free backup name beside the file: NAME.DBF.BAK, NAME.DBF.BAK1, ...
QString NomCopiaSeguretat(const QString& parLocal)
{
    QString nom = parLocal + QStringLiteral(".BAK");
    // Stops at the first name not taken, so earlier backups stay. QFile::copy refuses an existing
    // target, so the callers need a free name.
    for (int n = 1; QFileInfo::exists(nom); ++n)
        nom = parLocal + QStringLiteral(".BAK%1").arg(n);
    return nom;
}

}  // namespace

// The top bit is masked off before the lookup, so 0x81 gives the same letter as 1. Unlisted codes
// give a blank, which AfegeixCamp rejects, so such a field is left out of the new table without an
// error.
QChar LletraTipusCamp(quint8 parTipus)
{
    switch (parTipus & 0x7F) {
    case 1: return QLatin1Char('C');
    case 2: case 3: case 4: case 6: case 7: return QLatin1Char('N');
    case 9: case 11: return QLatin1Char('D');
    case 16: return QLatin1Char('M');
    default: return QLatin1Char(' ');
    }
}

void TM61Taula::BuidaCamps()
{
    Camps.clear();
    BuidaTags();
}

// Only queues the field in Camps; CreaTaulaFisica makes the file from that list. Types outside the
// listed letters are dropped silently, and names are cut to the ten characters a DBF field
// descriptor allows.
void TM61Taula::AfegeixCamp(const QString& parNom, QChar parTipus, qint32 parLongitud, qint32 parDecimals)
{
    const QChar tipus = parTipus.toUpper();
    if (!QStringLiteral("CNFDLMBG").contains(tipus))
        return;
    Camps.append({parNom.left(10), tipus, parLongitud, parDecimals});
}

// Writes an empty table file from Camps and, if tags are queued for an index in the table's own
// folder, creates that index too. Camps is empty afterwards, so a caller that needs the fields
// again must queue them anew.
void TM61Taula::CreaTaulaFisica()
{
    // These copies outlive the attempts: the guard inside crea empties Camps and Tags when an
    // attempt ends, and a retry would otherwise find no fields.
    const QList<FieldNode> camps = Camps;
    const QList<TagNode> tags = Tags;
    const QString complet = DonaNomComplet();
    auto crea = [&] {
        // The destructor runs on success and on a throw alike, so an attempt ends with empty lists
        // and a reset engine error. It swallows EM72Error because an exception leaving a
        // destructor ends the program.
        struct Buida {
            TM61Taula& taula;
            ~Buida()
            {
                taula.BuidaCamps();
                try {
                    taula.ReiniciaErrorMotor();
                } catch (const EM72Error&) {
                }
            }
        } buida{*this};
        TW14PtrCBDLL& binding = Binding();
        CODE4* context = Context();
        binding.code4errDefaultUnique(context, r4uniqueContinue);
        std::vector<QByteArray> noms;
        std::vector<FIELD4INFO> informacio;
        noms.reserve(size_t(camps.size()));
        for (const FieldNode& camp : camps) {
            // FIELD4INFO holds bare pointers, so noms must keep the name bytes alive until
            // d4create has returned.
            noms.push_back(camp.Nom.toLatin1());
            informacio.push_back({noms.back().constData(), short(camp.Tipus.toLatin1()), static_cast<unsigned short>(camp.Longitud),
                                  static_cast<unsigned short>(camp.Decimals), 0});
        }
        // The entry with a null name marks the end of the array for the engine.
        informacio.push_back({nullptr, 0, 0, 0, 0});
        const QString local = CamiLocal(complet);
        if (local.isEmpty())
            throw EM61TaulaError(complet + QStringLiteral(" could not be created (Code=%1)").arg(e4create), e4create);
        const bool ambTags = !tags.isEmpty() && CarpetaDe(fIndexName) == CarpetaDe(complet);
        // No tag array is passed, so the engine makes the table without an index; tags are dealt
        // with after the retry loop. The handle is closed again at once, and callers that want the
        // table open call Obre themselves.
        DATA4* creada = binding.d4create(context, QFile::encodeName(local).constData(), informacio.data(), nullptr);
        if (!creada) {
            const int codi = binding.code4errorCode(context, 0);
            throw EM61TaulaError(complet + QStringLiteral(" could not be created (Code=%1)").arg(codi), codi);
        }
        binding.d4close(creada);
        if (ambTags)
            Tags = tags;  // the production index lives in memory: made when the table opens
    };
    AmbReintentsCreacio(crea);
    if (!tags.isEmpty() && CarpetaDe(fIndexName) == CarpetaDe(complet)) {
        // The guard in crea has emptied Tags, and CreaIndex takes its tags from there. A table
        // that was closed is opened just for this and closed again.
        Tags = tags;
        const bool obert = Active();
        if (!obert)
            ObreBase();
        CreaIndex(DonaNomIndex(complet));
        if (!obert)
            Close();
    }
}

// Repeats parOperacio until it succeeds or the window kFinestraCrear has passed. The clock starts
// at the first failure, not at the call, so a slow first attempt still gets a second one. The
// operation must be able to start from scratch each time; exceptions not caught as EM72Error leave
// at once.
void TM61Taula::AmbReintentsCreacio(const std::function<void()>& parOperacio)
{
    double t0 = -1;
    for (;;) {
        try {
            parOperacio();
            return;
        } catch (const EM72Error&) {
            if (t0 < 0)
                t0 = m61::DiesTranscorreguts();
            else if (m61::DiesTranscorreguts() - t0 >= m61::kFinestraCrear)
                throw;
            m61::ProcessaMissatgesPendents();
        }
    }
}

// The folder and table name must be set beforehand. Entries with an empty name are skipped here,
// while CreaTaulaTemporal stops at the first blank one.
void TM61Taula::CreaTaula(const QList<M61EstrucCamp>& parCamps)
{
    BuidaCamps();
    for (const M61EstrucCamp& camp : parCamps)
        if (!camp.Nom.isEmpty())
            AfegeixCamp(camp.Nom, LletraTipusCamp(camp.Tipus), camp.Longitud, camp.Decimals);
    CreaTaulaFisica();
    Obre();
}

// parModus picks folder and name: 0 uses the company folder on the data server with a generated
// name, 1 the Windows temporary folder with a generated name, 2 that same folder with the table
// name the caller has already set. The new table is left open. parNom receives the path of the
// generated name, or an empty string for 2.
void TM61Taula::CreaTaulaTemporal(const QList<M61EstrucCamp>& parCamps, QString& parNom, quint8 parModus)
{
    BuidaCamps();
    for (const M61EstrucCamp& camp : parCamps) {
        if (camp.Nom.trimmed().isEmpty())
            break;
        AfegeixCamp(camp.Nom, LletraTipusCamp(camp.Tipus), camp.Longitud, camp.Decimals);
    }
    if (parModus == 0) {
        AssignaServidor(true);
        SetSubdir(M61GLOB ? M61GLOB->CarpetaEmpresa : QString());
    } else {
        AssignaServidor(false);
        SetSubdir(m61::DonaCarpetaTemporalWindows().left(260));
    }
    if (parModus <= 1) {
        const QString temporal = DonaNomFitxerTemporal(fSubdir, ServidorDades);
        if (temporal.isEmpty())
            throw EM61TaulaError(QStringLiteral("No se puede crear un fichero temporal en ") + fSubdir);
        // The folder is held in fSubdir, so just the file name is kept. If the path is spelt
        // differently from fSubdir, whatever follows the last slash of either kind is taken.
        SetTableName(temporal.startsWith(fSubdir) ? temporal.mid(fSubdir.size()) : temporal.mid(temporal.lastIndexOf(QRegularExpression(QStringLiteral("[\\\\/]"))) + 1));
    }
    // The generated name is kept apart from the table's: ABC.TMP stays in NomTemporal while the
    // table becomes ABC.DBF. EsborraFitxersTaula needs it to delete both files.
    NomTemporal = fTableName;
    SetTableName(NomSenseCarpetaNiExtensio(fTableName) + QStringLiteral(".DBF"));
    const QList<FieldNode> camps = Camps;
    CreaTaulaFisica();
    Obre();
    parNom = parModus == 2 ? QString() : fSubdir + NomTemporal;
}

// Needs an exclusively opened table, because packing moves records and shrinks the file. Records
// marked as deleted are gone for good afterwards, and the memo file is compressed only once the
// pack has worked.
void TM61Taula::Compacta()
{
    if (!Exclusive)
        throw EM61TaulaError(fTableName + QStringLiteral(" must be opened exclusively to pack it."));
    CheckBrowseMode();
    TW14PtrCBDLL& binding = Binding();
    if (binding.d4pack(fDades) != r4success) {
        ReiniciaErrorMotor();
        throw EM61TaulaError(QStringLiteral("Pack failed."));
    }
    if (binding.d4memoCompress(fDades) != r4success) {
        ReiniciaErrorMotor();
        throw EM61TaulaError(QStringLiteral("Memo compress failed."));
    }
    // Packing renumbers the records, so the old position means nothing and both the engine and the
    // table go back to the start.
    binding.d4top(fDades);
    First();
}

// The table is closed before its .DBF and .FPT are deleted, since Windows normally refuses to
// delete a file that is held open. The memo file is tried only for a table name ending in .DBF.
void EsborraFitxersTaula(TM61Taula& parTaula)
{
    if (!parTaula.NomTemporal.isEmpty())
        EsborraFitxer(parTaula.Subdir() + parTaula.NomTemporal, parTaula.ServidorDades);
    parTaula.Close();
    EsborraFitxer(parTaula.DonaNomComplet(), parTaula.ServidorDades);
    if (parTaula.TableName().endsWith(QLatin1String(".DBF"), Qt::CaseInsensitive))
        EsborraFitxer(TreuExtensio(parTaula.DonaNomComplet()) + QStringLiteral(".FPT"), parTaula.ServidorDades);
    // Tags remembered for this path must go too, or a new table with the same name would get the
    // old tags when it opens.
    OblidaIndexEnMemoria(DonaNomIndex(parTaula.DonaNomComplet()));
}

// Takes the name with or without extension and removes the .CDX, the tags remembered for it and
// the files .NT1 to .NT9.
void EsborraIndexsTaula(const QString& parNom, bool parServidor)
{
    const QString base = TreuExtensio(parNom);
    EsborraFitxer(base + QStringLiteral(".CDX"), parServidor);
    OblidaIndexEnMemoria(base + QStringLiteral(".CDX"));
    for (int digit = 1; digit <= 9; ++digit)
        EsborraFitxer(base + QStringLiteral(".NT%1").arg(digit), parServidor);
}

QString DonaNomIndex(const QString& parNom)
{
    return TreuExtensio(parNom) + QStringLiteral(".CDX");
}

// With no keys expected there is nothing to look for, so the answer is true. Otherwise an index on
// disk or one remembered in memory will do; its tags are not compared with the expected keys.
bool ExisteixIndex(const QString& parNom, bool parServidor, quint8 parClaus)
{
    if (parClaus == 0)
        return true;
    const QString index = TreuExtensio(parNom) + QStringLiteral(".CDX");
    return ExisteixFitxer(index, parServidor) || ExisteixIndexEnMemoria(index);
}

// Opens the table for real, in the company folder and with the company code added to the name. The
// answer is true only when it has more than parN index definitions: with parN 2, three are needed.
// A table that cannot be opened gives the same false as one with too few.
bool ComprovaTaulaExisteix(const QString& parNom, bool parServidor, int parN)
{
    if (parNom.isEmpty() || !M61GLOB)
        return false;
    try {
        TM61Taula taula;
        taula.AssignaServidor(parServidor);
        taula.SetSubdir(M61GLOB->CarpetaEmpresa);
        taula.SetTableName(parNom + M61GLOB->CodiEmpresa + QStringLiteral(".DBF"));
        taula.Obre();
        taula.SeleccionaTagInicial();
        return taula.IndexDefs().size() > parN;
    } catch (const EM72Error&) {
        return false;
    }
}

bool ComprovaIndexTaula(const M61DefFitx& parDefinicio, bool parServidor)
{
    if (!M61GLOB)
        return false;
    const TM61GLOB& glob = *M61GLOB;
    QString carpeta = glob.CarpetaEmpresa;
    QString fitxer = parDefinicio.Nom + glob.CodiEmpresa;
    // The names picked out here are looked up in the root folder instead of the company folder.
    // The last test reads characters three to five, so M6GEF matches whatever its first two
    // letters are.
    if (parDefinicio.Nom == QLatin1String("M61CP") || parDefinicio.Nom == QLatin1String("VQICP")) {
        carpeta = glob.CarpetaArrel;
        fitxer = parDefinicio.Nom;
    } else if (parDefinicio.Nom == QLatin1String("M61US")) {
        carpeta = glob.CarpetaArrel;
        fitxer = DonaProgramaDades();
    } else if (parDefinicio.Nom.mid(2, 3) == QLatin1String("GEF")) {
        carpeta = glob.CarpetaArrel;
        fitxer = glob.CodiModul + QStringLiteral("GEF.DBF");
    }
    return ExisteixIndex(carpeta + fitxer, parServidor, quint8(ComptaExpressions(parDefinicio.Claus)));
}

// Rebuilds the index from the definition's keys, after packing the table if parCompacta is set.
// Key number k becomes the tag TAGk. An EM72Error on the way is turned into false.
bool RegeneraIndexs(const QString& parNom, bool parServidor, const M61DefFitx& parDefinicio, const QString& parCarpeta,
                    bool parCompacta)
{
    const QString nom = TreuExtensio(parNom);
    try {
        TM61Taula taula;
        taula.AssignaServidor(parServidor);
        taula.Exclusive = parCompacta;
        taula.SetSubdir(parCarpeta);
        taula.SetTableName(nom + QStringLiteral(".DBF"));
        taula.Obre();
        if (parCompacta) {
            taula.Compacta();
            taula.Close();
            taula.Exclusive = false;
            taula.Obre();
        }
        const int claus = ComptaExpressions(parDefinicio.Claus);
        for (int k = 1; k <= claus; ++k) {
            m61::ProcessaMissatgesPendents();
            if (k == 1)
                taula.BuidaTags();
            // A negative position asks DonaExpressio for the unique mark. With the list "*CODI", a
            // zero character and "NOM", TAG1 is CODI and unique, TAG2 is NOM and not unique.
            taula.AfegeixTag(QStringLiteral("TAG%1").arg(k), DonaExpressio(parDefinicio.Claus, k), QString(),
                             DonaExpressio(parDefinicio.Claus, -k) == QLatin1String("*"), false);
        }
        // Tags the table has beyond its definition's keys are kept; a damaged index has none to
        // keep, and rebuilding it is the point.
        QList<TIndexDef> definicions;
        try {
            taula.SeleccionaTagInicial();
            definicions = taula.IndexDefs();
        } catch (const EM61TaulaError&) {
        }
        // Positions below claus are taken to be the definition's own tags, queued above. With 3
        // keys and 5 tags in the table, positions 3 and 4 are carried over under their present
        // names.
        for (int n = claus; n < definicions.size(); ++n) {
            m61::ProcessaMissatgesPendents();
            if (taula.Tags.isEmpty())
                taula.BuidaTags();
            taula.AfegeixTag(definicions[n].Name, definicions[n].Expression, QString(), definicions[n].Unique, false);
        }
        if (!taula.Tags.isEmpty()) {
            // The rebuilt tags replace the index in memory; no file is written in the folder.
            OblidaIndexEnMemoria(parCarpeta + nom + QStringLiteral(".CDX"));
            taula.CreaIndex(parCarpeta + nom + QStringLiteral(".CDX"));
        }
        taula.Close();
        return true;
    } catch (const EM72Error&) {
        return false;
    }
}

// Gives a table a new structure while keeping its data. The rows are copied into a temporary table
// in the Windows temporary folder, whose files then replace the original's; until then the
// original is only read. Source fields from position parPrimerCampExtra on are appended to
// parCamps as extras.
bool ActualitzaEstructuraTaula(const QString& parNom, int parNumeroTaula, int parPrimerCampExtra,
                               const QList<M61EstrucCamp>& parCamps, const TCopiaRegistre& parCopia,
                               const QString& parClaus)
{
    if (!M61GLOB)
        return false;
    const TM61GLOB& glob = *M61GLOB;
    const bool codisPostals = parNom == QLatin1String("M61CP.DBF");
    const bool usuarisInforme = parNom == glob.CodiModulFitxers + QStringLiteral("LRU");
    bool resultat = true;
    {
        // The enclosing block destroys both tables before RegeneraIndexs opens the replaced file.
        TM61Taula origen;
        TM61Taula desti;
        try {
            origen.SetSubdir(codisPostals ? glob.CarpetaArrel : glob.CarpetaEmpresa);
            origen.SetTableName(codisPostals ? parNom
                                             : usuarisInforme ? parNom + QStringLiteral(".DBF")
                                                              : parNom + glob.CodiEmpresa + QStringLiteral(".DBF"));
            origen.Exclusive = true;
            origen.Obre();

            QList<M61EstrucCamp> fusio;
            for (const M61EstrucCamp& camp : parCamps) {
                if (camp.Nom.trimmed().isEmpty())
                    break;
                fusio.append(camp);
            }
            const QStringList campsOrigen = origen.FieldNames();
            QHash<int, int> posicioFusio;  // source field -> merged entry it was renamed to
            int coincidencies = 0;
            for (int i = parPrimerCampExtra; i < campsOrigen.size(); ++i) {
                const QString nom = campsOrigen[i];
                const QChar tipus = DonaTipusCamp(origen, nom);
                // A memo that closes the new definition under the same name is already planned
                // for. Skipping it here loses nothing, because the copy loop below matches fields
                // by name.
                if (!parCamps.isEmpty() && nom == parCamps.last().Nom && parCamps.last().Tipus == 16 && tipus == 'M')
                    continue;
                M61EstrucCamp extra;
                extra.Nom = nom;
                const bool repetit = std::any_of(fusio.begin(), fusio.end(), [&](const M61EstrucCamp& c) { return c.Nom == nom; });
                if (repetit) {
                    // Two fields cannot share a name, so the extra one becomes ADICIO_1, ADICIO_2
                    // and so on. size() is read before the append and is therefore the index the
                    // entry is about to get. The values go there, not to the new field of the same
                    // name.
                    extra.Nom = QStringLiteral("ADICIO_%1").arg(++coincidencies);
                    posicioFusio.insert(i, int(fusio.size()));
                }
                // LletraTipusCamp turns these codes back into C, D, M and N. Numbers get 6 with
                // decimals and 3 without, and both end up as N.
                extra.Tipus = tipus == 'C' ? 1 : tipus == 'D' ? 9 : tipus == 'M' ? 16 : DonaDecimalsCamp(origen, nom) > 0 ? 6 : 3;
                extra.Longitud = DonaLongitudCamp(origen, nom);
                extra.Decimals = quint8(DonaDecimalsCamp(origen, nom));
                fusio.append(extra);
            }
            desti.Exclusive = true;
            QString nomTemporal;
            desti.CreaTaulaTemporal(fusio, nomTemporal, 1);

            int comptador = 0;
            for (origen.First(); !origen.Eof(); origen.Next()) {
                if (++comptador % 100 == 0)
                    m61::ProcessaMissatgesPendents();
                desti.Insert();
                for (int i = 0; i < campsOrigen.size(); ++i) {
                    const QString nomDesti = posicioFusio.contains(i) ? fusio[posicioFusio.value(i)].Nom : campsOrigen[i];
                    // A source field with no counterpart is dropped here; parCopia can still carry
                    // its value over.
                    if (!desti.DonaCampMotor(nomDesti))
                        continue;
                    TM61Camp font = origen.FieldByName(campsOrigen[i]);
                    TM61Camp cap = desti.FieldByName(nomDesti);
                    const QChar tipusFont = font.DataType();
                    const QChar tipusCap = cap.DataType();
                    if (font.IsMemo()) {
                        CopiaCampBlob(font, cap);
                    } else if (tipusFont == 'D') {
                        if (tipusCap == 'D')
                            cap.SetAsBytes(font.AsBytes());
                    } else if (tipusFont == 'N' || tipusFont == 'F') {
                        if (tipusCap != 'C') {
                            // An empty number stays empty instead of turning into 0.
                            if (font.IsEmpty())
                                cap.Clear();
                            else
                                cap.SetAsFloat(font.AsFloat());
                        }
                    } else if (tipusCap != 'N' && tipusCap != 'F') {
                        cap.SetAsString(font.AsString());
                    }
                }
                // Runs after the plain copy and before Post, so the callback can overwrite what
                // was copied or fill fields that have no source.
                if (parCopia)
                    parCopia(origen, desti);
                desti.Post();
            }
            // Both tables are closed before their files are copied, so that pending rows reach the
            // disk and the exclusive hold on the original ends.
            origen.Close();
            desti.Close();
            const QString r = codisPostals ? glob.CarpetaArrel + TreuExtensio(parNom)
                                           : usuarisInforme ? glob.CarpetaEmpresa + parNom
                                                            : glob.CarpetaEmpresa + parNom + glob.CodiEmpresa;
            const QString baseTemporal = TreuExtensio(desti.DonaNomComplet());
            if (!CopiaFitxer(baseTemporal + QStringLiteral(".DBF"), false, r + QStringLiteral(".DBF"), true))
                throw EM61TaulaError(QStringLiteral("No se puede copiar la tabla nueva sobre ") + r + QStringLiteral(".DBF"));
            if (ExisteixFitxer(baseTemporal + QStringLiteral(".FPT"), false)
                && !CopiaFitxer(baseTemporal + QStringLiteral(".FPT"), false, r + QStringLiteral(".FPT"), true))
                throw EM61TaulaError(QStringLiteral("No se puede copiar el memo nuevo sobre ") + r + QStringLiteral(".FPT"));
            // The old index describes the old structure, so it is removed before a new one is
            // built.
            EsborraIndexsTaula(r, true);
            EsborraFitxersTaula(desti);
        } catch (const EM72Error&) {
            resultat = false;
        }
    }
    if (resultat && !parClaus.isEmpty()) {
        M61DefFitx definicio;
        // With -1 the name is the first five letters of parNom; a number outside the list leaves
        // it empty. RegeneraIndexs reads only Claus from the definition, so an empty name does not
        // stop it.
        if (parNumeroTaula == -1) {
            definicio.Nom = parNom.left(5);
        } else if (parNumeroTaula >= 0 && parNumeroTaula < kNombreFitxers) {
            definicio.Nom = glob.Fitxers[size_t(parNumeroTaula)].Nom;
        }
        definicio.Claus = parClaus;
        const QString nom = codisPostals ? TreuExtensio(parNom) : usuarisInforme ? parNom : parNom + glob.CodiEmpresa;
        resultat = RegeneraIndexs(nom, true, definicio, codisPostals ? glob.CarpetaArrel : glob.CarpetaEmpresa, false);
    }
    return resultat;
}

namespace {

// The header length the field descriptors call for, when the file allows exactly one: the
// byte after their terminator, or after FoxPro's 263-byte backlink, with or without one filler
// byte; the records must then fill the file and the first must start with its deletion flag.
// 0 when none or several fit.
quint32 LlargadaCapcaleraDeDescriptors(QFile& parFitxer, quint32 parComptats, quint32 parLlargadaRegistre)
{
    parFitxer.seek(32);
    const QByteArray descriptors = parFitxer.read(32 * 601 + 1 + 264);
    int terminador = -1;
    // Steps by whole descriptors, because a 0x0D inside one is ordinary data and not the
    // terminator.
    for (int pos = 0; pos < descriptors.size(); pos += 32) {
        if (descriptors[pos] == '\x0D') {
            terminador = pos;
            break;
        }
    }
    if (terminador < 0)
        return 0;
    const qint64 mida = parFitxer.size();
    quint32 trobada = 0;
    // With five fields the terminator is at offset 160, so the lengths tried are 193, 194, 456 and
    // 457.
    for (int farciment : {0, 1, 263, 264}) {
        const qint64 llargada = 32 + terminador + 1 + farciment;
        if (llargada > mida || llargada > 65535)
            continue;
        // One spare byte is allowed for the end-of-file mark, and the file must hold at least the
        // records the header counts. parLlargadaRegistre must not be 0 here; ReparaCapcaleraDBF
        // checks that first.
        const qint64 resta = (mida - llargada) % parLlargadaRegistre;
        if (resta > 1 || quint64((mida - llargada) / parLlargadaRegistre) < parComptats)
            continue;
        // The filler is the last header byte, at descriptor offset llargada - 33: for 194 that is
        // 161, just after the terminator at 160. It has to be present and zero.
        if ((farciment == 1 || farciment == 264) && (llargada - 32 - 1 >= descriptors.size() || descriptors[int(llargada - 32 - 1)] != '\0'))
            continue;
        if (mida > llargada) {
            parFitxer.seek(llargada);
            const QByteArray primer = parFitxer.read(1);
            if (parComptats > 0 && primer != " " && primer != "*")
                continue;
        }
        if (trobada != 0)
            return 0;
        trobada = quint32(llargada);
    }
    return trobada;
}

}  // namespace

// Makes at most one repair per call: the header length first, otherwise the record count. True
// means that a correction was written. False covers both a failure and a file with nothing to
// correct, so callers that need the difference must look at parAvis.
bool ReparaCapcaleraDBF(const QString& parNom, bool, QString* parAvis)
{
    auto avisa = [&](const QString& parText) {
        if (parAvis)
            *parAvis = parText;
    };
    const QString local = CamiLocalExistent(parNom);
    QFile fitxer(local);
    if (local.isEmpty() || !fitxer.open(QIODevice::ReadWrite)) {
        avisa(QStringLiteral("No se puede abrir el fichero ") + parNom);
        return false;
    }
    const QByteArray capcalera = fitxer.read(32);
    if (capcalera.size() < 32) {
        avisa(QStringLiteral("La cabecera del fichero %1 está incompleta").arg(parNom));
        return false;
    }
    const quint32 comptats = Llegeix32(capcalera, 4);
    // Going through quint8 keeps bytes from 0x80 up from being sign-extended: C8 01 gives 456.
    const quint32 llargadaCapcalera = quint8(capcalera[8]) | quint32(quint8(capcalera[9])) << 8;
    const quint32 llargadaRegistre = quint8(capcalera[10]) | quint32(quint8(capcalera[11])) << 8;
    const qint64 mida = fitxer.size();
    // A zero record length would divide by zero, both in LlargadaCapcaleraDeDescriptors and in the
    // count below.
    if (llargadaRegistre == 0) {
        avisa(QStringLiteral("La cabecera del fichero %1 no se puede reparar").arg(parNom));
        return false;
    }
    // A header length that disagrees with the descriptors reads every record shifted: put
    // right from them, after a copy, when the file leaves no doubt; otherwise left damaged.
    const quint32 llargadaDescriptors = LlargadaCapcaleraDeDescriptors(fitxer, comptats, llargadaRegistre);
    if (llargadaDescriptors != 0 && llargadaDescriptors != llargadaCapcalera) {
        fitxer.close();
        const QString copia = NomCopiaSeguretat(local);
        if (!QFile::copy(local, copia)) {
            avisa(QStringLiteral("No se puede hacer la copia de seguridad de ") + parNom);
            return false;
        }
        if (!fitxer.open(QIODevice::ReadWrite)) {
            avisa(QStringLiteral("No se puede abrir el fichero ") + parNom);
            return false;
        }
        // Low byte first, as the header stores it: 456 is written as C8 01 at offset 8.
        const char llargada[2] = {char(llargadaDescriptors & 0xFF), char(llargadaDescriptors >> 8)};
        fitxer.seek(8);
        const bool escrit = fitxer.write(llargada, 2) == 2;
        avisa(QStringLiteral("La cabecera de %1 decía %2 bytes y sus campos ocupan %3; copia en %4")
                  .arg(parNom)
                  .arg(llargadaCapcalera)
                  .arg(llargadaDescriptors)
                  .arg(QFileInfo(copia).fileName()));
        return escrit;
    }
    // The 32 fixed bytes plus the terminator make 33 the shortest possible header.
    if (llargadaCapcalera < 33 || qint64(llargadaCapcalera) > mida) {
        avisa(QStringLiteral("La cabecera del fichero %1 no se puede reparar").arg(parNom));
        return false;
    }
    const qint64 cos = mida - llargadaCapcalera;
    // A file of 1257 bytes with a header of 456 and records of 100 has a body of 801: 8 whole
    // records and one byte left over.
    const quint32 sencers = quint32(cos / llargadaRegistre);
    const qint64 resta = cos % llargadaRegistre;
    QStringList avisos;
    // A lone end-of-file byte after the records, or none at all, is no damage.
    bool finalEsMarca = false;
    if (resta == 1) {
        fitxer.seek(mida - 1);
        finalEsMarca = fitxer.read(1) == QByteArray(1, '\x1A');
    }
    if (resta > 1 || (resta == 1 && !finalEsMarca))
        avisos << QStringLiteral("El fichero %1 acaba con un registro incompleto (%2 bytes) que no se ha tocado")
                      .arg(parNom)
                      .arg(resta);
    // With a right count nothing is written, and parAvis carries just the note on a broken last
    // record, or an empty text.
    if (sencers == comptats) {
        avisa(avisos.join('\n'));
        return false;
    }
    fitxer.close();
    if (sencers > comptats) {
        // The count misses records the file holds: a copy first, then the count covers them.
        const QString copia = NomCopiaSeguretat(local);
        if (!QFile::copy(local, copia)) {
            avisa(QStringLiteral("No se puede hacer la copia de seguridad de ") + parNom);
            return false;
        }
        avisos.prepend(QStringLiteral("La cabecera de %1 contaba %2 registros y el fichero tiene %3; copia en %4")
                           .arg(parNom)
                           .arg(comptats)
                           .arg(sencers)
                           .arg(QFileInfo(copia).fileName()));
    } else {
        // The header claims more than the file holds, so the count is lowered: 12 counted and 10
        // present gives 10. A partial record at the end stays in the file, uncounted.
        const QString copia = NomCopiaSeguretat(local);
        if (!QFile::copy(local, copia)) {
            avisa(QStringLiteral("No se puede hacer la copia de seguridad de ") + parNom);
            return false;
        }
        avisos.prepend(QStringLiteral("La cabecera de %1 contaba %2 registros y el fichero sólo tiene %3; copia en %4")
                           .arg(parNom)
                           .arg(comptats)
                           .arg(sencers)
                           .arg(QFileInfo(copia).fileName()));
    }
    if (!fitxer.open(QIODevice::ReadWrite)) {
        avisa(QStringLiteral("No se puede abrir el fichero ") + parNom);
        return false;
    }
    // Low byte first: 300 becomes 2C 01 00 00. Only offsets 4 to 7 are overwritten.
    QByteArray nou(4, '\0');
    for (int i = 0; i < 4; ++i)
        nou[i] = char((sencers >> (8 * i)) & 0xFF);
    fitxer.seek(4);
    const bool escrit = fitxer.write(nou) == 4;
    avisa(avisos.join('\n'));
    return escrit;
}
