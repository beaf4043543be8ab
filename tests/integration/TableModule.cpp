/*
 * Members start in declaration order, so Folder exists before the log and module take their paths
 * from it.
 */
#include "integration/TableModule.h"

TTableModule::TTableModule()
    : Folder(PELLIMOR_MODULE_FILE), Sounds(Folder.Path() + "sounds.log"), Module(Folder.ModuleFile()) {}
