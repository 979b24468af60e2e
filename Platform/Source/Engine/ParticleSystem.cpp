/*
 * Gives the particle system its default constructor and nothing more.
 */
#include "Particles/ParticleSystem.h"

UParticleSystem::UParticleSystem() = default;
