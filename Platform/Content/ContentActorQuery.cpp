/*
 * Words a query for the log by its selector alone, leaving out the property test; a collected
 * class still gets text.
 */
#include "ContentActorQuery.h"
#include "UObject/Class.h"

FString FContentActorQuery::Describe() const
{
	FString Out;
	switch (By)
	{
	case EBy::Name:
		Out = FString::Printf(TEXT("'%s'"), *Name.ToString());
		break;
	case EBy::Class:
		Out = FString::Printf(TEXT("a %s"), Class.IsValid() ? *Class->GetName() : TEXT("class that is gone"));
		break;
	case EBy::Tag:
		Out = FString::Printf(TEXT("an actor tagged '%s'"), *Tag.ToString());
		break;
	}
	return Out;
}
