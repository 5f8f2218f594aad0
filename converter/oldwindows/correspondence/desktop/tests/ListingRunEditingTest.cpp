// A listing's report edited from its run (the design mode of the run, as the preview's modify
// button asks): a general report is copied into the user's own report library the first time
// and that copy is what the designer opens; a cancelled designer on a new copy removes it.

#include "ListingRunSteps.h"

#include "M61IMTH.Preview.h"
#include "ReportDesigner.h"
#include "StdDialog.h"

#include "M61BOTO.h"

#include <QTimer>

namespace {

class ListingRunEditingTest : public ListingRunSteps {
protected:
    void SetUp() override
    {
        ListingRunSteps::SetUp();
        EscriuClients(3);
        EscriuLlibreriaLlistats({{QStringLiteral("VENTAS"), Definicio()}, {QStringLiteral("CORTO"), Definicio(4200)}});
    }

    // Answers the next designer window once it shows: parCaptura names its grab.
    void ResponDissenyador(bool parGuarda, const QString& parCaptura = {})
    {
        auto resposta = std::make_shared<std::function<void()>>();
        *resposta = [this, parGuarda, parCaptura, resposta] {
            const QList<TFInforme*> oberts = DissenyadorsOberts();
            if (oberts.isEmpty() || !oberts.first()->isVisible()) {
                QTimer::singleShot(20, *resposta);
                return;
            }
            TFInforme* finestra = oberts.first();
            titolDissenyador_ = finestra->Informe ? finestra->Informe->TitolInforme : QString();
            if (!parCaptura.isEmpty())
                CapturaFinestra(finestra, parCaptura);
            if (parGuarda) {
                finestra->BGuardar->click();
            } else {
                // Leaving without saving: the designer's save question answered No.
                ResponModal("TStdDialog", [this](QWidget* parModal) {
                    auto* dialeg = static_cast<TStdDialog*>(parModal);
                    preguntaDissenyador_ = dialeg->Texto->toPlainText();
                    dialeg->bNo->click();
                });
                finestra->BCancelar->click();
            }
        };
        QTimer::singleShot(0, *resposta);
    }

    quint16 Dissenya(const QString& parNom)
    {
        return ExecutaLlistat(true, kLlistatDissenyar, parNom, 10301, {}, {}, {});
    }

    // The names of the user report library's rows (deleted ones left out).
    static QStringList CopiesUsuari()
    {
        TM61Taula taula;
        taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        taula.SetTableName(QStringLiteral("TXLRD.DBF"));
        taula.Obre();
        QStringList noms;
        for (taula.First(); !taula.Eof(); taula.Next())
            noms << taula.FieldByName(QStringLiteral("NOMBRE")).AsString();
        taula.Close();
        return noms;
    }

    QString titolDissenyador_;
    QString preguntaDissenyador_;
};

TEST_F(ListingRunEditingTest, AGeneralReportModifiedTwiceHasOneUserCopy)
{
    ResponDissenyador(true, QStringLiteral("DissenyadorCopiaUsuari"));
    EXPECT_EQ(Dissenya(QStringLiteral("VENTAS")), 1);
    EXPECT_EQ(CopiesUsuari(), QStringList{QStringLiteral("VENTAS")});
    EXPECT_EQ(titolDissenyador_, QStringLiteral("VENTAS"));

    // The second time the user's copy is found and edited: still one row.
    ResponDissenyador(true);
    EXPECT_EQ(Dissenya(QStringLiteral("VENTAS")), 1);
    EXPECT_EQ(CopiesUsuari(), QStringList{QStringLiteral("VENTAS")});

    // "m" and the name edits the user's copy of that name.
    ResponDissenyador(true);
    EXPECT_EQ(Dissenya(QStringLiteral("mVENTAS")), 1);
    EXPECT_EQ(CopiesUsuari(), QStringList{QStringLiteral("VENTAS")});
    EXPECT_TRUE(PdfsEscrits().isEmpty());
}

TEST_F(ListingRunEditingTest, CancellingTheDesignerOnANewCopyRemovesIt)
{
    ResponDissenyador(false);
    EXPECT_EQ(Dissenya(QStringLiteral("CORTO")), 3);
    EXPECT_FALSE(preguntaDissenyador_.isEmpty());
    EXPECT_TRUE(CopiesUsuari().isEmpty());
    // An existing copy stays when its designer is cancelled.
    ResponDissenyador(true);
    Dissenya(QStringLiteral("CORTO"));
    ResponDissenyador(false);
    EXPECT_EQ(Dissenya(QStringLiteral("CORTO")), 3);
    EXPECT_EQ(CopiesUsuari(), QStringList{QStringLiteral("CORTO")});
}

}  // namespace
