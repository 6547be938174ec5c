/*
 * Reports a failed CastChecked as a fatal log that tells a null object from one of the wrong
 * class; a null Class prints as "the interface".
 */
#include "Templates/Casts.h"

#include "Logging/LogMacros.h"
#include "UObject/CoreUObjectLogCategories.h"

namespace CsCastPrivate
{
void CastCheckedFailed(const UObject* Object, const UClass* Class)
{
	if (!Object)
	{
		UE_LOG(LogObj, Fatal, TEXT("CastChecked of a null object to %s"), Class ? *Class->GetName() : TEXT("the interface"));
	}
	UE_LOG(LogObj, Fatal, TEXT("CastChecked: %s is not a %s"), *Object->GetFullName(), Class ? *Class->GetName() : TEXT("the interface"));
}
}
