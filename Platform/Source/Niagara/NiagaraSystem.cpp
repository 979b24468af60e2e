/*
 * Holds only the system's constructor, which adds nothing to member defaults.
 */
#include "NiagaraSystem.h"

UNiagaraSystem::UNiagaraSystem() = default;
