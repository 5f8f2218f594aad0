#pragma once

// The program's part of the 111's and 190's imports of the previous generation's payroll
// ("Nóminas de la versión anterior"): the maker's folder of this build checked to hold the built
// converter, a program there that only records what the launcher starts it with, the import
// dialog answered with the origin from its own exec(), and the launcher wrapped so that, once it
// has started that program, the converter's main block (OldPayrollSteps.h) runs in this process
// with exactly what the program was handed.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "ChoiceFields.h"
#include "M72.Operacions.ConvertidorGeneracioAnterior.h"
#include "M72.TrarF.h"
#include "TX.Importacio111.h"
#include "WinPaths.h"

#include "OldPayrollSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace programtest {

// What the launcher was handed (program code and line, "TX| -o111 ..."), the arguments and first
// input line the started program got, and what the converter's main block then showed and ended with.
struct tConvertidorLlancat {
    QStringList Linies;
    QStringList Arguments;
    QString Entrada;
    QStringList Missatges;
    int Codi = -1;
};

class OldPayrollProgram : public PassesAssessor {
protected:
    // In a build the maker's folder of Taxora7's own installation holds this build's converter.
    static void ComprovaConvertidorConstruit()
    {
        const QString arrel = winpaths::installRoot();
        winpaths::setInstallRoot(QFileInfo(QStringLiteral(TAXORA7_EXE)).absolutePath());
        const QFileInfo construit(RutaConvertidor(QStringLiteral("TX")));
        winpaths::setInstallRoot(arrel);
        EXPECT_EQ(construit.canonicalFilePath(), QFileInfo(QStringLiteral(TAXORA_CONVERTER_EXE)).canonicalFilePath());
        EXPECT_EQ(construit.fileName(), QStringLiteral("TRANSTXM61M72"));
    }

    // parImporta run with the launcher wrapped: the installed launcher starts the recording
    // program of the maker's folder, then the converter's main block runs with what that program
    // recorded (its messages grabbed as parCaptura_<n>). The installed launcher is put back.
    void AmbConvertidor(const QString& parCaptura, tConvertidorLlancat& parLlancat, const std::function<void()>& parImporta)
    {
        const QString programa = ProgramaQueAnota();
        const tTXExecutaConvertidor llancador = ExecutaConvertidorGeneracioAnterior();
        ASSERT_TRUE(llancador) << "the program's start-up installs the launcher";
        ExecutaConvertidorGeneracioAnterior() = [&](const QString& parPrograma, const QString& parLinia) {
            parLlancat.Linies << parPrograma + u'|' + parLinia;
            const bool iniciat = llancador(parPrograma, parLinia);
            parLlancat.Arguments = Linies(programa + QStringLiteral(".args"));
            parLlancat.Entrada = QString(Linies(programa + QStringLiteral(".stdin")).value(0)).remove(u'\r');
            parLlancat.Codi = ExecutaConvertidorNomines(QStringList{programa} + parLlancat.Arguments, parLlancat.Entrada,
                                                        parLlancat.Missatges, parCaptura);
            return iniciat;
        };
        parImporta();
        ExecutaConvertidorGeneracioAnterior() = llancador;
    }

    // The program started got the import's switches, this engine's database switches and no "-c".
    static void ComprovaArguments(const tConvertidorLlancat& parLlancat, const QStringList& parCommutadors)
    {
        const QString tots = parLlancat.Arguments.join(u' ');
        for (const QString& esperat : parCommutadors)
            EXPECT_TRUE(parLlancat.Arguments.contains(esperat)) << esperat.toStdString() << ": " << tots.toStdString();
        EXPECT_TRUE(parLlancat.Arguments.contains(EsMariaDb() ? QStringLiteral("-emysql") : QStringLiteral("-dC")))
            << tots.toStdString();
        EXPECT_FALSE(parLlancat.Arguments.contains(QStringLiteral("-c"))) << tots.toStdString();
    }

    // The import dialog answered with the origin, from its own exec(): whether it showed, and the
    // origins it offered in parOrigens.
    bool ImportaAmb(QWidget* parBoto, const QString& parOrigen, QStringList& parOrigens, const QString& parCaptura)
    {
        bool mostrat = false;
        ResponModal("TM72TRARF", [&](QWidget* parFinestra) {
            mostrat = true;
            auto* origen = parFinestra->findChild<tM72RadioGroup*>(QStringLiteral("Origen"));
            if (origen) {
                parOrigens = origen->ItemsFitxer;
                origen->CarregaValorCamp(parOrigen);
            }
            CapturaFinestra(parFinestra, parCaptura);
            static_cast<TM72TRARF*>(parFinestra)->BotoINT->click();
        });
        Clica(parBoto);
        return mostrat;
    }

private:
    // A program in the maker's folder that records what it is started with: its arguments one a
    // line, then the first line of its input.
    static QString ProgramaQueAnota()
    {
        const QString programa = RutaConvertidor(QStringLiteral("TX"));
        QDir().mkpath(QFileInfo(programa).path());
        QFile::remove(programa);
        QFile script(programa);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\nhead -n 1 > \"$0.stdin\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        QFile::remove(programa + QStringLiteral(".args"));
        QFile::remove(programa + QStringLiteral(".stdin"));
        return programa;
    }

    static QStringList Linies(const QString& parFitxer)
    {
        QFile fitxer(parFitxer);
        return fitxer.open(QIODevice::ReadOnly) ? QString::fromUtf8(fitxer.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                                : QStringList{QStringLiteral("(not started)")};
    }
};

}  // namespace programtest
