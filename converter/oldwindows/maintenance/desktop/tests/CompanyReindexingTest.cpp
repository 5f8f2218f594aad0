// The re-indexing window reached as a user reaches it: opening a company whose table fails its
// index check starts it by itself; it rebuilds the company's indexes and logs the run, or names
// the table it could not rebuild and leaves no company open.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "CompanyOpening.h"
#include "M61FIDX.h"
#include "M61TAULA.h"
#include "OldMessages.h"
#include "OperationsLog.h"
#include "TM61FDLG.h"
#include "TimingWindows.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTextEdit>

namespace {

QString LocalFIDX(const QString& parNom)
{
    return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom);
}

class CompanyReindexing : public StartedFramework {
protected:
    void TearDown() override
    {
        m61::PosaProcessadorMissatges({});
        StartedFramework::TearDown();
    }

    // Company 01 of module TX written by python3-dbf, with a clients table whose index file is
    // missing.
    void Empresa()
    {
        Arrenca({});
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), LocalFIDX(QString())}),
                  0);
        TM61GLOB& glob = *M61GLOB;
        glob.CodiComplement.clear();
        const char* noms[] = {"TXINI", "TXINW", "TXACU", "TXINC", "TXCLI"};
        for (int n = 0; n < 5; ++n)
            glob.Fitxers[size_t(17 + n)].Nom = QString::fromLatin1(noms[n]);
        glob.Fitxers[17].Claus = QStringLiteral("I_EMPRESA");
        glob.Fitxers[18].Claus = QStringLiteral("W_DATO");
        glob.Fitxers[19].Claus = QStringLiteral("A_CODIGO");
        glob.Fitxers[20].Claus.clear();  // memos only: no tag
        glob.Fitxers[21].Claus = QStringLiteral("C_CODIGO");
        glob.LletraUsuari = QLatin1Char('A');
        glob.CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        M61DefFitx usuaris;
        usuaris.Claus = QStringLiteral("U_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral(".DBF"), true, usuaris, glob.CarpetaArrel, false));
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXACU01.DBF"), true, glob.Fitxers[19], glob.CarpetaEmpresa, false));
        TM61Taula clients;
        clients.SetSubdir(glob.CarpetaEmpresa);
        clients.SetTableName(QStringLiteral("TXCLI01.DBF"));
        clients.CreaTaula({{QStringLiteral("C_CODIGO"), 1, 6, 0}, {QStringLiteral("C_NOMBRE"), 1, 30, 0}});
        clients.Close();
        ASSERT_FALSE(ComprovaIndexTaula(glob.Fitxers[21], true));
        glob.VersionsPrograma[2] = QStringLiteral("09.A100");  // the company's data version
    }

    // The window as it runs, grabbed once at its first table.
    void CapturaDuradaLaReindexacio(const QString& parNom)
    {
        vista_ = std::make_shared<QStringList>();
        m61::PosaProcessadorMissatges([vista = vista_, parNom] {
            auto* finestra = qobject_cast<TM61FIDX*>(QApplication::activeModalWidget());
            // Past the verification, at the first table.
            if (!finestra || !vista->isEmpty() || !finestra->Txt2->text().startsWith(M61GLOB->Texte(703)))
                return;
            *vista << finestra->windowTitle() << finestra->Titol->text() << finestra->Numero->text()
                   << finestra->Concepte->text() << finestra->Txt2->text()
                   << finestra->Titol->palette().color(QPalette::WindowText).name();
            vista->append(finestra->Txt4->isVisible() && !finestra->Txt1->isVisible() ? QStringLiteral("en proceso")
                                                                                       : QStringLiteral("parada"));
            CapturaFinestra(finestra, parNom);
        });
    }

    // The next message dialog is answered with OK; its text is kept (grabbed when named).
    static std::shared_ptr<QString> RespostaMissatge(const QString& parCaptura = QString())
    {
        auto text = std::make_shared<QString>();
        ResponModal("TM61FDLG", [text, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            *text = dialeg->Texto->toPlainText();
            if (!parCaptura.isEmpty())
                CapturaFinestra(dialeg, parCaptura);
            dialeg->Ok->click();
        });
        return text;
    }

    static QByteArray Registre()
    {
        QFile fitxer(CamiLocal(M61GLOB->CarpetaArrel + DonaNomRegistreOperacions()));
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }

    std::shared_ptr<QStringList> vista_ = std::make_shared<QStringList>();
};

TEST_F(CompanyReindexing, AFailingIndexCheckStartsTheWindowWhichRebuildsAndLogs)
{
    Empresa();
    CapturaDuradaLaReindexacio(QStringLiteral("reindexacio_en_proces"));
    const auto text = RespostaMissatge();
    SeleccionaEmpresa(QStringLiteral("01"), true);
    // No message came during the opening: the first one is this.
    MostraMissatgeM61(QStringLiteral("Fin"), m61Informacio, m61b::Ok, 0, QString());
    EXPECT_EQ(*text, QStringLiteral("Fin"));
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    ASSERT_EQ(vista_->size(), 7);
    EXPECT_EQ(vista_->at(0), QStringLiteral(" Utilidades"));
    EXPECT_EQ(vista_->at(1), QString::fromUtf8("Indexación de Ficheros"));
    EXPECT_EQ(vista_->at(2), QStringLiteral("Empresa  01"));
    EXPECT_EQ(vista_->at(3), QString::fromUtf8("ASESORÍA LÓPEZ, S.L."));
    EXPECT_TRUE(vista_->at(4).startsWith(QStringLiteral("Indexando "))) << vista_->at(4).toStdString();
    EXPECT_EQ(vista_->at(5), QStringLiteral("#0075ea"));
    EXPECT_EQ(vista_->at(6), QStringLiteral("en proceso"));
    EXPECT_TRUE(ComprovaIndexTaula(M61GLOB->Fitxers[21], true));
    const QString registre = QString::fromLatin1(Registre());
    EXPECT_TRUE(registre.contains(QString::fromUtf8("###INDEXACIÓN FICHEROS EMPRESA: "))) << registre.toStdString();
    EXPECT_TRUE(registre.contains(QString::fromUtf8("Empresa: 001 - ASESORÍA LÓPEZ, S.L."))) << registre.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CompanyReindexing, ATableThatCannotBeRebuiltIsNamedAndNoCompanyOpens)
{
    Empresa();
    // A company table listed after the clients, without a file of its own: the opening does not
    // check it, the re-indexing cannot rebuild it.
    M61GLOB->Fitxers[22].Nom = QStringLiteral("TXPER");
    M61GLOB->Fitxers[22].Claus = QStringLiteral("P_CODIGO");
    QFile::copy(LocalFIDX(QStringLiteral("TXCLI01.DBF")), LocalFIDX(QStringLiteral("TXPER01.DBF")));
    QFile::setPermissions(LocalFIDX(QStringLiteral("TXPER01.DBF")), QFile::ReadOwner);  // cannot be rebuilt
    const auto text = RespostaMissatge(QStringLiteral("reindexacio_error_706"));
    const QByteArray abans = Registre();
    SeleccionaEmpresa(QStringLiteral("01"), true);
    EXPECT_EQ(*text, M61GLOB->Texte(706) + QStringLiteral("TXPER"));
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("  "));
    EXPECT_EQ(Registre(), abans);
}

}  // namespace
