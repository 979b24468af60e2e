/*
 * Registers Mossgrave as the primary game module with the engine's default implementation.
 */
#include "Mossgrave.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Mossgrave, "Mossgrave");
