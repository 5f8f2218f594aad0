#pragma once

// The backup tests' starting point on either engine: the logged-in context with company 0001 of
// 2018 made (and closed) and an empty folder for the archives.

#include "../../tests/LoginFixture.h"

class CopiaFixture : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("0001"), false,
                                           tM72DriverElementDefs(te_edEstructura) | te_edProcessos));
        context->TancaBDEmpresa();
        carpeta = root.file(QStringLiteral("copias"));
        QDir().mkpath(carpeta);
    }

    QString carpeta;
};
