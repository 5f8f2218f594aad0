/*
 * Lets the current writer build the whole file and then exchanges pages 6, 3, 4 and 1 inside its
 * bytes. Pages are found by their tags; 3 and 4 are written anew from the row, while 1 and 6 keep
 * part of the current page. The exchange runs from the back to the front, and each page is looked
 * up just before it is replaced, since a replacement can move whatever follows it. The lengths of
 * the rewritten pages 3, 4 and 6 are checked against fixed totals.
 */
#include "TX.Informes.Declaracio390.Telematic2017.h"

#include "Escriptor2017.h"
#include "M72.Defs.Errors.h"
#include "FilingRecordHelpers.h"
#include "SelfAssessmentFrame.h"
#include "TX.Processos.Declaracio390.Calcul.h"

namespace ed2017 {

namespace {

struct tPagina {
    // A half-open range, so Fi - Inici is the page's length. Fi stays at -1 unless both tags are
    // found.
    qsizetype Inici = -1, Fi = -1;  // Fi: just after the closing tag
};

tPagina BuscaPagina(const QByteArray& parFitxer, int parPagina)
{
    const QByteArray etiqueta = "T3900" + QByteArray::number(parPagina) + "000>";
    tPagina p;
    p.Inici = parFitxer.indexOf("<" + etiqueta);
    const qsizetype tancament = parFitxer.indexOf("</" + etiqueta, p.Inici);
    // The label lacks the "</" of the closing tag, hence the 2: for a closing tag at 900 and a
    // label of 10 characters, Fi is 912.
    if (p.Inici >= 0 && tancament >= 0)
        p.Fi = tancament + etiqueta.size() + 2;
    return p;
}

QByteArray Indicador(bool parSi, const char* parSi1 = "1", const char* parNo = "0")
{
    return QByteArray(parSi ? parSi1 : parNo);
}

// Page 1: the current one with the groups' last-period indicator at 130 and the two later-return
// marks (of declaration 1 only) at 134 and 135.
QByteArray Pagina1(const QByteArray& parActual, const tTXFilaTelematic& f)
{
    const bool grup = f.EsS(QStringLiteral("D_RG_GENT"));
    // "0" is a company outside the groups' regime, "1" a group in its last period and "2" a group
    // in any other.
    const QByteArray ultimPeriode = !grup ? "0" : f.EsS(QStringLiteral("D_AL_UPER")) ? "1" : "2";
    const bool posterior = f.Enter(QStringLiteral("D_NUM_DEC")) == 1;
    const bool concurs = f.EsS(QStringLiteral("D_CACR_SN"));
    // The new indicator pushes the old positions 130 to 132 to 131 to 133; the two marks then take
    // the place of the old 133 and 134. The page grows by one byte: 129 + 1 + 3 + 2, then the rest
    // from 135 on.
    return parActual.left(129) + ultimPeriode + parActual.mid(129, 3) + Indicador(posterior && !concurs)
           + Indicador(posterior && concurs) + parActual.mid(134);
}

QList<int> Linies(std::initializer_list<std::initializer_list<int>> parBlocs)
{
    QList<int> caselles;
    for (const auto& bloc : parBlocs)
        for (int c : bloc)
            caselles << c;
    return caselles;
}

// One kind of purchase: base and quota of the seven rates, then the two totals.
QList<int> Compra(int b4, int q4, int b7, int q7, int b8, int q8, int b10, int q10, int b16, int q16, int b18, int q18,
                  int b21, int q21, int tb, int tq)
{
    // The order of this list is the order in the file. All arguments are plain integers, so two
    // swapped boxes compile and keep the length.
    return {b4, q4, b7, q7, b8, q8, b10, q10, b16, q16, b18, q18, b21, q21, tb, tq};
}

QByteArray PaginaImports(const tTXFilaTelematic& f, int parPagina, const QList<int>& parCaselles, int parLongitud)
{
    tTXRegistreTelematic r(EmpresaTelematic(f));
    const QString etiqueta = QStringLiteral("T3900") + QString::number(parPagina) + QStringLiteral("000>");
    r.Fix(u'<' + etiqueta + u' ');
    for (int c : parCaselles)
        r.Import(CampCasella390(c), f.Import(CampCasella390(c)));
    r.Blancs(150).Fix(QStringLiteral("</") + etiqueta);
    // Page 3 has 80 boxes of 17 characters: 12 for the opening tag and its space, 1360, 150 blanks
    // and 12 for the closing tag make 1534. Page 4 has 74 boxes, which makes 1432.
    ComprovaLongitud(r, 0, parLongitud, "390");
    return r.Bytes();
}

QByteArray Pagines3i4(const tTXFilaTelematic& f)
{
    // The groups stand in the order of Grups390, five here and four on page 4; a box changed in
    // one place must be changed in the other.
    const QList<int> pagina3 =
        Compra(190, 191, 192, 193, 555, 556, 603, 604, 194, 195, 557, 558, 605, 606, 48, 49)
        + Compra(506, 507, 508, 509, 559, 560, 607, 608, 510, 511, 561, 562, 609, 610, 512, 513)
        + Compra(196, 197, 198, 199, 563, 564, 611, 612, 200, 201, 565, 566, 613, 614, 50, 51)
        + Compra(514, 515, 516, 517, 567, 568, 615, 616, 518, 519, 569, 570, 617, 618, 520, 521)
        + Compra(202, 203, 204, 205, 571, 572, 619, 620, 206, 207, 573, 574, 621, 622, 52, 53);
    const QList<int> pagina4 =
        Compra(208, 209, 210, 211, 575, 576, 623, 624, 212, 213, 577, 578, 625, 626, 54, 55)
        + Compra(214, 215, 216, 217, 579, 580, 627, 628, 218, 219, 581, 582, 629, 630, 56, 57)
        + Compra(220, 221, 222, 223, 583, 584, 631, 632, 224, 225, 585, 586, 633, 634, 58, 59)
        + Compra(587, 588, 589, 590, 591, 592, 635, 636, 593, 594, 595, 596, 637, 638, 597, 598)
        + Linies({{60, 61, 639, 62, 651, 652, 63, 522, 64, 65}});
    return PaginaImports(f, 3, pagina3, 1534) + PaginaImports(f, 4, pagina4, 1432);
}

// Page 6: the current territory block, then the results without D_662.
QByteArray Pagina6(const QByteArray& parActual, const tTXFilaTelematic& f)
{
    tTXRegistreTelematic r(EmpresaTelematic(f));
    for (int c : {95, 96, 524, 97, 98, 525, 526})
        r.Decimal(CampCasella390(c), f.Import(CampCasella390(c)));
    for (int c : {99, 653, 103, 104, 105, 110, 112, 100, 101, 102, 227, 228, 106, 107, 108})
        r.Import(CampCasella390(c), f.Import(CampCasella390(c)));
    r.Blancs(150).Fix(QStringLiteral("</T39006000>"));
    const QByteArray pagina = parActual.left(224) + r.Bytes();
    // 224 kept bytes, 22 boxes of 17, 150 blanks and a closing tag of 12 make 760.
    if (pagina.size() != 760)
        throw EM72Error(QStringLiteral("Longitud incorrecta en la página 6 del modelo 390"));
    return pagina;
}

}  // namespace

QByteArray tTXT390::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                         bool parEsPerPredeclaracio) const
{
    // The qualifier calls the current writer, which has the same class name; without it the method
    // would call itself.
    QByteArray fitxer = ::tTXT390::ConstrueixDeclaracio(parFila, parPeriode, parEsPerPredeclaracio);
    // From the end, so the earlier pages keep their places while the later ones change.
    const tPagina sis = BuscaPagina(fitxer, 6);
    fitxer.replace(sis.Inici, sis.Fi - sis.Inici, Pagina6(fitxer.mid(sis.Inici, sis.Fi - sis.Inici), parFila));
    const tPagina tres = BuscaPagina(fitxer, 3);
    const tPagina quatre = BuscaPagina(fitxer, 4);
    // Both pages go in one piece, so anything between them is replaced too.
    fitxer.replace(tres.Inici, quatre.Fi - tres.Inici, Pagines3i4(parFila));
    const tPagina u = BuscaPagina(fitxer, 1);
    fitxer.replace(u.Inici, u.Fi - u.Inici, Pagina1(fitxer.mid(u.Inici, u.Fi - u.Inici), parFila));
    return fitxer;
}

void InstallaTelematic390()
{
    RegistraFamiliaTelematic2017<tTXT390>();
}

}  // namespace ed2017
