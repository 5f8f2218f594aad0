#include "ConverterTransferSteps.h"

#include "TransferRunSteps.h"

namespace {

// The converter aimed at the server Taxora7 was started on (its own switches, the password on the
// converter's input as Taxora7's launcher hands it).
Motor MotorDelPrograma(const QStringList& parArgumentsPrograma, bool parMariaDb)
{
    if (!parMariaDb)
        return {te_FireBird, QString(), {QStringLiteral("-s")}, {}};
    Motor motor{te_MySql, QString(), {}, {}};
    for (const QString& argument : parArgumentsPrograma)
        if (argument.startsWith(QLatin1String("-s")) || argument.startsWith(QLatin1String("-u")))
            motor.Connexio << argument;
    motor.Connexio << QStringLiteral("-emysql");
    const std::optional<MariaDbServer> servidor = TestMariaDbServer();
    motor.Clau = [servidor] { return servidor ? servidor->password : QString(); };
    return motor;
}

// The old draft of the 110: its heading on the page header, the payees and the withholding on
// the detail, over the old model's table.
QByteArray EsborranyAntic111()
{
    OldStreamWriter w;
    w.Objecte("TInforme", "Informe").Ident("OnNext", "Salt").Enter("Papel", 9).FiPropietats();
    w.Objecte("TPlanaDisseny", "Capcalera").Enter("Tag", 1).Twips(0, 0, 11000, -850).FiPropietats();
    w.Objecte("TETiqueta", "Titol").Twips(0, -100, 6000, -283).Llista("Cadenes", {QStringLiteral("BORRADOR DEL DESPACHO 111")});
    w.FiPropietats().FiFills().FiFills();
    w.Objecte("TPlanaDisseny", "Detall").Enter("Tag", 2).Twips(0, 0, 11000, -300).FiPropietats();
    w.Objecte("TFormula", "Perceptores").Twips(0, 0, 1500, -283).Text("Formato", QStringLiteral("%6d"));
    w.Text("Text", QStringLiteral("TX110.D_001")).FiPropietats().FiFills();
    w.Objecte("TFormula", "Retencion").Twips(2000, 0, 2000, -283).Text("Formato", QStringLiteral("%12.2n"));
    w.Text("Text", QStringLiteral("TX110.D_003")).FiPropietats().FiFills().FiFills();
    w.Objecte("TAliasDef", "Alias110").Text("Alias", QStringLiteral("tx110")).FiPropietats().FiFills();
    return w.FiFills().Bytes();
}

}  // namespace

bool TraspassaEmpresaAntigaDeProva(const QStringList& parArgumentsPrograma, bool parMariaDb, QStringList& parMissatges)
{
    const QList<M61EstrucCamp> capcalera{{"D_EMPRESA", 3, 3, 0}, {"D_PERIODO", 1, 2, 0}, {"D_NUM_DEC", 3, 1, 0}};
    PreparaTraspas({{"05", "ASESORIA ALFA", "2018", "17.B"}}, [&capcalera] {
        TaulaAntiga("TXEMP", "05",
                    {{"E_NUMERO", 3, 3, 0}, {"E_NOMBRE", 1, 30, 0}, {"E_110", 1, 1, 0}, {"E_110_PER", 1, 1, 0},
                     {"E_190", 1, 1, 0}, {"E_390", 1, 1, 0}, {"E_NIF", 1, 9, 0}, {"E_TELEFONO", 1, 12, 0},
                     {"E_NIF_REP", 1, 9, 0}, {"E_REPNOMBR", 1, 40, 0}, {"E_DOM_FIS", 1, 40, 0}, {"E_LOC_FIS", 1, 40, 0},
                     {"E_CLAVE", 3, 3, 0}, {"X_COLOR", 1, 10, 0}, {"OBSERVAC", 16, 10, 0}},
                    {{"1", "ALFA SL", "S", "T", "S", "S", "B50505050", "976123456", "12345678Z", "ROCA, PERE",
                      "MAYOR 1", "50001 ZARAGOZA", "0", "VERDE", "Nota de Alfa"},
                     {"3", "GAMMA SA", "N", "", "N", "N", "", "", "", "", "", "", "0", "", ""}});
        // The forms with the periods each admits, as the old forms table keeps them.
        TaulaAntiga("TXFOR", "05",
                    {{"F_CODIGO", 1, 4, 0}, {"F_NOMBRE_1", 1, 55, 0}, {"F_PER_A", 1, 1, 0}, {"F_PER_T", 1, 1, 0}, {"F_PER_M", 1, 1, 0}},
                    {{"110", "RETENCIONES TRABAJO", "N", "S", "S"}, {"303", "IVA", "N", "S", "S"},
                     {"190", "RESUMEN RETENCIONES", "S", "N", "N"}, {"390", "RESUMEN IVA", "S", "N", "N"}});
        TaulaAntiga("TX110", "05", capcalera + QList<M61EstrucCamp>{{"D_001", 3, 6, 0}, {"D_002", 3, 13, 2}, {"D_003", 3, 13, 2}},
                    {{"1", "1T", "0", "3", "1500.00", "225.00"}});
        // Its last instalment of model 202 in the second modality, kept under the old fourth quarter.
        TaulaAntiga("TX202", "05",
                    capcalera + QList<M61EstrucCamp>{{"D_004", 3, 13, 2}, {"D_005", 3, 13, 2}, {"D_017", 3, 5, 2},
                                                     {"D_018", 3, 13, 2}, {"D_034", 3, 13, 2}, {"D_PAG", 1, 1, 0},
                                                     {"D_CCC", 1, 34, 0}, {"D_FECHA", 9, 8, 0}},
                    {{"1", "4T", "0", "10000.00", "250.50", "18.00", "1800.00", "1800.00", "C",
                      "ES7921000813610123456789", "2018-12-20"}});
        // The firm's users: the supervisor and A, whose level may not open the forms (old option 101).
        InstalacioAntiga({{"X", "SUPERVISOR", m61::DesxifraClau(QStringLiteral("Clave")), "1", "", "", "", "", "", "", "", ""},
                          {"A", "ANA", m61::DesxifraClau(QStringLiteral("Secreto")), "1", "", "", "", "", "", "", "", ""}});
        TaulaAntigaA(QStringLiteral("C:\\VELTR\\"), QStringLiteral("TXACC.DBF"), {{"A_NOMBRE", 1, 30, 0}, {"A_ACCESO", 16, 10, 0}},
                     {{"Consulta", "1010"}});
        TaulaAntiga("TXACU", "05", {{"A_CODIGO", 1, 10, 0}, {"A_GRUPO", 1, 30, 0}}, {{"A", "Consulta"}});
        // A's own list of the companies, which the others may see.
        TaulaAntigaA(QStringLiteral("C:\\VELTR\\"), QStringLiteral("TXLRU.DBF"),
                     {{"NOMBRE", 1, 40, 0}, {"INFORME", 16, 10, 0}, {"CONDICION", 1, 60, 0}, {"ACCESO", 1, 2, 0}},
                     {{"LEMPDe Ana", "", "", "A2"}});
        // The firm's own design of the 111 draft (its old 110), with its heading.
        TaulaAntigaA(QStringLiteral("C:\\VELTR\\"), QStringLiteral("TXLRD.DBF"), {{"NOMBRE", 1, 20, 0}, {"INFORME", 16, 10, 0}},
                     {{"TXB11001", ""}});
        EscriuTaulesAntigues();
        OmpleMemos(QStringLiteral("C:\\VELTR\\"), QStringLiteral("TXLRU"),
                   {{{"INFORME", InformeAntic(QStringLiteral("E_NOMBRE"), QStringLiteral("txemp"))}}});
        OmpleMemos(QStringLiteral("C:\\VELTR\\"), QStringLiteral("TXLRD"), {{{"INFORME", EsborranyAntic111()}}});
    });
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {"05"}, QString());
    const int codi = ExecutaTraspas(MotorDelPrograma(parArgumentsPrograma, parMariaDb));
    parMissatges = traspas.Missatges;
    // A finished transfer says only its summary.
    return codi == 0 && traspas.Missatges.size() == 1
           && traspas.Missatges.first().startsWith(QStringLiteral("Traspaso terminado: 1 empresas traspasadas"));
}
