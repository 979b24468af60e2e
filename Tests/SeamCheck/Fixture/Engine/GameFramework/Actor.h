/*
 * Declares an empty AActor so that GameFramework/Actor.h resolves inside the fixture engine tree.
 */
#pragma once

class AActor
{
};
