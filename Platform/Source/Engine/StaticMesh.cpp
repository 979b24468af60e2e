/*
 * Defines the default constructor, with no further set-up in its body.
 */
#include "Engine/StaticMesh.h"

UStaticMesh::UStaticMesh() = default;
