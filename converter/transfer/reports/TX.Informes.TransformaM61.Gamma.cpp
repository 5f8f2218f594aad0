/*
 * Gives a set of tax reports their SQL, band rules, formulas and label texts once the Delta base
 * has applied its own. TransformaNomInforme chooses the SQL and changes bands and groups;
 * TransformaFormula and TransformaTexteEtiqueta then correct single texts. Reports are told apart
 * by the eight-character key of ClauInformeTX, taken from the old name in some branches and from
 * the new one in others. The two halves must agree on column names: the payee formula becomes
 * R_NOMBRE because the payee SQL produces a column of that name. Bracketed words in the SQL are
 * placeholders and stay in the text as written.
 */
#include "TX.Informes.TransformaM61.Gamma.h"

#include "Llistats.Motor.Informe.h"
#include "TextItems.h"

namespace {

// CRLF goes between lines only, so the SQL has no line break at its end.
QString LiniesGamma(const QStringList& parLinies)
{
    return parLinies.join(QStringLiteral("\r\n"));
}

// The companies by number or by name, as the list windows choose them.
QStringList LiniesEmpresesGamma()
{
    // The outermost parentheses enclose both alternatives of the OR. The label query appends an
    // AND after them, and without that pair the AND would bind to the name range alone.
    return {QStringLiteral("SELECT * FROM TXEMP "), QStringLiteral("WHERE "),
            QStringLiteral("((([Orden]='0') AND (E_NUMERO>=[Primer_Numero_Empresa]) AND (E_NUMERO<=[Ultimo_Numero_Empresa])) OR "),
            QStringLiteral("(([Orden]='1') AND (E_NOMBRE>=[Primer_Nombre_Empresa]) AND (E_NOMBRE<=[Ultimo_Nombre_Empresa]))) ")};
}

QString SQLEmpresesGamma()
{
    return LiniesGamma(LiniesEmpresesGamma() << QStringLiteral("ORDER BY [Expresion_Orden]"));
}

QString SQLEtiquetesGamma()
{
    return LiniesGamma(LiniesEmpresesGamma() << QStringLiteral(" AND ([Expresion_Condiciones]) ")
                                             << QStringLiteral("ORDER BY [Expresion_Orden]"));
}

QString SQLPerceptorsGamma()
{
    // Builds one LEFT JOIN for a detail table under its own alias and declaration number. The
    // model test sits in the ON clause, not in a WHERE, so a payee of another model keeps its row
    // and just gets nulls from this alias.
    const auto detall = [](const char* parTaula, const char* parModel, char parAlias, int parDeclaracio, bool parAmbModalitat,
                           bool parAmbClau, const char* parEspai) {
        const QString a = QString(QLatin1Char(parAlias));
        // For TX190A, "190", 'C' and 0 the finished line is LEFT JOIN TX190A AS C ON
        // (P_MODELO=190) AND (C.R_EMPRESA=P_EMPRESA) AND (C.R_NIF_DEC=P_NIF_PER), then the R_CLAVE
        // and R_SUBCLAVE tests, then C.R_EJER_DEV=P_EJER_DEV and C.R_NUM_DEC=0.
        QString linia = QStringLiteral("LEFT JOIN %1%2AS %3 ON (P_MODELO=%4) AND (%3.R_EMPRESA=P_EMPRESA) AND (%3.R_NIF_DEC=P_NIF_PER)")
                            .arg(QLatin1String(parTaula), QLatin1String(parEspai), a, QLatin1String(parModel));
        if (parAmbClau)
            linia += QStringLiteral(" AND (%1.R_CLAVE=P_CLAVE) AND (%1.R_SUBCLAVE=P_SUBCLAVE)").arg(a);
        if (parAmbModalitat)
            linia += QStringLiteral(" AND (%1.R_MODALID=P_MODALID)").arg(a);
        // Model 180 needs R_REF_CAT as a further part of the match; the joins of 190 and 193 do
        // not compare it.
        if (QLatin1String(parModel) == QLatin1String("180"))
            linia += QStringLiteral(" AND (%1.R_REF_CAT=P_REF_CAT)").arg(a);
        // The first arg fills both %1 marks with the alias, and the second puts the declaration
        // number in %2.
        linia += QStringLiteral(" AND (%1.R_EJER_DEV=P_EJER_DEV) AND (%1.R_NUM_DEC=%2)").arg(a).arg(parDeclaracio);
        return linia;
    };
    // COALESCE takes the first name that is not null from A to F. Only the two aliases of the
    // payee's own model can match, so declaration 0 wins over declaration 1, and a payee found in
    // neither gets an empty name. A new alias has to be added to this list as well as to the
    // joins.
    return LiniesGamma(
        {QStringLiteral("SELECT TXPER.*,TXEMP.*,COALESCE(A.R_NOMBRE,B.R_NOMBRE,C.R_NOMBRE,D.R_NOMBRE,E.R_NOMBRE,F.R_NOMBRE,'') AS R_NOMBRE "),
         QStringLiteral("FROM TXPER "), QStringLiteral("LEFT JOIN TXEMP ON (E_NUMERO=P_EMPRESA)"),
         detall("TX180A", "180", 'A', 0, true, false, "  ") + u' ', detall("TX180A", "180", 'B', 1, true, false, "  ") + u' ',
         detall("TX190A", "190", 'C', 0, false, true, " ") + u' ', detall("TX190A", "190", 'D', 1, false, true, " ") + u' ',
         detall("TX193A", "193", 'E', 0, true, true, " "), detall("TX193A", "193", 'F', 1, true, true, " "),
         QStringLiteral("WHERE"), QStringLiteral("[Expresion_Filtro_Empresa] AND [Expresion_Filtro_Modelo]"),
         QStringLiteral("ORDER BY [Expresion_Orden]")});
}

// The certificate of model parModel over its detail table parDetall, filtered by parFiltre.
QString SQLCertificatGamma(const QString& parModel, const QString& parDetall, const QString& parFiltre)
{
    // The declaration table is named after the model, so "180" gives TX180; the detail table comes
    // separately because its last letter varies (TX180A, TX184B).
    const QString m = QStringLiteral("TX") + parModel;
    // The declaration table is read three times: for the row's own declaration, for number 0
    // (ORIG) and for number 1 (SUST) of the same company and period. ORIG is an inner join, so a
    // detail row without a declaration 0 drops out; SUST is a left join, so D_FECHA_SUST is null
    // when there is no declaration 1. The subqueries rename their columns so that the plain
    // D_EMPRESA and D_PERIODO in the first join stay unambiguous.
    return LiniesGamma(
        {QStringLiteral("SELECT "), parDetall + QStringLiteral(".*,"),
         QStringLiteral("%1.D_EMPRESA AS D_EMPRESA,%1.D_PERIODO AS D_PERIODO,%1.D_NUM_DEC AS D_NUM_DEC,%1.D_FECHA AS D_FECHA,").arg(m),
         QStringLiteral("D_FECHA_ORIG,D_FECHA_SUST,"),
         QStringLiteral("E_NUMERO,E_NOMBRE,E_NIF,E_NOM_FIS,E_DOM_FIS,E_DOMICIL,E_LOC_FIS,E_LOCALID,E_REPNOMBR "),
         QStringLiteral("FROM %1 ").arg(parDetall),
         QStringLiteral("JOIN %1 ON (D_EMPRESA=R_EMPRESA) AND (D_PERIODO=R_PERIODO) AND (D_NUM_DEC=R_NUM_DEC) ").arg(m),
         QStringLiteral("LEFT JOIN TXEMP ON (E_NUMERO=R_EMPRESA)"),
         QStringLiteral("JOIN (SELECT D_EMPRESA AS D_EMPRESA_ORIG,D_PERIODO AS D_PERIODO_ORIG,D_FECHA AS D_FECHA_ORIG FROM %1 WHERE "
                        "(D_NUM_DEC=0)) AS ORIG ON (D_EMPRESA_ORIG=R_EMPRESA) AND (D_PERIODO_ORIG=R_PERIODO)")
             .arg(m),
         QStringLiteral("LEFT JOIN (SELECT D_EMPRESA AS D_EMPRESA_SUST,D_PERIODO AS D_PERIODO_SUST,D_FECHA AS D_FECHA_SUST FROM %1 "
                        "WHERE (D_NUM_DEC=1)) AS SUST ON (D_EMPRESA_SUST=R_EMPRESA) AND (D_PERIODO_SUST=R_PERIODO)")
             .arg(m),
         QStringLiteral("WHERE"), QStringLiteral("[Expresion_Filtro_Empresas] AND ") + parFiltre,
         QStringLiteral("ORDER BY [Expresion_Orden]")});
}

void CondicioDetallActiuGamma(tLLBanda& parBanda)
{
    // Replaces whatever condition a detail band had; bands of other kinds are left alone, so
    // callers can pass each band without checking.
    if (parBanda.TipoBanda == tLLTB_Detalle)
        parBanda.FormulaCondicionImpresion = QStringLiteral("T_ACTIVO='S'");
}

void ReglesRSNEGamma(tLLInforme& parInforme)
{
    // Only the first group named EMPRESA is changed, and a report without one passes through
    // untouched.
    for (tLLGrupo* grup : parInforme.Grupos()->Components<tLLGrupo>())
        if (grup->NombreGrupo == QLatin1String("EMPRESA")) {
            grup->FormulaCambio = QStringLiteral("L_NUMERO");
            grup->FormulaIndicaValor = true;
            break;
        }
    for (tLLBanda* banda : parInforme.Bandas()->Llista()) {
        // The page jump goes on group footers of whatever group, not just those of EMPRESA.
        if (banda->TipoBanda == tLLTB_PieGrupo)
            banda->SaltarPagDespuesImprimir = true;
        const QList<tLLfItem*> items = banda->Items();
        for (qsizetype i = items.size() - 1; i >= 0; --i) {
            if (auto* formula = dynamic_cast<tLLFormula*>(items.at(i))) {
                // Works on the formula text as it stands at this moment. TransformaFormula sets
                // the same field type where it turns FECHPROG into FECHA itself.
                if (formula->Formula == QLatin1String("FECHA"))
                    formula->TipoCampo = tLLtcpFecha;
            } else if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(items.at(i))) {
                // Both conditions are matched as whole texts, with exact case and spacing; a
                // condition written in another way is kept as it is.
                if (etiqueta->FormulaCondicionImpresion == QLatin1String("AntEmp <> TXTEM.E_NUMERO"))
                    etiqueta->FormulaCondicionImpresion = QStringLiteral("ANTEMP <> L_NUMERO");
                else if (etiqueta->FormulaCondicionImpresion
                         == QLatin1String("(AntEmp <> TXTEM.E_NUMERO) and (trim(TXEMP.E_PERSONA)<>'')"))
                    etiqueta->FormulaCondicionImpresion = QStringLiteral("(ANTEMP <> L_NUMERO) and (trim(E_PERSONA)<>'')");
            }
        }
    }
}

}  // namespace

bool tTXTransformaIFRM61Gamma::TransformaNomInforme(const QString& parNomAntic, QString& parNomNou,
                                                    tLLInforme& parInforme) const
{
    // The base must run first, because the branches below read the new name it leaves in
    // parNomNou. Its result is returned unchanged, so a report it refuses stays refused even if a
    // branch here sets its SQL.
    const bool resultat = tTXTransformaIFRM61Delta::TransformaNomInforme(parNomAntic, parNomNou, parInforme);
    const QString nou = ClauInformeTX(parNomNou), antic = ClauInformeTX(parNomAntic);
    // The first matching branch wins. Tests on nou follow a renaming made by the base, while tests
    // on antic hold whatever the base called the report.
    if (nou == QLatin1String("TXEMLG01")) {
        parInforme.SQL = SQLEmpresesGamma();
    } else if (nou == QLatin1String("TXEMET01")) {
        parInforme.SQL = SQLEtiquetesGamma();
        for (tLLBanda* banda : parInforme.Bandas()->Llista())
            if (banda->TipoBanda == tLLTB_Detalle) {
                // Counts the repeats after the first print: a quantity of 3 gives 2.
                banda->FormulaNumeroReimpresiones = QStringLiteral("[Etiquetas_Cantidad] - 1");
                banda->NumeroEtiquetasLinea = 2;
                banda->EtiquetasOrdenImpresionVertical = false;
            }
    } else if (antic == QLatin1String("TXPERI01")) {
        parInforme.SQL = SQLPerceptorsGamma();
    } else if (antic == QLatin1String("TXC18001")) {
        // Overrides the name left by the base. The new name has nine characters, so ClauInformeTX
        // would cut it to TXCR1800; later rules for this report therefore go by the old name.
        parNomNou = QStringLiteral("TXCR18001");
        parInforme.SQL = SQLCertificatGamma(QStringLiteral("180"), QStringLiteral("TX180A"),
                                            QStringLiteral("[Expresion_Filtro_Perceptores]"));
    } else if (antic == QLatin1String("TXC18401")) {
        // Same pattern as for 180, but over the B detail table and with the filter placeholder for
        // members instead of payees.
        parNomNou = QStringLiteral("TXCR18401");
        parInforme.SQL = SQLCertificatGamma(QStringLiteral("184"), QStringLiteral("TX184B"),
                                            QStringLiteral("[Expresion_Filtro_Miembros]"));
    } else if (antic == QLatin1String("TXC19301")) {
        parNomNou = QStringLiteral("TXCR19301");
        parInforme.SQL = SQLCertificatGamma(QStringLiteral("193"), QStringLiteral("TX193A"),
                                            QStringLiteral("[Expresion_Filtro_Perceptores]"));
    } else if (nou == QLatin1String("TXRAEM01") || nou == QLatin1String("TXRAEM02")) {
        for (tLLBanda* banda : parInforme.Bandas()->Llista()) {
            // In TXRAEM02 group footers end the page. The remaining bands of both reports go to
            // the helper, which acts on detail bands only.
            if (nou == QLatin1String("TXRAEM02") && banda->TipoBanda == tLLTB_PieGrupo)
                banda->SaltarPagDespuesImprimir = true;
            else
                CondicioDetallActiuGamma(*banda);
        }
        parInforme.SQL = SQLEmpresesGamma();
    } else if (nou == QLatin1String("TXRSNE01")) {
        ReglesRSNEGamma(parInforme);
        // The comma joins each company with each form, and the two filters are all that narrows
        // the product.
        parInforme.SQL = LiniesGamma({QStringLiteral("SELECT * FROM TXEMP,TXFOR "), QStringLiteral("WHERE "),
                                      QStringLiteral("[Expresion_Filtro_Empresas] AND [Expresion_Filtro_Modelos] "),
                                      QStringLiteral("ORDER BY [Expresion_Orden]")});
    } else if (nou == QLatin1String("TXRAPE01") || nou == QLatin1String("TXRAPE02")) {
        for (tLLBanda* banda : parInforme.Bandas()->Llista())
            CondicioDetallActiuGamma(*banda);
        // There is no WHERE, so the query returns all the rows of TXEMP.
        parInforme.SQL = LiniesGamma({QStringLiteral("SELECT * FROM TXEMP "), QStringLiteral("ORDER BY [Expresion_Orden]")});
    } else if (nou == QLatin1String("TXPECA01")) {
        // The groups go, and their footers become detail bands just below, so what was printed at
        // the end of a group is now printed for each row of the query.
        for (tLLGrupo* grup : parInforme.Grupos()->Components<tLLGrupo>())
            delete grup;
        for (tLLBanda* banda : parInforme.Bandas()->Llista())
            if (banda->TipoBanda == tLLTB_PieGrupo)
                banda->TipoBanda = tLLTB_Detalle;
        // The table itself is a placeholder here; whatever replaces it must have a D_EMPRESA
        // column for the join and the order.
        parInforme.SQL = LiniesGamma({QStringLiteral("SELECT * FROM [Expresion_Tabla] JOIN TXEMP ON (E_NUMERO=D_EMPRESA) "),
                                      QStringLiteral("WHERE [Expresion_Filtro_Empresas] "), QStringLiteral("ORDER BY D_EMPRESA")});
    }
    return resultat;
}

void tTXTransformaIFRM61Gamma::TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                                                 tLLFormula* parFormula) const
{
    // From here parText is still the old text, while parResultat holds what the base made of it.
    // Branches that test rebut look at the old text; those that test parResultat depend on the
    // base's rewriting.
    tTXTransformaIFRM61Delta::TransformaFormula(parNomInforme, parText, parResultat, parFormula);
    const QString nom = ClauInformeTX(parNomInforme);
    // Trimmed but not upper-cased, so the comparisons with rebut are case-sensitive and need the
    // whole formula to match.
    const QString rebut = parText.trimmed();
    if (nom == QLatin1String("TXEMLG01") || nom == QLatin1String("TXEMET01")) {
        if (rebut == QLatin1String("E_NUMERO"))
            PosaLongitud4TX(parFormula);
    } else if (nom == QLatin1String("TXPERI01")) {
        // The lookup function gives way to the R_NOMBRE column that SQLPerceptorsGamma computes
        // for each payee.
        if (rebut == QLatin1String("P_EMPRESA"))
            PosaLongitud4TX(parFormula);
        else if (rebut == QLatin1String("PERCEPTOR(P_MODELO,P_EMPRESA,P_NIF_PER)"))
            parResultat = QStringLiteral("R_NOMBRE");
        else if (rebut == QLatin1String("P_FOR_MULT"))
            parResultat = QStringLiteral("P_POR_MULT");
    } else if (nom == QLatin1String("TXC18001") || nom == QLatin1String("TXC18401") || nom == QLatin1String("TXC19301")) {
        // The certificate SQL lists the E_ columns without a table, so the formulas drop the
        // TXEMP. prefix to match. The keys tested are the old names, not the TXCR ones.
        if (rebut == QLatin1String("TXEMP.E_NIF"))
            parResultat = QStringLiteral("E_NIF");
        else if (rebut == QLatin1String("IIF(TXEMP.E_NOM_FIS<>'',TXEMP.E_NOM_FIS,TXEMP.E_NOMBRE)"))
            parResultat = QStringLiteral("IIF(E_NOM_FIS<>'',E_NOM_FIS,E_NOMBRE)");
        else if (rebut == QLatin1String("TXEMP.E_REPNOMBR"))
            parResultat = QStringLiteral("E_REPNOMBR");
    } else if (nom == QLatin1String("TXRAEM01") || nom == QLatin1String("TXRAEM02") || nom == QLatin1String("TXRAPE01")
               || nom == QLatin1String("TXRAPE02")) {
        // The prefix has to go before the comparisons below: TXTEM.E_NUMERO becomes E_NUMERO, then
        // T_NUMERO, and only then is its length set to 4.
        parResultat.remove(QLatin1String("TXTEM."));
        // Replaces E_ wherever it occurs in the text, not just at the start of a name. The T_
        // prefix is also the one used in the detail condition on T_ACTIVO.
        parResultat.replace(QLatin1String("E_"), QLatin1String("T_"));
        if (parResultat == QLatin1String("T_NUMERO"))
            PosaLongitud4TX(parFormula);
        else if (parResultat == QLatin1String("T_IND_PRE") && parFormula)
            parFormula->Identificador.clear();
        parResultat = ReemplacaSenseMajuscules(parResultat, QStringLiteral("FECHPROG"), QStringLiteral("FECHA"));
        parResultat = ReemplacaSenseMajuscules(parResultat, QStringLiteral("NUMPAGINA"), QStringLiteral("PAGINA"));
    } else if (nom == QLatin1String("TXRSNE01")) {
        // Starts again from the old text and so discards what the base did to this formula.
        parResultat = rebut;
        // Only a prefix at the very start is cut: TXEMP.E_NUMERO gives E_NUMERO, while a TXEMP.
        // further on stays.
        if (parResultat.startsWith(QLatin1String("TXEMP.")))
            parResultat = parResultat.mid(parResultat.indexOf(u'.') + 1);
        if (parResultat == QLatin1String("E_NUMERO")) {
            PosaLongitud4TX(parFormula);
        } else if (parFormula && parResultat.compare(QLatin1String("FECHPROG"), Qt::CaseInsensitive) == 0) {
            // The text and the field type change together, so without a formula item FECHPROG
            // stays as it is.
            parResultat = QStringLiteral("FECHA");
            parFormula->TipoCampo = tLLtcpFecha;
        }
        // The same rewrite as ReglesRSNEGamma makes on labels, here for the condition of a formula
        // item.
        if (parFormula && parFormula->FormulaCondicionImpresion == QLatin1String("AntEmp <> TXTEM.E_NUMERO"))
            parFormula->FormulaCondicionImpresion = QStringLiteral("ANTEMP <> L_NUMERO");
    } else if (nom == QLatin1String("TXPECA01")) {
        // Turns the double equals sign of the old expressions into a single one: A==B becomes A=B.
        parResultat.replace(QLatin1String("=="), QLatin1String("="));
        if (parResultat == QLatin1String("D_EMPRESA"))
            PosaLongitud4TX(parFormula);
    }
}

void tTXTransformaIFRM61Gamma::TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint,
                                                       QString& parResultat, const QString& parExpressioAntiga) const
{
    tTXTransformaIFRM61Delta::TransformaTexteEtiqueta(parNomInforme, parHint, parResultat, parExpressioAntiga);
    const QString nom = ClauInformeTX(parNomInforme);
    if (nom == QLatin1String("TXPERI01")) {
        // The old expression is compared in upper case here, unlike in TransformaFormula. The
        // label gets the payee's number field, whereas the formula itself shows the name.
        if (parExpressioAntiga.trimmed().toUpper() == QLatin1String("PERCEPTOR(P_MODELO,P_EMPRESA,P_NIF_PER)"))
            parResultat = QStringLiteral("P_NIF_PER");
    } else if (nom.left(6) == QLatin1String("TXRAPE")) {
        // Tests the text the base produced, not parHint. The six-character prefix covers both
        // TXRAPE01 and TXRAPE02, and the two field names are blanked rather than translated.
        const QString hint = parResultat.trimmed().toUpper();
        if (hint == QLatin1String("D_PERIODO") || hint == QLatin1String("D_FORMULARIO"))
            parResultat.clear();
    }
}
