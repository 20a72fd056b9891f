// Start-up registration of every older stream record class under its
// stream number, family by family, before any older file is read.
#pragma once

// Registers all older record classes once; later calls do nothing. A number
// registered twice stops the start with error 3209.
void RegisterAllSClasses();
