#pragma once

// The steps of the transfer tests: old tax companies written by the old engine, the transfer
// run from the converter's main block with its windows answered as a user would, and reads of
// the new company databases on both engines.
#include "WriteOldTables.h"
#include "BlobStreams.h"
#include "CapturaFinestres.h"
#include "CompanySelectionSteps.h"
#include "ConverterProgram.h"
#include "TRMAIN.h"
#include "DataServer.h"
#include "DbConnection.h"
#include "DbMetadata.h"
#include "EngineBinding.h"
#include "FirebirdFixture.h"
#include "InformeStreaming.h"
#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.BD.Driver.h"
#include "MariaDbFixture.h"
#include "OldFrameworkStartup.h"
#include "OldUtilities.h"
#include "ResourceLibrary.h"
#include "TM61FDLG.h"
#include "TREMPL.h"
#include "TRResultat.h"
#include "TRTRAR.h"
#include "TempInstallRoot.h"
#include "support/OldStreamWriter.h"
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {


const QString kDadesTraspas = QStringLiteral("C:\\VELTR\\DATOS\\");
const QString kFitxerResultat = QStringLiteral("C:\\VELTR\\RESULTAT.TXT");

void TaulesTaxAntigues(const QString& parNumero);
void TaulaAntigaA(const QString& parCarpeta, const QString& parFitxer, const QList<M61EstrucCamp>& parCamps,
                  const QList<QStringList>& parFiles);

// The settings table of an old tax company as the old program leaves it (I_NUM and I_VERDAT its
// last standard fields), and its tax tables.
void TaulaAntiga(const QString& parNom, const QString& parNumero, const QList<M61EstrucCamp>& parCamps,
                 const QList<QStringList>& parFiles);

void EmpresaAntiga(const QString& parNumero, const QString& parNom, const QString& parAny, const QString& parVersio,
                   bool parImatges = false)
{
    TaulaAntiga("TXINI", parNumero,
                {{"I_EMPRESA", 1, 40, 0}, {"I_EJERCIC", 3, 4, 0}, {"I_DOM_PRES", 1, 40, 0}, {"I_IMAGENES", 1, 1, 0},
                 {"I_NUM", 3, 2, 0}, {"I_VERDAT", 1, 7, 0}},
                {{parNom, parAny, QStringLiteral("CALLE MAYOR 1"), parImatges ? QStringLiteral("S") : QStringLiteral("N"),
                  QString::number(parNumero.toInt()), parVersio}});
    TaulesTaxAntigues(parNumero);
    // Its access groups: the users' group to each level.
    TaulaAntiga("TXACU", parNumero, {{"A_CODIGO", 1, 10, 0}, {"A_GRUPO", 1, 30, 0}}, {{"GENERAL", "Supervisor"}});
}

// The old installation's own tables in its root: the users (the supervisor X, password "Clave"
// as the old program stored it) and one access level.
const QList<M61EstrucCamp> kCampsUsuarisAntics{
    {"U_CODIGO", 1, 1, 0},   {"U_NOMBRE", 1, 30, 0},   {"U_CLAVE", 1, 10, 0},    {"U_IDPROG", 3, 1, 0},
    {"U_EMPRESA", 1, 2, 0},  {"U_SUBDAT", 1, 60, 0},   {"U_ICONOS", 1, 18, 0},   {"U_FECHA", 9, 8, 0},
    {"U_CACOL_TX", 1, 8, 0}, {"U_CACOL_FO", 1, 8, 0}, {"U_TECPRO2", 1, 40, 0}, {"U_E_MAIL", 1, 60, 0}};

void InstalacioAntiga(const QList<QStringList>& parUsuaris = {{"X", "SUPERVISOR", m61::DesxifraClau(QStringLiteral("Clave")),
                                                               "1", "", "", "", "", "", "", "", ""}})
{
    TaulaAntigaA(QStringLiteral("C:\\VELTR\\"), QStringLiteral("TAXORA7.DBF"), kCampsUsuarisAntics, parUsuaris);
    TaulaAntigaA(QStringLiteral("C:\\VELTR\\"), QStringLiteral("TXACC.DBF"), {{"A_NOMBRE", 1, 30, 0}, {"A_ACCESO", 16, 10, 0}},
                 {{"Consulta", "3011"}});
}

// The old tables written so far by the cases, waiting for python3-dbf (one run writes them all).
QJsonArray& TaulesAntiguesPendents()
{
    static QJsonArray pendents;
    return pendents;
}

// An old table in the old folder parCarpeta: its fields and rows (a row whose first value is "*"
// is written and then deleted), written by python3-dbf at the next EscriuTaulesAntigues.
void TaulaAntigaA(const QString& parCarpeta, const QString& parFitxer, const QList<M61EstrucCamp>& parCamps,
                  const QList<QStringList>& parFiles)
{
    static const QHash<int, QString> tipus{{1, QStringLiteral("C")}, {3, QStringLiteral("N")}, {9, QStringLiteral("D")},
                                           {16, QStringLiteral("M")}};
    QJsonArray camps;
    for (const M61EstrucCamp& camp : parCamps)
        camps.append(QJsonArray{camp.Nom, tipus.value(camp.Tipus, QStringLiteral("C")), camp.Longitud, int(camp.Decimals)});
    QJsonArray files;
    for (const QStringList& fila : parFiles)
        files.append(QJsonArray::fromStringList(fila));
    QDir().mkpath(CamiLocal(parCarpeta));
    TaulesAntiguesPendents().append(QJsonObject{{QStringLiteral("path"), CamiLocal(parCarpeta + parFitxer)},
                                                {QStringLiteral("fields"), camps},
                                                {QStringLiteral("rows"), files}});
}

void TaulaAntiga(const QString& parNom, const QString& parNumero, const QList<M61EstrucCamp>& parCamps,
                 const QList<QStringList>& parFiles)
{
    TaulaAntigaA(kDadesTraspas, parNom + parNumero + QStringLiteral(".DBF"), parCamps, parFiles);
}

// python3-dbf writes the tables waiting, in their order (a later one replaces an earlier one).
void EscriuTaulesAntigues()
{
    if (TaulesAntiguesPendents().isEmpty())
        return;
    const QJsonArray taules = TaulesAntiguesPendents();
    TaulesAntiguesPendents() = QJsonArray();
    EscriuTaulesAntigues(taules);
}

// The old tax tables of a company: forms, companies (a repeated number, a deleted one) and the
// returns whose tables the transfer copies (annual ones under the old program's period "AN").
void TaulesTaxAntigues(const QString& parNumero)
{
    TaulaAntiga("TXFOR", parNumero, {{"F_CODIGO", 1, 4, 0}, {"F_NOMBRE_1", 1, 55, 0}},
                {{"110", "RETENCIONES TRABAJO"}, {"303", "IVA"}, {"1100", "LARGO"}});
    // E_CLAVE the last standard field; the notes follow it, as the old program appended them.
    TaulaAntiga("TXEMP", parNumero,
                {{"E_NUMERO", 3, 3, 0}, {"E_NOMBRE", 1, 30, 0}, {"E_110", 1, 1, 0}, {"E_CCC_BCO", 1, 34, 0},
                 {"E_FPODERES", 9, 8, 0}, {"E_CLAVE", 3, 3, 0}, {"OBSERVAC", 16, 10, 0}},
                {{"1", "ALFA SL", "S", "ES7621000418401234567891", "", "0", "Nota de Alfa"},
                 {"1", "ALFA REPETIDA", "N", "", "", "0", ""},
                 {"*", "3", "BORRADA", "N", "", "", "0", ""},
                 {"3", "GAMMA SA", "N", "", "2018-03-15", "0", ""}});
    const QList<M61EstrucCamp> capcalera{{"D_EMPRESA", 3, 3, 0}, {"D_PERIODO", 1, 2, 0}, {"D_NUM_DEC", 3, 1, 0}};
    TaulaAntiga("TX110", parNumero, capcalera, {{"1", "1T", "0"}, {"0", "", "0"}});
    for (const char* model : {"TX115", "TX123", "TX130", "TX131"})
        TaulaAntiga(model, parNumero, capcalera, {});
    TaulaAntiga("TX303", parNumero, capcalera, {{"3", "2T", "0"}});
    TaulaAntiga("TX202", parNumero, capcalera + QList<M61EstrucCamp>{{"D_CCC", 1, 34, 0}, {"OBSERVAC", 16, 10, 0}},
                {{"1", "1T", "0", "ES12", "primer"}, {"1", "2T", "0", "", ""}, {"1", "4T", "0", "", ""}, {"3", "3T", "0", "", ""}});
    TaulaAntiga("TX180", parNumero, capcalera, {{"1", "AN", "0"}});
    TaulaAntiga("TXA80", parNumero,
                {{"R_EMPRESA", 3, 3, 0}, {"R_PERIODO", 1, 2, 0}, {"R_NUM_DEC", 3, 1, 0}, {"R_NIF_DEC", 1, 9, 0},
                 {"R_MODALID", 3, 1, 0}, {"R_EJER_DEV", 3, 4, 0}, {"R_REF_CAT", 1, 25, 0}, {"R_CP", 3, 5, 0}},
                {{"1", "AN", "0", "12345678Z", "1", "2018", "REF1", "8001"},
                 {"1", "AN", "0", "22345678Z", "1", "2018", "REF2", "0"},
                 {"2", "AN", "0", "32345678Z", "1", "2018", "REF3", "8002"}});
    TaulaAntiga("TX200", parNumero, capcalera, {{"1", "AN", "0"}});
    const QList<M61EstrucCamp> detall{{"R_EMPRESA", 3, 3, 0}, {"R_PERIODO", 1, 2, 0}, {"R_NUM_DEC", 3, 1, 0}};
    TaulaAntiga("TXA00", parNumero, detall + QList<M61EstrucCamp>{{"R_CONTENT", 1, 12, 0}},
                {{"1", "AN", "0", "P02ABC005"}, {"1", "AN", "0", "P_RTFI03XY"}, {"1", "AN", "0", "P03X001"}});
    TaulaAntiga("TXB00", parNumero, detall + QList<M61EstrucCamp>{{"R_CASILLA", 1, 5, 0}},
                {{"1", "AN", "0", "00001"}, {"2", "AN", "0", "00002"}});
    TaulaAntiga("TX390", parNumero, capcalera, {{"1", "AN", "0"}});
    TaulaAntiga("TX184", parNumero, capcalera, {});
    TaulaAntiga("TXA84", parNumero,
                {{"S_EMPRESA", 3, 3, 0}, {"S_PERIODO", 1, 2, 0}, {"S_NUM_DEC", 3, 1, 0}, {"S_CLVSCA", 1, 1, 0}, {"S_ORDEN", 3, 3, 0}},
                {{"1", "AN", "0", "A", "1"}});
    TaulaAntiga("TXB84", parNumero,
                {{"M_EMPRESA", 3, 3, 0}, {"M_PERIODO", 1, 2, 0}, {"M_NUM_DEC", 3, 1, 0}, {"M_NIF", 1, 9, 0}, {"M_CLVSCA", 1, 1, 0},
                 {"M_ORDEN", 3, 3, 0}},
                {});
    const QList<M61EstrucCamp> perceptor = detall + QList<M61EstrucCamp>{{"R_NIF_DEC", 1, 9, 0}, {"R_CLAVE", 1, 1, 0},
                                                                           {"R_SUBCLAVE", 3, 2, 0}, {"R_MODALID", 3, 1, 0},
                                                                           {"R_EJER_DEV", 3, 4, 0}};
    TaulaAntiga("TX190", parNumero, capcalera, {{"1", "AN", "0"}});
    TaulaAntiga("TXA90", parNumero, perceptor,
                {{"1", "AN", "0", "12345678Z", "A", "0", "1", "2018"}, {"2", "AN", "0", "12345678Z", "A", "0", "1", "2018"}});
    TaulaAntiga("TX193", parNumero, capcalera, {});
    TaulaAntiga("TXA93", parNumero, perceptor, {});
    TaulaAntiga("TX340", parNumero, capcalera, {});
    for (const char* llibre : {"TXA40", "TXB40", "TXC40", "TXD40"})
        TaulaAntiga(llibre, parNumero, detall + QList<M61EstrucCamp>{{"R_NUM_IVA", 1, 20, 0}}, {});
    TaulaAntiga("TX347", parNumero, capcalera + QList<M61EstrucCamp>{{"D_001", 3, 9, 0}, {"D_003", 3, 9, 0}}, {{"1", "AN", "0", "2", "5"}});
    TaulaAntiga("TXA47", parNumero, detall + QList<M61EstrucCamp>{{"R_CLAVE", 1, 1, 0}, {"R_NIF_DEC", 1, 9, 0}}, {});
    TaulaAntiga("TXB47", parNumero, detall + QList<M61EstrucCamp>{{"R_NIF_DEC", 1, 9, 0}, {"R_CP", 3, 5, 0}},
                {{"1", "AN", "0", "12345678Z", "8001"}, {"2", "AN", "0", "12345678Z", "8002"}});
    TaulaAntiga("TX349", parNumero, capcalera, {});
    for (const char* llibre : {"TXA49", "TXB49"})
        TaulaAntiga(llibre, parNumero, detall + QList<M61EstrucCamp>{{"R_PAIS", 1, 2, 0}, {"R_NIF_COM", 1, 15, 0}}, {});
    TaulaAntiga("TXMOD", parNumero, {{"M_EMPRESA", 3, 3, 0}, {"M_ORDEN", 3, 1, 0}, {"M_EPI", 1, 6, 0}, {"OBSERVAC", 16, 10, 0}},
                {{"1", "1", "A01", "primer"}, {"1", "2", "ZZZ", ""}, {"1", "3", "a02", ""}, {"1", "4", "", ""}, {"3", "1", "A01", ""}});
    TaulaAntiga("TXPER", parNumero, {{"P_MODELO", 3, 3, 0}, {"P_EMPRESA", 3, 3, 0}, {"P_NIF_PER", 1, 9, 0}, {"P_CLAVE", 1, 1, 0}},
                {{"190", "1", "11111111H", "A"}, {"190", "3", "11111111H", "B"}, {"190", "1", "11111111H", "C"},
                 {"190", "2", "11111111H", "D"}, {"190", "1", "11111111H", "E"}, {"111", "1", "11111111H", "F"}});
}


// What a run showed, answered as a user would.
struct Traspas {
    QStringList Missatges;
    QString Desti, Empresa, Exercici;
    QString Transferides, NoTransferides, Portaretalls;
    int Llistes = 0;
    bool CancelaTraspas = false;
    ~Traspas() { OblidaRespostesModals(); }
};

void RespondreMissatgesTraspas(Traspas& parTraspas)
{
    ResponModal("TM61FDLG", [&parTraspas](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        parTraspas.Missatges << dialeg->Texto->toPlainText();
        dialeg->Ok->click();
        RespondreMissatgesTraspas(parTraspas);
    });
}

// The messages of a finished run: only the closing summary, with the companies transferred and
// some tables and rows moved.
[[maybe_unused]] ::testing::AssertionResult NomesResumTraspas(const QStringList& parMissatges, int parEmpreses,
                                             const QString& parFormat = QStringLiteral(
                                                 "Traspaso terminado: %1 empresas traspasadas, (\\d+) tablas y (\\d+) registros\\."))
{
    const QRegularExpressionMatch m = QRegularExpression(QLatin1Char('^') + parFormat.arg(parEmpreses) + QLatin1Char('$'))
                                          .match(parMissatges.value(0));
    if (parMissatges.size() == 1 && m.hasMatch() && m.captured(1).toInt() > 0 && m.captured(2).toLongLong() > 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << parMissatges.join(u'|').toStdString();
}

// Once the running company shows in the window (the pass lets messages through between its
// steps): its grab, and Cancel when the case asks.
void ObservaFinestraTraspas(Traspas& parTraspas, QPointer<TTRTRARF> parFinestra, const QString& parCaptura, int parTorn)
{
    if (!parFinestra)
        return;
    if (parFinestra->DescripcioNumEmp->text().isEmpty() && parTorn < 1000) {
        QTimer::singleShot(0, [&parTraspas, parFinestra, parCaptura, parTorn] {
            ObservaFinestraTraspas(parTraspas, parFinestra, parCaptura, parTorn + 1);
        });
        return;
    }
    parTraspas.Desti = parFinestra->DescripcioDesti->text();
    parTraspas.Empresa = parFinestra->DescripcioNumEmp->text() + u' ' + parFinestra->DescripcioNomEmpresa->text();
    parTraspas.Exercici = parFinestra->DescripcioExercici->text();
    CapturaFinestra(parFinestra, parCaptura);
    if (parTraspas.CancelaTraspas)
        parFinestra->BotoCancelar->click();
}

// The list chooses the given rows (all when empty) and accepts; shown again, it is left.
void TriaEmpreses(Traspas& parTraspas, const QStringList& parEmpreses, const QString& parCaptura)
{
    ResponModal("TTRFEMPLF", [&parTraspas, parEmpreses, parCaptura](QWidget* parModal) {
        TTRFEMPLF* llista = LlistaEmpresesCarregada(parModal);
        if (++parTraspas.Llistes > 1) {
            llista->Cancelar->click();
            return;
        }
        ResponModal("TTRTRARF", [&parTraspas, parCaptura](QWidget* parFinestra) {
            ObservaFinestraTraspas(parTraspas, static_cast<TTRTRARF*>(parFinestra), parCaptura, 0);
        });
        ResponModal("TRMultipleResultat", [&parTraspas](QWidget* parFinestra) {
            auto* resum = static_cast<TRMultipleResultat*>(parFinestra);
            parTraspas.Transferides = resum->MemoEmpresesOk->toPlainText();
            parTraspas.NoTransferides = resum->MemoEmpresesError->toPlainText();
            CapturaFinestra(resum, QStringLiteral("resultat_multiple"));
            resum->BotoINS->click();
            parTraspas.Portaretalls = QGuiApplication::clipboard()->text();
            resum->BotoOk->click();
        });
        TriaEmpreses(parTraspas, {}, QString());
        if (parEmpreses.isEmpty()) {
            llista->GridEmp->selectAll();
        } else {
            llista->NumeroEmpresa->setText(parEmpreses.first());
        }
        llista->Aceptar->click();
    });
}

// The values of the new company's settings, or nothing when it has no database (parPrograma
// "TXTMP": the database a run builds before it takes the company's name).
[[maybe_unused]] QStringList ConfiguracioNova(tM72Engine parEngine, const QString& parServidor, const QString& parEmpresa, const QString& parAny,
                             const QString& parPrograma = QStringLiteral("TX"))
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parEngine);
    DbConnection connexio;
    driver->Driver_ObraBDEmpresa(parServidor, parPrograma, parAny, parEmpresa, QStringLiteral("C"), connexio);
    if (!connexio.Connected())
        return {};
    QStringList valors;
    const auto fila = connexio.Open(QStringLiteral("SELECT I_EMPRESA, I_EJERCIC, I_VERDAT, I_DOMICIL FROM TXINI"));
    while (fila->Next())
        valors << fila->Value(0).toString().trimmed() << fila->Value(1).toString() << fila->Value(2).toString().trimmed()
               << fila->Value(3).toString().trimmed();
    return valors;
}

// The rows of a query on the new company, values joined by blanks ("(null)" for NULL).
QStringList FilesNoves(const struct Motor& parMotor, const QString& parEmpresa, const QString& parAny, const QString& parSQL);

[[maybe_unused]] QByteArray ContingutFitxer(const QString& parFitxer)
{
    QFile fitxer(CamiLocal(parFitxer));
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray("(none)");
}

[[maybe_unused]] void EscriuFitxer(const QString& parFitxer, const QByteArray& parContingut)
{
    QFile fitxer(CamiLocal(parFitxer));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(parContingut);
}

// The old companies of the cases, written by the old engine with the framework started for it.
// parMesTaules writes further old tables while the old engine is up (the last word: it may
// replace what the companies wrote); a fifth value "S" gives a company record images.
void PreparaTraspas(const QList<QStringList>& parEmpreses, const std::function<void()>& parMesTaules = {})
{
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
    QDir().mkpath(CamiLocal(kDadesTraspas));
    QDir().mkpath(CamiLocal(QStringLiteral("C:\\ZLINE72\\DATOS\\")));
    InicialitzaMarcAntic({});
    CreaConnexionsCB();
    for (const QStringList& empresa : parEmpreses)
        EmpresaAntiga(empresa.at(0), empresa.at(1), empresa.at(2), empresa.at(3), empresa.value(4) == QLatin1String("S"));
    // The epigraphs of the modules regime each old year knows, in the program folder.
    for (const QString& any : {QStringLiteral("2016"), QStringLiteral("2017"), QStringLiteral("2018")}) {
        const QString carpeta = QStringLiteral("C:\\VELTR\\NN") + any + QStringLiteral("\\");
        TaulaAntigaA(carpeta, QStringLiteral("TXEPI.DBF"), {{QStringLiteral("E_EPI"), 1, 6, 0}}, {{"A01"}, {"A02"}});
    }
    InstalacioAntiga();
    if (parMesTaules)
        parMesTaules();
    EscriuTaulesAntigues();
    AlliberaConnexionsCB();
    FinalitzaMarcAntic();
}

// An old report: a detail page with one formula over one alias.
[[maybe_unused]] QByteArray InformeAntic(const QString& parFormula, const QString& parAlias)
{
    OldStreamWriter w;
    w.Objecte("TInforme", "Informe").Ident("OnNext", "Salt").FiPropietats();
    w.Objecte("TPlanaDisseny", "Detall").Enter("Tag", 2).Twips(0, 0, 11000, -300).FiPropietats();
    w.Objecte("TFormula", "Valor").Twips(0, 0, 2000, -283).Text("Text", parFormula).FiPropietats().FiFills().FiFills();
    w.Objecte("TAliasDef", "Alias").Text("Alias", parAlias).FiPropietats().FiFills();
    return w.FiFills().Bytes();
}

// The memo fields of every record, in record order, zlib-compressed as the old program kept them.
[[maybe_unused]] void OmpleMemos(const QString& parCarpeta, const QString& parTaula, const QList<QList<std::pair<QString, QByteArray>>>& parFiles)
{
    TM61Taula taula;
    taula.SetSubdir(parCarpeta);
    taula.SetTableName(parTaula);
    taula.Exclusive = true;
    taula.Obre();
    taula.First();
    for (const auto& fila : parFiles) {
        taula.Edit();
        for (const auto& [camp, dades] : fila) {
            TW14BlobStream blob(taula.FieldByName(camp), 1);
            const QByteArray comprimit = ComprimeixZlib(dades);
            blob.Write(comprimit.constData(), comprimit.size());
        }
        taula.Post();
        taula.Next();
    }
    taula.Close();
}

struct Motor {
    tM72Engine Engine;
    QString Servidor;
    QStringList Connexio;
    std::function<QString()> Clau;
};

// The rows of a query, values joined by parSeparador ("(null)" for NULL, dates as ISO dates).
QStringList FilesConsulta(DbConnection& parConnexio, const QString& parSQL, QChar parSeparador)
{
    if (!parConnexio.Connected())
        return {QStringLiteral("(no database)")};
    QStringList files;
    const auto consulta = parConnexio.Open(parSQL);
    while (consulta->Next()) {
        QStringList valors;
        for (int i = 0; i < consulta->FieldCount(); ++i) {
            const QVariant valor = consulta->Value(i);
            valors << (valor.isNull() ? QStringLiteral("(null)")
                       : valor.typeId() == QMetaType::QDateTime ? valor.toDate().toString(Qt::ISODate)
                                                                 : valor.toString().trimmed());
        }
        files << valors.join(parSeparador);
    }
    return files;
}

[[maybe_unused]] QStringList FilesNoves(const Motor& parMotor, const QString& parEmpresa, const QString& parAny, const QString& parSQL)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    DbConnection connexio;
    driver->Driver_ObraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), parAny, parEmpresa, QStringLiteral("C"), connexio);
    return FilesConsulta(connexio, parSQL, u' ');
}

// Every row of every table of a transferred company's database, counted in the database itself.
[[maybe_unused]] qint64 FilesTotalsNoves(const Motor& parMotor, const QString& parEmpresa, const QString& parAny)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    DbConnection connexio;
    driver->Driver_ObraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), parAny, parEmpresa, QStringLiteral("C"), connexio);
    qint64 files = 0;
    for (const QString& taula : DbUserTables(connexio))
        files += FilesConsulta(connexio, QStringLiteral("SELECT COUNT(*) FROM ") + taula, u' ').value(0).toLongLong();
    return files;
}

int ExecutaTraspas(const Motor& parMotor, const QStringList& parMes = {})
{
    return ExecutaTransTXM61M72(QStringList{QStringLiteral("/opt/VELTR/TRANSTXM61M72")} + parMotor.Connexio + parMes, parMotor.Clau);
}

const QString kAnteriors2016 = QStringLiteral("Los ejercicios anteriores al 2016 no son traspasables a la ZLINE72");

class TransferRunFirebird : public FirebirdTest {
protected:
    Motor motor_{te_FireBird, EmbeddedServer(), {QStringLiteral("-s")}, {}};
};

class TransferRunMariaDb : public MariaDbTest {
protected:
    void SetUp() override
    {
        MariaDbTest::SetUp();
        if (IsSkipped())
            return;
        const MariaDbServer servidor = *TestMariaDbServer();
        motor_ = {te_MySql, databases.ServerString(),
                  {QStringLiteral("-s") + databases.ServerField(), QStringLiteral("-u") + servidor.user, QStringLiteral("-emysql")},
                  [servidor] { return servidor.password; }};
    }
    TempInstallRoot arrel_;
    Motor motor_;
};


}  // namespace
