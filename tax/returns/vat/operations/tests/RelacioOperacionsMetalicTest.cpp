// The cash receipts of the relation of VAT operations where one tax number has several customer
// subaccounts, some only on invoices, some on cash receipts of the period or earlier in the year,
// beside a customer without a tax number and documents of a receipt split between two customers:
// every row comes out whole, field by field, on both engines.

#include "ComptabilitatFixture.h"
#include "LG.Calculs.RelacioOperacions.h"

#include <QVariantMap>

namespace {

class RelacioOperacionsMetalic : public ComptabilitatTest {
protected:
    // Every row of the March relation, one text a row: its fields in the table's order.
    QStringList Files()
    {
        std::unique_ptr<tM72ConnexioTemporal> connexio;
        CreaTaulaOperacionsIVA(*context, connexio, false, QDate(2018, 3, 1), QDate(2018, 3, 31), true, false);
        QStringList files;
        auto q = connexio->Open(QStringLiteral("SELECT * FROM LGTEM ORDER BY R_TIPO,R_NUM_IVA"));
        while (q->Next()) {
            QStringList camps;
            for (int k = 0; k < q->FieldCount(); ++k) {
                const QVariant v = q->Value(k);
                const QString text = v.isNull()                          ? QStringLiteral("NULL")
                                     : v.typeId() >= QMetaType::User     ? Money::fromVariant(v).toString()
                                                                         : v.toString().trimmed();
                camps << q->FieldName(k) + u'=' + text;
            }
            files << camps.join(u' ');
        }
        return files;
    }
};

TEST_P(RelacioOperacionsMetalic, TaxNumberWithSeveralSubaccounts)
{
    const QString nif = QStringLiteral("66666666Q");
    // The smallest subaccount of the tax number has an invoice collected through the bank; the
    // other two were paid in cash, in March and in January.
    Subcompte(43000031, nif);
    Subcompte(43000032, nif);
    Subcompte(43000033, nif);
    Subcompte(43000041);
    Subcompte(43000042);
    Subcompte(43000051, QStringLiteral("77777777B"));
    Subcompte(43000052, QStringLiteral("88888888Y"));
    Document("V", 1, QDate(2018, 2, 5), {{43000031, "D", "1210"}, {70000001, "H", "1000"}, {47700001, "H", "210", "O", "21"}});
    Document("B", 1, QDate(2018, 2, 20), {{57200001, "D", "1210"}, {43000031, "H", "1210"}});
    Document("V", 2, QDate(2018, 3, 2), {{43000032, "D", "4840"}, {70000001, "H", "4000"}, {47700001, "H", "840", "O", "21"}});
    Document("B", 2, QDate(2018, 3, 12), {{57000001, "D", "4000"}, {43000032, "H", "4000"}});
    Document("B", 3, QDate(2018, 1, 15), {{57000001, "D", "3000"}, {43000033, "H", "3000"}});
    // A customer without a tax number paid in cash in the period; another without one only invoiced.
    Document("B", 4, QDate(2018, 3, 20), {{57000001, "D", "6500"}, {43000041, "H", "6500"}});
    Document("V", 3, QDate(2018, 3, 21), {{43000042, "D", "12100"}, {70000001, "H", "10000"}, {47700001, "H", "2100", "O", "21"}});
    // One receipt of two customers: the cash goes to the first up to its amount, the rest to the second.
    Document("B", 5, QDate(2018, 3, 25), {{57000001, "D", "9000"}, {43000051, "H", "6100"}, {43000052, "H", "2900"}});
    Document("B", 6, QDate(2018, 3, 26), {{57100001, "D", "3200"}, {43000052, "H", "3200"}});
    // The invoices of March, then the cash rows: the customer without a tax number, the three
    // subaccounts of the tax number in one row, and the two customers of the shared receipt.
    const QStringList esperades{
        QStringLiteral("R_TIPO=E R_NUM_IVA=1 R_SUBCTA=43000032 R_TIP_NIF=1 R_NIF_DEC=66666666Q R_NOMBRE=SUBCUENTA 43000032 "
                       "R_PAIS= R_CLV_OP= R_FECH_EXP=2018-03-02 R_FECH_OP=2018-03-02 R_POR_IVA=21 R_B_IMPO=4000 "
                       "R_IMP_IVA=840 R_TOTAL=4840 R_NUM_DOC=0A     2 R_POR_REQ=0 R_IMP_REQ=0 R_DOMICIL= R_POBLACIO= R_CP= "
                       "R_SIT_INM=NULL R_REF_CAT=NULL R_IMP_MET=0 R_EJERC=0 R_TOT_IVA=840 R_TOT_FAC=4840 R_IBANCHE= "
                       "R_TIPO_IVA=O R_CLV_REG=NULL R_CLV_REG1=NULL R_RET=NULL R_DESCRIP= R_FAC_INI= R_FAC_FIN= "
                       "R_FECH_CON=NULL R_FECH_FAC=NULL R_ERR_DESC=S R_NUM_FCO= R_FECH_FCO=NULL R_ESDUA=NULL"),
        QStringLiteral("R_TIPO=E R_NUM_IVA=2 R_SUBCTA=43000042 R_TIP_NIF=1 R_NIF_DEC= R_NOMBRE=SUBCUENTA 43000042 R_PAIS= "
                       "R_CLV_OP=J R_FECH_EXP=2018-03-21 R_FECH_OP=2018-03-21 R_POR_IVA=21 R_B_IMPO=10000 R_IMP_IVA=2100 "
                       "R_TOTAL=12100 R_NUM_DOC=0A     3 R_POR_REQ=0 R_IMP_REQ=0 R_DOMICIL= R_POBLACIO= R_CP= R_SIT_INM=NULL "
                       "R_REF_CAT=NULL R_IMP_MET=0 R_EJERC=0 R_TOT_IVA=2100 R_TOT_FAC=12100 R_IBANCHE= R_TIPO_IVA=O "
                       "R_CLV_REG=NULL R_CLV_REG1=NULL R_RET=NULL R_DESCRIP= R_FAC_INI= R_FAC_FIN= R_FECH_CON=NULL "
                       "R_FECH_FAC=NULL R_ERR_DESC=S R_NUM_FCO= R_FECH_FCO=NULL R_ESDUA=NULL"),
        QStringLiteral("R_TIPO=E R_NUM_IVA=3 R_SUBCTA=0 R_TIP_NIF=1 R_NIF_DEC= R_NOMBRE= R_PAIS= R_CLV_OP=J "
                       "R_FECH_EXP=2018-03-31 R_FECH_OP=1899-12-30 R_POR_IVA=0 R_B_IMPO=0 R_IMP_IVA=0 R_TOTAL=0 R_NUM_DOC= "
                       "R_POR_REQ=0 R_IMP_REQ=0 R_DOMICIL= R_POBLACIO= R_CP= R_SIT_INM=NULL R_REF_CAT=NULL R_IMP_MET=6500 "
                       "R_EJERC=2018 R_TOT_IVA=0 R_TOT_FAC=0 R_IBANCHE= R_TIPO_IVA= R_CLV_REG=NULL R_CLV_REG1=NULL "
                       "R_RET=NULL R_DESCRIP= R_FAC_INI= R_FAC_FIN= R_FECH_CON=NULL R_FECH_FAC=NULL R_ERR_DESC=N R_NUM_FCO= "
                       "R_FECH_FCO=NULL R_ESDUA=NULL"),
        QStringLiteral("R_TIPO=E R_NUM_IVA=4 R_SUBCTA=0 R_TIP_NIF=0 R_NIF_DEC=66666666Q R_NOMBRE= R_PAIS= R_CLV_OP= "
                       "R_FECH_EXP=2018-03-31 R_FECH_OP=1899-12-30 R_POR_IVA=0 R_B_IMPO=0 R_IMP_IVA=0 R_TOTAL=0 R_NUM_DOC= "
                       "R_POR_REQ=0 R_IMP_REQ=0 R_DOMICIL= R_POBLACIO= R_CP= R_SIT_INM=NULL R_REF_CAT=NULL R_IMP_MET=7000 "
                       "R_EJERC=2018 R_TOT_IVA=0 R_TOT_FAC=0 R_IBANCHE= R_TIPO_IVA= R_CLV_REG=NULL R_CLV_REG1=NULL "
                       "R_RET=NULL R_DESCRIP= R_FAC_INI= R_FAC_FIN= R_FECH_CON=NULL R_FECH_FAC=NULL R_ERR_DESC=N R_NUM_FCO= "
                       "R_FECH_FCO=NULL R_ESDUA=NULL"),
        QStringLiteral("R_TIPO=E R_NUM_IVA=5 R_SUBCTA=0 R_TIP_NIF=0 R_NIF_DEC=77777777B R_NOMBRE= R_PAIS= R_CLV_OP= "
                       "R_FECH_EXP=2018-03-31 R_FECH_OP=1899-12-30 R_POR_IVA=0 R_B_IMPO=0 R_IMP_IVA=0 R_TOTAL=0 R_NUM_DOC= "
                       "R_POR_REQ=0 R_IMP_REQ=0 R_DOMICIL= R_POBLACIO= R_CP= R_SIT_INM=NULL R_REF_CAT=NULL R_IMP_MET=6100 "
                       "R_EJERC=2018 R_TOT_IVA=0 R_TOT_FAC=0 R_IBANCHE= R_TIPO_IVA= R_CLV_REG=NULL R_CLV_REG1=NULL "
                       "R_RET=NULL R_DESCRIP= R_FAC_INI= R_FAC_FIN= R_FECH_CON=NULL R_FECH_FAC=NULL R_ERR_DESC=N R_NUM_FCO= "
                       "R_FECH_FCO=NULL R_ESDUA=NULL"),
        QStringLiteral("R_TIPO=E R_NUM_IVA=6 R_SUBCTA=0 R_TIP_NIF=0 R_NIF_DEC=88888888Y R_NOMBRE= R_PAIS= R_CLV_OP= "
                       "R_FECH_EXP=2018-03-31 R_FECH_OP=1899-12-30 R_POR_IVA=0 R_B_IMPO=0 R_IMP_IVA=0 R_TOTAL=0 R_NUM_DOC= "
                       "R_POR_REQ=0 R_IMP_REQ=0 R_DOMICIL= R_POBLACIO= R_CP= R_SIT_INM=NULL R_REF_CAT=NULL R_IMP_MET=6100 "
                       "R_EJERC=2018 R_TOT_IVA=0 R_TOT_FAC=0 R_IBANCHE= R_TIPO_IVA= R_CLV_REG=NULL R_CLV_REG1=NULL "
                       "R_RET=NULL R_DESCRIP= R_FAC_INI= R_FAC_FIN= R_FECH_CON=NULL R_FECH_FAC=NULL R_ERR_DESC=N R_NUM_FCO= "
                       "R_FECH_FCO=NULL R_ESDUA=NULL"),
    };
    EXPECT_EQ(Files(), esperades);
}

INSTANTIATE_TEST_SUITE_P(Motors, RelacioOperacionsMetalic, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
