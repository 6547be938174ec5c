/*
 * Names SBox as its screen widget type and leaves layout to the base class.
 */
#include "Components/NamedSlot.h"

UNamedSlot::UNamedSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FName UNamedSlot::GetScreenWidgetType() const
{
	static const FName BoxType(TEXT("SBox"));
	return BoxType;
}
