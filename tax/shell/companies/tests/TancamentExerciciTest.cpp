// The next-year rollover on a real tax company database: the next year's database with every
// table, the settings, forms and companies copied, each company's empty returns of the models it
// files, the modules activities carried over, the batches of 100, and a failed run that leaves no
// next year behind; Firebird and MariaDB.

#include "EmpresaTXFixture.h"
#include "NextYearRollover.h"

#include "M72.Defs.Missatges.h"
#include "Printers.h"
#include "TX.Defs.VarTX.h"

namespace {

const QString cSeguent = QStringLiteral("2019");

class TancamentExerciciTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Neteja();
        proces = std::make_unique<tTXCICIProces>(*context);
        proces->OnObreEmpresa = [this](const QString& parExercici) { obertes << parExercici; };
        proces->OnMissatge = [this](int parText, bool) { missatges << parText; };
        proces->OnLot = [this](const QString& parTaula, int parFiles) { lots << parTaula + u':' + QString::number(parFiles); };
    }
    void TearDown() override
    {
        if (context)
            Neteja();
    }
    void Neteja()
    {
        context->EsborraBDEmpresa(QStringLiteral("TX"), cSeguent, context->NumEmpresa());
        for (const char* taula : {"TXMOD", "TXPER", "TX303", "TX202", "TX349", "TX111", "TXSII"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP"));
    }
    void Empresa(int parNumero, std::initializer_list<std::pair<const char*, const char*>> parCamps)
    {
        tM72Opcions camps;
        for (const auto& [camp, valor] : parCamps)
            camps.fPosaValorOpcio(QString::fromLatin1(camp), QString::fromUtf8(valor));
        CreaEmpresa(parNumero, camps);
    }
    // A query's first column on the next year's database, one text a row.
    QStringList Seguent(const QString& parSQL)
    {
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), cSeguent, context->NumEmpresa(), connexio);
        QStringList valors;
        auto query = connexio.Open(parSQL);
        while (query->Next())
            valors << (query->Value(0).isNull() ? QStringLiteral("NULL") : query->Value(0).toString().trimmed());
        return valors;
    }

    void Executa(const QString& parSQL) { Connexio().ExecSQL(parSQL); }

    std::unique_ptr<tTXCICIProces> proces;
    QStringList obertes;
    QList<int> missatges;
    QStringList lots;
};

TEST_P(TancamentExerciciTest, ElPrimerTancamentCreaLAnySeguentIElSegonNomesHiPassa)
{
    bool iguals = true;
    ASSERT_FALSE(tTXCICIProces::ExisteixExerciciSeguent(*context, iguals));
    Empresa(80, {{"E_NOMBRE", "CAÑADA Y ÁLAMO SL"}, {"E_303", "S"}, {"E_303_PER", "T"}, {"E_202", "S"},
                 {"E_202_PER", "A"}, {"E_349", "D"}, {"E_SII", "S"}});
    Empresa(81, {{"E_NOMBRE", "PEÑA SA"}, {"E_111", "S"}, {"E_111_PER", "M"}, {"E_349", ""}});
    for (int n = 1000; n < 1250; ++n)
        CreaEmpresa(n);
    ASSERT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP")), 252);
    Executa(QStringLiteral("INSERT INTO TX303 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_001) VALUES (80,'1T',0,5)"));
    Executa(QStringLiteral("INSERT INTO TX303 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (80,'1T',1)"));
    Executa(QStringLiteral("INSERT INTO TXPER (P_EMPRESA, P_MODELO, P_NIF_PER, P_LINEA, P_CLAVE) VALUES (80,190,'12345678Z',1,'A')"));
    int orden = 0;
    for (const char* epigraf : {"6731", "453", "9721"})
        Executa(QStringLiteral("INSERT INTO TXMOD (M_EMPRESA, M_ORDEN, M_EPI) VALUES (80,%1,'%2')")
                    .arg(++orden)
                    .arg(QLatin1String(epigraf)));

    ASSERT_TRUE(proces->FerProcesPrimerTancament());
    EXPECT_EQ(obertes, QStringList{cSeguent});
    EXPECT_TRUE(missatges.isEmpty());

    EXPECT_EQ(Seguent(QStringLiteral("SELECT D_PERIODO FROM TX303 WHERE D_EMPRESA=80 ORDER BY D_PERIODO")),
              (QStringList{"1T", "2T", "3T", "4T"}));
    EXPECT_EQ(Seguent(QStringLiteral("SELECT D_NUM_DEC FROM TX303 WHERE D_EMPRESA=80 AND D_PERIODO='1T'")), QStringList{"0"});
    EXPECT_EQ(Seguent(QStringLiteral("SELECT D_PERIODO FROM TX202 WHERE D_EMPRESA=80 ORDER BY D_PERIODO")),
              (QStringList{"1P", "2P", "3P"}));
    EXPECT_EQ(Seguent(QStringLiteral("SELECT COUNT(*) FROM TX111 WHERE D_EMPRESA=81")), QStringList{"12"});
    // An empty return holds, column by column, what the model's own statement writes by name
    // (company 81 files no 303).
    {
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), cSeguent, context->NumEmpresa(), connexio);
        tTXArraySQL sql;
        DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("303"), peTrimestre2, peTrimestre2, sql, context);
        ASSERT_EQ(sql.size(), 1);
        connexio.ExecSQL(sql.first(), DbParams({{QStringLiteral("EMPRESA"), 81}}));
        auto fila = [&](int parEmpresa) {
            auto q = connexio.Open(QStringLiteral("SELECT * FROM TX303 WHERE D_EMPRESA=%1 AND D_PERIODO='2T'").arg(parEmpresa));
            QStringList valors;
            if (q->Next())
                for (int i = 0; i < q->FieldCount(); ++i)
                    if (q->FieldName(i).compare(QLatin1String("D_EMPRESA"), Qt::CaseInsensitive) != 0)
                        valors << q->FieldName(i) + u'=' + (q->Value(i).isNull() ? QStringLiteral("NULL") : q->Value(i).toString());
            return valors;
        };
        const QStringList esperada = fila(81);
        EXPECT_GT(esperada.size(), 10);
        EXPECT_EQ(fila(80), esperada);
    }
    EXPECT_EQ(Seguent(QStringLiteral("SELECT COUNT(*) FROM TX349")), QStringList{"0"});
    EXPECT_EQ(Seguent(QStringLiteral("SELECT D_EMPRESA FROM TXSII")), QStringList{"80"});
    EXPECT_EQ(Seguent(QStringLiteral("SELECT E_349 FROM TXEMP WHERE E_NUMERO IN (80,81) ORDER BY E_NUMERO")),
              (QStringList{"N", "NULL"}));
    EXPECT_EQ(Seguent(QStringLiteral("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO IN (80,81) ORDER BY E_NUMERO")),
              (QStringList{QStringLiteral("CAÑADA Y ÁLAMO SL"), QStringLiteral("PEÑA SA")}));
    EXPECT_EQ(Seguent(QStringLiteral("SELECT COUNT(*) FROM TXEMP")), QStringList{"252"});
    EXPECT_EQ(Seguent(QStringLiteral("SELECT COUNT(*) FROM TXPER")), QStringList{"0"});
    EXPECT_EQ(Seguent(QStringLiteral("SELECT I_EJERCIC FROM TXINI")), QStringList{cSeguent});
    EXPECT_EQ(Seguent(QStringLiteral("SELECT I_VERDAT FROM TXINI")),
              QStringList{Valor(QStringLiteral("SELECT I_VERDAT FROM TXINI")).toString().trimmed()});
    // The excluded epigraph stays behind and the next activity takes its place.
    EXPECT_EQ(Seguent(QStringLiteral("SELECT M_EPI FROM TXMOD WHERE M_EMPRESA=80 ORDER BY M_ORDEN")),
              (QStringList{"6731", "9721"}));
    EXPECT_EQ(Seguent(QStringLiteral("SELECT M_ORDEN FROM TXMOD WHERE M_EMPRESA=80 ORDER BY M_ORDEN")),
              (QStringList{"1", "2"}));
    // 252 companies copied in batches of 100.
    EXPECT_EQ(lots.filter(QStringLiteral("TXEMP:")).mid(0, 3), (QStringList{"TXEMP:100", "TXEMP:100", "TXEMP:52"}));
    // The companies' flags of the models come over as the next year has them, with the rows:
    // no company is updated again for each model.
    EXPECT_EQ(lots.filter(QStringLiteral("TXEMP:")).size(), 3);
    EXPECT_EQ(Seguent(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_115 IS NULL")), QStringList{"252"});
    EXPECT_EQ(Seguent(QStringLiteral("SELECT E_303 FROM TXEMP WHERE E_303 IS NOT NULL")), QStringList{"S"});

    // The next year exists: the second run only switches to it.
    iguals = false;
    ASSERT_TRUE(tTXCICIProces::ExisteixExerciciSeguent(*context, iguals));
    EXPECT_TRUE(iguals);
    obertes.clear();
    proces->FerProcesSegonTancamentiSeguents();
    EXPECT_EQ(missatges, QList<int>{34016});
    EXPECT_EQ(obertes, QStringList{cSeguent});
}

// A run stopped halfway leaves no next year: the next run starts again from the beginning.
TEST_P(TancamentExerciciTest, UnTancamentQueFallaNoDeixaLAnySeguent)
{
    Empresa(82, {{"E_303", "S"}, {"E_303_PER", "T"}});
    OnTextMissatge = [](int parText) { return QString::number(parText); };
    QStringList etapes;
    // The database is made and its tables filled when the engine-side processes fail.
    proces->OnProgres = [&etapes](const QString& parText) {
        etapes << parText;
        if (parText == QLatin1String("34014 2019"))
            throw DbEngineError(ekOther, 0, QStringLiteral("disco lleno"));
    };
    EXPECT_THROW(proces->FerProcesPrimerTancament(), DbEngineError);
    OnTextMissatge = nullptr;
    EXPECT_EQ(etapes, (QStringList{"34011", "34012 2019", "34013 2019", "34014 2019"}));
    bool iguals = false;
    EXPECT_FALSE(tTXCICIProces::ExisteixExerciciSeguent(*context, iguals));
    EXPECT_TRUE(obertes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, TancamentExerciciTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
