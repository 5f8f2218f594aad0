#include "CommonDatabaseTables.h"

#include "DbConnection.h"
#include "M72.BD.TaulesComunes.h"

namespace {

void AfegeixImpressoraSupervisor(tValorsFila& parValors, const QString& parSufix)
{
    parValors += {{QStringLiteral("U_I_NOMBRE") + parSufix, QString()},
                  {QStringLiteral("U_I_BANDEJA") + parSufix, 0},
                  {QStringLiteral("U_I_IDIOMA") + parSufix, 1},
                  {QStringLiteral("U_I_MEMBR") + parSufix, QStringLiteral("S")},
                  {QStringLiteral("U_I_PAUTA") + parSufix, QStringLiteral("N")},
                  {QStringLiteral("U_I_COLOR") + parSufix, QStringLiteral("S")}};
}

// Print formats: U_FMT<code> empty, U_F<code>_I its value, U_F<code>_B 0.
void AfegeixFormatsSupervisor(tValorsFila& parValors,
                              std::initializer_list<std::pair<const char*, int>> parFormats)
{
    for (const auto& [codi, valor] : parFormats) {
        const QString k = QString::fromLatin1(codi);
        parValors += {{QStringLiteral("U_FMT") + k, QString()},
                      {QStringLiteral("U_F") + k + QStringLiteral("_I"), valor},
                      {QStringLiteral("U_F") + k + QStringLiteral("_B"), 0}};
    }
}

tValorsFila TotsValorsSupervisor(const QString& parModul)
{
    tValorsFila valors{{QStringLiteral("U_CODIGO"), QStringLiteral("X")},
                       {QStringLiteral("U_NOMBRE"), QStringLiteral("Supervisor")},
                       {QStringLiteral("U_SUPER"), QStringLiteral("S")},
                       {QStringLiteral("U_U_EMPRESA"), 0},
                       {QStringLiteral("U_U_EJERCICIO"), 0},
                       {QStringLiteral("U_CAM_FECHA"), QStringLiteral("S")},
                       {QStringLiteral("U_ICONOS"), QString()}};
    if (parModul == QLatin1String("LG"))
        valors += {QStringLiteral("U_ICONOS_M"), QString()};
    valors += {QStringLiteral("U_IDIOMA"), 1};
    AfegeixImpressoraSupervisor(valors, QString());
    valors += {{QStringLiteral("U_DISCEMP"), QStringLiteral("C")}, {QStringLiteral("U_DISCDUP"), QStringLiteral("C")}};
    if (EsAlgunModul(parModul, {"KV", "SV", "DU", "PY", "LM"}))
        AfegeixImpressoraSupervisor(valors, QStringLiteral("_2"));
    if (EsAlgunModul(parModul, {"KV", "SV", "DU", "NX"}))
        AfegeixFormatsSupervisor(valors, {{"OTFX", 1}, {"VECP", 1}, {"VECC", 1}, {"VECA", 1}, {"VECF", 1},
                                          {"CBRR", 1}, {"COCP", 1}, {"CORP", 1}, {"COEF", 1}, {"PARX", 1},
                                          {"PARP", 1}});
    if (EsAlgunModul(parModul, {"SV", "DU", "LM"}))
        AfegeixImpressoraSupervisor(valors, QStringLiteral("_3"));
    if (EsAlgunModul(parModul, {"SV", "DU"}))
        for (const auto& [camp, valor] : std::initializer_list<std::pair<const char*, int>>{
                 {"U_FVETK_I", 3}, {"U_FVTCA_I", 1}, {"U_FVTCF_I", 1}, {"U_FTPMC_I", 3}, {"U_FTPVX_I", 3},
                 {"U_FTPVZ_I", 3}})
            valors += {QString::fromLatin1(camp), valor};
    if (parModul == QLatin1String("PY"))
        AfegeixFormatsSupervisor(valors, {{"RECR", 1}, {"RECC", 1}, {"CFLC", 1}});
    if (parModul == QLatin1String("LM"))
        AfegeixFormatsSupervisor(valors, {{"FIEN", 1}, {"PAEN", 1}, {"TICK", 3}, {"CARG", 3}, {"DEPO", 3},
                                          {"MOVC", 3}, {"FAAG", 1}, {"FACL", 1}, {"RECR", 1}});
    return valors;
}

} // namespace

tM72DefTaula DonaTaulaUSUARIOS(const QString& parModul)
{
    tM72DefTaula taula;
    taula.Nom = QStringLiteral("USUARIOS");
    taula.TipusBaseDades = tM72BD_ComuPrograma;
    taula.DefCamps = std::make_shared<tM72DefinicioCamps>();
    DefineixCampsUSUARIOS(parModul, *taula.DefCamps);
    return taula;
}

QStringList DonaNomsTaulesBDComuPrograma(const QString& parModul)
{
    QStringList noms{QStringLiteral("DOCUMENTOS")};
    if (EsAlgunModul(parModul, {"KV", "SV", "DU", "NX"}))
        noms << QStringLiteral("CONFIGIMPORT");
    noms << QStringLiteral("CONFIG");
    if (EsAlgunModul(parModul, {"DU", "SV", "LM"}))
        noms << QStringLiteral("CFGDSP");
    noms << QStringLiteral("ACCESOS") << QStringLiteral("MACROS") << QStringLiteral("BLQ")
         << QStringLiteral("CORRESPGES");
    return noms;
}

tM72DefTaula DonaTaulaBDComuna(const QString& parNom)
{
    // Only USUARIOS depends on the product; this product's list holds every other one.
    static const tM72DefTaules taules = [] {
        tM72DefTaules llista;
        AfegeixTaulesComunes(llista, QStringLiteral("DURMA7"));
        return llista;
    }();
    for (const tM72DefTaula& taula : taules)
        if (taula.Nom == parNom)
            return taula;
    throw EM72DefinicioBD(QStringLiteral("Tabla ") + parNom + QStringLiteral(" no definida"));
}

tM72DefTaula DonaTaulaInstalador(const QString& parNom)
{
    tM72DefTaula taula;
    taula.Nom = parNom;
    taula.TipusBaseDades = tM72BD_ComuPrograma;
    taula.DefCamps = std::make_shared<tM72DefinicioCamps>();
    tM72DefinicioCamps& c = *taula.DefCamps;
    if (parNom == QLatin1String("CONFIG")) {
        c.Add(QStringLiteral("C_ID"), tNumeric, tcPrimarykey, 2, 0, d_No);
        c.Add(QStringLiteral("C_ACTIVO"), tCaracter, tcAdmetNull, 1, 0, d_No);
        c.Add(QStringLiteral("C_INTER"), tNumeric, tcAdmetNull, 2, 0, d_No);
        c.Add(QStringLiteral("C_ULT_C"), tData, tcAdmetNull, 8, 0, d_No);
        c.Add(QStringLiteral("C_ULT_TXT"), tData, tcAdmetNull, 8, 0, d_No);
    } else {
        c.Add(QStringLiteral("I_ID"), tNumeric, tcPrimarykey, 8, 0, d_No);
        c.Add(QStringLiteral("I_F_PROG"), tData, tcNormal, 8, 0, d_No);
        c.Add(QStringLiteral("I_F_INSEXE"), tData, tcNormal, 8, 0, d_No);
        c.Add(QStringLiteral("I_INSEXE"), tMemorandum, tcNormal, 10, 0, d_No);
    }
    return taula;
}

tValorsFila DonaValorsSupervisor(const QString& parModul, const tM72DefTaula& parUsuaris)
{
    tValorsFila valors;
    for (const auto& valor : TotsValorsSupervisor(parModul))
        if (parUsuaris.DefCamps->IndexOf(valor.first) >= 0)
            valors.append(valor);
    return valors;
}

tValorsFila DonaValorsConfigInstalador()
{
    return {{QStringLiteral("C_ID"), 1},
            {QStringLiteral("C_ACTIVO"), QStringLiteral("S")},
            {QStringLiteral("C_INTER"), QVariant()},
            {QStringLiteral("C_ULT_C"), QVariant()},
            {QStringLiteral("C_ULT_TXT"), QVariant()}};
}

QList<tTaulaBDComuna> DonaTaulesBDComu(const QString& parModul)
{
    const tM72DefTaula usuaris = DonaTaulaUSUARIOS(parModul);
    QList<tTaulaBDComuna> taules{{usuaris, DonaValorsSupervisor(parModul, usuaris)}};
    for (const QString& nom : DonaNomsTaulesBDComuPrograma(parModul))
        taules.append({DonaTaulaBDComuna(nom), {}});
    return taules;
}

QList<tTaulaBDComuna> DonaTaulesBDInstalador()
{
    return {{DonaTaulaInstalador(QStringLiteral("CONFIG")), DonaValorsConfigInstalador()},
            {DonaTaulaInstalador(QStringLiteral("INSTAL")), {}}};
}

QList<tTaulaBDComuna> DonaTaulesBDTextesiAnnexes()
{
    QList<tTaulaBDComuna> taules;
    for (const char* nom : {"TEXTOS", "ANEXOS", "CODPOST"})
        taules.append({DonaTaulaBDComuna(QString::fromLatin1(nom)), {}});
    return taules;
}

QList<tTaulaBDComuna> DonaTaulesBDCorrespondencia()
{
    QList<tTaulaBDComuna> taules;
    for (const char* nom : {"SPOOLER", "PSCFG"})
        taules.append({DonaTaulaBDComuna(QString::fromLatin1(nom)), {}});
    return taules;
}

void InsereixFilaBD(DbConnection& parConnexio, const QString& parTaula, const tValorsFila& parValors)
{
    QStringList columnes;
    QStringList marques;
    tM72Opcions params;
    for (const auto& [columna, valor] : parValors) {
        columnes.append(columna);
        marques.append(u':' + columna);
        params.fPosaValorOpcio(columna, valor);
    }
    parConnexio.ExecSQL(QStringLiteral("INSERT INTO ") + parTaula + QStringLiteral(" (") + columnes.join(u',')
                            + QStringLiteral(") VALUES (") + marques.join(u',') + u')',
                        params);
}
