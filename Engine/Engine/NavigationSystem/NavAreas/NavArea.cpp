/*
 * Looks up an area class's default object, giving null for a null class or one outside UNavArea.
 */
#include "NavAreas/NavArea.h"

UNavArea::UNavArea(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

const UNavArea* UNavArea::GetAreaDefault(const UClass* AreaClass)
{
	if (!AreaClass || !AreaClass->IsChildOf(UNavArea::StaticClass()))
	{
		return nullptr;
	}
	return Cast<UNavArea>(const_cast<UClass*>(AreaClass)->GetDefaultObject());
}
