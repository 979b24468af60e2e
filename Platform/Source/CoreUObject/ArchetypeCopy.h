#pragma once

class UObject;

// Gives an object of a Blueprint class the property values of its archetype, subobjects included;
// references to the archetype's own subobjects become references to the object's same-named ones.
void CopyPropertiesFromArchetype(UObject* Object, UObject* Archetype);
