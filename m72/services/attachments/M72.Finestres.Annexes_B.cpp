#include "M72.Finestres.Annexes_B.h"

#include "AttachmentZlib.h"
#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "RecordPicture.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>

namespace {

const QString cMarcaImatge = QStringLiteral("S");
const QString cMarcaColor = QStringLiteral("C");
const QString cFormatData = QStringLiteral("dd/MM/yy");
const QString cOrdre = QStringLiteral("0,1,2,3");
const QString cPrefixCache = QStringLiteral("Cache100x100.");
constexpr int cTextLiniaColor = 5231;
constexpr int cLongitudExtensio = 7;

struct tFilaAnnex {
    QString Nom;
    QString Extensio;
    QDateTime Data;
    QString Marca;
};

QList<tFilaAnnex> LlegeixFiles(DbConnection& parConnexio, const QString& parTaula, const tM72Opcions& parParams)
{
    QList<tFilaAnnex> files;
    auto query = parConnexio.Open(QStringLiteral("SELECT X_NOMBRE, X_EXTENSION, X_FECHA, X_AFICHA FROM ") + parTaula
                                      + QStringLiteral(" WHERE X_TABLA=:NomTaula AND X_CODIGO=:Codi"
                                                       " ORDER BY X_AFICHA DESC, X_NOMBRE"),
                                  parParams);
    while (query->Next())
        files.append({query->Value(0).toString().trimmed(), query->Value(1).toString().trimmed(),
                      query->Value(2).toDateTime(), query->Value(3).toString().trimmed()});
    return files;
}

QString MissatgeDe(const DbConnection& parConnexio)
{
    return parConnexio.LastError().Message.isEmpty() ? QStringLiteral("Error de la base de datos")
                                                     : parConnexio.LastError().Message;
}

}  // namespace

bool fEsImatge(const QString& parExtensio)
{
    return EsExtensioImatgeAnnex(parExtensio);
}

bool EsborraAnnexes(const QString& parNomTaula, const QString& parCodi, const QString& parNom,
                    bool parEsCompartidaEmpreses, bool parEsColorFixe, tM72DadesDeThread* parContext, QString* parError)
{
    tM72DadesDeThread* context = parContext ? parContext : ThreadPrincipal();
    if (!context)
        return false;
    DbConnection* connexio = nullptr;
    if (parEsCompartidaEmpreses) {
        context->ObraBDTextesiAnnexes();
        connexio = &context->ConnexioTextesiAnnexes();
    } else {
        connexio = &context->GetConnexioEmpresa();
    }
    QString sql = QStringLiteral("DELETE FROM ")
                  + (parEsCompartidaEmpreses ? QStringLiteral("ANEXOS") : tM72FinestraAnnexes_B::TaulaPropia())
                  + QStringLiteral(" WHERE X_TABLA=:NomTaula AND X_CODIGO=:Codi");
    tM72Opcions params = DbParams({{QStringLiteral("NomTaula"), parNomTaula}, {QStringLiteral("Codi"), parCodi}});
    if (parEsColorFixe) {
        sql += QStringLiteral(" AND X_AFICHA=:FichaColorFixe");
        params.fPosaValorOpcio(QStringLiteral("FichaColorFixe"), cMarcaColor);
    } else if (!parNom.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND X_NOMBRE=:Nom");
        params.fPosaValorOpcio(QStringLiteral("Nom"), parNom);
    }
    if (ExecutaSQLAmbOpcions({sql}, params, connexio))
        return true;
    if (parError)
        *parError = MissatgeDe(*connexio);
    return false;
}

QString CarpetaCacheImatges()
{
    return winpaths::installPath(QStringLiteral("CACHE"));
}

void EsborraCacheImatges(const QString& parClau)
{
    QDir carpeta(CarpetaCacheImatges());
    const QString prefix = cPrefixCache + ProtegeNomFitxer(parClau) + QLatin1Char('.');
    for (const QString& nom : carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (nom.startsWith(prefix))
            QFile::remove(carpeta.filePath(nom));
}

void EsborraCACHES()
{
    QDir carpeta(CarpetaCacheImatges());
    for (const QString& nom : carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (nom.startsWith(cPrefixCache))
            QFile::remove(carpeta.filePath(nom));
}

tM72FinestraAnnexes_B::tM72FinestraAnnexes_B(tM72StringGridModel& parReixa, const QString& parNomTaula,
                                             const QString& parCodi, bool parAdmetImatges,
                                             tM72DadesDeThread* parContext)
    : fReixa(parReixa), fContext(parContext ? parContext : ThreadPrincipal()), fNomTaula(parNomTaula),
      fCodi(parCodi), fAdmetImatges(parAdmetImatges)
{
    fReixa.PosaColCount(cNumColumnes);
    fReixa.PosaOpcions({toGrid_CursorLineaEntera, toGrid_MostrarCursorQuanNoEnfocat, toGrid_MostraLiniesV,
                        toGrid_MostraLiniesH, toGrid_PermetFilesEnBlanc});
    fReixa.OnObtePropietatsCelda = [this](int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) {
        ObtePropietatsCelda(parCol, parRow, parPropietats);
    };
}

QString tM72FinestraAnnexes_B::TaulaPropia()
{
    return tM72Idioma::IdentitatPrograma().Programa2.toUpper() + QStringLiteral("ANX");
}

void tM72FinestraAnnexes_B::ObtePropietatsCelda(int parCol, int, tM72GridPropietatsCelda& parPropietats) const
{
    parPropietats.Enabled = true;
    parPropietats.Editable = false;
    parPropietats.Ordenable = tM72Co_Si;
    if (!TeDretModificar && ColorInactiu.isValid())
        parPropietats.ColorFons = ColorInactiu;
    const QString marca = QString(QChar(2)) + QLatin1Char(';') + QChar(2);
    switch (parCol) {
    case cColNom:
        parPropietats.TitolNumIdioma = 5201;
        parPropietats.Longitud = 70;
        break;
    case cColData:
        parPropietats.TitolNumIdioma = 5202;
        parPropietats.Tipus = tData;
        parPropietats.Longitud = 8;
        break;
    case cColMarca:
        parPropietats.TitolNumIdioma = 5203;
        parPropietats.ValorsColumnaMarca = marca + QLatin1Char('*');
        parPropietats.Alineacio = tM72alcCentrat;
        parPropietats.AmpladaPixelsForcada = 88;
        parPropietats.Visible = fAdmetImatges;
        break;
    case cColCompartida:
        parPropietats.TitolNumIdioma = 5213;
        parPropietats.ValorsColumnaMarca = marca + QLatin1Char('S');
        parPropietats.Alineacio = tM72alcCentrat;
        parPropietats.AmpladaAutomatica = true;
        break;
    default:
        parPropietats.Visible = false;
        break;
    }
}

DbConnection& tM72FinestraAnnexes_B::ConnexioDe(bool parCompartida)
{
    if (!parCompartida)
        return fContext->GetConnexioEmpresa();
    if (!fContext->ConnexioTextesiAnnexes().Connected())
        fContext->ObraBDTextesiAnnexes();
    return fContext->ConnexioTextesiAnnexes();
}

tM72Opcions tM72FinestraAnnexes_B::ParamsRegistre() const
{
    return DbParams({{QStringLiteral("NomTaula"), fNomTaula}, {QStringLiteral("Codi"), fCodi}});
}

bool tM72FinestraAnnexes_B::Executa(bool parCompartida, const QStringList& parSQL, const tM72Opcions& parParams,
                                    QString& parError)
{
    DbConnection& connexio = ConnexioDe(parCompartida);
    connexio.ClearLastError();
    if (ExecutaSQLAmbOpcions(parSQL, parParams, &connexio))
        return true;
    parError = MissatgeDe(connexio);
    return false;
}

void tM72FinestraAnnexes_B::OmpleLinia(int parRow, const QString& parNom, const QDateTime& parData,
                                       const QString& parMarca, const QString& parExtensio, bool parCompartida)
{
    const bool color = parMarca == cMarcaColor;
    if (color) {
        qint64 fons = 0, texte = 0;
        LlegeixColorsAnnex(parNom, fons, texte);
        const QStringList peces = parNom.split(u'|');
        fReixa.PosaCells(cColNom, parRow, Text ? Text(cTextLiniaColor) : QString());
        fReixa.PosaCells(cColEsColor, parRow, QStringLiteral("S"));
        fReixa.PosaCells(cColColorFons, parRow, peces.value(0));
        fReixa.PosaCells(cColColorTexte, parRow, peces.value(1));
    } else {
        fReixa.PosaCells(cColNom, parRow, parNom);
        for (int c : {int(cColEsColor), int(cColColorFons), int(cColColorTexte)})
            fReixa.PosaCells(c, parRow, QString());
    }
    fReixa.PosaCells(cColData, parRow, parData.isValid() ? parData.toString(cFormatData) : QString());
    fReixa.PosaCells(cColMarca, parRow, parMarca == cMarcaColor || parMarca == cMarcaImatge ? QStringLiteral("*") : QString());
    fReixa.PosaCells(cColExtensio, parRow, parExtensio);
    fReixa.PosaCells(cColCompartida, parRow, parCompartida ? QStringLiteral("S") : QString());
}

void tM72FinestraAnnexes_B::CarregaAnnexes()
{
    const tM72Opcions params = ParamsRegistre();
    const QList<tFilaAnnex> propies = LlegeixFiles(fContext->GetConnexioEmpresa(), TaulaPropia(), params);
    const QList<tFilaAnnex> compartides = LlegeixFiles(ConnexioDe(true), QStringLiteral("ANEXOS"), params);
    // The cursor stays on the attachment it was on.
    const int actual = fReixa.Row();
    const QString nomActual = actual >= 0 ? fReixa.Cells(cColNom, actual) : QString();
    const QString compartidaActual = actual >= 0 ? fReixa.Cells(cColCompartida, actual) : QString();
    fReixa.PosaRowCount(0);
    QString ordre = fReixa.ColumnesOrdenades();
    if (ordre.isEmpty())
        ordre = cOrdre;
    fReixa.PosaColumnesOrdenades(QString());
    QStringList noms;
    bool propiaMarcada = false;
    const auto afegeix = [&](const tFilaAnnex& parFila, bool parCompartida) {
        int fila = fReixa.RowCount();
        if (parFila.Marca == cMarcaColor) {
            fReixa.InsertaFila(0);
            fila = 0;
        } else {
            fReixa.PosaRowCount(fila + 1);
        }
        OmpleLinia(fila, parFila.Nom, parFila.Data, parFila.Marca, parFila.Extensio, parCompartida);
    };
    for (const tFilaAnnex& fila : propies) {
        noms << fila.Nom.toUpper();
        propiaMarcada = propiaMarcada || !fila.Marca.isEmpty();
        afegeix(fila, false);
    }
    for (const tFilaAnnex& fila : compartides) {
        if (propiaMarcada && !fila.Marca.isEmpty())
            continue;
        if (noms.contains(fila.Nom.toUpper()))
            continue;
        afegeix(fila, true);
    }
    fReixa.PosaColumnesOrdenades(ordre);
    for (int r = 0; r < fReixa.RowCount() && !nomActual.isEmpty(); ++r)
        if (fReixa.Cells(cColNom, r) == nomActual && fReixa.Cells(cColCompartida, r) == compartidaActual) {
            fReixa.Posiciona(cColNom, r);
            break;
        }
}

bool tM72FinestraAnnexes_B::EsLiniaBuida(int parRow) const
{
    return parRow < 0 || parRow >= fReixa.RowCount()
           || (fReixa.Cells(cColNom, parRow).trimmed().isEmpty() && fReixa.Cells(cColEsColor, parRow) != u"S");
}

bool tM72FinestraAnnexes_B::EsLiniaColor(int parRow) const
{
    return fReixa.Cells(cColEsColor, parRow) == u"S";
}

bool tM72FinestraAnnexes_B::EsCompartida(int parRow) const
{
    return fReixa.Cells(cColCompartida, parRow) == u"S";
}

bool tM72FinestraAnnexes_B::EsMarcada(int parRow) const
{
    return fReixa.Cells(cColMarca, parRow) == u"*";
}

bool tM72FinestraAnnexes_B::HiHaLiniaColor() const
{
    for (int r = 0; r < fReixa.RowCount(); ++r)
        if (EsLiniaColor(r))
            return true;
    return false;
}

bool tM72FinestraAnnexes_B::HiHaMarca() const
{
    for (int r = 0; r < fReixa.RowCount(); ++r)
        if (EsMarcada(r))
            return true;
    return false;
}

bool tM72FinestraAnnexes_B::EsLlistaBuida() const
{
    return fReixa.RowCount() == 0 || (fReixa.RowCount() == 1 && EsLiniaBuida(0));
}

tM72FinestraAnnexes_B::tAlta tM72FinestraAnnexes_B::Insereix(const QByteArray& parFitxer, const QString& parExtensio,
                                                               const QString& parNom, const QDateTime& parData,
                                                               bool parCompartida, QString& parError)
{
    // The stored extension holds 7 characters: a longer one is cut.
    const QString extensio = parExtensio.trimmed().toLower().left(cLongitudExtensio);
    const QString marca = fEsImatge(extensio) && fAdmetImatges && !HiHaMarca() ? cMarcaImatge : QString();
    DbConnection& connexio = ConnexioDe(parCompartida);
    const QString taula = parCompartida ? QStringLiteral("ANEXOS") : TaulaPropia();
    tM72Opcions params = DbParams({{QStringLiteral("pX_TABLA"), fNomTaula},
                                   {QStringLiteral("pX_CODIGO"), fCodi},
                                   {QStringLiteral("pX_NOMBRE"), parNom},
                                   {QStringLiteral("pX_EXTENSION"), extensio},
                                   {QStringLiteral("pX_AFICHA"), marca},
                                   {QStringLiteral("pX_FECHA"), parData},
                                   {QStringLiteral("pX_ANEXO"), ComprimeixAnnex(parFitxer)}});
    try {
        connexio.ExecSQL(QStringLiteral("INSERT INTO ") + taula
                             + QStringLiteral(" (X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA, X_FECHA, X_ANEXO)"
                                              " VALUES (:pX_TABLA, :pX_CODIGO, :pX_NOMBRE, :pX_EXTENSION, :pX_AFICHA,"
                                              " :pX_FECHA, :pX_ANEXO)"),
                         params);
    } catch (const DbEngineError& error) {
        parError = error.Missatge();
        return error.Kind() == ekUKViolated ? tAlta::NomRepetit : tAlta::Error;
    }
    if (fReixa.Row() < 0) {
        if (fReixa.RowCount() == 0)
            fReixa.PosaRowCount(1);
        fReixa.Posiciona(cColNom, 0);
    }
    int fila = 0;
    if (fReixa.Row() > 0 || !EsLiniaBuida(0)) {
        fReixa.PosaColumnesOrdenades(QString());
        fila = fReixa.RowCount();
        fReixa.PosaRowCount(fila + 1);
    }
    OmpleLinia(fila, parNom, parData, marca, extensio, parCompartida);
    // The sort moves the new line: the cursor follows its name.
    fReixa.PosaColumnesOrdenades(cOrdre);
    for (int r = 0; r < fReixa.RowCount(); ++r)
        if (fReixa.Cells(cColNom, r) == parNom && EsCompartida(r) == parCompartida) {
            fReixa.Posiciona(cColNom, r);
            break;
        }
    return tAlta::Afegit;
}

bool tM72FinestraAnnexes_B::CanviaPropietats(int parRow, const QString& parNouNom, const QDateTime& parNovaData,
                                             QString& parError)
{
    if (EsLiniaBuida(parRow) || EsLiniaColor(parRow))
        return false;
    tM72Opcions params = ParamsRegistre();
    params.fPosaValorOpcio(QStringLiteral("NouNom"), parNouNom);
    params.fPosaValorOpcio(QStringLiteral("NovaData"), parNovaData);
    params.fPosaValorOpcio(QStringLiteral("VellNom"), fReixa.Cells(cColNom, parRow));
    const bool compartida = EsCompartida(parRow);
    const QString taula = compartida ? QStringLiteral("ANEXOS") : TaulaPropia();
    if (!Executa(compartida,
                 {QStringLiteral("UPDATE ") + taula
                  + QStringLiteral(" SET X_NOMBRE=:NouNom, X_FECHA=:NovaData"
                                   " WHERE X_TABLA=:NomTaula AND X_CODIGO=:Codi AND X_NOMBRE=:VellNom")},
                 params, parError))
        return false;
    fReixa.PosaCells(cColNom, parRow, parNouNom);
    fReixa.PosaCells(cColData, parRow, parNovaData.toString(cFormatData));
    return true;
}

tM72FinestraAnnexes_B::tResultat tM72FinestraAnnexes_B::CanviaImatgeFitxa(int parRow, QString& parError)
{
    if (!TeDretModificar || EsLiniaBuida(parRow) || EsLiniaColor(parRow))
        return tResultat::Res;
    const bool compartida = EsCompartida(parRow);
    const QString taula = compartida ? QStringLiteral("ANEXOS") : TaulaPropia();
    tM72Opcions params = ParamsRegistre();
    params.fPosaValorOpcio(QStringLiteral("NoFicha"), QString());
    params.fPosaValorOpcio(QStringLiteral("Nom"), fReixa.Cells(cColNom, parRow));
    const QString delRegistre = QStringLiteral(" WHERE X_TABLA=:NomTaula AND X_CODIGO=:Codi");
    if (EsMarcada(parRow)) {
        if (!Executa(compartida,
                     {QStringLiteral("UPDATE ") + taula + QStringLiteral(" SET X_AFICHA=:NoFicha") + delRegistre
                      + QStringLiteral(" AND X_NOMBRE=:Nom")},
                     params, parError))
            return tResultat::Error;
        EsborraCacheImatges(fReixa.Cells(cColNom, parRow));
        CarregaAnnexes();
        return tResultat::Fet;
    }
    if (!fEsImatge(fReixa.Cells(cColExtensio, parRow)))
        return tResultat::Res;
    params.fPosaValorOpcio(QStringLiteral("FichaColorFixe"), cMarcaColor);
    params.fPosaValorOpcio(QStringLiteral("Ficha"), cMarcaImatge);
    params.fPosaValorOpcio(QStringLiteral("NovaData"), QDateTime::currentDateTime());
    const QStringList marca{
        QStringLiteral("DELETE FROM ") + taula + delRegistre + QStringLiteral(" AND X_AFICHA=:FichaColorFixe"),
        QStringLiteral("UPDATE ") + taula + QStringLiteral(" SET X_AFICHA=:NoFicha") + delRegistre,
        QStringLiteral("UPDATE ") + taula + QStringLiteral(" SET X_AFICHA=:Ficha, X_FECHA=:NovaData") + delRegistre
            + QStringLiteral(" AND X_NOMBRE=:Nom")};
    if (!Executa(compartida, marca, params, parError))
        return tResultat::Error;
    // A company mark would hide the shared picture: the company's colour row goes and its marks
    // are cleared (a colour row left unmarked would list as a file of that name).
    if (compartida) {
        tM72Opcions propis = ParamsRegistre();
        propis.fPosaValorOpcio(QStringLiteral("NoFicha"), QString());
        propis.fPosaValorOpcio(QStringLiteral("FichaColorFixe"), cMarcaColor);
        if (!Executa(false,
                     {QStringLiteral("DELETE FROM ") + TaulaPropia() + delRegistre
                          + QStringLiteral(" AND X_AFICHA=:FichaColorFixe"),
                      QStringLiteral("UPDATE ") + TaulaPropia() + QStringLiteral(" SET X_AFICHA=:NoFicha") + delRegistre},
                     propis, parError))
            return tResultat::Error;
    }
    CarregaAnnexes();
    return tResultat::Fet;
}

tM72FinestraAnnexes_B::tResultat tM72FinestraAnnexes_B::DesaColorFixe(int parLinia, qint64 parColorFons,
                                                                        qint64 parColorTexte, bool parCompartida,
                                                                        QString& parError)
{
    const QString taula = parCompartida ? QStringLiteral("ANEXOS") : TaulaPropia();
    const QString nom = FormataColorAnnex(parColorFons) + QLatin1Char('|') + FormataColorAnnex(parColorTexte);
    const QDateTime ara = QDateTime::currentDateTime();
    tM72Opcions params = DbParams({{QStringLiteral("pX_TABLA"), fNomTaula},
                                   {QStringLiteral("pX_CODIGO"), fCodi},
                                   {QStringLiteral("pX_NOMBRE"), nom},
                                   {QStringLiteral("pX_EXTENSION"), QString()},
                                   {QStringLiteral("pX_AFICHA"), cMarcaColor},
                                   {QStringLiteral("pX_FECHA"), ara},
                                   {QStringLiteral("pNOFICHA"), QString()}});
    const QString delRegistre = QStringLiteral(" WHERE X_TABLA=:pX_TABLA AND X_CODIGO=:pX_CODIGO");
    if (!Executa(parCompartida,
                 {QStringLiteral("DELETE FROM ") + taula + delRegistre + QStringLiteral(" AND X_AFICHA=:pX_AFICHA"),
                  QStringLiteral("UPDATE ") + taula + QStringLiteral(" SET X_AFICHA=:pNOFICHA") + delRegistre,
                  QStringLiteral("INSERT INTO ") + taula
                      + QStringLiteral(" (X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA, X_FECHA)"
                                       " VALUES (:pX_TABLA, :pX_CODIGO, :pX_NOMBRE, :pX_EXTENSION, :pX_AFICHA, :pX_FECHA)")},
                 params, parError))
        return tResultat::Error;
    for (int r = 0; r < fReixa.RowCount(); ++r)
        for (int c : {int(cColMarca), int(cColEsColor), int(cColColorFons), int(cColColorTexte)})
            fReixa.PosaCells(c, r, QString());
    int fila = parLinia;
    if (fila < 0 || fila >= fReixa.RowCount()) {
        fReixa.PosaColumnesOrdenades(QString());
        fReixa.InsertaFila(0);
        fila = 0;
    }
    OmpleLinia(fila, nom, ara, cMarcaColor, QString(), parCompartida);
    fReixa.Posiciona(cColNom, fila);
    EsborraCacheImatges(fNomTaula + fCodi);
    return tResultat::Fet;
}

tM72FinestraAnnexes_B::tResultat tM72FinestraAnnexes_B::EsborraLinia(int parRow, QString& parError)
{
    if (EsLiniaBuida(parRow))
        return tResultat::Res;
    if (!EsborraAnnexes(fNomTaula, fCodi, fReixa.Cells(cColNom, parRow), EsCompartida(parRow), EsLiniaColor(parRow),
                        fContext, &parError))
        return tResultat::Error;
    // The list read again: a shared picture or colour hidden by the company's deleted one shows.
    CarregaAnnexes();
    if (fReixa.RowCount() == 0)
        fReixa.PosaRowCount(1);
    fReixa.Posiciona(cColNom, std::min(parRow, fReixa.RowCount() - 1));
    return tResultat::Fet;
}

tM72FinestraAnnexes_B::tContingut tM72FinestraAnnexes_B::EscriuContingut(int parRow, QIODevice& parSortida,
                                                                          QString& parError)
{
    const bool compartida = EsCompartida(parRow);
    tM72Opcions params = ParamsRegistre();
    params.fPosaValorOpcio(QStringLiteral("Nom"), fReixa.Cells(cColNom, parRow));
    auto query = ConnexioDe(compartida).Open(
        QStringLiteral("SELECT X_ANEXO FROM ") + (compartida ? QStringLiteral("ANEXOS") : TaulaPropia())
            + QStringLiteral(" WHERE X_TABLA=:NomTaula AND X_CODIGO=:Codi AND X_NOMBRE=:Nom"),
        params);
    if (!query->Next())
        return tContingut::SenseFila;
    const QByteArray annex = query->Value(0).toByteArray();
    query.reset();
    QByteArray fitxer;
    if (!DescomprimeixAnnex(annex, fitxer))
        return tContingut::Malmes;
    if (parSortida.write(fitxer) != fitxer.size()) {
        parError = parSortida.errorString();
        return tContingut::ErrorEscriptura;
    }
    return tContingut::Escrit;
}

QString tM72FinestraAnnexes_B::NomProposatCopia(int parRow) const
{
    const QString extensio = fReixa.Cells(cColExtensio, parRow).trimmed();
    QString nom = fReixa.Cells(cColMarca, parRow).trimmed().isEmpty() ? fReixa.Cells(cColNom, parRow).trimmed() : fCodi;
    // A name is proposed inside the folder the dialog shows.
    nom.replace(u'/', u'_').replace(u'\\', u'_');
    return extensio.isEmpty() ? nom : nom + QLatin1Char('.') + extensio;
}
