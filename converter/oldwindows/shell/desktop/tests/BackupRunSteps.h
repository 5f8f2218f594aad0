#pragma once

// Steps of the data utilities window's tests: the old program started with company 01 open, the
// window reached by its main-menu items, the destination drive chosen in its combo, drives that
// are folders of the installation ("disks" of a given size through TAXORA_MIDA_DISC_<letter>),
// the archives read back by the tests' own reader, and the operations log.

#include "CompanyUtilitySteps.h"
#include "ProcesPython.h"

#include "BackupState.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61CSDP.h"
#include "M61Controls.h"
#include "M72.Defs.Entorn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

class BackupWindow : public CompanyUtility {
protected:
    void TearDown() override
    {
        for (const QByteArray& variable : fVariables)
            TreuVariableEntorn(variable.constData());
        CompanyUtility::TearDown();
    }

    // Drive parLletra as a folder of the installation, made empty; its local path.
    static QString Unitat(QChar parLletra)
    {
        const QString local = CamiLocal(QString(parLletra) + QStringLiteral(":\\"));
        QDir(local).removeRecursively();
        QDir().mkpath(local);
        return local;
    }
    // Drive parLletra becomes a removable disk of parBytes.
    void Disc(QChar parLletra, qint64 parBytes)
    {
        const QByteArray variable = "TAXORA_MIDA_DISC_" + QByteArray(1, char(parLletra.toLatin1()));
        PosaVariableEntorn(variable.constData(), QByteArray::number(parBytes));
        fVariables << variable;
    }

    // The item of the destination (or origin) combo for drive parLletra; false when missing.
    static bool TriaUnitat(TRmvDskComboDlg* parCombo, QChar parLletra)
    {
        for (int i = 0; i < parCombo->count(); ++i) {
            const QString item = parCombo->TextItem(i);
            if (item.size() > 9 && item.at(7) == parLletra && item.at(8) == u':') {
                parCombo->setCurrentIndex(i);
                return true;
            }
        }
        return false;
    }

    // The series a backup started at parHora gets: minutes and seconds in three hex digits.
    static QString Serie(const QTime& parHora)
    {
        return QString::asprintf("%3.3X", parHora.minute() * 60 + parHora.second());
    }

    // Every series between two moments.
    static QStringList Series(const QTime& parInici, const QTime& parFi)
    {
        QStringList series;
        for (QTime hora = parInici; hora <= parFi && series.size() < 120; hora = hora.addSecs(1))
            series << Serie(hora);
        return series;
    }

    // The archive parBase read back from the folders by the tests' reader.
    static QJsonObject LlegeixArxiu(const QString& parBase, const QStringList& parCarpetes, const QString& parClau = QString())
    {
        QStringList arguments {QStringLiteral(OLDSHELL_DATA_DIR "/../tests/fixtures/old_backup_reader.py"), parBase};
        arguments << parCarpetes;
        if (!parClau.isEmpty())
            arguments << QStringLiteral("--password") << parClau;
        ProcesPython python;
        python.start(QStringLiteral("/usr/bin/python3"), arguments);
        EXPECT_TRUE(python.waitForFinished(60000));
        const QByteArray sortida = python.readAllStandardOutput();
        EXPECT_FALSE(sortida.isEmpty()) << python.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(sortida).object();
    }

    // The operations log of the module as text.
    QString Registre() const
    {
        return LlegeixFitxer(kArrelEmpreses + QStringLiteral("TXZEVU.TXT"));
    }

    // The data utilities window from main-menu item parTag, answered by parResposta.
    void Utilitats(TM61MainF* parPrincipal, int parTag, const std::function<void(TM61CSDPF*)>& parResposta)
    {
        ObreMenu<TM61CSDPF>(parPrincipal, parTag, "TM61CSDPF", parResposta);
    }

    QList<QByteArray> fVariables;
};
