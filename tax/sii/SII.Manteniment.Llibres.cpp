/*
 * Describes the SII books as data: for each letter, the grid columns and the fields of the
 * record's detail. The table is built once, on the first call of LlibresSII, from compact column
 * lists and from field groups and choice lists that several books share. LlibreSII finds a book in
 * that table by its letter, and LlibreSIISegonsTaula gives a copy cut down to the fields a real
 * table has. Each detail field also appears among its book's columns, often as a hidden one, and a
 * new field should keep to that.
 */
#include "SII.Manteniment.Llibres.h"

namespace {

using T = tSIITipusControl;

// "FIELD:title" visible, "FIELD" hidden; the four first columns of every book before them.
QList<tSIIColumnaLlibre> Columnes(const char* parLlista)
{
    // A title number of 0 is what hides a column. These four take indexes 0 to 3, so the first
    // name in parLlista lands at index 4.
    QList<tSIIColumnaLlibre> columnes{{QStringLiteral("R_ID"), 0},
                                      {QStringLiteral("R_ESTADO"), 60037},
                                      {QStringLiteral("R_MODIF"), 0},
                                      {QStringLiteral("R_ERROR"), 60038}};
    // The lists are written as adjacent string literals that the language joins without a
    // separator, so each piece but the last must end in a space or two field names would run
    // together. Doubled spaces do no harm, since empty parts are skipped.
    for (const QString& peca : QString::fromLatin1(parLlista).split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = peca.split(u':');
        // "R_TOTAL:60181" gives the field R_TOTAL with title 60181. "R_EMPRESA" has no second
        // part, so value(1) returns an empty string, toInt makes it 0 and the column is hidden;
        // at(1) would be out of range there.
        columnes.append({parts.at(0), parts.value(1).toInt()});
    }
    return columnes;
}

// Each entry is "code$text", and CodiEntradaSII takes the code back out. The first entry here has
// the code 00 with no text, while the first one of cTipusRectificacio has an empty code as well.
const QStringList cTipusIdentificacio{QStringLiteral("00$"),
                                      QStringLiteral("02$02-NIF-IVA"),
                                      QStringLiteral("03$03-Pasaporte"),
                                      QStringLiteral("04$04-Documento en Pais"),
                                      QStringLiteral("05$05-Certif.Residencia"),
                                      QStringLiteral("06$06-Otro Domento")};
const QStringList cTipusRectificacio{QStringLiteral("$"), QStringLiteral("S$S-Sustitución"),
                                     QStringLiteral("I$I-Diferencias")};
// Shared by the collections of book C and the payments of book E, so a change here reaches both.
const QStringList cMitjans{QStringLiteral("01$01-Transferencia"), QStringLiteral("02$02-Cheque"),
                           QStringLiteral("03$03-No se cobra / paga"), QStringLiteral("04$04-Otros medios"),
                           QStringLiteral("05$05-Domiciliación")};

// Builds entries whose code and text are the same two-digit number, from 01 up to and including
// parFins; with 0 or less the list is empty.
QStringList Claus(int parFins)
{
    QStringList claus;
    // One arg call replaces both %1 marks, padded with a zero to width 2: 7 becomes "07$07" and 16
    // becomes "16$16".
    for (int i = 1; i <= parFins; ++i)
        claus << QStringLiteral("%1$%1").arg(i, 2, 10, QChar(u'0'));
    return claus;
}

// For codes that are their own text: "F1" becomes "F1$F1". The codes are read as Latin-1, so plain
// ASCII is what belongs here.
QStringList Entrades(std::initializer_list<const char*> parCodis)
{
    QStringList entrades;
    for (const char* codi : parCodis)
        entrades << QString::fromLatin1(codi) + u'$' + QString::fromLatin1(codi);
    return entrades;
}

// The three fields of a foreign identification, which books B, E, F and G insert right after
// R_EF_NIF. Their order here is their order in those details.
QList<tSIICampDetall> Estranger()
{
    return {{QStringLiteral("R_EF_PA"), QStringLiteral("País"), T::Pais, 2},
            {QStringLiteral("R_EF_PA_T"), QStringLiteral("Tipo Id. País"), T::Llista, 2, cTipusIdentificacio},
            {QStringLiteral("R_EF_PA_ID"), QStringLiteral("Id. en País"), T::Text, 20}};
}


}  // namespace

QString tSIIDefLlibre::CampDarrerEnviament() const
{
    return Lletra == u'I' ? QString() : QStringLiteral("D_FECHP_") + Lletra;
}

// Hands out the same list that the R_EF_PA_T field uses, so both offer the same codes in the same
// order.
const QStringList& TipusIdentificacioSII()
{
    return cTipusIdentificacio;
}

// Takes what stands before the first "$": "02$02-NIF-IVA" gives "02" and "$" gives an empty code.
// A text without "$" comes back whole, so a bare code passes through unchanged.
QString CodiEntradaSII(const QString& parEntrada)
{
    return parEntrada.section(u'$', 0, 0);
}

const QList<tSIIDefLlibre>& LlibresSII()
{
    // The lambda runs once, on the first call, and the list is constant afterwards, so references
    // and pointers into it hold for the rest of the program. That first call copies the choice
    // lists defined at the top, so it must not come from the static initialisation of another
    // source file, where they may not be built yet.
    static const QList<tSIIDefLlibre> llibres = [] {
        const QStringList tipusEmeses =
            Entrades({"F1", "F2", "F3", "F4", "R1", "R2", "R3", "R4", "R5"});
        // Not the issued types with two more at the end: F3 and F4 come after R5 here. Index 2 is
        // F3 in the issued list and R1 in this one, so entries must be matched by code and not by
        // position.
        const QStringList tipusRebudes =
            Entrades({"F1", "F2", "R1", "R2", "R3", "R4", "R5", "F3", "F4", "F5", "F6"});
        // Fields that several books repeat with the same title, kind and length are defined once;
        // changing one of them changes every book that lists it.
        const tSIICampDetall nif{QStringLiteral("R_EF_NIF"), QStringLiteral("NIF Emisor"), T::NIF, 9};
        const tSIICampDetall nom{QStringLiteral("R_EF_NOM"), QStringLiteral("Nombre Emisor"), T::Text, 40};
        const tSIICampDetall numero{QStringLiteral("R_NUM_FAC"), QStringLiteral("Nº Factura"), T::Text, 60};
        const tSIICampDetall data{QStringLiteral("R_FECH_FAC"), QStringLiteral("Fecha Factura"), T::Data, 10};
        QList<tSIIDefLlibre> l;
        // In this and the following entries the closing flag is true exactly for the books whose
        // columns include the R_CON_ fields, that is A, B, D, G, H and I, and false for C, E and
        // F.
        l.append({u'A', QStringLiteral("A-Facturas Emitidas"), 60006, 60085, QStringLiteral("R_FECH_FAC"),
                  Columnes("R_CONTRASTE:60176 R_EMPRESA R_FECH_FAC:60039 R_NUM_FAC:60034 R_CON_NOM:60179 "
                           "R_CON_NIF:60180 R_TOTAL:60181 R_EF_NIF R_NUM_FACF R_TIP_FAC R_TIP_REC R_REC_BASE "
                           "R_REC_CUOTA R_REC_RECR R_FECH_OPE R_NUM_ACU R_BI_COSTE R_CLV_REG R_CLV_REG1 R_CLV_REG2 "
                           "R_DESCRIP R_REF_EXT R_FS_72_73 R_D_PLAZO R_IMP_SIVA R_EMIT_TER R_MER_GAS R_VAR_DEST "
                           "R_CUPON R_CON R_CON_NIFR R_CON_PA R_CON_PA_T R_CON_PA_ID R_PER_IVA"),
                  {nif, numero, {QStringLiteral("R_NUM_FACF"), QStringLiteral("Nº Factura Final"), T::Text, 60}, data,
                   {QStringLiteral("R_TIP_FAC"), QStringLiteral("Tipo Factura"), T::Llista, 2, tipusEmeses},
                   {QStringLiteral("R_TIP_REC"), QStringLiteral("Tipo Rectif."), T::Llista, 1, cTipusRectificacio},
                   {QStringLiteral("R_FECH_OPE"), QStringLiteral("Fecha Operación"), T::Data, 10},
                   {QStringLiteral("R_CLV_REG"), QStringLiteral("Clave Régimen"), T::Llista, 2, Claus(16)},
                   {QStringLiteral("R_TOTAL"), QStringLiteral("Importe Total"), T::Import, 14},
                   {QStringLiteral("R_BI_COSTE"), QStringLiteral("Base Coste"), T::Import, 14},
                   {QStringLiteral("R_IMP_SIVA"), QStringLiteral("Importe sin IVA"), T::Import, 12},
                   {QStringLiteral("R_DESCRIP"), QStringLiteral("Descripción"), T::Text, 106},
                   {QStringLiteral("R_NUM_ACU"), QStringLiteral("Nº Acuerdo"), T::Text, 15},
                   {QStringLiteral("R_PER_IVA"), QStringLiteral("Período IVA"), T::Periode, 2},
                   {QStringLiteral("R_REF_EXT"), QStringLiteral("Ref. Externa"), T::Text, 30},
                   {QStringLiteral("R_EMIT_TER"), QStringLiteral("Emitida por terceros"), T::Marca},
                   {QStringLiteral("R_VAR_DEST"), QStringLiteral("Varios destinatarios"), T::Marca},
                   {QStringLiteral("R_CUPON"), QStringLiteral("Cupón"), T::Marca},
                   {QStringLiteral("R_FS_72_73"), QStringLiteral("Simplificada art. 7.2 y 7.3"), T::Marca},
                   {QStringLiteral("R_D_PLAZO"), QStringLiteral("Dificultad de plazo"), T::Marca},
                   {QStringLiteral("R_MER_GAS"), QStringLiteral("Mercado de gas"), T::Marca},
                   {QStringLiteral("R_CON"), QStringLiteral("Con contraparte"), T::Marca}},
                  true});
        // The first list is spelled out as QList<tSIICampDetall> because a bare braced list cannot
        // be an operand of +. Some limits differ from book A under the same field name: R_DESCRIP
        // takes 500 here against 106, and R_CLV_REG runs to 14 instead of 16.
        l.append({u'B', QStringLiteral("B-Facturas Recibidas"), 60007, 60085, QStringLiteral("R_FECH_CON"),
                  Columnes("R_CONTRASTE:60176 R_EMPRESA R_FECH_CON:60182 R_FECH_FAC:60183 R_NUM_FAC:60034 "
                           "R_CON_NOM:60179 R_CON_NIF:60180 R_TOTAL:60181 R_EF_NIF R_EF_PA R_EF_PA_T R_EF_PA_ID "
                           "R_NUM_FACF R_TIP_FAC R_TIP_REC R_REC_BASE R_REC_CUOTA R_REC_RECR R_FECH_OPE R_NUM_ACU "
                           "R_BI_COSTE R_CLV_REG R_CLV_REG1 R_CLV_REG2 R_DESCRIP R_REF_EXT R_FS_72_73 R_D_PLAZO "
                           "R_CON_NIFR R_CON_PA R_CON_PA_T R_CON_PA_ID R_PER_IVA R_CUOTA_DED"),
                  QList<tSIICampDetall>{nif} + Estranger()
                      + QList<tSIICampDetall>{
                          numero, data, {QStringLiteral("R_FECH_CON"), QStringLiteral("Fecha Contable"), T::Data, 10},
                          {QStringLiteral("R_TIP_FAC"), QStringLiteral("Tipo Factura"), T::Llista, 2, tipusRebudes},
                          {QStringLiteral("R_TIP_REC"), QStringLiteral("Tipo Rectif."), T::Llista, 1, cTipusRectificacio},
                          {QStringLiteral("R_CLV_REG"), QStringLiteral("Clave Régimen"), T::Llista, 2, Claus(14)},
                          {QStringLiteral("R_TOTAL"), QStringLiteral("Importe Total"), T::Import, 14},
                          {QStringLiteral("R_BI_COSTE"), QStringLiteral("Base Coste"), T::Import, 14},
                          {QStringLiteral("R_CUOTA_DED"), QStringLiteral("Cuota Deducible"), T::Import, 14},
                          {QStringLiteral("R_DESCRIP"), QStringLiteral("Descripción"), T::Text, 500},
                          {QStringLiteral("R_NUM_ACU"), QStringLiteral("Nº Acuerdo"), T::Text, 15},
                          {QStringLiteral("R_PER_IVA"), QStringLiteral("Período IVA"), T::Periode, 2},
                          {QStringLiteral("R_REF_EXT"), QStringLiteral("Ref. Externa"), T::Text, 30},
                          {QStringLiteral("R_FS_72_73"), QStringLiteral("Simplificada art. 7.2 y 7.3"), T::Marca},
                          {QStringLiteral("R_D_PLAZO"), QStringLiteral("Dificultad de plazo"), T::Marca}},
                  true});
        // The invoice is identified by R_EF_NIF alone, without the foreign identification fields
        // that book E adds for payments.
        l.append({u'C', QStringLiteral("C-Cobros"), 60008, 60053, QStringLiteral("R_FECH_FAC"),
                  Columnes("R_EMPRESA R_FECH_FAC:60039 R_EF_NIF:60054 R_NUM_FAC:60034 R_COB_FECH R_COB_IMP "
                           "R_COB_MED R_COB_CM"),
                  {nif, numero, data, {QStringLiteral("R_COB_FECH"), QStringLiteral("Fecha Cobro"), T::Data, 10},
                   {QStringLiteral("R_COB_IMP"), QStringLiteral("Importe Cobro"), T::Import, 12},
                   {QStringLiteral("R_COB_MED"), QStringLiteral("Medio"), T::Llista, 2, cMitjans},
                   {QStringLiteral("R_COB_CM"), QStringLiteral("Cuenta o Medio"), T::Text, 34}},
                  false});
        // The amount is the one field listed for the detail; the R_CON_ fields are present as
        // columns only, as they are in books H and I.
        l.append({u'D', QStringLiteral("D-Cobros Metálico"), 60009, 60128, QStringLiteral("R_CON_NOM"),
                  Columnes("R_EMPRESA R_CON_NOM:60125 R_CON_NIFR R_CON_NIF:60126 R_CON_PA:60163 R_CON_PA_T:60165 "
                           "R_CON_PA_ID:60164 R_IMP_MET:60127"),
                  {{QStringLiteral("R_IMP_MET"), QStringLiteral("Importe Metálico"), T::Import, 12}}, true});
        // R_EF_NOM closes the column list without a title, so it stays out of sight in the grid
        // although it is the first field of the detail.
        l.append({u'E', QStringLiteral("E-Pagos"), 60010, 60123, QStringLiteral("R_FECH_FAC"),
                  Columnes("R_EMPRESA R_FECH_FAC:60039 R_EF_NIF:60054 R_EF_PA R_EF_PA_T R_EF_PA_ID R_NUM_FAC:60034 "
                           "R_PAG_FECH R_PAG_IMP R_PAG_MED R_PAG_CM R_EF_NOM"),
                  QList<tSIICampDetall>{nom, nif} + Estranger()
                      + QList<tSIICampDetall>{
                          numero, data, {QStringLiteral("R_PAG_FECH"), QStringLiteral("Fecha Pago"), T::Data, 10},
                          {QStringLiteral("R_PAG_IMP"), QStringLiteral("Importe Pago"), T::Import, 12},
                          {QStringLiteral("R_PAG_MED"), QStringLiteral("Medio"), T::Llista, 2, cMitjans},
                          {QStringLiteral("R_PAG_CM"), QStringLiteral("Cuenta o Medio"), T::Text, 34}},
                  false});
        // The agreement number is R_REG_ACU here and in book G, but R_NUM_ACU in A and B; the
        // title is the same, so check the field name when copying a line between books.
        l.append({u'F', QStringLiteral("F-Bienes Inversión"), 60011, 60016, QStringLiteral("R_FECH_FAC"),
                  Columnes("R_EMPRESA R_FECH_FAC:60039 R_EF_NOM:60035 R_NUM_FAC:60034 R_EF_NIF R_EF_PA R_EF_PA_T "
                           "R_EF_PA_ID R_BIEN:60036 R_FECH_UT R_PRO R_REG R_ID_ENT R_REG_DEF R_REF_EXT R_REG_ACU"),
                  QList<tSIICampDetall>{nom, nif} + Estranger()
                      + QList<tSIICampDetall>{
                          numero, data, {QStringLiteral("R_BIEN"), QStringLiteral("Bien"), T::Text, 40},
                          {QStringLiteral("R_FECH_UT"), QStringLiteral("Inicio Utilización"), T::Data, 10},
                          {QStringLiteral("R_PRO"), QStringLiteral("Prorrata"), T::Nombre, 4},
                          {QStringLiteral("R_REG"), QStringLiteral("Regularización"), T::Import, 14},
                          {QStringLiteral("R_ID_ENT"), QStringLiteral("Id. Entrega"), T::Text, 40},
                          {QStringLiteral("R_REG_DEF"), QStringLiteral("Regularización Efectiva"), T::Import, 14},
                          {QStringLiteral("R_REF_EXT"), QStringLiteral("Ref. Externa"), T::Text, 30},
                          {QStringLiteral("R_REG_ACU"), QStringLiteral("Nº Acuerdo"), T::Text, 15}},
                  false});
        // R_TIP_OPE has its own two entries instead of cTipusRectificacio, which would also offer
        // an empty choice. R_ESTADO_MI is of kind PaisUE, unlike the R_EF_PA country of the same
        // detail, which is of kind Pais.
        l.append({u'G', QStringLiteral("G-Op. Intracomunitarias"), 60012, 60139, QStringLiteral("R_FECH_FAC"),
                  Columnes("R_EMPRESA R_FECH_FAC:60039 R_EF_NOM:60035 R_NUM_FAC:60034 R_DESCRIP:60145 R_EF_NIF "
                           "R_EF_PA R_EF_PA_T R_EF_PA_ID R_CON_NOM R_CON_NIFR R_CON_NIF R_CON_PA R_CON_PA_T "
                           "R_CON_PA_ID R_TIP_OPE R_CLV_DEC R_ESTADO_MI R_PLAZO R_DIR_OPE R_REF_EXT R_REG_ACU "
                           "R_D_PLAZO R_FAC_DOC"),
                  QList<tSIICampDetall>{nom, nif} + Estranger()
                      + QList<tSIICampDetall>{
                          numero, data,
                          {QStringLiteral("R_TIP_OPE"), QStringLiteral("Tipo Operación"), T::Llista, 1,
                           {QStringLiteral("S$S-Sustitución"), QStringLiteral("I$I-Diferencias")}},
                          {QStringLiteral("R_CLV_DEC"), QStringLiteral("Clave Declarado"), T::Llista, 1,
                           {QStringLiteral("D$D-Declarante"), QStringLiteral("R$R-Remitente")}},
                          {QStringLiteral("R_ESTADO_MI"), QStringLiteral("Estado Miembro"), T::PaisUE, 2},
                          {QStringLiteral("R_DESCRIP"), QStringLiteral("Descripción"), T::Text, 20},
                          {QStringLiteral("R_DIR_OPE"), QStringLiteral("Dirección Operador"), T::Text, 106},
                          {QStringLiteral("R_FAC_DOC"), QStringLiteral("Facturas o Documentos"), T::Text, 106},
                          {QStringLiteral("R_PLAZO"), QStringLiteral("Plazo"), T::Text, 2},
                          {QStringLiteral("R_REF_EXT"), QStringLiteral("Ref. Externa"), T::Text, 30},
                          {QStringLiteral("R_REG_ACU"), QStringLiteral("Nº Acuerdo"), T::Text, 15},
                          {QStringLiteral("R_D_PLAZO"), QStringLiteral("Dificultad de plazo"), T::Marca}},
                  true});
        // The only entry of R_CLV_OPE has the code A; the rest of that string is text, and the
        // dashes in it play no part in finding the code.
        l.append({u'H', QStringLiteral("H-Op. Seguros"), 60120, 60138, QStringLiteral("R_CON_NOM"),
                  Columnes("R_EMPRESA R_CON_NOM:60125 R_CON_NIFR R_CON_NIF:60054 R_CON_PA:60149 R_CON_PA_T "
                           "R_CON_PA_ID:60146 R_CLV_OPE:60147 R_IMPORTE:60148"),
                  {{QStringLiteral("R_IMPORTE"), QStringLiteral("Importe"), T::Import, 12},
                   {QStringLiteral("R_CLV_OPE"), QStringLiteral("Clave Operación"), T::Llista, 1,
                    {QStringLiteral("A$A-A Indemnizaciones o prestaciones satisfechas superiores a 3005,06")}}},
                  true});
        // The same columns and titles as book H except for R_CLV_OPE, which is absent from both
        // the columns and the detail.
        l.append({u'I', QStringLiteral("I-Ag.Viajes"), 60104, 60105, QStringLiteral("R_CON_NOM"),
                  Columnes("R_EMPRESA R_CON_NOM:60125 R_CON_NIFR R_CON_NIF:60054 R_CON_PA:60149 R_CON_PA_T "
                           "R_CON_PA_ID:60146 R_IMPORTE:60148"),
                  {{QStringLiteral("R_IMPORTE"), QStringLiteral("Importe"), T::Import, 12}}, true});
        return l;
    }();
    return llibres;
}

// Compares letters exactly, so a lower-case letter or the null character of the main page finds
// nothing and gives nullptr, which callers must test. The pointer leads into the shared table: it
// stays valid, and the caller must not delete it.
const tSIIDefLlibre* LlibreSII(QChar parLletra)
{
    // The loop variable has to be a reference, because the address returned must be that of the
    // element in the table and not of a copy that ends with the loop.
    for (const tSIIDefLlibre& llibre : LlibresSII())
        if (llibre.Lletra == parLletra)
            return &llibre;
    return nullptr;
}

// Works on a copy, so the shared definition stays complete for other tables. parTeCamp must hold a
// function, since calling an empty one throws; it is asked separately for the columns and for the
// detail, and should answer the same both times.
tSIIDefLlibre LlibreSIISegonsTaula(const tSIIDefLlibre& parLlibre, const std::function<bool(const QString&)>& parTeCamp)
{
    tSIIDefLlibre llibre = parLlibre;
    // The four leading columns go through the test too, and the remaining ones close up in their
    // old order. If a table had no R_ERROR, the book's own first column would move from index 4 to
    // 3, so look columns up by field name after this step.
    llibre.Columnes.removeIf([&](const tSIIColumnaLlibre& parColumna) { return !parTeCamp(parColumna.Camp); });
    // A field missing from the table leaves the detail as well as the grid: without R_CUPON, book
    // A loses both the hidden column and the mark.
    llibre.Detall.removeIf([&](const tSIICampDetall& parCamp) { return !parTeCamp(parCamp.Camp); });
    return llibre;
}
