#pragma once

// A tax company test that runs shipped documents through the report path: the render's exports
// registered, the report hooks on the installation's masters with the error messages collected
// in fErrors, and the hooks before put back after each test.

#include "DocumentsMaster.h"
#include "EmpresaTXFixture.h"
#include "ReportRender.h"

#include <QStringList>

class EsborranyTXTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        RegistraExportacionsRender();
        fAbans = HooksLlista();
        PosaHooksLlista(HooksDocumentsMaster(fErrors));
    }
    void TearDown() override { PosaHooksLlista(fAbans); }

    tM72HooksLlista fAbans;
    QStringList fErrors;
};
