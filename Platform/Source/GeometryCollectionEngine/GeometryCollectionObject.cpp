/*
 * Supplies the default constructor of UGeometryCollection and adds no logic.
 */
#include "GeometryCollection/GeometryCollectionObject.h"

UGeometryCollection::UGeometryCollection() = default;
