#pragma once

// Old reports built in code over DBF tables that python3-dbf writes into the old data folder,
// run onto a recording canvas at 1440 dots per inch (device pixels are twips; y down).

#include "Etiqueta.h"
#include "ProcesPython.h"
#include "Formula.h"
#include "Informe.h"
#include "NouShape.h"
#include "OldDataFixture.h"
#include "ResourceLibrary.h"

#include "Llistats.Motor.Canvas.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class ReportRunFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        fDades = std::make_unique<OldDataFixture>();
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        fTexts.setFitxer(QStringLiteral("TRTXNG01.DLL"));
    }
    void TearDown() override
    {
        fInforme.reset();
        fDades.reset();
    }

    // A DBF table of the old data folder: its python3-dbf field list and its rows,
    // each a Python tuple ("('A', 1)").
    void EscriuTaula(const QString& parNom, const QString& parCamps, const QStringList& parFiles) const
    {
        QString codi = QStringLiteral("import dbf,sys,datetime\n"
                                      "t=dbf.Table(sys.argv[1], '%1', dbf_type='db3', codepage='cp1252')\n"
                                      "t.open(dbf.READ_WRITE)\n")
                           .arg(parCamps);
        for (const QString& fila : parFiles)
            codi += QStringLiteral("t.append(%1)\n").arg(fila);
        codi += QStringLiteral("t.close()\n");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), codi, fDades->Local(parNom)}),
                  0);
    }

    // A new report with report and page headers and footers, pages parAmple twips wide and 240
    // high, its language file the converter's Spanish texts.
    TInforme& NouInforme(qint32 parAmple = 9000)
    {
        fInforme = std::make_unique<TInforme>();
        TInforme& informe = *fInforme;
        informe.SetFitxerIdioma(&fTexts);
        informe.InicialitzaDisseny();
        informe.SetCapiPeuPlana(true);
        informe.SetCapiPeuInforme(true);
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, parAmple, -240);
        // No margins: the printable area is the whole A4 sheet, 11906 x 16838 twips.
        return informe;
    }

    // An alias of the report over a table of the old data folder; the first one is the main.
    TAliasDef& Alias(const QString& parAlias, const QString& parTaula)
    {
        auto* taula = new NouTTableInforme(fInforme.get());
        taula->Name = parAlias + QStringLiteral("Taula");
        taula->Subdir = OldDataFixture::Carpeta();
        taula->TableName = parTaula;
        auto* alias = new TAliasDef(fInforme.get());
        alias->Alias = parAlias;
        alias->SetTaula(taula);
        if (fInforme->NomTaulaPrincipal.isEmpty())
            fInforme->NomTaulaPrincipal = parAlias;
        fInforme->ActualitzaLlistaAlias();
        return *alias;
    }

    static void Posa(TItemInforme& parItem, TPlanaDisseny& parPlana, qint32 parX, qint32 parY, qint32 parAmple)
    {
        parItem.SetPare(&parPlana);
        parItem.SetTBounds(parX, parY, parAmple, -200);
        parItem.SetAvaluador(parPlana.Avaluador());
        parItem.SetFitxerIdioma(parPlana.FitxerIdioma());
    }
    TETiqueta& Etiqueta(int parPlana, const QString& parText, qint32 parX = 0, qint32 parY = 0, qint32 parAmple = 2000)
    {
        auto* etiqueta = new TETiqueta(fInforme.get());
        etiqueta->SetText(parText);
        Posa(*etiqueta, *fInforme->Plana(parPlana), parX, parY, parAmple);
        return *etiqueta;
    }
    TFormula& Formula(int parPlana, const QString& parText, qint32 parX = 0, qint32 parY = 0, qint32 parAmple = 2000)
    {
        auto* formula = new TFormula(fInforme.get());
        formula->Text = parText;
        Posa(*formula, *fInforme->Plana(parPlana), parX, parY, parAmple);
        return *formula;
    }

    // Every page from the first, each on a recording canvas of its own.
    QList<tLLPaginaGravada> Pagines(TTipusCanvasInforme parTipus = TTipusCanvasInforme::tciPreview, int parMaxim = 50)
    {
        QList<tLLPaginaGravada> pagines;
        for (int n = 1; n <= parMaxim; ++n) {
            tLLCanvasGravador gravador(1440);
            TCanvasInforme canvas(gravador, parTipus);
            const bool mes = fInforme->ImprimeixPagina(&canvas, n);
            if (!gravador.Registres().empty())
                pagines.append(gravador.PrenRegistres());
            if (!mes)
                break;
        }
        return pagines;
    }
    static QStringList Textos(const tLLPaginaGravada& parPagina)
    {
        QStringList r;
        for (const tLLDrawRecord& registre : parPagina)
            if (registre.Type == tLLDrawRecord::Text || registre.Type == tLLDrawRecord::RotatedText)
                r.append(registre.Texte);
        return r;
    }
    static QStringList TotsElsTextos(const QList<tLLPaginaGravada>& parPagines)
    {
        QStringList r;
        for (const tLLPaginaGravada& pagina : parPagines)
            r += Textos(pagina);
        return r;
    }
    // Where a text was drawn (device pixels: twips across, twips down from the top).
    static QRect LlocText(const tLLPaginaGravada& parPagina, const QString& parText)
    {
        for (const tLLDrawRecord& registre : parPagina)
            if (registre.Type == tLLDrawRecord::Text && registre.Texte == parText)
                return registre.Rect;
        return {};
    }

    std::unique_ptr<OldDataFixture> fDades;
    TFitxerDLL fTexts;
    std::unique_ptr<TInforme> fInforme;
};
