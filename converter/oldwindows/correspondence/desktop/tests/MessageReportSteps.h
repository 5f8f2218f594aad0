#pragma once

// Steps of the message report and cover sheet tests: the framework started as the converter
// starts it, the report library holding the message report "M61MAILI", the pieces' report
// "M61MAILC" and the covers "M61FAXCS" and "M61CARCS" as an installation would bring them,
// message files written part by part, recorded page files, and the readers of the printed PDF
// pages and of the cover pieces.

#include "ListingRunSteps.h"

#include "MailSpool.h"
#include "MessageReport.h"
#include "PREVIEW.h"
#include "PrintQueueFiles.h"
#include "Rtf.h"
#include "SpoolEmail.h"

#include <QTextDocument>

#include "Llistats.Motor.Canvas.h"

#include <QtEndian>

// The message reports as an installation brings them into the report library.
struct InformesMissatgeProva {
    // A report over the spool table (the runs walk it themselves) with the given bands.
    static TInforme& NouInformeMissatge(TInforme& parInforme)
    {
        parInforme.InicialitzaDisseny();
        parInforme.SetCapiPeuPlana(true);
        parInforme.SetCapiPeuInforme(false);
        for (int i = 0; i < parInforme.count(); ++i)
            parInforme.Plana(i)->SetTBounds(0, 0, 10000, -300);
        auto* taula = new NouTTableInforme(&parInforme);
        taula->Name = QStringLiteral("SPOTaula");
        taula->Subdir = QStringLiteral("C:\\VELTR\\");
        taula->TableName = QStringLiteral("PSSPOOL2.DBF");
        auto* alias = new TAliasDef(&parInforme);
        alias->Name = QStringLiteral("AliasSPO");
        alias->Alias = QStringLiteral("SPO");
        alias->SetTaula(taula);
        parInforme.NomTaulaPrincipal = QStringLiteral("SPO");
        parInforme.SetMarIz(567);
        parInforme.SetMarDe(567);
        parInforme.SetMarSu(-567);
        parInforme.SetMarIn(-567);
        return parInforme;
    }
    static void Formula(TInforme& parInforme, int parPlana, const QString& parText, qint32 parX, qint32 parAmple = 5000)
    {
        auto* formula = new TFormula(&parInforme);
        formula->Name = QStringLiteral("Item%1").arg(++ItemsInforme());
        formula->Text = parText;
        formula->SetPare(parInforme.Plana(parPlana));
        formula->SetTBounds(parX, 0, parAmple, -240);
        // What the runs draw on the band (RTF pages, page files) stays visible under it.
        formula->TransParent = true;
    }
    static void Etiqueta(TInforme& parInforme, int parPlana, const QStringList& parTexts, qint32 parX)
    {
        auto* etiqueta = new TETiqueta(&parInforme);
        etiqueta->Name = QStringLiteral("Item%1").arg(++ItemsInforme());
        etiqueta->SetText(parTexts.first());
        etiqueta->Cadenes = parTexts;
        etiqueta->SetPare(parInforme.Plana(parPlana));
        etiqueta->SetTBounds(parX, 0, 2400, -240);
    }
    static int& ItemsInforme()
    {
        static int items = 0;
        return items;
    }

    // "M61MAILI": the recipient and subject in the page header, a text line in the detail.
    static QByteArray InformeMissatge()
    {
        TInforme informe;
        NouInformeMissatge(informe);
        Formula(informe, informe.CapPlana, QStringLiteral("'Para: '+C_EMAIL+' '+C_EMPRESA"), 0, 6000);
        Formula(informe, informe.CapPlana, QStringLiteral("'Asunto: '+C_ASUNTO"), 6100, 4000);
        informe.Plana(informe.CapPlana)->SetTBounds(0, 0, 10000, -600);
        auto* enviat = new TFormula(&informe);
        enviat->Name = QStringLiteral("Item%1").arg(++ItemsInforme());
        enviat->Text = QStringLiteral("IIF(INFO_ENVIADO,'Enviado el '+C_FECHA+' a las '+C_HORA,'')");
        enviat->SetPare(informe.Plana(informe.CapPlana));
        enviat->SetTBounds(0, -300, 6000, -240);
        Formula(informe, informe.Detall, QStringLiteral("TEXTOLINEA"), 0, 10000);
        return informe.GuardaEnStream();
    }
    // "M61MAILC": a title in the page header; the pieces are drawn over the pages.
    static QByteArray InformePeces()
    {
        TInforme informe;
        NouInformeMissatge(informe);
        Etiqueta(informe, informe.CapPlana, {QStringLiteral("Piezas")}, 0);
        return informe.GuardaEnStream();
    }
    // "M61FAXCS" / "M61CARCS": the recipient block in the page header (a fax's page count, a
    // letter's address), the body below it.
    static QByteArray InformeCaratula(bool parFax)
    {
        TInforme informe;
        NouInformeMissatge(informe);
        informe.Plana(informe.CapPlana)->SetTBounds(0, 0, 10000, -600);
        if (parFax) {
            Etiqueta(informe, informe.CapPlana, {QStringLiteral("Fax para"), QStringLiteral("Fax per a")}, 0);
            Formula(informe, informe.CapPlana, QStringLiteral("C_EMPRESA"), 2500, 4000);
            Formula(informe, informe.CapPlana, QStringLiteral("C_NUMHOJAS"), 6600, 3000);
        } else {
            Etiqueta(informe, informe.CapPlana, {QStringLiteral("Carta para"), QStringLiteral("Carta per a")}, 0);
            Formula(informe, informe.CapPlana, QStringLiteral("C_EMPRESA+' '+C_DOMICILIO+' '+C_LOCALIDAD"), 2500, 7000);
        }
        return informe.GuardaEnStream();
    }

    static void EscriuLlibreria()
    {
        EscriuLlibreriaLlistats({{QStringLiteral("M61MAILI"), InformeMissatge()},
                                 {QStringLiteral("M61MAILC"), InformePeces()},
                                 {QStringLiteral("M61FAXCS"), InformeCaratula(true)},
                                 {QStringLiteral("M61CARCS"), InformeCaratula(false)}});
    }
};

// The runs' printers on the fake printer service, each printing into the next "impresN.pdf" of
// the test's own folder, no print dialog asked meanwhile; the texts of the last one's pages.
class ImpressoresPdfProva {
protected:
    void InstallaImpressoresPdf()
    {
        DemanaDialegImpressio = false;
        CreaImpressoraLlistat() = [this] {
            auto impressora = std::make_unique<tM72Printer>(std::make_shared<ServeiFals>());
            impressora->PosaFitxerPDF(pdfs_.filePath(QStringLiteral("impres%1.pdf").arg(++impressores_)));
            return impressora;
        };
    }
    static void TreuImpressoresPdf()
    {
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        DemanaDialegImpressio = true;
    }
    QStringList PaginesImpreses() const
    {
        const QStringList pdfs = QDir(pdfs_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        return pdfs.isEmpty() ? QStringList() : PlanesPDF(QDir(pdfs_.path()).filePath(pdfs.last()), true);
    }

    QTemporaryDir pdfs_;
    int impressores_ = 0;
};

class MessageReportSteps : public ListingRunSteps, protected InformesMissatgeProva {
protected:
    void SetUp() override
    {
        ListingRunSteps::SetUp();
        ASSERT_TRUE(ObreTaulaSpool(QStringLiteral("C:\\VELTR\\"), false, false));
        EscriuLlibreria();
        OblidaMidesPaginaMissatge();
        EsborraTemporalsCua();
    }
    void TearDown() override
    {
        // An answer a test prepared for a window that never came must not answer the next test's.
        OblidaRespostesModals();
        EsborraTemporalsCua();
        OblidaMidesPaginaMissatge();
        ListingRunSteps::TearDown();
    }

    // One recorded page holding the texts.
    static QByteArray PaginaGravada(const QStringList& parTextos)
    {
        tLLCanvasGravador gravador(96);
        int y = 400;
        for (const QString& text : parTextos) {
            gravador.DrawText(QRect(40, y, 400, 20), text, tLLFont{}, tllTextLeft);
            y += 30;
        }
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        PreparaStreamPagina(stream);
        EscriuPaginaBytes(stream, gravador.Registres(), 96);
        return bytes;
    }
    // A message file of the parts (kind, content) in the spool folder; its path.
    static QString EscriuMissatge(const QString& parNom, const QList<QPair<quint8, QByteArray>>& parParts)
    {
        QByteArray bytes("VELTRSPL2.0");
        for (qsizetype i = 0; i < parParts.size(); ++i) {
            const quint32 seguent = i + 1 < parParts.size() ? quint32(bytes.size() + 5 + parParts[i].second.size()) : 0;
            char capcalera[5];
            qToLittleEndian(seguent, capcalera);
            capcalera[4] = char(parParts[i].first);
            bytes += QByteArray(capcalera, 5) + parParts[i].second;
        }
        const QString cami = QStringLiteral("C:\\VELTR\\") + parNom;
        QFile fitxer(CamiLocal(cami));
        EXPECT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(bytes);
        return cami;
    }
    static QByteArray Adjunt(const QString& parNom, const QByteArray& parContingut)
    {
        return parNom.toLatin1() + QByteArray(1, '\0') + parContingut;
    }
    static QByteArray Rtf(const QString& parText)
    {
        return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 " + parText.toLatin1() + "\\par}";
    }

    // The texts of the printed PDF's pages.
    QStringList PaginesImpreses()
    {
        const QStringList pdfs = PdfsEscrits();
        if (pdfs.isEmpty())
            return {};
        return PlanesPDF(QDir(pdfs_.path()).filePath(pdfs.last()), true);
    }
    // The texts of a cover piece (".C01" ...).
    static QStringList TextsPeca(const QString& parExtensio)
    {
        QFile fitxer(CamiLocal(DonaNomTemporalCua() + parExtensio));
        if (!fitxer.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no piece>")};
        QDataStream stream(&fitxer);
        PreparaStreamPagina(stream);
        tLLPaginaGravada pagina;
        double dpi = 0;
        if (!LlegeixPaginaBytes(stream, pagina, dpi))
            return {QStringLiteral("<unreadable>")};
        QStringList textos;
        for (const tLLDrawRecord& registre : pagina)
            if (registre.Type == tLLDrawRecord::Text)
                textos << registre.Texte;
        return textos;
    }
    static bool ExisteixPeca(const QString& parExtensio)
    {
        return QFile::exists(CamiLocal(DonaNomTemporalCua() + parExtensio));
    }
};
