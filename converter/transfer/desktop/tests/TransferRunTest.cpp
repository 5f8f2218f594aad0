// The interactive transfer from the converter's main block on both engines: the chosen old
// companies run one by one in the transfer window (a year before 2016 listed in the summary,
// a 2018 company created with its settings and the data-version stamp of its edition), the
// result file the tax program reads back, an existing company refused untouched, and a refused
// data version or a cancel that leave no database behind.
#include "CapturaFinestres.h"
#include "CompanySelectionSteps.h"
#include "ConverterProgram.h"
#include "DataServer.h"
#include "DbConnection.h"
#include "EngineBinding.h"
#include "FirebirdFixture.h"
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
#include "ResourceLibrary.h"
#include "TM61FDLG.h"
#include "TREMPL.h"
#include "TRResultat.h"
#include "TRTRAR.h"
#include "TempInstallRoot.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kDadesTraspas = QStringLiteral("C:\\VELTR\\DATOS\\");
const QString kFitxerResultat = QStringLiteral("C:\\VELTR\\RESULTAT.TXT");

void TaulesTaxAntigues(const QString& parNumero);

// The settings table of an old tax company as the old program leaves it, and its tax tables.
void EmpresaAntiga(const QString& parNumero, const QString& parNom, const QString& parAny, const QString& parVersio)
{
    TM61Taula taula;
    taula.SetSubdir(kDadesTraspas);
    taula.SetTableName(QStringLiteral("TXINI") + parNumero + QStringLiteral(".DBF"));
    taula.CreaTaula({{QStringLiteral("I_NUM"), 3, 2, 0},
                     {QStringLiteral("I_EMPRESA"), 1, 40, 0},
                     {QStringLiteral("I_EJERCIC"), 3, 4, 0},
                     {QStringLiteral("I_VERDAT"), 1, 7, 0},
                     {QStringLiteral("I_DOM_PRES"), 1, 40, 0}});
    taula.Append();
    taula.FieldByName(QStringLiteral("I_NUM")).SetAsInteger(parNumero.toInt());
    taula.FieldByName(QStringLiteral("I_EMPRESA")).SetAsString(parNom);
    taula.FieldByName(QStringLiteral("I_EJERCIC")).SetAsInteger(parAny.toInt());
    taula.FieldByName(QStringLiteral("I_VERDAT")).SetAsString(parVersio);
    taula.FieldByName(QStringLiteral("I_DOM_PRES")).SetAsString(QStringLiteral("CALLE MAYOR 1"));
    taula.Post();
    taula.Close();
    TaulesTaxAntigues(parNumero);
}

// An old table of company parNumero: its fields and rows (a row whose first value is "*" is
// written and then deleted).
void TaulaAntiga(const QString& parNom, const QString& parNumero, const QList<M61EstrucCamp>& parCamps,
                 const QList<QStringList>& parFiles)
{
    TM61Taula taula;
    taula.SetSubdir(kDadesTraspas);
    taula.SetTableName(parNom + parNumero + QStringLiteral(".DBF"));
    taula.CreaTaula(parCamps);
    for (QStringList fila : parFiles) {
        const bool esborrada = fila.first() == QLatin1String("*");
        if (esborrada)
            fila.removeFirst();
        taula.Append();
        for (int i = 0; i < fila.size(); ++i) {
            TM61Camp camp = taula.FieldByName(parCamps.at(i).Nom);
            if (parCamps.at(i).Tipus == 3)
                camp.SetAsInteger(fila.at(i).toLongLong());
            else if (parCamps.at(i).Tipus == 9 && !fila.at(i).isEmpty())
                camp.SetAsDate(QDate::fromString(fila.at(i), Qt::ISODate));
            else if (parCamps.at(i).Tipus != 9)
                camp.SetAsString(fila.at(i));
        }
        taula.Post();
        if (esborrada)
            taula.Delete();
    }
    taula.Close();
}

// The old tax tables of a company: forms, companies (a repeated number, a deleted one) and the
// returns whose tables the transfer copies.
void TaulesTaxAntigues(const QString& parNumero)
{
    TaulaAntiga("TXFOR", parNumero, {{"F_CODIGO", 1, 4, 0}, {"F_NOMBRE_1", 1, 55, 0}},
                {{"110", "RETENCIONES TRABAJO"}, {"303", "IVA"}, {"1100", "LARGO"}});
    TaulaAntiga("TXEMP", parNumero,
                {{"E_NUMERO", 3, 3, 0}, {"E_NOMBRE", 1, 30, 0}, {"E_110", 1, 1, 0}, {"OBSERVAC", 16, 10, 0},
                 {"E_CCC_BCO", 1, 34, 0}, {"E_FPODERES", 9, 8, 0}},
                {{"1", "ALFA SL", "S", "Nota de Alfa", "ES7621000418401234567891", ""},
                 {"1", "ALFA REPETIDA", "N", "", "", ""},
                 {"*", "3", "BORRADA", "N", "", "", ""},
                 {"3", "GAMMA SA", "N", "", "", "2018-03-15"}});
    const QList<M61EstrucCamp> capcalera{{"D_EMPRESA", 3, 3, 0}, {"D_PERIODO", 1, 2, 0}, {"D_NUM_DEC", 3, 1, 0}};
    TaulaAntiga("TX110", parNumero, capcalera, {{"1", "1T", "0"}, {"0", "", "0"}});
    for (const char* model : {"TX115", "TX123", "TX130", "TX131"})
        TaulaAntiga(model, parNumero, capcalera, {});
    TaulaAntiga("TX303", parNumero, capcalera, {{"3", "2T", "0"}});
    TaulaAntiga("TX202", parNumero, capcalera + QList<M61EstrucCamp>{{"D_CCC", 1, 34, 0}, {"OBSERVAC", 16, 10, 0}},
                {{"1", "1T", "0", "ES12", "primer"}, {"1", "2T", "0", "", ""}, {"1", "4T", "0", "", ""}, {"3", "3T", "0", "", ""}});
    TaulaAntiga("TX180", parNumero, capcalera, {{"1", "0A", "0"}});
    TaulaAntiga("TXA80", parNumero,
                {{"R_EMPRESA", 3, 3, 0}, {"R_PERIODO", 1, 2, 0}, {"R_NUM_DEC", 3, 1, 0}, {"R_NIF_DEC", 1, 9, 0},
                 {"R_MODALID", 3, 1, 0}, {"R_EJER_DEV", 3, 4, 0}, {"R_REF_CAT", 1, 25, 0}, {"R_CP", 3, 5, 0}},
                {{"1", "0A", "0", "12345678Z", "1", "2018", "REF1", "8001"},
                 {"1", "0A", "0", "22345678Z", "1", "2018", "REF2", "0"},
                 {"2", "0A", "0", "32345678Z", "1", "2018", "REF3", "8002"}});
    TaulaAntiga("TX200", parNumero, capcalera, {{"1", "0A", "0"}});
    const QList<M61EstrucCamp> detall{{"R_EMPRESA", 3, 3, 0}, {"R_PERIODO", 1, 2, 0}, {"R_NUM_DEC", 3, 1, 0}};
    TaulaAntiga("TXA00", parNumero, detall + QList<M61EstrucCamp>{{"R_CONTENT", 1, 12, 0}},
                {{"1", "0A", "0", "P02ABC005"}, {"1", "0A", "0", "P_RTFI03XY"}, {"1", "0A", "0", "P03X001"}});
    TaulaAntiga("TXB00", parNumero, detall + QList<M61EstrucCamp>{{"R_CASILLA", 1, 5, 0}},
                {{"1", "0A", "0", "00001"}, {"2", "0A", "0", "00002"}});
    TaulaAntiga("TX390", parNumero, capcalera, {});
    TaulaAntiga("TX184", parNumero, capcalera, {});
    TaulaAntiga("TXA84", parNumero,
                {{"S_EMPRESA", 3, 3, 0}, {"S_PERIODO", 1, 2, 0}, {"S_NUM_DEC", 3, 1, 0}, {"S_CLVSCA", 1, 1, 0}, {"S_ORDEN", 3, 3, 0}},
                {{"1", "0A", "0", "A", "1"}});
    TaulaAntiga("TXB84", parNumero,
                {{"M_EMPRESA", 3, 3, 0}, {"M_PERIODO", 1, 2, 0}, {"M_NUM_DEC", 3, 1, 0}, {"M_NIF", 1, 9, 0}, {"M_CLVSCA", 1, 1, 0},
                 {"M_ORDEN", 3, 3, 0}},
                {});
    const QList<M61EstrucCamp> perceptor = detall + QList<M61EstrucCamp>{{"R_NIF_DEC", 1, 9, 0}, {"R_CLAVE", 1, 1, 0},
                                                                           {"R_SUBCLAVE", 3, 2, 0}, {"R_MODALID", 3, 1, 0},
                                                                           {"R_EJER_DEV", 3, 4, 0}};
    TaulaAntiga("TX190", parNumero, capcalera, {{"1", "0A", "0"}});
    TaulaAntiga("TXA90", parNumero, perceptor,
                {{"1", "0A", "0", "12345678Z", "A", "0", "1", "2018"}, {"2", "0A", "0", "12345678Z", "A", "0", "1", "2018"}});
    TaulaAntiga("TX193", parNumero, capcalera, {});
    TaulaAntiga("TXA93", parNumero, perceptor, {});
    TaulaAntiga("TX340", parNumero, capcalera, {});
    for (const char* llibre : {"TXA40", "TXB40", "TXC40", "TXD40"})
        TaulaAntiga(llibre, parNumero, detall + QList<M61EstrucCamp>{{"R_NUM_IVA", 1, 20, 0}}, {});
    TaulaAntiga("TX347", parNumero, capcalera + QList<M61EstrucCamp>{{"D_001", 3, 9, 0}, {"D_003", 3, 9, 0}}, {{"1", "0A", "0", "2", "5"}});
    TaulaAntiga("TXA47", parNumero, detall + QList<M61EstrucCamp>{{"R_CLAVE", 1, 1, 0}, {"R_NIF_DEC", 1, 9, 0}}, {});
    TaulaAntiga("TXB47", parNumero, detall + QList<M61EstrucCamp>{{"R_NIF_DEC", 1, 9, 0}, {"R_CP", 3, 5, 0}},
                {{"1", "0A", "0", "12345678Z", "8001"}, {"2", "0A", "0", "12345678Z", "8002"}});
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

// The values of the new company's settings, or nothing when it has no database.
QStringList ConfiguracioNova(tM72Engine parEngine, const QString& parServidor, const QString& parEmpresa, const QString& parAny)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parEngine);
    DbConnection connexio;
    driver->Driver_ObraBDEmpresa(parServidor, QStringLiteral("TX"), parAny, parEmpresa, QStringLiteral("C"), connexio);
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

QByteArray ContingutFitxer(const QString& parFitxer)
{
    QFile fitxer(CamiLocal(parFitxer));
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray("(none)");
}

void EscriuFitxer(const QString& parFitxer, const QByteArray& parContingut)
{
    QFile fitxer(CamiLocal(parFitxer));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(parContingut);
}

// The old companies of the cases, written by the old engine with the framework started for it.
void PreparaTraspas(const QList<QStringList>& parEmpreses)
{
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
    QDir().mkpath(CamiLocal(kDadesTraspas));
    QDir().mkpath(CamiLocal(QStringLiteral("C:\\ZLINE72\\DATOS\\")));
    InicialitzaMarcAntic({});
    CreaConnexionsCB();
    for (const QStringList& empresa : parEmpreses)
        EmpresaAntiga(empresa.at(0), empresa.at(1), empresa.at(2), empresa.at(3));
    // The epigraphs of the modules regime each old year knows, in the program folder.
    for (const QString any : {QStringLiteral("2016"), QStringLiteral("2017"), QStringLiteral("2018")}) {
        const QString carpeta = QStringLiteral("C:\\VELTR\\NN") + any + QStringLiteral("\\");
        QDir().mkpath(CamiLocal(carpeta));
        TM61Taula epi;
        epi.SetSubdir(carpeta);
        epi.SetTableName(QStringLiteral("TXEPI.DBF"));
        epi.CreaTaula({{QStringLiteral("E_EPI"), 1, 6, 0}});
        for (const char* codi : {"A01", "A02"}) {
            epi.Append();
            epi.FieldByName(QStringLiteral("E_EPI")).SetAsString(QString::fromLatin1(codi));
            epi.Post();
        }
        epi.Close();
    }
    AlliberaConnexionsCB();
    FinalitzaMarcAntic();
}

struct Motor {
    tM72Engine Engine;
    QString Servidor;
    QStringList Connexio;
    std::function<QString()> Clau;
};

QStringList FilesNoves(const Motor& parMotor, const QString& parEmpresa, const QString& parAny, const QString& parSQL)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    DbConnection connexio;
    driver->Driver_ObraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), parAny, parEmpresa, QStringLiteral("C"), connexio);
    if (!connexio.Connected())
        return {QStringLiteral("(no database)")};
    QStringList files;
    const auto consulta = connexio.Open(parSQL);
    while (consulta->Next()) {
        QStringList valors;
        for (int i = 0; i < consulta->FieldCount(); ++i) {
            const QVariant valor = consulta->Value(i);
            valors << (valor.isNull() ? QStringLiteral("(null)")
                       : valor.typeId() == QMetaType::QDateTime ? valor.toDate().toString(Qt::ISODate)
                                                                 : valor.toString().trimmed());
        }
        files << valors.join(u' ');
    }
    return files;
}

int ExecutaTraspas(const Motor& parMotor, const QStringList& parMes = {})
{
    return ExecutaTransTXM61M72(QStringList{QStringLiteral("/opt/VELTR/TRANSTXM61M72")} + parMotor.Connexio + parMes, parMotor.Clau);
}

const QString kAnteriors2016 = QStringLiteral("Los ejercicios anteriores al 2016 no son traspasables a la ZLINE72");

void ComprovaDuesEmpreses(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}, {"02", "BETA SA", "2015", "15.C"}});
    // The payment-reference settings by bank entity; another company's file is left alone, a
    // file without payer skipped.
    EscriuFitxer(kDadesTraspas + QStringLiteral("TXNRC2100001.XML"), "<TXNRC><ORDENANTE>ALFA PAGOS</ORDENANTE></TXNRC>");
    EscriuFitxer(kDadesTraspas + QStringLiteral("TXNRC2100002.XML"), "<TXNRC><ORDENANTE>BETA PAGOS</ORDENANTE></TXNRC>");
    EscriuFitxer(kDadesTraspas + QStringLiteral("TXNRC0049001.XML"), "<TXNRC><ORDENANTE> </ORDENANTE></TXNRC>");
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {}, QStringLiteral("traspas_empreses"));
    EXPECT_EQ(ExecutaTraspas(parMotor), 0);
    EXPECT_EQ(traspas.Missatges, QStringList{"Se ha copiado al portapapeles el resultado mostrado en esta ventana"})
        << "the summary's insert button; no error shown while several companies run";
    EXPECT_EQ(traspas.Transferides, QStringLiteral("01"));
    EXPECT_EQ(traspas.Empresa, QStringLiteral("01 ALFA SL"));
    EXPECT_EQ(traspas.Exercici, QStringLiteral("2018"));
    EXPECT_EQ(traspas.Desti, parMotor.Engine == te_FireBird ? QStringLiteral("Servidor de datos local")
                                                             : QStringLiteral("Servidor de datos en ") + parMotor.Connexio.first().mid(2));
    EXPECT_EQ(traspas.NoTransferides.trimmed(), QStringLiteral("02 ") + kAnteriors2016);
    EXPECT_EQ(traspas.Portaretalls, QStringLiteral("Ejercicios transformados\r\n------------------------\r\n01\r\n\r\n"
                                                   "Ejercicios no transformados\r\n---------------------------\r\n02 ")
                                        + kAnteriors2016 + QStringLiteral("\r\n\r\n\r\n"));
    EXPECT_EQ(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "1", "2018"),
              (QStringList{"ALFA SL", "2018", "17.B18B", "CALLE MAYOR 1"}));
    EXPECT_TRUE(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "2", "2015").isEmpty());
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT F_CODIGO, F_NOMBRE_1 FROM TXFOR ORDER BY F_CODIGO"),
              (QStringList{"111 RETENCIONES TRABAJO", "303 IVA"}));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT E_NUMERO, E_NOMBRE, E_111, OBSERVACIO, E_IBAN_BCO, E_FPODERES FROM TXEMP ORDER BY E_NUMERO"),
              (QStringList{"1 ALFA SL S Nota de Alfa ES7621000418401234567891 (null)", "3 GAMMA SA N   2018-03-15"}));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT D_EMPRESA, D_PERIODO FROM TX111"), QStringList{"1 1T"});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT D_EMPRESA, D_PERIODO FROM TX303"), QStringList{"3 2T"});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT D_EMPRESA, D_PERIODO, D_IBAN, D_OBSERVAC FROM TX202 ORDER BY D_EMPRESA, D_PERIODO"),
              (QStringList{"1 1P ES12 primer", "1 3P  ", "3 2P  "}));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT R_NIF_DEC, R_CP FROM TX180A ORDER BY R_NIF_DEC"),
              (QStringList{"12345678Z 08001", "22345678Z (null)"}));
    QStringList continguts = FilesNoves(parMotor, "1", "2018", "SELECT R_CONTENT FROM TX200A");
    continguts.sort();
    EXPECT_EQ(continguts, (QStringList{"P02ABC004", "P03X001", "P_RTFI02XY"}));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT R_EMPRESA, R_CASILLA FROM TX200B"), QStringList{"1 00001"});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT P_MODELO, P_EMPRESA, P_LINEA, P_CLAVE FROM TXPER ORDER BY P_MODELO, P_EMPRESA, P_LINEA"),
              (QStringList{"111 1 1 F", "190 1 1 A", "190 1 2 C", "190 1 3 E", "190 3 1 B"}));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT R_EMPRESA, R_NIF_DEC FROM TX190A"), QStringList{"1 12345678Z"});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT R_EMPRESA, R_CLVSCA, R_ORDEN FROM TX184A"), QStringList{"1 A 1"});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT D_001, D_003 FROM TX347"), QStringList{"2 5"});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT R_EMPRESA, R_CP FROM TX347B"), QStringList{"1 08001"});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT M_EMPRESA, M_ORDEN, M_EPI, OBSERVACIO FROM TXMOD ORDER BY M_EMPRESA, M_ORDEN"),
              (QStringList{"1 1 A01 primer", "1 3 a02 ", "3 1 A01 "}));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT C_IDENT, C_USUARIO, C_DATOS FROM TXCNF WHERE C_IDENT LIKE 'TXNRC%'"),
              QStringList{"TXNRC2100  <dlgcfg>\n <version>40.A</version>\n <ORDENANTE>ALFA PAGOS</ORDENANTE>\n</dlgcfg>"});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT C_IDENT, C_DATOS FROM TXCNF WHERE C_IDENT='M61SALARO7SUBDIR'"),
              QStringList{"M61SALARO7SUBDIR C:\\VELTR\\DATOS\\"});
}

// Two 2016 companies of the accepted versions: each gets a database of the 2016 edition (its form
// fields, no SII tables) stamped "16.F000".
void ComprovaEmpreses2016(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2016", "16.E"}, {"02", "BETA SA", "2016", "16.F"}});
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {}, QString());
    EXPECT_EQ(ExecutaTraspas(parMotor), 0);
    EXPECT_EQ(traspas.Transferides, QStringLiteral("01, 02"));
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        const QStringList configuracio = ConfiguracioNova(parMotor.Engine, parMotor.Servidor, empresa, "2016");
        ASSERT_EQ(configuracio.size(), 4);
        EXPECT_EQ(configuracio.at(1), "2016");
        EXPECT_EQ(configuracio.at(2), "16.F000");
    }
    EXPECT_EQ(FilesNoves(parMotor, "1", "2016", "SELECT D_PERIODO, D_VER2015B FROM TX303"), QStringList{"2T "});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2016", "SELECT D_PERIODO, D_IBAN, D_REDD FROM TX202 ORDER BY D_PERIODO"),
              (QStringList{"1P ES12 ", "2P  ", "3P  "}));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2016", "SELECT COUNT(*) FROM TXANX"), QStringList{"0"});
}

void ComprovaFitxerResultat(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2017", "17.B"}});
    {
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {"01"}, QStringLiteral("traspas_una_empresa"));
        EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-f") + kFitxerResultat}), 0);
        EXPECT_TRUE(traspas.Missatges.isEmpty()) << traspas.Missatges.join(u'|').toStdString();
        EXPECT_EQ(traspas.Llistes, 1) << "a transferred company ends the run";
    }
    EXPECT_EQ(ContingutFitxer(kFitxerResultat), QByteArray("EJERCICIO=2017\r\nEMPRESA=01\r\n"));
    EXPECT_EQ(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "1", "2017"),
              (QStringList{"ALFA SL", "2017", "17.B177", "CALLE MAYOR 1"}));
    // Once more: the company exists, nothing is deleted and the file stays as it is.
    EscriuFitxer(kFitxerResultat, "PREVI");
    {
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {"01"}, QString());
        EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-f") + kFitxerResultat}), 0);
        EXPECT_EQ(traspas.Missatges, QStringList{"El ejercicio 01 del año 2017 ya existe en la ZLINE72"});
        EXPECT_EQ(traspas.Llistes, 2) << "a refused company shows the list again";
    }
    EXPECT_EQ(ContingutFitxer(kFitxerResultat), QByteArray("PREVI"));
    EXPECT_EQ(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "1", "2017").value(2), QStringLiteral("17.B177"));
}

// A company that fails or is cancelled: the empty result lines, no database left.
void ComprovaEmpresaFallida(const Motor& parMotor)
{
    struct Cas {
        QString Empresa, Any, Versio;
        bool Cancela;
        QStringList Missatges;
    };
    const QString incorrecta = QStringLiteral("Error Versión ZLINE61 incorrecta");
    const Cas casos[] = {
        {"01", "2016", "16.D9", false,
         {"Los datos de la MLÍNEA61 deben estar transformados al último formato de la MLÍNEA61. Actualice el programa de la "
          "MLÍNEA61 a la última versión y transforme la empresa con ese programa.",
          incorrecta}},
        {"02", "2016", "16.F0", false,
         {"Los datos de la MLÍNEA61 son de una versión de datos posterior a las que puede procesar este programa. Actualice el "
          "programa de la MLÍNEA72 a la última versión.",
          incorrecta}},
        {"03", "2019", "17.B", false, {"No se pueden transformar ejercicios posteriores a 2018.", incorrecta}},
        {"04", "2016", "16.E", true, {}},
    };
    QList<QStringList> empreses;
    for (const Cas& cas : casos)
        empreses << QStringList{cas.Empresa, QStringLiteral("EMPRESA ") + cas.Empresa, cas.Any, cas.Versio};
    PreparaTraspas(empreses);
    for (const Cas& cas : casos) {
        SCOPED_TRACE((cas.Empresa + u' ' + cas.Any + u' ' + cas.Versio).toStdString());
        QFile::remove(CamiLocal(kFitxerResultat));
        Traspas traspas;
        traspas.CancelaTraspas = cas.Cancela;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {cas.Empresa}, cas.Cancela ? QStringLiteral("traspas_cancellat") : QString());
        EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-f") + kFitxerResultat}), 0);
        EXPECT_EQ(traspas.Missatges, cas.Missatges);
        EXPECT_EQ(traspas.Llistes, cas.Cancela ? 1 : 2);
        EXPECT_EQ(ContingutFitxer(kFitxerResultat), QByteArray("EJERCICIO=\r\nEMPRESA=\r\n"));
        EXPECT_TRUE(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, cas.Empresa, cas.Any).isEmpty());
    }
}

class TransferRunFirebird : public FirebirdTest {
protected:
    Motor motor_{te_FireBird, EmbeddedServer(), {QStringLiteral("-s")}, {}};
};

class TransferRunMariaDb : public MariaDbTest {
protected:
    void SetUp() override
    {
        MariaDbTest::SetUp();
        const MariaDbServer servidor = *TestMariaDbServer();
        motor_ = {te_MySql, databases.ServerString(),
                  {QStringLiteral("-s") + databases.ServerField(), QStringLiteral("-u") + servidor.user, QStringLiteral("-emysql")},
                  [servidor] { return servidor.password; }};
    }
    TempInstallRoot arrel_;
    Motor motor_;
};

}  // namespace

TEST_F(TransferRunFirebird, TwoCompaniesTransferThe2018OneAndListThe2015One) { ComprovaDuesEmpreses(motor_); }
TEST_F(TransferRunMariaDb, TwoCompaniesTransferThe2018OneAndListThe2015One) { ComprovaDuesEmpreses(motor_); }
TEST_F(TransferRunFirebird, TwoThousandSixteenCompaniesGetTheirEditionsTables) { ComprovaEmpreses2016(motor_); }
TEST_F(TransferRunMariaDb, TwoThousandSixteenCompaniesGetTheirEditionsTables) { ComprovaEmpreses2016(motor_); }
TEST_F(TransferRunFirebird, ResultFileAndAnExistingCompany) { ComprovaFitxerResultat(motor_); }
TEST_F(TransferRunMariaDb, ResultFileAndAnExistingCompany) { ComprovaFitxerResultat(motor_); }
TEST_F(TransferRunFirebird, AFailedOrCancelledCompanyLeavesNoDatabase) { ComprovaEmpresaFallida(motor_); }
TEST_F(TransferRunMariaDb, AFailedOrCancelledCompanyLeavesNoDatabase) { ComprovaEmpresaFallida(motor_); }

namespace {

// An old company without its forms table: the module step fails with its caption and the
// database goes; with "/ERROR" the error reaches the error display, the half-filled database
// stays for inspection and no result file is written.
void ComprovaErrorPasModul(const Motor& parMotor)
{
    PreparaTraspas({{"05", "EPSILON SL", "2018", "17.B"}, {"06", "ZETA SL", "2018", "17.B"}});
    QFile::remove(CamiLocal(kDadesTraspas + QStringLiteral("TXFOR05.DBF")));
    QFile::remove(CamiLocal(kDadesTraspas + QStringLiteral("TXFOR06.DBF")));
    {
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {"05"}, QString());
        EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-f") + kFitxerResultat}), 0);
        EXPECT_EQ(traspas.Missatges, QStringList{"Error TRASPASANDO Formularios"});
        EXPECT_EQ(ContingutFitxer(kFitxerResultat), QByteArray("EJERCICIO=\r\nEMPRESA=\r\n"));
        EXPECT_TRUE(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "5", "2018").isEmpty());
    }
    QFile::remove(CamiLocal(kFitxerResultat));
    {
        Traspas traspas;
        QString error;
        ResponModal("TM61FDLG", [&error](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            error = dialeg->Texto->toPlainText();
            dialeg->Ok->click();
            // The window stays after the error until it is cancelled.
            QTimer::singleShot(0, [] {
                for (QWidget* finestra : QApplication::topLevelWidgets())
                    if (auto* traspas = qobject_cast<TTRTRARF*>(finestra); traspas && traspas->isVisible())
                        traspas->BotoCancelar->click();
            });
        });
        TriaEmpreses(traspas, {"06"}, QString());
        EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-f") + kFitxerResultat, QStringLiteral("/error")}), 0);
        EXPECT_TRUE(error.contains(QLatin1String("TXFOR06"))) << error.toStdString();
        EXPECT_EQ(traspas.Llistes, 1);
        EXPECT_FALSE(QFile::exists(CamiLocal(kFitxerResultat)));
        const QStringList configuracio = ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "6", "2018");
        ASSERT_EQ(configuracio.size(), 4) << "the half-filled database stays";
        EXPECT_EQ(configuracio.at(0), QStringLiteral("ZETA SL"));
        EXPECT_NE(configuracio.at(2), QStringLiteral("17.B18B")) << "never stamped";
    }
}

}  // namespace

TEST_F(TransferRunFirebird, AModuleStepErrorAndTheErrorSwitch) { ComprovaErrorPasModul(motor_); }
TEST_F(TransferRunMariaDb, AModuleStepErrorAndTheErrorSwitch) { ComprovaErrorPasModul(motor_); }

// In Catalan the window shows the converter's Catalan texts.
TEST_F(TransferRunFirebird, TheWindowInCatalan)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}});
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    QStringList textos;
    ResponModal("TTRFEMPLF", [&](QWidget* parModal) {
        TTRFEMPLF* llista = LlistaEmpresesCarregada(parModal);
        if (++traspas.Llistes > 1) {
            llista->Cancelar->click();
            return;
        }
        ResponModal("TTRTRARF", [&textos](QWidget* parFinestra) {
            auto* finestra = static_cast<TTRTRARF*>(parFinestra);
            textos << finestra->windowTitle() << finestra->M61Marc1->Caption() << finestra->M61Marc2->Caption()
                   << finestra->Label2->text() << finestra->BotoCancelar->text();
            CapturaFinestra(finestra, QStringLiteral("traspas_catala"));
        });
        llista->NumeroEmpresa->setText(QStringLiteral("01"));
        llista->Aceptar->click();
    });
    EXPECT_EQ(ExecutaTraspas(motor_, {QStringLiteral("-icat")}), 0);
    EXPECT_EQ(textos, (QStringList{"Transformació Mline61 a Mline72", "Dades", "Procés", "Origen", "Cancel·lar"}));
    EXPECT_TRUE(traspas.Missatges.isEmpty());
    EXPECT_EQ(ConfiguracioNova(te_FireBird, motor_.Servidor, "1", "2018").value(2), QStringLiteral("17.B18B"));
}
