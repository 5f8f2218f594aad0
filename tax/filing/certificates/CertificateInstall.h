#pragma once

// Makes the withholding certificates the classes of their rows in the returns' report groups.
void InstallaCertificatsRetencions();
